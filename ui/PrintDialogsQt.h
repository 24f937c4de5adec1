#pragma once
// Windows of the print command's dialogs (document/PrintDialogs.h holds
// their logic): the print options, the result with links to the file and
// to two PDF readers, the notice when the engine cannot start and the
// engine's status notice.

#include "document/PrintDialogs.h"
#include "platform/qtwin/Dialog.h"

class CHyperLink;
class QCheckBox;
class QRadioButton;

class CPrintOptionWnd : public CDialog {
public:
    enum : int { IDC_PERSONAL = 1901, IDC_CRA = 1902, IDC_CURRENT_FORM = 1903, IDC_INVOICE = 1904 };
    explicit CPrintOptionWnd(CPrintOptionDlg& logic, QWidget* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    QRadioButton* CraChoice() const { return m_cra; }

private:
    CPrintOptionDlg& m_logic;
    QRadioButton* m_cra;
};

class CPrintResultWnd : public CDialog {
public:
    explicit CPrintResultWnd(const CPrintResultDlg& logic, QWidget* parent = nullptr);
    CHyperLink* FileLink() const { return m_file; }

private:
    CHyperLink* m_file;
};

class CPrintOnlineInfoWnd : public CDialog {
public:
    explicit CPrintOnlineInfoWnd(const CPrintOnlineInfoDlg& logic, QWidget* parent = nullptr);
};

class CPrintEnvInfoWnd : public CDialog {
public:
    static constexpr int IDC_STATUS = 1830;
    explicit CPrintEnvInfoWnd(const CPrintEnvInfo& logic, QWidget* parent = nullptr);
};

class QtPrintDialogs : public IPrintDialogs {
public:
    explicit QtPrintDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    bool RunPrintOption(CPrintOptionDlg& dlg) override;
    void ShowPrintResult(CPrintResultDlg& dlg) override;
    void ShowPrintOnlineInfo(CPrintOnlineInfoDlg& dlg) override;
    void ShowPrintEnvInfo(CPrintEnvInfo& dlg) override;

private:
    QWidget* m_parent;
};
