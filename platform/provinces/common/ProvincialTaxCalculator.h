#pragma once
// The 2019 provincial tax of one person from plain amounts: bracket tax on
// taxable income, less the non-refundable credits at the lowest rate and
// the dividend tax credit, then the province's own additions and
// reductions. Every line is kept in cents, as on the form.

#include <utility>
#include <vector>

#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/TaxStairs.h"
#include "platform/provinces/common/ProvincialFigures.h"

// One other dependant's medical expenses (line 58729 worksheet).
struct DependantMedical {
    double expenses = 0;
    double netIncome = 0;  // the dependant's own net income (line 23600)
    bool operator==(const DependantMedical&) const = default;
};

// One dependant 18 or older for whom a Fig::DependantAmount line can be
// claimed.
struct AdultDependant {
    double netIncome = 0;       // the dependant's own net income (line 23600)
    bool infirm = false;        // impaired in physical or mental functions
    bool seniorParent = false;  // a parent or grandparent 65 or older
    bool livedWith = false;     // lived with the person (the preparer's answer)
    bool operator==(const AdultDependant&) const = default;
};

// One country's non-business income and tax (Form T2209), for the
// provincial foreign tax credit (Form T2036).
struct ForeignNonBusinessTax {
    double income = 0;         // net foreign non-business income
    double taxPaid = 0;        // non-business income tax paid to the country
    double federalCredit = 0;  // the federal foreign tax credit allowed for it
    double netIncomeBase = 0;  // net income the federal limit was worked on (line 23600 adjusted)
    bool operator==(const ForeignNonBusinessTax&) const = default;
};

// What Form T1206 says of the split income.
struct SplitIncome {
    double total = 0;               // total split income (line 23200's part)
    double eligibleDividends = 0;   // taxable amount of eligible dividends included
    double otherDividends = 0;      // taxable amount of other than eligible dividends included
    double foreignIncome = 0;       // foreign non-business income included
    bool operator==(const SplitIncome&) const = default;
};

struct ProvincialTaxInput {
    double taxableIncome = 0;     // line 26000
    double netIncome = 0;         // line 23600
    double employmentIncome = 0;  // line 10100 (Ontario LIFT credit)
    bool age65OrOlder = false;
    // Spouse amount (58120) or eligible dependant amount (58160): whose net
    // income is subtracted from the base. claimsEligibleDependant tells
    // the two apart (without a spouse claim the amount is the dependant's).
    bool claimsSpouseOrDependant = false;
    bool claimsEligibleDependant = false;
    double spouseOrDependantNetIncome = 0;
    double spouseNetIncome = 0;   // the partner's line 23600 for family income (0 without)
    bool hasSpouse = false;
    double cppEmployment = 0;       // line 30800 -> 58240
    double cppSelfEmployment = 0;   // line 31000 -> 58280
    double eiEmployment = 0;        // line 31200 -> 58300
    double eiSelfEmployment = 0;    // line 31217 -> 58305
    double canadaEmploymentAmount = 0;  // line 31260 -> 58310 (Yukon)
    // The return's lines that Fig::ReturnLineCopy rows name, with their amounts.
    std::vector<std::pair<int, double>> returnLines;
    double pensionIncome = 0;     // eligible pension income (line 31400's base)
    bool disability = false;      // disability amount for self
    double studentLoanInterest = 0;  // line 31900 -> 58520
    double tuitionAmount = 0;     // provincial tuition amount claimed (line 58560)
    double transferFromSpouse = 0;  // line 58640
    double medicalExpenses = 0;   // line 33099: the total eligible expenses, before any floor
    std::vector<DependantMedical> otherDependantsMedical;  // line 58729
    double donations = 0;         // gifts claimed (federal Schedule 9, line 34000)
    double eligibleDividends = 0;   // taxable amount of eligible dividends (line 12000 less 12010)
    double otherDividends = 0;      // taxable amount of other than eligible dividends (line 12010)
    // Adjustments to net income for the adjusted family income of a
    // low-income reduction: own and spouse's UCCB and RDSP amounts.
    double familyIncomeAdditions = 0;
    double familyIncomeDeductions = 0;
    int dependentChildren = 0;    // Ontario, Nova Scotia and Prince Edward Island tax reductions
    int childrenUnder6 = 0;       // Nunavut amount for young children
    // Income in several jurisdictions (T2203): the share of income allocated
    // to this province, and whether the person lived here on 31 December.
    // The basic tax is prorated by the share; the reductions, the LIFT
    // credit and the health premium are for residents only.
    double allocationShare = 1.0;
    bool resident = true;
    int impairedDependants = 0;   // Ontario tax reduction
    int infirmAdultDependants = 0;  // infirm dependants 18 or older (Manitoba family tax benefit)
    bool spouseAge65OrOlder = false;
    bool spouseDisability = false;  // the spouse is entitled to the disability amount
    std::vector<ForeignNonBusinessTax> foreignTax;  // one row a T2209
    // Minimum tax (Form T691): the federal tax by which the minimum amount
    // exceeds the regular basic federal tax, and the federal minimum tax
    // carryover claimed this year (line 40427).
    double federalAdditionalMinimumTax = 0;
    double federalMinimumTaxCarryover = 0;
    double politicalContributions = 0;  // contributions to the province's parties and candidates (tax form)
    // Form T1206: the split income (deducted on line 23200, so not in
    // taxable income), the taxable dividends and the foreign income in it.
    SplitIncome splitIncome;
    // The amount a couple claims once for the family: whether this return
    // claims it (the low-income reduction of Nova Scotia and Prince Edward
    // Island, the dependants' part of Ontario's reduction), and the part
    // of the spouse's reduction the spouse could not use, claimed here when
    // this return does not claim its own (Prince Edward Island).
    bool claimsFamilyAmount = true;
    double spouseUnusedReduction = 0;
    // The dependants 18 or older of the record (Fig::DependantAmount rows).
    std::vector<AdultDependant> adultDependants;

