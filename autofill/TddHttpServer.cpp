#include "autofill/TddHttpServer.h"

#include <fcntl.h>
#include <unistd.h>

#include <gnutls/crypto.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/CT1AppConfig.h"
#include "platform/control/Folders.h"
#include "platform/control/Socket.h"
#include "platform/control/Template.h"
#include "platform/control/TextUtil.h"

std::atomic<bool> g_bTddStop{false};
std::atomic<bool> g_bTddServerFailed{false};

namespace {

// A request's header must arrive in these many lines (and in time).
constexpr int kMaxHeaderLines = 200;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// "GET <path>?t=<ticket> HTTP/<version>": ticket and version are runs of
// non-blank characters, one or more blanks between them.
bool MatchTicketLine(const std::string& line, const std::string& path, TddRequestLine& out) {
    const std::string head = "GET " + path + "?t=";
    if (line.compare(0, head.size(), head) != 0) return false;
    size_t i = head.size();
    const size_t ticketStart = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    const std::string ticket = line.substr(ticketStart, i - ticketStart);
    if (ticket.empty() || ticket.size() > kTddMaxTicketLength) return false;
    if (i >= line.size() || !IsBlank(line[i])) return false;
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (line.compare(i, 5, "HTTP/") != 0) return false;
    i += 5;
    const size_t versionStart = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    const std::string version = line.substr(versionStart, i - versionStart);
    if (version.empty() || version.size() > kTddMaxVersionLength) return false;
    out.ticket = ticket;
    out.version = version;
    return true;
}

// The shutdown word and a key of this server alone: no other local client
// can stop it.
std::string MakeShutdownLine() {
    unsigned char key[16];
    if (gnutls_rnd(GNUTLS_RND_NONCE, key, sizeof key) != 0) throw std::runtime_error("no random bytes");
    static const char* const kHex = "0123456789abcdef";
    std::string line = std::string(kTddShutdownWord) + " ";
    for (unsigned char b : key) {
        line += kHex[b >> 4];
        line += kHex[b & 15];
    }
    return line;
}

}  // namespace

TddRequestLine ParseTddRequestLine(const std::string& line, const std::string& shutdownLine) {
    TddRequestLine result;
    for (const char* path : {"/TAXDATA", "/taxdata", "/expnoa"}) {
        const size_t at = line.find(path);
        if (at != std::string::npos && at > 0) {
            if (MatchTicketLine(line, path, result)) result.kind = TddRequestLine::Ticket;
            return result;
        }
    }
    if (line.find("/logout") != std::string::npos)
        result.kind = TddRequestLine::Logout;
    else if (!shutdownLine.empty() && line == shutdownLine)
        result.kind = TddRequestLine::Shutdown;
    return result;
}

TddHttpServer* TddHttpServer::GetInstance() {
    static TddHttpServer* instance = new TddHttpServer();
    return instance;
}

