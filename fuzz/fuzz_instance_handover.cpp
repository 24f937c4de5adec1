// The running copy's intake of another copy's hand-over message, over any
// bytes: the guard listens in a temporary folder, a client connects to its
// socket and sends the input, and the guard takes the message as it does
// when its socket wakes. A message is taken only when it is whole (its
// header, then exactly the length it names, no zero byte), and then the
// sender gets its acknowledgement; anything else is dropped unanswered.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/SingleInstanceGuard.h"
#include "fuzz/FuzzSupport.h"

namespace {

CSingleInstanceGuard* g_guard = nullptr;

int Connect() {
    const std::string path = g_guard->GetSocketPath().ToUtf8();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) std::abort();
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) std::abort();
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string folder = fuzz::MakeTempFolder("pw_fuzz_instance");
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    g_guard = new CSingleInstanceGuard();
    if (!g_guard->Acquire(1401, CString(folder.c_str())) || g_guard->GetListenSocket() < 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // What a socket holds unread; a longer message would wait on the reader.
    if (size > 32 * 1024) return 0;
    const int fd = Connect();
    fuzz::Require(write(fd, data, size) == static_cast<ssize_t>(size) || size == 0, "the message is sent whole");
    shutdown(fd, SHUT_WR);

    CString path;
    const bool taken = g_guard->AcceptHandOver(path, 100);
    char ack = 0;
    const bool acknowledged = read(fd, &ack, 1) == 1;
    close(fd);

    const std::string text(reinterpret_cast<const char*>(data), size);
    uint32_t length = 0;
    for (int i = 0; i < 4 && size >= 8; ++i) length |= static_cast<uint32_t>(data[4 + i]) << (8 * i);
    const bool whole = size >= 8 && text.compare(0, 4, "PW19") == 0 && length <= CSingleInstanceGuard::kMaxHandOverBytes &&
                       size - 8 >= length && text.find('\0', 8) >= 8 + static_cast<size_t>(length);
    fuzz::Require(taken == whole, "a message is taken exactly when it is whole");
    fuzz::Require(acknowledged == taken, "the sender hears back exactly when its message was taken");
    if (taken) fuzz::Require(path == CString::FromUtf8(text.substr(8, length)), "the path taken is the one sent");
    return 0;
}
