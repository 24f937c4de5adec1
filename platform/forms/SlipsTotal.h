#pragma once
// One person's information slips folded into one record of totals, built
// afresh for each calculation, validation or question pass. Field groups
// follow the slip types; within a group the order is the order in which the
// calculation reads them. Amounts named by letter or position ("a", the
// n-th repeated amount) are the slip class's computed values of that name.

#include "platform/mfc/Types.h"

// Where a run of repeated amounts or numbered amounts keeps each box: the
// slip key maps (SlipsTotal.cpp) fill these slots and the calculation reads
// them by the same names, so a box cannot move between writer and reader.
namespace SlipSlot {
// T5 repeated amounts (t5Rep)
constexpr int T5Box13 = 0, T5Box14 = 5, T5Box15 = 6, T5Box16 = 7;
// T3 repeated amounts (t3Rep)
constexpr int T3Box30 = 0, T3Box31 = 1, T3Box23 = 2, T3Box25 = 3, T3Box34 = 4, T3Box35 = 5, T3Box37 = 6,
              T3Box38 = 7, T3Box39 = 8, T3Box42 = 9, T3Box24 = 10, T3Box33 = 11, T3Box22 = 12, T3Slots = 13;
// T4A(OAS) boxes 18 to 23 (t4aoasBox)
constexpr int OasBox18 = 0, OasBox19 = 1, OasBox20 = 2, OasBox21 = 3, OasBox22 = 4, OasBox23 = 5;
// T4A amounts from box 106 on (t4aFrom106)
constexpr int T4ABox106 = 0, T4ABox107 = 1, T4ABox109 = 2, T4ABox118 = 4, T4ABox119 = 5, T4ABox125 = 7,
              T4ABox127 = 8, T4ABox128 = 9, T4ABox131 = 12;
// T4PS amounts (t4psAmount)
constexpr int T4PSBox25 = 0, T4PSBox26 = 1, T4PSBox27 = 2, T4PSBox31 = 3, T4PSBox32 = 4, T4PSBox33 = 5,
              T4PSBox30 = 6, T4PSBox34 = 7, T4PSBox35 = 8, T4PSBox37 = 10, T4PSBox40 = 11, T4PSBox41 = 12;
// T4A-RCA amounts (t4arcaAmount)
constexpr int RCABox14 = 0, RCABox16 = 1, RCABox22 = 2;
// NR4 amounts (nr4Amount)
constexpr int NR4Box16 = 0, NR4Box17 = 1;
// T5013 boxes gathered by where they go (t5013Line): T1 lines, then the
// taxable dividends and foreign income of Schedule 4, the foreign tax of
// T2209, the federal political contributions (line 40900) and the Part
// XII.2 tax credit (line 45600). SlipsTotal.cpp lists which box goes to
// which slot.
constexpr int T5013Line12200 = 0, T5013Line12599 = 1, T5013Line12600 = 2, T5013Line13499 = 3,
              T5013Line13500 = 4, T5013Line13699 = 5, T5013Line13700 = 6, T5013Line13899 = 7,
              T5013Line13900 = 8, T5013Line14099 = 9, T5013Line14100 = 10, T5013Line14299 = 11,
              T5013Line14300 = 12, T5013EligibleDividends = 13, T5013OtherDividends = 14,
              T5013ForeignIncome = 15, T5013ForeignTax = 16, T5013PoliticalContributions = 17,
              T5013PartXII2Credit = 18, T5013Slots = 19;
// NR4 gross income by the T1 line its income code goes to (nr4GrossByLine)
constexpr int NR4Line11500 = 0, NR4Line12900 = 1, NR4Line13000 = 2, NR4Slots = 3;
// PRPP amounts (prppAmount): member contributions March to December and
// January to March, each also from exempt income, then the employer's
constexpr int PRPPCurrent = 0, PRPPCurrentExempt = 1, PRPPPrior = 2, PRPPPriorExempt = 3, PRPPEmployer = 4;
}  // namespace SlipSlot

struct STRUCT_SLIPS_TOTAL {
    // RC62 (17), RC210 (18)
    double rc62Box10 = 0, rc62Box12 = 0;
    double rc210Box10 = 0;

    // T3 (9)
    double t3A = 0;
    BYTE t3APresent = 0;          // a T3 with amount a present was seen
    double t3ALessRep1 = 0;
    double t3AFlag1 = 0;
    double t3B = 0, t3C = 0, t3D = 0;  // boxes 49, 50 and 51 (eligible dividends: actual, taxable, credit)
    double t3DNotFlag2 = 0;
    double t3E = 0, t3F = 0;       // boxes 32 (taxable other dividends) and 26 (other income)
    double t3FLessRep2 = 0;       // clamped at 0 slip by slip
    double t3Rep[SlipSlot::T3Slots] = {};

