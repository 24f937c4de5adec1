#include "platform/fedcalc/T2091.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

T2091 CalculateT2091(const T2091Input& in) {
    T2091 out;
    out.gain = positiveOrZero(cents(in.proceeds - in.adjustedCostBase - in.outlays));
    if (in.yearsOwned <= 0) {
        out.capitalGain = out.gain;  // no years owned entered: nothing is exempt
        return out;
    }
    const int designated = in.yearsDesignated < 0 ? 0 : in.yearsDesignated;
    const double share = (designated + fed2019(Fed::PrincipalResidenceExtraYear)) / in.yearsOwned;
    out.exemptPortion = lesserOf(cents(out.gain * share), out.gain);
    out.capitalGain = cents(out.gain - out.exemptPortion);
    return out;
}

}  // namespace fedcalc
