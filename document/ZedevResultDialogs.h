#pragma once
// The ZEDEV result dialogs without their windows: "ZEdev Result", which
// transmits the written return when the user presses "ZEdev It Now", and
// "ZEdev Submission Result", the outcome window every filing service shows
// (summary line, the CRA's message, a link to the log, a copy button).
// The user interface installs the windows that show them
// (SetZedevResultDialogs); without one each dialog closes at once as
// cancelled, so a run without windows never transmits anything.

#include "platform/control/LinkControl.h"
#include "platform/mfc/CString.h"

class CTabWndApp;
class CTaxDataYear2004;

// What one attempt to file a return came to, as the command records it:
// nothing tried (the window closed first), not sent (the reason), refused
// by the CRA (its codes) or accepted (the confirmation number).
struct FilingAttempt {
    enum Outcome { kNotAttempted, kNotSent, kRefused, kAccepted };
    Outcome outcome = kNotAttempted;
    CString confirmation;  // accepted: the confirmation number
    CString codes;         // refused: the CRA's result and error codes
    CString message;       // the CRA's message, or why nothing was sent
};

// "ZEdev Submission Result" (dialog 1453).
class CZedevResultOKDlg {
public:
    static constexpr const char* kTitle = "ZEdev Submission Result";
    static constexpr const char* kCopyConfirmationText = "Copy Confirmation Code to Clipboard";
    static constexpr const char* kCopyErrorText = "Copy Error Code";

    // accepted 0 relabels the copy button "Copy Error Code".
    explicit CZedevResultOKDlg(int accepted);
    // The summary line, the CRA's message and the log file the link opens.
    void SetTexts(const CString& summary, const CString& message, const CString& linkPath);
    // Points the window's link at the log file (the link keeps the text the
    // window gave it) and underlines it.
    BOOL OnInitDialog(IHyperLinkControl& link);

    const CString& GetSummary() const { return m_summary; }
    const CString& GetMessage() const { return m_message; }
    const CString& GetLinkPath() const { return m_linkPath; }
    // The link's address: "file://" and the path.
    CString GetLinkUrl() const;
    int GetAccepted() const { return m_accepted; }
    const char* GetCopyButtonText() const { return m_accepted == 0 ? kCopyErrorText : kCopyConfirmationText; }
    // What the copy button puts on the clipboard: the whole summary line.
    const CString& GetClipboardText() const { return m_summary; }

private:
    CString m_summary;
    CString m_message;
    int m_accepted = 0;
    CString m_linkPath;
};

// "Zedev Submission Result" (dialog 1452): the older error window with the
// common ZEDEV error codes; no command opens it.
class CZedevResultDetailDlg {
public:
    static constexpr const char* kTitle = "Zedev Submission Result";
    // The common error codes and what they mean, one line each.
    static const char* const kErrorCodeLines[];
    static const int kErrorCodeLineCount;

    // logPath: the last transmission's log ("efileresult.txt").
    explicit CZedevResultDetailDlg(const CString& logPath) : m_logPath(logPath) {}
    // Points the window's link at the log, underlined, as the outcome
    // window does.
    BOOL OnInitDialog(IHyperLinkControl& link);
    void SetText(const CString& text) { m_text = text; }
    const CString& GetText() const { return m_text; }
    // "file:///" and the log's path.
    CString GetLinkUrl() const;

private:
    CString m_text;
    CString m_logPath;
};

// "ZEdev Result" (dialog 1433): for whom the return is filed, the test-id
// field in test mode, and the transmission behind "ZEdev It Now".
class CEFileResultDlg {
public:
    static constexpr const char* kTitle = "ZEdev Result";

    CEFileResultDlg(CTaxDataYear2004* ret, int reFile, CTabWndApp& app);
    // The display name, the written return file and the person's status
    // text; formats the caption.
    void SetInfo(const CString& name, const CString& xmlPath, const CString& summary);

    // "This ZEdev is for [name] only. Coupled return needs efile twice."
    const CString& GetCaptionText() const { return m_caption; }
    const CString& GetSummaryText() const { return m_summary; }
    // The test-id field is shown (and read) only in test mode (MODEDEBUG).
    bool IsTestIdShown() const;
    void SetTestId(const CString& testId) { m_testId = testId; }

    // "ZEdev It Now": transmits the return file, shows the outcome (message
    // 60010 when nothing usable came back, else the outcome window) and
    // keeps it for the command. The window closes the dialog afterwards.
    void OnZedevItNow();

    // Read by the command after the dialog ends.
    const FilingAttempt& GetAttempt() const { return m_attempt; }
    bool IsSuccess() const { return m_success; }
    // The confirmation number of an accepted return, or "code=..." of a
    // refused one; empty when nothing was received.
    const CString& GetConfirmation() const { return m_confirmation; }
    const CString& GetMessage() const { return m_message; }

private:
    CString m_caption;
    CString m_summary;
    bool m_success = false;
    CString m_confirmation;
    CString m_message;
    FilingAttempt m_attempt;
    CString m_name;
    CString m_testId;
    CString m_xmlPath;
    CTaxDataYear2004* m_return = nullptr;
    int m_reFile = 0;
    CTabWndApp& m_app;
};

// " Time: 2020-04-03 13:11:32" of the local time now: the time the outcome
// summaries of the filing services end with.
CString SubmissionTimeText();

// The windows of the dialogs above.
class IZedevResultDialogs {
public:
    virtual ~IZedevResultDialogs() = default;
    // Modal; the window calls dlg.OnZedevItNow() when "ZEdev It Now" is
    // pressed and closes. Cancel closes without sending.
    virtual void RunEFileResult(CEFileResultDlg& dlg) = 0;
    // Modal.
    virtual void RunZedevResultOK(CZedevResultOKDlg& dlg) = 0;
    virtual void RunZedevResultDetail(CZedevResultDetailDlg& dlg) = 0;
};

// Installs the windows (not owned; null: none) and answers the previous ones.
IZedevResultDialogs* SetZedevResultDialogs(IZedevResultDialogs* dialogs);
// The installed windows, or the stand-in that closes each dialog at once.
IZedevResultDialogs& GetZedevResultDialogs();
