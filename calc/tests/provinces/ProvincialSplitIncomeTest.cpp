// The provincial and territorial tax on split income (Form T1206 Part 3):
// the split income at the jurisdiction's T1206 rate goes on line 61510 of
// its 428, added to the tax on taxable income before the credits come off;
// only the dividend tax credit on its dividends and the foreign tax credit
// on its foreign income may bring the tax below it. Worked by hand from the
// 2019 forms (lines in the comments).

#include <gtest/gtest.h>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FormTypes.h"
#include "platform/provinces/common/ProvincialAmountCodes.h"
#include "platform/provinces/common/ProvincialFormFields.h"
#include "calc/tests/provinces/ProvincialTestSupport.h"

namespace {

// A T1206 holding split income, of which taxable eligible and other than
// eligible dividends.
void FillT1206(CFieldForm& t1206, double split, double eligible = 0, double other = 0)
{
    t1206.SetAmount(1, split);
    t1206.SetAmount(70, eligible);
    t1206.SetAmount(71, other);
}

struct RateCase {
    int province;
    int form428;
    double tax;  // 10,000 x the T1206 rate
};

// 10,000 of split income that holds no dividends (income from a related
// partnership or trust) in every jurisdiction with a 428: the top rate of
// Part A, Ontario's with its 56% surtax built in (13.16% x 1.56 = 20.53%).
constexpr RateCase kRates[] = {
    {1, 45, 1500.00},   // AB 15%
    {2, 41, 1680.00},   // BC 16.8%
    {3, 86, 1740.00},   // MB 17.4%
    {4, 98, 2030.00},   // NB 20.3%
    {5, 62, 1830.00},   // NL 18.3%
    {6, 70, 2100.00},   // NS 21%
    {7, 66, 1405.00},   // NT 14.05%
    {8, 74, 1150.00},   // NU 11.5%
    {9, 24, 2053.00},   // ON 20.53%
    {10, 78, 1670.00},  // PE 16.7%
    {12, 81, 1450.00},  // SK 14.5%
    {13, 112, 1500.00},  // YT 15%
};

}  // namespace

// With no taxable income the non-refundable credits cannot touch the tax on
// split income: line 42800 is the tax on split income itself. With 60,000
// of taxable income (below every surtax and with no reduction left) the tax
// on split income adds itself to line 42800 whole.
TEST(ProvincialSplitIncome, TenThousandOfSplitIncomeInEveryJurisdiction)
{
    for (const RateCase& c : kRates) {
        SCOPED_TRACE(c.province);
        for (double taxableIncome : {0.0, 60000.0}) {
            SCOPED_TRACE(taxableIncome);
            ResidentWithForm r(c.province, c.form428, taxableIncome);
            ASSERT_TRUE(r.loaded);
            ASSERT_NE(r.form, nullptr);
            r.Run();
            const double without = r.t1.GetLineAmount(42800);
            TaxData_T1206New t1206;
            FillT1206(t1206, 10000);
            r.t1.SetLineAmount(42800, 0);
            RunProvincialSteps(r.host, r.t1, nullptr, nullptr, &t1206);
            EXPECT_NEAR(r.form->GetLineAmount(61510), c.tax, 0.005);
            EXPECT_NEAR(r.form->GetAmount(Prov428F::SplitIncome), 10000, 0.005);
            double fromModule = 0;
            ASSERT_TRUE(r.host.GetProvincialAmount(kProvAmtSplitIncomeTax, &fromModule));
            EXPECT_NEAR(fromModule, c.tax, 0.005);
            EXPECT_NEAR(r.t1.GetLineAmount(42800), without + c.tax, 0.005);
            if (taxableIncome == 0) {
                EXPECT_NEAR(r.form->GetAmount(Prov428F::SplitIncomeLeastTax), c.tax, 0.005);
            }
        }
    }
}