    // T4 (1)
    int t4CountQuebecNoCpp = 0;   // Quebec T4s without CPP contributions
    int t4CountOthers = 0;        // every other T4
    double t4Box14 = 0;
    int exemptIncome = 0;         // shared with T4E, T4A(P), T4A and T5007
    double t4Box14EiExempt = 0;
    double t4Box16 = 0;
    double t4Box14Quebec = 0;
    double t4Box14Others = 0;
    double t4Box18 = 0, t4Box20 = 0, t4Box22 = 0, t4Box24 = 0;
    double t4InsurableEarnings = 0;  // box 24, or box 14 where box 24 is blank and EI applies
    BYTE t4IncomeKindSeen[3] = {};  // income-kind selector 0 (placement agency), 1, 2
    double t4IncomeKindAmount[3] = {};
    double t4Amount1 = 0;
    double t4SplitAmount[2] = {};   // by the second selector
    double t4Amount2 = 0, t4Amount3 = 0;  // box 31 (special work site), box 32 (travel in a prescribed zone)
    // Boxes 39 and 41: the security options deductions under 110(1)(d) and
    // 110(1)(d.1), both claimed on line 24900 (and added back by the T691).
    double t4Box42 = 0, t4Box39 = 0, t4Box44 = 0, t4Box46 = 0, t4Box41 = 0,
           t4Box52 = 0, t4Box55 = 0;
    double t4Box55EiExempt = 0;
    double t4Box17 = 0;
    double t4Box26 = 0;
    double t4Box26QuebecNoCpp = 0;
    double t4Box26Others = 0;
    BYTE t4CppExemptAmongOthers = 0;
    BYTE t4CppExemptAmongQuebecNoCpp = 0;
    BYTE t4AllEiExempt = 1;
    double t4R = 0;
    double t4QuebecRBox14 = 0, t4QuebecRBox66 = 0, t4QuebecRBox67 = 0;
    double t4Box66 = 0, t4Box67 = 0, t4Box71 = 0;
    double t4Box30 = 0;                 // housing, board and lodging (the clergy residence provided)
    double t4Box43 = 0;                 // Canadian Armed Forces personnel and police deduction (line 24400)
    double t4Further[3] = {};
    double t4Box6667NoIncomeTaxed = 0;  // positive 66 and 67 where box 22 > 0 and box 14 absent
    double t4FishingBox14Taxed = 0;     // T4F box 14 with box 22 positive
    int t4FishingSeen = 0;

    // T5 (8)
    double t5After10 = 0, t5After11 = 0, t5After12 = 0;
    double t5Rep[8] = {};
    double t5HFlagSet = 0, t5HFlagClear = 0;
    double t5I = 0;                       // follows box 18
    double t5JSeniorOrFlag2 = 0, t5JOther = 0;
    double t5After24 = 0, t5After25 = 0, t5After26 = 0;

    // T4E (5)
    double t4eBox7 = 0;                   // latest positive, not summed
    double t4eBox14LessBox18 = 0;         // clamped slip by slip
    double t4eBox14LessBox18Box23 = 0;    // the same for slips with box 23
    double t4eBox15 = 0, t4eBox17 = 0, t4eBox18 = 0, t4eBox20 = 0;
    double t4eBox21 = 0, t4eBox22 = 0, t4eBox23 = 0, t4eAmount1 = 0, t4eBox30 = 0, t4eBox33 = 0, t4eAmount2 = 0;
    double t4eBox15Repayable = 0;         // box 15 of the slips whose box 7 shows a repayment rate
    double t4eBox14WithBox22 = 0;
    double t4eBox18Exempt = 0;

    // T4RSP (4)
    double t4rspBox16Flag1 = 0, t4rspBox16Others = 0;
    double t4rspBox18 = 0, t4rspBox20 = 0, t4rspBox22 = 0;
    double t4rspBox25 = 0, t4rspBox26 = 0, t4rspBox27 = 0;
    double t4rspBox28Positive = 0, t4rspBox28Negative = 0;  // the negative part negated
    double t4rspBox30 = 0, t4rspBox34 = 0;
    double t4rspBox24Set = 0;             // 20 + 22 + 26 of slips with box 24 set

    // T4A(OAS) (6)
    double t4aoasBox[6] = {};             // boxes 18 to 23

