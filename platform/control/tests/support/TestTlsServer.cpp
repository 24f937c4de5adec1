#include "platform/control/tests/support/TestTlsServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gnutls/gnutls.h>
#include <gnutls/x509.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "platform/control/HttpReply.h"

namespace nettest {
namespace {

constexpr int kServerWaitMs = 15000;       // each wait of the server for the client (a loaded machine)
constexpr size_t kMaxRequest = 64u << 20;  // a request larger than this is cut off

void Check(int rc, const char* what) {
    if (rc < 0) throw std::runtime_error(std::string(what) + ": " + gnutls_strerror(rc));
}

struct KeyAndCert {
    gnutls_x509_privkey_t key = nullptr;
    gnutls_x509_crt_t crt = nullptr;
};

// An authority when `issuer` is null and `selfSignedLeaf` is false; else a
// server certificate, signed by `issuer` or (selfSignedLeaf) by itself.
KeyAndCert MakeCertificate(const char* commonName, const KeyAndCert* issuer, time_t notBefore, time_t notAfter,
                           const std::vector<std::string>& dnsNames, bool withAddresses, unsigned serial,
                           gnutls_digest_algorithm_t digest = GNUTLS_DIG_SHA256, bool selfSignedLeaf = false) {
    KeyAndCert kc;
    Check(gnutls_x509_privkey_init(&kc.key), "key init");
    Check(gnutls_x509_privkey_generate(kc.key, GNUTLS_PK_ECDSA, GNUTLS_CURVE_TO_BITS(GNUTLS_ECC_CURVE_SECP256R1), 0),
          "key generation");
    Check(gnutls_x509_crt_init(&kc.crt), "certificate init");
    Check(gnutls_x509_crt_set_version(kc.crt, 3), "version");
    unsigned char serialBytes[4] = {static_cast<unsigned char>(serial >> 24), static_cast<unsigned char>(serial >> 16),
                                    static_cast<unsigned char>(serial >> 8), static_cast<unsigned char>(serial)};
    Check(gnutls_x509_crt_set_serial(kc.crt, serialBytes, sizeof serialBytes), "serial");
    Check(gnutls_x509_crt_set_activation_time(kc.crt, notBefore), "activation");
    Check(gnutls_x509_crt_set_expiration_time(kc.crt, notAfter), "expiration");
    Check(gnutls_x509_crt_set_dn_by_oid(kc.crt, GNUTLS_OID_X520_COMMON_NAME, 0, commonName, std::strlen(commonName)), "name");
    Check(gnutls_x509_crt_set_key(kc.crt, kc.key), "public key");
    unsigned char id[64];
    size_t idSize = sizeof id;
    Check(gnutls_x509_crt_get_key_id(kc.crt, 0, id, &idSize), "key id");
    Check(gnutls_x509_crt_set_subject_key_id(kc.crt, id, idSize), "subject key id");
    if (!issuer && !selfSignedLeaf) {
        Check(gnutls_x509_crt_set_basic_constraints(kc.crt, 1, -1), "constraints");
        Check(gnutls_x509_crt_set_key_usage(kc.crt, GNUTLS_KEY_KEY_CERT_SIGN | GNUTLS_KEY_CRL_SIGN), "usage");
    } else {
        Check(gnutls_x509_crt_set_basic_constraints(kc.crt, 0, -1), "constraints");
        Check(gnutls_x509_crt_set_key_usage(kc.crt, GNUTLS_KEY_DIGITAL_SIGNATURE), "usage");
        Check(gnutls_x509_crt_set_key_purpose_oid(kc.crt, GNUTLS_KP_TLS_WWW_SERVER, 0), "purpose");
        for (const std::string& name : dnsNames)
            Check(gnutls_x509_crt_set_subject_alt_name(kc.crt, GNUTLS_SAN_DNSNAME, name.data(),
                                                       static_cast<unsigned>(name.size()), GNUTLS_FSAN_APPEND),
                  "DNS name");
        if (withAddresses) {
            unsigned char v4[4];
            unsigned char v6[16];
            inet_pton(AF_INET, "127.0.0.1", v4);
            inet_pton(AF_INET6, "::1", v6);
            Check(gnutls_x509_crt_set_subject_alt_name(kc.crt, GNUTLS_SAN_IPADDRESS, v4, sizeof v4, GNUTLS_FSAN_APPEND), "IPv4");
            Check(gnutls_x509_crt_set_subject_alt_name(kc.crt, GNUTLS_SAN_IPADDRESS, v6, sizeof v6, GNUTLS_FSAN_APPEND), "IPv6");
        }
        if (issuer) {
            unsigned char issuerId[64];
            size_t issuerIdSize = sizeof issuerId;
            unsigned critical = 0;
            Check(gnutls_x509_crt_get_subject_key_id(issuer->crt, issuerId, &issuerIdSize, &critical), "issuer key id");
            Check(gnutls_x509_crt_set_authority_key_id(kc.crt, issuerId, issuerIdSize), "authority key id");
        }
    }
    const KeyAndCert& signer = issuer ? *issuer : kc;
    Check(gnutls_x509_crt_sign2(kc.crt, signer.crt, signer.key, digest, 0), "signature");
    return kc;
}

// The certificates of every server of the process, made on first use and
// kept to the end of the process.
struct TestPki {
    KeyAndCert authority, otherAuthority;
    static constexpr int kLeaves = 7;  // one per Leaf, in its order
    gnutls_certificate_credentials_t credentials[kLeaves] = {};
    std::string authorityFile;

