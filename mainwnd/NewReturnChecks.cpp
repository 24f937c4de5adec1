#include "mainwnd/NewReturnChecks.h"

#include <string>

#include "platform/control/EditText.h"
#include "platform/control/NameCheck.h"
#include "platform/control/Prompt.h"
#include "platform/control/TextUtil.h"
#include "platform/forms/FormsInfo.h"

namespace {

constexpr int kLastProvinceIndex = 13;  // entries 1 to 13: provinces and territories
constexpr const char* kUntouchedSin = "000000000";

WizardCheck Fail(UINT message, int control) { return WizardCheck{message, control, CString()}; }

bool IsUntouchedOrBadSin(const CString& sin) { return sin.CompareNoCase(kUntouchedSin) == 0 || !CheckSIN(sin.c_str()); }

// Dependant r (0 based): "Please enter first name and last name for dependant r+1."
UINT DependantNamesMessage(int r) { return r == 0 ? 54014 : static_cast<UINT>(54016 + r - 1); }
// "The birthdate of dependant r+1 is invalid."
UINT DependantBirthDateMessage(int r) { return r == 0 ? 54015 : static_cast<UINT>(54000 + r - 1); }

}  // namespace

void ShowWizardCheck(const WizardCheck& check) {
    if (check.Passed()) return;
    if (check.argument.IsEmpty())
        AfxMessageBox(check.message, MB_OK);
    else
        AfxMessageBoxF(check.message, MB_OK, check.argument.c_str());
}

COleDateTime ReadWizardDate(const CString& text) {
    std::string s = text.c_str();
    for (char& c : s)
        if (c == '/') c = '-';
    COleDateTime date;
    date.SetStatus(COleDateTime::null);
    if (!ParseDateText(s, date)) date.SetStatus(COleDateTime::null);
    return date;
}

CString ShowWizardDate(const COleDateTime& date) {
    // The zero date is the pages' "nothing entered yet".
    if (date.GetStatus() != COleDateTime::valid || date.m_dt == 0.0) return CString();
    return CString(FormatDateText(date).c_str());
}

bool IsMarriedOrCommonLawStatus(int maritalStatus) { return maritalStatus == 0 || maritalStatus == 1; }

WizardCheck CheckIdentityPage(IdentityPageValues& v) {
    using namespace NewReturnIds;
    v.firstName.Trim();
    v.lastName.Trim();
    if (v.firstName.IsEmpty() || v.lastName.IsEmpty())
        return Fail(IDS_WIZ_NAMES_MISSING, v.firstName.IsEmpty() ? FirstName : LastName);
    if (!CheckName(v.firstName.c_str())) return Fail(IDS_WIZ_FIRST_NAME_INVALID, FirstName);
    if (!CheckName(v.lastName.c_str())) return Fail(IDS_WIZ_LAST_NAME_INVALID, LastName);
    if (IsUntouchedOrBadSin(v.sin)) return Fail(IDS_WIZ_SIN_INVALID, Sin);
    v.birthDate = ReadWizardDate(v.birthDateText);
    if (!ValidCOleDateTime(v.birthDate)) return Fail(IDS_WIZ_BIRTHDATE_INVALID, BirthDate);
    if (v.provinceIndex <= 0) return Fail(IDS_WIZ_PROVINCE_MISSING, Province);
    if (v.province == PROV_QC) return Fail(IDS_WIZ_QUEBEC, Province);
    if (v.maritalStatus == -1) return Fail(IDS_WIZ_MARITAL_MISSING, MaritalFirst);
    if (!IsMarriedOrCommonLawStatus(v.maritalStatus)) return WizardCheck{};

    v.spouseFirstName.Trim();
    v.spouseLastName.Trim();
    if (v.spouseFirstName.IsEmpty() || v.spouseLastName.IsEmpty())
        return Fail(IDS_WIZ_SPOUSE_NAMES_MISSING, v.spouseFirstName.IsEmpty() ? SpouseFirstName : SpouseLastName);
    if (!CheckSpouseName(v.spouseFirstName.c_str())) return Fail(IDS_WIZ_SPOUSE_FIRST_INVALID, SpouseFirstName);
    if (!CheckSpouseName(v.spouseLastName.c_str())) return Fail(IDS_WIZ_SPOUSE_LAST_INVALID, SpouseLastName);
    if (IsUntouchedOrBadSin(v.spouseSin)) return Fail(IDS_WIZ_SPOUSE_SIN_INVALID, SpouseSin);
    if (v.spouseSin.CompareNoCase(v.sin) == 0) return Fail(IDS_WIZ_SAME_SIN, SpouseSin);
    v.spouseBirthDate = ReadWizardDate(v.spouseBirthDateText);
    if (!ValidCOleDateTime(v.spouseBirthDate)) return Fail(IDS_WIZ_SPOUSE_BIRTHDATE_INVALID, SpouseBirthDate);
    return WizardCheck{};
}

