// Whole 2019 returns worked line by line from the CRA forms, recalculated
// through the installed recalculation: amounts are typed where the preparer
// types them (slips, statements, schedules) and every figure below is the
// form's own arithmetic, each line rounded to the cent. Amounts are chosen
// so that no line falls on a half cent.
#include <gtest/gtest.h>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr int kAlberta = 1, kBritishColumbia = 2, kManitoba = 3, kOntario = 9, kSaskatchewan = 12;

using LineList = std::initializer_list<std::pair<int, double>>;

void ExpectT1Lines(TaxData_T1New& t1, LineList lines) {
    ExpectAmounts(t1, lines);
}

class WorkedReturn : public RecalculatedReturnTest {
protected:
    // A couple's return, both persons born on 1 June of their years, who
    // do not claim the climate action incentive.
    static void StartCoupleBorn(CTaxDataYear2004& ret, int province, int taxpayerBorn, int spouseBorn) {
        StartCouple(ret, province);
        for (auto [p, year] : {std::pair{&ret.Taxpayer(), taxpayerBorn}, std::pair{&ret.Spouse(), spouseBorn}}) {
            T1Of(*p).SetDate(T1F::BirthDate, COleDateTime(year, 6, 1, 0, 0, 0));
            NoClimateActionIncentive(*p);
        }
    }
    static CFieldForm* Slip(CIndividualTaxData2004& p, int type) {
        return dynamic_cast<CFieldForm*>(p.InsertSlip(type, p.NewId(), 0)->slip);
    }
    // Both persons' T1032 elect to split `amount` of the taxpayer's pension.
    static void ElectPensionSplit(CTaxDataYear2004& ret, double amount) {
        for (auto [p, role] : {std::pair{&ret.Taxpayer(), 0}, std::pair{&ret.Spouse(), 1}}) {
            CFieldForm& t1032 = FormOf(*p, kT1032);
            t1032.SetInt(1, role);
            t1032.SetAmount(4, amount);
            t1032.SetInt(10, 1);
        }
    }
    // Recalculates twice (a second pass changes nothing) and checks the
    // lines of the taxpayer and, on a couple's return, of the spouse.
    static void RecalculateAndExpect(CTaxDataYear2004& ret, LineList taxpayer, LineList spouse = {}) {
        for (int pass = 1; pass <= 2; ++pass) {
            SCOPED_TRACE(pass);
            RecalculateReturn(ret, -1, nullptr);
            {
                SCOPED_TRACE("taxpayer");
                ExpectT1Lines(T1Of(ret.Taxpayer()), taxpayer);
            }
            if (spouse.size() != 0) {
                SCOPED_TRACE("spouse");
                ExpectT1Lines(T1Of(ret.Spouse()), spouse);
            }
        }
    }
};

// An Alberta consultant, born 1980, self-employed all year: a business
// statement (T2125) with 60,000.40 of gross income and 10,000 of expenses,
// no employment; 12,000 of instalments paid.
//   T2125 net income 50,000.40 = 13500 = 15000
//   Schedule 8 (self-employment): pensionable earnings 50,000.40, basic
//     exemption 3,500, contributory 46,500.40;
//     both halves 10.2% = 4,743.04 (42100); base 9.9% = 4,603.54, enhanced
//     0.3% = 139.50; line 31000 = half the base = 2,301.77;
//     line 22200 = the other half 2,301.77 + the enhanced 139.50 = 2,441.27
//   23600 = 26000 = 50,000.40 - 2,441.27 = 47,559.13
//   35000 (12,069 + 2,301.77) = 14,370.77 x 15% = 2,155.62 (no Canada
//     employment amount: no employment income)
//   tax 47,559.13 x 15% = 7,133.87; 42000 = 7,133.87 - 2,155.62 = 4,978.25
//   AB428: tax 47,559.13 x 10% = 4,755.91; credits (19,369 + 2,301.77)
//     = 21,670.77 x 10% = 2,167.08; 42800 = 2,588.83
//   43500 = 4,978.25 + 4,743.04 + 2,588.83 = 12,310.12;
//   owing 12,310.12 - 12,000 = 310.12
TEST_F(WorkedReturn, AlbertaSelfEmployedPaysBothHalvesOfTheCpp) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, kAlberta);
    CIndividualTaxData2004& p = ret.Taxpayer();
    TaxData_T1New& t1 = T1Of(p);
    t1.SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(p);
    CFieldForm& t2125 = FormOf(p, 125);
    t2125.SetAmount(8299, 60000.40);
    t2125.SetAmount(9368, 10000);
    t1.SetAmount(47600, 12000);
    RecalculateAndExpect(ret, {{13500, 50000.40}, {15000, 50000.40}, {22200, 2441.27}, {22215, 0}, {23600, 47559.13},
                              {26000, 47559.13}, {30800, 0}, {31000, 2301.77}, {31260, 0}, {35000, 2155.62},
                              {42000, 4978.25}, {42100, 4743.04}, {42800, 2588.83}, {43500, 12310.12},
                              {48400, 0}, {48500, 310.12}});
}

