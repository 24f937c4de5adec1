#include <gtest/gtest.h>

#include "platform/fedcalc/Schedule1.h"

#include "platform/fedcalc/tests/AmountCase.h"

using namespace fedcalc;

using Case = AmountCase;

TEST(Schedule1, TaxOnTaxableIncomeByTheRateChart) {
    const Case cases[] = {
        {"0", 0, 0},
        {"-100: no tax on a loss", -100, 0},
        {"47629.99 x 15% = 7144.4985", 47629.99, 7144.50},
        {"47630 x 15% = 7144.50", 47630, 7144.50},
        {"47631: 7144.50 + 1 x 20.5%", 47631, 7144.71},
        {"95259: 7144.50 + 47629 x 20.5% = 16908.45", 95259, 16908.45},
        {"95260: 16908.45 + 1 x 26%", 95260, 16908.71},
        {"147667: 16908.45 + 52408 x 26% = 30534.53", 147667, 30534.53},
        {"147668: 30534.53 + 1 x 29%", 147668, 30534.82},
        {"210371: 30534.53 + 62704 x 29% = 48718.69", 210371, 48718.69},
        {"210372: 48718.69 + 1 x 33%", 210372, 48719.02},
        {"250000: 48718.69 + 39629 x 33%", 250000, 61796.26},
    };
    for (const Case& c : cases) EXPECT_NEAR(TaxOnTaxableIncome(c.input), c.expected, 0.001) << c.name;
}

