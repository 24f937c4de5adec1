#pragma once
// The "Optimize Coupled Return" command's dialogs as plain records: the
// share dialog ("Determine Sharable Income and Expense Items") where the
// user confirms the amounts the couple can share, and the result dialog
// ("Tax Optimize"). The user interface installs the windows
// (SetOptimiserDialogs); without them the share dialog counts as
// cancelled, so a headless run never waits and changes nothing.

#include "calc/CoupledOptimiser.h"
#include "platform/mfc/CString.h"

class CTaxDataYear2004;

// What the share dialog shows and edits. The "in return" amounts are read
// from the working copy; the sharable ones start at 0 and are the user's.
struct ShareAmounts {
    CString taxpayerName, spouseName;
    // Amounts in the returns.
    double taxpayerInterest = 0, taxpayerGain = 0, taxpayerPension = 0, taxpayerSharablePension = 0,
           taxpayerDonation = 0;
    double spouseInterest = 0, spouseGain = 0, spousePension = 0, spouseSharablePension = 0, spouseDonation = 0;
    // The nine amounts the user confirms.
    OptimiserAmounts sharable;

    // Reads the amounts of the copy, creating in both persons any missing
    // T1, Schedule 3, T1032 and Schedule 9 (the copy only is touched).
    void Load(CTaxDataYear2004& copy);
    // Keeps each person's sharable interest, gain and donation between 0
    // and what that person's return holds (no gain to share without one).
    void Adjust();
    // The "Optimize" button's check: a person with a capital loss while the
    // other shares a gain. True when the dialog may close.
    bool CanOptimize() const;
};

// Button results of the share dialog that go on with the optimisation.
constexpr int kShareOptimize = 1, kShareOptimizeChecked = 3;
// Result of the optimiser dialog's "&Set T1032 and Close".
constexpr int kOptimizeSetT1032 = 1011;
constexpr UINT IDS_OPTIMIZE_COUPLED_ONLY = 61506;
constexpr UINT IDS_ADJUST_CAPITAL_GAIN_SHARE = 54151;

// The optimiser's result as the result dialog loads it (to reset to), with
// what the run found and what "Set T1032" writes into the user's return.
struct OptimiserResult {
    double taxpayerInterestAdj = 0, spouseInterestAdj = 0, taxpayerGainAdj = 0, spouseGainAdj = 0;
    double pensionSplit = 0, pensionMaximum = 0;
    double taxpayerDonationAdj = 0, spouseDonationAdj = 0;
    // The run in family totals (the best shown is never above the start).
    OptimiserOutcome outcome;
    // The best split for the user's return as it stands (no other move
    // made): the return's family total now, what "Set T1032" writes, and
    // the family total it gives.
    double familyAsItStands = 0, splitToWrite = 0, familyWithSplit = 0;
    bool canSplit = false;  // both returns have a T1032
    // What the window says under the best result: that nothing helps, or
    // which moves the best figure assumes and what "Set T1032" alone does.
    CString verdict;
    static OptimiserResult From(CTaxDataYear2004& copy);
};

// The verdict sentence of a result, with the two persons' first names.
CString DescribeOptimiserResult(const OptimiserResult& result, const CString& taxpayer, const CString& spouse);

// The "Tax Optimize" window's logic: the optimiser's result next to a
// what-if state the preparer changes with the sliders and edits. Every
// change is written into the working copy's adjustment fields and the copy
// is recalculated; the user's return is never touched here.
class TaxOptimizeWhatIf {
public:
    enum Row { Interest, Gain, Pension, Donation, Medical330, Medical331, RowCount };
    struct WhatIfRow {
        double taxpayer = 0, spouse = 0;  // the pension row: taxpayer is the split
        double total = 0;                 // the pension row: the most that can be split
        int sliderMax = 0, sliderPos = 0;
    };

    TaxOptimizeWhatIf(CTaxDataYear2004& copy, const ShareAmounts& share);

    // Reads the rows from the copy and keeps them as the optimiser's result
    // (what "Reset Calc." goes back to); the result texts of both groups.
    void Load();
    // A slider moved: its row's taxpayer amount (or the split) follows it,
    // the spouse gets the rest of the row's total.
    void MoveSlider(Row row, int position);
    // The preparer typed an amount into the row (taxpayer's or spouse's
    // side): it stays within the row's total and the other side gets the
    // rest; the split stays within the most that can be split.
    void Edited(Row row, bool spouseSide);
    // Writes the rows into the copy and recalculates it.
    void RecalcWhatIf();
    // "Reset Calc.": the optimiser's result again.
    void Reset();
    // A closing button was pressed: no more recalculation.
    void SetClosing() { m_closing = true; }
    bool IsClosing() const { return m_closing; }

    WhatIfRow& At(Row row) { return m_rows[row]; }
    const WhatIfRow& At(Row row) const { return m_rows[row]; }
    // The split the optimiser found (what "Set T1032 and Close" writes).
    double BestSplit() const { return m_saved.pensionSplit; }
    CString taxpayerFullName, spouseFullName, taxpayerFirstName, spouseFirstName;
    // Results of the what-if state and of the optimiser's best result.
    CString currentTaxpayer, currentSpouse, currentFamily;
    CString bestTaxpayer, bestSpouse, bestFamily;
    // What the run found, under the best result (OptimiserResult::verdict).
    CString verdict;

private:
    void LoadFromCopy();
    void ShowResults();
    void Slide(WhatIfRow& row) const;

    CTaxDataYear2004& m_copy;
    const ShareAmounts& m_share;
    WhatIfRow m_rows[RowCount];
    OptimiserResult m_saved;
    bool m_closing = false;
};

// The notice about sharing bank interest (Interest) or donations
// (Donation): a caption and two lines from the string table, shown through
// the prompt handler. Other rows have none.
void ShowSharingNotice(TaxOptimizeWhatIf::Row row);
constexpr UINT IDS_NOTICE_INTEREST_CAPTION = 54138, IDS_NOTICE_DONATION_CAPTION = 54141;

// Buttons of the optimiser's window.
constexpr int kOptimizeReset = 3, kOptimizeNoChange = 1056;

class IOptimiserDialogs {
public:
    virtual ~IOptimiserDialogs() = default;
    // The button that closed the dialog (1 and 3 go on); amounts edited.
    virtual int RunShareAmounts(CTaxDataYear2004& copy, ShareAmounts& amounts) = 0;
    // The button that closed the dialog (kOptimizeSetT1032 writes the split).
    virtual int RunTaxOptimize(CTaxDataYear2004& copy, const ShareAmounts& amounts, const OptimiserResult& result) = 0;
};

// Installs the dialogs (not owned; null: none) and answers the previous ones.
IOptimiserDialogs* SetOptimiserDialogs(IOptimiserDialogs* dialogs);
IOptimiserDialogs* GetOptimiserDialogs();
