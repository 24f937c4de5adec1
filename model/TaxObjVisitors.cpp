#include "model/TaxObjVisitors.h"
#include "platform/forms/FormTypes.h"

#include "model/IndividualTaxData2004.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/NetfileGenObjParamStru.h"

bool CEnumTaxFormObj::Visit(STRUCT_FORM_ITEM*, void*) { ++m_count; return true; }
bool CEnumTaxFormObj::begin(void*) { return true; }
bool CEnumTaxFormObj::end(void*) { return true; }
bool CEnumTaxSlipObj::Visit(STRUCT_SLIP_ITEM*, void*) { ++m_count; return true; }
bool CEnumTaxSlipObj::begin(void*) { return true; }
bool CEnumTaxSlipObj::end(void*) { return true; }
bool CEnumTaxNoteObj::Visit(STRUCT_NOTE_ITEM*, void*) { ++m_count; return true; }
bool CEnumTaxWizardObj::Visit(STRUCT_WIZARD_ITEM*, void*) { ++m_count; return true; }

bool CSetCoupledFlagObj::Visit(STRUCT_FORM_ITEM* entry, void* arg) {
    CEnumTaxFormObj::Visit(entry, arg);
    if (entry && entry->form && arg) entry->form->setCoupledReturn(*static_cast<bool*>(arg));
    return true;
}

namespace {
// Forms whose lines the return-line writer produces from other forms, or
// that have no lines of their own.
bool WritesNoOwnLines(int type) { return type == 19 || type == 22 || type == 33 || type == 109 || IsSFDForm(type); }
}  // namespace

bool CNetfileGenObj::Visit(STRUCT_FORM_ITEM* entry, void* arg) {
    CEnumTaxFormObj::Visit(entry, arg);
    auto* param = static_cast<NetfileGenObjParamStru*>(arg);
    if (!entry || !entry->form || !param || WritesNoOwnLines(entry->formType)) return true;
    entry->form->WriteNetfile(param->m_flags, param);
    // Each T2209 learns how many were written before it.
    if (entry->formType == kFormT2209) ++param->m_t2209Count;
    return true;
}

// The person's walks.

void CIndividualTaxData2004::VisitForms(CEnumTaxFormObj& visitor, void* arg) {
    visitor.begin(arg);
    for (size_t i = 0; i < m_forms.size(); ++i)
        if (!visitor.Visit(m_forms[i].get(), arg)) break;
    visitor.end(arg);
}

void CIndividualTaxData2004::VisitSlips(CEnumTaxSlipObj& visitor, void* arg) {
    visitor.begin(arg);
    for (size_t i = 0; i < m_slips.size(); ++i)
        if (!visitor.Visit(m_slips[i].get(), arg)) break;
    visitor.end(arg);
}

void CIndividualTaxData2004::VisitNotes(CEnumTaxNoteObj& visitor, void* arg) {
    for (size_t i = 0; i < m_notes.size(); ++i)
        if (!visitor.Visit(m_notes[i].get(), arg)) break;
}

void CIndividualTaxData2004::VisitWizardData(CEnumTaxWizardObj& visitor, void* arg) {
    for (size_t i = 0; i < m_wizardData.size(); ++i) visitor.Visit(m_wizardData[i].get(), arg);
}
