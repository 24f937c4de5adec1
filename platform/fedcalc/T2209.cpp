#include "platform/fedcalc/T2209.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

ForeignTax15PercentAdjustment AdjustForeignTax15Percent(double taxPaid, double propertyIncome, double taxOnOtherIncome) {
    ForeignTax15PercentAdjustment out;
    const double propertyTax = positiveOrZero(taxPaid - taxOnOtherIncome);
    const double cap = times(positiveOrZero(propertyIncome), Fed::ForeignPropertyIncomeTaxRateCap);
    out.deductibleExcess = positiveOrZero(cents(propertyTax - cap));
    out.creditableTax = positiveOrZero(cents(taxPaid - out.deductibleExcess));
    return out;
}

namespace {

double Limit(double foreignIncome, double netIncomeBase, double basicFederalTax) {
    if (netIncomeBase <= 0 || foreignIncome <= 0 || basicFederalTax <= 0) return 0.0;
    const double share = foreignIncome >= netIncomeBase ? 1.0 : foreignIncome / netIncomeBase;
    return cents(share * basicFederalTax);
}

}  // namespace

T2209 CalculateT2209(const T2209Input& in) {
    T2209 out;
    out.nonBusinessLimit = Limit(in.netForeignNonBusinessIncome, in.netIncomeBase, in.basicFederalTax);
    out.nonBusinessCredit = lesserOf(positiveOrZero(in.nonBusinessTaxPaid), out.nonBusinessLimit);
    // The business limit is the tax left after the non-business credit.
    out.businessLimit = lesserOf(Limit(in.netForeignBusinessIncome, in.netIncomeBase, in.basicFederalTax),
                                 positiveOrZero(in.basicFederalTax - out.nonBusinessCredit));
    out.businessCredit = lesserOf(positiveOrZero(in.businessTaxPaid), out.businessLimit);
    out.l40500 = cents(out.nonBusinessCredit + out.businessCredit);
    return out;
}

}  // namespace fedcalc
