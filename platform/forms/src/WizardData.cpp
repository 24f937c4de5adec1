#include "platform/forms/WizardData.h"

#include "platform/forms/FormTables.h"

using namespace FieldCols;

TaxData_Wizard_General::TaxData_Wizard_General() : CFieldForm(TAXOBJ_WIZARD, WIZARD_GENERAL, FieldsWizardGeneral()) {}
TaxData_LastYearAmounts::TaxData_LastYearAmounts() : CFieldForm(TAXOBJ_WIZARD, WIZARD_LAST_YEAR, FieldsWizardLastYear()) {}
CWizData_Dependant::CWizData_Dependant() : CFieldForm(TAXOBJ_WIZARD, WIZARD_DEPENDANT, FieldsWizardDependant()) {}
CWizData_MedExp::CWizData_MedExp() : CFieldForm(TAXOBJ_WIZARD, WIZARD_MEDICAL, FieldsWizardMedExp()) {}
TaxData_RRSPContrib::TaxData_RRSPContrib() : CFieldForm(TAXOBJ_WIZARD, WIZARD_RRSP, FieldsWizardRRSP()) {}
CNoteData_General::CNoteData_General() : CFieldForm(TAXOBJ_FORM, 0, FieldsNote()) { SetDisplayNameField(NoteF::Title); }

const FieldTable& FieldsNote() {
    static const FieldTable table{
        {NoteF::Title, "Title", Txt, 0, In, "Note", 1, 1},
        {NoteF::Text,  "Text",  Txt, 0, In, "Text", 1, 1},
        {NoteF::Date,  "Date",  Dat, 0, In, "Date", 1, 1},
    };
    return table;
}

const FieldTable& FieldsWizardGeneral() {
    using namespace WizGeneral;
    static const FieldTable table{
        {ElectionsConsent,       "ElectionsConsent",       Int, 0, In, "Do you authorize the CRA to give your information to Elections Canada?", 1, 1},
        {CitizenAnswer,          "CitizenAnswer",          Int, 0, In, "Are you a Canadian citizen?",                                    1, 1},
        {ForeignProperty,        "ForeignProperty",        Int, 0, In, "Did you own specified foreign property costing more than $100,000?", 1, 1},
        {SoldPrincipalResidence, "SoldPrincipalResidence", Int, 0, In, "Did you dispose of your principal residence in 2019?",          1, 1},
        {EmailConsent,           "EmailConsent",           Int, 0, In, "Do you want to receive your CRA mail online?",                   1, 1},
        {FeeCharged,             "FeeCharged",             Int, 0, In, "Was a fee charged for preparing this return?",                   1, 1},
        {MedicalFlag,            "MedicalFlag",            Int, 0, In, "Do you claim medical expenses?",                                 1, 1},
        {Instalments,            "Instalments",            Amt, 0, In, "Tax paid by instalments",                                        1, 2},
        {PoliticalContributions, "PoliticalContributions", Amt, 0, In, "Total federal political contributions",                         1, 2},
        {StudentLoanInterest,    "StudentLoanInterest",    Amt, 0, In, "Interest paid on your student loans",                           1, 2},
        {CharitableDonations,    "CharitableDonations",    Amt, 0, In, "Charitable donations",                                           1, 2},
        {DonationsShared,        "DonationsShared",        Amt, 0, In, "Charitable donations claimed by your spouse or common-law partner", 1, 2},
    };
    return table;
}

const FieldTable& FieldsWizardLastYear() {
    using namespace WizLastYear;
    static const FieldTable table{
        {RRSPDeductionLimit,            "RRSPDeductionLimit",            Amt, 0, In, "RRSP/PRPP deduction limit for 2019 (from your 2018 notice of assessment)", 1, 1},
        {UnusedRRSPContributions,       "UnusedRRSPContributions",       Amt, 0, In, "Unused RRSP/PRPP contributions available to deduct for 2019",        1, 1},
        {TuitionCarryForward,           "TuitionCarryForward",           Amt, 0, In, "Federal unused tuition, education, and textbook amounts",             1, 1},
        {ProvincialTuitionCarryForward, "ProvincialTuitionCarryForward", Amt, 0, In, "Provincial unused tuition and education amounts",                     1, 1},
        {NetCapitalLosses,              "NetCapitalLosses",              Amt, 0, In, "Net capital losses of other years",                                   1, 1},
        {NonCapitalLosses,              "NonCapitalLosses",              Amt, 0, In, "Non-capital losses of other years",                                   1, 1},
        {MinimumTaxCarryover,           "MinimumTaxCarryover",           Amt, 0, In, "Minimum tax carryover",                                               1, 1},
        {DeferredSecurityOptions,       "DeferredSecurityOptions",       Amt, 0, In, "Deferred security options benefits",                                  1, 1},
        {HBPRequired,                   "HBPRequired",                   Amt, 0, In, "Home Buyers' Plan repayment required for 2019",                       1, 1},
        {LLPRequired,                   "LLPRequired",                   Amt, 0, In, "Lifelong Learning Plan repayment required for 2019",                  1, 1},
    };
    return table;
}

