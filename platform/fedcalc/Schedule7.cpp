#include "platform/fedcalc/Schedule7.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

Schedule7 CalculateSchedule7(const Schedule7Input& in) {
    Schedule7 out;
    const double total = cents(in.unusedFromPriorYears + in.l24500);
    out.availableForDeduction = positiveOrZero(cents(total - in.l24600 - in.l24620 - in.l24640));
    out.maximumDeductible =
        cents(lesserOf(out.availableForDeduction, positiveOrZero(in.deductionLimit)) + lesserOf(in.l24640, total));
    out.l20800 = in.amountChosen < 0 ? out.maximumDeductible : lesserOf(cents(in.amountChosen), out.maximumDeductible);
    out.unusedCarriedForward =
        positiveOrZero(cents(total - in.l24600 - in.l24620 - out.l20800));
    out.repaymentShortfallIncome = cents(positiveOrZero(in.hbpRequiredRepayment - in.l24600) +
                                         positiveOrZero(in.llpRequiredRepayment - in.l24620));
    return out;
}

}  // namespace fedcalc
