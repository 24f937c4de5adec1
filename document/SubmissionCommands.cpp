// The online submissions of the Start menu: each checks the current
// person's form, writes its request document into the run folder, runs the
// submission dialog (which sends it and stores an accepted confirmation),
// saves an accepted submission and removes the request file.

#include "document/SubmissionCommands.h"

#include <cstdio>

#include "document/CommandRegistry.h"
#include "document/DocumentDialogs.h"
#include "document/SubmissionDialogs.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "model/RequestDocuments.h"
#include "platform/forms/FormTypes.h"
#include "platform/control/AtomicFile.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"

namespace {

void RemoveRequestFile(const CString& path) { std::remove(NativePath(path.c_str()).c_str()); }
}  // namespace

void CTabWndDoc::RegisterSubmissionCommands() {
    CommandRegistry& r = m_app.Commands();
    const auto level = CommandLevel::Document;
    r.Register(level, ID_AUTHORIZE_REPRESENTATIVE, [this] { OnAuthorizeRepresentative(); }, [this](CommandState& s) { OnUpdateAuthorizeRepresentative(s); });
    r.Register(level, ID_SUBMIT_PAD_AGREEMENT, [this] { OnSubmitPadAgreement(); },
               [this](CommandState& s) { OnUpdateSubmitPadAgreement(s); });
    r.Register(level, ID_SUBMIT_T1135, [this] { OnSubmitT1135(); },
               [this](CommandState& s) { OnUpdateSubmitT1135(s); });
}

void CTabWndDoc::OnUpdateAuthorizeRepresentative(CommandState& state) { state.enabled = m_return.HasForm(kFormT1013); }

void CTabWndDoc::OnUpdateSubmitPadAgreement(CommandState& state) {
    state.enabled = m_return.HasForm(kFormT1) && m_return.HasForm(kFormT183) && m_return.HasPadAmount();
}

// The statement's road is complete, but its item stays disabled.
void CTabWndDoc::OnUpdateSubmitT1135(CommandState& state) { state.enabled = false; }

// ---- steps the commands share

CString CTabWndDoc::SubmissionDisplayName() {
    CString first, last;
    m_return.GetFirstName(first);
    m_return.GetLastName(last);
    return first + " " + last;
}

bool CTabWndDoc::ReadyToSubmit(int formType, int (CTabWndDoc::*showErrors)()) {
    if (IMainFrame* frame = m_app.GetMainFrame()) frame->UpdateCurrentFormData();
    if (!m_return.HasForm(kFormT1) || !m_return.HasForm(formType)) return false;
    if ((this->*showErrors)() > 0) return false;
    if (MakeDirectoryPath(m_app.GetRunFolder())) return true;
    AfxMessageBox(IDS_RUN_FOLDER_INVALID);
    return false;
}

bool CTabWndDoc::WriteRequestFile(const char* suffix, int (CTaxDataYear2004::*writer)(FILE*), CString& path,
                                  int& result) {
    CString base;
    m_return.GetReturnFileBaseName(base);
    path = m_app.GetRunFolder() + "/" + base + suffix;
    AtomicFile file;
    if (file.Open(path.c_str())) {
        result = (m_return.*writer)(file.Stream());
        // A document the writer stopped keeps what it wrote, as the message
        // that follows says.
        if (file.Commit()) return true;
    }
    GetPromptHandler().MessageBox(IDS_REQUEST_FILE_NOT_CREATED,
                                  LoadString(IDS_REQUEST_FILE_NOT_CREATED) + kSupportEmailAddress + " for help.",
                                  MB_OK | MB_ICONEXCLAMATION, kDefaultCaption);
    return false;
}

// ---- the commands

void CTabWndDoc::OnAuthorizeRepresentative() {
    if (!ReadyToSubmit(kFormT1013, &CTabWndDoc::ShowT1013Errors)) return;
    IMainFrame* frame = m_app.GetMainFrame();
    const CString name = SubmissionDisplayName();

    CTermConditionPpg terms("Authorizing/Cancelling a Representaive for " + name,
                            m_app.m_config.EFILEXML_TEMPLATE_PATH + "/" + kT1013TermsFile, IDD_TERM_CONDITION);
    if (!GetDocumentDialogs().RunTermsPage(terms) || terms.m_choice != CTermConditionPpg::kAgree) return;

    CString path;
    int result = 0;
    if (!WriteRequestFile("_2019_t1013.xml", &CTaxDataYear2004::WriteT1013Document, path, result)) return;
    if (result == REQUEST_DOC_NO_ONLINE_ACCESS) {
        AfxMessageBox(IDS_T1013_NOT_ONLINE);
        return;
    }
    if (result != 0) {
        AfxMessageBoxF(IDS_REQUEST_CREATION_FAILED, MB_OK, "T1013", result);
        return;
    }

    CT1013SubmitResultDlg dlg(m_app.m_settings.BusinessZEdevID, m_app.m_settings.BusinessZEdevPswd, &m_return, m_app);
    dlg.SetRequest(name, path);
    dlg.DoModal();
    if (dlg.m_submitted) {
        DoFileSave();
        if (frame) frame->RefreshAllPages();
    }
    RemoveRequestFile(path);
}

void CTabWndDoc::OnSubmitPadAgreement() {
    if (!ReadyToSubmit(kFormT183, &CTabWndDoc::ShowPadAgreementErrors)) return;
    IMainFrame* frame = m_app.GetMainFrame();

    CString path;
    int result = 0;
    if (!WriteRequestFile("_2019_t183pad.xml", &CTaxDataYear2004::WriteT183PadDocument, path, result)) return;
    if (result != 0) {
        AfxMessageBoxF(IDS_REQUEST_CREATION_FAILED, MB_OK, "T183 PAD", result);
    } else {
        CT183PADSubmitDlg dlg(m_app.m_settings.BusinessZEdevID, m_app.m_settings.BusinessZEdevPswd, &m_return, m_app);
        dlg.SetRequestFile(path);
        dlg.DoModal();
        if (dlg.m_submitted) {
            DoFileSave();
            if (frame) frame->RefreshAllPages();
        }
    }
    RemoveRequestFile(path);
}

void CTabWndDoc::OnSubmitT1135() {
    if (!ReadyToSubmit(kFormT1135, &CTabWndDoc::ShowT1135Errors)) return;
    IMainFrame* frame = m_app.GetMainFrame();
    const CString name = SubmissionDisplayName();

    CString path;
    int result = 0;
    if (!WriteRequestFile("_2019_t1135.xml", &CTaxDataYear2004::WriteT1135Document, path, result)) return;
    if (result != 0) {
        AfxMessageBoxF(IDS_T1135_CREATION_FAILED, MB_OK, result);
        return;
    }

    CT1135SubmitResultDlg dlg(&m_return, m_app);
    dlg.SetRequest(name, path);
    dlg.DoModal();
    // Only what the service answered is stored: nothing for a statement
    // that never reached it.
    if (dlg.m_submitted) {
        m_return.StoreFilingConfirmation(kConfirmT1135, 1, dlg.m_confirmation);
        DoFileSave();
    } else if (dlg.m_refused) {
        m_return.StoreFilingConfirmation(kConfirmT1135, -1, dlg.m_confirmation);
    }
    if (frame) frame->RefreshAllPages();
    RemoveRequestFile(path);
}