const FieldTable& FieldsWizardDependant() {
    using namespace WizDependant;
    static const FieldTable table{
        {FirstName,    "FirstName",    Txt, 0, In, "First name",                      1, 1, 12},
        {LastName,     "LastName",     Txt, 0, In, "Last name",                       1, 1, 12},
        {BirthDate,    "BirthDate",    Dat, 0, In, "Date of birth",                   1, 1, 12},
        {Relationship, "Relationship", Int, 0, In, "Relationship to you",             1, 1, 12},
        {NetIncome,    "NetIncome",    Amt, 0, In, "Net income",                      1, 1, 12},
        {Infirm,       "Infirm",       Int, 0, In, "Is this dependant infirm?",       1, 1, 12},
        {Disability,   "Disability",   Int, 0, In, "Is this dependant eligible for the disability amount (line 31800)?", 1, 1, 12},
        {CareExpenses, "CareExpenses", Amt, 0, In, "Child care and attendant care expenses claimed for this dependant", 1, 1, 12},
        {Text1,        "Text1",        Txt, 0, In, "Address",                         1, 1, 12},
        {Text2,        "Text2",        Txt, 0, In, "Social insurance number",         1, 1, 12},
        {WholeNumber,  "WholeNumber",  Int, 0, In, "Number of months lived with you", 1, 1, 12},
    };
    return table;
}

const FieldTable& FieldsWizardMedExp() {
    using namespace WizMedical;
    static const FieldTable table{
        {FirstName,       "FirstName",       Txt, 0, In, "Your first name",                              1, 1},
        {LastName,        "LastName",        Txt, 0, In, "Your last name",                               1, 1},
        {BirthDate,       "BirthDate",       Dat, 0, In, "Your date of birth",                           1, 1},
        {SpouseFirstName, "SpouseFirstName", Txt, 0, In, "Spouse's first name",                          1, 1},
        {SpouseLastName,  "SpouseLastName",  Txt, 0, In, "Spouse's last name",                           1, 1},
        {SpouseBirthDate, "SpouseBirthDate", Dat, 0, In, "Spouse's date of birth",                       1, 1},
        {SelfMedical,     "SelfMedical",     Amt, 0, In, "Your medical expenses",                        1, 1},
        {SpouseMedical,   "SpouseMedical",   Amt, 0, In, "Your spouse's medical expenses",               1, 1},
        {Flag,            "Flag",            Flg, 0, In, "Medical expenses for a 12-month period ending in 2019", 1, 1},
        {DepFirstName,    "DepFirstName",    Txt, 0, In, "Dependant's first name",                       1, 2, 12},
        {DepLastName,     "DepLastName",     Txt, 0, In, "Dependant's last name",                        1, 2, 12},
        {DepBirthDate,    "DepBirthDate",    Dat, 0, In, "Dependant's date of birth",                    1, 2, 12},
        {DepRelationship, "DepRelationship", Int, 0, In, "Dependant's relationship to you",              1, 2, 12},
        {DepMedical,      "DepMedical",      Amt, 0, In, "Dependant's medical expenses",                 1, 2, 12},
    };
    return table;
}

const FieldTable& FieldsWizardRRSP() {
    using namespace WizRRSP;
    static const FieldTable table{
        {ContribMarchDec,  "ContribMarchDec",  Amt, 0, In, "RRSP contributions from March 2, 2019, to December 31, 2019", 1, 1},
        {ContribJanMar,    "ContribJanMar",    Amt, 0, In, "RRSP contributions from January 1, 2020, to March 2, 2020",   1, 1},
        {PRPPContrib,      "PRPPContrib",      Amt, 0, In, "PRPP contributions",                                         1, 1},
        {TransfersIn,      "TransfersIn",      Amt, 0, In, "Transfers into an RRSP",                                     1, 1},
        {HBPRepayment,     "HBPRepayment",     Amt, 0, In, "Repayment under the Home Buyers' Plan",                      1, 1},
        {LLPRepayment,     "LLPRepayment",     Amt, 0, In, "Repayment under the Lifelong Learning Plan",                 1, 1},
        {DeductionToClaim, "DeductionToClaim", Amt, 0, In, "RRSP deduction you want to claim for 2019",                  1, 1},
    };
    return table;
}
