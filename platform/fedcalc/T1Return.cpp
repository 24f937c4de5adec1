#include "platform/fedcalc/T1Return.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

T1TotalIncome CalculateTotalIncome(const T1TotalIncomeInput& in) {
    T1TotalIncome out;
    out.l14700 = in.l14400 + in.l14500 + in.l14600;
    out.l15000 = cents(in.l10100 + in.l10400 + in.l11300 + in.l11400 + in.l11500 + in.l11600 + in.l11700 +
                       in.l11900 + in.l12000 + in.l12100 + in.l12200 + in.l12500 + in.l12600 + in.l12700 +
                       in.l12800 + in.l12900 + in.l13000 + in.l13010 + in.l13500 + in.l13700 + in.l13900 +
                       in.l14100 + in.l14300 + out.l14700);
    return out;
}

T1NetIncome CalculateNetIncomeBeforeAdjustments(const T1NetIncomeInput& in) {
    T1NetIncome out;
    out.l23300 = cents(in.l20700 + in.l20800 + in.l21000 + in.l21200 + in.l21300 + in.l21400 + in.l21500 +
                       in.l21700 + in.l21900 + in.l22000 + in.l22100 + in.l22200 + in.l22215 + in.l22300 +
                       in.l22400 + in.l22900 + in.l23100 + in.l23200);
    out.l23400 = positiveOrZero(cents(in.l15000 - out.l23300));
    return out;
}

SocialBenefitsRepayment CalculateSocialBenefitsRepayment(const SocialBenefitsRepaymentInput& in) {
    SocialBenefitsRepayment out;
    const double incomeTested = in.l23400 - in.l11700 - in.l12500 + in.l21300;
    // Employment insurance first: the old age security test uses the income
    // left after the EI repayment.
    if (in.eiBenefitsSubjectToRepayment > 0) {
        out.eiRepayment = lesserOf(times(excessOver(incomeTested, Fed::EiRepaymentThreshold), Fed::EiRepaymentRate),
                                   times(in.eiBenefitsSubjectToRepayment, Fed::EiRepaymentRate));
    }
    if (in.oasReceived > 0) {
        out.oasRepayment =
            lesserOf(times(excessOver(incomeTested - out.eiRepayment, Fed::OasRepaymentThreshold), Fed::OasRepaymentRate),
                     in.oasReceived);
    }
    out.l23500 = cents(out.eiRepayment + out.oasRepayment);
    return out;
}

double NetIncome23600(double l23400, double l23500) { return positiveOrZero(cents(l23400 - l23500)); }

T1TaxableIncome CalculateTaxableIncome(const T1TaxableIncomeInput& in) {
    T1TaxableIncome out;
    out.l25700 = cents(in.l24400 + in.l24900 + in.l25000 + in.l25100 + in.l25200 + in.l25300 + in.l25400 +
                       in.l25500 + in.l25600);
    out.l26000 = positiveOrZero(cents(in.l23600 - out.l25700));
    return out;
}

NetCapitalLossClaim ClaimNetCapitalLosses(double typed, double l12700, bool diedInYear) {
    NetCapitalLossClaim out;
    const double wanted = positiveOrZero(cents(typed));
    out.l25300 = diedInYear ? wanted : lesserOf(wanted, positiveOrZero(cents(l12700)));
    out.unclaimed = cents(wanted - out.l25300);
    return out;
}

double OtherPaymentsDeduction25000(double l14400, double l14500, double l14600) {
    return cents(l14400 + l14500 + l14600);
}

T1Balance CalculateBalance(const T1BalanceInput& in) {
    T1Balance out;
    out.l43500 = cents(in.l42000 + in.l42100 + in.l42120 + in.l42200 + in.l42800);
    out.l48200 = cents(in.l43700 + in.l43800 + in.l44000 + in.l44800 + in.l45000 + in.l45200 + in.l45300 +
                       in.l44900 + in.l45400 + in.l45600 + in.l45700 + in.l46900 + in.l47600 + in.l47900);
    const double difference = cents(out.l43500 - out.l48200);
    if (difference < 0)
        out.l48400 = -difference;
    else
        out.l48500 = difference;
    return out;
}

}  // namespace fedcalc
