/*
 * Matches fields between two field tables once, then moves values between forms built on those
 * tables without looking each field up again. FieldCopyPlan pairs fields of the same id and merges
 * fields that sit next to each other in both tables into runs of slots. Each run is copied with
 * one std::copy_n per store, unless a calculation trace is active; then each field goes through
 * its setters. FieldTransferPlan records one move per usable id pair and skips the rest, and
 * MoveRow converts each value between number kinds. The Copy methods accept only forms whose
 * tables are, by address, the plan's own tables.
 */
#include "platform/forms/FieldCopyPlan.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Every error thrown from this file is a FieldAccessError whose message starts with "field copy:
// ".
[[noreturn]] void Refuse(const std::string& what) { throw FieldAccessError("field copy: " + what); }
}  // namespace

// Reads and writes each row through the typed getter and setter of `kind`, so the setters' checks
// apply and a trace sees every write.
void CopyFieldRows(const CFieldForm& from, CFieldForm& to, DWORD id, FieldKind kind, int rows) {
    for (int row = 0; row < rows; ++row) {
        switch (kind) {
        case FieldKind::Amount: to.SetAmount(id, from.GetAmount(id, row), row); break;
        case FieldKind::Integer: to.SetInt(id, from.GetInt(id, row), row); break;
        case FieldKind::Text: to.SetText(id, from.GetText(id, row), row); break;
        case FieldKind::Date: to.SetDate(id, from.GetDate(id, row), row); break;
        case FieldKind::Flag: to.SetFlag(id, from.GetFlag(id, row), row); break;
        }
    }
}

FieldCopyPlan::FieldCopyPlan(const FieldTable& from, const FieldTable& to, const std::vector<DWORD>& ids)
    : m_from(&from), m_to(&to) {
    for (DWORD id : ids) {
        const int src = from.IndexOfId(id);
        const int dst = to.IndexOfId(id);
        // A negative index means the table lacks the id; the message names the source when both
        // lack it.
        if (src < 0 || dst < 0)
            Refuse("no field " + std::to_string(id) + (src < 0 ? " in the source" : " in the target"));
        const FieldTable::Place& s = from.PlaceOf(static_cast<size_t>(src));
        const FieldTable::Place& d = to.PlaceOf(static_cast<size_t>(dst));
        if (s.kind != d.kind)
            Refuse(std::string("field ") + to.At(static_cast<size_t>(dst)).name + " is of another kind");
        // A target with more rows keeps its extra rows untouched.
        if (d.rows < s.rows)
            Refuse(std::string("field ") + to.At(static_cast<size_t>(dst)).name + " has fewer rows");
        m_fields.push_back({id, s.kind, s.rows});
        const FieldTable::Store store = FieldTable::StoreOf(s.kind);
        // Neighbouring fields of both tables make one run.
        if (!m_runs.empty()) {
            Run& last = m_runs.back();
            // The run grows only when both tables continue it. For example, a run from slot 10 to
            // slot 40 with count 3, followed by a field at source slot 13 and target slot 43 in
            // the same store, adds that field's rows to the run. A field at any other slot starts
            // a new run.
            if (last.store == store && last.from + last.count == s.firstSlot && last.to + last.count == d.firstSlot) {
                last.count += s.rows;
                continue;
            }
        }
        m_runs.push_back({store, s.firstSlot, d.firstSlot, s.rows});
    }
}

void FieldCopyPlan::Copy(const CFieldForm& from, CFieldForm& to) const {
    if (!Fits(from, to))
        Refuse("the forms do not have the tables of the plan");
    if (CalcTraceActive()) {
        // Through the setters, so the trail sees every amount written.
        for (const Field& f : m_fields)
            CopyFieldRows(from, to, f.id, f.kind, f.rows);
        return;
    }
    // Copies raw store entries slot by slot, which is why the constructor demands the same kind
    // and at least as many target rows.
    for (const Run& r : m_runs) {
        switch (r.store) {
        case FieldTable::AmountStore:
            // A stored amount is already as the setter keeps it.
            std::copy_n(from.m_amounts.begin() + r.from, r.count, to.m_amounts.begin() + r.to);
            break;
        case FieldTable::NumberStore:
            std::copy_n(from.m_numbers.begin() + r.from, r.count, to.m_numbers.begin() + r.to);
            break;
        case FieldTable::TextStore:
            std::copy_n(from.m_texts.begin() + r.from, r.count, to.m_texts.begin() + r.to);
            break;
        case FieldTable::DateStore:
            std::copy_n(from.m_dates.begin() + r.from, r.count, to.m_dates.begin() + r.to);
            break;
        // This label is not a store, so nothing is copied for it.
        case FieldTable::StoreCount: break;
        }
    }
}

