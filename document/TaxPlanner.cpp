// The tax planner's logic and the document's "Plan" command.
#include "document/TaxPlanner.h"
#include "document/InstallPoint.h"

#include <utility>

#include "document/TabWndDoc.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/StringTable.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1Fields.h"

namespace PF = PlanFields;

namespace {

// SetTaxPlanDialog installs the planner dialog. While none is installed, OnPlan still loads the
// plan and recalculates, but shows nothing.
constinit InstallPoint<ITaxPlanDialog> g_dialog;

// Amounts count as different from 0.009 on, as everywhere in the return.
constexpr double kTolerance = 0.009;

void SetSlider(PlanRow& row) {
    row.sliderMin = static_cast<int>(row.minimum);
    row.sliderMax = static_cast<int>(row.maximum);
    row.sliderPos = static_cast<int>(row.current);
}

// A minimum below 0 becomes 0, a minimum above the maximum lifts the
// maximum $100 above it, a current amount above the maximum comes down to
// it (one below the minimum stays: the preparer may try it).
void CorrectRow(PlanRow& row) {
    if (row.minimum <= -kTolerance) row.minimum = 0;
    // Worked case: a minimum of 500 against a maximum of 300 exceeds it by 200, so the maximum
    // becomes 600. A minimum of 300.005 against 300 is under the tolerance and is left alone.
    if (row.minimum - row.maximum >= kTolerance) row.maximum = row.minimum + 100;
    if (row.current - row.maximum >= kTolerance) row.current = row.maximum;
    SetSlider(row);
}

CString FirstName(const CIndividualTaxData2004& p) {
    CString name;
    p.GetFirstName(name);
    return name;
}

}  // namespace

ITaxPlanDialog* SetTaxPlanDialog(ITaxPlanDialog* dialog) { return g_dialog.Set(dialog); }
ITaxPlanDialog* GetTaxPlanDialog() { return g_dialog.Get(); }

// The coupled state is read once here. ShowResults relies on it to decide whether the other
// person's and the family's summaries are filled.
TaxPlanLogic::TaxPlanLogic(CTaxDataYear2004& ret)
    : m_return(ret), m_current(ret.Current()), m_other(ret.Other()), m_coupled(ret.IsCoupled()) {}

CFieldForm* TaxPlanLogic::Form(int type, bool create) {
    return dynamic_cast<CFieldForm*>(m_current.GetForm(type, create));
}

// Every row is reset, then the saved plan amounts and which schedules existed are recorded, so
// RestorePlan can put back exactly what was there. The id counter is kept for the same step.
void TaxPlanLogic::Load() {
    for (PlanRow& row : m_rows) row = PlanRow();
    m_idCounterAtLoad = m_current.GetIdCounter();
    PlanRow& rrsp = m_rows[RRSP];
    CFieldForm* sch7 = Form(kFormSch7, false);
    m_hadSch7 = sch7 != nullptr;
    if (sch7) {
        m_savedRequested = sch7->GetAmount(PF::kSch7PlannedDeduction);
        m_savedSecond = sch7->GetAmount(PF::kSch7PlannedSecond);
        m_savedMaximum = sch7->GetAmount(PF::kSch7PlannedMaximum);
        rrsp.current = sch7->GetAmount(PF::kSch7Deduction);
        // Without a plan the most to try starts at the deduction claimed,
        // so that the first change does not lower it.
        rrsp.maximum = m_savedMaximum >= kTolerance ? m_savedMaximum : rrsp.current;
    }
    SetSlider(rrsp);

    PlanRow& donation = m_rows[Donation];
    CFieldForm* sch9 = Form(kFormSch9, false);
    m_hadSch9 = sch9 != nullptr;
    if (sch9) {
        m_savedDonation = sch9->GetAmount(PF::kSch9PlannedDonation);
        donation.current = m_savedDonation;
        // The donation slider reaches 100 above the saved plan, so a planned donation of 250 gives
        // a range up to 350.
        donation.maximum = donation.current + 100;
    }
    SetSlider(donation);

    if (CFieldForm* t1 = Form(kFormT1, false)) {
        m_savedIncomeItem = t1->GetAmount(T1F::GeneralIncomeItem);
        m_savedDeductionItem = t1->GetAmount(T1F::GeneralDeductionItem);
    }
    ShowResults();
    // The summaries taken before any change become the "before" figures; later ShowResults calls
    // update only the "after" ones.
    beforeCurrent = afterCurrent;
    beforeOther = afterOther;
    beforeFamily = afterFamily;
}

