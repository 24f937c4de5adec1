#include "document/NetfileDialogs.h"
#include "document/InstallPoint.h"

#include <cstdlib>
#include <string>

#include "document/TabWndApp.h"
#include "document/ZedevResultDialogs.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "platform/control/TextUtil.h"
#include "zedev/NetfileClient.h"

namespace {

constexpr UINT IDS_SEND_FAILED = 60010;          // "Msg: %s; Code: %d."
constexpr UINT IDS_NETFILE_FOR = 61473;          // display name
constexpr UINT IDS_NETFILE_ACCEPTED = 61533;     // confirmation code
constexpr UINT IDS_NETFILE_REFUSED = 61534;
constexpr UINT IDS_CHOOSE_AGREEMENT = 61535;
constexpr UINT IDS_MUST_AGREE = 61536;
constexpr const char* kResultCaption = "Netfile Web Service Result";

// Closes every dialog at once, as cancelled.
class ClosedNetfileDialogs : public INetfileDialogs {
public:
    void RunNetfileResult(CNetfileResultDlg&) override {}
    bool RunNetfileTermAgree(CNetfileTermAgreeDlg&) override { return false; }
    void RunAfterNetfile(CDlgAfterNetfile&) override {}
    bool RunEmailPromotion(CEmailPromotionDlg&) override { return false; }
};

ClosedNetfileDialogs g_closed;
constinit InstallPoint<INetfileDialogs> g_dialogs;

// Answers the text shown.
CString ShowSendFailure(const SoapError& failure, int code) {
    const CString shown = FormatMessageId(IDS_SEND_FAILED, failure.Message().c_str(), code);
    GetPromptHandler().MessageBox(IDS_SEND_FAILED, shown, MB_OK | MB_ICONERROR, kResultCaption);
    return shown;
}

void ReplaceAll(CString& text, const char* from, const char* to) {
    std::string s = text.str();
    const std::string what(from), with(to);
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
    text = CString(s);
}

}  // namespace

INetfileDialogs* SetNetfileDialogs(INetfileDialogs* dialogs) { return g_dialogs.Set(dialogs); }

INetfileDialogs& GetNetfileDialogs() { return g_dialogs.GetOr(g_closed); }

// ---- the terms

CNetfileTermAgreeDlg::CNetfileTermAgreeDlg(int reFile, bool testMode) : m_choice(testMode ? 0 : -1), m_reFile(reFile) {}

void CNetfileTermAgreeDlg::SetTexts(const CString& terms, const CString& url, const CString& linkText) {
    m_terms = terms;
    if (!url.IsEmpty()) m_url = url;
    if (!linkText.IsEmpty()) m_linkText = linkText;
}

void CNetfileTermAgreeDlg::OnInitDialog(const CString& templateFolder) {
    CString path = templateFolder;
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '/') path += "/";
    path += m_reFile ? "netfileterm-refile.txt" : "netfileterm.txt";
    if (!loadFileToString(path.c_str(), m_programTerms)) m_programTerms.Empty();
}

bool CNetfileTermAgreeDlg::OnOK() {
    if (m_choice < 0) {
        AfxMessageBox(IDS_CHOOSE_AGREEMENT);
        return false;
    }
    if (m_choice != 0) {
        AfxMessageBox(IDS_MUST_AGREE);
        return false;
    }
    return true;
}

int RunNetfileTermsStep(CTabWndApp& app, int& agreement, bool reFile) {
    NetfileResultInfoStruct record;
    if (const int rc = RequestNetfileTerms(record, reFile)) {
        ShowSendFailure(record.failure, rc);
        return rc;
    }
    CNetfileTermAgreeDlg dlg(reFile ? 1 : 0, app.m_config.MODEDEBUG);
    CString url, terms = record.message;
    if (reFile) {
        url = CraPages::kRefileTerms;
    } else {
        url = record.detail;
        ReplaceAll(terms, "REFILE", "NETFILE");
    }
    dlg.SetTexts(terms, url, record.code);
    if (!GetNetfileDialogs().RunNetfileTermAgree(dlg)) return 10;
    agreement = dlg.GetChoice() == 0 ? 1 : 2;
    return 0;
}

// ---- "Netfile Result"

CNetfileResultDlg::CNetfileResultDlg(CTaxDataYear2004* ret, int reFile, CTabWndApp& app)
    : m_return(ret), m_reFile(reFile), m_app(app) {}

void CNetfileResultDlg::SetInfo(const CString& xmlPath, const CString& summary, const CString& name) {
    m_xmlPath = xmlPath;
    m_summary = summary;
    m_name = name;
}

void CNetfileResultDlg::OnInitDialog() { m_nameText = FormatMessageId(IDS_NETFILE_FOR, m_name.c_str()); }

