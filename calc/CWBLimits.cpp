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

enum class Limit { MinWorkingIncome, MaxAdjustedNet };

struct CWBRow {
    int province;
    CWBHousehold household;
    bool disabilityMark;
    Limit limit;
    double value;
    const char* source;
};

// Reconfigured benefits. Quebec's limits do not depend on the disability
// mark; its rows hold for both.
constexpr CWBRow kReconfigured[] = {
    {1, CWBHousehold::Single, true, Limit::MinWorkingIncome, 910, "T1-2019 Schedule 6 (AB), single, disability supplement: working income base $910"},
    {1, CWBHousehold::Single, true, Limit::MaxAdjustedNet, 31141, "T1-2019 Schedule 6 (AB), single, disability supplement: no benefit from adjusted net income $31,141"},
    {1, CWBHousehold::Single, false, Limit::MinWorkingIncome, 2760, "T1-2019 Schedule 6 (AB), single: working income base $2,760"},
    {1, CWBHousehold::Single, false, Limit::MaxAdjustedNet, 25308, "T1-2019 Schedule 6 (AB), single: no benefit from adjusted net income $25,308"},
    {1, CWBHousehold::SpouseNoChild, true, Limit::MinWorkingIncome, 910, "T1-2019 Schedule 6 (AB), family, disability supplement: working income base $910"},
    {1, CWBHousehold::SpouseNoChild, true, Limit::MaxAdjustedNet, 41908, "T1-2019 Schedule 6 (AB), family, disability supplement: no benefit from adjusted net income $41,908"},
    {1, CWBHousehold::SpouseNoChild, false, Limit::MinWorkingIncome, 2760, "T1-2019 Schedule 6 (AB), family: working income base $2,760"},
    {1, CWBHousehold::SpouseNoChild, false, Limit::MaxAdjustedNet, 36075, "T1-2019 Schedule 6 (AB), family: no benefit from adjusted net income $36,075"},
    {8, CWBHousehold::Single, true, Limit::MinWorkingIncome, 4800, "T1-2019 Schedule 6 (NU), single, disability supplement: working income base $4,800"},
    {8, CWBHousehold::Single, true, Limit::MaxAdjustedNet, 53708, "T1-2019 Schedule 6 (NU), single, disability supplement: no benefit from adjusted net income $53,708"},
    {8, CWBHousehold::Single, false, Limit::MinWorkingIncome, 6000, "T1-2019 Schedule 6 (NU), single: working income base $6,000"},
    {8, CWBHousehold::Single, false, Limit::MaxAdjustedNet, 47875, "T1-2019 Schedule 6 (NU), single: no benefit from adjusted net income $47,875"},
    {8, CWBHousehold::SpouseNoChild, true, Limit::MinWorkingIncome, 4800, "T1-2019 Schedule 6 (NU), family, disability supplement: working income base $4,800"},
    {8, CWBHousehold::SpouseNoChild, true, Limit::MaxAdjustedNet, 54833, "T1-2019 Schedule 6 (NU), family, disability supplement: no benefit from adjusted net income $54,833"},
    {8, CWBHousehold::SpouseNoChild, false, Limit::MinWorkingIncome, 6000, "T1-2019 Schedule 6 (NU), family: working income base $6,000"},
    {8, CWBHousehold::SpouseNoChild, false, Limit::MaxAdjustedNet, 49000, "T1-2019 Schedule 6 (NU), family: no benefit from adjusted net income $49,000"},
    {11, CWBHousehold::Single, false, Limit::MinWorkingIncome, 2400, "CWB 2019 (QC), single: working income base $2,400"},
    {11, CWBHousehold::Single, false, Limit::MaxAdjustedNet, 23458.40, "CWB 2019 (QC), single: $12,060 + $2,279.68 / 20% = $23,458.40"},
    {11, CWBHousehold::SpouseNoChild, false, Limit::MinWorkingIncome, 3600, "CWB 2019 (QC), couple: working income base $3,600"},
    {11, CWBHousehold::SpouseNoChild, false, Limit::MaxAdjustedNet, 36308.10, "CWB 2019 (QC), couple without a dependant: $18,520 + $3,557.62 / 20% = $36,308.10"},
    {11, CWBHousehold::ChildNoSpouse, false, Limit::MinWorkingIncome, 2400, "CWB 2019 (QC), single parent: working income base $2,400"},
    {11, CWBHousehold::ChildNoSpouse, false, Limit::MaxAdjustedNet, 18305.00, "CWB 2019 (QC), single parent: $12,065 + $1,248 / 20% = $18,305"},
    {11, CWBHousehold::SpouseAndChild, false, Limit::MinWorkingIncome, 3600, "CWB 2019 (QC), couple: working income base $3,600"},
    {11, CWBHousehold::SpouseAndChild, false, Limit::MaxAdjustedNet, 27628.80, "CWB 2019 (QC), couple with a dependant: $18,540 + $1,817.76 / 20% = $27,628.80"},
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
    CWBLimits limits;
    bool found = false;
    for (const CWBRow& row : kReconfigured) {
        if (row.province != province || row.household != rowHousehold || row.disabilityMark != rowMark)
            continue;
        found = true;
        (row.limit == Limit::MinWorkingIncome ? limits.minWorkingIncome : limits.maxAdjustedNet) = row.value;
    }
    return found ? limits : FederalLimits(household != CWBHousehold::Single, disabilityMark);
}

}  // namespace calc