// A Quebec consultant, born 1980, self-employed all year: a business
// statement (T2125) with 55,000 of gross income and no expenses. Schedule 10
// puts the PPIP premium on the self-employment income on the return:
//   55,000 x 0.934% = 513.70; the employee's part 55,000 x 0.526% = 289.30
//   is the credit (31215), the rest 513.70 - 289.30 = 224.40 the deduction
//   (22300), which comes off net income with the QPP deductions.
// With a Quebec T4 beside it (60,000.05 of earnings, PPIP 315.60 in box 55,
// which insured 315.60 / 0.526% = 60,000.00), 76,500 - 60,000 = 16,500 of the
// business income is left: 16,500 x 0.934% = 154.11, credit 16,500 x 0.526%
// = 86.79, deduction 67.32. Outside Quebec neither line is claimed.
TEST_F(WorkedReturn, QuebecSelfEmployedDeductsAndClaimsThePpipPremium) {
    const struct {
        const char* name;
        int province;
        bool withT4;
        double l22300, l31215;
    } cases[] = {{"Quebec", 11, false, 224.40, 289.30},
                 {"Quebec with a T4", 11, true, 67.32, 86.79},
                 {"Ontario", kOntario, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        StartTaxpayer(ret, c.province);
        CIndividualTaxData2004& p = ret.Taxpayer();
        TaxData_T1New& t1 = T1Of(p);
        t1.SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        if (c.withT4) AddQuebecT4(p, 60000.05, 2991.45, 663.75, 315.60, 11000);
        CFieldForm& t2125 = FormOf(p, 125);
        t2125.SetAmount(8299, 55000);
        for (int pass = 1; pass <= 2; ++pass) {
            SCOPED_TRACE(pass);
            RecalculateReturn(ret, -1, nullptr);
            ExpectT1Lines(t1, {{13500, 55000}, {22300, c.l22300}, {31215, c.l31215}});
            const double employment = c.withT4 ? 60000.05 : 0;
            EXPECT_NEAR(t1.GetAmount(23600),
                        employment + 55000 - t1.GetAmount(22200) - t1.GetAmount(22215) - c.l22300, 0.001);
            EXPECT_NEAR(t1.GetAmount(33500) - t1.GetAmount(31215) - t1.GetAmount(30000) - t1.GetAmount(30800) -
                            t1.GetAmount(31000) - t1.GetAmount(31200) - t1.GetAmount(31205) - t1.GetAmount(31260),
                        0, 0.001)
                << "line 31215 is in the credits";
        }
    }
}

// A Manitoba single parent, born 1990, with a daughter born in 2016: one T4
// (box 14 20,000, CPP 841.50, EI 324.00, 1,000 income tax deducted),
// 3,000 of day care for the daughter (T778), the amount for an eligible
// dependant (Schedule 5) and the Canada workers benefit (Schedule 6) as a
// family.
//   CPP (20,000 - 3,500) x 5.1% = 841.50: enhanced 16,500 x 0.15% = 24.75
//     (22215), base 816.75 (30800); EI 20,000 x 1.62% = 324.00 (31200)
//   T778: 3,000 paid, below the child's 8,000 and two-thirds of earned
//     income (13,333.33): 21400 = 3,000
//   23600 = 26000 = 20,000 - 24.75 - 3,000 = 16,975.25
//   35000 (12,069 + eligible dependant 12,069 + 816.75 + 324.00 + 1,222)
//     = 26,500.75 x 15% = 3,975.11; tax 16,975.25 x 15% = 2,546.29: 42000 = 0
//   Schedule 6 (family): (20,000 - 3,000) x 26% = 4,420, at most 2,335;
//     adjusted family net income 16,975.25 is below 17,025: 45300 = 2,335.00
//   MB428: tax 16,975.25 x 10.8% = 1,833.33; credits (9,626 + 9,134 +
//     816.75 + 324.00) = 19,900.75 x 10.8% = 2,149.28: 42800 = 0
//   MB479 personal tax credit: 195 + 195 for the eligible dependant = 390,
//     less 1% of 16,975.25 (169.75) = 220.25 (47900)
//   refund 1,000 + 2,335.00 + 220.25 = 3,555.25
TEST_F(WorkedReturn, ManitobaSingleParentWithChildCareAndTheWorkersBenefit) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, kManitoba);
    CIndividualTaxData2004& p = ret.Taxpayer();
    TaxData_T1New& t1 = T1Of(p);
    t1.SetDate(T1F::BirthDate, COleDateTime(1990, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(p);
    DependantRecord& child = *ret.Dependants().GetAt(0);
    DependantRecord::SetName(child.firstName, "Ada");
    DependantRecord::SetName(child.lastName, "Payer");
    child.relationship = DEPREL_DAUGHTER;
    child.birthDate = COleDateTime(2016, 3, 1, 0, 0, 0);
    AddT4(p, 20000, 841.50, 324.00, 1000);
    CFieldForm& t778 = FormOf(p, kFormT778);
    t778.SetText(1, "Ada");
    t778.SetDate(2, COleDateTime(2016, 3, 1, 0, 0, 0));
    t778.SetAmount(3, 3000);
    CFieldForm& sch5 = FormOf(p, 6);
    sch5.SetText(6, "Ada");
    sch5.SetAmount(7, 0);
    FormOf(p, 119).SetInt(2, 1);
    RecalculateAndExpect(ret, {{15000, 20000}, {21400, 3000}, {22215, 24.75}, {23600, 16975.25}, {26000, 16975.25},
                              {30400, 12069}, {30800, 816.75}, {31200, 324.00}, {35000, 3975.11}, {42000, 0},
                              {45300, 2335.00}, {42800, 0}, {47900, 220.25}, {43500, 0}, {48400, 3555.25},
                              {48500, 0}});
}

// A British Columbia student, born 1999, with a summer job (T4 box 14
// 12,000, CPP 433.50, EI 194.40, 600 deducted) and 8,000 of 2019 tuition,
// who designates 5,000 of the federal amount to a parent.
//   CPP (12,000 - 3,500) x 5.1% = 433.50: enhanced 12.75 (22215), base 420.75;
//   EI 12,000 x 1.62% = 194.40
//   23600 = 26000 = 12,000 - 12.75 = 11,987.25
//   Schedule 11: taxable income 11,987.25 (below 47,630) less the credits
//     before tuition (12,069 + 420.75 + 194.40 + 1,222 = 13,906.15) leaves
//     nothing: 32300 = 0; the parent can take up to 5,000 - 0 = 5,000
//     (32700 = 5,000); carried forward 8,000 - 0 - 5,000 = 3,000. The first
//     pass of the recalculation works Schedule 11 before the credits are
//     known: the designation must survive it.
//   35000 13,906.15 x 15% = 2,085.92; tax 11,987.25 x 15% = 1,798.09: 42000 = 0
//   BC(S11): taxable income 11,987.25 less BC428 lines 58040 to 58520
//     (10,682 + 420.75 + 194.40 = 11,297.15) = 690.10 claimed of the 2019
//     amount (58560); 8,000 - 690.10 = 7,309.90 carried forward
//   BC428: tax 11,987.25 x 5.06% = 606.55; credits (11,297.15 + 690.10)
//     = 11,987.25 x 5.06% = 606.55: 42800 = 0
//   refund 600.00
TEST_F(WorkedReturn, BritishColumbiaStudentTransfersTuitionToAParent) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, kBritishColumbia);
    CIndividualTaxData2004& p = ret.Taxpayer();
    TaxData_T1New& t1 = T1Of(p);
    t1.SetDate(T1F::BirthDate, COleDateTime(1999, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(p);
    AddT4(p, 12000, 433.50, 194.40, 600);
    CFieldForm& sch11 = FormOf(p, 11);
    sch11.SetAmount(32000, 8000);
    sch11.SetInt(2, 8);
    sch11.SetAmount(32700, 5000);
    CFieldForm& bcS11 = FormOf(p, TuitionFormOf(kBritishColumbia));
    bcS11.SetAmount(ProvTuitionF::ThisYear, 8000);
    RecalculateAndExpect(ret, {{15000, 12000}, {22215, 12.75}, {23600, 11987.25}, {26000, 11987.25}, {30800, 420.75},
                              {31200, 194.40}, {32300, 0}, {35000, 2085.92}, {42000, 0}, {42800, 0}, {43500, 0},
                              {48400, 600}, {48500, 0}});
    EXPECT_NEAR(sch11.GetAmount(32300), 0, 0.001);
    EXPECT_NEAR(sch11.GetAmount(32700), 5000, 0.001) << "the designation as typed";
    EXPECT_NEAR(sch11.GetAmount(60), 5000, 0.001) << "the transfer the limit allows";
    EXPECT_NEAR(sch11.GetAmount(59140), 3000, 0.001);
    EXPECT_NEAR(bcS11.GetAmount(ProvTuitionF::Claimed), 690.10, 0.001);
    EXPECT_NEAR(bcS11.GetAmount(ProvTuitionF::Unused), 7309.90, 0.001);
}

// An Ontario couple of pensioners splitting a pension, the higher income
// above the OAS recovery threshold. The taxpayer, born 1950, receives a
// pension of 100,000.20 (T4A box 016, 20,000 income tax deducted) and OAS
// of 7,000 (T4A(OAS) box 18); the spouse, born 1952, OAS of 7,000.20. They
// elect to split 20,000 of the pension (T1032).
// Taxpayer (pensioner):
//   15000 = 100,000.20 + 7,000 = 107,000.20; 21000 20,000; 23400 87,000.20
//   OAS recovery (87,000.20 - 77,580) x 15% = 1,413.03 (23500 and 42200)
//   23600 = 26000 = 85,587.17
//   age amount 7,494 - 15% x (85,587.17 - 37,790) = 7,494 - 7,169.58 = 324.42;
//   pension amount 2,000; 35000 (12,069 + 324.42 + 2,000) = 14,393.42 x 15% = 2,159.01
//   tax 7,144.50 + (85,587.17 - 47,630) x 20.5% = 7,781.22 -> 14,925.72;
//   42000 = 12,766.71
//   ON428: tax 2,217.25 + (85,587.17 - 43,906) x 9.15% = 3,813.83 -> 6,031.08;
//     age amount 5,166 - 15% x (85,587.17 - 38,463) is nil; credits
//     (10,582 + 1,463) = 12,045 x 5.05% = 608.27; basic 5,422.81;
//     surtax 20% x (5,422.81 - 4,740) = 136.56 (below 6,067: nothing at 36%);
//     health premium 600 + 25% x (85,587.17 - 72,000), at most 750 = 750;
//     42800 = 5,422.81 + 136.56 + 750 = 6,309.37
//   43500 = 12,766.71 + 1,413.03 + 6,309.37 = 20,489.11
// Spouse (transferee):
//   15000 = 7,000.20 + 11600 20,000 = 27,000.20 = 23600 = 26000
//   age amount 7,494 (below 37,790); pension amount 2,000 (the split pension);
//   35000 (12,069 + 7,494 + 2,000) = 21,563 x 15% = 3,234.45;
//   tax 27,000.20 x 15% = 4,050.03; 42000 = 815.58
//   ON428: tax 27,000.20 x 5.05% = 1,363.51; credits (10,582 + 5,166 + 1,463)
//     = 17,211 x 5.05% = 869.16; basic 494.35; no surtax; tax reduction
//     2 x 244 = 488 is less than the tax: nil; health premium 6% x 7,000.20,
//     at most 300 = 300; 42800 = 794.35
//   43500 = 815.58 + 794.35 = 1,609.93
// T1032: the tax deducted moves with the split, 20,000 x 20,000 / 100,000.20
// = 3,999.99: 43700 16,000.01 for the pensioner (owing 20,489.11 - 16,000.01
// = 4,489.10) and 3,999.99 for the transferee (refund 3,999.99 - 1,609.93
// = 2,390.06). Family: 20,000 deducted less 20,489.11 and 1,609.93 =
// 2,099.04 owing between the two returns.
TEST_F(WorkedReturn, OntarioPensionerCoupleSplitsAPensionAboveTheOasRecoveryThreshold) {
    CTaxDataYear2004 ret;
    StartCoupleBorn(ret, kOntario, 1950, 1952);
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    CFieldForm* t4a = Slip(t, kSlipT4A);
    t4a->SetLineAmount(16, 100000.20);
    t4a->SetLineAmount(22, 20000);
    Slip(t, kSlipT4AOAS)->SetLineAmount(18, 7000);
    Slip(s, kSlipT4AOAS)->SetLineAmount(18, 7000.20);
    ElectPensionSplit(ret, 20000);
    RecalculateAndExpect(ret,
                         {{11300, 7000}, {11500, 100000.20}, {15000, 107000.20}, {21000, 20000},
                         {23400, 87000.20}, {23500, 1413.03}, {23600, 85587.17}, {26000, 85587.17},
                         {30100, 324.42}, {31400, 2000}, {35000, 2159.01}, {42000, 12766.71},
                         {42200, 1413.03}, {42800, 6309.37}, {43500, 20489.11}, {43700, 16000.01},
                         {48400, 0}, {48500, 4489.10}},
                         {{11300, 7000.20}, {11600, 20000}, {15000, 27000.20}, {23500, 0},
                         {23600, 27000.20}, {26000, 27000.20}, {30100, 7494}, {31400, 2000},
                         {35000, 3234.45}, {42000, 815.58}, {42800, 794.35}, {43500, 1609.93},
                         {43700, 3999.99}, {48400, 2390.06}, {48500, 0}});
    const double family = T1Of(t).GetAmount(48400) - T1Of(t).GetAmount(48500) + T1Of(s).GetAmount(48400) -
                          T1Of(s).GetAmount(48500);
    EXPECT_NEAR(family, -2099.04, 0.001);
    // Both returns carry the election.
    EXPECT_EQ(CoupleCrossChecks(ret), std::vector<std::string>{});
}

// A Saskatchewan employee, born 1985, with two jobs in 2019: each employer
// deducted CPP and EI as if it were the only one, so together they took
// more than the year's maxima.
//   T4 one: box 14 40,000, CPP (40,000 - 3,500) x 5.1% = 1,861.50, EI 648.00,
//     5,000 income tax deducted
//   T4 two: box 14 30,000, CPP (30,000 - 3,500) x 5.1% = 1,351.50, EI 486.00,
//     3,500 income tax deducted
//   Schedule 8: pensionable earnings 70,000, at most 57,400; contributory
//     53,900; required 2,748.90 (enhanced 80.85 on 22215, base 2,668.05 on
//     30800); deducted 3,213.00: overpayment 464.10 (44800)
//   T2204: insurable earnings 70,000, at most 53,100 x 1.62% = 860.22 (31200);
//     deducted 1,134.00: overpayment 273.78 (45000)
//   23600 = 26000 = 70,000 - 80.85 = 69,919.15
//   35000 (12,069 + 2,668.05 + 860.22 + 1,222) = 16,819.27 x 15% = 2,522.89
//   tax 7,144.50 + (69,919.15 - 47,630) x 20.5% = 4,569.28 -> 11,713.78;
//   42000 = 9,190.89
//   SK428: 4,748.63 + (69,919.15 - 45,225) x 12.5% = 3,086.77 -> 7,835.40;
//     credits (16,065 + 2,668.05 + 860.22) = 19,593.27 x 10.5% = 2,057.29;
//     42800 = 5,778.11
//   43500 = 14,969.00; credits 8,500 + 464.10 + 273.78 = 9,237.88;
//   owing 5,731.12
TEST_F(WorkedReturn, SaskatchewanEmployeeWithTwoJobsGetsTheOverpaidCppAndEiBack) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, kSaskatchewan);
    CIndividualTaxData2004& p = ret.Taxpayer();
    TaxData_T1New& t1 = T1Of(p);
    t1.SetDate(T1F::BirthDate, COleDateTime(1985, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(p);
    AddT4(p, 40000, 1861.50, 648.00, 5000);
    AddT4(p, 30000, 1351.50, 486.00, 3500);
    RecalculateAndExpect(ret, {{10100, 70000}, {15000, 70000}, {22215, 80.85}, {23600, 69919.15}, {26000, 69919.15},
                              {30800, 2668.05}, {31200, 860.22}, {35000, 2522.89}, {42000, 9190.89},
                              {42800, 5778.11}, {43500, 14969.00}, {43700, 8500}, {44800, 464.10},
                              {45000, 273.78}, {48400, 0}, {48500, 5731.12}});
}

// The pensioner couple of the federal arithmetic's own chain, now through
// the whole recalculation in Ontario, so the stages' order is the one that
// counts. A, born 1950: OAS 7,300 (T4A(OAS) box 18), CPP 9,000 (T4A(P)
// box 20), a pension of 40,000 (T4A box 016) with 8,000 income tax
// deducted; B, born 1951: OAS 7,300 and CPP 4,000. They split 16,000.
//   T1032: 8,000 x 16,000 / 40,000 = 3,200 of the tax deducted moves to B
// A: 15000 56,300; 21000 16,000; 23600 = 26000 = 40,300
//   age amount 7,494 - 15% x (40,300 - 37,790) = 7,117.50; pension amount 2,000
//   35000 (12,069 + 7,117.50 + 2,000) = 21,186.50 x 15% = 3,177.98
//   tax 40,300 x 15% = 6,045.00; 42000 = 2,867.02
//   ON428: tax 40,300 x 5.05% = 2,035.15; age amount 5,166 - 15% x
//     (40,300 - 38,463) = 4,890.45; credits (10,582 + 4,890.45 + 1,463)
//     = 16,935.45 x 5.05% = 855.24; basic 1,179.91, no surtax, no reduction
//     (488 is less); health premium 300 + 6% x 4,300, at most 450 = 450;
//     42800 = 1,629.91
//   43500 = 4,496.93; 43700 = 8,000 - 3,200 = 4,800; refund 303.07
// B: 15000 = 7,300 + 4,000 + 11600 16,000 = 27,300 = 23600 = 26000
//   35000 (12,069 + 7,494 + 2,000) = 21,563 x 15% = 3,234.45;
//   tax 4,095.00; 42000 = 860.55
//   ON428: tax 27,300 x 5.05% = 1,378.65; credits (10,582 + 5,166 + 1,463)
//     = 17,211 x 5.05% = 869.16; basic 509.49, no reduction; health premium
//     6% x 7,300, at most 300 = 300; 42800 = 809.49
//   43500 = 1,670.04; 43700 = 3,200; refund 1,529.96
TEST_F(WorkedReturn, PensionSplitMovesTheTaxDeductedWithThePension) {
    CTaxDataYear2004 ret;
    StartCoupleBorn(ret, kOntario, 1950, 1951);
    CIndividualTaxData2004& a = ret.Taxpayer();
    CIndividualTaxData2004& b = ret.Spouse();
    CFieldForm* t4a = Slip(a, kSlipT4A);
    t4a->SetLineAmount(16, 40000);
    t4a->SetLineAmount(22, 8000);
    Slip(a, kSlipT4AOAS)->SetLineAmount(18, 7300);
    Slip(a, kSlipT4AP)->SetLineAmount(20, 9000);
    Slip(b, kSlipT4AOAS)->SetLineAmount(18, 7300);
    Slip(b, kSlipT4AP)->SetLineAmount(20, 4000);
    ElectPensionSplit(ret, 16000);
    RecalculateAndExpect(ret,
                         {{11300, 7300}, {11400, 9000}, {11500, 40000}, {15000, 56300}, {21000, 16000},
                         {23600, 40300}, {26000, 40300}, {30100, 7117.50}, {31400, 2000},
                         {35000, 3177.98}, {42000, 2867.02}, {42800, 1629.91}, {43500, 4496.93},
                         {43700, 4800}, {48400, 303.07}, {48500, 0}},
                         {{11300, 7300}, {11400, 4000}, {11600, 16000}, {15000, 27300}, {23600, 27300},
                         {30100, 7494}, {31400, 2000}, {35000, 3234.45}, {42000, 860.55},
                         {42800, 809.49}, {43500, 1670.04}, {43700, 3200}, {48400, 1529.96},
                         {48500, 0}});
    EXPECT_EQ(CoupleCrossChecks(ret), std::vector<std::string>{});
}

// A Manitoba couple with a son born in 2016. The taxpayer, born 1988, earns
// 18,000 (T4: CPP 739.50, EI 291.60, 500 deducted) and claims the spouse
// amount and the Canada workers benefit for the family (Schedule 6); the
// spouse, born 1989, earns 8,000.40 (T4: CPP 229.52, EI 129.61, nothing
// deducted) and, with the lower income, claims 2,000 of day care (T778).
// Spouse:
//   CPP (8,000.40 - 3,500) x 5.1% = 229.52: enhanced 4,500.40 x 0.15% = 6.75,
//   base 222.77; EI 8,000.40 x 1.62% = 129.61
//   T778 2,000 (below 8,000 and two-thirds of 8,000.40): 21400 2,000
//   23600 = 26000 = 8,000.40 - 6.75 - 2,000 = 5,993.65
//   35000 (12,069 + 222.77 + 129.61 + 1,222) = 13,643.38 x 15% = 2,046.51;
//   tax 899.05: 42000 = 0
//   MB428: tax 5,993.65 x 10.8% = 647.31; credits above it: 42800 = 0
// Taxpayer:
//   CPP (18,000 - 3,500) x 5.1% = 739.50: enhanced 21.75, base 717.75;
//   EI 18,000 x 1.62% = 291.60
//   23600 = 26000 = 17,978.25
//   30300 12,069 - 5,993.65 = 6,075.35
//   35000 (12,069 + 6,075.35 + 717.75 + 291.60 + 1,222) = 20,375.70 x 15%
//   = 3,056.36; tax 2,696.74: 42000 = 0
//   Schedule 6 (family): working income 18,000 + 8,000.40 = 26,000.40:
//   (26,000.40 - 3,000) x 26% = 5,980.10, at most 2,335; adjusted family net
//   income 17,978.25 + 5,993.65 = 23,971.90: less 12% x (23,971.90 - 17,025)
//   = 833.63: 45300 = 1,501.37
//   MB428: tax 17,978.25 x 10.8% = 1,941.65; credits 9,626 + spouse amount
//   (9,134 - 5,993.65 = 3,140.35) + 717.75 + 291.60 = 13,775.70, with the
//   family tax benefit well above the tax: 42800 = 0
//   MB479 personal tax credit: 195 + 195 for the spouse = 390 less 1% of
//   family net income 23,971.90 (239.72) = 150.28 (47900)
//   refund 500 + 1,501.37 + 150.28 = 2,151.65
// The benefit needs the spouse's adjusted net income although only the
// taxpayer has a Schedule 6: without it the benefit would be worked on the
// taxpayer's income alone (2,335 - 12% x 953.25 = 2,220.61).
TEST_F(WorkedReturn, ManitobaCoupleWithChildCareAndTheFamilyWorkersBenefit) {
    CTaxDataYear2004 ret;
    StartCoupleBorn(ret, kManitoba, 1988, 1989);
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    DependantRecord& child = *ret.Dependants().GetAt(0);
    DependantRecord::SetName(child.firstName, "Ben");
    DependantRecord::SetName(child.lastName, "Payer");
    child.relationship = DEPREL_SON;
    child.birthDate = COleDateTime(2016, 3, 1, 0, 0, 0);
    AddT4(t, 18000, 739.50, 291.60, 500);
    AddT4(s, 8000.40, 229.52, 129.61, 0);
    CFieldForm& t778 = FormOf(s, kFormT778);
    t778.SetText(1, "Ben");
    t778.SetDate(2, COleDateTime(2016, 3, 1, 0, 0, 0));
    t778.SetAmount(3, 2000);
    FormOf(t, 6).SetFlag(1, true);
    FormOf(t, 119).SetInt(1, 1);
    RecalculateAndExpect(ret,
                         {{15000, 18000}, {22215, 21.75}, {23600, 17978.25}, {26000, 17978.25},
                         {30300, 6075.35}, {30800, 717.75}, {31200, 291.60}, {35000, 3056.36},
                         {42000, 0}, {45300, 1501.37}, {42800, 0}, {43500, 0}, {47900, 150.28},
                         {48400, 2151.65}, {48500, 0}},
                         {{15000, 8000.40}, {21400, 2000}, {22215, 6.75}, {23600, 5993.65},
                         {26000, 5993.65}, {30300, 0}, {30800, 222.77}, {31200, 129.61},
                         {35000, 2046.51}, {42000, 0}, {45300, 0}, {42800, 0}, {43500, 0}});
    // The taxpayer alone claims the spouse amount and the family's benefit.
    EXPECT_EQ(CoupleCrossChecks(ret), std::vector<std::string>{});
}

}  // namespace
