#pragma once
// The wizard-data objects (types 1 to 5; type 6 is made by a provincial
// module) and the note. Wizard data hold the answers of the interview
// pages and are moved into and out of the forms by the return.

#include "platform/forms/CFieldForm.h"

enum WizardDataType : WORD {
    WIZARD_GENERAL = 1,
    WIZARD_LAST_YEAR = 2,
    WIZARD_DEPENDANT = 3,
    WIZARD_MEDICAL = 4,
    WIZARD_RRSP = 5,
    WIZARD_PROVINCIAL = 6,
};

// Field ids of the wizard data.
namespace WizGeneral {
constexpr DWORD ElectionsConsent = 1, CitizenAnswer = 2, ForeignProperty = 3, SoldPrincipalResidence = 4, EmailConsent = 5,
                FeeCharged = 6, MedicalFlag = 7, Instalments = 10, PoliticalContributions = 11, StudentLoanInterest = 12,
                CharitableDonations = 13, DonationsShared = 14;
}
namespace WizLastYear {
constexpr DWORD RRSPDeductionLimit = 1, UnusedRRSPContributions = 2, TuitionCarryForward = 3, ProvincialTuitionCarryForward = 4,
                NetCapitalLosses = 5, NonCapitalLosses = 6, MinimumTaxCarryover = 7, DeferredSecurityOptions = 8,
                HBPRequired = 9, LLPRequired = 10;
}
namespace WizDependant {  // twelve rows each
constexpr DWORD FirstName = 1, LastName = 2, BirthDate = 3, Relationship = 4, NetIncome = 5, Infirm = 6, Text1 = 7, Text2 = 8,
                WholeNumber = 9, Disability = 10, CareExpenses = 11;
}
namespace WizMedical {
constexpr DWORD FirstName = 1, LastName = 2, BirthDate = 3, SpouseFirstName = 4, SpouseLastName = 5, SpouseBirthDate = 6,
                SelfMedical = 7, SpouseMedical = 8, Flag = 9, DepFirstName = 10, DepLastName = 11, DepBirthDate = 12,
                DepRelationship = 13, DepMedical = 14;  // Dep*: twelve rows
}
namespace WizRRSP {
constexpr DWORD ContribMarchDec = 1, ContribJanMar = 2, PRPPContrib = 3, TransfersIn = 4, HBPRepayment = 5, LLPRepayment = 6,
                DeductionToClaim = 7;
}
namespace NoteF {
constexpr DWORD Title = 1, Text = 2, Date = 3;
}

class TaxData_Wizard_General : public CFieldForm {
public:
    TaxData_Wizard_General();
};

class TaxData_LastYearAmounts : public CFieldForm {
public:
    TaxData_LastYearAmounts();
};

class CWizData_Dependant : public CFieldForm {
public:
    CWizData_Dependant();
};

class CWizData_MedExp : public CFieldForm {
public:
    CWizData_MedExp();
};

class TaxData_RRSPContrib : public CFieldForm {
public:
    TaxData_RRSPContrib();
};

// A free-text note of the return; its title is its label.
class CNoteData_General : public CFieldForm {
public:
    CNoteData_General();
};
