#include "platform/forms/FormField.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

FieldTable::FieldTable(std::initializer_list<FieldDef> rows) : m_fields(rows) { Build(); }

FieldTable::FieldTable(const FieldDef* rows, size_t count) : m_fields(rows, rows + count) { Build(); }

void FieldTable::Build() {
    // The checks keep their own maps: the first offending row (in table
    // order) is the one the error names.
    std::unordered_map<DWORD, int> ids;
    std::unordered_map<int, int> lines;
    m_places.reserve(m_fields.size());
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const FieldDef& f = m_fields[i];
        const std::string who = std::string("field table: ") + (f.name ? f.name : "(no name)");
        if (!f.name || !*f.name || !f.label)
            throw std::logic_error(who + ": name and label are required");
        if (f.rows == 0)
            throw std::logic_error(who + ": rows must be at least 1");
        if (f.kind < FieldKind::Amount || f.kind > FieldKind::Flag)
            throw std::logic_error(who + ": unknown kind");
        if (!ids.emplace(f.id, static_cast<int>(i)).second)
            throw std::logic_error(who + ": id " + std::to_string(f.id) + " used twice");
        if (!m_byName.emplace(std::string_view(f.name), static_cast<int>(i)).second)
            throw std::logic_error(who + ": name used twice");
        if (f.line != 0 && !lines.emplace(f.line, static_cast<int>(i)).second)
            throw std::logic_error(who + ": line " + std::to_string(f.line) + " used twice");
        size_t& slots = m_storeSlots[StoreOf(f.kind)];
        if (slots + f.rows > UINT32_MAX || i > static_cast<size_t>(INT32_MAX))
            throw std::logic_error(who + ": the table is too large");
        m_places.push_back({static_cast<uint32_t>(slots), f.rows, f.kind});
        slots += f.rows;
    }
    m_byId.Build({ids.begin(), ids.end()});
    std::vector<std::pair<DWORD, int>> lineKeys;
    lineKeys.reserve(lines.size());
    for (const auto& [line, index] : lines)
        lineKeys.emplace_back(static_cast<DWORD>(line), index);
    m_byLine.Build(lineKeys);
}

void FieldTable::KeyIndex::Build(const std::vector<std::pair<DWORD, int>>& keys) {
    m_direct.clear();
    m_hash.clear();
    if (!keys.empty()) {
        DWORD low = keys.front().first, high = low;
        for (const auto& k : keys) {
            low = std::min(low, k.first);
            high = std::max(high, k.first);
        }
        // Dense keys (a slip's box numbers, a small form's rows) index an
        // array directly; it may be a few times larger than the key count.
        const uint64_t span = static_cast<uint64_t>(high) - low + 1;
        if (span <= 4 * keys.size() + 64) {
            m_base = low;
            m_direct.assign(static_cast<size_t>(span), -1);
            for (const auto& [key, index] : keys)
                m_direct[key - low] = index;
            return;
        }
    }
    // Sparse keys (the return's line codes): open addressing, at most half full.
    unsigned bits = 1;
    while ((size_t{1} << bits) < 2 * keys.size())
        ++bits;
    m_hash.assign(size_t{1} << bits, Entry{});
    m_mask = m_hash.size() - 1;
    m_shift = 32 - bits;
    for (const auto& [key, index] : keys) {
        size_t h = Hash(key);
        while (m_hash[h].index >= 0)
            h = (h + 1) & m_mask;
        m_hash[h] = Entry{key, index};
    }
}

int FieldTable::IndexOfName(std::string_view name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? -1 : it->second;
}

bool FieldTable::HasAttr(FieldAttr a) const {
    for (const FieldDef& f : m_fields)
        if (f.Is(a))
            return true;
    return false;
}
