// Whole 2019 returns worked out by hand from the CRA forms, recalculated
// through the installed recalculation with the real form library and
// provincial modules. Each employee has one T4: box 14 $60,000.05 (chosen
// so that no provincial line falls on a half cent), CPP and EI at their
// 2019 maxima, $11,000 income tax deducted.
//
// Common federal part (T1 and Schedule 1, 2019):
//   CPP on employment: maximum $2,748.90 = base 4.95% + enhanced 0.15%
//     of (57,400 - 3,500); enhanced contribution 53,900 x 0.15% = 80.85 (line 22215),
//     base contribution 2,748.90 - 80.85 = 2,668.05 (line 30800)
//   EI premiums: maximum 53,100 x 1.62% = 860.22 (line 31200)
//   15000 total income       60,000.05
//   23600 net income          60,000.05 - 80.85 = 59,919.20 = 26000
//   35000 credits             (12,069 + 2,668.05 + 860.22 + 1,222) = 16,819.27 x 15% = 2,522.89
//   tax on 59,919.20          47,630 x 15% = 7,144.50 + (59,919.20 - 47,630) x 20.5% = 2,519.29 -> 9,663.79
//   42000 net federal tax     9,663.79 - 2,522.89 = 7,140.90
#include <gtest/gtest.h>

#include <string>

#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"
#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/SummaryFields.h"
#include "model/tests/CoupleTestSupport.h"
#include "platform/forms/CalcTrace.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/WizardData.h"

