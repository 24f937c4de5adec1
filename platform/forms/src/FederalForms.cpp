#include "platform/forms/FederalForms.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/control/Prompt.h"
#include "platform/fedcalc/Money.h"
#include "platform/forms/FormTables.h"
#include "platform/forms/T1CalcFields.h"

namespace {

constexpr int kTaxYear = 2019;

// Age reached in the tax year, as the CRA counts it on 31 December.
int AgeAtYearEnd(const COleDateTime& birth) {
    if (birth.GetStatus() != COleDateTime::valid)
        return -1;
    const int year = birth.GetYear();
    return year < 0 ? -1 : kTaxYear - year;
}

bool IsSet(const COleDateTime& d) { return d.GetStatus() == COleDateTime::valid; }

bool Present(double amount) { return fedcalc::isPresent(amount); }

}  // namespace

TaxData_T1New::TaxData_T1New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1()) {}

void TaxData_T1New::AdoptNetCapitalLossClaimFromLine() {
    if (GetFlag(T1C::NetCapitalLossClaimApart))
        return;
    if (!fedcalc::isPresent(GetAmount(T1F::NetCapitalLossesClaim)) && fedcalc::isPresent(GetAmount(25300)))
        SetAmount(T1F::NetCapitalLossesClaim, GetAmount(25300));
    SetFlag(T1C::NetCapitalLossClaimApart, true);
}

void TaxData_T1New::ChangeToNewYearData(bool keepValues) {
    AdoptNetCapitalLossClaimFromLine();
    CFieldForm::ChangeToNewYearData(keepValues);
}

int TaxData_T1New::Warning() {
    const double unclaimed = GetAmount(T1C::NetCapitalLossesUnclaimed);
    if (!fedcalc::isPositive(unclaimed))
        return 1;
    CString claimed, typed, carried;
    claimed.Format("%.2f", GetAmount(25300));
    typed.Format("%.2f", GetAmount(T1F::NetCapitalLossesClaim));
    carried.Format("%.2f", unclaimed);
    return AfxMessageBoxF(62913, MB_OKCANCEL | MB_ICONQUESTION, static_cast<const char*>(claimed),
                          static_cast<const char*>(typed), static_cast<const char*>(carried)) == IDOK
               ? 1
               : 0;
}

bool TaxData_T1New::DateInTaxYear(DWORD field) const {
    const COleDateTime d = GetDate(field);
    return IsSet(d) && d.GetYear() == kTaxYear;
}

bool TaxData_T1New::HasSpouse() const {
    const LONG status = GetInt(T1F::MaritalStatus);
    return status == MARITAL_MARRIED || status == MARITAL_COMMON_LAW;
}

bool TaxData_T1New::HasMaritalChange() const { return DateInTaxYear(T1F::MaritalChangeDate); }

bool TaxData_T1New::IsWidowedInTaxYear() const {
    return GetInt(T1F::MaritalStatus) == MARITAL_WIDOWED && HasMaritalChange();
}

// A spouse who died in the year can still be claimed for.
bool TaxData_T1New::CanClaimSpouse() const { return HasSpouse() || IsWidowedInTaxYear(); }

bool TaxData_T1New::HasSelfEmploymentIncome() const {
    for (DWORD line : {13500u, 13700u, 13900u, 14100u, 14300u})
        if (Present(GetAmount(line)))
            return true;
    return Present(GetAmount(T1F::OtherNetIncome));
}

int TaxData_T1New::AgeFrom(DWORD field, AgeOfDate& known) const {
    const COleDateTime birth = GetDate(field);
    // Any date that is not valid gives no age, whatever its value.
    const bool same = birth.GetStatus() == known.status &&
                      (birth.GetStatus() != COleDateTime::valid || birth.m_dt == known.date);
    if (!same) known = {birth.m_dt, birth.GetStatus(), AgeAtYearEnd(birth)};
    return known.age;
}

int TaxData_T1New::GetAge() const { return AgeFrom(T1F::BirthDate, m_age); }
int TaxData_T1New::GetSpouseAge() const { return AgeFrom(T1F::SpouseBirthDate, m_spouseAge); }

int TaxData_T1New::GetBirthMonth() const {
    const COleDateTime d = GetDate(T1F::BirthDate);
    return IsSet(d) ? d.GetMonth() : 0;
}

bool TaxData_T1New::IsAgeNotUnder65() const { return GetAge() >= 65; }
bool TaxData_T1New::IsAgeUnder18() const {
    const int age = GetAge();
    return age >= 0 && age < 18;
}
bool TaxData_T1New::IsSpouseAgeNotUnder18() const { return GetSpouseAge() >= 18; }
bool TaxData_T1New::IsSpouseAgeNotUnder65() const { return GetSpouseAge() >= 65; }

