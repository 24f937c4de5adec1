#include "document/ZedevResultDialogs.h"
#include "document/InstallPoint.h"

#include <cstdlib>
#include <ctime>

#include "document/TabWndApp.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "zedev/ZedevReturnClient.h"

namespace {

constexpr UINT IDS_SEND_FAILED = 60010;             // "Msg: %s; Code: %d."
constexpr UINT IDS_CV_PRE_ASSESSMENT = 60040;       // CvIndicator 2139
constexpr UINT IDS_CV_VERIFICATION = 60041;         // CvIndicator 24
constexpr UINT IDS_ZEDEV_ACCEPTED = 61503;          // result code, confirmation number, time
constexpr UINT IDS_ZEDEV_REFUSED = 61485;           // name, document number, result code
constexpr UINT IDS_ZEDEV_REFUSED_WITH_CODES = 61504;  // ... and the error codes
constexpr const char* kSendFailedCaption = "Zedev Web Service Result";

// The notice the CRA's verification indicator calls for ("" for none).
CString VerificationNotice(const CString& cvIndicator) {
    if (cvIndicator.IsEmpty()) return {};
    switch (std::atoi(cvIndicator.c_str())) {
    case 2139: return "\n\n" + LoadString(IDS_CV_PRE_ASSESSMENT);
    case 24: return "\n\n" + LoadString(IDS_CV_VERIFICATION);
    default: return {};
    }
}

// Closes every dialog at once, as cancelled.
class ClosedZedevResultDialogs : public IZedevResultDialogs {
public:
    void RunEFileResult(CEFileResultDlg&) override {}
    void RunZedevResultOK(CZedevResultOKDlg&) override {}
    void RunZedevResultDetail(CZedevResultDetailDlg&) override {}
};

ClosedZedevResultDialogs g_closed;
constinit InstallPoint<IZedevResultDialogs> g_dialogs;

}  // namespace

IZedevResultDialogs* SetZedevResultDialogs(IZedevResultDialogs* dialogs) { return g_dialogs.Set(dialogs); }

IZedevResultDialogs& GetZedevResultDialogs() { return g_dialogs.GetOr(g_closed); }

CString SubmissionTimeText() {
    const std::time_t now = std::time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    char text[40];
    std::strftime(text, sizeof text, " Time: %Y-%m-%d %H:%M:%S", &local);
    return text;
}

// ---- "ZEdev Submission Result"

CZedevResultOKDlg::CZedevResultOKDlg(int accepted) : m_accepted(accepted) {}

void CZedevResultOKDlg::SetTexts(const CString& summary, const CString& message, const CString& linkPath) {
    m_summary = summary;
    m_message = message;
    // The configuration's platform is the program's own, so the path
    // needs no conversion.
    m_linkPath = linkPath;
}

CString CZedevResultOKDlg::GetLinkUrl() const { return "file://" + m_linkPath; }

namespace {
// A log link: its address is the file, its text the window's own.
BOOL PointLinkAtLog(IHyperLinkControl& link, const CString& url) {
    link.SetURLOnly(url);
    link.SetUnderline(true);
    return TRUE;
}
}  // namespace

BOOL CZedevResultOKDlg::OnInitDialog(IHyperLinkControl& link) { return PointLinkAtLog(link, GetLinkUrl()); }

// ---- the older error window

const char* const CZedevResultDetailDlg::kErrorCodeLines[] = {
    "106, 107: no connection to the ZEDEV service.",
    "110, 116, 117, 118: the return was filed already.",
    "121, 122, 162, 163, 164: authentication failed (EFILER number or password).",
    "130: the return failed the validity checks of the ZEDEV system.",
    "131: the EFILER account is locked.",
    "142, 144, 145: invalid file format.",
    "150, 151, 152: the ZEDEV service is not operational.",
};
const int CZedevResultDetailDlg::kErrorCodeLineCount =
    static_cast<int>(sizeof kErrorCodeLines / sizeof kErrorCodeLines[0]);