    TestPki() {
        const time_t now = std::time(nullptr);
        const time_t day = 24 * 3600;
        authority = MakeCertificate("Pennywhistle Test Authority", nullptr, now - 30 * day, now + 30 * day, {}, false, 1);
        otherAuthority = MakeCertificate("Untrusted Test Authority", nullptr, now - 30 * day, now + 30 * day, {}, false, 2);
        const KeyAndCert leaves[kLeaves] = {
            MakeCertificate("localhost", &authority, now - day, now + 10 * day, {"localhost"}, true, 10),
            MakeCertificate("localhost", &otherAuthority, now - day, now + 10 * day, {"localhost"}, true, 11),
            MakeCertificate("other.invalid", &authority, now - day, now + 10 * day, {"other.invalid"}, false, 12),
            MakeCertificate("localhost", &authority, now - 20 * day, now - day, {"localhost"}, true, 13),
            MakeCertificate("localhost", &authority, now + day, now + 10 * day, {"localhost"}, true, 14),
            MakeCertificate("localhost", nullptr, now - day, now + 10 * day, {"localhost"}, true, 15, GNUTLS_DIG_SHA256, true),
            MakeCertificate("localhost", &authority, now - day, now + 10 * day, {"localhost"}, true, 16, GNUTLS_DIG_SHA1),
        };
        for (int i = 0; i < kLeaves; ++i) {
            Check(gnutls_certificate_allocate_credentials(&credentials[i]), "server credentials");
            gnutls_x509_crt_t chain[1] = {leaves[i].crt};
            Check(gnutls_certificate_set_x509_key(credentials[i], chain, 1, leaves[i].key), "server key");
        }
        for (const KeyAndCert& leaf : leaves) Free(leaf);  // the credentials hold copies
        gnutls_datum_t pem{};
        Check(gnutls_x509_crt_export2(authority.crt, GNUTLS_X509_FMT_PEM, &pem), "export");
        char path[] = "/tmp/pw-test-authority-XXXXXX";
        const int fd = mkstemp(path);
        if (fd < 0) throw std::runtime_error("cannot write the test authority file");
        const ssize_t written = write(fd, pem.data, pem.size);
        close(fd);
        gnutls_free(pem.data);
        if (written != static_cast<ssize_t>(pem.size)) throw std::runtime_error("cannot write the test authority file");
        authorityFile = path;
    }
    ~TestPki() {
        std::remove(authorityFile.c_str());
        for (gnutls_certificate_credentials_t c : credentials) gnutls_certificate_free_credentials(c);
        Free(authority);
        Free(otherAuthority);
    }
    static void Free(const KeyAndCert& kc) {
        gnutls_x509_crt_deinit(kc.crt);
        gnutls_x509_privkey_deinit(kc.key);
    }
};

TestPki& Pki() {
    static TestPki pki;
    return pki;
}

std::string StatusLine(int status) {
    const char* reason = status == 200 ? "OK" : status == 500 ? "Internal Server Error" : status == 404 ? "Not Found" : "Status";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
}

bool EqualsNoCase(const std::string& a, const std::string& b) { return HttpNameEquals(a, b); }

// One accepted connection, plain or TLS, with bounded waits.
class ServerConnection {
public:
    ServerConnection(int fd, gnutls_session_t session) : m_fd(fd), m_session(session) {}
    long Receive(char* buffer, size_t size) {
        if (m_session) {
            ssize_t n;
            do {
                n = gnutls_record_recv(m_session, buffer, size);
            } while (n == GNUTLS_E_INTERRUPTED || n == GNUTLS_E_AGAIN);
            return n < 0 ? -1 : static_cast<long>(n);
        }
        pollfd p{m_fd, POLLIN, 0};
        if (poll(&p, 1, kServerWaitMs) <= 0) return -1;
        return static_cast<long>(recv(m_fd, buffer, size, 0));
    }
    void Send(const char* data, size_t size) {
        while (size > 0) {
            const ssize_t n = m_session ? gnutls_record_send(m_session, data, size) : send(m_fd, data, size, MSG_NOSIGNAL);
            if (n == GNUTLS_E_INTERRUPTED || n == GNUTLS_E_AGAIN) continue;
            if (n <= 0) return;
            data += n;
            size -= static_cast<size_t>(n);
        }
    }

private:
    int m_fd;
    gnutls_session_t m_session;
};

}  // namespace

// ------------------------------------------------------------------ replies

Reply Reply::WithLength(int status, const std::string& body, const std::string& extraHeaders) {
    Reply r;
    r.bytes = StatusLine(status) + "Content-Type: text/xml\r\n" + extraHeaders +
              "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    return r;
}

Reply Reply::Chunked(int status, const std::string& body, size_t chunkSize) {
    Reply r;
    r.bytes = StatusLine(status) + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    char size[32];
    for (size_t at = 0; at < body.size(); at += chunkSize) {
        const std::string piece = body.substr(at, chunkSize);
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        r.bytes += size + piece + "\r\n";
    }
    r.bytes += "0\r\n\r\n";
    return r;
}

Reply Reply::UntilClose(int status, const std::string& body) {
    Reply r;
    r.bytes = StatusLine(status) + "Connection: close\r\n\r\n" + body;
    return r;
}

Reply Reply::CloseBeforeReply() {
    Reply r;
    r.sendOnly = 0;
    return r;
}

Reply Reply::CutMidBody(int status, const std::string& body) {
    Reply r = WithLength(status, body);
    r.sendOnly = r.bytes.size() - body.size() + body.size() / 2;
    return r;
}

Reply Reply::Raw(const std::string& bytes) {
    Reply r;
    r.bytes = bytes;
    return r;
}

std::string RecordedRequest::Header(const std::string& name) const {
    std::string value;
    for (const auto& [n, v] : headers)
        if (EqualsNoCase(n, name)) value = v;
    return value;
}

bool RecordedRequest::HasHeader(const std::string& name) const {
    for (const auto& h : headers)
        if (EqualsNoCase(h.first, name)) return true;
    return false;
}

// ------------------------------------------------------------------- server

TestTlsServer::TestTlsServer(ServerOptions options) : m_options(options) {
    if (m_options.tls) Pki();
}

TestTlsServer::~TestTlsServer() { Stop(); }

void TestTlsServer::Script(Reply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.push_back(std::move(reply));
}

void TestTlsServer::SetDefaultReply(Reply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_default = std::move(reply);
}

Reply TestTlsServer::NextReply() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_script.empty()) return m_default;
    Reply r = std::move(m_script.front());
    m_script.pop_front();
    return r;
}

