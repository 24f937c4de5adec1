#include "platform/control/NameCheck.h"

#include <cstring>
#include <string_view>

namespace {

constexpr size_t kMaxNameLength = 60;

bool IsNameLetter(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    // Windows-1252 letters: S/s/Z/z/Y with caron or diaeresis, OE/oe, and
    // the Latin-1 letters (multiplication and division signs excluded).
    if (c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F) return true;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

std::string_view Trimmed(const char* text) {
    std::string_view s(text ? text : "");
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

BOOL CheckName(const char* name) {
    const std::string_view s = Trimmed(name);
    if (s.empty() || s.size() > kMaxNameLength) return FALSE;
    if (!IsNameLetter(static_cast<unsigned char>(s.front()))) return FALSE;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsNameLetter(c) || c == ' ' || c == '-' || c == '\'' || c == '.') continue;
        return FALSE;
    }
    return TRUE;
}

BOOL CheckSpouseName(const char* name) {
    if (Trimmed(name).empty()) return TRUE;
    return CheckName(name);
}

BOOL ValidCOleDateTime(const COleDateTime& date) {
    if (date.GetStatus() != COleDateTime::valid) return FALSE;
    const int year = date.GetYear();
    return year >= 1900 && year <= 2099 ? TRUE : FALSE;
}
