#pragma once
// The "Plan" command's window as plain logic: the preparer tries an RRSP
// deduction (Schedule 7), a donation (Schedule 9) and a general income and
// deduction item (T1) for the current person of the open return. Every
// change is written into the return and recalculated through
// CTaxDataYear2004::Recalculate, so the results shown are the return's own.
// "Apply the Planning To Tax Return" keeps the RRSP and donation values and
// takes back the general items; "Close" takes everything back.

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CTaxDataYear2004;
class CIndividualTaxData2004;
class CFieldForm;

// One row of the planner: the amounts of its three edits and its slider.
struct PlanRow {
    double minimum = 0, maximum = 0, current = 0;
    int sliderMin = 0, sliderMax = 0, sliderPos = 0;
};

class TaxPlanLogic {
public:
    enum Row { RRSP, Donation, GeneralIncome, GeneralDeduction, RowCount };

    explicit TaxPlanLogic(CTaxDataYear2004& ret);

    // Reads the rows and the results before planning (creates nothing).
    void Load();
    // Corrects the rows, writes them into the return and recalculates.
    void RecalcPlan();
    // A slider moved: its row's current amount follows it.
    void MoveSlider(Row row, int position);
    // "Apply the Planning To Tax Return": the general items go back.
    void Apply();
    // "Close": the return gets back every value the planner changed.
    void Close();
    bool IsClosing() const { return m_closing; }

    PlanRow& At(Row row) { return m_rows[row]; }
    const PlanRow& At(Row row) const { return m_rows[row]; }
    bool IsCoupled() const { return m_coupled; }
    CString CurrentFirstName() const;
    CString OtherFirstName() const;
    // "Tax planning for <first> <last>. ..."
    CString Heading() const;
    // Result texts before planning (fixed at load) and after the last change.
    CString beforeCurrent, beforeOther, beforeFamily;
    CString afterCurrent, afterOther, afterFamily;

private:
    void RestoreGeneralItems();
    void RestorePlan();
    void ShowResults();
    CFieldForm* Form(int type, bool create);

    CTaxDataYear2004& m_return;
    CIndividualTaxData2004& m_current;
    CIndividualTaxData2004& m_other;
    bool m_coupled;
    bool m_closing = false;
    PlanRow m_rows[RowCount];
    bool m_hadSch7 = false, m_hadSch9 = false;
    int m_idCounterAtLoad = 0;
    double m_savedRequested = 0, m_savedSecond = 0, m_savedMaximum = 0, m_savedDonation = 0;
    double m_savedIncomeItem = 0, m_savedDeductionItem = 0;
};

// Results of the planner's window: Apply (IDOK) and the "Close" button.
constexpr int kPlanClose = 1011;
constexpr UINT IDS_TAX_PLANNING_FOR = 54137;

class ITaxPlanDialog {
public:
    virtual ~ITaxPlanDialog() = default;
    // Shows the window over the logic (already loaded); answers its result.
    virtual int RunTaxPlan(TaxPlanLogic& plan) = 0;
};
// Installs the window (not owned; null: none, and the command only
// recalculates) and answers the previous one.
ITaxPlanDialog* SetTaxPlanDialog(ITaxPlanDialog* dialog);
ITaxPlanDialog* GetTaxPlanDialog();

// Schedule 7 and Schedule 9 fields the planner writes.
namespace PlanFields {
constexpr DWORD kSch7Deduction = 24700;        // the deduction claimed (line 20800)
constexpr DWORD kSch7PlannedMaximum = 63;
constexpr DWORD kSch7PlannedDeduction = 64;
constexpr DWORD kSch7PlannedSecond = 65;
constexpr DWORD kSch9PlannedDonation = 4;
}  // namespace PlanFields
