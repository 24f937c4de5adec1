#include "ui/ResultViews.h"

#include <QGridLayout>

#include "platform/qtwin/Dialog.h"

namespace {
QLabel* MakeLabel(QWidget* parent, int id, const char* placeholder) {
    auto* label = new QLabel(QString::fromLatin1(placeholder), parent);
    SetDlgItemId(label, id);
    return label;
}

// A name on its own line, then the label left of its amount.
void AddPerson(QGridLayout* grid, int row, QLabel* name, QLabel* label, QLabel* amount) {
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    grid->addWidget(name, row, 0, 1, 2);
    grid->addWidget(label, row + 1, 0);
    grid->addWidget(amount, row + 1, 1, Qt::AlignRight);
}
}  // namespace

CResultView1::CResultView1(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    m_controls[0] = MakeLabel(this, 1955, "Name 1");
    m_controls[1] = MakeLabel(this, 1956, "Balance Due:");
    m_controls[2] = MakeLabel(this, 1957, "Balance Due:");
    AddPerson(grid, 0, m_controls[0], m_controls[1], m_controls[2]);
    grid->setRowStretch(2, 1);
    // The members start empty and the controls show them from the start.
    UpdateData();
}

void CResultView1::SetResult(const CString& name, const CString& label, const CString& amount) {
    m_name = name;
    m_label = label;
    m_amount = amount;
    UpdateData();
}

void CResultView1::UpdateData() {
    const CString* values[] = {&m_name, &m_label, &m_amount};
    for (int i = 0; i < 3; ++i) m_controls[i]->setText(ToQString(*values[i]));
}

CResultView2::CResultView2(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    m_controls[0] = MakeLabel(this, 1955, "Name 1");
    m_controls[1] = MakeLabel(this, 1956, "Balance Due:");
    m_controls[2] = MakeLabel(this, 1957, "Balance Due:");
    m_controls[3] = MakeLabel(this, 1958, "Name 1");
    m_controls[4] = MakeLabel(this, 1959, "Balance Due:");
    m_controls[5] = MakeLabel(this, 1960, "Balance Due:");
    QLabel* heading = MakeLabel(this, 1961, "Family Result");
    m_controls[6] = MakeLabel(this, 1962, "Balance Due:");
    m_controls[7] = MakeLabel(this, 1963, "Balance Due:");
    AddPerson(grid, 0, m_controls[0], m_controls[1], m_controls[2]);
    AddPerson(grid, 2, m_controls[3], m_controls[4], m_controls[5]);
    AddPerson(grid, 4, heading, m_controls[6], m_controls[7]);
    grid->setRowStretch(6, 1);
    UpdateData();
}

void CResultView2::SetResult(const CString& name1, const CString& label1, const CString& amount1,
                             const CString& name2, const CString& label2, const CString& amount2,
                             const CString& familyLabel, const CString& familyAmount) {
    m_name1 = name1;
    m_label1 = label1;
    m_amount1 = amount1;
    m_name2 = name2;
    m_label2 = label2;
    m_amount2 = amount2;
    m_familyLabel = familyLabel;
    m_familyAmount = familyAmount;
    UpdateData();
}

void CResultView2::UpdateData() {
    const CString* values[] = {&m_name1, &m_label1, &m_amount1, &m_name2,
                               &m_label2, &m_amount2, &m_familyLabel, &m_familyAmount};
    for (int i = 0; i < 8; ++i) m_controls[i]->setText(ToQString(*values[i]));
}