bool TaxData_T1New::IsBankrupt() const { return DateInTaxYear(T1F::BankruptcyDate); }
bool TaxData_T1New::IsPostBankrupt() const { return GetFlag(T1F::PostBankrupt); }

bool TaxData_T1New::IsDeceased() const { return IsSet(GetDate(T1F::DeceasedDate)); }
bool TaxData_T1New::KnowDeceasedDate() const { return IsSet(GetDate(T1F::DeceasedDate)); }
bool TaxData_T1New::IsDeceasedForZedevReporting() const { return DateInTaxYear(T1F::DeceasedDate); }

bool TaxData_T1New::IsEmmigrant() const { return DateInTaxYear(T1F::DepartureDate); }
bool TaxData_T1New::IsImmigrant() const { return DateInTaxYear(T1F::EntryDate); }
bool TaxData_T1New::IsSpouseImmigrant() const { return GetFlag(T1F::SpouseImmigrant); }
bool TaxData_T1New::shouldProrateAsImmigrant() const { return IsImmigrant() || IsEmmigrant(); }

// The credits leave no federal tax to reduce: more credits would change nothing.
bool TaxData_T1New::IsNonRefTaxCreditAllUsed() const { return GetAmount(35000) > GetAmount(40400) - 0.009; }

bool TaxData_T1New::canClaimSch2() const { return CanClaimSpouse(); }
bool TaxData_T1New::canClaimT1032() const { return HasSpouse(); }

// Form CPT30 (stop or restart CPP contributions) is for employees aged 65 to
// 69 outside Quebec.
bool TaxData_T1New::isCPT30AnswerNeeded() const {
    const int age = GetAge();
    return age >= 65 && age < 70 && Present(GetAmount(10100)) && GetInt(T1F::Province) != 11;
}

// Field 372 elects to stop contributing; field 374 revokes an earlier
// election, which cannot go with a new one.
bool TaxData_T1New::isField372Allowed(int) const { return isCPT30AnswerNeeded(); }
bool TaxData_T1New::isField374Allowed(int field372) const { return isCPT30AnswerNeeded() && field372 != 1; }

// Climate action incentive 2019 (Schedule 14): residents of Alberta,
// Saskatchewan, Manitoba or Ontario on 31 December 2019, 18 or older or
// with a spouse; not for a deceased person or an emigrant.
bool TaxData_T1New::isEligibleForSch14() const {
    const LONG p = GetInt(T1F::Province);
    if (p != 1 && p != 3 && p != 9 && p != 12)
        return false;
    if (IsDeceased() || IsEmmigrant())
        return false;
    return GetAge() >= 18 || HasSpouse();
}

// The bankrupt's return for the part of 2019 it covers: before the
// bankruptcy date, or from that date on for the post-bankruptcy return.
// A person who was not bankrupt in 2019 has the whole year, so the
// amounts prorated by these days stay whole.
int TaxData_T1New::GetBankruptDaysInTaxYear() const {
    const int daysInYear = IsLeapYear(kTaxYear) ? 366 : 365;
    if (!IsBankrupt())
        return daysInYear;
    const int dayOfYear = GetDate(T1F::BankruptcyDate).GetDayOfYear();
    return IsPostBankrupt() ? daysInYear - dayOfYear + 1 : dayOfYear - 1;
}

int TaxData_T1New::GetBankruptMonthsInTaxYear() const {
    if (!IsBankrupt())
        return 12;
    const int month = GetDate(T1F::BankruptcyDate).GetMonth();
    return IsPostBankrupt() ? 12 - month + 1 : month - 1;
}

void SplitAtLastBlank(const CString& text, CString& first, CString& rest) {
    const int blank = text.ReverseFind(' ');
    if (blank < 0 || blank == text.GetLength() - 1) {
        first = text;
        rest.Empty();
        return;
    }
    first = text.Left(blank);
    rest = text.Mid(blank + 1);
}

void TaxData_T1New::SplitFirstName(CString& given, CString& rest) const {
    CString name = GetText(T1F::FirstName);
    name.Trim();
    SplitAtLastBlank(name, given, rest);
}

void TaxData_T1New::ConstructFullName(CString& name) const {
    std::string full = TextRef(T1F::FirstName).str();
    if (const CString& initial = TextRef(T1F::Initial); !initial.IsEmpty())
        full.append(" ").append(initial.str());
    if (const CString& last = TextRef(T1F::LastName); !last.IsEmpty()) {
        if (!full.empty()) full += ' ';
        full += last.str();
    }
    name = CString(std::move(full));
}

