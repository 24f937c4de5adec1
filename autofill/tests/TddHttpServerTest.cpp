// The local sign-in server on 127.0.0.1: how it sorts request lines, what
// it answers the browser, its bounds on what a peer sends, the server
// thread's restarts and stop, the stage thread, and a whole download from
// Stage through the browser's redirect to the delivered data.

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "autofill/TddHttpServer.h"
#include "autofill/tests/TddTestSupport.h"
#include "platform/control/NetStream.h"
#include "platform/control/Socket.h"

namespace {

using nettest::Reply;
using nettest::TestTlsServer;

TEST(TddRequestLine, SortsTheFirstLineOfARequest) {
    using K = TddRequestLine;
    const struct {
        std::string line;
        TddRequestLine::Kind kind;
        const char* ticket;
    } cases[] = {
        {"GET /taxdata?t=abcdef HTTP/1.1", K::Ticket, "abcdef"},
        {"GET /TAXDATA?t=abc HTTP/1.1", K::Ticket, "abc"},  // the client rejects it as too short
        {"GET /expnoa?t=x%2By HTTP/1.0", K::Ticket, "x%2By"},
        {"GET /taxdata?t=abcdef  HTTP/1.1", K::Ticket, "abcdef"},
        {"GET /taxdataX?t=abcdef HTTP/1.1", K::Other, ""},
        {"GET /taxdata?u=abcdef HTTP/1.1", K::Other, ""},
        {"POST /taxdata?t=abcdef HTTP/1.1", K::Other, ""},
        {"GET /taxdata?t= HTTP/1.1", K::Other, ""},
        {"GET /taxdata?t=abcdef", K::Other, ""},
        {"GET /taxdata?t=abcdef HTTPS/1.1", K::Other, ""},
        {"/TAXDATA?t=abcdef HTTP/1.1", K::Other, ""},  // the path at the very start is not recognised
        {"GET /taxdata?t=" + std::string(255, 'k') + " HTTP/1.1", K::Ticket, nullptr},
        {"GET /taxdata?t=" + std::string(256, 'k') + " HTTP/1.1", K::Other, ""},
        {"GET /taxdata?t=abcdef HTTP/" + std::string(24, '1'), K::Other, ""},
        {"GET /logout HTTP/1.1", K::Logout, ""},
        {"/logout", K::Logout, ""},
        // Only the server's own line, exactly, stops it.
        {"dormant5137 0f3a", K::Shutdown, ""},
        {"dormant5137", K::Other, ""},
        {"dormant5137 0f3b", K::Other, ""},
        {"dormant5137 0f3a ", K::Other, ""},
        {"xx dormant5137 0f3a", K::Other, ""},
        {"GET /dormant5137 0f3a HTTP/1.1", K::Other, ""},
        {"GET /logout?w=dormant5137 HTTP/1.1", K::Logout, ""},
        {"GET / HTTP/1.1", K::Other, ""},
        {"", K::Other, ""},
    };
    EXPECT_EQ(ParseTddRequestLine("", "").kind, K::Other) << "no shutdown line: nothing stops the server";
    for (const auto& c : cases) {
        const TddRequestLine r = ParseTddRequestLine(c.line, "dormant5137 0f3a");
        EXPECT_EQ(r.kind, c.kind) << c.line;
        EXPECT_EQ(r.ticket, c.ticket ? std::string(c.ticket) : std::string(255, 'k')) << c.line;
    }
}

// What a browser received from the server.
struct BrowserReply {
    std::vector<std::string> lines;
    std::string Body() const {
        std::string body;
        bool inBody = false;
        for (const auto& l : lines) {
            if (inBody) body += l + "\n";
            if (l.empty() && !inBody) inBody = true;
        }
        return body;
    }
    std::string Header(const std::string& name) const {
        for (const auto& l : lines) {
            if (l.empty()) break;
            if (l.rfind(name + ": ", 0) == 0) return l.substr(name.size() + 2);
        }
        return "<none>";
    }
};

// Sends raw bytes to the port and reads every line until the server closes.
BrowserReply Browse(int port, const std::string& request) {
    BrowserReply reply;
    try {
        SocketClient client("127.0.0.1", port, 10000);
        if (!request.empty()) {
            // SendLine adds "\n"; send the request without its own last line end.
            client.SendLine(request.substr(0, request.size() - 1));
        }
        std::string line;
        while (client.ReceiveLine(line) > 0) reply.lines.push_back(line);
    } catch (const SocketException&) {
    }
    return reply;
}

class TddHttpServerTest : public TddClientTest {
protected:
    void SetUp() override {
        TddClientTest::SetUp();
        g_bTddStop = false;
        g_bTddServerFailed = false;
    }
    void TearDown() override {
        g_bTddStop = false;
        g_bTddServerFailed = false;
        TddClientTest::TearDown();
    }
    // One request served while a browser thread sends `request`.
    int Serve(TddHttpServer& server, const std::string& request, BrowserReply& reply) {
        std::thread browser([&] { reply = Browse(server.GetListeningPort(), request); });
        const int result = server.HandleRequest();
        browser.join();
        return result;
    }
};

TEST_F(TddHttpServerTest, AnswersTheBrowserByItsRequestLine) {
    TestTlsServer cra;
    ASSERT_TRUE(cra.Start());
    UseServer(cra);
    m_config.TddScriptUrl = "https://signin.example/logout.js?a=1&b=2";
    const std::string own = "<the server's own shutdown line>";
    const struct {
        const char* name;
        std::string request;
        bool signIn;  // a sign-in of the program waits for its ticket
        int result;
        const char* type;
        std::vector<int> steps;
    } cases[] = {
        {"ticket", "GET /taxdata?t=abcdef HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", true, 0, "text/html", {20, 30, 40, 50, 55, 100}},
        {"ticket with no sign-in waiting", "GET /taxdata?t=abcdef HTTP/1.1\r\n\r\n", false, -1, "text/plain", {20, 30, 40}},
        {"short ticket", "GET /TAXDATA?t=abc HTTP/1.1\r\n\r\n", true, -1, "text/plain", {20, 30, 40}},
        {"logout", "GET /logout HTTP/1.1\r\n\r\n", true, -1, "text/plain", {20, 40}},
        {"unmatched path", "GET /taxdataX?t=abcdef HTTP/1.1\r\n\r\n", true, -1, "text/plain", {20, 40}},
        {"path at the start", "/TAXDATA?t=abcdef HTTP/1.1\r\n\r\n", true, -1, "text/plain", {20, 40}},
        {"empty request", "\r\n", true, -1, "text/plain", {20, 40}},
        {"shutdown word alone", "dormant5137\r\n\r\n", false, -1, "text/plain", {20, 40}},
        {"shutdown word in a path", "GET /x/dormant5137 HTTP/1.1\r\n\r\n", false, -1, "text/plain", {20, 40}},
        {"server's own shutdown line", own, false, 100, nullptr, {20}},
    };
    for (const auto& c : cases) {
        cra.Script(Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "10", "")));
        g_bTddStop = false;
        TddHttpServer server;
        RecordingSink sink;
        server.GetWebService().SetTaxYearAndKind(2019, kTddKindAutoFill);
        if (c.signIn) server.GetWebService().LaunchBrowserSignIn(nullptr);
        server.SetProgressWindow(&sink);
        ASSERT_EQ(server.Start(0), 0);
        BrowserReply reply;
        EXPECT_EQ(Serve(server, c.request == own ? server.GetShutdownLine() + "\n" : c.request, reply), c.result) << c.name;
        EXPECT_EQ(g_bTddStop.load(), c.result == 100) << c.name;
        EXPECT_EQ(sink.StepNumbers(), c.steps) << c.name;
        if (!c.type) {
            EXPECT_TRUE(reply.lines.empty()) << c.name;
            EXPECT_TRUE(g_bTddStop) << c.name;
            continue;
        }
        ASSERT_FALSE(reply.lines.empty()) << c.name;
        EXPECT_EQ(reply.lines[0], "HTTP/1.0 200 OK");
        EXPECT_EQ(reply.Header("Content-Type"), c.type) << c.name;
        const std::string body = reply.Body();
        // The length counts the body with the line end it is sent with.
        EXPECT_EQ(reply.Header("Content-Length"), std::to_string(body.size())) << c.name;
        if (c.result == 0) {
            EXPECT_NE(body.find("<script src=\"https://signin.example/logout.js?a=1&amp;b=2\"></script>"), std::string::npos)
                << body;
            EXPECT_EQ(server.GetWebService().GetTicket(), "abcdef");
            EXPECT_EQ(sink.Steps().back().second, 1010) << "the Get result + 1000";
            EXPECT_NE(ReadWholeFile(m_folder.path() / "run" / "tddlog2.txt").find("data returns = 10\n"), std::string::npos);
        } else if (std::string(c.name) == "logout") {
            EXPECT_EQ(body, "You have logged out of CRA secure session!\n");
        } else {
            EXPECT_EQ(body, "Hello from Pennywhistle!\n") << c.name;
        }
    }
    EXPECT_EQ(cra.Requests().size(), 1u) << "only the accepted ticket reaches the service";
}

