#include "platform/fedcalc/Schedule4.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

double EligibleDividendTaxableAmount(double actual) {
    return cents(actual + times(actual, Fed::EligibleDividendGrossUp));
}

double OtherDividendTaxableAmount(double actual) {
    return cents(actual + times(actual, Fed::OtherDividendGrossUp));
}

Schedule4 CalculateSchedule4(const Schedule4Input& in) {
    Schedule4 out;
    out.eligibleTaxable = cents(in.slipEligibleTaxable + EligibleDividendTaxableAmount(in.eligibleActualNoSlip));
    out.l12010 = cents(in.slipOtherTaxable + OtherDividendTaxableAmount(in.otherActualNoSlip));
    out.l12000 = cents(out.eligibleTaxable + out.l12010);
    double interest = 0;
    for (double a : in.interestAmounts) interest += a;
    out.l12100 = cents(interest);
    double charges = 0;
    for (double a : in.carryingCharges) charges += a;
    out.l22100 = cents(charges);
    return out;
}

}  // namespace fedcalc
