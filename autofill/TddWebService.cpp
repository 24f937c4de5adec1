/*
 * Builds and sends the SOAP calls of a two-phase download and runs a browser sign-in between them.
 * Stage posts the stage request with the SIN list and keeps the returned token.
 * LaunchBrowserSignIn builds a signed sign-in URL from that token and opens it; SetReturnedTicket
 * then accepts the ticket from the redirect. FetchData polls the Get call up to three times,
 * sending each returned token as the next ticket, and hands delivered data to the installed
 * intake. The URL, tokens, ticket and last failure are read and written on several threads, so all
 * of them are guarded by m_textLock.
 */
#include "autofill/TddWebService.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

#include "app/CT1AppConfig.h"
#include "autofill/TddEncoding.h"
#include "platform/control/AtomicFile.h"
#include "platform/control/DateUtil.h"
#include "platform/control/Folders.h"
#include "platform/control/Template.h"
#include "platform/control/TextUtil.h"
#include "platform/control/SoapTransport.h"
#include "platform/control/XmlRead.h"

extern char** environ;

namespace {

// Set by InstallTddDataIntake; while it is null, SaveTaxData and SaveNOAData throw.
std::atomic<TddDataIntake*> g_intake{nullptr};

// A function-local static; InstallTddEnvironment assigns over it, and every helper here reads it
// on each call.
TddEnvironment& Environment() {
    static TddEnvironment environment;
    return environment;
}

// What differs between the two services.
struct ServiceKind {
    const char* userSuffix;
    const char* stageOperation;
    const char* stageTemplate;
    const char* stageResponse;
    const char* getOperation;
    const char* getTemplate;
    const char* getResponse;
    const char* auth;
};

const ServiceKind kAutoFill{"J",
                            "StageTDDEFile",
                            "tdd001.xmt",
                            "StageTDDEFileResponse",
                            "GetTDDEFile",
                            "tdd004.xmt",
                            "GetTDDEFileResponse",
                            "/gol-ged/awsc/tdd/ws"};
const ServiceKind kNoa{"T",          "StageNOA", "noa001.xmt", "StageNOAResponse", "GetNOA",
                       "noa004.xmt", "GetNOAResponse", "/gol-ged/awsc/tdd/ws/noa"};

// Any kind other than kTddKindAutoFill selects the notice service.
const ServiceKind& KindOf(short kind) { return kind == kTddKindAutoFill ? kAutoFill : kNoa; }

// Every config text, empty without an installed configuration.
CString ConfigText(CString CT1AppConfig::*field) {
    const CT1AppConfig* config = Environment().config;
    return config ? config->*field : CString();
}

// Adds the slash only when it is missing, so a folder of "t" or "t/" gives "t/tdd001.xmt"; an
// empty folder leaves the bare file name.
CString TemplatePath(const char* file) {
    CString folder = ConfigText(&CT1AppConfig::EFILEXML_TEMPLATE_PATH);
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/') folder += "/";
    return folder + file;
}

void Wait(int ms) {
    // An installed sleep replaces the real wait, which includes FetchData's 4-second pauses.
    if (Environment().sleep)
        Environment().sleep(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void WriteLog(FILE* log, const char* text) {
    if (!log) return;
    // Flushed after each write so the log holds everything written so far.
    std::fputs(text, log);
    std::fflush(log);
}

// The desktop's opener, started with the URL as its one argument (never
// through a shell). Reaped on a thread of its own: some openers stay until
// the browser closes.
int OpenWithDesktop(const CString& url) {
    const std::string target = url.ToUtf8();
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*>(target.c_str()), nullptr};
    pid_t pid = 0;
    // Returns 2 when the spawn fails and 42 once the opener has started; the caller only logs this
    // value.
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return 2;  // not found, as the shell says
    // Waiting for the child reaps it so it does not stay a zombie; the thread is detached because
    // the wait can last as long as the browser.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return 42;
}

// The common keys of both request bodies.
TemplateKeyMap RequestKeys(short taxYear, short kind) {
    CString user, password;
    GetServiceCredentials(kind, user, password);
    CString timestamp = getXMLDateTimeString(true);
    char nonce[64];
    base64Encode(nonce, reinterpret_cast<const unsigned char*>(kTddNonce), 16);
    CString digest;
    MakePasswordDigest(password.c_str(), timestamp, kTddNonce, digest);  // the raw nonce bytes, as WS-Security signs them
    TemplateKeyMap keys;
    keys["username"] = convertToXMLString(user.c_str()).ToUtf8();
    keys["timestamp"] = convertToXMLString(timestamp.c_str()).ToUtf8();
    keys["nonce"] = nonce;
    keys["digest"] = digest.ToUtf8();
    keys["taxyear"] = std::to_string(taxYear);
    return keys;
}

}  // namespace

void InstallTddDataIntake(TddDataIntake* intake) { g_intake = intake; }

void InstallTddEnvironment(const TddEnvironment& environment) { Environment() = environment; }
const TddEnvironment& GetTddEnvironment() { return Environment(); }

// Without a configuration, the Windows password fields are read, and both texts are empty. The
// user name is the software code plus "J" for Auto-Fill or "T" for notices.
void GetServiceCredentials(short kind, CString& user, CString& password) {
    const bool autoFill = kind == kTddKindAutoFill;
    const CT1AppConfig* config = Environment().config;
    if (!config || config->isPlatformWindows())
        password = ConfigText(autoFill ? &CT1AppConfig::TddAfrPasswordWin : &CT1AppConfig::TddNoaPasswordWin);
    else
        password = ConfigText(autoFill ? &CT1AppConfig::TddAfrPasswordOther : &CT1AppConfig::TddNoaPasswordOther);
    user = ConfigText(&CT1AppConfig::ZedevSoftwareCode) + KindOf(kind).userSuffix;
}

// Hashes the nonce, then the created time, then the password with SHA-1 and base64-encodes the
// result. The 20-byte digest becomes 28 characters, which fits in text.
void MakePasswordDigest(const char* password, CString& created, const char* nonce, CString& out) {
    SHA1 sha;
    sha.Update(nonce, static_cast<unsigned int>(std::strlen(nonce)));
    sha.Update(created.c_str(), static_cast<unsigned int>(created.GetLength()));
    sha.Update(password, static_cast<unsigned int>(std::strlen(password)));
    unsigned char digest[SHA1::kDigestSize];
    sha.Final(digest);
    char text[64];
    base64Encode(text, digest, SHA1::kDigestSize);
    out = text;
}

// The SINs are not used here; Stage appends them after this output and closes the body itself.
int BuildStageRequest(short taxYear, short kind, const std::vector<CString>& /*sins*/, CString& out) {
    TemplateKeyMap keys = RequestKeys(taxYear, kind);
    keys["tagstage"] = KindOf(kind).stageOperation;
    return processTemplatePartInString(TemplatePath(KindOf(kind).stageTemplate).c_str(), keys, out, 0);
}

// A null ticket is sent as an empty tokenA.
int BuildGetRequest(short taxYear, short kind, const char* ticket, CString& out) {
    TemplateKeyMap keys = RequestKeys(taxYear, kind);
    keys["tokenA"] = convertToXMLString(ticket ? ticket : "").ToUtf8();
    keys["tagdata"] = KindOf(kind).getOperation;
    return processTemplatePartInString(TemplatePath(KindOf(kind).getTemplate).c_str(), keys, out, 0);
}

// Returns 0 with the code and token filled in, 1 when the reply is not XML, and 10 for a fault or
// a missing response element; errorText is set only on failure.
int ParseStepResponse(CMemoryBlock& reply, const char* responseElement, const char* tokenElement, TddStepReply& out) {
    TiXmlDocument doc;
    if (!ParseXmlText(doc, std::string_view(reply.GetContent(), reply.GetLength()))) {
        out.errorText = "response parse error";
        return 1;
    }
    const MyTiXmlHandle body = MyTiXmlHandle(doc.RootElement()).FirstChildElement("soapenv:Body");
    if (const TiXmlElement* response = body.FirstChildElement(responseElement, "ns").ToElement()) {
        out.returnCode = CString::FromUtf8(getElementSubEleStringText(response, "ReturnCode"));
        out.token = CString::FromUtf8(getElementSubEleStringText(response, tokenElement));
        return 0;
    }
    const char* fault = body.FirstChildElement("soapenv:Fault").FirstChildElement("faultstring").Text();
    out.errorText = *fault ? CString::FromUtf8(fault) : CString("Error: no response and Fault");
    return 10;
}

// Computes an HMAC-SHA256 keyed with the service password over the user, the URL-encoded sign-in
// host and path, the timestamp, the encoded service path, the language and the encoded token with
// its year, in that order. The 32-byte MAC is base64-encoded and then URL-encoded. Always returns
// 0.
int MakeSignInKey(short kind, CString& out, CString& timestamp, std::string encodedServicePath, CString& lang,
                  std::string encodedTokenAndYear) {
    CString user, password;
    GetServiceCredentials(kind, user, password);
    const std::string signIn =
        (ConfigText(&CT1AppConfig::TddSignInHost) + ConfigText(&CT1AppConfig::TddSignInPath)).str();
    const std::string message = user.str() + urlEncode(signIn) + timestamp.str() + encodedServicePath + lang.str() +
                                encodedTokenAndYear;
    unsigned char mac[32];
    HmacSha256(message, password.str(), mac);
    char text[64];
    base64Encode(text, mac, 32);
    out = CString(urlEncode(text));
    return 0;
}

void TddWebService::SetTaxYearAndKind(short taxYear, short kind) {
    m_taxYear = taxYear;
    m_kind = kind;
}

// Clearing m_awaitingTicket makes any later SetReturnedTicket return 2, and the null sink makes
// NotifyProgress send nothing.
void TddWebService::Reset() {
    m_busy = false;
    {
        std::lock_guard<std::mutex> lock(m_textLock);
        m_signInUrl.Empty();
        m_ticket.Empty();
        m_stageToken.Empty();
        m_awaitingTicket = false;
    }
    m_progress = nullptr;
}

// The enabled check runs on every call, so a detached dialog gets no steps even while its pointer
// is still installed.
void TddWebService::NotifyProgress(int step, int value) {
    TddProgressSink* sink = m_progress.load();
    if (sink && sink->IsProgressEnabled()) sink->PostProgress(step, value);
}

CString TddWebService::GetSignInUrl() const {
    std::lock_guard<std::mutex> lock(m_textLock);
    return m_signInUrl;
}
CString TddWebService::GetStageToken() const {
    std::lock_guard<std::mutex> lock(m_textLock);
    return m_stageToken;
}
CString TddWebService::GetTicket() const {
    std::lock_guard<std::mutex> lock(m_textLock);
    return m_ticket;
}
SoapError TddWebService::GetLastFailure() const {
    std::lock_guard<std::mutex> lock(m_textLock);
    return m_lastFailure;
}

// Returns kTddNoProgress without a sink, kTddTemplateFailed, Post's code, 100 for a nonzero
// ReturnCode, or 0 after storing the token. Every failure except a missing sink posts step 1000
// first.
int TddWebService::Stage() {
    TddProgressSink* sink = m_progress.load();
    if (!sink) return kTddNoProgress;
    NotifyProgress(1, 0);
    const ServiceKind& kind = KindOf(m_kind);
    const std::vector<CString>* sins = sink->GetSinList();
    CString body;
    if (BuildStageRequest(m_taxYear, m_kind, sins ? *sins : std::vector<CString>(), body) != 0) {
        NotifyProgress(1000, 0);
        return kTddTemplateFailed;
    }
    if (sins) {
        for (const CString& sin : *sins) body += "<Sin>" + convertToXMLString(sin.c_str()) + "</Sin>";
    }
    body += CString("</") + kind.stageOperation + "></S:Body></S:Envelope>";
    CMemoryBlock reply;
    const int posted = Post(body, reply);
    if (posted != 0) {
        NotifyProgress(1000, 0);
        return posted;
    }
    NotifyProgress(4, 0);
    TddStepReply step;
    ParseStepResponse(reply, kind.stageResponse, "TokenIdentifier", step);
    // A reply that did not parse leaves returnCode empty, which is not "0", so it also returns
    // 100.
    if (step.returnCode.CompareNoCase("0") != 0) {
        NotifyProgress(1000, 0);
        return 100;
    }
    NotifyProgress(5, 0);
    std::lock_guard<std::mutex> lock(m_textLock);
    m_stageToken = step.token;
    return 0;
}

int TddWebService::LaunchBrowserSignIn(FILE* log) {
    CString user, password;
    GetServiceCredentials(m_kind, user, password);
    CString timestamp;
    // Seconds since the epoch in decimal; the same text goes into both the key and the URL.
    timestamp.Format("%lu", static_cast<unsigned long>(std::time(nullptr)));
    const std::string auth = urlEncode(KindOf(m_kind).auth);
    const CString token = GetStageToken();
    const std::string ticket = urlEncode(token.str());
    // The year is appended before encoding, so token "AB" with year 2021 encodes "AB2021".
    const std::string tokenAndYear = urlEncode(token.str() + std::to_string(m_taxYear));
    CString key;
    CString lang("en");
    // The key is built from the same timestamp, auth, language and token values that the query
    // carries.
    MakeSignInKey(m_kind, key, timestamp, auth, lang, tokenAndYear);
    CString url = "https://" + ConfigText(&CT1AppConfig::TddSignInHost) + ConfigText(&CT1AppConfig::TddSignInPath);
    url += "?spID=" + user;
    url += "&timestamp=" + timestamp;
    url += CString("&auth=") + auth.c_str();
    url += "&key=" + key;
    url += CString("&t=") + ticket.c_str();
    url += "&lang=" + lang;
    url.AppendFormat("&swtaxyear=%d", m_taxYear);
    {
        // Before the browser opens: its redirect may come back at once.
        std::lock_guard<std::mutex> lock(m_textLock);
        m_signInUrl = url;
        m_awaitingTicket = true;
    }
    NotifyProgress(10, 0);
    const auto& opener = Environment().openBrowser;
    const int result = opener ? opener(url) : OpenWithDesktop(url);
    if (log) {
        std::fprintf(log, "launch web browser = (%d)\n", result);
        std::fflush(log);
    }
    return result;
}

// Returns 2 when no sign-in is waiting and 1 when the decoded ticket is shorter than six
// characters. A short ticket is stored but the wait stays open, so a later redirect can replace
// it. A return of 0 accepts the ticket and ends the wait, so repeated calls then get 2.
int TddWebService::SetReturnedTicket(const char* t) {
    const CString ticket(urlDecode(t ? t : ""));
    std::lock_guard<std::mutex> lock(m_textLock);
    if (!m_awaitingTicket) return 2;
    m_ticket = ticket;
    if (m_ticket.GetLength() < 6) return 1;
    m_awaitingTicket = false;
    return 0;
}

// Posts to the prefix, the year and the kind's path, so prefix "/p", year 2021 and path "/d" give
// "/p2021/d". Every result is recorded as the last failure, even a success. NoConnection maps to
// kTddNoConnection, Interrupted to kTddException, and any other failure to kTddCallFailed.
int TddWebService::Post(CString& body, CMemoryBlock& reply) {
    // tddlog3.txt holds the latest post only.
    std::string logText;
    {
        char when[64];
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::strftime(when, sizeof when, "%m/%d/%y %H:%M:%S", &local);
        logText = std::string("\n\n") + when + "\n\n\n";
    }
    CString path;
    path.Format("%s%d%s", ConfigText(&CT1AppConfig::TddServicePathPrefix).c_str(), m_taxYear,
                ConfigText(m_kind == kTddKindAutoFill ? &CT1AppConfig::TddDataServicePath
                                                      : &CT1AppConfig::TddNoaServicePath)
                    .c_str());
    const SoapError error = PostSoap(ConfigText(&CT1AppConfig::TddServiceHost), path.c_str(), body, reply);
    {
        std::lock_guard<std::mutex> lock(m_textLock);
        m_lastFailure = error;
    }
    int result = 0;
    if (error.Failed()) {
        logText += error.Message().str() + "\n";
        result = error.cause == SoapFailure::NoConnection ? kTddNoConnection
                 : error.cause == SoapFailure::Interrupted ? kTddException
                                                            : kTddCallFailed;
    }
    const CString& folder = Environment().runFolder;
    // The saver takes the program's form of the path.
    if (!folder.IsEmpty()) AtomicSaveFile((folder + "/tddlog3.txt").c_str(), logText);
    return result;
}

// Throws when no intake is installed; FetchData and the dialog's local mode catch the exception.
int TddWebService::SaveTaxData(FILE* log, CMemoryBlock& reply) {
    TddDataIntake* intake = g_intake.load();
    if (!intake) throw std::runtime_error("no intake of delivered data installed");
    return intake->SaveTaxData(*this, log, reply);
}

int TddWebService::SaveNOAData(FILE* log, CMemoryBlock& reply) {
    TddDataIntake* intake = g_intake.load();
    if (!intake) throw std::runtime_error("no intake of delivered data installed");
    return intake->SaveNOAData(*this, log, reply);
}

// Runs up to three Get rounds, posting steps 50/55, 60/65 and 70/75. Code 20 stores the data and
// returns 20, and any other nonzero code is returned as it is. Code 0 means not ready: the
// returned token becomes the next ticket, followed by a 4-second wait. After three rounds of 0 it
// returns 1.
int TddWebService::FetchData(FILE* log) {
    const ServiceKind& kind = KindOf(m_kind);
    for (int round = 0; round < 3; ++round) {
        CString body;
        if (BuildGetRequest(m_taxYear, m_kind, GetTicket().c_str(), body) != 0) return kTddTemplateFailed;
        NotifyProgress(50 + 10 * round, 0);
        CMemoryBlock reply;
        const int posted = Post(body, reply);
        if (posted != 0) return posted;
        NotifyProgress(55 + 10 * round, 0);
        TddStepReply step;
        // A reply that is not XML or is a SOAP fault has no code of the
        // service: the call failed (asking again would send an empty ticket).
        if (ParseStepResponse(reply, kind.getResponse, "TokenIdentifier", step) != 0) return kTddCallFailed;
        const int code = static_cast<int>(myStringToDouble(step.returnCode.c_str()));
        if (code == 20) {
            // Data that cannot be stored is a failure, never "no data".
            int count = kTddStoreFailed;
            try {
                count = m_kind == kTddKindAutoFill ? SaveTaxData(log, reply) : SaveNOAData(log, reply);
            } catch (...) {
                WriteLog(log, "the intake of the delivered data failed\n");
            }
            // A negative count returns at once, without step 99.
            if (count < 0) return count;
            NotifyProgress(99, count);
            return 20;
        }
        if (code != 0) return code;
        {
            std::lock_guard<std::mutex> lock(m_textLock);
            m_ticket = step.token;
        }
        // A short token is only logged; it is still sent in the next round.
        if (step.token.GetLength() <= 6) WriteLog(log, "token is short\n");
        Wait(4000);
    }
    return 1;
}
