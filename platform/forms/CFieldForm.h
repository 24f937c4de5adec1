#pragma once
// A form, slip, note or wizard-data object whose data are described by a
// field table (FormField.h). Values are kept generically, one slot per
// field row; typed accessors check the field's kind, so a calculation that
// names a field of the wrong kind fails loudly instead of reading zero.
//
// Record layout written by Serialize (inside the int32 length frame of
// FormRecord.h):
//   WORD  layout (1)
//   WORD  flags word of the object (bit 0: Auto-Fill)
//   LONG  count of values that follow (only non-empty values are written)
//   each: DWORD field id, WORD row, BYTE kind, then the value:
//         Amount double; Integer LONG; Text CString; Date COleDateTime; Flag BYTE
// On reading, values of unknown fields (or rows beyond the table, or of a
// different kind) are read and dropped; an unknown kind byte, a bad count
// or a short record throws CArchiveException and leaves the object as it was.

#include <stdexcept>
#include <vector>

#include "platform/forms/CTaxData_Form.h"
#include "platform/forms/CalcTrace.h"
#include "platform/forms/FormField.h"
#include "platform/mfc/COleDateTime.h"

// A calculation or page named a field the table lacks, a row beyond the
// field's rows, or used the wrong typed accessor.
class FieldAccessError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The largest magnitude an amount may have: far above any real return and
// low enough that no total the program adds up can overflow. The setters
// keep every amount within it, the record reader refuses one beyond it and
// the writer refuses to store one (so a save fails visibly rather than
// writing a file that never opens).
constexpr double kAmountLimit = 1e12;
// Finite and within kAmountLimit.
bool IsAmountInRange(double value);

class CFieldForm : public CTaxData_Form {
public:
    CFieldForm(TaxObjectKind kind, WORD typeId, const FieldTable& table);
    CFieldForm(const CFieldForm&) = default;

    const FieldTable& GetFieldTable() const { return *m_table; }
    bool HasField(DWORD id) const { return m_table->IndexOfId(id) >= 0; }

    double GetAmount(DWORD id, int row = 0) const;
    // The calculation's setters: a result beyond kAmountLimit is held at
    // the limit, a value that is not a number becomes 0.
    void SetAmount(DWORD id, double value, int row = 0);
    void AddAmount(DWORD id, double delta, int row = 0);
    // For amounts from outside (typed, downloaded): a value out of range is
    // refused, false with a message naming the form and the field, and
    // the field keeps its value.
    bool SetAmountChecked(DWORD id, double value, int row, CString& message);
    // "<form>, <field label>": how messages name a field of this object.
    CString DescribeField(DWORD id) const;
    LONG GetInt(DWORD id, int row = 0) const;
    void SetInt(DWORD id, LONG value, int row = 0);
    CString GetText(DWORD id, int row = 0) const;
    // The text as the form keeps it, not a copy: valid until the field is set.
    const CString& TextRef(DWORD id, int row = 0) const;
    void SetText(DWORD id, const CString& value, int row = 0);
    // A text held as characters (a dependant's name): stored without a
    // CString made for the call. A null pointer stores an empty text.
    void SetText(DWORD id, const char* value, int row = 0);
    COleDateTime GetDate(DWORD id, int row = 0) const;  // null status when never set
    void SetDate(DWORD id, const COleDateTime& value, int row = 0);
    bool GetFlag(DWORD id, int row = 0) const;
    void SetFlag(DWORD id, bool value, int row = 0);

    // By CRA line (or box) code: the amount of the field carrying that code.
    bool HasLine(int line) const { return m_table->IndexOfLine(line) >= 0; }
    double GetLineAmount(int line) const;
    void SetLineAmount(int line, double value);

    bool IsFieldEmpty(DWORD id, int row = 0) const;
    void ClearField(DWORD id);
    void ClearAllFields();

