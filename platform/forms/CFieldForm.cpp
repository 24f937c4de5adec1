#include "platform/forms/CFieldForm.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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
    : CTaxData_Form(kind, typeId),
      m_table(&table),
      m_amounts(table.SlotCount(FieldTable::AmountStore)),
      m_numbers(table.SlotCount(FieldTable::NumberStore)),
      m_texts(table.SlotCount(FieldTable::TextStore)),
      m_dates(table.SlotCount(FieldTable::DateStore), NullDate()) {}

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


bool CFieldForm::SetAmountChecked(DWORD id, double value, int row, CString& message) {
    const size_t slot = SlotIndex(id, row, FieldKind::Amount);
    if (!IsAmountInRange(value)) {
        message.Format("%s: the amount is out of range; an amount must lie between -1,000,000,000,000 and "
                       "1,000,000,000,000.",
                       DescribeField(id).c_str());
        return false;
    }
    message.Empty();
    m_amounts[slot] = value;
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
void CFieldForm::FailLine(int line) const {
    const int index = m_table->IndexOfLine(line);
    if (index < 0)
        throw FieldAccessError("form type " + std::to_string(GetTypeId()) + " has no line " + std::to_string(line));
    // The line is on a field that is not an amount: refused as a read by id is.
    const DWORD id = m_table->At(static_cast<size_t>(index)).id;
    FailAccess(id, 0, FieldKind::Amount);
}

bool CFieldForm::IsSlotEmpty(FieldKind kind, size_t slot) const {
    switch (kind) {
    case FieldKind::Amount: return m_amounts[slot] == 0.0;
    case FieldKind::Integer:
    case FieldKind::Flag: return m_numbers[slot] == 0;
    case FieldKind::Text: return m_texts[slot].IsEmpty();
    case FieldKind::Date: return m_dates[slot].GetStatus() == COleDateTime::null;
    }
    return true;
}

void CFieldForm::ClearSlot(FieldKind kind, size_t slot) {
    switch (kind) {
    case FieldKind::Amount: m_amounts[slot] = 0.0; break;
    case FieldKind::Integer:
    case FieldKind::Flag: m_numbers[slot] = 0; break;
    case FieldKind::Text: m_texts[slot].Empty(); break;
    case FieldKind::Date: m_dates[slot] = NullDate(); break;
    }
}

void CFieldForm::CopySlot(const CFieldForm& from, FieldKind kind, size_t slot) {
    switch (kind) {
    case FieldKind::Amount: m_amounts[slot] = from.m_amounts[slot]; break;
    case FieldKind::Integer:
    case FieldKind::Flag: m_numbers[slot] = from.m_numbers[slot]; break;
    case FieldKind::Text: m_texts[slot] = from.m_texts[slot]; break;
    case FieldKind::Date: m_dates[slot] = from.m_dates[slot]; break;
    }
}

bool CFieldForm::IsFieldEmpty(DWORD id, int row) const {
    const int index = m_table->IndexOfId(id);
    if (index < 0)
        throw FieldAccessError("form type " + std::to_string(GetTypeId()) + " has no field " + std::to_string(id));
    const FieldDef& f = m_table->At(static_cast<size_t>(index));
    return IsSlotEmpty(f.kind, SlotIndex(id, row, f.kind));
}

void CFieldForm::ClearField(DWORD id) {
    const int index = m_table->IndexOfId(id);
    if (index < 0)
        throw FieldAccessError("form type " + std::to_string(GetTypeId()) + " has no field " + std::to_string(id));
    const FieldTable::Place& p = m_table->PlaceOf(static_cast<size_t>(index));
    for (size_t r = 0; r < p.rows; ++r)
        ClearSlot(p.kind, p.firstSlot + r);
}

void CFieldForm::ClearAllFields() {
    std::fill(m_amounts.begin(), m_amounts.end(), 0.0);
    std::fill(m_numbers.begin(), m_numbers.end(), 0);
    for (CString& text : m_texts) text.Empty();
    std::fill(m_dates.begin(), m_dates.end(), NullDate());
}

bool CFieldForm::SameTable(const CTaxData_Form& other) const {
    // Of this object's class, so a CFieldForm too.
    return typeid(*this) == typeid(other) && static_cast<const CFieldForm&>(other).m_table == m_table;
}

CTaxData_Form& CFieldForm::operator=(const CTaxData_Form& other) {
    if (this == &other)
        return *this;
    if (!SameTable(other))
        throw FieldAccessError("copy between objects of different classes");
    CTaxData_Form::operator=(other);
    const auto& o = static_cast<const CFieldForm&>(other);
    // Same table, so every block has its size already: each is copied in place.
    std::copy(o.m_amounts.begin(), o.m_amounts.end(), m_amounts.begin());
    std::copy(o.m_numbers.begin(), o.m_numbers.end(), m_numbers.begin());
    std::copy(o.m_texts.begin(), o.m_texts.end(), m_texts.begin());
    std::copy(o.m_dates.begin(), o.m_dates.end(), m_dates.begin());
    return *this;
}

namespace {
// Two blocks of amounts of one table hold equal amounts. Equal bytes are
// equal amounts (no amount is ever kept as not-a-number), so the block is
// compared as bytes first; only a difference is looked at amount by amount,
// where 0 and -0 are the same amount.
bool SameAmounts(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0)
        return true;
    return std::equal(a.begin(), a.end(), b.begin());
}

// Two blocks of integers and flags of one table are equal.
bool SameNumbers(const std::vector<LONG>& a, const std::vector<LONG>& b) {
    return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(LONG)) == 0;
}
}  // namespace

