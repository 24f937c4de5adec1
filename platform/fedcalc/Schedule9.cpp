#include "platform/fedcalc/Schedule9.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

double DonationCredit(double amountClaimed, double taxableIncome) {
    if (amountClaimed <= 0) return 0.0;
    const double first = atMost(amountClaimed, Fed::DonationLowRateLimit);
    const double above = positiveOrZero(amountClaimed - first);
    const double atTopRate = lesserOf(above, excessOver(taxableIncome, Fed::TaxBracket4Top));
    const double atMiddleRate = positiveOrZero(above - atTopRate);
    return cents(times(first, Fed::CreditRate) + times(atTopRate, Fed::DonationRateTop) +
                 times(atMiddleRate, Fed::DonationRateMiddle));
}

Schedule9 CalculateSchedule9(const Schedule9Input& in) {
    Schedule9 out;
    const double net = positiveOrZero(in.netIncome);
    if (in.yearOfDeath)
        out.netIncomeLimit = net;
    else
        out.netIncomeLimit = lesserOf(net, cents(times(net, Fed::DonationNetIncomeLimitRate) +
                                                 times(positiveOrZero(in.taxableCapitalGainsOnGifts) +
                                                           positiveOrZero(in.recaptureOnGifts),
                                                       Fed::DonationGainsLimitRate)));
    const double limited = cents(positiveOrZero(in.giftsThisYear) + positiveOrZero(in.giftsCarriedForward));
    const double unlimited = cents(positiveOrZero(in.governmentGifts) + positiveOrZero(in.culturalEcologicalGifts));
    const double allowed = cents(lesserOf(limited, out.netIncomeLimit) + unlimited);
    out.eligibleAmount = in.amountChosen < 0 ? allowed : lesserOf(cents(in.amountChosen), allowed);
    out.l34900 = DonationCredit(out.eligibleAmount, in.taxableIncome);
    out.carriedForward = positiveOrZero(cents(limited + unlimited - out.eligibleAmount));
    return out;
}

}  // namespace fedcalc
