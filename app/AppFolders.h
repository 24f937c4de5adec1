#pragma once
// Where the per-user database lives under the user root.

#include "platform/mfc/CString.h"

inline constexpr const char* kDatabaseFileName = "mydata2019pw.db";

// user root + "/._sys": hidden by its leading dot.
CString SystemFolderPath(const CString& userRoot);
// The database file in the system folder.
CString DatabaseFilePath(const CString& userRoot);
// Creates the system folder (owner-only, with any missing parents) and
// answers the database file's path; false when the folder cannot be made.
bool PrepareDatabaseFolder(const CString& userRoot, CString& databasePath);
