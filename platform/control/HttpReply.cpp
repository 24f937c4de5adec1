#include "platform/control/HttpReply.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kMaxHead = 64 * 1024;       // status line and header fields
constexpr size_t kMaxChunkLine = 4 * 1024;   // chunk size line or trailer field

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string_view StripCR(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::string_view TrimHttpBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool HttpNameEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

HttpReplyParser::HttpReplyParser(size_t maxBody) : m_maxBody(maxBody) {}

bool HttpReplyParser::Fail(const char* why) {
    m_state = State::Failed;
    m_error = why;
    return false;
}

bool HttpReplyParser::FindHeader(std::string_view name, std::string& value) const {
    bool found = false;
    for (const auto& [n, v] : m_headers)
        if (HttpNameEquals(n, name)) {
            value = v;
            found = true;
        }
    return found;
}

bool HttpReplyParser::AppendBody(const char* data, size_t size) {
    if (size > m_maxBody - m_body.size()) {
        m_body.append(data, m_maxBody - m_body.size());
        m_tooLarge = true;
        return Fail("the reply is larger than the client accepts");
    }
    m_body.append(data, size);
    return true;
}

bool HttpReplyParser::ParseHead(std::string_view head) {
    m_headers.clear();
    m_statusWord.clear();
    m_statusCode = 0;
    size_t pos = 0;
    bool first = true;
    while (pos < head.size()) {
        size_t end = head.find('\n', pos);
        if (end == std::string_view::npos) end = head.size();
        const std::string_view line = StripCR(head.substr(pos, end - pos));
        pos = end + 1;
        if (first) {
            first = false;
            // "HTTP/1.1 200 OK": the second word is the status code.
            if (line.substr(0, 5) != "HTTP/") return Fail("the reply is not an HTTP reply");
            const size_t blank = line.find(' ');
            if (blank == std::string_view::npos) return Fail("the reply's status line has no status");
            std::string_view rest = TrimHttpBlanks(line.substr(blank + 1));
            const std::string_view word = rest.substr(0, rest.find(' '));
            if (word.size() != 3 || !IsDigits(word)) return Fail("the reply's status line has no status");
            m_statusWord = std::string(word);
            m_statusCode = std::stoi(m_statusWord);
            continue;
        }
        if (line.empty()) continue;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;  // not a header field: skipped
        const std::string_view name = TrimHttpBlanks(line.substr(0, colon));
        if (name.empty()) continue;
        m_headers.emplace_back(std::string(name), std::string(TrimHttpBlanks(line.substr(colon + 1))));
    }
    if (first) return Fail("the reply is not an HTTP reply");
    return true;
}

bool HttpReplyParser::TakeLine(const char*& p, const char* end, std::string& line, size_t maxLength) {
    const void* found = std::memchr(p, '\n', static_cast<size_t>(end - p));
    const char* stop = found ? static_cast<const char*>(found) : end;
    if (m_line.size() + static_cast<size_t>(stop - p) > maxLength) {
        Fail("the reply's chunk framing is malformed");
        p = end;
        return false;
    }
    m_line.append(p, stop);
    if (!found) {
        p = end;
        return false;
    }
    p = stop + 1;
    line = std::string(StripCR(m_line));
    m_line.clear();
    return true;
}

bool HttpReplyParser::FeedChunked(const char*& p, const char* end) {
    std::string line;
    while (p < end && m_state == State::Body) {
        switch (m_chunkStep) {
        case ChunkStep::Size: {
            if (!TakeLine(p, end, line, kMaxChunkLine)) return !HasFailed();
            // Hexadecimal size, then optional blanks and ";extensions".
            std::string_view text = TrimHttpBlanks(line);
            text = TrimHttpBlanks(text.substr(0, text.find(';')));
            if (text.empty() || text.size() > 15) return Fail("the reply's chunk framing is malformed");
            unsigned long long size = 0;
            for (char c : text) {
                const int v = HexValue(c);
                if (v < 0) return Fail("the reply's chunk framing is malformed");
                size = size * 16 + static_cast<unsigned>(v);
            }
            if (size > m_maxBody - m_body.size()) {
                m_tooLarge = true;
                return Fail("the reply is larger than the client accepts");
            }
            m_chunkLeft = size;
            m_chunkStep = size == 0 ? ChunkStep::Trailer : ChunkStep::Data;
            break;
        }
        case ChunkStep::Data: {
            const size_t take = static_cast<size_t>(std::min<unsigned long long>(m_chunkLeft, static_cast<unsigned long long>(end - p)));
            if (!AppendBody(p, take)) return false;
            p += take;
            m_chunkLeft -= take;
            if (m_chunkLeft == 0) m_chunkStep = ChunkStep::DataEnd;
            break;
        }
        case ChunkStep::DataEnd:
            if (!TakeLine(p, end, line, kMaxChunkLine)) return !HasFailed();
            if (!line.empty()) return Fail("the reply's chunk framing is malformed");
            m_chunkStep = ChunkStep::Size;
            break;
        case ChunkStep::Trailer:
            if (!TakeLine(p, end, line, kMaxChunkLine)) return !HasFailed();
            if (line.empty()) m_state = State::Done;
            break;
        }
    }
    return !HasFailed();
}

bool HttpReplyParser::Feed(const char* data, size_t size) {
    if (m_state == State::Failed) return false;
    if (m_state == State::Done || size == 0) return true;
    const char* p = data;
    const char* end = data + size;
    while (p < end && m_state == State::Head) {
        // The head ends at the first empty line ("\r\n\r\n" or "\n\n").
        const size_t before = m_head.size();
        const size_t room = kMaxHead + 4 - before;
        const size_t take = std::min(room, static_cast<size_t>(end - p));
        m_head.append(p, take);
        size_t headEnd = std::string::npos, bodyStart = 0;
        for (size_t i = before > 3 ? before - 3 : 0; i < m_head.size(); ++i) {
            if (m_head[i] != '\n') continue;
            if (i + 1 < m_head.size() && m_head[i + 1] == '\n') {
                headEnd = i;
                bodyStart = i + 2;
                break;
            }
            if (i + 2 < m_head.size() && m_head[i + 1] == '\r' && m_head[i + 2] == '\n') {
                headEnd = i;
                bodyStart = i + 3;
                break;
            }
        }
        if (headEnd == std::string::npos) {
            if (m_head.size() > kMaxHead) return Fail("the reply's header is too long");
            p += take;
            continue;
        }
        p += bodyStart - before;
        if (!ParseHead(std::string_view(m_head).substr(0, headEnd))) return false;
        m_head.clear();
        if (m_statusCode >= 100 && m_statusCode < 200 && m_statusCode != 101) continue;  // interim reply

        m_state = State::Body;
        std::string value;
        if (m_statusCode == 204 || m_statusCode == 304) {
            m_mode = BodyMode::None;
        } else if (FindHeader("Transfer-Encoding", value)) {
            const size_t comma = value.rfind(',');
            const std::string_view last = TrimHttpBlanks(std::string_view(value).substr(comma == std::string::npos ? 0 : comma + 1));
            m_chunked = HttpNameEquals(last, "chunked");
            m_mode = m_chunked ? BodyMode::Chunked : BodyMode::UntilClose;
        } else {
            for (const auto& [n, v] : m_headers) {
                if (!HttpNameEquals(n, "Content-Length")) continue;
                // "5" or a repeated list "5, 5"; every value must agree.
                std::string_view list = v;
                while (true) {
                    const size_t comma = list.find(',');
                    const std::string_view item = TrimHttpBlanks(list.substr(0, comma));
                    if (!IsDigits(item) || item.size() > 15) return Fail("the reply's Content-Length is malformed");
                    const long long length = std::stoll(std::string(item));
                    if (m_contentLength >= 0 && m_contentLength != length) return Fail("the reply's Content-Length is malformed");
                    m_contentLength = length;
                    if (comma == std::string_view::npos) break;
                    list.remove_prefix(comma + 1);
                }
            }
            if (m_contentLength > static_cast<long long>(m_maxBody)) {
                m_tooLarge = true;
                return Fail("the reply is larger than the client accepts");
            }
            m_mode = m_contentLength >= 0 ? BodyMode::Length : BodyMode::UntilClose;
        }
        if (m_mode == BodyMode::None || (m_mode == BodyMode::Length && m_contentLength == 0)) m_state = State::Done;
    }
    if (m_state != State::Body || p == end) return !HasFailed();
    switch (m_mode) {
    case BodyMode::Length: {
        const size_t want = static_cast<size_t>(m_contentLength) - m_body.size();
        const size_t take = std::min(want, static_cast<size_t>(end - p));
        if (!AppendBody(p, take)) return false;
        if (m_body.size() == static_cast<size_t>(m_contentLength)) m_state = State::Done;
        return true;
    }
    case BodyMode::Chunked:
        return FeedChunked(p, end);
    case BodyMode::UntilClose:
        return AppendBody(p, static_cast<size_t>(end - p));
    case BodyMode::None:
        break;
    }
    return true;
}

bool HttpReplyParser::Finish(bool cleanClose) {
    switch (m_state) {
    case State::Done:
        return true;
    case State::Failed:
        return false;
    case State::Head:
        return Fail(m_head.empty() ? "the connection closed before a reply arrived" : "the connection closed in the reply's header");
    case State::Body:
        if (m_mode == BodyMode::UntilClose && cleanClose) {
            m_state = State::Done;
            return true;
        }
        return Fail("the connection closed before the whole reply arrived");
    }
    return false;
}
