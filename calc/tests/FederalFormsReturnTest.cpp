// Federal forms filled as the preparer fills them, recalculated through the
// installed recalculation: each form's amounts reach the T1 line it feeds,
// worked out by hand from the 2019 CRA form.
#include <gtest/gtest.h>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/SummaryFields.h"

namespace {

using FederalFormReturn = RecalculatedReturnTest;

// An Ontario employee (T4 box 14 $60,000.05, CPP and EI at their maxima,
// $11,000 deducted) with a business whose permanent establishment is in
// Alberta: T2125 gross income $20,000, no expenses, postal code T2P 1J9.
// CPP is already at its maximum through employment, so the business adds
// no contributions.
//   15000 80,000.05; 22215 80.85; 23600 = 26000 = 79,919.20
//   35000 (12,069 + 2,668.05 + 860.22 + 1,222) = 16,819.27 x 15% = 2,522.89
//   tax 7,144.50 + (79,919.20 - 47,630) x 20.5% = 6,619.29 -> 13,763.79; 42000 = 11,240.90
//   T2203 Part 1: Alberta earns the business income 20,000.00; Ontario the
//     rest of net income 59,919.20; percentages 25.0252% and 74.9748%
//   44000: no income earned in Quebec, no abatement
//   42800, each province its share (the provincial modules):
//     AB: tax 79,919.20 x 10% = 7,991.92; credits (19,369 + 2,668.05 + 860.22)
//       = 22,897.27 x 10% = 2,289.73; basic tax 5,702.19 x 25.0252% = 1,426.99
//     ON: tax 43,906 x 5.05% + (79,919.20 - 43,906) x 9.15% = 2,217.25 + 3,295.21
//       = 5,512.46; credits 14,110.27 x 5.05% = 712.57; basic tax 4,799.89
//       x 74.9748% = 3,598.70 (no surtax on that share, below 4,740); health
//       premium of a resident above 72,600 of income: 750
//     42800 = 1,426.99 + 3,598.70 + 750 = 5,775.69
//   43500 = 11,240.90 + 5,775.69 = 17,016.59; 48500 = 17,016.59 - 11,000 = 6,016.59
TEST_F(FederalFormReturn, BusinessInTwoProvincesIsAllocatedOnTheT2203) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* business = dynamic_cast<CFieldForm*>(p.GetForm(125, true));
    business->SetText(1, "Calgary shop");
    business->SetText(60, "T2P 1J9");
    business->SetAmount(8299, 20000);
    auto* t2203 = dynamic_cast<CFieldForm*>(p.GetForm(156, true));
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    for (auto [line, amount] : {std::pair{15000, 80000.05}, {22215, 80.85}, {30800, 2668.05}, {31200, 860.22},
                                {23600, 79919.20}, {26000, 79919.20}, {33500, 16819.27}, {35000, 2522.89},
                                {42000, 11240.90}, {44000, 0.0}, {42800, 5775.69}, {43500, 17016.59},
                                {48400, 0.0}, {48500, 6016.59}})
        EXPECT_NEAR(t1.GetAmount(line), amount, 0.001) << "line " << line;
    EXPECT_NEAR(t2203->GetAmount(61, 1), 20000.00, 0.001);
    EXPECT_NEAR(t2203->GetAmount(61, 9), 59919.20, 0.001);
    EXPECT_NEAR(t2203->GetAmount(62, 1), 25.0252, 0.0001);
    EXPECT_NEAR(t2203->GetAmount(62, 9), 74.9748, 0.0001);
}

