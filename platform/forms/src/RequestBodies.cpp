// The bodies of the request documents the return submits online, and the
// checks the T1013 and T1135 need before they are submitted.
//
// Every text taken from a form is escaped for XML and written as UTF-8;
// empty optional values leave their element out. The bodies are written in
// one piece once they are complete, so a failed write leaves no half
// element behind.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/control/DateUtil.h"
#include "platform/control/TextUtil.h"
#include "platform/control/XmlWrite.h"
#include "platform/forms/FederalForms.h"

namespace {

std::string Xml(const CString& text, int maxLength = 0) { return convertToXMLString(text.c_str(), maxLength).ToUtf8(); }

// The text without blanks and dashes (numbers as the form shows them in
// groups), upper case.
CString Compact(const CString& text) {
    std::string out;
    for (char c : text.str())
        if (c != ' ' && c != '-' && c != '\t') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return CString(out);
}

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool AllLettersOrDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// A cents amount as CRA documents write it: "1234.50".
std::string AmountText(double amount) {
    const long long cents = std::llround(amount * 100.0);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%lld.%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100, std::llabs(cents) % 100);
    return buf;
}

class Body {
public:
    void Open(const char* tag) { xmlWriteOpenTag(m_text, tag); }
    void Close(const char* name) { xmlWriteCloseTag(m_text, name); }
    // An optional value: one that is empty once escaped leaves its element out.
    void Text(const char* name, const CString& value, int maxLength = 0) {
        if (Xml(value, maxLength).empty()) return;
        xmlWriteTag(m_text, name, value, maxLength);
    }
    void Date(const char* name, const COleDateTime& value) { Text(name, GetDateStr(value, DATESTR_ISO)); }
    int WriteTo(FILE* file) const {
        if (!file) return REQUEST_BODY_WRITE_FAILED;
        if (std::fwrite(m_text.data(), 1, m_text.size(), file) != m_text.size() || std::fflush(file) != 0)
            return REQUEST_BODY_WRITE_FAILED;
        return REQUEST_BODY_OK;
    }

private:
    std::string m_text;
};

// The person's name and social insurance number, required on every form
// that is submitted online.
void CheckIdentity(const CFieldForm& form, DWORD firstName, DWORD lastName, DWORD sin, CStringList& messages) {
    if (form.GetText(firstName).Trim().IsEmpty()) messages.push_back("Enter the taxpayer's first name.");
    if (form.GetText(lastName).Trim().IsEmpty()) messages.push_back("Enter the taxpayer's last name.");
    CString sinText = form.GetText(sin);
    if (sinText.Trim().IsEmpty())
        messages.push_back("Enter the taxpayer's social insurance number.");
    else if (!IsValidSinNumber(sinText))
        messages.push_back("The taxpayer's social insurance number is not valid.");
}

int Added(const CStringList& messages, size_t before) { return static_cast<int>(messages.size() - before); }

// The representative's identification, in the form CRA gives it out.
bool IsRepId(const CString& id) { return id.GetLength() == 7 && AllLettersOrDigits(id.str()); }
bool IsGroupId(const CString& id) { return id.GetLength() == 7 && id[0] == 'G' && AllLettersOrDigits(id.str()); }
// Nine digits, "RC" and the four digits of the program account.
bool IsRcBusinessNumber(const CString& bn) {
    const std::string s = bn.str();
    return s.size() == 15 && AllDigits(s.substr(0, 9)) && s.substr(9, 2) == "RC" && AllDigits(s.substr(11));
}

}  // namespace

// ---- T1013

