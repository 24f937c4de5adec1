#include "ui/NewReturnWizard.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cstring>
#include <vector>

#include "platform/control/StringTable.h"

namespace {

using namespace NewReturnIds;

constexpr UINT IDS_WIZ_TITLE = 54081;
constexpr UINT IDS_WIZ_BASIC_CAPTION = 54079;
constexpr UINT IDS_WIZ_DEPENDANTS_CAPTION = 54080;
constexpr UINT IDS_WIZ_FORMS_CAPTION = 54031;
constexpr const char* kSinMask = "#########";
constexpr const char* kUntouchedSin = "000000000";

CString Caption(UINT id) { return id ? LoadString(id) : CString(); }

// A control with its id and the name messages give it.
template <class W>
W* Make(int id, const char* fieldName, W* widget) {
    SetDlgItemId(widget, id);
    if (fieldName) widget->setProperty("pwFieldName", QString::fromUtf8(fieldName));
    return widget;
}

QLabel* Text(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setWordWrap(std::strlen(text) > 40);  // short labels stay on one line
    return label;
}

void FocusOn(QWidget* page, int control) {
    if (QWidget* w = FindDlgItem(page, control)) w->setFocus(Qt::OtherFocusReason);
}

// Shows a failed check and puts the focus where the user has to act;
// answers the page move.
LRESULT Refuse(QWidget* page, const WizardCheck& check) {
    ShowWizardCheck(check);
    FocusOn(page, check.control);
    return kWizardStay;
}

CString TextOf(const QLineEdit* edit) { return FromQStringLossy(edit->text()); }

}  // namespace

// ---- identification page