namespace {

// Whole returns recalculated the way every command recalculates them.
class ProvincialSplitIncomeReturn : public RecalculatedReturnTest {
protected:
    void SetUp() override
    {
        RecalculatedReturnTest::SetUp();
        InstallRecalculation();
    }
};

// A T5 from the family corporation: 5,000 of eligible dividends (taxable
// 6,900) and 10,000 of other than eligible dividends (taxable 11,500), all
// of it split income on the person's T1206 (18,400).
void FamilyCorporationDividends(CIndividualTaxData2004& p)
{
    auto* t5 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT5, p.NewId(), 0)->slip);
    ASSERT_NE(t5, nullptr);
    for (auto [box, amount] : {std::pair{24, 5000.0}, {25, 6900.0}, {10, 10000.0}, {11, 11500.0}})
        t5->SetLineAmount(box, amount);
    auto* t1206 = dynamic_cast<CFieldForm*>(p.GetForm(kFormT1206, true));
    ASSERT_NE(t1206, nullptr);
    FillT1206(*t1206, 18400, 6900, 11500);
}

struct EmployeeCase {
    const char* name;
    int province;
    int form428;
    double splitTax;        // line 61510: 18,400 x the rate
    double dividendCredit;  // line 61520, on all of line 12000
    double leastTax;        // 61510 less the dividend tax credit on the split dividends
    double tax;             // line 42800
};

// The employee of $60,000.05 (CPP 30800 2,668.05, EI 31200 860.22) with
// the family corporation's dividends: line 23200 takes the 18,400 off again,
// so taxable income stays 59,919.20. Part C: Part A tax + 61510 - 61500 -
// 61520, nothing below 0, then the province's own lines.
//   ON  Part A 2,217.25 + 16,013.20 x 9.15% = 3,682.46; 61500 14,110.27 x 5.05%
//       = 712.57; 61520 690.00 + 377.92; 61510 at 20.53%.
//       3,682.46 + 3,777.52 - 712.57 - 1,067.92 = 5,679.49; the surtax is
//       worked on 5,679.49 - 3,777.52 = 1,901.97: none (on the whole it
//       would be 187.90); the health premium on 59,919.20 is 600, as without
//       the dividends: 6,279.49.
//   BC  Part A 2,059.77 + 19,212.20 x 7.7% = 3,539.11; 61500 14,210.27 x 5.06%
//       = 719.04; 61520 828.00 + 225.40; 61510 at 16.8%; no BC tax reduction
//       above 33,701: 3,539.11 + 3,091.20 - 719.04 - 1,053.40 = 4,857.87.
//   AB  Part A 5,991.92; 61500 22,897.27 x 10% = 2,289.73; 61520 690.00 +
//       250.70; 61510 at 15%: 5,991.92 + 2,760.00 - 2,289.73 - 940.70 = 5,521.49.
//   NS  Part A 7,024.67 + 739.20 x 16.67% = 7,147.89; 58040 8,481 + 3,000 -
//       6% x 34,919.20 = 9,385.85; 61500 12,914.12 x 8.79% = 1,135.15;
//       61520 610.65 + 343.85; 61510 at 21%; no low-income reduction:
//       7,147.89 + 3,864.00 - 1,135.15 - 954.50 = 8,922.24.
constexpr EmployeeCase kEmployees[] = {
    {"Ontario", 9, 24, 3777.52, 1067.92, 2709.60, 6279.49},
    {"British Columbia", 2, 41, 3091.20, 1053.40, 2037.80, 4857.87},
    {"Alberta", 1, 45, 2760.00, 940.70, 1819.30, 5521.49},
    {"Nova Scotia", 6, 70, 3864.00, 954.50, 2909.50, 8922.24},
};

}  // namespace

