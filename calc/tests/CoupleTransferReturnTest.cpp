// Couples' returns in which the older spouse cannot use their own age and
// pension amounts and passes them to the other spouse: the federal
// Schedule 2 (line 32600) and each jurisdiction's Schedule S2 (form 428
// line 58640), recalculated through the installed recalculation and worked
// by hand from the 2019 CRA forms.
//
// The taxpayer is the usual employee (born 1 June 1980, T4 box 14
// $60,000.05, CPP and EI at their 2019 maxima, $11,000 deducted); the
// spouse was born 1 June 1953 (66 in 2019) and has only a pension of
// $1,456.78 (T4A box 016, nothing deducted): above some provinces' pension
// amount maximum and below others'. No climate action incentive is claimed.
//
// Spouse, federal (T1 and Schedule 1, 2019):
//   11500 = 15000 = 23600 = 26000 = 1,456.78
//   30000 12,069; 30100 7,494 (net income below 37,790); 31400 1,456.78 (below 2,000)
//   35000 (12,069 + 7,494 + 1,456.78) = 21,019.78 x 15% = 3,152.97; tax 218.52: 42000 = 0
// Taxpayer, federal (net and taxable income 59,919.20, CPP 2,668.05 on
// line 30800, EI 860.22, as in RecalculateWholeReturnTest.cpp):
//   30300 spouse amount 12,069 - 1,456.78 = 10,612.22
//   Schedule 2: the spouse's 30100 7,494 + 31400 1,456.78 = 8,950.78; their
//     taxable income 1,456.78 less their own amounts (30000 12,069) is nil;
//     32600 = 8,950.78
//   35000 (12,069 + 10,612.22 + 2,668.05 + 860.22 + 1,222 + 8,950.78) = 36,382.27 x 15% = 5,457.34
//   42000 = 9,663.79 - 5,457.34 = 4,206.45
// Each province's S2 on the taxpayer's return takes the spouse's age
// amount (full: their net income is below every 2019 threshold) and
// pension amount (1,456.78, at most the province's maximum) from the
// spouse's own 428; the spouse's taxable income (1,456.78) is below their
// basic personal amount, so nothing is kept back (line 59120 nil) and line
// 58640 is the two amounts together. The taxpayer's 428 credits are
// 58040 + 58120 + 58240 2,668.05 + 58300 860.22 + 58640 at the lowest
// rate, on the Part A tax of 59,919.20 of RecalculateWholeReturnTest.cpp.
// Every spouse's 428 tax is nil (1,456.78 at the lowest rate is less than
// their basic personal amount at that rate).
// Left out: the taxpayer's 42800 and what follows from it in Yukon, whose
// low-income family tax credit the program does not work out; its 428 tax
// before it is checked. The federal tax is the same in every province but
// Quebec: 42000 4,206.45.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "calc/Recalculate.h"
#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/provinces/common/ProvinceTable.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr double kSpousePension = 1456.78;

class CoupleTransferReturn : public RecalculatedReturnTest {
protected:
    // A couple of the province: the taxpayer born 1 June 1980 claims the
    // spouse amount (Schedule 5) and the transfer (Schedule 2), the spouse
    // was born 1 June of spouseBorn; no climate action incentive claimed.
    static void StartCoupleBorn(CTaxDataYear2004& ret, int province, int spouseBorn) {
        StartCouple(ret, province);
        CIndividualTaxData2004& t = ret.Taxpayer();
        CIndividualTaxData2004& s = ret.Spouse();
        T1Of(t).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        T1Of(s).SetDate(T1F::BirthDate, COleDateTime(spouseBorn, 6, 1, 0, 0, 0));
        for (CIndividualTaxData2004* p : {&t, &s})
            NoClimateActionIncentive(*p);
        t.GetForm(3, true);  // Schedule 2: its provincial pair is added by the calculation
        dynamic_cast<CFieldForm*>(t.GetForm(6, true))->SetFlag(1, true);  // Schedule 5: the spouse amount
    }
    // The couple of the file's comment; the taxpayer's T4 is the caller's.
    static void StartSeniorSpouse(CTaxDataYear2004& ret, int province, double pension = kSpousePension) {
        StartCoupleBorn(ret, province, 1953);
        CIndividualTaxData2004& s = ret.Spouse();
        auto* t4a = dynamic_cast<CFieldForm*>(s.InsertSlip(kSlipT4A, s.NewId(), 0)->slip);
        t4a->SetLineAmount(16, pension);
    }
    static CFieldForm& TransferForm(CIndividualTaxData2004& p, int province) {
        auto* s2 = dynamic_cast<CFieldForm*>(p.GetForm(TransferFormOf(province)));
        EXPECT_NE(s2, nullptr) << "the calculation adds the provincial transfer form";
        return s2 ? *s2 : FormOf(p, TransferFormOf(province));
    }
};