    // CTaxData_Form
    CTaxData_Form& operator=(const CTaxData_Form& other) override;
    bool operator!=(const CTaxData_Form& other) const override;
    CFieldForm* FieldForm() override { return this; }
    const CFieldForm* FieldForm() const override { return this; }
    bool ShouldBeImported(BYTE flag, int province) override;
    void ChangeToNewYearData(bool keepValues) override;
    void SyncSharedData(CTaxData_Form* twin) override;
    bool IsShared() const override;
    void Serialize(DWORD version, const CString& key, CArchive& ar) override;
    void GetDisplayName(CString& name) const override;
    int Validate(BYTE mode, CStringList& messages) override;
    // What the CRA's form cannot hold, as Validate names it: an entered
    // amount below zero where the table does not allow one (FieldSigned), a
    // text longer than its maxLength. Answers the messages added.
    int CheckFieldLimits(CStringList& messages) const;
    // The name of the field a message of Validate speaks of; null when the
    // message names none of this form's fields.
    const char* FieldNamedBy(const CString& message) const;
    int WriteNetfile(BYTE flags, NetfileGenObjParamStru* param) override;

protected:
    // The text field whose value names this instance (a payer, a business).
    void SetDisplayNameField(DWORD id) { m_displayField = id; }

private:
    friend class FieldCopyPlan;
    friend class FieldTransferPlan;
    using Store = FieldTable::Store;

    static COleDateTime NullDate() {
        COleDateTime d;
        d.SetStatus(COleDateTime::null);
        return d;
    }

    // The slot of a field's row in its kind's store; a wrong id, kind or
    // row throws FieldAccessError (through FailAccess, kept out of the
    // common road).
    size_t SlotIndex(DWORD id, int row, FieldKind kind) const;
    [[noreturn, gnu::cold, gnu::noinline]] void FailAccess(DWORD id, int row, FieldKind kind) const;
    // The amount slot of the field that carries a line; a line the table
    // lacks, or one on a field that is not an amount, throws
    // FieldAccessError (through FailLine).
    size_t LineSlotIndex(int line) const;
    [[noreturn, gnu::cold, gnu::noinline]] void FailLine(int line) const;
    // One row of a field holds nothing (0, no text, no date).
    bool IsSlotEmpty(FieldKind kind, size_t slot) const;
    void ClearSlot(FieldKind kind, size_t slot);
    void CopySlot(const CFieldForm& from, FieldKind kind, size_t slot);
    void WriteBody(CArchive& ar) const;
    void ReadBody(CArchive& ar);
    bool SameTable(const CTaxData_Form& other) const;

    const FieldTable* m_table;
    // The values, one block per store (FieldTable::Store): copying or
    // comparing two forms moves whole blocks.
    std::vector<double> m_amounts;
    std::vector<LONG> m_numbers;  // Integer and Flag
    std::vector<CString> m_texts;
    std::vector<COleDateTime> m_dates;
    DWORD m_displayField = 0;
};

inline size_t CFieldForm::SlotIndex(DWORD id, int row, FieldKind kind) const {
    const int index = m_table->IndexOfId(id);
    if (index >= 0) {
        const FieldTable::Place& p = m_table->PlaceOf(static_cast<size_t>(index));
        if (p.kind == kind && static_cast<unsigned>(row) < p.rows)
            return p.firstSlot + static_cast<size_t>(row);
    }
    FailAccess(id, row, kind);
}

namespace fieldform_detail {
// An amount as the calculation's setters keep it: not a number becomes 0,
// and the magnitude stays within kAmountLimit.
inline double Bounded(double value) {
    if (value != value) return 0.0;
    return value < -kAmountLimit ? -kAmountLimit : (value > kAmountLimit ? kAmountLimit : value);
}
}  // namespace fieldform_detail

inline double CFieldForm::GetAmount(DWORD id, int row) const { return m_amounts[SlotIndex(id, row, FieldKind::Amount)]; }

inline void CFieldForm::SetAmount(DWORD id, double value, int row) {
    double& amount = m_amounts[SlotIndex(id, row, FieldKind::Amount)];
    amount = fieldform_detail::Bounded(value);
    if (CalcTraceActive()) calctrace_detail::Record(*this, id, row, amount);
}

