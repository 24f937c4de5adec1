#pragma once
// "Add a tax form/schedule": one list of the optional forms; "Add" answers
// the chosen form type.

#include <set>

#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/Edits.h"

class CAddTaxFormDlg : public CDialog {
public:
    static constexpr UINT IDD = 1462;
    static constexpr int IDC_FORMS = 1947;

    // provinces: the current person's loaded provinces (not owned, may be null).
    CAddTaxFormDlg(BYTE mode, const std::set<int>* provinces, QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    MyComboBox* m_combo;
    int m_formType = 0;  // the result after IDOK
    const std::set<int>* m_provinces;
    BYTE m_mode;
};
