#include <gtest/gtest.h>

#include "calc/CWBEligibility.h"

using namespace calc;

namespace {

CWBPerson Person(int province, int marital, double working, double net) {
    CWBPerson p;
    p.age = 30;
    p.province = province;
    p.maritalStatus = marital;
    p.workingIncome = working;
    p.adjustedNetIncome = net;
    return p;
}

CWBQuestionFigures Figures(int province, double working, double net) {
    CWBQuestionFigures f;
    f.age = 30;
    f.province = province;
    f.workingIncome = working;
    f.adjustedNetIncome = net;
    return f;
}

}  // namespace

TEST(CWBLimits, TwentyNineteenFiguresByProvinceAndHousehold) {
    struct { int province; CWBHousehold h; bool mark; double minW, maxN; } cases[] = {
        // Federal Schedule 6: 12820 + 1355 / 12% = 24111.67; 17025 + 2335 / 12% = 36483.33
        {9, CWBHousehold::Single, false, 3000, 24111},
        {9, CWBHousehold::SpouseNoChild, false, 3000, 36483},
        {9, CWBHousehold::ChildNoSpouse, false, 3000, 36483},
        // disability supplement: 24111 + 700 / 12% = 29944.33; 36483 + 5833.33 = 42316.33
        {9, CWBHousehold::Single, true, 1150, 29944},
        {9, CWBHousehold::SpouseAndChild, true, 1150, 42316},
        {2, CWBHousehold::Single, false, 3000, 24111},  // BC has no reconfigured benefit in 2019
        {13, CWBHousehold::Single, false, 3000, 24111},
        {1, CWBHousehold::Single, false, 2760, 25308},
        {1, CWBHousehold::Single, true, 910, 31141},
        {1, CWBHousehold::SpouseNoChild, false, 2760, 36075},
        {1, CWBHousehold::ChildNoSpouse, true, 910, 41908},
        {8, CWBHousehold::Single, false, 6000, 47875},
        {8, CWBHousehold::SpouseAndChild, true, 4800, 54833},
        // Quebec: its own bases and 20% reduction; no separate disability limits
        {11, CWBHousehold::Single, true, 2400, 23458.40},
        {11, CWBHousehold::SpouseNoChild, false, 3600, 36308.10},
        {11, CWBHousehold::ChildNoSpouse, false, 2400, 18305.00},
        {11, CWBHousehold::SpouseAndChild, false, 3600, 27628.80},
        {0, CWBHousehold::Single, false, 0, 0},
        {15, CWBHousehold::Single, false, 0, 0},
    };
    for (auto c : cases) {
        const CWBLimits l = LookupCWBLimits(c.province, c.h, c.mark);
        EXPECT_DOUBLE_EQ(l.minWorkingIncome, c.minW) << c.province << " " << static_cast<int>(c.h) << " " << c.mark;
        EXPECT_DOUBLE_EQ(l.maxAdjustedNet, c.maxN) << c.province << " " << static_cast<int>(c.h) << " " << c.mark;
    }
}

TEST(CheckCWBThresholds, PlainComparisonsAtTheLimits) {
    struct { const char* name; CWBPerson p; bool expected; } cases[] = {
        {"single ON W 3000 N 24111 (both at the limit) passes", Person(9, 5, 3000, 24111), true},
        {"single ON W 2999.99 fails", Person(9, 5, 2999.99, 10000), false},
        {"single ON N 24111.01 fails", Person(9, 5, 5000, 24111.01), false},
        {"single AB W 2760 N 25308 passes", Person(1, 5, 2760, 25308), true},
        {"single BC N 24111 passes (same as the other provinces)", Person(2, 5, 5000, 24111), true},
        {"single NU W 5999.99 fails", Person(8, 5, 5999.99, 10000), false},
    };
    for (auto& c : cases)
        EXPECT_EQ(CheckCWBThresholds(c.p), c.expected) << c.name;
}

TEST(CheckCWBThresholds, AgeImmigrantDisabilityAndDependants) {
    CWBPerson young = Person(9, 5, 10000, 10000);
    young.age = 18;
    EXPECT_FALSE(CheckCWBThresholds(young));
    young.age = 19;
    EXPECT_TRUE(CheckCWBThresholds(young));
    young.immigrant = true;
    EXPECT_FALSE(CheckCWBThresholds(young));

    CWBPerson disabled = Person(9, 5, 1150, 29944);
    EXPECT_FALSE(CheckCWBThresholds(disabled));
    disabled.disabilityMark = true;
    EXPECT_TRUE(CheckCWBThresholds(disabled));

    CWBPerson parent = Person(9, 3, 3000, 36483);
    EXPECT_FALSE(CheckCWBThresholds(parent));
    parent.dependants0To18 = 1;
    EXPECT_TRUE(CheckCWBThresholds(parent));
    parent.dependants0To18 = 0x100;  // only the low byte counts
    EXPECT_FALSE(CheckCWBThresholds(parent));
}

