#include "calc/MinimumTaxMarkers.h"

#include "calc/CalcAmounts.h"

namespace calc {

MinimumTaxMarkerSet DecideMinimumTaxMarkers(const MinimumTaxMarkerInputs& in) {
    MinimumTaxMarkerSet out;
    auto mark = [&](int k) {
        if (!IsPresent(in.current[k]))
            out.marker[k] = true;
    };
    if (IsPresent(in.amountA))
        mark(0);
    bool second;
    if (IsPositive(in.amountB))
        second = in.schedule4AmountPositive;
    else if (IsNegative(in.amountB))
        second = true;
    else
        second = IsPresent(in.furtherAmount);
    if (second)
        mark(1);
    if (in.hasT691 && (IsPositive(in.differenceLeft - in.differenceRight) || in.ratio > 0.99999999)) {
        mark(2);
        mark(0);
    }
    return out;
}

}  // namespace calc
