#include "ui/PrintDialogsQt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qtwin/Edits.h"

namespace {

template <class T>
T* WithId(T* widget, int id) {
    SetDlgItemId(widget, id);
    return widget;
}

QLabel* Text(const CString& text) {
    auto* label = new QLabel(ToQString(text));
    label->setTextFormat(Qt::PlainText);
    return label;
}

CHyperLink* Link(const CString& url, const CString& shown) {
    auto* link = new CHyperLink;
    link->SetURL(ToQString(url));
    link->setText(ToQString(shown));
    return link;
}

// OK (default) and, when asked, Cancel at the right.
QHBoxLayout* Buttons(bool withCancel) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = WithId(new QPushButton(QStringLiteral("OK")), IDOK);
    ok->setDefault(true);
    row->addWidget(ok);
    if (withCancel) row->addWidget(WithId(new QPushButton(QStringLiteral("Cancel")), IDCANCEL));
    return row;
}

}  // namespace

CPrintOptionWnd::CPrintOptionWnd(CPrintOptionDlg& logic, QWidget* parent) : CDialog(CPrintOptionDlg::IDD, parent), m_logic(logic) {
    setWindowTitle(QString::fromLatin1(CPrintOptionDlg::kTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text(CPrintOptionDlg::kPrompt));
    auto* personal = WithId(new QRadioButton(QString::fromLatin1(CPrintOptionDlg::kPersonalText)), IDC_PERSONAL);
    m_cra = WithId(new QRadioButton(QString::fromLatin1(CPrintOptionDlg::kCraText)), IDC_CRA);
    auto* group = new QButtonGroup(this);
    group->addButton(personal);
    group->addButton(m_cra);
    m_cra->setEnabled(logic.m_craChoiceEnabled);
    layout->addWidget(personal);
    layout->addWidget(m_cra);
    layout->addWidget(WithId(new QCheckBox(QString::fromLatin1(CPrintOptionDlg::kCurrentFormText)), IDC_CURRENT_FORM));
    layout->addWidget(WithId(new QCheckBox(QString::fromLatin1(CPrintOptionDlg::kInvoiceText)), IDC_INVOICE));
    layout->addLayout(Buttons(true));
}

void CPrintOptionWnd::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_PERSONAL, m_logic.m_choice);
    DDX_Check(pDX, IDC_CURRENT_FORM, m_logic.m_currentFormOnly);
    DDX_Check(pDX, IDC_INVOICE, m_logic.m_invoice);
}

void CPrintOptionWnd::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_logic.SetChoice(m_logic.m_choice);
    EndDialog(IDOK);
}

CPrintResultWnd::CPrintResultWnd(const CPrintResultDlg& logic, QWidget* parent) : CDialog(CPrintResultDlg::IDD, parent) {
    setWindowTitle(QString::fromLatin1(CPrintResultDlg::kTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text(CPrintResultDlg::kGeneratedAt));
    m_file = Link(logic.GetFileUrl(), logic.GetPdfPath());
    layout->addWidget(m_file);
    layout->addSpacing(8);
    for (const char* line : CPrintResultDlg::kReaderLines) layout->addWidget(Text(line));
    layout->addWidget(Link(kAcrobatReaderUrl, kAcrobatReaderUrl));
    layout->addWidget(Link(kFoxitReaderUrl, kFoxitReaderUrl));
    layout->addLayout(Buttons(false));
}

CPrintOnlineInfoWnd::CPrintOnlineInfoWnd(const CPrintOnlineInfoDlg& logic, QWidget* parent)
    : CDialog(CPrintOnlineInfoDlg::IDD, parent) {
    setWindowTitle(QString::fromLatin1(CPrintOnlineInfoDlg::kTitle));
    auto* layout = new QVBoxLayout(this);
    for (const char* line : CPrintOnlineInfoDlg::kLines) layout->addWidget(Text(line));
    layout->addWidget(Text(logic.GetSupportLine()));
    layout->addWidget(Link(logic.GetOnlinePrintUrl(), logic.GetOnlinePrintUrl()));
    layout->addLayout(Buttons(false));
}

CPrintEnvInfoWnd::CPrintEnvInfoWnd(const CPrintEnvInfo& logic, QWidget* parent) : CDialog(CPrintEnvInfo::IDD, parent) {
    setWindowTitle(QString::fromLatin1(CPrintEnvInfo::kTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WithId(Text(logic.GetStatusText()), IDC_STATUS));
    layout->addWidget(Link(logic.GetOnlinePrintUrl(), logic.GetOnlinePrintUrl()));
    layout->addWidget(Text(CPrintEnvInfo::kInstallLine));
    layout->addWidget(Link(kJavaDownloadUrl, kJavaDownloadUrl));
    layout->addLayout(Buttons(false));
}

bool QtPrintDialogs::RunPrintOption(CPrintOptionDlg& dlg) {
    CPrintOptionWnd wnd(dlg, m_parent);
    return wnd.DoModal() == IDOK;
}

void QtPrintDialogs::ShowPrintResult(CPrintResultDlg& dlg) {
    CPrintResultWnd wnd(dlg, m_parent);
    wnd.DoModal();
}

void QtPrintDialogs::ShowPrintOnlineInfo(CPrintOnlineInfoDlg& dlg) {
    CPrintOnlineInfoWnd wnd(dlg, m_parent);
    wnd.DoModal();
}

void QtPrintDialogs::ShowPrintEnvInfo(CPrintEnvInfo& dlg) {
    CPrintEnvInfoWnd wnd(dlg, m_parent);
    wnd.DoModal();
}
