#include "platform/control/TextUtil.h"

#include "platform/control/Folders.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

BOOL CheckSIN(const char* sin) {
    if (!sin || std::strlen(sin) != 9) return FALSE;
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        if (!isDigit(sin[i])) return FALSE;
        int d = sin[i] - '0';
        if (i % 2 == 1) {  // every second digit is doubled, its digits added
            d *= 2;
            if (d > 9) d -= 9;
        }
        sum += d;
    }
    return sum % 10 == 0 ? TRUE : FALSE;
}

bool checkEmail(const char* email) {
    if (!email) return false;
    const std::string s(email);
    const size_t at = s.find('@');
    if (at == std::string::npos || at == 0 || s.find('@', at + 1) != std::string::npos) return false;
    for (unsigned char c : s)
        if (c <= ' ' || c == 0x7F || c == ',' || c == ';' || c == '<' || c == '>' || c == '"') return false;
    const std::string domain = s.substr(at + 1);
    const size_t dot = domain.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 >= domain.size()) return false;
    if (domain.find("..") != std::string::npos || domain.front() == '-' || domain.front() == '.') return false;
    return true;
}

CString GetRawPostcode(const char* postcode) {
    CString out;
    if (!postcode) return out;
    for (const char* p = postcode; *p; ++p) {
        if (*p == ' ' || *p == '-' || *p == '\t') continue;
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    }
    return out;
}

CString GetRawPhoneStr(const char* phone, bool digitsOnly) {
    CString out;
    if (!phone) return out;
    for (const char* p = phone; *p; ++p) {
        if (digitsOnly ? isDigit(*p) : std::strchr(" ()-.", *p) == nullptr) out += *p;
    }
    return out;
}

bool ChkPhoneStrHasSomething(const char* phone) {
    if (!phone) return false;
    for (const char* p = phone; *p; ++p)
        if (isDigit(*p) && *p != '0') return true;
    return false;
}

double myStringToDouble(const char* text) {
    if (!text) return 0.0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    std::string number;
    if (*p == '+' || *p == '-') number += *p++;
    bool digits = false;
    for (; *p; ++p) {
        if (isDigit(*p)) {
            number += *p;
            digits = true;
        } else if (*p == ',' && digits && isDigit(p[1]) && isDigit(p[2]) && isDigit(p[3]) && !isDigit(p[4])) {
            continue;  // thousands separator: exactly three digits follow
        } else {
            break;
        }
    }
    if (*p == '.') {
        number += *p++;
        for (; isDigit(*p); ++p) {
            number += *p;
            digits = true;
        }
    }
    if (!digits) return 0.0;
    double value = 0.0;
    const char* first = number.c_str();
    if (*first == '+') ++first;
    std::from_chars(first, number.c_str() + number.size(), value);
    return value;
}

double div(double a, double b, double zeroValue) { return b == 0.0 ? zeroValue : a / b; }

CString convertToXMLString(const char* text, int maxLength) {
    CString out;
    if (!text) return out;
    size_t n = std::strlen(text);
    if (maxLength > 0 && n > static_cast<size_t>(maxLength)) n = static_cast<size_t>(maxLength);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool stringEndwith(const char* text, const char* suffix) {
    if (!text || !suffix) return false;
    const size_t n = std::strlen(text), m = std::strlen(suffix);
    return m <= n && std::memcmp(text + n - m, suffix, m) == 0;
}

bool loadFileToString(const char* path, CString& out) {
    out.Empty();
    if (!path || !*path) return false;
    FILE* f = std::fopen(NativePath(path).c_str(), "rb");
    if (!f) return false;
    std::string data;
    char buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, got);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) return false;
    out = CString(std::move(data));
    return true;
}

int ParseCSV(const char* text, std::vector<std::vector<std::string>>& rows) {
    if (!text) return 0;
    const size_t before = rows.size();
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, rowStarted = false;
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        if (quoted) {
            if (c == '"' && p[1] == '"') {
                field += '"';
                ++p;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            rowStarted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            rowStarted = true;
        } else if (c == '\n' || (c == '\r' && p[1] == '\n')) {
            if (c == '\r') ++p;
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            rowStarted = false;
        } else {
            field += c;
            rowStarted = true;
        }
    }
    if (rowStarted) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return static_cast<int>(rows.size() - before);
}
