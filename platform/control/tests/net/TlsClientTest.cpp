#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>

#include <gnutls/gnutls.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/control/NetStream.h"
#include "platform/control/W3Client.h"
#include "platform/control/tests/support/TestTlsServer.h"

namespace {

using nettest::Leaf;
using nettest::Reply;
using nettest::ScopedTestTrust;
using nettest::ServerOptions;
using nettest::TestTlsServer;

const std::string kEnvelope =
    "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
    "<ret>046454286</ret></soapenv:Body></soapenv:Envelope>";

bool LocalhostHasFamily(int family) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const bool found = getaddrinfo("localhost", "443", &hints, &list) == 0 && list;
    if (list) freeaddrinfo(list);
    return found;
}

struct TransportCase {
    const char* name;
    Reply reply;
    bool received;
    int status;
    std::string body;
};

TEST(TLSW3Client, TransportTable) {
    const std::string big(100000, 'b');
    const TransportCase cases[] = {
        {"length", Reply::WithLength(200, "<ok>1</ok>"), true, 200, "<ok>1</ok>"},
        {"chunked", Reply::Chunked(200, big, 4096), true, 200, big},
        {"until close", Reply::UntilClose(200, "<ok>2</ok>"), true, 200, "<ok>2</ok>"},
        {"SOAP fault with 500", Reply::WithLength(500, "<soap:Fault>x</soap:Fault>"), true, 500, "<soap:Fault>x</soap:Fault>"},
        {"close before reply", Reply::CloseBeforeReply(), false, 0, ""},
        {"close mid-body", Reply::CutMidBody(200, big), false, 0, ""},
        {"close mid-body without the closing alert", Reply::CutMidBody(200, big).WithoutCloseNotify(), false, 0, ""},
        {"until close without the closing alert", Reply::UntilClose(200, "cut?").WithoutCloseNotify(), false, 0, ""},
        {"over the cap", Reply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 16777217\r\n\r\nxx"), false, 0, ""},
    };
    ScopedTestTrust trust;
    for (const TransportCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestTlsServer server;
        server.Script(c.reply);
        ASSERT_TRUE(server.Start());
        TLSW3Client client;
        ASSERT_TRUE(client.Connect(server.LocalhostPort().c_str())) << client.GetLastError().c_str();
        CMemoryBlock reply;
        reply.Append("stale");
        EXPECT_EQ(client.CallSoap("/ebci/pfeo/ws/services/EolService", "text/xml", CString(kEnvelope), reply, "urn:fileReturn"),
                  c.received)
            << client.GetLastError().c_str();
        if (c.received) {
            EXPECT_EQ(client.GetStatusCode(), c.status);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.GetData()), reply.GetLength()), c.body);
        } else {
            EXPECT_EQ(reply.GetLength(), 0u);
            EXPECT_FALSE(client.GetLastError().IsEmpty());
            // The failure text never repeats what was sent.
            EXPECT_EQ(client.GetLastError().str().find("046454286"), std::string::npos);
        }
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        const auto& r = requests[0];
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, "/ebci/pfeo/ws/services/EolService");
        EXPECT_EQ(r.version, "HTTP/1.1");
        EXPECT_EQ(r.Header("Host"), server.LocalhostPort());
        EXPECT_EQ(r.serverName, "localhost");
        EXPECT_EQ(r.Header("Content-Type"), "text/xml");
        EXPECT_EQ(r.Header("SOAPAction"), "\"urn:fileReturn\"");
        EXPECT_EQ(r.Header("Connection"), "close");
        EXPECT_EQ(r.Header("Content-Length"), std::to_string(kEnvelope.size()));
        EXPECT_EQ(r.body, kEnvelope);
    }
}

TEST(TLSW3Client, ReadTimeoutEndsTheWaitWithinItsBound) {
    ScopedTestTrust trust(400);
    TestTlsServer server;
    server.Script(Reply::WithLength(200, "late").After(30000));
    ASSERT_TRUE(server.Start());
    TLSW3Client client;
    ASSERT_TRUE(client.Connect(server.HostPort().c_str()));
    CMemoryBlock reply;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.CallSoap("/s", "text/xml", "<a/>", reply));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::seconds(10));  // the server would wait 30 s
    EXPECT_NE(client.GetLastError().str().find("in time"), std::string::npos) << client.GetLastError().c_str();
}

