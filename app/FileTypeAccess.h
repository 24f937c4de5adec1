#pragma once
// The desktop's association of return files with the program, kept in the
// user's own XDG folders (nothing system-wide):
//   <data home>/mime/packages/pennywhistle.xml   the file type (glob *.r19),
//                                                then update-mime-database
//   <data home>/applications/pennywhistle.desktop  the program, Exec= the
//                                                executable quoted, then %f
//   <config home>/mimeapps.list                  the program as the type's
//                                                default handler; every
//                                                other line kept
// A file is written (atomically) only when its content changes, so a
// start from the same place writes nothing. Failures are logged and never
// stop start-up.

#include <functional>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The user's XDG base folders, without trailing "/".
struct XdgFolders {
    CString dataHome;    // $XDG_DATA_HOME, else ~/.local/share
    CString configHome;  // $XDG_CONFIG_HOME, else ~/.config
    static XdgFolders FromEnvironment();
};

constexpr const char* kReturnMimeType = "application/x-pennywhistle-r19";
constexpr const char* kReturnTypeDescription = "Year 2019 Tax Return";
constexpr const char* kReturnTypeName = "PennywhistleZEdev2019.Document";
constexpr const char* kDesktopEntryName = "pennywhistle.desktop";
constexpr const char* kMimePackageName = "pennywhistle.xml";

// One file type's texts and the writers that make the desktop know it.
class CGCFileTypeAccess {
public:
    explicit CGCFileTypeAccess(XdgFolders folders = XdgFolders::FromEnvironment());
    virtual ~CGCFileTypeAccess() = default;

    using LogFn = std::function<void(const CString&)>;
    void SetLog(LogFn log) { m_log = std::move(log); }

    // Clears all eleven texts.
    virtual void ClearAllData();
    // The four steps below in order; TRUE when each succeeded.
    virtual BOOL RegSetAllInfo();
    // The file type: the shared-mime-info package, then the user's mime
    // database rebuilt when the package changed.
    virtual BOOL RegSetExtension();
    // The program: its desktop entry.
    virtual BOOL RegSetDocumentType();
    // The program as the file type's default handler.
    virtual BOOL RegSetDefaultHandler();
    // Nothing further to register here.
    virtual BOOL RegSetShellNew() { return TRUE; }

    // The files' texts as they would be written.
    CString MimePackageText() const;
    CString DesktopEntryText() const;
    // mimeapps.list after setting the default handler in `existing`.
    CString MimeAppsText(const CString& existing) const;

    // How many files the last RegSetAllInfo wrote (0: all were current).
    int FilesWritten() const { return m_written; }

    // ---- the texts
    void SetExtension(const CString& s) { m_extension = s; }  // without the dot
    const CString& GetExtension() const { return m_extension; }
    void SetContentType(const CString& s) { m_contentType = s; }  // the mime type
    const CString& GetContentType() const { return m_contentType; }
    // The program to start: the executable's full path; the file is passed
    // after it as its one argument.
    void SetShellOpenCommand(const CString& s) { m_shellOpenCommand = s; }
    const CString& GetShellOpenCommand() const { return m_shellOpenCommand; }
    void SetShellNewCommand(const CString& s) { m_shellNewCommand = s; }
    const CString& GetShellNewCommand() const { return m_shellNewCommand; }
    void SetShellNewFileName(const CString& s) { m_shellNewFileName = s; }
    const CString& GetShellNewFileName() const { return m_shellNewFileName; }
    void SetDocumentClassName(const CString& s) { m_documentClassName = s; }
    const CString& GetDocumentClassName() const { return m_documentClassName; }
    void SetDocumentDescription(const CString& s) { m_documentDescription = s; }
    const CString& GetDocumentDescription() const { return m_documentDescription; }
    void SetDocumentClassId(const CString& s) { m_documentClassId = s; }
    const CString& GetDocumentClassId() const { return m_documentClassId; }
    void SetDocumentCurrentVersion(const CString& s) { m_documentCurrentVersion = s; }
    const CString& GetDocumentCurrentVersion() const { return m_documentCurrentVersion; }
    void SetDocumentDefaultIcon(const CString& s) { m_documentDefaultIcon = s; }  // an icon name or file
    const CString& GetDocumentDefaultIcon() const { return m_documentDefaultIcon; }
    void SetDocumentShellOpenCommand(const CString& s) { m_documentShellOpenCommand = s; }
    const CString& GetDocumentShellOpenCommand() const { return m_documentShellOpenCommand; }

private:
    // Writes text to path unless the file already holds it. 1 written,
    // 0 unchanged, -1 failed (logged).
    int WriteIfChanged(const CString& path, const CString& text);
    void Log(const CString& text) const;
    bool RunTool(const char* tool, const CString& argument) const;

    XdgFolders m_folders;
    LogFn m_log;
    int m_written = 0;
    CString m_extension, m_contentType, m_shellOpenCommand, m_shellNewCommand, m_shellNewFileName,
        m_documentClassName, m_documentDescription, m_documentClassId, m_documentCurrentVersion,
        m_documentDefaultIcon, m_documentShellOpenCommand;
};

// An argument of a desktop entry's Exec key: quoted and escaped by the
// Desktop Entry rules (inside the quotes \" \` \$ \\, "%" doubled), then
// escaped as a string value (\\ \n \t \r).
CString QuoteDesktopExecArgument(const CString& argument);

// The running executable's full path (from /proc/self/exe).
CString RunningExecutablePath();

// Associates return files with the executable at `executable` in the
// user's XDG folders. Failures are only logged. The number of files
// written (0 when everything was already current), or -1 when a step failed.
int RegisterFileType(const CString& executable, const CGCFileTypeAccess::LogFn& log,
                     const XdgFolders& folders = XdgFolders::FromEnvironment());
