// Turns a person read from last year's return file into this year's return
// in place: each form, slip and note is kept, converted or dropped as the
// user's import options say.

#include <algorithm>

#include "model/FormFieldAccess.h"
#include "model/IndividualTaxData2004.h"
#include "model/Section216Fields.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"

using namespace FormFieldAccess;

namespace {
// Forms of last year's return that have no place in this year's.
bool IsDroppedOnCarryForward(int ownType) {
    switch (ownType) {
    case 58: case 133: case 8: case 34: case 100: case 141: case 134: case 159: case 120: case 114:
        return true;
    default:
        return false;
    }
}
constexpr int kCarriedOldSch1Rows = 3;
}  // namespace

void CIndividualTaxData2004::ImportLastYearForms(const LastYearImportOptions* options) {
    if (!HasForm(kFormT1) && !HasForm(kFormT1159)) return;
    const LastYearImportOptions opt = options ? *options : LastYearImportOptions{};

    // Last year's summary is kept as form 165.
    CTaxData_Form* summary = GetForm(kFormSummary, true);
    CTaxData_Form* lastYear = GetForm(kFormLastYearSummary, true);
    if (summary && lastYear) *lastYear = *summary;

    std::vector<CTaxData_Form*> dropped;
    bool rc381Replaced = false;
    for (const auto& e : m_forms) {
        CTaxData_Form* form = e->form;
        if (!form) continue;
        // Last year's summary was just made for this purpose: whatever the
        // summary class answers, it stays as it is.
        if (e->formType == kFormLastYearSummary) continue;
        const int ownType = form->GetTypeId();
        // The RC381 gives way to this year's Schedule 8 whether or not its
        // class would carry it.
        if (ownType == kFormRC381) {
            dropped.push_back(form);
            rc381Replaced = true;
        } else if (!opt.keepAllFormsAndSlips && !form->ShouldBeImported(1, m_province)) {
            dropped.push_back(form);
        } else if (IsDroppedOnCarryForward(ownType)) {
            dropped.push_back(form);
        } else {
            const bool keepValues =
                opt.keepLastYearValues || (opt.keepSelfEmploymentValues && IsSFDForm(ownType));
            form->ChangeToNewYearData(keepValues);
        }
    }
    // Each removal looks its entry up again: a pair form may already have
    // gone with its partner.
    for (CTaxData_Form* form : dropped) RemoveForm(form, true);
    // This year's CPP schedule takes the RC381's place, once.
    if (rc381Replaced && !HasForm(kFormSch8)) InsertForm(kFormSch8, NewId(), true, 0, false);

    if (CTaxData_Form* t1 = FindSingleForm(kFormT1)) {
        if (m_carriedMovingAmount >= 0.009) PutAmount(t1, T1F::CarriedMoving, m_carriedMovingAmount);
        if (m_carriedOldSch1Flag) PutNumber(t1, T1F::DisabilityClaim, 1);
        for (int row = 0; row < kCarriedOldSch1Rows; ++row)
            if (m_carriedOldSch1Values[row] > 0) PutNumber(t1, T1F::OldSch1Values, m_carriedOldSch1Values[row], row);
    }

    if (opt.keepAllFormsAndSlips) {
        for (const auto& e : m_slips)
            if (e->slip) e->slip->ChangeToNewYearData(opt.keepLastYearValues);
    } else {
        for (auto& e : m_slips) delete e->slip;
        m_slips.clear();
    }
    if (!opt.keepNotes) {
        for (auto& e : m_notes) delete e->note;
        m_notes.clear();
    }
}
