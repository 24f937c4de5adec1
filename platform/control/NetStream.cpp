#include "platform/control/NetStream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <gnutls/x509.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/control/HttpReply.h"

namespace {

std::mutex g_settingsMutex;
NetTimeouts g_timeouts;
std::string g_trustFile;

CString Text(const std::string& s) { return CString(s); }

std::string Errno(int code) { return std::strerror(code); }

void SetIoTimeouts(int fd, int ms) {
    timeval tv{};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Connects one address within the timeout; the socket or -1 (errno-like code in `code`).
int ConnectOne(const addrinfo* ai, int timeoutMs, int& code) {
    const int fd = socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, ai->ai_protocol);
    if (fd < 0) {
        code = errno;
        return -1;
    }
    if (connect(fd, ai->ai_addr, ai->ai_addrlen) != 0) {
        if (errno != EINPROGRESS) {
            code = errno;
            close(fd);
            return -1;
        }
        pollfd p{fd, POLLOUT, 0};
        int r;
        do {
            r = poll(&p, 1, timeoutMs);
        } while (r < 0 && errno == EINTR);
        if (r == 0) {
            code = ETIMEDOUT;
            close(fd);
            return -1;
        }
        int soError = 0;
        socklen_t len = sizeof soError;
        if (r < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0 || soError != 0) {
            code = r < 0 ? errno : (soError ? soError : ECONNREFUSED);
            close(fd);
            return -1;
        }
    }
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

bool IsAddressLiteral(const std::string& host) {
    unsigned char buf[sizeof(in6_addr)];
    return inet_pton(AF_INET, host.c_str(), buf) == 1 || inet_pton(AF_INET6, host.c_str(), buf) == 1;
}

// Writes with MSG_NOSIGNAL so a server that went away never raises SIGPIPE.
ssize_t PushNoSignal(gnutls_transport_ptr_t ptr, const giovec_t* iov, int count) {
    msghdr msg{};
    msg.msg_iov = reinterpret_cast<iovec*>(const_cast<giovec_t*>(iov));
    msg.msg_iovlen = static_cast<size_t>(count);
    return sendmsg(static_cast<int>(reinterpret_cast<intptr_t>(ptr)), &msg, MSG_NOSIGNAL);
}

struct TrustEntry {
    gnutls_certificate_credentials_t credentials = nullptr;
    std::string error;
};

}  // namespace

NetTimeouts GetNetTimeouts() {
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    return g_timeouts;
}

void SetNetTimeouts(const NetTimeouts& timeouts) {
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    g_timeouts = timeouts;
}

void SetTlsTrustFile(const CString& path) {
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    g_trustFile = path.ToUtf8();
}

CString GetTlsTrustFile() {
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    return CString::FromUtf8(g_trustFile);
}

bool SplitHostPort(const char* text, int defaultPort, std::string& host, int& port) {
    const std::string s = text ? text : "";
    std::string portText;
    if (!s.empty() && s[0] == '[') {
        const size_t close = s.find(']');
        if (close == std::string::npos) return false;
        host = s.substr(1, close - 1);
        const std::string rest = s.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') return false;
            portText = rest.substr(1);
            if (portText.empty()) return false;
        }
    } else {
        const size_t colon = s.find(':');
        if (colon != std::string::npos && s.find(':', colon + 1) != std::string::npos) {
            host = s;  // a bare IPv6 address
        } else {
            host = s.substr(0, colon);
            if (colon != std::string::npos) {
                portText = s.substr(colon + 1);
                if (portText.empty()) return false;
            }
        }
    }
    if (host.empty()) return false;
    port = defaultPort;
    if (!portText.empty()) {
        if (portText.size() > 5) return false;
        int value = 0;
        for (char c : portText) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        port = value;
    }
    return port >= 1 && port <= 65535;
}

int ConnectTcp(const std::string& host, int port, int timeoutMs, CString& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    const std::string service = std::to_string(port);
    const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    if (rc != 0) {
        error = Text("cannot find the address of " + host + " (" + gai_strerror(rc) + ")");
        return -1;
    }
    int code = 0;
    const int fd = ConnectFirstAnswering(list, timeoutMs, code);
    freeaddrinfo(list);
    if (fd < 0) error = Text("cannot connect to " + host + ":" + service + " (" + Errno(code) + ")");
    return fd;
}