    // T4A(P) (3)
    double t4apBox14 = 0;
    BYTE t4apBox14Marked = 0;
    double t4apBox15 = 0, t4apBox16 = 0, t4apBox17 = 0, t4apBox18 = 0, t4apBox19 = 0;
    double t4apBox20LessBox18 = 0;
    double t4apMaxBox21 = 0, t4apMaxBox21NotFlag2 = 0;
    double t4apBox22 = 0;
    double t4apBox20Exempt = 0;
    double t4apMaxBox23 = 0, t4apMaxBox23NotFlag2 = 0;
    double t4apBox18With18Or22 = 0;

    // T4A (2)
    double t4aBox16 = 0, t4aBox18 = 0, t4aBox20 = 0, t4aBox22 = 0;
    double t4aBox24Senior = 0, t4aBox24Other = 0, t4aBox24Flag2 = 0;
    double t4aBox28 = 0;                  // slips without flag 3, plus the box 106 excess
    double t4aBox32 = 0;                  // registered pension plan contributions (past service)
    double t4aAmount1 = 0, t4aAmount2 = 0;
    double t4aBox104Less = 0;             // clamped slip by slip
    double t4aAmount3 = 0;
    double t4aBox30 = 0;                  // slips without flag 4
    double t4aBox34 = 0;
    double t4aAmount4 = 0;                // slips without flag 5
    double t4aBox40 = 0, t4aBox42 = 0, t4aBox46 = 0;
    double t4aIncomeTaxWithheld = 0;
    double t4aBox124[2] = {};
    double t4aBox48 = 0;
    double t4aBox196 = 0;                 // adult basic education tuition assistance (also in box 105)
    double t4aBox105Flag6 = 0, t4aBox105Others = 0;
    double t4aBox105Over500 = 0;
    double t4aFrom106[14] = {};           // 106, 107, 109, -, 118, 119, -, 125, 127, 128, -, -, 131, -
    double t4aSSenior = 0, t4aSOther = 0;
    double t4aFurther[6] = {};
    double t4aTSenior = 0, t4aTOther = 0;

    // T2202 (25)
    double t2202PartTimeMonths[4] = {};
    double t2202FullTimeMonths[4] = {};
    double t2202FeesPartTime = 0;         // periods with part-time months
    double t2202FeesOther = 0;

    // T5003 (10)
    double t5003Amount = 0;

    // T5007 (11)
    double t5007Box10 = 0, t5007Box10Exempt = 0, t5007Box11 = 0;
    double t5007MinRatio = 1.0;           // over kind-3 slips
    BYTE t5007Kind3Box11 = 0;

    // T5013 (13): every amount times the slip's share percentage / 100
    double t5013A = 0, t5013B = 0, t5013C = 0, t5013D = 0, t5013E = 0, t5013F = 0, t5013G = 0;
    double t5013Rep[7] = {};
    double t5013H = 0, t5013I = 0, t5013J = 0;
    double t5013KFlagClear = 0, t5013KFlagSet = 0;
    double t5013L = 0, t5013M = 0, t5013N = 0;
    double t5013Rep2[3] = {};
    double t5013Line[SlipSlot::T5013Slots] = {};  // by SlipSlot::T5013...

    // T4PS (14), T5006 (16), T4A-RCA (15)
    double t4psAmount[13] = {};
    double t5006Difference[2] = {};       // clamped slip by slip
    double t5006Amount = 0;
    double t4arcaAmount[7] = {};

    // T1204 (23), Manitoba shelter benefit (21), PRPP (22), NR4 (24)
    double t1204Box82 = 0, t1204Box84 = 0;
    int t1204Count = 0;
    double mbShelterAmount = 0;
    double prppAmount[5] = {};
    double nr4Amount[4] = {};             // each times the slip's rate
    double nr4GrossByLine[SlipSlot::NR4Slots] = {};  // box 16 by its income code (box 14)
    double nr4GrossUnplaced = 0;          // box 16 whose income code names no T1 line here

    // T4RIF (7)
    double t4rifBox16Senior = 0, t4rifBox16Other = 0;
    double t4rifBox18 = 0;
    double t4rifBox20Senior = 0, t4rifBox20Other = 0;
    double t4rifBox22NotEligible = 0, t4rifBox22Eligible = 0, t4rifBox22Negative = 0;
    double t4rifBox24 = 0, t4rifBox28 = 0;
    double t4rifWithBox28 = 0;            // box 16 (under 65) + eligible box 22 of slips with box 28

    // T4RIF box 28 with box 16 present, plus T4A box 22 with box 16 present
    double pensionTaxWithheld = 0;

    int GetT4SlipCount() const { return t4CountQuebecNoCpp + t4CountOthers; }
    int GetT4SlipCountWithCPP() const { return t4CountOthers; }
};
