#include <gtest/gtest.h>

#include <string>

#include "platform/control/HttpReply.h"

namespace {

using namespace std::string_literals;

struct ReplyCase {
    const char* name;
    std::string wire;
    bool closeAfter;      // the server closes after the bytes
    bool complete;        // a whole reply arrived
    int status;
    std::string body;
};

// Feeds the wire bytes in one piece and again split at every position:
// the outcome must not depend on how the bytes arrive.
void Expect(const ReplyCase& c, size_t maxBody = kMaxHttpReplyBody) {
    for (size_t split = 0; split <= c.wire.size(); ++split) {
        HttpReplyParser p(maxBody);
        p.Feed(c.wire.data(), split);
        p.Feed(c.wire.data() + split, c.wire.size() - split);
        if (c.closeAfter) p.Finish();
        ASSERT_EQ(p.IsComplete(), c.complete) << c.name << " split at " << split << ": " << p.Error();
        if (!c.complete) continue;
        EXPECT_EQ(p.StatusCode(), c.status) << c.name;
        EXPECT_EQ(p.Body(), c.body) << c.name << " split at " << split;
    }
}

TEST(HttpReplyParser, FramingTable) {
    const ReplyCase cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, true, 200, "hello"},
        {"length, bytes after the reply ignored", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello", false, true, 200, "he"},
        {"upper-case name, no blank after the colon", "HTTP/1.1 200 OK\r\nCONTENT-LENGTH:5\r\n\r\nhello", false, true, 200, "hello"},
        {"blanks around name and value", "HTTP/1.1 200 OK\r\ncontent-length \t: 5 \r\n\r\nhello", false, true, 200, "hello"},
        {"bare LF line ends", "HTTP/1.1 200 OK\nContent-Length: 5\n\nhello", false, true, 200, "hello"},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", false, true, 200, "hello"},
        {"chunked, capitals, no blank", "HTTP/1.1 200 OK\r\nTRANSFER-ENCODING:CHUNKED\r\n\r\n5\r\nhello\r\n0\r\n\r\n", false, true, 200, "hello"},
        // Short body lines and lines like chunk sizes are body, not framing.
        {"chunked, short lines kept", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nb\r\nab\r\n1\r\n0\r\nx\r\n1;ext=1\r\ny\r\n0\r\nTrailer: t\r\n\r\n", false, true, 200, "ab\r\n1\r\n0\r\nxy"},
        {"chunked wins over length", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", false, true, 200, "ok"},
        {"until close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nline one\n\nline three", true, true, 200, "line one\n\nline three"},
        {"SOAP fault with 500", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 17\r\n\r\n<soap:Fault/>\r\n\r\n", false, true, 500, "<soap:Fault/>\r\n\r\n"},
        {"interim 100 skipped", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", false, true, 200, "ok"},
        {"204 has no body", "HTTP/1.1 204 No Content\r\n\r\n", false, true, 204, ""},
        {"zero length", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false, true, 200, ""},
        {"binary body with NULs", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\na\0b"s, false, true, 200, "a\0b"s},
        // Cut or broken replies are failures, never part of a body.
        {"length cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", true, false, 0, ""},
        {"chunk cut short", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", true, false, 0, ""},
        {"last chunk missing", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", true, false, 0, ""},
        {"closed in the header", "HTTP/1.1 200 OK\r\nContent-Le", true, false, 0, ""},
        {"closed before anything", "", true, false, 0, ""},
        {"not HTTP", "<html>hello</html>\r\n\r\n", true, false, 0, ""},
        {"status not a number", "HTTP/1.1 2x0 OK\r\nContent-Length: 0\r\n\r\n", true, false, 0, ""},
        {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n", true, false, 0, ""},
        {"chunk without its line end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhello\r\n0\r\n\r\n", true, false, 0, ""},
        {"negative length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello", true, false, 0, ""},
        {"lengths disagree", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello!", true, false, 0, ""},
        {"huge chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffff\r\n", true, false, 0, ""},
    };
    for (const ReplyCase& c : cases) Expect(c);
}

TEST(HttpReplyParser, BodyOverTheCapIsAFailure) {
    const size_t cap = 16;
    const std::string body(17, 'x');
    const ReplyCase cases[] = {
        {"declared length over the cap", "HTTP/1.1 200 OK\r\nContent-Length: 17\r\n\r\n" + body, false, false, 0, ""},
        {"chunks over the cap", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n" + body.substr(0, 16) + "\r\n1\r\nx\r\n0\r\n\r\n", false, false, 0, ""},
        {"until close over the cap", "HTTP/1.1 200 OK\r\n\r\n" + body, true, false, 0, ""},
        {"exactly the cap", "HTTP/1.1 200 OK\r\nContent-Length: 16\r\n\r\n" + body.substr(0, 16), false, true, 200, body.substr(0, 16)},
    };
    for (const ReplyCase& c : cases) Expect(c, cap);

    HttpReplyParser p;
    EXPECT_FALSE(p.Feed("HTTP/1.1 200 OK\r\nContent-Length: 16777217\r\n\r\n"));
    EXPECT_NE(p.Error().find("larger"), std::string::npos);
}

TEST(HttpReplyParser, UntilCloseNeedsACleanClose) {
    HttpReplyParser p;
    p.Feed("HTTP/1.1 200 OK\r\n\r\npartial");
    EXPECT_FALSE(p.Finish(false));  // a TLS close without its alert may be a cut
    HttpReplyParser q;
    q.Feed("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_TRUE(q.Finish(false));  // the length shows it is whole
}

TEST(HttpReplyParser, HeadersKeptInOrderAndFoundWithoutCase) {
    HttpReplyParser p;
    ASSERT_TRUE(p.Feed("HTTP/1.0 404 Not Found\r\nX-A: 1\r\nset-cookie:a=b\r\nX-A:  2 \r\nno colon line\r\nContent-Length: 0\r\n\r\n"));
    ASSERT_TRUE(p.IsComplete());
    EXPECT_EQ(p.StatusWord(), "404");
    std::string v;
    ASSERT_TRUE(p.FindHeader("x-a", v));
    EXPECT_EQ(v, "2");
    ASSERT_TRUE(p.FindHeader("SET-COOKIE", v));
    EXPECT_EQ(v, "a=b");
    EXPECT_FALSE(p.FindHeader("Content-Type", v));
    EXPECT_EQ(p.Headers().size(), 4u);
    EXPECT_EQ(p.ContentLength(), 0);
}

TEST(HttpReplyParser, OverlongHeadIsRefused) {
    HttpReplyParser p;
    const std::string head = "HTTP/1.1 200 OK\r\nX: " + std::string(70000, 'a');
    EXPECT_FALSE(p.Feed(head));
    EXPECT_TRUE(p.HasFailed());
}

}  // namespace