    // Every member compared: two equal inputs give the same tax.
    bool operator==(const ProvincialTaxInput&) const = default;
};

struct ProvincialTaxResult {
    double bracketTax = 0;         // tax on taxable income
    // The credit amounts line by line.
    double basicPersonal = 0;      // line 58040 (with any additional amount)
    double ageAmount = 0;          // line 58080 (with any supplement the worksheet adds)
    double spouseAmount = 0;       // line 58120
    double eligibleDependant = 0;  // line 58160
    double seniorSupplement = 0;   // line 58220 (Saskatchewan)
    double cppEmployment = 0;      // line 58240
    double cppSelfEmployment = 0;  // line 58280
    double eiEmployment = 0;       // line 58300
    double eiSelfEmployment = 0;   // line 58305
    double employmentAmount = 0;   // line 58310 (Yukon)
    // Amounts taken from the return's lines (Fig::ReturnLineCopy): the
    // form's line and its amount, in table order.
    std::vector<std::pair<int, double>> returnLineAmounts;
    double infirmDependants = 0;   // line 58200 (Fig::DependantAmount)
    double caregiverAmount = 0;    // line 58400 (Fig::DependantAmount)
    double pensionAmount = 0;      // line 58360
    double disabilityAmount = 0;   // line 58440
    double youngChildren = 0;      // line 58230 (Nunavut)
    double familyTaxBenefit = 0;   // line 61470 (Manitoba)
    double studentLoanInterest = 0;  // line 58520
    double tuition = 0;            // line 58560
    double transferFromSpouse = 0; // line 58640
    double medicalExpenses = 0;    // line 58689: the person's, the spouse's and the children's expenses
    double medicalFloor = 0;       // the province's floor: its dollar figure or 3% of net income, whichever is less
    double medicalSelf = 0;        // line 58689 less the floor (nil when negative)
    double medicalOther = 0;       // line 58729
    double medical = 0;            // line 58769
    double donationCredit = 0;     // line 58969
    double creditAmounts = 0;      // line 58800: total of the credit amounts (before the rate)
    double nonRefundableCredits = 0;  // line 61500
    double dividendCredit = 0;     // line 61520
    double minimumTaxCarryover = 0;  // the province's share of line 40427, taken off before the surtax
    double basicTax = 0;           // bracket tax less credits, dividend credit (Ontario: not yet) and minimum tax carryover, not below 0, times the share
    double additionalMinimumTax = 0;  // the province's additional tax for minimum tax purposes
    double surtax = 0;
    double taxReduction = 0;       // the low-income reduction (Ontario, British Columbia, Nova Scotia, Prince Edward Island)
    double taxBeforeReduction = 0; // the tax the reductions are set against
    double spouseReduction = 0;    // the spouse's unused low-income reduction claimed here (Prince Edward Island)
    double unusedReduction = 0;    // the part of the family's reduction this return would leave unused if it claimed it
    double ageTaxCredit = 0;       // Nova Scotia age tax credit
    double foreignTaxCredit = 0;   // provincial foreign tax credit (Form T2036)
    double politicalContributionCredit = 0;  // at most the tax left
    double workersCredit = 0;      // Ontario LIFT credit
    double healthPremium = 0;      // Ontario health premium
    double deficitReductionLevy = 0;  // Newfoundland and Labrador, added after the reductions
    // Tax on split income (Form T1206 Part 3).
    double splitIncomeTax = 0;            // line 61510: split income at the province's rate
    double splitIncomeDividendCredit = 0; // the dividend tax credit on the dividends in it
    double splitIncomeForeignTaxCredit = 0;  // the part of the foreign tax credit on its foreign income
    // The tax on split income less those two credits, times the share:
    // the least the tax after the foreign tax credit and the political
    // contribution credit can be (before the LIFT credit, the health
    // premium and the levy).
    double splitIncomeLeastTax = 0;
    double provincialTax = 0;      // goes into line 42800
};

