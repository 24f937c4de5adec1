#pragma once
// T2091(IND), Designation of a Property as a Principal Residence by an
// Individual (2019), Part 3: the gain on the property less the exempt
// portion, (1 + the years designated) / the years owned of the gain. A loss
// on a home is nil. The 1994 capital gains election of Part 4 is not among
// the inputs.

namespace fedcalc {

struct T2091Input {
    double proceeds = 0;
    double adjustedCostBase = 0;
    double outlays = 0;          // outlays and expenses of the disposition
    int yearsDesignated = 0;     // tax years after 1971 designated as the principal residence
    int yearsOwned = 0;          // tax years after 1971 the property was owned
};
struct T2091 {
    double gain = 0;          // proceeds less cost and outlays (if negative, 0)
    double exemptPortion = 0; // gain x (1 + years designated) / years owned, at most the gain
    double capitalGain = 0;   // gain less the exempt portion (Schedule 3)
};
T2091 CalculateT2091(const T2091Input& in);

}  // namespace fedcalc
