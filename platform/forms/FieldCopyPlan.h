#pragma once
// A copy of the same fields from one form into another, repeated at every
// recalculation (the summary takes every T1 line): the fields are matched
// between the two tables once, so each copy moves runs of slots instead of
// looking up each field twice.

#include <cstdint>
#include <vector>

#include "platform/forms/CFieldForm.h"

// One field's rows into the field of the same id of another form, through
// the typed accessors (every check; every amount seen by a trace).
void CopyFieldRows(const CFieldForm& from, CFieldForm& to, DWORD id, FieldKind kind, int rows);

class FieldCopyPlan {
public:
    // Every row of each field of `ids` in `from`'s table, into the field of
    // the same id in `to`'s table. A field that either table lacks, of
    // another kind in `to`, or with fewer rows in `to` throws
    // FieldAccessError, as the same copy field by field would.
    FieldCopyPlan(const FieldTable& from, const FieldTable& to, const std::vector<DWORD>& ids);

    // The two forms have the plan's tables.
    bool Fits(const CFieldForm& from, const CFieldForm& to) const {
        return &from.GetFieldTable() == m_from && &to.GetFieldTable() == m_to;
    }
    // Copies the fields; both forms must have the plan's tables (else
    // FieldAccessError). A value is stored as its setter would store it.
    void Copy(const CFieldForm& from, CFieldForm& to) const;

private:
    struct Run {
        FieldTable::Store store;
        uint32_t from;
        uint32_t to;
        uint32_t count;
    };
    struct Field {
        DWORD id;
        FieldKind kind;
        WORD rows;
    };
    const FieldTable* m_from;
    const FieldTable* m_to;
    std::vector<Run> m_runs;
    std::vector<Field> m_fields;  // for the field-by-field copy while a trace records writes
};

// Values between fields that pair one form's ids with another's (the
// interview pages and the forms they feed), repeated at every refresh: the
// pairs are matched between the two tables once. Unlike a FieldCopyPlan it
// takes what fits and skips the rest, as the same copy value by value
// would: a pair whose field either table lacks, a row beyond either
// field's rows, text or date against a field of another kind. Numbers
// convert between amounts, integers and flags as their setters store them
// (an integer takes the whole part, a flag is set by any value but 0).
class FieldTransferPlan {
public:
    struct Pair {
        DWORD from;
        DWORD to;
        WORD rows = 1;  // rows 0 to rows - 1 of each field, where both have them
    };
    FieldTransferPlan(const FieldTable& from, const FieldTable& to, const std::vector<Pair>& pairs);

    bool Fits(const CFieldForm& from, const CFieldForm& to) const {
        return &from.GetFieldTable() == m_from && &to.GetFieldTable() == m_to;
    }
    // Moves the values; both forms must have the plan's tables (else
    // FieldAccessError).
    void Copy(const CFieldForm& from, CFieldForm& to) const;

    // One value, moved as a plan holding that pair would move it, between
    // rows of any forms: nothing when either table lacks its field, a row is
    // beyond its field, or the kinds do not fit.
    static void CopyOne(const CFieldForm& from, DWORD fromId, int fromRow, CFieldForm& to, DWORD toId, int toRow);

private:
    // The one conversion of a value between the kinds a pair may join.
    static void MoveRow(const CFieldForm& from, FieldKind fromKind, uint32_t fromSlot, CFieldForm& to, FieldKind toKind,
                        uint32_t toSlot, DWORD toId, int toRow, bool traced);
    struct Move {
        FieldKind fromKind;
        FieldKind toKind;
        uint32_t fromSlot;
        uint32_t toSlot;
        WORD rows;
        DWORD toId;  // for the trail of a traced calculation
    };
    const FieldTable* m_from;
    const FieldTable* m_to;
    std::vector<Move> m_moves;
};
