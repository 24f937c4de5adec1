#pragma once
// The markers that tell the minimum tax form (T691) or, without it, the T1
// that the return holds income the alternative minimum tax looks at.

namespace calc {

struct MinimumTaxMarkerInputs {
    bool hasT691 = false;
    double amountA = 0;               // marker 1 when present
    double amountB = 0;               // marker 2 by its sign
    bool schedule4AmountPositive = false;  // Schedule 4 exists with a positive amount
    double furtherAmount = 0;         // marker 2 when B is absent and this is present
    double differenceLeft = 0;        // marker 3 when left - right is positive
    double differenceRight = 0;
    double ratio = 0;                 // marker 3 when above 0.99999999
    double current[3] = {0, 0, 0};    // the markers' fields as they stand
};

// Which of markers 1 to 3 receive 1.0. A marker is set only while its field
// is absent, so a value the user or an earlier pass put there stays.
struct MinimumTaxMarkerSet {
    bool marker[3] = {false, false, false};
};
MinimumTaxMarkerSet DecideMinimumTaxMarkers(const MinimumTaxMarkerInputs& in);

}  // namespace calc
