// Ontario's childcare access and relief from expenses (CARE) credit
// (Schedule ON479-A, ON479 line 63050) on whole returns recalculated through
// the installed recalculation: the child care expenses typed on Form T778,
// deducted on line 21400, times the rate of the family's adjusted income,
// added to line 47900. The rate: 75% to 20,000; then 75% less 2 points for
// each 2,500 or part above 20,000; over 40,000, 59% less 2 points for each
// 5,000 or part; over 60,000, 51% less 2 points for each 3,600 or part;
// nothing over 150,000.

#include <gtest/gtest.h>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FormTypes.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr int kOntario = 9;
constexpr int kON479 = 25;

class OntarioCareCreditReturn : public RecalculatedReturnTest {
protected:
    // One child's row of the person's T778, as the preparer types it.
    static void AddChildCare(CIndividualTaxData2004& p, int row, const char* name, int bornYear, double paid) {
        CFieldForm& t778 = FormOf(p, kFormT778);
        t778.SetText(1, name, row);
        t778.SetDate(2, COleDateTime(bornYear, 3, 1, 0, 0, 0), row);
        t778.SetAmount(3, paid, row);
    }
    static void ExpectCare(CIndividualTaxData2004& p, double familyIncome, double childCare, double rate,
                           double credit) {
        CFieldForm& on479 = FormOf(p, kON479);
        EXPECT_NEAR(on479.GetAmount(Prov479F::CareFamilyIncome), familyIncome, 0.001);
        EXPECT_NEAR(on479.GetAmount(Prov479F::CareChildCare), childCare, 0.001);
        EXPECT_NEAR(on479.GetAmount(Prov479F::CareRate), rate, 0.001);
        EXPECT_NEAR(on479.GetLineAmount(63050), credit, 0.001);
        EXPECT_NEAR(on479.GetLineAmount(47900), credit, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(47900), credit, 0.001);
    }
};

// A single parent, born 1985, one T4 (box 14; CPP (box 14 - 3,500) x 5.1%,
// of which 0.15/5.1 is the enhanced part deducted on line 22215; EI box 14
// x 1.62%) and 5,000 paid for a child born in 2016 (under 7: T778 limit
// 8,000; two-thirds of the earned income is more): 21400 = 5,000.
//   31,000: CPP 1,402.50 (22215 41.25), EI 502.20; 23600 = 31,000 - 41.25 -
//     5,000 = 25,958.75; rate 75% - 2 x ceil(5,958.75 / 2,500 = 2.38) = 69%;
//     CARE 5,000 x 69% = 3,450.00
//   32,543.57: CPP 1,481.22 (22215 43.57), EI 527.21; 23600 27,500.00:
//     7,500 / 2,500 = 3 steps: 69%, 3,450.00
//   32,543.58: the same CPP and EI; 23600 27,500.01: 4 steps, 67%: 3,350.00
struct SingleCase {
    double box14, box16, box18;
    double l23600, rate, credit;
};

constexpr SingleCase kSingleParents[] = {
    {31000.00, 1402.50, 502.20, 25958.75, 69, 3450.00},
    {32543.57, 1481.22, 527.21, 27500.00, 69, 3450.00},
    {32543.58, 1481.22, 527.21, 27500.01, 67, 3350.00},
};

TEST_F(OntarioCareCreditReturn, SingleParentClaimsTheRateOfTheChildCareDeducted) {
    for (const SingleCase& c : kSingleParents) {
        SCOPED_TRACE(c.box14);
        CTaxDataYear2004 ret;
        StartTaxpayer(ret, kOntario);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1985, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        AddT4(p, c.box14, c.box16, c.box18, 0);
        AddChildCare(p, 0, "Ada", 2016, 5000);
        FormOf(p, kON479);  // opened to see the working; the credit reaches line 47900 without it
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(T1Of(p).GetAmount(21400), 5000.00, 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(23600), c.l23600, 0.001);
        ExpectCare(p, c.l23600, 5000, c.rate, c.credit);
    }
}

// A couple born 1985 and 1986. The spouse, whose income is the lower,
// paid 4,000 for a child born in 2016 and 3,000 for one born in 2012 (T778
// limits 8,000 and 5,000; two-thirds of 30,000 is 20,000) and deducts 7,000
// on line 21400; the taxpayer deducts nothing and claims no CARE credit.
//   spouse: T4 30,000, CPP 1,351.50 (22215 39.75), EI 486.00; 23600 =
//     30,000 - 39.75 - 7,000 = 22,960.25
//   taxpayer 55,000: CPP 2,626.50 (22215 77.25), EI 860.22 (the maximum);
//     23600 54,922.75; family income 77,883.00: 51% - 2 x ceil(17,883 /
//     3,600 = 4.97) = 41%; CARE 7,000 x 41% = 2,870.00
//   taxpayer 55,117.18: CPP 2,632.48 (22215 77.43); 23600 55,039.75; family
//     78,000.00: 18,000 / 3,600 = 5 steps, 41%: 2,870.00
//   taxpayer 55,117.19: 23600 55,039.76; family 78,000.01: 6 steps, 39%:
//     2,730.00
struct CoupleCase {
    double taxpayerBox14, taxpayerBox16;
    double taxpayerNetIncome, familyIncome, rate, credit;
};

constexpr CoupleCase kCouples[] = {
    {55000.00, 2626.50, 54922.75, 77883.00, 41, 2870.00},
    {55117.18, 2632.48, 55039.75, 78000.00, 41, 2870.00},
    {55117.19, 2632.48, 55039.76, 78000.01, 39, 2730.00},
};

TEST_F(OntarioCareCreditReturn, CoupleSpouseWhoDeductsTheChildCareClaimsItOnFamilyIncome) {
    for (const CoupleCase& c : kCouples) {
        SCOPED_TRACE(c.taxpayerBox14);
        CTaxDataYear2004 ret;
        StartCouple(ret, kOntario);
        CIndividualTaxData2004& t = ret.Taxpayer();
        CIndividualTaxData2004& s = ret.Spouse();
        T1Of(t).SetDate(T1F::BirthDate, COleDateTime(1985, 6, 1, 0, 0, 0));
        T1Of(s).SetDate(T1F::BirthDate, COleDateTime(1986, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(t);
        NoClimateActionIncentive(s);
        AddT4(t, c.taxpayerBox14, c.taxpayerBox16, 860.22, 0);
        AddT4(s, 30000, 1351.50, 486.00, 0);
        AddChildCare(s, 0, "Ada", 2016, 4000);
        AddChildCare(s, 1, "Ben", 2012, 3000);
        FormOf(t, kON479);
        FormOf(s, kON479);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(T1Of(s).GetAmount(21400), 7000.00, 0.001);
        EXPECT_NEAR(T1Of(s).GetAmount(23600), 22960.25, 0.001);
        EXPECT_NEAR(T1Of(t).GetAmount(21400), 0.0, 0.001);
        EXPECT_NEAR(T1Of(t).GetAmount(23600), c.taxpayerNetIncome, 0.001);
        ExpectCare(s, c.familyIncome, 7000, c.rate, c.credit);
        EXPECT_NEAR(FormOf(t, kON479).GetLineAmount(63050), 0.0, 0.001);
        EXPECT_TRUE(CoupleCrossChecks(ret).empty());
    }
}

}  // namespace