// T2209: an Ontario employee (as above, without the business) with a T5
// of $1,000 foreign interest (box 15) and the foreign tax withheld on it
// (box 16). Tax on income from property above 15% of it (150.00) is not
// creditable; it is deducted on line 23200.
//   15000 61,000.05; 23600 = 61,000.05 - 80.85 - the excess
//   tax on 23600: 7,144.50 + (23600 - 47,630) x 20.5%; 42900 = tax - 2,522.89
//   limit = 1,000 / 23600 x 42900; 40500 = lesser of the creditable tax and the limit
//   tax 100.00: excess 0; 23600 60,919.20; 42900 7,345.90; limit 120.58; credit 100.00; 42000 7,245.90
//   tax 149.99 and 150.00: excess 0; credit the limit 120.58; 42000 7,225.32
//   tax 150.01: excess 0.01; 23600 60,919.19; tax 9,868.78; 42900 7,345.89; credit 120.58; 42000 7,225.31
//   tax 250.00: excess 100.00; 23600 60,819.20; tax 9,848.29; 42900 7,325.40;
//     limit 1,000 / 60,819.20 x 7,325.40 = 120.45; 42000 7,204.95
struct ForeignTaxCase {
    const char* name;
    double box16;
    double l23200, l23600, l40500, l42000;
};

void PrintTo(const ForeignTaxCase& c, std::ostream* os) { *os << c.name; }

class ForeignTaxReturn : public FederalFormReturn, public ::testing::WithParamInterface<ForeignTaxCase> {};

TEST_P(ForeignTaxReturn, PropertyIncomeTaxAbove15PercentIsDeducted) {
    const ForeignTaxCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* t5 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT5, p.NewId(), 0)->slip);
    t5->SetLineAmount(15, 1000);
    t5->SetLineAmount(16, c.box16);
    dynamic_cast<CFieldForm*>(p.GetForm(35, true))->SetText(1, "United States");
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    for (auto [line, amount] : {std::pair{12100, 1000.0}, {15000, 61000.05}, {23200, c.l23200}, {23600, c.l23600},
                                {40500, c.l40500}, {42000, c.l42000}})
        EXPECT_NEAR(t1.GetAmount(line), amount, 0.001) << "line " << line;
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(t1.GetAmount(23200), c.l23200, 0.001) << "a second recalculation posts the excess once";
}

INSTANTIATE_TEST_SUITE_P(
    FifteenPercent, ForeignTaxReturn,
    ::testing::Values(ForeignTaxCase{"TaxBelowTheLimit", 100.00, 0, 60919.20, 100.00, 7245.90},
                      ForeignTaxCase{"CentBelow15Percent", 149.99, 0, 60919.20, 120.58, 7225.32},
                      ForeignTaxCase{"At15Percent", 150.00, 0, 60919.20, 120.58, 7225.32},
                      ForeignTaxCase{"CentAbove15Percent", 150.01, 0.01, 60919.19, 120.58, 7225.31},
                      ForeignTaxCase{"QuarterWithheld", 250.00, 100.00, 60819.20, 120.45, 7204.95}),
    [](const auto& info) { return std::string(info.param.name); });

// A T2209 for each of two countries: the slips name no country, so the
// first form takes the T5's foreign interest and tax and the credit is the
// one worked out above for tax of 100.00 (40500 100.00, 42000 7,245.90);
// the second form keeps only what is typed on it (nothing here).
TEST_F(FederalFormReturn, SlipForeignTaxIsCreditedWithSeveralCountries) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* t5 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT5, p.NewId(), 0)->slip);
    t5->SetLineAmount(15, 1000);
    t5->SetLineAmount(16, 100);
    auto* first = dynamic_cast<CFieldForm*>(p.InsertForm(kFormT2209, p.NewId(), true, 0, false)->form);
    auto* second = dynamic_cast<CFieldForm*>(p.InsertForm(kFormT2209, p.NewId(), true, 0, false)->form);
    first->SetText(1, "United States");
    second->SetText(1, "United Kingdom");
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        TaxData_T1New& t1 = T1Of(p);
        EXPECT_NEAR(t1.GetAmount(40500), 100.00, 0.001) << "pass " << pass;
        EXPECT_NEAR(t1.GetAmount(42000), 7245.90, 0.001) << "pass " << pass;
        EXPECT_NEAR(first->GetAmount(61), 1000, 0.001) << "pass " << pass;
        EXPECT_NEAR(second->GetAmount(61), 0, 0.001) << "pass " << pass;
    }
}

