#include "platform/control/W3Client.h"

#include <algorithm>
#include <random>

#include "platform/control/HttpReply.h"
#include "platform/control/TextUtil.h"

namespace {

std::string Base64(const std::string& in) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    while (i + 2 < in.size()) {
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                           static_cast<unsigned char>(in[i + 2]);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
        i += 3;
    }
    if (i + 1 == in.size()) {
        const unsigned v = static_cast<unsigned char>(in[i]) << 16;
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string UrlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A name inside a quoted Content-Disposition parameter: quotes, backslashes
// and control characters become "_".
std::string QuotedParameter(const std::string& text) {
    std::string out;
    for (unsigned char c : text) out += (c < 0x20 || c == 0x7F || c == '"' || c == '\\') ? '_' : static_cast<char>(c);
    return out;
}

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomBoundary() {
    static const char* hex = "0123456789abcdef";
    std::random_device rd;
    std::string b = "----PennywhistleFormBoundary";
    for (int i = 0; i < 24; ++i) b += hex[rd() & 15];
    return b;
}

bool ReadReply(NetStream& stream, const std::string& request, int& status, std::string& body, CString& error) {
    HttpReplyParser parser;
    status = 0;
    const bool ok = ExchangeHttp(stream, request, parser, error);
    stream.Close();
    if (!ok) return false;
    status = parser.StatusCode();
    body = parser.TakeBody();
    return true;
}

}  // namespace

std::string HttpHostHeader(const std::string& host, int port, int defaultPort) {
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port != defaultPort) h += ":" + std::to_string(port);
    return h;
}

bool IsSafeHeaderText(const char* text) {
    if (!text) return true;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p < 0x20 || *p == 0x7F) return false;
    return true;
}

// ---------------------------------------------------------------- TLSW3Client

bool TLSW3Client::Connect(const char* host) {
    m_status = 0;
    m_error.Empty();
    if (!IsSafeHeaderText(host) || !SplitHostPort(host, 443, m_host, m_port)) {
        m_host.clear();
        m_error = "the server name is not valid";
        return false;
    }
    return m_stream.OpenTls(m_host, m_port, m_timeouts, m_error);
}

bool TLSW3Client::CallSoap(const char* path, const char* contentType, const CString& body, CMemoryBlock& reply,
                           const char* soapAction) {
    reply.Init();
    m_status = 0;
    if (m_host.empty()) {
        m_error = "not connected";
        return false;
    }
    if (!path || *path != '/' || !IsSafeHeaderText(path) || !IsSafeHeaderText(contentType) || !IsSafeHeaderText(soapAction)) {
        m_error = "the request's path or headers are not valid";
        return false;
    }
    if (!m_stream.IsOpen() && !m_stream.OpenTls(m_host, m_port, m_timeouts, m_error)) return false;
    std::string action = soapAction ? soapAction : "";
    if (action.empty() || action.front() != '"') action = "\"" + action + "\"";
    std::string request = std::string("POST ") + path + " HTTP/1.1\r\n";
    request += "Host: " + HttpHostHeader(m_host, m_port, 443) + "\r\n";
    request += std::string("Content-Type: ") + (contentType && *contentType ? contentType : "text/xml") + "\r\n";
    request += "SOAPAction: " + action + "\r\n";
    request += "Content-Length: " + std::to_string(body.GetLength()) + "\r\n";
    request += "Connection: close\r\n\r\n";
    request += body.str();
    std::string replyBody;
    if (!ReadReply(m_stream, request, m_status, replyBody, m_error)) return false;
    reply.Append(replyBody.data(), replyBody.size());
    return true;
}

// ------------------------------------------------------------------- W3Client

bool W3Client::Connect(const char* host, const char* user, const char* password, const char* userAgent) {
    m_status = 0;
    m_error.Empty();
    m_authorization.clear();
    m_userAgent = userAgent && *userAgent ? userAgent : "Pennywhistle/2019";
    if (!IsSafeHeaderText(host) || !IsSafeHeaderText(userAgent) || !SplitHostPort(host, 443, m_host, m_port)) {
        m_host.clear();
        m_error = "the server name is not valid";
        return false;
    }
    if (user && *user) m_authorization = Base64(std::string(user) + ":" + (password ? password : ""));
    return m_stream.OpenTls(m_host, m_port, m_timeouts, m_error);
}

