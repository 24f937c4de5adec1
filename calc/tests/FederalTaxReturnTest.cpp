// Minimum tax (T691), the investment tax credit it limits (T2038(IND)) and
// the federal surtax on income earned outside Canada (T2203),
// through the whole recalculation, on the British Columbia employee of the
// whole-return tests: taxable income 59,919.20, line 35000 2,522.89, regular
// basic federal tax 9,663.79 - 2,522.89 = 7,140.90.
#include <gtest/gtest.h>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FederalForms.h"

namespace {
constexpr int kT691 = 31, kT2038 = 20, kSch3 = 4;
}  // namespace

// A gain of 200,000 on shares (Schedule 3: 300,000 proceeds, 100,000 cost;
// 100,000 taxable on line 12700) and 100,000 of exploration and development
// expenses on line 22400: net income stays at the employee's 59,919.20.
// T691: taxable income 59,919.20 + the resource expenditures it adds back
// (100,000, line 67860) + 30% x 200,000 = 60,000 of the gain = 219,919.20
// adjusted; - 40,000 = 179,919.20 x 15% = 26,987.88; less the basic minimum
// tax credit (line 35000) 2,522.89 = minimum amount 24,464.99, above the
// regular 7,140.90 by 17,324.09: minimum tax applies, line 42900 becomes
// 24,464.99.
class FederalTaxReturn : public RecalculatedReturnTest {
protected:
    CIndividualTaxData2004& StartInvestor(CTaxDataYear2004& ret) {
        CIndividualTaxData2004& p = StartEmployee(ret, 2);
        auto* sch3 = dynamic_cast<CFieldForm*>(p.GetForm(kSch3, true));
        sch3->SetInt(1, 1);
        sch3->SetText(2, "1000 shares of a mining company");
        sch3->SetAmount(4, 300000);
        sch3->SetAmount(5, 100000);
        T1Of(p).SetAmount(22400, 100000);
        t691 = dynamic_cast<CFieldForm*>(p.GetForm(kT691, true));
        t691->SetAmount(6786, 100000);
        return p;
    }
    CFieldForm* t691 = nullptr;
};

TEST_F(FederalTaxReturn, CapitalGainAndResourceDeductionsMakeMinimumTaxApply) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartInvestor(ret);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    ASSERT_NEAR(t1.GetAmount(12700), 100000, 0.001);
    ASSERT_NEAR(t1.GetAmount(26000), 59919.20, 0.001);
    EXPECT_NEAR(t691->GetAmount(65), 60000, 0.001) << "30% of the gain";
    EXPECT_NEAR(t691->GetAmount(74), 219919.20, 0.001) << "adjusted taxable income";
    EXPECT_NEAR(t691->GetAmount(76), 26987.88, 0.001) << "gross minimum amount";
    EXPECT_NEAR(t691->GetAmount(79), 24464.99, 0.001) << "minimum amount";
    EXPECT_NEAR(t691->GetAmount(20), 7140.90, 0.001) << "regular basic federal tax";
    EXPECT_NEAR(t691->GetAmount(95), 17324.09, 0.001) << "additional tax";
    EXPECT_NEAR(t691->GetAmount(96), 17324.09, 0.001) << "carried forward to later years";
    EXPECT_NEAR(t1.GetAmount(42900), 24464.99, 0.001);
    EXPECT_NEAR(t1.GetAmount(42000), 24464.99, 0.001);
    EXPECT_NEAR(t1.GetAmount(40427), 0, 0.001);
}