CString CZedevResultDetailDlg::GetLinkUrl() const { return "file://" + m_logPath; }

BOOL CZedevResultDetailDlg::OnInitDialog(IHyperLinkControl& link) { return PointLinkAtLog(link, GetLinkUrl()); }

// ---- "ZEdev Result"

CEFileResultDlg::CEFileResultDlg(CTaxDataYear2004* ret, int reFile, CTabWndApp& app)
    : m_return(ret), m_reFile(reFile), m_app(app) {}

void CEFileResultDlg::SetInfo(const CString& name, const CString& xmlPath, const CString& summary) {
    m_name = name;
    m_xmlPath = xmlPath;
    m_summary = summary;
    m_caption = "This ZEdev is for [" + name + "] only. Coupled return needs efile twice.";
}

bool CEFileResultDlg::IsTestIdShown() const { return m_app.m_config.MODEDEBUG; }

void CEFileResultDlg::OnZedevItNow() {
    const bool testMode = m_app.m_config.MODEDEBUG;
    CString testId = m_testId;
    testId.Trim();
    if (!testMode) testId.Empty();
    TemplateKeyMap keys;
    if (!testId.IsEmpty()) keys["testid"] = testId.str();
    if (m_return)
        AddEfilerTemplateKeys(m_return->Current(), m_app.m_settings.BusinessZEdevPswd, m_app.m_settings.BusinessZEdevID,
                              testMode, keys);
    const CString documentNumber = m_app.m_settings.BusinessZEdevID + CString(keys["dcn"]);

    ZedevResultInfoStruct result;
    const int rc = SendZedevReturn(keys, m_xmlPath.c_str(), result);
    const CString time = SubmissionTimeText();

    if (rc != 0) {
        const CString reason = FormatMessageId(IDS_SEND_FAILED, result.failure.Message().c_str(), rc);
        GetPromptHandler().MessageBox(IDS_SEND_FAILED, reason, MB_OK | MB_ICONERROR, kSendFailedCaption);
        m_attempt = {FilingAttempt::kNotSent, CString(), CString(), reason};
        return;
    }
    CString logPath;
    if (result.IsAccepted(true)) {
        m_app.AppendZedevLog(m_name, m_summary, result.transmissionNumber, result.message);
        const CString summary = FormatMessageId(IDS_ZEDEV_ACCEPTED, result.resultCode.c_str(),
                                                result.transmissionNumber.c_str(), time.c_str());
        const CString message = result.message + VerificationNotice(result.cvIndicator);
        m_app.GetZedevLogPath(logPath, false);
        CZedevResultOKDlg outcome(1);
        outcome.SetTexts(summary, message, logPath);
        GetZedevResultDialogs().RunZedevResultOK(outcome);
        m_confirmation = result.transmissionNumber;
        m_message = message;
        m_success = true;
        m_attempt = {FilingAttempt::kAccepted, m_confirmation, CString(), message};
        return;
    }
    m_success = false;
    m_confirmation.Empty();
    CString summary;
    if (result.IsRejectedWithErrors()) {
        summary = FormatMessageId(IDS_ZEDEV_REFUSED_WITH_CODES, m_name.c_str(), documentNumber.c_str(),
                                  result.resultCode.c_str(), result.errorCodes.c_str()) +
                  time;
        m_confirmation = "code=" + result.resultCode + ", clue=" + result.errorCodes;
    } else {
        summary = FormatMessageId(IDS_ZEDEV_REFUSED, m_name.c_str(), documentNumber.c_str(), result.resultCode.c_str()) +
                  time;
        m_confirmation = "code=" + result.resultCode;
    }
    m_attempt = {FilingAttempt::kRefused, CString(), m_confirmation, result.message};
    m_app.GetZedevLogPath(logPath, true);
    CZedevResultOKDlg outcome(1);
    outcome.SetTexts(summary, result.message, logPath);
    GetZedevResultDialogs().RunZedevResultOK(outcome);
}
