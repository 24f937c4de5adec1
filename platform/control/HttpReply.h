#pragma once
// The one reader of HTTP replies. Every client of the program (the TLS
// and HTTP clients, the one-shot exchange, the online information fetcher)
// feeds the bytes it receives into an HttpReplyParser and asks it whether
// the reply is complete. The reader never looks beyond the bytes it was
// given, decodes chunked bodies, and reports a cut or oversized reply as
// a failure instead of handing on part of it.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Largest reply body any client accepts (16 MiB).
inline constexpr size_t kMaxHttpReplyBody = 16u * 1024u * 1024u;

class HttpReplyParser {
public:
    enum class State { Head, Body, Done, Failed };

    explicit HttpReplyParser(size_t maxBody = kMaxHttpReplyBody);

    // Takes the next bytes of the reply. False once the reply is malformed
    // or too large (Error() says why). Bytes after a complete reply are
    // ignored.
    bool Feed(const char* data, size_t size);
    bool Feed(std::string_view bytes) { return Feed(bytes.data(), bytes.size()); }
    // The peer closed the connection. A body that runs to the close is then
    // complete; any other reply that is not complete yet has been cut short.
    // `cleanClose` false (the TLS layer saw no closing alert) makes a body
    // that runs to the close a failure too, since it may have been cut.
    bool Finish(bool cleanClose = true);

    State GetState() const { return m_state; }
    bool IsComplete() const { return m_state == State::Done; }
    bool HasFailed() const { return m_state == State::Failed; }
    const std::string& Error() const { return m_error; }
    // The failure was a body over the limit (the body then holds what fitted).
    bool IsTooLarge() const { return m_tooLarge; }

    // Status line: "HTTP/1.1 500 Internal Server Error" gives 500 and "500".
    int StatusCode() const { return m_statusCode; }
    const std::string& StatusWord() const { return m_statusWord; }
    // Header fields in order, names as written, values without the blanks
    // around them.
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return m_headers; }
    // The last value of a header, name compared without regard to case.
    bool FindHeader(std::string_view name, std::string& value) const;
    // Declared Content-Length, -1 when the reply has none.
    long long ContentLength() const { return m_contentLength; }
    bool IsChunked() const { return m_chunked; }
    // The decoded body received so far (the whole body once complete).
    const std::string& Body() const { return m_body; }
    std::string TakeBody() { return std::move(m_body); }

private:
    enum class BodyMode { None, Length, Chunked, UntilClose };
    enum class ChunkStep { Size, Data, DataEnd, Trailer };

    bool Fail(const char* why);
    bool ParseHead(std::string_view head);
    bool FeedChunked(const char*& p, const char* end);
    bool AppendBody(const char* data, size_t size);
    // Takes a line ending in LF from m_line + [p, end); false when the line
    // is not complete yet (its start is kept in m_line).
    bool TakeLine(const char*& p, const char* end, std::string& line, size_t maxLength);

    size_t m_maxBody;
    State m_state = State::Head;
    std::string m_error;
    bool m_tooLarge = false;
    std::string m_head;  // head bytes collected so far
    int m_statusCode = 0;
    std::string m_statusWord;
    std::vector<std::pair<std::string, std::string>> m_headers;
    long long m_contentLength = -1;
    bool m_chunked = false;
    BodyMode m_mode = BodyMode::None;
    ChunkStep m_chunkStep = ChunkStep::Size;
    unsigned long long m_chunkLeft = 0;
    std::string m_line;  // partial chunk-size, chunk-end or trailer line
    std::string m_body;
};

// Trims blanks and tabs at both ends.
std::string_view TrimHttpBlanks(std::string_view text);
// Header names compare without regard to case.
bool HttpNameEquals(std::string_view a, std::string_view b);
