#pragma once
// Schedule 2, Federal Amounts Transferred From Your Spouse or Common-law
// Partner: the spouse's age, pension, disability and tuition amounts that the
// spouse does not need to bring their own federal tax to zero.

namespace fedcalc {

struct Schedule2Input {
    double spouseAgeAmount = 0;         // spouse's line 30100 (the stage works it out at $7,494 / $37,790 / 15%)
    double spouseCaregiverChildren = 0; // spouse's line 30500
    double spousePensionAmount = 0;     // spouse's line 31400
    double spouseDisabilityAmount = 0;  // spouse's line 31600
    double spouseTuitionTransferred = 0;  // spouse's Schedule 11 amount designated to you (at most $5,000)
    double spouseTaxableIncomeLimit = 0;  // CreditBaseForTaxableIncome of the spouse's line 26000
    double spouseOwnCredits = 0;        // the spouse's other credit amounts (lines 30000, 30800 to 31300, ...)
    double spouseDividendCreditBase = 0;  // spouse's dividend and other tax credits, as credit amounts
};

struct Schedule2 {
    double transferable = 0;     // total of the spouse's transferable amounts
    double spouseNeeds = 0;      // what the spouse keeps: limit less own credits (if negative, 0)
    double l32600 = 0;           // amounts transferred from the spouse
};

Schedule2 CalculateSchedule2(const Schedule2Input& in);

}  // namespace fedcalc
