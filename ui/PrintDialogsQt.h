#pragma once
// Windows of the print command's dialogs (document/PrintDialogs.h holds
// their logic): the print options, the result with a link to the file and
// the desktop's PDF viewer to open it, the notice when the engine cannot
// start and the engine's status notice.

#include <functional>

#include <QPushButton>
#include <QString>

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

// The desktop's PDF viewer: the name it shows ("" when the desktop has
// none for PDF files) and how a file is opened with it (false when it
// could not be). Both replaceable, so tests start nothing.
struct DesktopPdfViewer {
    static std::function<QString()>& NameFinder();
    static std::function<bool(const QString& path)>& Opener();
};

class CPrintResultWnd : public CDialog {
public:
    static constexpr int IDC_OPEN_PDF = 1905;
    explicit CPrintResultWnd(const CPrintResultDlg& logic, QWidget* parent = nullptr);
    CHyperLink* FileLink() const { return m_file; }
    // "Open with <viewer>": opens the file with the desktop's viewer (null
    // when the desktop has none).
    QPushButton* OpenButton() const { return m_open; }
    QString ViewerName() const { return m_viewer; }

private:
    CHyperLink* m_file;
    QPushButton* m_open = nullptr;
    QString m_viewer;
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