inline void CFieldForm::AddAmount(DWORD id, double delta, int row) {
    double& amount = m_amounts[SlotIndex(id, row, FieldKind::Amount)];
    amount = fieldform_detail::Bounded(amount + delta);
    if (CalcTraceActive()) calctrace_detail::Record(*this, id, row, amount);
}

inline LONG CFieldForm::GetInt(DWORD id, int row) const { return m_numbers[SlotIndex(id, row, FieldKind::Integer)]; }
inline void CFieldForm::SetInt(DWORD id, LONG value, int row) { m_numbers[SlotIndex(id, row, FieldKind::Integer)] = value; }
inline CString CFieldForm::GetText(DWORD id, int row) const { return m_texts[SlotIndex(id, row, FieldKind::Text)]; }
inline const CString& CFieldForm::TextRef(DWORD id, int row) const { return m_texts[SlotIndex(id, row, FieldKind::Text)]; }
inline void CFieldForm::SetText(DWORD id, const CString& value, int row) {
    m_texts[SlotIndex(id, row, FieldKind::Text)] = value;
}
inline void CFieldForm::SetText(DWORD id, const char* value, int row) {
    m_texts[SlotIndex(id, row, FieldKind::Text)] = value;
}
inline COleDateTime CFieldForm::GetDate(DWORD id, int row) const { return m_dates[SlotIndex(id, row, FieldKind::Date)]; }
inline void CFieldForm::SetDate(DWORD id, const COleDateTime& value, int row) {
    m_dates[SlotIndex(id, row, FieldKind::Date)] = value;
}
inline bool CFieldForm::GetFlag(DWORD id, int row) const { return m_numbers[SlotIndex(id, row, FieldKind::Flag)] != 0; }
inline void CFieldForm::SetFlag(DWORD id, bool value, int row) {
    m_numbers[SlotIndex(id, row, FieldKind::Flag)] = value ? 1 : 0;
}

inline size_t CFieldForm::LineSlotIndex(int line) const {
    const int index = m_table->IndexOfLine(line);
    if (index >= 0) {
        const FieldTable::Place& p = m_table->PlaceOf(static_cast<size_t>(index));
        if (p.kind == FieldKind::Amount)
            return p.firstSlot;
    }
    FailLine(line);
}

inline double CFieldForm::GetLineAmount(int line) const { return m_amounts[LineSlotIndex(line)]; }

inline void CFieldForm::SetLineAmount(int line, double value) {
    double& amount = m_amounts[LineSlotIndex(line)];
    amount = fieldform_detail::Bounded(value);
    if (CalcTraceActive())
        calctrace_detail::Record(*this, m_table->At(static_cast<size_t>(m_table->IndexOfLine(line))).id, 0, amount);
}

// One text field of a form (a name, an address line, a number as typed),
// read through the form that keeps it: the value stays in the form's store,
// so the record layout is the form's. Made for a field the table holds as
// text; any other field throws FieldAccessError.
class CStringField {
public:
    CStringField(const CFieldForm& form, DWORD id, int row = 0);
    CString GetValue() const { return m_form->GetText(m_id, m_row); }
    bool IsEmpty() const { return GetValue().IsEmpty(); }
    // True when nothing is left once the blanks are taken out: a field the
    // preparer cleared with the space bar counts as empty.
    bool IsEmptyIfRemoveBlank() const;

private:
    const CFieldForm* m_form;
    DWORD m_id;
    int m_row;
};

// One date field of a form, read through its form like CStringField;
// any field that is not a date throws FieldAccessError.
class CDateField {
public:
    CDateField(const CFieldForm& form, DWORD id, int row = 0);
    COleDateTime GetValue() const { return m_form->GetDate(m_id, m_row); }
    // A date was entered and is a real one: not null (never set), not
    // invalid (typed but unreadable), not the zero date that stands for
    // "no date".
    bool IsValid() const;

private:
    const CFieldForm* m_form;
    DWORD m_id;
    int m_row;
};

// The check of a social insurance number as the form shows it: blanks and
// dashes between the digit groups are allowed, then the control library's
// CheckSIN (nine digits, Luhn sum).
bool IsValidSinNumber(const CString& sin);
