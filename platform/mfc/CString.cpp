#include "platform/mfc/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; 0 where the byte is unassigned.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char toCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == cp && cp != 0) return static_cast<char>(0x80 + i);
    return '?';
}

bool inSet(char ch, const char* set) { return set && ch != '\0' && std::strchr(set, ch) != nullptr; }

}  // namespace

bool DecodeUtf8At(std::string_view s, size_t& i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) { ++i; cp = b0; return true; }
    size_t need = 0;
    char32_t value = 0, smallest = 0;
    if ((b0 & 0xE0) == 0xC0) { need = 1; value = b0 & 0x1F; smallest = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { need = 2; value = b0 & 0x0F; smallest = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { need = 3; value = b0 & 0x07; smallest = 0x10000; }
    if (need == 0 || s.size() - i <= need) { ++i; return false; }
    for (size_t k = 1; k <= need; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return false; }
        value = (value << 6) | (b & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) { ++i; return false; }
    i += need + 1;
    cp = value;
    return true;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0) {
            const char32_t cp = kCp1252High[b - 0x80];
            appendUtf8(out, cp ? cp : 0xFFFD);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // Every byte of a malformed sequence becomes "?", like a character
    // outside the code page: an overlong "\xC0\xAF" never reads as "/".
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        out += DecodeUtf8At(utf8, i, cp) ? toCp1252(cp) : '?';
    }
    return out;
}

void AppendUtf8CodePoint(std::string& out, char32_t cp) { appendUtf8(out, cp); }

CString CString::FromUtf8(std::string_view utf8) { return CString(Utf8ToCp1252(utf8)); }
std::string CString::ToUtf8() const { return Cp1252ToUtf8(m_s); }

namespace {
int sign(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }
}  // namespace

// Both texts are compared whole, zero bytes included: a key read as
// "PDFPATH\0junk" is not "PDFPATH".
int CString::Compare(const char* s) const { return sign(m_s.compare(s ? s : "")); }
int CString::Compare(const CString& s) const { return sign(m_s.compare(s.m_s)); }

int CString::CompareNoCase(const char* s) const { return CompareNoCase(CString(s)); }

int CString::CompareNoCase(const CString& s) const {
    CString a(*this), b(s);
    a.MakeLower();
    b.MakeLower();
    return a.Compare(b);
}

CString CString::Left(int n) const {
    if (n <= 0) return {};
    return CString(m_s.substr(0, static_cast<size_t>(n)));
}

CString CString::Right(int n) const {
    if (n <= 0) return {};
    if (static_cast<size_t>(n) >= m_s.size()) return *this;
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (count <= 0 || static_cast<size_t>(first) >= m_s.size()) return {};
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char* set) const {
    size_t n = 0;
    while (n < m_s.size() && inSet(m_s[n], set)) ++n;
    return CString(m_s.substr(0, n));
}

CString CString::SpanExcluding(const char* set) const {
    size_t n = 0;
    while (n < m_s.size() && !inSet(m_s[n], set)) ++n;
    return CString(m_s.substr(0, n));
}

int CString::Find(char ch, int start) const {
    if (start < 0 || static_cast<size_t>(start) >= m_s.size()) return -1;
    const auto p = m_s.find(ch, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const {
    if (!sub || start < 0 || static_cast<size_t>(start) > m_s.size()) return -1;
    const auto p = m_s.find(sub, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char ch) const {
    const auto p = m_s.rfind(ch);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* set) const {
    for (size_t i = 0; i < m_s.size(); ++i)
        if (inSet(m_s[i], set)) return static_cast<int>(i);
    return -1;
}

// Case mapping covers ASCII and the Latin-1 letters of Windows-1252, so
// "é" and "É" compare equal without regard to case.
CString& CString::MakeUpper() {
    for (auto& ch : m_s) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) ch = static_cast<char>(std::toupper(b));
        else if (b >= 0xE0 && b <= 0xFE && b != 0xF7) ch = static_cast<char>(b - 0x20);
        else if (b == 0x9A || b == 0x9C || b == 0x9E) ch = static_cast<char>(b - 0x10);
        else if (b == 0xFF) ch = static_cast<char>(0x9F);
    }
    return *this;
}

CString& CString::MakeLower() {
    for (auto& ch : m_s) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) ch = static_cast<char>(std::tolower(b));
        else if (b >= 0xC0 && b <= 0xDE && b != 0xD7) ch = static_cast<char>(b + 0x20);
        else if (b == 0x8A || b == 0x8C || b == 0x8E) ch = static_cast<char>(b + 0x10);
        else if (b == 0x9F) ch = static_cast<char>(0xFF);
    }
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

CString& CString::TrimLeft() { return TrimLeft(" \t\r\n\v\f"); }
CString& CString::TrimRight() { return TrimRight(" \t\r\n\v\f"); }
CString& CString::TrimLeft(char ch) { const char set[2] = {ch, 0}; return TrimLeft(set); }
CString& CString::TrimRight(char ch) { const char set[2] = {ch, 0}; return TrimRight(set); }

CString& CString::TrimLeft(const char* set) {
    size_t n = 0;
    while (n < m_s.size() && inSet(m_s[n], set)) ++n;
    m_s.erase(0, n);
    return *this;
}

CString& CString::TrimRight(const char* set) {
    size_t n = m_s.size();
    while (n > 0 && inSet(m_s[n - 1], set)) --n;
    m_s.erase(n);
    return *this;
}

int CString::Replace(char from, char to) {
    int count = 0;
    for (auto& ch : m_s)
        if (ch == from) { ch = to; ++count; }
    return count;
}

int CString::Replace(const char* from, const char* to) {
    if (!from || !*from) return 0;
    const std::string f(from), t(to ? to : "");
    int count = 0;
    std::string out;
    size_t pos = 0;
    for (;;) {
        const auto p = m_s.find(f, pos);
        if (p == std::string::npos) break;
        out.append(m_s, pos, p - pos);
        out += t;
        pos = p + f.size();
        ++count;
    }
    if (count) {
        out.append(m_s, pos, std::string::npos);
        m_s.swap(out);
    }
    return count;
}

int CString::Remove(char ch) {
    const auto before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, char ch) {
    const char s[2] = {ch, 0};
    return Insert(index, s);
}

int CString::Insert(int index, const char* s) {
    if (index < 0) index = 0;
    if (static_cast<size_t>(index) > m_s.size()) index = GetLength();
    m_s.insert(static_cast<size_t>(index), s ? s : "");
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0) index = 0;
    if (count > 0 && static_cast<size_t>(index) < m_s.size()) m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

void CString::FormatV(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n < 0) { m_s.clear(); return; }
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    m_s.assign(buf.data(), static_cast<size_t>(n));
}

void CString::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CString::AppendFormat(const char* fmt, ...) {
    CString tail;
    va_list args;
    va_start(args, fmt);
    tail.FormatV(fmt, args);
    va_end(args);
    m_s += tail.m_s;
}

char* CString::GetBuffer(int minLength) {
    if (minLength > 0 && static_cast<size_t>(minLength) > m_s.size()) m_s.resize(static_cast<size_t>(minLength));
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        const auto p = m_s.find('\0');
        if (p != std::string::npos) m_s.resize(p);
    } else if (static_cast<size_t>(newLength) <= m_s.size()) {
        m_s.resize(static_cast<size_t>(newLength));
    }
}
