#pragma once
// The dialogs of the online submissions without their windows: the terms
// page of the representative authorisation, the three submission dialogs
// (T1013, T183 pre-authorised debit, T1135), the T1013 refusal details
// and the outcome window shared by the filing services. Each class holds
// what its window shows and does what its buttons do; the window layer
// runs it through IDocumentDialogs (ui/SubmissionDlgs.h), tests press its
// buttons directly. Messages go through the prompt handler, the
// web-service calls through the installable SubmissionClients; the outcome
// is shown in the filing services' shared "ZEdev Submission Result"
// (document/ZedevResultDialogs.h).

#include <functional>
#include <vector>

#include "document/SubmissionClients.h"
#include "platform/control/Template.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CTabWndApp;
class CTaxDataYear2004;

// Messages of the submissions.
constexpr UINT IDS_RUN_FOLDER_INVALID = 60005;
constexpr UINT IDS_REQUEST_FILE_NOT_CREATED = 60006;
constexpr UINT IDS_T1135_CREATION_FAILED = 60042;
constexpr UINT IDS_T1135_SUBMISSION_FAILED = 60043;
constexpr UINT IDS_FORM_SUBMITTED = 61514;
constexpr UINT IDS_T1013_NOT_ONLINE = 61515;
constexpr UINT IDS_REQUEST_CREATION_FAILED = 61516;
constexpr UINT IDS_SUBMISSION_REFUSED = 61517;
constexpr UINT IDS_SUBMISSION_CALL_FAILED = 61526;
constexpr UINT IDS_T1135_SUBMITTED = 61541;

// Dialog ids of the windows.
constexpr UINT IDD_TERM_CONDITION = 1477;
constexpr UINT IDD_T1013_SUBMIT = 1456;
constexpr UINT IDD_T1013_RESULT_DETAIL = 1457;
constexpr UINT IDD_T183PAD_SUBMIT = 1476;
constexpr UINT IDD_T1135_SUBMIT = 1469;

// The filing confirmation kinds the submissions store.
constexpr int kConfirmT1013 = 117;
constexpr int kConfirmPad = 96;
constexpr int kConfirmT1135 = 101;

// The terms page shown before a representative authorisation is sent: the
// terms file's text and the choice between agreeing and declining.
class CTermConditionPpg {
public:
    static constexpr const char* kAgreeText =
        "I confirm that I have read and agree to the above terms and conditions. ";
    static constexpr const char* kDeclineText = "I decline the above terms and conditions.";
    static constexpr const char* kChooseFirstText = "You need to agree to terms and condition to proceed!";
    static constexpr int kNoChoice = -1, kAgree = 0, kDecline = 1;
    // Terms files larger than this are not shown.
    static constexpr long kMaxTermsBytes = 1 << 20;

    CTermConditionPpg(const CString& title, const CString& termsPath, UINT dialogId = IDD_TERM_CONDITION)
        : m_title(title), m_termsPath(termsPath), m_dialogId(dialogId) {}
    // Reads the terms file into the text the page shows (empty when it
    // cannot be read).
    BOOL OnInitDialog();
    // Finish: refused with a message while neither choice is made.
    BOOL OnWizardFinish();

    CString m_title;
    CString m_termsPath;
    UINT m_dialogId;
    CString m_termsText;
    int m_choice = kNoChoice;
};

// "T1013 Submission Result": the refusal's codes, a link to the help page
// and the common codes.
class CT1013ResultDetailDlg {
public:
    static constexpr const char* kTitle = "T1013 Submission Result";
    static constexpr const char* kFaqPath = "/faq/representative-authorisation.html";
    // The static texts, in order.
    static const std::vector<const char*>& StaticTexts();

    // webHost: the product's web host the help page lies on.
    explicit CT1013ResultDetailDlg(const CString& webHost) : m_webHost(webHost) {}
    void SetMessage(const CString& text) { m_message = text; }
    // Points the link at the help page.
    BOOL OnInitDialog();
    void DoModal();

