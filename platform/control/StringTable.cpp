#include "platform/control/StringTable.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const StringTableEntry* find(UINT id) {
    const auto table = GetMessageTable();
    const auto it = std::lower_bound(table.begin(), table.end(), id,
                                     [](const StringTableEntry& e, UINT key) { return e.id < key; });
    return it != table.end() && it->id == id ? &*it : nullptr;
}

MenuPathSource g_menuPathSource = nullptr;

}  // namespace

void SetMenuPathSource(MenuPathSource source) { g_menuPathSource = source; }

CString ExpandMenuNames(const CString& text) {
    static constexpr std::string_view kOpen = "{menu:";
    const std::string& in = text.str();
    if (in.find(kOpen) == std::string::npos) return text;
    std::string out;
    size_t at = 0;
    for (size_t open = in.find(kOpen); open != std::string::npos; open = in.find(kOpen, at)) {
        const size_t close = in.find('}', open);
        if (close == std::string::npos) break;
        out.append(in, at, open - at);
        const std::string digits = in.substr(open + kOpen.size(), close - open - kOpen.size());
        const UINT id = static_cast<UINT>(std::strtoul(digits.c_str(), nullptr, 10));
        const CString path = g_menuPathSource ? g_menuPathSource(id) : CString();
        out += path.IsEmpty() ? std::string("the menus") : path.str();
        at = close + 1;
    }
    out.append(in, at, std::string::npos);
    return CString(out);
}

bool HasString(UINT id) { return find(id) != nullptr; }

CString LoadString(UINT id) {
    if (const StringTableEntry* e = find(id)) return ExpandMenuNames(CString(e->text));
    CString missing;
    missing.Format("Message %u", id);
    return missing;
}

CString FormatMessageIdV(UINT id, va_list args) {
    const StringTableEntry* e = find(id);
    if (!e) return LoadString(id);
    CString out;
    out.FormatV(ExpandMenuNames(CString(e->text)).c_str(), args);
    return out;
}

CString FormatMessageId(UINT id, ...) {
    va_list args;
    va_start(args, id);
    CString out = FormatMessageIdV(id, args);
    va_end(args);
    return out;
}
