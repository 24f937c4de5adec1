// The NETFILE client: the reply readers over a table of replies, and the
// terms request and the return's submission against a scripted HTTPS
// server on 127.0.0.1 whose certificate the test authority signs.

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/CT1AppConfig.h"
#include "app/tests/TempFolder.h"
#include "platform/control/XmlRead.h"
#include "platform/control/tests/support/TestTlsServer.h"
#include "zedev/NetfileClient.h"
#include "zedev/WebServiceClient.h"
#include "zedev/tests/NetfileReplies.h"
#include "zedev/tests/ServiceClientFixture.h"

namespace {

using nettest::Reply;
using nettest::ScopedTestTrust;
using nettest::TestTlsServer;
using netfile_test::Accepted;
using netfile_test::English;
using netfile_test::Envelope;
using netfile_test::FileReturn;

std::string Refused() {
    return FileReturn("<t1rsp:ProcessingError>" + English({"Your return has errors"}) +
                      "<t1rsp:ErrorCodeDescription><t1rsp:ErrorCode>00234</t1rsp:ErrorCode>" +
                      English({"Line 30000 is missing"}) + "</t1rsp:ErrorCodeDescription></t1rsp:ProcessingError>");
}

std::string Terms(const std::string& target) {
    return netfile_test::Terms({"You file your own REFILE return.", "The CRA keeps your data."}, "Read the terms", target);
}

CMemoryBlock Block(const std::string& text) {
    CMemoryBlock block;
    block.Append(text.data(), text.size());
    return block;
}

}  // namespace