TEST(TLSW3Client, ReachesLocalhostOverIPv4AndIPv6) {
    ScopedTestTrust trust;
    for (bool ipv6 : {false, true}) {
        SCOPED_TRACE(ipv6 ? "::1" : "127.0.0.1");
        ServerOptions options;
        options.ipv6 = ipv6;
        TestTlsServer server(options);
        if (!server.Start()) {
            if (ipv6) GTEST_SKIP() << "no IPv6 loopback";
            FAIL();
        }
        server.Script(Reply::WithLength(200, "<ok/>"));
        TLSW3Client client;
        ASSERT_TRUE(client.Connect(server.HostPort().c_str())) << client.GetLastError().c_str();
        CMemoryBlock reply;
        ASSERT_TRUE(client.CallSoap("/x", "text/xml", "<a/>", reply)) << client.GetLastError().c_str();
        EXPECT_STREQ(reply.GetContent(), "<ok/>");
        EXPECT_EQ(server.Requests().at(0).Header("Host"), server.HostPort());
        EXPECT_EQ(server.Requests().at(0).serverName, "");  // no server name for an address
        // By name too, where this machine's "localhost" has an address of
        // that family (the client then tries each address in turn).
        if (LocalhostHasFamily(ipv6 ? AF_INET6 : AF_INET)) {
            server.Script(Reply::WithLength(200, "<byname/>"));
            TLSW3Client byName;
            ASSERT_TRUE(byName.Connect(server.LocalhostPort().c_str())) << byName.GetLastError().c_str();
            ASSERT_TRUE(byName.CallSoap("/x", "text/xml", "<a/>", reply)) << byName.GetLastError().c_str();
            EXPECT_STREQ(reply.GetContent(), "<byname/>");
        }
    }
}

TEST(TLSW3Client, ASecondCallConnectsAgain) {
    ScopedTestTrust trust;
    TestTlsServer server;
    server.Script(Reply::WithLength(200, "one"));
    server.Script(Reply::Chunked(200, "two"));
    ASSERT_TRUE(server.Start());
    TLSW3Client client;
    ASSERT_TRUE(client.Connect(server.HostPort().c_str()));
    CMemoryBlock reply;
    ASSERT_TRUE(client.CallSoap("/a", "text/xml", "1", reply));
    EXPECT_STREQ(reply.GetContent(), "one");
    ASSERT_TRUE(client.CallSoap("/b", "text/xml", "2", reply));
    EXPECT_STREQ(reply.GetContent(), "two");
    EXPECT_EQ(server.ConnectionCount(), 2);
}

// Both clients (SOAP and form upload) fail against the server, each
// connection ends in the handshake, and no request byte reaches it.
void ExpectRefusedBeforeAnyRequestByte(TestTlsServer& server, const std::string& expect) {
    TLSW3Client soap;
    EXPECT_FALSE(soap.Connect(server.LocalhostPort().c_str()));
    EXPECT_NE(soap.GetLastError().str().find(expect), std::string::npos) << soap.GetLastError().c_str();
    CMemoryBlock reply;
    EXPECT_FALSE(soap.CallSoap("/x", "text/xml", CString(kEnvelope), reply));
    W3Client form;
    EXPECT_FALSE(form.Connect(server.HostPort().c_str()));
    form.AddPostArgument("msg", "secret");
    EXPECT_FALSE(form.Request("/fileupload.php", W3Client::reqPostMultipartsFormdata));
    ASSERT_TRUE(server.WaitForConnections(4));
    EXPECT_EQ(server.HandshakeCount(), 0);
    EXPECT_EQ(server.ApplicationBytes(), 0u);
    EXPECT_TRUE(server.Requests().empty());
}

