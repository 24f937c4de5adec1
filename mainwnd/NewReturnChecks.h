#pragma once
// The new-return wizard's page checks and page order, free of windows: the
// pages hand over the values their controls hold and get back the first
// objection (a message id, the control to put the focus on) or the page to
// go to. The wizard's windows (ui/NewReturnWizard.h) only show the result.

#include <cstdint>

#include "model/NewReturnWizardAnswers.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

using LRESULT = std::intptr_t;  // as the window layer answers page moves

// Template ids of the four pages; a page's Next or Back answers one of
// them to go there, 0 for the next or previous page in sheet order, -1 to
// stay.
constexpr UINT IDD_NEWRETURN_IDENTITY = 1480;
constexpr UINT IDD_NEWRETURN_DEPENDANTS = 1481;
constexpr UINT IDD_NEWRETURN_FORMS = 1482;
constexpr UINT IDD_NEWRETURN_COUPLE = 1487;
constexpr LRESULT kWizardStay = -1;
constexpr LRESULT kWizardSheetOrder = 0;

// Control ids of the pages.
namespace NewReturnIds {
// identification page
constexpr int FirstName = 1008, LastName = 1001, Sin = 1190, BirthDate = 1191, Province = 1167;
constexpr int MaritalFirst = 1017, MaritalLast = 1022;  // 1017 married ... 1022 single
constexpr int SpouseFirstName = 1009, SpouseLastName = 1010, SpouseSin = 1192, SpouseBirthDate = 1193;
// coupling page
constexpr int BothReturns = 1002, OwnReturnOnly = 1003, SpouseProvinceDiffers = 1052, SpouseProvince = 1053;
// dependants page, row r from 0 to 11
constexpr int DependantFirstName(int r) { return 1844 + 4 * r; }
constexpr int DependantLastName(int r) { return 1845 + 4 * r; }
constexpr int DependantBirthDate(int r) { return 1846 + 4 * r; }
constexpr int DependantRelationshipBox(int r) { return 1847 + 4 * r; }
constexpr int DependantNetIncome(int r) { return 1892 + r; }
constexpr int DependantInfirmBox(int r) { return 1904 + r; }
// forms page
constexpr int RrspTaxpayer = 1865, TransferTaxpayer = 1866, TuitionTaxpayer = 1867, RentalTaxpayer = 1868;
constexpr int RrspSpouse = 1869, TransferSpouse = 1870, TuitionSpouse = 1871, RentalSpouse = 1872;
constexpr int CwbTaxpayer = 1887, CwbSpouse = 1889;
}  // namespace NewReturnIds

// Messages of the wizard.
constexpr UINT IDS_WIZ_NAMES_MISSING = 54060;
constexpr UINT IDS_WIZ_FIRST_NAME_INVALID = 54084;
constexpr UINT IDS_WIZ_LAST_NAME_INVALID = 54085;
constexpr UINT IDS_WIZ_SIN_INVALID = 54059;
constexpr UINT IDS_WIZ_BIRTHDATE_INVALID = 54012;
constexpr UINT IDS_WIZ_PROVINCE_MISSING = 54061;
constexpr UINT IDS_WIZ_QUEBEC = 54120;
constexpr UINT IDS_WIZ_MARITAL_MISSING = 54068;
constexpr UINT IDS_WIZ_SPOUSE_NAMES_MISSING = 54063;
constexpr UINT IDS_WIZ_SPOUSE_FIRST_INVALID = 54086;
constexpr UINT IDS_WIZ_SPOUSE_LAST_INVALID = 54011;
constexpr UINT IDS_WIZ_SPOUSE_SIN_INVALID = 54062;
constexpr UINT IDS_WIZ_SAME_SIN = 54083;
constexpr UINT IDS_WIZ_SPOUSE_BIRTHDATE_INVALID = 54013;
constexpr UINT IDS_WIZ_DEPENDANT_INCOME_NEGATIVE = 54030;
constexpr UINT IDS_WIZ_COUPLE_WORKERS_BENEFIT = 54157;
// Finish for a married or common-law taxpayer who never chose between one
// return for both and their own only.
constexpr UINT IDS_WIZ_COUPLE_OR_OWN = 54332;
constexpr UINT IDS_FIELD_NEEDS_NUMBER = 62900;  // "The field \"%s\" needs a number ..."