TEST_F(TddHttpServerTest, APeerCannotHoldOrFloodTheServer) {
    const struct {
        const char* name;
        std::string request;
    } cases[] = {
        {"overlong request line", "GET /taxdata?t=" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n"},
        {"header never ends", "GET / HTTP/1.1\r\nHost: x"},
        {"endless header", "GET / HTTP/1.1\r\n" + [] {
             std::string s;
             for (int i = 0; i < 300; ++i) s += "X-Filler: " + std::to_string(i) + "\r\n";
             return s;
         }()},
    };
    for (const auto& c : cases) {
        TddHttpServer server;
        server.SetRequestTimeoutMs(500);
        RecordingSink sink;
        server.SetProgressWindow(&sink);
        ASSERT_EQ(server.Start(0), 0);
        const int port = server.GetListeningPort();
        std::atomic<bool> done{false};
        std::thread browser([&] {
            try {
                SocketClient client("127.0.0.1", port, 5000);
                client.SendLine(c.request);
                // Keep the connection open until the server has given up.
                for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            } catch (const SocketException&) {
            }
        });
        const auto start = std::chrono::steady_clock::now();
        const int result = server.HandleRequest();
        done = true;
        browser.join();
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 10.0) << c.name;
        if (std::string(c.name) == "endless header") {
            // Past the line limit the server answers what it has.
            EXPECT_EQ(result, -1) << c.name;
        } else {
            EXPECT_EQ(result, kTddServerException) << c.name;
            EXPECT_EQ(sink.Steps().back(), std::make_pair(1000, 0)) << c.name;
        }
    }
    EXPECT_NE(ReadWholeFile(m_folder.path() / "run" / "tddlog2.txt").find("svr accept exception\n"), std::string::npos);
}