namespace {


// Lines of one person's return.
struct Lines {
    double l15000, l23600, l26000, l35000, l42000, l42800, l43500, l48400, l48500;
};

void ExpectLines(TaxData_T1New& t1, const Lines& want) {
    const std::pair<int, double> lines[] = {{15000, want.l15000}, {23600, want.l23600}, {26000, want.l26000},
                                            {35000, want.l35000}, {42000, want.l42000}, {42800, want.l42800},
                                            {43500, want.l43500}, {48400, want.l48400}, {48500, want.l48500}};
    ExpectAmounts(t1, lines);
}

using WholeReturnTest = RecalculatedReturnTest;

struct ProvinceCase {
    const char* name;
    int province;
    double l42800, l43500, l48400, l48500;
    double l47900 = 0;  // form 479 credits
};

void PrintTo(const ProvinceCase& c, std::ostream* os) { *os << c.name; }

class SingleEmployeeReturn : public WholeReturnTest, public ::testing::WithParamInterface<ProvinceCase> {};

TEST_P(SingleEmployeeReturn, LinesToTheCent) {
    const ProvinceCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, c.province);
    RecalculateReturn(ret, -1, nullptr);
    ExpectLines(T1Of(p), {60000.05, 59919.20, 59919.20, 2522.89, 7140.90, c.l42800, c.l43500, c.l48400, c.l48500});
    EXPECT_NEAR(T1Of(p).GetAmount(47900), c.l47900, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Provinces, SingleEmployeeReturn,
    ::testing::Values(
        // ON428: tax 43,906 x 5.05% + (59,919.20 - 43,906) x 9.15% = 2,217.25 + 1,465.21 = 3,682.46;
        // credits (10,582 + 2,668.05 + 860.22) = 14,110.27 x 5.05% = 712.57; basic tax 2,969.89;
        // no surtax (below 4,740), no tax reduction (498 < tax), no LIFT credit
        // (850 - 10% x 29,919.20 < 0); health premium 450 + 25% x (59,919.20 - 48,000),
        // at most 600; 42800 = 2,969.89 + 600 = 3,569.89; 43500 = 7,140.90 + 3,569.89 = 10,710.79;
        // refund 11,000 - 10,710.79 = 289.21
        ProvinceCase{"Ontario", 9, 3569.89, 10710.79, 289.21, 0},
        // BC428: tax 40,707 x 5.06% + (59,919.20 - 40,707) x 7.7% = 2,059.77 + 1,479.34 = 3,539.11;
        // credits (10,682 + 2,668.05 + 860.22) = 14,210.27 x 5.06% = 719.04; basic tax 2,820.07;
        // BC tax reduction 464 - 3.56% x (59,919.20 - 20,668) < 0;
        // 43500 = 7,140.90 + 2,820.07 = 9,960.97; refund 11,000 - 9,960.97 = 1,039.03
        ProvinceCase{"BritishColumbia", 2, 2820.07, 9960.97, 1039.03, 0},
        // AB428: tax 59,919.20 x 10% = 5,991.92; credits (19,369 + 2,668.05 + 860.22) = 22,897.27
        // x 10% = 2,289.73; 42800 = 3,702.19; 43500 = 7,140.90 + 3,702.19 = 10,843.09;
        // refund 11,000 - 10,843.09 = 156.91
        ProvinceCase{"Alberta", 1, 3702.19, 10843.09, 156.91, 0},
        // NU428: tax 45,414 x 4% + (59,919.20 - 45,414) x 7% = 1,816.56 + 1,015.36 = 2,831.92;
        // credits (16,000 + 2,668.05 + 860.22) = 19,528.27 x 4% = 781.13; 42800 = 2,050.79;
        // NU479: adjusted net income 59,919.20 x 2% = 1,198.38 (below the 1,500 maximum) = 47900;
        // 43500 = 7,140.90 + 2,050.79 = 9,191.69; refund 11,000 + 1,198.38 - 9,191.69 = 3,006.69
        ProvinceCase{"Nunavut", 8, 2050.79, 9191.69, 3006.69, 0, 1198.38},
        // NT428: tax 43,137 x 5.9% + (59,919.20 - 43,137) x 8.6% = 2,545.08 + 1,443.27 = 3,988.35;
        // credits (14,811 + 2,668.05 + 860.22) = 18,339.27 x 5.9% = 1,082.02; 42800 = 2,906.33;
        // NT479: 12,000 x 2.6% (312) + 36,000 x 1.25% (450) + 11,919.20 x 1% (119.19) = 881.19,
        // no supplement (350 is less than the credit) = 47900;
        // 43500 = 7,140.90 + 2,906.33 = 10,047.23; refund 11,000 + 881.19 - 10,047.23 = 1,833.96
        ProvinceCase{"NorthwestTerritories", 7, 2906.33, 10047.23, 1833.96, 0, 881.19},
        // MB428: tax 32,670 x 10.8% + (59,919.20 - 32,670) x 12.75% = 3,528.36 + 3,474.27 = 7,002.63;
        // credits (9,626 + 2,668.05 + 860.22) = 13,154.27 x 10.8% = 1,420.66; 42800 = 5,581.97;
        // MB479 personal tax credit 195 less 1% of 59,919.20 (599.19): 0;
        // 43500 = 7,140.90 + 5,581.97 = 12,722.87; owing 12,722.87 - 11,000 = 1,722.87
        ProvinceCase{"Manitoba", 3, 5581.97, 12722.87, 0, 1722.87, 0},
        // SK428: tax 45,225 x 10.5% + (59,919.20 - 45,225) x 12.5% = 4,748.63 + 1,836.78 = 6,585.41
        // (each column rounded to the cent: 4,748.625 and 1,836.775);
        // credits (16,065 + 2,668.05 + 860.22) = 19,593.27 x 10.5% = 2,057.29; 42800 = 4,528.12;
        // 43500 = 7,140.90 + 4,528.12 = 11,669.02; owing 669.02
        ProvinceCase{"Saskatchewan", 12, 4528.12, 11669.02, 0, 669.02},
        // NS428: tax 29,590 x 8.79% + 29,590 x 14.95% + (59,919.20 - 59,180) x 16.67% = 7,147.89;
        // 58040 8,481 + (3,000 - 6% x (59,919.20 - 25,000)) = 9,385.85; credits (9,385.85 + 2,668.05
        // + 860.22) = 12,914.12 x 8.79% = 1,135.15; no low-income reduction (income above 21,000);
        // 42800 = 6,012.74; 43500 = 13,153.64; owing 2,153.64
        ProvinceCase{"NovaScotia", 6, 6012.74, 13153.64, 0, 2153.64},
        // NB428: tax 42,592 x 9.68% + (59,919.20 - 42,592) x 14.82% = 4,122.91 + 2,567.89 = 6,690.80;
        // credits (10,264 + 2,668.05 + 860.22) = 13,792.27 x 9.68% = 1,335.09; 42800 = 5,355.71;
        // 43500 = 12,496.61; owing 1,496.61
        ProvinceCase{"NewBrunswick", 4, 5355.71, 12496.61, 0, 1496.61},
        // PE428: tax 31,984 x 9.8% + (59,919.20 - 31,984) x 13.8% = 3,134.43 + 3,855.06 = 6,989.49;
        // credits (9,160 + 2,668.05 + 860.22) = 12,688.27 x 9.8% = 1,243.45; no surtax (below 12,500),
        // low-income reduction 350 - 5% x (59,919.20 - 17,000) is nil; 42800 = 5,746.04;
        // 43500 = 12,886.94; owing 1,886.94
        ProvinceCase{"PrinceEdwardIsland", 10, 5746.04, 12886.94, 0, 1886.94},
        // YT428: tax 47,630 x 6.4% + (59,919.20 - 47,630) x 9% = 3,048.32 + 1,106.03 = 4,154.35;
        // credits (12,069 + 2,668.05 + 860.22 + Canada employment amount 1,222 on line 58310)
        // = 16,819.27 x 6.4% = 1,076.43; 42800 = 3,077.92; 43500 = 10,218.82; refund 781.18
        ProvinceCase{"Yukon", 13, 3077.92, 10218.82, 781.18, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The low-income worker of the Schedule 6 returns below: born 1 June 1990,
// one T4 of $15,000 with CPP (586.50), EI (243.00) and $500 income tax
// deducted, claiming the benefit; gives the person's Schedule 6.
CFieldForm& AddLowIncomeWork(CIndividualTaxData2004& p) {
    dynamic_cast<CFieldForm*>(p.GetForm(1))->SetDate(T1F::BirthDate, COleDateTime(1990, 6, 1, 0, 0, 0));
    AddT4(p, 15000, 586.50, 243.00, 500);
    return *dynamic_cast<CFieldForm*>(p.GetForm(119, true));
}

// The disability supplement of the Canada workers benefit falls with the
// family's adjusted net income. An Ontario worker claiming the disability
// amount (T4 box 14 $15,000, as below: 23600 14,982.75) whose spouse has a
// pension of $25,017.25 (T4A box 016) and no working income:
//   family working income 15,000; family adjusted net income 40,000.00
//   basic amount: 26% x (15,000 - 3,000) = 3,120, at most 2,335, less
//     12% x (40,000 - 17,025) = 2,757: nil
//   supplement: 26% x (15,000 - 1,150) = 3,601, at most 700, less
//     12% x (40,000 - 36,483) = 422.04: 277.96 = 45300
// The same worker without a spouse: basic 1,355 - 12% x (14,982.75 - 12,820)
//   = 1,095.47; supplement 700 (own income below 24,111); 45300 1,795.47
TEST_F(WholeReturnTest, DisabilitySupplementFallsWithTheFamilysNetIncome) {
    for (const bool couple : {true, false}) {
        SCOPED_TRACE(couple ? "couple" : "single");
        CTaxDataYear2004 ret;
        if (couple)
            StartCouple(ret, 9);
        else
            StartTaxpayer(ret, 9);
        CIndividualTaxData2004& p = ret.Taxpayer();
        CFieldForm& sch6 = AddLowIncomeWork(p);
        T1Of(p).SetFlag(T1F::DisabilityClaim, true);
        if (couple) {
            sch6.SetInt(1, 1);  // an eligible spouse
            CIndividualTaxData2004& s = ret.Spouse();
            T1Of(s).SetDate(T1F::BirthDate, COleDateTime(1970, 6, 1, 0, 0, 0));
            dynamic_cast<CFieldForm*>(s.InsertSlip(kSlipT4A, s.NewId(), 0)->slip)->SetLineAmount(16, 25017.25);
        }
        for (int pass = 1; pass <= 2; ++pass) {
            RecalculateReturn(ret, -1, nullptr);
            EXPECT_NEAR(T1Of(p).GetAmount(23600), 14982.75, 0.001) << "pass " << pass;
            EXPECT_NEAR(T1Of(p).GetAmount(45300), couple ? 277.96 : 1795.47, 0.001) << "pass " << pass;
        }
    }
}

// A low-income worker in British Columbia claiming the Canada workers
// benefit (Schedule 6), T4 box 14 $15,000, $500 income tax deducted.
//   CPP (15,000 - 3,500) x 5.1% = 586.50; enhanced 11,500 x 0.15% = 17.25 (22215); base 569.25 (30800)
//   EI 15,000 x 1.62% = 243.00 (31200)
//   15000 15,000.00; 23600 = 26000 = 15,000 - 17.25 = 14,982.75
//   35000 (12,069 + 569.25 + 243 + 1,222) = 14,103.25 x 15% = 2,115.49
//   tax 14,982.75 x 15% = 2,247.41; 42000 = 2,247.41 - 2,115.49 = 131.92
//   BC428: tax 14,982.75 x 5.06% = 758.13; credits (10,682 + 569.25 + 243) = 11,494.25 x 5.06% = 581.61;
//     basic tax 176.52, BC tax reduction 464 (income below 20,668) takes it to 0: 42800 = 0
//   CWB (single): working income 15,000: 26% x (15,000 - 3,000) = 3,120, at most 1,355;
//     less 12% x (14,982.75 - 12,820) = 259.53: 45300 = 1,095.47
//   43500 = 131.92; credits 500 + 1,095.47 = 1,595.47; refund 1,595.47 - 131.92 = 1,463.55
TEST_F(WholeReturnTest, LowIncomeWorkerWithTheCanadaWorkersBenefit) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, 2);
    CIndividualTaxData2004& p = ret.Taxpayer();
    AddLowIncomeWork(p);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(p).GetAmount(45300), 1095.47, 0.001);
    ExpectLines(T1Of(p), {15000, 14982.75, 14982.75, 2115.49, 131.92, 0, 131.92, 1463.55, 0});
}

// The same worker, a full-time student for more than 13 weeks of 2019 with
// no eligible dependant: no basic amount, so no benefit and a refund of
// 500 - 131.92 = 368.08.
TEST_F(WholeReturnTest, FullTimeStudentWithoutDependantGetsNoWorkersBenefit) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, 2);
    CIndividualTaxData2004& p = ret.Taxpayer();
    AddLowIncomeWork(p).SetInt(5, 1);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_EQ(T1Of(p).GetAmount(45300), 0);
    EXPECT_NEAR(T1Of(p).GetAmount(48400), 368.08, 0.001);
}

