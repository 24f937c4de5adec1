#include "platform/provinces/common/ProvincialFormFields.h"

#include "platform/forms/DependantInfo.h"

using namespace FieldCols;

const FieldTable& FieldsProvincial428()
{
    static const FieldTable table{
        {Prov428F::TaxableIncome, "TaxableIncome", Amt, 0, Calc, "Taxable income from line 26000 of the return", 1, 1},
        {Prov428F::BracketTax, "BracketTax", Amt, 0, Calc, "Tax on taxable income", 1, 1},
        {58040, "BasicPersonal", Amt, 58040, Calc, "Basic personal amount", 1, 1},
        {58080, "AgeAmount", Amt, 58080, Calc, "Age amount", 1, 1},
        {58120, "SpouseAmount", Amt, 58120, Calc, "Spouse or common-law partner amount", 1, 1},
        {58160, "EligibleDependant", Amt, 58160, Calc, "Amount for an eligible dependant", 1, 1},
        {58200, "InfirmDependants", Amt, 58200, Calc, "Amount for infirm dependants age 18 or older", 1, 1},
        {58220, "SeniorSupplement", Amt, 58220, Calc, "Senior supplementary amount", 1, 1},
        {58230, "YoungChildren", Amt, 58230, Calc, "Amount for young children less than 6 years of age", 1, 1},
        {61470, "FamilyTaxBenefit", Amt, 61470, Calc, "Family tax benefit (Manitoba Schedule MB428-A)", 1, 1},
        {Prov428F::SpouseDisability, "SpouseDisability", Flg, 0, In, "Your spouse or common-law partner is entitled to the disability amount", 1, 1},
        {58170, "CaregiverSpouseDependant", Amt, 58170, Calc, "Caregiver amount for spouse or common-law partner, or eligible dependant age 18 or older", 1, 1},
        {58180, "CaregiverInfirmDependants", Amt, 58180, Calc, "Caregiver amount for infirm dependants age 18 or older", 1, 1},
        {58189, "CaregiverChildren", Amt, 58189, Calc, "Caregiver amount for infirm children under 18 years of age", 1, 1},
        {58240, "CppEmployment", Amt, 58240, Calc, "CPP or QPP contributions through employment (line 30800)", 1, 1},
        {58280, "CppSelfEmployment", Amt, 58280, Calc, "CPP or QPP contributions on self-employment and other earnings (line 31000)", 1, 1},
        {58300, "EiEmployment", Amt, 58300, Calc, "Employment insurance premiums through employment (line 31200)", 1, 1},
        {58305, "EiSelfEmployment", Amt, 58305, Calc, "Employment insurance premiums on self-employment and other eligible earnings (line 31217)", 1, 1},
        {58310, "EmploymentAmount", Amt, 58310, Calc, "Canada employment amount (line 31260)", 1, 1},
        {58330, "AdoptionExpenses", Amt, 58330, Calc, "Adoption expenses", 1, 1},
        {58360, "PensionAmount", Amt, 58360, Calc, "Pension income amount", 1, 1},
        {58400, "CaregiverAmount", Amt, 58400, Calc, "Caregiver amount", 1, 1},
        {Prov428F::DependantClaims, "DependantClaims", Int, 0, In, "Amount claimed for the dependant (dependants page order)", 2, 1, _DependantInfoStruct::kMaxSlots},
        {58440, "DisabilityAmount", Amt, 58440, Calc, "Disability amount for self", 1, 1},
        {58480, "DisabilityTransferred", Amt, 58480, Calc, "Disability amount transferred from a dependant", 1, 1},
        {58520, "StudentLoanInterest", Amt, 58520, Calc, "Interest paid on your student loans (line 31900)", 1, 1},
        {58560, "Tuition", Amt, 58560, Calc, "Your tuition and education amounts", 1, 1},
        {58640, "TransferFromSpouse", Amt, 58640, Calc, "Amounts transferred from your spouse or common-law partner", 1, 1},
        {58689, "MedicalSelf", Amt, 58689, Calc, "Medical expenses for self, spouse or common-law partner, and your dependent children born in 2002 or later", 1, 1},
        {Prov428F::MedicalFloor, "MedicalFloor", Amt, 0, Calc, "The province's medical expense figure or 3% of line 23600 of your return, whichever is less", 1, 1},
        {Prov428F::MedicalAboveFloor, "MedicalAboveFloor", Amt, 0, Calc, "Line 58689 minus the floor (if negative, enter 0)", 1, 1},
        {58729, "MedicalOther", Amt, 58729, Calc, "Allowable amount of medical expenses for other dependants", 1, 1},
        {58769, "MedicalAllowable", Amt, 58769, Calc, "Allowable amount of medical expenses", 1, 1},
        {58800, "TotalAmounts", Amt, 58800, Calc, "Total of the credit amounts", 1, 1},
        {58840, "CreditsAtRate", Amt, 58840, Calc, "Total multiplied by the lowest rate", 1, 1},
        {58969, "Donations", Amt, 58969, Calc, "Donations and gifts", 1, 1},
        {61500, "NonRefundableCredits", Amt, 61500, Calc, "Provincial non-refundable tax credits", 1, 1},
        {61520, "DividendCredit", Amt, 61520, Calc, "Provincial dividend tax credit", 1, 1},
        {Prov428F::MinimumTaxCarryover, "MinimumTaxCarryover", Amt, 0, Calc, "Minimum tax carryover (share of line 40427)", 1, 1},
        {Prov428F::BasicTax, "BasicTax", Amt, 0, Calc, "Tax less non-refundable tax credits", 1, 1},
        {Prov428F::AdditionalMinimumTax, "AdditionalMinimumTax", Amt, 0, Calc, "Additional tax for minimum tax purposes (Form T691)", 1, 1},
        {Prov428F::Surtax, "Surtax", Amt, 0, Calc, "Surtax", 1, 1},
        {Prov428F::SpouseClaimsReduction, "SpouseClaimsReduction", Flg, 0, In, "Your spouse or common-law partner claims the low-income tax reduction for your family", 1, 1},
        {Prov428F::SpouseUnusedReduction, "SpouseUnusedReduction", Amt, 0, In, "Unused low-income tax reduction from your spouse or common-law partner", 1, 1},
        {Prov428F::TaxReduction, "TaxReduction", Amt, 0, Calc, "Tax reduction", 1, 1},
        {Prov428F::UnusedReduction, "UnusedReduction", Amt, 0, Calc, "Low-income tax reduction your spouse or common-law partner can claim (the part you do not need)", 1, 1},
        {Prov428F::AgeTaxCredit, "AgeTaxCredit", Amt, 0, Calc, "Age tax credit", 1, 1},
        {Prov428F::ForeignTaxCredit, "ForeignTaxCredit", Amt, 0, Calc, "Provincial foreign tax credit (Form T2036)", 1, 1},
        {Prov428F::PoliticalContributions, "PoliticalContributions", Amt, 0, In, "Provincial or territorial political contributions made in 2019", 1, 1},
        {Prov428F::PoliticalContributionCredit, "PoliticalContributionCredit", Amt, 0, Calc, "Political contribution tax credit", 1, 1},
        {62140, "WorkersCredit", Amt, 62140, Calc, "Low-income individuals and families tax credit", 1, 1},
        {Prov428F::HealthPremium, "HealthPremium", Amt, 0, Calc, "Health premium", 1, 1},
        {Prov428F::DeficitReductionLevy, "DeficitReductionLevy", Amt, 0, Calc, "Newfoundland and Labrador temporary deficit reduction levy", 1, 1},
        {42800, "ProvincialTax", Amt, 42800, Calc, "Provincial tax (line 42800 of the return)", 1, 1},
        {Prov428F::SplitIncome, "SplitIncome", Amt, 0, Calc, "Total split income (Form T1206)", 1, 1},
        {Prov428F::SplitIncomeTax, "SplitIncomeTax", Amt, 61510, Calc, "Provincial tax on split income (Form T1206)", 1, 1},
        {Prov428F::SplitIncomeDividendCredit, "SplitIncomeDividendCredit", Amt, 0, Calc, "Dividend tax credit on the dividends in split income", 1, 1},
        {Prov428F::SplitIncomeForeignTaxCredit, "SplitIncomeForeignTaxCredit", Amt, 0, Calc, "Foreign tax credit on the foreign income in split income", 1, 1},
        {Prov428F::SplitIncomeLeastTax, "SplitIncomeLeastTax", Amt, 0, Calc, "Tax on split income less these credits: the least provincial tax", 1, 1},
    };
    return table;
}