// Runs the server thread's loop on its own thread.
struct LoopThread {
    LoopThread(TddHttpServer& server, int port) : thread([&server, port] { TddServerLoop(server, nullptr, port); }) {}
    ~LoopThread() {
        if (thread.joinable()) {
            g_bTddStop = true;
            thread.join();
        }
    }
    std::thread thread;
};

// Waits (bounded) until the server listens.
int WaitListening(TddHttpServer& server) {
    for (int i = 0; i < 500; ++i) {
        if (const int port = server.GetListeningPort()) return port;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

// Requests without a ticket (a browser's other requests, junk, a ticket no
// sign-in waits for, a peer cut off) are answered and ignored: the server
// keeps listening on its port, and a sign-in afterwards still gets through.
TEST_F(TddHttpServerTest, RequestsWithoutATicketAreAnsweredAndIgnored) {
    TestTlsServer cra;
    cra.Script(Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "10", "")));
    ASSERT_TRUE(cra.Start());
    UseServer(cra);
    TddHttpServer server;
    server.SetRequestTimeoutMs(300);
    LoopThread loop(server, 0);
    const int port = WaitListening(server);
    ASSERT_NE(port, 0);
    const std::string junk[] = {"GET /favicon.ico HTTP/1.1\r\n\r\n", "GET /taxdata?t=planted HTTP/1.1\r\n\r\n",
                                "dormant5137\r\n\r\n", "\r\n", "GET /logout HTTP/1.1\r\n\r\n"};
    for (int i = 0; i < 2 * kTddMaxServerStarts; ++i) {
        const BrowserReply reply = Browse(port, junk[i % std::size(junk)]);
        ASSERT_FALSE(reply.lines.empty()) << "request " << i + 1;
        EXPECT_EQ(reply.lines[0], "HTTP/1.0 200 OK");
    }
    // A peer that sends half a line and goes quiet is cut off, and ignored too.
    {
        SocketClient quiet("127.0.0.1", port, 5000);
        quiet.SendLine("GET /half");
        std::string line;
        EXPECT_EQ(quiet.ReceiveLine(line), 0) << "closed without an answer";
    }
    EXPECT_EQ(server.GetListeningPort(), port) << "the same listener all along";
    EXPECT_TRUE(cra.Requests().empty()) << "no ticket reached the service";

    server.GetWebService().LaunchBrowserSignIn(nullptr);
    const BrowserReply page = Browse(port, "GET /taxdata?t=abcdef HTTP/1.1\r\n\r\n");
    EXPECT_EQ(page.Header("Content-Type"), "text/html");
    EXPECT_TRUE(cra.WaitForConnections(1));
    server.Shutdown();
    loop.thread.join();
    EXPECT_FALSE(g_bTddServerFailed);
    EXPECT_TRUE(Sleeps().empty()) << "never restarted";
    const std::string log = ReadWholeFile(m_folder.path() / "run" / "tddlog2.txt");
    EXPECT_EQ(log.find("svr starts\n"), log.rfind("svr starts\n")) << log;
}

