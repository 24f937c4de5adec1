#include "platform/forms/CFieldForm.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/control/DateUtil.h"
#include "platform/control/EditText.h"
#include "platform/control/TextUtil.h"
#include "platform/forms/CalcTrace.h"
#include "platform/forms/FormRecord.h"
#include "platform/forms/FormsInfo.h"

namespace {

constexpr WORD kLayout = 1;
// Smallest stored value: id, row, kind and a one-byte flag.
constexpr size_t kMinValueBytes = 4 + 2 + 1 + 1;
constexpr LONG kMaxValues = 1'000'000;

const char* KindName(FieldKind k) {
    switch (k) {
    case FieldKind::Amount: return "amount";
    case FieldKind::Integer: return "integer";
    case FieldKind::Text: return "text";
    case FieldKind::Date: return "date";
    case FieldKind::Flag: return "flag";
    }
    return "?";
}

}  // namespace

CFieldForm::CFieldForm(TaxObjectKind kind, WORD typeId, const FieldTable& table)
    : CTaxData_Form(kind, typeId), m_table(&table), m_slots(table.SlotCount()) {}

void CFieldForm::FailAccess(DWORD id, int row, FieldKind kind) const {
    const int index = m_table->IndexOfId(id);
    if (index < 0)
        throw FieldAccessError("form type " + std::to_string(GetTypeId()) + " has no field " + std::to_string(id));
    const FieldDef& f = m_table->At(static_cast<size_t>(index));
    if (f.kind != kind)
        throw FieldAccessError(std::string("field ") + f.name + " is " + KindName(f.kind) + ", not " + KindName(kind));
    throw FieldAccessError(std::string("field ") + f.name + " has no row " + std::to_string(row));
}

bool IsAmountInRange(double value) { return std::isfinite(value) && std::fabs(value) <= kAmountLimit; }

namespace {
double Bounded(double value) {
    if (std::isnan(value)) return 0.0;
    return std::clamp(value, -kAmountLimit, kAmountLimit);
}
}  // namespace

double CFieldForm::GetAmount(DWORD id, int row) const { return m_slots[SlotIndex(id, row, FieldKind::Amount)].amount; }
void CFieldForm::SetAmount(DWORD id, double value, int row) {
    double& amount = m_slots[SlotIndex(id, row, FieldKind::Amount)].amount;
    amount = Bounded(value);
    if (calctrace_detail::g_sink) calctrace_detail::Record(*this, id, row, amount);
}
void CFieldForm::AddAmount(DWORD id, double delta, int row) {
    double& amount = m_slots[SlotIndex(id, row, FieldKind::Amount)].amount;
    amount = Bounded(amount + delta);
    if (calctrace_detail::g_sink) calctrace_detail::Record(*this, id, row, amount);
}

bool CFieldForm::SetAmountChecked(DWORD id, double value, int row, CString& message) {
    const size_t slot = SlotIndex(id, row, FieldKind::Amount);
    if (!IsAmountInRange(value)) {
        message.Format("%s: the amount is out of range; an amount must lie between -1,000,000,000,000 and "
                       "1,000,000,000,000.",
                       DescribeField(id).c_str());
        return false;
    }
    message.Empty();
    m_slots[slot].amount = value;
    return true;
}

CString CFieldForm::DescribeField(DWORD id) const {
    const char* owner = nullptr;
    if (GetKind() == TAXOBJ_SLIP) owner = GetSlipName(GetTypeId());
    else if (GetKind() == TAXOBJ_FORM) owner = GetFormTitle(GetTypeId());
    CString name;
    name.Format("%s (type %d)", owner && *owner ? owner : "Form", static_cast<int>(GetTypeId()));
    const int index = m_table->IndexOfId(id);
    if (index >= 0) {
        const FieldDef& f = m_table->At(static_cast<size_t>(index));
        name.AppendFormat(", %s", f.label && *f.label ? f.label : f.name);
        if (f.line) name.AppendFormat(" (line %d)", static_cast<int>(f.line));
    } else {
        name.AppendFormat(", field %u", static_cast<unsigned>(id));
    }
    return name;
}
LONG CFieldForm::GetInt(DWORD id, int row) const { return m_slots[SlotIndex(id, row, FieldKind::Integer)].number; }
void CFieldForm::SetInt(DWORD id, LONG value, int row) { m_slots[SlotIndex(id, row, FieldKind::Integer)].number = value; }
CString CFieldForm::GetText(DWORD id, int row) const { return m_slots[SlotIndex(id, row, FieldKind::Text)].text; }
void CFieldForm::SetText(DWORD id, const CString& value, int row) { m_slots[SlotIndex(id, row, FieldKind::Text)].text = value; }
COleDateTime CFieldForm::GetDate(DWORD id, int row) const { return m_slots[SlotIndex(id, row, FieldKind::Date)].date; }
void CFieldForm::SetDate(DWORD id, const COleDateTime& value, int row) { m_slots[SlotIndex(id, row, FieldKind::Date)].date = value; }
bool CFieldForm::GetFlag(DWORD id, int row) const { return m_slots[SlotIndex(id, row, FieldKind::Flag)].number != 0; }
void CFieldForm::SetFlag(DWORD id, bool value, int row) { m_slots[SlotIndex(id, row, FieldKind::Flag)].number = value ? 1 : 0; }