// The same worker living in Alberta or Nunavut, whose benefit has the
// province's own figures; the federal part is the same (42000 = 131.92).
//   Alberta: (15,000 - 2,760) x 21% = 2,570.40, at most 1,453;
//     less 12% x (14,982.75 - 13,200) = 213.93: 45300 = 1,239.07
//     AB428: 14,982.75 x 10% = 1,498.28 less (19,369 + 569.25 + 243) x 10%
//     = 2,018.13: 42800 = 0; refund 500 + 1,239.07 - 131.92 = 1,607.15
//   Nunavut: (15,000 - 6,000) x 10% = 900 (maximum 1,065); adjusted net
//     income below 21,250, so no reduction: 45300 = 900
TEST_F(WholeReturnTest, LowIncomeWorkerGetsTheWorkersBenefitOfAlbertaOrNunavut) {
    struct Case {
        int province;
        double l45300;
    } cases[] = {{1, 1239.07}, {8, 900.00}};
    for (const Case& c : cases) {
        CTaxDataYear2004 ret;
        StartTaxpayer(ret, c.province);
        CIndividualTaxData2004& p = ret.Taxpayer();
        AddLowIncomeWork(p);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(T1Of(p).GetAmount(45300), c.l45300, 0.001) << c.province;
        EXPECT_NEAR(T1Of(p).GetAmount(42000), 131.92, 0.001) << c.province;
        if (c.province == 1)
            ExpectLines(T1Of(p), {15000, 14982.75, 14982.75, 2115.49, 131.92, 0, 131.92, 1607.15, 0});
    }
}

// The same earnings in Quebec (QPP (15,000 - 3,500) x 5.55% = 638.25, of
// which 11,500 x 0.15% = 17.25 on line 22215; EI at 1.25% = 187.50):
// adjusted net income 14,982.75.
//   CWB (QC, single): (15,000 - 2,400) x 27.4% = 3,452.40, at most 2,279.68;
//     less 20% x (14,982.75 - 12,060) = 584.55: 45300 = 1,695.13
TEST_F(WholeReturnTest, LowIncomeWorkerGetsQuebecsWorkersBenefit) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, 11);
    CIndividualTaxData2004& p = ret.Taxpayer();
    T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1990, 6, 1, 0, 0, 0));
    AddQuebecT4(p, 15000, 638.25, 187.50, 78.90, 500);
    p.GetForm(119, true);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(p).GetAmount(22215), 17.25, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(23600), 14982.75, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(45300), 1695.13, 0.001);
}

// An Alberta couple: the taxpayer employed (T4 box 14 $60,000.05, CPP and
// EI at their maxima, $11,000 deducted), the spouse 66 years old without
// income. The taxpayer claims the spouse amount and, on Schedule 2, the
// spouse's unused age amount.
//   Spouse: net and taxable income 0; age amount 7,494 (income below 37,790)
//   Schedule 2: 7,494 less (spouse's taxable income 0 - own credits 12,069, nil) = 7,494 (32600)
//   Taxpayer federal: 30300 spouse amount 12,069 - 0 = 12,069
//     35000 (12,069 + 12,069 + 2,668.05 + 860.22 + 1,222 + 7,494) = 36,382.27 x 15% = 5,457.34
//     42000 = 9,663.79 - 5,457.34 = 4,206.45
//   AB(S2), from the spouse's return: the spouse's age amount 5,397 less (taxable income 0 - own
//     credits 19,369, nil) = 5,397 (58640)
//   AB428: tax 5,991.92; credits 19,369 + spouse 19,369 + 2,668.05 + 860.22 + 5,397
//     = 47,663.27 x 10% = 4,766.33; 42800 = 5,991.92 - 4,766.33 = 1,225.59
//   43500 = 4,206.45 + 1,225.59 = 5,432.04; refund 11,000 - 5,432.04 = 5,567.96
//   Spouse: 35000 (12,069 + 7,494) = 19,563 x 15% = 2,934.45; no tax
TEST_F(WholeReturnTest, CoupleWithSpouseAmountAndScheduleTwoTransfer) {
    CTaxDataYear2004 ret;
    StartCouple(ret, 1);
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    T1Of(t).SetDate(T1F::BirthDate, COleDateTime(1970, 6, 1, 0, 0, 0));
    T1Of(s).SetDate(T1F::BirthDate, COleDateTime(1953, 6, 1, 0, 0, 0));
    for (CIndividualTaxData2004* p : {&t, &s})
        NoClimateActionIncentive(*p);
    AddT4(t, 60000.05, 2748.90, 860.22, 11000);
    t.GetForm(3, true);
    auto* sch5 = dynamic_cast<CFieldForm*>(t.GetForm(6, true));
    sch5->SetFlag(1, true);
    RecalculateReturn(ret, -1, nullptr);
    auto* abS2 = dynamic_cast<CFieldForm*>(t.GetForm(TransferFormOf(1)));
    ASSERT_NE(abS2, nullptr) << "stage 0 adds the provincial transfer form";
    EXPECT_NEAR(abS2->GetLineAmount(59020), 5397, 0.001);
    EXPECT_NEAR(abS2->GetLineAmount(58640), 5397, 0.001);
    EXPECT_NEAR(T1Of(t).GetAmount(30300), 12069, 0.001);
    EXPECT_NEAR(T1Of(t).GetAmount(32600), 7494, 0.001);
    ExpectLines(T1Of(t), {60000.05, 59919.20, 59919.20, 5457.34, 4206.45, 1225.59, 5432.04, 5567.96, 0});
    ExpectLines(T1Of(s), {0, 0, 0, 2934.45, 0, 0, 0, 0, 0});
    // Only the taxpayer claims the spouse amount and the transfer.
    EXPECT_EQ(CoupleCrossChecks(ret), std::vector<std::string>{});
}

