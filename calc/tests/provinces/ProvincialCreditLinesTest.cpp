// Part B amounts of the 428s that are taken from the return's own lines,
// and the amounts of Part C that follow the tax (reductions, levies),
// worked by hand from each jurisdiction's 2019 form (lines in the comments).

#include <gtest/gtest.h>

#include <string>

#include "calc/ValidationPerson.h"
#include "calc/ValidationReport.h"
#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FormTypes.h"
#include "platform/provinces/common/ProvinceTable.h"
#include "platform/provinces/common/ProvincialFormFields.h"
#include "calc/tests/provinces/ProvincialTestSupport.h"

namespace {

constexpr int kYukon = 13;
constexpr int kYT428 = 112;

using ProvincialCreditLinesReturn = RecalculatedReturnTest;

// Minimum tax paid in earlier years, typed on the person's T691 as carried
// forward; the province's tax form of formType, made for the person.
CFieldForm* MinimumTaxCarriedForwardWithTaxForm(CIndividualTaxData2004& p, double carriedForward, int formType)
{
    auto* t691 = dynamic_cast<CFieldForm*>(p.GetForm(kFormT691, true));
    EXPECT_NE(t691, nullptr);
    if (t691)
        t691->SetAmount(4, carriedForward);
    return dynamic_cast<CFieldForm*>(p.GetForm(formType, true));
}

// The return's check report of person p, as the preparer reads it.
CString CheckReport(CIndividualTaxData2004& p)
{
    ValidationErrorList errors;
    ValidateIndividual(p, 0, {}, errors);
    CString report;
    BuildValidationReport(errors, DefaultValidationTitles(), report);
    return report;
}

}  // namespace

// YT428 2019 takes the caregiver, adoption and transferred disability
// amounts as the return shows them, each on its own line. A Yukon resident
// with taxable and net income of 60,000:
//   Part A: 47,630 x 6.4% + 12,370 x 9% = 3,048.32 + 1,113.30 = 4,161.62
//   58040 12,069; 58170 7,140 (line 30425); 58180 3,000 (30450);
//   58189 2,230 (30500); 58330 5,000 (31300); 58480 8,416 (31800)
//   58800 = 37,855; x 6.4% = 2,422.72 = 61500
//   42800 = 4,161.62 - 2,422.72 = 1,738.90
TEST(ProvincialCreditLines, YukonTakesCaregiverAdoptionAndTransferredDisabilityFromTheReturn)
{
    ResidentWithForm r(kYukon, kYT428, 60000);
    ASSERT_TRUE(r.loaded);
    ASSERT_NE(r.form, nullptr);
    const std::pair<int, double> copies[] = {
        {58170, 7140}, {58180, 3000}, {58189, 2230}, {58330, 5000}, {58480, 8416}};
    const int returnLines[] = {30425, 30450, 30500, 31300, 31800};
    for (size_t i = 0; i < std::size(copies); ++i)
        r.t1.SetLineAmount(returnLines[i], copies[i].second);
    r.Run();
    for (auto [line, amount] : copies)
        EXPECT_NEAR(r.form->GetLineAmount(line), amount, 0.005) << "line " << line;
    EXPECT_NEAR(r.form->GetLineAmount(58800), 37855.00, 0.005);
    EXPECT_NEAR(r.form->GetLineAmount(61500), 2422.72, 0.005);
    EXPECT_NEAR(r.t1.GetLineAmount(42800), 1738.90, 0.005);
}

// A province whose 428 works these amounts out on its own figures takes
// nothing from the return's lines: Ontario's 428 shows no adoption amount
// copied from line 31300 (ON428 2019: 43,906 x 5.05% + 16,094 x 9.15% =
// 2,217.25 + 1,472.60 = 3,689.85 less 10,582 x 5.05% = 534.39, plus the
// 600 health premium: 3,755.46).
TEST(ProvincialCreditLines, AnotherProvinceCopiesNothing)
{
    ResidentWithForm r(9, 24, 60000);
    ASSERT_TRUE(r.loaded);
    r.t1.SetLineAmount(31300, 5000);
    r.Run();
    EXPECT_EQ(r.form->GetLineAmount(58330), 0.0);
    EXPECT_NEAR(r.t1.GetLineAmount(42800), 3755.46, 0.005);
}