// The same investor with 5,000 of investment tax credit earned this year on
// qualified property: the T691 reckons the regular tax with the credit
// (7,140.90 - 5,000 = 2,140.90), so the additional tax is 22,324.09; the
// credit cannot bring federal tax (24,464.99) below the net minimum tax
// (24,464.99), so line 41200 is 0, 40% of the unused 5,000 is refunded
// (line 45400, 2,000) and 3,000 is carried forward.
TEST_F(FederalTaxReturn, MinimumTaxLimitsTheInvestmentTaxCredit) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartInvestor(ret);
    auto* t2038 = dynamic_cast<CFieldForm*>(p.GetForm(kT2038, true));
    t2038->SetAmount(70, 5000);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    EXPECT_NEAR(t691->GetAmount(95), 22324.09, 0.001);
    EXPECT_NEAR(t1.GetAmount(41200), 0, 0.001);
    EXPECT_NEAR(t1.GetAmount(45400), 2000, 0.001);
    EXPECT_NEAR(t2038->GetAmount(66), 3000, 0.001);
    EXPECT_NEAR(t1.GetAmount(42000), 24464.99, 0.001);
}

// Without the gain and the resource deductions the employee's minimum amount
// is (59,919.20 - 40,000) x 15% = 2,987.88 - 2,522.89 = 464.99; the regular
// tax exceeds it by 6,675.91, the most of an earlier year's minimum tax that
// line 40427 can take. A cent either side of that limit.
TEST_F(FederalTaxReturn, CarryoverAppliedUpToTheRegularTaxOverTheMinimumAmount) {
    struct Case {
        double available, applied, l42000, carriedForward;
    };
    for (const Case& c : {Case{1000, 1000, 6140.90, 0}, Case{6675.90, 6675.90, 465.00, 0},
                          Case{6675.91, 6675.91, 464.99, 0}, Case{6675.92, 6675.91, 464.99, 0.01}}) {
        SCOPED_TRACE(c.available);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, 2);
        auto* form = dynamic_cast<CFieldForm*>(p.GetForm(kT691, true));
        form->SetAmount(4, c.available);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(form->GetAmount(79), 464.99, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(40427), c.applied, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(42000), c.l42000, 0.001);
        EXPECT_NEAR(form->GetAmount(96), c.carriedForward, 0.001);
        EXPECT_NEAR(form->GetAmount(95), 0, 0.001) << "minimum tax does not apply";
    }
}

// T2203: 10,000 of business income allocated to a permanent establishment
// outside Canada, beside the employee's net income of 59,919.20: the
// percentage earned outside Canada is 10,000 / 59,919.20; the federal surtax
// is 7,140.90 x 48% x that percentage = 572.04, added to basic federal tax
// before the foreign tax credit: line 40600 = 7,712.94 = line 42000.
TEST_F(FederalTaxReturn, SurtaxOnIncomeEarnedOutsideCanada) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* t2203 = dynamic_cast<CFieldForm*>(p.GetForm(156, true));
    t2203->SetAmount(65, 10000);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    EXPECT_NEAR(t1.GetAmount(42900), 7140.90, 0.001);
    EXPECT_NEAR(t2203->GetAmount(67), 100.0 * 10000 / 59919.20, 1e-6);
    EXPECT_NEAR(t2203->GetAmount(68), 572.04, 0.001);
    EXPECT_NEAR(t1.GetAmount(40600), 7712.94, 0.001);
    EXPECT_NEAR(t1.GetAmount(42000), 7712.94, 0.001);
}

// The T2203's own page after a recalculation: the federal part that stage 4
// worked out (federal tax 7,140.90 of line 42900; no Quebec abatement, so
// the result is the same 7,140.90 and line 44000 is nil) stays on the form
// once the summary is refilled, as the T1 uses it.
TEST_F(FederalTaxReturn, MultipleJurisdictionsFormKeepsItsFederalPart) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* t2203 = dynamic_cast<CFieldForm*>(p.GetForm(156, true));
    t2203->SetAmount(65, 10000);
    for (int pass = 0; pass < 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(t2203->GetAmount(3), 7140.90, 0.001) << "federal tax";
        EXPECT_NEAR(t2203->GetAmount(5), 7140.90, 0.001) << "federal tax result";
        EXPECT_NEAR(t2203->GetAmount(6), 0, 0.001) << "line 44000";
        EXPECT_NEAR(T1Of(p).GetAmount(44000), t2203->GetAmount(6), 0.001);
    }
}

