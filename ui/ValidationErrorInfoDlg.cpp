#include "ui/ValidationErrorInfoDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/Modal.h"
#include "ui/DocumentDialogsQt.h"

namespace {
// A tab caption is plain text: "&" would mark a shortcut letter.
QString PlainCaption(const CString& text) { return ToQString(text).replace('&', QStringLiteral("&&")); }
}  // namespace

CValidationErrorInfoDlg::CValidationErrorInfoDlg(const CString& markup, const CString& title, QWidget* parent)
    : CPropertyPage(IDD_VALIDATION_ERROR_INFO, title, parent), m_markup(markup), m_title(title) {}

BOOL CValidationErrorInfoDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (!m_pane) {
        m_pane = new CSMLStatic(this);
        m_pane->setFrameShape(QFrame::StyledPanel);
        m_pane->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->addWidget(m_pane);
    }
    m_pane->SetMarkup(m_markup);
    return TRUE;
}

CValidationErrorSheet::CValidationErrorSheet(const CString& caption, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)) {
    setWindowTitle(ToQString(caption));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buttons);
    // The page template is 440 x 347 dialog units.
    resize(680, 600);
}

void CValidationErrorSheet::AddPage(CValidationErrorInfoDlg* page) {
    page->OnInitDialog();
    m_tabs->addTab(page, PlainCaption(page->GetTitle()));
}

int CValidationErrorSheet::GetPageCount() const { return m_tabs->count(); }

CValidationErrorInfoDlg* CValidationErrorSheet::GetPage(int index) const {
    return dynamic_cast<CValidationErrorInfoDlg*>(m_tabs->widget(index));
}

QString CValidationErrorSheet::TabCaption(int index) const {
    return m_tabs->tabText(index).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

CValidationErrorSheet* BuildValidationErrorSheet(const ValidationErrorSheetInfo& info, QWidget* parent) {
    auto* sheet = new CValidationErrorSheet(info.caption, parent);
    for (const ValidationErrorPage& p : info.pages) sheet->AddPage(new CValidationErrorInfoDlg(p.markup, p.title));
    return sheet;
}

void QtDocumentDialogs::ShowValidationErrors(const ValidationErrorSheetInfo& info) {
    CValidationErrorSheet* sheet = BuildValidationErrorSheet(info, m_parent);
    RunModal(*sheet);
    delete sheet;
}