int ConnectFirstAnswering(const addrinfo* list, int timeoutMs, int& code) {
    code = EHOSTUNREACH;
    int fd = -1;
    for (const addrinfo* ai = list; ai && fd < 0; ai = ai->ai_next) fd = ConnectOne(ai, timeoutMs, code);
    return fd;
}

gnutls_certificate_credentials_t GetTlsTrustCredentials(CString& error) {
    static std::mutex mutex;
    // Kept for the life of the process (never destroyed, so sessions that
    // run while the process ends still find their credentials).
    static auto& cache = *new std::map<std::string, TrustEntry>;
    const std::string file = GetTlsTrustFile().ToUtf8();
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(file);
    if (it == cache.end()) {
        TrustEntry entry;
        gnutls_certificate_credentials_t cred = nullptr;
        if (gnutls_certificate_allocate_credentials(&cred) < 0) {
            entry.error = "the TLS library could not allocate its credentials";
        } else {
            const int system = gnutls_certificate_set_x509_system_trust(cred);
            int extra = 0;
            if (!file.empty()) {
                extra = gnutls_certificate_set_x509_trust_file(cred, file.c_str(), GNUTLS_X509_FMT_PEM);
                if (extra <= 0) entry.error = "the certificate authority file " + file + " (TLSCAFILE) holds no readable certificate";
            }
            if (entry.error.empty() && system <= 0 && extra <= 0)
                entry.error = "no trusted certificate authority is installed on this computer";
            if (entry.error.empty()) {
                entry.credentials = cred;
            } else {
                gnutls_certificate_free_credentials(cred);
            }
        }
        it = cache.emplace(file, entry).first;
    }
    if (!it->second.credentials) error = Text(it->second.error);
    return it->second.credentials;
}

int StartVerifiedTlsSession(gnutls_session_t& session, int fd, const std::string& host, const NetTimeouts& timeouts,
                            CString& error) {
    session = nullptr;
    gnutls_certificate_credentials_t cred = GetTlsTrustCredentials(error);
    if (!cred) return GNUTLS_E_CERTIFICATE_ERROR;
    int rc = gnutls_init(&session, GNUTLS_CLIENT);
    if (rc < 0) {
        session = nullptr;
        error = gnutls_strerror(rc);
        return rc;
    }
    // No anonymous suite and nothing older than TLS 1.2; only certificate
    // credentials are attached.
    const char* failedAt = nullptr;
    rc = gnutls_priority_set_direct(session, kTlsClientPriority, &failedAt);
    if (rc >= 0) rc = gnutls_credentials_set(session, GNUTLS_CRD_CERTIFICATE, cred);
    if (rc >= 0 && !IsAddressLiteral(host)) rc = gnutls_server_name_set(session, GNUTLS_NAME_DNS, host.data(), host.size());
    if (rc < 0) {
        error = gnutls_strerror(rc);
        gnutls_deinit(session);
        session = nullptr;
        return rc;
    }
    // The handshake fails unless the chain leads to a trusted authority, is
    // in date, and names `host` (a DNS name, or an address in the
    // certificate's IP entries).
    gnutls_session_set_verify_cert(session, host.c_str(), 0);
    gnutls_transport_set_int(session, fd);
    gnutls_transport_set_vec_push_function(session, PushNoSignal);
    gnutls_handshake_set_timeout(session, static_cast<unsigned>(timeouts.handshakeMs));
    gnutls_record_set_timeout(session, static_cast<unsigned>(timeouts.ioMs));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeouts.handshakeMs);
    do {
        rc = gnutls_handshake(session);
    } while (rc < 0 && gnutls_error_is_fatal(rc) == 0 && std::chrono::steady_clock::now() < deadline);
    if (rc < 0) {
        if (rc == GNUTLS_E_CERTIFICATE_VERIFICATION_ERROR) {
            gnutls_datum_t out{};
            const unsigned status = gnutls_session_get_verify_cert_status(session);
            if (gnutls_certificate_verification_status_print(status, GNUTLS_CRT_X509, &out, 0) >= 0) {
                error = Text(std::string("the server's certificate was refused: ") +
                             std::string(reinterpret_cast<const char*>(out.data), out.size));
                gnutls_free(out.data);
            } else {
                error = "the server's certificate was refused";
            }
        } else if (rc == GNUTLS_E_TIMEDOUT || gnutls_error_is_fatal(rc) == 0) {
            error = "the secure connection timed out";
            rc = GNUTLS_E_TIMEDOUT;
        } else {
            error = Text(std::string("the secure connection failed: ") + gnutls_strerror(rc));
        }
        gnutls_deinit(session);
        session = nullptr;
    }
    return rc;
}

