// Whole 2019 federal returns worked out by hand on the CRA forms, run through
// the same chain of calculations the return uses: slips, schedules, total,
// net and taxable income, credits, tax and balance. Provincial tax is left
// out (line 42800 is 0 here): these are the federal lines only.

#include <gtest/gtest.h>

#include "platform/fedcalc/Schedule1.h"
#include "platform/fedcalc/Schedule11.h"
#include "platform/fedcalc/Schedule14.h"
#include "platform/fedcalc/Schedule8.h"
#include "platform/fedcalc/Slips.h"
#include "platform/fedcalc/T1032.h"
#include "platform/fedcalc/T1Return.h"
#include "platform/fedcalc/T2204.h"

using namespace fedcalc;

namespace {

struct FederalScenario {
    T1TotalIncomeInput income;
    T1NetIncomeInput deductions;      // l15000 is filled in by the run
    NonRefundableCreditsInput credits;  // l30100 is filled in from net income when age65OrOlder
    bool age65OrOlder = false;
    bool quebec = false;
    double l42100 = 0;
    double l43700 = 0;
    double l44900 = 0;
    // Schedule 11, when the person has tuition: it runs after the other credits are known.
    bool hasTuition = false;
    Schedule11Input tuition;
};

struct FederalLines {
    double l15000, l23600, l26000, l33500, l35000, tax, l42900, l42000, l44000, l32300, l48400, l48500;
};

FederalLines RunFederal(FederalScenario s) {
    FederalLines out{};
    out.l15000 = CalculateTotalIncome(s.income).l15000;
    s.deductions.l15000 = out.l15000;
    const double l23400 = CalculateNetIncomeBeforeAdjustments(s.deductions).l23400;
    out.l23600 = NetIncome23600(l23400, 0);
    T1TaxableIncomeInput taxable;
    taxable.l23600 = out.l23600;
    out.l26000 = CalculateTaxableIncome(taxable).l26000;
    s.credits.l30100 = AgeAmount30100(s.age65OrOlder, out.l23600, 365, 365);
    if (s.hasTuition) {
        s.tuition.incomeLimit = CreditBaseForTaxableIncome(out.l26000);
        s.tuition.otherCredits = CalculateNonRefundableCredits(s.credits).l33500;
        s.credits.l32300 = CalculateSchedule11(s.tuition).l32300;
    }
    out.l32300 = s.credits.l32300;
    NonRefundableCredits credits = CalculateNonRefundableCredits(s.credits);
    out.l33500 = credits.l33500;
    out.l35000 = credits.l35000;
    out.tax = TaxOnTaxableIncome(out.l26000);
    NetFederalTaxInput fed;
    fed.taxOnTaxableIncome = out.tax;
    fed.l35000 = credits.l35000;
    fed.quebecResident = s.quebec;
    NetFederalTax net = CalculateNetFederalTax(fed);
    out.l42900 = net.l42900;
    out.l42000 = net.l42000;
    out.l44000 = net.l44000;
    T1BalanceInput balance;
    balance.l42000 = net.l42000;
    balance.l42100 = s.l42100;
    balance.l43700 = s.l43700;
    balance.l44000 = net.l44000;
    balance.l44900 = s.l44900;
    T1Balance b = CalculateBalance(balance);
    out.l48400 = b.l48400;
    out.l48500 = b.l48500;
    return out;
}

}  // namespace

// Ontario employee: T4 box 14 60,000, box 16 2,748.90, box 18 860.22, box 22 10,000.
TEST(WorkedReturns, OntarioEmployeeWithCppAndEi) {
    const T4Slip t4{60000, 0, 0, false, false};
    Schedule8Input cpp;
    cpp.pensionableEarnings = T4PensionableEarnings(t4);  // 57,400
    cpp.contributionsDeducted = 2748.90;
    const Schedule8 s8 = CalculateSchedule8(cpp);
    const T2204 ei = CalculateT2204({false, T4InsurableEarnings(t4), 860.22});

    FederalScenario s;
    s.income.l10100 = 60000;
    s.deductions.l22215 = s8.l22215;  // 80.85
    s.credits.l30000 = 12069;
    s.credits.l30800 = s8.l30800;     // 2,668.05
    s.credits.l31200 = ei.l31200;     // 860.22
    s.credits.l31260 = CanadaEmploymentAmount31260(60000);
    s.l43700 = 10000;
    s.l44900 = CalculateSchedule14({9, false, 0, false}).l44900;  // 224
    const FederalLines l = RunFederal(s);

    EXPECT_NEAR(l.l15000, 60000.00, 0.001);
    EXPECT_NEAR(l.l23600, 59919.15, 0.001) << "60000 - 80.85 enhanced CPP";
    EXPECT_NEAR(l.l26000, 59919.15, 0.001);
    EXPECT_NEAR(l.l33500, 16819.27, 0.001) << "12069 + 2668.05 + 860.22 + 1222";
    EXPECT_NEAR(l.l35000, 2522.89, 0.001) << "16819.27 x 15%";
    EXPECT_NEAR(l.tax, 9663.78, 0.001) << "7144.50 + 12289.15 x 20.5%";
    EXPECT_NEAR(l.l42900, 7140.89, 0.001);
    EXPECT_NEAR(l.l42000, 7140.89, 0.001);
    EXPECT_NEAR(l.l48400, 3083.11, 0.001) << "10000 + 224 - 7140.89";
    EXPECT_EQ(s8.l44800, 0);
    EXPECT_EQ(ei.l45000, 0);
}

