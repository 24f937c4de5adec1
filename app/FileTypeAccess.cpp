#include "app/FileTypeAccess.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/control/AtomicFile.h"
#include "platform/control/Folders.h"

extern char** environ;

namespace {
// $HOME, else the account's home folder; empty when neither is known.
CString HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return CString::FromUtf8(home);
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return CString::FromUtf8(pw->pw_dir);
    return CString();
}

// An XDG base folder: the variable when it holds an absolute path, else
// the fallback under the home folder; empty without a home folder.
CString BaseFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return CString::FromUtf8(value);
    const CString home = HomeFolder();
    return home.IsEmpty() ? CString() : home + underHome;
}

CString XmlText(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// The whole file as bytes; false when it cannot be read.
bool ReadFileBytes(const CString& path, std::string& out) {
    std::ifstream in(NativePath(path.c_str()), std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

CString ParentOf(const CString& path) {
    const int slash = path.ReverseFind('/');
    return slash > 0 ? path.Left(slash) : CString("/");
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
}  // namespace

XdgFolders XdgFolders::FromEnvironment() {
    return XdgFolders{BaseFolder("XDG_DATA_HOME", "/.local/share"), BaseFolder("XDG_CONFIG_HOME", "/.config")};
}

CString QuoteDesktopExecArgument(const CString& argument) {
    // Inside the quotes: the four characters the rules reserve get a
    // backslash; a "%" would be taken for a field code.
    std::string quoted = "\"";
    for (const char c : argument.ToUtf8()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    // Then the key's value escapes of a string.
    std::string value;
    for (const char c : quoted) {
        switch (c) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        default: value += c;
        }
    }
    return CString::FromUtf8(value);
}

CGCFileTypeAccess::CGCFileTypeAccess(XdgFolders folders) : m_folders(std::move(folders)) {}

void CGCFileTypeAccess::ClearAllData() {
    for (CString* s : {&m_extension, &m_contentType, &m_shellOpenCommand, &m_shellNewCommand, &m_shellNewFileName,
                       &m_documentClassName, &m_documentDescription, &m_documentClassId, &m_documentCurrentVersion,
                       &m_documentDefaultIcon, &m_documentShellOpenCommand})
        s->Empty();
}

void CGCFileTypeAccess::Log(const CString& text) const {
    if (m_log) m_log(text);
}

CString CGCFileTypeAccess::MimePackageText() const {
    CString t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    t += "  <mime-type type=\"" + XmlText(m_contentType) + "\">\n";
    t += "    <comment>" + XmlText(m_documentDescription) + "</comment>\n";
    t += "    <generic-icon name=\"x-office-document\"/>\n";
    t += "    <glob pattern=\"*." + XmlText(m_extension) + "\"/>\n";
    t += "  </mime-type>\n</mime-info>\n";
    return t;
}

CString CGCFileTypeAccess::DesktopEntryText() const {
    CString t = "[Desktop Entry]\nType=Application\nName=Pennywhistle\n";
    t += "Comment=Prepare and file " + m_documentDescription + "s\n";
    t += "Exec=" + QuoteDesktopExecArgument(m_shellOpenCommand) + " %f\n";
    if (!m_documentDefaultIcon.IsEmpty()) t += "Icon=" + m_documentDefaultIcon + "\n";
    t += "MimeType=" + m_contentType + ";\n";
    t += "Terminal=false\nCategories=Office;Finance;\n";
    return t;
}

CString CGCFileTypeAccess::MimeAppsText(const CString& existingText) const {
    const std::string existing = existingText.ToUtf8();
    const std::string key = m_contentType.ToUtf8();
    const std::string entry = key + "=" + kDesktopEntryName;
    std::vector<std::string> lines;
    std::istringstream in(existing);
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    // Inside [Default Applications]: replace our key's line, or add it
    // after the section's last non-blank line; without the section, add it.
    int section = -1, lastInSection = -1;
    bool replaced = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string t = Trim(lines[i]);
        if (!t.empty() && t[0] == '[') {
            if (section >= 0 && !replaced) break;
            section = t == "[Default Applications]" ? static_cast<int>(i) : -1;
            if (section >= 0) lastInSection = section;
            continue;
        }
        if (section < 0) continue;
        if (!t.empty()) lastInSection = static_cast<int>(i);
        const size_t eq = t.find('=');
        if (eq != std::string::npos && Trim(t.substr(0, eq)) == key) {
            lines[i] = entry;
            replaced = true;
        }
    }
    if (!replaced) {
        if (lastInSection >= 0) {
            lines.insert(lines.begin() + lastInSection + 1, entry);
        } else {
            if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
            lines.push_back("[Default Applications]");
            lines.push_back(entry);
        }
    }
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return CString::FromUtf8(out);
}

int CGCFileTypeAccess::WriteIfChanged(const CString& path, const CString& text) {
    const std::string bytes = text.ToUtf8();
    std::string current;
    if (ReadFileBytes(path, current) && current == bytes) return 0;
    if (!MakeDirectoryPath(ParentOf(path).c_str())) {
        Log("file type: cannot create the folder of " + path + "\n");
        return -1;
    }
    CString error;
    if (!AtomicSaveFile(path.c_str(), bytes, &error, 0644)) {
        Log("file type: cannot write " + path + ": " + error + "\n");
        return -1;
    }
    ++m_written;
    return 1;
}

bool CGCFileTypeAccess::RunTool(const char* tool, const CString& argument) const {
    const std::string arg = NativePath(argument.c_str());
    std::vector<char*> argv{const_cast<char*>(tool), const_cast<char*>(arg.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, tool, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        Log(CString("file type: cannot run ") + tool + ": " + std::strerror(err) + "\n");
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log(CString("file type: ") + tool + " failed on " + argument + "\n");
        return false;
    }
    return true;
}

BOOL CGCFileTypeAccess::RegSetAllInfo() {
    m_written = 0;
    const bool a = RegSetExtension();
    const bool b = RegSetDocumentType();
    const bool c = RegSetDefaultHandler();
    const bool d = RegSetShellNew();
    return a && b && c && d;
}

BOOL CGCFileTypeAccess::RegSetExtension() {
    if (m_extension.IsEmpty() || m_contentType.IsEmpty()) return FALSE;
    const CString mimeFolder = m_folders.dataHome + "/mime";
    const int result = WriteIfChanged(mimeFolder + "/packages/" + kMimePackageName, MimePackageText());
    if (result < 0) return FALSE;
    // The package only counts once the user's mime database is rebuilt;
    // a missing cache (deleted, or a failed earlier run) is rebuilt too.
    if (result == 0 && ::access(NativePath((mimeFolder + "/mime.cache").c_str()).c_str(), F_OK) == 0) return TRUE;
    return RunTool("update-mime-database", mimeFolder);
}

BOOL CGCFileTypeAccess::RegSetDocumentType() {
    if (m_shellOpenCommand.IsEmpty()) return FALSE;
    const CString folder = m_folders.dataHome + "/applications";
    const int result = WriteIfChanged(folder + "/" + kDesktopEntryName, DesktopEntryText());
    if (result < 0) return FALSE;
    // The desktop's cache of which program opens which type; optional.
    if (result > 0) RunTool("update-desktop-database", folder);
    return TRUE;
}

BOOL CGCFileTypeAccess::RegSetDefaultHandler() {
    if (m_contentType.IsEmpty()) return FALSE;
    const CString path = m_folders.configHome + "/mimeapps.list";
    std::string existing;
    ReadFileBytes(path, existing);
    return WriteIfChanged(path, MimeAppsText(CString::FromUtf8(existing))) >= 0;
}

int RegisterFileType(const CString& executable, const CGCFileTypeAccess::LogFn& log, const XdgFolders& folders) {
    if (folders.dataHome.IsEmpty() || folders.configHome.IsEmpty()) {
        if (log) log("file type: no home folder; the file type is not registered\n");
        return -1;
    }
    CGCFileTypeAccess access(folders);
    access.SetLog(log);
    access.SetExtension("r19");
    access.SetContentType(kReturnMimeType);
    access.SetShellOpenCommand(executable);
    access.SetDocumentShellOpenCommand(executable);
    access.SetDocumentClassName(kReturnTypeName);
    access.SetDocumentDescription(kReturnTypeDescription);
    if (!access.RegSetAllInfo()) return -1;
    return access.FilesWritten();
}

CString RunningExecutablePath() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? CString() : CString::FromUtf8(exe.string());
}
