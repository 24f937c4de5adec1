// T778 Parts B to D, worked from the 2019 form, a cent either side of each
// limit.
#include <gtest/gtest.h>

#include "platform/fedcalc/T778.h"

using namespace fedcalc;

namespace {

using G = ChildCareGroup;
using C = ChildCareClaimant;

struct ChildCareCase {
    const char* name;
    std::vector<ChildCareChild> children;
    double earnedIncome;
    C claimant;
    int spouseWeeks;
    double spouseClaim, income;
    int fullTimeWeeks, partTimeMonths;
    double expected;
};

void PrintTo(const ChildCareCase& c, std::ostream* os) { *os << c.name; }

class T778Claim : public ::testing::TestWithParam<ChildCareCase> {};

TEST_P(T778Claim, Line21400) {
    const ChildCareCase& c = GetParam();
    T778Input in;
    in.children = c.children;
    in.earnedIncome = c.earnedIncome;
    in.claimant = c.claimant;
    in.spouseWeeks = c.spouseWeeks;
    in.spouseClaim = c.spouseClaim;
    in.income = c.income;
    in.fullTimeWeeks = c.fullTimeWeeks;
    in.partTimeMonths = c.partTimeMonths;
    EXPECT_NEAR(CalculateT778(in).l21400, c.expected, 0.001);
}

constexpr C kLower = C::LowerIncomeOrSingle;

INSTANTIATE_TEST_SUITE_P(
    Parts, T778Claim,
    ::testing::Values(
        // Part B: the yearly limits and two-thirds of earned income.
        ChildCareCase{"Under7CentBelowLimit", {{G::Under7, 7999.99}}, 60000, kLower, 0, 0, 0, 0, 0, 7999.99},
        ChildCareCase{"Under7AtLimit", {{G::Under7, 8000.00}}, 60000, kLower, 0, 0, 0, 0, 0, 8000.00},
        ChildCareCase{"Under7CentAboveLimit", {{G::Under7, 8000.01}}, 60000, kLower, 0, 0, 0, 0, 0, 8000.00},
        ChildCareCase{"DisabilityCentAboveLimit", {{G::EligibleForDisabilityAmount, 11000.01}}, 60000, kLower, 0, 0,
                      0, 0, 0, 11000.00},
        ChildCareCase{"DisabilityCentBelowLimit", {{G::EligibleForDisabilityAmount, 10999.99}}, 60000, kLower, 0, 0,
                      0, 0, 0, 10999.99},
        ChildCareCase{"LimitsAddUp", {{G::Under7, 9000}, {G::From7To16OrInfirm, 9000}, {G::EligibleForDisabilityAmount, 9000}},
                      60000, kLower, 0, 0, 0, 0, 0, 24000.00},
        // Two-thirds of 12,000.02 = 8,000.01 (a cent over the limit), of 11,999.98 = 7,999.99.
        ChildCareCase{"EarnedIncomeCentAbove", {{G::Under7, 9000}}, 12000.02, kLower, 0, 0, 0, 0, 0, 8000.00},
        ChildCareCase{"EarnedIncomeCentBelow", {{G::Under7, 9000}}, 11999.98, kLower, 0, 0, 0, 0, 0, 7999.99},
        // Part C: Part B on the higher-income spouse's earned income (8,000)
        // less the lower-income spouse's 4,000, at most 10 weeks x $200 = 2,000;
        // with 20 weeks (4,000) and 21 weeks (4,200) the 4,000 left decides.
        ChildCareCase{"PartCWeeks", {{G::Under7, 8000}}, 60000, C::HigherIncome, 10, 4000, 0, 0, 0, 2000.00},
        ChildCareCase{"PartCAtWhatIsLeft", {{G::Under7, 8000}}, 60000, C::HigherIncome, 20, 4000, 0, 0, 0, 4000.00},
        ChildCareCase{"PartCAboveWhatIsLeft", {{G::Under7, 8000}}, 60000, C::HigherIncome, 21, 4000, 0, 0, 0, 4000.00},
        ChildCareCase{"PartCWithoutWeeks", {{G::Under7, 8000}}, 60000, C::HigherIncome, 0, 0, 0, 0, 0, 0},
        // Weekly limits $125 and $275: 4 weeks x (125 + 275) = 1,600.
        ChildCareCase{"PartCWeeklyLimitsOfEachGroup", {{G::From7To16OrInfirm, 5000}, {G::EligibleForDisabilityAmount, 5000}},
                      60000, C::HigherIncome, 4, 0, 0, 0, 0, 1600.00},
        ChildCareCase{"EqualIncomesWithoutChoice", {{G::Under7, 8000}}, 60000, C::EqualIncomeNoChoice, 0, 0, 0, 0, 0, 0},
        // Part D: earned income 6,000 gives 4,000 in Part B; in school 30
        // weeks x $200 = 6,000; two-thirds of income 36,000 = 24,000: 6,000.
        ChildCareCase{"PartDWeeks", {{G::Under7, 8000}}, 6000, kLower, 0, 0, 36000, 30, 0, 6000.00},
        // Part-time months count like weeks: 30 weeks and 5 months x $200 = 7,000.
        ChildCareCase{"PartDWeeksAndMonths", {{G::Under7, 8000}}, 6000, kLower, 0, 0, 36000, 30, 5, 7000.00},
        // Two-thirds of income 7,500.02 = 5,000.01, the weekly amount 6,000: 5,000.01.
        ChildCareCase{"PartDIncomeLimit", {{G::Under7, 8000}}, 6000, kLower, 0, 0, 7500.02, 30, 0, 5000.01},
        // Part D below Part B: Part B stays (2 weeks x 200 = 400 < 4,000).
        ChildCareCase{"PartBWhenMore", {{G::Under7, 8000}}, 6000, kLower, 0, 0, 36000, 2, 0, 4000.00}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
