#include "platform/fedcalc/OtherForms.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

T691 CalculateT691(const T691Input& in) {
    T691 out;
    out.grossMinimumTax = times(excessOver(in.adjustedTaxableIncome, Fed::MinimumTaxExemption), Fed::MinimumTaxRate);
    out.minimumAmount = positiveOrZero(cents(out.grossMinimumTax - in.basicMinimumTaxCredit));
    out.additionalTax = positiveOrZero(cents(out.minimumAmount - in.regularBasicFederalTax));
    out.applies = out.additionalTax > 0;
    return out;
}

double SplitIncomeTax40424(const T1206Input& in) {
    return positiveOrZero(cents(times(positiveOrZero(in.splitIncome), Fed::SplitIncomeTaxRate) -
                                in.dividendTaxCreditOnSplitIncome - in.foreignTaxCreditOnSplitIncome));
}

double HomeAccessibility31285(double eligibleExpenses) {
    return atMost(positiveOrZero(eligibleExpenses), Fed::HomeAccessibilityMax);
}

bool NonResidentMeetsIncomeTest(double netIncomeInCanada, double netWorldIncome) {
    if (netWorldIncome <= 0) return netIncomeInCanada >= 0;
    return netIncomeInCanada >= netWorldIncome * fed2019(Fed::NonResidentIncomeShareTest);
}

}  // namespace fedcalc
