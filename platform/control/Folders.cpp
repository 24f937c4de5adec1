#include "platform/control/Folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The value of XDG_DOCUMENTS_DIR in user-dirs.dirs: a quoted path that may
// begin with $HOME. Empty when absent or unusable.
std::string xdgDocumentsFolder(const std::string& home) {
    std::string config;
    if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && *c == '/')
        config = c;
    else
        config = home + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_DOCUMENTS_DIR=";
        size_t p = line.find_first_not_of(" \t");
        if (p == std::string::npos || line.compare(p, key.size(), key) != 0) continue;
        std::string value = line.substr(p + key.size());
        if (value.size() < 2 || value.front() != '"') continue;
        const size_t close = value.find('"', 1);
        if (close == std::string::npos) continue;
        value = value.substr(1, close - 1);
        if (value.rfind("$HOME", 0) == 0)
            value = home + value.substr(5);
        else if (value.empty() || value.front() != '/')
            continue;
        return withoutTrailingSlash(value);
    }
    return {};
}

}  // namespace

std::string NativePath(const char* path) { return path ? Cp1252ToUtf8(path) : std::string(); }

BOOL MakeDirectoryPath(const char* path) {
    if (!path || !*path) return FALSE;
    const std::string full = withoutTrailingSlash(NativePath(path));
    if (isDirectory(full)) return TRUE;
    // Each level from the top down; levels that exist are passed over.
    size_t pos = full.front() == '/' ? 1 : 0;
    while (pos <= full.size()) {
        size_t slash = full.find('/', pos);
        if (slash == std::string::npos) slash = full.size();
        const std::string level = full.substr(0, slash);
        if (!level.empty() && level.back() != '/' && !isDirectory(level)) {
            if (::mkdir(level.c_str(), 0700) != 0 && !(errno == EEXIST && isDirectory(level))) return FALSE;
        }
        pos = slash + 1;
    }
    return isDirectory(full) ? TRUE : FALSE;
}

CString GetUserDocumentsFolder() {
    if (const char* over = std::getenv(kDocumentsDirEnv); over && *over) return CString::FromUtf8(withoutTrailingSlash(over));
    const std::string home = withoutTrailingSlash(homeFolder());
    std::string docs = xdgDocumentsFolder(home);
    if (docs.empty()) docs = (home == "/" ? std::string() : home) + "/Documents";
    return CString::FromUtf8(docs);
}
