#pragma once
// Calculation steps over plain inputs: CPP and QPP pensionable earnings of
// the T4 slips, the T1 totals of the foreign tax credit forms, the
// self-employment income beyond the T1's own lines and the restricted farm
// loss. The per-person return gathers the inputs from its forms and writes
// the results back; these functions hold the rules.

#include <span>

namespace calc {

// What the pensionable-earnings rules read of one T4 slip.
struct T4PensionableSlip {
    bool quebec = false;     // province of employment is Quebec
    bool cppExempt = false;  // box 28: exempt from CPP/QPP
    double box14 = 0;        // employment income
    double box16 = 0;        // CPP contributions
    double box17 = 0;        // QPP contributions
    double box26 = 0;        // CPP/QPP pensionable earnings
};

// QPP pensionable earnings of the Quebec slips without CPP contributions,
// each cut to `perSlipCap`. An exempt slip counts its box 14 only when the
// person elected (CPT20) to pay on it.
double QuebecQPPEarnings(std::span<const T4PensionableSlip> slips, double perSlipCap, bool electedOnExemptIncome);

// CPP pensionable earnings: every slip outside Quebec, and every Quebec slip
// that carries CPP (box 16) and no QPP (box 17); each slip cut to the
// year's maximum pensionable earnings. An exempt slip counts its box 14 only
// with the CPT20 election on that income.
double CPPPensionableEarnings(std::span<const T4PensionableSlip> slips, bool electedOnExemptIncome);

// One foreign tax credit form's results that the T1 sums.
struct ForeignTaxFormResult {
    double credit = 0;
    double second = 0;
    double third = 0;   // rounded to a whole number before it is summed
    double fourth = 0;
    double fifth = 0;   // rounded to a whole number before it is summed
};
struct ForeignTaxTotals {
    double credit = 0, second = 0, third = 0, fourth = 0, fifth = 0;
};
ForeignTaxTotals SumForeignTaxResults(std::span<const ForeignTaxFormResult> forms);

// The amount less the positive ones among the T1's five self-employment
// net incomes, at least 0.
double SelfEmploymentIncomeBeyondT1(double amount, std::span<const double, 5> t1NetIncomes);

// The farming amount of the T1 after the restricted farm loss. The user's
// choice to restrict is never cleared: it applies only while the loss is
// beyond the first 2 500.
double FarmingAmountAfterRestriction(double netFarming, bool restrictedFarmLoss);
bool RestrictedFarmLossApplies(double netFarming, bool restrictedFarmLoss);

}  // namespace calc
