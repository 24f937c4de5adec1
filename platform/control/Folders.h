#pragma once
// Folders of the program's per-user data. Paths use "/". Every folder the
// program creates is private to the user (0700); files it writes there are
// 0600 (see AtomicFile.h).

#include <string>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// A path as the program keeps it (CString, Windows-1252) in the form the
// file system takes (UTF-8). Every file function of this library takes
// CString paths and converts them here.
std::string NativePath(const char* path);

// Environment variable that replaces the documents folder (tests, portable
// set-ups).
constexpr const char* kDocumentsDirEnv = "PW_DOCUMENTS_DIR";

// Creates the folder and every missing parent (mode 0700; folders that
// exist keep theirs). TRUE when the full path is a folder at the end; FALSE
// when a level cannot be made or a file stands in the way.
BOOL MakeDirectoryPath(const char* path);

// The user's documents folder, without a trailing "/": $PW_DOCUMENTS_DIR
// when set; else XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs
// (~/.config when unset); else ~/Documents.
CString GetUserDocumentsFolder();