bool W3Client::Reconnect() {
    return m_stream.IsOpen() || m_stream.OpenTls(m_host, m_port, m_timeouts, m_error);
}

void W3Client::AddCookie(const char* name, const char* value) {
    m_cookies.emplace_back(name ? name : "", value ? value : "");
}

void W3Client::AddPostArgument(const char* name, const CString& value, bool isFile) {
    m_arguments.push_back({name ? name : "", value, isFile});
}

bool W3Client::BuildMultipartBody(const std::string& boundary, std::string& body, CString& error) const {
    body.clear();
    for (const Argument& a : m_arguments) {
        body += "--" + boundary + "\r\n";
        if (a.isFile) {
            CString bytes;
            if (!loadFileToString(a.value, bytes)) {
                error = CString("cannot read the file to send");
                return false;
            }
            body += "Content-Disposition: form-data; name=\"" + QuotedParameter(a.name) + "\"; filename=\"" +
                    QuotedParameter(CString(FileNameOf(a.value.str())).ToUtf8()) + "\"\r\n";
            body += "Content-Type: application/octet-stream\r\n\r\n";
            body += bytes.str();
        } else {
            body += "Content-Disposition: form-data; name=\"" + QuotedParameter(a.name) + "\"\r\n\r\n";
            body += a.value.ToUtf8();
        }
        body += "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return true;
}

bool W3Client::Request(const char* path, int method, const char* referer) {
    m_status = 0;
    m_reply.clear();
    m_replyRead = 0;
    if (m_host.empty()) {
        m_error = "not connected";
        return false;
    }
    if (!path || *path != '/' || !IsSafeHeaderText(path) || !IsSafeHeaderText(referer)) {
        m_error = "the request's path or headers are not valid";
        return false;
    }
    for (const auto& [n, v] : m_cookies)
        if (!IsSafeHeaderText(n.c_str()) || !IsSafeHeaderText(v.c_str())) {
            m_error = "the request's path or headers are not valid";
            return false;
        }

    std::string body, contentType;
    if (method == reqPostMultipartsFormdata) {
        // A boundary that occurs in the content would end a part early: the
        // body must hold it exactly once per part and once at the end.
        std::string boundary;
        size_t count = 0;
        do {
            boundary = RandomBoundary();
            if (!BuildMultipartBody(boundary, body, m_error)) return false;
            count = 0;
            for (size_t at = body.find(boundary); at != std::string::npos; at = body.find(boundary, at + 1)) ++count;
        } while (count != m_arguments.size() + 1);
        contentType = "multipart/form-data; boundary=" + boundary;
    } else if (method == reqPost) {
        for (const Argument& a : m_arguments) {
            if (!body.empty()) body += '&';
            body += UrlEncode(a.name) + "=" + UrlEncode(a.value.ToUtf8());
        }
        contentType = "application/x-www-form-urlencoded";
    } else if (method != reqGet) {
        m_error = "unknown request method";
        return false;
    }
    if (!Reconnect()) return false;

    std::string request = std::string(method == reqGet ? "GET " : "POST ") + path + " HTTP/1.1\r\n";
    request += "Host: " + HttpHostHeader(m_host, m_port, 443) + "\r\n";
    request += "User-Agent: " + m_userAgent + "\r\n";
    request += "Accept: */*\r\n";
    if (referer && *referer) request += std::string("Referer: ") + referer + "\r\n";
    if (!m_authorization.empty()) request += "Authorization: Basic " + m_authorization + "\r\n";
    if (!m_cookies.empty()) {
        request += "Cookie: ";
        for (size_t i = 0; i < m_cookies.size(); ++i)
            request += (i ? "; " : "") + m_cookies[i].first + "=" + m_cookies[i].second;
        request += "\r\n";
    }
    if (method != reqGet) {
        request += "Content-Type: " + contentType + "\r\n";
        request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    request += "Connection: close\r\n\r\n";
    request += body;
    return ReadReply(m_stream, request, m_status, m_reply, m_error);
}

size_t W3Client::Response(unsigned char* buffer, size_t size) {
    if (!buffer) return 0;
    const size_t n = std::min(size, m_reply.size() - m_replyRead);
    std::copy_n(m_reply.data() + m_replyRead, n, buffer);
    m_replyRead += n;
    return n;
}
