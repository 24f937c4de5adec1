// The tax-data client against a scripted HTTPS server on 127.0.0.1: the
// Stage and Get requests it sends, how it reads the replies, the sign-in
// URL it opens, and the tddlog3.txt of the latest post.

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <stdexcept>

#include "autofill/TddEncoding.h"
#include "autofill/TddWebService.h"
#include "autofill/tests/TddTestSupport.h"
#include "platform/control/Folders.h"
#include "platform/control/XmlRead.h"

namespace {

using nettest::Reply;
using nettest::TestTlsServer;

// The handle walks one child element per step of `path`. A step that finds nothing leaves h empty,
// and the Text read from it is the result, so one call reads a nested value such as
// S:Body/GetTDDEFile/TokenIdentifier.
const char* Text(const TiXmlElement* root, std::initializer_list<const char*> path) {
    MyTiXmlHandle h(root);
    for (const char* step : path) h = h.FirstChildElement(step);
    return h.Text();
}

class TddWebServiceTest : public TddClientTest {
protected:
    void SetUp() override {
        TddClientTest::SetUp();
        // The year and kind are set before any request. The 2019 in every expected target path and
        // sign-in URL comes from this call.
        m_client.SetTaxYearAndKind(2019, kTddKindAutoFill);
        // The second SIN holds XML-special characters, so the stage test can check that the body
        // escapes them and a parser gets them back intact.
        m_sink.sins = {"046454286", "123<&>456"};
    }
    TddWebService m_client;
    RecordingSink m_sink;
};

TEST_F(TddWebServiceTest, StageWithoutProgressSinkPostsNothing) {
    TestTlsServer server;
    ASSERT_TRUE(server.Start());
    UseServer(server);
    // With no progress sink attached, Stage returns kTddNoProgress without ever connecting to the
    // server.
    EXPECT_EQ(m_client.Stage(), kTddNoProgress);
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(TddWebServiceTest, StageSendsASignedWellFormedRequestAndKeepsTheToken) {
    TestTlsServer server;
    server.Script(Reply::WithLength(200, TddResponse("StageTDDEFileResponse", "0", "tok-123")));
    ASSERT_TRUE(server.Start());
    UseServer(server);
    m_client.SetProgressWindow(&m_sink);

    ASSERT_EQ(m_client.Stage(), 0);
    EXPECT_EQ(m_client.GetStageToken(), "tok-123");
    // A successful stage posts steps 1, 4 and 5 in that order.
    EXPECT_EQ(m_sink.StepNumbers(), (std::vector<int>{1, 4, 5}));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The service path carries the tax year set in SetUp.
    EXPECT_EQ(requests[0].target, "/ebci/awsc/tdd/ws/2019/TaxDataDeliveryService");
    TiXmlDocument doc;
    ASSERT_TRUE(ParseXmlText(doc, requests[0].body)) << requests[0].body;
    const TiXmlElement* root = doc.RootElement();
    const char* token[] = {"S:Header", "wsse:Security", "wsse:UsernameToken"};
    MyTiXmlHandle ut = MyTiXmlHandle(root).FirstChildElement(token[0]).FirstChildElement(token[1]).FirstChildElement(token[2]);
    EXPECT_STREQ(ut.FirstChildElement("wsse:Username").Text(), "ZZ5J");
    // The digest is Base64(SHA-1(nonce + created + password)) with the nonce's raw bytes.
    const std::string nonceText = ut.FirstChildElement("wsse:Nonce").Text();
    // The buffer is sized from the encoded text. The decoded length must be exactly 16 bytes, and
    // the test expects those exact bytes, so the nonce is fixed rather than random here.
    std::vector<char> nonce(static_cast<size_t>(base64DecodeLength(nonceText.c_str())));
    ASSERT_EQ(base64Decode(nonce.data(), nonceText.c_str()), 16);
    EXPECT_STREQ(nonce.data(), "pennywhistle2019");
    const std::string created = ut.FirstChildElement("wsu:Created").Text();
    EXPECT_FALSE(created.empty());
    SHA1 sha;
    // The expected digest is rebuilt from the same nonce, the Created text read back from the
    // request, and the configured Auto-Fill password, in that order.
    const std::string signedText = "pennywhistle2019" + created + m_config.TddAfrPasswordWin.str();
    sha.Update(signedText.data(), static_cast<unsigned int>(signedText.size()));
    unsigned char digest[20];
    sha.Final(digest);
    char expected[40];
    // Twenty digest bytes encode to 28 Base64 characters plus a terminator, which fits in the
    // 40-byte buffer.
    base64Encode(expected, digest, 20);
    EXPECT_STREQ(ut.FirstChildElement("wsse:Password").Text(), expected);

    const TiXmlElement* stage = MyTiXmlHandle(root).FirstChildElement("S:Body").FirstChildElement("StageTDDEFile").ToElement();
    ASSERT_NE(stage, nullptr);
    EXPECT_STREQ(Text(stage, {"TaxYear"}), "2019");
    std::vector<std::string> sins;
    // The SINs come from the sink's list. They must appear in that order, and the parser must
    // return "123<&>456" unchanged, which shows the client escaped it.
    for (const TiXmlElement* e = stage->FirstChildElement("Sin"); e; e = e->NextSiblingElement("Sin")) sins.push_back(e->GetText());
    EXPECT_EQ(sins, (std::vector<std::string>{"046454286", "123<&>456"})) << "SINs in order, escaped in the body";
}

TEST_F(TddWebServiceTest, ExpressNoaStageUsesItsOwnServiceAndOperation) {
    TestTlsServer server;
    server.Script(Reply::WithLength(200, TddResponse("StageNOAResponse", "0", "noa-tok")));
    ASSERT_TRUE(server.Start());
    UseServer(server);
    m_client.SetTaxYearAndKind(2019, kTddKindNoa);
    m_client.SetProgressWindow(&m_sink);
    ASSERT_EQ(m_client.Stage(), 0);
    EXPECT_EQ(m_client.GetStageToken(), "noa-tok");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The notice kind changes the service path, the username and the body operation, while the
    // year stays the same.
    EXPECT_EQ(requests[0].target, "/ebci/awsc/tdd/ws/2019/NoticeOfAssessmentService");
    EXPECT_NE(requests[0].body.find("<wsse:Username>ZZ5T</wsse:Username>"), std::string::npos);
    EXPECT_NE(requests[0].body.find("</StageNOA></S:Body></S:Envelope>"), std::string::npos);
}

TEST_F(TddWebServiceTest, StageFailuresPostTheFailureStep) {
    const struct {
        const char* name;
        Reply reply;
        int result;
    } cases[] = {
        {"code 0 with no token", Reply::WithLength(200, TddResponse("StageTDDEFileResponse", "0", "")), 0},
        {"another code", Reply::WithLength(200, TddResponse("StageTDDEFileResponse", "501", "x")), 100},
        {"no code", Reply::WithLength(200, TddEnvelope("<ns:StageTDDEFileResponse/>")), 100},
        {"fault", Reply::WithLength(500, TddEnvelope("<soapenv:Fault><faultstring>bad</faultstring></soapenv:Fault>")), 100},
        {"not XML", Reply::WithLength(200, "<html>proxy error"), 100},
        {"cut reply", Reply::CutMidBody(200, TddResponse("StageTDDEFileResponse", "0", "tok")), kTddCallFailed},
    };
    // For each case, a 0 result must show the normal steps 1, 4, 5. Every other result must end on
    // step 1000. A reply with code 0 and an empty token still counts as a success for Stage.
    for (const auto& c : cases) {
        TestTlsServer server;
        server.Script(c.reply);
        ASSERT_TRUE(server.Start());
        UseServer(server);
        RecordingSink sink;
        m_client.SetProgressWindow(&sink);
        // A cut reply gives kTddCallFailed, while a parsed reply that is not a good stage (another
        // code, no code, a fault, or non-XML) gives 100.
        EXPECT_EQ(m_client.Stage(), c.result) << c.name;
        const auto steps = sink.StepNumbers();
        if (c.result == 0) {
            EXPECT_EQ(steps, (std::vector<int>{1, 4, 5})) << c.name;
        } else {
            ASSERT_FALSE(steps.empty()) << c.name;
            EXPECT_EQ(steps.back(), 1000) << c.name;
        }
        // Reset clears the stage state between cases and stops progress from reaching the local
        // sink before that sink goes out of scope.
        m_client.Reset();
    }
}

TEST_F(TddWebServiceTest, PostRefusesAServerItCannotVerify) {
    // For a wrong host, an untrusted authority or an expired leaf certificate, Post must fail as
    // kTddNoConnection. The server must have received no application byte, so the check happens
    // before any request is sent.
    for (auto leaf : {nettest::Leaf::WrongHost, nettest::Leaf::UntrustedAuthority, nettest::Leaf::Expired}) {
        SCOPED_TRACE(static_cast<int>(leaf));
        TestTlsServer server({true, leaf});
        ASSERT_TRUE(server.Start());
        UseServer(server);
        CString body("<x/>");
        CMemoryBlock reply;
        EXPECT_EQ(m_client.Post(body, reply), kTddNoConnection);
        EXPECT_EQ(server.ApplicationBytes(), 0u) << "no request byte before the check";
        // The refusal is written to tddlog3.txt and recorded as the client's last failure.
        EXPECT_NE(Log("tddlog3.txt").find("Cannot connect to the CRA server ("), std::string::npos);
        EXPECT_EQ(m_client.GetLastFailure().cause, SoapFailure::NoConnection);
    }
}

TEST_F(TddWebServiceTest, Tddlog3IsWrittenInARunFolderWithAccents) {
    // The run folder as the program keeps it (Windows-1252); the file
    // system holds it in UTF-8.
    const CString folder = m_folder.Path("r\u00e9sum\u00e9");
    // This equal length proves each accented letter is one byte in the program's CString.
    ASSERT_EQ(folder.GetLength(), m_folder.Path("resume").GetLength()) << "one byte a character";
    ASSERT_TRUE(MakeDirectoryPath(folder.c_str()));
    m_environment.runFolder = folder;
    InstallTddEnvironment(m_environment);
    m_config.TddServiceHost = "127.0.0.1:1";  // nothing listens there
    CString body("<x/>");
    CMemoryBlock reply;
    EXPECT_EQ(m_client.Post(body, reply), kTddNoConnection);
    // The log is found under the UTF-8 name on disk, so the client converts the run folder's name
    // when it opens the file.
    EXPECT_NE(ReadWholeFile(m_folder.path() / "r\u00e9sum\u00e9" / "tddlog3.txt").find("cannot connect"), std::string::npos);
}

TEST_F(TddWebServiceTest, Tddlog3HoldsOnlyTheLatestPost) {
    m_config.TddServiceHost = "127.0.0.1:1";  // nothing listens there
    CString body("<x/>");
    CMemoryBlock reply;
    EXPECT_EQ(m_client.Post(body, reply), kTddNoConnection);
    TestTlsServer server;
    ASSERT_TRUE(server.Start());
    UseServer(server);
    // An unscripted server answers "OK". The second, successful post replaces the log, so the
    // first post's "cannot connect" text must be gone.
    EXPECT_EQ(m_client.Post(body, reply), 0);
    EXPECT_STREQ(reply.GetContent(), "OK");
    const std::string log = Log("tddlog3.txt");
    EXPECT_EQ(log.find("cannot connect"), std::string::npos) << log;
    // The log is expected to start with two newlines.
    EXPECT_EQ(log.rfind("\n\n", 0), 0u);
}

// ParseStepResponse returns 0 when the named ns-prefixed response is found, even when it has no
// ReturnCode. It returns 10 for a fault or a response without the prefix, and 1 for text that does
// not parse, including empty text. A faultstring becomes the error text; without one, a fixed
// message is used.
TEST(TddStepResponse, ReadsCodeTokenOrFault) {
    const struct {
        std::string reply;
        int result;
        const char *code, *token, *error;
    } cases[] = {
        {TddResponse("GetTDDEFileResponse", "20", "abc"), 0, "20", "abc", ""},
        {TddEnvelope("<ns:GetTDDEFileResponse><TokenIdentifier>t</TokenIdentifier></ns:GetTDDEFileResponse>"), 0, "", "t", ""},
        {TddEnvelope("<soapenv:Fault><faultstring>Ticket expired</faultstring></soapenv:Fault>"), 10, "", "", "Ticket expired"},
        {TddEnvelope("<soapenv:Fault><faultcode>x</faultcode></soapenv:Fault>"), 10, "", "", "Error: no response and Fault"},
        {TddEnvelope("<GetTDDEFileResponse><ReturnCode>20</ReturnCode></GetTDDEFileResponse>"), 10, "", "",
         "Error: no response and Fault"},  // the response element carries the ns prefix
        {"not xml <", 1, "", "", "response parse error"},
        {"", 1, "", "", "response parse error"},
    };
    for (const auto& c : cases) {
        CMemoryBlock block;
        block.Append(c.reply.data(), c.reply.size());
        TddStepReply out;
        EXPECT_EQ(ParseStepResponse(block, "GetTDDEFileResponse", "TokenIdentifier", out), c.result) << c.reply;
        EXPECT_EQ(out.returnCode, c.code);
        EXPECT_EQ(out.token, c.token);
        EXPECT_EQ(out.errorText, c.error);
    }
}

// Query value of the sign-in URL.
std::string QueryValue(const std::string& url, const std::string& key) {
    // The search starts after '?', and a match counts only when '?' or '&' comes right before it.
    // A key that merely ends in the searched name is therefore skipped. With no '?' the search
    // starts at npos and gives "<missing>".
    const size_t q = url.find('?');
    size_t at = url.find(key + "=", q);
    while (at != std::string::npos && url[at - 1] != '?' && url[at - 1] != '&') at = url.find(key + "=", at + 1);
    if (at == std::string::npos) return "<missing>";
    const size_t start = at + key.size() + 1;
    // When the value is the last one, find returns npos, and substr takes the rest of the URL.
    return url.substr(start, url.find('&', start) - start);
}

TEST_F(TddWebServiceTest, SignInUrlCarriesTheKeyedHashAndOpensInTheBrowser) {
    for (short kind : {kTddKindAutoFill, kTddKindNoa}) {
        m_opened.clear();
        m_client.SetTaxYearAndKind(2019, kind);
        m_client.SetProgressWindow(&m_sink);
        // A stage token with characters that must be encoded.
        TestTlsServer server;
        // The scripted response element follows the kind: StageTDDEFileResponse for kind 1,
        // StageNOAResponse otherwise.
        server.Script(Reply::WithLength(200, TddResponse(kind == 1 ? "StageTDDEFileResponse" : "StageNOAResponse", "0",
                                                         "a+b/c=")));
        ASSERT_TRUE(server.Start());
        UseServer(server);
        ASSERT_EQ(m_client.Stage(), 0);

        FILE* log = std::tmpfile();
        // LaunchBrowserSignIn returns the opener's result, which the fixture sets to 42, and
        // records the URL it opened.
        EXPECT_EQ(m_client.LaunchBrowserSignIn(log), 42);
        ASSERT_EQ(Opened().size(), 1u);
        const std::string url = Opened()[0].str();
        EXPECT_EQ(m_client.GetSignInUrl(), Opened()[0]);
        EXPECT_EQ(url.rfind("https://" + m_config.TddSignInHost.str() + m_config.TddSignInPath.str() + "?spID=", 0), 0u) << url;
        EXPECT_EQ(QueryValue(url, "spID"), kind == 1 ? "ZZ5J" : "ZZ5T");
        EXPECT_EQ(QueryValue(url, "auth"), kind == 1 ? "%2Fgol-ged%2Fawsc%2Ftdd%2Fws" : "%2Fgol-ged%2Fawsc%2Ftdd%2Fws%2Fnoa");
        // Each reserved character of the token is percent-encoded: "a+b/c=" becomes a%2Bb%2Fc%3D.
        EXPECT_EQ(QueryValue(url, "t"), "a%2Bb%2Fc%3D");
        EXPECT_TRUE(url.size() > 22 && url.compare(url.size() - 22, 22, "lang=en&swtaxyear=2019") == 0) << url;

        // The key, recomputed from the URL's own parts.
        const std::string message = QueryValue(url, "spID") +
                                    urlEncode(m_config.TddSignInHost.str() + m_config.TddSignInPath.str()) +
                                    QueryValue(url, "timestamp") + QueryValue(url, "auth") + "en" + urlEncode("a+b/c=2019");
        // The key uses the password of the kind being signed in: the Auto-Fill password for kind
        // 1, the notice password otherwise.
        const CString password = kind == 1 ? m_config.TddAfrPasswordWin : m_config.TddNoaPasswordWin;
        unsigned char mac[32];
        HmacSha256(message, password.str(), mac);
        char b64[64];
        base64Encode(b64, mac, 32);
        // HMAC-SHA-256 gives 32 bytes, which Base64-encode to 44 characters. These are
        // percent-encoded again in the URL.
        EXPECT_EQ(QueryValue(url, "key"), urlEncode(b64));
        EXPECT_EQ(m_sink.StepNumbers().back(), 10);

        std::rewind(log);
        char line[128] = {};
        ASSERT_NE(std::fgets(line, sizeof line, log), nullptr);
        // The first log line records the opener's result, 42 here.
        EXPECT_STREQ(line, "launch web browser = (42)\n");
        std::fclose(log);
        m_client.Reset();
    }
}

TEST_F(TddWebServiceTest, ReturnedTicketIsDecodedAndNeedsSixCharacters) {
    const struct {
        const char* t;
        int result;
        const char* kept;
    } cases[] = {{"abcde", 1, "abcde"}, {"abcdef", 0, "abcdef"}, {"ab%2Bc+d", 0, "ab+c d"}, {"%41%42%43", 1, "ABC"}, {"", 1, ""}};
    for (const auto& c : cases) {
        // Each case starts a new sign-in; otherwise the ticket would not be awaited and the call
        // would return 2.
        m_client.LaunchBrowserSignIn(nullptr);
        EXPECT_EQ(m_client.SetReturnedTicket(c.t), c.result) << c.t;
        EXPECT_EQ(m_client.GetTicket(), c.kept);
    }
}

// A ticket is taken only while a sign-in the program started waits for it:
// never before one, once per sign-in, and not after a reset.
TEST_F(TddWebServiceTest, ATicketIsTakenOnlyWhileASignInWaitsForIt) {
    EXPECT_FALSE(m_client.IsAwaitingTicket());
    // A result of 2 means no sign-in is waiting, so the ticket is not stored.
    EXPECT_EQ(m_client.SetReturnedTicket("planted-ticket"), 2);
    EXPECT_EQ(m_client.GetTicket(), "");

    m_client.LaunchBrowserSignIn(nullptr);
    EXPECT_TRUE(m_client.IsAwaitingTicket());
    EXPECT_EQ(m_client.SetReturnedTicket("abc"), 1) << "too short: the sign-in still waits";
    // The first long-enough ticket ends the wait, so any later ticket gets 2 and leaves this one
    // in place.
    EXPECT_EQ(m_client.SetReturnedTicket("real-ticket"), 0);
    EXPECT_FALSE(m_client.IsAwaitingTicket());
    EXPECT_EQ(m_client.SetReturnedTicket("second-ticket"), 2);
    EXPECT_EQ(m_client.GetTicket(), "real-ticket");

    m_client.LaunchBrowserSignIn(nullptr);
    // Reset ends the pending sign-in, so a later ticket is refused.
    m_client.Reset();
    EXPECT_EQ(m_client.SetReturnedTicket("after-reset"), 2);
    EXPECT_EQ(m_client.GetTicket(), "");
}

// An intake that records what it is given, or throws.
class RecordingIntake : public TddDataIntake {
public:
    // The intake records a kind of 1 for tax data and 2 for notices, so tests can check which
    // intake method the client chose.
    int SaveTaxData(TddWebService&, FILE*, CMemoryBlock& reply) override { return Take(reply, 1); }
    int SaveNOAData(TddWebService&, FILE*, CMemoryBlock& reply) override { return Take(reply, 2); }
    int Take(CMemoryBlock& reply, int kind) {
        if (fail) throw std::runtime_error("store failed");
        replies.emplace_back(kind, reply.GetContent());
        // The count returned is what the client posts as the value of its final step, 3 by
        // default.
        return count;
    }
    bool fail = false;
    int count = 3;
    std::vector<std::pair<int, std::string>> replies;
};

// A Get with code 0 and a new token starts another round after a 4000 ms sleep, for at most three
// rounds, after which the result is 1. Each round posts two steps, 5 apart: 50/55, then 60/65,
// then 70/75. A delivery adds 99. A store failure posts no count, and a transport failure stops
// after step 50.
TEST_F(TddWebServiceTest, GetRoundsFollowTheServiceCodes) {
    const std::string delivered = TddResponse("GetTDDEFileResponse", "20", "", "<ns:ZEdevTaxDataDelivery/>");
    const struct {
        const char* name;
        std::vector<Reply> replies;
        bool intakeFails;
        int result;
        size_t requests;
        std::vector<int> steps;
        std::vector<int> sleeps;
        const char* ticketAfter;
    } cases[] = {
        {"delivered", {Reply::WithLength(200, delivered)}, false, 20, 1, {50, 55, 99}, {}, "ticket-0"},
        // Data that cannot be stored is a failure, never "no data": no count is posted.
        {"intake throws", {Reply::WithLength(200, delivered)}, true, kTddStoreFailed, 1, {50, 55}, {}, "ticket-0"},
        {"not ready", {Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "10", ""))}, false, 10, 1, {50, 55}, {}, "ticket-0"},
        {"service state", {Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "502", ""))}, false, 502, 1, {50, 55}, {}, "ticket-0"},
        {"three new tokens",
         {Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "0", "tokenAAA")),
          Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "0", "tokenBBB")),
          Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "0", "tokenCCC"))},
         false, 1, 3, {50, 55, 60, 65, 70, 75}, {4000, 4000, 4000}, "tokenCCC"},
        {"new token then delivered",
         {Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "0", "tokenAAA")), Reply::WithLength(200, delivered)},
         false, 20, 2, {50, 55, 60, 65, 99}, {4000}, "tokenAAA"},
        {"transport failure", {Reply::CloseBeforeReply(), Reply::WithLength(200, delivered)}, false, kTddCallFailed, 1, {50}, {}, "ticket-0"},
        {"fault", {Reply::WithLength(500, TddEnvelope("<soapenv:Fault><faultstring>no</faultstring></soapenv:Fault>"))},
         false, kTddCallFailed, 1, {50, 55}, {}, "ticket-0"},
    };
    for (const auto& c : cases) {
        TestTlsServer server;
        // Replies are scripted in order, one per request. The "transport failure" case never uses
        // its second reply.
        for (const Reply& r : c.replies) server.Script(r);
        ASSERT_TRUE(server.Start());
        UseServer(server);
        RecordingIntake intake;
        intake.fail = c.intakeFails;
        InstallTddDataIntake(&intake);
        // The sign-in must be pending before the ticket can be set; no log file is passed.
        m_client.LaunchBrowserSignIn(nullptr);
        RecordingSink sink;
        m_client.SetProgressWindow(&sink);
        ASSERT_EQ(m_client.SetReturnedTicket("ticket-0"), 0);
        // Sleeps go through the fixture's recorder, so they are cleared here to compare only this
        // case's rounds.
        m_sleeps.clear();

        EXPECT_EQ(m_client.FetchData(nullptr), c.result) << c.name;
        EXPECT_EQ(server.Requests().size(), c.requests) << c.name;
        EXPECT_EQ(sink.StepNumbers(), c.steps) << c.name;
        EXPECT_EQ(Sleeps(), c.sleeps) << c.name;
        EXPECT_EQ(m_client.GetTicket(), c.ticketAfter) << c.name;
        if (c.result == 20) {
            // On a delivery, the last step carries the count the intake returned.
            EXPECT_EQ(sink.Steps().back().second, c.intakeFails ? 0 : 3) << c.name;
        }
        // Only a delivery reaches the intake, once, as the service sent it.
        if (c.result == 20 && !c.intakeFails) {
            ASSERT_EQ(intake.replies.size(), 1u) << c.name;
            EXPECT_EQ(intake.replies[0].second, delivered);
        } else {
            EXPECT_TRUE(intake.replies.empty()) << c.name;
        }
        // Each round carries the ticket of the round before.
        const auto requests = server.Requests();
        // The first round sends the returned ticket, and each later round sends the token of the
        // reply before it. The latest token also replaces the client's ticket.
        for (size_t i = 0; i < requests.size(); ++i) {
            TiXmlDocument doc;
            ASSERT_TRUE(ParseXmlText(doc, requests[i].body)) << c.name;
            EXPECT_STREQ(Text(doc.RootElement(), {"S:Body", "GetTDDEFile", "TokenIdentifier"}),
                         i == 0 ? "ticket-0" : (i == 1 ? "tokenAAA" : "tokenBBB"))
                << c.name;
        }
        m_client.Reset();
    }
}

