#include "ui/ReCoupleTaxReturnDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kReturnFilter = "All Files (*.r19)|*.r19||";

CFileEditCtrl* PathEdit(int id, FileDialogKind kind, const char* title, const char* fieldName) {
    auto* edit = new CFileEditCtrl;
    SetDlgItemId(edit->Edit(), id);
    edit->Edit()->setProperty("pwFieldName", QString::fromUtf8(fieldName));
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    if (kind != FileDialogKind::Folder) request.filter = kReturnFilter;
    edit->SetRequest(request);
    return edit;
}

QLabel* Wrapped(const QString& text) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

}  // namespace

CReCoupleTaxReturnDlg::CReCoupleTaxReturnDlg(const CString& returnDir, QWidget* parent)
    : CDialog(IDD, parent),
      m_folderEdit(PathEdit(ReCoupleIds::Folder, FileDialogKind::Folder, "Folder of the coupled return file", "Folder")),
      m_secondEdit(PathEdit(ReCoupleIds::SecondFile, FileDialogKind::Open, "2nd tax return file", "2nd tax return file")),
      m_firstEdit(PathEdit(ReCoupleIds::FirstFile, FileDialogKind::Open, "1st tax return file", "1st tax return file")),
      m_returnDir(returnDir) {
    setWindowTitle(QStringLiteral("Re-Couple two tax returns to one coupled tax return"));
    auto* begin = new QPushButton(QStringLiteral("Begin to couple"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    SetDlgItemId(begin, IDOK);
    SetDlgItemId(cancel, IDCANCEL);
    begin->setAutoDefault(false);
    cancel->setDefault(true);  // Enter cancels

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Wrapped(QStringLiteral("1) Click the right-end button to select the 1st tax return file to be coupled")));
    layout->addWidget(m_firstEdit);
    layout->addWidget(Wrapped(QStringLiteral("2) Click the right-end button to select the 2nd tax return file to be coupled")));
    layout->addWidget(m_secondEdit);
    layout->addWidget(Wrapped(QStringLiteral("3) Click the right-end button to select the file folder to save the coupled return file.")));
    layout->addWidget(Wrapped(ToQString(ReCoupleFileNameNote())));
    layout->addWidget(m_folderEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(begin);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(520, 280);
}

BOOL CReCoupleTaxReturnDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_folderEdit->SetPath(m_returnDir);
    return TRUE;
}

void CReCoupleTaxReturnDlg::OnOK() {
    const CString first = m_firstEdit->GetPath();
    const CString second = m_secondEdit->GetPath();
    const WizardCheck check = CheckReCoupleFiles(first, second);
    if (!check.Passed()) {
        ShowWizardCheck(check);
        if (QWidget* w = GetDlgItem(check.control)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_firstPath = first;
    m_secondPath = second;
    m_folder = ReCoupleFolder(m_folderEdit->GetPath(), m_returnDir);
    EndDialog(IDOK);
}