    CString m_webHost;
    CString m_message;
    CString m_linkAddress;
};

// What the three submission dialogs share: the request file they send,
// the return that stores the outcome, the submitted flag the command reads
// after the dialog closed, and the closed state after Submit.
class CSubmissionDlgBase {
public:
    bool IsEnded() const { return m_ended; }

    CString m_requestPath;
    bool m_submitted = false;
    CTaxDataYear2004* m_pReturn;

protected:
    CSubmissionDlgBase(CTaxDataYear2004* ret, CTabWndApp& app) : m_pReturn(ret), m_app(app) {}
    CTabWndApp& m_app;
    bool m_ended = false;
};

// "Electronic Submission for Authorizing/Cancelling a Representative".
class CT1013SubmitResultDlg : public CSubmissionDlgBase {
public:
    static constexpr const char* kTitle = "Electronic Submission for Authorizing/Cancelling a Representative";
    static constexpr const char* kHintText =
        "Make sure Internet is on, and press \"Submit\" button to submit this request.";
    static constexpr const char* kResultCaption = "T1013 Web Service Result";

    CT1013SubmitResultDlg(const CString& efilerId, const CString& efilerPassword, CTaxDataYear2004* ret,
                          CTabWndApp& app)
        : CSubmissionDlgBase(ret, app), m_efilerId(efilerId), m_efilerPassword(efilerPassword) {}
    // Stores both and sets the request line.
    void SetRequest(const CString& name, const CString& path);
    // Submit: sends the request, shows the outcome, stores it, closes.
    void OnSubmit();
    void DoModal();

    CString m_requestLine;
    CString m_personName;
    CString m_efilerId;
    CString m_efilerPassword;
};

// "Electronic Submission for Pre-Authorized Debit Agreement".
class CT183PADSubmitDlg : public CSubmissionDlgBase {
public:
    static constexpr const char* kTitle = "Electronic Submission for Pre-Authorized Debit Agreement";
    static constexpr const char* kHintText =
        "Make sure your computer is connected to Internet, review the following debit details and then press "
        "\"Submit\" button to file this Pre-authorized Debit Agreement.";
    static constexpr const char* kResultCaption = "Pre-authorized Debit Agreement Web Service Result";
    static constexpr const char* kFormName = "Pre-Authorized Debit Agreement";
    static constexpr const char* kSoftwareRevisionDate = "2020-04-03";

    CT183PADSubmitDlg(const CString& efilerId, const CString& efilerPassword, CTaxDataYear2004* ret,
                      CTabWndApp& app)
        : CSubmissionDlgBase(ret, app), m_efilerId(efilerId), m_efilerPassword(efilerPassword) {}
    void SetRequestFile(const CString& path) { m_requestPath = path; }
    // Fills the five texts from the current person's T183; Submit only
    // with a T183.
    BOOL OnInitDialog();
    void OnSubmit();
    void DoModal();

    CString m_name;
    CString m_sin;
    CString m_debitDate;
    CString m_debitAmount;
    CString m_debitAccount;
    bool m_submitEnabled = false;
    CString m_efilerId;
    CString m_efilerPassword;
};

// "Electronic Submission for T1135".
class CT1135SubmitResultDlg : public CSubmissionDlgBase {
public:
    static constexpr const char* kTitle = "Electronic Submission for T1135";
    static constexpr const char* kHintText = "Make sure Internet is on, then press \"Submit\" button.";
    static constexpr const char* kResultCaption = "T1135 Web Service Result";

    CT1135SubmitResultDlg(CTaxDataYear2004* ret, CTabWndApp& app) : CSubmissionDlgBase(ret, app) {}
    void SetRequest(const CString& name, const CString& path);
    // The test-case field shows only in test mode.
    BOOL OnInitDialog();
    void OnSubmit();
    void DoModal();

    CString m_personName;
    CString m_requestLine;
    CString m_testCase;
    bool m_testCaseShown = false;
    CString m_confirmation;  // of an accepted statement
    bool m_refused = false;  // the service answered and did not accept it
};
