// Whole 2019 returns worked out by hand from the CRA forms, recalculated
// through the installed recalculation with the real form library and
// provincial modules. Each employee has one T4: box 14 $60,000.05 (chosen
// so that no provincial line falls on a half cent), CPP and EI at their
// 2019 maxima, $11,000 income tax deducted.
//
// Common federal part (T1 and Schedule 1, 2019):
//   CPP on employment: maximum $2,748.90 = base 4.95% + enhanced 0.15%
//     of (57,400 - 3,500); enhanced part 53,900 x 0.15% = 80.85 (line 22215),
//     base part 2,748.90 - 80.85 = 2,668.05 (line 30800)
//   EI premiums: maximum 53,100 x 1.62% = 860.22 (line 31200)
//   15000 total income       60,000.05
//   23600 net income          60,000.05 - 80.85 = 59,919.20 = 26000
//   35000 credits             (12,069 + 2,668.05 + 860.22 + 1,222) = 16,819.27 x 15% = 2,522.89
//   tax on 59,919.20          47,630 x 15% = 7,144.50 + (59,919.20 - 47,630) x 20.5% = 2,519.29 -> 9,663.79
//   42000 net federal tax     9,663.79 - 2,522.89 = 7,140.90
#include <gtest/gtest.h>

#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"
#include "model/tests/CoupleTestSupport.h"
#include "platform/forms/FederalForms.h"

namespace {

struct ProvinceCase {
    const char* name;
    int province;
    double l42800, l43500, l48400, l48500;
};

void PrintTo(const ProvinceCase& c, std::ostream* os) { *os << c.name; }

class SingleEmployeeReturn : public CoupleTest, public ::testing::WithParamInterface<ProvinceCase> {
protected:
    void SetUp() override {
        CoupleTest::SetUp();
        env.now = COleDateTime(2020, 4, 1, 9, 0, 0);
        previousEnv = SetCalcEnvironment(&env);
    }
    void TearDown() override {
        SetCalcEnvironment(previousEnv);
        CoupleTest::TearDown();
    }
    FixedCalcEnvironment env;
    CalcEnvironment* previousEnv = nullptr;
};

TEST_P(SingleEmployeeReturn, LinesToTheCent) {
    const ProvinceCase& c = GetParam();
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, c.province);
    CIndividualTaxData2004& p = ret.Taxpayer();
    auto* t1 = dynamic_cast<TaxData_T1New*>(p.GetForm(1));
    t1->SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    auto* t4 = dynamic_cast<CFieldForm*>(p.InsertSlip(1, p.NewId(), 0)->slip);
    for (auto [box, amount] : {std::pair{14, 60000.05}, {16, 2748.90}, {18, 860.22}, {22, 11000.0}, {24, 60000.05},
                               {26, 60000.05}})
        t4->SetLineAmount(box, amount);

    RecalculateReturn(ret, -1, nullptr);
    if (t1->GetAmount(43500) == 0)
        GTEST_SKIP() << "the calculation of taxes (stages 2 to 6) is not in this build";

    EXPECT_NEAR(t1->GetAmount(15000), 60000.05, 0.001);
    EXPECT_NEAR(t1->GetAmount(23600), 59919.20, 0.001);
    EXPECT_NEAR(t1->GetAmount(26000), 59919.20, 0.001);
    EXPECT_NEAR(t1->GetAmount(35000), 2522.89, 0.001);
    EXPECT_NEAR(t1->GetAmount(42000), 7140.90, 0.001);
    EXPECT_NEAR(t1->GetAmount(42800), c.l42800, 0.001);
    EXPECT_NEAR(t1->GetAmount(43500), c.l43500, 0.001);
    EXPECT_NEAR(t1->GetAmount(48400), c.l48400, 0.001);
    EXPECT_NEAR(t1->GetAmount(48500), c.l48500, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Provinces, SingleEmployeeReturn,
    ::testing::Values(
        // ON428: tax 43,906 x 5.05% + (59,919.20 - 43,906) x 9.15% = 2,217.25 + 1,465.21 = 3,682.46;
        // credits (10,582 + 2,668.05 + 860.22) = 14,110.27 x 5.05% = 712.57; basic tax 2,969.89;
        // no surtax (below 4,740), no tax reduction (498 < tax), no LIFT credit
        // (850 - 10% x 29,919.20 < 0); health premium 750 + 25% x 11,919.20, capped at 900;
        // 42800 = 2,969.89 + 900 = 3,869.89; 43500 = 7,140.90 + 3,869.89 = 11,010.79;
        // balance 11,010.79 - 11,000 = 10.79
        ProvinceCase{"Ontario", 9, 3869.89, 11010.79, 0, 10.79},
        // BC428: tax 40,707 x 5.06% + (59,919.20 - 40,707) x 7.7% = 2,059.77 + 1,479.34 = 3,539.11;
        // credits (10,682 + 2,668.05 + 860.22) = 14,210.27 x 5.06% = 719.04; basic tax 2,820.07;
        // BC tax reduction 453 - 3.56% x (59,919.20 - 20,196) < 0;
        // 43500 = 7,140.90 + 2,820.07 = 9,960.97; refund 11,000 - 9,960.97 = 1,039.03
        ProvinceCase{"BritishColumbia", 2, 2820.07, 9960.97, 1039.03, 0},
        // AB428: tax 59,919.20 x 10% = 5,991.92; credits (19,369 + 2,668.05 + 860.22) = 22,897.27
        // x 10% = 2,289.73; 42800 = 3,702.19; 43500 = 7,140.90 + 3,702.19 = 10,843.09;
        // refund 11,000 - 10,843.09 = 156.91
        ProvinceCase{"Alberta", 1, 3702.19, 10843.09, 156.91, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
