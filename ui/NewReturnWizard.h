#pragma once
// The new-return wizard: four pages on one wizard sheet ("Create New Tax
// Return"). The pages keep their answers in members and check them with
// the window-free checks of mainwnd/NewReturnChecks.h; after Finish the
// members become the answer records the document builds the return from.

#include <QCheckBox>
#include <QRadioButton>

#include "document/DocumentDialogs.h"
#include "mainwnd/NewReturnChecks.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/PropertySheet.h"

// The taxpayer's identification, marital status and spouse.
class CNewTaxReturnBasicPpg : public CPropertyPage {
public:
    CNewTaxReturnBasicPpg() : CNewTaxReturnBasicPpg(0, nullptr) {}
    CNewTaxReturnBasicPpg(UINT captionId, CNewTaxDataBasicInfo* holder);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // A marital-status button was clicked.
    void OnMaritalStatus();
    // The page's values as the checks take them.
    IdentityPageValues Values() const;

    CMaskEdit* m_spouseSinEdit;
    QLineEdit* m_spouseLastNameEdit;
    QLineEdit* m_spouseFirstNameEdit;
    CDateEdit* m_spouseBirthDateEdit;
    MyComboBox* m_provinceCombo;
    CMaskEdit* m_sinEdit;
    CDateEdit* m_birthDateEdit;
    CString m_sin, m_spouseSin;
    CString m_firstName, m_lastName;
    int m_maritalStatus = -1;
    CString m_spouseFirstName, m_spouseLastName;
    COleDateTime m_birthDate, m_spouseBirthDate;
    CNewTaxDataBasicInfo* m_holder;

private:
    void EnableSpouse(bool enable);
    QButtonGroup* m_marital;
};

// Both returns together, or the taxpayer's own return only.
class CNewTaxReturnToCouplePpg : public CPropertyPage {
public:
    CNewTaxReturnToCouplePpg() : CNewTaxReturnToCouplePpg(0, nullptr) {}
    CNewTaxReturnToCouplePpg(UINT captionId, CNewTaxDataBasicInfo* holder);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSpouseProvinceDiffers();

    // True when Finish asked for the choice (the page itself never shown).
    bool m_choiceAskedAtFinish = false;
    int m_choice = -1;  // 0 both returns together, 1 own return only
    int m_spouseProvinceDiffers = 0;
    MyComboBox* m_spouseProvinceCombo;
    CNewTaxDataBasicInfo* m_holder;
};

// Up to twelve dependants.
class CNewTaxReturnDepInfoPpg : public CPropertyPage {
public:
    static constexpr int kRows = kWizardDependantRows;
    CNewTaxReturnDepInfoPpg() : CNewTaxReturnDepInfoPpg(0, nullptr) {}
    CNewTaxReturnDepInfoPpg(UINT captionId, CNewTaxDataBasicInfo* holder);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The rows as the check takes them (and, after a passed check, with
    // the birth dates and incomes read).
    DependantRowValues m_rows[kRows];

    CDateEdit* m_birthDateEdits[kRows];
    CRelationshipCombBox* m_relationshipCombos[kRows];
    CNormalFloatEdit* m_netIncomeEdits[kRows];
    CInfirmCombBox* m_infirmCombos[kRows];
    CString m_firstNames[kRows], m_lastNames[kRows];
    int m_relationships[kRows];
    int m_infirms[kRows];
    COleDateTime m_birthDates[kRows];
    CNewTaxDataBasicInfo* m_holder;
};

// Forms to add to the new return at once.
class CNewTaxReturnFormOptionPpg : public CPropertyPage {
public:
    CNewTaxReturnFormOptionPpg() : CNewTaxReturnFormOptionPpg(0, nullptr) {}
    CNewTaxReturnFormOptionPpg(UINT captionId, CNewTaxDataBasicInfo* holder);

    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    LRESULT OnWizardBack() override { return kWizardSheetOrder; }
    void DoDataExchange(CDataExchange* pDX) override;

    FormOptionValues m_options;
    CNewTaxDataBasicInfo* m_holder;
    // The coupling page, whose choice Finish asks for when none was made.
    CNewTaxReturnToCouplePpg* m_couplePage = nullptr;
};

// The sheet with its four pages and their holder, as the new-return
// command runs it.
class CNewReturnWizard {
public:
    explicit CNewReturnWizard(QWidget* parent = nullptr);
    CNewReturnWizard(const CNewReturnWizard&) = delete;
    CNewReturnWizard& operator=(const CNewReturnWizard&) = delete;

    // ID_WIZFINISH after Finish, else IDCANCEL.
    INT_PTR DoModal() { return m_sheet.DoModal(); }
    // The pages' members as answer records (after Finish). The coupling
    // answers count only when that page was shown.
    void GetAnswers(NewReturnWizardAnswers& answers) const;

    CPropertySheet& Sheet() { return m_sheet; }
    CNewTaxDataBasicInfo& Holder() { return m_holder; }
    CNewTaxReturnBasicPpg& Basic() { return *m_basic; }
    CNewTaxReturnToCouplePpg& Couple() { return *m_couple; }
    CNewTaxReturnDepInfoPpg& Dependants() { return *m_dependants; }
    CNewTaxReturnFormOptionPpg& Forms() { return *m_forms; }

private:
    CNewTaxDataBasicInfo m_holder;
    CPropertySheet m_sheet;
    CNewTaxReturnBasicPpg* m_basic;
    CNewTaxReturnToCouplePpg* m_couple;
    CNewTaxReturnDepInfoPpg* m_dependants;
    CNewTaxReturnFormOptionPpg* m_forms;
};

// Runs the wizard; true after Finish with the answers filled.
bool RunNewReturnWizard(NewReturnWizardAnswers& answers, QWidget* parent = nullptr);