// T2209 on business income: the employee above with foreign business
// income of $1,000 and the foreign tax paid on it, from a T3 (boxes 24 and
// 33, which the CRA's T3 slip information puts on line 13500 and the T2209)
// or typed on the T2209. Business income tax has no 15% rule: all of it is
// creditable up to the limit.
//   13500 1,000; 15000 61,000.05; 23600 = 26000 60,919.20; 42900 7,345.90 (as above)
//   business limit = 1,000 / 60,919.20 x 7,345.90 = 120.58
//   tax 100.00: credit 100.00, 42000 7,245.90; tax 250.00: credit 120.58, 42000 7,225.32
// Typed on the T2209 alone (the income is on the T1 elsewhere, here nowhere):
//   23600 59,919.20, 42900 7,140.90; limit 1,000 / 59,919.20 x 7,140.90 = 119.18;
//   42000 7,021.72
// With T5 foreign interest of 1,000 and 100 of tax besides (T5 boxes 15, 16):
//   23600 61,919.20; tax 7,144.50 + 14,289.20 x 20.5% = 10,073.79; 42900 7,550.90
//   non-business limit 1,000 / 61,919.20 x 7,550.90 = 121.95, credit 100.00;
//   business limit the lesser of 121.95 and 7,550.90 - 100.00: credit 121.95
//   40500 221.95; 42000 7,328.95
struct ForeignBusinessCase {
    const char* name;
    bool onSlip;
    double tax;
    bool withInterest;
    double l15000, l23600, l40500, l42000;
};

void PrintTo(const ForeignBusinessCase& c, std::ostream* os) { *os << c.name; }

class ForeignBusinessTaxReturn : public FederalFormReturn, public ::testing::WithParamInterface<ForeignBusinessCase> {};

TEST_P(ForeignBusinessTaxReturn, BusinessIncomeTaxIsCreditedUpToTheLimit) {
    const ForeignBusinessCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* t2209 = dynamic_cast<CFieldForm*>(p.GetForm(kFormT2209, true));
    t2209->SetText(1, "United States");
    if (c.onSlip) {
        auto* t3 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT3, p.NewId(), 0)->slip);
        t3->SetLineAmount(24, 1000);
        t3->SetLineAmount(33, c.tax);
    } else {
        t2209->SetAmount(72, 1000);
        t2209->SetAmount(73, c.tax);
    }
    if (c.withInterest) {
        auto* t5 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT5, p.NewId(), 0)->slip);
        t5->SetLineAmount(15, 1000);
        t5->SetLineAmount(16, 100);
    }
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        TaxData_T1New& t1 = T1Of(p);
        for (auto [line, amount] : {std::pair{15000, c.l15000}, {23200, 0.0}, {23600, c.l23600},
                                    {40500, c.l40500}, {42000, c.l42000}})
            EXPECT_NEAR(t1.GetAmount(line), amount, 0.001) << "line " << line << ", pass " << pass;
        if (c.onSlip) {
            EXPECT_NEAR(t1.GetAmount(13500), 1000, 0.001) << "pass " << pass;
            EXPECT_NEAR(t1.GetAmount(13000), 0, 0.001) << "pass " << pass;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BusinessIncome, ForeignBusinessTaxReturn,
    ::testing::Values(ForeignBusinessCase{"SlipTaxBelowTheLimit", true, 100.00, false, 61000.05, 60919.20, 100.00, 7245.90},
                      ForeignBusinessCase{"SlipTaxAboveTheLimit", true, 250.00, false, 61000.05, 60919.20, 120.58, 7225.32},
                      ForeignBusinessCase{"TypedTaxAboveTheLimit", false, 250.00, false, 60000.05, 59919.20, 119.18, 7021.72},
                      ForeignBusinessCase{"BesideForeignInterest", true, 250.00, true, 62000.05, 61919.20, 221.95, 7328.95}),
    [](const auto& info) { return std::string(info.param.name); });

// T778 on a single parent's return: the employee as above (earned income
// 60,000.05, two-thirds 40,000.03), one child; line 21400 takes the lesser of
// the expenses and the child's limit, and net income falls by it
// (59,919.20 - 21400).
struct ChildCareCase {
    const char* name;
    int bornYear;
    bool disability, infirm;
    double expenses, l21400;
};

void PrintTo(const ChildCareCase& c, std::ostream* os) { *os << c.name; }

class ChildCareReturn : public FederalFormReturn, public ::testing::WithParamInterface<ChildCareCase> {};