TEST_F(ProvincialSplitIncomeReturn, EmployeeWithFamilyCorporationDividends)
{
    for (const EmployeeCase& c : kEmployees) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, c.province);
        FamilyCorporationDividends(p);
        CFieldForm& form = FormOf(p, c.form428);
        ret.Recalculate(-1, nullptr);
        EXPECT_NEAR(T1Of(p).GetAmount(26000), 59919.20, 0.005);
        EXPECT_NEAR(form.GetAmount(Prov428F::SplitIncome), 18400.00, 0.005);
        EXPECT_NEAR(form.GetLineAmount(61510), c.splitTax, 0.005);
        EXPECT_NEAR(form.GetLineAmount(61520), c.dividendCredit, 0.005);
        EXPECT_NEAR(form.GetAmount(Prov428F::SplitIncomeDividendCredit), c.dividendCredit, 0.005)
            << "all the dividends are split income";
        EXPECT_NEAR(form.GetAmount(Prov428F::SplitIncomeLeastTax), c.leastTax, 0.005);
        EXPECT_NEAR(form.GetAmount(Prov428F::Surtax), 0.0, 0.005);
        EXPECT_NEAR(T1Of(p).GetAmount(42800), c.tax, 0.005);
        EXPECT_NEAR(form.GetLineAmount(42800), c.tax, 0.005);
    }
}

