#include "platform/control/CAppConfig.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace {

// A configuration file is a few dozen lines; anything larger is not one.
constexpr std::streamsize kMaxConfigBytes = 1 << 20;

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<bool> parseBool(const CString& value) {
    for (const char* yes : {"true", "1", "yes"})
        if (value.CompareNoCase(yes) == 0) return true;
    for (const char* no : {"false", "0", "no"})
        if (value.CompareNoCase(no) == 0) return false;
    return std::nullopt;
}

template <class Keys>
auto findKey(Keys& keys, const CString& name) -> decltype(&keys.front()) {
    for (auto& k : keys)
        if (k.name.CompareNoCase(name) == 0) return &k;
    return nullptr;
}

}  // namespace

void CAppConfig::registerTextKey(const char* key, CString* field) { m_textKeys.push_back({CString(key), field}); }

void CAppConfig::registerBoolKey(const char* key, bool* field) { m_boolKeys.push_back({CString(key), field}); }

void CAppConfig::applyConfigText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // UTF-8 mark some editors write
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        const std::string_view line = trim(text.substr(0, eol));
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const CString key = CString::FromUtf8(trim(line.substr(0, eq)));
        const CString value = CString::FromUtf8(trim(line.substr(eq + 1)));
        // A key registered twice names the same field, so the first entry serves.
        if (auto* k = findKey(m_textKeys, key)) {
            *k->field = value;
        } else if (auto* b = findKey(m_boolKeys, key)) {
            if (const auto v = parseBool(value)) *b->field = *v;
        }
    }
}

void CAppConfig::readConfigFile(const CString& path) {
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    if (in) {
        std::string text;
        text.resize(static_cast<size_t>(kMaxConfigBytes));
        in.read(text.data(), kMaxConfigBytes);
        text.resize(static_cast<size_t>(in.gcount()));
        if (in.peek() == std::char_traits<char>::eof()) applyConfigText(text);
    }
    afterReadConfigFile();
}

void formatWinDocPathToMacPath(CString& out, const CString& path, const CString& /*userFolderName*/, int /*platform*/) {
    out = path;
}