// Pensioners, both over 65: A has OAS 7,300, CPP 9,000 and a registered
// pension of 40,000 with 8,000 tax deducted; B has OAS 7,300 and CPP 4,000.
// They elect to split 16,000 of A's pension to B.
TEST(WorkedReturns, PensionerCoupleWithAPensionSplit) {
    T1032Input split;
    split.eligiblePensionIncome = 40000;
    split.electedAmount = 16000;
    split.taxDeductedOnPension = 8000;
    split.pensionerAge65OrOlder = true;
    const T1032 t1032 = CalculateT1032(split);
    ASSERT_NEAR(t1032.taxTransferred, 3200, 0.001) << "8000 x 16000 / 40000";

    FederalScenario a;
    a.age65OrOlder = true;
    a.income.l11300 = 7300;
    a.income.l11400 = 9000;
    a.income.l11500 = 40000;
    a.deductions.l21000 = t1032.l21000;
    a.credits.l30000 = 12069;
    a.credits.l31400 = PensionAmount31400(40000 - t1032.splitAmount);
    a.l43700 = 8000 - t1032.taxTransferred;
    const FederalLines la = RunFederal(a);
    EXPECT_NEAR(la.l15000, 56300.00, 0.001);
    EXPECT_NEAR(la.l23600, 40300.00, 0.001) << "56300 - 16000 split";
    EXPECT_NEAR(la.l33500, 21186.50, 0.001) << "12069 + (7494 - 2510 x 15%) + 2000";
    EXPECT_NEAR(la.l35000, 3177.98, 0.001) << "21186.50 x 15% = 3177.975";
    EXPECT_NEAR(la.tax, 6045.00, 0.001) << "40300 x 15%";
    EXPECT_NEAR(la.l42000, 2867.02, 0.001);
    EXPECT_NEAR(la.l48400, 1932.98, 0.001) << "4800 deducted - 2867.02";

    FederalScenario b;
    b.age65OrOlder = true;
    b.income.l11300 = 7300;
    b.income.l11400 = 4000;
    b.income.l11600 = t1032.l11600;
    b.credits.l30000 = 12069;
    b.credits.l31400 = PensionAmount31400(t1032.transfereePensionAmountBase);
    b.l43700 = t1032.taxTransferred;
    const FederalLines lb = RunFederal(b);
    EXPECT_NEAR(lb.l15000, 27300.00, 0.001);
    EXPECT_NEAR(lb.l23600, 27300.00, 0.001);
    EXPECT_NEAR(lb.l33500, 21563.00, 0.001) << "12069 + 7494 + 2000";
    EXPECT_NEAR(lb.l35000, 3234.45, 0.001);
    EXPECT_NEAR(lb.l42000, 860.55, 0.001) << "27300 x 15% - 3234.45";
    EXPECT_NEAR(lb.l48400, 2339.45, 0.001) << "3200 moved with the split - 860.55";
}

// British Columbia sole proprietor with net business income of 50,000 and no
// employment: CPP on self-employment, both halves.
TEST(WorkedReturns, SelfEmployedPersonPaysBothHalvesOfCpp) {
    Schedule8Input cpp;
    cpp.selfEmploymentEarnings = 50000;
    const Schedule8 s8 = CalculateSchedule8(cpp);
    EXPECT_NEAR(s8.l42100, 4743.00, 0.001) << "(50000 - 3500) x 10.2%";
    EXPECT_NEAR(s8.l31000, 2301.75, 0.001) << "2371.50 x 4.95 / 5.1";
    EXPECT_NEAR(s8.l22200, 2441.25, 0.001) << "2371.50 + 69.75 enhanced";

    FederalScenario s;
    s.income.l13500 = 50000;
    s.deductions.l22200 = s8.l22200;
    s.credits.l30000 = 12069;
    s.credits.l31000 = s8.l31000;
    s.l42100 = s8.l42100;
    const FederalLines l = RunFederal(s);
    EXPECT_NEAR(l.l15000, 50000.00, 0.001);
    EXPECT_NEAR(l.l23600, 47558.75, 0.001);
    EXPECT_NEAR(l.l26000, 47558.75, 0.001);
    EXPECT_NEAR(l.l35000, 2155.61, 0.001) << "(12069 + 2301.75) x 15% = 2155.6125";
    EXPECT_NEAR(l.tax, 7133.81, 0.001) << "47558.75 x 15% = 7133.8125";
    EXPECT_NEAR(l.l42000, 4978.20, 0.001);
    EXPECT_NEAR(l.l48500, 9721.20, 0.001) << "4978.20 + 4743.00 CPP, no instalments";
}

