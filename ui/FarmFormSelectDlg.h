#pragma once
// "Farming Activity": a yes/no question that no command asks; only
// "Cancel" closes it.

#include "platform/qtwin/Dialog.h"

class CFarmFormSelectDlg : public CDialog {
public:
    static constexpr UINT IDD = 1409;
    enum : int { IDC_YES = 1818, IDC_NO = 1819 };
    explicit CFarmFormSelectDlg(QWidget* parent = nullptr);
};
