// Start-up and shut-down of the application object.
//
// The order follows the program's start-up steps with three changes that
// keep a running copy's files safe and the configuration in force:
//   - pw_path.ini is read right after the folders are known, before the
//     command line's file is opened and before a batch mode runs;
//   - the single-copy guard comes before the start-up log, so a copy that
//     is refused never rewrites the running copy's log;
//   - a refused copy hands its file to the running copy, which opens it;
//   - a batch mode of the command line runs before the guard, the log and
//     the database and ends the program with its exit status.
// The start-up log therefore reads: "Log file created", "check 0", "read
// config file", "check 60", "Only one instance of pennywhistle can run",
// "check 1", "check 50", "check 65", ("returns %d", "db not running"),
// "check 70", "check 80", "check 90", "check 125", "check 130",
// "check 140", "check 150".

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>

#include "app/AppFolders.h"
#include "document/BatchModes.h"
#include "document/CommandLineInfo.h"
#include "document/DocumentDialogs.h"
#include "document/NetfileDialogs.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "document/WaitCursor.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/control/XmlLibrary.h"
#include "platform/forms/FieldOptions.h"

namespace {
bool g_autoFillServerEnabled = false;

constexpr const char* kReadOnlyFolder = "Pennywhistle folder is read only!";
// The form library's options as this program sets them.
constexpr DWORD kLargeTextVersion = 66034;
constexpr int kLargeTextLength = 512;

// The folder of a path without its last part; the path itself when it has no "/".
CString ParentFolder(const CString& path) {
    const int slash = path.ReverseFind('/');
    if (slash > 0) return path.Left(slash);
    if (slash == 0) return "/";
    return path;
}

CString ExecutablePath() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return CString();
    return CString::FromUtf8(std::string(buffer, static_cast<size_t>(n)));
}

}  // namespace

void SetAutoFillServerEnabled(bool on) { g_autoFillServerEnabled = on; }
bool IsAutoFillServerEnabled() { return g_autoFillServerEnabled; }

void CTabWndApp::InitFolders() {
    const CString exe = ExecutablePath();
    m_programFolder = exe.IsEmpty() ? CString(".") : ParentFolder(exe);
    const int slash = m_programFolder.ReverseFind('/');
    // A program in the root folder: the install root is the program folder.
    m_installRoot = slash > 0 ? m_programFolder.Left(slash) : m_programFolder;
    m_userRoot = GetUserDocumentsFolder() + "/" + kUserFolderName + "/" + kTaxYearFolder;
    // Failures here are not reported: the log (or its message) tells.
    MakeDirectoryPath(m_userRoot.c_str());
    MakeDirectoryPath((m_userRoot + "/data").c_str());
    MakeDirectoryPath(SystemFolderPath(m_userRoot).c_str());
    m_runFolder = m_userRoot + "/run";
    MakeDirectoryPath(m_runFolder.c_str());
    m_logPath = m_runFolder + "/" + kStartupLogName;
}