LRESULT IdentityPageNext(int provinceIndex) {
    return provinceIndex <= kLastProvinceIndex ? IDD_NEWRETURN_DEPENDANTS : IDD_NEWRETURN_FORMS;
}

LRESULT CouplePageNext(const CouplePageValues& v, WizardCheck& check) {
    check = WizardCheck{};
    if (v.choice == 0) {
        if (v.spouseProvinceIndex <= 0) {
            check = Fail(IDS_WIZ_PROVINCE_MISSING, NewReturnIds::SpouseProvince);
            return kWizardStay;
        }
        if (v.spouseProvince == PROV_QC) {
            check = Fail(IDS_WIZ_QUEBEC, NewReturnIds::SpouseProvince);
            return kWizardStay;
        }
        return kWizardSheetOrder;
    }
    if (v.choice == 1) return kWizardSheetOrder;
    return kWizardStay;  // no choice yet: the page waits for one
}

CString DependantIncomeFieldName(int row) {
    CString name;
    name.Format("Net income of dependant %d", row + 1);
    return name;
}

WizardCheck CheckDependantsPage(DependantRowValues (&rows)[kWizardDependantRows]) {
    using namespace NewReturnIds;
    for (int r = 0; r < kWizardDependantRows; ++r) {
        DependantRowValues& row = rows[r];
        row.birthDate = ReadWizardDate(row.birthDateText);
        const bool first = !row.firstName.IsEmpty(), last = !row.lastName.IsEmpty();
        if (first != last) return Fail(DependantNamesMessage(r), first ? DependantLastName(r) : DependantFirstName(r));
        if (first && last && !ValidCOleDateTime(row.birthDate))
            return Fail(DependantBirthDateMessage(r), DependantBirthDate(r));
    }
    // Every row's income is read, named or not; a text that is no number
    // is refused rather than taken as 0.
    for (int r = 0; r < kWizardDependantRows; ++r) {
        double value = 0.0;
        if (!ParseNumberText(rows[r].netIncomeText.c_str(), value))
            return WizardCheck{IDS_FIELD_NEEDS_NUMBER, DependantNetIncome(r), DependantIncomeFieldName(r)};
        rows[r].netIncome = value;
    }
    for (int r = 0; r < kWizardDependantRows; ++r)
        if (rows[r].netIncome < 0.0) return Fail(IDS_WIZ_DEPENDANT_INCOME_NEGATIVE, DependantNetIncome(r));
    return WizardCheck{};
}

LRESULT DependantsPageBack(int hasSpouse) { return hasSpouse == 0 ? IDD_NEWRETURN_IDENTITY : IDD_NEWRETURN_COUPLE; }

bool ConfirmFormOptionsFinish(int cwb, int cwbSpouse) {
    if (!cwb || !cwbSpouse) return true;
    return AfxMessageBox(IDS_WIZ_COUPLE_WORKERS_BENEFIT, MB_YESNO | MB_ICONQUESTION) != IDNO;
}

int CouplingChoiceOnFinish(int hasSpouse, int choice) {
    if (!hasSpouse || choice == 0 || choice == 1) return choice;
    switch (AfxMessageBox(IDS_WIZ_COUPLE_OR_OWN, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES: return 0;
        case IDNO: return 1;
        default: return -1;
    }
}

void FillIdentityAnswers(const IdentityPageValues& v, NewReturnIdentityAnswers& out) {
    out.firstName = v.firstName;
    out.lastName = v.lastName;
    out.sin = v.sin;
    out.birthDate = v.birthDate;
    out.maritalStatus = v.maritalStatus;
    out.spouseFirstName = v.spouseFirstName;
    out.spouseLastName = v.spouseLastName;
    out.spouseSin = v.spouseSin;
    out.spouseBirthDate = v.spouseBirthDate;
}

void FillCoupleAnswers(int choice, NewReturnCoupleAnswers& out) { out.ownReturnOnly = choice == 0 ? 0 : 1; }

void FillDependantAnswers(const DependantRowValues (&rows)[kWizardDependantRows], NewReturnDependantAnswers& out) {
    static_assert(kWizardDependantRows == _DependantInfoStruct::kMaxSlots);
    for (int r = 0; r < kWizardDependantRows; ++r) {
        NewReturnDependantRow& d = out.rows[r];
        d.firstName = rows[r].firstName;
        d.lastName = rows[r].lastName;
        d.birthDate = rows[r].birthDate;
        d.relationship = rows[r].relationship < 0 ? DEPREL_NONE : rows[r].relationship;
        d.netIncome = rows[r].netIncome;
        d.infirm = rows[r].infirm < 0 ? DEPINFIRM_NO_ANSWER : rows[r].infirm;
    }
}

void FillFormOptions(const FormOptionValues& v, NewReturnFormOptions& out) {
    // The return is built from the taxpayer's column only.
    out.rrspContribution = v.rrsp;
    out.transferFromSpouse = v.transfer;
    out.tuition = v.tuition;
    out.rentalIncome = v.rental;
    out.workersBenefit = v.cwb;
}
