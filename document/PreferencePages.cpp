#include "document/PreferencePages.h"

#include <cctype>
#include <cstdio>

#include "platform/control/Prompt.h"

bool AcceptDefaultFolders(const CString& returnDir) {
    CString trimmed = returnDir;
    trimmed.Trim();
    if (!trimmed.IsEmpty()) return true;
    AfxMessageBox(kSpecifyDefaultFolder, MB_OK | MB_ICONEXCLAMATION);
    return false;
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