// Ontario student: T4 of 15,000 (CPP 586.50, EI 243.00, tax 500) and 8,000
// of tuition on a T2202. The tuition amount uses only what the tax needs; the
// rest is carried forward.
TEST(WorkedReturns, StudentWithTuitionCarriesTheUnusedPartForward) {
    const T4Slip t4{15000, 0, 0, false, false};
    Schedule8Input cpp;
    cpp.pensionableEarnings = T4PensionableEarnings(t4);
    cpp.contributionsDeducted = 586.50;
    const Schedule8 s8 = CalculateSchedule8(cpp);
    EXPECT_NEAR(s8.requiredOnEmployment, 586.50, 0.001) << "(15000 - 3500) x 5.1%";
    const T2204 ei = CalculateT2204({false, T4InsurableEarnings(t4), 243.00});

    FederalScenario s;
    s.income.l10100 = 15000;
    s.deductions.l22215 = s8.l22215;  // 17.25
    s.credits.l30000 = 12069;
    s.credits.l30800 = s8.l30800;     // 569.25
    s.credits.l31200 = ei.l31200;     // 243.00
    s.credits.l31260 = CanadaEmploymentAmount31260(15000);
    s.hasTuition = true;
    s.tuition.currentYearTuition = 8000;
    s.tuition.transferDesignated = 0;
    s.l43700 = 500;
    s.l44900 = CalculateSchedule14({9, false, 0, false}).l44900;
    const FederalLines l = RunFederal(s);

    EXPECT_NEAR(l.l23600, 14982.75, 0.001);
    EXPECT_NEAR(l.l32300, 879.50, 0.001) << "14982.75 - (12069 + 569.25 + 243 + 1222)";
    EXPECT_NEAR(l.l33500, 14982.75, 0.001);
    EXPECT_NEAR(l.l35000, 2247.41, 0.001);
    EXPECT_NEAR(l.tax, 2247.41, 0.001);
    EXPECT_EQ(l.l42000, 0) << "the credits take the tax to zero, no further";
    EXPECT_NEAR(l.l48400, 724.00, 0.001) << "500 deducted + 224 climate action incentive";

    Schedule11Input tuition = s.tuition;
    tuition.incomeLimit = l.l26000;
    tuition.otherCredits = 14103.25;
    EXPECT_NEAR(CalculateSchedule11(tuition).carriedForward, 7120.50, 0.001) << "8000 - 879.50";
}

// Quebec employee: T4 box 14 60,000 with QPP 2,991.45 (box 17), EI 663.75,
// PPIP 315.60 (box 55), federal tax deducted 6,000. The refundable Quebec
// abatement is 16.5% of basic federal tax.
TEST(WorkedReturns, QuebecResidentGetsTheAbatement) {
    Schedule8Input qpp;
    qpp.quebec = true;
    qpp.pensionableEarnings = 57400;
    qpp.contributionsDeducted = 2991.45;
    const Schedule8 s8 = CalculateSchedule8(qpp);
    const T2204 ei = CalculateT2204({true, 53100, 663.75});

    FederalScenario s;
    s.quebec = true;
    s.income.l10100 = 60000;
    s.deductions.l22215 = s8.l22215;  // 80.85
    s.credits.l30000 = 12069;
    s.credits.l30800 = s8.l30800;     // 2,910.60
    s.credits.l31200 = ei.l31200;     // 663.75
    s.credits.l31205 = 315.60;
    s.credits.l31260 = 1222;
    s.l43700 = 6000;
    const FederalLines l = RunFederal(s);

    EXPECT_NEAR(l.l23600, 59919.15, 0.001);
    EXPECT_NEAR(l.l33500, 17180.95, 0.001) << "12069 + 2910.60 + 663.75 + 315.60 + 1222";
    EXPECT_NEAR(l.l35000, 2577.14, 0.001);
    EXPECT_NEAR(l.l42900, 7086.64, 0.001) << "9663.78 - 2577.14";
    EXPECT_NEAR(l.l44000, 1169.30, 0.001) << "7086.64 x 16.5% = 1169.2956";
    EXPECT_NEAR(l.l42000, 7086.64, 0.001);
    EXPECT_NEAR(l.l48400, 82.66, 0.001) << "6000 + 1169.30 - 7086.64";
}
