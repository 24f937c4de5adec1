#include "platform/control/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/control/NetStream.h"

namespace {

// Waits until the socket is readable (POLLIN) or writable; false on timeout.
bool WaitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    for (;;) {
        const int r = ::poll(&p, 1, timeoutMs);
        if (r > 0) return true;
        if (r == 0) return false;
        if (errno != EINTR) throw SocketException(std::string("poll: ") + std::strerror(errno));
    }
}

}  // namespace

Socket::~Socket() { Close(); }

void Socket::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_pending.clear();
}

int Socket::ReceiveLine(std::string& line) {
    line.clear();
    if (m_fd < 0) throw SocketException("socket closed");
    for (;;) {
        const size_t end = m_pending.find('\n');
        if (end != std::string::npos) {
            if (end + 1 > kMaxLineLength) throw SocketException("line too long");
            line.assign(m_pending, 0, end);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            m_pending.erase(0, end + 1);
            return static_cast<int>(end + 1);
        }
        if (m_pending.size() >= kMaxLineLength) throw SocketException("line too long");
        WaitReadable();
        char buffer[1024];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            throw SocketException(std::string("recv: ") + std::strerror(errno));
        }
        if (got == 0) {
            // The peer closed: a last line without its line end, or nothing.
            const int taken = static_cast<int>(m_pending.size());
            line.swap(m_pending);
            m_pending.clear();
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return taken;
        }
        m_pending.append(buffer, static_cast<size_t>(got));
    }
}

void Socket::WaitReadable() {
    using Clock = std::chrono::steady_clock;
    constexpr int kSliceMs = 200;  // how often the stop flag is looked at
    const Clock::time_point quiet = Clock::now() + std::chrono::milliseconds(m_timeoutMs);
    for (;;) {
        if (m_stop && m_stop->load()) throw SocketException("stopped while waiting for the peer");
        const Clock::time_point now = Clock::now();
        Clock::time_point until = quiet;
        if (m_hasDeadline && m_deadline < until) until = m_deadline;
        if (now >= until) {
            throw SocketException(m_hasDeadline && m_deadline <= quiet ? "the request was not complete in time"
                                                                       : "timed out waiting for the peer");
        }
        long long left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count() + 1;
        if (m_stop && left > kSliceMs) left = kSliceMs;
        if (WaitFor(m_fd, POLLIN, static_cast<int>(left))) return;
    }
}

void Socket::SendLine(const std::string& text) {
    if (m_fd < 0) throw SocketException("socket closed");
    const std::string data = text + "\n";
    size_t sent = 0;
    while (sent < data.size()) {
        if (!WaitFor(m_fd, POLLOUT, m_timeoutMs)) throw SocketException("timed out sending");
        const ssize_t n = ::send(m_fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            throw SocketException(std::string("send: ") + std::strerror(errno));
        }
        sent += static_cast<size_t>(n);
    }
}

SocketServer::SocketServer(int port, int backlog, int /*type*/) {
    if (port < 0 || port > 65535) throw SocketException("port out of range");
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) throw SocketException(std::string("socket: ") + std::strerror(errno));
    const int yes = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_fd, backlog < 1 ? 1 : backlog) != 0) {
        const std::string error = std::strerror(errno);
        Close();
        throw SocketException("cannot listen on port " + std::to_string(port) + ": " + error);
    }
    socklen_t length = sizeof address;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
}

Socket* SocketServer::Accept(const std::atomic<bool>* stop) {
    for (;;) {
        if (m_fd < 0) return nullptr;
        if (stop && stop->load()) return nullptr;
        if (!WaitFor(m_fd, POLLIN, 200)) continue;
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) {
            auto* socket = new Socket(fd);
            socket->SetTimeoutMs(m_timeoutMs);
            return socket;
        }
        if (errno == EINTR || errno == EAGAIN || errno == ECONNABORTED) continue;
        throw SocketException(std::string("accept: ") + std::strerror(errno));
    }
}

SocketClient::SocketClient(const std::string& host, int port, int timeoutMs) {
    CString error;
    m_fd = ConnectTcp(host, port, timeoutMs, error);
    if (m_fd < 0) throw SocketException(std::string("cannot connect: ") + error.c_str());
    m_timeoutMs = timeoutMs;
}
