#pragma once
// Schedule 1, Federal Tax: the non-refundable tax credits (Step 1), the tax
// on taxable income (Step 2) and the net federal tax (Step 3), with the
// Federal Worksheet amounts that feed it (age, pension, Canada employment,
// medical expenses, dividend tax credit, political contributions), the
// non-resident surtax and the Quebec abatement.

#include <vector>

#include "platform/fedcalc/LineFields.h"

namespace fedcalc {

// Step 2: tax on taxable income by the rate chart.
double TaxOnTaxableIncome(double taxableIncome);

// The credit base that a taxable income needs before any tax is left: the
// taxable income itself up to the top of the first bracket, above it the tax
// on it divided by the 15% credit rate. Schedule 2 tests the spouse's
// taxable income this way, and the tuition limit of Schedule 11 the person's.
double CreditBaseForTaxableIncome(double taxableIncome);

// Federal Worksheet, line 30100: $7,494 less 15% of net income above $37,790,
// for a person 65 or older at the end of the year. For part of the year
// (part-year residents, bankruptcy) the maximum and the income threshold are
// both prorated by days (AmountReducedByIncomeForDays).
double AgeAmount30100(bool age65OrOlder, double netIncome, int prorationDays, int daysInYear);

// The same worksheet with its figures given: maximum less rate x (net income
// - threshold), never below 0. The spouse's age amount of Schedule 2 is
// worked out this way with the figures the caller holds.
double AmountReducedByIncome(double maximum, double threshold, double rate, double netIncome);

// A proration of days (part-year residents, bankruptcy):
// amount x prorationDays / daysInYear; the whole amount when daysInYear is
// not known (0) or the days cover the year.
double ProrateByDays(double amount, int prorationDays, int daysInYear);

// An amount reduced by income, for part of the year as the CRA works it for
// newcomers and emigrants: the maximum and the income threshold are each
// prorated by days, then the prorated maximum is reduced by rate x the net
// income above the prorated threshold (the net income itself is not
// prorated). 7,494 and 37,790 for 273 of 365 days, net income 36,450:
// 5,605.10 - 15% x (36,450 - 28,264.85) = 4,377.33.
double AmountReducedByIncomeForDays(double maximum, double threshold, double rate, double netIncome, int prorationDays,
                                    int daysInYear);

// Line 31400: eligible pension income, at most $2,000.
double PensionAmount31400(double eligiblePensionIncome);

// Line 31260: the lesser of $1,222 and employment income (lines 10100 + 10400).
double CanadaEmploymentAmount31260(double employmentIncome);

// Line 31600 with the supplement for a person under 18: $4,909 less child
// care and attendant care claimed above $2,875.
double DisabilityAmount31600(bool eligible, bool under18, double careExpensesClaimed);

// Federal Worksheet, line 31800, for one dependant eligible for the
// disability amount: the dependant's line 31600 amount (with the supplement
// when under 18) less what the dependant needs of it, their taxable income
// above their own credits (the basic personal amount of $12,069, the only
// one the dependants record lets the return know of).
double DisabilityTransferFromDependant31800(bool under18, double careExpensesClaimed, double dependantTaxableIncome);

// Lines 33099 to 33200: line 33099 holds the eligible medical expenses of
// the person, the spouse and the children under 18 as they are; the
// threshold (the lesser of 3% of net income and $2,352) is taken off once,
// at line 33200, which adds the allowable amount for other dependants.
struct MedicalExpensesInput {
    double expensesSelfSpouseChildren = 0;  // line 33099
    double l23600 = 0;
    double l33199 = 0;  // allowable amount for other dependants (worked out per dependant)
};
struct MedicalExpenses {
    double threshold = 0;  // lesser of 3% of line 23600 and $2,352
    double l33099 = 0;     // total eligible expenses
    double l33200 = 0;     // line 33099 less the threshold (if negative, 0), plus line 33199
};
MedicalExpenses CalculateMedicalExpenses(const MedicalExpensesInput& in);

// The allowable amount for one other dependant: expenses less the lesser of
// 3% of the dependant's net income and $2,352 (if negative, 0).
double MedicalExpensesOtherDependant(double expenses, double dependantNetIncome);

// Step 1: federal non-refundable tax credits.
struct NonRefundableCreditsInput {
    double l30000 = 0;  // basic personal amount
    double l30100 = 0;  // age amount
    double l30300 = 0;  // spouse or common-law partner amount
    double l30400 = 0;  // amount for an eligible dependant
    double l30425 = 0;  // Canada caregiver amount for spouse or eligible dependant 18 or older
    double l30450 = 0;  // Canada caregiver amount for other infirm dependants 18 or older
    double l30500 = 0;  // Canada caregiver amount for infirm children under 18
    double l30800 = 0;  // base CPP or QPP contributions through employment
    double l31000 = 0;  // base CPP or QPP contributions on self-employment
    double l31200 = 0;  // employment insurance premiums through employment
    double l31217 = 0;  // employment insurance premiums on self-employment
    double l31205 = 0;  // PPIP premiums paid (Quebec parental insurance plan, T4 box 55)
    double l31210 = 0;  // PPIP premiums payable on employment income
    double l31215 = 0;  // PPIP premiums payable on self-employment income
    double l31220 = 0;  // volunteer firefighters' amount
    double l31240 = 0;  // search and rescue volunteers' amount
    double l31260 = 0;  // Canada employment amount
    double l31270 = 0;  // home buyers' amount
    double l31285 = 0;  // home accessibility expenses
    double l31300 = 0;  // adoption expenses
    double l31400 = 0;  // pension income amount
    double l31600 = 0;  // disability amount for self
    double l31800 = 0;  // disability amount transferred from a dependant
    double l31900 = 0;  // interest paid on student loans
    double l32300 = 0;  // tuition amount (Schedule 11)
    double l32400 = 0;  // tuition amount transferred from a child
    double l32600 = 0;  // amounts transferred from the spouse (Schedule 2)
    double l33200 = 0;  // allowable medical expenses
    double l34900 = 0;  // donations and gifts credit (Schedule 9)
};
inline std::span<const LineMember<NonRefundableCreditsInput>> LinesOf(const NonRefundableCreditsInput&) {
    static constexpr LineMember<NonRefundableCreditsInput> lines[] = {
        FEDCALC_LINE(NonRefundableCreditsInput, 30000),
        FEDCALC_LINE(NonRefundableCreditsInput, 30100),
        FEDCALC_LINE(NonRefundableCreditsInput, 30300),
        FEDCALC_LINE(NonRefundableCreditsInput, 30400),
        FEDCALC_LINE(NonRefundableCreditsInput, 30425),
        FEDCALC_LINE(NonRefundableCreditsInput, 30450),
        FEDCALC_LINE(NonRefundableCreditsInput, 30500),
        FEDCALC_LINE(NonRefundableCreditsInput, 30800),
        FEDCALC_LINE(NonRefundableCreditsInput, 31000),
        FEDCALC_LINE(NonRefundableCreditsInput, 31200),
        FEDCALC_LINE(NonRefundableCreditsInput, 31217),
        FEDCALC_LINE(NonRefundableCreditsInput, 31205),
        FEDCALC_LINE(NonRefundableCreditsInput, 31210),
        FEDCALC_LINE(NonRefundableCreditsInput, 31215),
        FEDCALC_LINE(NonRefundableCreditsInput, 31220),
        FEDCALC_LINE(NonRefundableCreditsInput, 31240),
        FEDCALC_LINE(NonRefundableCreditsInput, 31260),
        FEDCALC_LINE(NonRefundableCreditsInput, 31270),
        FEDCALC_LINE(NonRefundableCreditsInput, 31285),
        FEDCALC_LINE(NonRefundableCreditsInput, 31300),
        FEDCALC_LINE(NonRefundableCreditsInput, 31400),
        FEDCALC_LINE(NonRefundableCreditsInput, 31600),
        FEDCALC_LINE(NonRefundableCreditsInput, 31800),
        FEDCALC_LINE(NonRefundableCreditsInput, 31900),
        FEDCALC_LINE(NonRefundableCreditsInput, 32300),
        FEDCALC_LINE(NonRefundableCreditsInput, 32400),
        FEDCALC_LINE(NonRefundableCreditsInput, 32600),
        FEDCALC_LINE(NonRefundableCreditsInput, 33200),
        FEDCALC_LINE(NonRefundableCreditsInput, 34900),
    };
    return lines;
}
struct NonRefundableCredits {
    double l33500 = 0;  // total of lines 30000 to 33200
    double l33800 = 0;  // line 33500 x 15%
    double l35000 = 0;  // total federal non-refundable tax credits (33800 + 34900)
};
inline std::span<const LineMember<NonRefundableCredits>> LinesOf(const NonRefundableCredits&) {
    static constexpr LineMember<NonRefundableCredits> lines[] = {
        FEDCALC_LINE(NonRefundableCredits, 33500),
        FEDCALC_LINE(NonRefundableCredits, 33800),
        FEDCALC_LINE(NonRefundableCredits, 35000),
    };
    return lines;
}
NonRefundableCredits CalculateNonRefundableCredits(const NonRefundableCreditsInput& in);

// Federal Worksheet, line 40425: 15.0198% of the taxable amount of eligible
// dividends plus 9.0301% of the taxable amount of the other dividends.
double DividendTaxCredit40425(double eligibleTaxable, double otherTaxable);

// Federal Worksheet, line 41000: the federal political contribution tax credit.
double PoliticalContributionCredit41000(double contributions40900);

// Line 41400: 15% of the net cost of labour-sponsored fund shares (line
// 41300), at most $750.
double LabourSponsoredCredit41400(double netCost41300);

// The federal taxable-income points where the marginal rate changes
// (bracket tops) and where income-tested amounts start or stop (age amount,
// old age security repayment), in increasing order.
std::vector<double> FederalIncomeThresholds();

// Step 3: net federal tax.
struct NetFederalTaxInput {
    double taxOnTaxableIncome = 0;  // Step 2
    double l40424 = 0;  // federal tax on split income (T1206)
    double l35000 = 0;  // total non-refundable tax credits
    double l40425 = 0;  // federal dividend tax credit
    double l40427 = 0;  // minimum tax carryover (T691)
    double l40500 = 0;  // federal foreign tax credit (T2209)
    double l40900 = 0;  // federal political contributions
    double l41200 = 0;  // investment tax credit (T2038)
    double l41400 = 0;  // labour-sponsored funds tax credit
    double l41500 = 0;  // Canada workers benefit advance payments received (RC210 box 10)
    double l41700 = 0;  // additional federal tax on income not earned in a province (T2203)
    double l41800 = 0;  // special taxes (T1172 and the like)
    double minimumTax = 0;  // T691: when it is larger than the basic federal tax, it takes its place
    bool nonResident = false;
    bool quebecResident = false;
};
struct NetFederalTax {
    double l40400 = 0;  // tax on taxable income plus split-income tax
    double totalCredits = 0;  // 35000 + 40425 + 40427
    double l42900 = 0;  // basic federal tax
    double l40600 = 0;  // federal tax (after the foreign tax credit)
    double l41000 = 0;  // political contribution credit
    double creditsAfterFederalTax = 0;  // lines 41000 + 41200 + 41400
    double l41600 = 0;  // line 40600 less those credits (if negative, 0)
    double l42000 = 0;  // net federal tax: 41600 + 41700 + 41800
    double nonResidentSurtax = 0;  // 48% of basic federal tax, non-residents only: part of net federal tax, in place of provincial tax
    double l44000 = 0;  // refundable Quebec abatement, Quebec residents only
};
NetFederalTax CalculateNetFederalTax(const NetFederalTaxInput& in);

// The steps of Step 3 on their own, so the T1's calculation and
// CalculateNetFederalTax share them.
// Line 42900: tax plus split-income tax less the credits (if negative, 0);
// a larger minimum tax (T691) takes its place.
double BasicFederalTax42900(double l40400, double totalCredits, double minimumTax);
// Line 40600: line 42900 less the federal foreign tax credit (if negative, 0).
double FederalTax40600(double l42900, double l40500);
// Line 41000 as claimed: the credit, at most the federal tax of line 40600.
double PoliticalCreditClaimed41000(double l40900, double l40600);
// Line 41600: line 40600 less lines 41000, 41200 and 41400 (if negative, 0).
double FederalTaxAfterCredits41600(double l40600, double l41000, double l41200, double l41400);
// Line 42000: lines 41600 + 41500 + 41700 + 41800. The Canada workers
// benefit paid in advance (line 41500, box 10 of the RC210 slip) is added
// back to the net federal tax, so it reduces the refund or raises the
// balance owing (line 43500 through line 42000).
double NetFederalTax42000(double l41600, double l41500, double l41700, double l41800);

// Line 44000 on its own: 16.5% of the basic federal tax earned in Quebec.
double QuebecAbatement44000(double basicFederalTaxForQuebec);

}  // namespace fedcalc