// Line 32400: the tuition a child designates to the parent on the child's
// Schedule 11 is typed on the parent's return. The employee types 5,000:
// 35000 (16,819.27 + 5,000) = 21,819.27 x 15% = 3,272.89;
// 42000 = 9,663.79 - 3,272.89 = 6,390.90.
TEST_F(FederalTaxReturn, TuitionTransferredFromAChildIsTypedAndCredited) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    T1Of(p).SetAmount(32400, 5000);
    for (int pass = 0; pass < 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        const std::pair<int, double> lines[] = {{32400, 5000}, {33500, 21819.27}, {35000, 3272.89}, {42000, 6390.90}};
        ExpectAmounts(T1Of(p), lines);
    }
}

// A section 216 return: one rental statement with 20,000 of rents and 5,000
// of repairs; net rental income 15,000 is taxable income; federal tax
// 15,000 x 15% = 2,250.00, surtax 48% = 1,080.00, total 3,330.00, against
// the non-resident tax withheld, a cent either side of it.
TEST_F(FederalTaxReturn, Section216ReturnTaxesTheNetRentalIncome) {
    struct Case {
        double withheld, refund, balance;
    };
    for (const Case& c : {Case{5000, 1670, 0}, Case{3330.01, 0.01, 0}, Case{3330, 0, 0}, Case{3329.99, 0, 0.01}}) {
        SCOPED_TRACE(c.withheld);
        CTaxDataYear2004 ret;
        StartTaxpayer(ret, 15);
        CIndividualTaxData2004& p = ret.Taxpayer();
        auto* t1159 = dynamic_cast<CFieldForm*>(p.GetForm(161, true));
        ASSERT_TRUE(t1159);
        t1159->SetAmount(9, c.withheld);
        auto* t776 = dynamic_cast<CFieldForm*>(p.GetForm(12, true));
        t776->SetAmount(8141, 20000);
        t776->SetAmount(8960, 5000);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(t1159->GetAmount(6), 15000, 0.001);
        EXPECT_NEAR(t1159->GetAmount(61), 2250, 0.001);
        EXPECT_NEAR(t1159->GetAmount(62), 1080, 0.001);
        EXPECT_NEAR(t1159->GetAmount(7), 3330, 0.001);
        EXPECT_NEAR(t1159->GetAmount(63), c.refund, 0.001);
        EXPECT_NEAR(t1159->GetAmount(64), c.balance, 0.001);
    }
}

// RC381's self-employment part: an Ontario resident employed in Quebec (one
// T4: 30,000 of QPP pensionable earnings, the QPP required deducted:
// (30,000 - 3,500) x 5.55% = 1,470.75) with 20,000 of business income. The
// QPP deducted stands for 1,470.75 / 5.55% = 26,500 of contributory
// earnings; 50,000 of earnings less the 3,500 exemption leave 20,000 for
// self-employment: 20,000 x 10.2% = 2,040.00 on line 42100; the employee
// half 1,020.00 splits into the base credit 1,020.00 x 4.95 / 5.1 = 990.00
// (line 31000) and the deduction 2,040.00 - 990.00 = 1,050.00 (line 22200).
TEST_F(FederalTaxReturn, Rc381SelfEmploymentContributionsAfterQuebecEmployment) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, 9);
    CIndividualTaxData2004& p = ret.Taxpayer();
    T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(p);
    auto* t4 = dynamic_cast<CFieldForm*>(p.InsertSlip(1, p.NewId(), 0)->slip);
    t4->SetInt(10, 11);
    for (auto [box, amount] : {std::pair{14, 30000.0}, {17, 1470.75}, {22, 4000.0}, {26, 30000.0}})
        t4->SetLineAmount(box, amount);
    auto* business = dynamic_cast<CFieldForm*>(p.GetForm(125, true));
    business->SetText(1, "Consulting");
    business->SetAmount(8299, 20000);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    ASSERT_TRUE(p.GetForm(148, false)) << "RC381 for Quebec employment";
    for (auto [line, amount] : {std::pair{42100, 2040.00}, {31000, 990.00}, {22200, 1050.00}})
        EXPECT_NEAR(t1.GetAmount(line), amount, 0.001) << "line " << line;
}

