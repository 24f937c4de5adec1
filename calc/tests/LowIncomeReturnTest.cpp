// Low-income employees' whole 2019 returns, worked out by hand from the CRA
// forms (T1, Schedule 1, Schedule 6, each jurisdiction's 428 and 479) and
// recalculated through the installed recalculation. Each employee was born
// on 1 June 1990, is single, lives in the jurisdiction all year, does not
// claim the climate action incentive and claims the Canada workers benefit
// (Schedule 6 opened, as the preparer does).
//
// The low-income employee of most rows: one T4, box 14 $18,020 (also the
// pensionable and insurable earnings), CPP, EI and $600 income tax deducted.
//   CPP (18,020 - 3,500) x 5.1% = 740.52; enhanced 14,520 x 0.15% = 21.78 (line 22215);
//     base 740.52 - 21.78 = 718.74 (line 30800)
//   EI 18,020 x 1.62% = 291.92 (line 31200)
//   15000 18,020.00; 23600 = 26000 = 18,020 - 21.78 = 17,998.22
//   33500 12,069 + 718.74 + 291.92 + Canada employment amount 1,222 = 14,301.66
//   35000 14,301.66 x 15% = 2,145.25; tax 17,998.22 x 15% = 2,699.73; 42000 = 554.48
//   Schedule 6, single (adjusted net income 17,998.22, working income 18,020):
//     basic amount 26% x (18,020 - 3,000) = 3,905.20, at most 1,355;
//     less 12% x (17,998.22 - 12,820) = 621.39: 45300 = 733.61
//     Alberta's figures: 21% x (18,020 - 2,760) = 3,204.60, at most 1,453;
//       less 12% x (17,998.22 - 13,200) = 575.79: 877.21
//     Nunavut's figures: 10% x (18,020 - 6,000) = 1,202, at most 1,065;
//       adjusted net income below 21,250, nothing off: 1,065.00
//   48200 = 600 + 45300 + 47900; 43500 = 42000 + 42800
#include <gtest/gtest.h>

#include <utility>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr int kSchedule6 = 119;
// The provincial forms the rows read (the province table's 428 and 479 types).
constexpr int kBC428 = 41, kMB479 = 87, kNS428 = 70, kNT479 = 67, kNU479 = 75, kON428 = 24, kPE428 = 78;

class LowIncomeReturnTest : public RecalculatedReturnTest {
protected:
    // A single worker of the province, born 1 June 1990, no climate action
    // incentive; with a Schedule 6 when claimsWorkersBenefit.
    static CIndividualTaxData2004& StartWorker(CTaxDataYear2004& ret, int province, bool claimsWorkersBenefit) {
        StartTaxpayer(ret, province);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1990, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        if (claimsWorkersBenefit)
            p.GetForm(kSchedule6, true);
        return p;
    }
};

void ExpectT1Lines(TaxData_T1New& t1, std::initializer_list<std::pair<int, double>> lines) {
    ExpectAmounts(t1, lines);
}

// A line or field of one of the person's provincial forms and its amount.
struct FormAmount {
    int form = 0;  // 0: none checked
    DWORD field = 0;
    double amount = 0;
};

struct LowIncomeCase {
    const char* name;
    int province;
    double l42800, l45300, l47900, l48400, l48500;
    FormAmount reduction = {};  // the 428's reduction or the 479's credit the row is about
    FormAmount second = {};     // a second one (Ontario's LIFT credit after its tax reduction)
};

void PrintTo(const LowIncomeCase& c, std::ostream* os) { *os << c.name; }

// The preparer opens the forms the row reads (a 479's credits reach line
// 47900 whether or not it is open; the open form shows the working).
void OpenForms(CIndividualTaxData2004& p, std::initializer_list<FormAmount> amounts) {
    for (const FormAmount& a : amounts)
        if (a.form)
            p.GetForm(a.form, true);
}

void ExpectFormAmount(CIndividualTaxData2004& p, const FormAmount& want) {
    if (!want.form)
        return;
    auto* form = dynamic_cast<CFieldForm*>(p.GetForm(want.form));
    ASSERT_NE(form, nullptr) << "form type " << want.form;
    EXPECT_NEAR(form->GetAmount(want.field), want.amount, 0.001) << "form " << want.form << " field " << want.field;
}

class LowIncomeEmployee : public LowIncomeReturnTest, public ::testing::WithParamInterface<LowIncomeCase> {};