// The preparer's road: adoption expenses typed on the return (line 31300)
// of a Yukon employee (T4 of 60,000.05, CPP and EI at their maxima, 11,000
// withheld) reach YT428 line 58330 through the recalculation.
//   Federal: 35000 = (12,069 + 2,668.05 + 860.22 + 1,222 + 5,000) x 15%
//            = 21,819.27 x 15% = 3,272.89; 42000 = 9,663.79 - 3,272.89 = 6,390.90
//   YT428: tax on 59,919.20 = 3,048.32 + 12,289.20 x 9% (1,106.03) = 4,154.35;
//          58800 = 21,819.27 (58310 1,222 and 58330 5,000 included)
//          x 6.4% = 1,396.43; 42800 = 4,154.35 - 1,396.43 = 2,757.92
//   43500 = 6,390.90 + 2,757.92 = 9,148.82; refund 11,000 - 9,148.82 = 1,851.18
TEST_F(ProvincialCreditLinesReturn, YukonAdoptionExpensesTypedOnTheReturnReachTheTerritorialForm)
{
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, kYukon);
    T1Of(p).SetLineAmount(31300, 5000);
    auto* yt428 = dynamic_cast<CFieldForm*>(p.GetForm(kYT428, true));
    ASSERT_NE(yt428, nullptr);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(yt428->GetLineAmount(58330), 5000.00, 0.005);
    EXPECT_NEAR(yt428->GetLineAmount(58800), 21819.27, 0.005);
    EXPECT_NEAR(T1Of(p).GetAmount(35000), 3272.89, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(42800), 2757.92, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(43500), 9148.82, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(48400), 1851.18, 0.001);
}

namespace {

struct MinimumTaxCase {
    const char* name;
    int province;
    int form428;
    double taxableIncome;
    double minimumAmount;  // Form T691 after the basic minimum tax credit
    double regularTax;     // basic federal tax worked out the regular way
    double carryover;      // line 40427
    double provincialCarryover;
    double additional;     // the 428's additional tax for minimum tax purposes
    double surtax;
    double taxReduction;
    double tax;            // line 42800
};

// A resident whose taxable and net income is the case's. The additional
// tax is the province's rate of what the minimum amount exceeds the regular
// federal tax by; the carryover is the same rate of line 40427, taken off
// with the credits.
// ON428 2019 (33.67%; the surtax is worked on the basic tax and the
// additional tax together, and the Ontario tax reduction is lost):
//   60,000: basic tax 3,689.85 - 534.39 = 3,155.46; additional 6,000 x
//     33.67% = 2,020.20; surtax (5,175.66 - 4,740) x 20% = 87.13;
//     42800 = 5,175.66 + 87.13 + 600 health premium = 5,862.79
//   20,000: basic tax 1,010.00 - 534.39 = 475.61; the reduction would be
//     488 - 475.61 = 12.39, and is 0 under minimum tax; additional 100 x
//     33.67% = 33.67; 42800 = 509.28 (no health premium at 20,000)
//   20,000 without minimum tax (the T691 gives no additional tax):
//     475.61 - 12.39 = 463.22
// BC428 2019 (33.7%; the BC tax reduction still applies):
//   30,000: 1,518.00 - 540.51 = 977.49, less the carryover 200 x 33.7% =
//     67.40: 910.09; additional 100 x 33.7% = 33.70: 943.79; reduction 464
//     - 3.56% x (30,000 - 20,668) (332.22) = 131.78; 42800 = 812.01
// SK428 2019 (50%, an older rate):
//   60,000: 4,748.63 + 14,775 x 12.5% (1,846.88) = 6,595.51 - 16,065 x 10.5%
//     (1,686.83) = 4,908.68; additional 6,000 x 50% = 3,000.00; 42800 7,908.68
// PE428 2019 (57.5%, an older rate; the surtax is worked on both):
//   60,000: 3,134.43 + 28,016 x 13.8% (3,866.21) = 7,000.64 - 897.68 =
//     6,102.96; additional 13,000 x 57.5% = 7,475.00; surtax 10% x (13,577.96
//     - 12,500) = 107.80; the low-income reduction is nil; 42800 13,685.76
constexpr MinimumTaxCase kMinimumTaxCases[] = {
    {"ON surtax on the additional tax", 9, 24, 60000, 13000, 7000, 0, 0, 2020.20, 87.13, 0, 5862.79},
    {"ON tax reduction lost", 9, 24, 20000, 2100, 2000, 0, 0, 33.67, 0, 0, 509.28},
    {"ON no additional tax", 9, 24, 20000, 1500, 2000, 0, 0, 0, 0, 12.39, 463.22},
    {"BC carryover, additional tax and reduction", 2, 41, 30000, 2100, 2000, 200, 67.40, 33.70, 0, 131.78, 812.01},
    {"SK additional tax", 12, 81, 60000, 13000, 7000, 0, 0, 3000.00, 0, 0, 7908.68},
    {"PE surtax on the additional tax", 10, 78, 60000, 20000, 7000, 0, 0, 7475.00, 107.80, 0, 13685.76},
};

}  // namespace