// The summary page shows the spouse amount the return claims. An Ontario
// couple: the taxpayer employed as above, the spouse with $500 of other
// income (T4A box 028), so net income 500.
//   30300 = 12,069 - 500 = 11,569; the summary's "Spouse amount claimed" 11,569
//   The spouse claims none: their summary shows 0.
TEST_F(WholeReturnTest, TheSummaryShowsTheSpouseAmountOfLine30300) {
    CTaxDataYear2004 ret;
    StartCouple(ret, 9);
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    T1Of(t).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    T1Of(s).SetDate(T1F::BirthDate, COleDateTime(1982, 6, 1, 0, 0, 0));
    AddT4(t, 60000.05, 2748.90, 860.22, 11000);
    dynamic_cast<CFieldForm*>(s.InsertSlip(kSlipT4A, s.NewId(), 0)->slip)->SetLineAmount(28, 500);
    dynamic_cast<CFieldForm*>(t.GetForm(6, true))->SetFlag(1, true);
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(T1Of(s).GetAmount(23600), 500, 0.001) << "pass " << pass;
        EXPECT_NEAR(T1Of(t).GetAmount(30300), 11569, 0.001) << "pass " << pass;
        EXPECT_NEAR(FormOf(t, 93).GetAmount(T1KSF::SpouseAmount), 11569, 0.001) << "pass " << pass;
        EXPECT_NEAR(FormOf(s, 93).GetAmount(T1KSF::SpouseAmount), 0, 0.001) << "pass " << pass;
    }
}

// Each summary's provincial block is written once per fill, from its own
// person's module, and follows the return when an amount changes: the
// taxable income (row 0) and line 42800 (row 9) of the person's own T1.
TEST_F(WholeReturnTest, EachSummaryCarriesItsOwnProvincialBlock) {
    CTaxDataYear2004 ret;
    StartCouple(ret, 9);
    CFieldForm* t4 = nullptr;
    for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()}) {
        T1Of(*p).SetDate(T1F::BirthDate, COleDateTime(1981, 6, 1, 0, 0, 0));
        CFieldForm* slip = AddT4(*p, 30000, 1336.50, 486, 3000);
        t4 = t4 ? t4 : slip;  // the taxpayer's, edited below
    }
    for (double box14 : {60000.05, 80000.0}) {
        t4->SetLineAmount(14, box14);
        RecalculateReturn(ret, -1, t4);
        for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()}) {
            const CFieldForm& summary = FormOf(*p, 93);
            EXPECT_EQ(summary.GetInt(T1KSF::ProvincialSelector), 9);
            EXPECT_EQ(std::string(summary.GetText(T1KSF::ProvincialText).c_str()), "ON");
            EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 0), T1Of(*p).GetAmount(26000), 0.001);
            EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 9), T1Of(*p).GetAmount(42800), 0.001);
            EXPECT_GT(summary.GetAmount(T1KSF::ProvincialAmounts, 9), 0);
        }
        EXPECT_GT(T1Of(ret.Taxpayer()).GetAmount(26000), box14 - 5000);
    }
}

}  // namespace

