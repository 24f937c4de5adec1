#include "document/RegDocMgr.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/control/AtomicFile.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"

const char* const CRegDocMgr::kFilter = "Year 2019 Tax Return (*.r19)|*.r19|All Files (*.*)|*.*||";

namespace {
constexpr const char* kSettingsFolder = "pennywhistle_vedudod_zedev";
constexpr const char* kSettingsFile = "2019.ini";
constexpr size_t kMaxSettingsBytes = 64 * 1024;

// A line break would end the value early in the settings file.
bool FitsOnOneLine(const CString& text) { return text.Find('\n') < 0 && text.Find('\r') < 0; }

CString FolderWithSlash(const CString& path) {
    int slash = path.ReverseFind('/');
    return slash >= 0 ? path.Left(slash + 1) : CString();
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}
}  // namespace

CString CRegDocMgr::DefaultSettingsPath() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.config";
    } else {
        return {};
    }
    return CString::FromUtf8(base + "/" + kSettingsFolder + "/" + kSettingsFile);
}

CRegDocMgr::CRegDocMgr(std::function<CString()> returnDir, Opener open, const CString& settingsPath)
    : m_returnDir(std::move(returnDir)), m_open(std::move(open)), m_settingsPath(settingsPath) {
    Load();
}

CRegDocMgr::~CRegDocMgr() { Save(); }

void CRegDocMgr::Load() {
    if (m_settingsPath.IsEmpty()) return;
    std::ifstream in(NativePath(m_settingsPath.c_str()), std::ios::binary);
    if (!in) return;
    std::string text(kMaxSettingsBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxSettingsBytes) return;  // not ours: start afresh
    std::istringstream lines(text);
    std::string line, section;
    std::vector<CString> recent(kRecentFiles);
    while (std::getline(lines, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, eq));
        const CString value = CString::FromUtf8(Trim(line.substr(eq + 1)));
        if (section == "Settings" && key == "MRUD") {
            m_folder = value;
        } else if (section == "Recent File List" && key.size() > 4 && key.compare(0, 4, "File") == 0) {
            const int n = std::atoi(key.c_str() + 4);
            if (n >= 1 && n <= kRecentFiles) recent[n - 1] = value;
        }
    }
    for (const CString& r : recent)
        if (!r.IsEmpty()) m_recent.push_back(r);
    m_folderRead = m_folder;
    m_recentRead = m_recent;
}

bool CRegDocMgr::Save() {
    if (m_settingsPath.IsEmpty() || (m_folder == m_folderRead && m_recent == m_recentRead)) return true;
    std::string text;
    if (!m_folder.IsEmpty()) text += "[Settings]\nMRUD=" + m_folder.ToUtf8() + "\n";
    if (!m_recent.empty()) {
        text += "[Recent File List]\n";
        for (size_t i = 0; i < m_recent.size(); ++i)
            text += "File" + std::to_string(i + 1) + "=" + m_recent[i].ToUtf8() + "\n";
    }
    const CString folder = FolderWithSlash(m_settingsPath);
    const CString folderPath = folder.Left(folder.GetLength() - 1);
    if (!MakeDirectoryPath(folderPath.c_str())) return false;
    ::chmod(NativePath(folderPath.c_str()).c_str(), 0700);  // the program's own folder, made earlier with wider rights
    if (!AtomicSaveFile(m_settingsPath.c_str(), text)) return false;
    m_folderRead = m_folder;
    m_recentRead = m_recent;
    return true;
}

void CRegDocMgr::RememberFolderOf(const CString& path) {
    const CString folder = FolderWithSlash(path);
    if (!folder.IsEmpty() && FitsOnOneLine(folder)) m_folder = folder;
}

bool CRegDocMgr::OpenDocumentFile(const CString& path) {
    RememberFolderOf(path);
    return m_open ? m_open(path) : false;
}

bool CRegDocMgr::IsFolder(const CString& path) {
    struct stat st{};
    return !path.IsEmpty() && ::stat(NativePath(path.c_str()).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

CString CRegDocMgr::StartFolder() const {
    // A remembered folder removed since would leave the dialog wherever
    // the program was started from.
    if (IsFolder(m_folder)) return m_folder;
    CString start = m_returnDir ? m_returnDir() : CString();
    if (!start.IsEmpty() && start[start.GetLength() - 1] != '/') start += "/";
    return start;
}

bool CRegDocMgr::DoPromptFileName(CString& fileName, const CString& title, bool open) {
    FileDialogRequest request;
    request.kind = open ? FileDialogKind::Open : FileDialogKind::Save;
    request.title = title;
    request.filter = kFilter;
    const CString start = StartFolder();
    // Only the name of the proposal: the dialog starts in the folder.
    const int slash = fileName.ReverseFind('/');
    request.defaultPath = start + (slash >= 0 ? fileName.Mid(slash + 1) : fileName);
    CString chosen;
    if (!GetPromptHandler().ChooseFile(request, chosen) || chosen.IsEmpty()) return false;
    fileName = chosen;
    RememberFolderOf(chosen);
    return true;
}

void CRegDocMgr::AddToRecentFileList(const CString& path) {
    if (path.IsEmpty() || !FitsOnOneLine(path)) return;
    RemoveFromRecentFileList(path);
    m_recent.insert(m_recent.begin(), path);
    if (m_recent.size() > static_cast<size_t>(kRecentFiles)) m_recent.resize(kRecentFiles);
}

void CRegDocMgr::RemoveFromRecentFileList(const CString& path) {
    std::erase_if(m_recent, [&](const CString& r) { return r == path; });
}
