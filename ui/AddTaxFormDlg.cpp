#include "ui/AddTaxFormDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAddTaxFormDlg::CAddTaxFormDlg(BYTE mode, const std::set<int>* provinces, QWidget* parent)
    : CDialog(IDD, parent), m_combo(new MyComboBox), m_provinces(provinces), m_mode(mode) {
    setWindowTitle(QStringLiteral("Add a tax form/schedule"));
    SetDlgItemId(m_combo, IDC_FORMS);
    m_combo->setMaxVisibleItems(20);
    auto* add = new QPushButton(QStringLiteral("&Add"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    SetDlgItemId(add, IDOK);
    SetDlgItemId(cancel, IDCANCEL);
    add->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Choose the tax form you want to add to tax return, then click 'Add' button")));
    layout->addWidget(m_combo);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

BOOL CAddTaxFormDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The list offers the same forms whatever the mode the command passes.
    m_combo->LoadAllOptionalTaxForms(m_provinces ? *m_provinces : std::set<int>());
    return TRUE;
}

void CAddTaxFormDlg::OnOK() {
    const int index = m_combo->GetCurSel();
    if (index < 0) return;
    m_formType = m_combo->GetItemData(index);
    if (m_formType != 0) CDialog::OnOK();
}
