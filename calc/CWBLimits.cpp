// The 2019 Canada workers benefit limits, one figure a row with its source.
// Outside Alberta, Quebec and Nunavut the limits follow from the federal
// Schedule 6 figures (platform/fedcalc): the maximum adjusted net income is
// where the reduction at 12% takes the whole basic amount (and then the
// disability supplement) away, in whole dollars.
#include <cmath>

#include "calc/CWBEligibility.h"
#include "platform/fedcalc/Fed2019.h"

namespace calc {

namespace {

using fedcalc::Fed;
using fedcalc::fed2019;

struct CWBRow {
    int province;
    CWBHousehold household;
    bool disabilityMark;
    double minWorkingIncome;
    double maxAdjustedNet;
    const char* source;
};

// Reconfigured benefits. Quebec's limits do not depend on the disability
// mark; its rows hold for both.
constexpr CWBRow kReconfigured[] = {
    {1, CWBHousehold::Single, true, 910, 31141, "T1-2019 Schedule 6 (AB): single, disability supplement: base $910, nil at $31,141"},
    {1, CWBHousehold::Single, false, 2760, 25308, "T1-2019 Schedule 6 (AB): single: base $2,760, nil at $25,308"},
    {1, CWBHousehold::SpouseNoChild, true, 910, 41908, "T1-2019 Schedule 6 (AB): family, disability supplement: base $910, nil at $41,908"},
    {1, CWBHousehold::SpouseNoChild, false, 2760, 36075, "T1-2019 Schedule 6 (AB): family: base $2,760, nil at $36,075"},
    {8, CWBHousehold::Single, true, 4800, 53708, "T1-2019 Schedule 6 (NU): single, disability supplement: base $4,800, nil at $53,708"},
    {8, CWBHousehold::Single, false, 6000, 47875, "T1-2019 Schedule 6 (NU): single: base $6,000, nil at $47,875"},
    {8, CWBHousehold::SpouseNoChild, true, 4800, 54833, "T1-2019 Schedule 6 (NU): family, disability supplement: base $4,800, nil at $54,833"},
    {8, CWBHousehold::SpouseNoChild, false, 6000, 49000, "T1-2019 Schedule 6 (NU): family: base $6,000, nil at $49,000"},
    {11, CWBHousehold::Single, false, 2400, 20332.99, "T1-2019 Schedule 6 (QC): single without a child: base $2,400, nil at $20,332.99"},
    {11, CWBHousehold::SpouseNoChild, false, 3600, 31434.05, "T1-2019 Schedule 6 (QC): couple without a child: base $3,600, nil at $31,434.05"},
    {11, CWBHousehold::ChildNoSpouse, false, 2400, 16974.03, "T1-2019 Schedule 6 (QC): single parent: base $2,400, nil at $16,974.03"},
    {11, CWBHousehold::SpouseAndChild, false, 2400, 23718.79, "T1-2019 Schedule 6 (QC): couple with a child: base $2,400, nil at $23,718.79"},
};

// Outside Quebec a child without a spouse, or a spouse with a child, is a
// family like a spouse alone.
CWBHousehold RowHousehold(int province, CWBHousehold household) {
    if (province == 11 || household == CWBHousehold::Single)
        return household;
    return CWBHousehold::SpouseNoChild;
}

CWBLimits FederalLimits(bool family, bool disabilityMark) {
    const double basicNil = std::floor(
        fed2019(family ? Fed::CwbPhaseOutBaseFamily : Fed::CwbPhaseOutBaseSingle) +
        fed2019(family ? Fed::CwbMaxFamily : Fed::CwbMaxSingle) / fed2019(Fed::CwbPhaseOutRate));
    if (!disabilityMark)
        return {fed2019(Fed::CwbWorkingIncomeBase), basicNil};
    const double supplementNil = std::floor(
        fed2019(family ? Fed::CwbDisabilityPhaseOutBaseFamily : Fed::CwbDisabilityPhaseOutBaseSingle) +
        fed2019(Fed::CwbDisabilityMax) / fed2019(Fed::CwbPhaseOutRate));
    return {fed2019(Fed::CwbDisabilityWorkingIncomeBase), supplementNil};
}

}  // namespace

CWBLimits LookupCWBLimits(int province, CWBHousehold household, bool disabilityMark) {
    if (province < 1 || province > 13)
        return {};
    const CWBHousehold rowHousehold = RowHousehold(province, household);
    const bool rowMark = province == 11 ? false : disabilityMark;
    for (const CWBRow& row : kReconfigured)
        if (row.province == province && row.household == rowHousehold && row.disabilityMark == rowMark)
            return {row.minWorkingIncome, row.maxAdjustedNet};
    return FederalLimits(household != CWBHousehold::Single, disabilityMark);
}

}  // namespace calc