CNewTaxReturnBasicPpg::CNewTaxReturnBasicPpg(UINT captionId, CNewTaxDataBasicInfo* holder)
    : CPropertyPage(IDD_NEWRETURN_IDENTITY, Caption(captionId)), m_holder(holder) {
    auto* firstName = Make(FirstName, "First name", new QLineEdit);
    auto* lastName = Make(LastName, "Last name", new QLineEdit);
    m_sinEdit = Make(Sin, "Social insurance number", new CMaskEdit);
    m_birthDateEdit = Make(BirthDate, "Birthdate", new CDateEdit);
    m_provinceCombo = Make(Province, "Tax province", new MyComboBox);
    m_spouseFirstNameEdit = Make(SpouseFirstName, "Spouse's first name", new QLineEdit);
    m_spouseLastNameEdit = Make(SpouseLastName, "Spouse's last name", new QLineEdit);
    m_spouseSinEdit = Make(SpouseSin, "Spouse's social insurance number", new CMaskEdit);
    m_spouseBirthDateEdit = Make(SpouseBirthDate, "Spouse's birthdate", new CDateEdit);
    for (QLineEdit* e : {firstName, lastName, m_spouseFirstNameEdit, m_spouseLastNameEdit}) e->setMaxLength(60);

    auto* you = new QGridLayout;
    you->addWidget(Text("First name"), 0, 0);
    you->addWidget(firstName, 0, 1);
    you->addWidget(Text("Last name"), 0, 2);
    you->addWidget(lastName, 0, 3);
    you->addWidget(Text("Social insurance number"), 1, 0);
    you->addWidget(m_sinEdit, 1, 1);
    you->addWidget(Text("Birthdate (YYYY-MM-DD)"), 1, 2);
    you->addWidget(m_birthDateEdit, 1, 3);
    you->addWidget(Text("Tax province (residence on Dec. 31 of the tax year)"), 2, 0, 1, 2);
    you->addWidget(m_provinceCombo, 2, 2, 1, 2);

    auto* maritalBox = new QGroupBox(QStringLiteral("Marital Status on Dec. 31 of the tax year"));
    auto* maritalGrid = new QGridLayout(maritalBox);
    m_marital = new QButtonGroup(this);
    const char* statuses[] = {"1. Married", "2. Living common law", "3. Widowed",
                              "4. Divorced", "5. Separated", "6. Single"};
    for (int i = 0; i < 6; ++i) {
        auto* radio = Make(MaritalFirst + i, nullptr, new QRadioButton(QString::fromUtf8(statuses[i])));
        m_marital->addButton(radio, i);
        maritalGrid->addWidget(radio, i % 3, i / 3);
        QObject::connect(radio, &QRadioButton::clicked, this, [this] { OnMaritalStatus(); });
    }

    auto* spouseBox = new QGroupBox(QStringLiteral("Spouse or Common-law Partner's Basic Information"));
    auto* spouse = new QGridLayout(spouseBox);
    spouse->addWidget(Text("First name"), 0, 0);
    spouse->addWidget(m_spouseFirstNameEdit, 0, 1);
    spouse->addWidget(Text("Last name"), 0, 2);
    spouse->addWidget(m_spouseLastNameEdit, 0, 3);
    spouse->addWidget(Text("Social insurance number"), 1, 0);
    spouse->addWidget(m_spouseSinEdit, 1, 1);
    spouse->addWidget(Text("Birthdate (YYYY-MM-DD)"), 1, 2);
    spouse->addWidget(m_spouseBirthDateEdit, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(you);
    layout->addWidget(maritalBox);
    layout->addWidget(spouseBox);
    layout->addStretch(1);
    // Tab follows the page: the taxpayer's row by row, the status, the spouse's.
    std::vector<QWidget*> order = {firstName, lastName, m_sinEdit, m_birthDateEdit, m_provinceCombo};
    for (QAbstractButton* b : m_marital->buttons()) order.push_back(b);
    order.insert(order.end(), {m_spouseFirstNameEdit, m_spouseLastNameEdit, m_spouseSinEdit, m_spouseBirthDateEdit});
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    EnableSpouse(false);
}

void CNewTaxReturnBasicPpg::EnableSpouse(bool enable) {
    for (QWidget* w : std::initializer_list<QWidget*>{m_spouseSinEdit, m_spouseLastNameEdit, m_spouseFirstNameEdit,
                                                      m_spouseBirthDateEdit})
        w->setEnabled(enable);
}

BOOL CNewTaxReturnBasicPpg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_provinceCombo->LoadProvForNonResi();
    m_provinceCombo->SetCurSel(0);
    for (CMaskEdit* sin : {m_sinEdit, m_spouseSinEdit}) {
        sin->SetMask(kSinMask);
        sin->SetData(kUntouchedSin);
    }
    m_birthDateEdit->setText(ToQString(ShowWizardDate(m_birthDate)));
    m_spouseBirthDateEdit->setText(ToQString(ShowWizardDate(m_spouseBirthDate)));
    // The page is filled from its top: the first name first, Tab in reading order.
    if (QWidget* first = GetDlgItem(FirstName)) first->setFocus(Qt::OtherFocusReason);
    m_sinEdit->setCursorPosition(0);
    m_spouseSinEdit->setEnabled(false);
    return TRUE;
}

BOOL CNewTaxReturnBasicPpg::OnSetActive() {
    if (GetSheet()) GetSheet()->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

void CNewTaxReturnBasicPpg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, FirstName, m_firstName);
    DDX_Text(pDX, LastName, m_lastName);
    DDX_Radio(pDX, MaritalFirst, m_maritalStatus);
    DDX_Text(pDX, SpouseFirstName, m_spouseFirstName);
    DDX_Text(pDX, SpouseLastName, m_spouseLastName);
    if (m_holder) DDX_CBIndex(pDX, Province, m_holder->provinceIndex);
}

void CNewTaxReturnBasicPpg::OnMaritalStatus() {
    UpdateData(TRUE);
    // The button the user clicked decides, even when a name could not be taken.
    m_maritalStatus = m_marital->checkedId();
    const bool spouse = IsMarriedOrCommonLawStatus(m_maritalStatus);
    EnableSpouse(spouse);
    if (m_holder) m_holder->hasSpouse = spouse ? 1 : 0;
}

