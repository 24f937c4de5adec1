// Page layouts of the form families (see FormLayout.h): the forms a
// preparer uses most. Every other table is laid out from its rows alone.
#include "platform/forms/FormLayout.h"
#include "platform/forms/FormTables.h"
#include "platform/forms/FormTypes.h"

namespace {
using namespace LayoutChoices;

constexpr LayoutChoice kProvinces[] = {
    {1, "Alberta"},  {2, "British Columbia"}, {3, "Manitoba"},         {4, "New Brunswick"},
    {5, "Newfoundland and Labrador"},          {6, "Nova Scotia"},      {7, "Northwest Territories"},
    {8, "Nunavut"},  {9, "Ontario"},          {10, "Prince Edward Island"}, {11, "Quebec"},
    {12, "Saskatchewan"}, {13, "Yukon"},      {14, "Non-resident"},    {15, "Non-resident (section 216)"},
    {16, "Non-resident (section 217)"},
};
constexpr LayoutChoice kYesNoNone[] = {{0, "Not answered"}, {1, "Yes"}, {2, "No"}};
constexpr LayoutChoice kTicked[] = {{0, "Not ticked"}, {1, "Ticked"}};
constexpr LayoutChoice kPrincipalResidence[] = {
    {0, "No designation"}, {1, "One property, designated for every year owned"},
    {2, "One property, not designated for every year owned"}, {3, "More than one property"}};
constexpr LayoutChoice kNTFirstNation[] = {{0, "None"}, {1, "Tlicho"}, {2, "Deline"}, {3, "Other"}};

// T1: six pages, one per tab of its page.
constexpr SectionHeading kT1Headings[] = {
    {1, 1, "Identification"},
    {1, 2, "Mailing address"},
    {1, 3, "Residence information"},
    {1, 4, "Questions"},
    {1, 5, "Information about your spouse or common-law partner"},
    {2, 1, "Employment, pension and benefit income"},
    {2, 2, "Investment, rental and other income"},
    {2, 3, "Self-employment income"},
    {2, 4, "Non-taxable income and total income"},
    {3, 1, "Deductions"},
    {3, 2, "Other deductions"},
    {3, 3, "Net income"},
    {3, 4, "Taxable income"},
    {4, 1, "Personal amounts"},
    {4, 2, "Contributions and employment amounts"},
    {4, 3, "Disability, tuition and medical amounts"},
    {4, 4, "Total federal non-refundable tax credits"},
    {5, 1, "Net federal tax"},
    {5, 2, "Credits against federal tax"},
    {6, 1, "Total payable"},
    {6, 2, "Refund or balance owing"},
    {6, 3, "Preparer"},
};
const FieldLayout kT1Fields[] = {
    {.name = "Language", .choices = Language, .radios = true},
    {.name = "MaritalStatus", .choices = MaritalStatus},
    {.name = "NameChanged", .choices = kYesNoNone, .radios = true},
    {.name = "HomeAddressSame", .choices = kYesNoNone, .radios = true},
    {.name = "Province", .choices = kProvinces},
    {.name = "ProvinceSelfEmployed", .choices = kProvinces, .province = kLayoutResidentOnly},
    {.name = "MoveDate", .province = kLayoutResidentOnly},
    {.name = "CitizenAnswer", .choices = kYesNoNone, .radios = true, .province = kLayoutResidentOnly},
    {.name = "ElectionsConsent", .choices = kYesNoNone, .radios = true, .province = kLayoutResidentOnly},
    {.name = "FirstTimeFiler", .choices = kYesNoNone, .radios = true},
    {.name = "ForeignProperty", .choices = kYesNoNone, .radios = true},
    {.name = "LandResidenceBC", .choices = kYesNoNone, .radios = true, .province = 2},
    {.name = "FirstNationBC", .choices = kYesNoNone, .radios = true, .province = 2},
    {.name = "LandResidenceNL", .choices = kYesNoNone, .radios = true, .province = 5},
    {.name = "TlichoNT", .choices = kYesNoNone, .radios = true, .province = 7},
    {.name = "DelineNT", .choices = kYesNoNone, .radios = true, .province = 7},
    {.name = "FirstNationIndexNT", .choices = kNTFirstNation, .province = 7},
    {.name = "LandResidenceYT", .choices = kYesNoNone, .radios = true, .province = 13},
    {.name = "FirstNationYT", .choices = kYesNoNone, .radios = true, .province = 13},
    {.name = "FirstNationNameYT", .province = 13},
    {.name = "FarmingLossFlag", .choices = kTicked},
    {.name = "FeeCharged", .choices = kYesNoNone, .radios = true},
    // Lines filled by another form
    {.name = "TaxableCapitalGains", .calcForm = 4},
    {.name = "RRSPDeduction", .calcForm = 7},
    {.name = "ChildCareExpenses", .calcForm = 13},
    {.name = "DisabilitySupports", .calcForm = 14},
    {.name = "MovingExpenses", .calcForm = 102},
    {.name = "CarryingCharges", .calcForm = 5},
    {.name = "ElectedSplitPension", .calcForm = 118},
    {.name = "SplitPensionDeduction", .calcForm = 118},
    {.name = "RentalGross", .calcForm = 12},
    {.name = "RentalNet", .calcForm = 12},
    {.name = "BusinessGross", .calcForm = 125},
    {.name = "BusinessNet", .calcForm = 125},
    {.name = "ProfessionalGross", .calcForm = 125},
    {.name = "ProfessionalNet", .calcForm = 125},
    {.name = "CommissionGross", .calcForm = 131},
    {.name = "CommissionNet", .calcForm = 131},
    {.name = "FarmingGross", .calcForm = 21},
    {.name = "FarmingNet", .calcForm = 21},
    {.name = "FishingGross", .calcForm = 51},
    {.name = "FishingNet", .calcForm = 51},
    {.name = "TuitionSelf", .calcForm = 11},
    {.name = "TransferredFromSpouse", .calcForm = 3},
    {.name = "Donations", .calcForm = 9},
    {.name = "TaxOnSplitIncome", .calcForm = 29},
    {.name = "ForeignTaxCredit", .calcForm = 35},
};

// Schedule 3: page 1 the principal residence and the lines, page 2 the
// shares and units, page 3 what other forms bring.
constexpr SectionHeading kSch3Headings[] = {
    {1, 1, "Principal residence and capital gains"},
    {2, 1, "Publicly traded shares, mutual fund units and other shares"},
    {2, 2, "Shares and units"},
    {3, 1, "Amounts from other forms"},
};
const FieldLayout kSch3Fields[] = {
    {.name = "PrincipalResidenceAnswer", .choices = kPrincipalResidence},
    {.name = "EquityCount", .page = 2, .tab = 1},
    {.name = "EquityDescription", .page = 2}, {.name = "EquityYearAcquired", .page = 2},
    {.name = "EquityProceeds", .page = 2},    {.name = "EquityCost", .page = 2},
    {.name = "EquityOutlays", .page = 2},     {.name = "EquityUnits", .page = 2},
    {.name = "EquityFromAutoFill", .page = 2},
    {.name = "Deceased", .page = 3},
    {.name = "PrincipalResidenceGain", .page = 3, .calcForm = 147},
    {.name = "T2017Reserves", .page = 3, .calcForm = 37},
    {.name = "T1170Gifts", .page = 3, .calcForm = 113},
};

constexpr SectionHeading kSch7Headings[] = {
    {1, 1, "RRSP and PRPP contributions, deduction and repayments"},
};

// T4: exemption marks ticked or not.
constexpr SectionHeading kT4Headings[] = {{1, 1, "T4 Statement of Remuneration Paid"}};
const FieldLayout kT4Fields[] = {
    {.name = "ProvinceOfEmployment", .choices = kProvinces},
    {.name = "Box24Present", .choices = kTicked},
    {.name = "Box26Present", .choices = kTicked},
    {.name = "CPPExempt", .choices = kTicked},
    {.name = "EIExempt", .choices = kTicked},
    {.name = "PPIPExempt", .choices = kTicked},
};

constexpr SectionHeading kNoteHeadings[] = {{1, 1, "Tax note"}};
const FieldLayout kNoteFields[] = {{.name = "Text", .multiline = true}};

}  // namespace

void RegisterFormLibraryLayouts() {
    RegisterFormLayout(FieldsT1(), kT1Headings, kT1Fields);
    RegisterFormLayout(FieldsSch3(), kSch3Headings, kSch3Fields);
    RegisterFormLayout(FieldsSch7(), kSch7Headings, {});
    RegisterFormLayout(FieldsSlipT4(), kT4Headings, kT4Fields);
    RegisterFormLayout(FieldsNote(), kNoteHeadings, kNoteFields);
}
