// Whole 2019 returns of a single senior, worked out by hand from the CRA
// forms and each jurisdiction's 428 (and 479), recalculated through the
// installed recalculation with the real form library and provincial modules.
//
// The senior (born 30 September 1949, 70 at the end of 2019, no spouse, no
// dependants, no climate action incentive claimed) has three slips:
//   T4A(OAS) box 18 Old Age Security 7,200.00            -> line 11300
//   T4A(P) boxes 14 and 20 CPP retirement pension 9,200.00 -> line 11400
//   T4A box 016 a private pension (eligible for the pension income amount
//     at 65 or older; OAS and CPP are not)               -> line 11500
// Pension and income tax deducted are chosen for each income below (net
// income ending in 7 cents, so that no line falls on a half cent).
//
// Federal part, lower income (age amount not reduced):
//   box 016 13,600.07; tax deducted: OAS box 22 100, T4A(P) box 22 400, T4A box 022 1,500 = 43700 2,000
//   15000 = 23600 = 26000 = 7,200 + 9,200 + 13,600.07 = 30,000.07
//   23500/42200: OAS repayment none (net income below 77,580)
//   30000 12,069; 30100 7,494 (net income below 37,790); 31400 lesser of 13,600.07 and 2,000 = 2,000
//   33500 21,563.00; 35000 x 15% = 3,234.45
//   tax 30,000.07 x 15% = 4,500.0105 -> 4,500.01; 42000 = 4,500.01 - 3,234.45 = 1,265.56
// Federal part, higher income (age amount reduced):
//   box 016 29,600.07; tax deducted: OAS box 22 600, T4A(P) box 22 900, T4A box 022 4,500 = 43700 6,000
//   15000 = 23600 = 26000 = 46,000.07; 42200 none (below 77,580)
//   30100 7,494 - 15% x (46,000.07 - 37,790 = 8,210.07) 1,231.51 = 6,262.49; 31400 2,000
//   33500 12,069 + 6,262.49 + 2,000 = 20,331.49; 35000 x 15% = 3,049.7235 -> 3,049.72
//   tax 46,000.07 x 15% = 6,900.0105 -> 6,900.01; 42000 = 6,900.01 - 3,049.72 = 3,850.29
//
// Each 428 takes the province's pension amount (line 58360) as the lesser
// of its maximum and line 31400, and its age amount (58080) as its maximum
// less 15% of net income above its own threshold.
//
// Left out: Yukon's low-income family tax credit (not worked out by the
// program); Yukon, Newfoundland and Labrador and New Brunswick are not in
// the lower-income table. At the higher income the reductions of
// Newfoundland and Labrador (850 less 16% over 20,354: nil from 25,666.50)
// and New Brunswick (665 less 3% over 17,630: nil from 39,796.67) are nil.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr double kOas = 7200.00;
constexpr double kCpp = 9200.00;

// The slips and the federal lines of one income.
struct SeniorIncome {
    double pension;                       // T4A box 016
    double oasTax, cppTax, pensionTax;    // box 22 of each slip
    double l23600, l30100, l35000, l42000;
    double l42200 = 0;  // OAS repayment, also deducted on line 23500
};

constexpr SeniorIncome kLowerIncome{13600.07, 100, 400, 1500, 30000.07, 7494.00, 3234.45, 1265.56};
constexpr SeniorIncome kHigherIncome{29600.07, 600, 900, 4500, 46000.07, 6262.49, 3049.72, 3850.29};

struct SeniorCase {
    const char* name;
    int province;
    int form428;  // 0: Quebec, no provincial tax on this return
    double l58080, l58360, l58220, l42800, l47900, l48400, l48500;
    double l44000 = 0;  // Quebec abatement
};

void PrintTo(const SeniorCase& c, std::ostream* os) { *os << c.name; }