bool CNetfileResultDlg::IsTestCaseShown() const { return m_app.m_config.MODEDEBUG; }

bool CNetfileResultDlg::OnSubmitNetfile() {
    int agreement = 0;
    if (RunNetfileTermsStep(m_app, agreement, m_reFile != 0) != 0) return false;
    int testCase = 0;
    if (m_app.m_config.MODEDEBUG) {
        CString text = m_testCase;
        text.Trim();
        testCase = std::atoi(text.c_str());
    }
    TemplateKeyMap keys;
    m_email.Empty();
    m_balance = 0;
    if (m_return) m_return->AddIdentityTemplateKeys(keys, agreement, m_email, m_balance, testCase);

    NetfileResultInfoStruct record;
    m_submitted = true;
    const int rc = SendNetfileReturn(keys, m_xmlPath.c_str(), record);
    if (rc != 0) {
        const CString reason = ShowSendFailure(record.failure, rc);
        // No reply at all: nothing more to show.
        if (rc < 0) {
            m_success = false;
            m_confirmation.Empty();
            m_attempt = {FilingAttempt::kNotSent, CString(), CString(), reason};
            return true;
        }
    }
    CString logPath;
    if (record.flag == 1) {
        m_app.AppendZedevLog(m_name, m_summary, record.code, record.message);
        m_app.GetZedevLogPath(logPath, false);
        CZedevResultOKDlg outcome(1);
        outcome.SetTexts(FormatMessageId(IDS_NETFILE_ACCEPTED, record.code.c_str()), record.message, logPath);
        GetZedevResultDialogs().RunZedevResultOK(outcome);
        m_confirmation = record.code;
        m_message = record.message;
        m_success = true;
        m_attempt = {FilingAttempt::kAccepted, record.code, CString(), record.message};
        if (!m_email.IsEmpty() || m_balance > 0.01 || m_balance < -0.01) {
            CDlgAfterNetfile after(m_email.IsEmpty() ? 0 : 1, m_balance);
            after.OnInitDialog();
            GetNetfileDialogs().RunAfterNetfile(after);
        }
        return true;
    }
    m_app.GetZedevLogPath(logPath, true);
    CZedevResultOKDlg outcome(0);
    // A reply that could not be read has no message: its error text stands in.
    outcome.SetTexts(LoadString(IDS_NETFILE_REFUSED), record.message.IsEmpty() ? record.detail : record.message, logPath);
    GetZedevResultDialogs().RunZedevResultOK(outcome);
    m_confirmation.Empty();
    m_message = record.message;
    m_success = false;
    m_attempt = {FilingAttempt::kRefused, CString(), record.detail, record.message.IsEmpty() ? record.detail : record.message};
    return true;
}

// ---- "After Netfile"

void CDlgAfterNetfile::OnInitDialog() {
    const bool email = m_emailGiven != 0;
    ShowMyAccount(email);
    if (m_balance >= 0.01) {
        ShowDirectDeposit(false);
        ShowPayment(true);
    } else if (m_balance <= -0.01) {
        ShowDirectDeposit(true);
        ShowPayment(false);
    } else {
        ShowDirectDeposit(!email);
        ShowPayment(!email);
    }
}

// ---- the EFILER notice

const char* const CEFilerSetupMsgDlg::kLines[] = {
    "Warning:  This is not NETFILE version of Pennywhistle. ZEdev is intended for ",
    "professional tax preparer.",
    "You must setup EFILER number and password before preparing any personal",
    "tax returns. Note, EFILER number and password can NOT be empty.",
    "You can always setup EFILER number and password by menu \"{menu:32814}\"",
    "Do you want to setup EFILER number and password now?",
};
const int CEFilerSetupMsgDlg::kLineCount = static_cast<int>(sizeof kLines / sizeof kLines[0]);

CString CEFilerSetupMsgDlg::Line(int index) { return ExpandMenuNames(CString(kLines[index])); }

CString CEFilerSetupMsgDlg::Text() {
    return Line(0) + Line(1) + "\n\n" + Line(2) + " " + Line(3) + "\n\n" + Line(4) + "\n\n" + Line(5);
}

int CEFilerSetupMsgDlg::DoModal() { return GetNetfileDialogs().RunEFilerSetupMsg(*this); }

int INetfileDialogs::RunEFilerSetupMsg(CEFilerSetupMsgDlg& dlg) { return dlg.Ask(); }

int CEFilerSetupMsgDlg::Ask() {
    return GetPromptHandler().MessageBox(0, Text(), MB_YESNO | MB_ICONEXCLAMATION, kTitle) == IDYES ? IDOK : IDCANCEL;
}
