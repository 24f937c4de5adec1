#pragma once
// Client of the CRA's two tax-data web services: Auto-Fill Return data
// (kind 1, "TDD") and Express Notices of Assessment (any other kind, the
// dialogs pass 2). A download is three stages: Stage (a SOAP request naming
// the SINs; the reply carries a token), the browser sign-in (the CRA
// sign-in page opened with that token and a keyed hash; the CRA redirects
// the browser to the local sign-in server with a ticket), and Get (a SOAP
// request with the ticket; the reply delivers the data, asks for another
// round with a new token, or says the data is not ready).
//
// One client lives in the process-wide local server (TddHttpServer.h). The
// stage thread runs Stage and the sign-in, the server thread the ticket and
// the Get rounds, the user-interface thread attaches and detaches the
// progress sink. Progress steps: 1 Stage begins, 4 Stage reply, 5 Stage
// succeeded, 10 sign-in launched, 50/60/70 Get round begins, 55/65/75 its
// reply, 99 with the number of delivered items, 1000 (value 0) Stage
// failed; the server posts 20, 30, 40 and 100, the intake 80 to 90.

#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/control/MemoryBlock.h"
#include "platform/control/SoapTransport.h"
#include "platform/mfc/CString.h"

class CppSQLite3DB;
class CT1AppConfig;

// Kinds of download.
inline constexpr short kTddKindAutoFill = 1;
inline constexpr short kTddKindNoa = 2;

// Failure codes of the client and the server; the services' own return
// codes (0 new token, 10 not ready, 20 delivered, 501 to 503) pass through
// as positive numbers.
inline constexpr int kTddNoProgress = -5;     // no progress sink attached
inline constexpr int kTddTemplateFailed = -10;
inline constexpr int kTddNoConnection = -11;
inline constexpr int kTddCallFailed = -20;
inline constexpr int kTddException = -99;
inline constexpr int kTddServerException = -100;
// The data arrived but could not be stored; nothing of it was kept.
inline constexpr int kTddStoreFailed = -30;

// Where the worker threads report to: the download's progress dialog
// implements it and attaches itself with TddWebService::SetProgressWindow.
// PostProgress is called on the worker threads and must not wait for the
// user-interface thread (queue the step and return); the SIN list is read
// there too and must not change while the sink is attached.
class TddProgressSink {
public:
    virtual ~TddProgressSink() = default;
    virtual void PostProgress(int step, int value) = 0;
    // Steps are posted only while this answers true (the window is enabled).
    virtual bool IsProgressEnabled() const = 0;
    // SINs of the download in the order entered (null: none).
    virtual const std::vector<CString>* GetSinList() const = 0;
};

// Stores delivered data: the intake that cuts a Get reply into one item per
// taxpayer, matches the items to the requested SINs and stores them. The
// application installs it; both answer the number of items found or a
// negative failure code (kTddStoreFailed: nothing stored), and may throw
// (the client then reports the store as failed).
class TddDataIntake {
public:
    virtual ~TddDataIntake() = default;
    virtual int SaveTaxData(class TddWebService& client, FILE* log, CMemoryBlock& reply) = 0;
    virtual int SaveNOAData(class TddWebService& client, FILE* log, CMemoryBlock& reply) = 0;
};
// Not owned; null removes it. Without one a delivery counts 0 items.
void InstallTddDataIntake(TddDataIntake* intake);

// What the client and the server take from the application, installed at
// start-up (before the server thread starts).
struct TddEnvironment {
    const CT1AppConfig* config = nullptr;  // hosts, paths, passwords, template folder
    CString runFolder;                     // receives tddlog2.txt and tddlog3.txt
    // Opens the sign-in URL in the user's browser; answers above 32 when
    // the browser was started (as the desktop shell answers). Empty: the
    // desktop's opener (xdg-open, started without a shell).
    std::function<int(const CString& url)> openBrowser;
    // Waits between Get rounds and server restarts. Empty: sleeps.
    std::function<void(int ms)> sleep;
    int serverPort = 46249;  // port of the local sign-in server
};
void InstallTddEnvironment(const TddEnvironment& environment);
const TddEnvironment& GetTddEnvironment();

// One Stage or Get reply as ParseStepResponse reads it.
struct TddStepReply {
    CString returnCode;  // text of ReturnCode
    CString token;       // text of the token element (TokenIdentifier)
    CString errorText;   // parse error or fault string
};

