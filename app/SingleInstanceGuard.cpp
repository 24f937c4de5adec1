#include "app/SingleInstanceGuard.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ctime>
#include <string>

#include "platform/control/Folders.h"
#include "platform/control/StringTable.h"

namespace {
constexpr char kMagic[4] = {'P', 'W', '1', '9'};
constexpr char kAck = 1;
constexpr int kConnectTries = 30;        // the first copy may be binding its socket right now
constexpr int kConnectPauseMs = 100;
constexpr int kAckTimeoutMs = 5000;

CString SystemError(const char* what) {
    CString text;
    text.Format("%s: %s", what, std::strerror(errno));
    return text;
}

long long NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Waits for the descriptor to be ready (POLLIN or POLLOUT) until the deadline.
bool WaitReady(int fd, short events, long long deadline) {
    for (;;) {
        const long long left = deadline - NowMs();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left));
        if (r > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
        if (r < 0 && errno != EINTR) return false;
    }
}

// Sends or receives exactly size bytes before the deadline.
bool Transfer(int fd, char* p, size_t size, long long deadline, bool sending) {
    while (size > 0) {
        if (!WaitReady(fd, sending ? POLLOUT : POLLIN, deadline)) return false;
        const ssize_t n = sending ? ::send(fd, p, size, MSG_NOSIGNAL) : ::recv(fd, p, size, 0);
        if (n == 0 && !sending) return false;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
bool ReadAll(int fd, void* buffer, size_t size, long long deadline) {
    return Transfer(fd, static_cast<char*>(buffer), size, deadline, false);
}
bool WriteAll(int fd, const void* buffer, size_t size, long long deadline) {
    return Transfer(fd, const_cast<char*>(static_cast<const char*>(buffer)), size, deadline, true);
}

// The socket's address: the file path when it fits, else a name in the
// abstract namespace made of the user id (peers are then checked by uid).
bool MakeAddress(const std::string& path, bool abstract, sockaddr_un& addr, socklen_t& len) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (abstract) {
        // Named after the socket file it stands for, so guards of other folders never meet.
        const std::string name = "pennywhistle-2019-" + std::to_string(::geteuid()) + "-" +
                                 std::to_string(std::hash<std::string>{}(path));
        std::memcpy(addr.sun_path + 1, name.data(), name.size());
        len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        return true;
    }
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.data(), path.size());
    len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}

bool PeerIsOwner(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::geteuid();
}

CString AbsolutePath(const CString& path) {
    if (path.IsEmpty() || path[0] == '/') return path;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return path;
    return CString::FromUtf8(cwd) + "/" + path;
}
}  // namespace

CSingleInstanceGuard::~CSingleInstanceGuard() { Release(); }

void CSingleInstanceGuard::Release() {
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        // Removed while the lock is still held, so it never removes a later copy's socket.
        if (!m_abstractSocket && !m_socketPath.IsEmpty()) ::unlink(NativePath(m_socketPath.c_str()).c_str());
    }
    if (m_lockFd >= 0) {
        ::close(m_lockFd);  // releases the flock
        m_lockFd = -1;
    }
}

CString CSingleInstanceGuard::GuardFolder(const CString& fallbackFolder) {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        struct stat st {};
        if (::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
            return CString::FromUtf8(runtime);
    }
    return fallbackFolder;
}

CString CSingleInstanceGuard::FileStem(const CString& className) {
    CString stem = className;
    for (int i = 0; i < stem.GetLength(); ++i)
        if (stem[i] == ' ') stem.SetAt(i, '_');
    return stem;
}

