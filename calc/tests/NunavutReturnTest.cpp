// Nunavut's 2019 basic personal amount (16,000) and the spouse amount that
// goes with it, on whole returns recalculated through the installed
// recalculation.
//
// The employee: born 1 June 1980, one T4 of 70,000 with CPP (2,748.90) and
// EI (860.22) at their 2019 maxima and 12,000 of income tax deducted.
//   22215 = 80.85 (the enhanced CPP part); 23600 = 26000 = 69,919.15
//   NU428 Part A: 45,414 x 4% = 1,816.56 + (69,919.15 - 45,414) x 7%
//     (24,505.15 x 7% = 1,715.3605 -> 1,715.36) = 3,531.92
//   Part B: 58040 16,000 + 58240 2,668.05 + 58300 860.22 = 19,528.27 (58800)
//     x 4% = 781.1308 -> 781.13 (61500); 42800 = 3,531.92 - 781.13 = 2,750.79
//   NU479: cost of living credit 2% of 69,919.15 = 1,398.383 -> 1,398.38,
//     below the 1,500 maximum (47900)
// With a spouse whose only income is a T4 of 5,000 (nothing deducted):
//   58120 = 16,000 - 5,000 = 11,000; 58800 30,528.27 x 4% = 1,221.1308 ->
//   1,221.13; 42800 = 3,531.92 - 1,221.13 = 2,310.79. The spouse's own tax
//   (5,000 x 4% = 200) is below their credits (640): nil.
// The spouse amount ends at the spouse's net income of 16,000: at
// 15,999.99 it is 0.01 (58800 19,528.28 x 4% = 781.13), at 16,000.01 nothing.

#include <gtest/gtest.h>

#include "calc/tests/RecalculatedReturnTest.h"

namespace {

constexpr int kNunavut = 8;
constexpr int kNU428 = 74, kNU479 = 75;

class NunavutReturn : public RecalculatedReturnTest {
protected:
    // Each (line, amount) of the NU428, to the cent.
    static void ExpectLines(const CFieldForm& form, std::span<const std::pair<int, double>> lines) {
        for (auto [line, amount] : lines)
            EXPECT_NEAR(form.GetLineAmount(line), amount, 0.001) << "line " << line;
    }

    CIndividualTaxData2004& StartNunavutEmployee(CTaxDataYear2004& ret, bool couple) {
        if (couple)
            StartCouple(ret, kNunavut);
        else
            StartTaxpayer(ret, kNunavut);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        AddT4(p, 70000, 2748.90, 860.22, 12000);
        return p;
    }
};

TEST_F(NunavutReturn, EmployeeAtSeventyThousandToTheCent) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartNunavutEmployee(ret, false);
    FormOf(p, kNU479);  // opened to see the working
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(p).GetAmount(26000), 69919.15, 0.001);
    const std::pair<int, double> lines[] = {{58040, 16000.00}, {58120, 0},       {58240, 2668.05},
                                            {58300, 860.22},   {58800, 19528.27}, {61500, 781.13},
                                            {42800, 2750.79}};
    ExpectLines(FormOf(p, kNU428), lines);
    EXPECT_NEAR(T1Of(p).GetAmount(42800), 2750.79, 0.001);
    EXPECT_NEAR(FormOf(p, kNU479).GetLineAmount(47900), 1398.38, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(47900), 1398.38, 0.001);
}

struct SpouseCase {
    double spouseIncome;
    double l58120, l58800, l61500, l42800;
};

constexpr SpouseCase kSpouses[] = {
    {5000.00, 11000.00, 30528.27, 1221.13, 2310.79},
    {15999.99, 0.01, 19528.28, 781.13, 2750.79},
    {16000.01, 0.00, 19528.27, 781.13, 2750.79},
};

TEST_F(NunavutReturn, CoupleSpouseAmountFromSixteenThousand) {
    for (const SpouseCase& c : kSpouses) {
        SCOPED_TRACE(c.spouseIncome);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartNunavutEmployee(ret, true);
        CIndividualTaxData2004& spouse = ret.Spouse();
        T1Of(spouse).SetDate(T1F::BirthDate, COleDateTime(1982, 3, 1, 0, 0, 0));
        NoClimateActionIncentive(spouse);
        AddT4(spouse, c.spouseIncome, 0, 0, 0);
        RecalculateReturn(ret, -1, nullptr);
        const std::pair<int, double> lines[] = {{58040, 16000.00}, {58120, c.l58120}, {58800, c.l58800},
                                                {61500, c.l61500}, {42800, c.l42800}};
        ExpectLines(FormOf(p, kNU428), lines);
        EXPECT_NEAR(T1Of(p).GetAmount(42800), c.l42800, 0.001);
        EXPECT_NEAR(T1Of(spouse).GetAmount(42800), 0.0, 0.001);
        EXPECT_TRUE(CoupleCrossChecks(ret).empty());
    }
}

}  // namespace