TEST_F(TddWebServiceTest, ExpressNoaDeliveryGoesToTheNoaIntakeAndAnEscapedTicket) {
    TestTlsServer server;
    server.Script(Reply::WithLength(200, TddResponse("GetNOAResponse", "20", "")));
    ASSERT_TRUE(server.Start());
    UseServer(server);
    RecordingIntake intake;
    InstallTddDataIntake(&intake);
    m_client.SetTaxYearAndKind(2019, kTddKindNoa);
    m_client.LaunchBrowserSignIn(nullptr);
    // The ticket is percent-decoded when it is set and XML-escaped in the request. The parsed body
    // therefore gives back the decoded text, and the notice kind sends the delivery to
    // SaveNOAData.
    ASSERT_EQ(m_client.SetReturnedTicket("a%3Cb%26c%22d"), 0);  // a<b&c"d
    EXPECT_EQ(m_client.FetchData(nullptr), 20);
    ASSERT_EQ(intake.replies.size(), 1u);
    EXPECT_EQ(intake.replies[0].first, 2);
    TiXmlDocument doc;
    ASSERT_TRUE(ParseXmlText(doc, server.Requests()[0].body));
    EXPECT_STREQ(Text(doc.RootElement(), {"S:Body", "GetNOA", "TokenIdentifier"}), "a<b&c\"d");
}

