#include "document/TabWndApp.h"

#include <unistd.h>

#include <ctime>

#include "app/AppFiles.h"
#include "app/FileTypeAccess.h"
#include "app/SupportUpload.h"
#include "document/ImportNetfileFile.h"
#include "document/TabWndDoc.h"
#include "model/RequestDocuments.h"
#include "platform/control/CBasicEvent.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "platform/control/TextUtil.h"
#include "zedev/WebServiceClient.h"

namespace {
constexpr UINT IDS_SIN_NOT_VALID = 54304;
constexpr UINT IDS_NO_FILING_RECORD = 54305;
constexpr int kMaxDefaultNameTries = 10000;

bool FileExists(const CString& path) { return ::access(NativePath(path.c_str()).c_str(), F_OK) == 0; }
}  // namespace

CTabWndApp::CTabWndApp() : m_preparer(m_settings), m_calcEnvironment(m_settings, m_config) { RegisterCommands(); }

CTabWndApp::~CTabWndApp() = default;

void CTabWndApp::SetFolders(const CString& runFolder, const CString& userRoot, const CString& programFolder) {
    m_runFolder = runFolder;
    m_userRoot = userRoot;
    m_programFolder = programFolder;
}

void CTabWndApp::RegisterFileType() {
    ::RegisterFileType(RunningExecutablePath(), [this](const CString& text) { WriteLog(text); });
}

ValidationSettings CTabWndApp::CurrentValidationSettings() const {
    return ValidationSettings{m_settings.BusinessZEdevID, m_settings.BusinessZEdevPswd};
}

RequestDocumentSettings CTabWndApp::CurrentRequestDocumentSettings() const {
    return RequestDocumentSettings{m_config.EFILEXML_TEMPLATE_PATH, m_config.ZedevSoftwareCode};
}

WebServiceHost CTabWndApp::FilingServiceHost() {
    return {&m_config, [this](CString& path, bool result) { return GetZedevLogPath(path, result); },
            [this](CString& path, bool result) { return GetZedev2LogPath(path, result); }};
}

void CTabWndApp::CreateDocManager(const CString& settingsPath) {
    m_docMgr.reset();  // the old one writes what it remembered first
    m_docMgr = std::make_unique<CRegDocMgr>([this] { return m_settings.ReturnDir; },
                                            [this](const CString& path) { return OpenDocumentFile(path); },
                                            settingsPath);
}

CRegDocMgr& CTabWndApp::DocManager() {
    // Until start-up makes the real one: remembered for this run only.
    if (!m_docMgr) CreateDocManager(CString());
    return *m_docMgr;
}

// ---- commands

void CTabWndApp::RegisterCommands() {
    auto whileOpen = [this](CommandState& s) { s.enabled = m_returnOpen; };
    const auto app = CommandLevel::Application;
    m_commands.Register(app, ID_NEW_TAX_RETURN, [this] { OnNewTaxReturn(); });
    m_commands.Register(app, ID_FILE_OPEN, [this] { OnFileOpen(); });
    m_commands.Register(app, ID_CLOSE_RETURN, [this] { CloseReturn(); }, whileOpen);
    m_commands.Register(app, ID_FILE_SAVE, [this] { OnFileSave(); }, whileOpen);
    // A copy under another name becomes the return's file from then on.
    m_commands.Register(app, ID_FILE_SAVE_AS, [this] { if (m_pDoc) m_pDoc->DoSave(CString()); },
                        whileOpen);
    m_commands.Register(app, ID_REFILE, [this] { OnReFile(); },
                        [](CommandState& s) { s.enabled = false; });
    m_commands.Register(app, ID_PREFERENCES, [this] { OnPreferences(); });
    m_commands.Register(app, ID_FILING_STATUS, [this] { OnFilingStatus(); });
    m_commands.Register(app, ID_CHECK_SOFTWARE_UPDATE, [this] { OnCheckSoftwareUpdate(); },
                        [](CommandState& s) { s.enabled = true; });
    m_commands.Register(app, ID_APP_ABOUT, [this] { OnAppAbout(); });

    // The help menu's uploads are the document's: the return file needs the
    // current person's T1, the transmission log only a document.
    const auto doc = CommandLevel::Document;
    m_commands.Register(doc, ID_SEND_RETURN_FOR_HELP, [this] { m_pDoc->OnSendReturnForHelp(); },
        [this](CommandState& s) { s.enabled = m_returnOpen && m_pDoc && m_pDoc->GetReturn().HasForm(1); });
    m_commands.Register(doc, ID_IMPORT_NETFILE_FILE, [this] { m_pDoc->OnImportNetfileFile(); },
        [this](CommandState& s) { s.enabled = m_pDoc != nullptr; });
    m_commands.Register(doc, ID_SEND_FILING_LOG, [this] { m_pDoc->OnSendFilingLog(); },
        [this](CommandState& s) { s.enabled = m_pDoc != nullptr; });
}

