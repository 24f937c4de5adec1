#pragma once
// The 2019 provincial tax of one person from plain amounts: bracket tax on
// taxable income, less the non-refundable credits at the lowest rate, then
// the province's own additions. Every line is kept in cents, as on the form.

#include "platform/provinces/common/ProvincialFigures.h"

struct ProvincialTaxInput {
    double taxableIncome = 0;     // line 26000
    double netIncome = 0;         // line 23600
    double employmentIncome = 0;  // line 10100 (Ontario LIFT credit)
    bool age65OrOlder = false;
    bool claimsSpouseOrDependant = false;  // spouse or eligible dependant amount
    double spouseOrDependantNetIncome = 0;
    double spouseNetIncome = 0;   // the partner's line 23600 for family income (0 without)
    bool hasSpouse = false;
    double cppEiAmounts = 0;      // lines 30800, 31000, 31200, 31217 together
    double pensionIncome = 0;     // eligible pension income (line 31400's base)
    bool disability = false;      // disability amount for self
    double tuitionAmount = 0;     // provincial tuition amount claimed (line 58560)
    double transferFromSpouse = 0;  // line 58640
    double medicalExpenses = 0;   // line 33099
    double donations = 0;         // total eligible gifts (federal Schedule 9)
    int dependentChildren = 0;    // Ontario tax reduction
    int childrenUnder6 = 0;       // Nunavut amount for young children
    // Income in several jurisdictions (T2203): the share of income allocated
    // to this province, and whether the person lived here on 31 December.
    // The basic tax is prorated by the share; the reductions, the LIFT
    // credit and the health premium are for residents only.
    double allocationShare = 1.0;
    bool resident = true;
    int impairedDependants = 0;   // Ontario tax reduction
};

struct ProvincialTaxResult {
    double bracketTax = 0;         // tax on taxable income
    // The credit amounts line by line.
    double basicPersonal = 0;      // line 58040 (with any additional amount)
    double ageAmount = 0;          // line 58080 (with any supplement)
    double spouseAmount = 0;       // line 58120 or 58160
    double cppEi = 0;              // lines 58240 to 58305
    double pensionAmount = 0;      // line 58360
    double disabilityAmount = 0;   // line 58440
    double youngChildren = 0;      // line 58230 (Nunavut)
    double tuition = 0;            // line 58560
    double transferFromSpouse = 0; // line 58640
    double medical = 0;            // line 58769
    double donationCredit = 0;     // line 58969
    double creditAmounts = 0;      // total of the credit amounts (before the rate)
    double nonRefundableCredits = 0;
    double basicTax = 0;           // bracket tax less credits, not below 0, times the share
    double surtax = 0;
    double taxReduction = 0;       // Ontario or British Columbia reduction
    double workersCredit = 0;      // Ontario LIFT credit
    double healthPremium = 0;      // Ontario health premium
    double provincialTax = 0;      // goes into line 42800
};

// Amounts in dollars rounded to the cent, halves away from zero.
double RoundCents(double amount);

double BracketTax(ProvincialFigures figures, double taxableIncome);
double LowestRate(ProvincialFigures figures);

ProvincialTaxResult CalculateProvincialTax(ProvincialFigures figures, const ProvincialTaxInput& input);
