#pragma once
// The 2019 forms of deductions between total income and taxable income:
// T1-M (moving expenses, line 21900), T1223 (clergy residence, line 23100)
// and T2222 (northern residents, line 25500), line by line as the forms read.

namespace fedcalc {

// T1-M, Part 4. The expenses less the reimbursements not included in
// income, plus the unused expenses of earlier years, are deductible up to the
// net eligible income earned at the new location; the rest is carried
// forward. A move that does not bring the new home at least 40 km closer to
// the new work location gives no deduction: the distances count only when
// both are entered.
struct T1MInput {
    double expenses = 0;             // total moving expenses
    double reimbursements = 0;       // reimbursements and allowances not included in income
    double unusedFromEarlierYears = 0;
    double incomeAtNewLocation = 0;  // net eligible income earned at the new location
    double distanceOldKm = 0;        // old home to the new work location
    double distanceNewKm = 0;        // new home to the new work location
};
struct T1M {
    bool eligible = true;
    double allowable = 0;     // net expenses plus the unused amount
    double l21900 = 0;        // the lesser of the allowable expenses and the income at the new location
    double carryForward = 0;  // allowable expenses not deducted this year
};
T1M CalculateT1M(const T1MInput& in);

// T1223, Part C. (A) the residence provided by the employer (T4 box 30);
// (B) a residence owned or rented: the lesser of the rent (or fair rental
// value) with utilities less other claims for it, and the greater of
// $10,000 (at most $1,000 a month of qualifying employment) and one-third
// of the remuneration less its deductions. Line 23100 is (A) + (B), at most
// the remuneration.
struct T1223Input {
    double remuneration = 0;         // line 1: income from qualifying employment
    double employmentDeductions = 0; // deductions claimed against that income
    double providedResidence = 0;    // (A): value of the residence provided (T4 box 30)
    double rentOrFairRentalValue = 0;
    double otherClaims = 0;          // amounts others claim for the same accommodation
    int months = 12;                 // months of qualifying employment (0 means the whole year)
};
struct T1223 {
    double fixedAmount = 0;  // $10,000 or $1,000 x months, whichever is less
    double oneThird = 0;     // one-third of the remuneration less its deductions
    double partB = 0;
    double l23100 = 0;
};
T1223 CalculateT1223(const T1223Input& in);

// T2222, Steps 2 and 3. Zone 1 is the northern zone (A), zone 2 the
// intermediate zone (B); any other zone gives nothing.
struct T2222Input {
    int zone = 0;
    int days = 0;             // days lived in the zone in 2019
    int additionalDays = 0;   // days that qualify for the additional residency amount
    double specialWorkSiteBenefits = 0;  // non-taxable board and lodging at a special work site (T4 box 31)
    double l23600 = 0;
    double travelBenefits = 0;  // taxable travel benefits received (T4 box 32)
    double travelCosts = 0;     // costs of the trips those benefits are for
};
struct T2222 {
    double residencyAmount = 0;   // basic plus additional residency amounts, less box 31
    double netIncomeLimit = 0;    // 20% of line 23600
    double residencyDeduction = 0;
    double travelDeduction = 0;
    double l25500 = 0;
};
T2222 CalculateT2222(const T2222Input& in);

// T746: the refund of unused contributions included in income is deducted
// up to the contributions not deducted or designated for any year (line
// 23200).
double T746Deduction23200(double refundReceived, double unusedContributions, double deductedOrDesignated);

}  // namespace fedcalc