int TaxData_T1013New::Validate(BYTE, CStringList& messages) {
    using namespace T1013F;
    const size_t before = messages.size();
    CheckIdentity(*this, FirstName, LastName, SIN, messages);

    const CString repId = Compact(GetText(RepId)), groupId = Compact(GetText(GroupId)),
                  bn = Compact(GetText(BusinessNumber));
    const int given = (repId.IsEmpty() ? 0 : 1) + (groupId.IsEmpty() ? 0 : 1) + (bn.IsEmpty() ? 0 : 1);
    if (given == 0)
        messages.push_back("Enter the representative's RepID, GroupID or business number.");
    else if (given > 1)
        messages.push_back("Enter only one of the representative's RepID, GroupID or business number.");
    if (!repId.IsEmpty() && !IsRepId(repId))
        messages.push_back("The RepID must have 7 letters or digits.");
    if (!groupId.IsEmpty() && !IsGroupId(groupId))
        messages.push_back("The GroupID must be the letter G followed by 6 letters or digits.");
    if (!bn.IsEmpty() && !IsRcBusinessNumber(bn))
        messages.push_back("The business number must have 9 digits, RC and 4 digits.");

    const LONG level = GetInt(Level);
    if (level != 1 && level != 2)
        messages.push_back("Choose the level of online access: 1 (view) or 2 (view and update).");

    const COleDateTime expiry = GetDate(ExpiryDate), signedOn = GetDate(Date);
    if (IsDateSet(expiry) && IsDateSet(signedOn) && expiry < signedOn)
        messages.push_back("The expiry date of the authorization cannot be before the date it is signed.");
    CheckFieldLimits(messages);
    return Added(messages, before);
}

int TaxData_T1013New::getT1013XMLContent(const CString&, FILE* file) {
    using namespace T1013F;
    if (!GetFlag(OnlineAccess)) return REQUEST_BODY_NO_ONLINE_ACCESS;
    Body b;
    b.Open("tris:T1013Form");
    b.Text("tris:EfilerNumber", Compact(GetText(EfilerNumber)));
    b.Open("tris:Taxpayer");
    b.Text("tris:SocialInsuranceNumber", Compact(GetText(SIN)));
    b.Text("tris:GivenName", GetText(FirstName), 30);
    b.Text("tris:FamilyName", GetText(LastName), 30);
    b.Text("tris:PostalCode", Compact(GetText(PostalCode)));
    b.Text("tris:TelephoneNumber", GetText(Phone));
    b.Close("tris:Taxpayer");
    b.Open("tris:Representative");
    // Only one of the three identifies the representative.
    const CString repId = Compact(GetText(RepId)), groupId = Compact(GetText(GroupId)),
                  bn = Compact(GetText(BusinessNumber));
    if (!repId.IsEmpty())
        b.Text("tris:RepID", repId);
    else if (!groupId.IsEmpty())
        b.Text("tris:GroupID", groupId);
    else
        b.Text("tris:BusinessNumber", bn);
    b.Text("tris:GivenName", GetText(RepFirstName), 30);
    b.Text("tris:FamilyName", GetText(RepLastName), 30);
    b.Text("tris:GroupName", GetText(GroupName), 175);
    b.Text("tris:BusinessName", GetText(BusinessName), 175);
    b.Close("tris:Representative");
    b.Open("tris:Authorization");
    b.Text("tris:OnlineAccessIndicator", "1");
    b.Text("tris:AuthorizationLevelCode", CString(std::to_string(GetInt(Level))));
    b.Date("tris:ExpiryDate", GetDate(ExpiryDate));
    b.Date("tris:SignatureDate", GetDate(Date));
    b.Close("tris:Authorization");
    b.Close("tris:T1013Form");
    return b.WriteTo(file);
}

// ---- T183 pre-authorised debit agreement

int TaxData_T183New::getT183PadXMLContent(const CString&, FILE* file) {
    constexpr DWORD kFirstName = 20, kLastName = 21, kSIN = 22;
    using namespace T183F;
    Body b;
    b.Open("pad:PadCreateRequest xmlns:pad=\"urn:pennywhistle:request:pad:2019\"");
    b.Text("pad:EfilerNumber", Compact(GetText(T183F::FilerId)));
    b.Text("pad:SoftwareCode", GetText(T183F::SoftwareCode));
    b.Text("pad:TaxYear", "2019");
    b.Text("pad:DocumentControlNumber", Compact(GetText(DCN)));
    b.Open("pad:Taxpayer");
    b.Text("pad:SocialInsuranceNumber", Compact(GetText(kSIN)));
    b.Text("pad:GivenName", GetText(kFirstName), 30);
    b.Text("pad:FamilyName", GetText(kLastName), 30);
    b.Close("pad:Taxpayer");
    b.Open("pad:Debit");
    b.Text("pad:Amount", CString(AmountText(GetAmount(PadAmount))));
    b.Date("pad:Date", GetDate(PadDate));
    b.Text("pad:BranchNumber", Compact(GetText(PadBranch)));
    b.Text("pad:InstitutionNumber", Compact(GetText(PadInstitution)));
    b.Text("pad:AccountNumber", Compact(GetText(PadAccount)));
    b.Close("pad:Debit");
    b.Close("pad:PadCreateRequest");
    return b.WriteTo(file);
}

