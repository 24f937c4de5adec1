/*
 * Keeps the view's controls and its form's fields in step, sets the program's text size, and
 * routes posted requests to the view's message map. BindField only records control, field and row.
 * SetData stores the form and reloads at once. RefreshFromData and CommitToData both need the form
 * to be a CFieldForm, and both run Exchange inside RunDataExchange, one reading and one storing.
 * Exchange looks up each binding's field kind in the form's field table and picks the matching DDX
 * call. ExchangeField writes back only values that differ, which is how `changed` gets set.
 */
#include "platform/qtwin/TaxFormView.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>

#include "platform/forms/CFieldForm.h"

// Out-of-range sizes clamp before indexing: 0 becomes 1 (9 points) and 5 becomes 3 (12 points).
// Only the point size of the application font changes; its family is kept.
int pw_setfontsize(int size) {
    if (size < 1) size = 1;
    if (size > 3) size = 3;
    static const int points[] = {9, 10, 12};
    QFont font = QApplication::font();
    font.setPointSize(points[size - 1]);
    QApplication::setFont(font);
    return points[size - 1];
}

BaseTaxFormView::BaseTaxFormView(QWidget* parent) : QWidget(parent) {}

// Without auto-fill a child widget does not paint its Window role, so the tint would not show.
void BaseTaxFormView::SetWndColor(const QColor& color) {
    m_color = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

// Posted requests go to the view's own message map first; every other event goes to QWidget.
bool BaseTaxFormView::event(QEvent* event) {
    if (DispatchRequestEvent(event, m_messages)) return true;
    return QWidget::event(event);
}

void CTaxFormView::SetData(CTaxData_Form* form) {
    m_form = form;
    RefreshFromData();
}

// Bindings are exchanged in the order they were added, and a control may be bound more than once.
void CTaxFormView::BindField(int controlId, DWORD fieldId, int row) { m_bindings.push_back({controlId, fieldId, row}); }

namespace {
// Reads the field into a local, exchanges it with the control and, on the
// writing pass, stores it back when it changed.
template <class T, class Get, class Set, class Ddx>
void ExchangeField(CDataExchange* pDX, Get get, Set set, Ddx ddx, bool* changed) {
    // On a reading pass the ddx call only fills the control, so set is never called. On a storing
    // pass, an unchanged value leaves the form untouched and `changed` as it was.
    T value = get();
    const T before = value;
    ddx(value);
    if (pDX->Storing() && !(value == before)) {
        set(value);
        if (changed) *changed = true;
    }
}
}  // namespace

void CTaxFormView::Exchange(CDataExchange* pDX, CFieldForm& form, bool* changed) {
    const FieldTable& table = form.GetFieldTable();
    for (const Binding& b : m_bindings) {
        const int index = table.IndexOfId(b.fieldId);
        // A binding whose field id is not in this form's table is skipped without a message.
        if (index < 0) continue;
        const DWORD id = b.fieldId;
        const int row = b.row;
        const int control = b.controlId;
        switch (table.At(static_cast<size_t>(index)).kind) {
            case FieldKind::Amount:
                ExchangeField<double>(pDX, [&] { return form.GetAmount(id, row); }, [&](double v) { form.SetAmount(id, v, row); },
                                      [&](double& v) { DDX_Text(pDX, control, v); }, changed);
                break;
            case FieldKind::Integer:
                ExchangeField<int>(pDX, [&] { return static_cast<int>(form.GetInt(id, row)); },
                                   [&](int v) { form.SetInt(id, v, row); },
                                   [&](int& v) {
                                       // For a combo box the integer is the selected index; any
                                       // other control shows it as text.
                                       if (dynamic_cast<QComboBox*>(GetDlgItem(control))) DDX_CBIndex(pDX, control, v);
                                       else DDX_Text(pDX, control, v);
                                   },
                                   changed);
                break;
            case FieldKind::Text:
                ExchangeField<CString>(pDX, [&] { return form.GetText(id, row); }, [&](const CString& v) { form.SetText(id, v, row); },
                                       [&](CString& v) { DDX_Text(pDX, control, v); }, changed);
                break;
            case FieldKind::Date:
                ExchangeField<COleDateTime>(pDX, [&] { return form.GetDate(id, row); },
                                            [&](const COleDateTime& v) { form.SetDate(id, v, row); },
                                            [&](COleDateTime& v) { DDX_Text(pDX, control, v); }, changed);
                break;
            case FieldKind::Flag:
                // Flags travel as 0 or 1 for the check box; any nonzero result is stored as true.
                ExchangeField<int>(pDX, [&] { return form.GetFlag(id, row) ? 1 : 0; }, [&](int v) { form.SetFlag(id, v != 0, row); },
                                   [&](int& v) { DDX_Check(pDX, control, v); }, changed);
                break;
        }
    }
}

void CTaxFormView::RefreshFromData() {
    auto* form = dynamic_cast<CFieldForm*>(m_form);
    // A null form, or one that is not a CFieldForm, leaves the controls as they are.
    if (!form) return;
    RunDataExchange(this, false, [this, form](CDataExchange* pDX) { Exchange(pDX, *form, nullptr); });
}

bool CTaxFormView::CommitToData(bool* changed) {
    // Cleared first, so the caller sees false when there is no form or nothing differs.
    if (changed) *changed = false;
    auto* form = dynamic_cast<CFieldForm*>(m_form);
    // No field form means nothing to commit, which counts as success.
    if (!form) return true;
    return RunDataExchange(this, true, [this, form, changed](CDataExchange* pDX) { Exchange(pDX, *form, changed); });
}