IdentityPageValues CNewTaxReturnBasicPpg::Values() const {
    IdentityPageValues v;
    v.firstName = m_firstName;
    v.lastName = m_lastName;
    v.sin = m_sinEdit->GetData();
    v.birthDateText = TextOf(m_birthDateEdit);
    v.provinceIndex = m_holder ? m_holder->provinceIndex : m_provinceCombo->GetCurSel();
    v.province = m_provinceCombo->GetItemData(v.provinceIndex);
    v.maritalStatus = m_maritalStatus;
    v.spouseFirstName = m_spouseFirstName;
    v.spouseLastName = m_spouseLastName;
    v.spouseSin = m_spouseSinEdit->GetData();
    v.spouseBirthDateText = TextOf(m_spouseBirthDateEdit);
    v.birthDate = m_birthDate;
    v.spouseBirthDate = m_spouseBirthDate;
    return v;
}

LRESULT CNewTaxReturnBasicPpg::OnWizardNext() {
    if (!UpdateData(TRUE)) return kWizardStay;
    IdentityPageValues v = Values();
    const WizardCheck check = CheckIdentityPage(v);
    if (!check.Passed()) return Refuse(this, check);
    m_firstName = v.firstName;
    m_lastName = v.lastName;
    m_sin = v.sin;
    m_birthDate = v.birthDate;
    if (IsMarriedOrCommonLawStatus(m_maritalStatus)) {
        m_spouseFirstName = v.spouseFirstName;
        m_spouseLastName = v.spouseLastName;
        m_spouseSin = v.spouseSin;
        m_spouseBirthDate = v.spouseBirthDate;
    }
    if (m_holder) {
        m_holder->province = v.province;
        m_holder->hasSpouse = IsMarriedOrCommonLawStatus(m_maritalStatus) ? 1 : 0;
    }
    UpdateData(FALSE);
    return IdentityPageNext(v.provinceIndex);
}

// ---- coupling page

CNewTaxReturnToCouplePpg::CNewTaxReturnToCouplePpg(UINT captionId, CNewTaxDataBasicInfo* holder)
    : CPropertyPage(IDD_NEWRETURN_COUPLE, Caption(captionId)), m_holder(holder) {
    auto* both = Make(BothReturns, nullptr, new QRadioButton);
    auto* own = Make(OwnReturnOnly, nullptr, new QRadioButton(QStringLiteral("Process your tax return only")));
    auto* group = new QButtonGroup(this);
    group->addButton(both, 0);
    group->addButton(own, 1);
    auto* differs = Make(SpouseProvinceDiffers, nullptr,
                         new QCheckBox(QStringLiteral("Spouse tax province (e.g. spouse residence on Dec. 31 of the tax year)")));
    m_spouseProvinceCombo = Make(SpouseProvince, "Spouse tax province", new MyComboBox);
    QObject::connect(differs, &QCheckBox::clicked, this, [this] { OnSpouseProvinceDiffers(); });

    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(1, 1);
    layout->addWidget(both, 0, 0, Qt::AlignTop);
    layout->addWidget(Text("Process both of your tax returns together. Please choose tax province for your spouse "
                           "if it's different from yours."),
                      0, 1);
    layout->addWidget(differs, 1, 1);
    layout->addWidget(m_spouseProvinceCombo, 2, 1);
    layout->addWidget(own, 3, 0, 1, 2);
    layout->addWidget(Text("Both returns are kept in one return file and calculated together, so that amounts "
                           "one spouse may claim for the other are worked out for both."),
                      4, 0, 1, 2);
    layout->setRowStretch(5, 1);
}

BOOL CNewTaxReturnToCouplePpg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_spouseProvinceCombo->LoadProvForNonResi();
    // The spouse is prepared in the taxpayer's province: the box stays off.
    if (QWidget* box = GetDlgItem(SpouseProvinceDiffers)) box->setEnabled(false);
    return TRUE;
}

