#include <gtest/gtest.h>

#include <vector>

#include "calc/BusinessIncomeByProvince.h"
#include "calc/MinimumTaxMarkers.h"
#include "calc/PensionSplit.h"

using namespace calc;

TEST(BusinessIncomeByProvince, PostalCodeDecidesTheProvinceOfEachStatement) {
    const std::vector<BusinessStatement> statements = {
        {125, "M5V 2T6", 10000},   // Ontario business of an Alberta resident
        {131, "T2P 1J9", 5000},    // commission: not allocated
        {21, "S4P 3Y2", -2000},    // Saskatchewan farm, a loss is allocated as it is
        {51, "b0j 1a0", 3000},     // Nova Scotia fishing, lower case
        {38, "H2X 1Y4", 7000},     // partnership: passed over
        {125, "", 800},            // no postal code: stays with the person's province
    };
    const std::vector<ProvinceAllocation> expected = {
        {1, 1500}, {9, 10000}, {12, -2000}, {6, 3000}, {1, 800},
    };
    EXPECT_EQ(AllocateBusinessIncome(1, 1500, statements), expected);
}

TEST(BusinessIncomeByProvince, T1BusinessAmountOnlyWhenPositive) {
    EXPECT_EQ(AllocateBusinessIncome(9, 0.008, {}), (std::vector<ProvinceAllocation>{{9, 0}}));
    EXPECT_EQ(AllocateBusinessIncome(9, -500, {}), (std::vector<ProvinceAllocation>{{9, 0}}));
    EXPECT_EQ(AllocateBusinessIncome(9, 0.009, {}), (std::vector<ProvinceAllocation>{{9, 0.009}}));
}

TEST(PensionSplit, RolesBeforeTheSplitIsTaxed) {
    const PensionSplitT1 before{111, 222, 333, 444};
    struct { const char* name; bool has; int role; PensionSplitT1 expected; } cases[] = {
        {"pensioner deducts the elected amount", true, 0, {0, 5000, 0, 444}},
        {"transferee reports it", true, 1, {5000, 0, 333, 444}},
        {"other role clears all four", true, 2, {0, 0, 0, 0}},
        {"no T1032 clears all four", false, 0, {0, 0, 0, 0}},
    };
    for (auto& c : cases)
        EXPECT_EQ(PrepareSplit(c.has, c.role, 5000, before), c.expected) << c.name;
}

TEST(PensionSplit, RolesAfterTheSplitIsTaxed) {
    const PensionSplitResults r{3500, 1500, 800, 42};
    const PensionSplitT1 current{0, 5000, 0, 0};

    const PensionSplitApplied pensioner = ApplySplit(true, 0, r, current);
    EXPECT_TRUE(pensioner.setsPensionIncomeAmount);
    EXPECT_DOUBLE_EQ(pensioner.pensionIncomeAmount, 2000) << "3500 capped at 2000";
    EXPECT_DOUBLE_EQ(pensioner.t1.transferredTax, -800);
    EXPECT_DOUBLE_EQ(pensioner.t1.splitDeduction, 5000);

    const PensionSplitApplied transferee = ApplySplit(true, 1, r, {5000, 0, 0, 0});
    EXPECT_DOUBLE_EQ(transferee.pensionIncomeAmount, 1500);
    EXPECT_DOUBLE_EQ(transferee.t1.transferredTax, 800);
    EXPECT_DOUBLE_EQ(transferee.t1.transfereeExtra, 42);

    const PensionSplitApplied none = ApplySplit(false, 0, r, current);
    EXPECT_FALSE(none.setsPensionIncomeAmount);
    EXPECT_EQ(none.t1, PensionSplitT1{});
    EXPECT_EQ(ApplySplit(true, 7, r, current).t1, PensionSplitT1{});

    // Nothing elected: the T1032's figures do not replace line 31400.
    for (int role : {0, 1}) {
        const PensionSplitApplied nothing = ApplySplit(true, role, r, PensionSplitT1{});
        EXPECT_FALSE(nothing.setsPensionIncomeAmount) << role;
        EXPECT_EQ(nothing.t1, PensionSplitT1{}) << role;
    }
}

TEST(MinimumTaxMarkers, EachMarkerByItsConditionAndOnlyIntoAnAbsentField) {
    struct Case {
        const char* name;
        MinimumTaxMarkerInputs in;
        bool m1, m2, m3;
    };
    auto in = [](bool t691, double a, double b, bool sch4, double further, double l, double r, double ratio) {
        MinimumTaxMarkerInputs i;
        i.hasT691 = t691;
        i.amountA = a;
        i.amountB = b;
        i.schedule4AmountPositive = sch4;
        i.furtherAmount = further;
        i.differenceLeft = l;
        i.differenceRight = r;
        i.ratio = ratio;
        return i;
    };
    std::vector<Case> cases = {
        {"nothing", in(false, 0, 0, false, 0, 0, 0, 0), false, false, false},
        {"A 0.009 -> 1", in(false, 0.009, 0, false, 0, 0, 0, 0), true, false, false},
        {"A -0.009 -> 1", in(false, -0.009, 0, false, 0, 0, 0, 0), true, false, false},
        {"A 0.008 -> none", in(false, 0.008, 0, false, 0, 0, 0, 0), false, false, false},
        {"B positive without Schedule 4 amount", in(false, 0, 100, false, 0, 0, 0, 0), false, false, false},
        {"B positive with Schedule 4 amount -> 2", in(false, 0, 100, true, 0, 0, 0, 0), false, true, false},
        {"B -0.009 -> 2", in(false, 0, -0.009, false, 0, 0, 0, 0), false, true, false},
        {"B absent, further present -> 2", in(false, 0, 0, false, 5, 0, 0, 0), false, true, false},
        {"without T691 no marker 3", in(false, 0, 0, false, 0, 10, 0, 1), false, false, false},
        {"T691, difference 0.009 -> 3 and 1", in(true, 0, 0, false, 0, 10.009, 10, 0), true, false, true},
        {"T691, difference 0.008 -> none", in(true, 0, 0, false, 0, 10.008, 10, 0), false, false, false},
        {"T691, ratio 1 -> 3 and 1", in(true, 0, 0, false, 0, 0, 0, 1.0), true, false, true},
        {"T691, ratio 0.99999999 -> none", in(true, 0, 0, false, 0, 0, 0, 0.99999999), false, false, false},
    };
    for (const Case& c : cases) {
        const MinimumTaxMarkerSet s = DecideMinimumTaxMarkers(c.in);
        EXPECT_EQ(s.marker[0], c.m1) << c.name;
        EXPECT_EQ(s.marker[1], c.m2) << c.name;
        EXPECT_EQ(s.marker[2], c.m3) << c.name;
    }
    MinimumTaxMarkerInputs kept = in(true, 5, -5, false, 0, 0, 0, 2);
    kept.current[0] = 7;  // a value already there stays
    const MinimumTaxMarkerSet s = DecideMinimumTaxMarkers(kept);
    EXPECT_FALSE(s.marker[0]);
    EXPECT_TRUE(s.marker[1]);
    EXPECT_TRUE(s.marker[2]);
}
