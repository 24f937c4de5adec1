// What the rest of the system asks of a person's return: identity, a few
// T1 amounts and flags, the kinds of self-employment income and counts of
// statement forms.

#include <algorithm>

#include "model/FormFieldAccess.h"
#include "model/IndividualTaxData2004.h"
#include "model/Section216Fields.h"
#include "platform/forms/FormTypes.h"
#include "platform/control/StringTable.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormsInfo.h"

using namespace FormFieldAccess;

namespace {
constexpr UINT IDS_NO_RETURN_OPENED = 54027;
constexpr UINT IDS_SUMMARY_REFUND = 54028;
constexpr UINT IDS_SUMMARY_BALANCE_DUE = 54029;

// Fields of forms whose ids no header names.
constexpr DWORD kSch5Line303 = 30300;  // the spouse amount of Schedule 5
constexpr DWORD kT1032ElectedSplit = 4, kT1032Election = 10;

constexpr int kStatusAmended = 2;
constexpr int kStatusPostBankrupt = 4;
constexpr int kStatusNoEmail = 10;
constexpr int kStatusSch5Line303 = 303;
constexpr int kSetMultiYearFiling = 3;
constexpr int kSetT1032Election = 10322;
constexpr int kSetT1032Split = 10321;

bool Present(double v) { return v >= 0.009 || v <= -0.009; }

}  // namespace

CTaxData_Form* CIndividualTaxData2004::FindSingleForm(int type) const {
    if (const FormTypeIndex* index = IndexOfFormType(type))
        return index->count == 1 ? index->first->form : nullptr;
    CTaxData_Form* found = nullptr;
    for (const auto& e : m_forms) {
        if (e->formType != type) continue;
        if (found) return nullptr;
        found = e->form;
    }
    return found;
}

// ---- identity

void CIndividualTaxData2004::GetFirstName(CString& out) const {
    out = m_province == kProvinceSection216Return ? Text(FindSingleForm(kFormT1159), T1159Field::FirstName)
                                                 : Text(FindSingleForm(kFormT1), T1F::FirstName);
}

void CIndividualTaxData2004::GetLastName(CString& out) const {
    out = m_province == kProvinceSection216Return ? Text(FindSingleForm(kFormT1159), T1159Field::LastName)
                                                 : Text(FindSingleForm(kFormT1), T1F::LastName);
}

void CIndividualTaxData2004::GetSIN(CString& out) const {
    out = m_province == kProvinceSection216Return ? CString() : Text(FindSingleForm(kFormT1), T1F::SIN);
}

void CIndividualTaxData2004::GetBirthDate(COleDateTime& out) const { out = Date(FindSingleForm(kFormT1), T1F::BirthDate); }

bool CIndividualTaxData2004::GetSpouseSIN(CString& out) const {
    out = Text(FindSingleForm(kFormT1), T1F::SpouseSIN);
    return true;
}

bool CIndividualTaxData2004::GetSpouseFirstName(CString& out) const {
    out = Text(FindSingleForm(kFormT1), T1F::SpouseFirstName);
    return true;
}

bool CIndividualTaxData2004::GetSpouseLastName(CString& out) const {
    out = Text(FindSingleForm(kFormT1), T1F::SpouseLastName);
    return true;
}

void CIndividualTaxData2004::GetSpouseBirthDate(COleDateTime& out) const {
    out = Date(FindSingleForm(kFormT1), T1F::SpouseBirthDate);
}

void CIndividualTaxData2004::SplitName(CString& first, CString& rest) const {
    if (auto* t1 = dynamic_cast<const TaxData_T1New*>(FindSingleForm(kFormT1))) {
        t1->SplitFirstName(first, rest);
        return;
    }
    first.Empty();
    rest.Empty();
}

void CIndividualTaxData2004::GetFilingIdentity(CString& sin, CString& first, CString& rest, CString& lastName,
                                               CString& email, COleDateTime& birthDate, double& line483) const {
    const CTaxData_Form* t1 = FindSingleForm(kFormT1);
    sin = Text(t1, T1F::SIN);
    SplitAtLastBlank(Text(t1, T1F::FirstName), first, rest);
    lastName = Text(t1, T1F::LastName);
    email = Text(t1, T1F::Email);
    birthDate = Date(t1, T1F::BirthDate);
    GetT1Amount(483, line483);
}

