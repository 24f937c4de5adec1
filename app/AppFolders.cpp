#include "app/AppFolders.h"

#include "platform/control/Folders.h"

CString SystemFolderPath(const CString& userRoot) { return userRoot + "/._sys"; }

CString DatabaseFilePath(const CString& userRoot) { return SystemFolderPath(userRoot) + "/" + kDatabaseFileName; }

bool PrepareDatabaseFolder(const CString& userRoot, CString& databasePath) {
    databasePath = DatabaseFilePath(userRoot);
    return MakeDirectoryPath(SystemFolderPath(userRoot)) == TRUE;
}
