#include <gtest/gtest.h>

#include "platform/fedcalc/Slips.h"

using namespace fedcalc;

TEST(Slips, T4BlankBoxesTakeEmploymentIncomeUpToTheMaximum) {
    EXPECT_NEAR(T4PensionableEarnings({60000, 0, 0, false, false}), 57400, 0.001);
    EXPECT_NEAR(T4PensionableEarnings({30000, 0, 0, false, false}), 30000, 0.001);
    EXPECT_NEAR(T4PensionableEarnings({30000, 0, 25000, false, false}), 25000, 0.001) << "box 26 when present";
    EXPECT_EQ(T4PensionableEarnings({30000, 0, 0, true, false}), 0) << "CPP exempt";
    EXPECT_NEAR(T4InsurableEarnings({60000, 0, 0, false, false}), 53100, 0.001);
    EXPECT_EQ(T4InsurableEarnings({60000, 0, 0, false, true}), 0) << "EI exempt";
}

TEST(Slips, DividendGrossUpAndCredit) {
    DividendBoxes eligible = EligibleDividendBoxes(1000);
    EXPECT_NEAR(eligible.taxable, 1380, 0.001) << "T5 box 25 = box 24 x 138%";
    EXPECT_NEAR(eligible.credit, 207.27, 0.001) << "box 26 = 1380 x 15.0198%";
    DividendBoxes other = OtherDividendBoxes(1000);
    EXPECT_NEAR(other.taxable, 1150, 0.001) << "T5 box 11 = box 10 x 115%";
    EXPECT_NEAR(other.credit, 103.85, 0.001) << "box 12 = 1150 x 9.0301%";
}

TEST(Slips, PensionAndBenefitSlipLines) {
    T4AOasLines oas = T4AOasAmounts({7300, 300, 0});
    EXPECT_NEAR(oas.box18, 7000, 0.001);
    T4ELines ei = T4EAmounts({30, 9000, 8000});
    EXPECT_NEAR(ei.l11900, 9000, 0.001);
    EXPECT_NEAR(ei.benefitsSubjectToRepayment, 8000, 0.001);
    EXPECT_EQ(T4EAmounts({0, 9000, 8000}).benefitsSubjectToRepayment, 0) << "no repayment rate";
    T4RspLines rsp = T4RspAmounts({1000, 0, 0, 5000, 0, 0, 0}, true);
    EXPECT_NEAR(rsp.l12900, 6000, 0.001);
    EXPECT_NEAR(rsp.pensionAmountBase, 1000, 0.001);
    EXPECT_NEAR(T4RifAmounts({5000, 0, 0, 0}, true).l11500, 5000, 0.001);
    EXPECT_NEAR(T4RifAmounts({5000, 0, 0, 0}, false).l13000, 5000, 0.001) << "under 65: other income";
    T4ALines t4a = T4AAmounts({20000, 0, 0, 0, 0, 3000}, false);
    EXPECT_NEAR(t4a.l11500, 20000, 0.001);
    EXPECT_NEAR(t4a.l13010, 2500, 0.001) << "3000 less the 500 exemption";
    EXPECT_EQ(T4AAmounts({0, 0, 0, 0, 0, 3000}, true).l13010, 0) << "full-time student";
    EXPECT_NEAR(T4APAmounts({2000, 9000}).l11400, 9000, 0.001);
}

TEST(Slips, PartnerShareAndStudyMonths) {
    EXPECT_NEAR(PartnerShare(50000, 25), 12500, 0.001);
    EXPECT_NEAR(PartnerShare(50000, 150), 50000, 0.001) << "never more than the whole";
    T2202Months months = T2202MonthsOfStudy({{1, 4, true}, {5, 8, false}, {9, 12, true}, {2, 3, false}});
    EXPECT_EQ(months.fullTime, 8);
    EXPECT_EQ(months.partTime, 4) << "February and March count once, as full-time";
    EXPECT_EQ(T2202MonthsOfStudy({{0, 14, false}}).partTime, 12) << "months outside the year are cut";
}

TEST(Slips, T2202TotalsFromMonthCounts) {
    T2202Months m = T2202MonthTotals({4, 4}, {4});
    EXPECT_EQ(m.fullTime, 8);
    EXPECT_EQ(m.partTime, 4);
    m = T2202MonthTotals({8, 8}, {3});
    EXPECT_EQ(m.fullTime, 12) << "16 full-time months are 12";
    EXPECT_EQ(m.partTime, 0) << "no month left for part-time";
}
