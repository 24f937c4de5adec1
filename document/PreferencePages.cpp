#include "document/PreferencePages.h"

#include <cctype>
#include <cstdio>

#include "calc/Validation.h"
#include "platform/control/Prompt.h"

bool AcceptDefaultFolders(const CString& returnDir) {
    CString trimmed = returnDir;
    trimmed.Trim();
    if (!trimmed.IsEmpty()) return true;
    AfxMessageBox(kSpecifyDefaultFolder, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

namespace {
constexpr UINT IDS_EFILER_PASSWORD_RULE = 62908;
constexpr UINT IDS_EFILER_NUMBER_RULE = 62909;

bool CheckEfilerValue(const CString& value, bool (*valid)(const CString&), UINT message, int length) {
    CString trimmed = value;
    trimmed.Trim();
    if (trimmed.IsEmpty() || valid(value)) return true;
    AfxMessageBoxF(message, MB_OK | MB_ICONEXCLAMATION, length, trimmed.GetLength());
    return false;
}
}  // namespace

bool CheckEfilerNumber(const CString& number) {
    return CheckEfilerValue(number, &IsValidEfilerNumber, IDS_EFILER_NUMBER_RULE, kEfilerNumberLength);
}

bool CheckEfilerPassword(const CString& password) {
    return CheckEfilerValue(password, &IsValidEfilerPassword, IDS_EFILER_PASSWORD_RULE, kEfilerPasswordLength);
}

namespace {
bool IsUnset(const COleDateTime& date) { return !date.IsValid() || static_cast<long long>(date.m_dt) == 0; }
}  // namespace

CString FormatExpiryDate(const COleDateTime& date) {
    if (IsUnset(date)) return CString();
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}

bool ParseExpiryDate(const CString& text, COleDateTime& date) {
    std::string digits;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        else if (c != '/' && c != ' ' && c != '_') return false;
    }
    if (digits.empty()) {
        date = COleDateTime();
        return true;
    }
    if (digits.size() != 8) return false;
    const int year = std::stoi(digits.substr(0, 4)), month = std::stoi(digits.substr(4, 2)),
              day = std::stoi(digits.substr(6, 2));
    COleDateTime parsed;
    if (parsed.SetDate(year, month, day) != 0) return false;
    date = parsed;
    return true;
}

CString MaskPlaces(const CString& text) {
    CString places;
    for (int i = 0; i < text.GetLength(); ++i)
        if (std::isalnum(static_cast<unsigned char>(text[i]))) places += text[i];
    return places;
}