TEST(ProvincialCreditLines, AdditionalTaxForMinimumTaxPurposesAndCarryover)
{
    for (const MinimumTaxCase& c : kMinimumTaxCases) {
        SCOPED_TRACE(c.name);
        ResidentWithForm r(c.province, c.form428, c.taxableIncome);
        ASSERT_TRUE(r.loaded);
        r.t1.SetLineAmount(40427, c.carryover);
        TaxData_T691New t691;
        t691.SetAmount(3, c.minimumAmount);
        t691.SetAmount(FedInput::T691RegularTax, c.regularTax);
        ProvincialForeignTaxForms t2209s;
        r.host.SetTaxFormInfo(&r.t1, nullptr);
        ProvincialCalcRequest request;
        request.t1 = &r.t1;
        request.t691 = &t691;
        request.t2209s = &t2209s;
        r.host.CalculateProvincialPart1(request);
        EXPECT_NEAR(r.form->GetAmount(Prov428F::MinimumTaxCarryover), c.provincialCarryover, 0.005);
        EXPECT_NEAR(r.form->GetAmount(Prov428F::AdditionalMinimumTax), c.additional, 0.005);
        EXPECT_NEAR(r.form->GetAmount(Prov428F::Surtax), c.surtax, 0.005);
        EXPECT_NEAR(r.form->GetAmount(Prov428F::TaxReduction), c.taxReduction, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(42800), c.tax, 0.005);
    }
}

// The preparer's road: minimum tax paid in earlier years, typed on the T691
// (carried forward 1,000), is claimed at line 40427 and in part on the
// Ontario form. The employee of the whole-return tests (T4 of 60,000.05):
//   T691: minimum amount 15% x (59,919.20 - 40,000) - 2,522.89 = 464.99;
//         line 40427 = lesser of 1,000 and 7,140.90 - 464.99 = 1,000
//   42000 = 7,140.90 - 1,000 = 6,140.90
//   ON428: basic tax 2,969.89 less the carryover 1,000 x 33.67% = 336.70
//          = 2,633.19; no surtax, no reduction (488 < tax); health premium
//          600; 42800 = 3,233.19
//   43500 = 6,140.90 + 3,233.19 = 9,374.09; refund 11,000 - 9,374.09 = 1,625.91
TEST_F(ProvincialCreditLinesReturn, MinimumTaxCarryoverReachesTheOntarioForm)
{
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    CFieldForm* on428 = MinimumTaxCarriedForwardWithTaxForm(p, 1000, 24);
    ASSERT_NE(on428, nullptr);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(p).GetAmount(40427), 1000.00, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(42000), 6140.90, 0.001);
    EXPECT_NEAR(on428->GetAmount(Prov428F::MinimumTaxCarryover), 336.70, 0.005);
    EXPECT_NEAR(on428->GetAmount(Prov428F::AdditionalMinimumTax), 0.0, 0.005);
    EXPECT_NEAR(T1Of(p).GetAmount(42800), 3233.19, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(43500), 9374.09, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(48400), 1625.91, 0.001);
}