namespace {
bool IsNumberKind(FieldKind kind) {
    return kind == FieldKind::Amount || kind == FieldKind::Integer || kind == FieldKind::Flag;
}
// Text and dates move only to their own kind; numbers to any number kind.
bool PairFits(FieldKind from, FieldKind to) { return from == to || (IsNumberKind(from) && IsNumberKind(to)); }
}  // namespace

FieldTransferPlan::FieldTransferPlan(const FieldTable& from, const FieldTable& to, const std::vector<Pair>& pairs)
    : m_from(&from), m_to(&to) {
    for (const Pair& pair : pairs) {
        const int src = from.IndexOfId(pair.from);
        const int dst = to.IndexOfId(pair.to);
        if (src < 0 || dst < 0)
            continue;
        const FieldTable::Place& s = from.PlaceOf(static_cast<size_t>(src));
        const FieldTable::Place& d = to.PlaceOf(static_cast<size_t>(dst));
        if (!PairFits(s.kind, d.kind))
            continue;
        // Takes the fewest rows of the three. For example, the default pair rows of 1 with fields
        // of 5 and 3 rows moves one row; a result of 0 records no move.
        const WORD rows = std::min({pair.rows, s.rows, d.rows});
        if (rows > 0)
            m_moves.push_back({s.kind, d.kind, s.firstSlot, d.firstSlot, rows, pair.to});
    }
}

void FieldTransferPlan::MoveRow(const CFieldForm& from, FieldKind fromKind, uint32_t s, CFieldForm& to,
                                FieldKind toKind, uint32_t d, DWORD toId, int toRow, bool traced) {
    // PairFits lets text and dates join only their own kind, so these targets copy the source slot
    // directly.
    switch (toKind) {
    case FieldKind::Text: to.m_texts[d] = from.m_texts[s]; return;
    case FieldKind::Date: to.m_dates[d] = from.m_dates[s]; return;
    default: break;
    }
    double value = 0;
    switch (fromKind) {
    case FieldKind::Amount: value = from.m_amounts[s]; break;
    case FieldKind::Integer: value = from.m_numbers[s]; break;
    // After PairFits the only number kind left here is Flag: any nonzero value becomes 1.
    default: value = from.m_numbers[s] != 0 ? 1 : 0; break;
    }
    switch (toKind) {
    case FieldKind::Amount:
        // Bounded applies the same limit that fieldform_detail uses for stored amounts, and the
        // trail records the value actually stored.
        to.m_amounts[d] = fieldform_detail::Bounded(value);
        if (traced) calctrace_detail::Record(to, toId, toRow, to.m_amounts[d]);
        break;
    // std::trunc cuts toward zero: 2.7 becomes 2, and -2.7 becomes -2.
    case FieldKind::Integer: to.m_numbers[d] = static_cast<LONG>(std::trunc(value)); break;
    default: to.m_numbers[d] = value != 0 ? 1 : 0; break;
    }
}

void FieldTransferPlan::Copy(const CFieldForm& from, CFieldForm& to) const {
    if (!Fits(from, to))
        Refuse("the forms do not have the tables of the plan");
    // Whether the calculation is traced is read once for the whole copy.
    const bool traced = CalcTraceActive();
    for (const Move& m : m_moves)
        for (uint32_t r = 0; r < m.rows; ++r)
            MoveRow(from, m.fromKind, m.fromSlot + r, to, m.toKind, m.toSlot + r, m.toId, static_cast<int>(r), traced);
}

void FieldTransferPlan::CopyOne(const CFieldForm& from, DWORD fromId, int fromRow, CFieldForm& to, DWORD toId,
                                int toRow) {
    const int src = from.GetFieldTable().IndexOfId(fromId);
    const int dst = to.GetFieldTable().IndexOfId(toId);
    // Negative rows are rejected here, before they are cast to unsigned slot offsets.
    if (src < 0 || dst < 0 || fromRow < 0 || toRow < 0)
        return;
    const FieldTable::Place& s = from.GetFieldTable().PlaceOf(static_cast<size_t>(src));
    const FieldTable::Place& d = to.GetFieldTable().PlaceOf(static_cast<size_t>(dst));
    if (!PairFits(s.kind, d.kind) || fromRow >= s.rows || toRow >= d.rows)
        return;
    MoveRow(from, s.kind, s.firstSlot + static_cast<uint32_t>(fromRow), to, d.kind,
            d.firstSlot + static_cast<uint32_t>(toRow), toId, toRow, CalcTraceActive());
}