void CNewTaxReturnToCouplePpg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, BothReturns, m_choice);
    DDX_Check(pDX, SpouseProvinceDiffers, m_spouseProvinceDiffers);
    if (m_holder) DDX_CBIndex(pDX, SpouseProvince, m_holder->spouseProvinceIndex);
}

BOOL CNewTaxReturnToCouplePpg::OnSetActive() {
    if (GetSheet()) GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    UpdateData(TRUE);
    if (m_spouseProvinceDiffers) {
        m_spouseProvinceCombo->setEnabled(true);
    } else {
        if (m_holder) m_holder->spouseProvinceIndex = m_holder->provinceIndex;
        m_spouseProvinceCombo->setEnabled(false);
    }
    UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

void CNewTaxReturnToCouplePpg::OnSpouseProvinceDiffers() {
    UpdateData(TRUE);
    if (!m_spouseProvinceDiffers) {
        if (m_holder) m_holder->spouseProvinceIndex = m_holder->provinceIndex;
        m_spouseProvinceCombo->setEnabled(false);
    }
    UpdateData(FALSE);
}

LRESULT CNewTaxReturnToCouplePpg::OnWizardNext() {
    if (!UpdateData(TRUE)) return kWizardStay;
    CouplePageValues v;
    v.choice = m_choice;
    v.spouseProvinceIndex = m_holder ? m_holder->spouseProvinceIndex : m_spouseProvinceCombo->GetCurSel();
    v.spouseProvince = m_spouseProvinceCombo->GetItemData(v.spouseProvinceIndex);
    WizardCheck check;
    const LRESULT go = CouplePageNext(v, check);
    if (!check.Passed()) return Refuse(this, check);
    if (go != kWizardStay && m_choice == 0 && m_holder) m_holder->spouseProvince = v.spouseProvince;
    return go;
}

// ---- dependants page

CNewTaxReturnDepInfoPpg::CNewTaxReturnDepInfoPpg(UINT captionId, CNewTaxDataBasicInfo* holder)
    : CPropertyPage(IDD_NEWRETURN_DEPENDANTS, Caption(captionId)), m_holder(holder) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text("Please enter your dependant(s) (exclude spouse or common-law partner) basic information."));
    auto* grid = new QGridLayout;
    const char* heads[] = {"", "First name", "Last name", "Birthdate (YYYY-MM-DD)", "Relationship", "Net income",
                           "Infirm/disabled"};
    // The row numbers' column has no heading.
    for (int c = 1; c < 7; ++c) grid->addWidget(Text(heads[c]), 0, c);
    for (int r = 0; r < kRows; ++r) {
        m_relationships[r] = -1;
        m_infirms[r] = -1;
        const std::string row = std::to_string(r + 1);
        auto* first = Make(DependantFirstName(r), ("First name of dependant " + row).c_str(), new QLineEdit);
        auto* last = Make(DependantLastName(r), ("Last name of dependant " + row).c_str(), new QLineEdit);
        first->setMaxLength(79);
        last->setMaxLength(79);
        // Names read whole, as wide as the date beside them.
        first->setMinimumWidth(120);
        last->setMinimumWidth(120);
        m_birthDateEdits[r] =
            Make(DependantBirthDate(r), ("Birthdate of dependant " + row).c_str(), new CDateEdit);
        m_relationshipCombos[r] =
            Make(DependantRelationshipBox(r), ("Relationship of dependant " + row).c_str(), new CRelationshipCombBox);
        m_netIncomeEdits[r] = Make(DependantNetIncome(r), DependantIncomeFieldName(r).c_str(), new CNormalFloatEdit);
        m_infirmCombos[r] = Make(DependantInfirmBox(r), ("Infirmity of dependant " + row).c_str(), new CInfirmCombBox);
        grid->addWidget(new QLabel(QString::asprintf("%02d", r + 1)), r + 1, 0);
        grid->addWidget(first, r + 1, 1);
        grid->addWidget(last, r + 1, 2);
        grid->addWidget(m_birthDateEdits[r], r + 1, 3);
        grid->addWidget(m_relationshipCombos[r], r + 1, 4);
        grid->addWidget(m_netIncomeEdits[r], r + 1, 5);
        grid->addWidget(m_infirmCombos[r], r + 1, 6);
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 2);
    layout->addLayout(grid);
    layout->addStretch(1);
}

