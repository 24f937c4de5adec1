#include "platform/forms/FormField.h"

#include <stdexcept>
#include <string>

FieldTable::FieldTable(std::initializer_list<FieldDef> rows) : m_fields(rows) { Build(); }

FieldTable::FieldTable(const FieldDef* rows, size_t count) : m_fields(rows, rows + count) { Build(); }

void FieldTable::Build() {
    m_firstSlot.reserve(m_fields.size());
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const FieldDef& f = m_fields[i];
        const std::string who = std::string("field table: ") + (f.name ? f.name : "(no name)");
        if (!f.name || !*f.name || !f.label)
            throw std::logic_error(who + ": name and label are required");
        if (f.rows == 0)
            throw std::logic_error(who + ": rows must be at least 1");
        if (f.kind < FieldKind::Amount || f.kind > FieldKind::Flag)
            throw std::logic_error(who + ": unknown kind");
        if (!m_byId.emplace(f.id, static_cast<int>(i)).second)
            throw std::logic_error(who + ": id " + std::to_string(f.id) + " used twice");
        if (!m_byName.emplace(std::string_view(f.name), static_cast<int>(i)).second)
            throw std::logic_error(who + ": name used twice");
        if (f.line != 0 && !m_byLine.emplace(f.line, static_cast<int>(i)).second)
            throw std::logic_error(who + ": line " + std::to_string(f.line) + " used twice");
        m_firstSlot.push_back(m_slotCount);
        m_slotCount += f.rows;
    }
}

int FieldTable::IndexOfId(DWORD id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? -1 : it->second;
}

int FieldTable::IndexOfLine(int line) const {
    if (line == 0)
        return -1;
    auto it = m_byLine.find(line);
    return it == m_byLine.end() ? -1 : it->second;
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
