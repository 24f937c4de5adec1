#include "platform/control/SmlMarkup.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/mfc/CString.h"

namespace {

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    std::map<std::string, std::string> attributes;  // names lower case
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    AppendUtf8CodePoint(out, cp);
}

// Reads an entity at text[i] ('&'); answers its characters and moves i past
// it, or nothing (the "&" is then an ordinary character).
std::optional<std::string> ReadEntity(std::string_view text, size_t& i) {
    const size_t semi = text.find(';', i);
    if (semi == std::string_view::npos || semi - i > 10) return std::nullopt;
    const std::string name = Lower(text.substr(i + 1, semi - i - 1));
    static const std::map<std::string, std::string> named = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    std::string out;
    if (auto it = named.find(name); it != named.end()) {
        out = it->second;
    } else if (name.size() >= 2 && name[0] == '#') {
        uint32_t cp = 0;
        const bool hex = name[1] == 'x';
        const size_t start = hex ? 2 : 1;
        if (start >= name.size()) return std::nullopt;
        for (size_t k = start; k < name.size(); ++k) {
            const char c = name[k];
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (digit < 0) return std::nullopt;
            cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
            if (cp > 0x10FFFF) return std::nullopt;
        }
        AppendUtf8(out, cp);
    } else {
        return std::nullopt;
    }
    i = semi + 1;
    return out;
}

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Parses "<name attr=value attr="value">" at text[i] ('<') up to the next
// '>'; false for anything that is not a plain tag.
bool ReadTag(std::string_view text, size_t i, Tag& tag, size_t& end) {
    const size_t close = text.find('>', i);
    if (close == std::string_view::npos) return false;
    std::string_view body = text.substr(i + 1, close - i - 1);
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    if (!body.empty() && body.back() == '/') body.remove_suffix(1);
    size_t k = 0;
    while (k < body.size() && std::isalnum(static_cast<unsigned char>(body[k]))) ++k;
    if (k == 0) return false;
    tag.name = Lower(body.substr(0, k));
    while (k < body.size()) {
        while (k < body.size() && std::isspace(static_cast<unsigned char>(body[k]))) ++k;
        if (k >= body.size()) break;
        const size_t nameStart = k;
        while (k < body.size() && (std::isalnum(static_cast<unsigned char>(body[k])) || body[k] == '-')) ++k;
        if (k == nameStart) return false;
        const std::string attr = Lower(body.substr(nameStart, k - nameStart));
        std::string value;
        if (k < body.size() && body[k] == '=') {
            ++k;
            if (k < body.size() && (body[k] == '"' || body[k] == '\'')) {
                const char quote = body[k++];
                const size_t valueEnd = body.find(quote, k);
                if (valueEnd == std::string_view::npos) return false;
                value = std::string(body.substr(k, valueEnd - k));
                k = valueEnd + 1;
            } else {
                const size_t valueStart = k;
                while (k < body.size() && !std::isspace(static_cast<unsigned char>(body[k]))) ++k;
                value = std::string(body.substr(valueStart, k - valueStart));
            }
        }
        tag.attributes[attr] = value;
    }
    end = close + 1;
    return true;
}

bool IsHexColor(const std::string& value) {
    if (value.size() != 6) return false;
    for (char c : value)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A colour attribute: six hexadecimal digits (with or without "#") or one
// of the system colour names the reports use.
std::optional<std::string> ColorOf(std::string value) {
    if (!value.empty() && value.front() == '#') value.erase(0, 1);
    if (IsHexColor(value)) return "#" + Lower(value);
    static const std::map<std::string, std::string> named = {
        {"color_white", "#ffffff"}, {"color_window", "#ffffff"}, {"color_btnface", "#f0f0f0"},
        {"color_infobk", "#ffffe1"}};
    if (auto it = named.find(Lower(value)); it != named.end()) return it->second;
    return std::nullopt;
}

// A font face: letters, digits, blanks and "-" only; the system font names
// mean the program's own font.
std::optional<std::string> FaceOf(const std::string& value) {
    const std::string lower = Lower(value);
    if (lower.empty() || lower == "default_gui_font" || lower == "system_font" || lower == "ansi_var_font") return std::nullopt;
    for (char c : value)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '-') return std::nullopt;
    return value;
}