TEST_P(ChildCareReturn, LimitOfTheChildReachesLine21400) {
    const ChildCareCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* t778 = dynamic_cast<CFieldForm*>(p.GetForm(13, true));
    t778->SetText(1, "Child");
    t778->SetDate(2, COleDateTime(c.bornYear, 3, 1, 0, 0, 0));
    t778->SetAmount(3, c.expenses);
    t778->SetFlag(72, c.disability);
    t778->SetFlag(73, c.infirm);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(p).GetAmount(21400), c.l21400, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(23600), 59919.20 - c.l21400, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ChildCareReturn,
    ::testing::Values(ChildCareCase{"Under7CentBelow", 2015, false, false, 7999.99, 7999.99},
                      ChildCareCase{"Under7CentAbove", 2015, false, false, 8000.01, 8000.00},
                      ChildCareCase{"Born2003CentAbove", 2003, false, false, 5000.01, 5000.00},
                      ChildCareCase{"Born2002NotInfirm", 2002, false, false, 5000.00, 0},
                      ChildCareCase{"Born2002Infirm", 2002, false, true, 5000.01, 5000.00},
                      ChildCareCase{"DisabilityCentBelow", 2000, true, false, 10999.99, 10999.99},
                      ChildCareCase{"DisabilityCentAbove", 2010, true, false, 11000.01, 11000.00}),
    [](const auto& info) { return std::string(info.param.name); });

// A couple in Ontario: the taxpayer employed as above, the spouse with a T4
// of $6,000 (CPP (6,000 - 3,500) x 5.1% = 127.50, EI 6,000 x 1.62% = 97.20);
// $8,000 paid for a child born in 2015, the spouse a student 10 weeks.
//   Spouse (lower net income), Part B: lesser of 8,000, 8,000 and two-thirds
//     of 6,000 = 4,000.00
//   Taxpayer (higher), Part C: Part B on own earned income 8,000 less the
//     spouse's 4,000 = 4,000, at most 10 weeks x $200 = 2,000.00;
//     23600 = 59,919.20 - 2,000 = 57,919.20
//   The taxpayer's summary shows that Part C claim as the higher-income
//   spouse's; the spouse's shows none (Part B stands on line 21400 alone).
TEST_F(FederalFormReturn, HigherIncomeSpouseClaimsOnlyTheWeeksOfPartC) {
    CTaxDataYear2004 ret;
    StartCouple(ret, 9);
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    T1Of(t).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    T1Of(s).SetDate(T1F::BirthDate, COleDateTime(1985, 6, 1, 0, 0, 0));
    for (CIndividualTaxData2004* p : {&t, &s})
        NoClimateActionIncentive(*p);
    AddT4(t, 60000.05, 2748.90, 860.22, 11000);
    AddT4(s, 6000, 127.50, 97.20, 0);
    for (CIndividualTaxData2004* p : {&t, &s}) {
        auto* t778 = dynamic_cast<CFieldForm*>(p->GetForm(13, true));
        t778->SetText(1, "Child");
        t778->SetDate(2, COleDateTime(2015, 3, 1, 0, 0, 0));
        t778->SetAmount(3, 8000);
    }
    auto* higher = dynamic_cast<CFieldForm*>(t.GetForm(13, false));
    higher->SetInt(74, 10);
    higher->SetAmount(75, 123);  // the other spouse's claim is taken from that return, not typed
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(higher->GetAmount(75), 4000.00, 0.001);
    EXPECT_NEAR(T1Of(s).GetAmount(21400), 4000.00, 0.001);
    EXPECT_NEAR(T1Of(t).GetAmount(21400), 2000.00, 0.001) << "not Part B's 8,000 a second time";
    EXPECT_NEAR(T1Of(t).GetAmount(23600), 57919.20, 0.001);
    EXPECT_TRUE(higher->GetFlag(31));
    EXPECT_NEAR(higher->GetAmount(81), 2000.00, 0.001);
    EXPECT_NEAR(dynamic_cast<CFieldForm*>(t.GetForm(93))->GetAmount(T1KSF::T778Claimant), 2000.00, 0.001)
        << "the claim, not the net income the spouses are compared on";
    EXPECT_EQ(dynamic_cast<CFieldForm*>(s.GetForm(93))->GetAmount(T1KSF::T778Claimant), 0.0);
}

