// The one transport of the web-service clients, against servers started on
// 127.0.0.1: each way a call can fail comes back as its own cause, and the
// failure's one text names that cause.

#include <gtest/gtest.h>

#include <string>

#include "platform/control/SoapTransport.h"
#include "platform/control/tests/support/TestTlsServer.h"

namespace {

using nettest::Leaf;
using nettest::Reply;
using nettest::ScopedTestTrust;
using nettest::ServerOptions;
using nettest::TestTlsServer;

const CString kBody("<soapenv:Envelope><soapenv:Body><sin>046454286</sin></soapenv:Body></soapenv:Envelope>");
const char* const kFirewall = "make sure Pennywhistle is permitted by the firewall to use the Internet";

std::string Text(const CMemoryBlock& block) {
    return {reinterpret_cast<const char*>(block.GetData()), block.GetLength()};
}

int FreePort() {
    TestTlsServer probe;
    EXPECT_TRUE(probe.Start());
    return probe.Port();
}

TEST(SoapTransport, EachFailureComesBackWithItsCause) {
    struct Case {
        const char* name;
        ServerOptions options;
        Reply reply;
        SoapFailure cause;
        const char* opening;  // how the one text begins
    };
    ServerOptions usual;
    ServerOptions untrusted;
    untrusted.leaf = Leaf::UntrustedAuthority;
    ServerOptions wrongHost;
    wrongHost.leaf = Leaf::WrongHost;
    const Case cases[] = {
        {"a whole reply, a fault with 500 too", usual, Reply::WithLength(500, "<fault/>"), SoapFailure::None, ""},
        {"certificate of an unknown authority", untrusted, Reply::WithLength(200, "<ok/>"), SoapFailure::NoConnection,
         "Cannot connect to the CRA server"},
        {"certificate for another host", wrongHost, Reply::WithLength(200, "<ok/>"), SoapFailure::NoConnection,
         "Cannot connect to the CRA server"},
        {"closed before a reply", usual, Reply::CloseBeforeReply(), SoapFailure::CallFailed,
         "The CRA web service did not answer"},
        {"cut mid-body", usual, Reply::CutMidBody(200, std::string(5000, 'x')), SoapFailure::CallFailed,
         "The CRA web service did not answer"},
    };
    ScopedTestTrust trust;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTlsServer server(c.options);
        server.Script(c.reply);
        ASSERT_TRUE(server.Start());
        CMemoryBlock reply;
        const SoapError error = PostSoap(CString(server.LocalhostPort()), "/ebci/tdws/esub/services/TRISWebService",
                                         kBody, reply);
        EXPECT_EQ(error.cause, c.cause);
        if (c.cause == SoapFailure::None) {
            EXPECT_FALSE(error.Failed());
            EXPECT_TRUE(error.Message().IsEmpty());
            EXPECT_EQ(Text(reply), "<fault/>");
            ASSERT_EQ(server.Requests().size(), 1u);
            EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "text/xml");
            EXPECT_EQ(server.Requests()[0].body, kBody.str());
            continue;
        }
        const std::string text = error.Message().str();
        EXPECT_EQ(text.rfind(c.opening, 0), 0u) << text;
        // The detail names the server and what the connection said.
        EXPECT_NE(text.find(server.LocalhostPort()), std::string::npos) << text;
        EXPECT_NE(text.find(kFirewall), std::string::npos) << text;
        // Never what was sent.
        EXPECT_EQ(text.find("046454286"), std::string::npos);
        if (c.cause == SoapFailure::NoConnection) EXPECT_TRUE(server.Requests().empty()) << "no request byte before the check";
    }
}

TEST(SoapTransport, NobodyListeningAndNoServerNamed) {
    ScopedTestTrust trust;
    CMemoryBlock reply;
    const CString host("127.0.0.1:" + std::to_string(FreePort()));
    const SoapError refused = PostSoap(host, "/x", kBody, reply);
    EXPECT_EQ(refused.cause, SoapFailure::NoConnection);
    EXPECT_NE(refused.Message().Find(host.c_str()), -1);
    EXPECT_EQ(PostSoap(CString(), "/x", kBody, reply).cause, SoapFailure::NoConnection);
    EXPECT_EQ(PostSoap(CString("host\r\nX: y"), "/x", kBody, reply).cause, SoapFailure::NoConnection);
}

// One text per failure: the cause, the detail in brackets, and the advice
// about the firewall only where the network failed.
TEST(SoapTransport, TheOneTextNamesTheCause) {
    struct Case {
        SoapError error;
        const char* text;
    };
    const Case cases[] = {
        {{SoapFailure::None, "ignored"}, ""},
        {{SoapFailure::NoConnection, "cra.example: refused"},
         "Cannot connect to the CRA server (cra.example: refused). Please try again, and make sure Pennywhistle is "
         "permitted by the firewall to use the Internet."},
        {{SoapFailure::CallFailed, CString()},
         "The CRA web service did not answer. Please try again, and make sure Pennywhistle is permitted by the "
         "firewall to use the Internet."},
        {{SoapFailure::Interrupted, "out of memory"},
         "The call to the CRA web service was interrupted (out of memory). Please try again, and make sure "
         "Pennywhistle is permitted by the firewall to use the Internet."},
        {{SoapFailure::RequestNotBuilt, "/run/return.xml"}, "The request to the CRA could not be built (/run/return.xml)."},
        {{SoapFailure::ReplyUnreadable, CString()}, "The CRA web service's reply could not be read."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.error.Message().str(), c.text);
}

}  // namespace