TEST(CheckCWBThresholds, MarriedPersonNeedsFamilyWorkingIncome) {
    CWBPerson married = Person(9, 0, 0, 0);
    married.spouseNetIncome = 1000;
    married.spouseAdjustedNetIncome = 1000;
    EXPECT_FALSE(CheckCWBThresholds(married)) << "no working income in the family: 0 + 1000 < 3000";
    married.workingIncome = 2000;
    EXPECT_TRUE(CheckCWBThresholds(married)) << "2000 + 1000 reaches 3000";
    married.spouseAdjustedNetIncome = 34484;  // 2000 + 34484 > 36483
    married.adjustedNetIncome = 2000;
    EXPECT_FALSE(CheckCWBThresholds(married));

    CWBPerson widowed = Person(9, 2, 0, 1000);
    EXPECT_FALSE(CheckCWBThresholds(widowed)) << "a widowed person is tested on own working income";
}

TEST(IsCoupleEligibleForCWB, SumsBothAndUsesTheWidestFamilyLimits) {
    CWBPerson a = Person(9, 0, 600, 20000), b = Person(5, 0, 550, 22316);
    EXPECT_TRUE(IsCoupleEligibleForCWB(a, b, false)) << "W 1150, N 42316";
    EXPECT_FALSE(IsCoupleEligibleForCWB(a, b, true)) << "a Schedule 6 on either return";
    b.adjustedNetIncome = 22316.01;
    EXPECT_FALSE(IsCoupleEligibleForCWB(a, b, false));
    b.adjustedNetIncome = 1000;
    b.workingIncome = 549.99;
    EXPECT_FALSE(IsCoupleEligibleForCWB(a, b, false));
}

TEST(IsEligibleForCWB, NeedsAMarginOfNineThousandthsBothWays) {
    struct { const char* name; CWBQuestionFigures f; bool expected; } cases[] = {
        {"ON single W 3000 exactly fails", Figures(9, 3000, 10000), false},
        {"ON single W 3000.01 passes", Figures(9, 3000.01, 10000), true},
        {"ON single N 24110.99 passes", Figures(9, 5000, 24110.99), true},
        {"ON single N 24111 fails", Figures(9, 5000, 24111), false},
        {"AB single W 2760.01 passes", Figures(1, 2760.01, 25307.99), true},
        {"QC single N 23458.39 passes", Figures(11, 2400.01, 23458.39), true},
        {"QC single N 23458.40 fails", Figures(11, 2400.01, 23458.40), false},
    };
    for (auto& c : cases)
        EXPECT_EQ(IsEligibleForCWB(c.f), c.expected) << c.name;

    CWBQuestionFigures family = Figures(11, 1000, 10000);
    family.hasSpouse = true;
    family.spouseNetIncome = 2600.01;  // W 3600.01 for a Quebec couple
    family.spouseAdjustedNetIncome = 20000;  // N 30000
    EXPECT_TRUE(IsEligibleForCWB(family));
    family.childrenForLine30400 = 1;  // couple with a child: N max 27628.80
    EXPECT_FALSE(IsEligibleForCWB(family));

    CWBQuestionFigures young = Figures(9, 5000, 5000);
    young.age = 18;
    EXPECT_FALSE(IsEligibleForCWB(young));
}

TEST(CWBTests, AgreeOnTheSameLimitsAwayFromTheMargin) {
    for (int province = 1; province <= 13; ++province) {
        const CWBLimits l = LookupCWBLimits(province, CWBHousehold::Single, false);
        CWBPerson p = Person(province, 5, l.minWorkingIncome + 1, l.maxAdjustedNet - 1);
        CWBQuestionFigures f = Figures(province, l.minWorkingIncome + 1, l.maxAdjustedNet - 1);
        EXPECT_TRUE(CheckCWBThresholds(p)) << province;
        EXPECT_TRUE(IsEligibleForCWB(f)) << province;
        p.adjustedNetIncome = f.adjustedNetIncome = l.maxAdjustedNet + 1;
        EXPECT_FALSE(CheckCWBThresholds(p)) << province;
        EXPECT_FALSE(IsEligibleForCWB(f)) << province;
    }
}
