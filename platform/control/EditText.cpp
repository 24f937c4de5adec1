#include "platform/control/EditText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ParseNumberText(std::string_view text, double& value) {
    std::string_view s = TrimBlanks(text);
    if (s.empty()) {
        value = 0.0;
        return true;
    }
    bool negative = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = TrimBlanks(s.substr(1, s.size() - 2));
    } else if (s.front() == '-' || s.front() == '+') {
        negative = s.front() == '-';
        s = TrimBlanks(s.substr(1));
    }
    if (!s.empty() && s.front() == '$') s = TrimBlanks(s.substr(1));
    // Integer part with optional thousands groups.
    std::string plain;
    size_t i = 0;
    size_t groupDigits = 0;
    bool grouped = false;
    while (i < s.size() && (IsDigit(s[i]) || s[i] == ',')) {
        if (s[i] == ',') {
            if (plain.empty() || (grouped && groupDigits != 3)) return false;
            if (!grouped && plain.size() > 3) return false;
            grouped = true;
            groupDigits = 0;
        } else {
            plain += s[i];
            ++groupDigits;
        }
        ++i;
    }
    if (grouped && groupDigits != 3) return false;
    if (i < s.size() && s[i] == '.') {
        plain += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) plain += s[i++];
    }
    if (i != s.size() || plain.empty() || plain == ".") return false;
    double parsed = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(parsed)) return false;
    value = negative ? -parsed : parsed;
    return true;
}

std::string FormatNumberText(double value, int decimals, bool thousands) {
    if (decimals < 0) decimals = 0;
    if (decimals > 6) decimals = 6;
    if (!std::isfinite(value)) value = 0.0;
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(std::fabs(value) * scale + 1e-7) / scale;
    const bool negative = value < 0 && rounded != 0.0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
    std::string digits(buffer, result.ptr);
    if (thousands) {
        const size_t dot = digits.find('.');
        std::string integer = digits.substr(0, dot);
        const std::string rest = dot == std::string::npos ? std::string() : digits.substr(dot);
        std::string grouped;
        for (size_t k = 0; k < integer.size(); ++k) {
            if (k > 0 && (integer.size() - k) % 3 == 0) grouped += ',';
            grouped += integer[k];
        }
        digits = grouped + rest;
    }
    return negative ? "-" + digits : digits;
}

bool Utf8ToCp1252Strict(std::string_view utf8, CString& out, std::string* firstBad) {
    // A character survives the round trip exactly when Windows-1252 has it
    // (a "?" typed by the user is itself such a character).
    std::string converted;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t length = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        if (i + length > utf8.size()) length = utf8.size() - i;
        const std::string_view one = utf8.substr(i, length);
        const std::string narrow = Utf8ToCp1252(one);
        if (narrow.size() != 1 || Cp1252ToUtf8(narrow) != one) {
            if (firstBad) *firstBad = std::string(one);
            return false;
        }
        converted += narrow;
        i += length;
    }
    out = CString(std::move(converted));
    return true;
}

std::string FormatDateText(const COleDateTime& date) {
    if (date.GetStatus() != COleDateTime::valid) return std::string();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.GetYear() % 10000, date.GetMonth() % 100, date.GetDay() % 100);
    return buffer;
}

bool ParseDateText(std::string_view text, COleDateTime& date) {
    const std::string_view s = TrimBlanks(text);
    if (s.empty()) {
        COleDateTime none;
        none.SetStatus(COleDateTime::null);
        date = none;
        return true;
    }
    std::string digits;
    if (s.size() == 10 && s[4] == '-' && s[7] == '-') digits = std::string(s.substr(0, 4)) + std::string(s.substr(5, 2)) + std::string(s.substr(8, 2));
    else if (s.size() == 8) digits = std::string(s);
    else return false;
    for (char c : digits)
        if (!IsDigit(c)) return false;
    const int year = std::stoi(digits.substr(0, 4));
    const int month = std::stoi(digits.substr(4, 2));
    const int day = std::stoi(digits.substr(6, 2));
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    COleDateTime parsed;
    parsed.SetDate(year, month, day);
    if (parsed.GetStatus() != COleDateTime::valid) return false;
    date = parsed;
    return true;
}

bool IsDigitsWithin(std::string_view text, int maxDigits) {
    if (maxDigits > 0 && text.size() > static_cast<size_t>(maxDigits)) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

int NextMaskPlace(std::string_view mask, int cursor) {
    for (int i = cursor < 0 ? 0 : cursor; i < static_cast<int>(mask.size()); ++i)
        if (mask[i] == '#' || mask[i] == 'A' || mask[i] == '?') return i;
    return -1;
}

bool FitsMaskPlace(char place, char c) {
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    switch (place) {
        case '#': return digit;
        case 'A': return letter;
        case '?': return digit || letter;
        default: return false;
    }
}