class SeniorReturnTest : public RecalculatedReturnTest {
protected:
    // The senior of this file's head comment, in the province, with the
    // income's three slips entered box by box.
    CIndividualTaxData2004& StartSenior(CTaxDataYear2004& ret, int province, const SeniorIncome& income) {
        StartTaxpayer(ret, province);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1949, 9, 30, 0, 0, 0));
        NoClimateActionIncentive(p);
        auto slip = [&](int type) { return dynamic_cast<CFieldForm*>(p.InsertSlip(type, p.NewId(), 0)->slip); };
        CFieldForm* oas = slip(kSlipT4AOAS);
        oas->SetLineAmount(18, kOas);
        oas->SetLineAmount(22, income.oasTax);
        CFieldForm* cpp = slip(kSlipT4AP);
        for (auto [box, amount] : {std::pair{14, kCpp}, {20, kCpp}, {22, income.cppTax}})
            cpp->SetLineAmount(box, amount);
        CFieldForm* pension = slip(kSlipT4A);
        pension->SetLineAmount(16, income.pension);
        pension->SetLineAmount(22, income.pensionTax);
        return p;
    }

    // The federal lines every senior's return shares for the income.
    static void ExpectFederalLines(TaxData_T1New& t1, const SeniorIncome& income) {
        const std::pair<int, double> lines[] = {
            {11300, kOas},           {11400, kCpp},           {11500, income.pension},
            {15000, income.l23600 + income.l42200},           {23500, income.l42200},
            {23600, income.l23600},  {26000, income.l23600},  {30000, 12069},
            {30100, income.l30100},  {31400, 2000},           {35000, income.l35000},  {42000, income.l42000},
            {42200, income.l42200},  {43700, income.oasTax + income.cppTax + income.pensionTax}};
        ExpectAmounts(t1, lines);
    }

    void CheckReturn(const SeniorIncome& income, const SeniorCase& c) {
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartSenior(ret, c.province, income);
        // A second pass must give the same return.
        for (int pass = 1; pass <= 2; ++pass) {
            SCOPED_TRACE(pass);
            RecalculateReturn(ret, -1, nullptr);
            TaxData_T1New& t1 = T1Of(p);
            ExpectFederalLines(t1, income);
            const std::pair<int, double> lines[] = {{42800, c.l42800}, {43500, income.l42000 + c.l42800},
                                                    {44000, c.l44000}, {47900, c.l47900},
                                                    {48400, c.l48400}, {48500, c.l48500}};
            ExpectAmounts(t1, lines);
            if (c.form428 == 0)
                continue;
            CFieldForm& form = FormOf(p, c.form428);
            const std::pair<int, double> formLines[] = {
                {58080, c.l58080}, {58220, c.l58220}, {58360, c.l58360}, {42800, c.l42800}};
            for (auto [line, amount] : formLines)
                EXPECT_NEAR(form.GetLineAmount(line), amount, 0.001) << "428 line " << line;
        }
    }
};

class SeniorWithFullAgeAmount : public SeniorReturnTest, public ::testing::WithParamInterface<SeniorCase> {};
class SeniorWithReducedAgeAmount : public SeniorReturnTest, public ::testing::WithParamInterface<SeniorCase> {};

TEST_P(SeniorWithFullAgeAmount, LinesToTheCent) { CheckReturn(kLowerIncome, GetParam()); }
TEST_P(SeniorWithReducedAgeAmount, LinesToTheCent) { CheckReturn(kHigherIncome, GetParam()); }