// A 17-year-old Nova Scotian whose only income is the family corporation's
// dividends: taxable income is 0 after line 23200, so Part A is nothing.
//   58040 8,481 + 3,000 = 11,481; 61500 x 8.79% = 1,009.18
//   3,864.00 - 1,009.18 - 954.50 = 1,900.32, less the low-income tax
//   reduction of 300 (adjusted family income 0) = 1,600.32
// but only the dividend tax credit may reduce the tax on split income:
//   42800 = 3,864.00 - 954.50 = 2,909.50.
TEST_F(ProvincialSplitIncomeReturn, CreditsAndReductionsLeaveTheTaxOnSplitIncomeLessItsDividendCredit)
{
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, 6);
    CIndividualTaxData2004& p = ret.Taxpayer();
    T1Of(p).SetDate(T1F::BirthDate, COleDateTime(2002, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(p);
    FamilyCorporationDividends(p);
    CFieldForm& ns428 = FormOf(p, 70);
    ret.Recalculate(-1, nullptr);
    EXPECT_NEAR(T1Of(p).GetAmount(26000), 0.0, 0.005);
    EXPECT_NEAR(ns428.GetLineAmount(61500), 1009.18, 0.005);
    EXPECT_NEAR(ns428.GetLineAmount(61510), 3864.00, 0.005);
    EXPECT_NEAR(ns428.GetAmount(Prov428F::TaxReduction), 300.00, 0.005);
    EXPECT_NEAR(ns428.GetAmount(Prov428F::SplitIncomeLeastTax), 2909.50, 0.005);
    EXPECT_NEAR(T1Of(p).GetAmount(42800), 2909.50, 0.005);
}

// The surtax and the tax on split income, taxable income 100,000 and 10,000
// of split income. Ontario's rate carries its surtax, so its surtax is
// worked on the tax without the tax on split income; Prince Edward Island's
// does not, so its surtax takes it in.
//   ON Part A 2,217.25 + 4,017.49 + 12,187 x 11.16% (1,360.07) = 7,594.81;
//      less 534.39 = 7,060.42; surtax (7,060.42 - 4,740) x 20% + (7,060.42 -
//      6,067) x 36% = 464.08 + 357.63 = 821.71 with or without the 2,053.00;
//      health premium 750: 8,632.13 without, 10,685.13 with.
//   PE Part A 3,134.43 + 4,413.93 + 36,031 x 16.7% (6,017.18) = 13,565.54;
//      less 897.68 = 12,667.86; surtax 10% over 12,500: 16.79 without; with
//      the 1,670.00: 14,337.86, surtax 183.79: 12,684.65 without, 14,521.65 with.
TEST(ProvincialSplitIncome, SurtaxWithTheTaxOnSplitIncome)
{
    struct Case {
        const char* name;
        int province, form428;
        double surtaxWithout, taxWithout, surtaxWith, taxWith;
    } const cases[] = {
        {"Ontario leaves it out", 9, 24, 821.71, 8632.13, 821.71, 10685.13},
        {"Prince Edward Island takes it in", 10, 78, 16.79, 12684.65, 183.79, 14521.65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResidentWithForm r(c.province, c.form428, 100000);
        ASSERT_TRUE(r.loaded);
        ASSERT_NE(r.form, nullptr);
        r.Run();
        EXPECT_NEAR(r.form->GetAmount(Prov428F::Surtax), c.surtaxWithout, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(42800), c.taxWithout, 0.005);
        TaxData_T1206New t1206;
        FillT1206(t1206, 10000);
        RunProvincialSteps(r.host, r.t1, nullptr, nullptr, &t1206);
        EXPECT_NEAR(r.form->GetAmount(Prov428F::Surtax), c.surtaxWith, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(42800), c.taxWith, 0.005);
    }
}

// Foreign income in split income: the part of the provincial foreign tax
// credit (Form T2036) that the split income's foreign non-business income is
// of all such income also reduces the tax on split income. An Ontario
// resident with no taxable income and 10,000 of split income, 4,000 of it
// from abroad (the T2209's 8,000 of foreign income counts it), 1,200 of
// foreign tax of which the federal credit took 700:
//   2,053.00 - 534.39 = 1,518.61 (no reduction: 488 - 1,518.61 is nothing)
//   T2036: the lesser of 500 left over and 8,000 / 10,000 x 1,518.61 = 500
//   1,518.61 - 500 = 1,018.61, but the least tax is 2,053.00 less the
//   credit's share on the split income, 4,000 / 8,000 x 500 = 250: 1,803.00.
TEST(ProvincialSplitIncome, ForeignTaxCreditOnTheForeignIncomeInSplitIncome)
{
    ResidentWithForm r(9, 24, 0);
    ASSERT_TRUE(r.loaded);
    ASSERT_NE(r.form, nullptr);
    TaxData_T1206New t1206;
    FillT1206(t1206, 10000);
    t1206.SetAmount(72, 4000);
    TaxData_T2209_2036 t2209;
    t2209.SetAmount(2, 8000);   // net foreign non-business income
    t2209.SetAmount(3, 1200);   // tax paid to the country
    t2209.SetAmount(5, 700);    // federal credit allowed
    t2209.SetAmount(20, 10000); // net income base
    ProvincialForeignTaxForms t2209s{&t2209};
    ProvincialCalcRequest request;
    request.t1 = &r.t1;
    request.t1206 = &t1206;
    request.t2209s = &t2209s;
    r.host.SetTaxFormInfo(&r.t1, nullptr);
    r.host.CalculateProvincialPart1(request);
    EXPECT_NEAR(r.form->GetAmount(Prov428F::ForeignTaxCredit), 500.00, 0.005);
    EXPECT_NEAR(r.form->GetAmount(Prov428F::SplitIncomeForeignTaxCredit), 250.00, 0.005);
    EXPECT_NEAR(r.form->GetAmount(Prov428F::SplitIncomeLeastTax), 1803.00, 0.005);
    EXPECT_NEAR(r.t1.GetLineAmount(42800), 1803.00, 0.005);
}

// Form T1206 has an Ontario resident put the least tax on the ON428 line
// after the foreign tax credit and complete the remaining lines: the LIFT
// credit still comes off. Employment, taxable and net income 20,000 and
// 10,000 of split income:
//   1,010.00 + 2,053.00 - 534.39 = 2,528.61 (no surtax, no reduction), at
//   least 2,053.00; LIFT: 5.05% x 20,000 = 1,010.00, at most 850: 1,678.61.
TEST(ProvincialSplitIncome, OntarioLiftCreditFollowsTheLeastTax)
{
    ResidentWithForm r(9, 24, 20000);
    ASSERT_TRUE(r.loaded);
    ASSERT_NE(r.form, nullptr);
    r.t1.SetLineAmount(10100, 20000);
    TaxData_T1206New t1206;
    FillT1206(t1206, 10000);
    RunProvincialSteps(r.host, r.t1, nullptr, nullptr, &t1206);
    EXPECT_NEAR(r.form->GetAmount(Prov428F::BasicTax), 2528.61, 0.005);
    EXPECT_NEAR(r.form->GetAmount(Prov428F::SplitIncomeLeastTax), 2053.00, 0.005);
    EXPECT_NEAR(r.form->GetLineAmount(62140), 850.00, 0.005);
    EXPECT_NEAR(r.t1.GetLineAmount(42800), 1678.61, 0.005);
}
