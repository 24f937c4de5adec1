#pragma once
// The NETFILE dialogs and the small windows around filing, without their
// windows: "Netfile Result" (files the written return of the current
// person), the terms the user must accept first, "After Netfile" (the
// CRA's online services that fit the outcome), the start-up notice that
// the EFILER number or password is missing, and "Online Email Promotion".
// The user interface installs the windows (SetNetfileDialogs); without
// them each dialog closes at once as cancelled, so a run without windows
// never sends anything.

#include "document/ZedevResultDialogs.h"
#include "platform/mfc/CString.h"

class CTabWndApp;
class CTaxDataYear2004;

// Web addresses of the CRA pages the dialogs link to.
namespace CraPages {
constexpr const char* kNetfileTerms = "https://www.canada.ca/ws-tc-eng.html";
constexpr const char* kRefileTerms =
    "https://www.canada.ca/en/revenue-agency/services/e-services/e-services-individuals/netfile-overview/"
    "refile-terms-conditions-privacy-notice.html";
constexpr const char* kMyAccount = "https://www.canada.ca/myaccount";
constexpr const char* kDirectDeposit = "https://www.canada.ca/directdeposit/";
constexpr const char* kPayNow = "https://www.cra-arc.gc.ca/mkpymnt-eng.html";
constexpr const char* kPaymentArrangement = "https://www.cra-arc.gc.ca/tx/ndvdls/tpcs/ncm-tx/pymnts/rngmnts-eng.html";
}  // namespace CraPages

// The terms and conditions (dialog 1464).
class CNetfileTermAgreeDlg {
public:
    static constexpr const char* kAgreeText = "Yes, I agree.";
    static constexpr const char* kRefuseText = "No, I don't agree.";
    static constexpr const char* kDefaultLinkText = "NETFILE Terms and Conditions and Privacy Notice";

    // testMode (MODEDEBUG) starts with the agreement chosen.
    CNetfileTermAgreeDlg(int reFile, bool testMode);
    // The service's terms; the link's address and text only when given.
    void SetTexts(const CString& terms, const CString& url, const CString& linkText);
    // Loads the program's own terms file of the template folder
    // ("netfileterm-refile.txt" on a ReFile, else "netfileterm.txt").
    void OnInitDialog(const CString& templateFolder);

    // -1 none, 0 "Yes, I agree.", 1 "No, I don't agree."
    int GetChoice() const { return m_choice; }
    void SetChoice(int choice) { m_choice = choice; }
    // True: the dialog ends with OK. Otherwise the user is told why it stays.
    bool OnOK();

    const CString& GetTermsText() const { return m_terms; }
    const CString& GetProgramTerms() const { return m_programTerms; }
    const CString& GetLinkUrl() const { return m_url; }
    const CString& GetLinkText() const { return m_linkText; }
    int GetReFile() const { return m_reFile; }

private:
    int m_choice = -1;
    CString m_terms;
    CString m_programTerms;
    CString m_url = CraPages::kNetfileTerms;
    CString m_linkText = kDefaultLinkText;
    int m_reFile = 0;
};

// Fetches the terms and has the user accept them. 0 after an accepted
// agreement (agreement 1), 10 when the user cancelled, else the code of
// the terms request (message 60010 shown).
int RunNetfileTermsStep(CTabWndApp& app, int& agreement, bool reFile);

// "Netfile Result" (dialog 1432).
class CNetfileResultDlg {
public:
    static constexpr const char* kTitle = "Netfile Result";
    static constexpr const char* kSubmitText = "Submit &Netfile";

    CNetfileResultDlg(CTaxDataYear2004* ret, int reFile, CTabWndApp& app);
    // The written return file, the person's status text and display name.
    void SetInfo(const CString& xmlPath, const CString& summary, const CString& name);
    void OnInitDialog();

    const CString& GetNameText() const { return m_nameText; }
    const CString& GetSummaryText() const { return m_summary; }
    // The test-case field is shown (and read) only in test mode.
    bool IsTestCaseShown() const;
    void SetTestCase(const CString& text) { m_testCase = text; }

    // "Submit Netfile": the terms, then the return. True: the dialog ends
    // with OK; false: with Cancel (terms refused or not fetched).
    bool OnSubmitNetfile();