// Net income 30,000.07; 42000 1,265.56; 43700 2,000.
INSTANTIATE_TEST_SUITE_P(
    Jurisdictions, SeniorWithFullAgeAmount,
    ::testing::Values(
        // AB428: tax 30,000.07 x 10% = 3,000.01; age 5,397 (below 40,179); pension 1,491;
        //   credits (19,369 + 5,397 + 1,491) = 26,257 x 10% = 2,625.70; 42800 = 374.31
        //   43500 1,265.56 + 374.31 = 1,639.87; refund 2,000 - 1,639.87 = 360.13
        SeniorCase{"Alberta", 1, 45, 5397, 1491, 0, 374.31, 0, 360.13, 0},
        // BC428: tax 30,000.07 x 5.06% = 1,518.00; age 4,791 (below 35,660); pension 1,000;
        //   credits (10,682 + 4,791 + 1,000) = 16,473 x 5.06% = 833.53; basic tax 684.47;
        //   BC tax reduction 464 - 3.56% x (30,000.07 - 20,668 = 9,332.07) 332.22 = 131.78;
        //   42800 = 552.69; 43500 1,818.25; refund 181.75
        SeniorCase{"BritishColumbia", 2, 41, 4791, 1000, 0, 552.69, 0, 181.75, 0},
        // MB428: tax 30,000.07 x 10.8% = 3,240.01; age 3,728 - 15% x (30,000.07 - 27,749 = 2,251.07)
        //   337.66 = 3,390.34; pension 1,000; family tax benefit (MB428-A, line 61470): basic
        //   2,065 + age 2,065 = 4,130 - 9% x 30,000.07 (2,700.01) = 1,429.99;
        //   credits (9,626 + 3,390.34 + 1,000 + 1,429.99) = 15,446.33 x 10.8% = 1,668.20; 42800 = 1,571.81
        //   MB479 personal tax credit: basic 195 + age 113 - 1% x 30,000.07 (300.00) = 8.00 = 47900
        //   43500 1,265.56 + 1,571.81 = 2,837.37; owing 2,837.37 - 2,000 - 8.00 = 829.37
        SeniorCase{"Manitoba", 3, 86, 3390.34, 1000, 0, 1571.81, 8.00, 0, 829.37},
        // NS428: tax 2,600.96 + (30,000.07 - 29,590) x 14.95% (61.31) = 2,662.27;
        //   58040 8,481 + 3,000 - 6% x (30,000.07 - 25,000) 300.00 = 11,181;
        //   58080 age 4,141 (below 30,828) + supplement 1,465 - 300.00 = 5,306; pension 1,173;
        //   credits (11,181 + 5,306 + 1,173) = 17,660 x 8.79% = 1,552.31; basic tax 1,109.96;
        //   low-income reduction 300 - 5% x (30,000.07 - 15,000) is nil; no age tax credit
        //   (taxable income not under 24,000); 42800 = 1,109.96; 43500 2,375.52; owing 375.52
        SeniorCase{"NovaScotia", 6, 70, 5306, 1173, 0, 1109.96, 0, 0, 375.52},
        // NT428: tax 30,000.07 x 5.9% = 1,770.00; age 7,245 (below 37,790); pension 1,000;
        //   credits (14,811 + 7,245 + 1,000) = 23,056 x 5.9% = 1,360.30; 42800 = 409.70
        //   NT479 cost of living credit 12,000 x 2.6% (312) + 18,000.07 x 1.25% (225.00) = 537.00,
        //   no supplement (350 is less than the credit) = 47900
        //   43500 1,675.26; refund 2,000 + 537.00 - 1,675.26 = 861.74
        SeniorCase{"NorthwestTerritories", 7, 66, 7245, 1000, 0, 409.70, 537.00, 861.74, 0},
        // NU428: tax 30,000.07 x 4% = 1,200.00; age 10,214 (below 37,790); pension 2,000;
        //   credits (16,000 + 10,214 + 2,000) = 28,214 x 4% = 1,128.56; 42800 = 71.44
        //   NU479 cost of living credit 2% x 30,000.07 = 600.00 (below 1,500) = 47900
        //   43500 1,337.00; refund 2,000 + 600 - 1,337.00 = 1,263.00
        SeniorCase{"Nunavut", 8, 74, 10214, 2000, 0, 71.44, 600.00, 1263.00, 0},
        // ON428: tax 30,000.07 x 5.05% = 1,515.00; age 5,166 (below 38,463); pension 1,463;
        //   credits (10,582 + 5,166 + 1,463) = 17,211 x 5.05% = 869.16; basic tax 645.84; no surtax;
        //   tax reduction 2 x 244 = 488 is less than the tax: nil;
        //   health premium 6% x (30,000.07 - 20,000), at most 300 = 300; 42800 = 945.84
        //   43500 2,211.40; owing 211.40
        SeniorCase{"Ontario", 9, 24, 5166, 1463, 0, 945.84, 0, 0, 211.40},
        // PE428: tax 30,000.07 x 9.8% = 2,940.01; age 3,764 - 15% x (30,000.07 - 28,019 = 1,981.07)
        //   297.16 = 3,466.84; pension 1,000; credits (9,160 + 3,466.84 + 1,000) = 13,626.84 x 9.8%
        //   = 1,335.43; basic tax 1,604.58; low-income reduction 350 + 250 (65 or older)
        //   - 5% x (30,000.07 - 17,000) 650.00 is nil; 42800 = 1,604.58; 43500 2,870.14; owing 870.14
        SeniorCase{"PrinceEdwardIsland", 10, 78, 3466.84, 1000, 0, 1604.58, 0, 0, 870.14},
        // SK428: tax 30,000.07 x 10.5% = 3,150.01; age 4,894 (below 36,430); senior supplementary
        //   amount 1,292 (58220); pension 1,000; credits (16,065 + 4,894 + 1,292 + 1,000) = 23,251
        //   x 10.5% = 2,441.355 -> 2,441.36; 42800 = 708.65; 43500 1,974.21; refund 25.79
        SeniorCase{"Saskatchewan", 12, 81, 4894, 1000, 1292, 708.65, 0, 25.79, 0},
        // Quebec: no provincial tax on this return; 44000 = 16.5% x 1,265.56 = 208.82;
        //   43500 1,265.56; refund 2,000 + 208.82 - 1,265.56 = 943.26
        SeniorCase{"Quebec", 11, 0, 0, 0, 0, 0, 0, 943.26, 0, 208.82}),
    [](const auto& info) { return std::string(info.param.name); });