BOOL CNewTaxReturnDepInfoPpg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (int r = 0; r < kRows; ++r) {
        m_birthDateEdits[r]->setText(ToQString(ShowWizardDate(m_birthDates[r])));
        m_netIncomeEdits[r]->SetValue(0.0);
    }
    return TRUE;
}

BOOL CNewTaxReturnDepInfoPpg::OnSetActive() {
    if (GetSheet()) GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

void CNewTaxReturnDepInfoPpg::DoDataExchange(CDataExchange* pDX) {
    for (int r = 0; r < kRows; ++r) {
        DDX_Text(pDX, DependantFirstName(r), m_firstNames[r]);
        DDX_Text(pDX, DependantLastName(r), m_lastNames[r]);
        DDX_CBIndex(pDX, DependantRelationshipBox(r), m_relationships[r]);
        DDX_CBIndex(pDX, DependantInfirmBox(r), m_infirms[r]);
    }
}

LRESULT CNewTaxReturnDepInfoPpg::OnWizardNext() {
    if (!UpdateData(TRUE)) return kWizardStay;
    DependantRowValues rows[kRows];
    for (int r = 0; r < kRows; ++r) {
        rows[r].firstName = m_firstNames[r];
        rows[r].lastName = m_lastNames[r];
        rows[r].birthDateText = TextOf(m_birthDateEdits[r]);
        rows[r].relationship = m_relationships[r];
        rows[r].infirm = m_infirms[r];
        rows[r].netIncomeText = TextOf(m_netIncomeEdits[r]);
    }
    const WizardCheck check = CheckDependantsPage(rows);
    if (!check.Passed()) return Refuse(this, check);
    for (int r = 0; r < kRows; ++r) {
        m_rows[r] = rows[r];
        m_birthDates[r] = rows[r].birthDate;
    }
    return kWizardSheetOrder;
}

LRESULT CNewTaxReturnDepInfoPpg::OnWizardBack() { return DependantsPageBack(m_holder ? m_holder->hasSpouse : 0); }

// ---- forms page

CNewTaxReturnFormOptionPpg::CNewTaxReturnFormOptionPpg(UINT captionId, CNewTaxDataBasicInfo* holder)
    : CPropertyPage(IDD_NEWRETURN_FORMS, Caption(captionId)), m_holder(holder) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text("Check the options so that related tax forms can be added to the tax return initially. "
                           "You can ignore this step, since you can always add/remove tax form(s) later."));
    auto column = [this](const char* title, int rrsp, int tuition, int transfer, int rental, int cwb) {
        auto* box = new QGroupBox(QString::fromUtf8(title));
        auto* v = new QVBoxLayout(box);
        v->addWidget(Make(rrsp, nullptr, new QCheckBox(QStringLiteral("Claim RRSP contribution"))));
        v->addWidget(Make(tuition, nullptr, new QCheckBox(QStringLiteral("Claim tuition amount"))));
        v->addWidget(Make(transfer, nullptr, new QCheckBox(QStringLiteral("Claim amount transferred from spouse "))));
        v->addWidget(Make(rental, nullptr, new QCheckBox(QStringLiteral("Claim rental income"))));
        v->addWidget(Make(cwb, nullptr, new QCheckBox(QStringLiteral("Claim CWB (Schedule 6)"))));
        v->addStretch(1);
        return box;
    };
    auto* columns = new QHBoxLayout;
    columns->addWidget(column("For yourself", RrspTaxpayer, TuitionTaxpayer, TransferTaxpayer, RentalTaxpayer, CwbTaxpayer));
    columns->addWidget(column("For spouse or common-law partner, if applicable", RrspSpouse, TuitionSpouse,
                              TransferSpouse, RentalSpouse, CwbSpouse));
    layout->addLayout(columns);
    layout->addStretch(1);
}

