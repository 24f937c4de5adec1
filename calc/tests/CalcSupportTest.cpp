#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "calc/CalcAmounts.h"
#include "calc/CalcSupport.h"

using namespace calc;

namespace {

T4PensionableSlip Outside(double box26, double box14 = 0, bool exempt = false) {
    T4PensionableSlip s;
    s.box26 = box26;
    s.box14 = box14;
    s.cppExempt = exempt;
    s.box16 = 100;
    return s;
}
T4PensionableSlip Quebec(double box26, double box16, double box17, double box14 = 0, bool exempt = false) {
    T4PensionableSlip s;
    s.quebec = true;
    s.box26 = box26;
    s.box16 = box16;
    s.box17 = box17;
    s.box14 = box14;
    s.cppExempt = exempt;
    return s;
}

}  // namespace

TEST(CalcAmounts, MarginOfNineThousandths) {
    EXPECT_FALSE(IsPositive(0.0089));
    EXPECT_TRUE(IsPositive(0.009));
    EXPECT_TRUE(IsPresent(-0.009));
    EXPECT_FALSE(IsPresent(-0.0089));
    EXPECT_TRUE(Exceeds(3000.01, 3000));
    EXPECT_FALSE(Exceeds(3000.008, 3000));
}

struct CppCase {
    const char* name;
    std::vector<T4PensionableSlip> slips;
    bool elected;
    double expected;
};

TEST(CPPPensionableEarnings, CapsEverySlipAtTheYearsMaximum) {
    const std::vector<CppCase> cases = {
        {"outside 60000 -> 57400", {Outside(60000)}, false, 57400},
        {"outside 57400.01 -> 57400", {Outside(57400.01)}, false, 57400},
        {"outside 57399.99 kept", {Outside(57399.99)}, false, 57399.99},
        {"two slips capped each: 60000 + 30000", {Outside(60000), Outside(30000)}, false, 87400},
        {"box 26 blank: box 14 52000 counts", {Outside(0, 52000)}, false, 52000},
        {"box 26 blank: box 14 70000 capped", {Outside(0, 70000)}, false, 57400},
        {"exempt slip without election gives 0", {Outside(0, 40000, true)}, false, 0},
        {"exempt slip with election gives box 14", {Outside(0, 40000, true)}, true, 40000},
        {"exempt slip with election capped: box 14 70000", {Outside(0, 70000, true)}, true, 57400},
        {"Quebec with CPP and no QPP counts: 30000", {Quebec(30000, 500, 0)}, false, 30000},
        {"Quebec with CPP capped like the others: 70000", {Quebec(70000, 2748.90, 0)}, false, 57400},
        {"Quebec with QPP does not count", {Quebec(30000, 500, 300)}, false, 0},
        {"Quebec without CPP does not count", {Quebec(30000, 0, 1500)}, false, 0},
    };
    for (const CppCase& c : cases)
        EXPECT_NEAR(CPPPensionableEarnings(c.slips, c.elected), c.expected, 1e-9) << c.name;
}

TEST(QuebecQPPEarnings, QuebecSlipsWithoutCPPEachCutToTheCap) {
    const std::vector<CppCase> cases = {
        {"box 26 40000 under cap", {Quebec(40000, 0, 1800)}, false, 40000},
        {"box 26 60000 cut to 57400", {Quebec(60000, 0, 3000)}, false, 57400},
        {"box 26 blank: box 14 40000 counts", {Quebec(0, 0, 1800, 40000)}, false, 40000},
        {"slip with CPP 0.009 gives 0", {Quebec(40000, 0.009, 0)}, false, 0},
        {"slip with CPP 0.008 counts", {Quebec(40000, 0.008, 0)}, false, 40000},
        {"exempt without election 0", {Quebec(0, 0, 0, 20000, true)}, false, 0},
        {"exempt with election box 14", {Quebec(0, 0, 0, 20000, true)}, true, 20000},
        {"outside slips ignored", {Outside(40000)}, false, 0},
    };
    for (const CppCase& c : cases)
        EXPECT_NEAR(QuebecQPPEarnings(c.slips, 57400, c.elected), c.expected, 1e-9) << c.name;
}

TEST(ForeignTaxTotals, ThirdAndFifthRoundHalfAwayFromZeroPerForm) {
    std::vector<ForeignTaxFormResult> forms(2);
    forms[0] = {100.25, 1.5, 10.5, 2.25, 0.5};
    forms[1] = {50.10, 2.5, -10.5, 0.75, -0.49};
    const ForeignTaxTotals t = SumForeignTaxResults(forms);
    EXPECT_DOUBLE_EQ(t.credit, 150.35);
    EXPECT_DOUBLE_EQ(t.second, 4.0);
    EXPECT_DOUBLE_EQ(t.third, 0.0);   // 11 + -11
    EXPECT_DOUBLE_EQ(t.fourth, 3.0);
    EXPECT_DOUBLE_EQ(t.fifth, 1.0);   // 1 + -0
    struct { double in, out; } rounding[] = {{10.5, 11}, {-10.5, -11}, {10.49, 10}, {-10.49, -10}, {0.5, 1}, {2.4999, 2}};
    for (auto r : rounding)
        EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(r.in), r.out) << r.in;
}

TEST(SelfEmploymentIncomeBeyondT1, SubtractsOnlyPositiveT1IncomesAndNeverGoesNegative) {
    const std::array<double, 5> nets = {1000, -500, 0.008, 200, 0};
    EXPECT_DOUBLE_EQ(SelfEmploymentIncomeBeyondT1(5000, nets), 3800);
    EXPECT_DOUBLE_EQ(SelfEmploymentIncomeBeyondT1(1000, nets), 0);
    EXPECT_DOUBLE_EQ(SelfEmploymentIncomeBeyondT1(1200.5, nets), 0.5);
}

TEST(RestrictedFarmLoss, LimitsTheLossOnlyWhileTheChoiceAndItsConditionHold) {
    struct { const char* name; double net; bool restricted; double farming; bool applies; } cases[] = {
        {"loss 12500 restricted -> 2500 + 10000/2", -12500, true, -7500, true},
        {"loss 40000 restricted -> 17500", -40000, true, -17500, true},
        {"loss 32500 restricted -> 17500", -32500, true, -17500, true},
        {"loss 32499.99 restricted -> 17499.995", -32499.99, true, -17499.995, true},
        {"loss 2500 exactly not restricted", -2500, true, -2500, false},
        {"loss 2500.01 restricted: 2500.005", -2500.01, true, -2500.005, true},
        {"loss 12500 without the choice", -12500, false, -12500, false},
        {"income keeps the choice idle", 4000, true, 4000, false},
    };
    for (auto c : cases) {
        EXPECT_NEAR(FarmingAmountAfterRestriction(c.net, c.restricted), c.farming, 1e-9) << c.name;
        EXPECT_EQ(RestrictedFarmLossApplies(c.net, c.restricted), c.applies) << c.name;
    }
}