// ---- T1135

int TaxData_T1135New::Validate(BYTE, CStringList& messages) {
    using namespace T1135F;
    const size_t before = messages.size();
    CheckIdentity(*this, FirstName, LastName, SIN, messages);
    const LONG category = GetInt(Category);
    if (category != 1 && category != 2)
        messages.push_back("Choose the reporting method: 1 (simplified) or 2 (detailed).");

    bool anyProperty = false;
    for (int row = 0; row < kPropertyRows; ++row) {
        const CString country = Compact(GetText(Country, row));
        const bool hasAmount = std::fabs(GetAmount(MaxCost, row)) >= 0.009 || std::fabs(GetAmount(Income, row)) >= 0.009;
        if (country.IsEmpty() && !hasAmount) continue;
        anyProperty = true;
        CString m;
        if (country.IsEmpty()) {
            m.Format("Property %d: enter the country code.", row + 1);
            messages.push_back(m);
        } else if (country.GetLength() != 3 || !std::all_of(country.str().begin(), country.str().end(), [](char ch) {
                       return std::isalpha(static_cast<unsigned char>(ch)) != 0;
                   })) {
            m.Format("Property %d: the country code must have 3 letters.", row + 1);
            messages.push_back(m);
        }
        if (GetAmount(MaxCost, row) < 0.009) {
            m.Format("Property %d: enter the maximum cost during the year.", row + 1);
            messages.push_back(m);
        }
    }
    if (!anyProperty) messages.push_back("Enter at least one specified foreign property.");
    CheckFieldLimits(messages);
    return Added(messages, before);
}

int TaxData_T1135New::getT1135XMLContent(const CString&, FILE* file) {
    using namespace T1135F;
    Body b;
    b.Open("t1135:Filer");
    b.Text("t1135:SocialInsuranceNumber", Compact(GetText(SIN)));
    b.Text("t1135:GivenName", GetText(FirstName), 30);
    b.Text("t1135:OtherGivenNames", GetText(RestOfName), 30);
    b.Text("t1135:FamilyName", GetText(LastName), 30);
    b.Text("t1135:Street", GetText(Street), 60);
    b.Text("t1135:City", GetText(City), 30);
    b.Text("t1135:PostalCode", Compact(GetText(PostalCode)));
    b.Text("t1135:CountryCode", Compact(GetText(CountryCode)));
    b.Text("t1135:TelephoneNumber", GetText(Phone));
    b.Close("t1135:Filer");
    b.Text("t1135:TaxYear", "2019");
    b.Text("t1135:ReportingMethodCode", CString(std::to_string(GetInt(Category))));
    b.Open("t1135:SpecifiedForeignProperty");
    for (int row = 0; row < kPropertyRows; ++row) {
        const CString country = Compact(GetText(Country, row));
        const double cost = GetAmount(MaxCost, row), income = GetAmount(Income, row);
        if (country.IsEmpty() && std::fabs(cost) < 0.009 && std::fabs(income) < 0.009) continue;
        b.Open("t1135:Property");
        b.Text("t1135:CountryCode", country);
        b.Text("t1135:MaximumCost", CString(AmountText(cost)));
        b.Text("t1135:Income", CString(AmountText(income)));
        b.Close("t1135:Property");
    }
    b.Close("t1135:SpecifiedForeignProperty");
    b.Date("t1135:SignatureDate", GetDate(Date));
    return b.WriteTo(file);
}