const FieldTable& FieldsProvincialTuition()
{
    static const FieldTable table{
        {ProvTuitionF::CarriedForward, "CarriedForward", Amt, 0, In | Carry, "Unused provincial tuition and education amounts from previous years", 1, 1},
        {ProvTuitionF::ThisYear, "ThisYear", Amt, 0, In, "Eligible provincial tuition and education amounts for 2019", 1, 1},
        {ProvTuitionF::Claimed, "Claimed", Amt, 58560, Calc, "Amount claimed (line 58560 of the provincial tax form)", 1, 1},
        {ProvTuitionF::DesignatedToSpouse, "DesignatedToSpouse", Amt, 0, In, "Provincial amount you designate to your spouse or common-law partner", 1, 1},
        {ProvTuitionF::Available, "Available", Amt, 0, Calc, "Total available tuition and education amounts", 1, 1},
        {ProvTuitionF::CarriedForwardClaimed, "CarriedForwardClaimed", Amt, 0, Calc, "Unused amounts of earlier years claimed this year", 1, 1},
        {ProvTuitionF::ThisYearClaimed, "ThisYearClaimed", Amt, 0, Calc, "2019 amounts claimed this year", 1, 1},
        {ProvTuitionF::TransferredToSpouse, "TransferredToSpouse", Amt, 0, Calc, "Amount transferred to your spouse or common-law partner", 1, 1},
        {ProvTuitionF::Unused, "Unused", Amt, 0, Calc, "Unused amount carried forward to a future year", 1, 1},
    };
    return table;
}