// Style 0: one line, parts separated by ", "; any other style: one part a line.
void TaxData_T1New::GetFullAddressWithoutPostcode(int style, CString& address) const {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const char* separator = style == 0 ? ", " : "\n";
    std::string out;
    for (DWORD field : {T1F::CareOf, T1F::Address, T1F::POBox, T1F::RuralRoute, T1F::City, T1F::MailProvince}) {
        std::string_view part = TextRef(field).str();
        const size_t first = part.find_first_not_of(kBlanks);
        if (first == std::string_view::npos)
            continue;
        part = part.substr(first, part.find_last_not_of(kBlanks) - first + 1);
        if (!out.empty())
            out += separator;
        if (field == T1F::CareOf)
            out += "c/o ";
        else if (field == T1F::POBox)
            out += "PO Box ";
        else if (field == T1F::RuralRoute)
            out += "RR ";
        out += part;
    }
    address = CString(std::move(out));
}

void TaxData_T1New::clearSpouseInfo() {
    for (DWORD field : {T1F::SpouseFirstName, T1F::SpouseLastName, T1F::SpouseSIN, T1F::SpouseBirthDate, T1F::SpouseNetIncome,
                        T1F::SpouseUCCB, T1F::SpouseUCCBRepayment, T1F::SpouseSelfEmployed, T1F::SpouseImmigrant,
                        T1F::SpouseTaxableIncome})
        ClearField(field);
}

int TaxData_T1New::SyncWithSpouseMailingAddr(const TaxData_T1New* other) {
    if (!other || other == this)
        return 1;
    for (DWORD field : {T1F::CareOf, T1F::Address, T1F::POBox, T1F::RuralRoute, T1F::City, T1F::MailProvince, T1F::PostalCode})
        SetText(field, other->GetText(field));
    return 0;
}