TEST(NetfileReplyTest, EachKindOfSubmissionReplyGivesItsRecord) {
    struct Case {
        const char* name;
        std::string reply;
        int rc;
        int flag;
        const char* code;
        const char* message;
        const char* detail;
    };
    const std::string accepted = Accepted("NF-48213", {"Return received.", "Thank you."});
    const Case cases[] = {
        {"accepted with two lines", accepted, 0, 1, "NF-48213", "Return received.\r\nThank you.\r\n", ""},
        {"accepted without messages", Accepted("NF-1", {}), 0, 1, "NF-1", "", ""},
        {"refused with an error code", Refused(), 0, 0, "",
         "Your return has errors\r\nError code: (00234)\r\nError Message:\r\nLine 30000 is missing", "00234"},
        {"rejected", FileReturn("<t1rsp:Rejection>" + English({"Already filed"}) + "</t1rsp:Rejection>"), 0, 0, "",
         "Already filed\r\n", ""},
        {"system error", FileReturn("<t1rsp:SystemError>" + English({"Try later"}) + "</t1rsp:SystemError>"), 0, 0, "",
         "Try later\r\n", ""},
        {"SOAP fault", Envelope("<soapenv:Fault><faultstring>Service down</faultstring></soapenv:Fault>"), 0, 0, "",
         "Service down", ""},
        {"neither response nor fault", Envelope("<other/>"), 0, 0, "", "Error: no T1 return response and Fault", ""},
        {"not XML", "<html>maintenance", 1, 0, "", "", "response error"},
        {"cut in the middle", accepted.substr(0, accepted.size() / 2), 1, 0, "", "", "response error"},
        {"empty", "", 1, 0, "", "", "response error"},
        {"nested too deep", std::string(5000, '<'), 1, 0, "", "", "response error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetfileResultInfoStruct record;
        EXPECT_EQ(ParseNetfileResponse(nullptr, Block(c.reply), record), c.rc);
        EXPECT_EQ(record.flag, c.flag);
        EXPECT_EQ(record.code, CString(c.code));
        EXPECT_EQ(record.message, CString(c.message));
        EXPECT_EQ(record.detail, CString(c.detail));
    }
}

TEST(NetfileReplyTest, TermsReplyGivesTextAndOnlyASecureLink) {
    struct Case {
        const char* name;
        std::string reply;
        int rc;
        const char* terms;
        const char* linkText;
        const char* target;
    };
    const Case cases[] = {
        {"terms with a link", Terms("https://cra.example/terms"), 0,
         "You file your own REFILE return.\r\nThe CRA keeps your data.\r\n", "Read the terms", "https://cra.example/terms"},
        {"a link that runs a file", Terms("file:///bin/sh"), 0,
         "You file your own REFILE return.\r\nThe CRA keeps your data.\r\n", "Read the terms", ""},
        {"no terms", Envelope("<t1rsp:TermsAndConditionsResponse/>"), -1, "", "", "unknown response error"},
        {"not XML", "garbage", -1, "", "", "unknown response error"},
        // Cut after its terms began: what came before is not taken as the terms.
        {"cut inside the link", Terms("https://cra.example/terms").substr(0, Terms("https://cra.example/terms").find("terms</")),
         -1, "", "", "unknown response error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetfileResultInfoStruct record;
        EXPECT_EQ(ParseNetfileTermsResponse(Block(c.reply), record), c.rc);
        EXPECT_EQ(record.message, CString(c.terms));
        EXPECT_EQ(record.code, CString(c.linkText));
        EXPECT_EQ(record.detail, CString(c.target));
    }
}

class NetfileClientTest : public ServiceClientTest {
protected:
    void SetUp() override {
        ServiceClientTest::SetUp();
        m_config.NETFILESERVER = "localhost:1";  // nothing listens there
    }

    CString Return() {
        return m_folder.WriteFile("Marie_Tremblay_2019.xml",
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<t1:T1Return xmlns:t1=\"urn:r\">\n"
                                  "<t1:Line>1</t1:Line>\n</t1:T1Return>\n");
    }
    static TemplateKeyMap Keys() {
        return {{"sin", "046454286"}, {"bod", "1980-02-29"}, {"agreement", "1"}, {"firsttime", "1"},
                {"givenname", "Marie & Jo"}, {"secondname", "X"}, {"familyname", "Tremblay"}};
    }
};

TEST_F(NetfileClientTest, SubmissionPostsTheReturnInTheNetfileEnvelope) {
    TestTlsServer server;
    server.Script(Reply::WithLength(200, Accepted("NF-48213", {"Return received."})));
    ASSERT_TRUE(server.Start());
    m_config.NETFILESERVER = CString(server.LocalhostPort());
    TemplateKeyMap keys = Keys();
    NetfileResultInfoStruct record;
    ASSERT_EQ(SendNetfileReturn(keys, Return().c_str(), record), 0);
    EXPECT_EQ(record.flag, 1);
    EXPECT_EQ(record.code, CString("NF-48213"));
    const auto posted = server.Requests().at(0);
    EXPECT_EQ(posted.target, kNetfileServicePath);
    TiXmlDocument doc;
    ASSERT_TRUE(ParseXmlText(doc, posted.body)) << posted.body;
    const MyTiXmlHandle root(doc.RootElement());
    const MyTiXmlHandle filer = root.FirstChildElement("soapenv:Header").FirstChildElement("nws:Filer");
    EXPECT_STREQ(filer.FirstChildElement("nws:SocialInsuranceNumber").Text(), "046454286");
    EXPECT_STREQ(filer.FirstChildElement("nws:GivenName").Text(), "Marie & Jo");
    EXPECT_STREQ(filer.FirstChildElement("nws:OriginatingAddress").Text(), "0.0.0.0");
    EXPECT_EQ(filer.FirstChildElement("nws:TestCaseId").ToElement(), nullptr);
    EXPECT_STREQ(root.FirstChildElement("soapenv:Body")
                     .FirstChildElement("nws:FileReturn")
                     .FirstChildElement("t1:T1Return")
                     .FirstChildElement("t1:Line")
                     .Text(),
                 "1");
    EXPECT_NE(Log().find("Return received.\r\n\n\n"), std::string::npos) << Log();
}

TEST_F(NetfileClientTest, FailuresBeforeAReplyGiveTheirCodeAndLogLine) {
    struct Case {
        const char* name;
        bool serve;
        Reply reply;
        int rc;
        SoapFailure cause;
    };
    const Case cases[] = {
        {"nothing listens", false, Reply::WithLength(200, ""), NETFILE_NO_CONNECTION, SoapFailure::NoConnection},
        {"closed before replying", true, Reply::CloseBeforeReply(), NETFILE_CALL_FAILED, SoapFailure::CallFailed},
        {"cut in the body", true, Reply::CutMidBody(200, Accepted("NF-1", {"x"})), NETFILE_CALL_FAILED,
         SoapFailure::CallFailed},
    };
    const CString path = Return();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTlsServer server;
        server.Script(c.reply);
        if (c.serve) {
            ASSERT_TRUE(server.Start());
            m_config.NETFILESERVER = CString(server.LocalhostPort());
        } else {
            m_config.NETFILESERVER = "localhost:1";
        }
        TemplateKeyMap keys = Keys();
        NetfileResultInfoStruct record;
        EXPECT_EQ(SendNetfileReturn(keys, path.c_str(), record), c.rc);
        EXPECT_EQ(record.flag, 0);
        EXPECT_TRUE(record.code.IsEmpty());
        // The log ends with the failure's one text.
        EXPECT_EQ(record.failure.cause, c.cause);
        EXPECT_TRUE(Log().ends_with(record.failure.Message().str() + "\n")) << Log();
    }
    // A file without the return element sends nothing.
    TemplateKeyMap keys = Keys();
    NetfileResultInfoStruct record;
    EXPECT_EQ(SendNetfileReturn(keys, m_folder.WriteFile("other.xml", "<t1:Other/>").c_str(), record), NETFILE_CALL_FAILED);
    EXPECT_EQ(record.failure.cause, SoapFailure::RequestNotBuilt);
    EXPECT_EQ(Log(), record.failure.Message().str() + "\n");
}

TEST_F(NetfileClientTest, TermsRequestAppendsToTheLogAndReadsTheTerms) {
    std::ofstream(m_folder.path() / "run" / "efileresult.txt") << "earlier call\n";
    TestTlsServer server;
    server.Script(Reply::WithLength(200, Terms("https://cra.example/terms")));
    server.Script(Reply::WithLength(200, Envelope("<nothing/>")));
    ASSERT_TRUE(server.Start());
    m_config.NETFILESERVER = CString(server.LocalhostPort());

    NetfileResultInfoStruct record;
    ASSERT_EQ(RequestNetfileTerms(record, true), 0);
    EXPECT_EQ(record.code, CString("Read the terms"));
    EXPECT_NE(record.message.Find("REFILE"), -1);
    EXPECT_NE(server.Requests().at(0).body.find("<t1req:RefileTermsAndConditionsRequest/>"), std::string::npos);

    NetfileResultInfoStruct empty;
    EXPECT_EQ(RequestNetfileTerms(empty, false), NETFILE_TERMS_UNREADABLE);
    EXPECT_NE(server.Requests().at(1).body.find("<t1req:TermsAndConditionsRequest/>"), std::string::npos);
    const std::string log = Log();
    EXPECT_EQ(log.rfind("earlier call\n", 0), 0u) << log;
    EXPECT_EQ(empty.failure.cause, SoapFailure::ReplyUnreadable);
    EXPECT_TRUE(log.ends_with(empty.failure.Message().str() + "\n")) << log;

    m_config.NETFILESERVER = "localhost:1";
    EXPECT_EQ(RequestNetfileTerms(empty, false), NETFILE_NO_CONNECTION);
    m_config.EFILEXML_TEMPLATE_PATH = m_folder.Path("no-templates");
    EXPECT_EQ(RequestNetfileTerms(empty, false), NETFILE_TERMS_NO_REQUEST);
    EXPECT_EQ(empty.failure.cause, SoapFailure::RequestNotBuilt);
    EXPECT_NE(Log().find(empty.failure.Message().str() + "\n"), std::string::npos);
}
