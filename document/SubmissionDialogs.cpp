#include "document/SubmissionDialogs.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "document/DocumentDialogs.h"
#include "document/TabWndApp.h"
#include "document/ZedevResultDialogs.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/DateUtil.h"
#include "platform/control/EditText.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "platform/control/TextUtil.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1Fields.h"
#include "zedev/ZedevReturnClient.h"

namespace {
constexpr const char* kTaxYear = "2019";

// A key's value: the program's text (the clients escape it).
std::string KeyValue(const CString& text) { return text.c_str(); }

CString JoinCodes(const std::vector<CString>& codes) {
    CString joined;
    for (const CString& code : codes) {
        if (!joined.IsEmpty()) joined += ",";
        joined += code;
    }
    return joined;
}

// The form, the client's code and the failure's own text.
void ShowCallFailed(const char* caption, const char* form, int result, const SoapError& failure) {
    CString text = FormatMessageId(IDS_SUBMISSION_CALL_FAILED, form, result);
    if (failure.Failed()) text += "\n" + failure.Message();
    GetPromptHandler().MessageBox(IDS_SUBMISSION_CALL_FAILED, text, MB_OK | MB_ICONSTOP, caption);
}

void ShowOutcome(int accepted, const CString& summary, const CString& message, const CString& logPath) {
    CZedevResultOKDlg dlg(accepted);
    dlg.SetTexts(summary, message, logPath);
    GetZedevResultDialogs().RunZedevResultOK(dlg);
}
}  // namespace

// ---- terms page