namespace {

// An Alberta pensioner couple splitting a pension on T1032. The taxpayer
// (born 1949) receives a pension of $100,040 (T4A box 016) with $20,000
// income tax deducted; the spouse (born 1951) has no income. They elect to
// split $50,020, half of the eligible pension income.
//   Pensioner: 15000 100,040; 21000 deduction 50,020; 23600 = 26000 = 50,020
//   Transferee: 11600 50,020; 15000 = 23600 = 26000 = 50,020
//   Each, federal: age amount 7,494 - 15% x (50,020 - 37,790) = 5,659.50; pension amount 2,000
//     35000 (12,069 + 5,659.50 + 2,000) = 19,728.50 x 15% = 2,959.28
//     tax 7,144.50 + (50,020 - 47,630) x 20.5% = 489.95 -> 7,634.45; 42000 = 4,675.17
//   Each, AB428: tax 50,020 x 10% = 5,002.00; age amount 5,397 - 15% x (50,020 - 40,179) = 3,920.85;
//     pension amount 1,491; credits (19,369 + 3,920.85 + 1,491) = 24,780.85 x 10% = 2,478.09
//     42800 = 5,002.00 - 2,478.09 = 2,523.91; 43500 = 4,675.17 + 2,523.91 = 7,199.08
//   Family: tax deducted 20,000 less 2 x 7,199.08 = 5,601.84 refunded between the two returns
//   (T1032 moves 20,000 x 50,020 / 100,040 = 10,000 of the tax deducted to the transferee:
//   43700 is 10,000 on each return, each refunded 10,000 - 7,199.08 = 2,800.92).
// The couple above on an Alberta return just started: the pension slip, and
// both T1032 forms with the split amount and the election as given.
void PensionerCouple(CIndividualTaxData2004& t, CIndividualTaxData2004& s, double split, int election) {
    dynamic_cast<CFieldForm*>(t.GetForm(1))->SetDate(T1F::BirthDate, COleDateTime(1949, 6, 1, 0, 0, 0));
    dynamic_cast<CFieldForm*>(s.GetForm(1))->SetDate(T1F::BirthDate, COleDateTime(1951, 6, 1, 0, 0, 0));
    for (CIndividualTaxData2004* p : {&t, &s})
        NoClimateActionIncentive(*p);
    auto* t4a = dynamic_cast<CFieldForm*>(t.InsertSlip(2, t.NewId(), 0)->slip);
    t4a->SetLineAmount(16, 100040);
    t4a->SetLineAmount(22, 20000);
    for (auto [p, role] : {std::pair{&t, 0}, std::pair{&s, 1}}) {
        auto* t1032 = dynamic_cast<CFieldForm*>(p->GetForm(kT1032, true));
        t1032->SetInt(1, role);
        t1032->SetAmount(4, split);
        t1032->SetInt(10, election);
    }
}

TEST_F(WholeReturnTest, PensionerCoupleSplittingAPension) {
    CTaxDataYear2004 ret;
    StartCouple(ret, 1);
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    PensionerCouple(t, s, 50020, 1);
    RecalculateReturn(ret, -1, nullptr);

    EXPECT_NEAR(T1Of(t).GetAmount(21000), 50020, 0.001);
    EXPECT_NEAR(T1Of(s).GetAmount(11600), 50020, 0.001);
    for (auto [p, income] : {std::pair{&t, 100040.0}, std::pair{&s, 50020.0}}) {
        SCOPED_TRACE(p == &t ? "pensioner" : "transferee");
        TaxData_T1New& t1 = T1Of(*p);
        EXPECT_NEAR(t1.GetAmount(15000), income, 0.001);
        EXPECT_NEAR(t1.GetAmount(31400), 2000, 0.001);
        EXPECT_NEAR(t1.GetAmount(23600), 50020, 0.001);
        EXPECT_NEAR(t1.GetAmount(26000), 50020, 0.001);
        EXPECT_NEAR(t1.GetAmount(35000), 2959.28, 0.001);
        EXPECT_NEAR(t1.GetAmount(42000), 4675.17, 0.001);
        EXPECT_NEAR(t1.GetAmount(42800), 2523.91, 0.001);
        EXPECT_NEAR(t1.GetAmount(43500), 7199.08, 0.001);
        EXPECT_NEAR(t1.GetAmount(43700), 10000, 0.001);
        EXPECT_NEAR(t1.GetAmount(48400), 2800.92, 0.001);
        EXPECT_NEAR(dynamic_cast<CFieldForm*>(p->GetForm(kT1032))->GetAmount(11), 7199.08, 0.001)
            << "the T1032 keeps the tax with the split";
    }
    const double family = T1Of(t).GetAmount(48400) - T1Of(t).GetAmount(48500) + T1Of(s).GetAmount(48400) -
                          T1Of(s).GetAmount(48500);
    EXPECT_NEAR(family, 5601.84, 0.001);
    // Both returns carry the election.
    EXPECT_EQ(CoupleCrossChecks(ret), std::vector<std::string>{});
}

// The same couple, recalculated with the T1032s added and nothing split yet,
// and again once the split is typed and the election ticked, as the
// T1032's page does: the pensioner's T1032 keeps the tax without the split
// and shows what the split saves.
//   Without the split, the pensioner: 15000 = 23600 = 26000 = 100,040
//     federal: tax 7,144.50 + 47,629 x 20.5% + 4,781 x 26% = 18,151.51; age
//     amount 0 (7,494 - 15% x 62,250 is below 0); 35000 (12,069 + 2,000
//     pension + 12,069 spouse; no Schedule 2 on the return) = 26,138 x 15%
//     = 3,920.70; 42000 = 14,230.81
//     AB428: 100,040 x 10% = 10,004.00; credits (19,369 + 1,491 pension +
//     19,369 spouse) = 40,229 x 10% = 4,022.90; 42800 = 5,981.10
//     tax without the split 14,230.81 + 5,981.10 = 20,211.91
//   With it (above): 7,199.08; saved 20,211.91 - 7,199.08 = 13,012.83
TEST_F(WholeReturnTest, PensionSplitShowsTheTaxItSaves) {
    CTaxDataYear2004 ret;
    StartCouple(ret, 1);
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    PensionerCouple(t, s, 0, 0);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(t).GetAmount(42000), 14230.81, 0.001);
    EXPECT_NEAR(T1Of(t).GetAmount(42800), 5981.10, 0.001);
    auto* pensioner = dynamic_cast<CFieldForm*>(t.GetForm(kT1032));
    EXPECT_EQ(pensioner->GetAmount(13), 0.0) << "nothing saved before the election";

    pensioner->SetAmount(4, 50020);
    pensioner->SetInt(10, 1);
    RecalculateReturn(ret, -1, pensioner);
    EXPECT_NEAR(T1Of(s).GetAmount(11600), 50020, 0.001) << "the transferee's form took the split";
    EXPECT_NEAR(pensioner->GetAmount(12), 20211.91, 0.001);
    EXPECT_NEAR(pensioner->GetAmount(11), 7199.08, 0.001);
    EXPECT_NEAR(pensioner->GetAmount(13), 13012.83, 0.001);
}

}  // namespace

namespace {

// A Quebec employee: one Quebec T4, box 14 $60,000.05, QPP and EI at their
// 2019 maxima, PPIP 0.526% of 60,000.05 = 315.60, $11,000 income tax deducted.
//   QPP (57,400 - 3,500) x 5.55% = 2,991.45; enhanced 53,900 x 0.15% = 80.85 (22215);
//     base 2,991.45 - 80.85 = 2,910.60 (30800); nothing overpaid (44800 = 0)
//   EI 53,100 x 1.25% = 663.75 (31200); PPIP 315.60 (31205)
//   23600 = 26000 = 60,000.05 - 80.85 = 59,919.20
//   33500 = 12,069 + 2,910.60 + 663.75 + 315.60 + 1,222 = 17,180.95; 35000 = 2,577.14
//   tax 7,144.50 + 12,289.20 x 20.5% = 9,663.79; 42000 = 42900 = 9,663.79 - 2,577.14 = 7,086.65
//   44000 = 16.5% x 7,086.65 = 1,169.30
//   Quebec tax is paid to Quebec, not on this return: 42800 = 0, 43500 = 7,086.65;
//   refund 11,000 + 1,169.30 - 7,086.65 = 5,082.65
// A Newfoundland and Labrador employee below the deficit reduction levy
// (taxable income under $50,000) and above the low-income tax reduction:
// T4 box 14 $40,000, CPP (40,000 - 3,500) x 5.1% = 1,861.50, EI 40,000 x
// 1.62% = 648.00, union dues 245.20 (chosen so that no line falls on a half
// cent), tax deducted 6,500.
//   22215 enhanced CPP 36,500 x 0.15% = 54.75; 30800 base 1,861.50 - 54.75 = 1,806.75
//   23600 = 26000 = 40,000 - 54.75 - 245.20 = 39,700.05
//   35000 (12,069 + 1,806.75 + 648.00 + 1,222) = 15,745.75 x 15% = 2,361.86
//   federal tax 39,700.05 x 15% = 5,955.01; 42000 = 5,955.01 - 2,361.86 = 3,593.15
//   NL428 tax 37,591 x 8.7% = 3,270.42 + (39,700.05 - 37,591) x 14.5% = 305.81 -> 3,576.23;
//   credits (9,414 + 1,806.75 + 648.00) = 11,868.75 x 8.7% = 1,032.58; 42800 = 2,543.65
//   43500 = 3,593.15 + 2,543.65 = 6,136.80; refund 6,500 - 6,136.80 = 363.20
TEST_F(WholeReturnTest, NewfoundlandAndLabradorEmployee) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, 5);
    CIndividualTaxData2004& p = ret.Taxpayer();
    T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    AddT4(p, 40000, 1861.50, 648.00, 6500)->SetLineAmount(44, 245.20);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    EXPECT_NEAR(t1.GetAmount(22215), 54.75, 0.001);
    EXPECT_NEAR(t1.GetAmount(30800), 1806.75, 0.001);
    EXPECT_NEAR(t1.GetAmount(21200), 245.20, 0.001);
    ExpectLines(t1, {40000, 39700.05, 39700.05, 2361.86, 3593.15, 2543.65, 6136.80, 363.20, 0});
}

