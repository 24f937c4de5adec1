#pragma once
// The control library's HTTPS clients. Both speak HTTP/1.1 over a verified
// TLS connection (NetStream.h): the server's certificate chain and host
// name are checked before any request byte leaves, and every wait is
// bounded. One request per connection ("Connection: close"); a second
// request connects again. A reply counts as received when it arrived
// whole (by Content-Length, chunked, or up to the server's close), whatever
// its status: callers look at GetStatusCode (SOAP faults come with 500).
// Replies over 16 MiB, cut replies and read errors are failures.
// Neither client logs anything: request bodies, passwords and SINs never
// reach a log through them.

#include <string>
#include <vector>

#include "platform/control/MemoryBlock.h"
#include "platform/control/NetStream.h"
#include "platform/mfc/CString.h"

// The SOAP client of the filing services.
class TLSW3Client {
public:
    TLSW3Client() : m_timeouts(GetNetTimeouts()) {}

    // Connects to "host" or "host:port" (443 when no port is given) and runs
    // the verified handshake. False with GetLastError set on failure.
    bool Connect(const char* host);
    // POSTs `body` to `path` with the given Content-Type and SOAPAction and
    // reads the reply's body into `reply` (emptied first). True when a whole
    // reply arrived, whatever its status.
    bool CallSoap(const char* path, const char* contentType, const CString& body, CMemoryBlock& reply,
                  const char* soapAction = "");
    // Status code of the last reply (0 when none arrived).
    int GetStatusCode() const { return m_status; }
    const CString& GetLastError() const { return m_error; }
    void SetTimeouts(const NetTimeouts& timeouts) { m_timeouts = timeouts; }
    void Close() { m_stream.Close(); }

private:
    std::string m_host;
    int m_port = 443;
    NetStream m_stream;
    NetTimeouts m_timeouts;
    int m_status = 0;
    CString m_error;
};

// The form-posting client (support upload and small requests).
class W3Client {
public:
    enum RequestMethod { reqGet = 0, reqPost = 1, reqPostMultipartsFormdata = 2 };

    W3Client() : m_timeouts(GetNetTimeouts()) {}

    // Connects to "host" or "host:port" (443 by default) and runs the
    // verified handshake. A user name sends HTTP basic authorisation.
    bool Connect(const char* host, const char* user = nullptr, const char* password = nullptr,
                 const char* userAgent = nullptr);
    void InitializePostArguments() { m_arguments.clear(); }
    void InitializeCookies() { m_cookies.clear(); }
    void AddCookie(const char* name, const char* value);
    // A form field. Texts are the program's Windows-1252 and go out as
    // UTF-8. With isFile, `value` is the path of a file whose bytes are
    // sent (multipart only) under its name without the folders.
    void AddPostArgument(const char* name, const CString& value, bool isFile = false);
    // Sends the request (method: reqGet, reqPost url-encoded, or
    // reqPostMultipartsFormdata) and reads the whole reply. True when a
    // whole reply arrived, whatever its status.
    bool Request(const char* path, int method = reqGet, const char* referer = nullptr);
    // Hands out the reply body piece by piece: the bytes copied, 0 at the end.
    size_t Response(unsigned char* buffer, size_t size);
    int GetStatusCode() const { return m_status; }
    const CString& GetLastError() const { return m_error; }
    void SetTimeouts(const NetTimeouts& timeouts) { m_timeouts = timeouts; }
    void Close() { m_stream.Close(); }

    // The multipart body of the arguments with `boundary` (exposed for tests).
    // False when a file cannot be read.
    bool BuildMultipartBody(const std::string& boundary, std::string& body, CString& error) const;

private:
    struct Argument {
        std::string name;
        CString value;
        bool isFile;
    };
    bool Reconnect();

    std::string m_host;
    int m_port = 443;
    std::string m_authorization;
    std::string m_userAgent;
    std::vector<Argument> m_arguments;
    std::vector<std::pair<std::string, std::string>> m_cookies;
    NetStream m_stream;
    NetTimeouts m_timeouts;
    int m_status = 0;
    std::string m_reply;
    size_t m_replyRead = 0;
    CString m_error;
};

// The value of a Host header for host and port ("[::1]:8443", "example.ca").
std::string HttpHostHeader(const std::string& host, int port, int defaultPort);
// False when a text that goes into a request line or header holds a control
// character (a CR or LF would split the request).
bool IsSafeHeaderText(const char* text);
