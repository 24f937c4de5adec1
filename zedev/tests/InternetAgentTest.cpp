#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/control/tests/support/TestTlsServer.h"
#include "zedev/InternetAgent.h"

namespace {

using nettest::Reply;
using nettest::ScopedTestTrust;
using nettest::ServerOptions;
using nettest::TestTlsServer;

ServerOptions Plain() {
    ServerOptions o;
    o.tls = false;
    return o;
}

TEST(CInternetAgent, FetchFitsTheBufferOrSaysItDoesNot) {
    ScopedTestTrust timeouts;
    struct Case {
        const char* name;
        Reply reply;
        int rc;
        int length;
    };
    const Case cases[] = {
        {"1023 bytes by length", Reply::WithLength(200, std::string(1023, 'a')), 0, 1023},
        {"1023 bytes until close", Reply::UntilClose(200, std::string(1023, 'a')), 0, 1023},
        {"1024 bytes by length", Reply::WithLength(200, std::string(1024, 'a')), 10, 0},
        {"1024 bytes until close", Reply::UntilClose(200, std::string(1024, 'a')), 10, 1023},
        {"not found", Reply::WithLength(404, "<html>no</html>"), -10, 1024},
        {"closed before a reply", Reply::CloseBeforeReply(), -10, 1024},
        {"cut mid-body", Reply::CutMidBody(200, std::string(600, 'a')), 20, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTlsServer server(Plain());
        server.Script(c.reply);
        ASSERT_TRUE(server.Start());
        CInternetAgent agent(CString(server.HostPort()));
        char buffer[1024];
        std::memset(buffer, 0x7f, sizeof buffer);
        int length = sizeof buffer;
        EXPECT_EQ(agent.Fetch(server.HostPort().c_str(), "/onlinesrv.xml", 0, buffer, length), c.rc);
        EXPECT_EQ(length, c.length);
        if (c.length < static_cast<int>(sizeof buffer)) {
            // What was handed over, zero-terminated: a whole body, or what fits.
            EXPECT_EQ(std::string(buffer), std::string(static_cast<size_t>(c.length), 'a'));
        } else {
            // A failure hands nothing over: the buffer is as the caller left it.
            EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '\x7f'));
        }
        const auto r = server.Requests().at(0);
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.target, "/onlinesrv.xml");
        EXPECT_EQ(r.version, "HTTP/1.0");
        EXPECT_EQ(r.Header("Host"), server.HostPort());
        // Nothing of the user's goes out: the request line and these headers only.
        EXPECT_EQ(r.headers.size(), 5u);
        EXPECT_FALSE(r.HasHeader("Cookie"));
    }
}

TEST(CInternetAgent, LooksUpTheDocumentsEntries) {
    ScopedTestTrust timeouts;
    TestTlsServer server(Plain());
    server.Script(Reply::WithLength(200, "<?xml version=\"1.0\"?><onlinesrv><latestVersion>2019.2</latestVersion>"
                                         "<notice>Mise \xC3\xA0 jour</notice><empty/></onlinesrv>"));
    ASSERT_TRUE(server.Start());
    CInternetAgent agent(CString(server.HostPort()));
    CString value;
    EXPECT_TRUE(agent.Lookup("latestVersion", value));
    EXPECT_EQ(value, CString("2019.2"));
    EXPECT_TRUE(agent.Lookup("notice", value));
    EXPECT_EQ(value, CString("Mise \xE0 jour"));
    EXPECT_TRUE(agent.Lookup("empty", value));
    EXPECT_EQ(value, CString(""));
    EXPECT_FALSE(agent.Lookup("missing", value));
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST(CInternetAgent, AFailedLoadIsNotTriedAgain) {
    ScopedTestTrust timeouts;
    TestTlsServer server(Plain());
    server.Script(Reply::CloseBeforeReply());
    ASSERT_TRUE(server.Start());
    CInternetAgent agent(CString(server.HostPort()));
    CString value;
    EXPECT_FALSE(agent.Lookup("latestVersion", value));
    ASSERT_TRUE(server.WaitForConnections(1));
    EXPECT_FALSE(agent.Lookup("latestVersion", value));
    EXPECT_FALSE(agent.Lookup("other", value));
    EXPECT_EQ(server.ConnectionCount(), 1);

    // A refused connection: -1, and again only one attempt.
    int freePort;
    {
        TestTlsServer probe(Plain());
        ASSERT_TRUE(probe.Start());
        freePort = probe.Port();
    }
    const std::string refused = "127.0.0.1:" + std::to_string(freePort);
    CInternetAgent offline{CString(refused)};
    char buffer[16];
    int length = sizeof buffer;
    EXPECT_EQ(offline.Fetch(refused.c_str(), nullptr, 0, buffer, length), -1);
    EXPECT_FALSE(offline.Lookup("x", value));
}

// A document that ends inside a UTF-8 sequence made the XML reader run past
// its buffer (the sanitizer build catches it); it is refused and nothing is
// looked up from it.
TEST(CInternetAgent, ADocumentEndingInsideAUtf8SequenceGivesNoEntries) {
    std::ifstream in(std::string(PW_TEST_DATA_DIR) + "/tinyxml_utf8_overread.xml", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string hostile{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const std::string& body : {hostile, std::string("<onlinesrv><latestVersion>2019.2</latestVersion></onlinesrv>\xE2")}) {
        ScopedTestTrust timeouts;
        TestTlsServer server(Plain());
        server.Script(Reply::WithLength(200, body));
        ASSERT_TRUE(server.Start());
        CInternetAgent agent(CString(server.HostPort()));
        CString value;
        EXPECT_FALSE(agent.Lookup("latestVersion", value));
        EXPECT_FALSE(agent.Lookup("b", value));
    }
}

}  // namespace