// Net income 46,000.07; 42000 3,850.29; 43700 6,000. No deficit reduction
// levy in Newfoundland and Labrador (taxable income not above 50,000).
INSTANTIATE_TEST_SUITE_P(
    Jurisdictions, SeniorWithReducedAgeAmount,
    ::testing::Values(
        // AB428: tax 46,000.07 x 10% = 4,600.01; age 5,397 - 15% x (46,000.07 - 40,179 = 5,821.07)
        //   873.16 = 4,523.84; pension 1,491; credits (19,369 + 4,523.84 + 1,491) = 25,383.84 x 10%
        //   = 2,538.38; 42800 = 2,061.63; 43500 5,911.92; refund 88.08
        SeniorCase{"Alberta", 1, 45, 4523.84, 1491, 0, 2061.63, 0, 88.08, 0},
        // BC428: tax 2,059.77 + (46,000.07 - 40,707) x 7.7% (407.57) = 2,467.34;
        //   age 4,791 - 15% x 10,340.07 (1,551.01) = 3,239.99; pension 1,000;
        //   credits (10,682 + 3,239.99 + 1,000) = 14,921.99 x 5.06% = 755.05; basic tax 1,712.29;
        //   BC tax reduction nil (464 - 3.56% x 25,332.07 < 0); 42800 = 1,712.29;
        //   43500 5,562.58; refund 437.42
        SeniorCase{"BritishColumbia", 2, 41, 3239.99, 1000, 0, 1712.29, 0, 437.42, 0},
        // MB428: tax 3,528.36 + (46,000.07 - 32,670) x 12.75% (1,699.58) = 5,227.94;
        //   age 3,728 - 15% x 18,251.07 (2,737.66) = 990.34; pension 1,000; family tax benefit
        //   4,130 - 9% x 46,000.07 (4,140.01) is nil; credits (9,626 + 990.34 + 1,000) = 11,616.34
        //   x 10.8% = 1,254.56; 42800 = 3,973.38; MB479 personal tax credit 308 - 460.00: nil
        //   43500 7,823.67; owing 1,823.67
        SeniorCase{"Manitoba", 3, 86, 990.34, 1000, 0, 3973.38, 0, 0, 1823.67},
        // NB428: tax 4,122.91 + (46,000.07 - 42,592) x 14.82% (505.08) = 4,627.99;
        //   age 5,012 - 15% x (46,000.07 - 37,311 = 8,689.07) 1,303.36 = 3,708.64; pension 1,000;
        //   credits (10,264 + 3,708.64 + 1,000) = 14,972.64 x 9.68% = 1,449.35; 42800 = 3,178.64
        //   43500 7,028.93; owing 1,028.93
        SeniorCase{"NewBrunswick", 4, 98, 3708.64, 1000, 0, 3178.64, 0, 0, 1028.93},
        // NL428: tax 3,270.42 + (46,000.07 - 37,591) x 14.5% (1,219.32) = 4,489.74;
        //   age 6,009 - 15% x (46,000.07 - 32,930 = 13,070.07) 1,960.51 = 4,048.49; pension 1,000;
        //   credits (9,414 + 4,048.49 + 1,000) = 14,462.49 x 8.7% = 1,258.24; 42800 = 3,231.50
        //   43500 7,081.79; owing 1,081.79
        SeniorCase{"NewfoundlandAndLabrador", 5, 62, 4048.49, 1000, 0, 3231.50, 0, 0, 1081.79},
        // NS428: tax 2,600.96 + (46,000.07 - 29,590) x 14.95% (2,453.31) = 5,054.27;
        //   58040 8,481 + 3,000 - 6% x 21,000.07 (1,260.00) = 10,221;
        //   58080 age 4,141 - 15% x (46,000.07 - 30,828 = 15,172.07) 2,275.81 = 1,865.19
        //   + supplement 1,465 - 1,260.00 = 205 -> 2,070.19; pension 1,173;
        //   credits (10,221 + 2,070.19 + 1,173) = 13,464.19 x 8.79% = 1,183.50; 42800 = 3,870.77
        //   43500 7,721.06; owing 1,721.06
        SeniorCase{"NovaScotia", 6, 70, 2070.19, 1173, 0, 3870.77, 0, 0, 1721.06},
        // NT428: tax 2,545.08 + (46,000.07 - 43,137) x 8.6% (246.22) = 2,791.30;
        //   age 7,245 - 1,231.51 = 6,013.49; pension 1,000; credits (14,811 + 6,013.49 + 1,000)
        //   = 21,824.49 x 5.9% = 1,287.64; 42800 = 1,503.66
        //   NT479 cost of living credit 12,000 x 2.6% (312) + (46,000.07 - 12,000) x 1.25% (425.00)
        //   = 737.00 (income below 48,000), no supplement = 47900
        //   43500 5,353.95; refund 6,000 + 737.00 - 5,353.95 = 1,383.05
        SeniorCase{"NorthwestTerritories", 7, 66, 6013.49, 1000, 0, 1503.66, 737.00, 1383.05, 0},
        // NU428: tax 1,816.56 + (46,000.07 - 45,414) x 7% (41.02) = 1,857.58;
        //   age 10,214 - 1,231.51 = 8,982.49; pension 2,000; credits (16,000 + 8,982.49 + 2,000)
        //   = 26,982.49 x 4% = 1,079.2996 -> 1,079.30; 42800 = 778.28
        //   NU479 2% x 46,000.07 = 920.00 = 47900; 43500 4,628.57; refund 6,000 + 920 - 4,628.57 = 2,291.43
        SeniorCase{"Nunavut", 8, 74, 8982.49, 2000, 0, 778.28, 920.00, 2291.43, 0},
        // ON428: tax 2,217.25 + (46,000.07 - 43,906) x 9.15% (191.61) = 2,408.86;
        //   age 5,166 - 15% x (46,000.07 - 38,463 = 7,537.07) 1,130.56 = 4,035.44; pension 1,463;
        //   credits (10,582 + 4,035.44 + 1,463) = 16,080.44 x 5.05% = 812.06; basic tax 1,596.80;
        //   no surtax, no tax reduction; health premium 300 + 6% x 10,000.07, at most 450 = 450;
        //   42800 = 2,046.80; 43500 5,897.09; refund 102.91
        SeniorCase{"Ontario", 9, 24, 4035.44, 1463, 0, 2046.80, 0, 102.91, 0},
        // PE428: tax 3,134.43 + (46,000.07 - 31,984) x 13.8% (1,934.22) = 5,068.65;
        //   age 3,764 - 15% x 17,981.07 (2,697.16) = 1,066.84; pension 1,000; credits (9,160
        //   + 1,066.84 + 1,000) = 11,226.84 x 9.8% = 1,100.23; 42800 = 3,968.42 (no surtax, no
        //   low-income reduction); 43500 7,818.71; owing 1,818.71
        SeniorCase{"PrinceEdwardIsland", 10, 78, 1066.84, 1000, 0, 3968.42, 0, 0, 1818.71},
        // SK428: tax 4,748.63 + (46,000.07 - 45,225) x 12.5% (96.88) = 4,845.51;
        //   age 4,894 - 15% x 9,570.07 (1,435.51) = 3,458.49; senior supplementary amount 1,292;
        //   pension 1,000; credits (16,065 + 3,458.49 + 1,292 + 1,000) = 21,815.49 x 10.5%
        //   = 2,290.63; 42800 = 2,554.88; 43500 6,405.17; owing 405.17
        SeniorCase{"Saskatchewan", 12, 81, 3458.49, 1000, 1292, 2554.88, 0, 0, 405.17},
        // YT428: tax 46,000.07 x 6.4% = 2,944.00; age 7,494 - 1,231.51 = 6,262.49; pension 2,000;
        //   credits (12,069 + 6,262.49 + 2,000) = 20,331.49 x 6.4% = 1,301.22; 42800 = 1,642.78
        //   43500 5,493.07; refund 506.93
        SeniorCase{"Yukon", 13, 112, 6262.49, 2000, 0, 1642.78, 0, 506.93, 0},
        // Quebec: 44000 = 16.5% x 3,850.29 = 635.30; refund 6,000 + 635.30 - 3,850.29 = 2,785.01
        SeniorCase{"Quebec", 11, 0, 0, 0, 0, 0, 0, 2785.01, 0, 635.30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Nova Scotia's age tax credit: 1,000 off the Nova Scotia tax for a person
// 65 or older whose taxable income is under 24,000, none from 24,000 up.
// The senior of this file with a T4A box 016 pension of 7,599.99 or
// 7,600.00 and 300 of income tax deducted from it:
//   23600 = 26000 = 7,200 + 9,200 + pension; 30100 7,494; 31400 2,000
//   35000 21,563 x 15% = 3,234.45; tax 23,999.99 x 15% = 3,599.9985 and 24,000 x 15%: both 3,600.00
//   42000 = 365.55
//   NS428: tax x 8.79%: 2,109.599 and 2,109.60: both 2,109.60
//     58040 8,481 + 3,000 (taxable income not above 25,000); 58080 age 4,141 + supplement 1,465
//     = 5,606; pension 1,173; credits (11,481 + 5,606 + 1,173) = 18,260 x 8.79% = 1,605.05
//     basic tax 504.55; low-income reduction 300 - 5% x (income - 15,000) is nil
//     under 24,000: age tax credit the lesser of 1,000 and the tax, 504.55; 42800 0;
//       43500 365.55, owing 65.55
//     at 24,000: no age tax credit; 42800 504.55; 43500 870.10, owing 570.10
class NovaScotiaAgeTaxCredit : public SeniorReturnTest {};

TEST_F(NovaScotiaAgeTaxCredit, StopsAtTaxableIncomeOf24000) {
    struct Case {
        double pension, l23600, ageTaxCredit, l42800, l48500;
    };
    for (const Case& c : {Case{7599.99, 23999.99, 504.55, 0, 65.55}, Case{7600.00, 24000.00, 0, 504.55, 570.10}}) {
        SCOPED_TRACE(c.l23600);
        const SeniorIncome income{c.pension, 0, 0, 300, c.l23600, 7494.00, 3234.45, 365.55};
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartSenior(ret, 6, income);
        RecalculateReturn(ret, -1, nullptr);
        TaxData_T1New& t1 = T1Of(p);
        ExpectFederalLines(t1, income);
        CFieldForm& ns428 = FormOf(p, 70);
        EXPECT_NEAR(ns428.GetLineAmount(58040), 11481, 0.001);
        EXPECT_NEAR(ns428.GetLineAmount(58080), 5606, 0.001);
        EXPECT_NEAR(ns428.GetLineAmount(58360), 1173, 0.001);
        EXPECT_NEAR(ns428.GetAmount(Prov428F::BasicTax), 504.55, 0.001);
        EXPECT_NEAR(ns428.GetAmount(Prov428F::AgeTaxCredit), c.ageTaxCredit, 0.001);
        EXPECT_NEAR(t1.GetAmount(42800), c.l42800, 0.001);
        EXPECT_NEAR(t1.GetAmount(43500), 365.55 + c.l42800, 0.001);
        EXPECT_NEAR(t1.GetAmount(48400), 0, 0.001);
        EXPECT_NEAR(t1.GetAmount(48500), c.l48500, 0.001);
    }
}

}  // namespace

namespace {

// An Ontario senior above the OAS repayment threshold: the senior of this
// file with a T4A box 016 pension of 70,000.07 and 15,000 of income tax
// deducted from it (OAS box 22 600, T4A(P) box 22 900: 43700 16,500).
//   15000 = 23400 = 7,200 + 9,200 + 70,000.07 = 86,400.07
//   42200 (worksheet for line 23500): 15% x (86,400.07 - 77,580 = 8,820.07) = 1,323.0105 -> 1,323.01,
//     less than the OAS of 7,200; 23500 1,323.01; 23600 = 26000 = 85,077.06
//   30100 7,494 - 15% x (85,077.06 - 37,790 = 47,287.06) 7,093.06 = 400.94; 31400 2,000
//   33500 12,069 + 400.94 + 2,000 = 14,469.94; 35000 x 15% = 2,170.491 -> 2,170.49
//   tax 7,144.50 + (85,077.06 - 47,630) x 20.5% (7,676.65) = 14,821.15; 42000 = 12,650.66
//   ON428: tax 2,217.25 + (85,077.06 - 43,906) x 9.15% (3,767.15) = 5,984.40;
//     58080 age 5,166 - 15% x (85,077.06 - 38,463) 6,992.11: nil; pension 1,463;
//     credits (10,582 + 1,463) = 12,045 x 5.05% = 608.27; basic tax 5,376.13;
//     surtax 20% x (5,376.13 - 4,740) = 127.23 (none at 36%, below 6,067); tax 5,503.36, no
//     tax reduction; health premium 300 + 150 + 150 + 150 (taxable income above 72,000 by more than
//     600) = 750; 42800 = 6,253.36
//   43500 = 12,650.66 + 1,323.01 + 6,253.36 = 20,227.03; owing 20,227.03 - 16,500 = 3,727.03
TEST_F(SeniorReturnTest, OntarioSeniorRepaysPartOfTheOas) {
    SeniorIncome income{70000.07, 600, 900, 15000, 85077.06, 400.94, 2170.49, 12650.66};
    income.l42200 = 1323.01;
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartSenior(ret, 9, income);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    ExpectFederalLines(t1, income);
    CFieldForm& on428 = FormOf(p, 24);
    EXPECT_NEAR(on428.GetLineAmount(58080), 0, 0.001);
    EXPECT_NEAR(on428.GetLineAmount(58360), 1463, 0.001);
    EXPECT_NEAR(on428.GetAmount(Prov428F::Surtax), 127.23, 0.001);
    EXPECT_NEAR(on428.GetAmount(Prov428F::HealthPremium), 750, 0.001);
    const std::pair<int, double> lines[] = {{42800, 6253.36}, {43500, 20227.03}, {48400, 0}, {48500, 3727.03}};
    ExpectAmounts(t1, lines);
}

// The age amount shrinks with net income (line 23600), not taxable income:
// the senior of the higher income also received 1,000 of net federal
// supplements (T4A(OAS) box 21), which line 25000 deducts between them.
//   14600 1,000; 15000 = 23600 = 7,200 + 9,200 + 29,600.07 + 1,000 = 47,000.07
//   25000 1,000; 26000 46,000.07
//   30100 7,494 - 15% x (47,000.07 - 37,790 = 9,210.07) 1,381.5105 -> 6,112.49
//     (on taxable income it would be 6,262.49)
//   35000 (12,069 + 6,112.49 + 2,000) = 20,181.49 x 15% = 3,027.2235 -> 3,027.22
//   tax 46,000.07 x 15% = 6,900.01; 42000 = 3,872.79
//   ON428 58080 5,166 - 15% x (47,000.07 - 38,463 = 8,537.07) 1,280.5605 -> 3,885.44
TEST_F(SeniorReturnTest, AgeAmountShrinksWithNetIncomeNotTaxableIncome) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartSenior(ret, 9, kHigherIncome);
    SlipItemRefs oasSlips;
    p.GetSlipsOfType(kSlipT4AOAS, oasSlips);
    ASSERT_EQ(oasSlips.size(), 1u);
    dynamic_cast<CFieldForm&>(*oasSlips.front()->slip).SetLineAmount(21, 1000);
    RecalculateReturn(ret, -1, nullptr);
    const std::pair<int, double> lines[] = {{14600, 1000},    {15000, 47000.07}, {23600, 47000.07}, {25000, 1000},
                                            {26000, 46000.07}, {30100, 6112.49},  {35000, 3027.22},  {42000, 3872.79}};
    ExpectAmounts(T1Of(p), lines);
    EXPECT_NEAR(FormOf(p, 24).GetLineAmount(58080), 3885.44, 0.001);
}

// The EI benefits repayment comes before the OAS recovery, which is worked
// on net income before adjustments less the EI repayment. The senior of
// this file with a T4A box 016 pension of 63,600.07 (tax deducted: OAS 600,
// T4A(P) 900, T4A 15,000) and a T4E of 10,000 regular benefits (boxes 14
// and 15) with the 30% repayment rate (box 7):
//   15000 = 23400 = 7,200 + 9,200 + 63,600.07 + 10,000 = 90,000.07
//   EI repayment: the lesser of 30% x 10,000 = 3,000 and 30% x (90,000.07 -
//     66,375) = 7,087.52: 3,000.00
//   OAS recovery: 15% x (90,000.07 - 3,000 - 77,580 = 9,420.07) = 1,413.0105
//     -> 1,413.01 (before the EI repayment it would be 1,863.01)
//   23500 = 42200 = 4,413.01; 23600 = 26000 = 85,587.06
//   30100 7,494 - 15% x (85,587.06 - 37,790 = 47,797.06) 7,169.559 = 324.44
//   35000 (12,069 + 324.44 + 2,000) = 14,393.44 x 15% = 2,159.016 -> 2,159.02
//   tax 7,144.50 + 37,957.06 x 20.5% (7,781.1973 -> 7,781.20) = 14,925.70;
//     42000 = 12,766.68
TEST_F(SeniorReturnTest, EmploymentInsuranceRepaymentComesBeforeTheOasRecovery) {
    const SeniorIncome income{63600.07, 600, 900, 15000, 0, 0, 0, 0};
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartSenior(ret, 9, income);
    auto* t4e = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT4E, p.NewId(), 0)->slip);
    for (auto [box, amount] : {std::pair{14, 10000.0}, {15, 10000.0}, {7, 30.0}})
        t4e->SetLineAmount(box, amount);
    RecalculateReturn(ret, -1, nullptr);
    const std::pair<int, double> lines[] = {{15000, 90000.07}, {23400, 90000.07}, {23500, 4413.01},
                                            {42200, 4413.01},  {23600, 85587.06}, {26000, 85587.06},
                                            {30100, 324.44},   {35000, 2159.02},  {42000, 12766.68}};
    ExpectAmounts(T1Of(p), lines);
}