bool TestTlsServer::Start() {
    if (pipe2(m_stopPipe, O_CLOEXEC) != 0) return false;
    m_listen = socket(m_options.ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) return false;
    sockaddr_storage addr{};
    socklen_t len;
    if (m_options.ipv6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&addr);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_loopback;
        len = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&addr);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        len = sizeof *a;
    }
    if (bind(m_listen, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(m_listen, 16) != 0) return false;
    if (getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return false;
    m_port = ntohs(m_options.ipv6 ? reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port
                                  : reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    m_thread = std::thread([this] { Run(); });
    return true;
}

void TestTlsServer::Stop() {
    if (m_stopPipe[1] >= 0) {
        const char c = 'x';
        (void)!write(m_stopPipe[1], &c, 1);
    }
    if (m_thread.joinable()) m_thread.join();
    for (int* fd : {&m_listen, &m_stopPipe[0], &m_stopPipe[1]})
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
}

std::string TestTlsServer::HostPort() const {
    return (m_options.ipv6 ? "[::1]:" : "127.0.0.1:") + std::to_string(m_port);
}

std::string TestTlsServer::LocalhostPort() const { return "localhost:" + std::to_string(m_port); }

std::vector<RecordedRequest> TestTlsServer::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

bool TestTlsServer::WaitForConnections(int count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_handled.load() >= count; });
}

bool TestTlsServer::Wait(int ms) {
    pollfd p{m_stopPipe[0], POLLIN, 0};
    return poll(&p, 1, ms) == 0;
}

