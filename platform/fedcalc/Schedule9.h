#pragma once
// Schedule 9, Donations and Gifts: the eligible amount claimed within the
// net income limit and the credit on line 34900 (15% on the first $200, 33%
// on the part above $200 that is paid out of taxable income above $210,371,
// 29% on the rest).

namespace fedcalc {

struct Schedule9Input {
    double giftsThisYear = 0;       // charities and other qualified donees
    double giftsCarriedForward = 0; // unclaimed gifts of the five previous years
    double governmentGifts = 0;     // gifts to Canada or a province (no income limit)
    double culturalEcologicalGifts = 0;  // certified gifts (no income limit)
    double netIncome = 0;           // line 23600
    double taxableIncome = 0;       // line 26000
    double taxableCapitalGainsOnGifts = 0;  // 25% of these raise the limit
    double recaptureOnGifts = 0;            // 25% of these raise the limit
    bool yearOfDeath = false;       // the limit is 100% of net income
    double amountChosen = -1;       // the part the person chooses to claim; below 0 means as much as allowed
};

struct Schedule9 {
    double netIncomeLimit = 0;
    double eligibleAmount = 0;  // amount claimed (before the rates)
    double l34900 = 0;          // donations and gifts credit
    double carriedForward = 0;  // left for later years
};

Schedule9 CalculateSchedule9(const Schedule9Input& in);

// The credit on an amount claimed, for a given taxable income.
double DonationCredit(double amountClaimed, double taxableIncome);

}  // namespace fedcalc
