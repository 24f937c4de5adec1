#include "platform/control/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/control/Folders.h"

namespace {

// Remaining calls before the injected failure of each step (0: none).
std::array<int, 4> g_faultCountdown{};

bool injectedFault(AtomicFileStep step) {
    int& left = g_faultCountdown[static_cast<size_t>(step)];
    if (left <= 0) return false;
    return --left == 0;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr std::string_view kTempMark = ".pwsave.";

bool endsWithRandomPart(std::string_view name, size_t markEnd) {
    if (name.size() != markEnd + 6) return false;
    for (size_t i = markEnd; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// "." + target + ".pwsave.XXXXXX", or the name return saves used before
// the mark: "." + something ending in ".r19" + ".XXXXXX".
bool isTemporaryName(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return false;
    const size_t mark = name.rfind(kTempMark);
    if (mark != std::string_view::npos && mark > 1) return endsWithRandomPart(name, mark + kTempMark.size());
    if (name.size() < 1 + 5 + 7) return false;
    const std::string_view before = name.substr(1, name.size() - 1 - 7);
    if (name[name.size() - 7] != '.' || before.size() < 5) return false;
    std::string ext(before.substr(before.size() - 4));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".r19" && endsWithRandomPart(name, name.size() - 6);
}

}  // namespace

int RemoveStaleTemporaryFiles(const char* folder, int ageSeconds) {
    const std::string dirPath = NativePath(folder && *folder ? folder : ".");
    DIR* dir = ::opendir(dirPath.c_str());
    if (!dir) return 0;
    const int dirFd = ::dirfd(dir);
    const time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (!isTemporaryName(name)) continue;
        struct stat st{};
        // Never follows a link; only this user's own regular files.
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (now - st.st_mtime <= ageSeconds) continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

void InjectAtomicFileFault(AtomicFileStep step, int nth) { g_faultCountdown[static_cast<size_t>(step)] = nth; }

void ClearAtomicFileFaults() { g_faultCountdown.fill(0); }

AtomicFile::~AtomicFile() { Abandon(); }

bool AtomicFile::Fail(const char* step, int err) {
    m_failed = true;
    if (m_error.IsEmpty()) {
        m_error.Format("%s failed for %s: %s", step, CString::FromUtf8(m_target).c_str(), std::strerror(err));
    }
    return false;
}

bool AtomicFile::Open(const char* path, mode_t mode) {
    Abandon();
    m_failed = false;
    m_error.Empty();
    m_target = NativePath(path);
    if (m_target.empty() || m_target.back() == '/') return Fail("open", EINVAL);
    const size_t slash = m_target.rfind('/');
    const std::string name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    RemoveStaleTemporaryFiles(folderOf(m_target).c_str());
    std::string temp = folderOf(m_target) + "/." + name + std::string(kTempMark) + "XXXXXX";
    if (injectedFault(AtomicFileStep::Open)) return Fail("open", EACCES);
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return Fail("open", errno);
    m_temp = temp;
    if (::fchmod(fd, mode) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(m_temp.c_str());
        m_temp.clear();
        return Fail("open", err);
    }
    m_stream = ::fdopen(fd, "wb");
    if (!m_stream) {
        const int err = errno;
        ::close(fd);
        ::unlink(m_temp.c_str());
        m_temp.clear();
        return Fail("open", err);
    }
    return true;
}

bool AtomicFile::Write(const void* data, size_t size) {
    if (!m_stream) return Fail("write", EBADF);
    if (injectedFault(AtomicFileStep::Write)) return Fail("write", EIO);
    if (size && std::fwrite(data, 1, size, m_stream) != size) return Fail("write", errno ? errno : EIO);
    return true;
}

bool AtomicFile::Commit() {
    if (!m_stream) return Fail("write", EBADF);
    bool ok = !m_failed;
    if (ok && injectedFault(AtomicFileStep::Write))
        ok = Fail("write", EIO);
    else if (ok && (std::fflush(m_stream) != 0 || std::ferror(m_stream)))
        ok = Fail("write", errno ? errno : EIO);
    if (ok && injectedFault(AtomicFileStep::Sync))
        ok = Fail("sync", EIO);
    else if (ok && ::fsync(::fileno(m_stream)) != 0)
        ok = Fail("sync", errno);
    const int closed = std::fclose(m_stream);
    m_stream = nullptr;
    if (ok && closed != 0) ok = Fail("write", errno);
    if (ok && injectedFault(AtomicFileStep::Rename))
        ok = Fail("rename", EIO);
    else if (ok && ::rename(m_temp.c_str(), m_target.c_str()) != 0)
        ok = Fail("rename", errno);
    if (!ok) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
        return false;
    }
    m_temp.clear();
    // Make the rename itself durable; the new file is in place either way.
    const int dir = ::open(folderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void AtomicFile::Abandon() {
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

bool AtomicSaveFile(const char* path, std::string_view bytes, CString* error, mode_t mode) {
    AtomicFile file;
    const bool ok = file.Open(path, mode) && file.Write(bytes) && file.Commit();
    if (error) *error = ok ? CString() : file.GetError();
    return ok;
}