TaxData_Sch1_Old::TaxData_Sch1_Old(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch1Old()) {}
TaxData_Sch2::TaxData_Sch2(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch2()) {}
CTaxData_Schedule_3::CTaxData_Schedule_3(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch3()) {}
TaxData_Sch4::TaxData_Sch4(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch4()) {}
TaxData_Sch5::TaxData_Sch5(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch5()) {}
TaxData_Sch7::TaxData_Sch7(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch7()) {}
TaxData_Sch8::TaxData_Sch8(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch8Old()) {}
TaxData_Sch9::TaxData_Sch9(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch9()) {}
CTaxData_Schedule_10::CTaxData_Schedule_10(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch10()) {}
TaxData_Sch11::TaxData_Sch11(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch11()) {}
CTaxData_T776::CTaxData_T776(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT776()) { SetDisplayNameField(1); }
TaxData_T778New::TaxData_T778New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT778()) {}
TaxData_T929New::TaxData_T929New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT929()) {}
CTaxData_T1163::CTaxData_T1163(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1163()) { SetDisplayNameField(1); }
TaxData_T1172New::TaxData_T1172New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1172()) {}
TaxData_T1212New::TaxData_T1212New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1212()) {}
TaxData_T2038New::TaxData_T2038New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2038()) {}
CTaxData_T2042::CTaxData_T2042(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2042()) { SetDisplayNameField(1); }
CTaxData_T2124::CTaxData_T2124(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2124()) { SetDisplayNameField(1); }
TaxData_T2204_New::TaxData_T2204_New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2204()) {}
CTaxData_GST370::CTaxData_GST370(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsGST370()) { SetDisplayNameField(1); }
TaxData_T1206New::TaxData_T1206New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1206()) {}
TaxData_T626_New::TaxData_T626_New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT626()) { SetDisplayNameField(1); }
TaxData_T691New::TaxData_T691New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT691()) {}
TaxData_T936New::TaxData_T936New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT936()) {}
CTaxData_T2036::CTaxData_T2036(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2036()) { SetDisplayNameField(1); }
TaxData_T2209_2036::TaxData_T2209_2036(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2209()) { SetDisplayNameField(1); }
TaxData_T2017New::TaxData_T2017New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2017()) {}
CTaxData_T5013::CTaxData_T5013(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT5013()) {
    SetDisplayNameField(T5013F::PartnershipName);
    for (int block = 0; block < T5013F::kBlocks; ++block)
        SetInt(T5013F::PartnershipKind, T5013F::KindNone, block);
}
TaxData_T1ANew::TaxData_T1ANew(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1A()) {}
TaxData_T657New::TaxData_T657New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT657()) {}
CTaxData_T2222::CTaxData_T2222(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2222()) {}
CTaxData_T2121::CTaxData_T2121(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2121()) { SetDisplayNameField(1); }
CTaxData_T1DD::CTaxData_T1DD(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1DD()) {}
CTaxData_RC71::CTaxData_RC71(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsRC71()) { SetDisplayNameField(1); }
CTaxData_T5004::CTaxData_T5004(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT5004()) {}
TaxData_CPT20_New::TaxData_CPT20_New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsCPT20()) {}
TaxData_T777New::TaxData_T777New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT777()) { SetDisplayNameField(1); }
CTaxData_T1219::CTaxData_T1219(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1219()) {}
TaxData_TL2_New::TaxData_TL2_New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsTL2()) { SetDisplayNameField(1); }
TaxData_T1KSNew::TaxData_T1KSNew(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1KS()) {}
TaxData_T183New::TaxData_T183New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT183()) {}
CTaxData_T1153::CTaxData_T1153(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1153()) {}
TaxData_T1135New::TaxData_T1135New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1135()) {}
CTaxData_T1M::CTaxData_T1M(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1M()) {}
CTaxData_T1223::CTaxData_T1223(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1223()) {}
TaxData_T746New::TaxData_T746New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT746()) {}
CTaxData_T1229::CTaxData_T1229(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1229()) {}
CTaxData_T1273::CTaxData_T1273(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1273()) { SetDisplayNameField(1); }
CTaxData_T1170::CTaxData_T1170(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1170()) {}
CTaxData_T1ADJ::CTaxData_T1ADJ(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1ADJ()) {}
TaxData_T1013New::TaxData_T1013New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1013()) {}
TaxData_T1032_New::TaxData_T1032_New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1032()) {}
TaxData_Sch6::TaxData_Sch6(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch6()) {}
CTaxData_T2205::CTaxData_T2205(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2205()) { SetDisplayNameField(1); }
TaxData_T2125_New::TaxData_T2125_New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2125()) { SetDisplayNameField(1); }
TaxData_RC267New::TaxData_RC267New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsRC267()) {}
TaxData_RC268New::TaxData_RC268New(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsRC268()) {}
TaxData_RC269::TaxData_RC269(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsRC269()) {}
TaxData_Sch13::TaxData_Sch13(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch13()) {}
TaxData_RC359::TaxData_RC359(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsRC359()) {}
TaxData_T2091::TaxData_T2091(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2091()) { SetDisplayNameField(1); }
TaxData_RC381::TaxData_RC381(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsRC381()) {}
TaxData_RC383::TaxData_RC383(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsRC383()) {}
TaxData_Sch8_14::TaxData_Sch8_14(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch8()) {}
TaxData_Sch1A::TaxData_Sch1A(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch1A()) {}
TaxData_T2203::TaxData_T2203(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT2203()) {}
TaxData_Sch12_2016::TaxData_Sch12_2016(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch12()) {}
TaxData_T1159::TaxData_T1159(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT1159()) {}
TaxData_Sch14::TaxData_Sch14(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSch14()) {}
TaxData_SchA_B::TaxData_SchA_B(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSchAB()) {}
TaxData_SchC::TaxData_SchC(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsSchC()) {}
TaxData_T90::TaxData_T90(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT90()) {}
TaxData_T224::TaxData_T224(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT224()) {}
TaxData_T225::TaxData_T225(WORD type) : CFieldForm(TAXOBJ_FORM, type, FieldsT225()) {}
// The debit agreement must name an amount, a date and a complete bank account.
int TaxData_T183New::ValidatePAD(BYTE, CStringList& messages) {
    const size_t before = messages.size();
    const auto digits = [](const CString& text, int minLength, int maxLength) {
        if (text.GetLength() < minLength || text.GetLength() > maxLength)
            return false;
        for (char c : text.str())
            if (c < '0' || c > '9')
                return false;
        return true;
    };
    if (GetAmount(T183F::PadAmount) < 0.009)
        messages.push_back("Enter the amount of the pre-authorized debit.");
    if (GetDate(T183F::PadDate).GetStatus() != COleDateTime::valid)
        messages.push_back("Enter the date of the pre-authorized debit.");
    if (!digits(GetText(T183F::PadBranch), 5, 5))
        messages.push_back("The branch number must have 5 digits.");
    if (!digits(GetText(T183F::PadInstitution), 3, 3))
        messages.push_back("The institution number must have 3 digits.");
    if (!digits(GetText(T183F::PadAccount), 1, 12))
        messages.push_back("The account number must have 1 to 12 digits.");
    return static_cast<int>(messages.size() - before);
}

