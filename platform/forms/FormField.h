#pragma once
// Field tables: what a data-driven form holds, one row per field.
//
// A table is plain data that a reader can hold next to the CRA form: the
// field's stable id (kept in the return file, never reused), its name, its
// kind, the CRA 2019 line code when the field is a return line, whether it
// is entered or calculated, carried into the new year or shared between
// spouses, its label, and the page and tab that show it. The form pages and
// the printed forms read the same tables.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/mfc/Types.h"

enum class FieldKind : BYTE {
    Amount = 1,   // dollars and cents, a double
    Integer = 2,  // a whole number or a choice index
    Text = 3,     // Windows-1252 text
    Date = 4,     // a date; empty (null) until set
    Flag = 5,     // yes / no
};

// Field attributes (bits of FieldDef::attrs).
enum FieldAttr : WORD {
    FieldInput = 0x0000,     // entered by the preparer (the default)
    FieldCalc = 0x0001,      // filled by the calculation; not entered
    FieldCarry = 0x0002,     // kept when the return is carried into the new year
    FieldShare = 0x0004,     // copied from the spouse's twin of a shared form
    FieldRequired = 0x0008,  // must not be empty when the return is checked
    FieldSin = 0x0010,       // a social insurance number: checked when not empty
    FieldThisYear = 0x0020,  // about this year's return only: cleared in the new year even when values are kept
    // An entered amount the CRA's form lets go below zero (a loss, a refund
    // that reduces income, an adjustment either way). Without it an entered
    // amount is never negative: the return's checks name a negative one.
    FieldSigned = 0x0040,
};

// Short column names for the tables; a table file says
// `using namespace FieldCols;`.
namespace FieldCols {
constexpr FieldKind Amt = FieldKind::Amount;
constexpr FieldKind Int = FieldKind::Integer;
constexpr FieldKind Txt = FieldKind::Text;
constexpr FieldKind Dat = FieldKind::Date;
constexpr FieldKind Flg = FieldKind::Flag;
constexpr WORD In = FieldInput;
constexpr WORD Calc = FieldCalc;
constexpr WORD Carry = FieldCarry;
constexpr WORD Share = FieldShare;
constexpr WORD Req = FieldRequired;
constexpr WORD Sin = FieldSin;
constexpr WORD ThisYear = FieldThisYear;
constexpr WORD Signed = FieldSigned;
}  // namespace FieldCols

struct FieldDef {
    DWORD id;           // stable id stored in the file; for T1 return lines, the line code
    const char* name;   // identifier-like name, unique in the table
    FieldKind kind;
    int line;           // CRA 2019 line (or box) code; 0 when the field is not a return line
    WORD attrs;         // FieldAttr bits
    const char* label;  // the CRA form's wording
    BYTE page;          // page of the form (1-based)
    BYTE tab;           // tab of the page that shows the field (1-based)
    WORD rows = 1;      // repeated rows (a slip's "other information" boxes, a list of entries)
    WORD maxLength = 0; // a text's most characters the CRA's form and return hold; 0: no limit of its own

    bool Is(FieldAttr a) const { return (attrs & a) != 0; }
};

// One form type's fields, with lookups built once. Constructing a table
// checks it: ids, names and line codes unique, rows at least 1; a bad
// table throws std::logic_error at start-up rather than losing data later.
//
// Every value read or written by the calculation finds its field by id, so
// ids (and line codes) are resolved through an index built with the table:
// a direct array over the id range when the ids are dense, an open-addressing
// hash otherwise. Each field's place in a form's value store (first slot,
// rows, kind) is kept beside it, so finding a value is a lookup, a check and
// an add.
class FieldTable {
public:
    FieldTable(std::initializer_list<FieldDef> rows);
    FieldTable(const FieldDef* rows, size_t count);

    size_t Count() const { return m_fields.size(); }
    const FieldDef& At(size_t index) const { return m_fields[index]; }
    const std::vector<FieldDef>& Fields() const { return m_fields; }

    // Index of the field, or -1.
    int IndexOfId(DWORD id) const { return m_byId.Find(id); }
    int IndexOfLine(int line) const { return line == 0 ? -1 : m_byLine.Find(static_cast<DWORD>(line)); }
    int IndexOfName(std::string_view name) const;

    // A form keeps its values in one block per store: every amount side by
    // side, every integer and flag, every text, every date. A field's rows
    // are consecutive slots of its kind's store.
    enum Store : BYTE { AmountStore, NumberStore, TextStore, DateStore, StoreCount };
    static constexpr Store StoreOf(FieldKind kind) {
        switch (kind) {
        case FieldKind::Amount: return AmountStore;
        case FieldKind::Integer:
        case FieldKind::Flag: return NumberStore;
        case FieldKind::Text: return TextStore;
        case FieldKind::Date: return DateStore;
        }
        return AmountStore;
    }

    // Where a field's rows lie in its store.
    struct Place {
        uint32_t firstSlot;
        WORD rows;
        FieldKind kind;
    };
    const Place& PlaceOf(size_t index) const { return m_places[index]; }
    size_t SlotOf(size_t index) const { return m_places[index].firstSlot; }
    // Slots of one store (all rows of all fields of its kinds).
    size_t SlotCount(Store store) const { return m_storeSlots[store]; }

    bool HasAttr(FieldAttr a) const;

private:
    // A read-only map from a 32-bit key to a field index, built once.
    class KeyIndex {
    public:
        void Build(const std::vector<std::pair<DWORD, int>>& keys);
        int Find(DWORD key) const {
            if (!m_direct.empty()) {
                const DWORD d = key - m_base;  // wraps for keys below the base: out of range
                return d < m_direct.size() ? m_direct[d] : -1;
            }
            for (size_t h = Hash(key);; h = (h + 1) & m_mask) {
                const Entry& e = m_hash[h];
                if (e.index < 0 || e.key == key)
                    return e.index;
            }
        }

    private:
        struct Entry {
            DWORD key = 0;
            int32_t index = -1;  // -1: empty
        };
        size_t Hash(DWORD key) const { return static_cast<uint32_t>(key * 0x9E3779B1u) >> m_shift; }

        DWORD m_base = 0;
        std::vector<int32_t> m_direct;  // dense keys: index by key - m_base
        std::vector<Entry> m_hash;      // sparse keys: power-of-two size, at most half full
        size_t m_mask = 0;
        unsigned m_shift = 31;
    };

    void Build();

    std::vector<FieldDef> m_fields;
    std::vector<Place> m_places;
    size_t m_storeSlots[StoreCount] = {};
    KeyIndex m_byId;
    KeyIndex m_byLine;
    std::unordered_map<std::string_view, int> m_byName;
};
