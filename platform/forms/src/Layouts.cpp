// Page layouts of the form families (see FormLayout.h): the T1, the
// schedules and statements a preparer uses most, and the summary form.
// The other federal forms are in LayoutsForms.cpp, the slips, the note and
// the wizard data in LayoutsSlips.cpp.
#include "platform/forms/FormLayout.h"
#include "platform/forms/FormTables.h"

namespace {
using namespace LayoutChoices;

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
    {5, 3, "Net federal tax and amounts payable"},
    {6, 1, "Total payable"},
    {6, 2, "Refund or balance owing"},
    {6, 3, "Preparer"},
};
const FieldLayout kT1Fields[] = {
    {.name = "Language", .choices = Language, .radios = true},
    {.name = "MaritalStatus", .choices = MaritalStatus},
    {.name = "NameChanged", .choices = YesNoNone, .radios = true},
    {.name = "HomeAddressSame", .choices = YesNoNone, .radios = true},
    {.name = "Province", .choices = Provinces},
    {.name = "ProvinceSelfEmployed", .choices = Provinces, .province = kLayoutResidentOnly},
    {.name = "ResidenceProvince", .choices = Provinces},
    {.name = "MoveDate", .province = kLayoutResidentOnly},
    {.name = "CitizenAnswer", .choices = YesNoNone, .radios = true, .province = kLayoutResidentOnly},
    {.name = "ElectionsConsent", .choices = YesNoNone, .radios = true, .province = kLayoutResidentOnly},
    {.name = "FirstTimeFiler", .choices = YesNoNone, .radios = true},
    {.name = "ForeignProperty", .choices = YesNoNone, .radios = true},
    {.name = "LandResidenceBC", .choices = YesNoNone, .radios = true, .province = 2},
    {.name = "FirstNationBC", .choices = YesNoNone, .radios = true, .province = 2},
    {.name = "LandResidenceNL", .choices = YesNoNone, .radios = true, .province = 5},
    {.name = "TlichoNT", .choices = YesNoNone, .radios = true, .province = 7},
    {.name = "DelineNT", .choices = YesNoNone, .radios = true, .province = 7},
    {.name = "FirstNationIndexNT", .choices = kNTFirstNation, .province = 7},
    {.name = "LandResidenceYT", .choices = YesNoNone, .radios = true, .province = 13},
    {.name = "FirstNationYT", .choices = YesNoNone, .radios = true, .province = 13},
    {.name = "FirstNationNameYT", .province = 13},
    {.name = "FarmingLossFlag", .choices = Ticked},
    {.name = "FeeCharged", .choices = YesNoNone, .radios = true},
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
    {.name = "TaxableDividends", .calcForm = 5},
    {.name = "OtherDividends", .calcForm = 5},
    {.name = "Interest", .calcForm = 5},
    {.name = "CPPSelfEmployedDeduction", .calcForm = 150},
    {.name = "CPPSelfEmployed", .calcForm = 150},
    {.name = "CPPPayable", .calcForm = 150},
    {.name = "OtherEmploymentExpenses", .calcForm = 59},
    {.name = "SpouseAmount", .calcForm = 6},
    {.name = "EligibleDependant", .calcForm = 6},
    {.name = "CaregiverSpouseDependant", .calcForm = 6},
    {.name = "EISelfEmployed", .calcForm = 139},
    {.name = "EIPayable", .calcForm = 139},
    {.name = "MinimumTaxCarryover", .calcForm = 31},
    {.name = "SpecialTaxes", .calcForm = 17},
    {.name = "ClimateActionIncentive", .calcForm = 166},
    {.name = "EIOverpayment", .calcForm = 23},
    {.name = "CanadaWorkersBenefit", .calcForm = 119},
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


// Schedule 7: the deduction limit and contributions, the repayments, the
// deduction.
constexpr SectionHeading kSch7PagedHeadings[] = {
    {1, 1, "RRSP/PRPP deduction limit and contributions"},
    {2, 1, "Repayments under the HBP and the LLP"},
    {3, 1, "RRSP/PRPP deduction and income inclusions"},
};
const FieldLayout kSch7Fields[] = {
    {.name = "HBPRepayment", .page = 2}, {.name = "LLPRepayment", .page = 2},
    {.name = "HBPRequiredRepayment", .page = 2}, {.name = "LLPRequiredRepayment", .page = 2},
    {.name = "LLPWithdrawal", .page = 2}, {.name = "HBPWithdrawal", .page = 2},
    {.name = "DeductibleAmount", .page = 3}, {.name = "EarnedIncome", .page = 3},
    {.name = "RepaymentShortfall", .page = 3},
};

// T776: identification, income and expenses; the details of the result.
constexpr SectionHeading kT776Headings[] = {
    {1, 1, "Identification"},
    {1, 2, "Income"},
    {1, 3, "Expenses"},
    {2, 1, "Net income (loss)"},
};
const FieldLayout kT776Fields[] = {
    {.name = "GrossRents", .tab = 2}, {.name = "OtherIncome", .tab = 2}, {.name = "GrossIncome", .tab = 2},
    {.name = "Advertising", .tab = 3}, {.name = "Insurance", .tab = 3}, {.name = "Interest", .tab = 3},
    {.name = "Repairs", .tab = 3}, {.name = "PropertyTaxes", .tab = 3}, {.name = "Utilities", .tab = 3},
    {.name = "CCA", .page = 2}, {.name = "NetBeforeAdj", .page = 2}, {.name = "NetIncome", .page = 2},
    {.name = "CarryIn", .page = 2}, {.name = "CarryOut", .page = 2},
};

// T2125: identification and income; expenses; partners and websites;
// two tabs of capital cost allowance and two of vehicle expenses (amounts
// that go into the total expenses); the net income on the reconciliation.
constexpr const char* kT2125CCANote =
    "Capital cost allowance is not itemised here: include the allowance you claim in the total business expenses (Expenses tab).";
constexpr const char* kT2125VehicleNote =
    "Motor vehicle expenses are not itemised here: include their business part in the total business expenses (Expenses tab).";
constexpr SectionHeading kT2125Headings[] = {
    {1, 1, "Identification"},
    {1, 2, "Income"},
    {2, 1, "Expenses"},
    {3, 1, "Partners"},
    {3, 2, "Internet business activities"},
    {4, 0, kT2125CCANote},
    {5, 0, kT2125CCANote},
    {6, 0, kT2125VehicleNote},
    {7, 0, kT2125VehicleNote},
    {8, 1, "Net income (loss) for tax purposes"},
};
constexpr LayoutChoice kStatementKind[] = {{0, "Business"}, {1, "Professional"}};
const FieldLayout kT2125Fields[] = {
    {.name = "Kind", .choices = kStatementKind, .radios = true},
    {.name = "GrossIncome", .tab = 2}, {.name = "PlacementAgencyT4", .tab = 2},
    {.name = "Expenses", .page = 2},
    {.name = "Partnership", .page = 3, .tab = 1}, {.name = "PartnerLastName", .page = 3, .tab = 1},
    {.name = "PartnerFirstName", .page = 3, .tab = 1}, {.name = "PartnerPercent", .page = 3, .tab = 1},
    {.name = "Count1", .page = 3, .tab = 2}, {.name = "Description2", .page = 3, .tab = 2}, {.name = "Count2", .page = 3, .tab = 2},
    {.name = "Net", .page = 8}, {.name = "NetIncome", .page = 8}, {.name = "YesNo", .page = 8},
};

// T777: the employer, then the expenses.
constexpr SectionHeading kT777Headings[] = {{1, 1, "Employer"}, {2, 1, "Employment expenses"}};
const FieldLayout kT777Fields[] = {
    {.name = "Salaries", .page = 2}, {.name = "Travel", .page = 2}, {.name = "MotorVehicle", .page = 2}, {.name = "Total", .page = 2},
};

// T778: the children and their expenses; the deduction.
constexpr SectionHeading kT778Headings[] = {
    {1, 1, "Part A: who claims"},
    {1, 2, "Part A: eligible children and child care expenses"},
    {2, 1, "Parts C and D: the deduction"},
};
const FieldLayout kT778Fields[] = {
    {.name = "ChildName", .tab = 2}, {.name = "ChildBirthDate", .tab = 2}, {.name = "Expense", .tab = 2}, {.name = "Weeks", .tab = 2},
    {.name = "CampExpense", .tab = 2}, {.name = "CampWeeks", .tab = 2},
    {.name = "EarnedIncome", .page = 2}, {.name = "Claimant", .page = 2}, {.name = "Deduction", .page = 2},
};

// T657: one tab per step of the form, from the gains eligible for the
// deduction through the three limits to the claim on line 25400.
constexpr SectionHeading kT657Headings[] = {
    {1, 1, "Part 1: taxable capital gains on qualified property"},
    {2, 1, "Part 1: 2019 eligible taxable capital gains"},
    {3, 1, "Part 1: net capital losses of other years"},
    {4, 1, "Part 1: annual gains limit for 2019"},
    {5, 1, "Part 2: annual gains limits of 1985 to 2019"},
    {6, 1, "Part 2: capital gains deductions of earlier years"},
    {7, 1, "Part 2: cumulative net investment loss (Form T936)"},
    {8, 1, "Part 2: cumulative gains limit at the end of 2019"},
    {9, 1, "Lifetime limit: qualified small business corporation shares"},
    {10, 1, "Lifetime limit: qualified farm or fishing property"},
    {11, 1, "Lifetime limit"},
    {12, 1, "Capital gains deduction available"},
    {13, 1, "The amount you claim"},
    {14, 1, "Capital gains deduction (line 25400)"},
};
const FieldLayout kT657Fields[] = {
    {.name = "QualifiedGains", .page = 1, .calcForm = 4},
    {.name = "QualifiedReserves", .page = 1},
    {.name = "NetQualifiedGains", .page = 1},
    {.name = "TaxableQualifiedGains", .page = 1},
    {.name = "TaxableCapitalGains", .page = 2, .calcForm = 4},
    {.name = "T3GainsHalf", .page = 2, .calcForm = 4},
    {.name = "Line7", .page = 2},
    {.name = "EligibleTaxableGains", .page = 2},
    {.name = "NetCapitalLosses", .page = 3, .calcForm = 1},
    {.name = "LossesAgainstOtherGains", .page = 3, .calcForm = 32},
    {.name = "Line11", .page = 3},
    {.name = "BusinessInvestmentLosses", .page = 4, .calcForm = 1},
    {.name = "Line13", .page = 4},
    {.name = "AnnualGainsLimit", .page = 4},
    {.name = "PriorAnnualLimits", .page = 5},
    {.name = "CumulativeAnnualLimits", .page = 5},
    {.name = "PriorDeductions", .page = 6},
    {.name = "CNIL", .page = 7, .calcForm = 32},
    {.name = "Subtractions", .page = 8},
    {.name = "CumulativeGainsLimit", .page = 8},
    {.name = "SharesLimit", .page = 9},
    {.name = "SharesRoom", .page = 9},
    {.name = "FarmFishLimit", .page = 10},
    {.name = "FarmFishGains", .page = 10, .calcForm = 4},
    {.name = "FarmFishRoom", .page = 10},
    {.name = "LifetimeLimit", .page = 11},
    {.name = "Available", .page = 12},
    {.name = "Claim", .page = 13},
    {.name = "Deduction", .page = 14},
};

// Schedules 2, 4, 5, 6, 9, 11.
constexpr SectionHeading kSch2Headings[] = {{1, 1, "Federal amounts transferred from your spouse or common-law partner"}};
constexpr SectionHeading kSch4Headings[] = {
    {1, 1, "Investment income from slips, taxable dividends and carrying charges"},
    {2, 1, "Interest and other investment income, by payer"},
};
constexpr SectionHeading kSch5Headings[] = {
    {1, 1, "Spouse or common-law partner"},
    {1, 2, "Eligible dependant"},
    {1, 3, "Amounts claimed"},
};
const FieldLayout kSch5Fields[] = {
    {.name = "DependantName", .tab = 2},   {.name = "DependantNetIncome", .tab = 2}, {.name = "DependantInfirm", .tab = 2},
    {.name = "DependantAdult", .tab = 2},
    {.name = "SpouseAmount", .tab = 3},    {.name = "EligibleDependant", .tab = 3},  {.name = "CaregiverSpouse", .tab = 3},
    {.name = "ProrationDays", .tab = 3},   {.name = "DaysInYear", .tab = 3},
};
// Schedule 6: the questions and tax-exempt income, then the benefit.
constexpr SectionHeading kSch6Headings[] = {{1, 1, "Questions and tax-exempt working income"}, {2, 1, "Canada workers benefit"}};
const FieldLayout kSch6Fields[] = {
    {.name = "Answer", .choices = YesNoNone, .radios = true},
    {.name = "FullTimeStudent", .choices = YesNoNone, .radios = true},
    {.name = "EligibleSpouse", .choices = YesNoNone, .radios = true},
    {.name = "EligibleDependant", .choices = YesNoNone, .radios = true},
    {.name = "Benefit", .page = 2},            {.name = "NoSpouseFlag", .page = 2},      {.name = "WorkingIncome", .page = 2},
    {.name = "AdjustedNetIncome", .page = 2},  {.name = "SpouseWorkingIncome", .page = 2},
    {.name = "SpouseAdjustedNetIncome", .page = 2}, {.name = "Disability", .page = 2},
};
constexpr SectionHeading kSch9Headings[] = {{1, 1, "Donations and gifts"}};
constexpr SectionHeading kSch11Headings[] = {{1, 1, "Federal tuition, education, and textbook amounts"}};

// The summary form behind the result page: the person on page 1; the
// invoice and the amounts carried forward on page 2 (the result page's
// "Invoice" tab); the return's lines on page 3. Page 4 keeps what the
// provincial modules and the dated forms leave for themselves (the
// provincial block, the dates the summary was filled): the result page
// shows neither page.
constexpr SectionHeading kSummaryHeadings[] = {
    {1, 1, "Summary of the return"},
    {2, 1, "Invoice"},
    {2, 2, "Amounts from the schedules and forms"},
    {3, 1, "Lines of the return"},
    {4, 1, "Kept for the provincial forms"},
};
constexpr BYTE kSummaryKeptPage = 4;
constexpr LayoutChoice kRefundOrOwing[] = {{0, "Balance owing"}, {1, "Refund"}};
constexpr LayoutChoice kNoOrYes[] = {{0, "No"}, {1, "Yes"}};
const FieldLayout kSummaryFields[] = {
    {.name = "Province", .choices = Provinces},
    {.name = "Language", .choices = Language},
    {.name = "MaritalStatus", .choices = MaritalStatus},
    {.name = "RefundFlag", .choices = kRefundOrOwing},
    {.name = "ExemptIncomeAnswer", .choices = kNoOrYes},
    {.name = "ProvincialAmounts", .page = kSummaryKeptPage, .tab = 1},
    {.name = "ProvincialSelector", .page = kSummaryKeptPage, .tab = 1},
    {.name = "ProvincialText", .page = kSummaryKeptPage, .tab = 1},
    {.name = "T1ADate", .page = kSummaryKeptPage, .tab = 1},
    {.name = "T2038Date", .page = kSummaryKeptPage, .tab = 1},
    // The province once, as the chosen name above; the text is for print.
    {.name = "ProvinceName", .page = kSummaryKeptPage, .tab = 1},
};


// T691 Alternative Minimum Tax: a tab for each part of the form, the
// amounts other forms fill opening the form that fills them.
constexpr SectionHeading kT691Headings[] = {
    {1, 1, "Part 1 - Adjusted taxable income: taxable income and tax-sheltered items"},
    {2, 1, "Part 1 - Capital gains and security options deductions"},
    {3, 1, "Part 1 - Dividends, losses and the minimum amount"},
    {4, 1, "Part 2 - Basic federal tax worked out the regular way"},
    {5, 1, "Part 3 - Regular net federal tax payable"},
    {6, 1, "Part 4 - Special foreign tax credit"},
    {7, 1, "Parts 5 and 6 - Obligation to pay and federal tax under minimum tax"},
    {8, 1, "Parts 7 and 8 - Minimum tax carryforward and carryover"},
};
const FieldLayout kT691Fields[] = {
    {.name = "TaxableIncome", .calcForm = 1},
    {.name = "TotalCapitalGains", .calcForm = 4},
    {.name = "ForeclosureGains", .calcForm = 4},
    {.name = "GiftGains", .calcForm = 113},
    {.name = "SecurityOptionsT1212", .calcForm = 18},
    {.name = "TaxableDividends", .calcForm = 1},
    {.name = "OtherTaxableDividends", .calcForm = 1},
    {.name = "BusinessLossClaimed", .calcForm = 1},
    {.name = "CreditsNotAllowed", .calcForm = 1},
    {.name = "TaxOnTaxableIncome", .calcForm = 1},
    {.name = "Credits35000", .calcForm = 1},
    {.name = "SurtaxOutsideCanada", .calcForm = 156},
    {.name = "ForeignTaxCredit", .calcForm = 35},
    {.name = "PoliticalCredit", .calcForm = 1},
    {.name = "InvestmentTaxCredit", .calcForm = 20},
    {.name = "LabourCredit", .calcForm = 1},
};
}  // namespace

