#pragma once
// A scripted HTTPS (or plain HTTP) server for tests of the network clients.
// It listens on 127.0.0.1 or ::1 at a port the system picks, answers each
// connection with the next scripted reply and records every request. Its
// certificates are made at run time: a test authority (trusted once a test
// calls TrustTestAuthority), a leaf for localhost, 127.0.0.1 and ::1, and
// leaves that must be refused: one from a second, untrusted authority, one
// for another host name, one that has expired, one not valid yet, one
// signed by itself and one signed with SHA-1. The server can also be held
// to an old protocol version (TLS 1.0 or 1.1 only).
//
//     nettest::TestTlsServer server;
//     server.Script(nettest::Reply::WithLength(200, "<ok/>"));
//     ASSERT_TRUE(server.Start());
//     nettest::ScopedTestTrust trust;  // the clients trust the test authority
//     client.Connect(server.HostPort().c_str());
//
// Every wait of the server is bounded; the destructor stops it.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/control/NetStream.h"

namespace nettest {

// The certificate the server shows.
enum class Leaf { Trusted, UntrustedAuthority, WrongHost, Expired, NotYetValid, SelfSigned, Sha1Signed };

// The protocol versions the server offers.
enum class TlsVersions { Usual, Tls10Only, Tls11Only };

// What the server does after it has read a request.
struct Reply {
    std::string bytes;           // the reply as sent on the wire
    int delayMs = 0;             // wait before sending anything
    size_t sendOnly = std::string::npos;  // close after this many bytes
    bool closeNotify = true;     // TLS: send the closing alert before closing
    bool readRequest = true;     // false: reply without reading a request

    static Reply WithLength(int status, const std::string& body, const std::string& extraHeaders = "");
    static Reply Chunked(int status, const std::string& body, size_t chunkSize = 7);
    // No length: the body runs until the server closes.
    static Reply UntilClose(int status, const std::string& body);
    static Reply CloseBeforeReply();
    // Declares the whole body's length, sends half of it and closes.
    static Reply CutMidBody(int status, const std::string& body);
    static Reply Raw(const std::string& bytes);
    Reply& After(int ms) {
        delayMs = ms;
        return *this;
    }
    Reply& WithoutCloseNotify() {
        closeNotify = false;
        return *this;
    }
};

struct RecordedRequest {
    std::string method, target, version;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string raw;  // every byte received on the connection
    std::string serverName;  // the name the client asked for in the handshake (SNI), "" for none
    // The last value of a header (case-insensitive name); "" when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

struct ServerOptions {
    bool tls = true;
    Leaf leaf = Leaf::Trusted;
    bool ipv6 = false;  // listen on ::1 instead of 127.0.0.1
    TlsVersions versions = TlsVersions::Usual;
};

class TestTlsServer {
public:
    explicit TestTlsServer(ServerOptions options = {});
    ~TestTlsServer();
    TestTlsServer(const TestTlsServer&) = delete;
    TestTlsServer& operator=(const TestTlsServer&) = delete;

    // Replies in order; once the script is used up each connection gets
    // "200 OK" with the body "OK".
    void Script(Reply reply);
    // The reply once the script is used up (benchmarks answer many calls).
    void SetDefaultReply(Reply reply);
    bool Start();
    void Stop();

    int Port() const { return m_port; }
    // "127.0.0.1:port" or "[::1]:port".
    std::string HostPort() const;
    // "localhost:port".
    std::string LocalhostPort() const;

    std::vector<RecordedRequest> Requests() const;
    int ConnectionCount() const { return m_connections.load(); }
    int HandshakeCount() const { return m_handshakes.load(); }
    // Bytes received after a completed handshake, over every connection.
    size_t ApplicationBytes() const { return m_appBytes.load(); }
    // Waits (bounded) until `count` connections have been handled.
    bool WaitForConnections(int count, int timeoutMs = 5000) const;

private:
    void Run();
    void Serve(int fd);
    Reply NextReply();
    bool Wait(int ms);  // false when stopping

    ServerOptions m_options;
    int m_listen = -1;
    int m_stopPipe[2] = {-1, -1};
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::deque<Reply> m_script;
    Reply m_default = Reply::WithLength(200, "OK");
    std::vector<RecordedRequest> m_requests;
    std::atomic<int> m_connections{0};
    std::atomic<int> m_handshakes{0};
    std::atomic<size_t> m_appBytes{0};
    std::atomic<int> m_handled{0};
};

// PEM file of the test authority (made once per process).
std::string TestAuthorityFile();

// Makes the clients trust the test authority (SetTlsTrustFile) and shortens
// the network timeouts for the scope; restores both at the end.
class ScopedTestTrust {
public:
    explicit ScopedTestTrust(int timeoutMs = 15000);  // generous: test runs share a loaded machine
    ~ScopedTestTrust();

private:
    CString m_previousFile;
    NetTimeouts m_previousTimeouts;
};

}  // namespace nettest