// Each call corrects every row and then writes the plan into Schedule 7 and Schedule 9, creating
// them when absent. It recalculates after each form so the next one sees the earlier results.
void TaxPlanLogic::RecalcPlan() {
    for (PlanRow& row : m_rows) CorrectRow(row);

    CFieldForm* sch7 = Form(kFormSch7, true);
    sch7->SetAmount(PF::kSch7PlannedMaximum, m_rows[RRSP].maximum);
    sch7->SetAmount(PF::kSch7PlannedDeduction, m_rows[RRSP].current);
    // The plan always zeroes the second planned amount; RestorePlan puts the saved one back.
    sch7->SetAmount(PF::kSch7PlannedSecond, 0);
    m_return.Recalculate(-1, sch7);

    CFieldForm* sch9 = Form(kFormSch9, true);
    sch9->SetAmount(PF::kSch9PlannedDonation, m_rows[Donation].current);
    m_return.Recalculate(-1, sch9);

    // The T1 items are the amounts saved at load plus the rows' trial amounts, so rows at 0 leave
    // the T1 as loaded. Without a T1 these two rows change nothing.
    if (CFieldForm* t1 = Form(kFormT1, false)) {
        t1->SetAmount(T1F::GeneralIncomeItem, m_rows[GeneralIncome].current + m_savedIncomeItem);
        t1->SetAmount(T1F::GeneralDeductionItem, m_rows[GeneralDeduction].current + m_savedDeductionItem);
        m_return.Recalculate(-1, t1);
    }
    ShowResults();
}

void TaxPlanLogic::MoveSlider(Row row, int position) {
    // Once Apply or Close has run, slider moves still arriving are ignored and cannot rewrite the
    // return.
    if (m_closing) return;
    m_rows[row].current = position;
    RecalcPlan();
}

void TaxPlanLogic::RestoreGeneralItems() {
    if (CFieldForm* t1 = Form(kFormT1, false)) {
        t1->SetAmount(T1F::GeneralIncomeItem, m_savedIncomeItem);
        t1->SetAmount(T1F::GeneralDeductionItem, m_savedDeductionItem);
    }
}

// A schedule that exists only because RecalcPlan created it is removed. One that was there before
// gets its three planned amounts back.
void TaxPlanLogic::RestorePlan() {
    if (CFieldForm* sch7 = Form(kFormSch7, false)) {
        if (!m_hadSch7) {
            m_return.RemoveForm(sch7);
        } else {
            sch7->SetAmount(PF::kSch7PlannedDeduction, m_savedRequested);
            sch7->SetAmount(PF::kSch7PlannedSecond, m_savedSecond);
            sch7->SetAmount(PF::kSch7PlannedMaximum, m_savedMaximum);
        }
    }
    if (CFieldForm* sch9 = Form(kFormSch9, false)) {
        if (!m_hadSch9) m_return.RemoveForm(sch9);
        else sch9->SetAmount(PF::kSch9PlannedDonation, m_savedDonation);
    }
    RestoreGeneralItems();
    // Schedules made for the plan and taken back leave no gap in the numbering.
    m_current.ReleaseUnusedIds(m_idCounterAtLoad);
}

// Apply keeps the planned schedule amounts in the return but takes back the trial T1 general
// items.
void TaxPlanLogic::Apply() {
    RestoreGeneralItems();
    m_closing = true;
}

void TaxPlanLogic::Close() {
    RestorePlan();
    m_closing = true;
}

// The current person's summary is refreshed on every call; the other person's and the family's
// only on a coupled return.
void TaxPlanLogic::ShowResults() {
    const bool spouseCurrent = m_return.IsSpouseCurrent();
    afterCurrent = m_return.GetPersonSummaryText(spouseCurrent);
    if (!m_coupled) return;
    afterOther = m_return.GetPersonSummaryText(!spouseCurrent);
    afterFamily = m_return.GetFamilySummaryText();
}

CString TaxPlanLogic::CurrentFirstName() const { return FirstName(m_current); }
CString TaxPlanLogic::OtherFirstName() const { return FirstName(m_other); }

CString TaxPlanLogic::Heading() const {
    CString first, last;
    m_current.GetFirstName(first);
    m_current.GetLastName(last);
    // The heading message takes the first name and then the last name as two string arguments.
    return FormatMessageId(IDS_TAX_PLANNING_FOR, static_cast<const char*>(first), static_cast<const char*>(last));
}

// ---- the command

void CTabWndDoc::OnPlan() {
    // The plan edits the open return itself. Whatever Apply leaves, or Close fails to restore,
    // stays in the document.
    TaxPlanLogic plan(m_return);
    plan.Load();
    if (ITaxPlanDialog* dialog = GetTaxPlanDialog()) dialog->RunTaxPlan(plan);
    // Whatever closed the window, the return is worked out again from what
    // the planner left in it.
    Recalculate(-1, nullptr);
    // The form list is not rebuilt here, and the start page shows first.
    RefreshViews(false, false);
}
