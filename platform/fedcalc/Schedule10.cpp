#include "platform/fedcalc/Schedule10.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

Schedule10 CalculateSchedule10(const Schedule10Input& in) {
    Schedule10 out;
    out.insuredByEmployment = cents(positiveOrZero(in.l31205) / fed2019(Fed::PpipEmployeeRate));
    const double room = positiveOrZero(fed2019(Fed::PpipMaxInsurableEarnings) - out.insuredByEmployment);
    out.earningsSubject = lesserOf(positiveOrZero(in.netSelfEmploymentIncome), room);
    out.premium = times(out.earningsSubject, Fed::PpipSelfEmployedRate);
    out.l31215 = times(out.earningsSubject, Fed::PpipEmployeeRate);
    out.l22300 = cents(out.premium - out.l31215);
    return out;
}

}  // namespace fedcalc
