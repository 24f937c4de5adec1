#pragma once
// Schedule 3, Capital Gains (or Losses): the gains and losses of each kind of
// property, the amounts from slips, and the taxable capital gains at 50%.

#include <vector>

namespace fedcalc {

struct CapitalDisposition {
    double proceeds = 0;
    double adjustedCostBase = 0;
    double outlays = 0;
    bool personalUseProperty = false;  // a loss on personal-use property is nil
};

struct Schedule3Input {
    std::vector<CapitalDisposition> dispositions;
    double slipCapitalGains = 0;   // T5, T3, T5013 and T4PS capital gains (line 17400, 17600 and the like)
    double reservesFromPriorYears = 0;  // T2017 reserves
    double otherGainsOrLosses = 0;      // T2091, T1170 and the like
    double capitalGainsDeductionBase = 0;  // not used here; kept at 0
    bool deceased = false;  // a net loss is kept in the year of death
};

struct Schedule3 {
    double totalGains = 0;   // sum of the gains of the dispositions
    double totalLosses = 0;  // sum of the losses (as a positive amount)
    double l19700 = 0;       // total capital gains (or losses)
    double l19900 = 0;       // same, for the return
    double l12700 = 0;       // taxable capital gains: 50% of a gain, 0 for a loss (but a deceased person's net loss is shown)
    double netCapitalLoss = 0;  // 50% of a net loss, carried to other years
};

Schedule3 CalculateSchedule3(const Schedule3Input& in);

}  // namespace fedcalc
