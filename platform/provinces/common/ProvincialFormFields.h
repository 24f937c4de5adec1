#pragma once
// Field tables of the forms a provincial module makes: the tax form (428)
// keyed by its 2019 line codes, the tuition (S11) and spouse-transfer (S2)
// forms, the province's other forms, and the provincial wizard data.

#include "platform/forms/FormField.h"

// Ids of fields that are not lines of the form.
namespace Prov428F {
constexpr DWORD TaxableIncome = 1;
constexpr DWORD BracketTax = 2;
constexpr DWORD BasicTax = 3;
constexpr DWORD Surtax = 4;
constexpr DWORD TaxReduction = 5;
constexpr DWORD HealthPremium = 6;
constexpr DWORD AgeTaxCredit = 7;
constexpr DWORD SpouseDisability = 8;  // the spouse is entitled to the disability amount (the preparer's answer)
constexpr DWORD MinimumTaxCarryover = 30;   // the province's share of the federal minimum tax carryover (line 40427)
constexpr DWORD AdditionalMinimumTax = 31;  // additional tax for minimum tax purposes (Form T691)
constexpr DWORD PoliticalContributions = 32;  // contributions made in 2019 (the preparer's entry)
constexpr DWORD PoliticalContributionCredit = 33;
constexpr DWORD DeficitReductionLevy = 34;  // Newfoundland and Labrador, after the reductions
constexpr DWORD ForeignTaxCredit = 9;  // provincial foreign tax credit (Form T2036)
// Tax on split income (Form T1206 Part 3).
constexpr DWORD SplitIncome = 35;                  // total split income
constexpr DWORD SplitIncomeTax = 36;               // line 61510
constexpr DWORD SplitIncomeDividendCredit = 37;    // dividend tax credit on the dividends in split income
constexpr DWORD SplitIncomeForeignTaxCredit = 38;  // foreign tax credit on the foreign income in split income
constexpr DWORD SplitIncomeLeastTax = 39;          // the least the provincial tax can be
// The family's low-income tax reduction a couple claims once.
constexpr DWORD SpouseClaimsReduction = 40;  // the preparer's answer: the spouse's return claims it
constexpr DWORD SpouseUnusedReduction = 41;  // the part the spouse's reduction left unused, claimed here
constexpr DWORD UnusedReduction = 42;        // the part of this return's reduction left for the spouse
// The preparer's answer, one row for each slot of the dependants record:
// how this return claims the dependant's amount (Manitoba, lines 58200
// and 58400), one of the DependantClaim values.
constexpr DWORD DependantClaims = 43;
// The rows of Part B after line 58689 (the medical expenses): the floor,
// then the expenses less the floor.
constexpr DWORD MedicalFloor = 44;
constexpr DWORD MedicalAboveFloor = 45;
}  // namespace Prov428F

enum DependantClaim : int {
    DEPCLAIM_HERE = 0,              // claimed on this return; the dependant lived elsewhere
    DEPCLAIM_HERE_LIVED_WITH = 1,   // claimed on this return; lived with the person (caregiver amount)
    DEPCLAIM_NOT_HERE = 2,          // not claimed on this return (the spouse claims it)
};

namespace ProvTuitionF {
constexpr DWORD CarriedForward = 1;  // unused provincial amounts of earlier years
constexpr DWORD ThisYear = 2;
constexpr DWORD Claimed = 58560;
constexpr DWORD DesignatedToSpouse = 3;     // the provincial amount the student designates to the spouse
constexpr DWORD CarriedForwardClaimed = 4;  // earlier years' amounts claimed this year
constexpr DWORD ThisYearClaimed = 5;
constexpr DWORD TransferredToSpouse = 6;
constexpr DWORD Unused = 7;                 // carried forward to a future year
constexpr DWORD Available = 8;              // carried forward plus this year
}  // namespace ProvTuitionF