CTaxData_Form* CIndividualTaxData2004::GetMainForm() const {
    return FindSingleForm(m_province == kProvinceSection216Return ? kFormT1159 : kFormT1);
}

CTaxData_Form* CIndividualTaxData2004::GetT1013Form() const { return FindSingleForm(kFormT1013); }
CTaxData_Form* CIndividualTaxData2004::GetT2203Form() const { return FindSingleForm(kFormT2203); }

// ---- status and amounts

void CIndividualTaxData2004::GetT1Amount(int lineCode, double& out) const {
    switch (lineCode) {
    case 150: case 236: case 260: case 367: case 483: case 484: case 485: break;
    default: return;
    }
    // The T1 keeps its lines under their five-digit codes; a line this
    // year's T1 does not carry leaves the answer as it was.
    auto* t1 = dynamic_cast<const CFieldForm*>(FindSingleForm(kFormT1));
    if (!t1) return;
    // Line 483 is the difference of the return: the balance owing as a
    // positive amount, the refund as a negative one.
    if (lineCode == 483) {
        out = t1->GetAmount(48500) - t1->GetAmount(48400);
        return;
    }
    const int line = lineCode * 100;
    if (t1->HasLine(line)) out = t1->GetLineAmount(line);
}

void CIndividualTaxData2004::GetStatusValue(int code, int& out) const {
    const CTaxData_Form* t1 = FindSingleForm(kFormT1);
    switch (code) {
    case kStatusAmended: out = Number(t1, T1F::Amended) != 0 ? 1 : 0; break;
    case kStatusPostBankrupt: out = Number(t1, T1F::PostBankrupt) != 0 ? 1 : 0; break;
    case kStatusNoEmail: out = Text(t1, T1F::Email).IsEmpty() ? 1 : 0; break;
    case kStatusSch5Line303:
        if (const CTaxData_Form* sch5 = FindSingleForm(kFormSch5)) out = static_cast<int>(Amount(sch5, kSch5Line303));
        break;
    default: break;
    }
}

void CIndividualTaxData2004::SetStatusValue(int code, int flag, double value) {
    switch (code) {
    case kSetMultiYearFiling: PutNumber(FindSingleForm(kFormT1), T1F::MultiYearFiling, flag != 0 ? 1 : 0); break;
    case kSetT1032Election: PutNumber(FindSingleForm(kFormT1032), kT1032Election, flag != 0 ? 1 : 0); break;
    case kSetT1032Split: PutAmount(FindSingleForm(kFormT1032), kT1032ElectedSplit, value); break;
    default: break;
    }
}

bool CIndividualTaxData2004::GetDisabilityMark() const {
    return Number(FindSingleForm(kFormT1), T1F::DisabilityClaim) != 0;
}

void CIndividualTaxData2004::GetSummaryText(CString& out) const {
    if (m_province == kProvinceSection216Return) {
        out.Empty();
        return;
    }
    if (!FindSingleForm(kFormT1)) {
        out = LoadString(IDS_NO_RETURN_OPENED);
        return;
    }
    double total = 0, net = 0, taxable = 0, refund = 0, owing = 0;
    GetT1Amount(150, total);
    GetT1Amount(236, net);
    GetT1Amount(260, taxable);
    GetT1Amount(484, refund);
    GetT1Amount(485, owing);
    out = owing >= 0.009 ? FormatMessageId(IDS_SUMMARY_BALANCE_DUE, total, net, taxable, owing)
                         : FormatMessageId(IDS_SUMMARY_REFUND, total, net, taxable, refund);
}

// ---- kinds of income and counts

namespace {
// Kinds of a T2125's statement (its kind choice).
constexpr LONG kT2125Business = 0;
constexpr LONG kT2125Professional = 1;
}  // namespace

namespace {
// A T5013 reporting income of a kind, through the partnership's query.
template <class List>
bool AnyT5013(const List& forms, int (CTaxData_T5013::*reports)()) {
    return std::any_of(forms.begin(), forms.end(), [&](const auto& e) {
        auto* t5013 = e->formType == kFormT5013 ? dynamic_cast<CTaxData_T5013*>(e->form) : nullptr;
        return t5013 && (t5013->*reports)() > 0;
    });
}

template <class List>
bool AnyT2125OfKind(const List& forms, LONG kind) {
    return std::any_of(forms.begin(), forms.end(), [&](const auto& e) {
        return e->formType == kFormT2125 && e->form && NumberNamed(e->form, "Kind") == kind;
    });
}
}  // namespace