void RegisterFederalFormLayouts();
void RegisterSlipAndWizardLayouts();

void RegisterFormLibraryLayouts() {
    RegisterFederalFormLayouts();
    RegisterSlipAndWizardLayouts();
    RegisterFormLayout(FieldsT1(), kT1Headings, kT1Fields);
    RegisterFormLayout(FieldsSch3(), kSch3Headings, kSch3Fields);
    RegisterFormLayout(FieldsSch7(), kSch7PagedHeadings, kSch7Fields);
    RegisterFormLayout(FieldsT776(), kT776Headings, kT776Fields);
    RegisterFormLayout(FieldsT2125(), kT2125Headings, kT2125Fields);
    RegisterFormLayout(FieldsT777(), kT777Headings, kT777Fields);
    RegisterFormLayout(FieldsT778(), kT778Headings, kT778Fields);
    RegisterFormLayout(FieldsT657(), kT657Headings, kT657Fields);
    RegisterFormLayout(FieldsSch2(), kSch2Headings, {});
    RegisterFormLayout(FieldsSch4(), kSch4Headings, {});
    RegisterFormLayout(FieldsSch5(), kSch5Headings, kSch5Fields);
    RegisterFormLayout(FieldsSch6(), kSch6Headings, kSch6Fields);
    RegisterFormLayout(FieldsSch9(), kSch9Headings, {});
    RegisterFormLayout(FieldsSch11(), kSch11Headings, {});
    RegisterFormLayout(FieldsT1KS(), kSummaryHeadings, kSummaryFields);
    RegisterFormLayout(FieldsT691(), kT691Headings, kT691Fields);
}