bool CFieldForm::operator!=(const CTaxData_Form& other) const {
    if (!SameTable(other) || GetTypeId() != other.GetTypeId() || GetFlags() != other.GetFlags())
        return true;
    const auto& o = static_cast<const CFieldForm&>(other);
    return !SameAmounts(m_amounts, o.m_amounts) ||
           !SameNumbers(m_numbers, o.m_numbers) ||
           !std::equal(m_texts.begin(), m_texts.end(), o.m_texts.begin()) ||
           !std::equal(m_dates.begin(), m_dates.end(), o.m_dates.begin());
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
            CopySlot(src, f.kind, first + r);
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
            const size_t slot = m_table->SlotOf(i) + r;
            if (f.Is(FieldRequired) && r == 0 && IsSlotEmpty(f.kind, slot))
                messages.push_back(FieldMessage(f, "this field is required."));
            if (f.Is(FieldSin) && f.kind == FieldKind::Text && !m_texts[slot].IsEmpty() &&
                !IsValidSinNumber(m_texts[slot]))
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
            const size_t slot = m_table->SlotOf(i) + r;
            if (f.kind == FieldKind::Amount && !f.Is(FieldCalc) && !f.Is(FieldSigned) && m_amounts[slot] <= -0.005) {
                CString what;
                if (f.line > 0)
                    what.Format("%s %d cannot be negative (%s).", GetKind() == TAXOBJ_SLIP ? "box" : "line", f.line,
                                FormatNumberText(m_amounts[slot], 2, true).c_str());
                else
                    what.Format("the amount cannot be negative (%s).",
                                FormatNumberText(m_amounts[slot], 2, true).c_str());
                messages.push_back(FieldMessage(f, what.c_str()));
            }
            if (f.kind == FieldKind::Text && f.maxLength > 0 && m_texts[slot].GetLength() > f.maxLength) {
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
            if (!IsSlotEmpty(f.kind, m_table->SlotOf(i) + r))
                ++count;
    }
    ar << kLayout << GetFlags() << count;
    for (size_t i = 0; i < m_table->Count(); ++i) {
        const FieldDef& f = m_table->At(i);
        for (WORD r = 0; r < f.rows; ++r) {
            const size_t slot = m_table->SlotOf(i) + r;
            if (IsSlotEmpty(f.kind, slot))
                continue;
            if (f.kind == FieldKind::Amount && !IsAmountInRange(m_amounts[slot]))
                throw CArchiveException(CArchiveException::badSchema,
                                        std::string(DescribeField(f.id).c_str()) +
                                            ": the amount is out of range and cannot be saved.");
            ar << f.id << r << static_cast<BYTE>(f.kind);
            switch (f.kind) {
            case FieldKind::Amount: ar << m_amounts[slot]; break;
            case FieldKind::Integer: ar << m_numbers[slot]; break;
            case FieldKind::Text: ar << m_texts[slot]; break;
            case FieldKind::Date: ar << m_dates[slot]; break;
            case FieldKind::Flag: ar << static_cast<BYTE>(m_numbers[slot] != 0); break;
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
    // Read into new blocks: a damaged record leaves the form as it was.
    std::vector<double> amounts(m_table->SlotCount(FieldTable::AmountStore));
    std::vector<LONG> numbers(m_table->SlotCount(FieldTable::NumberStore));
    std::vector<CString> texts(m_table->SlotCount(FieldTable::TextStore));
    std::vector<COleDateTime> dates(m_table->SlotCount(FieldTable::DateStore), NullDate());
    for (LONG n = 0; n < count; ++n) {
        DWORD id = 0;
        WORD row = 0;
        BYTE kindByte = 0;
        ar >> id >> row >> kindByte;
        if (kindByte < static_cast<BYTE>(FieldKind::Amount) || kindByte > static_cast<BYTE>(FieldKind::Flag))
            throw CArchiveException(CArchiveException::badSchema, "form record: unknown value kind");
        const auto kind = static_cast<FieldKind>(kindByte);
        double amount = 0.0;
        LONG number = 0;
        CString text;
        COleDateTime date = NullDate();
        switch (kind) {
        case FieldKind::Amount:
            ar >> amount;
            // An amount that is not a number would never compare equal
            // again, and one beyond the limit could add up to infinity.
            if (!IsAmountInRange(amount))
                throw CArchiveException(CArchiveException::badSchema,
                                        std::string(DescribeField(id).c_str()) +
                                            ": the amount is out of range; the file is damaged.");
            break;
        case FieldKind::Integer: ar >> number; break;
        case FieldKind::Text: ar >> text; break;
        case FieldKind::Date: ar >> date; break;  // a date out of range reads as invalid
        case FieldKind::Flag: {
            BYTE b = 0;
            ar >> b;
            number = b ? 1 : 0;
            break;
        }
        }
        // A field this build does not know, or no longer holds in that
        // shape, is dropped; the rest of the record still reads.
        const int index = m_table->IndexOfId(id);
        if (index < 0)
            continue;
        const FieldTable::Place& p = m_table->PlaceOf(static_cast<size_t>(index));
        if (p.kind != kind || row >= p.rows)
            continue;
        const size_t slot = p.firstSlot + row;
        switch (FieldTable::StoreOf(kind)) {
        case FieldTable::AmountStore: amounts[slot] = amount; break;
        case FieldTable::NumberStore: numbers[slot] = number; break;
        case FieldTable::TextStore: texts[slot] = std::move(text); break;
        case FieldTable::DateStore: dates[slot] = date; break;
        case FieldTable::StoreCount: break;
        }
    }
    // Bytes after the values belong to a newer layout: ignored.
    m_amounts.swap(amounts);
    m_numbers.swap(numbers);
    m_texts.swap(texts);
    m_dates.swap(dates);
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