// A peer that sends its request one byte at a time: it stops when the
// server closes the connection, or after `maxBytes`.
struct DripClient {
    DripClient(int port, int everyMs, int maxBytes)
        : thread([this, port, everyMs, maxBytes] {
              CString error;
              const int fd = ConnectTcp("127.0.0.1", port, 5000, error);
              const std::string request = "GET /taxdata?t=abcdefghijklmnopqrstuvwxyz";
              while (fd >= 0 && sent < maxBytes) {
                  // A closed connection shows as readable with nothing to read.
                  pollfd p{fd, POLLIN, 0};
                  if (::poll(&p, 1, 0) > 0) break;
                  const char byte = request[static_cast<size_t>(sent) % request.size()];
                  if (::send(fd, &byte, 1, MSG_NOSIGNAL) != 1) break;
                  ++sent;
                  std::this_thread::sleep_for(std::chrono::milliseconds(everyMs));
              }
              if (fd >= 0) ::close(fd);
              finished = true;
          }) {}
    ~DripClient() { thread.join(); }
    std::atomic<int> sent{0};
    std::atomic<bool> finished{false};
    std::thread thread;
};

// The time allowed covers the whole request: a peer that keeps sending a
// byte now and then is cut off at the deadline, long before it is done.
TEST_F(TddHttpServerTest, APeerDrippingItsRequestIsCutOffAtTheDeadline) {
    TddHttpServer server;
    server.SetRequestTimeoutMs(600);
    ASSERT_EQ(server.Start(0), 0);
    const int maxBytes = 200;  // 20 s at one byte every 100 ms
    DripClient drip(server.GetListeningPort(), 100, maxBytes);
    EXPECT_EQ(server.HandleRequest(), kTddServerException);
    EXPECT_LT(drip.sent.load(), maxBytes / 2) << "cut off while the peer was still sending";
    server.Stop();
}