TEST_P(LowIncomeEmployee, LinesToTheCent) {
    const LowIncomeCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartWorker(ret, c.province, true);
    AddT4(p, 18020, 740.52, 291.92, 600);
    OpenForms(p, {c.reduction, c.second});
    RecalculateReturn(ret, -1, nullptr);
    ExpectT1Lines(T1Of(p), {{15000, 18020},
                            {22215, 21.78},
                            {23600, 17998.22},
                            {35000, 2145.25},
                            {42000, 554.48},
                            {42800, c.l42800},
                            {43500, 554.48 + c.l42800},
                            {45300, c.l45300},
                            {47900, c.l47900},
                            {48400, c.l48400},
                            {48500, c.l48500}});
    ExpectFormAmount(p, c.reduction);
    ExpectFormAmount(p, c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Jurisdictions, LowIncomeEmployee,
    ::testing::Values(
        // AB428: tax 17,998.22 x 10% = 1,799.82; credits (19,369 + 718.74 + 291.92) = 20,379.66
        // x 10% = 2,037.97: 42800 = 0; refund 600 + 877.21 - 554.48 = 922.73
        LowIncomeCase{"Alberta", 1, 0, 877.21, 0, 922.73, 0},
        // BC428: tax 17,998.22 x 5.06% = 910.71; credits (10,682 + 718.74 + 291.92) = 11,692.66
        // x 5.06% = 591.65; basic tax 319.06; BC tax reduction 464 (net income below 20,668),
        // at most the tax: 319.06; 42800 = 0; refund 600 + 733.61 - 554.48 = 779.13
        LowIncomeCase{"BritishColumbia", 2, 0, 733.61, 0, 779.13, 0, {kBC428, Prov428F::TaxReduction, 319.06}},
        // MB428: tax 17,998.22 x 10.8% = 1,943.81; family tax benefit (MB428-A, line 61470)
        // 2,065 - 9% x 17,998.22 (1,619.84) = 445.16; credits (9,626 + 718.74 + 291.92 + 445.16)
        // = 11,081.82 x 10.8% = 1,196.84 (also 1,148.76 + 48.08 taken apart); 42800 = 746.97;
        // MB479 personal tax credit 195 - 1% x 17,998.22 (179.98) = 15.02 = 47900;
        // 43500 = 1,301.45; 48200 = 600 + 733.61 + 15.02 = 1,348.63; refund 47.18
        LowIncomeCase{"Manitoba", 3, 746.97, 733.61, 15.02, 47.18, 0, {kMB479, Prov479F::PersonalCredit, 15.02}},
        // NS428: tax 17,998.22 x 8.79% = 1,582.04; amounts 8,481 + 3,000 (taxable income below
        // 25,000) + 718.74 + 291.92 = 12,491.66 x 8.79% = 1,098.02; basic tax 484.02;
        // low-income tax reduction 300 - 5% x (17,998.22 - 15,000) (149.91) = 150.09;
        // 42800 = 333.93; 43500 = 888.41; refund 600 + 733.61 - 888.41 = 445.20
        LowIncomeCase{"NovaScotia", 6, 333.93, 733.61, 0, 445.20, 0, {kNS428, Prov428F::TaxReduction, 150.09}},
        // NT428: tax 17,998.22 x 5.9% = 1,061.89; credits (14,811 + 718.74 + 291.92) = 15,821.66
        // x 5.9% = 933.48; 42800 = 128.41; NT479: 12,000 x 2.6% = 312 + 5,998.22 x 1.25% (74.98)
        // = 386.98, more than the 350 supplement, so no supplement: 47900 = 386.98;
        // 43500 = 682.89; 48200 = 600 + 733.61 + 386.98 = 1,720.59; refund 1,037.70
        LowIncomeCase{"NorthwestTerritories", 7, 128.41, 733.61, 386.98, 1037.70, 0,
                      {kNT479, Prov479F::LivingCostBasic, 386.98}, {kNT479, Prov479F::LivingCostSupplement, 0}},
        // NU428: tax 17,998.22 x 4% = 719.93; credits (16,000 + 718.74 + 291.92) = 17,010.66 x 4%
        // = 680.43; 42800 = 39.50; NU479 cost of living credit 2% x 17,998.22 = 359.96 = 47900;
        // 43500 = 593.98; 48200 = 600 + 1,065 + 359.96 = 2,024.96; refund 1,430.98
        LowIncomeCase{"Nunavut", 8, 39.50, 1065.00, 359.96, 1430.98, 0, {kNU479, Prov479F::LivingCost, 359.96}},
        // ON428: tax 17,998.22 x 5.05% = 908.91; credits (10,582 + 718.74 + 291.92) = 11,592.66
        // x 5.05% = 585.43; basic tax 323.48, no surtax; Ontario tax reduction 2 x 244 - 323.48
        // = 164.52, leaving 158.96; LIFT (ON428-A) 5.05% x 18,020 = 910.01, at most 850, net
        // income below 30,000, at most the tax left: 158.96 (line 62140); no health premium
        // (taxable income below 20,000): 42800 = 0; refund 600 + 733.61 - 554.48 = 779.13
        LowIncomeCase{"Ontario", 9, 0, 733.61, 0, 779.13, 0, {kON428, Prov428F::TaxReduction, 164.52},
                      {kON428, 62140, 158.96}},
        // PE428: tax 17,998.22 x 9.8% = 1,763.83; credits (9,160 + 718.74 + 291.92) = 10,170.66
        // x 9.8% = 996.72; basic tax 767.11, no surtax; low-income tax reduction 350 - 5% x
        // (17,998.22 - 17,000) (49.91) = 300.09; 42800 = 467.02; 43500 = 1,021.50;
        // refund 600 + 733.61 - 1,021.50 = 312.11
        LowIncomeCase{"PrinceEdwardIsland", 10, 467.02, 733.61, 0, 312.11, 0,
                      {kPE428, Prov428F::TaxReduction, 300.09}},
        // SK428: tax 17,998.22 x 10.5% = 1,889.81; credits (16,065 + 718.74 + 291.92) = 17,075.66
        // x 10.5% = 1,792.94; 42800 = 96.87; 43500 = 651.35; refund 600 + 733.61 - 651.35 = 682.26
        LowIncomeCase{"Saskatchewan", 12, 96.87, 733.61, 0, 682.26, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The same earnings in Quebec, on a Quebec T4: QPP (18,020 - 3,500) x 5.55%
// = 805.86 (box 17), EI 18,020 x 1.25% = 225.25, PPIP 18,020 x 0.526% = 94.79
// (box 55), $600 income tax deducted.
//   QPP enhanced 14,520 x 0.15% = 21.78 (line 22215); base 805.86 - 21.78 = 784.08 (30800)
//   23600 = 17,998.22; 33500 12,069 + 784.08 + 225.25 + 94.79 + 1,222 = 14,395.12
//   35000 = 2,159.27; 42000 = 2,699.73 - 2,159.27 = 540.46; 44000 16.5% x 540.46 = 89.18
//   Quebec tax goes on the Quebec return: 42800 = 0
//   Schedule 6, Quebec's figures (single): 27.4% x (18,020 - 2,400) = 4,279.88, at most
//     2,279.68; less 20% x (17,998.22 - 12,060) = 1,187.64: 45300 = 1,092.04
//   refund 600 + 89.18 + 1,092.04 - 540.46 = 1,240.76
TEST_F(LowIncomeReturnTest, QuebecEmployeeKeepsTheAbatementAndQuebecsWorkersBenefit) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartWorker(ret, 11, true);
    AddQuebecT4(p, 18020, 805.86, 225.25, 94.79, 600);
    RecalculateReturn(ret, -1, nullptr);
    ExpectT1Lines(T1Of(p), {{15000, 18020},
                            {22215, 21.78},
                            {23600, 17998.22},
                            {30800, 784.08},
                            {35000, 2159.27},
                            {42000, 540.46},
                            {44000, 89.18},
                            {42800, 0},
                            {45300, 1092.04},
                            {47900, 0},
                            {48400, 1240.76},
                            {48500, 0}});
}

// Newfoundland and Labrador, New Brunswick and Yukon: these returns stay
// below the point where the provincial credits leave any tax for a
// reduction to take off (Yukon's low-income family tax credit is not worked
// out; the other two reductions are worked in
// AtlanticReductionReturnTest.cpp). One T4,
// box 14 $9,620, CPP, EI and $200 income tax deducted:
//   CPP (9,620 - 3,500) x 5.1% = 312.12; enhanced 6,120 x 0.15% = 9.18; base 302.94
//   EI 9,620 x 1.62% = 155.84; 23600 = 26000 = 9,610.82
//   33500 12,069 + 302.94 + 155.84 + 1,222 = 13,749.78; 35000 = 2,062.47
//   tax 9,610.82 x 15% = 1,441.62, less than the credits: 42000 = 0
//   Schedule 6: 26% x (9,620 - 3,000) = 1,721.20, at most 1,355; net income
//     below 12,820: 45300 = 1,355.00; refund 200 + 1,355 = 1,555.00
struct NilProvincialTaxCase {
    const char* name;
    int province;
};

void PrintTo(const NilProvincialTaxCase& c, std::ostream* os) { *os << c.name; }

class BelowTheProvincialCredits : public LowIncomeReturnTest,
                                  public ::testing::WithParamInterface<NilProvincialTaxCase> {};

TEST_P(BelowTheProvincialCredits, NoProvincialTaxAndTheWholeWorkersBenefit) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartWorker(ret, GetParam().province, true);
    AddT4(p, 9620, 312.12, 155.84, 200);
    RecalculateReturn(ret, -1, nullptr);
    ExpectT1Lines(T1Of(p), {{15000, 9620},
                            {23600, 9610.82},
                            {35000, 2062.47},
                            {42000, 0},
                            {42800, 0},
                            {45300, 1355},
                            {47900, 0},
                            {48400, 1555},
                            {48500, 0}});
}

INSTANTIATE_TEST_SUITE_P(
    Provinces, BelowTheProvincialCredits,
    ::testing::Values(
        // NL428: tax 9,610.82 x 8.7% = 836.14; credits (9,414 + 302.94 + 155.84) = 9,872.78
        // x 8.7% = 858.93, more than the tax
        NilProvincialTaxCase{"NewfoundlandAndLabrador", 5},
        // NB428: tax 9,610.82 x 9.68% = 930.33; credits (10,264 + 302.94 + 155.84) = 10,722.78
        // x 9.68% = 1,037.97
        NilProvincialTaxCase{"NewBrunswick", 4},
        // YT428: tax 9,610.82 x 6.4% = 615.09; credits (12,069 + 302.94 + 155.84 + 1,222 on
        // line 58310) = 13,749.78 x 6.4% = 879.99
        NilProvincialTaxCase{"Yukon", 13}),
    [](const auto& info) { return std::string(info.param.name); });

// A cent either side of where each reduction or benefit starts to fall and where it
// runs out (its last cent, where the rate of the income over the base first
// rounds to the whole reduction). One T4 with nothing deducted, so net and
// taxable income are box 14 and the provincial credits are the basic
// personal amount alone; no Schedule 6 unless the row reads it.
struct ReductionEdgeCase {
    const char* name;
    int province;
    double income;
    FormAmount line;
    double l42800, l47900;
};

void PrintTo(const ReductionEdgeCase& c, std::ostream* os) { *os << c.name; }

class ReductionEdge : public LowIncomeReturnTest, public ::testing::WithParamInterface<ReductionEdgeCase> {};

TEST_P(ReductionEdge, AmountToTheCent) {
    const ReductionEdgeCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartWorker(ret, c.province, false);
    AddT4(p, c.income, 0, 0, 0);
    OpenForms(p, {c.line});
    RecalculateReturn(ret, -1, nullptr);
    ExpectT1Lines(T1Of(p), {{23600, c.income}, {42800, c.l42800}, {47900, c.l47900}});
    ExpectFormAmount(p, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, ReductionEdge,
    ::testing::Values(
        // BC428: credits 10,682 x 5.06% = 540.51. BC tax reduction 464 less 3.56% of net
        // income over 20,668.
        //   20,667.99: tax 1,045.80, basic 505.29, reduction 464: 42800 = 41.29
        //   20,668.01: 3.56% x 0.01 rounds to nothing: the same
        //   33,701.56: 3.56% x 13,033.56 = 463.99: 0.01; tax 1,705.30, basic 1,164.79: 1,164.78
        //   33,701.57: 3.56% x 13,033.57 = 464.00: none; 1,164.79
        ReductionEdgeCase{"BritishColumbiaBelowTheBase", 2, 20667.99, {kBC428, Prov428F::TaxReduction, 464}, 41.29, 0},
        ReductionEdgeCase{"BritishColumbiaAboveTheBase", 2, 20668.01, {kBC428, Prov428F::TaxReduction, 464}, 41.29, 0},
        ReductionEdgeCase{"BritishColumbiaLastCent", 2, 33701.56, {kBC428, Prov428F::TaxReduction, 0.01}, 1164.78, 0},
        ReductionEdgeCase{"BritishColumbiaRunOut", 2, 33701.57, {kBC428, Prov428F::TaxReduction, 0}, 1164.79, 0},
        // NS428: credits (8,481 + 3,000) x 8.79% = 1,009.18 (taxable income below 25,000).
        // Low-income tax reduction 300 less 5% of net income over 15,000.
        //   14,999.99 and 15,000.01: tax 1,318.50, basic 309.32, reduction 300: 9.32
        //   20,999.89: 5% x 5,999.89 = 299.99: 0.01; tax 1,845.89, basic 836.71: 836.70
        //   21,000.01: none; tax 1,845.90: 836.72
        ReductionEdgeCase{"NovaScotiaBelowTheBase", 6, 14999.99, {kNS428, Prov428F::TaxReduction, 300}, 9.32, 0},
        ReductionEdgeCase{"NovaScotiaAboveTheBase", 6, 15000.01, {kNS428, Prov428F::TaxReduction, 300}, 9.32, 0},
        ReductionEdgeCase{"NovaScotiaLastCent", 6, 20999.89, {kNS428, Prov428F::TaxReduction, 0.01}, 836.70, 0},
        ReductionEdgeCase{"NovaScotiaRunOut", 6, 21000.01, {kNS428, Prov428F::TaxReduction, 0}, 836.72, 0},
        // PE428: credits 9,160 x 9.8% = 897.68. Low-income tax reduction 350 less 5% of net
        // income over 17,000.
        //   16,999.99 and 17,000.01: tax 1,666.00, basic 768.32, reduction 350: 418.32
        //   23,999.89: 5% x 6,999.89 = 349.99: 0.01; tax 2,351.99, basic 1,454.31: 1,454.30
        //   24,000.01: none; tax 2,352.00: 1,454.32
        ReductionEdgeCase{"PrinceEdwardIslandBelowTheBase", 10, 16999.99, {kPE428, Prov428F::TaxReduction, 350}, 418.32, 0},
        ReductionEdgeCase{"PrinceEdwardIslandAboveTheBase", 10, 17000.01, {kPE428, Prov428F::TaxReduction, 350}, 418.32, 0},
        ReductionEdgeCase{"PrinceEdwardIslandLastCent", 10, 23999.89, {kPE428, Prov428F::TaxReduction, 0.01}, 1454.30, 0},
        ReductionEdgeCase{"PrinceEdwardIslandRunOut", 10, 24000.01, {kPE428, Prov428F::TaxReduction, 0}, 1454.32, 0},
        // MB479 personal tax credit 195 less 1% of net income (no spouse).
        //   19,499.27: 1% = 194.99: 0.01; MB428 tax 19,499.27 x 10.8% = 2,105.92; family tax
        //     benefit 2,065 - 1,754.93 = 310.07; credits (9,626 + 310.07) = 9,936.07 x 10.8%
        //     = 1,073.10 (also 1,039.61 + 33.49 taken apart): 1,032.82
        //   19,500.01: 1% = 195.00: none; tax 2,106.00; family tax benefit 2,065 - 1,755.00
        //     = 310.00; credits 9,936 x 10.8% = 1,073.09: 1,032.91
        ReductionEdgeCase{"ManitobaLastCent", 3, 19499.27, {kMB479, Prov479F::PersonalCredit, 0.01}, 1032.82, 0.01},
        ReductionEdgeCase{"ManitobaRunOut", 3, 19500.01, {kMB479, Prov479F::PersonalCredit, 0}, 1032.91, 0},
        // NT479 supplement: 350 less the basic credit 312 + 1.25% of adjusted net income over
        // 12,000. NT428 credits 14,811 x 5.9% = 873.85.
        //   15,039.59: 1.25% x 3,039.59 = 37.99, basic 349.99, supplement 0.01: 47900 350.00;
        //     tax 15,039.59 x 5.9% = 887.34: 13.49
        //   15,040.01: 1.25% x 3,040.01 = 38.00, basic 350.00, no supplement: 47900 350.00;
        //     tax 887.36: 13.51
        ReductionEdgeCase{"NorthwestTerritoriesSupplementLastCent", 7, 15039.59,
                          {kNT479, Prov479F::LivingCostSupplement, 0.01}, 13.49, 350},
        ReductionEdgeCase{"NorthwestTerritoriesSupplementRunOut", 7, 15040.01,
                          {kNT479, Prov479F::LivingCostSupplement, 0}, 13.51, 350},
        // ON428: credits 10,582 x 5.05% = 534.39. LIFT (ON428-A, line 62140) 5.05% of
        // employment income, at most 850, less 10% of net income over 30,000.
        //   29,999.99 and 30,000.01: tax 1,515.00, basic 980.61 (above 488: no tax reduction),
        //     LIFT 850; health premium 6% x (income - 20,000), at most 300: 300;
        //     42800 = 980.61 - 850 + 300 = 430.61
        //   38,499.94: 10% x 8,499.94 = 849.99: LIFT 0.01; tax 1,944.25, basic 1,409.86;
        //     health premium 300 + 6% x 2,499.94 (150.00) = 450: 1,859.85
        //   38,500.01: no LIFT: 1,859.86
        ReductionEdgeCase{"OntarioLiftBelowTheBase", 9, 29999.99, {kON428, 62140, 850}, 430.61, 0},
        ReductionEdgeCase{"OntarioLiftAboveTheBase", 9, 30000.01, {kON428, 62140, 850}, 430.61, 0},
        ReductionEdgeCase{"OntarioLiftLastCent", 9, 38499.94, {kON428, 62140, 0.01}, 1859.85, 0},
        ReductionEdgeCase{"OntarioLiftRunOut", 9, 38500.01, {kON428, 62140, 0}, 1859.86, 0},
        // ON428 health premium from taxable income over 20,000 (6%, at most 300).
        //   19,999.99: tax 1,010.00, basic 475.61; tax reduction 488 - 475.61 = 12.39; LIFT
        //     850, at most the 463.22 left: 463.22; no premium: 42800 = 0
        //   20,000.01: 6% x 0.01 rounds to nothing: 0
        //   20,000.09: 6% x 0.09 = 0.01, added after the LIFT credit: 0.01
        ReductionEdgeCase{"OntarioHealthPremiumBelow", 9, 19999.99, {kON428, Prov428F::HealthPremium, 0}, 0, 0},
        ReductionEdgeCase{"OntarioHealthPremiumAbove", 9, 20000.01, {kON428, Prov428F::HealthPremium, 0}, 0, 0},
        ReductionEdgeCase{"OntarioHealthPremiumFirstCent", 9, 20000.09, {kON428, Prov428F::HealthPremium, 0.01}, 0.01, 0},
        // Ontario tax reduction 2 x 244 less the basic tax, so it runs out where that tax
        // reaches 488. LIFT 850 takes what is left; the health premium stays.
        //   20,245.15: tax 1,022.38, basic 487.99: reduction 0.01; premium 6% x 245.15 = 14.71
        //   20,245.54: tax 1,022.40, basic 488.01: none; premium 6% x 245.54 = 14.73
        ReductionEdgeCase{"OntarioTaxReductionLastCent", 9, 20245.15, {kON428, Prov428F::TaxReduction, 0.01}, 14.71, 0},
        ReductionEdgeCase{"OntarioTaxReductionRunOut", 9, 20245.54, {kON428, Prov428F::TaxReduction, 0}, 14.73, 0},
        // Schedule 6 (opened: claimed), single, working income = adjusted net income = box 14:
        // 26% x (income - 3,000), at most 1,355, less 12% of the income over 12,820.
        // A Northwest Territories worker (NT428 credits 14,811 x 5.9% = 873.85).
        //   12,819.99 and 12,820.01: 1,355 (12% x 0.01 rounds to nothing); NT428 tax 756.38,
        //     less than the credits: 0; NT479 312 + 1.25% x 819.99 or 820.01 (10.25) = 322.25, supplement
        //     27.75: 47900 350.00
        //   24,111.62: 12% x 11,291.62 = 1,354.99: 0.01; NT428 tax 1,422.59: 548.74; NT479
        //     312 + 1.25% x 12,111.62 (151.40) = 463.40
        //   24,111.63: 12% x 11,291.63 = 1,355.00: none; the same 548.74 and 463.40
        ReductionEdgeCase{"WorkersBenefitBelowTheBase", 7, 12819.99, {kSchedule6, 45300, 1355}, 0, 350},
        ReductionEdgeCase{"WorkersBenefitAboveTheBase", 7, 12820.01, {kSchedule6, 45300, 1355}, 0, 350},
        ReductionEdgeCase{"WorkersBenefitLastCent", 7, 24111.62, {kSchedule6, 45300, 0.01}, 548.74, 463.40},
        ReductionEdgeCase{"WorkersBenefitRunOut", 7, 24111.63, {kSchedule6, 45300, 0}, 548.74, 463.40}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