// T1206: the employee as above also receives dividends from a family
// corporation, all of them split income. The split income leaves taxable
// income (line 23200) and is taxed at 33% on line 40424, less the dividend
// tax credit on it; line 40425 gives no second credit for those dividends.
//   Other than eligible: box 10 10,000, taxable 11,500; 33% = 3,795.00 less
//     9.0301% = 1,038.46: 40424 = 2,756.54
//   Eligible: box 24 10,000, taxable 13,800; 33% = 4,554.00 less 15.0198%
//     = 2,072.73: 40424 = 2,481.27
//   23600 = 26000 = 59,919.20 either way; 40400 = 9,663.79 + 40424;
//   42000 = 40400 - 2,522.89
struct SplitIncomeCase {
    const char* name;
    int actualBox, taxableBox;
    double taxable, l40424;
};

void PrintTo(const SplitIncomeCase& c, std::ostream* os) { *os << c.name; }

class SplitIncomeReturn : public FederalFormReturn, public ::testing::WithParamInterface<SplitIncomeCase> {};

TEST_P(SplitIncomeReturn, SplitIncomeIsTaxedOnceAt33Percent) {
    const SplitIncomeCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* t5 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT5, p.NewId(), 0)->slip);
    t5->SetLineAmount(c.actualBox, 10000);
    t5->SetLineAmount(c.taxableBox, c.taxable);
    auto* t1206 = dynamic_cast<CFieldForm*>(p.GetForm(29, true));
    t1206->SetAmount(1, c.taxable);
    t1206->SetAmount(c.actualBox == 24 ? 70 : 71, c.taxable);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    for (auto [line, amount] : {std::pair{15000, 60000.05 + c.taxable}, {23200, c.taxable}, {23600, 59919.20},
                                {26000, 59919.20}, {40424, c.l40424}, {40400, 9663.79 + c.l40424}, {40425, 0.0},
                                {42000, 9663.79 + c.l40424 - 2522.89}})
        EXPECT_NEAR(t1.GetAmount(line), amount, 0.001) << "line " << line;
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(t1.GetAmount(23200), c.taxable, 0.001) << "deducted once on a second recalculation";
}

INSTANTIATE_TEST_SUITE_P(
    Dividends, SplitIncomeReturn,
    ::testing::Values(SplitIncomeCase{"OtherThanEligible", 10, 11, 11500, 2756.54},
                      SplitIncomeCase{"Eligible", 24, 25, 13800, 2481.27}),
    [](const auto& info) { return std::string(info.param.name); });

// T2038(IND): the Ontario employee as above, tax otherwise payable (line
// 40600) 7,140.90, Ontario tax 3,569.89, $11,000 deducted. The credit
// reduces federal tax to nil at most; 40% of what is left of this year's
// credit on qualified property is refunded on line 45400.
//   qualified 8,000.00: 41200 7,140.90; unused 859.10; 45400 343.64;
//     43500 = 0 + 3,569.89; refund 11,000 + 343.64 - 3,569.89 = 7,773.75
//   qualified 7,140.89 (a cent below the tax): 41200 7,140.89; 42000 0.01; no refund
//   qualified 7,140.91 (a cent above): unused 0.01, 40% = 0.00
//   carried forward 8,000.00 from earlier years: 41200 7,140.90, no refund
struct InvestmentCreditCase {
    const char* name;
    DWORD field;
    double credit, l41200, l42000, l45400;
};

void PrintTo(const InvestmentCreditCase& c, std::ostream* os) { *os << c.name; }

class InvestmentCreditReturn : public FederalFormReturn, public ::testing::WithParamInterface<InvestmentCreditCase> {};

TEST_P(InvestmentCreditReturn, CreditAndRefund) {
    const InvestmentCreditCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    dynamic_cast<CFieldForm*>(p.GetForm(20, true))->SetAmount(c.field, c.credit);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    const double l43500 = c.l42000 + 3569.89;
    for (auto [line, amount] : {std::pair{40600, 7140.90}, {41200, c.l41200}, {42000, c.l42000}, {45400, c.l45400},
                                {43500, l43500}, {48400, 11000 + c.l45400 - l43500}})
        EXPECT_NEAR(t1.GetAmount(line), amount, 0.001) << "line " << line;
}