BOOL CNewTaxReturnFormOptionPpg::OnSetActive() {
    if (GetSheet()) GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return CPropertyPage::OnSetActive();
}

void CNewTaxReturnFormOptionPpg::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, RrspTaxpayer, m_options.rrsp);
    DDX_Check(pDX, TuitionTaxpayer, m_options.tuition);
    DDX_Check(pDX, TransferTaxpayer, m_options.transfer);
    DDX_Check(pDX, RentalTaxpayer, m_options.rental);
    DDX_Check(pDX, RrspSpouse, m_options.rrspSpouse);
    DDX_Check(pDX, TuitionSpouse, m_options.tuitionSpouse);
    DDX_Check(pDX, TransferSpouse, m_options.transferSpouse);
    DDX_Check(pDX, RentalSpouse, m_options.rentalSpouse);
    DDX_Check(pDX, CwbTaxpayer, m_options.cwb);
    DDX_Check(pDX, CwbSpouse, m_options.cwbSpouse);
}

BOOL CNewTaxReturnFormOptionPpg::OnWizardFinish() {
    if (!UpdateData(TRUE)) return FALSE;
    if (!ConfirmFormOptionsFinish(m_options.cwb, m_options.cwbSpouse)) return FALSE;
    // A married or common-law taxpayer who went Next, Next never saw the
    // coupling page: asked here rather than given a single return unasked.
    if (m_couplePage && m_holder && m_holder->hasSpouse && m_couplePage->m_choice != 0 &&
        m_couplePage->m_choice != 1) {
        const int choice = CouplingChoiceOnFinish(m_holder->hasSpouse, m_couplePage->m_choice);
        if (choice < 0) return FALSE;
        m_couplePage->m_choice = choice;
        m_couplePage->m_choiceAskedAtFinish = true;
        if (choice == 0) m_holder->spouseProvince = m_holder->province;
    }
    return TRUE;
}

// ---- the sheet

CNewReturnWizard::CNewReturnWizard(QWidget* parent)
    : m_sheet(LoadString(IDS_WIZ_TITLE), parent),
      m_basic(new CNewTaxReturnBasicPpg(IDS_WIZ_BASIC_CAPTION, &m_holder)),
      m_couple(new CNewTaxReturnToCouplePpg(IDS_WIZ_BASIC_CAPTION, &m_holder)),
      m_dependants(new CNewTaxReturnDepInfoPpg(IDS_WIZ_DEPENDANTS_CAPTION, &m_holder)),
      m_forms(new CNewTaxReturnFormOptionPpg(IDS_WIZ_FORMS_CAPTION, &m_holder)) {
    m_sheet.AddPage(m_basic);
    m_sheet.AddPage(m_couple);
    m_sheet.AddPage(m_dependants);
    m_sheet.AddPage(m_forms);
    m_sheet.SetWizardMode();
    m_forms->m_couplePage = m_couple;
}

void CNewReturnWizard::GetAnswers(NewReturnWizardAnswers& answers) const {
    answers.holder = m_holder;
    FillIdentityAnswers(m_basic->Values(), answers.identity);
    answers.identity.sin = m_basic->m_sin;
    answers.identity.spouseSin = m_basic->m_spouseSin;
    answers.couplingShown = m_couple->IsInitialised() || m_couple->m_choiceAskedAtFinish;
    FillCoupleAnswers(m_couple->m_choice, answers.coupling);
    if (m_dependants->IsInitialised()) FillDependantAnswers(m_dependants->m_rows, answers.dependants);
    FillFormOptions(m_forms->m_options, answers.forms);
}

bool RunNewReturnWizard(NewReturnWizardAnswers& answers, QWidget* parent) {
    CNewReturnWizard wizard(parent);
    if (wizard.DoModal() != ID_WIZFINISH) return false;
    wizard.GetAnswers(answers);
    return true;
}