TEST_F(WholeReturnTest, QuebecEmployeeWithQppPpipAndTheAbatement) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartQuebecEmployee(ret);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    const std::pair<int, double> lines[] = {{22215, 80.85},    {30800, 2910.60},  {31200, 663.75},
                                            {31205, 315.60},   {33500, 17180.95}, {35000, 2577.14},
                                            {42000, 7086.65},  {44000, 1169.30},  {44800, 0},
                                            {42800, 0},        {43500, 7086.65},  {48400, 5082.65},
                                            {48500, 0}};
    ExpectAmounts(t1, lines);
}

}  // namespace

namespace {

// An Ontario employee (T4 box 14 $60,000.05, net income before these
// deductions 59,919.20, as above) with one deduction form filled as the
// preparer fills it; the form's line reaches the T1 and lowers net or
// taxable income by what the 2019 form gives.
struct DeductionCase {
    const char* name;
    int formType;
    void (*fill)(CFieldForm&);
    double box32;  // T4 travel in a prescribed zone
    int line;
    double amount, l23600, l26000;
};

void PrintTo(const DeductionCase& c, std::ostream* os) { *os << c.name; }

class DeductionFormReturn : public WholeReturnTest, public ::testing::WithParamInterface<DeductionCase> {};

TEST_P(DeductionFormReturn, FormLineReachesTheT1) {
    const DeductionCase& c = GetParam();
    CTaxDataYear2004 ret;
    CFieldForm* t4 = nullptr;
    CIndividualTaxData2004& p = StartEmployee(ret, 9, &t4);
    if (c.box32 > 0) t4->SetLineAmount(32, c.box32);
    c.fill(*dynamic_cast<CFieldForm*>(p.GetForm(c.formType, true)));
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    EXPECT_NEAR(t1.GetAmount(c.line), c.amount, 0.001);
    EXPECT_NEAR(t1.GetAmount(23600), c.l23600, 0.001);
    EXPECT_NEAR(t1.GetAmount(26000), c.l26000, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DeductionFormReturn,
    ::testing::Values(
        // T1-M: 3,000 of expenses against 2,999.99 earned at the new location
        DeductionCase{"MovingExpensesLimitedByNewIncome", 102,
                      [](CFieldForm& f) {
                          f.SetAmount(7, 3000);
                          f.SetAmount(11, 2999.99);
                      },
                      0, 21900, 2999.99, 56919.21, 56919.21},
        // T1223: one-third of 30,000.03 = 10,000.01, above $10,000; rent 15,000
        DeductionCase{"ClergyResidenceAThirdOfRemuneration", 103,
                      [](CFieldForm& f) {
                          f.SetAmount(7, 30000.03);
                          f.SetAmount(6, 15000);
                          f.SetInt(9, 12);
                      },
                      0, 23100, 10000.01, 49919.19, 49919.19},
        // T2222 zone A, the whole year with the additional amount: 8,030;
        // 20% of 59,919.20 = 11,983.84 does not limit it
        DeductionCase{"NorthernResidentZoneA", 49,
                      [](CFieldForm& f) {
                          f.SetInt(1, 1);
                          f.SetInt(2, 365);
                          f.SetInt(5, 365);
                      },
                      0, 25500, 8030, 59919.20, 51889.20},
        // T746: a refund of 3,000 of unused contributions, 3,000.01 unused
        // with a cent deducted before: 3,000 deducted on line 23200
        DeductionCase{"RefundOfUnusedContributions", 105,
                      [](CFieldForm& f) {
                          f.SetAmount(1, 3000);
                          f.SetAmount(3, 3000.01);
                          f.SetAmount(4, 0.01);
                      },
                      0, 23200, 3000, 56919.20, 56919.20},
        // The same with a T4 travel benefit of 1,200 for trips that cost 900
        DeductionCase{"NorthernResidentWithTravel", 49,
                      [](CFieldForm& f) {
                          f.SetInt(1, 1);
                          f.SetInt(2, 365);
                          f.SetInt(5, 365);
                          f.SetAmount(6, 900);
                      },
                      1200, 25500, 8930, 59919.20, 50989.20}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A home sold in 2019 (T2091): 500,000 - 300,000 - 20,000 = 180,000 of gain;
// designated 5 of the 10 years owned: exempt (1 + 5) / 10 = 108,000; the
// 72,000 left is a capital gain on Schedule 3, half of it taxable: line
// 12700 = 36,000, on top of the employee's 60,000.05.
TEST_F(WholeReturnTest, PrincipalResidenceGainReachesLine12700) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* t2091 = dynamic_cast<CFieldForm*>(p.GetForm(147, true));
    t2091->SetText(1, "1 Main Street");
    t2091->SetAmount(3, 500000);
    t2091->SetAmount(4, 300000);
    t2091->SetAmount(6, 20000);
    t2091->SetInt(7, 5);
    t2091->SetInt(8, 10);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(p).GetAmount(12700), 36000, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(15000), 96000.05, 0.001);
}

}  // namespace

namespace {

// The trail names where each line was written: the Ontario employee's net
// income is written in stage 2 of the taxpayer's passes with its final
// value; nothing is recorded once the trail is off.
TEST_F(WholeReturnTest, TheTrailNamesTheStageThatWroteALine) {
    CTaxDataYear2004 ret;
    StartEmployee(ret, 9);
    CalcTraceSink trail;
    CalcTraceSink* previous = SetCalcTraceSink(&trail);
    RecalculateReturn(ret, -1, nullptr);
    SetCalcTraceSink(previous);

    bool netIncomeInStage2 = false;
    for (const CalcTraceEntry& e : trail) {
        EXPECT_EQ(e.person, 0) << "a single return has only the taxpayer";
        EXPECT_GE(e.stage, 0);
        EXPECT_LE(e.stage, 6);
        if (e.formType == 1 && e.line == 23600 && e.stage == 2 && std::abs(e.value - 59919.20) < 0.001)
            netIncomeInStage2 = true;
    }
    EXPECT_TRUE(netIncomeInStage2) << DescribeCalcTrace(trail, 1, 23600);
    EXPECT_NE(DescribeCalcTrace(trail, 1, 23600).find("stage 2 form 1 line 23600 = 59919.20"), std::string::npos);

    const size_t recorded = trail.size();
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_EQ(trail.size(), recorded) << "the trail is off again";
}

}  // namespace

namespace {

// Schedule 7: a required HBP repayment of 1,000, typed with last year's
// amounts on the interview page, less what was repaid and designated on
// Schedule 7 is income on line 12900 (and so in total income), a cent
// either side of the full repayment; a second recalculation adds nothing
// twice. The LLP repayment works the same way beside it.
//   1,000 required - 400 repaid = 600 on line 12900; 15000 = 60,000.05 + 600
TEST_F(WholeReturnTest, HomeBuyersPlanShortfallIsIncome) {
    const struct {
        double hbpRequired, hbpRepaid, llpRequired, llpRepaid, l12900;
    } cases[] = {{1000, 400, 0, 0, 600},   {1000, 999.99, 0, 0, 0.01}, {1000, 1000, 0, 0, 0},
                 {1000, 1000.01, 0, 0, 0}, {0, 0, 500, 125, 375},      {1000, 400, 500, 125, 975}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "HBP " << c.hbpRequired << "/" << c.hbpRepaid << ", LLP " << c.llpRequired
                                        << "/" << c.llpRepaid);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, 9);
        auto* last = dynamic_cast<CFieldForm*>(p.GetWizardData(WIZARD_LAST_YEAR, true));
        last->SetAmount(WizLastYear::HBPRequired, c.hbpRequired);
        last->SetAmount(WizLastYear::LLPRequired, c.llpRequired);
        RecalculateReturn(ret, -1, last);
        auto* sch7 = dynamic_cast<CFieldForm*>(p.GetForm(7));
        ASSERT_NE(sch7, nullptr) << "a required repayment brings Schedule 7";
        sch7->SetAmount(24630, c.hbpRepaid);
        sch7->SetAmount(24650, c.llpRepaid);
        RecalculateReturn(ret, -1, sch7);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(T1Of(p).GetAmount(12900), c.l12900, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(15000), 60000.05 + c.l12900, 0.001);
        EXPECT_NEAR(sch7->GetAmount(60), c.hbpRequired, 0.001) << "Schedule 7 shows what was typed";
        EXPECT_NEAR(last->GetAmount(WizLastYear::HBPRequired), c.hbpRequired, 0.001) << "the page keeps it";
    }
}

