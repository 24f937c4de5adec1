// Page layouts of the slips, the note and the wizard data: each slip under
// its CRA title (its fields' labels, sections and choices are its rows of
// the slip table), choices where an answer holds one, the repeated boxes
// and the dependants as grids under their own heading.
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FormLayout.h"
#include "platform/forms/FormTables.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/SlipTable.h"

namespace {
using namespace LayoutChoices;

// T4: the boxes, then the exemptions of box 28, then the deductions of the
// "other information" area.
constexpr SectionHeading kT4Headings[] = {
    {1, 1, "T4 Statement of Remuneration Paid"}, {1, 2, "Exempt (box 28)"}, {1, 3, "Other information: deductions"}};

constexpr SectionHeading kT4AHeadings[] = {{1, 1, "T4A Statement of Pension, Retirement, Annuity, and Other Income"}};
constexpr SectionHeading kT4APHeadings[] = {{1, 1, "T4A(P) Statement of Canada Pension Plan Benefits"}};
constexpr SectionHeading kT4RSPHeadings[] = {{1, 1, "T4RSP Statement of RRSP Income"}};
constexpr SectionHeading kT4EHeadings[] = {{1, 1, "T4E Statement of Employment Insurance and Other Benefits"}};
constexpr SectionHeading kT4AOASHeadings[] = {{1, 1, "T4A(OAS) Statement of Old Age Security"}};
constexpr SectionHeading kT4RIFHeadings[] = {{1, 1, "T4RIF Statement of Income from a Registered Retirement Income Fund"}};
constexpr SectionHeading kT5Headings[] = {{1, 1, "T5 Statement of Investment Income"}};
constexpr SectionHeading kT3Headings[] = {{1, 1, "T3 Statement of Trust Income Allocations and Designations"}};
constexpr SectionHeading kT5003Headings[] = {{1, 1, "T5003 Statement of Tax Shelter Information"}};
constexpr SectionHeading kT5007Headings[] = {{1, 1, "T5007 Statement of Benefits"}};
constexpr SectionHeading kT5013Headings[] = {{1, 1, "T5013 Statement of Partnership Income"}, {1, 2, "Other information"}};
constexpr SectionHeading kT4PSHeadings[] = {{1, 1, "T4PS Statement of Employee Profit-Sharing Plan Allocations and Payments"}};
constexpr SectionHeading kT4ARCAHeadings[] = {{1, 1, "T4A-RCA Statement of Distributions from a Retirement Compensation Arrangement"}};
constexpr SectionHeading kT5006Headings[] = {{1, 1, "T5006 Statement of Registered Labour-Sponsored Venture Capital Corporation Class A Shares"}};
constexpr SectionHeading kRC62Headings[] = {{1, 1, "RC62 Universal Child Care Benefit Statement"}};
constexpr SectionHeading kRC210Headings[] = {{1, 1, "RC210 Canada Workers Benefit Advance Payments Statement"}};
constexpr SectionHeading kMBShelterHeadings[] = {{1, 1, "Manitoba Shelter Benefit"}};
constexpr SectionHeading kPRPPHeadings[] = {{1, 1, "PRPP Contribution Receipt"}};
constexpr SectionHeading kT1204Headings[] = {{1, 1, "T1204 Government Service Contract Payments"}};
constexpr SectionHeading kNR4Headings[] = {{1, 1, "NR4 Statement of Amounts Paid or Credited to Non-Residents of Canada"}};
constexpr SectionHeading kT2202Headings[] = {{1, 1, "T2202 Tuition and Enrolment Certificate"}, {1, 2, "Session periods"}};

constexpr SectionHeading kNoteHeadings[] = {{1, 1, "Tax note"}};
const FieldLayout kNoteFields[] = {{.name = "Text", .multiline = true}};

// Wizard data.
constexpr SectionHeading kWizardGeneralHeadings[] = {{1, 1, "Questions"}, {1, 2, "Amounts"}};
const FieldLayout kWizardGeneralFields[] = {
    {.name = "ElectionsConsent", .choices = YesNoNone, .radios = true},
    {.name = "CitizenAnswer", .choices = YesNoNone, .radios = true},
    {.name = "ForeignProperty", .choices = YesNoNone, .radios = true},
    {.name = "SoldPrincipalResidence", .choices = NoYes, .radios = true},
    {.name = "EmailConsent", .choices = NoYes, .radios = true},
    {.name = "FeeCharged", .choices = YesNoNone, .radios = true},
    {.name = "MedicalFlag", .choices = NoYes, .radios = true},
};
constexpr SectionHeading kWizardLastYearHeadings[] = {{1, 1, "Amounts from your 2018 notice of assessment"}};
constexpr LayoutChoice kRelationship[] = {
    {DEPREL_NONE, ""},           {DEPREL_SON, "Son"},          {DEPREL_DAUGHTER, "Daughter"},
    {DEPREL_GRANDCHILD, "Grandchild"}, {DEPREL_PARENT, "Parent"}, {DEPREL_GRANDPARENT, "Grandparent"},
    {DEPREL_SIBLING, "Brother or sister"}, {DEPREL_AUNT_UNCLE, "Aunt or uncle"},
    {DEPREL_NIECE_NEPHEW, "Niece or nephew"}, {DEPREL_OTHER, "Other"},
};
constexpr SectionHeading kWizardDependantHeadings[] = {{1, 1, "Dependants"}};
constexpr LayoutChoice kDependantDisability[] = {
    {DEPDISABILITY_NOT_ELIGIBLE, "Not eligible"},
    {DEPDISABILITY_TAXPAYER_CLAIMS, "Eligible, claimed on the taxpayer's return"},
    {DEPDISABILITY_SPOUSE_CLAIMS, "Eligible, claimed on the spouse's return"},
};
const FieldLayout kWizardDependantFields[] = {
    {.name = "Relationship", .choices = kRelationship},
    {.name = "Infirm", .choices = YesNoNone},
    {.name = "Disability", .choices = kDependantDisability},
};
constexpr SectionHeading kWizardMedExpHeadings[] = {{1, 1, "You and your spouse or common-law partner"}, {1, 2, "Dependants"}};
const FieldLayout kWizardMedExpFields[] = {{.name = "DepRelationship", .choices = kRelationship}};
constexpr SectionHeading kWizardRRSPHeadings[] = {{1, 1, "RRSP and PRPP contributions"}};

}  // namespace