TEST(Schedule1, CreditBaseIsTaxableIncomeUpToTheFirstBracketThenTaxOver15Percent) {
    const Case cases[] = {
        {"47630: the taxable income itself", 47630, 47630},
        {"47631: 7144.71 / 15%", 47631, 47631.40},
        {"60000: (7144.50 + 12370 x 20.5%) / 15% = 9680.35 / 0.15", 60000, 64535.67},
        {"-5: nothing", -5, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(CreditBaseForTaxableIncome(c.input), c.expected, 0.001) << c.name;
}

TEST(Schedule1, AgeAmountAroundTheIncomeThreshold) {
    const Case cases[] = {
        {"net 37790: full 7494", 37790, 7494},
        {"net 37790.01: 0.0015 rounds away", 37790.01, 7494},
        {"net 37791: 7494 - 1 x 15%", 37791, 7493.85},
        {"net 87749: 7494 - 49959 x 15% = 0.15", 87749, 0.15},
        {"net 87750: 7494 - 49960 x 15% = 0", 87750, 0},
        {"net 100000: never below 0", 100000, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(AgeAmount30100(true, c.input, 365, 365), c.expected, 0.001) << c.name;
    EXPECT_EQ(AgeAmount30100(false, 10000, 365, 365), 0.0) << "under 65 at the end of 2019";
}

TEST(Schedule1, ProrationByDaysKeepsAWholeYearWhole) {
    EXPECT_EQ(ProrateByDays(12069, 365, 365), 12069);
    EXPECT_NEAR(ProrateByDays(12069, 73, 365), 2413.80, 0.001) << "12069 x 73 / 365";
    EXPECT_EQ(ProrateByDays(12069, 0, 365), 0);
}

TEST(Schedule1, PensionAndEmploymentAmountsAtTheirMaximum) {
    const Case pension[] = {
        {"1999.99 under the 2000 maximum", 1999.99, 1999.99},
        {"2000 at the maximum", 2000, 2000},
        {"2000.01 capped", 2000.01, 2000},
        {"-50: a negative income gives 0", -50, 0},
    };
    for (const Case& c : pension) EXPECT_NEAR(PensionAmount31400(c.input), c.expected, 0.001) << c.name;
    const Case employment[] = {
        {"1221.99 under the 1222 maximum", 1221.99, 1221.99},
        {"1222 at the maximum", 1222, 1222},
        {"1222.01 capped", 1222.01, 1222},
    };
    for (const Case& c : employment) EXPECT_NEAR(CanadaEmploymentAmount31260(c.input), c.expected, 0.001) << c.name;
}

TEST(Schedule1, MedicalThresholdIsTheLesserOf3PercentAnd2352) {
    const Case thresholds[] = {
        {"net 78399: 3% = 2351.97", 78399, 2351.97},
        {"net 78400: 3% = 2352", 78400, 2352},
        {"net 78401: capped at 2352", 78401, 2352},
        {"net 50000: 3% = 1500", 50000, 1500},
    };
    for (const Case& c : thresholds) {
        MedicalExpenses m = CalculateMedicalExpenses({5000, c.input, 0});
        EXPECT_NEAR(m.threshold, c.expected, 0.001) << c.name;
        EXPECT_NEAR(m.l33099, 5000, 0.001) << c.name << ": line 33099 holds the expenses as they are";
        EXPECT_NEAR(m.l33200, 5000 - c.expected, 0.001) << c.name << ": the threshold comes off at line 33200";
    }
    MedicalExpenses small = CalculateMedicalExpenses({1000, 50000, 300});
    EXPECT_NEAR(small.l33099, 1000, 0.001);
    EXPECT_NEAR(small.l33200, 300, 0.001) << "1000 - 1500 is negative; other dependants still count";
    EXPECT_NEAR(MedicalExpensesOtherDependant(2000, 10000), 1700, 0.001) << "2000 - 3% of 10000";
}

TEST(Schedule1, DisabilityAmountWithTheSupplementUnder18) {
    EXPECT_EQ(DisabilityAmount31600(false, false, 0), 0);
    EXPECT_EQ(DisabilityAmount31600(true, false, 9999), 8416);
    EXPECT_EQ(DisabilityAmount31600(true, true, 2875), 8416 + 4909) << "care at the 2875 base";
    EXPECT_EQ(DisabilityAmount31600(true, true, 3000), 8416 + 4909 - 125) << "4909 - (3000 - 2875)";
    EXPECT_EQ(DisabilityAmount31600(true, true, 20000), 8416) << "supplement used up";
}

// Line 31800 for one dependant: the disability amount (with the supplement
// under 18) less the dependant's taxable income above their 12,069.
TEST(Schedule1, DisabilityTransferLessWhatTheDependantNeeds) {
    const struct {
        const char* name;
        bool under18;
        double care, income, expected;
    } cases[] = {
        {"child without income: 8,416 + 4,909", true, 0, 0, 13325},
        {"child with 3,000 of care: 4,909 - 125", true, 3000, 0, 13200},
        {"adult with income at 12,069 needs nothing", false, 0, 12069, 8416},
        {"adult with 15,069: 8,416 - 3,000", false, 0, 15069, 5416},
        {"adult with 20,485 or more needs it all", false, 0, 20485, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(DisabilityTransferFromDependant31800(c.under18, c.care, c.income), c.expected, 0.001) << c.name;
}

TEST(Schedule1, DividendTaxCredit) {
    EXPECT_NEAR(DividendTaxCredit40425(1380, 0), 207.27, 0.001) << "1380 x 15.0198% = 207.273";
    EXPECT_NEAR(DividendTaxCredit40425(0, 1150), 103.85, 0.001) << "1150 x 9.0301% = 103.846";
    EXPECT_NEAR(DividendTaxCredit40425(1380, 1150), 311.12, 0.001);
}

TEST(Schedule1, PoliticalContributionCreditTiers) {
    const Case cases[] = {
        {"100 x 75%", 100, 75},
        {"400 x 75% = 300", 400, 300},
        {"401: 300 + 1 x 50%", 401, 300.50},
        {"750: 300 + 350 x 50% = 475", 750, 475},
        {"1275: 475 + 525 / 3 = 650", 1275, 650},
        {"2000: capped at 650", 2000, 650},
    };
    for (const Case& c : cases) EXPECT_NEAR(PoliticalContributionCredit41000(c.input), c.expected, 0.001) << c.name;
}

TEST(Schedule1, NonRefundableCreditsAt15Percent) {
    NonRefundableCreditsInput in;
    in.l30000 = 12069;
    in.l30800 = 2668.05;
    in.l31200 = 860.22;
    in.l31260 = 1222;
    in.l34900 = 30;
    NonRefundableCredits out = CalculateNonRefundableCredits(in);
    EXPECT_NEAR(out.l33500, 16819.27, 0.001);
    EXPECT_NEAR(out.l33800, 2522.89, 0.001) << "16819.27 x 15% = 2522.8905";
    EXPECT_NEAR(out.l35000, 2552.89, 0.001) << "plus the donation credit";
}

TEST(Schedule1, NetFederalTaxWithCreditsSurtaxAndAbatement) {
    NetFederalTaxInput in;
    in.taxOnTaxableIncome = 10000;
    in.l35000 = 2000;
    in.l40425 = 500;
    in.l40500 = 300;
    in.l40900 = 400;
    NetFederalTax out = CalculateNetFederalTax(in);
    EXPECT_NEAR(out.l42900, 7500, 0.001) << "10000 - 2000 - 500";
    EXPECT_NEAR(out.l40600, 7200, 0.001) << "less the 300 foreign tax credit";
    EXPECT_NEAR(out.l41000, 300, 0.001);
    EXPECT_NEAR(out.l42000, 6900, 0.001);
    EXPECT_EQ(out.nonResidentSurtax, 0);
    EXPECT_EQ(out.l44000, 0);
    in.l41700 = 100;
    in.l41800 = 50;
    EXPECT_NEAR(CalculateNetFederalTax(in).l42000, 7050, 0.001) << "6900 + 100 additional tax + 50 special taxes";
    in.l41500 = 250;
    EXPECT_NEAR(CalculateNetFederalTax(in).l42000, 7300, 0.001) << "and 250 of CWB paid in advance";
    in.l41700 = in.l41800 = in.l41500 = 0;
    in.l41200 = 8000;
    EXPECT_EQ(CalculateNetFederalTax(in).l42000, 0) << "credits beyond the federal tax leave 0";
    in.l41500 = 120;
    EXPECT_NEAR(CalculateNetFederalTax(in).l42000, 120, 0.001)
        << "advance payments are repaid even when no federal tax is left";
    in.l41200 = 0;

    in.nonResident = true;
    EXPECT_NEAR(CalculateNetFederalTax(in).nonResidentSurtax, 3600, 0.001) << "7500 x 48%";
    in.nonResident = false;
    in.quebecResident = true;
    EXPECT_NEAR(CalculateNetFederalTax(in).l44000, 1237.50, 0.001) << "7500 x 16.5%";

    NetFederalTaxInput credits;
    credits.taxOnTaxableIncome = 1000;
    credits.l35000 = 2000;
    credits.minimumTax = 400;
    EXPECT_NEAR(CalculateNetFederalTax(credits).l42900, 400, 0.001)
        << "credits above the tax leave 0, and the minimum tax then takes its place";
}

TEST(Schedule1, LabourSponsoredCredit) {
    EXPECT_NEAR(LabourSponsoredCredit41400(4000), 600, 0.001) << "4000 x 15%";
    EXPECT_NEAR(LabourSponsoredCredit41400(5000), 750, 0.001) << "5000 x 15% = 750, the maximum";
    EXPECT_NEAR(LabourSponsoredCredit41400(6000), 750, 0.001) << "capped at 750";
}

TEST(Schedule1, IncomeThresholdsInIncreasingOrder) {
    const std::vector<double> expected = {37790, 47630, 77580, 87750, 95259, 147667, 210371};
    EXPECT_EQ(FederalIncomeThresholds(), expected);
}

TEST(Schedule1, AmountReducedByIncomeWithTheCallersFigures) {
    EXPECT_NEAR(AmountReducedByIncome(7494, 37790, 0.15, 40300), 7117.50, 0.001) << "7494 - 2510 x 15%";
    EXPECT_EQ(AmountReducedByIncome(7494, 37790, 0.15, 90000), 0);
}

// Part of the year: the maximum and the threshold are both prorated; the
// net income is not. 273 of 365 days: 7,494 -> 5,605.10, 37,790 -> 28,264.85.
TEST(Schedule1, AgeAmountForPartOfTheYearProratesTheThresholdToo) {
    const struct {
        const char* name;
        double netIncome;
        int days;
        double expected;
    } cases[] = {
        {"below the prorated threshold: the prorated maximum", 28264.85, 273, 5605.10},
        {"36,450: 5,605.10 - 15% x 8,185.15 (1,227.77)", 36450, 273, 4377.33},
        {"at the whole year's threshold: 5,605.10 - 15% x 9,525.15 (1,428.77)", 37790, 273, 4176.33},
        {"65,632.20: 5,605.10 - 15% x 37,367.35 (5,605.10) = 0", 65632.20, 273, 0},
        {"a whole year is not prorated", 36450, 365, 7494},
        {"no day in the year", 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AgeAmount30100(true, c.netIncome, c.days, 365), c.expected, 0.001) << c.name;
    EXPECT_NEAR(AmountReducedByIncomeForDays(7494, 37790, 0.15, 36450, 273, 365), 4377.33, 0.001);
    EXPECT_NEAR(AgeAmount30100(true, 36450, 273, 0), 7494, 0.001) << "days not yet counted";
}
