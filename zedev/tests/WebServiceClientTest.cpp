// The clients of the T1013, PAD and T1135 services, each call made to a
// scripted HTTPS server on 127.0.0.1 whose certificate the test authority
// signs for "localhost".

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/CT1AppConfig.h"
#include "app/tests/TempFolder.h"
#include "platform/control/XmlRead.h"
#include "platform/control/tests/support/TestTlsServer.h"
#include "zedev/WebServiceClient.h"
#include "zedev/ZedevReply.h"
#include "zedev/tests/ServiceClientFixture.h"

namespace {

using nettest::Reply;
using nettest::ScopedTestTrust;
using nettest::ServerOptions;
using nettest::TestTlsServer;

// Wraps a body fragment in a SOAP envelope with a UTF-8 declaration. `prefixes` is spliced in
// right after the soapenv namespace, so it must start with a space, as in "
// xmlns:trisr=\"urn:test:trisr\"". The default adds nothing.
std::string Envelope(const std::string& body, const std::string& prefixes = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
           "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"" +
           prefixes + "><soapenv:Body>" + body + "</soapenv:Body></soapenv:Envelope>";
}

// Nests `inner` in the trisr Response and BatchResponse elements and declares the trisr prefix on
// the envelope root, so fragments built by Detail and Codes need no declarations of their own.
std::string TrisReply(const std::string& inner) {
    return Envelope("<trisr:Response><trisr:BatchResponse>" + inner + "</trisr:BatchResponse></trisr:Response>",
                    " xmlns:trisr=\"urn:test:trisr\"");
}

// Nests `inner` in PadCreateResponse and declares the padrsp prefix on the root, so PadBlock
// output can be passed in as it is.
std::string PadReply(const std::string& inner) {
    return Envelope("<padrsp:PadCreateResponse>" + inner + "</padrsp:PadCreateResponse>", " xmlns:padrsp=\"urn:test:pad\"");
}

// Both values go in as raw text with no checks, so cases can send counts such as "-1", "1e3" or
// twenty nines and see how the client handles them.
std::string Detail(const std::string& count, const std::string& number) {
    return "<trisr:BatchResponseDetail><trisr:ReceivedFormsCount>" + count +
           "</trisr:ReceivedFormsCount><trisr:ConfirmationNumber>" + number +
           "</trisr:ConfirmationNumber></trisr:BatchResponseDetail>";
}

// Writes one element per code in the given order. For example, Codes("trisr:ResponseCode",
// {"T802", "T803"}) gives two sibling elements, and an empty list gives an empty string.
std::string Codes(const char* element, const std::vector<std::string>& codes) {
    std::string s;
    for (const auto& c : codes) s += std::string("<") + element + ">" + c + "</" + element + ">";
    return s;
}

// Opens the named padrsp block and writes `extra` verbatim, such as a ConfirmationNumber element.
// It then adds one ResponseCodeDescription per pair, each holding a code and an English message
// text, and closes the block with the same name.
std::string PadBlock(const char* block, const std::string& extra, const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string s = std::string("<padrsp:") + block + ">" + extra;
    for (const auto& [code, text] : rows)
        s += "<padrsp:ResponseCodeDescription><padrsp:ResponseCode>" + code +
             "</padrsp:ResponseCode><padrsp:EnglishMessage><padrsp:MessageText>" + text +
             "</padrsp:MessageText></padrsp:EnglishMessage></padrsp:ResponseCodeDescription>";
    return s + "</padrsp:" + block + ">";
}

// A server-side SOAP fault whose faultstring carries `text`. The PAD and T1135 cases also expect
// `text` back as the message.
std::string Fault(const std::string& text) {
    return Envelope("<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>" + text +
                    "</faultstring></soapenv:Fault>");
}

// Builds the CString list that responseCodes is compared against with EXPECT_EQ.
std::vector<CString> Texts(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

// A record the client must leave alone when it reports a failure.
WebServiceResultInfo Untouched() {
    // "before" is the marker the failure cases look for: if it is still there after the call, the
    // client did not write the record.
    WebServiceResultInfo r;
    r.confirmationNumber = "before";
    return r;
}

// Adds to the shared service-client fixture: address control for the local server, a request file
// writer and key maps for T1013 and PAD.
class WebServiceClientTest : public ServiceClientTest {
protected:
    void SetUp() override {
        ServiceClientTest::SetUp();
        // This runs after the base SetUp, so these addresses are the ones in force. A test that
        // starts no server therefore gets a connection failure, which the log test relies on for
        // its first call.
        m_config.T1013SERVER = "localhost:1";  // nothing listens there
        m_config.T1135SERVER = "localhost:1";
    }

    void PointAt(const TestTlsServer& server) {
        // Both addresses point at the same server, so T1013, PAD and T1135 calls all reach the one
        // scripted server.
        m_config.T1013SERVER = CString(server.LocalhostPort());
        m_config.T1135SERVER = CString(server.LocalhostPort());
    }
    // Each call rewrites the same request.xml in the temporary folder and returns its path. The
    // default text is a bare T1013 request element with a trailing newline.
    CString Request(const std::string& text = "<t1013:Request><t1013:Sin>046454286</t1013:Sin></t1013:Request>\n") {
        return m_folder.WriteFile("request.xml", text);
    }
    // The password holds all five XML special characters, so the request test can check that each
    // one is escaped in the posted envelope.
    static TemplateKeyMap T1013Keys() { return {{"efilerid", "X1234"}, {"password", "s3cret&<\"'>"}, {"taxyear", "2019"}}; }
    // The five keys a PAD request is built from. softwarecode is the value the request test looks
    // for in the posted body.
    static TemplateKeyMap PadKeys() {
        return {{"efilerid", "X1234"}, {"password", "pw"}, {"softwarecode", "ZZ5P"}, {"revdate", "2020-04-03"},
                {"sin", "046454286"}};
    }

};

// ---- T1013 and PAD replies, each through the local server

TEST_F(WebServiceClientTest, T1013RepliesFillTheRecordOrLeaveItAlone) {
    // Holds 3000 codes, T1000 to T3999. The case using them checks that the client keeps every
    // code rather than a fixed number of them.
    std::vector<std::string> many;
    for (int i = 0; i < 3000; ++i) many.push_back("T" + std::to_string(1000 + i));
    struct Case {
        const char* name;
        Reply reply;
        int rc;
        int count;
        const char* number;
        std::vector<CString> codes;
        const char* message;
    };
    // Batch-level codes. In the second case they come after the form codes in the reply, yet the
    // client still lists them first.
    const std::string batchCodes = "<trisr:BatchLevelResponse><trisr:BatchResponseCode>" +
                                   Codes("trisr:ResponseCode", {"T802", "T803"}) +
                                   "</trisr:BatchResponseCode></trisr:BatchLevelResponse>";
    const std::string formCodes = "<trisr:FormLevelResponse><trisr:FormResponseCode>" +
                                  Codes("trisr:ResponseCode", {"T814"}) + "</trisr:FormResponseCode></trisr:FormLevelResponse>";
    // Error codes from a rejected batch. The second case places this block before ResponseCodes,
    // and its codes still come last.
    const std::string rejected = "<trisr:RejectedBatchForms><trisr:BatchLevelError><trisr:BatchErrorCode>" +
                                 Codes("trisr:ErrorCode", {"T815", "T820"}) +
                                 "</trisr:BatchErrorCode></trisr:BatchLevelError></trisr:RejectedBatchForms>";
    // Expected rc: 0 means the reply was read, even when it is a fault or holds no known element.
    // -100 means the reply could not be read (malformed, empty, not UTF-8, or a count that is not
    // a non-negative int). -10 means the exchange broke after connecting.
    const Case cases[] = {
        {"accepted", Reply::WithLength(200, TrisReply(Detail("1", "RA7731") + "<trisr:ResponseCodes>" + batchCodes +
                                                      "</trisr:ResponseCodes>")),
         0, 1, "RA7731", Texts({"T802", "T803"}), ""},
        // Batch codes, then form codes, then the rejected batch's error codes,
        // whatever order the reply gives the blocks in.
        {"rejected with codes of every level",
         Reply::Chunked(200, TrisReply(rejected + "<trisr:ResponseCodes>" + formCodes + batchCodes + "</trisr:ResponseCodes>")),
         0, 0, "", Texts({"T802", "T803", "T814", "T815", "T820"}), ""},
        {"every one of many codes",
         Reply::WithLength(200, TrisReply("<trisr:ResponseCodes><trisr:BatchLevelResponse><trisr:BatchResponseCode>" +
                                          Codes("trisr:ResponseCode", many) +
                                          "</trisr:BatchResponseCode></trisr:BatchLevelResponse></trisr:ResponseCodes>")),
         0, 0, "", {}, ""},
        {"count missing", Reply::WithLength(200, TrisReply("<trisr:BatchResponseDetail><trisr:ConfirmationNumber>N1"
                                                           "</trisr:ConfirmationNumber></trisr:BatchResponseDetail>")),
         0, 0, "N1", {}, ""},
        {"SOAP fault with status 500", Reply::WithLength(500, Fault("Invalid EFILER")), 0, 0, "", {}, "Invalid EFILER"},
        {"no known element", Reply::WithLength(200, Envelope("<other/>")), 0, 0, "", {}, ""},
        {"not well-formed", Reply::WithLength(200, "<soapenv:Envelope><soapenv:Body>"), -100, 0, "before", {}, ""},
        {"empty", Reply::WithLength(200, ""), -100, 0, "before", {}, ""},
        {"HTML error page", Reply::WithLength(503, "<html><body>busy<br></body></html>"), -100, 0, "before", {}, ""},
        {"XML cut inside an element", Reply::UntilClose(200, TrisReply(Detail("1", "RA1")).substr(0, 150)), -100, 0,
         "before", {}, ""},
        {"not UTF-8", Reply::WithLength(200, TrisReply(Detail("1", "R\xE9"))), -100, 0, "before", {}, ""},
        {"count beyond int", Reply::WithLength(200, TrisReply(Detail("99999999999999999999", "RA1"))), -100, 0, "before",
         {}, ""},
        {"negative count", Reply::WithLength(200, TrisReply(Detail("-1", "RA1"))), -100, 0, "before", {}, ""},
        {"count not a number", Reply::WithLength(200, TrisReply(Detail("1e3", "RA1"))), -100, 0, "before", {}, ""},
        {"reply cut mid-body", Reply::CutMidBody(200, TrisReply(Detail("1", "RA1"))), -10, 0, "before", {}, ""},
        {"closed before a reply", Reply::CloseBeforeReply(), -10, 0, "before", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server per case, so Requests() counts only this case's call.
        TestTlsServer server;
        server.Script(c.reply);
        ASSERT_TRUE(server.Start());
        PointAt(server);
        WebServiceResultInfo result = Untouched();
        // Success cases start with an empty confirmation number, so a reply that carries none,
        // such as the fault case, compares equal to "". Failure cases keep "before" so the test
        // can prove the record was left alone.
        result.confirmationNumber = c.rc == 0 ? "" : "before";
        // true selects the T1013 service.
        EXPECT_EQ(SendWebServiceDocument(true, T1013Keys(), Request().c_str(), result), c.rc);
        EXPECT_EQ(result.receivedFormsCount, c.count);
        EXPECT_EQ(result.confirmationNumber, CString(c.number));
        EXPECT_EQ(result.messageText, CString(c.message));
        // The many-codes case leaves `codes` empty in the table. It is checked here by count and
        // by its last code, T3999.
        if (std::string(c.name) == "every one of many codes") {
            ASSERT_EQ(result.responseCodes.size(), many.size());
            EXPECT_EQ(result.responseCodes.back(), CString(many.back()));
        } else {
            EXPECT_EQ(result.responseCodes, c.codes);
        }
        // Exactly one request per call, even when the reply was cut off or the connection closed,
        // so the client makes no retry.
        EXPECT_EQ(server.Requests().size(), 1u);
        const std::string log = Log("zedev2result.txt");
        // A failure leaves its one text in the log and in the record.
        const SoapFailure cause = c.rc == -100 ? SoapFailure::ReplyUnreadable
                                  : c.rc == -10 ? SoapFailure::CallFailed
                                                : SoapFailure::None;
        // Each rc maps to one cause: -100 to ReplyUnreadable, -10 to CallFailed and 0 to None.
        // Each log text must appear exactly when its rc does.
        EXPECT_EQ(result.failure.cause, cause);
        EXPECT_EQ(log.find("The CRA web service's reply could not be read.\n") != std::string::npos, c.rc == -100);
        EXPECT_EQ(log.find("The CRA web service did not answer (") != std::string::npos, c.rc == -10);
    }
}

// false selects the PAD service. The cases show that when several blocks arrive, the codes and
// messages come from the last block only. The confirmation number is still taken from a
// Confirmation block that a Rejection follows. Each message text ends with "\n".
TEST_F(WebServiceClientTest, PadRepliesTakeTheLastBlocksCodesAndMessages) {
    struct Case {
        const char* name;
        std::string reply;
        const char* number;
        std::vector<CString> codes;
        const char* message;
    };
    const Case cases[] = {
        {"confirmation with two descriptions",
         PadReply(PadBlock("Confirmation", "<padrsp:ConfirmationNumber>PAD-55</padrsp:ConfirmationNumber>",
                           {{"P100", "Agreement received"}, {"P101", "Debit on 2020-04-30"}})),
         "PAD-55", Texts({"P100", "P101"}), "Agreement received\nDebit on 2020-04-30\n"},
        {"confirmation and rejection",
         PadReply(PadBlock("Confirmation", "<padrsp:ConfirmationNumber>PAD-9</padrsp:ConfirmationNumber>", {{"P100", "ok"}}) +
                  PadBlock("Rejection", "", {{"E210", "Bank account not valid"}})),
         "PAD-9", Texts({"E210"}), "Bank account not valid\n"},
        {"system error after a processing error",
         PadReply(PadBlock("ProcessingError", "", {{"E1", "one"}}) + PadBlock("SystemError", "", {{"S9", "down"}})), "",
         Texts({"S9"}), "down\n"},
        {"fault", Fault("Server busy"), "", {}, "Server busy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTlsServer server;
        // Every PAD reply, the fault included, comes with status 200 and is expected to return 0.
        server.Script(Reply::WithLength(200, c.reply));
        ASSERT_TRUE(server.Start());
        PointAt(server);
        WebServiceResultInfo result;
        EXPECT_EQ(SendWebServiceDocument(false, PadKeys(), Request().c_str(), result), 0);
        EXPECT_EQ(result.confirmationNumber, CString(c.number));
        EXPECT_EQ(result.responseCodes, c.codes);
        EXPECT_EQ(result.messageText, CString(c.message));
        // PAD replies carry no form count, so it stays at 0.
        EXPECT_EQ(result.receivedFormsCount, 0);
    }
}

// ---- the request as the service receives it

TEST_F(WebServiceClientTest, PostsTheDocumentInsideTheEnvelopeWithEscapedKeys) {
    struct Case {
        bool t1013;
        const char* path;
        const char* keyLine;
    };
    // For T1013, the password's & < " ' > must arrive as &amp; &lt; &quot; &apos; &gt;. For PAD,
    // only a plain key value is checked.
    const Case cases[] = {
        {true, "/ebci/tdws/esub/services/TRISWebService", "<tris:Password>s3cret&amp;&lt;&quot;&apos;&gt;</tris:Password>"},
        {false, "/ebci/rjpt/epads_ws/services/PadCreateService", "<pad:SoftwareCode>ZZ5P</pad:SoftwareCode>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TestTlsServer server;
        // The reply content does not matter here. An empty trisr batch reads as rc 0 for both
        // services, so the test is free to inspect the request.
        server.Script(Reply::WithLength(200, TrisReply("")));
        ASSERT_TRUE(server.Start());
        PointAt(server);
        // Windows line ends, a byte-order mark and a declaration, as a
        // document written on its own may carry them.
        const CString request =
            Request("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<doc:Form xmlns:doc=\"urn:test:doc\">\r\n"
                    "<doc:Name>Zo\xC3\xAB &amp; Lee</doc:Name>\r\n</doc:Form>\r\n");
        WebServiceResultInfo result;
        TemplateKeyMap keys = c.t1013 ? T1013Keys() : PadKeys();
        EXPECT_EQ(SendWebServiceDocument(c.t1013, keys, request.c_str(), result), 0);
        ASSERT_EQ(server.Requests().size(), 1u);
        const auto posted = server.Requests().at(0);
        EXPECT_EQ(posted.method, "POST");
        EXPECT_EQ(posted.target, c.path);
        EXPECT_EQ(posted.Header("Content-Type"), "text/xml");
        // The Host header must match the server's host and port. The connection must name
        // localhost, the host the test authority signed the certificate for.
        EXPECT_EQ(posted.Header("Host"), server.LocalhostPort());
        EXPECT_EQ(posted.serverName, "localhost");
        const std::string& body = posted.body;
        EXPECT_NE(body.find(c.keyLine), std::string::npos) << body;
        // The embedded form keeps its entity (&amp;) and its UTF-8 bytes as written, and loses the
        // CR/LF pairs between its elements.
        EXPECT_NE(body.find("<doc:Form xmlns:doc=\"urn:test:doc\"><doc:Name>Zo\xC3\xAB &amp; Lee</doc:Name></doc:Form>"),
                  std::string::npos)
            << body;
        // No byte-order mark may appear anywhere in the body.
        EXPECT_EQ(body.find("\xEF\xBB\xBF"), std::string::npos);
        // One document: the request's own declaration is gone, its element
        // sits inside the body, and the whole is well-formed.
        TiXmlDocument doc;
        ASSERT_TRUE(ParseXmlText(doc, body)) << body;
        // Walks envelope, then soapenv:Body, then the service's request element, then doc:Form, to
        // prove the document sits inside the template's request element.
        const MyTiXmlHandle soapBody = MyTiXmlHandle(doc.RootElement()).FirstChildElement("soapenv:Body");
        const MyTiXmlHandle inner = soapBody.FirstChildElement(c.t1013 ? "tris:Request" : "pad:PadCreateRequest");
        ASSERT_NE(inner.FirstChildElement("doc:Form").ToElement(), nullptr) << body;
        // Nothing of the document's line ends reaches the service.
        const size_t docStart = body.find("<doc:Form");
        EXPECT_EQ(body.substr(docStart, body.find("</doc:Form>") - docStart).find_first_of("\r\n"), std::string::npos);
    }
}

// Both a missing request file and a null path return -1 with RequestNotBuilt before any
// connection.
TEST_F(WebServiceClientTest, AMissingRequestOrTemplateIsAFailedBuildAndSendsNothing) {
    TestTlsServer server;
    ASSERT_TRUE(server.Start());
    PointAt(server);
    WebServiceResultInfo result = Untouched();
    EXPECT_EQ(SendWebServiceDocument(true, T1013Keys(), m_folder.Path("absent.xml").c_str(), result), -1);
    EXPECT_NE(Log("zedev2result.txt").find("The request to the CRA could not be built ("), std::string::npos);
    EXPECT_EQ(result.failure.cause, SoapFailure::RequestNotBuilt);
    EXPECT_EQ(SendWebServiceDocument(true, T1013Keys(), nullptr, result), -1);

    // Point the template folder at a path that does not exist. The send then fails with -1, and
    // building the request alone reports TEMPLATE_MISSING.
    m_config.EFILEXML_TEMPLATE_PATH = m_folder.Path("no-templates");
    EXPECT_EQ(SendWebServiceDocument(false, PadKeys(), Request().c_str(), result), -1);
    CString body;
    EXPECT_EQ(BuildWebServiceRequest(false, PadKeys(), Request().c_str(), body), TEMPLATE_MISSING);
    // Restore the real templates first, so the -100 below comes from the absent request file and
    // not from the template.
    m_config.EFILEXML_TEMPLATE_PATH = PW_TEMPLATE_SOURCE_DIR;
    EXPECT_EQ(BuildWebServiceRequest(false, PadKeys(), m_folder.Path("absent.xml").c_str(), body), -100);

    // None of the four failures wrote to the record, and the server never saw a connection.
    EXPECT_EQ(result.confirmationNumber, CString("before"));
    EXPECT_EQ(server.ConnectionCount(), 0);
}

// ---- logs and connections

TEST_F(WebServiceClientTest, TheLogHoldsTheLastCallOnlyAndNeverThePassword) {
    WebServiceResultInfo result;
    // Nothing listens: the first call fails to connect.
    EXPECT_EQ(SendWebServiceDocument(true, T1013Keys(), Request().c_str(), result), -1);
    // Log() rereads zedev2result.txt after each call, so each read shows only that call's output.
    const std::string first = Log("zedev2result.txt");
    EXPECT_NE(first.find("Cannot connect to the CRA server ("), std::string::npos);

    TestTlsServer server;
    server.Script(Reply::WithLength(200, TrisReply(Detail("1", "RA1"))));
    ASSERT_TRUE(server.Start());
    PointAt(server);
    EXPECT_EQ(SendWebServiceDocument(true, T1013Keys(), Request().c_str(), result), 0);
    const std::string second = Log("zedev2result.txt");
    EXPECT_EQ(second.find("cannot connect"), std::string::npos);
    // A successful call writes two newlines, a 17-character timestamp such as MM/DD/YY HH:MM:SS,
    // then three newlines: 2 + 17 + 3 = 22 characters. Only the length is compared, so any
    // timestamp of that shape passes.
    EXPECT_EQ(second.substr(0, 2), "\n\n");
    EXPECT_EQ(second.substr(second.size() - 2), "\n\n");
    EXPECT_EQ(second.size(), std::string("\n\nMM/DD/YY HH:MM:SS\n\n\n").size()) << second;
    // The log in the run folder must be readable and writable by its owner only. Every other
    // permission bit must be clear.
    EXPECT_EQ(std::filesystem::status(m_folder.path() / "run" / "zedev2result.txt").permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Test mode logs the whole request and nothing after it, the password masked.
    m_config.MODEDEBUG = true;
    // A new script on the same running server answers the third call. A reply that is not XML
    // gives -100, yet in test mode the log holds only the request, with no parse error text.
    server.Script(Reply::WithLength(200, "not xml"));
    EXPECT_EQ(SendWebServiceDocument(true, T1013Keys(), Request().c_str(), result), -100);
    const std::string request = Log("zedev2result.txt");
    EXPECT_NE(request.find("<tris:Password>********</tris:Password>"), std::string::npos) << request;
    EXPECT_EQ(request.find("s3cret"), std::string::npos);
    EXPECT_EQ(request.find("cannot parse"), std::string::npos);
    // The log must equal the body the server received, byte for byte, once the escaped password in
    // that body is replaced by the eight-asterisk mask.
    std::string sent = server.Requests().back().body;
    const std::string password = "s3cret&amp;&lt;&quot;&apos;&gt;";
    sent.replace(sent.find(password), password.size(), "********");
    EXPECT_EQ(request, sent);
}

TEST_F(WebServiceClientTest, ALogThatCannotBeOpenedIsSkipped) {
    // Points the run folder at a path that does not exist. The call must still succeed and fill
    // the record, and the folder must not be created.
    m_run = m_folder.Path("missing/folder");
    TestTlsServer server;
    server.Script(Reply::WithLength(200, TrisReply(Detail("1", "RA2"))));
    ASSERT_TRUE(server.Start());
    PointAt(server);
    WebServiceResultInfo result;
    EXPECT_EQ(SendWebServiceDocument(true, T1013Keys(), Request().c_str(), result), 0);
    EXPECT_EQ(result.confirmationNumber, CString("RA2"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "missing"));
}

TEST_F(WebServiceClientTest, ACertificateTheClientCannotTrustStopsTheCallBeforeAnyByte) {
    // Three certificates the client must refuse: one for another host, one from an authority it
    // does not trust, and one that has expired.
    for (auto leaf : {nettest::Leaf::WrongHost, nettest::Leaf::UntrustedAuthority, nettest::Leaf::Expired}) {
        SCOPED_TRACE(static_cast<int>(leaf));
        ServerOptions options;
        options.leaf = leaf;
        TestTlsServer server(options);
        server.Script(Reply::WithLength(200, TrisReply(Detail("1", "RA1"))));
        ASSERT_TRUE(server.Start());
        PointAt(server);
        WebServiceResultInfo result;
        EXPECT_EQ(SendWebServiceDocument(true, T1013Keys(), Request().c_str(), result), -1);
        EXPECT_TRUE(result.confirmationNumber.IsEmpty());
        EXPECT_NE(Log("zedev2result.txt").find("Cannot connect to the CRA server ("), std::string::npos);
        EXPECT_EQ(result.failure.cause, SoapFailure::NoConnection);
        // A single key is enough to reach the connection step: the T1135 call fails with
        // NoConnection, not RequestNotBuilt.
        TemplateKeyMap keys{{"efpasd", "pw"}};
        T1135ResultInfo t1135;
        EXPECT_EQ(SendT1135(keys, m_folder.WriteFile("t1135.xml", "<t1135:ForeignIncomeVerificationStatement>x"
                                                                  "</t1135:ForeignIncomeVerificationStatement>")
                                      .c_str(),
                            t1135),
                  -1);
        EXPECT_NE(Log("efileresult.txt").find("Cannot connect to the CRA server ("), std::string::npos);
        EXPECT_EQ(t1135.failure.cause, SoapFailure::NoConnection);
        // No request bytes reached the server for either call, so the certificate was refused
        // before the request was written.
        EXPECT_EQ(server.ApplicationBytes(), 0u);
    }
}

// ---- T1135

class T1135ClientTest : public WebServiceClientTest {
protected:
    // The statement element sits inside a <wrapper> after a declaration. The request test checks
    // that only the statement element is posted.
    CString Statement() {
        return m_folder.WriteFile("t1135.xml",
                                  "<?xml version=\"1.0\"?>\n<wrapper><t1135:ForeignIncomeVerificationStatement "
                                  "xmlns:t1135=\"urn:test:t1135\"><t1135:Total>250001</t1135:Total>\n"
                                  "</t1135:ForeignIncomeVerificationStatement></wrapper>\n");
    }
    static TemplateKeyMap Keys() {
        // efpasd holds a '<' so the posted header must escape it. Text() on the parsed header then
        // gives back "pa<ss".
        return {{"efpasd", "pa<ss"}, {"efilerID", "X1234"}, {"dcn", "0001"}, {"firsttime", "0"}, {"ENOAFlag", "0"},
                {"precntctcode", "2"}, {"postcntctcode", "3"}};
    }
};

// Every reply carries transmission number TN-77. `extra` goes inside ZedevReturnResponse after it.
// Both the t1ersp and t1rsp prefixes are declared on the root.
std::string ZedevReply(const std::string& code, const std::string& extra = "") {
    return Envelope("<t1ersp:ZedevReturnResponse><t1ersp:ResultCode>" + code +
                        "</t1ersp:ResultCode><t1ersp:TransmissionNumber>TN-77</t1ersp:TransmissionNumber>" + extra +
                        "</t1ersp:ZedevReturnResponse>",
                    " xmlns:t1ersp=\"urn:test:t1ersp\" xmlns:t1rsp=\"urn:test:t1rsp\"");
}

TEST_F(T1135ClientTest, ResultCodesDecideAcceptance) {
    const std::string rejection =
        "<t1rsp:FileReturnResponse><t1rsp:Rejection><t1rsp:EnglishMessage><t1rsp:MessageText>Statement "
        "refused</t1rsp:MessageText></t1rsp:EnglishMessage></t1rsp:Rejection></t1rsp:FileReturnResponse>";
    struct Case {
        const char* name;
        std::string reply;
        int rc;
        int accepted;
        const char* number;
        const char* code;
        // When the reply has no message element, messageText holds the whole reply text, which the
        // check below compares against c.reply.
        const char* message;  // null: the whole reply, as no message element came
    };
    // Only 480 and 481 count as accepted for a T1135, and only they keep TN-77. A return's code
    // 182 keeps neither. A fault gives code "-100". A reply that is not XML gives rc 1 with empty
    // fields, and an unknown body gives rc -2.
    const Case cases[] = {
        {"481", ZedevReply("481"), 0, 1, "TN-77", "481", nullptr},
        {"480", ZedevReply("480"), 0, 1, "TN-77", "480", nullptr},
        {"a return's accepted code", ZedevReply("182"), 0, 0, "", "182", nullptr},
        {"refused", ZedevReply("485", rejection), 0, 0, "", "485", "Statement refused\r\n"},
        {"fault", Fault("Not allowed"), 0, 0, "", "-100", "Not allowed"},
        {"not XML", "<<<", 1, 0, "", "", ""},
        {"no known element", Envelope("<x/>"), -2, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTlsServer server;
        server.Script(Reply::WithLength(200, c.reply));
        ASSERT_TRUE(server.Start());
        PointAt(server);
        TemplateKeyMap keys = Keys();
        T1135ResultInfo result;
        EXPECT_EQ(SendT1135(keys, Statement().c_str(), result), c.rc);
        EXPECT_EQ(result.accepted, c.accepted);
        EXPECT_EQ(result.confirmationNumber, CString(c.number));
        EXPECT_EQ(result.resultCode, CString(c.code));
        EXPECT_EQ(result.messageText, c.message ? CString(c.message) : CString(c.reply));
    }
}

TEST_F(T1135ClientTest, PostsTheStatementElementInTheZedevEnvelope) {
    TestTlsServer server;
    server.Script(Reply::WithLength(200, ZedevReply("481")));
    ASSERT_TRUE(server.Start());
    PointAt(server);
    TemplateKeyMap keys = Keys();
    // The '&' in testid must be escaped on the wire for the parsed header to read "T&1".
    keys["testid"] = "T&1";
    T1135ResultInfo result;
    // keys is passed by reference. The call writes origip into it, and the check below reads that
    // value back.
    ASSERT_EQ(SendT1135(keys, Statement().c_str(), result), 0);
    EXPECT_EQ(keys["origip"], "0.0.0.0");
    const auto posted = server.Requests().at(0);
    EXPECT_EQ(posted.target, "/ebci/efes/frrms/ws/services/FileFormService");
    EXPECT_EQ(posted.Header("Content-Type"), "text/xml");
    TiXmlDocument doc;
    ASSERT_TRUE(ParseXmlText(doc, posted.body)) << posted.body;
    const MyTiXmlHandle root(doc.RootElement());
    const MyTiXmlHandle header = root.FirstChildElement("soapenv:Header").FirstChildElement("ews:Transmitter");
    EXPECT_STREQ(header.FirstChildElement("ews:Password").Text(), "pa<ss");
    EXPECT_STREQ(header.FirstChildElement("ews:TestId").Text(), "T&1");
    EXPECT_STREQ(header.FirstChildElement("ews:OriginatingAddress").Text(), "0.0.0.0");
    // Optional keys that were not set leave their lines out.
    EXPECT_EQ(header.FirstChildElement("ews:DiscounterRegistrationNumber").ToElement(), nullptr);
    const MyTiXmlHandle statement = root.FirstChildElement("soapenv:Body")
                                        .FirstChildElement("ews:FileDocument")
                                        .FirstChildElement("t1135:ForeignIncomeVerificationStatement");
    EXPECT_STREQ(statement.FirstChildElement("t1135:Total").Text(), "250001");
    // The outer wrapper from the file must not reach the service.
    EXPECT_EQ(posted.body.find("<wrapper>"), std::string::npos);

    const std::string log = Log("efileresult.txt");
    // Outside test mode the log holds only the 17-character timestamp and a newline.
    EXPECT_EQ(log.size(), std::string("MM/DD/YY HH:MM:SS\n").size()) << log;

    // Test mode: the envelope alone, the password masked.
    m_config.MODEDEBUG = true;
    server.Script(Reply::WithLength(200, ZedevReply("481")));
    // Start again from a fresh map, since the first call added origip to this one.
    keys = Keys();
    ASSERT_EQ(SendT1135(keys, Statement().c_str(), result), 0);
    const std::string request = Log("efileresult.txt");
    EXPECT_NE(request.find("<ews:Password>********</ews:Password>"), std::string::npos) << request;
    EXPECT_EQ(request.find("pa&lt;ss"), std::string::npos);
    // In test mode the log ends with the envelope's closing tag and a newline, so nothing from the
    // reply follows it.
    EXPECT_EQ(request.substr(request.size() - 20), "</soapenv:Envelope>\n");
}

TEST_F(T1135ClientTest, AStatementWithoutItsElementIsNotSent) {
    TestTlsServer server;
    ASSERT_TRUE(server.Start());
    PointAt(server);
    // One text has no statement element at all. The other has the closing tag before the opening
    // one, and that order is also refused.
    for (const char* text : {"<t1135:Other/>", "</t1135:ForeignIncomeVerificationStatement><t1135:ForeignIncomeVerificationStatement>"}) {
        SCOPED_TRACE(text);
        TemplateKeyMap keys = Keys();
        T1135ResultInfo result;
        EXPECT_EQ(SendT1135(keys, m_folder.WriteFile("bad.xml", text).c_str(), result), -1);
        EXPECT_EQ(result.failure.cause, SoapFailure::RequestNotBuilt);
        // The log holds exactly the failure's message and a newline.
        EXPECT_EQ(Log("efileresult.txt"), result.failure.Message().str() + "\n");
    }
    EXPECT_EQ(server.ConnectionCount(), 0);
}

// ---- the ZEDEV reply reader the T1135 shares with the return's transmission

TEST(ZedevReply, ReadsEachKindOfReply) {
    const std::string ns = " xmlns:t1ersp=\"urn:a\" xmlns:t1rsp=\"urn:b\" xmlns:pfeo=\"urn:c\"";
    auto response = [&](const std::string& code, const std::string& inner) {
        return Envelope("<t1ersp:ZedevReturnResponse><t1ersp:ResultCode>" + code +
                            "</t1ersp:ResultCode><t1ersp:TransmissionNumber>77</t1ersp:TransmissionNumber>"
                            "<t1ersp:CvIndicator>24</t1ersp:CvIndicator><t1rsp:FileReturnResponse>" +
                            inner + "</t1rsp:FileReturnResponse></t1ersp:ZedevReturnResponse>",
                        ns);
    };
    const std::string processing =
        "<t1rsp:ProcessingError><t1rsp:EnglishMessage><t1rsp:MessageText>Return has errors</t1rsp:MessageText>"
        "</t1rsp:EnglishMessage><t1rsp:ErrorCodeDescription><t1rsp:ErrorCode>00123</t1rsp:ErrorCode>"
        "<t1rsp:EnglishMessage><t1rsp:MessageText>Line 1</t1rsp:MessageText><t1rsp:MessageText>It\xE2\x80\x99s wrong"
        "</t1rsp:MessageText></t1rsp:EnglishMessage></t1rsp:ErrorCodeDescription></t1rsp:ProcessingError>";
    struct Case {
        const char* name;
        std::string reply;
        bool efile;
        int rc;
        const char* code;
        const char* number;
        const char* errors;
        const char* message;  // null: the whole reply
    };
    // Messages are joined with "\n" for a confirmation and with "\r\n" for processing errors.
    // There the UTF-8 right single quote becomes an ASCII apostrophe. The transmission number
    // appears only when the code is accepted for the document kind: 77 for 182 and 180, empty for
    // 184 and for 481 on a return.
    const Case cases[] = {
        {"accepted return with two messages",
         response("182", "<t1rsp:Confirmation><t1rsp:EnglishMessage><t1rsp:MessageText>Accepted</t1rsp:MessageText>"
                         "<t1rsp:MessageText>Thank you</t1rsp:MessageText></t1rsp:EnglishMessage></t1rsp:Confirmation>"),
         true, 0, "182", "77", "", "Accepted\nThank you"},
        {"accepted without messages", response("180", ""), true, 0, "180", "77", "", nullptr},
        {"refused with processing errors", response("184", processing), true, 0, "184", "", "00123",
         "Return has errors\r\nError code: (00123)\r\nError Message:\r\nLine 1\r\nIt's wrong"},
        {"T1135 code on a return", response("481", ""), true, 0, "481", "", "", nullptr},
        {"EolResponse", Envelope("<pfeo:EolResponse><resultCode>132</resultCode></pfeo:EolResponse>", ns), true, 0,
         "132", "", "", "132 means ZEdev system is not operational at this time."},
        {"fault without a string", Envelope("<soapenv:Fault/>"), true, 0, "-100", "", "", "XML fault error"},
        {"not XML", "<a>", false, ZEDEV_REPLY_NOT_XML, "-1", "", "response error", ""},
        {"unknown", Envelope("<b/>"), false, ZEDEV_REPLY_UNKNOWN, "-1", "", "",
         "Zedev error, no T1 response, nor fault error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemoryBlock reply;
        // Copies the reply's bytes into the memory block the parser reads from.
        reply.Append(c.reply.data(), c.reply.size());
        ZedevResultInfoStruct result;
        EXPECT_EQ(ParseZedevResponse(nullptr, reply, c.efile, result), c.rc);
        EXPECT_EQ(result.resultCode, CString(c.code));
        EXPECT_EQ(result.transmissionNumber, CString(c.number));
        EXPECT_EQ(result.errorCodes, CString(c.errors));
        EXPECT_EQ(result.message, c.message ? CString(c.message) : CString(c.reply));
    }
}

TEST(ZedevReply, AcceptedCodesDependOnTheDocument) {
    ZedevResultInfoStruct r;
    // Return codes are accepted only when efile is true. The T1135 codes below are accepted only
    // when it is false.
    for (const char* code : {"180", "182", "183", "580", "580-01", "582"}) {
        r.resultCode = code;
        EXPECT_TRUE(r.IsAccepted(true)) << code;
        EXPECT_FALSE(r.IsAccepted(false)) << code;
    }
    for (const char* code : {"480", "481"}) {
        r.resultCode = code;
        EXPECT_TRUE(r.IsAccepted(false)) << code;
        EXPECT_FALSE(r.IsAccepted(true)) << code;
    }
    // Matching is exact: "1820", "48" and "580-1" are refused even though they resemble accepted
    // codes, and so are the empty string and "-100".
    for (const char* code : {"", "-100", "184", "1820", "48", "580-1"}) {
        r.resultCode = code;
        EXPECT_FALSE(r.IsAccepted(true) || r.IsAccepted(false)) << code;
    }
}

}  // namespace