// The political contribution tax credit on the contributions typed on the
// tax form; the credit is at most the tax left.
// BC428 2019 line 60400 and its worksheet: 75% of the first 100 of
// contributions, 50% of the next 450, 33 1/3% of the rest, at most 500
// (reached at 1,150). A resident with taxable income of 60,000: tax
// 3,545.33 - 540.51 = 3,004.82 (no BC tax reduction above 33,701); at
// 20,000: 1,012.00 - 540.51 = 471.49 less the full BC tax reduction of 464
// leaves 7.49, all the credit can take. (Part A at 60,000, each column
// rounded: BC 19,293 x 7.7% = 1,485.561 -> 1,485.56 + 2,059.77; SK 14,775 x
// 12.5% = 1,846.875 -> 1,846.88 + 4,748.63; NL 22,409 x 14.5% = 3,249.305 ->
// 3,249.31 + 3,270.42; NB 17,408 x 14.82% = 2,579.8656 -> 2,579.87 + 4,122.91.)
// AB428 2019 line 60030 and its worksheet: 75% of the first 200, 50% of the
// next 900, 33 1/3% of the next 1,200, at most 1,000 (reached at 2,300).
// At 60,000: 6,000.00 - 1,936.90 = 4,063.10.
// SK428 2019 line 63554: 75% of the first 400, 50% of the next 350, 33 1/3%
// of the next 525, at most 650 (reached at 1,275). At 60,000: 6,595.51 -
// 1,686.83 = 4,908.68.
// NL428 2019 line 61750: as British Columbia's (100, 550, at most 500 at
// 1,150). At 60,000: 6,519.73 - 819.02 = 5,700.71; the temporary deficit
// reduction levy (200 on 60,000) is added after the credit, which never
// takes it off.
// NB428 2019 line 61550: 75% of the first 200, 50% of the next 350, 33 1/3%
// of the next 525, at most 500 (reached at 1,075). At 60,000: 6,702.78 -
// 993.56 = 5,709.22.
// YT428 2019 line 63850 and its worksheet: 75% of the first 400, 50% of the
// next 350, 33 1/3% of the rest, at most 650 (reached at 1,275). At 60,000:
// 4,161.62 - 772.42 = 3,389.20.
TEST(ProvincialCreditLines, PoliticalContributionCredit)
{
    struct Case {
        int province, form428;
        double income, contributions, credit, tax;
    };
    const Case cases[] = {
        {2, 41, 60000, 0, 0.00, 3004.82},
        {2, 41, 60000, 50, 37.50, 2967.32},
        {2, 41, 60000, 300, 175.00, 2829.82},     // 75 + 200 x 50%
        {2, 41, 60000, 1000, 450.00, 2554.82},    // 75 + 225 + 450 / 3
        {2, 41, 60000, 1150, 500.00, 2504.82},
        {2, 41, 60000, 5000, 500.00, 2504.82},
        {2, 41, 20000, 300, 7.49, 0.00},
        {1, 45, 60000, 200, 150.00, 3913.10},
        {1, 45, 60000, 1700, 800.00, 3263.10},    // 150 + 450 + 600 / 3
        {1, 45, 60000, 2300, 1000.00, 3063.10},
        {1, 45, 60000, 9000, 1000.00, 3063.10},
        {12, 81, 60000, 1000, 558.33, 4350.35},   // 300 + 175 + 250 / 3
        {12, 81, 60000, 1275, 650.00, 4258.68},
        {5, 62, 60000, 700, 350.00, 5550.71},     // 75 + 225 + 150 / 3; + 200 levy
        {5, 62, 60000, 1150, 500.00, 5400.71},
        {4, 98, 60000, 850, 425.00, 5284.22},     // 150 + 175 + 300 / 3
        {4, 98, 60000, 1075, 500.00, 5209.22},
        {13, 112, 60000, 1000, 558.33, 2830.87},  // 300 + 175 + 250 / 3
        {13, 112, 60000, 2000, 650.00, 2739.20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.province) + ": " + std::to_string(c.contributions));
        ResidentWithForm r(c.province, c.form428, c.income);
        ASSERT_TRUE(r.loaded);
        r.form->SetAmount(Prov428F::PoliticalContributions, c.contributions);
        r.Run();
        EXPECT_NEAR(r.form->GetAmount(Prov428F::PoliticalContributionCredit), c.credit, 0.005);
        EXPECT_NEAR(r.t1.GetLineAmount(42800), c.tax, 0.005);
    }
}

// The preparer's road: contributions of 300 typed on the BC428 of the
// whole-return employee (BC tax 2,820.07 without them) give a credit of
// 175.00: 42800 = 2,645.07; 43500 = 7,140.90 + 2,645.07 = 9,785.97;
// refund 11,000 - 9,785.97 = 1,214.03.
TEST_F(ProvincialCreditLinesReturn, PoliticalContributionsTypedOnTheBritishColumbiaForm)
{
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 2);
    auto* bc428 = dynamic_cast<CFieldForm*>(p.GetForm(41, true));
    ASSERT_NE(bc428, nullptr);
    bc428->SetAmount(Prov428F::PoliticalContributions, 300);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(bc428->GetAmount(Prov428F::PoliticalContributionCredit), 175.00, 0.005);
    EXPECT_NEAR(T1Of(p).GetAmount(42800), 2645.07, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(43500), 9785.97, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(48400), 1214.03, 0.001);
}