// The spouse transfer form (S2): the spouse's amounts, typed or (on a
// couple's return) brought from the spouse's own return, and the transfer.
namespace ProvTransferF {
constexpr DWORD SpouseIncome = 1;      // the spouse's taxable income as the schedule counts it
constexpr DWORD SpouseOwnAmounts = 2;  // their basic personal amount, contributions, premiums and own tuition
constexpr DWORD Total = 3;             // the transferable amounts added up
constexpr DWORD AgeAmount = 59020;
constexpr DWORD PensionAmount = 59050;
constexpr DWORD DisabilityAmount = 59070;
constexpr DWORD Tuition = 59090;
constexpr DWORD AdjustedTaxableIncome = 59120;
}  // namespace ProvTransferF

// The credits form (479): the preparer's answers, then the credits worked out.
namespace Prov479F {
constexpr DWORD Note = 1;
constexpr DWORD SingleParent = 2;            // Nunavut supplement for single parents
constexpr DWORD SpouseClaimsSupplement = 3;  // the family's cost-of-living supplement is on the spouse's form
constexpr DWORD AdjustedNetIncome = 5;
constexpr DWORD LivingCostBasic = 6;
constexpr DWORD LivingCostSupplement = 7;
constexpr DWORD LivingCost = 8;
constexpr DWORD PersonalCreditGross = 9;
constexpr DWORD PersonalCreditReduction = 10;
constexpr DWORD PersonalCredit = 11;
constexpr DWORD SeniorsTransitCredit = 12;
constexpr DWORD SeniorsTransitCosts = 63100;  // eligible public transit costs paid (Ontario)
constexpr DWORD ExpenseCredits = 13;          // the credits on typed expenses
constexpr DWORD HomeRenovationExpenses = 20;  // seniors' home renovation expenses (British Columbia, New Brunswick)
constexpr DWORD FitnessFees = 63800;          // children's fitness fees (Yukon)
constexpr DWORD VolunteerFirefighter = 62400;  // eligible volunteer firefighter or ground search and rescue volunteer (Nova Scotia)
constexpr DWORD AnswerCredits = 14;            // the fixed credits for the answers given
constexpr DWORD PoliticalContributions = 63991;  // political contributions made in the year (credited here by Nunavut)
constexpr DWORD PoliticalContributionCredit = 15;
constexpr DWORD TreatyExemptIncome = 62450;  // foreign income of line 25600 exempt under a treaty
constexpr DWORD SpouseLivingCostBasic = 62480;
constexpr DWORD SpouseClaimsPersonalCredit = 16;  // the family's personal tax credit is on the spouse's form (Manitoba)
// Ontario's CARE credit (Schedule ON479-A): the adjusted family income, the
// child care expenses deducted on line 21400, the rate (in percent) and the
// credit.
constexpr DWORD CareFamilyIncome = 17;
constexpr DWORD CareChildCare = 18;
constexpr DWORD CareRate = 19;
constexpr DWORD CareCredit = 63050;
constexpr DWORD Total = 47900;
}  // namespace Prov479F

constexpr DWORD kProvTransferFromSpouse = 58640;
constexpr DWORD kProvWizardTuitionCarryForward = 11001;

const FieldTable& FieldsProvincial428();
const FieldTable& FieldsProvincialTuition();
const FieldTable& FieldsProvincialTransfer();
const FieldTable& FieldsProvincial479();
const FieldTable& FieldsProvincialOther();

// Ontario's ON-BEN application: the amounts paid for the principal
// residence the return carries for the benefit (no line of the return).
constexpr int kFormOntarioBen = 54;
namespace OnBenF {
constexpr DWORD Note = 1;
constexpr DWORD RentPaid = 61100;
constexpr DWORD PropertyTaxPaid = 61120;
constexpr DWORD StudentResidence = 61140;
constexpr DWORD NonProfitCareHome = 61230;
}  // namespace OnBenF
const FieldTable& FieldsOntarioBen();
const FieldTable& FieldsProvincialWizard();