void RegisterSlipAndWizardLayouts() {
    RegisterFormLayout(FieldsSlipT4(), kT4Headings, SlipFieldLayouts(kSlipT4));
    RegisterFormLayout(FieldsSlipT4A(), kT4AHeadings, SlipFieldLayouts(kSlipT4A));
    RegisterFormLayout(FieldsSlipT4AP(), kT4APHeadings, SlipFieldLayouts(kSlipT4AP));
    RegisterFormLayout(FieldsSlipT4RSP(), kT4RSPHeadings, SlipFieldLayouts(kSlipT4RSP));
    RegisterFormLayout(FieldsSlipT4E(), kT4EHeadings, SlipFieldLayouts(kSlipT4E));
    RegisterFormLayout(FieldsSlipT4AOAS(), kT4AOASHeadings, SlipFieldLayouts(kSlipT4AOAS));
    RegisterFormLayout(FieldsSlipT4RIF(), kT4RIFHeadings, SlipFieldLayouts(kSlipT4RIF));
    RegisterFormLayout(FieldsSlipT5(), kT5Headings, SlipFieldLayouts(kSlipT5));
    RegisterFormLayout(FieldsSlipT3(), kT3Headings, SlipFieldLayouts(kSlipT3));
    RegisterFormLayout(FieldsSlipT5003(), kT5003Headings, SlipFieldLayouts(kSlipT5003));
    RegisterFormLayout(FieldsSlipT5007(), kT5007Headings, SlipFieldLayouts(kSlipT5007));
    RegisterFormLayout(FieldsSlipT5013(), kT5013Headings, SlipFieldLayouts(kSlipT5013));
    RegisterFormLayout(FieldsSlipT4PS(), kT4PSHeadings, SlipFieldLayouts(kSlipT4PS));
    RegisterFormLayout(FieldsSlipT4ARCA(), kT4ARCAHeadings, SlipFieldLayouts(kSlipT4ARCA));
    RegisterFormLayout(FieldsSlipT5006(), kT5006Headings, SlipFieldLayouts(kSlipT5006));
    RegisterFormLayout(FieldsSlipRC62(), kRC62Headings, SlipFieldLayouts(kSlipRC62));
    RegisterFormLayout(FieldsSlipRC210(), kRC210Headings, SlipFieldLayouts(kSlipRC210));
    RegisterFormLayout(FieldsSlipMBShelter(), kMBShelterHeadings, SlipFieldLayouts(kSlipMBShelter));
    RegisterFormLayout(FieldsSlipPRPP(), kPRPPHeadings, SlipFieldLayouts(kSlipPRPP));
    RegisterFormLayout(FieldsSlipT1204(), kT1204Headings, SlipFieldLayouts(kSlipT1204));
    RegisterFormLayout(FieldsSlipNR4(), kNR4Headings, SlipFieldLayouts(kSlipNR4));
    RegisterFormLayout(FieldsSlipT2202(), kT2202Headings, SlipFieldLayouts(kSlipT2202));
    RegisterFormLayout(FieldsNote(), kNoteHeadings, kNoteFields);
    RegisterFormLayout(FieldsWizardGeneral(), kWizardGeneralHeadings, kWizardGeneralFields);
    RegisterFormLayout(FieldsWizardLastYear(), kWizardLastYearHeadings, {});
    RegisterFormLayout(FieldsWizardDependant(), kWizardDependantHeadings, kWizardDependantFields);
    RegisterFormLayout(FieldsWizardMedExp(), kWizardMedExpHeadings, kWizardMedExpFields);
    RegisterFormLayout(FieldsWizardRRSP(), kWizardRRSPHeadings, {});
}
