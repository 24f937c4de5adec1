#include "platform/fedcalc/T2204.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

T2204 CalculateT2204(const T2204Input& in) {
    T2204 out;
    const double earnings = atMost(positiveOrZero(in.insurableEarnings), Fed::EiMaxInsurableEarnings);
    if (earnings > fed2019(Fed::EiPremiumRefundThreshold))
        out.premiumRequired = times(earnings, in.quebec ? Fed::EiRateQuebec : Fed::EiRate);
    out.l31200 = lesserOf(positiveOrZero(in.premiumsDeducted), out.premiumRequired);
    out.l45000 = positiveOrZero(cents(in.premiumsDeducted - out.premiumRequired));
    return out;
}

Schedule13 CalculateSchedule13(const Schedule13Input& in) {
    Schedule13 out;
    const double room = positiveOrZero(fed2019(Fed::EiMaxInsurableEarnings) - positiveOrZero(in.employmentInsurableEarnings));
    const double earnings = lesserOf(positiveOrZero(in.selfEmploymentEarnings), room);
    out.l42120 = times(earnings, in.quebec ? Fed::EiRateQuebec : Fed::EiRate);
    out.l31217 = out.l42120;
    return out;
}

}  // namespace fedcalc