void CloseTop(std::string& out, std::vector<std::string>& open) {
    const std::string top = open.back();
    open.pop_back();
    if (top == "body") {
        out += "</div>";
        return;
    }
    if (top == "h1" || top == "h2" || top == "h3") out += "</span>";
    out += "</" + top + ">";
}

// Emits the rich-text form of a known tag; false when the tag is not one
// the markup knows (it is then shown as text).
bool EmitTag(const Tag& tag, std::string& out, std::vector<std::string>& open) {
    const std::string& n = tag.name;
    if (n == "br") {
        out += "<br/>";
        return true;
    }
    if (n != "body" && n != "h1" && n != "h2" && n != "h3" && n != "ul" && n != "li") return false;
    if (tag.closing) {
        // Close only what is open, innermost first, so the output stays
        // well formed whatever the input does.
        for (size_t k = open.size(); k-- > 0;) {
            if (open[k] != n) continue;
            while (open.size() > k) CloseTop(out, open);
            return true;
        }
        return true;
    }
    if (n == "body") {
        std::string style;
        if (auto it = tag.attributes.find("bgcolor"); it != tag.attributes.end())
            if (auto c = ColorOf(it->second)) style += "background-color:" + *c + ";";
        if (auto it = tag.attributes.find("face"); it != tag.attributes.end())
            if (auto f = FaceOf(it->second)) style += "font-family:'" + *f + "';";
        if (!style.empty()) out += "<div style=\"" + style + "\">";
        else out += "<div>";
        open.push_back("body");
        return true;
    }
    if (n == "h1" || n == "h2" || n == "h3") {
        std::string color;
        if (auto it = tag.attributes.find("color"); it != tag.attributes.end())
            if (auto c = ColorOf(it->second)) color = *c;
        out += "<" + n + ">";
        out += color.empty() ? "<span>" : "<span style=\"color:" + color + ";\">";
        open.push_back(n);
        return true;
    }
    out += "<" + n + ">";
    open.push_back(n);
    return true;
}

}  // namespace

std::string SmlToRichText(std::string_view markup) {
    std::string out = "<html><body>";
    std::vector<std::string> open;
    for (size_t i = 0; i < markup.size();) {
        const char c = markup[i];
        if (c == '<') {
            Tag tag;
            size_t end = 0;
            if (ReadTag(markup, i, tag, end) && EmitTag(tag, out, open)) {
                i = end;
                continue;
            }
            out += "&lt;";
            ++i;
        } else if (c == '&') {
            size_t k = i;
            if (auto text = ReadEntity(markup, k)) {
                out += Escape(*text);
                i = k;
            } else {
                out += "&amp;";
                ++i;
            }
        } else if (c == '\r') {
            ++i;
        } else {
            out += Escape(std::string_view(&markup[i], 1));
            ++i;
        }
    }
    while (!open.empty()) CloseTop(out, open);
    out += "</body></html>";
    return out;
}

std::string SmlToPlainText(std::string_view markup) {
    std::string out;
    std::vector<std::string> open;
    for (size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            Tag tag;
            size_t end = 0;
            std::string scratch;
            if (ReadTag(markup, i, tag, end) && EmitTag(tag, scratch, open)) {
                if (!tag.closing && (tag.name == "br" || tag.name == "li")) out += '\n';
                if (tag.closing && (tag.name == "h1" || tag.name == "h2" || tag.name == "h3")) out += '\n';
                i = end;
                continue;
            }
            out += '<';
            ++i;
        } else if (markup[i] == '&') {
            size_t k = i;
            if (auto text = ReadEntity(markup, k)) {
                out += *text;
                i = k;
            } else {
                out += '&';
                ++i;
            }
        } else {
            out += markup[i++];
        }
    }
    return out;
}