TddHttpServer::TddHttpServer() : m_shutdownLine(MakeShutdownLine()) {
    const CString& folder = GetTddEnvironment().runFolder;
    if (folder.IsEmpty()) return;
    const std::string path = NativePath((folder + "/tddlog2.txt").c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    m_log = ::fdopen(fd, "a");
    if (!m_log) ::close(fd);
}

TddHttpServer::~TddHttpServer() {
    {
        std::lock_guard<std::mutex> lock(m_listenerLock);
        m_listener.reset();
    }
    if (m_log) std::fclose(m_log);
}

void TddHttpServer::Log(const char* format, ...) {
    if (!m_log) return;
    std::lock_guard<std::mutex> lock(m_logLock);
    va_list args;
    va_start(args, format);
    std::vfprintf(m_log, format, args);
    va_end(args);
    std::fflush(m_log);
}

int TddHttpServer::Start(int port) {
    std::lock_guard<std::mutex> lock(m_listenerLock);
    if (m_listener) {
        m_listener->Close();
        m_listener.reset();
    }
    Log("svr starts\n");
    try {
        m_listener = std::make_shared<SocketServer>(port, 1, 0);
    } catch (...) {
        Log("svr starts failed\n");
        m_listener.reset();
        return -1;
    }
    return 0;
}

void TddHttpServer::Stop() {
    Log("svr stops\n");
    std::lock_guard<std::mutex> lock(m_listenerLock);
    if (m_listener) {
        m_listener->Close();
        m_listener.reset();
    }
}

bool TddHttpServer::IsRunning() const {
    std::lock_guard<std::mutex> lock(m_listenerLock);
    return m_listener != nullptr;
}

int TddHttpServer::GetListeningPort() const {
    std::lock_guard<std::mutex> lock(m_listenerLock);
    return m_listener ? m_listener->GetPort() : 0;
}

void TddHttpServer::Shutdown() {
    Log("svr shutdown req\n");
    const int port = GetListeningPort();
    if (port == 0) return;
    try {
        auto client = std::make_unique<SocketClient>("127.0.0.1", port, 5000);
        client->SendLine(m_shutdownLine);
        client->Close();
    } catch (...) {
        // The stop flag still ends the server's wait for a connection.
    }
}

int TddHttpServer::HandleRequest() {
    std::shared_ptr<SocketServer> listener;
    {
        std::lock_guard<std::mutex> lock(m_listenerLock);
        listener = m_listener;
    }
    if (!listener) return 0;
    std::unique_ptr<Socket> connection;
    try {
        connection.reset(listener->Accept(&g_bTddStop));
    } catch (...) {
        Log("svr accept exception\n");
        return kTddListenerFailed;
    }
    if (!connection) return 0;
    return ServeConnection(*connection);
}

int TddHttpServer::ServeConnection(Socket& connection) {
    try {
        m_webService.NotifyProgress(20, 0);

        bool accepted = false;
        bool logout = false;
        // The whole header within the time allowed, however the peer paces
        // its bytes; a stop (the dialog closing) ends the wait at once.
        connection.SetTimeoutMs(m_requestTimeoutMs);
        connection.SetDeadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(m_requestTimeoutMs));
        connection.SetStopFlag(&g_bTddStop);
        std::string line;
        for (int lines = 0; lines < kMaxHeaderLines; ++lines) {
            const int taken = connection.ReceiveLine(line);
            if (lines == 0) {
                const TddRequestLine request = ParseTddRequestLine(line, m_shutdownLine);
                switch (request.kind) {
                    case TddRequestLine::Ticket:
                        m_webService.NotifyProgress(30, 0);
                        // Taken only while a sign-in the program started waits for it.
                        accepted = m_webService.SetReturnedTicket(request.ticket.c_str()) == 0;
                        break;
                    case TddRequestLine::Logout:
                        logout = true;
                        break;
                    case TddRequestLine::Shutdown:
                        g_bTddStop = true;
                        return 100;
                    case TddRequestLine::Other:
                        break;
                }
            }
            if (accepted || taken <= 2) break;
        }
        m_webService.NotifyProgress(40, 0);

        CString body;
        if (accepted) {
            const CT1AppConfig* config = GetTddEnvironment().config;
            CString folder = config ? config->EFILEXML_TEMPLATE_PATH : CString();
            if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/') folder += "/";
            TemplateKeyMap keys;
            keys["crajsurl"] = convertToXMLString(config ? config->TddScriptUrl.c_str() : "").ToUtf8();
            processTemplatePartInString((folder + "tdd_logouthtml.xmt").c_str(), keys, body, 0);
        } else {
            body = logout ? "You have logged out of CRA secure session!" : "Hello from Pennywhistle!";
        }
        connection.SendLine("HTTP/1.0 200 OK");
        connection.SendLine(accepted ? "Content-Type: text/html" : "Content-Type: text/plain");
        // One more than the body's bytes: the line end SendLine adds.
        connection.SendLine("Content-Length: " + std::to_string(body.GetLength() + 1));
        connection.SendLine("");
        connection.SendLine(body.str());
        connection.Close();

        if (!accepted) return -1;
        const int result = m_webService.FetchData(m_log);
        Log("data returns = %d\n", result);
        m_webService.NotifyProgress(100, result + 1000);
        return 0;
    } catch (...) {
        Log("svr accept exception\n");
        m_webService.NotifyProgress(1000, 0);
        return kTddServerException;
    }
}

int TddServerLoop(TddHttpServer& server, CppSQLite3DB* database, int port) {
    TddWebService& client = server.GetWebService();
    client.SetDatabase(database);
    int starts = 0;
    while (!g_bTddStop && starts < kTddMaxServerStarts) {
        try {
            // The client is cleared before the listener opens and after each
            // request it served, never while it waits for the browser: a
            // progress dialog attached once the server listens stays attached.
            client.Reset();
            const int started = server.Start(port);
            ++starts;
            if (started == 0) {
                // A request without an accepted ticket (a browser's other
                // requests, junk, a peer that was cut off) is answered and
                // ignored; only a stop or a broken listener ends the wait.
                while (server.IsRunning() && !g_bTddStop) {
                    const int result = server.HandleRequest();
                    if (result == 100 || result == kTddListenerFailed) break;
                    if (result == 0) client.Reset();
                }
                server.Stop();
            }
        } catch (...) {
            client.Reset();
            server.Stop();
        }
        if (!g_bTddStop) {
            const auto& sleep = GetTddEnvironment().sleep;
            if (sleep)
                sleep(kTddRestartPauseMs);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(kTddRestartPauseMs));
        }
    }
    if (starts >= kTddMaxServerStarts) g_bTddServerFailed = true;
    return 0;
}

int TddServerThreadProc(void* database) {
    return TddServerLoop(*TddHttpServer::GetInstance(), static_cast<CppSQLite3DB*>(database),
                         GetTddEnvironment().serverPort);
}

int TddStageThreadProc(void* server) {
    auto* http = static_cast<TddHttpServer*>(server);
    TddWebService& client = http->GetWebService();
    if (client.IsBusy()) return 0;
    try {
        client.SetBusy();
        const int staged = client.Stage();
        if (staged == 0) {
            client.LaunchBrowserSignIn(http->GetLog());
            client.ClearBusy();
        } else if (staged == kTddNoProgress) {
            // Nothing was posted, so no progress dialog will reset the
            // client: free it for the next download here.
            client.ClearBusy();
        }
    } catch (...) {
        client.ClearBusy();
    }
    return 0;
}

std::thread BeginTddThread(int (*proc)(void*), void* argument) { return std::thread(proc, argument); }