    // What the submission came to, as the command records it.
    const FilingAttempt& GetAttempt() const { return m_attempt; }
    bool IsSuccess() const { return m_success; }
    // Whether the return was handed to the service (whatever came back).
    bool WasSubmitted() const { return m_submitted; }
    const CString& GetConfirmation() const { return m_confirmation; }
    const CString& GetMessage() const { return m_message; }
    const CString& GetEmail() const { return m_email; }
    double GetBalance() const { return m_balance; }

private:
    CTaxDataYear2004* m_return = nullptr;
    int m_reFile = 0;
    CTabWndApp& m_app;
    CString m_xmlPath;
    CString m_summary;
    CString m_name;
    CString m_nameText;
    CString m_testCase;
    CString m_email;
    double m_balance = 0;
    bool m_success = false;
    bool m_submitted = false;
    CString m_confirmation;
    CString m_message;
    FilingAttempt m_attempt;
};

// "After Netfile" (dialog 1463).
class CDlgAfterNetfile {
public:
    static constexpr const char* kTitle = "After Netfile";

    // balance: the line 483 amount (positive owes, negative a refund).
    CDlgAfterNetfile(int emailGiven, double balance) : m_emailGiven(emailGiven), m_balance(balance) {}
    void OnInitDialog();
    void ShowMyAccount(bool show) { m_myAccount = show; }
    void ShowDirectDeposit(bool show) { m_directDeposit = show; }
    void ShowPayment(bool show) { m_payment = show; }

    bool IsMyAccountShown() const { return m_myAccount; }
    bool IsDirectDepositShown() const { return m_directDeposit; }
    bool IsPaymentShown() const { return m_payment; }
    int GetEmailGiven() const { return m_emailGiven; }
    double GetBalance() const { return m_balance; }

private:
    int m_emailGiven = 0;
    double m_balance = 0;
    bool m_myAccount = false;
    bool m_directDeposit = false;
    bool m_payment = false;
};

// The start-up notice that the EFILER number or password is not set
// (dialog 1436).
class CEFilerSetupMsgDlg {
public:
    static constexpr const char* kTitle = "Pennywhistle ZEDEV 2019";
    static const char* const kLines[];
    static const int kLineCount;
    // Line `index` as the window shows it (a menu row named as the menus
    // spell it).
    static CString Line(int index);
    // The lines as one text, a paragraph a sentence.
    static CString Text();
    // IDOK for "Yes", IDCANCEL for "No": the installed window, or the
    // prompt handler's question when none is installed.
    int DoModal();
    // The question through the prompt handler.
    int Ask();
};

// "Online Email Promotion" (dialog 1478); no step of the program opens it.
class CEmailPromotionDlg {
public:
    static constexpr const char* kTitle = "Online Email Promotion";
    static constexpr const char* kYesText = "Yes, sign me up! It only takes 1 minute. ";
    static constexpr const char* kNoText = "No. I'm not ready to go paperless.";
    static constexpr const char* kHeading = "Ready to file? Only one more step. Sign up for online mail today.";
    static constexpr const char* kNote = "(After clicking 'continue' button, please enter email on page 1 of T1.)";

    // -1 none, 0 yes, 1 no.
    int GetChoice() const { return m_choice; }
    void SetChoice(int choice) { m_choice = choice; }
    // "Continue": true (the dialog ends with OK) only once a choice is made.
    bool OnOK() const { return m_choice >= 0; }

private:
    int m_choice = -1;
};

// The windows of the dialogs above.
class INetfileDialogs {
public:
    virtual ~INetfileDialogs() = default;
    // Modal; the window calls dlg.OnSubmitNetfile() for "Submit Netfile".
    virtual void RunNetfileResult(CNetfileResultDlg& dlg) = 0;
    // Modal; true when the dialog ended with OK (dlg.OnOK() said so).
    virtual bool RunNetfileTermAgree(CNetfileTermAgreeDlg& dlg) = 0;
    virtual void RunAfterNetfile(CDlgAfterNetfile& dlg) = 0;
    virtual bool RunEmailPromotion(CEmailPromotionDlg& dlg) = 0;
    // Modal; IDOK for "Yes". Without a window of its own the notice is a
    // question of the prompt handler.
    virtual int RunEFilerSetupMsg(CEFilerSetupMsgDlg& dlg);
};

// Installs the windows (not owned; null: none) and answers the previous ones.
INetfileDialogs* SetNetfileDialogs(INetfileDialogs* dialogs);
INetfileDialogs& GetNetfileDialogs();