double CFieldForm::GetLineAmount(int line) const {
    const int index = m_table->IndexOfLine(line);
    if (index < 0)
        throw FieldAccessError("form type " + std::to_string(GetTypeId()) + " has no line " + std::to_string(line));
    return GetAmount(m_table->At(static_cast<size_t>(index)).id);
}

void CFieldForm::SetLineAmount(int line, double value) {
    const int index = m_table->IndexOfLine(line);
    if (index < 0)
        throw FieldAccessError("form type " + std::to_string(GetTypeId()) + " has no line " + std::to_string(line));
    SetAmount(m_table->At(static_cast<size_t>(index)).id, value);
}

bool CFieldForm::IsEmpty(const Slot& s, FieldKind kind) {
    switch (kind) {
    case FieldKind::Amount: return s.amount == 0.0;
    case FieldKind::Integer:
    case FieldKind::Flag: return s.number == 0;
    case FieldKind::Text: return s.text.IsEmpty();
    case FieldKind::Date: return s.date.GetStatus() == COleDateTime::null;
    }
    return true;
}

bool CFieldForm::IsFieldEmpty(DWORD id, int row) const {
    const int index = m_table->IndexOfId(id);
    if (index < 0)
        throw FieldAccessError("form type " + std::to_string(GetTypeId()) + " has no field " + std::to_string(id));
    const FieldDef& f = m_table->At(static_cast<size_t>(index));
    return IsEmpty(m_slots[SlotIndex(id, row, f.kind)], f.kind);
}

void CFieldForm::ClearField(DWORD id) {
    const int index = m_table->IndexOfId(id);
    if (index < 0)
        throw FieldAccessError("form type " + std::to_string(GetTypeId()) + " has no field " + std::to_string(id));
    const size_t first = m_table->SlotOf(static_cast<size_t>(index));
    for (size_t r = 0; r < m_table->At(static_cast<size_t>(index)).rows; ++r)
        m_slots[first + r] = Slot();
}

void CFieldForm::ClearAllFields() { m_slots.assign(m_table->SlotCount(), Slot()); }

bool CFieldForm::SameTable(const CTaxData_Form& other) const {
    const auto* o = dynamic_cast<const CFieldForm*>(&other);
    return o && typeid(*this) == typeid(other) && o->m_table == m_table;
}

CTaxData_Form& CFieldForm::operator=(const CTaxData_Form& other) {
    if (this == &other)
        return *this;
    if (!SameTable(other))
        throw FieldAccessError("copy between objects of different classes");
    CTaxData_Form::operator=(other);
    m_slots = static_cast<const CFieldForm&>(other).m_slots;
    return *this;
}

bool CFieldForm::operator!=(const CTaxData_Form& other) const {
    if (!SameTable(other) || GetTypeId() != other.GetTypeId() || GetFlags() != other.GetFlags())
        return true;
    return m_slots != static_cast<const CFieldForm&>(other).m_slots;
}

bool CFieldForm::ShouldBeImported(BYTE, int) { return m_table->HasAttr(FieldCarry); }

// Last year's values stay only where asked; what describes last year's
// return itself (its filing, its dates of the year) never does.
void CFieldForm::ChangeToNewYearData(bool keepValues) {
    for (size_t i = 0; i < m_table->Count(); ++i) {
        const FieldDef& f = m_table->At(i);
        if (f.Is(FieldThisYear) || (!keepValues && !f.Is(FieldCarry)))
            ClearField(f.id);
    }
}

