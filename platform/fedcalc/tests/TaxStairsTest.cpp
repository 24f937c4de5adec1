#include <gtest/gtest.h>

#include "platform/fedcalc/Schedule1.h"
#include "platform/fedcalc/TaxStairs.h"
#include "platform/fedcalc/tests/AmountCase.h"

TEST(TaxStairs, FederalChartAgreesWithSchedule1) {
    const STRUCT_TAX_STAIRS_JURISDICTION stairs;
    for (double income : {0.0, 47630.0, 47631.0, 95259.0, 95260.0, 147667.0, 210372.0, 250000.0})
        EXPECT_NEAR(stairs.TaxOn(income), fedcalc::TaxOnTaxableIncome(income), 0.001) << income;
}

TEST(TaxStairs, SpouseLimitOfScheduleTwo) {
    const STRUCT_TAX_STAIRS_JURISDICTION stairs;
    const AmountCase cases[] = {
        {"20000: the taxable income", 20000, 20000},
        {"47630: the taxable income", 47630, 47630},
        {"47631: 7144.71 / 15%", 47631, 47631.40},
        {"60000: 9680.35 / 15%", 60000, 64535.67},
    };
    for (const AmountCase& c : cases) EXPECT_NEAR(stairs.CalcAlgoForSpouseF260S2(c.input), c.expected, 0.001) << c.name;
}

TEST(TaxStairs, MarginalRateAtTheBracketTops) {
    const STRUCT_TAX_STAIRS_JURISDICTION stairs;
    EXPECT_DOUBLE_EQ(stairs.MarginalRate(47629), 0.15);
    EXPECT_DOUBLE_EQ(stairs.MarginalRate(47630), 0.205) << "the next dollar is in the second step";
    EXPECT_DOUBLE_EQ(stairs.MarginalRate(250000), 0.33);
}
