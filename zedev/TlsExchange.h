#pragma once
// One HTTPS exchange on a socket the caller has connected: the verified
// handshake, the whole request sent, the reply read until it is complete
// (or the server closes) and split into status, a few header values and
// the body. It runs on the same verified session code as the control
// library's clients: the server's certificate and the host name the caller
// gives are checked, anonymous suites are never offered, and the handshake
// and every read are bounded by the network timeouts (NetStream.h).

#include <gnutls/gnutls.h>

#include <vector>

#include "platform/control/MemoryBlock.h"
#include "platform/mfc/CString.h"

struct TlsExchangeResult {
    CString status;            // status code of the reply, or the GnuTLS code of a failed receive
    CString transferEncoding;  // value of the last "Transfer-Encoding" or "charset" header
    CMemoryBlock* body = nullptr;  // receives the decoded body (may be null)
    CString errorText;
    int code = 0;              // set by the caller; answered for a complete reply
    int contentLength = 0;     // from "Content-Length", 0 without one
};

// Answers of the exchange besides the caller's code.
enum TlsExchangeCode {
    kTlsSendFailed = -1,
    kTlsSendIncomplete = -2,
    kTlsPeerClosed = -9,     // closed before sending anything
    kTlsReceiveRetry = -10,  // a receive error GnuTLS calls not fatal (a timeout among them)
    kTlsReceiveFatal = -20,
    kTlsReplyBroken = -30,   // cut short, malformed or over 16 MiB
};

class TlsContext {
public:
    // The process-wide context, made on first use.
    static TlsContext& Get();
    bool IsOk() const { return m_status >= 0; }
    int GetStatus() const { return m_status; }

    // A verified client session on `socket` for `host` (the name the
    // certificate must carry), handshake done. 0, or the negative GnuTLS
    // code; GetLastError says why.
    int SetUpSession(gnutls_session_t& session, int socket, const char* host);
    // Sends the request and reads the reply (see TlsExchangeCode).
    int ExchangeOnce(gnutls_session_t session, const char* request, int length, TlsExchangeResult& result);
    // Splits a whole reply; result.code when it is complete, else kTlsReplyBroken.
    int ParseHttpResponse(gnutls_session_t session, const char* text, int length, TlsExchangeResult& result);
    const CString& GetLastError() const { return m_lastError; }

private:
    TlsContext();
    int m_status = 0;
    CString m_lastError;
};

// The pieces of `text` between `delimiter`s, leaving out empty pieces and
// pieces that are just "\r" or "\n".
void SplitText(const char* text, char delimiter, std::vector<CString>& pieces);