void CTabWndApp::CreateLogFile() {
    const std::string path = NativePath(m_logPath.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0;
    if (ok) {
        ::fchmod(fd, 0600);
        static const char kFirstLine[] = "Log file created\n";
        ok = ::write(fd, kFirstLine, sizeof kFirstLine - 1) == static_cast<ssize_t>(sizeof kFirstLine - 1);
        ok = ::close(fd) == 0 && ok;
    }
    if (!ok) AfxMessageBox(CString(kReadOnlyFolder), MB_OK);
}

BOOL CTabWndApp::InitInstance(int argc, const char* const* argv) {
    m_exitCode = 0;
    m_windowShown = false;
    InitFolders();

    // The configuration first: everything after it (the command line's
    // file, the batch modes) runs with the configured folders and hosts.
    m_config.SetDefaultPaths(m_installRoot);
    m_config.readConfigFile(m_programFolder + "/pw_path.ini");

    CTabWndCmdLineInfo cmdInfo;
    ParseCommandLine(argc, argv, cmdInfo);
    // A batch mode runs here and ends the program: no guard, no log, no
    // database, no window.
    if (cmdInfo.IsBatchMode()) {
        m_exitCode = RunBatchMode(*this, cmdInfo);
        return FALSE;
    }
    const CString fileToOpen =
        cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen ? cmdInfo.m_strFileName : CString();

    // Before the log: a refused copy leaves the running copy's files alone
    // and hands its file over.
    if (!m_guard.Acquire(IDR_DOC_TEMPLATE, m_runFolder, fileToOpen)) {
        m_exitCode = 0;
        return FALSE;
    }
    CreateLogFile();
    WriteLog("check 0");
    WriteLog("read config file");
    WriteLog("check 60");
    // The desktop opens ".r19" files with this program (changes only; failures logged).
    RegisterFileType();
    if (!m_guard.GetLastError().IsEmpty()) WriteLog("single copy guard: " + m_guard.GetLastError());
    WriteLog("Only one instance of pennywhistle can run");

    SetFloatFieldForT2Product(false);
    SetLargeTextSerializeOption(kLargeTextVersion, kLargeTextLength);
    m_guardPassed = true;
    WriteLog("check 1");

    // The document manager (ten recent files), the one document and the
    // main window with the start page.
    CreateDocManager();
    if (!m_pDoc) m_ownedDoc = std::make_unique<CTabWndDoc>(*this);
    if (m_windows) {
        m_windows->CreateMainWindow();
        if (m_guard.GetListenSocket() >= 0) m_windows->WatchHandOver(m_guard.GetListenSocket());
    }
    WriteLog("check 50");

    WaitCursor wait(m_windows);
    WriteLog("check 65");
    const int opened = OpenDatabase(DatabaseFilePath(m_userRoot));
    if (opened != 0) {
        CString line;
        line.Format("returns %d", opened);
        WriteLog(line);
    }
    if (!m_db.IsOpen()) {
        WriteLog("db not running");
        if (!m_db.GetLastError().IsEmpty()) WriteLog(m_db.GetLastError());
    }
    WriteLog("check 70");

    LoadSettings(m_userRoot);
    ::mkdir(NativePath(m_settings.PDFOutDir.c_str()).c_str(), 0700);

    // The command line's file; one that does not open ends the program
    // (the document has said why).
    if (!fileToOpen.IsEmpty() && !DocManager().OpenDocumentFile(fileToOpen)) {
        m_exitCode = 1;
        return FALSE;
    }
    WriteLog("check 80");

    WriteLog("check 90");
    CopyNoaFiles();
    if (m_windows) m_windows->ShowMainWindow();
    m_windowShown = true;
    // Files other copies handed over while start-up ran.
    OnHandOverReady();
    WriteLog("check 125");
    WriteLog("check 130");

    XsltInitParser();
    // No PDF engine is made: the print command reports 61470 itself.
    WriteLog("check 140");

    // Once per release: a preparer who has read it is not shown it again.
    if (m_settings.ReleaseNoticeShown != kReleaseLine) {
        GetDocumentDialogs().ShowReleaseNotice();
        m_settings.ReleaseNoticeShown = kReleaseLine;
    }
    WriteLog("check 150");

    if (m_settings.BusinessZEdevID.IsEmpty() || m_settings.BusinessZEdevPswd.IsEmpty()) {
        if (CEFilerSetupMsgDlg().DoModal() == IDOK) {
            if (m_windows)
                m_windows->PostCommand(ID_PREFERENCES);
            else
                m_commands.Dispatch(ID_PREFERENCES);
        }
    }

    SetAutoFillServerEnabled(true);
    return TRUE;
}

int CTabWndApp::ExitInstance() {
    if (m_guardPassed) SaveSettings();
    XsltCleanup();
    return m_exitCode;
}

void CTabWndApp::OnHandOverReady() {
    CString path;
    while (m_guard.AcceptHandOver(path)) m_pendingHandOvers.push_back(path);
    // Before the window is up, or while a hand-over is being opened (its
    // questions run the event loop), they wait their turn.
    if (!m_windowShown || m_handingOver) return;
    std::vector<CString> pending;
    pending.swap(m_pendingHandOvers);
    for (const CString& p : pending) OnHandOver(p);
}

void CTabWndApp::OnHandOver(const CString& path) {
    if (m_handingOver) {
        m_pendingHandOvers.push_back(path);
        return;
    }
    m_handingOver = true;
    if (m_windows) m_windows->RaiseMainWindow();
    if (!path.IsEmpty()) {
        WriteLog("open handed file: " + path);
        if (CloseIfOpen()) DocManager().OpenDocumentFile(path);
    }
    m_handingOver = false;
    if (!m_pendingHandOvers.empty()) OnHandOverReady();
}