bool NetStream::OpenPlain(const std::string& host, int port, const NetTimeouts& timeouts, CString& error) {
    Close();
    m_timeouts = timeouts;
    m_fd = ConnectTcp(host, port, timeouts.connectMs, error);
    if (m_fd < 0) return false;
    SetIoTimeouts(m_fd, timeouts.ioMs);
    return true;
}

bool NetStream::OpenTls(const std::string& host, int port, const NetTimeouts& timeouts, CString& error) {
    if (!OpenPlain(host, port, timeouts, error)) return false;
    if (StartVerifiedTlsSession(m_session, m_fd, host, timeouts, error) < 0) {
        Close();
        return false;
    }
    return true;
}

bool NetStream::SendAll(const void* data, size_t size, CString& error) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n;
        if (m_session) {
            n = gnutls_record_send(m_session, p, size);
            if (n == GNUTLS_E_INTERRUPTED) continue;
            if (n < 0) {
                error = n == GNUTLS_E_AGAIN ? CString("sending to the server timed out")
                                            : Text(std::string("sending to the server failed: ") + gnutls_strerror(static_cast<int>(n)));
                return false;
            }
        } else {
            n = send(m_fd, p, size, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = (errno == EAGAIN || errno == EWOULDBLOCK) ? CString("sending to the server timed out")
                                                                 : Text("sending to the server failed: " + Errno(errno));
                return false;
            }
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

long NetStream::Receive(void* buffer, size_t size, bool& clean, CString& error) {
    clean = true;
    if (m_fd < 0) {
        error = "the connection is closed";
        return -1;
    }
    while (true) {
        if (m_session) {
            const ssize_t n = gnutls_record_recv(m_session, buffer, size);
            if (n >= 0) return static_cast<long>(n);
            if (n == GNUTLS_E_INTERRUPTED) continue;
            if (n == GNUTLS_E_PREMATURE_TERMINATION) {
                clean = false;  // closed without the closing alert
                return 0;
            }
            error = (n == GNUTLS_E_TIMEDOUT || n == GNUTLS_E_AGAIN)
                        ? CString("the server did not answer in time")
                        : Text(std::string("reading the reply failed: ") + gnutls_strerror(static_cast<int>(n)));
            return -1;
        }
        pollfd p{m_fd, POLLIN, 0};
        const int r = poll(&p, 1, m_timeouts.ioMs);
        if (r < 0 && errno == EINTR) continue;
        if (r == 0) {
            error = "the server did not answer in time";
            return -1;
        }
        const ssize_t n = recv(m_fd, buffer, size, 0);
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR) continue;
        error = (errno == EAGAIN || errno == EWOULDBLOCK) ? CString("the server did not answer in time")
                                                         : Text("reading the reply failed: " + Errno(errno));
        return -1;
    }
}

void NetStream::Close() {
    if (m_session) {
        gnutls_deinit(m_session);
        m_session = nullptr;
    }
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
}

bool ExchangeHttp(NetStream& stream, const std::string& request, HttpReplyParser& parser, CString& error) {
    if (!stream.SendAll(request.data(), request.size(), error)) return false;
    char buffer[16384];
    while (!parser.IsComplete()) {
        bool clean = true;
        const long n = stream.Receive(buffer, sizeof buffer, clean, error);
        if (n < 0) return false;
        if (n == 0) {
            if (!parser.Finish(clean)) {
                error = CString(parser.Error());
                return false;
            }
            break;
        }
        if (!parser.Feed(buffer, static_cast<size_t>(n))) {
            error = CString(parser.Error());
            return false;
        }
    }
    return true;
}
