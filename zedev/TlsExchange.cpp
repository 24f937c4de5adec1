#include "zedev/TlsExchange.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/control/HttpReply.h"
#include "platform/control/NetStream.h"

TlsContext& TlsContext::Get() {
    static TlsContext context;
    return context;
}

TlsContext::TlsContext() {
    m_status = gnutls_global_init();
    CString error;
    if (m_status >= 0 && !GetTlsTrustCredentials(error)) m_status = -10;
}

int TlsContext::SetUpSession(gnutls_session_t& session, int socket, const char* host) {
    m_lastError.Empty();
    if (!host || !*host) {
        m_lastError = "no host name to verify";
        session = nullptr;
        return GNUTLS_E_INVALID_REQUEST;
    }
    return StartVerifiedTlsSession(session, socket, host, GetNetTimeouts(), m_lastError);
}

int TlsContext::ExchangeOnce(gnutls_session_t session, const char* request, int length, TlsExchangeResult& result) {
    if (!session || !request || length < 0) {
        result.errorText = "no session or request";
        return kTlsSendFailed;
    }
    // Send the request; a short write is continued at most 100 times.
    ssize_t sent = gnutls_record_send(session, request, static_cast<size_t>(length));
    if (sent < 0) {
        result.errorText = gnutls_strerror(static_cast<int>(sent));
        return kTlsSendFailed;
    }
    for (int attempt = 0; sent < length && attempt < 100; ++attempt) {
        const ssize_t n = gnutls_record_send(session, request + sent, static_cast<size_t>(length - sent));
        if (n < 0 && gnutls_error_is_fatal(static_cast<int>(n))) {
            result.errorText = gnutls_strerror(static_cast<int>(n));
            return kTlsSendFailed;
        }
        if (n > 0) sent += n;
    }
    if (sent < length) {
        result.errorText = "send failed, tried 100 times.";
        return kTlsSendIncomplete;
    }

    // Read until the reply is complete or the server closes; nothing is
    // read beyond what arrived.
    HttpReplyParser framing;
    std::string raw;
    char buffer[16384];
    bool clean = true;
    while (!framing.IsComplete()) {
        const ssize_t n = gnutls_record_recv(session, buffer, sizeof buffer);
        if (n == GNUTLS_E_INTERRUPTED) continue;
        if (n == 0 || n == GNUTLS_E_PREMATURE_TERMINATION) {
            clean = n == 0;
            break;
        }
        if (n < 0) {
            char code[16];
            std::snprintf(code, sizeof code, "%d", static_cast<int>(n));
            result.status = code;
            result.errorText = gnutls_strerror(static_cast<int>(n));
            return gnutls_error_is_fatal(static_cast<int>(n)) ? kTlsReceiveFatal : kTlsReceiveRetry;
        }
        raw.append(buffer, static_cast<size_t>(n));
        if (!framing.Feed(buffer, static_cast<size_t>(n))) break;
    }
    if (raw.empty()) {
        result.errorText = "Peer has closed the TLS connection";
        return kTlsPeerClosed;
    }
    if (!framing.IsComplete() && !framing.HasFailed() && !framing.Finish(clean)) {
        result.errorText = CString(framing.Error());
        return kTlsReplyBroken;
    }
    return ParseHttpResponse(session, raw.data(), static_cast<int>(raw.size()), result);
}

int TlsContext::ParseHttpResponse(gnutls_session_t, const char* text, int length, TlsExchangeResult& result) {
    HttpReplyParser parser;
    if (text && length > 0) parser.Feed(text, static_cast<size_t>(length));
    if (!parser.Finish()) {
        result.errorText = CString(parser.Error());
        return kTlsReplyBroken;
    }
    result.status = CString(parser.StatusWord());
    for (const auto& [name, value] : parser.Headers())
        if (HttpNameEquals(name, "Transfer-Encoding") || HttpNameEquals(name, "charset"))
            result.transferEncoding = CString(value);
    result.contentLength = parser.ContentLength() > 0 ? static_cast<int>(parser.ContentLength()) : 0;
    if (result.body) result.body->Append(parser.Body().data(), parser.Body().size());
    return result.code;
}

void SplitText(const char* text, char delimiter, std::vector<CString>& pieces) {
    if (!text) return;
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == delimiter || *p == '\0') {
            const std::string piece(start, static_cast<size_t>(p - start));
            if (!piece.empty() && piece != "\r" && piece != "\n") pieces.emplace_back(piece);
            if (*p == '\0') break;
            start = p + 1;
        }
    }
}