BOOL CTermConditionPpg::OnInitDialog() {
    m_termsText.Empty();
    struct stat st {};
    if (::stat(NativePath(m_termsPath.c_str()).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxTermsBytes)
        loadFileToString(m_termsPath.c_str(), m_termsText);
    return TRUE;
}

BOOL CTermConditionPpg::OnWizardFinish() {
    if (m_choice != kAgree && m_choice != kDecline) {
        m_choice = kNoChoice;
        AfxMessageBox(CString(kChooseFirstText));
        return FALSE;
    }
    return TRUE;
}

// ---- T1013 refusal details

const std::vector<const char*>& CT1013ResultDetailDlg::StaticTexts() {
    static const std::vector<const char*> texts{
        "Click the following link for error detail:",
        "Here are some common error codes for your reference:",
        "T802, T803, T805 -  Efiler ID or password is invalid or empty.",
        "T804, T811 - Software not certified for T1013 e-submission, may need update software.",
        "T814 - Tax payer name error.",
        "T815 - S.I.N number error.",
        "T816 - RepID error.",
        "T817 - GroupID error.",
        "T818 - Business number in part 2 is not correct.",
        "T819 - Only provide either RepID, GroupID, or Business Number in part 2.",
        "T820 - Need to indicate level of online access authorization.",
    };
    return texts;
}

BOOL CT1013ResultDetailDlg::OnInitDialog() {
    m_linkAddress = "https://" + m_webHost + kFaqPath;
    return TRUE;
}

void CT1013ResultDetailDlg::DoModal() { GetDocumentDialogs().ShowT1013ResultDetail(*this); }

// ---- T1013 submission

void CT1013SubmitResultDlg::SetRequest(const CString& name, const CString& path) {
    m_personName = name;
    m_requestPath = path;
    m_requestLine.Format("This request is for [%s].", name.c_str());
}

void CT1013SubmitResultDlg::DoModal() { GetDocumentDialogs().RunT1013Submit(*this); }

void CT1013SubmitResultDlg::OnSubmit() {
    TemplateKeyMap keys{
        {"efilerid", KeyValue(m_efilerId)}, {"password", KeyValue(m_efilerPassword)}, {"taxyear", kTaxYear}};
    WebServiceResultInfo info;
    const int result = CallSendWebServiceDocument(true, keys, m_requestPath.c_str(), info);
    if (result != 0) {
        ShowCallFailed(kResultCaption, "T1013", result, info.failure);
    } else {
        const CString codes = JoinCodes(info.responseCodes);
        if (info.receivedFormsCount == 1 && !info.confirmationNumber.IsEmpty()) {
            m_submitted = true;
            m_pReturn->StoreFilingConfirmation(kConfirmT1013, 1, info.confirmationNumber);
            const CString summary = FormatMessageId(IDS_FORM_SUBMITTED, "T1013", info.confirmationNumber.c_str());
            CString details = summary;
            if (!codes.IsEmpty()) details.Format("T1013 web services return these codes: %s", codes.c_str());
            m_app.AppendZedevLog(m_personName, summary, info.confirmationNumber, info.messageText);
            CString log;
            m_app.GetZedevLogPath(log, false);
            ShowOutcome(1, summary, details, log);
        } else {
            m_submitted = false;
            m_pReturn->StoreFilingConfirmation(kConfirmT1013, -1, codes);
            CT1013ResultDetailDlg detail(m_app.m_config.PennywhistleWebServer);
            detail.SetMessage(FormatMessageId(IDS_SUBMISSION_REFUSED, "T1013", codes.c_str()));
            detail.DoModal();
        }
    }
    m_ended = true;
}

// ---- PAD submission

BOOL CT183PADSubmitDlg::OnInitDialog() {
    CString first, last;
    m_pReturn->GetFirstName(first);
    m_pReturn->GetLastName(last);
    m_name = first + " " + last;
    m_pReturn->GetSIN(m_sin);
    const auto* t183 = dynamic_cast<const CFieldForm*>(m_pReturn->Current().GetForm(kConfirmPad));
    if (t183) {
        m_debitDate = GetDateStr(t183->GetDate(T183F::PadDate), 2) + " (yyyy-mm-dd)";
        m_debitAmount = FormatNumberText(t183->GetAmount(T183F::PadAmount), 2, false).c_str();
        m_debitAccount.Format("%s-%s-%s", t183->GetText(T183F::PadBranch).c_str(),
                              t183->GetText(T183F::PadInstitution).c_str(), t183->GetText(T183F::PadAccount).c_str());
    }
    m_submitEnabled = t183 != nullptr;
    return TRUE;
}

void CT183PADSubmitDlg::DoModal() { GetDocumentDialogs().RunT183PadSubmit(*this); }

void CT183PADSubmitDlg::OnSubmit() {
    TemplateKeyMap keys{{"efilerid", KeyValue(m_efilerId)},
                        {"password", KeyValue(m_efilerPassword)},
                        {"softwarecode", KeyValue(m_app.m_config.ZedevSoftwareCode + "P")},
                        {"revdate", kSoftwareRevisionDate},
                        {"sin", KeyValue(m_sin)}};
    WebServiceResultInfo info;
    const int result = CallSendWebServiceDocument(false, keys, m_requestPath.c_str(), info);
    const CString time = SubmissionTimeText();
    if (result != 0) {
        ShowCallFailed(kResultCaption, kFormName, result, info.failure);
    } else {
        const CString codes = JoinCodes(info.responseCodes);
        CString log;
        m_app.GetZedev2LogPath(log, true);
        CString summary, details;
        if (info.confirmationNumber.IsEmpty()) {
            m_submitted = false;
            summary = FormatMessageId(IDS_SUBMISSION_REFUSED, kFormName, codes.c_str());
        } else {
            m_submitted = true;
            m_pReturn->StoreFilingConfirmation(kConfirmPad, 1, info.confirmationNumber);
            summary = FormatMessageId(IDS_FORM_SUBMITTED, kFormName, info.confirmationNumber.c_str());
            if (!codes.IsEmpty()) details.Format("PAD web services returns  code: %s\n", codes.c_str());
        }
        summary += time;
        details += info.messageText;
        ShowOutcome(m_submitted ? 1 : 0, summary, details, log);
    }
    m_ended = true;
}

// ---- T1135 submission

void CT1135SubmitResultDlg::SetRequest(const CString& name, const CString& path) {
    m_personName = name;
    m_requestPath = path;
    m_requestLine.Format("This form T1135 is for [%s].", name.c_str());
}

BOOL CT1135SubmitResultDlg::OnInitDialog() {
    m_testCaseShown = m_app.m_config.MODEDEBUG;
    return TRUE;
}

void CT1135SubmitResultDlg::DoModal() { GetDocumentDialogs().RunT1135Submit(*this); }

void CT1135SubmitResultDlg::OnSubmit() {
    const bool testMode = m_app.m_config.MODEDEBUG;
    if (testMode) m_testCase.Trim();
    TemplateKeyMap keys;
    if (testMode && !m_testCase.IsEmpty()) keys["testid"] = KeyValue(m_testCase);
    AddEfilerTemplateKeys(m_pReturn->Current(), m_app.m_settings.BusinessZEdevPswd, m_app.m_settings.BusinessZEdevID,
                          testMode, keys);
    const CString controlNumber = m_app.m_settings.BusinessZEdevID + CString(keys["dcn"].c_str());
    T1135ResultInfo info;
    const int result = CallSendT1135(keys, m_requestPath.c_str(), info);
    const CString time = SubmissionTimeText();
    if (result != 0) {
        ShowCallFailed(kResultCaption, "T1135", result, info.failure);
    } else if (info.accepted == 1 && !info.confirmationNumber.IsEmpty()) {
        m_submitted = true;
        m_confirmation = info.confirmationNumber;
        const CString summary = FormatMessageId(IDS_T1135_SUBMITTED, "T1135", info.resultCode.c_str(),
                                                info.confirmationNumber.c_str(), time.c_str());
        m_app.AppendZedevLog(m_personName, summary, info.confirmationNumber, info.messageText);
        CString log;
        m_app.GetZedevLogPath(log, false);
        ShowOutcome(1, summary, info.messageText, log);
    } else {
        m_refused = true;
        const CString summary = FormatMessageId(IDS_T1135_SUBMISSION_FAILED, m_personName.c_str(),
                                                controlNumber.c_str(), info.resultCode.c_str()) +
                                time;
        CString log;
        m_app.GetZedevLogPath(log, true);
        // As the return's own result window does on a refusal.
        ShowOutcome(1, summary, info.messageText, log);
    }
    m_ended = true;
}
