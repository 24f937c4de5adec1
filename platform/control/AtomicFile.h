#pragma once
// The one way the program replaces a file: the new content goes to a
// temporary file in the same folder (mode 0600), is flushed and synced,
// and is renamed over the target. Until the rename the old file is
// untouched; on any failure the temporary file is removed, the old file
// stays, and the failure is reported.

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/mfc/CString.h"

class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Abandons a file that was not committed.
    ~AtomicFile();

    // Starts the replacement of `path` (a CString path, "/"-separated).
    bool Open(const char* path, mode_t mode = 0600);
    // The temporary file, for writers that print into a FILE*; null when
    // not open.
    FILE* Stream() const { return m_stream; }
    bool Write(const void* data, size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes, syncs and renames the file into place. False, with the old
    // file kept, when anything failed since Open.
    bool Commit();
    // Drops the temporary file; the old file stays.
    void Abandon();

    bool IsOpen() const { return m_stream != nullptr; }
    // What failed, for the message and the log ("" when nothing did).
    const CString& GetError() const { return m_error; }

private:
    bool Fail(const char* step, int err);
    FILE* m_stream = nullptr;
    std::string m_target;
    std::string m_temp;
    bool m_failed = false;
    CString m_error;
};

// Temporary files are named "." + the target's name + ".pwsave." + six
// random characters. A process that dies between Open and Commit leaves
// one behind (it may hold a whole return); Open and RemoveStaleTemporaryFiles
// remove those of the folder that are older than any running save can be.
inline constexpr int kStaleTemporaryFileSeconds = 10 * 60;

// Removes the folder's stale temporary files of AtomicFile: regular files
// of this user with the temporary name, last written more than `ageSeconds`
// ago (also the older name "." + name + ".r19." + six characters of return
// files). Nothing else of the folder is touched. The count removed.
int RemoveStaleTemporaryFiles(const char* folder, int ageSeconds = kStaleTemporaryFileSeconds);

// Replaces the file at `path` with `bytes` through an AtomicFile. On
// failure `error` (when given) says what failed.
bool AtomicSaveFile(const char* path, std::string_view bytes, CString* error = nullptr, mode_t mode = 0600);

// Test seam: makes the nth coming call (1 = the next one) of a step fail
// as if the system had refused it. Writes count every Write and the final
// flush.
enum class AtomicFileStep { Open, Write, Sync, Rename };
void InjectAtomicFileFault(AtomicFileStep step, int nth);
void ClearAtomicFileFaults();