// A page check's verdict: message 0 when the page may be left.
struct WizardCheck {
    UINT message = 0;
    int control = 0;   // the control the user has to correct
    CString argument;  // the field's name, for a message that names it
    bool Passed() const { return message == 0; }
};

// Shows the check's message (OK box); nothing when it passed.
void ShowWizardCheck(const WizardCheck& check);

// A date typed in a wizard date edit: "YYYY-MM-DD", "YYYYMMDD" or
// "YYYY/MM/DD". Empty or unreadable text is a null date (never valid).
COleDateTime ReadWizardDate(const CString& text);
// What a wizard date edit shows for a date (empty for the zero or a null date).
CString ShowWizardDate(const COleDateTime& date);

// ---- identification page
struct IdentityPageValues {
    CString firstName, lastName;
    CString sin;  // the SIN edit's nine places
    CString birthDateText;
    int provinceIndex = 0;  // selection of the province list, 0 none
    int province = 0;       // the selected entry's ENUMTYPE_PROVINCE
    int maritalStatus = -1;  // 0 married ... 5 single, -1 none chosen
    CString spouseFirstName, spouseLastName, spouseSin;
    CString spouseBirthDateText;
    // Filled by the check as it reads them.
    COleDateTime birthDate, spouseBirthDate;
};

bool IsMarriedOrCommonLawStatus(int maritalStatus);
// The checks in their order, the first failing one answered. The names
// are trimmed and the birth dates read on the way, as far as the checks
// got; the spouse is checked only for a married or common-law status.
WizardCheck CheckIdentityPage(IdentityPageValues& values);
// Where Next on a passed identification page goes: the dependants page
// for a province or territory, the forms page for a non-resident entry.
LRESULT IdentityPageNext(int provinceIndex);

// ---- coupling page
struct CouplePageValues {
    int choice = -1;  // 0 both returns together, 1 own return only, -1 none
    int spouseProvinceIndex = 0;
    int spouseProvince = 0;  // the selected entry's ENUMTYPE_PROVINCE
};
// Next on the coupling page: kWizardStay (with or without a message in
// `check`) or kWizardSheetOrder.
LRESULT CouplePageNext(const CouplePageValues& values, WizardCheck& check);

// ---- dependants page
struct DependantRowValues {
    CString firstName, lastName;
    CString birthDateText;
    int relationship = -1;
    int infirm = -1;
    CString netIncomeText;
    // Filled by the check.
    COleDateTime birthDate;
    double netIncome = 0.0;
};
constexpr int kWizardDependantRows = 12;
// Rows 1 to 12 in order (one name without the other, then the birth date
// of a named row), then every row's net income: a text that is not a
// number is refused naming its row, a negative amount gives 54030.
WizardCheck CheckDependantsPage(DependantRowValues (&rows)[kWizardDependantRows]);
// Back on the dependants page: the coupling page only for a taxpayer with a spouse.
LRESULT DependantsPageBack(int hasSpouse);
// The name a message gives a row's net income ("Net income of dependant 7").
CString DependantIncomeFieldName(int row);

// ---- forms page
// Finish: both workers-benefit boxes ticked asks 54157 (Yes/No); false
// (stay on the page) on No.
bool ConfirmFormOptionsFinish(int workersBenefitTaxpayer, int workersBenefitSpouse);
// The coupling page's choice at Finish (0 both returns together, 1 own
// return only). A taxpayer with a spouse who made no choice (the page is
// reached only by Back) is asked (54332): Yes 0, No 1, Cancel -1 (stay on
// the page). Without a spouse, or with a choice made, the choice as it is.
int CouplingChoiceOnFinish(int hasSpouse, int choice);

// ---- the answers the document builds the return from
struct FormOptionValues {
    int rrsp = 0, tuition = 0, transfer = 0, rental = 0;
    int rrspSpouse = 0, tuitionSpouse = 0, transferSpouse = 0, rentalSpouse = 0;
    int cwb = 0, cwbSpouse = 0;
};
void FillIdentityAnswers(const IdentityPageValues& values, NewReturnIdentityAnswers& out);
void FillCoupleAnswers(int choice, NewReturnCoupleAnswers& out);
void FillDependantAnswers(const DependantRowValues (&rows)[kWizardDependantRows], NewReturnDependantAnswers& out);
void FillFormOptions(const FormOptionValues& values, NewReturnFormOptions& out);