void CFieldForm::SyncSharedData(CTaxData_Form* twin) {
    if (!twin || twin == this || !SameTable(*twin))
        return;
    const auto& src = static_cast<const CFieldForm&>(*twin);
    for (size_t i = 0; i < m_table->Count(); ++i) {
        const FieldDef& f = m_table->At(i);
        if (!f.Is(FieldShare))
            continue;
        const size_t first = m_table->SlotOf(i);
        for (size_t r = 0; r < f.rows; ++r)
            m_slots[first + r] = src.m_slots[first + r];
    }
}

bool CFieldForm::IsShared() const { return m_table->HasAttr(FieldShare); }

void CFieldForm::GetDisplayName(CString& name) const {
    name.Empty();
    if (m_displayField != 0)
        name = GetText(m_displayField);
}

namespace {
// A field's own message opens with its label: "<label>: ...".
CString FieldMessage(const FieldDef& f, const char* what) {
    CString m;
    m.Format("%s: %s", f.label, what);
    return m;
}
}  // namespace

const char* CFieldForm::FieldNamedBy(const CString& message) const {
    const std::string_view text(static_cast<const char*>(message));
    const char* best = nullptr;
    size_t bestLength = 0;
    for (size_t i = 0; i < m_table->Count(); ++i) {
        const FieldDef& f = m_table->At(i);
        if (!f.label || !*f.label) continue;
        const std::string_view label(f.label);
        // The longest label wins: "Box 14" must not take "Box 14A: ...".
        if (text.size() > label.size() + 1 && text.substr(0, label.size()) == label && text[label.size()] == ':' &&
            label.size() > bestLength) {
            best = f.name;
            bestLength = label.size();
        }
    }
    return best;
}

int CFieldForm::Validate(BYTE, CStringList& messages) {
    const size_t before = messages.size();
    for (size_t i = 0; i < m_table->Count(); ++i) {
        const FieldDef& f = m_table->At(i);
        for (WORD r = 0; r < f.rows; ++r) {
            const Slot& s = m_slots[m_table->SlotOf(i) + r];
            if (f.Is(FieldRequired) && r == 0 && IsEmpty(s, f.kind))
                messages.push_back(FieldMessage(f, "this field is required."));
            if (f.Is(FieldSin) && f.kind == FieldKind::Text && !s.text.IsEmpty() && !IsValidSinNumber(s.text))
                messages.push_back(FieldMessage(f, "the social insurance number is not valid."));
        }
    }
    CheckFieldLimits(messages);
    return messages.size() > before ? 1 : 0;
}

int CFieldForm::CheckFieldLimits(CStringList& messages) const {
    const size_t before = messages.size();
    for (size_t i = 0; i < m_table->Count(); ++i) {
        const FieldDef& f = m_table->At(i);
        for (WORD r = 0; r < f.rows; ++r) {
            const Slot& s = m_slots[m_table->SlotOf(i) + r];
            if (f.kind == FieldKind::Amount && !f.Is(FieldCalc) && !f.Is(FieldSigned) && s.amount <= -0.005) {
                CString what;
                if (f.line > 0)
                    what.Format("%s %d cannot be negative (%s).", GetKind() == TAXOBJ_SLIP ? "box" : "line", f.line,
                                FormatNumberText(s.amount, 2, true).c_str());
                else
                    what.Format("the amount cannot be negative (%s).", FormatNumberText(s.amount, 2, true).c_str());
                messages.push_back(FieldMessage(f, what.c_str()));
            }
            if (f.kind == FieldKind::Text && f.maxLength > 0 && s.text.GetLength() > f.maxLength) {
                CString what;
                what.Format("is longer than the %d characters the CRA's form holds.", static_cast<int>(f.maxLength));
                messages.push_back(FieldMessage(f, what.c_str()));
            }
        }
    }
    return static_cast<int>(messages.size() - before);
}

// WriteNetfile is in NetfileLines.cpp: one routine over the field table.