// Closing the dialog sets the stop flag and asks the server to shut down:
// the server thread ends at once even while a peer is in the middle of a
// request (with the full 30 seconds allowed).
TEST_F(TddHttpServerTest, StoppingNeverWaitsOnAPeerInTheMiddleOfARequest) {
    TddHttpServer server;
    LoopThread loop(server, 0);
    const int port = WaitListening(server);
    ASSERT_NE(port, 0);
    const int maxBytes = 200;  // 20 s at one byte every 100 ms
    DripClient drip(port, 100, maxBytes);
    while (drip.sent < 3 && !drip.finished) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    g_bTddStop = true;
    server.Shutdown();
    loop.thread.join();
    EXPECT_LT(drip.sent.load(), maxBytes / 2) << "the thread ended while the peer was still sending";
    EXPECT_FALSE(server.IsRunning());
}

TEST_F(TddHttpServerTest, ShutdownStopsTheServerThreadWithoutAPause) {
    TddHttpServer server;
    LoopThread loop(server, 0);
    ASSERT_NE(WaitListening(server), 0);
    server.Shutdown();
    loop.thread.join();
    EXPECT_TRUE(g_bTddStop);
    EXPECT_FALSE(g_bTddServerFailed);
    EXPECT_TRUE(Sleeps().empty());
    EXPECT_FALSE(server.IsRunning());
    const std::string log = ReadWholeFile(m_folder.path() / "run" / "tddlog2.txt");
    EXPECT_NE(log.find("svr starts\nsvr shutdown req\nsvr stops\n"), std::string::npos) << log;
}

TEST_F(TddHttpServerTest, TheStopFlagAloneEndsTheWaitForAConnection) {
    TddHttpServer server;
    LoopThread loop(server, 0);
    ASSERT_NE(WaitListening(server), 0);
    g_bTddStop = true;  // as when the shutdown word cannot be delivered
    loop.thread.join();
    EXPECT_FALSE(server.IsRunning());
    EXPECT_FALSE(g_bTddServerFailed);
}

TEST_F(TddHttpServerTest, APortThatCannotBeTakenCountsAsAStart) {
    SocketServer holder(0, 1, 0);
    TddHttpServer server;
    EXPECT_EQ(server.Start(holder.GetPort()), -1);
    EXPECT_FALSE(server.IsRunning());
    TddServerLoop(server, nullptr, holder.GetPort());
    EXPECT_TRUE(g_bTddServerFailed);
    const std::string log = ReadWholeFile(m_folder.path() / "run" / "tddlog2.txt");
    EXPECT_NE(log.find("svr starts\nsvr starts failed\n"), std::string::npos);
}

TEST_F(TddHttpServerTest, StageThreadRunsOnceAndFreesTheClientWhenNobodyElseWill) {
    TestTlsServer cra;
    cra.Script(Reply::WithLength(200, TddResponse("StageTDDEFileResponse", "0", "stagetok")));
    cra.Script(Reply::WithLength(200, TddResponse("StageTDDEFileResponse", "503", "")));
    ASSERT_TRUE(cra.Start());
    UseServer(cra);
    TddHttpServer server;
    TddWebService& client = server.GetWebService();
    RecordingSink sink;

    // Busy: a second stage thread does nothing.
    client.SetBusy();
    server.SetProgressWindow(&sink);
    BeginTddThread(TddStageThreadProc, &server).join();
    EXPECT_TRUE(sink.Steps().empty());
    client.ClearBusy();

    // No progress dialog (cancelled before the thread ran): nothing posted,
    // and the client is free for the next download.
    server.SetProgressWindow(nullptr);
    BeginTddThread(TddStageThreadProc, &server).join();
    EXPECT_FALSE(client.IsBusy());

    // Staged: the browser opens, the client is free.
    server.SetProgressWindow(&sink);
    BeginTddThread(TddStageThreadProc, &server).join();
    EXPECT_FALSE(client.IsBusy());
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_NE(Opened()[0].str().find("&t=stagetok&"), std::string::npos);

    // A failed Stage leaves the client busy until the progress dialog resets it.
    BeginTddThread(TddStageThreadProc, &server).join();
    EXPECT_TRUE(client.IsBusy());
    EXPECT_EQ(sink.StepNumbers().back(), 1000);
    EXPECT_NE(ReadWholeFile(m_folder.path() / "run" / "tddlog2.txt").find("launch web browser = (42)\n"), std::string::npos);
}