TEST_F(TddWebServiceTest, WithoutIntakeADeliveryIsAFailedStore) {
    TestTlsServer server;
    server.Script(Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "20", "")));
    ASSERT_TRUE(server.Start());
    UseServer(server);
    m_client.LaunchBrowserSignIn(nullptr);
    m_client.SetProgressWindow(&m_sink);
    ASSERT_EQ(m_client.SetReturnedTicket("abcdefg"), 0);
    // No intake is installed in this test, so a delivery cannot be stored and results in
    // kTddStoreFailed.
    EXPECT_EQ(m_client.FetchData(nullptr), kTddStoreFailed);
    EXPECT_NE(m_sink.Steps().back().first, 99) << "no count of a delivery that was not stored";
}

TEST_F(TddWebServiceTest, MissingTemplateFailsBeforeAnyPost) {
    // Request templates are read from this folder, so pointing it at a folder that does not exist
    // makes every request fail to build.
    m_config.EFILEXML_TEMPLATE_PATH = m_folder.Path("no-templates");
    TestTlsServer server;
    ASSERT_TRUE(server.Start());
    UseServer(server);
    m_client.SetProgressWindow(&m_sink);
    EXPECT_EQ(m_client.Stage(), kTddTemplateFailed);
    // Stage posts step 1, then the failure step 1000.
    EXPECT_EQ(m_sink.StepNumbers(), (std::vector<int>{1, 1000}));
    m_client.LaunchBrowserSignIn(nullptr);
    ASSERT_EQ(m_client.SetReturnedTicket("abcdefg"), 0);
    EXPECT_EQ(m_client.FetchData(nullptr), kTddTemplateFailed);
    // Neither Stage nor FetchData ever connects to the server when templates fail.
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(TddWebServiceTest, ProgressGoesOnlyToAnEnabledAttachedSink) {
    // Progress is posted only when a sink is attached and reports itself enabled. Of the four
    // calls in this test, only step 3 with value 7 arrives.
    m_client.NotifyProgress(1, 0);  // none attached
    m_client.SetProgressWindow(&m_sink);
    m_sink.enabled = false;
    m_client.NotifyProgress(2, 0);
    m_sink.enabled = true;
    m_client.NotifyProgress(3, 7);
    m_client.SetBusy();
    m_client.SetReturnedTicket("abcdefgh");
    // Reset clears the busy flag and the ticket and detaches the sink, so step 4 is not recorded.
    m_client.Reset();
    m_client.NotifyProgress(4, 0);
    EXPECT_EQ(m_sink.Steps(), (std::vector<std::pair<int, int>>{{3, 7}}));
    EXPECT_FALSE(m_client.IsBusy());
    EXPECT_EQ(m_client.GetTicket(), "");
    EXPECT_EQ(m_client.GetTaxYear(), 2019) << "tax year and kind survive a reset";
}

}  // namespace
