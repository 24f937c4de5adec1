#pragma once
// Connections of the program's network clients: a TCP connection to a
// host name or address (every address the resolver gives is tried in
// turn), optionally wrapped in TLS. TLS always verifies the server's
// certificate chain against the system's trusted authorities (plus the
// authority file of the TLSCAFILE setting) and the host name; anonymous
// suites are never offered, and no application byte is sent before the
// check has passed. Connect, handshake and every read and write are
// bounded by the timeouts below. Nothing here writes to a log.

#include <gnutls/gnutls.h>

#include <string>

#include "platform/mfc/CString.h"

struct NetTimeouts {
    int connectMs = 15000;    // per address tried
    int handshakeMs = 30000;  // TLS handshake
    int ioMs = 60000;         // each wait for the server to send or take bytes
};

// Process-wide timeouts for new connections (tests shorten them).
NetTimeouts GetNetTimeouts();
void SetNetTimeouts(const NetTimeouts& timeouts);

// Extra trusted certificate authorities (PEM file) on top of the system
// store: the TLSCAFILE setting. Empty: the system store alone.
void SetTlsTrustFile(const CString& path);
CString GetTlsTrustFile();

// "host", "host:port", "[v6]" or "[v6]:port". False for an empty host or a
// port that is not 1-65535.
bool SplitHostPort(const char* text, int defaultPort, std::string& host, int& port);

// Connects to the first address of `host` that answers; -1 with `error`
// set when none does. The socket is blocking, with close-on-exec.
int ConnectTcp(const std::string& host, int port, int timeoutMs, CString& error);
// The same over a resolved list: the first address that accepts, else -1
// (`code` holds the last address's errno value).
struct addrinfo;
int ConnectFirstAnswering(const addrinfo* list, int timeoutMs, int& code);

// The shared trust credentials (system store + trust file), loaded once
// per trust file. Null with `error` set when they cannot be loaded.
gnutls_certificate_credentials_t GetTlsTrustCredentials(CString& error);

// The one protocol setting of every client: GnuTLS's usual suites (no
// anonymous ones) over TLS 1.3 or 1.2 only; a server that offers nothing
// newer than TLS 1.1 is refused in the handshake, before any request byte.
inline constexpr const char* kTlsClientPriority = "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2";

// Starts a verified client session on a connected socket: priority
// kTlsClientPriority, the trust credentials, the server name (SNI) when `host` is a
// name, certificate and host-name verification, the timeouts. Runs the
// handshake. 0, or the negative GnuTLS code (the session is then freed).
int StartVerifiedTlsSession(gnutls_session_t& session, int fd, const std::string& host, const NetTimeouts& timeouts,
                            CString& error);

// One connection, plain or TLS.
class NetStream {
public:
    NetStream() = default;
    ~NetStream() { Close(); }
    NetStream(const NetStream&) = delete;
    NetStream& operator=(const NetStream&) = delete;

    bool OpenPlain(const std::string& host, int port, const NetTimeouts& timeouts, CString& error);
    bool OpenTls(const std::string& host, int port, const NetTimeouts& timeouts, CString& error);
    bool IsOpen() const { return m_fd >= 0; }
    // Sends every byte or fails.
    bool SendAll(const void* data, size_t size, CString& error);
    // Bytes read (> 0); 0 when the server closed; -1 on an error or timeout.
    // `clean` tells whether a TLS close came with the closing alert.
    long Receive(void* buffer, size_t size, bool& clean, CString& error);
    void Close();

private:
    int m_fd = -1;
    gnutls_session_t m_session = nullptr;
    NetTimeouts m_timeouts;
};

// Sends a request on `stream` and reads the reply into `parser` until it is
// complete, the server closes or a read fails. False with `error` set
// unless a complete reply arrived.
class HttpReplyParser;
bool ExchangeHttp(NetStream& stream, const std::string& request, HttpReplyParser& parser, CString& error);