bool CTabWndApp::CloseReturn() {
    if (m_pDoc && !m_pDoc->CanCloseFrame()) return false;
    if (m_pMainFrame) {
        m_pMainFrame->DestroyLayout();
        m_pMainFrame->ClearPersonCombo();
    }
    if (m_pDoc) {
        m_pDoc->ClearPathName();
        m_pDoc->DeleteContents();
        m_pDoc->SetTreeView(nullptr);
    }
    m_returnOpen = false;
    return true;
}

bool CTabWndApp::CloseIfOpen() { return !m_returnOpen || CloseReturn(); }

void CTabWndApp::OnNewTaxReturn() {
    if (!m_pDoc || !CloseIfOpen()) return;
    NewReturnWizardAnswers answers;
    if (!GetDocumentDialogs().RunNewReturnWizard(answers)) return;
    m_pDoc->OnNewDocument();
    m_pDoc->NewReturnFromWizard(answers);
    CTaxDataYear2004& ret = m_pDoc->GetReturn();
    ret.SetSpouseCurrent(false);
    if (m_pMainFrame) {
        // The layout follows the return that was built, as after an open.
        m_pMainFrame->CreateLayout(ret.IsCoupled());
        m_pMainFrame->FillPersonCombo();
        m_pMainFrame->SelectPersonInCombo(false);
    }
    DefaultReturnPath();
    m_returnOpen = true;
}

void CTabWndApp::OnFileOpen() {
    CString path;
    if (!DocManager().DoPromptFileName(path, "Open", true)) return;
    DocManager().OpenDocumentFile(path);
}

bool CTabWndApp::OpenDocumentFile(const CString& path) { return m_pDoc && m_pDoc->OnOpenDocument(path); }

void CTabWndApp::OnFileSave() {
    if (m_pDoc) m_pDoc->DoFileSave();
}

void CTabWndApp::DefaultReturnPath() {
    if (!m_pDoc) return;
    CString base;
    m_pDoc->GetReturn().GetCoupleFileTitle(base);
    const CString folder = m_settings.ReturnDir + "/";
    CString path = folder + base + ".r19";
    for (int n = 1; FileExists(path) && n <= kMaxDefaultNameTries; ++n) {
        CString numbered;
        numbered.Format("%s%d.r19", base.c_str(), n);
        path = folder + numbered;
    }
    m_pDoc->SetPathName(path);
}

void CTabWndApp::RestoreViewState() {
    if (!m_pDoc) return;
    int spouse = 0, kind = 0, id1 = 0, id2 = 0, spare = 0;
    m_pDoc->GetViewState().GetValues(spouse, kind, id1, id2, spare);
    CTaxDataYear2004& ret = m_pDoc->GetReturn();
    // A single return has no spouse to show, whatever the file says.
    const bool spouseCurrent = spouse != 0 && ret.IsCoupled();
    ret.SetSpouseCurrent(spouseCurrent);
    if (m_pMainFrame) {
        m_pMainFrame->CreateLayout(ret.IsCoupled());
        m_pMainFrame->FillPersonCombo();
        m_pMainFrame->SelectPersonInCombo(spouseCurrent);
    }
    CCurrentStatusView page;
    page.Set(0, kind, id1, id2);
    if (IFolderView* tree = m_pDoc->GetTreeView()) tree->RestorePage(page);
    m_returnOpen = true;
}

void CTabWndApp::OnPreferences() {
    PreferenceAnswers answers;
    answers.settings = m_settings;
    answers.showFolders = m_config.isPlatformWindows();  // the platform the program is built for
    if (!GetDocumentDialogs().RunPreferences(answers)) return;
    const CAppSettings& a = answers.settings;
    CAppSettings& s = m_settings;
    s.ReturnDir = a.ReturnDir;
    s.PDFOutDir = a.PDFOutDir;
    s.PdfSameFolder = a.PdfSameFolder;
    s.BusinessName = a.BusinessName;
    s.IsCorporation = a.IsCorporation;
    s.BusinessAddr = a.BusinessAddr;
    s.BusinessCity = a.BusinessCity;
    s.BusinessProv = a.BusinessProv;
    s.BusinessPostcode = a.BusinessPostcode;
    s.BusinessPhone = a.BusinessPhone;
    s.BusinessZEdevID = a.BusinessZEdevID;
    s.BusinessZEdevPswd = a.BusinessZEdevPswd;
    s.BusinessDsntCode = a.BusinessDsntCode;
    s.BusinessTimeExpiry = a.BusinessTimeExpiry;
    s.DefContact = a.DefContact;
    s.PrintClientLetter = a.PrintClientLetter;
    s.T1013BNumber = a.T1013BNumber;
    s.T1013BName = a.T1013BName;
    s.T1013GrpID = a.T1013GrpID;
    s.T1013GrpName = a.T1013GrpName;
    s.T1013RepID = a.T1013RepID;
    s.T1013RepFName = a.T1013RepFName;
    s.T1013RepLName = a.T1013RepLName;
    s.T1013MailAddr = a.T1013MailAddr;
    s.T1013RepPhone = a.T1013RepPhone;
    s.T1013RepFax = a.T1013RepFax;
    SaveSettings();
}