// The preparer's road: Newfoundland and Labrador employees whose T4 (CPP
// 2,748.90 and EI 860.22, the 2019 maxima) has taxable income over 50,000.
// The levy shows on its own line of the NL428, reaches 42800 and the
// balance, and the check report no longer names it as left out.
// T4 of 60,000.05, tax deducted 11,000:
//   22215 = 53,900 x 0.15% = 80.85; 30800 = 2,748.90 - 80.85 = 2,668.05
//   23600 = 26000 = 60,000.05 - 80.85 = 59,919.20
//   federal: 7,144.50 + 12,289.20 x 20.5% (2,519.29) = 9,663.79 less
//            (12,069 + 2,668.05 + 860.22 + 1,222) x 15% (2,522.89) = 7,140.90
//   NL428: 3,270.42 + 22,328.20 x 14.5% (3,237.589 -> 3,237.59) = 6,508.01
//          credits (9,414 + 2,668.05 + 860.22) = 12,942.27 x 8.7% = 1,125.98
//          tax after the credits 5,382.03
//          levy: 59,919.20 is over 55,000 and up to 60,000, so 100 + the
//          lesser of 100 and 4,919.20 x 10% (491.92) = 200.00
//          42800 = 5,382.03 + 200.00 = 5,582.03
//   43500 = 7,140.90 + 5,582.03 = 12,722.93; balance owing
//   12,722.93 - 11,000 = 1,722.93 (48500), no refund (48400)
// T4 of 102,000, tax deducted 30,000:
//   26000 = 102,000 - 80.85 = 101,919.15
//   federal: 16,908.45 + 6,660.15 x 26% (1,731.639 -> 1,731.64) = 18,640.09
//            less the same credits 2,522.89 = 16,117.20
//   NL428: 3,270.42 + 37,590 x 14.5% (5,450.55) = 8,720.97
//          + 26,738.15 x 15.8% (4,224.6277 -> 4,224.63) = 12,945.60
//          less the same credits 1,125.98 = 11,819.62
//          levy: over 100,000 and up to 125,000, so 700 + the lesser of 100
//          and 1,919.15 x 10% (191.915) = 800.00
//          42800 = 11,819.62 + 800.00 = 12,619.62
//   43500 = 16,117.20 + 12,619.62 = 28,736.82; refund 30,000 - 28,736.82 = 1,263.18
TEST_F(ProvincialCreditLinesReturn, NewfoundlandDeficitReductionLevyIsChargedOnTheReturn)
{
    struct Case {
        double employment, taxDeducted;
        double taxable, federal, taxAfterCredits, levy, provincial, total, refund, owing;
    } cases[] = {
        {60000.05, 11000, 59919.20, 7140.90, 5382.03, 200.00, 5582.03, 12722.93, 0.00, 1722.93},
        {102000.00, 30000, 101919.15, 16117.20, 11819.62, 800.00, 12619.62, 28736.82, 1263.18, 0.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.employment);
        CTaxDataYear2004 ret;
        CFieldForm* t4 = nullptr;
        CIndividualTaxData2004& p = StartEmployee(ret, 5, &t4);
        for (int box : {14, 24, 26})
            t4->SetLineAmount(box, c.employment);
        t4->SetLineAmount(22, c.taxDeducted);
        auto* nl428 = dynamic_cast<CFieldForm*>(p.GetForm(62, true));
        ASSERT_NE(nl428, nullptr);
        RecalculateReturn(ret, -1, nullptr);
        TaxData_T1New& t1 = T1Of(p);
        EXPECT_NEAR(t1.GetAmount(26000), c.taxable, 0.001);
        EXPECT_NEAR(nl428->GetAmount(Prov428F::BasicTax), c.taxAfterCredits, 0.001);
        EXPECT_NEAR(nl428->GetAmount(Prov428F::DeficitReductionLevy), c.levy, 0.001);
        EXPECT_NEAR(nl428->GetLineAmount(42800), c.provincial, 0.001);
        const std::pair<int, double> lines[] = {{42000, c.federal}, {42800, c.provincial}, {43500, c.total},
                                                {48400, c.refund},  {48500, c.owing}};
        for (auto [line, amount] : lines)
            EXPECT_NEAR(t1.GetAmount(line), amount, 0.001) << "line " << line;
        const CString report = CheckReport(p);
        EXPECT_EQ(report.Find("deficit reduction levy"), -1) << report.c_str();
    }
}

