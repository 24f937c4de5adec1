#include "platform/fedcalc/Schedule3.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

Schedule3 CalculateSchedule3(const Schedule3Input& in) {
    Schedule3 out;
    for (const CapitalDisposition& d : in.dispositions) {
        const double gain = cents(d.proceeds - d.adjustedCostBase - d.outlays);
        if (gain >= 0)
            out.totalGains += gain;
        else if (!d.personalUseProperty)
            out.totalLosses += -gain;
    }
    out.totalGains = cents(out.totalGains);
    out.totalLosses = cents(out.totalLosses);
    out.l19700 = cents(out.totalGains - out.totalLosses + in.slipCapitalGains + in.reservesFromPriorYears +
                       in.otherGainsOrLosses);
    out.l19900 = out.l19700;
    const double half = times(out.l19700, Fed::CapitalGainsInclusionRate);
    if (out.l19700 >= 0) {
        out.l12700 = half;
    } else {
        out.netCapitalLoss = -half;
        // In the year of death the net loss is applied against other income.
        if (in.deceased) out.l12700 = half;
    }
    return out;
}

}  // namespace fedcalc
