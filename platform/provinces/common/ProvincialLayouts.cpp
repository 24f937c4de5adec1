#include "platform/provinces/common/ProvincialLayouts.h"

#include <mutex>

#include "platform/forms/FormLayout.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

// How a return claims each dependant of Manitoba's worksheet amounts.
constexpr LayoutChoice kDependantClaims[] = {
    {DEPCLAIM_HERE, "Claimed here; lived elsewhere"},
    {DEPCLAIM_HERE_LIVED_WITH, "Claimed here; lived with you"},
    {DEPCLAIM_NOT_HERE, "Not claimed here (your spouse claims it)"},
};

// The tax form (428): the tax on taxable income, the non-refundable
// credits, the net tax.
constexpr SectionHeading k428Headings[] = {
    {1, 1, "Part A - Tax on taxable income"},
    {2, 1, "Part B - Non-refundable tax credits"},
    {2, 2, "Credits at the lowest rate, donations and the total"},
    {3, 1, "Part C - Net tax"},
    {3, 2, "Tax on split income (Form T1206)"},
};
const FieldLayout k428Fields[] = {
    {.name = "BasicPersonal", .page = 2},     {.name = "AgeAmount", .page = 2},          {.name = "SpouseAmount", .page = 2},
    {.name = "EligibleDependant", .page = 2}, {.name = "SeniorSupplement", .page = 2, .province = 12 /* Saskatchewan (12): its own line */},   {.name = "YoungChildren", .page = 2, .province = 8 /* Nunavut (8): its own line */},
    {.name = "FamilyTaxBenefit", .page = 2, .province = 3 /* Manitoba (3): its own line */},  {.name = "SpouseDisability", .page = 2},
    {.name = "InfirmDependants", .page = 2, .province = 3 /* Manitoba's worksheet amounts */},
    {.name = "DependantClaims", .page = 2, .choices = kDependantClaims, .province = 3}, {.name = "CaregiverAmount", .page = 2, .province = 3},
    {.name = "CaregiverSpouseDependant", .page = 2}, {.name = "CaregiverInfirmDependants", .page = 2},
    {.name = "CaregiverChildren", .page = 2},  {.name = "CppEmployment", .page = 2},
    {.name = "CppSelfEmployment", .page = 2}, {.name = "EiEmployment", .page = 2},       {.name = "EiSelfEmployment", .page = 2},
    {.name = "EmploymentAmount", .page = 2, .province = 13 /* Yukon (13): its own line */},  {.name = "AdoptionExpenses", .page = 2},
    {.name = "PensionAmount", .page = 2},      {.name = "DisabilityAmount", .page = 2}, {.name = "DisabilityTransferred", .page = 2},
    {.name = "StudentLoanInterest", .page = 2}, {.name = "Tuition", .page = 2},          {.name = "TransferFromSpouse", .page = 2},
    {.name = "MedicalSelf", .page = 2},       {.name = "MedicalFloor", .page = 2},       {.name = "MedicalAboveFloor", .page = 2},
    {.name = "MedicalOther", .page = 2},       {.name = "MedicalAllowable", .page = 2},
    {.name = "TotalAmounts", .page = 2, .tab = 2}, {.name = "CreditsAtRate", .page = 2, .tab = 2},
    {.name = "Donations", .page = 2, .tab = 2},    {.name = "NonRefundableCredits", .page = 2, .tab = 2},
    {.name = "DividendCredit", .page = 3},    {.name = "MinimumTaxCarryover", .page = 3}, {.name = "BasicTax", .page = 3},
    {.name = "AdditionalMinimumTax", .page = 3}, {.name = "Surtax", .page = 3},
    // The family's low-income reduction a couple claims once (Prince Edward
    // Island passes the unused part to the spouse).
    {.name = "SpouseClaimsReduction", .page = 3, .province = kLayoutResidentOnly},
    {.name = "SpouseUnusedReduction", .page = 3, .province = kLayoutResidentOnly},
    {.name = "TaxReduction", .page = 3},      {.name = "AgeTaxCredit", .page = 3, .province = 6 /* Nova Scotia (6): its own credit */},       {.name = "ForeignTaxCredit", .page = 3},
    {.name = "UnusedReduction", .page = 3, .province = kLayoutResidentOnly},
    {.name = "PoliticalContributions", .page = 3}, {.name = "PoliticalContributionCredit", .page = 3},
    {.name = "WorkersCredit", .page = 3, .province = 9 /* Ontario (9): its LIFT credit */},     {.name = "HealthPremium", .page = 3, .province = 9 /* Ontario (9): its health premium */},
    {.name = "DeficitReductionLevy", .page = 3, .province = 5 /* Newfoundland and Labrador (5): its own levy */},
    {.name = "ProvincialTax", .page = 3},
    {.name = "SplitIncome", .page = 3, .tab = 2},     {.name = "SplitIncomeTax", .page = 3, .tab = 2},
    {.name = "SplitIncomeDividendCredit", .page = 3, .tab = 2},
    {.name = "SplitIncomeForeignTaxCredit", .page = 3, .tab = 2},
    {.name = "SplitIncomeLeastTax", .page = 3, .tab = 2},
};

constexpr SectionHeading kTuitionHeadings[] = {{1, 1, "Provincial or territorial tuition and education amounts"}};
constexpr SectionHeading kTransferHeadings[] = {{1, 1, "Provincial or territorial amounts transferred from your spouse or common-law partner"}};
constexpr SectionHeading k479Headings[] = {{1, 1, "Provincial or territorial credits"}};
const FieldLayout k479Fields[] = {{.name = "Note", .multiline = true},
                                  {.name = "CareFamilyIncome", .province = 9 /* Ontario (9): its CARE credit */},
                                  {.name = "CareChildCare", .province = 9},
                                  {.name = "CareRate", .province = 9},
                                  {.name = "CareCredit", .province = 9}};
constexpr SectionHeading kOtherHeadings[] = {{1, 1, "Notes"}};
const FieldLayout kOtherFields[] = {{.name = "Note", .multiline = true}};
constexpr SectionHeading kWizardHeadings[] = {{1, 1, "Provincial amounts from your 2018 notice of assessment"}};

}  // namespace

void RegisterProvincialFormLayouts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterFormLayout(FieldsProvincial428(), k428Headings, k428Fields);
        RegisterFormLayout(FieldsProvincialTuition(), kTuitionHeadings, {});
        RegisterFormLayout(FieldsProvincialTransfer(), kTransferHeadings, {});
        RegisterFormLayout(FieldsProvincial479(), k479Headings, k479Fields);
        RegisterFormLayout(FieldsProvincialOther(), kOtherHeadings, kOtherFields);
        RegisterFormLayout(FieldsProvincialWizard(), kWizardHeadings, {});
    });
}
