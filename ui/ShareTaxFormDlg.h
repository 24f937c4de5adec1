#pragma once
// "Share Tax Form With Spouse": the spouse's forms or slips of the same
// type that are not yet shared; "Share Selected" answers IDOK with the
// chosen entry's id, "Share New" answers 3 (share with a new copy). With
// no candidate the dialog answers 3 at once and never shows. Cancel is the
// default button.

#include "controls/ListCtrlEx.h"
#include "mainwnd/FormDialogs.h"
#include "platform/qtwin/Dialog.h"

class CTaxDataYear2004;

class CShareTaxFormDlg : public CDialog {
public:
    static constexpr UINT IDD = 1438;
    static constexpr int IDC_LIST = 1947;

    CShareTaxFormDlg(CTaxDataYear2004* ret, bool isForm, int type, QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(UINT id, UINT code) override;

    CListCtrlEx* m_list;
    CTaxDataYear2004* m_return;
    int m_chosenId = 0;  // the result after IDOK
    bool m_isForm;
    int m_type;
};
