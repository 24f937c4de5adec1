#include "ui/ReturnFileDialogsQt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qtwin/Edits.h"
#include "ui/ReCoupleTaxReturnDlg.h"

namespace {

template <class T>
T* WithId(T* widget, int id) {
    SetDlgItemId(widget, id);
    return widget;
}

// A radio pair of its own, so that the two pairs of one dialog do not
// exclude each other.
void Pair(QWidget* parent, QRadioButton* first, QRadioButton* second) {
    auto* group = new QButtonGroup(parent);
    group->addButton(first);
    group->addButton(second);
}

QHBoxLayout* Indented(QWidget* a, QWidget* b) {
    auto* row = new QHBoxLayout;
    row->addSpacing(24);
    row->addWidget(a);
    row->addWidget(b);
    row->addStretch(1);
    return row;
}

QHBoxLayout* Buttons(QPushButton* ok, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

}  // namespace

CImportLastYearReturnOptionDlg::CImportLastYearReturnOptionDlg(QWidget* parent)
    : CDialog(IDD, parent),
      m_married(WithId(new QRadioButton(QStringLiteral("Married")), IDC_MARRIED)),
      m_commonLaw(WithId(new QRadioButton(QStringLiteral("Living with common-law partner")), IDC_COMMON_LAW)),
      m_withoutValues(WithId(new QRadioButton(QStringLiteral("Without last year data value")), IDC_WITHOUT_VALUES)),
      m_withValues(WithId(new QRadioButton(QStringLiteral("With last year data value")), IDC_WITH_VALUES)) {
    setWindowTitle(QStringLiteral("Import Last Year Tax Return Option"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral(
        "Default import function will carryforward tax return data from last year tax\n"
        "return. You can change the import option by choosing any of the following\n"
        "option:")));
    auto box = [](const char* text, int id) { return WithId(new QCheckBox(QString::fromLatin1(text)), id); };
    layout->addWidget(box("Keep all tax notes from last year tax return.", IDC_KEEP_NOTES));
    layout->addWidget(
        box("Keep all tax data in the self-employment activity, like rental, business", IDC_KEEP_SELF_EMPLOYMENT));
    layout->addWidget(box("Keep all tax forms/slips used in last year tax return, no carryforward.", IDC_KEEP_ALL_FORMS));
    layout->addLayout(Indented(m_withoutValues, m_withValues));
    layout->addWidget(
        box("Make a spouse-coupled return file, if previous tax return is not coupled.", IDC_MAKE_COUPLED));
    layout->addLayout(Indented(m_married, m_commonLaw));
    Pair(this, m_withoutValues, m_withValues);
    Pair(this, m_married, m_commonLaw);

    auto* proceed = WithId(new QPushButton(QStringLiteral("&Continue")), IDOK);
    auto* cancel = WithId(new QPushButton(QStringLiteral("&Cancel")), IDCANCEL);
    proceed->setAutoDefault(false);
    cancel->setDefault(true);
    layout->addLayout(Buttons(proceed, cancel));
}

void CImportLastYearReturnOptionDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_KEEP_ALL_FORMS, m_keepAllForms);
    DDX_Check(pDX, IDC_MAKE_COUPLED, m_makeCoupled);
    DDX_Radio(pDX, IDC_MARRIED, m_marital);
    DDX_Radio(pDX, IDC_WITHOUT_VALUES, m_valueChoice);
    DDX_Check(pDX, IDC_KEEP_NOTES, m_keepNotes);
    DDX_Check(pDX, IDC_KEEP_SELF_EMPLOYMENT, m_keepSelfEmployment);
}

BOOL CImportLastYearReturnOptionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableRadioPairs();
    return TRUE;
}

BOOL CImportLastYearReturnOptionDlg::OnCommand(UINT id, UINT code) {
    if (code == BN_CLICKED && (id == IDC_KEEP_ALL_FORMS || id == IDC_MAKE_COUPLED)) {
        UpdateData(TRUE);
        EnableRadioPairs();
        return TRUE;
    }
    return CDialog::OnCommand(id, code);
}

void CImportLastYearReturnOptionDlg::EnableRadioPairs() {
    const ImportLastYearOptionAnswer a = Answer();
    m_withoutValues->setEnabled(a.ValueChoiceEnabled());
    m_withValues->setEnabled(a.ValueChoiceEnabled());
    m_married->setEnabled(a.MaritalChoiceEnabled());
    m_commonLaw->setEnabled(a.MaritalChoiceEnabled());
}

ImportLastYearOptionAnswer CImportLastYearReturnOptionDlg::Answer() const {
    ImportLastYearOptionAnswer a;
    a.keepNotes = m_keepNotes != 0;
    a.keepSelfEmployment = m_keepSelfEmployment != 0;
    a.keepAllForms = m_keepAllForms != 0;
    a.valueChoice = m_valueChoice;
    a.makeCoupled = m_makeCoupled != 0;
    a.maritalChoice = m_marital;
    return a;
}

CTaxReturnChangeProvinceDlg::CTaxReturnChangeProvinceDlg(QWidget* parent)
    : CDialog(IDD, parent),
      m_combo(WithId(new MyComboBox, IDC_PROVINCE)),
      m_bothBox(WithId(new QCheckBox(QStringLiteral("Check to change both tax returns' province if coupled")), IDC_BOTH)) {
    setWindowTitle(QStringLiteral("Tax Return Change Province"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please select the new province")));
    m_combo->setMinimumWidth(260);
    layout->addWidget(m_combo);
    layout->addWidget(m_bothBox);
    auto* change = WithId(new QPushButton(QStringLiteral("&Change Province")), IDOK);
    auto* close = WithId(new QPushButton(QStringLiteral("&Close")), IDCANCEL);
    change->setAutoDefault(false);
    close->setDefault(true);
    layout->addLayout(Buttons(change, close));
}

void CTaxReturnChangeProvinceDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, IDC_PROVINCE, m_nSel);
    DDX_Check(pDX, IDC_BOTH, m_both);
}

BOOL CTaxReturnChangeProvinceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_combo->LoadProvs();
    m_combo->SetCurSel(0);
    return TRUE;
}

void CTaxReturnChangeProvinceDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (!ProvinceChoiceEndsDialog(m_nSel)) return;  // no province chosen yet: stay open
    EndDialog(IDOK);
}

bool QtReturnFileDialogs::RunImportLastYearOptions(ImportLastYearOptionAnswer& answer) {
    CImportLastYearReturnOptionDlg dlg(m_parent);
    if (dlg.DoModal() != IDOK) return false;
    answer = dlg.Answer();
    return true;
}

bool QtReturnFileDialogs::RunChangeProvince(int, bool, ChangeProvinceAnswer& answer) {
    CTaxReturnChangeProvinceDlg dlg(m_parent);
    if (dlg.DoModal() != IDOK) return false;
    answer.province = dlg.m_nSel;
    answer.both = dlg.m_both != 0;
    return true;
}

bool QtReturnFileDialogs::RunReCouple(const CString& returnDir, ReCoupleAnswer& answer) {
    CReCoupleTaxReturnDlg dlg(returnDir, m_parent);
    if (dlg.DoModal() != IDOK) return false;
    answer.firstPath = dlg.m_firstPath;
    answer.secondPath = dlg.m_secondPath;
    answer.outputFolder = dlg.m_folder;
    return true;
}
