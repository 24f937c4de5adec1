#pragma once
// The coupled-return optimiser: how a couple should divide bank interest,
// taxable capital gains, charitable donations and the T1032 pension split
// so that the family total of the two line 48400/48500 results is least.
// It works on a scratch copy of the open return: it writes the adjustment
// fields into the copy's forms and recalculates the copy through
// CTaxDataYear2004::Recalculate as often as it needs.

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CTaxDataYear2004;

// A person's taxable income (line 26000) and the sharable amount it holds.
struct IncomePosition {
    double income = 0;
    double movable = 0;
};

// Tax-bracket thresholds in ascending order; equal values are all kept.
class IncomeThresholdList {
public:
    // Before the first element that is greater (after any equal ones).
    void Insert(double value);
    // The number of elements not greater than x.
    int CountAtOrBelow(double x) const;
    // The element at 0-based position n (n below Size()).
    double ThresholdAt(int n) const { return m_values[static_cast<size_t>(n)]; }
    int Size() const { return static_cast<int>(m_values.size()); }
    // The transfer that brings both incomes into the same bracket: positive
    // when the taxpayer hands it to the spouse, negative the other way.
    double SplitTransfer(IncomePosition taxpayer, IncomePosition spouse) const;
    // Debugging aid: the list on standard output.
    void Dump() const;

private:
    std::vector<double> m_values;
};

// The sharable amounts the user confirms before the run.
struct OptimiserAmounts {
    double taxpayerInterest = 0, taxpayerGain = 0, taxpayerDonation = 0;
    double spouseInterest = 0, spouseGain = 0, spouseDonation = 0;
    double unclaimedInterest = 0, unclaimedGain = 0, unclaimedDonation = 0;
};

// The T1032 problems that stop an optimisation, as HTML; true when there
// is nothing to report (html is then left empty).
bool GetT1032Warnings(CTaxDataYear2004& ret, CString& html);
// What one optimisation did, in family totals (see FamilyRefundOrBalance).
struct OptimiserOutcome {
    // The copy as it stood, with the unclaimed amounts placed half on each
    // return (they have to be claimed somewhere): the figure to beat.
    double familyBefore = 0;
    // The copy as the optimisation leaves it; never above familyBefore.
    double familyBest = 0;
    // Which moves the best result keeps (amounts the taxpayer hands to the
    // spouse; negative the other way round), against the start.
    double interestMoved = 0, gainMoved = 0, donationMoved = 0;
    bool Improved() const { return familyBest <= familyBefore - 0.009; }
};

// The optimisation; nothing happens on a return that is not coupled. Every
// move is kept only when it lowers the family total after a full
// recalculation of the copy, so the result is never worse than the start;
// where nothing helps, the copy is left as it started.
OptimiserOutcome OptimizeCoupledReturn(CTaxDataYear2004& ret, const OptimiserAmounts& amounts);
// The best elected pension split for the return as it stands (nothing else
// moved): both T1032 forms must be there; the search starts from the split
// the return uses now (none when no split is elected). Leaves the best split
// elected in ret, recalculated, and answers it.
double BestPensionSplitAsItStands(CTaxDataYear2004& ret);
// Grid searches (steps 100, 10, 1, 0.1) of the elected pension split
// between 0 and maximum, and of the taxpayer's donation adjustment between
// low and high (the spouse taking total less it). Each starts from the
// value passed in and returns the best one in it; on equal family totals
// the start value, then the lowest candidate, wins.
void SearchPensionSplit(CTaxDataYear2004& ret, double maximum, double& split);
void SearchDonationSplit(CTaxDataYear2004& ret, double low, double high, double total, double& share);

// The family total the optimiser minimises: both persons' refund (negative)
// or balance owing (positive).
double FamilyRefundOrBalance(CTaxDataYear2004& ret);

// Fields of the forms the optimiser reads and writes.
namespace OptimiserFields {
constexpr int kSch9 = 9;
constexpr DWORD kSch9SharedDonation = 3;  // donations claimed on top of (or given up from) this person's own
constexpr int kT1032 = 118;
constexpr DWORD kT1032Role = 1;         // 0: this person carries the pension that can be split
constexpr DWORD kT1032MaxSplit = 3;
constexpr DWORD kT1032ElectedSplit = 4;
constexpr DWORD kT1032Election = 10;
constexpr DWORD kT1032Months = 6803;    // months married or common-law in the year
}  // namespace OptimiserFields
