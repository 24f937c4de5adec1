#include "platform/qtwin/Dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <cmath>
#include <limits>

#include "platform/control/EditText.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/Modal.h"

QWidget* FindDlgItem(const QWidget* parent, int id) {
    if (!parent) return nullptr;
    return parent->findChild<QWidget*>(QString::number(id));
}

void SetDlgItemId(QWidget* widget, int id) {
    if (widget) widget->setObjectName(QString::number(id));
}

int GetDlgItemId(const QWidget* widget) {
    if (!widget) return -1;
    bool ok = false;
    const int id = widget->objectName().toInt(&ok);
    return ok ? id : -1;
}

QString FieldNameOf(const QWidget* widget) {
    if (!widget) return QString();
    const QVariant name = widget->property("pwFieldName");
    if (name.isValid() && !name.toString().isEmpty()) return name.toString();
    if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
    return QStringLiteral("field %1").arg(GetDlgItemId(widget));
}

QString ToQString(const CString& text) { return QString::fromStdString(text.ToUtf8()); }

CString FromQStringLossy(const QString& text) { return CString::FromUtf8(text.toStdString()); }

QWidget* CDataExchange::PrepareCtrl(int id) {
    if (m_bFailed) return nullptr;
    QWidget* control = FindDlgItem(m_pDlgWnd, id);
    if (!control) {
        qWarning("Data exchange: no control with id %d", id);
        m_bFailed = true;
    }
    return control;
}

void CDataExchange::Fail(QWidget* control) {
    m_bFailed = true;
    m_pFailedControl = control;
    if (control) control->setFocus(Qt::OtherFocusReason);
}