// The browser: once the sign-in page is opened it follows the CRA's redirect
// to the local server with the ticket.
TEST_F(TddHttpServerTest, AWholeDownloadFromStageToDeliveredData) {
    TestTlsServer cra;
    cra.Script(Reply::WithLength(200, TddResponse("StageTDDEFileResponse", "0", "stage-1")));
    cra.Script(Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "0", "round-2-token")));
    cra.Script(Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "20", "", "<ns:ZEdevTaxDataDelivery/>")));
    ASSERT_TRUE(cra.Start());
    UseServer(cra);

    struct Intake : TddDataIntake {
        int SaveTaxData(TddWebService& client, FILE*, CMemoryBlock& reply) override {
            sins = client.GetProgressWindow()->GetSinList()->size();
            delivered = reply.GetContent();
            return 2;
        }
        int SaveNOAData(TddWebService&, FILE*, CMemoryBlock&) override { return -1; }
        size_t sins = 0;
        std::string delivered;
    } intake;
    InstallTddDataIntake(&intake);

    TddHttpServer server;
    BrowserReply page;
    std::thread browser;
    m_environment.openBrowser = [&](const CString& url) {
        m_opened.push_back(url);
        browser = std::thread([&] { page = Browse(server.GetListeningPort(), "GET /taxdata?t=tick%2Bet-1 HTTP/1.1\r\n\r\n"); });
        return 42;
    };
    InstallTddEnvironment(m_environment);

    LoopThread loop(server, 0);
    ASSERT_NE(WaitListening(server), 0);
    RecordingSink sink;
    sink.sins = {"046454286", "193456787"};
    server.GetWebService().SetTaxYearAndKind(2019, kTddKindAutoFill);
    server.SetProgressWindow(&sink);
    BeginTddThread(TddStageThreadProc, &server).join();
    ASSERT_TRUE(sink.WaitForStep(100));
    browser.join();
    server.Shutdown();
    loop.thread.join();

    EXPECT_EQ(sink.StepNumbers(), (std::vector<int>{1, 4, 5, 10, 20, 30, 40, 50, 55, 60, 65, 99, 100}));
    EXPECT_EQ(sink.Steps()[11].second, 2);
    EXPECT_EQ(sink.Steps()[12].second, 1020);
    EXPECT_EQ(intake.sins, 2u);
    EXPECT_NE(intake.delivered.find("ZEdevTaxDataDelivery"), std::string::npos);
    EXPECT_EQ(page.Header("Content-Type"), "text/html");
    EXPECT_EQ(Sleeps(), std::vector<int>{4000});
    const auto requests = cra.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_NE(requests[0].body.find("<Sin>193456787</Sin>"), std::string::npos);
    EXPECT_NE(requests[1].body.find("<TokenIdentifier>tick+et-1</TokenIdentifier>"), std::string::npos);
    EXPECT_NE(requests[2].body.find("<TokenIdentifier>round-2-token</TokenIdentifier>"), std::string::npos);
    const std::string log = ReadWholeFile(m_folder.path() / "run" / "tddlog2.txt");
    EXPECT_NE(log.find("launch web browser = (42)\ndata returns = 20\n"), std::string::npos) << log;
}

TEST_F(TddHttpServerTest, TheServerThreadUsesTheProcessWideServerAndItsPort) {
    m_environment.serverPort = 0;
    InstallTddEnvironment(m_environment);
    TddHttpServer* server = TddHttpServer::GetInstance();
    EXPECT_EQ(server, TddHttpServer::GetInstance());
    std::thread thread = BeginTddThread(TddServerThreadProc, nullptr);
    const int port = WaitListening(*server);
    ASSERT_NE(port, 0);
    server->Shutdown();
    thread.join();
    EXPECT_FALSE(server->IsRunning());
}

}  // namespace