// The spouse's federal lines, the same in every jurisdiction.
void ExpectSeniorSpouseFederalLines(TaxData_T1New& t1) {
    const std::pair<int, double> lines[] = {{11500, kSpousePension}, {15000, kSpousePension},
                                            {23600, kSpousePension}, {26000, kSpousePension},
                                            {30100, 7494},           {31400, kSpousePension},
                                            {35000, 3152.97},        {42000, 0}};
    for (auto [line, amount] : lines)
        EXPECT_NEAR(t1.GetAmount(line), amount, 0.001) << "spouse's line " << line;
}

struct TransferCase {
    const char* name;
    int province;
    // The taxpayer's S2, from the spouse's return: age amount (59020),
    // pension amount (59050), their own amounts; line 58640.
    double age, pension, spouseOwn, l58640;
    double l58120;      // the taxpayer's 428 spouse amount
    double l61500;      // the taxpayer's 428 non-refundable credits
    double basicTax;    // Part A tax less the credits
    bool taxShown;      // false: the taxpayer's 42800 and what follows are left out (see the file's comment)
    double l42800, l43500, l47900, l48400, l48500;
    double spouse47900;  // the spouse's 479 credits, refunded to them (48400)
};

void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

class SeniorSpouseTransfer : public CoupleTransferReturn, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(SeniorSpouseTransfer, AgeAndPensionAmountsPassToTheTaxpayerToTheCent) {
    const TransferCase& c = GetParam();
    const ProvinceTableRow* row = FindProvinceRow(c.province);
    ASSERT_NE(row, nullptr);
    CTaxDataYear2004 ret;
    StartSeniorSpouse(ret, c.province);
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    AddT4(t, 60000.05, 2748.90, 860.22, 11000);
    // The figures do not depend on whose return is in view.
    for (bool spouseCurrent : {false, true}) {
        SCOPED_TRACE(spouseCurrent ? "spouse current" : "taxpayer current");
        ret.SetSpouseCurrent(spouseCurrent);
        RecalculateReturn(ret, -1, nullptr);

        TaxData_T1New& tt1 = T1Of(t);
        const std::pair<int, double> federal[] = {{23600, 59919.20}, {26000, 59919.20}, {30300, 10612.22},
                                                  {32600, 8950.78},  {35000, 5457.34},  {42000, 4206.45}};
        ExpectAmounts(tt1, federal);
        ExpectSeniorSpouseFederalLines(T1Of(s));

        CFieldForm& s2 = TransferForm(t, c.province);
        EXPECT_NEAR(s2.GetAmount(ProvTransferF::AgeAmount), c.age, 0.001);
        EXPECT_NEAR(s2.GetAmount(ProvTransferF::PensionAmount), c.pension, 0.001);
        EXPECT_NEAR(s2.GetAmount(ProvTransferF::SpouseIncome), kSpousePension, 0.001);
        EXPECT_NEAR(s2.GetAmount(ProvTransferF::SpouseOwnAmounts), c.spouseOwn, 0.001);
        EXPECT_NEAR(s2.GetAmount(ProvTransferF::AdjustedTaxableIncome), 0.0, 0.001);
        EXPECT_NEAR(s2.GetAmount(kProvTransferFromSpouse), c.l58640, 0.001);

        CFieldForm& own428 = FormOf(t, row->form428);
        EXPECT_NEAR(own428.GetLineAmount(58640), c.l58640, 0.001);
        EXPECT_NEAR(own428.GetLineAmount(58120), c.l58120, 0.001);
        EXPECT_NEAR(own428.GetLineAmount(61500), c.l61500, 0.001);
        EXPECT_NEAR(own428.GetAmount(Prov428F::BasicTax), c.basicTax, 0.001);
        EXPECT_NEAR(tt1.GetAmount(47900), c.l47900, 0.001);
        if (c.taxShown) {
            const std::pair<int, double> after[] = {
                {42800, c.l42800}, {43500, c.l43500}, {48400, c.l48400}, {48500, c.l48500}};
            ExpectAmounts(tt1, after);
            EXPECT_NEAR(own428.GetLineAmount(42800), c.l42800, 0.001);
        }

        // The spouse keeps nothing back and transfers nothing the other way.
        CFieldForm& spouse428 = FormOf(s, row->form428);
        EXPECT_NEAR(spouse428.GetLineAmount(58640), 0.0, 0.001);
        EXPECT_NEAR(spouse428.GetAmount(Prov428F::BasicTax), 0.0, 0.001);
        TaxData_T1New& st1 = T1Of(s);
        EXPECT_NEAR(st1.GetAmount(32600), 0.0, 0.001);
        EXPECT_NEAR(st1.GetAmount(42800), 0.0, 0.001);
        EXPECT_NEAR(st1.GetAmount(47900), c.spouse47900, 0.001);
        EXPECT_NEAR(st1.GetAmount(48400), c.spouse47900, 0.001);
        EXPECT_NEAR(st1.GetAmount(48500), 0.0, 0.001);
        // Neither spouse's report names a claim of the other's (the
        // transfer is the taxpayer's alone).
        EXPECT_EQ(CoupleCrossChecks(ret), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jurisdictions, SeniorSpouseTransfer,
    ::testing::Values(
        // AB(S2): 5,397 + 1,456.78 (maximum 1,491) = 6,853.78; own 19,369.
        // AB428: 58120 19,369 - 1,456.78 = 17,912.22; credits (19,369 + 17,912.22 + 2,668.05 + 860.22
        // + 6,853.78) = 47,663.27 x 10% = 4,766.33; 5,991.92 - 4,766.33 = 1,225.59 = 42800;
        // 43500 = 4,206.45 + 1,225.59 = 5,432.04; refund 5,567.96
        TransferCase{"Alberta", 1, 5397, 1456.78, 19369, 6853.78, 17912.22, 4766.33, 1225.59, true, 1225.59, 5432.04,
                     0, 5567.96, 0, 0},
        // BC(S2): 4,791 + 1,000 (maximum) = 5,791; own 10,682.
        // BC428: 58120 min(9,147, 10,062 - 1,456.78) = 8,605.22; credits (10,682 + 8,605.22 + 2,668.05
        // + 860.22 + 5,791) = 28,606.49 x 5.06% = 1,447.49; 3,539.11 - 1,447.49 = 2,091.62; BC tax
        // reduction 464 - 3.56% x (59,919.20 - 20,668) is nil; 43500 6,298.07; refund 4,701.93
        TransferCase{"BritishColumbia", 2, 4791, 1000, 10682, 5791, 8605.22, 1447.49, 2091.62, true, 2091.62, 6298.07,
                     0, 4701.93, 0, 0},
        // MB(S2): 3,728 + 1,000 (maximum) = 4,728; own 9,626.
        // MB428: 58120 9,134 - 1,456.78 = 7,677.22; family tax benefit (MB428-A) 2,065 basic + 2,065
        // spouse amount + 2,065 spouse's age amount = 6,195 less 9% x 59,919.20 (5,392.73) = 802.27;
        // credits (9,626 + 7,677.22 + 2,668.05 + 860.22 + 802.27 + 4,728) = 26,361.76 x 10.8% = 2,847.07;
        // 7,002.63 - 2,847.07 = 4,155.56; MB479 personal tax credit 195 + 195 + 113 less 1% of the
        // family's 61,375.98 is nil on both returns; 43500 8,362.01; refund 2,637.99
        TransferCase{"Manitoba", 3, 3728, 1000, 9626, 4728, 7677.22, 2847.07, 4155.56, true, 4155.56, 8362.01, 0,
                     2637.99, 0, 0},
        // NB(S2): 5,012 + 1,000 (maximum) = 6,012; own 10,264.
        // NB428: 58120 min(8,716, 9,588 - 1,456.78) = 8,131.22; credits (10,264 + 8,131.22 + 2,668.05
        // + 860.22 + 6,012) = 27,935.49 x 9.68% = 2,704.16; 6,690.80 - 2,704.16 = 3,986.64;
        // the family's low-income reduction 665 + 665 - 3% x (61,375.98 - 17,630 = 43,745.98)
        // (1,312.38) = 17.62, claimed by the taxpayer (the higher tax): 42800 3,969.02;
        // 43500 4,206.45 + 3,969.02 = 8,175.47; refund 2,824.53
        TransferCase{"NewBrunswick", 4, 5012, 1000, 10264, 6012, 8131.22, 2704.16, 3986.64, true, 3969.02, 8175.47, 0,
                     2824.53, 0, 0},
        // NL(S2): 6,009 + 1,000 (maximum) = 7,009; own 9,414.
        // NL428: Part A 37,591 x 8.7% = 3,270.42 + 22,328.20 x 14.5% = 3,237.59 -> 6,508.01;
        // 58120 min(7,692, 8,461 - 1,456.78) = 7,004.22; credits (9,414 + 7,004.22 + 2,668.05 + 860.22
        // + 7,009) = 26,955.49 x 8.7% = 2,345.13; 6,508.01 - 2,345.13 = 4,162.88; the family's
        // low-income reduction 850 + 473 - 16% x (61,375.98 - 34,417) is nil; deficit reduction levy
        // on 59,919.20: 100 + the lesser of 100 and 10% x 4,919.20 = 200: 42800 4,362.88;
        // 43500 4,206.45 + 4,362.88 = 8,569.33; refund 2,430.67
        TransferCase{"NewfoundlandAndLabrador", 5, 6009, 1000, 9414, 7009, 7004.22, 2345.13, 4162.88, true, 4362.88,
                     8569.33, 0, 2430.67, 0, 0},
        // NS(S2): age 4,141 + supplement 1,465 (taxable income below 25,000) = 5,606, + 1,173 (maximum)
        // = 6,779; own 8,481 + 3,000 = 11,481.
        // NS428: 58040 8,481 + 3,000 - 6% x 34,919.20 (2,095.15) = 9,385.85; 58120 the same less
        // 1,456.78 = 7,929.07; credits (9,385.85 + 7,929.07 + 2,668.05 + 860.22 + 6,779) = 27,622.19
        // x 8.79% = 2,427.99; 7,147.89 - 2,427.99 = 4,719.90; the family's low-income reduction
        // 300 + 300 - 5% x (61,375.98 - 15,000) is nil; 43500 8,926.35; refund 2,073.65
        TransferCase{"NovaScotia", 6, 5606, 1173, 11481, 6779, 7929.07, 2427.99, 4719.90, true, 4719.90, 8926.35, 0,
                     2073.65, 0, 0},
        // NT(S2): 7,245 + 1,000 (maximum) = 8,245; own 14,811.
        // NT428: 58120 14,811 - 1,456.78 = 13,354.22; credits (14,811 + 13,354.22 + 2,668.05 + 860.22
        // + 8,245) = 39,938.49 x 5.9% = 2,356.37; 3,988.35 - 2,356.37 = 1,631.98;
        // NT479: taxpayer 881.19, spouse 1,456.78 x 2.6% = 37.88; the family supplement 350 + 350 less
        // both basic credits is nil; 43500 5,838.43; refund 11,000 + 881.19 - 5,838.43 = 6,042.76
        TransferCase{"NorthwestTerritories", 7, 7245, 1000, 14811, 8245, 13354.22, 2356.37, 1631.98, true, 1631.98,
                     5838.43, 881.19, 6042.76, 0, 37.88},
        // NU(S2): 10,214 + 1,456.78 (maximum 2,000) = 11,670.78; own 16,000.
        // NU428: 58120 16,000 - 1,456.78 = 14,543.22; credits (16,000 + 14,543.22 + 2,668.05 + 860.22
        // + 11,670.78) = 45,742.27 x 4% = 1,829.69; 2,831.92 - 1,829.69 = 1,002.23;
        // NU479: taxpayer 2% x 59,919.20 = 1,198.38, spouse 2% x 1,456.78 = 29.14;
        // 43500 5,208.68; refund 11,000 + 1,198.38 - 5,208.68 = 6,989.70
        TransferCase{"Nunavut", 8, 10214, 1456.78, 16000, 11670.78, 14543.22, 1829.69, 1002.23, true, 1002.23,
                     5208.68, 1198.38, 6989.70, 0, 29.14},
        // ON(S2): 5,166 + 1,456.78 (maximum 1,463) = 6,622.78; own 10,582.
        // ON428: 58120 min(8,985, 9,884 - 1,456.78) = 8,427.22; credits (10,582 + 8,427.22 + 2,668.05
        // + 860.22 + 6,622.78) = 29,160.27 x 5.05% = 1,472.59; 3,682.46 - 1,472.59 = 2,209.87; no surtax
        // (below 4,740), no tax reduction (2 x 244 is less than the tax), no LIFT credit (850 less 10%
        // of 29,919.20); health premium 600; 42800 2,809.87; 43500 7,016.32; refund 3,983.68
        TransferCase{"Ontario", 9, 5166, 1456.78, 10582, 6622.78, 8427.22, 1472.59, 2209.87, true, 2809.87, 7016.32,
                     0, 3983.68, 0, 0},
        // PE(S2): 3,764 + 1,000 (maximum) = 4,764; own 9,160.
        // PE428: 58120 min(7,780, 8,558 - 1,456.78) = 7,101.22; credits (9,160 + 7,101.22 + 2,668.05
        // + 860.22 + 4,764) = 24,553.49 x 9.8% = 2,406.24; 6,989.49 - 2,406.24 = 4,583.25; no surtax
        // (below 12,500); the family's low-income reduction 350 + 350 + 250 (spouse 65 or older)
        // - 5% x (61,375.98 - 17,000) is nil; 43500 8,789.70; refund 2,210.30
        TransferCase{"PrinceEdwardIsland", 10, 3764, 1000, 9160, 4764, 7101.22, 2406.24, 4583.25, true, 4583.25,
                     8789.70, 0, 2210.30, 0, 0},
        // SK(S2): age 4,894 + senior supplementary amount 1,292 = 6,186, + 1,000 (maximum) = 7,186;
        // own 16,065.
        // SK428: 58120 min(16,065, 17,672 - 1,456.78) = 16,065; credits (16,065 + 16,065 + 2,668.05
        // + 860.22 + 7,186) = 42,844.27 x 10.5% = 4,498.65; 6,585.41 - 4,498.65 = 2,086.76;
        // 43500 6,293.21; refund 4,706.79
        TransferCase{"Saskatchewan", 12, 6186, 1000, 16065, 7186, 16065, 4498.65, 2086.76, true, 2086.76, 6293.21, 0,
                     4706.79, 0, 0},
        // YT(S2): 7,494 + 1,456.78 (maximum 2,000) = 8,950.78; own 12,069.
        // YT428: 58120 12,069 - 1,456.78 = 10,612.22; credits (12,069 + 10,612.22 + 2,668.05 + 860.22
        // + 58310 1,222 + 8,950.78) = 36,382.27 x 6.4% = 2,328.47; 4,154.35 - 2,328.47 = 1,825.88
        TransferCase{"Yukon", 13, 7494, 1456.78, 12069, 8950.78, 10612.22, 2328.47, 1825.88, false, 0, 0, 0, 0, 0,
                     0}),
    [](const auto& info) { return std::string(info.param.name); });

// Quebec: the same couple on the federal side only, the taxpayer with a
// Quebec T4 (QPP 2,991.45 of which 80.85 on line 22215, EI 663.75, PPIP
// 315.60, $11,000 deducted; 33500 of a single person 17,180.95, as in
// RecalculateWholeReturnTest.cpp).
//   33500 = 17,180.95 + 30300 10,612.22 + 32600 8,950.78 = 36,743.95; 35000 5,511.59
//   42000 = 9,663.79 - 5,511.59 = 4,152.20; 44000 abatement 16.5% = 685.11
//   42800 0; 43500 4,152.20; refund 11,000 + 685.11 - 4,152.20 = 7,532.91
TEST_F(CoupleTransferReturn, QuebecCoupleTransfersOnScheduleTwoOnly) {
    CTaxDataYear2004 ret;
    StartSeniorSpouse(ret, 11);
    CIndividualTaxData2004& t = ret.Taxpayer();
    AddQuebecT4(t, 60000.05, 2991.45, 663.75, 315.60, 11000);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(t);
    const std::pair<int, double> lines[] = {{30300, 10612.22}, {32600, 8950.78}, {33500, 36743.95},
                                            {35000, 5511.59},  {42000, 4152.20}, {44000, 685.11},
                                            {42800, 0},        {43500, 4152.20}, {48400, 7532.91},
                                            {48500, 0}};
    ExpectAmounts(t1, lines);
    ExpectSeniorSpouseFederalLines(T1Of(ret.Spouse()));
    EXPECT_EQ(t.GetForm(TransferFormOf(11)), nullptr) << "no provincial transfer form in Quebec";
}

// The spouse's income a cent either side of their own amounts on the S2
// (their basic personal amount; Nova Scotia's with its additional 3,000
// below 25,000 of taxable income): at and below it the whole age and
// pension amounts pass, a cent above it a cent stays with the spouse. The
// spouse's pension is above every pension maximum here.
//   Federal Schedule 2: 7,494 + 2,000 = 9,494 less what the spouse's
//   taxable income exceeds 12,069 by.
//   AB(S2): 5,397 + 1,491 = 6,888 less the excess over 19,369
//   ON(S2): 5,166 + 1,463 = 6,629 less the excess over 10,582
//   NS(S2): 4,141 + 1,465 + 1,173 = 6,779 less the excess over 11,481
//   SK(S2): 4,894 + 1,292 + 1,000 = 7,186 less the excess over 16,065
struct ThresholdCase {
    int province;
    double pension;
    double kept;    // S2 line 59120
    double l58640;
    double l32600;
};

constexpr ThresholdCase kThresholds[] = {
    // federal: 9,494 - (19,368.99 - 12,069) = 2,194.01; 9,494 - 7,300.01 = 2,193.99
    {1, 19368.99, 0, 6888.00, 2194.01},  {1, 19369.01, 0.01, 6887.99, 2193.99},
    // federal: the spouse's taxable income is below 12,069
    {9, 10581.99, 0, 6629.00, 9494},     {9, 10582.01, 0.01, 6628.99, 9494},
    {6, 11480.99, 0, 6779.00, 9494},     {6, 11481.01, 0.01, 6778.99, 9494},
    // federal: 9,494 - 3,995.99 = 5,498.01; 9,494 - 3,996.01 = 5,497.99
    {12, 16064.99, 0, 7186.00, 5498.01}, {12, 16065.01, 0.01, 7185.99, 5497.99},
};

TEST_F(CoupleTransferReturn, SpouseKeepsWhatTheirIncomeAboveTheirOwnAmountsNeeds) {
    for (const ThresholdCase& c : kThresholds) {
        SCOPED_TRACE(testing::Message() << "province " << c.province << ", pension " << c.pension);
        CTaxDataYear2004 ret;
        StartSeniorSpouse(ret, c.province, c.pension);
        AddT4(ret.Taxpayer(), 60000.05, 2748.90, 860.22, 11000);
        RecalculateReturn(ret, -1, nullptr);
        CFieldForm& s2 = TransferForm(ret.Taxpayer(), c.province);
        EXPECT_NEAR(s2.GetAmount(ProvTransferF::AdjustedTaxableIncome), c.kept, 0.001);
        EXPECT_NEAR(s2.GetAmount(kProvTransferFromSpouse), c.l58640, 0.001);
        EXPECT_NEAR(FormOf(ret.Taxpayer(), FindProvinceRow(c.province)->form428).GetLineAmount(58640), c.l58640,
                    0.001);
        EXPECT_NEAR(T1Of(ret.Taxpayer()).GetAmount(32600), c.l32600, 0.001);
    }
}

// A student spouse designates tuition to the taxpayer on their federal
// Schedule 11 (line 32700); the taxpayer's Schedule 2 receives what the
// student's own claim leaves transferable. Ontario couple, the usual
// employee and a spouse born 1 June 1990 with a T4 of $10,000 (CPP 331.50,
// EI 162.00, nothing deducted) and 6,000 of 2019 tuition; federal lines:
//   Spouse: 22215 6,500 x 0.15% = 9.75, 30800 321.75; 23600 = 26000 = 9,990.25
//     Schedule 11: the credits before tuition, 12,069 + 321.75 + 162.00 + 1,222
//     = 13,774.75, exceed the income: 32300 nil; at most 5,000 may pass
//   Taxpayer: 30300 12,069 - 9,990.25 = 2,078.75
//     Schedule 2: tuition (36000) less (9,990.25 - 13,774.75, nil) = 32600
//     35000 (12,069 + 2,078.75 + 2,668.05 + 860.22 + 1,222 + 32600) x 15%
//       5,000 passed: 23,898.02 x 15% = 3,584.70; 42000 = 9,663.79 - 3,584.70 = 6,079.09
//       nothing passed: 18,898.02 x 15% = 2,834.70; 42000 = 6,829.09
//   The student carries forward 6,000 less what passed (Schedule 11 line 59140).
struct TuitionCase {
    const char* name;
    double designated;  // the student's line 32700
    double passed;      // the taxpayer's Schedule 2 line 36000 and 32600
    double l35000, l42000;
    double carriedForward;
};

constexpr TuitionCase kTuitionDesignations[] = {
    {"5,000 designated", 5000, 5000, 3584.70, 6079.09, 1000},
    {"more than 5,000 designated", 7000, 5000, 3584.70, 6079.09, 1000},
    {"nothing designated", 0, 0, 2834.70, 6829.09, 6000},
};

TEST_F(CoupleTransferReturn, StudentSpousesDesignatedTuitionReachesScheduleTwo) {
    for (const TuitionCase& c : kTuitionDesignations) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        StartCoupleBorn(ret, 9, 1990);
        CIndividualTaxData2004& t = ret.Taxpayer();
        CIndividualTaxData2004& s = ret.Spouse();
        AddT4(t, 60000.05, 2748.90, 860.22, 11000);
        AddT4(s, 10000, 331.50, 162.00, 0);
        CFieldForm& sch11 = FormOf(s, kFormSch11);
        sch11.SetAmount(32000, 6000);
        sch11.SetAmount(32700, c.designated);
        RecalculateReturn(ret, -1, nullptr);

        EXPECT_NEAR(T1Of(s).GetAmount(26000), 9990.25, 0.001);
        EXPECT_NEAR(sch11.GetAmount(32300), 0.0, 0.001);
        EXPECT_NEAR(sch11.GetAmount(59140), c.carriedForward, 0.001);
        EXPECT_NEAR(dynamic_cast<CFieldForm*>(t.GetForm(3))->GetAmount(36000), c.passed, 0.001);
        const std::pair<int, double> lines[] = {
            {30300, 2078.75}, {32600, c.passed}, {35000, c.l35000}, {42000, c.l42000}};
        ExpectAmounts(T1Of(t), lines);
        // Schedule 2 takes no more than the student designated on Schedule 11.
        EXPECT_EQ(CoupleCrossChecks(ret), std::vector<std::string>{});
    }
}

// The Ontario couple above saved and opened again: the opened file shows
// the figures it was saved with, and its own recalculation gives them again.
TEST_F(CoupleTransferReturn, OpenedFileKeepsTheTransferredAmounts) {
    InstallRecalculation();
    CTaxDataYear2004 ret;
    StartSeniorSpouse(ret, 9);
    AddT4(ret.Taxpayer(), 60000.05, 2748.90, 860.22, 11000);
    ret.Recalculate(-1, nullptr);
    CTaxDataYear2004 opened;
    ASSERT_GE(RoundTrip(ret, opened), 0);
    for (const char* when : {"as opened", "recalculated"}) {
        SCOPED_TRACE(when);
        CIndividualTaxData2004& t = opened.Taxpayer();
        CIndividualTaxData2004& s = opened.Spouse();
        const std::pair<int, double> lines[] = {{30300, 10612.22}, {32600, 8950.78}, {35000, 5457.34},
                                                {42000, 4206.45},  {42800, 2809.87}, {48400, 3983.68}};
        ExpectAmounts(T1Of(t), lines);
        ExpectSeniorSpouseFederalLines(T1Of(s));
        CFieldForm& s2 = TransferForm(t, 9);
        EXPECT_NEAR(s2.GetAmount(ProvTransferF::AgeAmount), 5166, 0.001);
        EXPECT_NEAR(s2.GetAmount(ProvTransferF::PensionAmount), 1456.78, 0.001);
        EXPECT_NEAR(s2.GetAmount(kProvTransferFromSpouse), 6622.78, 0.001);
        EXPECT_NEAR(FormOf(t, 24).GetLineAmount(58640), 6622.78, 0.001);
        EXPECT_NEAR(FormOf(t, 24).GetLineAmount(58120), 8427.22, 0.001);
        EXPECT_NEAR(T1Of(s).GetAmount(42800), 0.0, 0.001);
        opened.Recalculate(-1, nullptr);
    }
}

}  // namespace
