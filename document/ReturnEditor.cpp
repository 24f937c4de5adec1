#include "document/ReturnEditor.h"

#include <algorithm>

#include "model/TaxDataYear2004.h"
#include "platform/control/EditText.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"

// ---- subscriptions

ReturnSubscription::ReturnSubscription(ReturnSubscription&& other) noexcept
    : m_list(std::move(other.m_list)), m_observer(other.m_observer) {
    other.m_observer = nullptr;
}

ReturnSubscription& ReturnSubscription::operator=(ReturnSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        m_list = std::move(other.m_list);
        m_observer = other.m_observer;
        other.m_observer = nullptr;
    }
    return *this;
}

void ReturnSubscription::Reset() {
    if (auto list = m_list.lock()) list->erase(std::remove(list->begin(), list->end(), m_observer), list->end());
    m_list.reset();
    m_observer = nullptr;
}

// ---- the value check

namespace {
std::string FieldTitle(const FieldDef& def) { return def.label ? def.label : def.name; }
}  // namespace

bool CheckFieldValue(const FieldDef& def, const FieldValue& v) {
    // Never held at the limit without a word: refused, the box keeps its value.
    if (def.kind == FieldKind::Amount && !IsAmountInRange(v.amount)) {
        AfxMessageBoxF(IDS_FIELD_AMOUNT_TOO_LARGE, MB_OK | MB_ICONEXCLAMATION, FieldTitle(def).c_str(),
                       FormatNumberText(kAmountLimit, 2, true).c_str());
        return false;
    }
    if (def.kind == FieldKind::Text && def.Is(FieldSin)) {
        CString trimmed = v.text;
        if (!trimmed.Trim().IsEmpty() && !IsValidSinNumber(v.text)) {
            AfxMessageBoxF(IDS_FIELD_NEEDS_SIN, MB_OK | MB_ICONEXCLAMATION, FieldTitle(def).c_str());
            return false;
        }
    }
    return true;
}

EditOutcome WriteFieldValue(CFieldForm& form, const FieldDef& def, int row, const FieldValue& v) {
    if (!CheckFieldValue(def, v)) return EditOutcome::Refused;
    switch (def.kind) {
        case FieldKind::Amount:
            if (form.GetAmount(def.id, row) == v.amount) return EditOutcome::Unchanged;
            form.SetAmount(def.id, v.amount, row);
            return EditOutcome::Written;
        case FieldKind::Integer:
            if (form.GetInt(def.id, row) == v.integer) return EditOutcome::Unchanged;
            form.SetInt(def.id, v.integer, row);
            return EditOutcome::Written;
        case FieldKind::Text:
            if (form.GetText(def.id, row) == v.text) return EditOutcome::Unchanged;
            form.SetText(def.id, v.text, row);
            return EditOutcome::Written;
        case FieldKind::Date: {
            const COleDateTime old = form.GetDate(def.id, row);
            if (old.GetStatus() == v.date.GetStatus() && (old.GetStatus() != COleDateTime::valid || old == v.date))
                return EditOutcome::Unchanged;
            form.SetDate(def.id, v.date, row);
            return EditOutcome::Written;
        }
        case FieldKind::Flag:
            if (form.GetFlag(def.id, row) == v.flag) return EditOutcome::Unchanged;
            form.SetFlag(def.id, v.flag, row);
            return EditOutcome::Written;
    }
    return EditOutcome::Unchanged;
}

// ---- the editor

ReturnEditor::ReturnEditor(CTaxDataYear2004& ret) : m_return(ret) {}

EditOutcome ReturnEditor::WriteField(CTaxData_Form& object, DWORD fieldId, int row, const FieldValue& value) {
    auto* form = dynamic_cast<CFieldForm*>(&object);
    if (!form || !form->HasField(fieldId)) return EditOutcome::Unchanged;
    const FieldTable& table = form->GetFieldTable();
    const FieldDef& def = table.At(static_cast<size_t>(table.IndexOfId(fieldId)));
    // A calculated field is the calculation's: a page never writes it.
    if (def.Is(FieldCalc) || row < 0 || row >= def.rows) return EditOutcome::Unchanged;
    return WriteFieldValue(*form, def, row, value);
}

EditOutcome ReturnEditor::EditField(CTaxData_Form& object, DWORD fieldId, int row, const FieldValue& value) {
    const EditOutcome outcome = WriteField(object, fieldId, row, value);
    if (outcome == EditOutcome::Written) EditsDone(&object);
    return outcome;
}

void ReturnEditor::EditsDone(CTaxData_Form* object) {
    ReturnChange change;
    change.parts = ReturnChange::Fields | RecalculateOnce(0, object);
    change.edited = object;
    Announce(change);
}

unsigned ReturnEditor::RecalculateOnce(int hint, CTaxData_Form* changed, int* result) {
    const int before = m_return.GetFormCount(0);
    const int r = m_return.Recalculate(hint, changed);
    ++m_recalculations;
    if (result) *result = r;
    // Forms the calculation added or removed appear in the tree or go.
    const bool forms = before != m_return.GetFormCount(0) || r > 0;
    return ReturnChange::Totals | (forms ? ReturnChange::Forms : 0u);
}

int ReturnEditor::Recalculate(int hint, CTaxData_Form* changed) {
    int result = 0;
    RecalculateOnce(hint, changed, &result);
    // The command that recalculated rebuilds what its own change touched.
    Announce({ReturnChange::Totals, nullptr});
    return result;
}

ReturnSubscription ReturnEditor::Subscribe(IReturnObserver& observer) {
    m_observers->push_back(&observer);
    return ReturnSubscription(m_observers, &observer);
}

void ReturnEditor::Announce(const ReturnChange& change) {
    if (change.parts == 0) return;
    // A listener may unsubscribe itself or another (a tree rebuilt, a page
    // closed): each one is asked only while it still listens. The list
    // itself stays alive while its listeners run.
    const std::shared_ptr<ReturnSubscription::List> keep = m_observers;
    const ReturnSubscription::List snapshot = *keep;
    for (IReturnObserver* observer : snapshot)
        if (std::find(keep->begin(), keep->end(), observer) != keep->end()) observer->OnReturnChanged(change);
}