// A required repayment and nothing repaid: the whole of it is income, though
// the return had no Schedule 7 before.
TEST_F(WholeReturnTest, UnpaidHomeBuyersPlanRepaymentIsIncomeWithoutSchedule7) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    ASSERT_EQ(p.GetForm(7), nullptr);
    auto* last = dynamic_cast<CFieldForm*>(p.GetWizardData(WIZARD_LAST_YEAR, true));
    last->SetAmount(WizLastYear::HBPRequired, 1000);
    RecalculateReturn(ret, -1, last);
    EXPECT_NEAR(T1Of(p).GetAmount(12900), 1000, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(15000), 61000.05, 0.001);
}

// A return file written when the required repayment was typed on Schedule 7
// (its field 60, the T1 empty) opens with the amount in the T1, and the
// shortfall is still income: 1,000 - 400 = 600 on line 12900.
TEST_F(WholeReturnTest, RequiredRepaymentStoredOnSchedule7StillCounts) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* sch7 = dynamic_cast<CFieldForm*>(p.GetForm(7, true));
    sch7->SetAmount(60, 1000);
    sch7->SetAmount(61, 250);
    sch7->SetAmount(24630, 400);
    ASSERT_EQ(T1Of(p).GetAmount(T1F::HBPRequired), 0);
    CTaxDataYear2004 loaded;
    ASSERT_GE(RoundTrip(ret, loaded), 0);
    CIndividualTaxData2004& q = loaded.Taxpayer();
    EXPECT_NEAR(T1Of(q).GetAmount(T1F::HBPRequired), 1000, 0.001);
    EXPECT_NEAR(T1Of(q).GetAmount(T1F::LLPRequired), 250, 0.001);
    RecalculateReturn(loaded, -1, nullptr);
    EXPECT_NEAR(T1Of(q).GetAmount(12900), 850, 0.001);
    auto* last = dynamic_cast<CFieldForm*>(q.GetWizardData(WIZARD_LAST_YEAR));
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->GetAmount(WizLastYear::HBPRequired), 1000, 0.001) << "the page shows the carried amount";
}

}  // namespace