const FieldTable& FieldsProvincialTransfer()
{
    static const FieldTable table{
        {ProvTransferF::AgeAmount, "SpouseAgeAmount", Amt, 59020, In, "Age amount of your spouse or common-law partner (their line 58080)", 1, 1},
        {ProvTransferF::PensionAmount, "SpousePensionAmount", Amt, 59050, In, "Pension income amount of your spouse or common-law partner (their line 58360)", 1, 1},
        {ProvTransferF::DisabilityAmount, "SpouseDisabilityAmount", Amt, 59070, In, "Disability amount of your spouse or common-law partner (their line 58440)", 1, 1},
        {ProvTransferF::Tuition, "SpouseTuition", Amt, 59090, In, "Tuition and education amounts your spouse or common-law partner designates to you", 1, 1},
        {ProvTransferF::Total, "Total", Amt, 0, Calc, "Total of the amounts of your spouse or common-law partner", 1, 1},
        {ProvTransferF::SpouseIncome, "SpouseIncome", Amt, 0, In, "Taxable income of your spouse or common-law partner (their line 26000, or above the lowest bracket their tax on it divided by the lowest rate)", 1, 1},
        {ProvTransferF::SpouseOwnAmounts, "SpouseOwnAmounts", Amt, 0, In, "Their basic personal amount, CPP or QPP contributions, EI premiums and the tuition they claim", 1, 1},
        {ProvTransferF::AdjustedTaxableIncome, "SpouseAdjustedTaxableIncome", Amt, 59120, Calc, "Adjusted taxable income of your spouse or common-law partner", 1, 1},
        {kProvTransferFromSpouse, "TransferFromSpouse", Amt, 58640, In, "Amounts transferred from your spouse or common-law partner", 1, 1},
    };
    return table;
}