void CTabWndApp::LookUpFilingStatus(FilingStatusView& view) {
    if (view.sin.IsEmpty()) return;
    if (!CheckSIN(view.sin.c_str())) {
        AfxMessageBoxF(IDS_SIN_NOT_VALID, MB_OK | MB_ICONWARNING, view.sin.c_str());
        return;
    }
    view.name.Empty();
    view.status.Empty();
    int found = 0;
    if (m_db.IsOpen()) {
        try {
            found = CBasicEvent::findFilingStatusFromUserID(*m_db.getDB(), view.sin, view.name, view.status);
        } catch (const std::exception&) {
            found = 0;
        }
    }
    if (found == 0) view.status = LoadString(IDS_NO_FILING_RECORD);
}

void CTabWndApp::OnFilingStatus() {
    if (!m_db.IsOpen()) return;
    GetDocumentDialogs().ShowFilingStatus([this](FilingStatusView& view) { LookUpFilingStatus(view); });
}

void CTabWndApp::OnCheckSoftwareUpdate() { AfxMessageBox(IDS_UPDATE_ONLY_ON_WINDOWS, MB_OK | MB_ICONINFORMATION); }

void CTabWndApp::OnAppAbout() {
    AboutInfo info;
    info.title = kAboutTitle;
    info.versionLine = kReleaseLine;
    info.webAddress = "https://www.pennywhistle.ca";
    GetDocumentDialogs().ShowAbout(info);
}

// ---- logs

CString CTabWndApp::RunFile(const char* name) const { return m_runFolder + "/" + name; }

bool CTabWndApp::GetZedevLogPath(CString& out, bool result) const {
    out = RunFile(result ? "efileresult.txt" : "efilelog.txt");
    return true;
}

bool CTabWndApp::GetZedev2LogPath(CString& out, bool result) const {
    out = RunFile(result ? "zedev2result.txt" : "zedev2log.txt");
    return true;
}

void CTabWndApp::GetTddLogPath(CString& out, int kind) const {
    out = RunFile(kind == 0 ? "tddlog.txt" : kind == 199 ? "tddlog3.txt" : "tddlog2.txt");
}

void CTabWndApp::AppendZedevLog(const CString& name, const CString& result, const CString& confirmation,
                                const CString& message) {
    if (m_runFolder.IsEmpty()) return;
    const std::time_t now = std::time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    CString path;
    GetZedevLogPath(path, false);
    // The filing log keeps the confirmation numbers: a failure is told.
    CString error;
    if (!AppendToLog(path, FormatZedevLogEntry(local, name, result, confirmation, message), m_settings.BusinessZEdevPswd,
                     &error))
        AfxMessageBoxF(IDS_FILE_NOT_WRITTEN, MB_OK | MB_ICONEXCLAMATION, path.c_str(), error.c_str());
}

void CTabWndApp::WriteLog(const CString& text) {
    if (m_runFolder.IsEmpty()) return;
    CString line = text;
    while (!line.IsEmpty() && (line[line.GetLength() - 1] == '\n' || line[line.GetLength() - 1] == '\r'))
        line = line.Left(line.GetLength() - 1);
    const std::time_t now = std::time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
    AppendToLog(RunFile("log2019.txt"), "Log: " + CString(stamp) + line + "\n", m_settings.BusinessZEdevPswd);
}

int CTabWndApp::CopyNoaFiles() {
    CString lines;
    const int result = CopyNoaFolder(m_programFolder + "/noa", m_userRoot + "/data/noa", lines);
    // One log line each.
    int start = 0;
    for (int nl = lines.Find('\n'); nl >= 0; nl = lines.Find('\n', start)) {
        WriteLog(lines.Mid(start, nl - start));
        start = nl + 1;
    }
    if (start < lines.GetLength()) WriteLog(lines.Mid(start));
    return result;
}