// A senior who was resident for part of 2019 (born 1951, 68 at the end of
// the year; a pension of 36,450.00, T4A box 016, is the net income) claims
// the age amount for the days of residence, with the income threshold
// prorated as well as the maximum, as the CRA's example for newcomers and
// emigrants works it. Leaving on 30 September or arriving on 3 April gives
// 273 days of 365:
//   30000 12,069 x 273/365 = 9,026.95
//   30100 maximum 7,494 x 273/365 = 5,605.10; threshold 37,790 x 273/365 = 28,264.85;
//         15% x (36,450 - 28,264.85 = 8,185.15) = 1,227.77; 5,605.10 - 1,227.77 = 4,377.33
//   (prorating the maximum alone would leave 5,605.10: 36,450 is below 37,790)
TEST_F(SeniorReturnTest, PartYearResidentsAgeAmountProratesTheIncomeThreshold) {
    const struct {
        const char* name;
        DWORD dateField;
        COleDateTime date;
    } cases[] = {{"emigrant", T1F::DepartureDate, COleDateTime(2019, 9, 30, 0, 0, 0)},
                 {"newcomer", T1F::EntryDate, COleDateTime(2019, 4, 3, 0, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        StartTaxpayer(ret, 9);
        CIndividualTaxData2004& p = ret.Taxpayer();
        TaxData_T1New& t1 = T1Of(p);
        t1.SetDate(T1F::BirthDate, COleDateTime(1951, 5, 1, 0, 0, 0));
        t1.SetDate(c.dateField, c.date);
        NoClimateActionIncentive(p);
        auto* pension = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT4A, p.NewId(), 0)->slip);
        pension->SetLineAmount(16, 36450);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_EQ(t1.GetInt(T1F::ResidentDays), 273);
        const std::pair<int, double> lines[] = {{23600, 36450}, {30000, 9026.95}, {30100, 4377.33}};
        ExpectAmounts(t1, lines);
    }
}

}  // namespace
