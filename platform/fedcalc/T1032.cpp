#include "platform/fedcalc/T1032.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

T1032 CalculateT1032(const T1032Input& in) {
    T1032 out;
    const double eligible = positiveOrZero(in.eligiblePensionIncome);
    const int months = in.monthsMarried < 0 ? 0 : (in.monthsMarried > 12 ? 12 : in.monthsMarried);
    out.maximumSplit = cents(times(eligible, Fed::PensionSplitMaxFraction) * months / 12.0);
    out.splitAmount = lesserOf(positiveOrZero(cents(in.electedAmount)), out.maximumSplit);
    out.l21000 = out.splitAmount;
    out.l11600 = out.splitAmount;
    if (eligible > 0) out.taxTransferred = cents(positiveOrZero(in.taxDeductedOnPension) * out.splitAmount / eligible);
    out.transfereePensionAmountBase = in.pensionerAge65OrOlder ? out.splitAmount : 0.0;
    return out;
}

}  // namespace fedcalc
