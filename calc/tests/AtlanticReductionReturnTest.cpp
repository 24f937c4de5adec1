// The low-income tax reductions of Newfoundland and Labrador (NL428 Part D)
// and New Brunswick (NB428), on whole returns recalculated through the
// installed recalculation. Each person was born in 1980 and has one T4 with
// nothing deducted, so net and taxable income are the T4's box 14 and the
// only Part B amount is the basic personal amount.
//
// NL428: tax 8.7% of taxable income (to 37,591) less 9,414 x 8.7% = 819.02.
//   Reduction: 850, plus 473 with a spouse or an eligible dependant, less 16%
//   of the adjusted family net income over 20,354 (single) or 34,417 (family),
//   at most the tax; a couple claims it once, and the other spouse claims
//   what the claimant does not need.
// NB428: tax 9.68% of taxable income (to 42,592) less 10,264 x 9.68% =
//   993.56. Reduction: 665, plus 665 with a spouse or an eligible dependant,
//   less 3% of the adjusted family net income over 17,630, at most the tax;
//   a couple claims it once.

#include <gtest/gtest.h>

#include <utility>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr int kNewBrunswick = 4, kNewfoundland = 5;
constexpr int kNB428 = 98, kNL428 = 62;

class AtlanticReductionReturn : public RecalculatedReturnTest {
protected:
    static void Earn(CIndividualTaxData2004& p, double income) {
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        AddT4(p, income, 0, 0, 0);
    }
};

// Single returns, a cent either side of where the reduction starts to fall
// and a step past it where it has visibly fallen.
//   NL 15,000: 1,305.00 - 819.02 = 485.98; the reduction (850) takes it all.
//   NL 20,353.99: 1,770.7971 -> 1,770.80 - 819.02 = 951.78; reduction 850.00
//     (16% of nothing): 101.78
//   NL 20,354.01: 1,770.80 - 819.02 = 951.78; 850 - 16% x 0.01 (0.0016 ->
//     0.00) = 850.00: 101.78
//   NL 20,360.25: 1,771.3418 -> 1,771.34 - 819.02 = 952.32; 850 - 16% x 6.25
//     (1.00) = 849.00: 103.32
//   NL 25,666.50: 2,232.9855 -> 2,232.99 - 819.02 = 1,413.97; 850 - 16% x
//     5,312.50 (850.00) = 0: 1,413.97
//   NB 15,000: 1,452.00 - 993.56 = 458.44; the reduction (665) takes it all.
//   NB 17,629.99: 1,706.5830 -> 1,706.58 - 993.56 = 713.02; reduction 665.00:
//     48.02
//   NB 17,630.01: 1,706.58497 -> 1,706.58 - 993.56 = 713.02; 665 - 3% x 0.01
//     (0.0003 -> 0.00) = 665.00: 48.02
//   NB 17,663.34: 1,709.8113 -> 1,709.81 - 993.56 = 716.25; 665 - 3% x 33.34
//     (1.0002 -> 1.00) = 664.00: 52.25
struct SingleCase {
    const char* name;
    int province;
    double income;
    double taxBefore, reduction, l42800;
};

void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }

class AtlanticReductionSingle : public AtlanticReductionReturn, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(AtlanticReductionSingle, ReductionOnTheTaxFormToTheCent) {
    const SingleCase& c = GetParam();
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, c.province);
    CIndividualTaxData2004& p = ret.Taxpayer();
    Earn(p, c.income);
    RecalculateReturn(ret, -1, nullptr);
    CFieldForm& form = FormOf(p, c.province == kNewfoundland ? kNL428 : kNB428);
    EXPECT_NEAR(form.GetAmount(Prov428F::BasicTax), c.taxBefore, 0.001);
    EXPECT_NEAR(form.GetAmount(Prov428F::TaxReduction), c.reduction, 0.001);
    EXPECT_NEAR(form.GetLineAmount(42800), c.l42800, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(42800), c.l42800, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Reductions, AtlanticReductionSingle,
    ::testing::Values(SingleCase{"NewfoundlandLowIncomeOwesNothing", kNewfoundland, 15000, 485.98, 485.98, 0},
                      SingleCase{"NewfoundlandACentBelowTheBase", kNewfoundland, 20353.99, 951.78, 850.00, 101.78},
                      SingleCase{"NewfoundlandACentAboveTheBase", kNewfoundland, 20354.01, 951.78, 850.00, 101.78},
                      SingleCase{"NewfoundlandADollarOfReductionGone", kNewfoundland, 20360.25, 952.32, 849.00, 103.32},
                      SingleCase{"NewfoundlandReductionGone", kNewfoundland, 25666.50, 1413.97, 0, 1413.97},
                      SingleCase{"NewBrunswickLowIncomeOwesNothing", kNewBrunswick, 15000, 458.44, 458.44, 0},
                      SingleCase{"NewBrunswickACentBelowTheBase", kNewBrunswick, 17629.99, 713.02, 665.00, 48.02},
                      SingleCase{"NewBrunswickACentAboveTheBase", kNewBrunswick, 17630.01, 713.02, 665.00, 48.02},
                      SingleCase{"NewBrunswickADollarOfReductionGone", kNewBrunswick, 17663.34, 716.25, 664.00, 52.25}),
    [](const auto& info) { return std::string(info.param.name); });

