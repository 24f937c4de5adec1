#pragma once
// Schedule 2, Federal Amounts Transferred From Your Spouse or Common-law
// Partner: the spouse's age, caregiver, pension, disability and tuition
// amounts that the spouse does not need to bring their own federal tax to
// zero (line 32600).

namespace fedcalc {

struct Schedule2Input {
    double l35200 = 0;  // spouse's age amount (their line 30100)
    double l35300 = 0;  // spouse's Canada caregiver amount for infirm children (their line 30500)
    double l35500 = 0;  // spouse's pension income amount (their line 31400, at most $2,000)
    double l35700 = 0;  // spouse's disability amount (their line 31600)
    double l36000 = 0;  // tuition amount the spouse designated to you (at most $5,000)
    // Line 7: the spouse's taxable income, or above $47,630 their tax on it
    // divided by 15% (CreditBaseForTaxableIncome).
    double spouseTaxableIncomeLimit = 0;
    // Line 8: the spouse's lines 30000, 30800, 31000, 31200, 31217, 31220,
    // 31240, 31260, 31270, 31285 and 31300, plus their own Schedule 11 claim.
    double spouseOwnCredits = 0;
};

struct Schedule2 {
    double line6 = 0;   // add lines 1 to 5
    double l35100 = 0;  // spouse's adjusted taxable income: line 7 - line 8 (if negative, 0)
    double l32600 = 0;  // line 6 - line 35100 (if negative, 0)
};

Schedule2 CalculateSchedule2(const Schedule2Input& in);

}  // namespace fedcalc
