#include "calc/PersonCalcAdapter.h"

#include "calc/LaterStages.h"
#include "calc/StagedCalculation.h"

#include "model/IndividualTaxData2004.h"
#include "platform/forms/SlipsTotal.h"
#include "model/TaxObjVisitors.h"

namespace {

class CollectWizardData : public CEnumTaxWizardObj {
public:
    bool Visit(STRUCT_WIZARD_ITEM* entry, void*) override {
        if (entry && entry->data)
            data.push_back(entry->data);
        return true;
    }
    std::vector<CTaxData_Form*> data;
};

}  // namespace

int PersonCalcAdapter::GetProvince() const { return m_person.GetProvince(); }

int PersonCalcAdapter::T183RequestCount() const { return m_person.GetT183RequestCount(); }

CTaxData_Form* PersonCalcAdapter::GetForm(int type, bool create) { return m_person.GetForm(type, create); }

void PersonCalcAdapter::RemoveForm(CTaxData_Form* form, bool withPair) {
    if (form)
        m_person.RemoveForm(form, withPair);
}

namespace {

// The objects of a list of entries in order; type 0 takes every entry.
template <class Entries, class TypeOf, class ObjectOf>
std::vector<CTaxData_Form*> Objects(const Entries& entries, int type, TypeOf typeOf, ObjectOf objectOf) {
    std::vector<CTaxData_Form*> out;
    if (type == 0) out.reserve(entries.size());
    for (const auto& e : entries)
        if (e && objectOf(*e) && (type == 0 || typeOf(*e) == type))
            out.push_back(objectOf(*e));
    return out;
}

const auto kFormType = [](const STRUCT_FORM_ITEM& e) { return e.formType; };
const auto kForm = [](const STRUCT_FORM_ITEM& e) { return e.form; };
const auto kSlipType = [](const STRUCT_SLIP_ITEM& e) { return e.slipType; };
const auto kSlip = [](const STRUCT_SLIP_ITEM& e) { return e.slip; };
const auto kAnyNote = [](const STRUCT_NOTE_ITEM&) { return 0; };
const auto kNote = [](const STRUCT_NOTE_ITEM& e) { return e.note; };

}  // namespace

std::vector<CTaxData_Form*> PersonCalcAdapter::Forms() { return Objects(m_person.Forms(), 0, kFormType, kForm); }

// Most types a stage asks for are held once or not at all: the person's
// index by type answers those without a walk of the list.
std::vector<CTaxData_Form*> PersonCalcAdapter::FormsOfType(int type) {
    if (type != 0) {
        const int count = m_person.GetFormCount(type);
        if (count == 0) return {};
        if (count == 1) {
            CTaxData_Form* form = m_person.GetForm(type, false);
            return form ? std::vector<CTaxData_Form*>{form} : std::vector<CTaxData_Form*>{};
        }
    }
    return Objects(m_person.Forms(), type, kFormType, kForm);
}

void PersonCalcAdapter::VisitForms(FormVisit visit) {
    for (const auto& e : m_person.Forms())
        if (e && e->form)
            visit(e->form);
}

std::vector<CTaxData_Form*> PersonCalcAdapter::Slips() { return Objects(m_person.Slips(), 0, kSlipType, kSlip); }

std::vector<CTaxData_Form*> PersonCalcAdapter::SlipsOfType(int type) {
    return Objects(m_person.Slips(), type, kSlipType, kSlip);
}

void PersonCalcAdapter::VisitSlipsOfType(int type, FormVisit visit) {
    for (const auto& e : m_person.Slips())
        if (e && e->slip && (type == 0 || e->slipType == type))
            visit(e->slip);
}

std::vector<CTaxData_Form*> PersonCalcAdapter::Notes() { return Objects(m_person.Notes(), 0, kAnyNote, kNote); }

std::vector<CTaxData_Form*> PersonCalcAdapter::WizardData() {
    CollectWizardData collect;
    collect.data.reserve(static_cast<size_t>(m_person.GetWizardDataCount()));
    m_person.VisitWizardData(collect, nullptr);
    return collect.data;
}

_DependantInfoStruct* PersonCalcAdapter::GetDepInfo() { return m_person.GetDepInfo(); }

void PersonCalcAdapter::CalculateSlipTotals(STRUCT_SLIPS_TOTAL& totals, std::vector<int>& createdForms) {
    totals = STRUCT_SLIPS_TOTAL{};
    createdForms.reserve(createdForms.size() + 16);  // the forms the totals may call for, grown once
    m_person.CalculateSlipsTotal(totals, createdForms);
}

// The interview of the changed type fills its forms (the provincial interview
// through the provincial modules).
void PersonCalcAdapter::WizardDataToForms(int changedType) { m_person.WizardDataToForms(changedType); }

void PersonCalcAdapter::CalculateNonResident(bool, int) { CalculateSection216Return(*this, PlainFormMethodCalls()); }

void PersonCalcAdapter::ProvincesSetTaxFormInfo(CTaxData_Form* t1, CTaxData_Form* sch5) {
    m_person.GetProvsTaxMgr().SetTaxFormInfo(t1, sch5);
}

void PersonCalcAdapter::ProvincesStartCalculation(bool wizardDataChanged, int changedType, CTaxData_Form* t1) {
    m_person.GetProvsTaxMgr().StartCalculation(wizardDataChanged, changedType, t1);
}

int PersonCalcAdapter::ProvincesGetPairFormType(int formType) { return m_person.GetProvsTaxMgr().GetPairFormType(formType); }

bool PersonCalcAdapter::ProvincesIsNonRefTaxCreditAllUsed() { return m_person.GetProvsTaxMgr().IsNonRefTaxCreditAllUsed(); }

int CalculatePersonStage(CIndividualTaxData2004& person, bool wizardDataChanged, int changedType, int stage,
                         bool isSpouse, KeptSlipTotals* kept) {
    PersonCalcAdapter adapter(person);
    CStagedCalculation calculation(adapter, PlainFormMethodCalls(), GetCalcEnvironment(), kept);
    return calculation.CalculateStage(wizardDataChanged, changedType, stage, isSpouse);
}
