#pragma once
// The local sign-in server: after the user signs in to the CRA in the web
// browser, the CRA redirects the browser to this server on the user's own
// machine (127.0.0.1, port 46249). The redirect's request line carries the
// ticket of the Get stage; the server takes it, answers the browser with a
// small page and runs the Get rounds of its own TddWebService on the same
// thread. One connection is served at a time.
//
// Two worker threads: the server thread (TddServerThreadProc) serves
// requests (those without an accepted ticket are answered and ignored) and
// starts the listener again when it fails, at most ten starts per opening
// of the Auto-Fill data dialog; the stage
// thread (TddStageThreadProc) runs one Stage and the browser sign-in. The
// dialog clears both flags when it opens; when it closes it sets g_bTddStop
// and calls Shutdown, which sends the server's own shutdown line to the
// listener; a request being read ends within 200 ms of the flag.

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "autofill/TddWebService.h"

class Socket;
class SocketServer;

// Set to stop the server thread; read before each start, request and pause.
extern std::atomic<bool> g_bTddStop;
// Set by the server thread when it ends after its tenth start.
extern std::atomic<bool> g_bTddServerFailed;

// The word that begins the line that stops a running server; the line
// goes on with a random key of that server (TddHttpServer::GetShutdownLine).
inline constexpr const char* kTddShutdownWord = "dormant5137";
// HandleRequest: the listener itself failed (the loop starts it again).
inline constexpr int kTddListenerFailed = -101;
// Starts per opening of the Auto-Fill data dialog, and the pause between.
inline constexpr int kTddMaxServerStarts = 10;
inline constexpr int kTddRestartPauseMs = 2000;

// The first line of a request to the server, as HandleRequest reads it.
struct TddRequestLine {
    enum Kind {
        Other,     // answered with the plain greeting
        Ticket,    // a redirect path with its ticket (accepted when the client takes it)
        Logout,    // "/logout"
        Shutdown,  // the shutdown word
    };
    Kind kind = Other;
    std::string ticket;   // Ticket: the t value as sent (URL-encoded)
    std::string version;  // Ticket: the protocol version after "HTTP/"
};
// Longest ticket and protocol version a redirect line may carry.
inline constexpr size_t kTddMaxTicketLength = 255;
inline constexpr size_t kTddMaxVersionLength = 23;
// Sorts a request line: "/TAXDATA", "/taxdata" or "/expnoa" after the first
// character asks for "GET <path>?t=<ticket> HTTP/<version>" exactly (a line
// that names the path but does not match, or whose ticket or version is too
// long, is Other); then "/logout" anywhere; Shutdown only for a line equal
// to `shutdownLine` (the server's own, never empty).
TddRequestLine ParseTddRequestLine(const std::string& line, const std::string& shutdownLine = std::string());

class TddHttpServer {
public:
    // The process-wide server, made by the first call (after
    // InstallTddEnvironment, whose run folder receives its log, and before
    // the server thread starts); never destroyed.
    static TddHttpServer* GetInstance();

    // Opens tddlog2.txt of the installed run folder for appending.
    TddHttpServer();
    virtual ~TddHttpServer();
    TddHttpServer(const TddHttpServer&) = delete;
    TddHttpServer& operator=(const TddHttpServer&) = delete;

    // Listens on `port` (0: a free port); 0 listening, -1 failed.
    int Start(int port);
    void Stop();
    bool IsRunning() const;
    // Asks a running server to stop (from another thread): the shutdown word
    // to the port listened on.
    void Shutdown();
    // Serves one connection: 0 no connection (or a ticket accepted and the
    // Get rounds run), -1 answered without an accepted ticket, 100 the
    // server's own shutdown line, -100 an exception of the connection (cut
    // off at the deadline, stopped, overlong), kTddListenerFailed.
    int HandleRequest();
    // Serves a connection already made (HandleRequest's, after its accept):
    // the same answers but kTddListenerFailed.
    int ServeConnection(Socket& connection);

    void SetProgressWindow(TddProgressSink* sink) { m_webService.SetProgressWindow(sink); }
    TddProgressSink* GetProgressWindow() const { return m_webService.GetProgressWindow(); }
    TddWebService& GetWebService() { return m_webService; }
    FILE* GetLog() const { return m_log; }
    // The port listened on, 0 while not listening.
    int GetListeningPort() const;
    // The line Shutdown sends: the shutdown word and this server's key.
    const std::string& GetShutdownLine() const { return m_shutdownLine; }
    // Time a connection has to deliver its whole request header, however it
    // paces its bytes (tests shorten it).
    void SetRequestTimeoutMs(int ms) { m_requestTimeoutMs = ms; }
    // Writes a line to tddlog2.txt and flushes it (skipped without a log).
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    TddWebService m_webService;
    FILE* m_log = nullptr;
    mutable std::mutex m_listenerLock;
    // Null while not listening; shared so that a wait for a connection keeps
    // its listener alive whichever thread stops the server.
    std::shared_ptr<SocketServer> m_listener;
    std::mutex m_logLock;
    int m_requestTimeoutMs = 30000;
    const std::string m_shutdownLine;
};

// The server thread's loop on `server`, listening on `port`. Answers 0.
int TddServerLoop(TddHttpServer& server, CppSQLite3DB* database, int port);
// The server thread: TddServerLoop on the process-wide server and the
// installed port; `database` is the application's CppSQLite3DB*.
int TddServerThreadProc(void* database);
// The stage thread; `server` is the TddHttpServer*.
int TddStageThreadProc(void* server);
// Starts a thread function with its argument (the caller joins or detaches).
std::thread BeginTddThread(int (*proc)(void*), void* argument);
