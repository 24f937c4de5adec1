// The return's transmission to ZEDEV, each call made to a scripted HTTPS
// server on 127.0.0.1 whose certificate the test authority signs for
// "localhost"; and the request keys taken from a person's return.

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
#include "zedev/WebServiceClient.h"
#include "zedev/tests/ServiceClientFixture.h"
#include "zedev/ZedevReturnClient.h"
#include "zedev/tests/ZedevFixtures.h"

namespace {

using nettest::Reply;
using nettest::ScopedTestTrust;
using nettest::TestTlsServer;

const char* const kNamespaces = " xmlns:t1ersp=\"urn:a\" xmlns:t1rsp=\"urn:b\" xmlns:pfeo=\"urn:c\"";

std::string Envelope(const std::string& body) {
    return std::string("<?xml version=\"1.0\"?><soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"") +
           kNamespaces + "><soapenv:Body>" + body + "</soapenv:Body></soapenv:Envelope>";
}

std::string Response(const std::string& code, const std::string& inner, const std::string& cv = "") {
    return Envelope("<t1ersp:ZedevReturnResponse><t1ersp:ResultCode>" + code +
                    "</t1ersp:ResultCode><t1ersp:TransmissionNumber>T7K9Q2</t1ersp:TransmissionNumber>" +
                    (cv.empty() ? "" : "<t1ersp:CvIndicator>" + cv + "</t1ersp:CvIndicator>") +
                    "<t1rsp:FileReturnResponse>" + inner + "</t1rsp:FileReturnResponse></t1ersp:ZedevReturnResponse>");
}

std::string Lines(const char* block, std::initializer_list<const char*> lines) {
    std::string s = std::string("<t1rsp:") + block + "><t1rsp:EnglishMessage>";
    for (const char* l : lines) s += std::string("<t1rsp:MessageText>") + l + "</t1rsp:MessageText>";
    return s + "</t1rsp:EnglishMessage></t1rsp:" + block + ">";
}

class ZedevReturnClientTest : public ServiceClientTest {
protected:
    void SetUp() override {
        ServiceClientTest::SetUp();
        m_config.EOLSERVER = "localhost:1";  // nothing listens there
    }

    CString Return(const std::string& text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<t1:T1Return "
                                             "xmlns:t1=\"urn:r\">\n<t1:Line>1</t1:Line>\n</t1:T1Return>\n") {
        return m_folder.WriteFile("Marie_Tremblay_2019.xml", text);
    }
    static TemplateKeyMap Keys() {
        return {{"efpasd", "pa<ss&"}, {"efilerID", "X1234"}, {"dcn", "0001"}, {"firsttime", "0"},
                {"ENOAFlag", "0"},    {"precntctcode", "2"}, {"postcntctcode", "3"}};
    }
};

TEST_F(ZedevReturnClientTest, EachKindOfReplyGivesItsCodeAndRecord) {
    const std::string refused =
        "<t1rsp:ProcessingError>" + std::string("<t1rsp:EnglishMessage><t1rsp:MessageText>Return has errors"
                                                "</t1rsp:MessageText></t1rsp:EnglishMessage>") +
        "<t1rsp:ErrorCodeDescription><t1rsp:ErrorCode>00123</t1rsp:ErrorCode><t1rsp:EnglishMessage>"
        "<t1rsp:MessageText>Line 30000 \xE2\x80\x99wrong\xE2\x80\x99</t1rsp:MessageText></t1rsp:EnglishMessage>"
        "</t1rsp:ErrorCodeDescription></t1rsp:ProcessingError>";
    struct Case {
        const char* name;
        std::string reply;
        int rc;
        const char* code;
        const char* number;
        const char* errors;
        const char* message;  // null: the whole reply
    };
    const Case cases[] = {
        {"accepted, two confirmation lines",
         Response("182", Lines("Confirmation", {"Your return was accepted.", "Thank you."}), "24"), 0, "182", "T7K9Q2",
         "", "Your return was accepted.\nThank you."},
        {"accepted as 580-01", Response("580-01", ""), 0, "580-01", "T7K9Q2", "", nullptr},
        {"refused with error codes", Response("184", refused), 0, "184", "", "00123",
         "Return has errors\r\nError code: (00123)\r\nError Message:\r\nLine 30000 'wrong'"},
        {"refused by the system", Response("190", Lines("SystemError", {"Try later"})), 0, "190", "", "", "Try later\r\n"},
        {"a SOAP fault (status 500)", Envelope("<soapenv:Fault><faultstring>Bad EFILER number</faultstring></soapenv:Fault>"),
         0, "-100", "", "", "Bad EFILER number"},
        {"service closed", Envelope("<pfeo:EolResponse><resultCode>132</resultCode></pfeo:EolResponse>"), 0, "132", "",
         "", "132 means ZEdev system is not operational at this time."},
        {"not XML", "<html>maintenance", ZEDEV_REPLY_NOT_XML, "-1", "", "response error", ""},
        {"nothing known", Envelope("<other/>"), ZEDEV_REPLY_UNKNOWN, "-1", "", "", "Zedev error, no T1 response, nor fault error"},
    };
    const CString path = Return();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTlsServer server;
        server.Script(Reply::WithLength(c.rc == 0 && std::string(c.code) == "-100" ? 500 : 200, c.reply));
        ASSERT_TRUE(server.Start());
        m_config.EOLSERVER = CString(server.LocalhostPort());
        TemplateKeyMap keys = Keys();
        ZedevResultInfoStruct result;
        EXPECT_EQ(SendZedevReturn(keys, path.c_str(), result), c.rc);
        EXPECT_EQ(result.resultCode, CString(c.code));
        EXPECT_EQ(result.transmissionNumber, CString(c.number));
        EXPECT_EQ(result.errorCodes, CString(c.errors));
        EXPECT_EQ(result.message, c.message ? CString(c.message) : CString(c.reply));
        ASSERT_EQ(server.Requests().size(), 1u);
        // The log holds the call's date and time only: no request, no password.
        const std::string log = Log();
        EXPECT_EQ(log.size(), std::string("MM/DD/YY HH:MM:SS\n").size()) << log;
    }
}

TEST_F(ZedevReturnClientTest, PostsTheReturnElementInTheEnvelope) {
    TestTlsServer server;
    server.Script(Reply::WithLength(200, Response("182", "")));
    ASSERT_TRUE(server.Start());
    m_config.EOLSERVER = CString(server.LocalhostPort());
    TemplateKeyMap keys = Keys();
    ZedevResultInfoStruct result;
    ASSERT_EQ(SendZedevReturn(keys, Return().c_str(), result), 0);
    EXPECT_EQ(keys["origip"], "0.0.0.0");
    const auto posted = server.Requests().at(0);
    EXPECT_EQ(posted.target, "/ebci/pfeo/ws/services/EolService");
    EXPECT_EQ(posted.Header("Content-Type"), "text/xml");
    TiXmlDocument doc;
    ASSERT_TRUE(ParseXmlText(doc, posted.body)) << posted.body;
    const MyTiXmlHandle root(doc.RootElement());
    const MyTiXmlHandle header = root.FirstChildElement("soapenv:Header").FirstChildElement("ews:Transmitter");
    EXPECT_STREQ(header.FirstChildElement("ews:Password").Text(), "pa<ss&");
    EXPECT_STREQ(header.FirstChildElement("ews:EfilerId").Text(), "X1234");
    EXPECT_STREQ(header.FirstChildElement("ews:DocumentControlNumber").Text(), "0001");
    EXPECT_EQ(header.FirstChildElement("ews:TestId").ToElement(), nullptr);
    const MyTiXmlHandle ret = root.FirstChildElement("soapenv:Body").FirstChildElement("ews:FileDocument").FirstChildElement("t1:T1Return");
    EXPECT_STREQ(ret.FirstChildElement("t1:Line").Text(), "1");
    EXPECT_EQ(posted.body.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<t1:T1Return"), std::string::npos)
        << "only the element is cut out of the file";
}

TEST_F(ZedevReturnClientTest, FailuresBeforeAReplyAreReportedAndLogged) {
    // No return element: nothing is sent.
    {
        TestTlsServer server;
        ASSERT_TRUE(server.Start());
        m_config.EOLSERVER = CString(server.LocalhostPort());
        for (const std::string& text : {std::string("<t1:Other/>"), std::string("</t1:T1Return><t1:T1Return>")}) {
            TemplateKeyMap keys = Keys();
            ZedevResultInfoStruct result;
            EXPECT_EQ(SendZedevReturn(keys, Return(text).c_str(), result), ZEDEV_CALL_FAILED);
            EXPECT_EQ(result.failure.cause, SoapFailure::RequestNotBuilt);
            EXPECT_EQ(Log(), result.failure.Message().str() + "\n");
            EXPECT_EQ(result.resultCode, CString("-100"));
        }
        TemplateKeyMap keys = Keys();
        ZedevResultInfoStruct result;
        EXPECT_EQ(SendZedevReturn(keys, m_folder.Path("missing.xml").c_str(), result), ZEDEV_CALL_FAILED);
        EXPECT_EQ(server.ConnectionCount(), 0);
    }
    // Nobody listens.
    {
        m_config.EOLSERVER = "localhost:1";
        TemplateKeyMap keys = Keys();
        ZedevResultInfoStruct result;
        EXPECT_EQ(SendZedevReturn(keys, Return().c_str(), result), ZEDEV_NO_CONNECTION);
        EXPECT_EQ(result.failure.cause, SoapFailure::NoConnection);
        EXPECT_NE(Log().find(result.failure.Message().str() + "\n"), std::string::npos) << Log();
        EXPECT_NE(result.failure.Message().Find("localhost:1"), -1) << "the text names the server";
    }
    // The connection closes before a reply.
    {
        TestTlsServer server;
        server.Script(Reply::CloseBeforeReply());
        ASSERT_TRUE(server.Start());
        m_config.EOLSERVER = CString(server.LocalhostPort());
        TemplateKeyMap keys = Keys();
        ZedevResultInfoStruct result;
        EXPECT_EQ(SendZedevReturn(keys, Return().c_str(), result), ZEDEV_CALL_FAILED);
        EXPECT_EQ(result.failure.cause, SoapFailure::CallFailed);
        EXPECT_NE(Log().find(result.failure.Message().str() + "\n"), std::string::npos) << Log();
        EXPECT_EQ(result.resultCode, CString("-100"));
    }
}

TEST_F(ZedevReturnClientTest, TestModeLogsTheRequestWithThePasswordMasked) {
    m_config.MODEDEBUG = true;
    TestTlsServer server;
    server.Script(Reply::WithLength(200, Response("182", "")));
    ASSERT_TRUE(server.Start());
    m_config.EOLSERVER = CString(server.LocalhostPort());
    TemplateKeyMap keys = Keys();
    ZedevResultInfoStruct result;
    ASSERT_EQ(SendZedevReturn(keys, Return().c_str(), result), 0);
    const std::string log = Log();
    EXPECT_NE(log.find("<t1:T1Return"), std::string::npos);
    EXPECT_EQ(log.find("pa&lt;ss&amp;"), std::string::npos) << log;
    EXPECT_NE(log.find("********"), std::string::npos);
}

// ---- the request keys of a person

TEST(ZedevRequestKeys, ComeFromTheT183TheT1AndTheSettings) {
    TestPerson p;
    auto* t183 = p.Add<CFieldForm>(kFormT183);
    ASSERT_NE(t183, nullptr);
    t183->SetText(T183F::DCN, "A1B2C");
    TemplateKeyMap keys;
    AddEfilerTemplateKeys(*p.person, "pw", "X1234", false, keys);
    EXPECT_EQ(keys["efpasd"], "pw");
    EXPECT_EQ(keys["efilerID"], "X1234");
    EXPECT_EQ(keys["dcn"], "A1B2C");
    EXPECT_EQ(keys["firsttime"], "0");
    p.T1()->SetInt(T1F::FirstTimeFiler, 2);  // "No"
    TemplateKeyMap answeredNo;
    AddEfilerTemplateKeys(*p.person, "pw", "X1234", false, answeredNo);
    EXPECT_EQ(answeredNo["firsttime"], "0");
    EXPECT_EQ(keys["ENOAFlag"], "0");
    EXPECT_EQ(keys["precntctcode"], "2");
    EXPECT_EQ(keys["postcntctcode"], "2");
    EXPECT_EQ(keys.count("testid"), 0u);
    EXPECT_EQ(keys.count("testcaseID"), 0u);
    EXPECT_EQ(keys.count("discounterRegNum"), 0u);

    p.T1()->SetInt(T1F::FirstTimeFiler, 1);
    auto* rc71 = p.Add<CFieldForm>(kFormRC71);
    ASSERT_NE(rc71, nullptr);
    rc71->SetText(3, "D-77");
    struct Case {
        bool testMode;
        const char* testId;  // null: not set
        const char* testCase;  // null: no key
    };
    for (const Case c : {Case{true, "12", "12"}, Case{true, "0", nullptr}, Case{true, nullptr, nullptr},
                         Case{false, "12", nullptr}}) {
        SCOPED_TRACE(c.testId ? c.testId : "(none)");
        TemplateKeyMap k;
        if (c.testId) k["testid"] = c.testId;
        AddEfilerTemplateKeys(*p.person, "pw", "X1234", c.testMode, k);
        EXPECT_EQ(k["firsttime"], "1");
        EXPECT_EQ(k["discounterRegNum"], "D-77");
        if (c.testCase) {
            EXPECT_EQ(k["testcaseID"], c.testCase);
        } else {
            EXPECT_EQ(k.count("testcaseID"), 0u);
        }
        // Test mode reads the test id, so the key is there, empty when not
        // set; outside test mode the caller's keys are left as they were.
        if (c.testMode) {
            ASSERT_EQ(k.count("testid"), 1u);
            EXPECT_EQ(k.at("testid"), c.testId ? c.testId : "");
        } else {
            EXPECT_EQ(k.count("testid"), c.testId ? 1u : 0u);
        }
    }
}

}  // namespace