INSTANTIATE_TEST_SUITE_P(
    PartsBAndC, InvestmentCreditReturn,
    ::testing::Values(InvestmentCreditCase{"QualifiedAboveTheTax", 70, 8000.00, 7140.90, 0, 343.64},
                      InvestmentCreditCase{"CentBelowTheTax", 70, 7140.89, 7140.89, 0.01, 0},
                      InvestmentCreditCase{"CentAboveTheTax", 70, 7140.91, 7140.90, 0, 0},
                      InvestmentCreditCase{"CarriedForwardIsNotRefunded", 1, 8000.00, 7140.90, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A couple in Ontario, both with low incomes: each could claim line 30300
// for the other, but the 2019 guide says both cannot. The spouse with the
// higher net income (the larger claim) claims; with equal incomes the
// taxpayer does.
//   T4 8,000: CPP (8,000 - 3,500) x 5.1% = 229.50, EI 129.60; 23600 = 8,000 - 6.75 = 7,993.25
//   T4 5,000: CPP 76.50, EI 81.00; 23600 = 5,000 - 2.25 = 4,997.75
//   the 8,000 earner claims 12,069 - 4,997.75 = 7,071.25; the other nothing
//   both 5,000: the taxpayer claims 12,069 - 4,997.75 = 7,071.25
struct SpouseAmountCase {
    const char* name;
    double taxpayerIncome, taxpayerCpp, taxpayerEi, spouseIncome, spouseCpp, spouseEi;
    double taxpayer30300, spouse30300;
};

void PrintTo(const SpouseAmountCase& c, std::ostream* os) { *os << c.name; }

class SpouseAmountReturn : public FederalFormReturn, public ::testing::WithParamInterface<SpouseAmountCase> {};

TEST_P(SpouseAmountReturn, OnlyOneSpouseClaimsTheOther) {
    const SpouseAmountCase& c = GetParam();
    CTaxDataYear2004 ret;
    StartCouple(ret, 9);
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    T1Of(t).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    T1Of(s).SetDate(T1F::BirthDate, COleDateTime(1982, 6, 1, 0, 0, 0));
    for (CIndividualTaxData2004* p : {&t, &s}) {
        NoClimateActionIncentive(*p);
        dynamic_cast<CFieldForm*>(p->GetForm(6, true))->SetFlag(1, true);
    }
    AddT4(t, c.taxpayerIncome, c.taxpayerCpp, c.taxpayerEi, 0);
    AddT4(s, c.spouseIncome, c.spouseCpp, c.spouseEi, 0);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(t).GetAmount(30300), c.taxpayer30300, 0.001);
    EXPECT_NEAR(T1Of(s).GetAmount(30300), c.spouse30300, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    LowIncomes, SpouseAmountReturn,
    ::testing::Values(SpouseAmountCase{"TaxpayerHigher", 8000, 229.50, 129.60, 5000, 76.50, 81.00, 7071.25, 0},
                      SpouseAmountCase{"SpouseHigher", 5000, 76.50, 81.00, 8000, 229.50, 129.60, 0, 7071.25},
                      SpouseAmountCase{"EqualIncomes", 5000, 76.50, 81.00, 5000, 76.50, 81.00, 7071.25, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Form T1172: the RRSP deduction lowers the accumulated income payments of
// the plans the person subscribed to, never those of other plans, which are
// taxed in full; the tax reaches line 41800 (20%, 12% in Quebec).
TEST_F(FederalFormReturn, AccumulatedIncomePaymentsOfOtherPlansAreTaxedInFull) {
    const struct {
        const char* name;
        int province;
        double own, rrsp, other, tax;
    } cases[] = {
        {"OwnAndOtherPlans", 9, 5000, 2000, 1000.50, 800.10},      // (3,000 + 1,000.50) x 20%
        {"DeductionBeyondOwnPayments", 9, 1000, 3000, 2000, 400},  // 2,000 x 20%
        {"OtherPlansOnlyInQuebec", 11, 0, 0, 2500, 300},           // 2,500 x 12%
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        StartTaxpayer(ret, c.province);
        CIndividualTaxData2004& p = ret.Taxpayer();
        auto* t1172 = dynamic_cast<CFieldForm*>(p.GetForm(17, true));
        t1172->SetAmount(1, c.own);
        t1172->SetAmount(2, c.rrsp);
        t1172->SetAmount(3, c.other);
        for (int pass = 1; pass <= 2; ++pass) {
            RecalculateReturn(ret, -1, nullptr);
            EXPECT_NEAR(t1172->GetAmount(41800), c.tax, 0.001) << "pass " << pass;
            EXPECT_NEAR(T1Of(p).GetAmount(41800), c.tax, 0.001) << "pass " << pass;
        }
    }
}

// Form RC383: the contributions made from tax-exempt income, typed on the
// form, may not exceed the exempt income the T90 takes from the T4's box 71;
// the checks name the excess after recalculation.
TEST_F(FederalFormReturn, ExemptContributionsOfTheRC383AreHeldAgainstTheT90) {
    const struct {
        double contributions;
        bool named;
    } cases[] = {{3000, true}, {2000, false}, {1999.99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contributions);
        CTaxDataYear2004 ret;
        CFieldForm* t4 = nullptr;
        CIndividualTaxData2004& p = StartEmployee(ret, 9, &t4);
        t4->SetAmount(71, 2000);
        FormOf(p, kFormRC383).SetAmount(1, c.contributions);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(FormOf(p, kFormRC383).GetAmount(2), c.contributions, 0.001);
        EXPECT_EQ(ChecksName(p, 54194), c.named);
    }
}

}  // namespace

namespace {

using SlipAndInvestmentReturn = RecalculatedReturnTest;

// An Ontario employee of a relative: the slip (Ontario, $30,000) is exempt
// from EI, yet the employer deducted $486 of premiums; CPP applies,
// (30,000 - 3,500) x 4.95% = 1,311.75. A second slip from work in Quebec
// ($5,000) is exempt from QPP and EI. The preparer adds the T2204.
//   T2204: every T4 slip is exempt, insurable earnings nil, premium payable
//     0: 31200 = 0, and the whole 486.00 is overpaid (45000)
//   Schedule 8 (CPP contributions of a resident outside Quebec): one slip
//     with CPP, one other slip (the Quebec slip without CPP or QPP)
TEST_F(SlipAndInvestmentReturn, PremiumsDeductedOnSlipsAllExemptFromEIAreRefunded) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, 9);
    CIndividualTaxData2004& p = ret.Taxpayer();
    T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(p);
    constexpr DWORD kProvinceOfEmployment = 10, kCppExempt = 4, kEiExempt = 5;
    CFieldForm* family = AddT4(p, 30000, 1311.75, 486, 3000);
    family->SetLineAmount(24, 0);
    family->SetInt(kProvinceOfEmployment, 9);
    family->SetInt(kEiExempt, 1);
    CFieldForm* quebec = AddT4(p, 5000, 0, 0, 500);
    for (int box : {24, 26}) quebec->SetLineAmount(box, 0);
    quebec->SetInt(kProvinceOfEmployment, 11);
    quebec->SetInt(kCppExempt, 1);
    quebec->SetInt(kEiExempt, 1);
    CFieldForm& t2204 = FormOf(p, 23);
    RecalculateReturn(ret, -1, nullptr);

    EXPECT_TRUE(t2204.GetFlag(60)) << "every T4 slip is exempt from EI";
    EXPECT_NEAR(t2204.GetAmount(45000), 486.00, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(31200), 0.0, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(45000), 486.00, 0.001);
    auto* sch8 = dynamic_cast<CFieldForm*>(p.GetForm(150));
    ASSERT_NE(sch8, nullptr);
    EXPECT_EQ(sch8->GetInt(63), 1) << "slips with CPP";
    EXPECT_EQ(sch8->GetInt(64), 1) << "other slips";
}

// The employee (T4 $60,000.05 as above) also holds interest of $1,000 (T5
// box 13), pays $900 of carrying charges (Schedule 4, line 22100), has a
// 50% share as a limited partner in a business partnership that lost
// $8,000, and sold qualified small business corporation shares at a
// $30,000 gain (Schedule 3, line 10700). The T936 and the T657 are added.
//   12200 = -4,000; 12100 = 1,000; 12700 = 15,000
//   15000 = 60,000.05 + 1,000 + 15,000 - 4,000 = 72,000.05
//   23600 = 72,000.05 - 80.85 (CPP enhancement) - 900 = 71,019.20
//   T936 Part 1: line 1 900 (22100), line 3 4,000 (the partnership loss):
//     line A 4,900; Part 2: line 8 1,000 (12000 + 12100), line 13 0 (every
//     taxable gain is eligible): line B 1,000; CNIL 4,900 - 1,000 = 3,900.00
//   T657: lines 1 and 3 30,000, line 4 15,000; lines 5, 7 and 8 15,000;
//     annual gains limit (line 14) 15,000; cumulative gains limit 15,000 -
//     0 - CNIL 3,900 = 11,100.00; line 25400 = 11,100.00 (the CNIL keeps
//     3,900 of the gain from the deduction)
//   26000 = 71,019.20 - 11,100 = 59,919.20
TEST_F(SlipAndInvestmentReturn, LimitedPartnershipLossAndCarryingChargesCutTheCapitalGainsDeduction) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* t5 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT5, p.NewId(), 0)->slip);
    t5->SetLineAmount(13, 1000);
    FormOf(p, 5).SetAmount(22100, 900);
    CFieldForm& partnership = FormOf(p, 38);
    partnership.SetInt(2, 2);
    partnership.SetFlag(17, true);
    partnership.SetAmount(12, 50);
    partnership.SetAmount(16, -8000);
    FormOf(p, 4).SetAmount(10700, 30000);
    CFieldForm& t936 = FormOf(p, 32);
    CFieldForm& t657 = FormOf(p, 40);
    RecalculateReturn(ret, -1, nullptr);

    TaxData_T1New& t1 = T1Of(p);
    for (auto [line, amount] : {std::pair{12200, -4000.0}, {12100, 1000.0}, {12700, 15000.0}, {15000, 72000.05},
                                {23600, 71019.20}, {25400, 11100.0}, {26000, 59919.20}})
        EXPECT_NEAR(t1.GetAmount(line), amount, 0.001) << "line " << line;
    EXPECT_NEAR(t936.GetAmount(12), 4000.00, 0.001) << "line 3: the limited partnership loss";
    EXPECT_NEAR(t936.GetAmount(17), 4900.00, 0.001);
    EXPECT_NEAR(t936.GetAmount(25), 1000.00, 0.001);
    EXPECT_NEAR(t936.GetAmount(2), 3900.00, 0.001);
    EXPECT_NEAR(t657.GetAmount(27), 3900.00, 0.001) << "the T657 takes the T936's CNIL";
    EXPECT_NEAR(t657.GetAmount(23), 15000.00, 0.001);
    EXPECT_NEAR(t657.GetAmount(29), 11100.00, 0.001);
}

// The T1135 files the given name and the middle names apart: the first
// name "Mary Ann" of the T1 is "Mary" and "Ann", and follows the T1 when the
// preparer changes it after adding the statement.
TEST_F(SlipAndInvestmentReturn, ForeignPropertyStatementSplitsTheFirstNameAsTheT1HoldsIt) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    T1Of(p).SetText(T1F::FirstName, "Mary Ann");
    auto* t1135 = dynamic_cast<CFieldForm*>(p.InsertForm(kFormT1135, p.NewId(), true, 0, true)->form);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_EQ(t1135->GetText(T1135F::FirstName), "Mary");
    EXPECT_EQ(t1135->GetText(T1135F::RestOfName), "Ann");

    T1Of(p).SetText(T1F::FirstName, " Jo ");
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_EQ(t1135->GetText(T1135F::FirstName), "Jo");
    EXPECT_EQ(t1135->GetText(T1135F::RestOfName), "") << "no middle name left over from the earlier name";
}

}  // namespace