const FieldTable& FieldsProvincial479()
{
    static const FieldTable table{
        {Prov479F::Note, "Note", Txt, 0, In, "Notes", 1, 1},
        {Prov479F::TreatyExemptIncome, "TreatyExemptIncome", Amt, 62450, In, "Foreign income claimed on line 25600 that is exempt under a tax treaty", 1, 1},
        {Prov479F::SingleParent, "SingleParent", Flg, 0, In, "You were a single parent at any time in the year", 1, 1},
        {Prov479F::SpouseClaimsSupplement, "SpouseClaimsSupplement", Flg, 0, In, "Your spouse or common-law partner claims the cost of living supplement for your family", 1, 1},
        {Prov479F::SpouseLivingCostBasic, "SpouseLivingCostBasic", Amt, 62480, In, "Basic cost of living credit of your spouse or common-law partner", 1, 1},
        {Prov479F::AdjustedNetIncome, "AdjustedNetIncome", Amt, 0, Calc, "Adjusted net income", 1, 1},
        {Prov479F::LivingCostBasic, "LivingCostBasic", Amt, 0, Calc, "Basic cost of living credit", 1, 1},
        {Prov479F::LivingCostSupplement, "LivingCostSupplement", Amt, 0, Calc, "Cost of living supplement", 1, 1},
        {Prov479F::LivingCost, "LivingCost", Amt, 0, Calc, "Total cost of living tax credit", 1, 1},
        {Prov479F::SpouseClaimsPersonalCredit, "SpouseClaimsPersonalCredit", Flg, 0, In, "Your spouse or common-law partner claims the personal tax credit for your family", 1, 1},
        {Prov479F::PersonalCreditGross, "PersonalCreditGross", Amt, 0, Calc, "Personal tax credit before the family income reduction", 1, 1},
        {Prov479F::PersonalCreditReduction, "PersonalCreditReduction", Amt, 0, Calc, "Family income reduction", 1, 1},
        {Prov479F::PersonalCredit, "PersonalCredit", Amt, 0, Calc, "Personal tax credit", 1, 1},
        {Prov479F::SeniorsTransitCosts, "SeniorsTransitCosts", Amt, 63100, In, "Amount paid in the year for eligible seniors' use of Ontario public transit services", 1, 1},
        {Prov479F::SeniorsTransitCredit, "SeniorsTransitCredit", Amt, 0, Calc, "Ontario seniors' public transit tax credit", 1, 1},
        {Prov479F::HomeRenovationExpenses, "HomeRenovationExpenses", Amt, 0, In, "Eligible home renovation expenses of a senior or a person with a disability", 1, 1},
        {Prov479F::FitnessFees, "FitnessFees", Amt, 63800, In, "Eligible children's fitness fees", 1, 1},
        {Prov479F::ExpenseCredits, "ExpenseCredits", Amt, 0, Calc, "Credits on the expenses entered", 1, 1},
        {Prov479F::CareFamilyIncome, "CareFamilyIncome", Amt, 0, Calc, "Adjusted family income (Schedule ON479-A)", 1, 1},
        {Prov479F::CareChildCare, "CareChildCare", Amt, 0, Calc, "Child care expenses deducted on line 21400 of your return", 1, 1},
        {Prov479F::CareRate, "CareRate", Amt, 0, Calc, "CARE tax credit rate (%)", 1, 1},
        {Prov479F::CareCredit, "CareCredit", Amt, 63050, Calc, "Ontario childcare access and relief from expenses (CARE) tax credit", 1, 1},
        {Prov479F::VolunteerFirefighter, "VolunteerFirefighter", Flg, 62400, In, "You were an eligible volunteer firefighter or ground search and rescue volunteer for at least six months of the year", 1, 1},
        {Prov479F::AnswerCredits, "AnswerCredits", Amt, 0, Calc, "Credits for the answers given", 1, 1},
        {Prov479F::PoliticalContributions, "PoliticalContributions", Amt, 63991, In, "Provincial or territorial political contributions made in 2019", 1, 1},
        {Prov479F::PoliticalContributionCredit, "PoliticalContributionCredit", Amt, 0, Calc, "Political contribution tax credit (at most the territorial tax less the cost of living tax credit)", 1, 1},
        {Prov479F::Total, "Credits", Amt, 47900, Calc, "Provincial or territorial credits (line 47900 of the return)", 1, 1},
    };
    return table;
}

const FieldTable& FieldsProvincialOther()
{
    static const FieldTable table{
        {1, "Note", Txt, 0, In, "Notes", 1, 1},
    };
    return table;
}

const FieldTable& FieldsOntarioBen()
{
    static const FieldTable table{
        {OnBenF::Note, "Note", Txt, 0, In, "Notes", 1, 1},
        {OnBenF::RentPaid, "RentPaid", Amt, 61100, In, "Rent paid for your principal residence in Ontario for 2019", 1, 1},
        {OnBenF::PropertyTaxPaid, "PropertyTaxPaid", Amt, 61120, In, "Property tax paid for your principal residence in Ontario for 2019", 1, 1},
        {OnBenF::StudentResidence, "StudentResidence", Flg, 61140, In, "You lived in a designated Ontario university, college or private school residence", 1, 1},
        {OnBenF::NonProfitCareHome, "NonProfitCareHome", Amt, 61230, In, "Amount paid for accommodation in a public or non-profit long-term care home", 1, 1},
    };
    return table;
}

const FieldTable& FieldsProvincialWizard()
{
    static const FieldTable table{
        {kProvWizardTuitionCarryForward, "TuitionCarryForward", Amt, 0, In, "Unused provincial tuition amounts carried forward", 1, 1},
    };
    return table;
}
