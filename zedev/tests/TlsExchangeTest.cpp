#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "platform/control/NetStream.h"
#include "platform/control/tests/support/TestTlsServer.h"
#include "zedev/TlsExchange.h"

namespace {

using nettest::Leaf;
using nettest::Reply;
using nettest::ScopedTestTrust;
using nettest::ServerOptions;
using nettest::TestTlsServer;

struct Outcome {
    int rc = 0;
    TlsExchangeResult result;
    std::string body;
};

// Connects to the server, sets up the verified session for `host` and runs
// one exchange.
Outcome Exchange(TestTlsServer& server, const char* host, const std::string& request = "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n") {
    Outcome out;
    CString error;
    const int fd = ConnectTcp("127.0.0.1", server.Port(), 2000, error);
    EXPECT_GE(fd, 0) << error.c_str();
    TlsContext& tls = TlsContext::Get();
    EXPECT_TRUE(tls.IsOk());
    gnutls_session_t session = nullptr;
    out.rc = tls.SetUpSession(session, fd, host);
    if (out.rc == 0) {
        CMemoryBlock body;
        out.result.body = &body;
        out.rc = tls.ExchangeOnce(session, request.data(), static_cast<int>(request.size()), out.result);
        out.body.assign(reinterpret_cast<const char*>(body.GetData()), body.GetLength());
        out.result.body = nullptr;
        gnutls_deinit(session);
    }
    close(fd);
    return out;
}

TEST(TlsExchange, RepliesTable) {
    struct Case {
        const char* name;
        Reply reply;
        int rc;
        const char* status;
        const char* encoding;
        int contentLength;
        std::string body;
    };
    const Case cases[] = {
        {"Content-Length 5", Reply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"), 0, "200", "", 5, "hello"},
        {"chunked hello", Reply::Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"), 0, "200", "chunked", 0, "hello"},
        {"upper-case header", Reply::Raw("HTTP/1.1 200 OK\r\nTRANSFER-ENCODING: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"), 0, "200", "chunked", 0, "hello"},
        {"header without a blank", Reply::Raw("HTTP/1.1 200 OK\r\nContent-Length:5\r\n\r\nhello"), 0, "200", "", 5, "hello"},
        {"short body lines stay", Reply::Raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n5\r\nab\r\n"), 0, "200", "", 0, "5\r\nab\r\n"},
        {"500 fault", Reply::WithLength(500, "<Fault/>"), 0, "500", "", 8, "<Fault/>"},
        {"early close", Reply::CloseBeforeReply(), kTlsPeerClosed, "", "", 0, ""},
        {"length beyond what arrived", Reply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhello"), kTlsReplyBroken, "", "", 0, ""},
        {"error after data", Reply::CutMidBody(200, std::string(40000, 'x')).WithoutCloseNotify(), kTlsReplyBroken, "", "", 0, ""},
        {"over 16 MiB", Reply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 16777217\r\n\r\n"), kTlsReplyBroken, "", "", 0, ""},
    };
    ScopedTestTrust trust;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTlsServer server;
        server.Script(c.reply);
        ASSERT_TRUE(server.Start());
        const Outcome out = Exchange(server, "localhost");
        EXPECT_EQ(out.rc, c.rc) << out.result.errorText.c_str();
        if (c.rc == 0) {
            EXPECT_EQ(out.result.status, CString(c.status));
            EXPECT_EQ(out.result.transferEncoding, CString(c.encoding));
            EXPECT_EQ(out.result.contentLength, c.contentLength);
            EXPECT_EQ(out.body, c.body);
        } else {
            EXPECT_TRUE(out.body.empty());
        }
        if (c.rc == kTlsPeerClosed) {
            EXPECT_EQ(out.result.errorText, CString("Peer has closed the TLS connection"));
        }
    }
}

TEST(TlsExchange, TheCallersCodeIsAnsweredForAWholeReply) {
    ScopedTestTrust trust;
    TestTlsServer server;
    server.Script(Reply::WithLength(200, "ok"));
    ASSERT_TRUE(server.Start());
    CString error;
    const int fd = ConnectTcp("127.0.0.1", server.Port(), 2000, error);
    gnutls_session_t session = nullptr;
    ASSERT_EQ(TlsContext::Get().SetUpSession(session, fd, "127.0.0.1"), 0);
    TlsExchangeResult result;
    result.code = 7;
    const std::string request = "POST /x HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc";
    EXPECT_EQ(TlsContext::Get().ExchangeOnce(session, request.data(), static_cast<int>(request.size()), result), 7);
    gnutls_deinit(session);
    close(fd);
    EXPECT_EQ(server.Requests().at(0).body, "abc");
}

TEST(TlsExchange, ReadTimeoutIsAReceiveError) {
    ScopedTestTrust trust(400);
    TestTlsServer server;
    server.Script(Reply::WithLength(200, "late").After(30000));
    ASSERT_TRUE(server.Start());
    const Outcome out = Exchange(server, "localhost");
    EXPECT_TRUE(out.rc == kTlsReceiveRetry || out.rc == kTlsReceiveFatal) << out.rc;
    EXPECT_EQ(out.result.status, CString(std::to_string(GNUTLS_E_TIMEDOUT)));
}

// The session checks the certificate and the host name; a refused server
// receives nothing.
TEST(TlsExchange, VerificationRefusesBadServers) {
    struct Case {
        const char* name;
        Leaf leaf;
        const char* host;
    };
    const Case cases[] = {
        {"unknown authority", Leaf::UntrustedAuthority, "localhost"},
        {"wrong host name", Leaf::WrongHost, "localhost"},
        {"expired", Leaf::Expired, "localhost"},
        {"name the caller gives differs", Leaf::Trusted, "cra.example"},
    };
    ScopedTestTrust trust;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerOptions options;
        options.leaf = c.leaf;
        TestTlsServer server(options);
        server.Script(Reply::WithLength(200, "should not be read"));
        ASSERT_TRUE(server.Start());
        const Outcome out = Exchange(server, c.host);
        EXPECT_LT(out.rc, 0);
        EXPECT_FALSE(TlsContext::Get().GetLastError().IsEmpty());
        ASSERT_TRUE(server.WaitForConnections(1));
        EXPECT_EQ(server.HandshakeCount(), 0);
        EXPECT_EQ(server.ApplicationBytes(), 0u);
    }
}

TEST(TlsExchange, ParseWithoutAConnection) {
    TlsContext& tls = TlsContext::Get();
    CMemoryBlock body;
    TlsExchangeResult r;
    r.body = &body;
    const std::string text = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\ncharset: utf-8\r\n\r\n5\r\nhello\r\n0\r\n\r\n";
    EXPECT_EQ(tls.ParseHttpResponse(nullptr, text.data(), static_cast<int>(text.size()), r), 0);
    EXPECT_EQ(r.transferEncoding, CString("utf-8"));  // the later of the two
    EXPECT_STREQ(body.GetContent(), "hello");
    TlsExchangeResult cut;
    EXPECT_EQ(tls.ParseHttpResponse(nullptr, text.data(), 60, cut), kTlsReplyBroken);
}

TEST(SplitText, DropsEmptyAndLineEndPieces) {
    std::vector<CString> pieces;
    SplitText("HTTP/1.1  200 OK \r", ' ', pieces);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], CString("HTTP/1.1"));
    EXPECT_EQ(pieces[1], CString("200"));
    EXPECT_EQ(pieces[2], CString("OK"));
    pieces.clear();
    SplitText("a,\n,,b", ',', pieces);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1], CString("b"));
    SplitText(nullptr, ',', pieces);
    EXPECT_EQ(pieces.size(), 2u);
}

}  // namespace
