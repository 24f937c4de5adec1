#include "platform/fedcalc/OtherForms.h"

#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/Schedule1.h"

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

double SplitIncomeDividendTaxCredit(double eligibleTaxable, double otherTaxable) {
    return DividendTaxCredit40425(positiveOrZero(eligibleTaxable), positiveOrZero(otherTaxable));
}

double SplitIncomeForeignTaxCredit(double foreignIncome, double foreignTax) {
    return lesserOf(positiveOrZero(foreignTax), times(positiveOrZero(foreignIncome), Fed::SplitIncomeTaxRate));
}

double HomeAccessibility31285(double eligibleExpenses) {
    return atMost(positiveOrZero(eligibleExpenses), Fed::HomeAccessibilityMax);
}

bool NonResidentMeetsIncomeTest(double netIncomeInCanada, double netWorldIncome) {
    if (netWorldIncome <= 0) return netIncomeInCanada >= 0;
    return netIncomeInCanada >= netWorldIncome * fed2019(Fed::NonResidentIncomeShareTest);
}

double DisabilitySupports21500(double expenses, double earnedIncome) {
    return lesserOf(positiveOrZero(expenses), positiveOrZero(earnedIncome));
}

double AccumulatedIncomeTax(double payments, double rrspDeductionForPayments, bool quebec) {
    return times(positiveOrZero(payments - rrspDeductionForPayments),
                 quebec ? Fed::AccumulatedIncomeTaxRateQuebec : Fed::AccumulatedIncomeTaxRate);
}

double HstRateForProvince(int province) {
    switch (province) {
        case 9: return fed2019(Fed::HstRateOntario);
        case 4: case 5: case 6: case 10: return fed2019(Fed::HstRateAtlantic);
        default: return 0.0;
    }
}

double Gst370Rebate45700(double expensesWithGst, double expensesWithHst, int province) {
    const double gst = fed2019(Fed::GstRate);
    const double hst = HstRateForProvince(province);
    double rebate = positiveOrZero(expensesWithGst) * gst / (1.0 + gst);
    if (hst > 0) rebate += positiveOrZero(expensesWithHst) * hst / (1.0 + hst);
    return cents(rebate);
}

T2038 CalculateT2038(const T2038Input& in) {
    T2038 out;
    const double qualified = positiveOrZero(in.qualifiedCredit);
    out.available = cents(positiveOrZero(in.carriedForwardAndOther) + positiveOrZero(in.apprenticeshipCredit) + qualified);
    out.l41200 = lesserOf(out.available, positiveOrZero(in.taxOtherwisePayable));
    out.unused = cents(out.available - out.l41200);
    out.l45400 = times(lesserOf(out.unused, qualified), Fed::InvestmentTaxCreditRefundRate);
    out.carryForward = cents(out.unused - out.l45400);
    return out;
}

}  // namespace fedcalc
