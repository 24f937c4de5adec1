#pragma once
// "Re-Couple two tax returns to one coupled tax return": two return files
// and the folder the coupled file goes to. "Begin to couple" checks that
// both files are there; Cancel is the default button.

#include "mainwnd/FormDialogs.h"
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/Edits.h"

class CReCoupleTaxReturnDlg : public CDialog {
public:
    static constexpr UINT IDD = 1431;

    // returnDir: the application's return folder, shown and used when the
    // folder is left empty.
    explicit CReCoupleTaxReturnDlg(const CString& returnDir = CString(), QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CFileEditCtrl* m_folderEdit;
    CFileEditCtrl* m_secondEdit;
    CFileEditCtrl* m_firstEdit;
    CString m_firstPath, m_secondPath, m_folder;  // the results after IDOK

private:
    CString m_returnDir;
};
