#pragma once
// The slip totals that stage 1 posts into the T1 and the schedules, one
// record built afresh for every stage 1. The per-person return fills it
// from its slip totals; the names say which boxes each total adds.

#include <vector>

struct StageSlipTotals {
    // T4 (slip type 1)
    double t4Box14 = 0;
    double t4Box14Quebec = 0;
    double t4Box16 = 0;
    double t4Box17 = 0;
    double t4Box18 = 0;
    double t4Box20 = 0;
    double t4Box22 = 0;
    double t4Box24 = 0;
    double t4Box26QuebecNoCpp = 0;      // Quebec slips without CPP
    double t4Box26Others = 0;           // every other slip
    double t4Box42 = 0;
    double t4Box44 = 0;
    double t4Box52 = 0;
    double t4Box55 = 0;
    double t4Box71 = 0;                 // exempt employment income (Indian Act)
    double t4Box31 = 0;                 // special work site (T2222)
    double t4Box32 = 0;                 // travel in a prescribed zone (T2222)
    bool t4EmploymentCodeSeen[3] = {false, false, false};
    int t4SlipCount = 0;                // every T4 slip
    int t4SlipCountWithCPP = 0;         // every T4 but the Quebec ones without CPP
    bool t4CppExemptOthers = false;     // a CPP/QPP-exempt slip among those with CPP
    bool t4CppExemptQuebecNoCpp = false;  // a QPP-exempt Quebec slip without CPP
    bool t4AllEiExempt = true;          // every T4 slip is EI-exempt (true without slips)

    // Other slips
    double t4aBox34 = 0;                // pension adjustment
    double t4apBox20 = 0;               // CPP/QPP benefits
    double t4apExempt = 0;              // exempt CPP/QPP benefits
    double t4apMonthsGreatest = 0;      // T4A(P): the greatest month count (box 23)
    double t4apMonthsExcluded = 0;      // T4A(P): months excluded from CPP (box 21, disability)
    double t4aoasBox18 = 0;             // OAS pension
    double t4eBox14 = 0;                // EI benefits
    double t4rspIncome = 0;             // RRSP income
    double t5Interest = 0;
    double t5TaxableDividends = 0;
    double taxWithheldOthers = 0;       // T4A, T4E, T4RIF, T4RSP, T4A(OAS), T4A(P), T4A-RCA, T5013, NR4
    double t3BusinessIncome = 0;        // business income of the T3 slips
    double partnershipTotals[4] = {0, 0, 0, 0};  // T5013 amounts of partnership income
    double pensionSenior = 0;           // pension income qualifying at any age
    double pensionOther = 0;            // pension income qualifying at 65 or over
    double rrspContributions[2] = {0, 0};  // Schedule 7 (T4RSP, PRPP)
    double cooperativeShares[4] = {0, 0, 0, 0};  // RC383: two deferral amounts, two further totals
    double spousalRrspIncome = 0;       // T2205
    double tuitionFees[2] = {0, 0};     // Schedule 11: fees by kind
    double tuitionMonths[2] = {0, 0};   // Schedule 11: part-time and full-time months
    double t3DeathBenefits = 0;         // T3 box 35 (the first $10,000 is exempt)
    double donations = 0;               // T4 and T4A box 46 (Schedule 9)
    double t4aPension = 0;              // T4A box 16 (T1032)
    double t4arcaPayments = 0;          // T4A-RCA box 14 (T1032)

    // The form types the totalling created; not used by the stages.
    std::vector<int> createdForms;
};