// The preparer's road where a province's table lacks a rate: an employee
// (T4 of 60,000.05) with 1,000 of minimum tax carried forward on the T691
// (claimed at line 40427, as for the Ontario employee above) and 200 of
// contributions typed on the tax form. Manitoba and Prince Edward Island
// take their rate of the carryover off their tax (50% and 57.5%: 500.00 and
// 575.00); the Northwest Territories' table has no rate, so its carryover is
// left out and the return's check report names it rather than presenting
// the 428 as whole. Manitoba and the Northwest Territories credit the
// contributions (worksheet MB428: 75% of 200 = 150.00; worksheet NT428: 100%
// of 100 + 50% of 100 = 150.00) and their reports say nothing of them;
// Prince Edward Island's table has no political contribution rates, so its
// credit is left out and named.
TEST_F(ProvincialCreditLinesReturn, CarryoverAndContributionsLeftOutAreReportedByTheReturnsChecks)
{
    struct Case {
        const char* code;
        int province, form428;
        double carryover, credit;
        bool contributionsNamed;
    };
    const Case cases[] = {
        {"MB", 3, 86, 500.00, 150.00, false},
        {"PE", 10, 78, 575.00, 0.00, true},
        {"NT", 7, 66, 0.00, 150.00, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, c.province);
        CFieldForm* form = MinimumTaxCarriedForwardWithTaxForm(p, 1000, c.form428);
        ASSERT_NE(form, nullptr);
        form->SetAmount(Prov428F::PoliticalContributions, 200);
        RecalculateReturn(ret, -1, nullptr);
        ASSERT_NEAR(T1Of(p).GetAmount(40427), 1000.00, 0.001);
        EXPECT_NEAR(form->GetAmount(Prov428F::MinimumTaxCarryover), c.carryover, 0.001);
        EXPECT_NEAR(form->GetAmount(Prov428F::PoliticalContributionCredit), c.credit, 0.005);
        const CString report = CheckReport(p);
        EXPECT_EQ(report.Find(CString(c.code) + " minimum tax carryover") != -1, c.carryover == 0) << report.c_str();
        EXPECT_EQ(report.Find(CString(c.code) + " political contribution tax credit") != -1, c.contributionsNamed)
            << report.c_str();
    }
}

// The preparer's road for the political contribution credits of Manitoba,
// Nova Scotia and the Northwest Territories: contributions typed on the 428
// of the whole-return employee (T4 of 60,000.05) a cent either side of each
// band and of the maximum. Without contributions (the whole-return table):
//   MB 42800 5,581.97, 43500 12,722.87, owing 1,722.87;
//   NS 42800 6,012.74, 43500 13,153.64, owing 2,153.64;
//   NT 42800 2,906.33, 43500 10,047.23, refund 1,833.96 (with 881.19 on 47900).
// The credit comes off 42800 and 43500, and off the balance owing (or onto
// the refund); a half cent rounds up.
// MB428 2019 Part C (worksheet MB428): 75% of the first 400, 50% of the next
// 350, 33 1/3% of the next 1,575, at most 1,000 (reached at 2,325).
// NS428 2019 Part C: 75% of contributions, at most 750 (reached at 1,000).
// NT428 2019 Part C (worksheet NT428): 100% of the first 100, 50% of the next
// 800, at most 500 (reached at 900).
TEST_F(ProvincialCreditLinesReturn, PoliticalContributionsTypedOnTheTaxFormReachTheTaxLine)
{
    struct Case {
        const char* code;
        int province, form428;
        double tax, total, balance;  // without contributions; balance: refund above 0, owing below
        double contributions, credit;
    };
    const Case cases[] = {
        {"MB", 3, 86, 5581.97, 12722.87, -1722.87, 399.99, 299.99},    // 399.99 x 75% = 299.9925
        {"MB", 3, 86, 5581.97, 12722.87, -1722.87, 400.00, 300.00},
        {"MB", 3, 86, 5581.97, 12722.87, -1722.87, 400.01, 300.01},    // 300 + 0.01 x 50% = 300.005
        {"MB", 3, 86, 5581.97, 12722.87, -1722.87, 749.99, 475.00},    // 300 + 349.99 x 50% = 474.995
        {"MB", 3, 86, 5581.97, 12722.87, -1722.87, 750.00, 475.00},
        {"MB", 3, 86, 5581.97, 12722.87, -1722.87, 753.00, 476.00},    // 475 + 3 / 3
        {"MB", 3, 86, 5581.97, 12722.87, -1722.87, 2324.97, 999.99},   // 475 + 1,574.97 / 3 = 999.99
        {"MB", 3, 86, 5581.97, 12722.87, -1722.87, 2325.00, 1000.00},
        {"MB", 3, 86, 5581.97, 12722.87, -1722.87, 2325.01, 1000.00},  // the maximum
        {"NS", 6, 70, 6012.74, 13153.64, -2153.64, 100.00, 75.00},
        {"NS", 6, 70, 6012.74, 13153.64, -2153.64, 999.99, 749.99},    // 749.9925
        {"NS", 6, 70, 6012.74, 13153.64, -2153.64, 1000.00, 750.00},
        {"NS", 6, 70, 6012.74, 13153.64, -2153.64, 1000.01, 750.00},   // the maximum
        {"NT", 7, 66, 2906.33, 10047.23, 1833.96, 99.99, 99.99},
        {"NT", 7, 66, 2906.33, 10047.23, 1833.96, 100.00, 100.00},
        {"NT", 7, 66, 2906.33, 10047.23, 1833.96, 100.01, 100.01},     // 100 + 0.005
        {"NT", 7, 66, 2906.33, 10047.23, 1833.96, 899.98, 499.99},     // 100 + 799.98 x 50%
        {"NT", 7, 66, 2906.33, 10047.23, 1833.96, 900.00, 500.00},
        {"NT", 7, 66, 2906.33, 10047.23, 1833.96, 900.01, 500.00},     // the maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.contributions));
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, c.province);
        auto* form = dynamic_cast<CFieldForm*>(p.GetForm(c.form428, true));
        ASSERT_NE(form, nullptr);
        form->SetAmount(Prov428F::PoliticalContributions, c.contributions);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(form->GetAmount(Prov428F::PoliticalContributionCredit), c.credit, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(42800), c.tax - c.credit, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(43500), c.total - c.credit, 0.001);
        const double balance = c.balance + c.credit;
        EXPECT_NEAR(T1Of(p).GetAmount(48400), balance > 0 ? balance : 0.0, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(48500), balance < 0 ? -balance : 0.0, 0.001);
        const CString report = CheckReport(p);
        EXPECT_EQ(report.Find("political contribution tax credit"), -1) << report.c_str();
    }
}