// The inputs of the province's form 479 (line 47900).
struct ProvincialCreditsInput {
    // Adjusted net income: line 23600 less lines 24400 and 25000 and the
    // treaty-exempt foreign income of line 25600 (479 line 62450).
    double adjustedNetIncome = 0;
    bool age18OrOlder = true;
    bool age65OrOlder = false;
    bool disability = false;
    bool hasSpouse = false;
    bool spouseAge65OrOlder = false;
    bool spouseDisability = false;
    bool claimsEligibleDependant = false;
    bool singleParent = false;            // Nunavut supplement for single parents
    bool spouseClaimsSupplement = false;  // the family's supplement is on the spouse's form
    bool spouseClaimsPersonalCredit = false;  // the family's personal tax credit is on the spouse's form (Manitoba)
    double spouseLivingCostBasic = 0;     // the spouse's basic cost-of-living credit (their 479)
    double familyIncome = 0;              // own and spouse's net income, adjusted (Manitoba)
    bool age65AtYearStart = false;        // 65 or older on 1 January (Ontario transit credit)
    double seniorsTransitCosts = 0;       // eligible public transit costs paid (Ontario line 63100)
    std::vector<double> expenses;         // one a Fig::ExpenseCredit row, in table order
    double childCareDeducted = 0;         // child care expenses deducted on line 21400 (Ontario CARE credit)
    double politicalContributions = 0;    // on the 479 where the credit is claimed there (Fig::PoliticalCreditOn479)
    double provincialTax = 0;             // the 428 tax (line 42800), the most that credit can take with the cost of living credit
    bool resident = true;
};

struct ProvincialCreditsResult {
    double livingCostBasic = 0;        // basic cost-of-living credit for self
    double livingCostSupplement = 0;   // supplement (Northwest Territories family, Nunavut single parent)
    double livingCost = 0;             // total cost-of-living credit
    double personalCreditGross = 0;    // Manitoba personal tax credit before the reduction
    double personalCreditReduction = 0;
    double personalCredit = 0;
    double seniorsTransit = 0;         // Ontario seniors' public transit credit
    double expenseCredits = 0;         // the credits on typed expenses (home renovation, fitness)
    double careRate = 0;               // Ontario CARE credit rate on the family income
    double careCredit = 0;             // Ontario CARE credit (ON479 line 63050)
    double politicalContributionCredit = 0;  // claimed on the 479 (Fig::PoliticalCreditOn479)
    double total = 0;                  // line 47900
};

// Amounts in dollars rounded to the cent, halves away from zero: the
// federal forms' cent rounding, one rounding for every form. Inline, since
// every provincial line passes through it.
inline double RoundCents(double amount) { return fedcalc::cents(amount); }

// The province's rate chart as the form's Part A columns: each column's
// bottom, rate and the constant tax on the income below it (the columns
// before it, each rounded to the cent).
STRUCT_TAX_STAIRS_JURISDICTION ProvincialTaxChart(ProvincialFigures figures);

// Tax on taxable income as the form works it: in the column of the income,
// (income - bottom) x rate rounded to the cent, plus the column's constant.
double BracketTax(ProvincialFigures figures, double taxableIncome);
double LowestRate(ProvincialFigures figures);

ProvincialTaxResult CalculateProvincialTax(ProvincialFigures figures, const ProvincialTaxInput& input);
// The first steps of CalculateProvincialTax alone: the tax on the brackets
// and the credit amounts with their parts (medical expenses among them);
// the rest of the result is 0. What the tuition claim needs of the tax
// before the tuition amount.
ProvincialTaxResult ProvincialTaxBeforeCredits(ProvincialFigures figures, const ProvincialTaxInput& input);

// The province's rate on split income (Form T1206 Part 3): the top
// bracket's, or with its surtax built in; 0 for a province without the tax.
double SplitIncomeRate(ProvincialFigures figures);

// The temporary deficit reduction levy on taxable income: the constant of
// the band the income is in (over its start, up to the next one's) plus
// the phase-in rate of the income over the band's start, at most the
// phase-in's most. Nothing at or below the first band's start.
double DeficitReductionLevy(ProvincialFigures figures, double taxableIncome);

// The political contribution tax credit on contributions (before it is
// limited to the tax).
double PoliticalContributionCredit(ProvincialFigures figures, double contributions);

// The CARE credit rate (Fig::CareCreditBand rows) on the adjusted family
// income: the band's rate less a step for each part of the band's step
// income above its start; 0 for a province without the credit.
double CareCreditRate(ProvincialFigures figures, double familyIncome);

// The basic cost-of-living credit on the adjusted net income (before any supplement).
double LivingCostBasicCredit(ProvincialFigures figures, double adjustedNetIncome);
ProvincialCreditsResult CalculateProvincialCredits(ProvincialFigures figures, const ProvincialCreditsInput& input);