BOOL CSingleInstanceGuard::Acquire(UINT resourceId, const CString& fallbackFolder, const CString& handOver) {
    Release();
    m_error.Empty();
    CString first = LoadString(resourceId);
    if (const int nl = first.Find('\n'); nl >= 0) first = first.Left(nl);
    m_className = first + " Vedudod" + " ZEDEV Class";

    const CString folder = GuardFolder(fallbackFolder);
    const CString stem = folder + "/" + FileStem(m_className);
    m_lockPath = stem + ".lock";
    m_socketPath = stem + ".sock";

    const int fd = ::open(NativePath(m_lockPath.c_str()).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // No place for a lock: the program runs, unguarded, rather than not at all.
        m_error = SystemError(("lock file " + m_lockPath.ToUtf8()).c_str());
        return TRUE;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        if (!taken) m_error = SystemError("flock");
        ::close(fd);
        if (!taken) return TRUE;
        // Another copy runs: it gets the file and raises its window.
        HandOver(AbsolutePath(handOver));
        return FALSE;
    }
    m_lockFd = fd;
    if (!Listen()) {
        // Still the only copy; later copies cannot reach it and end quietly.
        if (m_error.IsEmpty()) m_error = "no hand-over socket";
    }
    return TRUE;
}

bool CSingleInstanceGuard::Listen() {
    const std::string path = NativePath(m_socketPath.c_str());
    sockaddr_un addr{};
    socklen_t len = 0;
    m_abstractSocket = !MakeAddress(path, false, addr, len);
    if (m_abstractSocket) MakeAddress(path, true, addr, len);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        m_error = SystemError("socket");
        return false;
    }
    // A socket left by a copy that was killed: we hold the lock, so it is stale.
    if (!m_abstractSocket) ::unlink(path.c_str());
    const mode_t old = ::umask(0177);
    const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len);
    ::umask(old);
    if (bound != 0 || (!m_abstractSocket && ::chmod(path.c_str(), 0600) != 0) || ::listen(fd, 8) != 0) {
        m_error = SystemError("hand-over socket");
        ::close(fd);
        return false;
    }
    m_listenFd = fd;
    return true;
}

bool CSingleInstanceGuard::HandOver(const CString& path) {
    const std::string native = NativePath(m_socketPath.c_str());
    sockaddr_un addr{};
    socklen_t len = 0;
    const bool abstract = !MakeAddress(native, false, addr, len);
    if (abstract) MakeAddress(native, true, addr, len);
    const std::string bytes = path.ToUtf8();
    if (bytes.size() > kMaxHandOverBytes) {
        m_error = "the file's path is too long to hand over";
        return false;
    }
    for (int attempt = 0; attempt < kConnectTries; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) break;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0) {
            if (abstract && !PeerIsOwner(fd)) {
                ::close(fd);
                m_error = "the running copy belongs to another user";
                return false;
            }
            const long long deadline = NowMs() + kAckTimeoutMs;
            const uint32_t size = static_cast<uint32_t>(bytes.size());
            unsigned char header[8];
            std::memcpy(header, kMagic, 4);
            for (int i = 0; i < 4; ++i) header[4 + i] = static_cast<unsigned char>(size >> (8 * i));
            char ack = 0;
            const bool ok = WriteAll(fd, header, sizeof header, deadline) &&
                            WriteAll(fd, bytes.data(), bytes.size(), deadline) && ReadAll(fd, &ack, 1, deadline) &&
                            ack == kAck;
            ::close(fd);
            if (!ok) m_error = "the running copy did not take the file";
            return ok;
        }
        ::close(fd);
        ::usleep(kConnectPauseMs * 1000);
    }
    m_error = SystemError("cannot reach the running copy");
    return false;
}

bool CSingleInstanceGuard::AcceptHandOver(CString& path, int timeoutMs) {
    if (m_listenFd < 0) return false;
    const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return false;
    bool ok = PeerIsOwner(fd);
    const long long deadline = NowMs() + timeoutMs;
    unsigned char header[8];
    uint32_t size = 0;
    if (ok) ok = ReadAll(fd, header, sizeof header, deadline) && std::memcmp(header, kMagic, 4) == 0;
    if (ok) {
        for (int i = 0; i < 4; ++i) size |= static_cast<uint32_t>(header[4 + i]) << (8 * i);
        ok = size <= kMaxHandOverBytes;
    }
    std::string bytes(ok ? size : 0, '\0');
    if (ok) ok = ReadAll(fd, bytes.data(), bytes.size(), deadline) && bytes.find('\0') == std::string::npos;
    if (ok) WriteAll(fd, &kAck, 1, deadline);
    ::close(fd);
    if (ok) path = CString::FromUtf8(bytes);
    return ok;
}