// Nunavut's political contribution tax credit is claimed on its 479 (NU479
// 2019 lines 15 to 21): 100% of the first 100 of contributions and 50% of
// the next 800, at most 500 (reached at 900) (line 16), but never more than
// the Nunavut tax of line 42800 less the cost of living tax credit (lines
// 17 to 20); it is added to line 47900 with the cost of living credit.
// The whole-return employee (T4 of 60,000.05): 42800 2,050.79, cost of
// living credit 1,198.38, so up to 852.41 of credit is allowed and the
// chart decides; 43500 stays, and the refund grows by the credit.
// An employee with a T4 of 41,100 (CPP 37,600 x 5.1% = 1,917.60, of which
// 37,600 x 0.15% = 56.40 is deducted on line 22215 and 1,861.20 credited on
// 30800; EI 41,100 x 1.62% = 665.82): net and taxable income 41,043.60;
// NU428 Part A 41,043.60 x 4% = 1,641.74; credits (16,000 + 1,861.20 +
// 665.82) = 18,527.02 x 4% = 741.0808 -> 741.08; 42800 = 900.66. Cost of
// living credit 41,043.60 x 2% = 820.87, so the credit is at most 900.66 -
// 820.87 = 79.79, reached with contributions of 79.79 (at 100%).
// The credits form's contributions field is on every province's 479 (only
// Nunavut credits them there; the others' checks say the amount is left
// out), so its label names no jurisdiction but the form's own.
TEST_F(ProvincialCreditLinesReturn, EachCreditsFormsContributionsLabelNamesNoOtherJurisdiction)
{
    // By province number (1 to 13).
    const char* const jurisdictions[] = {"",
                                         "Alberta",
                                         "British Columbia",
                                         "Manitoba",
                                         "New Brunswick",
                                         "Newfoundland",
                                         "Nova Scotia",
                                         "Northwest Territories",
                                         "Nunavut",
                                         "Ontario",
                                         "Prince Edward Island",
                                         "Quebec",
                                         "Saskatchewan",
                                         "Yukon"};
    for (const ProvinceTableRow& province : kProvinceTable) {
        if (!province.form479)
            continue;
        SCOPED_TRACE(province.code);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, province.province);
        const FieldTable& table = FormOf(p, province.form479).GetFieldTable();
        const int index = table.IndexOfId(Prov479F::PoliticalContributions);
        ASSERT_GE(index, 0);
        const std::string label = table.At(static_cast<size_t>(index)).label;
        for (int other = 1; other <= 13; ++other)
            if (other != province.province)
                EXPECT_EQ(label.find(jurisdictions[other]), std::string::npos) << label;
    }
}

