#include "app/AppFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace {

// Creates a folder and every missing parent, each owner-only.
bool makePrivateFolderPath(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makePrivateFolderPath(path.substr(0, slash))) return false;
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

CString SystemFolderPath(const CString& userRoot) { return userRoot + "/._sys"; }

CString DatabaseFilePath(const CString& userRoot) { return SystemFolderPath(userRoot) + "/" + kDatabaseFileName; }

bool PrepareDatabaseFolder(const CString& userRoot, CString& databasePath) {
    databasePath = DatabaseFilePath(userRoot);
    return makePrivateFolderPath(SystemFolderPath(userRoot).ToUtf8());
}