namespace {

// A retiree (born 1950, 69 in 2019) with the everyday income and claims of
// a retirement: a pension (T4A box 016 $30,000, $4,000 income tax
// deducted), Old Age Security (T4A(OAS) box 18 $7,000), interest (T5 box
// 13), eligible dividends (T5 boxes 24/25: $1,000 grossed up to $1,380),
// other dividends (T5 boxes 10/11: $1,000 grossed up to $1,150), capital
// gains dividends (T5 box 18 $2,000), an RRSP contribution of $2,000 within
// a $5,000 limit (Schedule 7), donations of $1,200 (Schedule 9) and medical
// expenses of $3,000.10 (amounts chosen so that no line falls on a half
// cent). Federal lines common to both cases:
//   15000 = 11500 30,000 + 11300 7,000 + 12000 (1,380 + 1,150) 2,530 (12010 1,150)
//     + 12100 interest + 12700 (2,000 / 2) 1,000; 20800 2,000; 23600 = 26000 = 15000 - 2,000
//     (no OAS repayment: below 77,580)
//   30000 12,069; 30100 7,494 - 15% x (23600 - 37,790); 31400 2,000; 33099 3,000.10;
//   33200 = 3,000.10 - lesser of (3% x 23600, 2,352); 33800 = 15% x 33500
//   34900 donations 15% x 200 + 29% x 1,000 = 320.00 (limit 75% of net income not reached)
//   40425 dividend tax credit 15.0198% x 1,380 = 207.27 + 9.0301% x 1,150 = 103.85 = 311.12
//   42000 = 15% x 26000 - 35000 - 40425; 43700 4,000; refund 4,000 - 43500
struct RetireeCase {
    const char* name;
    int province;
    double interest;
    double l15000, l23600, l30100, l33200, l33500, l33800, l35000, l42000, l42800, l43500, l48400;
};

void PrintTo(const RetireeCase& c, std::ostream* os) { *os << c.name; }

class RetireeReturn : public WholeReturnTest, public ::testing::WithParamInterface<RetireeCase> {};

TEST_P(RetireeReturn, InvestmentsRrspDonationsAndMedicalExpensesToTheCent) {
    const RetireeCase& c = GetParam();
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, c.province);
    CIndividualTaxData2004& p = ret.Taxpayer();
    TaxData_T1New& t1 = T1Of(p);
    t1.SetDate(T1F::BirthDate, COleDateTime(1950, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(p);
    auto slip = [&](int type) { return dynamic_cast<CFieldForm*>(p.InsertSlip(type, p.NewId(), 0)->slip); };
    CFieldForm* t4a = slip(2);
    t4a->SetLineAmount(16, 30000);
    t4a->SetLineAmount(22, 4000);
    slip(6)->SetLineAmount(18, 7000);
    CFieldForm* t5 = slip(8);
    for (auto [box, amount] : {std::pair{13, c.interest}, {24, 1000.0}, {25, 1380.0}, {26, 207.27}, {10, 1000.0},
                               {11, 1150.0}, {12, 103.85}, {18, 2000.0}})
        t5->SetLineAmount(box, amount);
    auto* sch7 = dynamic_cast<CFieldForm*>(p.GetForm(7, true));
    sch7->SetAmount(2, 5000);
    sch7->SetAmount(24500, 2000);
    dynamic_cast<CFieldForm*>(p.GetForm(9, true))->SetAmount(1, 1200);
    t1.SetAmount(T1F::SelfMedical, 3000.10);

    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        RecalculateReturn(ret, -1, nullptr);
        const std::pair<int, double> lines[] = {
            {11500, 30000},   {11300, 7000},   {12000, 2530},    {12010, 1150},    {12100, c.interest},
            {12700, 1000},    {20800, 2000},   {23500, 0},       {30000, 12069},   {30100, c.l30100},
            {31400, 2000},    {33099, 3000.10}, {33200, c.l33200}, {33500, c.l33500}, {33800, c.l33800},
            {34900, 320},     {40425, 311.12}, {43700, 4000}};
        ExpectAmounts(t1, lines);
        ExpectLines(t1, {c.l15000, c.l23600, c.l23600, c.l35000, c.l42000, c.l42800, c.l43500, c.l48400, 0});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Provinces, RetireeReturn,
    ::testing::Values(
        // Interest 1,000: 15000 41,530.00; 23600 = 26000 = 39,530.00
        //   30100 7,494 - 15% x 1,740 = 7,233.00; 33200 3,000.10 - 1,185.90 = 1,814.20;
        //   33500 = 12,069 + 7,233 + 2,000 + 1,814.20 = 23,116.20; 33800 3,467.43; 35000 3,787.43
        //   42000 = 5,929.50 - 3,787.43 - 311.12 = 1,830.95
        // AB428: tax 10% x 39,530 = 3,953.00; credits 19,369 + age 5,397 (income below 40,179)
        //   + pension 1,491 + medical 3,000.10 - lesser of (1,185.90, 2,503) = 1,814.20
        //   = 28,071.20 x 10% = 2,807.12; donations 10% x 200 + 21% x 1,000 = 230.00;
        //   dividend tax credit 10% x 1,380 = 138.00 + 2.18% x 1,150 = 25.07 = 163.07;
        //   42800 = 3,953.00 - 2,807.12 - 230.00 - 163.07 = 752.81
        //   43500 = 1,830.95 + 752.81 = 2,583.76; refund 1,416.24
        RetireeCase{"Alberta", 1, 1000, 41530, 39530, 7233, 1814.20, 23116.20, 3467.43, 3787.43, 1830.95, 752.81,
                    2583.76, 1416.24},
        // Interest 1,001: 15000 41,531.00; 23600 = 26000 = 39,531.00
        //   30100 7,494 - 15% x 1,741 = 7,232.85; 33200 3,000.10 - 1,185.93 = 1,814.17;
        //   33500 = 12,069 + 7,232.85 + 2,000 + 1,814.17 = 23,116.02; 33800 3,467.40; 35000 3,787.40
        //   42000 = 5,929.65 - 3,787.40 - 311.12 = 1,831.13
        // ON428: tax 5.05% x 39,531 = 1,996.32; credits 10,582 + age 5,166 - 15% x (39,531 - 38,463)
        //   = 5,005.80 + pension 1,463 + medical 3,000.10 - lesser of (1,185.93, 2,395) = 1,814.17
        //   = 18,864.97 x 5.05% = 952.68; donations 5.05% x 200 + 11.16% x 1,000 = 121.70;
        //   dividend tax credit 10% x 1,380 = 138.00 + 3.2863% x 1,150 = 37.79 = 175.79;
        //   Ontario tax 1,996.32 - 952.68 - 121.70 - 175.79 = 746.15, no surtax (below 4,740),
        //   no tax reduction (2 x 244 = 488 is less than the tax), no LIFT credit (no employment
        //   income); health premium 300 + 6% x (39,531 - 36,000), at most 450 = 450;
        //   42800 = 746.15 + 450 = 1,196.15; 43500 = 1,831.13 + 1,196.15 = 3,027.28; refund 972.72
        RetireeCase{"Ontario", 9, 1001, 41531, 39531, 7232.85, 1814.17, 23116.02, 3467.40, 3787.40, 1831.13, 1196.15,
                    3027.28, 972.72},
        // Federal as for Ontario (interest 1,001).
        // BC428: tax 5.06% x 39,531 = 2,000.27; credits 10,682 + age 4,791 - 15% x (39,531 - 35,660)
        //   = 4,210.35 + pension 1,000 + medical 3,000.10 - lesser of (1,185.93, 2,220) = 1,814.17
        //   = 17,706.52 x 5.06% = 895.95; donations 5.06% x 200 + 16.8% x 1,000 = 178.12;
        //   dividend tax credit 12% x 1,380 = 165.60 + 1.96% x 1,150 = 22.54 = 188.14;
        //   BC tax 2,000.27 - 895.95 - 178.12 - 188.14 = 738.06; BC tax reduction
        //   464 - 3.56% x (39,531 - 20,668) is nil; 42800 = 738.06;
        //   43500 = 1,831.13 + 738.06 = 2,569.19; refund 4,000 - 2,569.19 = 1,430.81
        RetireeCase{"BritishColumbia", 2, 1001, 41531, 39531, 7232.85, 1814.17, 23116.02, 3467.40, 3787.40, 1831.13,
                    738.06, 2569.19, 1430.81}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