namespace {

CString FieldNameText(const QWidget* control) { return FromQStringLossy(FieldNameOf(control)); }

// The typed text of a text control; false for a control that has none.
bool ReadControlText(QWidget* control, QString& text) {
    if (auto* f = dynamic_cast<CFileEditCtrl*>(control)) text = f->Edit()->text();
    else if (auto* e = dynamic_cast<QLineEdit*>(control)) text = e->text();
    else if (auto* t = dynamic_cast<QTextEdit*>(control)) text = t->toPlainText();
    else if (auto* p = dynamic_cast<QPlainTextEdit*>(control)) text = p->toPlainText();
    else if (auto* c = dynamic_cast<QComboBox*>(control)) text = c->currentText();
    else if (auto* l = dynamic_cast<QLabel*>(control)) text = l->text();
    else if (auto* b = dynamic_cast<QAbstractButton*>(control)) text = b->text();
    else return false;
    return true;
}

void WriteControlText(QWidget* control, const QString& text) {
    if (auto* f = dynamic_cast<CFileEditCtrl*>(control)) f->Edit()->setText(text);
    else if (auto* e = dynamic_cast<QLineEdit*>(control)) e->setText(text);
    else if (auto* t = dynamic_cast<QTextEdit*>(control)) t->setPlainText(text);
    else if (auto* p = dynamic_cast<QPlainTextEdit*>(control)) p->setPlainText(text);
    else if (auto* c = dynamic_cast<QComboBox*>(control)) {
        if (c->isEditable()) c->setEditText(text);
        else c->setCurrentIndex(c->findText(text));
    } else if (auto* l = dynamic_cast<QLabel*>(control)) l->setText(text);
    else if (auto* b = dynamic_cast<QAbstractButton*>(control)) b->setText(text);
}

bool ParseControlNumber(CDataExchange* pDX, QWidget* control, double& value) {
    QString text;
    if (!ReadControlText(control, text)) {
        pDX->Fail(control);
        return false;
    }
    double parsed = 0.0;
    if (!ParseNumberText(text.toStdString(), parsed)) {
        AfxMessageBoxF(62900, MB_OK | MB_ICONEXCLAMATION, FieldNameText(control).c_str());
        pDX->Fail(control);
        return false;
    }
    value = parsed;
    return true;
}

QList<QRadioButton*> RadioGroup(QWidget* dialog, QWidget* first) {
    QList<QRadioButton*> radios;
    auto* firstRadio = dynamic_cast<QRadioButton*>(first);
    if (!firstRadio) return radios;
    if (QButtonGroup* group = firstRadio->group()) {
        for (QAbstractButton* b : group->buttons())
            if (auto* r = dynamic_cast<QRadioButton*>(b)) radios << r;
        return radios;
    }
    for (int id = GetDlgItemId(first);; ++id) {
        auto* r = dynamic_cast<QRadioButton*>(FindDlgItem(dialog, id));
        if (!r) break;
        radios << r;
    }
    return radios;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    QWidget* control = pDX->PrepareCtrl(id);
    if (!control) return;
    if (!pDX->m_bSaveAndValidate) {
        WriteControlText(control, ToQString(value));
        return;
    }
    QString text;
    if (!ReadControlText(control, text)) {
        pDX->Fail(control);
        return;
    }
    CString converted;
    std::string bad;
    if (!Utf8ToCp1252Strict(text.toStdString(), converted, &bad)) {
        const QString badText = QString::fromStdString(bad);
        const QString code = QStringLiteral("U+%1").arg(badText.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
        AfxMessageBoxF(62902, MB_OK | MB_ICONEXCLAMATION, FieldNameText(control).c_str(), code.toStdString().c_str());
        pDX->Fail(control);
        return;
    }
    if (pDX->Storing()) value = converted;
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    QWidget* control = pDX->PrepareCtrl(id);
    if (!control) return;
    if (!pDX->m_bSaveAndValidate) {
        if (auto* f = dynamic_cast<CFloatEdit*>(control)) f->SetValue(value);
        else WriteControlText(control, QString::fromStdString(FormatNumberText(value, 2, false)));
        return;
    }
    double parsed = 0.0;
    if (!ParseControlNumber(pDX, control, parsed)) return;
    if (pDX->Storing()) value = parsed;
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    QWidget* control = pDX->PrepareCtrl(id);
    if (!control) return;
    if (!pDX->m_bSaveAndValidate) {
        WriteControlText(control, QString::number(value));
        return;
    }
    QString text;
    ReadControlText(control, text);
    double parsed = 0.0;
    if (!ParseNumberText(text.toStdString(), parsed) || parsed != std::floor(parsed) ||
        parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max()) {
        AfxMessageBoxF(62901, MB_OK | MB_ICONEXCLAMATION, FieldNameText(control).c_str());
        pDX->Fail(control);
        return;
    }
    if (pDX->Storing()) value = static_cast<int>(parsed);
}

void DDX_Text(CDataExchange* pDX, int id, COleDateTime& value) {
    QWidget* control = pDX->PrepareCtrl(id);
    if (!control) return;
    if (!pDX->m_bSaveAndValidate) {
        if (auto* d = dynamic_cast<CDateEdit*>(control)) d->SetDate(value);
        else WriteControlText(control, QString::fromStdString(FormatDateText(value)));
        return;
    }
    QString text;
    ReadControlText(control, text);
    COleDateTime parsed;
    if (!ParseDateText(text.toStdString(), parsed)) {
        AfxMessageBoxF(62903, MB_OK | MB_ICONEXCLAMATION, FieldNameText(control).c_str());
        pDX->Fail(control);
        return;
    }
    if (pDX->Storing()) value = parsed;
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
    QWidget* control = pDX->PrepareCtrl(id);
    if (!control) return;
    const QList<QRadioButton*> radios = RadioGroup(pDX->m_pDlgWnd, control);
    if (radios.isEmpty()) {
        pDX->Fail(control);
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        for (int i = 0; i < radios.size(); ++i) {
            // Auto-exclusive buttons cannot all be cleared; -1 means none.
            QButtonGroup* group = radios[i]->group();
            const bool exclusive = group ? group->exclusive() : radios[i]->autoExclusive();
            if (group) group->setExclusive(false);
            else radios[i]->setAutoExclusive(false);
            radios[i]->setChecked(i == value);
            if (group) group->setExclusive(exclusive);
            else radios[i]->setAutoExclusive(exclusive);
        }
        return;
    }
    int checked = -1;
    for (int i = 0; i < radios.size(); ++i)
        if (radios[i]->isChecked()) checked = i;
    if (pDX->Storing()) value = checked;
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& value) {
    auto* combo = dynamic_cast<QComboBox*>(pDX->PrepareCtrl(id));
    if (!combo) {
        if (!pDX->Failed()) pDX->Fail(nullptr);
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
        return;
    }
    if (pDX->Storing()) value = combo->currentIndex();
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    auto* box = dynamic_cast<QCheckBox*>(pDX->PrepareCtrl(id));
    if (!box) {
        if (!pDX->Failed()) pDX->Fail(nullptr);
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        if (value == 2) box->setTristate(true);
        box->setCheckState(value == 2 ? Qt::PartiallyChecked : (value ? Qt::Checked : Qt::Unchecked));
        return;
    }
    const Qt::CheckState state = box->checkState();
    if (pDX->Storing()) value = state == Qt::PartiallyChecked ? 2 : (state == Qt::Checked ? 1 : 0);
}

void DDX_ControlWidget(CDataExchange* pDX, int id, QWidget*& control, const char* typeName, bool (*isType)(QWidget*)) {
    QWidget* found = pDX->PrepareCtrl(id);
    if (!found) return;
    if (!isType(found)) {
        qWarning("Data exchange: control %d is not a %s", id, typeName);
        pDX->Fail(found);
        return;
    }
    control = found;
}

CDialog::CDialog(UINT templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId) {
    if (templateId != 0) setProperty("pwTemplateId", templateId);
}

CDialog::~CDialog() {
    if (m_guard) m_guard->Detach();
}

std::shared_ptr<GuardedTarget> CDialog::GetGuardedTarget() {
    if (!m_guard) m_guard = GuardedTarget::Create(this);
    return m_guard;
}

void CDialog::WireControls() {
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        const int id = GetDlgItemId(button);
        if (id < 0 || button->property("pwWired").toBool()) continue;
        button->setProperty("pwWired", true);
        // Queued: a handler that ends or rebuilds the dialog never runs
        // inside the clicked button's own signal.
        connect(button, &QAbstractButton::clicked, this, [this, id] { OnCommand(static_cast<UINT>(id), BN_CLICKED); },
                Qt::QueuedConnection);
    }
    for (QWidget* child : findChildren<QWidget*>()) {
        if (!dynamic_cast<QLineEdit*>(child) && !dynamic_cast<QComboBox*>(child)) continue;
        if (GetDlgItemId(child) < 0 || child->property("pwWired").toBool()) continue;
        child->setProperty("pwWired", true);
        child->installEventFilter(this);
    }
}

bool CDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        auto* widget = dynamic_cast<QWidget*>(watched);
        const int id = GetDlgItemId(widget);
        auto* focus = static_cast<QFocusEvent*>(event);
        // A popup of the control itself (a combo list) is not leaving it.
        // Neither is leaving the control: a popup of its own (a combo list)
        // or another window taking the focus (a message box about it).
        const bool leaving = focus->reason() != Qt::PopupFocusReason && focus->reason() != Qt::ActiveWindowFocusReason;
        if (id >= 0 && leaving) OnCommand(static_cast<UINT>(id), EN_KILLFOCUS);
    }
    return QDialog::eventFilter(watched, event);
}

INT_PTR CDialog::DoModal() {
    m_ended = false;
    m_result = IDCANCEL;
    WireControls();
    OnInitDialog();
    if (m_ended) return m_result;  // ended while initialising: never shown
    const int answer = RunModal(*this);
    if (m_guard) m_guard->Detach();
    return m_ended ? m_result : answer;
}

void CDialog::CreateModeless() {
    m_ended = false;
    WireControls();
    OnInitDialog();
    if (!m_ended) show();
}

void CDialog::EndDialog(int result) {
    m_ended = true;
    m_result = result;
    if (m_guard) m_guard->Detach();
    done(result);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(UINT id, UINT code) {
    if (code != BN_CLICKED) return FALSE;
    if (id == static_cast<UINT>(IDOK)) {
        OnOK();
        return TRUE;
    }
    if (id == static_cast<UINT>(IDCANCEL)) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    return RunDataExchange(this, saveAndValidate != FALSE, [this](CDataExchange* pDX) { DoDataExchange(pDX); }) ? TRUE : FALSE;
}

bool CDialog::event(QEvent* event) {
    if (DispatchRequestEvent(event, m_messages)) return true;
    return QDialog::event(event);
}

void CDialog::reject() { OnCancel(); }
