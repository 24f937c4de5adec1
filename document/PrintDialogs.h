#pragma once
// The print command's dialogs without their windows: the print options, the
// result with a link to the written file, the notice when the PDF engine
// cannot start, and the engine's status notice. The user interface installs
// the windows (SetPrintDialogs); without them the options count as
// cancelled and the notices are plain message boxes through the prompt
// handler.

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The product's online print page (under its web host).
constexpr const char* kOnlinePrintPage = "/print.html";
// The online print page on the product's web host.
inline CString OnlinePrintUrl(const CString& webHost) { return "https://" + webHost + kOnlinePrintPage; }
constexpr const char* kJavaDownloadUrl = "https://www.java.com/download/";

// "Choose Print Option" (dialog 1460).
class CPrintOptionDlg {
public:
    static constexpr UINT IDD = 1460;
    static constexpr const char* kTitle = "Choose Print Option";
    static constexpr const char* kPrompt =
        "Choose whether you want the print file for CRA filing or just for personal hard-copy:";
    static constexpr const char* kPersonalText = "for personal hard-copy";
    static constexpr const char* kCraText = "for CRA filing purpose (T1-condensed format print)";
    static constexpr const char* kCurrentFormText = "Print current selected form only.";
    static constexpr const char* kInvoiceText = "Print invoice";

    explicit CPrintOptionDlg(bool craChoiceEnabled) : m_craChoiceEnabled(craChoiceEnabled) {}
    // The CRA-filing choice only where it is offered.
    void SetChoice(int choice) { m_choice = (choice == 1 && m_craChoiceEnabled) ? 1 : 0; }

    int m_choice = 0;  // 0 personal hard-copy, 1 CRA filing
    int m_currentFormOnly = 0;
    int m_invoice = 0;
    bool m_craChoiceEnabled;
};

// "Printable Tax Return File" (dialog 1435).
class CPrintResultDlg {
public:
    static constexpr UINT IDD = 1435;
    static constexpr const char* kTitle = "Printable Tax Return File";
    static constexpr const char* kGeneratedAt = "The print version of tax return file is generated at";
    // What the window says of the desktop's PDF viewer: its name, or that
    // the desktop has none set up.
    static CString ViewerLine(const CString& viewerName);

    explicit CPrintResultDlg(const CString& pdfPath) : m_pdfPath(pdfPath) {}
    const CString& GetPdfPath() const { return m_pdfPath; }
    // The link that opens the file.
    CString GetFileUrl() const { return "file://" + m_pdfPath; }
    // The whole text as one message (without the windows).
    CString GetMessageText() const;

private:
    CString m_pdfPath;
};

// "Print Information" (dialog 1427): the engine could not start.
class CPrintOnlineInfoDlg {
public:
    static constexpr UINT IDD = 1427;
    static constexpr const char* kTitle = "Print Information";
    static const char* const kLines[2];

    // webHost: the product's web host (PennywhistleWebServer).
    explicit CPrintOnlineInfoDlg(const CString& webHost) : m_webHost(webHost) {}
    // "Please send your return to <support address> ..."
    CString GetSupportLine() const;
    CString GetOnlinePrintUrl() const { return OnlinePrintUrl(m_webHost); }
    CString GetMessageText() const;

private:
    CString m_webHost;
};

// "PDF Printout Information - JRE 1.3.1 or above required" (dialog 1412):
// the engine's status and where to get a runtime; nothing opens it.
class CPrintEnvInfo {
public:
    static constexpr UINT IDD = 1412;
    static constexpr const char* kTitle = "PDF Printout Information - JRE 1.3.1 or above required";
    static constexpr const char* kInstallLine =
        "To install the runtime, run the installer in the \"jre_setup\" folder of the program, or download it:";

    CPrintEnvInfo(const CString& statusText, const CString& webHost) : m_statusText(statusText), m_webHost(webHost) {}
    const CString& GetStatusText() const { return m_statusText; }
    CString GetOnlinePrintUrl() const { return OnlinePrintUrl(m_webHost); }

private:
    CString m_statusText;
    CString m_webHost;
};

class IPrintDialogs {
public:
    virtual ~IPrintDialogs() = default;
    // True on OK with the dialog's members set.
    virtual bool RunPrintOption(CPrintOptionDlg& dlg) = 0;
    virtual void ShowPrintResult(CPrintResultDlg& dlg) = 0;
    virtual void ShowPrintOnlineInfo(CPrintOnlineInfoDlg& dlg) = 0;
    virtual void ShowPrintEnvInfo(CPrintEnvInfo& dlg) = 0;
};

// Installs the windows (not owned; null: none) and answers the previous ones.
IPrintDialogs* SetPrintDialogs(IPrintDialogs* dialogs);
IPrintDialogs& GetPrintDialogs();
