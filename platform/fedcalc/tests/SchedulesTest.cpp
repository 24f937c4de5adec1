#include <gtest/gtest.h>

#include "platform/fedcalc/OtherForms.h"
#include "platform/fedcalc/Schedule10.h"
#include "platform/fedcalc/Schedule14.h"
#include "platform/fedcalc/Schedule3.h"
#include "platform/fedcalc/Schedule4.h"
#include "platform/fedcalc/Schedule7.h"
#include "platform/fedcalc/T1032.h"
#include "platform/fedcalc/T2203.h"
#include "platform/fedcalc/T2209.h"
#include "platform/fedcalc/T778.h"

using namespace fedcalc;

TEST(Schedule3, GainsLessLossesAtHalf) {
    Schedule3Input in;
    in.dispositions = {{10000, 6000, 200, false}, {5000, 6000, 0, false}, {100, 900, 0, true}};
    Schedule3 out = CalculateSchedule3(in);
    EXPECT_NEAR(out.totalGains, 3800, 0.001);
    EXPECT_NEAR(out.totalLosses, 1000, 0.001) << "a personal-use loss is nil";
    EXPECT_NEAR(out.l19700, 2800, 0.001);
    EXPECT_NEAR(out.l12700, 1400, 0.001) << "2800 x 50%";

    Schedule3Input loss;
    loss.dispositions = {{1000, 3000, 0, false}};
    Schedule3 l = CalculateSchedule3(loss);
    EXPECT_EQ(l.l12700, 0) << "a net loss gives no taxable gain";
    EXPECT_NEAR(l.netCapitalLoss, 1000, 0.001);
    loss.deceased = true;
    EXPECT_NEAR(CalculateSchedule3(loss).l12700, -1000, 0.001) << "in the year of death the loss is used";
}

TEST(Schedule4, GrossUpAndTotals) {
    Schedule4Input in;
    in.eligibleActualNoSlip = 1000;
    in.otherActualNoSlip = 1000;
    in.slipEligibleTaxable = 690;
    in.interestAmounts = {100.10, 200.20};
    in.carryingCharges = {50};
    Schedule4 out = CalculateSchedule4(in);
    EXPECT_NEAR(out.eligibleTaxable, 2070, 0.001) << "1000 x 138% + 690";
    EXPECT_NEAR(out.l12010, 1150, 0.001) << "1000 x 115%";
    EXPECT_NEAR(out.l12000, 3220, 0.001);
    EXPECT_NEAR(out.l12100, 300.30, 0.001);
    EXPECT_NEAR(out.l22100, 50, 0.001);
}

TEST(Schedule7, DeductionWithinTheLimitAndRepayments) {
    Schedule7Input in;
    in.l24500 = 10000;
    in.l24600 = 1000;
    in.deductionLimit = 8000;
    in.hbpRequiredRepayment = 1500;
    Schedule7 out = CalculateSchedule7(in);
    EXPECT_NEAR(out.availableForDeduction, 9000, 0.001) << "10000 - 1000 HBP repayment";
    EXPECT_NEAR(out.l20800, 8000, 0.001) << "the limit";
    EXPECT_NEAR(out.unusedCarriedForward, 1000, 0.001);
    EXPECT_NEAR(out.repaymentShortfallIncome, 500, 0.001) << "1500 required - 1000 repaid";
    in.l24640 = 2000;
    in.l24500 = 12000;
    EXPECT_NEAR(CalculateSchedule7(in).l20800, 10000, 0.001) << "transfers are deducted beyond the limit";
    in.amountChosen = 3000;
    EXPECT_NEAR(CalculateSchedule7(in).l20800, 3000, 0.001);
}

