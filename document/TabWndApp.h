#pragma once
// The application object: the settings and database services, the one
// document, the main window's interfaces, the command registry with the
// application's commands, the document manager, the filing logs and the
// notice-of-assessment folder.

#include <memory>
#include <vector>

#include "app/AppCalcEnvironment.h"
#include "app/AppPreparerSettings.h"
#include "app/CTabWndAppServices.h"
#include "app/SingleInstanceGuard.h"
#include "calc/ValidationPerson.h"
#include "model/RequestDocuments.h"
#include "zedev/WebServiceClient.h"
#include "document/AppWindows.h"
#include "document/CommandRegistry.h"
#include "document/DocumentDialogs.h"
#include "document/MainFrameServices.h"
#include "document/PdfJavaBridge.h"
#include "document/RegDocMgr.h"

class CTabWndDoc;

// Command ids of the application.
enum AppCommand : UINT {
    ID_CLOSE_RETURN = 32776,
    ID_NEW_TAX_RETURN = 32777,
    ID_IMPORT_LAST_YEAR = 32813,
    ID_IMPORT_NETFILE_FILE = 32860,
    ID_PREFERENCES = 32814,
    ID_CHECK_SOFTWARE_UPDATE = 32848,
    ID_REFILE = 32874,
    ID_AUTOFILL_RETURN = 32867,
    ID_EXPRESS_NOA = 32870,
    ID_FILING_STATUS = 32876,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_APP_ABOUT = 57664,
};

constexpr UINT IDS_UPDATE_ONLY_ON_WINDOWS = 60039;
// The document template string (first line: the window and guard name).
constexpr UINT IDR_DOC_TEMPLATE = 1401;
constexpr const char* kUserFolderName = "pennywhistle_vedudod_zedev";
constexpr const char* kTaxYearFolder = "2019";
constexpr const char* kStartupLogName = "log2019.txt";

// The process-wide flag that lets the Auto-Fill data dialog start its
// local web server; start-up sets it.
void SetAutoFillServerEnabled(bool on);
bool IsAutoFillServerEnabled();
constexpr const char* kAboutTitle = "Pennywhistle for Year 2019";
constexpr const char* kReleaseLine = "Release : Apr 15 2020 - 13:11:32";

class CTabWndApp : public CTabWndAppServices {
public:
    CTabWndApp();
    ~CTabWndApp();
    CTabWndApp(const CTabWndApp&) = delete;
    CTabWndApp& operator=(const CTabWndApp&) = delete;

    // ---- start-up and shut-down (TabWndAppStartup.cpp)
    // The window layer's part (not owned; null: no windows, as in tests).
    void SetAppWindows(IAppWindows* windows) { m_windows = windows; }
    IAppWindows* GetAppWindows() const { return m_windows; }
    // The start-up sequence over the program's arguments (argv[0] the
    // program). FALSE ends the program: another copy runs (it got the
    // file), a batch mode ran, or the command line's file did not open;
    // GetExitCode gives the process's status then.
    BOOL InitInstance(int argc, const char* const* argv);
    // Saves the settings (only when start-up passed the guard) and
    // releases the XML libraries. The process's exit status.
    int ExitInstance();
    int GetExitCode() const { return m_exitCode; }
    // Program folder (of /proc/self/exe), install root, user root in the
    // documents folder with its data, system and run folders (0700), the
    // log's path.
    void InitFolders();
    // Rewrites the start-up log with "Log file created"; an unwritable log
    // shows "Pennywhistle folder is read only!" and start-up goes on.
    void CreateLogFile();
    // A later copy handed over a file ("" none): the window comes to the
    // front, an open return is closed ("save changes?") and the file opens.
    void OnHandOver(const CString& path);
    // The window layer's call when the hand-over socket has input.
    void OnHandOverReady();
    CSingleInstanceGuard& Guard() { return m_guard; }
    bool GuardPassed() const { return m_guardPassed; }
    const CString& GetInstallRoot() const { return m_installRoot; }
    const CString& GetUserRoot() const { return m_userRoot; }
    const CString& GetRunFolder() const { return m_runFolder; }
    const CString& GetLogPath() const { return m_logPath; }

    // Folders of the run: the run folder holds the logs, the user root the
    // data folder, the program folder the notice files to copy.
    void SetFolders(const CString& runFolder, const CString& userRoot, const CString& programFolder);
    // What the program's composition (ui/Composition.cpp) installs for the
    // other layers: the preparer details new forms take, the settings the
    // calculation reads, and the readers below, each asked at every use so
    // that a changed preference or configuration counts at once.
    CAppPreparerSettings& PreparerSettings() { return m_preparer; }
    CAppCalcEnvironment& CalcEnvironment() { return m_calcEnvironment; }
    // The EFILER number and password the filing checks read.
    ValidationSettings CurrentValidationSettings() const;
    // The template folder and software code of the request documents.
    RequestDocumentSettings CurrentRequestDocumentSettings() const;
    // The configuration and logs of the web-service clients.
    WebServiceHost FilingServiceHost();
    // The document manager over the settings file (default: the user's
    // configuration folder). Start-up makes it; until then DocManager()
    // gives one that keeps its memory for the run only (no file).
    CRegDocMgr& DocManager();
    void CreateDocManager(const CString& settingsPath = CRegDocMgr::DefaultSettingsPath());

