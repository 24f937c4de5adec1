#pragma once
// Windows of the return-file commands (document/ReturnFileCommands.h): the
// options of last year's import, the province change and the re-couple
// dialog, installed behind IReturnFileDialogs.

#include "document/ReturnFileCommands.h"
#include "platform/qtwin/Dialog.h"

class MyComboBox;
class QCheckBox;
class QRadioButton;

// "Import Last Year Tax Return Option" (1430). Each radio pair is enabled
// only while its check box is ticked; Cancel is the default button.
class CImportLastYearReturnOptionDlg : public CDialog {
public:
    static constexpr UINT IDD = 1430;
    enum : int {
        IDC_KEEP_ALL_FORMS = 1859,
        IDC_MAKE_COUPLED = 1860,
        IDC_MARRIED = 1861,
        IDC_COMMON_LAW = 1862,
        IDC_KEEP_NOTES = 1863,
        IDC_KEEP_SELF_EMPLOYMENT = 1864,
        IDC_WITHOUT_VALUES = 1926,
        IDC_WITH_VALUES = 1927,
    };

    explicit CImportLastYearReturnOptionDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    void DoDataExchange(CDataExchange* pDX) override;
    ImportLastYearOptionAnswer Answer() const;

    int m_keepAllForms = 0;
    int m_makeCoupled = 0;
    int m_marital = 0;
    int m_valueChoice = 0;
    int m_keepNotes = 0;
    int m_keepSelfEmployment = 0;
    QRadioButton* m_married;
    QRadioButton* m_commonLaw;
    QRadioButton* m_withoutValues;
    QRadioButton* m_withValues;

private:
    void EnableRadioPairs();
};

// "Tax Return Change Province" (1426): the province list (positions are
// province numbers, 0 no choice) and the both-returns box.
class CTaxReturnChangeProvinceDlg : public CDialog {
public:
    static constexpr UINT IDD = 1426;
    enum : int { IDC_PROVINCE = 1911, IDC_BOTH = 2003 };

    explicit CTaxReturnChangeProvinceDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    MyComboBox* m_combo;
    QCheckBox* m_bothBox;
    int m_nSel = -1;
    int m_both = 0;
};

class QtReturnFileDialogs : public IReturnFileDialogs {
public:
    explicit QtReturnFileDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    bool RunImportLastYearOptions(ImportLastYearOptionAnswer& answer) override;
    bool RunChangeProvince(int currentProvince, bool coupled, ChangeProvinceAnswer& answer) override;
    bool RunReCouple(const CString& returnDir, ReCoupleAnswer& answer) override;

private:
    QWidget* m_parent;
};
