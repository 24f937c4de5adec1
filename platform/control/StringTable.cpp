#include "platform/control/StringTable.h"

#include <algorithm>
#include <cstdarg>

namespace {

const StringTableEntry* find(UINT id) {
    const auto table = GetMessageTable();
    const auto it = std::lower_bound(table.begin(), table.end(), id,
                                     [](const StringTableEntry& e, UINT key) { return e.id < key; });
    return it != table.end() && it->id == id ? &*it : nullptr;
}

}  // namespace

bool HasString(UINT id) { return find(id) != nullptr; }

CString LoadString(UINT id) {
    if (const StringTableEntry* e = find(id)) return CString(e->text);
    CString missing;
    missing.Format("Message %u", id);
    return missing;
}

CString FormatMessageIdV(UINT id, va_list args) {
    const StringTableEntry* e = find(id);
    if (!e) return LoadString(id);
    CString out;
    out.FormatV(e->text, args);
    return out;
}

CString FormatMessageId(UINT id, ...) {
    va_list args;
    va_start(args, id);
    CString out = FormatMessageIdV(id, args);
    va_end(args);
    return out;
}