    const CString& GetProgramFolder() const { return m_programFolder; }
    // Associates ".r19" files with the running executable in the user's
    // desktop folders; failures only go to the log.
    void RegisterFileType();

    // ---- batch modes of the command line (document/BatchModes.h); each
    // answers the process's exit status, 0 or 1
    // Both write under the program folder (the executable's folder until
    // start-up sets it), else under the current folder.
    // printresult: the result lines of every return listed in listPath
    // into "taxresult.txt".
    int RunPrintResult(const CString& listPath);
    // gencomp: one sample return per supported province into the folder
    // (default "compatible") under the program folder.
    int RunGenComp(const CString& folder);

    CTabWndDoc* GetDocument() const { return m_pDoc; }
    void SetDocument(CTabWndDoc* doc) { m_pDoc = doc; }
    // The main window (not owned; null: none).
    void SetMainFrame(IMainFrame* frame) { m_pMainFrame = frame; }
    IMainFrame* GetMainFrame() const { return m_pMainFrame; }
    CommandRegistry& Commands() { return m_commands; }

    bool IsReturnOpen() const { return m_returnOpen; }

    // ---- commands
    void OnNewTaxReturn();
    void OnFileOpen();
    // Opens a return through the document (the document manager's opener).
    bool OpenDocumentFile(const CString& path);
    void OnFileSave();
    // Closes the open return after the "save changes?" question. True when
    // it closed; false when the user cancelled or the save failed (the
    // return then stays open and the caller stops).
    bool CloseReturn();
    // CloseReturn when a return is open; true when none is open afterwards.
    bool CloseIfOpen();
    void OnReFile() {}
    void OnPreferences();
    void OnFilingStatus();
    void OnCheckSoftwareUpdate();
    void OnAppAbout();

    // The document's path for a new return: ReturnDir + "/" + the couple's
    // file title + ".r19", with 1, 2, ... appended to the title until no
    // file of that name exists.
    void DefaultReturnPath();
    // After an open: the saved person and page come back.
    void RestoreViewState();

    // ---- logs of the run folder
    bool GetZedevLogPath(CString& out, bool result) const;
    bool GetZedev2LogPath(CString& out, bool result) const;
    void GetTddLogPath(CString& out, int kind) const;
    void AppendZedevLog(const CString& name, const CString& result, const CString& confirmation,
                        const CString& message);
    // The start-up log ("log2019.txt"); never holds the EFILER password.
    void WriteLog(const CString& text);

    // ---- notice-of-assessment files
    int CopyNoaFiles();

    // The filing-status lookup the dialog runs on the database.
    void LookUpFilingStatus(FilingStatusView& view);

    // ---- the PDF engine (GeneratePdfCommand.cpp)
    CPdfJavaBridge& PdfBridge() { return m_pdfBridge; }
    // Starts the engine with the configuration's settings; a failed start
    // (or an exception) closes the bridge so that the next try starts over.
    // The status, also kept.
    int StartPdfEngine();
    int GetPdfEngineStatus() const { return m_pdfEngineStatus; }
    CString GetPdfEngineStatusText() const { return PdfEngineStatusText(m_pdfEngineStatus); }

private:
    void RegisterCommands();
    CString RunFile(const char* name) const;

    CTabWndDoc* m_pDoc = nullptr;
    IMainFrame* m_pMainFrame = nullptr;
    CommandRegistry m_commands;
    std::unique_ptr<CRegDocMgr> m_docMgr;
    CAppPreparerSettings m_preparer;
    CAppCalcEnvironment m_calcEnvironment;
    bool m_returnOpen = false;
    CString m_runFolder;
    CString m_userRoot;
    CString m_programFolder;
    CString m_installRoot;
    CString m_logPath;
    IAppWindows* m_windows = nullptr;
    CSingleInstanceGuard m_guard;
    bool m_guardPassed = false;
    bool m_windowShown = false;  // hand-overs wait until the window is up
    bool m_handingOver = false;  // one hand-over at a time
    std::vector<CString> m_pendingHandOvers;
    int m_exitCode = 0;
    std::unique_ptr<CTabWndDoc> m_ownedDoc;  // the document start-up makes
    CPdfJavaBridge m_pdfBridge;
    int m_pdfEngineStatus = 0;
};