void TestTlsServer::Run() {
    while (true) {
        pollfd p[2] = {{m_listen, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        if (poll(p, 2, -1) < 0) continue;
        if (p[1].revents) return;
        const int fd = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        ++m_connections;
        Serve(fd);
        close(fd);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_handled;
        }
        m_changed.notify_all();
    }
}

void TestTlsServer::Serve(int fd) {
    timeval tv{kServerWaitMs / 1000, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    gnutls_session_t session = nullptr;
    if (m_options.tls) {
        gnutls_init(&session, GNUTLS_SERVER);
        // The old versions are named outright, so the server offers them
        // even where the usual priority leaves them out.
        const char* priority = m_options.versions == TlsVersions::Tls10Only   ? "NORMAL:-VERS-ALL:+VERS-TLS1.0:+SIGN-ALL"
                               : m_options.versions == TlsVersions::Tls11Only ? "NORMAL:-VERS-ALL:+VERS-TLS1.1:+SIGN-ALL"
                                                                              : "NORMAL";
        if (gnutls_priority_set_direct(session, priority, nullptr) < 0) {
            gnutls_deinit(session);
            return;
        }
        gnutls_credentials_set(session, GNUTLS_CRD_CERTIFICATE, Pki().credentials[static_cast<int>(m_options.leaf)]);
        gnutls_transport_set_int(session, fd);
        gnutls_handshake_set_timeout(session, kServerWaitMs);
        gnutls_record_set_timeout(session, kServerWaitMs);
        int rc;
        do {
            rc = gnutls_handshake(session);
        } while (rc < 0 && gnutls_error_is_fatal(rc) == 0 && rc != GNUTLS_E_TIMEDOUT && rc != GNUTLS_E_AGAIN);
        if (rc < 0) {
            gnutls_deinit(session);
            return;
        }
    }
    ++m_handshakes;
    ServerConnection conn(fd, session);
    Reply reply = NextReply();

    if (reply.readRequest) {
        RecordedRequest request;
        if (session) {
            char name[256];
            size_t nameSize = sizeof name;
            unsigned type = 0;
            if (gnutls_server_name_get(session, name, &nameSize, &type, 0) == 0 && type == GNUTLS_NAME_DNS)
                request.serverName.assign(name, strnlen(name, sizeof name));
        }
        size_t headEnd = std::string::npos;
        size_t bodyLength = 0;
        char buffer[16384];
        while (request.raw.size() < kMaxRequest) {
            if (headEnd != std::string::npos && request.raw.size() >= headEnd + 4 + bodyLength) break;
            const long n = conn.Receive(buffer, sizeof buffer);
            if (n <= 0) break;
            m_appBytes += static_cast<size_t>(n);
            request.raw.append(buffer, static_cast<size_t>(n));
            if (headEnd == std::string::npos && (headEnd = request.raw.find("\r\n\r\n")) != std::string::npos) {
                const std::string head = request.raw.substr(0, headEnd);
                size_t pos = head.find("\r\n");
                const std::string first = head.substr(0, pos);
                const size_t a = first.find(' '), b = first.rfind(' ');
                if (a != std::string::npos && b > a) {
                    request.method = first.substr(0, a);
                    request.target = first.substr(a + 1, b - a - 1);
                    request.version = first.substr(b + 1);
                }
                while (pos != std::string::npos && pos < head.size()) {
                    const size_t next = head.find("\r\n", pos + 2);
                    const std::string line = head.substr(pos + 2, next == std::string::npos ? std::string::npos : next - pos - 2);
                    const size_t colon = line.find(':');
                    if (colon != std::string::npos)
                        request.headers.emplace_back(std::string(TrimHttpBlanks(line.substr(0, colon))),
                                                     std::string(TrimHttpBlanks(std::string_view(line).substr(colon + 1))));
                    pos = next;
                }
                const std::string length = request.Header("Content-Length");
                bodyLength = length.empty() ? 0 : std::strtoull(length.c_str(), nullptr, 10);
            }
        }
        if (headEnd != std::string::npos) request.body = request.raw.substr(headEnd + 4);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(std::move(request));
    }

    if (reply.delayMs == 0 || Wait(reply.delayMs)) {
        conn.Send(reply.bytes.data(), std::min(reply.sendOnly, reply.bytes.size()));
        if (session && reply.closeNotify) gnutls_bye(session, GNUTLS_SHUT_WR);
        shutdown(fd, SHUT_WR);
        // Let the client read everything before the socket goes (a close with
        // unread bytes would reset the connection).
        char drain[4096];
        pollfd p{fd, POLLIN, 0};
        for (int i = 0; i < 64 && poll(&p, 1, 1000) > 0 && recv(fd, drain, sizeof drain, 0) > 0; ++i) {
        }
    }
    if (session) gnutls_deinit(session);
}

std::string TestAuthorityFile() { return Pki().authorityFile; }

ScopedTestTrust::ScopedTestTrust(int timeoutMs) : m_previousFile(GetTlsTrustFile()), m_previousTimeouts(GetNetTimeouts()) {
    SetTlsTrustFile(CString(TestAuthorityFile()));
    SetNetTimeouts(NetTimeouts{timeoutMs, timeoutMs, timeoutMs});
}

ScopedTestTrust::~ScopedTestTrust() {
    SetTlsTrustFile(m_previousFile);
    SetNetTimeouts(m_previousTimeouts);
}

}  // namespace nettest