// PPIP on self-employment income: 0.934% of the income within what the
// employment premiums (line 31205 at 0.526%) leave of 76,500; the 0.526%
// part is the credit, the rest the deduction.
TEST(Schedule10, SelfEmployedPremiumSplitIntoDeductionAndCredit) {
    const struct {
        const char* name;
        double selfEmployment, l31205;
        double premium, l31215, l22300;
    } cases[] = {
        {"55,000: 513.70 = 289.30 + 224.40", 55000, 0, 513.70, 289.30, 224.40},
        {"80,000 stops at 76,500: 714.51 = 402.39 + 312.12", 80000, 0, 714.51, 402.39, 312.12},
        {"employment premiums 315.60 insured 60,000; 16,500 left: 154.11 = 86.79 + 67.32", 55000, 315.60, 154.11,
         86.79, 67.32},
        {"employment at the maximum (402.39) leaves nothing", 55000, 402.39, 0, 0, 0},
        {"a self-employment loss pays nothing", -5000, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Schedule10 out = CalculateSchedule10({c.selfEmployment, c.l31205});
        EXPECT_NEAR(out.premium, c.premium, 0.001) << c.name;
        EXPECT_NEAR(out.l31215, c.l31215, 0.001) << c.name;
        EXPECT_NEAR(out.l22300, c.l22300, 0.001) << c.name;
    }
}

TEST(Schedule14, BasicAmountByProvinceAndFamily) {
    struct C {
        const char* name;
        int province;
        bool spouse;
        int children;
        bool rural;
        double expected;
    } cases[] = {
        {"Ontario single: 224", 9, false, 0, false, 224},
        {"Ontario couple, 2 children: 224 + 112 + 2 x 56", 9, true, 2, false, 448},
        {"Ontario single parent, 2 children: 224 + 112 + 56", 9, false, 2, false, 392},
        {"Saskatchewan family of four: 405 + 202 + 2 x 101", 12, true, 2, false, 809},
        {"Alberta family of four: 444 + 222 + 2 x 111", 1, true, 2, false, 888},
        {"Manitoba family of four: 243 + 121 + 2 x 61", 3, true, 2, false, 486},
        {"Alberta single, rural: 444 + 10%", 1, false, 0, true, 488.40},
        {"New Brunswick: none in 2019", 4, false, 0, false, 0},
        {"Quebec: none", 11, true, 1, false, 0},
    };
    for (const C& c : cases) {
        Schedule14 out = CalculateSchedule14({c.province, c.spouse, c.children, c.rural});
        EXPECT_NEAR(out.l44900, c.expected, 0.001) << c.name;
    }
}

TEST(T1032, SplitAtMostHalfForTheMonthsMarriedWithTheTax) {
    T1032Input in;
    in.eligiblePensionIncome = 40000;
    in.electedAmount = 25000;
    in.taxDeductedOnPension = 8000;
    in.pensionerAge65OrOlder = true;
    T1032 out = CalculateT1032(in);
    EXPECT_NEAR(out.maximumSplit, 20000, 0.001) << "40000 x 50%";
    EXPECT_NEAR(out.splitAmount, 20000, 0.001) << "25000 elected, capped";
    EXPECT_NEAR(out.l21000, out.l11600, 0.001);
    EXPECT_NEAR(out.taxTransferred, 4000, 0.001) << "8000 x 20000 / 40000";
    in.monthsMarried = 6;
    EXPECT_NEAR(CalculateT1032(in).maximumSplit, 10000, 0.001) << "40000 x 50% x 6 / 12";
    in.pensionerAge65OrOlder = false;
    EXPECT_EQ(CalculateT1032(in).transfereePensionAmountBase, 0);
}

TEST(T2203, SingleJurisdictionPassesTheTaxThrough) {
    T2203Input in;
    in.residence = 11;
    in.netIncome = 40000;
    in.federalTax = 5000;
    in.basicFederalTax = 6000;
    T2203 out = CalculateT2203(in);
    EXPECT_NEAR(out.federalTax, 5000, 0.001);
    EXPECT_NEAR(out.l44000, 990, 0.001) << "6000 x 16.5%";
    EXPECT_FALSE(out.multipleJurisdictions);
}

TEST(T2209, CreditLimitedByTheIncomeShareOfBasicTax) {
    T2209Input in;
    in.nonBusinessTaxPaid = 1000;
    in.netForeignNonBusinessIncome = 5000;
    in.netIncomeBase = 100000;
    in.basicFederalTax = 15000;
    T2209 out = CalculateT2209(in);
    EXPECT_NEAR(out.nonBusinessLimit, 750, 0.001) << "5000 / 100000 x 15000";
    EXPECT_NEAR(out.l40500, 750, 0.001);
    in.nonBusinessTaxPaid = 500;
    EXPECT_NEAR(CalculateT2209(in).l40500, 500, 0.001) << "the tax paid when lower";
    in.netIncomeBase = 0;
    EXPECT_EQ(CalculateT2209(in).l40500, 0) << "no net income, no credit";

    ForeignTax15PercentAdjustment adj = AdjustForeignTax15Percent(2000, 5000, 0);
    EXPECT_NEAR(adj.creditableTax, 750, 0.001) << "15% of 5000 property income";
    EXPECT_NEAR(adj.deductibleExcess, 1250, 0.001);
    // Tax on other non-business income (a pension, rents of real property)
    // is creditable as paid: 200 on 1,000 of property income has 50 over
    // 15%, the 300 on the pension all counts.
    adj = AdjustForeignTax15Percent(200 + 300, 1000, 300);
    EXPECT_NEAR(adj.deductibleExcess, 50, 0.001);
    EXPECT_NEAR(adj.creditableTax, 450, 0.001);
}

TEST(T778, LeastOfExpensesLimitsAndTwoThirdsOfEarnedIncome) {
    T778Input in;
    in.children = {{ChildCareGroup::Under7, 10000}};
    in.earnedIncome = 30000;
    EXPECT_NEAR(CalculateT778(in).l21400, 8000, 0.001) << "the 8000 limit";
    in.earnedIncome = 9000;
    EXPECT_NEAR(CalculateT778(in).l21400, 6000, 0.001) << "2/3 of 9000";
    in.earnedIncome = 100000;
    in.children = {{ChildCareGroup::From7To16OrInfirm, 3000}, {ChildCareGroup::EligibleForDisabilityAmount, 14000}};
    T778 out = CalculateT778(in);
    EXPECT_NEAR(out.limitForChildren, 16000, 0.001) << "5000 + 11000";
    EXPECT_NEAR(out.l21400, 16000, 0.001) << "17000 paid, limited to 16000";
}

TEST(OtherForms, SplitIncomeHomeAccessibilityAndTheNonResidentTest) {
    EXPECT_NEAR(SplitIncomeTax40424({10000, 500, 0}), 2800, 0.001) << "10000 x 33% - 500";
    EXPECT_NEAR(HomeAccessibility31285(12000), 10000, 0.001);
    EXPECT_TRUE(NonResidentMeetsIncomeTest(90000, 100000));
    EXPECT_FALSE(NonResidentMeetsIncomeTest(89999.99, 100000));
}

TEST(OtherForms, Gst370RebateByProvince) {
    EXPECT_NEAR(Gst370Rebate45700(1050, 0, 2), 50, 0.001) << "1050 x 5/105";
    EXPECT_NEAR(Gst370Rebate45700(0, 1130, 9), 130, 0.001) << "1130 x 13/113 in Ontario";
    EXPECT_NEAR(Gst370Rebate45700(0, 1150, 6), 150, 0.001) << "1150 x 15/115 in Nova Scotia";
    EXPECT_EQ(Gst370Rebate45700(0, 1150, 2), 0) << "no HST in British Columbia";
}

TEST(OtherForms, DisabilitySupportsAndAccumulatedIncomeTax) {
    EXPECT_NEAR(DisabilitySupports21500(5000, 3000), 3000, 0.001) << "at most the earned income";
    EXPECT_NEAR(DisabilitySupports21500(2000, 3000), 2000, 0.001);
    EXPECT_NEAR(AccumulatedIncomeTax(10000, 2000, false), 1600, 0.001) << "8000 x 20%";
    EXPECT_NEAR(AccumulatedIncomeTax(10000, 2000, true), 960, 0.001) << "8000 x 12% in Quebec";
}

TEST(T1206, ForeignTaxCreditIsAtMostThe33PercentTaxOnThatIncome) {
    // 33% of 1,000 of foreign split income = 330.00.
    for (auto [paid, credit] : {std::pair{329.99, 329.99}, {330.00, 330.00}, {330.01, 330.00}, {-5.0, 0.0}})
        EXPECT_NEAR(SplitIncomeForeignTaxCredit(1000, paid), credit, 0.001) << paid;
    // The dividend credit on split income is line 40425's on those dividends:
    // 15.0198% x 13,800 = 2,072.73 and 9.0301% x 11,500 = 1,038.46.
    EXPECT_NEAR(SplitIncomeDividendTaxCredit(13800, 11500), 2072.73 + 1038.46, 0.011);
    EXPECT_NEAR(SplitIncomeTax40424({11500, 1038.46, 0}), 2756.54, 0.001);
    EXPECT_EQ(SplitIncomeTax40424({1000, 400, 0}), 0) << "the credits never make the tax negative";
}