// Couples. Neither spouse gets a spouse amount (each earns more than the
// base: NL 8,461, NB 9,588). The claimant is the spouse with the higher
// tax before the reduction.
//   NL taxpayer 22,000 (1,914.00 - 819.02 = 1,094.98), spouse 12,000
//     (1,044.00 - 819.02 = 224.98): family income 34,000, under the family
//     base: reduction 850 + 473 = 1,323; the taxpayer uses 1,094.98 and
//     leaves 228.02, which takes the spouse's 224.98: neither owes any.
//   NL taxpayer 22,417 (1,950.2790 -> 1,950.28 - 819.02 = 1,131.26), spouse
//     12,000: family 34,417, at the base: 1,323 - 0; 191.74 left: the spouse
//     owes 224.98 - 191.74 = 33.24.
//   NL taxpayer 22,423.25 (1,950.8228 -> 1,950.82 - 819.02 = 1,131.80):
//     family 34,423.25: 1,323 - 16% x 6.25 = 1,322.00; 190.20 left: the
//     spouse owes 34.78.
//   NB taxpayer 20,000 (1,936.00 - 993.56 = 942.44), spouse 11,000 (1,064.80
//     - 993.56 = 71.24): family 31,000: 1,330 - 3% x 13,370 (401.10) = 928.90;
//     the taxpayer owes 13.54, the spouse, who claims no reduction, 71.24.
struct CoupleCase {
    const char* name;
    int province;
    double taxpayerIncome, spouseIncome;
    double taxpayerReduction, spouseTax;
    double taxpayerTax;
};

constexpr CoupleCase kCouples[] = {
    {"NL low-income couple owes nothing", kNewfoundland, 22000, 12000, 1094.98, 0, 0},
    {"NL family at the base", kNewfoundland, 22417, 12000, 1131.26, 33.24, 0},
    {"NL a dollar of the family's reduction gone", kNewfoundland, 22423.25, 12000, 1131.80, 34.78, 0},
    {"NB one spouse claims it", kNewBrunswick, 20000, 11000, 928.90, 71.24, 13.54},
};

TEST_F(AtlanticReductionReturn, CoupleClaimsTheReductionOnce) {
    for (const CoupleCase& c : kCouples) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        StartCouple(ret, c.province);
        Earn(ret.Taxpayer(), c.taxpayerIncome);
        Earn(ret.Spouse(), c.spouseIncome);
        RecalculateReturn(ret, -1, nullptr);
        const int form = c.province == kNewfoundland ? kNL428 : kNB428;
        EXPECT_NEAR(FormOf(ret.Taxpayer(), form).GetAmount(Prov428F::TaxReduction), c.taxpayerReduction, 0.001);
        EXPECT_NEAR(FormOf(ret.Spouse(), form).GetAmount(Prov428F::TaxReduction), 0.0, 0.001);
        EXPECT_NEAR(T1Of(ret.Taxpayer()).GetAmount(42800), c.taxpayerTax, 0.001);
        EXPECT_NEAR(T1Of(ret.Spouse()).GetAmount(42800), c.spouseTax, 0.001);
        EXPECT_TRUE(CoupleCrossChecks(ret).empty());
    }
}

}  // namespace