CString TaxData_T183New::getDCN() { return GetText(T183F::DCN); }

void TaxData_T1KSNew::resetT1Part() {
    for (const FieldDef& f : GetFieldTable().Fields())
        if (f.line != 0 || (f.id >= T1KSF::Province && f.id <= T1KSF::TaxYear))
            ClearField(f.id);
}

void TaxData_T1KSNew::TakeT1Lines(const TaxData_T1New& t1) {
    for (const FieldDef& f : t1.GetFieldTable().Fields()) {
        if (f.line == 0 || !HasLine(f.line))
            continue;
        if (f.kind == FieldKind::Amount)
            SetAmount(f.id, t1.GetAmount(f.id));
        else if (f.kind == FieldKind::Integer)
            SetInt(f.id, t1.GetInt(f.id));
    }
}

bool CTaxData_Schedule_3::AllocateMoreEquityEntries(int count) {
    const LONG used = std::max<LONG>(0, GetInt(Sch3F::EquityCount));
    const LONG wanted = used + std::max(0, count);
    SetInt(Sch3F::EquityCount, std::min<LONG>(wanted, Sch3F::kEquityRows));
    return wanted <= Sch3F::kEquityRows;
}

// Both spouses claim for the same children: the other's list and expenses
// are taken over.
int TaxData_T778New::SyncWithSpouseT778(TaxData_T778New* other) {
    if (!other || other == this)
        return 1;
    SyncSharedData(other);
    return 0;
}

int CTaxData_T5013::CountBlocksOfKind(LONG kind) const {
    int count = 0;
    for (int block = 0; block < T5013F::kBlocks; ++block)
        if (GetInt(T5013F::PartnershipKind, block) == kind)
            ++count;
    return count;
}

int CTaxData_T5013::HaveRentalIncome() { return CountBlocksOfKind(T5013F::KindRental); }
int CTaxData_T5013::HaveBusinessIncome() { return CountBlocksOfKind(T5013F::KindBusiness); }
int CTaxData_T5013::HaveProfessionalIncome() { return CountBlocksOfKind(T5013F::KindProfessional); }
int CTaxData_T5013::HaveFarmIncome() { return CountBlocksOfKind(T5013F::KindFarming); }
int CTaxData_T5013::HaveCommissionIncome() { return CountBlocksOfKind(T5013F::KindCommission); }
int CTaxData_T5013::HaveFishIncome() { return CountBlocksOfKind(T5013F::KindFishing); }

// A block in use is one statement of selected financial data.
bool CTaxData_T5013::IsThisSFD(int index) {
    if (index < 0 || index >= T5013F::kBlocks)
        return false;
    const LONG kind = GetInt(T5013F::PartnershipKind, index);
    return kind >= T5013F::KindRental && kind <= T5013F::KindFishing;
}

int CTaxData_T5013::GetCountOfSFDForms() {
    int count = 0;
    for (int block = 0; block < T5013F::kBlocks; ++block)
        if (IsThisSFD(block))
            ++count;
    return count;
}

int CTaxData_T5013::GetCountOfBarcodeSFDForms() { return GetCountOfSFDForms(); }

// The blocks' net incomes, losses left out.
double CTaxData_T5013::GetTotalNonLossNetIncome() {
    double total = 0.0;
    for (int block = 0; block < T5013F::kBlocks; ++block) {
        const double net = GetAmount(T5013F::NetIncome, block);
        if (IsThisSFD(block) && net > 0.0)
            total += net;
    }
    return total;
}

bool TaxData_CPT20_New::hadElectedIncomeToPayCPP() { return GetInt(CPT20F::Elected) == 1; }
bool TaxData_CPT20_New::hadElectedF399IncomeToPayCPP() { return GetInt(CPT20F::ElectedF399) == 1; }

void TaxData_CPT20_New::clearEntry() {
    for (DWORD field : {CPT20F::EntryPensionable, CPT20F::EntryBox16, CPT20F::EntryBox17})
        ClearField(field);
}

// Entries are numbered 1 to 6 on the form; any other number is ignored.
void TaxData_CPT20_New::setEntryN(int entry, double pensionable, double box16, double box17) {
    if (entry < 1 || entry > CPT20F::kEntries)
        return;
    SetAmount(CPT20F::EntryPensionable, pensionable, entry - 1);
    SetAmount(CPT20F::EntryBox16, box16, entry - 1);
    SetAmount(CPT20F::EntryBox17, box17, entry - 1);
}

// Schedule 6 is part of the filed return when it gives a benefit.
bool TaxData_Sch6::isInNetfile() { return GetAmount(45300) >= 0.009; }