// User name (software code + "J" for kind 1, "T" otherwise) and password of
// the kind, from the installed configuration.
void GetServiceCredentials(short kind, CString& user, CString& password);
// WS-Security password digest: Base64 of SHA-1 over nonce, created, password.
void MakePasswordDigest(const char* password, CString& created, const char* nonce, CString& out);
// The Stage body from tdd001.xmt / noa001.xmt (ends inside the operation
// element; the caller appends the SINs and the closing tags); the SIN list
// is not read here. 0 or the template filler's failure.
int BuildStageRequest(short taxYear, short kind, const std::vector<CString>& sins, CString& out);
// The Get body from tdd004.xmt / noa004.xmt with the ticket (XML-escaped).
int BuildGetRequest(short taxYear, short kind, const char* ticket, CString& out);
// 0 the response element was found (ReturnCode and token read), 1 the
// reply is not XML, 10 a SOAP fault or no response element.
int ParseStepResponse(CMemoryBlock& reply, const char* responseElement, const char* tokenElement, TddStepReply& out);
// The sign-in key: URL-encoded Base64 of HMAC-SHA256 over user name, the
// encoded sign-in host and path, timestamp, encoded auth value, lang and the
// encoded token-and-year text, keyed with the kind's password. Answers 0.
int MakeSignInKey(short kind, CString& out, CString& timestamp, std::string encodedServicePath, CString& lang,
                  std::string encodedTokenAndYear);
// The 16-byte nonce of every request.
inline constexpr const char* kTddNonce = "pennywhistle2019";

class TddWebService {
public:
    TddWebService() = default;
    virtual ~TddWebService() = default;
    TddWebService(const TddWebService&) = delete;
    TddWebService& operator=(const TddWebService&) = delete;

    void SetDatabase(CppSQLite3DB* db) { m_database = db; }
    CppSQLite3DB* GetDatabase() const { return m_database; }
    void SetTaxYearAndKind(short taxYear, short kind);
    short GetTaxYear() const { return m_taxYear; }
    short GetKind() const { return m_kind; }

    bool IsBusy() const { return m_busy; }
    void SetBusy() { m_busy = true; }
    void ClearBusy() { m_busy = false; }

    // Busy false, sign-in URL, ticket and stage token emptied, no sign-in
    // waiting, progress sink detached; tax year, kind and database stay.
    void Reset();
    // Attaches the download's progress sink (null detaches); not owned.
    void SetProgressWindow(TddProgressSink* sink) { m_progress = sink; }
    TddProgressSink* GetProgressWindow() const { return m_progress; }
    // Posts a step to the attached sink when it is enabled.
    void NotifyProgress(int step, int value);

    // Stage request; 0 (stage token kept), -5, -10, -11, -20, -99 or 100.
    int Stage();
    // Builds the sign-in URL, posts step 10, opens it in the browser and
    // answers the opener's result. From then on the sign-in waits for its
    // ticket.
    int LaunchBrowserSignIn(FILE* log);
    // While a sign-in waits for its ticket: keeps the URL-decoded ticket and
    // answers 0 when it has at least 6 characters (the sign-in no longer
    // waits), else 1. With no sign-in waiting the ticket is not taken: 2.
    int SetReturnedTicket(const char* t);
    bool IsAwaitingTicket() const { return m_awaitingTicket; }
    // Up to three Get rounds; 20 delivered and stored, 10 not ready, the
    // service's code, -10, -11, -20, -99, 1 after three rounds asking for
    // more, or the intake's failure (kTddStoreFailed, or its negative code)
    // when delivered data could not be stored.
    int FetchData(FILE* log);
    // Posts a SOAP body to the kind's service and reads the reply; 0, -11,
    // -20 or -99. Rewrites tddlog3.txt.
    int Post(CString& body, CMemoryBlock& reply);
    // Hand a delivered reply to the installed intake.
    int SaveTaxData(FILE* log, CMemoryBlock& reply);
    int SaveNOAData(FILE* log, CMemoryBlock& reply);

    CString GetSignInUrl() const;
    CString GetStageToken() const;
    CString GetTicket() const;
    // Why the last post failed (no cause when none did).
    SoapError GetLastFailure() const;

private:
    mutable std::mutex m_textLock;  // the three texts (written and read on several threads)
    CString m_signInUrl;
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_awaitingTicket{false};  // changed under m_textLock
    CString m_stageToken;
    CString m_ticket;
    SoapError m_lastFailure;
    std::atomic<TddProgressSink*> m_progress{nullptr};
    CppSQLite3DB* m_database = nullptr;
    short m_kind = kTddKindAutoFill;
    short m_taxYear = 2019;
};