TEST_F(ProvincialCreditLinesReturn, NunavutPoliticalContributionsTypedOnTheCreditsFormReachLine47900)
{
    struct Case {
        double box14, box16, box18;  // T4: employment income, CPP, EI
        double tax, livingCost;      // 42800 and the cost of living credit
        double contributions, credit;
    };
    const Case cases[] = {
        {60000.05, 2748.90, 860.22, 2050.79, 1198.38, 99.99, 99.99},
        {60000.05, 2748.90, 860.22, 2050.79, 1198.38, 100.00, 100.00},
        {60000.05, 2748.90, 860.22, 2050.79, 1198.38, 100.01, 100.01},  // 100 + 0.005
        {60000.05, 2748.90, 860.22, 2050.79, 1198.38, 899.98, 499.99},  // 100 + 799.98 x 50%
        {60000.05, 2748.90, 860.22, 2050.79, 1198.38, 900.00, 500.00},
        {60000.05, 2748.90, 860.22, 2050.79, 1198.38, 900.01, 500.00},  // the maximum
        {41100.00, 1917.60, 665.82, 900.66, 820.87, 79.78, 79.78},
        {41100.00, 1917.60, 665.82, 900.66, 820.87, 79.79, 79.79},
        {41100.00, 1917.60, 665.82, 900.66, 820.87, 79.80, 79.79},      // 79.80 is more than the tax left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box14) + ": " + std::to_string(c.contributions));
        double refundWithout = 0;
        for (double contributions : {0.0, c.contributions}) {
            CTaxDataYear2004 ret;
            StartTaxpayer(ret, 8);
            CIndividualTaxData2004& p = ret.Taxpayer();
            T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
            NoClimateActionIncentive(p);
            AddT4(p, c.box14, c.box16, c.box18, 11000);
            auto* nu479 = dynamic_cast<CFieldForm*>(p.GetForm(75, true));
            ASSERT_NE(nu479, nullptr);
            nu479->SetAmount(Prov479F::PoliticalContributions, contributions);
            RecalculateReturn(ret, -1, nullptr);
            const double credit = contributions > 0 ? c.credit : 0.0;
            EXPECT_NEAR(T1Of(p).GetAmount(42800), c.tax, 0.001);
            EXPECT_NEAR(nu479->GetAmount(Prov479F::LivingCost), c.livingCost, 0.001);
            EXPECT_NEAR(nu479->GetAmount(Prov479F::PoliticalContributionCredit), credit, 0.001);
            EXPECT_NEAR(T1Of(p).GetAmount(47900), c.livingCost + credit, 0.001);
            if (contributions == 0)
                refundWithout = T1Of(p).GetAmount(48400);
            else
                EXPECT_NEAR(T1Of(p).GetAmount(48400), refundWithout + credit, 0.001);
            const CString report = CheckReport(p);
            EXPECT_EQ(report.Find("political contribution"), -1) << report.c_str();
        }
    }
}

// The preparer's road with split income: the Ontario employee also receives
// 10,000 of other than eligible dividends (taxable 11,500) from a family
// corporation, all split income on the T1206, taxed federally on line
// 40424 (2,756.54) and on the ON428 on line 61510: 11,500 x 20.53% =
// 2,360.95. Taxable income stays 59,919.20 (line 23200 takes the split
// income off again):
//   Part A 2,217.25 + 16,013.20 x 9.15% (1,465.21) = 3,682.46
//   61500 (10,582 + 2,668.05 + 860.22) x 5.05% = 712.57
//   61520 11,500 x 3.2863% = 377.92
//   3,682.46 + 2,360.95 - 712.57 - 377.92 = 4,952.92; the surtax is worked
//   without the tax on split income (2,591.97: none); health premium 600
//   42800 = 5,552.92 (without the dividends 2,969.89 + 600 = 3,569.89)
// The return's checks no longer name the tax on split income.
TEST_F(ProvincialCreditLinesReturn, SplitIncomeIsTaxedOnTheOntarioFormAndNotReportedAsLeftOut)
{
    for (bool splitIncome : {false, true}) {
        SCOPED_TRACE(splitIncome ? "split income" : "none");
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, 9);
        if (splitIncome) {
            auto* t5 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT5, p.NewId(), 0)->slip);
            t5->SetLineAmount(10, 10000);
            t5->SetLineAmount(11, 11500);
            auto* t1206 = dynamic_cast<CFieldForm*>(p.GetForm(kFormT1206, true));
            ASSERT_NE(t1206, nullptr);
            t1206->SetAmount(1, 11500);
            t1206->SetAmount(71, 11500);
        }
        CFieldForm& on428 = FormOf(p, 24);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(T1Of(p).GetAmount(40424), splitIncome ? 2756.54 : 0.0, 0.001);
        EXPECT_NEAR(on428.GetLineAmount(61510), splitIncome ? 2360.95 : 0.0, 0.001);
        EXPECT_NEAR(on428.GetAmount(Prov428F::Surtax), 0.0, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(42800), splitIncome ? 5552.92 : 3569.89, 0.001);
        const CString report = CheckReport(p);
        EXPECT_EQ(report.Find("tax on split income"), -1) << report.c_str();
    }
}