// A server whose certificate must be refused never receives a request byte.
TEST(TLSW3Client, TrustTable) {
    struct Case {
        const char* name;
        Leaf leaf;
        bool trustTestAuthority;
        std::string expect;  // part of the failure text
    };
    const Case cases[] = {
        {"unknown authority", Leaf::UntrustedAuthority, true, "refused"},
        {"wrong host name", Leaf::WrongHost, true, "refused"},
        {"expired leaf", Leaf::Expired, true, "refused"},
        {"leaf not valid yet", Leaf::NotYetValid, true, "refused"},
        {"self-signed leaf", Leaf::SelfSigned, true, "refused"},
        {"leaf signed with SHA-1", Leaf::Sha1Signed, true, "refused"},
        {"test authority not trusted (system store only)", Leaf::Trusted, false, "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerOptions options;
        options.leaf = c.leaf;
        TestTlsServer server(options);
        ASSERT_TRUE(server.Start());
        ScopedTestTrust trust;
        if (!c.trustTestAuthority) SetTlsTrustFile("");
        ExpectRefusedBeforeAnyRequestByte(server, c.expect);
    }
}

// A handshake with the given priority and the clients' trust, outside the
// clients: tells whether the test server really speaks an old version.
bool HandshakeWith(const TestTlsServer& server, const char* priority) {
    CString error;
    const int fd = ConnectTcp("127.0.0.1", server.Port(), 5000, error);
    if (fd < 0) return false;
    gnutls_session_t session = nullptr;
    bool done = false;
    if (gnutls_init(&session, GNUTLS_CLIENT) >= 0) {
        if (gnutls_priority_set_direct(session, priority, nullptr) >= 0 &&
            gnutls_credentials_set(session, GNUTLS_CRD_CERTIFICATE, GetTlsTrustCredentials(error)) >= 0) {
            gnutls_transport_set_int(session, fd);
            gnutls_handshake_set_timeout(session, 10000);
            int rc;
            do {
                rc = gnutls_handshake(session);
            } while (rc < 0 && gnutls_error_is_fatal(rc) == 0 && rc != GNUTLS_E_TIMEDOUT);
            done = rc >= 0;
            if (done) {
                // A whole exchange, so that neither side writes to a closed peer.
                const char request[] = "GET / HTTP/1.0\r\n\r\n";
                gnutls_record_send(session, request, sizeof request - 1);
                char reply[512];
                while (gnutls_record_recv(session, reply, sizeof reply) > 0) {
                }
            }
        }
        gnutls_deinit(session);
    }
    close(fd);
    return done;
}

// A server that offers nothing newer than TLS 1.1 is refused in the
// handshake by every client: no request byte reaches it.
TEST(TLSW3Client, ServersOfferingOnlyTls10Or11AreRefused) {
    struct Case {
        const char* name;
        nettest::TlsVersions versions;
        const char* oldPriority;
    };
    const Case cases[] = {
        {"TLS 1.0 only", nettest::TlsVersions::Tls10Only, "NORMAL:-VERS-ALL:+VERS-TLS1.0:+SIGN-ALL"},
        {"TLS 1.1 only", nettest::TlsVersions::Tls11Only, "NORMAL:-VERS-ALL:+VERS-TLS1.1:+SIGN-ALL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerOptions options;
        options.versions = c.versions;
        ScopedTestTrust trust;
        {
            // The server does offer the old version: a client that asks for it gets through.
            TestTlsServer probe(options);
            ASSERT_TRUE(probe.Start());
            if (!HandshakeWith(probe, c.oldPriority)) GTEST_SKIP() << "this system's TLS library does not speak " << c.name;
            ASSERT_TRUE(probe.WaitForConnections(1));
            EXPECT_EQ(probe.HandshakeCount(), 1);
        }
        TestTlsServer server(options);
        server.Script(Reply::WithLength(200, "<ok/>"));
        ASSERT_TRUE(server.Start());
        ExpectRefusedBeforeAnyRequestByte(server, "secure connection failed");
    }
}

TEST(TLSW3Client, AnUnreadableAuthorityFileIsReported) {
    TestTlsServer server;
    ASSERT_TRUE(server.Start());
    ScopedTestTrust trust;
    SetTlsTrustFile("/nonexistent/pw-ca.pem");
    TLSW3Client client;
    EXPECT_FALSE(client.Connect(server.HostPort().c_str()));
    EXPECT_NE(client.GetLastError().str().find("TLSCAFILE"), std::string::npos) << client.GetLastError().c_str();
}

TEST(TLSW3Client, RefusedConnectionAndBadNames) {
    ScopedTestTrust trust;
    int freePort;
    {
        TestTlsServer probe;
        ASSERT_TRUE(probe.Start());
        freePort = probe.Port();
    }
    TLSW3Client client;
    EXPECT_FALSE(client.Connect(("127.0.0.1:" + std::to_string(freePort)).c_str()));
    EXPECT_NE(client.GetLastError().str().find("cannot connect"), std::string::npos);
    for (const char* bad : {"", ":443", "host:0", "host:70000", "host:", "[::1", "host\r\nX: y"}) {
        EXPECT_FALSE(client.Connect(bad)) << bad;
    }
    CMemoryBlock reply;
    EXPECT_FALSE(client.CallSoap("/x", "text/xml", "a", reply));
}

// Every address is tried in turn: a refused one and one that does not
// answer before the one that listens.
TEST(NetStream, ConnectTriesEachAddress) {
    TestTlsServer server;
    ASSERT_TRUE(server.Start());
    int freePort;
    {
        TestTlsServer probe;
        ASSERT_TRUE(probe.Start());
        freePort = probe.Port();
    }
    auto v4 = [](int port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    };
    sockaddr_in refused = v4(freePort), listening = v4(server.Port());
    addrinfo second{}, first{};
    second.ai_family = first.ai_family = AF_INET;
    second.ai_socktype = first.ai_socktype = SOCK_STREAM;
    first.ai_addr = reinterpret_cast<sockaddr*>(&refused);
    first.ai_addrlen = sizeof refused;
    first.ai_next = &second;
    second.ai_addr = reinterpret_cast<sockaddr*>(&listening);
    second.ai_addrlen = sizeof listening;
    int code = 0;
    const int fd = ConnectFirstAnswering(&first, 2000, code);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_TRUE(server.WaitForConnections(1));
    second.ai_addr = reinterpret_cast<sockaddr*>(&refused);
    EXPECT_EQ(ConnectFirstAnswering(&first, 2000, code), -1);
    EXPECT_EQ(code, ECONNREFUSED);
}

TEST(NetStream, SplitHostPort) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"example.ca", true, "example.ca", 443},
        {"example.ca:8443", true, "example.ca", 8443},
        {"127.0.0.1:1", true, "127.0.0.1", 1},
        {"[::1]:65535", true, "::1", 65535},
        {"[::1]", true, "::1", 443},
        {"::1", true, "::1", 443},
        {"example.ca:0", false, "", 0},
        {"example.ca:65536", false, "", 0},
        {"example.ca:8a", false, "", 0},
        {"[::1]x", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string host;
        int port = 0;
        EXPECT_EQ(SplitHostPort(c.text, 443, host, port), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(host, c.host) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

TEST(W3Client, MultipartUploadAsRecorded) {
    ScopedTestTrust trust;
    TestTlsServer server;
    server.Script(Reply::WithLength(200, std::string(5000, 'r')));
    ASSERT_TRUE(server.Start());

    const std::string path = ::testing::TempDir() + "pw_upload_\"x\".r19";
    std::string bytes("R19\0\x01\xff", 6);
    bytes += "\r\n--boundary-like--\r\n";
    std::ofstream(path, std::ios::binary) << bytes;

    W3Client client;
    ASSERT_TRUE(client.Connect(server.HostPort().c_str(), nullptr, nullptr, "Mozilla/4.0 (compatible; )"));
    client.InitializePostArguments();
    client.InitializeCookies();
    client.AddPostArgument("uploaded", "2019");
    client.AddPostArgument("msg", CString::FromUtf8("r\xC3\xA9sum\xC3\xA9"));
    client.AddPostArgument("file", CString(path), true);
    ASSERT_TRUE(client.Request("/fileupload.php", W3Client::reqPostMultipartsFormdata)) << client.GetLastError().c_str();
    EXPECT_EQ(client.GetStatusCode(), 200);

    std::string reply;
    unsigned char buffer[2048];
    for (size_t n; (n = client.Response(buffer, sizeof buffer)) > 0;) reply.append(reinterpret_cast<char*>(buffer), n);
    EXPECT_EQ(reply, std::string(5000, 'r'));

    const auto r = server.Requests().at(0);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.Header("User-Agent"), "Mozilla/4.0 (compatible; )");
    EXPECT_EQ(r.Header("Content-Length"), std::to_string(r.body.size()));
    const std::string type = r.Header("Content-Type");
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u);
    const std::string boundary = type.substr(type.find('=') + 1);
    const std::string expected = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"uploaded\"\r\n\r\n2019\r\n" +
                                 "--" + boundary + "\r\nContent-Disposition: form-data; name=\"msg\"\r\n\r\nr\xC3\xA9sum\xC3\xA9\r\n" +
                                 "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"pw_upload__x_.r19\"\r\n" +
                                 "Content-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n--" + boundary + "--\r\n";
    EXPECT_EQ(r.body, expected);
    std::remove(path.c_str());
}

TEST(W3Client, UrlEncodedPostGetAndFailures) {
    ScopedTestTrust trust;
    TestTlsServer server;
    server.Script(Reply::WithLength(404, "missing"));
    server.Script(Reply::WithLength(200, "ok"));
    server.Script(Reply::CloseBeforeReply());
    ASSERT_TRUE(server.Start());
    W3Client client;
    ASSERT_TRUE(client.Connect(server.HostPort().c_str(), "user", "pa:ss"));
    client.AddPostArgument("a b", "x&y=z");
    client.AddCookie("k", "v");
    ASSERT_TRUE(client.Request("/form", W3Client::reqPost, "https://ref.example/"));
    EXPECT_EQ(client.GetStatusCode(), 404);  // any whole reply is received; the status tells
    ASSERT_TRUE(client.Request("/get?q=1", W3Client::reqGet));
    EXPECT_EQ(client.GetStatusCode(), 200);
    EXPECT_FALSE(client.Request("/gone", W3Client::reqGet));
    unsigned char b[8];
    EXPECT_EQ(client.Response(b, sizeof b), 0u);

    client.AddPostArgument("file", "/nonexistent/file.r19", true);
    EXPECT_FALSE(client.Request("/x", W3Client::reqPostMultipartsFormdata));
    EXPECT_FALSE(client.Request("/x\r\nInjected: 1", W3Client::reqGet));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body, "a%20b=x%26y%3Dz");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic dXNlcjpwYTpzcw==");
    EXPECT_EQ(requests[0].Header("Cookie"), "k=v");
    EXPECT_EQ(requests[0].Header("Referer"), "https://ref.example/");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].target, "/get?q=1");
    EXPECT_FALSE(requests[1].HasHeader("Content-Length"));
}

}  // namespace
