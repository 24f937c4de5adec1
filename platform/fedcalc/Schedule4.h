#pragma once
// Schedule 4, Statement of Investment Income: taxable amounts of dividends
// (line 12000, of which line 12010 other than eligible), interest and other
// investment income (line 12100) and carrying charges (line 22100).

#include <vector>

namespace fedcalc {

// Taxable amount of dividends actually received: 138% for eligible, 115% for
// other than eligible dividends.
double EligibleDividendTaxableAmount(double actual);
double OtherDividendTaxableAmount(double actual);

struct Schedule4Input {
    double slipEligibleTaxable = 0;  // taxable amounts on slips (T5 box 25, T3 box 50, T5013, T4PS)
    double slipOtherTaxable = 0;     // T5 box 11, T3 box 32, ...
    double eligibleActualNoSlip = 0; // eligible dividends received without a slip (grossed up here)
    double otherActualNoSlip = 0;    // other dividends received without a slip (grossed up here)
    std::vector<double> interestAmounts;  // slips and other interest, foreign income
    std::vector<double> carryingCharges;
};

struct Schedule4 {
    double eligibleTaxable = 0;  // the eligible part of line 12000
    double l12010 = 0;           // taxable amount of other than eligible dividends
    double l12000 = 0;           // taxable amount of dividends
    double l12100 = 0;           // interest and other investment income
    double l22100 = 0;           // carrying charges and interest expenses
};

Schedule4 CalculateSchedule4(const Schedule4Input& in);

}  // namespace fedcalc