void CFieldForm::WriteBody(CArchive& ar) const {
    LONG count = 0;
    for (size_t i = 0; i < m_table->Count(); ++i) {
        const FieldDef& f = m_table->At(i);
        for (WORD r = 0; r < f.rows; ++r)
            if (!IsEmpty(m_slots[m_table->SlotOf(i) + r], f.kind))
                ++count;
    }
    ar << kLayout << GetFlags() << count;
    for (size_t i = 0; i < m_table->Count(); ++i) {
        const FieldDef& f = m_table->At(i);
        for (WORD r = 0; r < f.rows; ++r) {
            const Slot& s = m_slots[m_table->SlotOf(i) + r];
            if (IsEmpty(s, f.kind))
                continue;
            if (f.kind == FieldKind::Amount && !IsAmountInRange(s.amount))
                throw CArchiveException(CArchiveException::badSchema,
                                        std::string(DescribeField(f.id).c_str()) +
                                            ": the amount is out of range and cannot be saved.");
            ar << f.id << r << static_cast<BYTE>(f.kind);
            switch (f.kind) {
            case FieldKind::Amount: ar << s.amount; break;
            case FieldKind::Integer: ar << s.number; break;
            case FieldKind::Text: ar << s.text; break;
            case FieldKind::Date: ar << s.date; break;
            case FieldKind::Flag: ar << static_cast<BYTE>(s.number != 0); break;
            }
        }
    }
}

void CFieldForm::ReadBody(CArchive& ar) {
    WORD layout = 0, flags = 0;
    ar >> layout >> flags;
    if (layout == 0)
        throw CArchiveException(CArchiveException::badSchema, "form record layout 0");
    const LONG count = ar.ReadCount(kMaxValues, kMinValueBytes);
    std::vector<Slot> slots(m_table->SlotCount());
    for (LONG n = 0; n < count; ++n) {
        DWORD id = 0;
        WORD row = 0;
        BYTE kindByte = 0;
        ar >> id >> row >> kindByte;
        if (kindByte < static_cast<BYTE>(FieldKind::Amount) || kindByte > static_cast<BYTE>(FieldKind::Flag))
            throw CArchiveException(CArchiveException::badSchema, "form record: unknown value kind");
        const auto kind = static_cast<FieldKind>(kindByte);
        Slot value;
        switch (kind) {
        case FieldKind::Amount:
            ar >> value.amount;
            // An amount that is not a number would never compare equal
            // again, and one beyond the limit could add up to infinity.
            if (!IsAmountInRange(value.amount))
                throw CArchiveException(CArchiveException::badSchema,
                                        std::string(DescribeField(id).c_str()) +
                                            ": the amount is out of range; the file is damaged.");
            break;
        case FieldKind::Integer: ar >> value.number; break;
        case FieldKind::Text: ar >> value.text; break;
        case FieldKind::Date: ar >> value.date; break;  // a date out of range reads as invalid
        case FieldKind::Flag: {
            BYTE b = 0;
            ar >> b;
            value.number = b ? 1 : 0;
            break;
        }
        }
        // A field this build does not know, or no longer holds in that
        // shape, is dropped; the rest of the record still reads.
        const int index = m_table->IndexOfId(id);
        if (index < 0)
            continue;
        const FieldDef& f = m_table->At(static_cast<size_t>(index));
        if (f.kind != kind || row >= f.rows)
            continue;
        slots[m_table->SlotOf(static_cast<size_t>(index)) + row] = value;
    }
    // Bytes after the values belong to a newer layout: ignored.
    m_slots.swap(slots);
    SetFlags(flags);
}

void CFieldForm::Serialize(DWORD, const CString&, CArchive& ar) {
    if (ar.IsStoring()) {
        std::vector<BYTE> body;
        CArchive out(body, CArchive::store);
        WriteBody(out);
        WriteFormRecord(ar, body);
    } else {
        std::vector<BYTE> body = ReadFormRecord(ar);
        CArchive in(body, CArchive::load);
        ReadBody(in);
    }
}

bool IsValidSinNumber(const CString& sinText) {
    // The form shows the number in groups; the check takes the nine digits.
    std::string digits;
    for (char c : sinText.str()) {
        if (c != ' ' && c != '-')
            digits += c;
    }
    return CheckSIN(digits.c_str()) != FALSE;
}

CStringField::CStringField(const CFieldForm& form, DWORD id, int row) : m_form(&form), m_id(id), m_row(row) {
    form.GetText(id, row);  // a field that is not text (or not there) is refused now, not at the first read
}

bool CStringField::IsEmptyIfRemoveBlank() const {
    const CString value = GetValue();  // held here: the loop reads its characters
    for (char c : value.str())
        if (c != ' ') return false;
    return true;
}

CDateField::CDateField(const CFieldForm& form, DWORD id, int row) : m_form(&form), m_id(id), m_row(row) {
    form.GetDate(id, row);
}

bool CDateField::IsValid() const { return IsDateSet(GetValue()); }