bool CIndividualTaxData2004::HasRentalIncome() const { return HasForm(kFormT776) || AnyT5013(m_forms, &CTaxData_T5013::HaveRentalIncome); }

bool CIndividualTaxData2004::HasBusinessIncome() const {
    return AnyT2125OfKind(m_forms, kT2125Business) || AnyT5013(m_forms, &CTaxData_T5013::HaveBusinessIncome);
}

bool CIndividualTaxData2004::HasProfessionalIncome() const {
    return AnyT2125OfKind(m_forms, kT2125Professional) || AnyT5013(m_forms, &CTaxData_T5013::HaveProfessionalIncome);
}

bool CIndividualTaxData2004::HasCommissionIncome() const {
    return HasForm(kFormT2125Commission) || AnyT5013(m_forms, &CTaxData_T5013::HaveCommissionIncome);
}

bool CIndividualTaxData2004::HasFarmingIncome() const {
    return HasForm(kFormT2042) || HasForm(kFormT1163) || HasForm(kFormT1273) || AnyT5013(m_forms, &CTaxData_T5013::HaveFarmIncome);
}

bool CIndividualTaxData2004::HasFishingIncome() const { return HasForm(kFormT2121) || AnyT5013(m_forms, &CTaxData_T5013::HaveFishIncome); }

namespace {
int T5013Records(const STRUCT_FORM_ITEM& e) {
    auto* t5013 = e.formType == kFormT5013 ? dynamic_cast<CTaxData_T5013*>(e.form) : nullptr;
    return t5013 ? t5013->GetCountOfSFDForms() : 0;
}
}  // namespace

int CIndividualTaxData2004::GetBusinessFormCount() const {
    int count = 0;
    for (const auto& e : m_forms) {
        switch (e->formType) {
        case 15: case 19: case 21: case 22: case 33: case 51: case 109: case 125: case 131: ++count; break;
        default: count += T5013Records(*e); break;
        }
    }
    return count;
}

int CIndividualTaxData2004::GetSFDRecordCount() const {
    int count = 0;
    for (const auto& e : m_forms) {
        if (e->formType == kFormT5013)
            count += T5013Records(*e);
        else if (e->formType == kFormT1273)
            count += 2;  // its AgriStability and farming statements
        else if (IsSFDForm(e->formType))
            ++count;
    }
    return count;
}

namespace {
// Months of 2019 in which CPP contributions count, before the age limits:
// the months not excluded, up to the month of death in 2019.
int MonthsBeforeAgeRules(const TaxData_T1New& t1, int excludedMonths) {
    int months = 12 - excludedMonths;
    const COleDateTime death = t1.GetDate(T1F::DeceasedDate);
    const int lastMonth = death.IsValid() && death.GetYear() == 2019 ? death.GetMonth() : 12;
    return std::min(months, lastMonth);
}
}  // namespace

int CIndividualTaxData2004::GetCPPMonths(int, int excludedMonths) const {
    auto* t1 = dynamic_cast<const TaxData_T1New*>(FindSingleForm(kFormT1));
    if (!t1) return 0;
    const int age = t1->GetAge();
    if (age < 18 || age > 70) return 0;
    int months = MonthsBeforeAgeRules(*t1, excludedMonths);
    // Contributions start the month after the 18th birthday and end in
    // the month of the 70th.
    if (age == 18) months = std::min(months, 12 - t1->GetBirthMonth());
    if (age == 70) months = std::min(months, t1->GetBirthMonth());
    return std::clamp(months, 0, 12);
}

int CIndividualTaxData2004::GetCPPMonthsFromAge18(int, int excludedMonths) const {
    auto* t1 = dynamic_cast<const TaxData_T1New*>(FindSingleForm(kFormT1));
    if (!t1) return 0;
    const int age = t1->GetAge();
    if (age < 18) return 0;
    int months = MonthsBeforeAgeRules(*t1, excludedMonths);
    if (age == 18) months = std::min(months, 12 - t1->GetBirthMonth());
    return months;
}