// CPT20: an Ontario employee with a T4 of 30,000 (CPP deducted as required,
// (30,000 - 3,500) x 5.1% = 1,351.50) elects to pay CPP on 10,000 of other
// employment earnings. Schedule 8 contributes on them like self-employment:
// 40,000 - 3,500 = 36,500 of contributory earnings less the 26,500 of the
// T4 leaves 10,000 x 10.2% = 1,020.00 (line 42100); half is 510.00: base
// credit 510.00 x 4.95 / 5.1 = 495.00 (line 31000), deduction 525.00 (line
// 22200). Without the election the other earnings carry no contributions.
TEST_F(FederalTaxReturn, Cpt20ElectedEarningsReachScheduleEight) {
    for (int elected : {1, 0}) {
        SCOPED_TRACE(elected);
        CTaxDataYear2004 ret;
        StartTaxpayer(ret, 9);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        AddT4(p, 30000, 1351.50, 486.00, 4000);
        auto* cpt20 = dynamic_cast<CFieldForm*>(p.GetForm(57, true));
        cpt20->SetInt(1, elected);
        cpt20->SetAmount(61, 10000);
        RecalculateReturn(ret, -1, nullptr);
        TaxData_T1New& t1 = T1Of(p);
        ASSERT_TRUE(p.GetForm(150, false)) << "Schedule 8";
        EXPECT_NEAR(cpt20->GetAmount(7), elected ? 10000 : 0, 0.001);
        for (auto [line, amount] : {std::pair{42100, 1020.00}, {31000, 495.00}, {22200, 525.00}})
            EXPECT_NEAR(t1.GetAmount(line), elected ? amount : 0.0, 0.001) << "line " << line;
    }
}

// Minimum tax does not apply to a person who died in the year: the same
// investor, deceased in 2019, keeps the regular basic federal tax; an
// earlier year's minimum tax is still applied (up to the regular tax).
// Died 15 October: CPP counts 10 months (January to the month of death).
//   Schedule 8: maximum pensionable earnings 57,400 x 10 / 12 = 47,833.33,
//     basic exemption 3,500 x 10 / 12 = 2,916.67, contributory 44,916.66;
//     required 5.1% = 2,290.75, enhanced 0.15% = 67.37 (22215), base 2,223.38 (30800)
//   23600 = 26000 = 60,000.05 - 67.37 = 59,932.68
//   tax 7,144.50 + 12,302.68 x 20.5% = 2,522.05 -> 9,666.55
//   35000 (12,069 + 2,223.38 + 860.22 + 1,222) = 16,374.60 x 15% = 2,456.19
//   regular basic federal tax 9,666.55 - 2,456.19 = 7,210.36;
//   42900 = 7,210.36 - 1,000 carried over = 6,210.36
TEST_F(FederalTaxReturn, NoMinimumTaxForAPersonWhoDiedInTheYear) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartInvestor(ret);
    T1Of(p).SetDate(T1F::DeceasedDate, COleDateTime(2019, 10, 15, 0, 0, 0));
    t691->SetAmount(4, 1000);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    EXPECT_NEAR(t691->GetAmount(79), 0, 0.001);
    EXPECT_NEAR(t691->GetAmount(95), 0, 0.001);
    EXPECT_NEAR(t1.GetAmount(40427), 1000, 0.001);
    EXPECT_NEAR(t1.GetAmount(22215), 67.37, 0.001);
    EXPECT_NEAR(t1.GetAmount(30800), 2223.38, 0.001);
    EXPECT_NEAR(t1.GetAmount(23600), 59932.68, 0.001);
    EXPECT_NEAR(t1.GetAmount(35000), 2456.19, 0.001);
    EXPECT_NEAR(t691->GetAmount(20), 7210.36, 0.001) << "regular basic federal tax";
    EXPECT_NEAR(t1.GetAmount(42900), 6210.36, 0.001);
    EXPECT_LT(t1.GetAmount(42900), 24464.99);
}
