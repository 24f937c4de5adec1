// T2091(IND) Part 3 worked from the 2019 form.
#include <gtest/gtest.h>

#include "platform/fedcalc/T2091.h"

using namespace fedcalc;

TEST(T2091, ExemptPortionByYearsDesignated) {
    struct Case {
        const char* name;
        double proceeds, cost, outlays;
        int designated, owned;
        double gain, exempt, capital;
    } cases[] = {
        // 500,000 - 300,000 - 20,000 = 180,000; (1 + 5) / 10 exempt
        {"half the years designated", 500000, 300000, 20000, 5, 10, 180000, 108000, 72000},
        {"every year but one: the plus one covers it", 500000, 300000, 20000, 9, 10, 180000, 180000, 0},
        {"every year: at most the gain", 500000, 300000, 20000, 10, 10, 180000, 180000, 0},
        {"no year designated: one year exempt", 500000, 300000, 20000, 0, 10, 180000, 18000, 162000},
        {"a loss is nil", 280000, 300000, 0, 0, 10, 0, 0, 0},
        {"a cent of gain", 300000.01, 300000, 0, 0, 3, 0.01, 0, 0.01},
        {"no years owned: nothing exempt", 500000, 300000, 0, 5, 0, 200000, 0, 200000},
    };
    for (const Case& c : cases) {
        const fedcalc::T2091 out = CalculateT2091({c.proceeds, c.cost, c.outlays, c.designated, c.owned});
        EXPECT_NEAR(out.gain, c.gain, 0.001) << c.name;
        EXPECT_NEAR(out.exemptPortion, c.exempt, 0.001) << c.name;
        EXPECT_NEAR(out.capitalGain, c.capital, 0.001) << c.name;
    }
}
