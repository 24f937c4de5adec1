#include <gtest/gtest.h>

#include <string>

#include "platform/control/SmlMarkup.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SmlMarkup, KnownTagsBecomeRichText) {
    const std::string rich = SmlToRichText(
        "<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE><h2 color=\"800000\">[T4]</h2><br>"
        "<ul><li>Box 14</li></ul></body>");
    EXPECT_TRUE(Contains(rich, "background-color:#ffffff;")) << rich;
    EXPECT_TRUE(Contains(rich, "<h2><span style=\"color:#800000;\">[T4]</span></h2>")) << rich;
    EXPECT_TRUE(Contains(rich, "<br/>"));
    EXPECT_TRUE(Contains(rich, "<ul><li>Box 14</li></ul>"));
    EXPECT_EQ(SmlToPlainText("<h1 color=000080>Title</h1>line<br>next"), "Title\nline\nnext");
}

TEST(SmlMarkup, DownloadedTextStaysText) {
    struct Case {
        const char* markup;
        const char* shown;  // as escaped text in the rich text
    };
    const Case cases[] = {
        {"<img src=http://example.com/x.png>", "&lt;img src=http://example.com/x.png&gt;"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"<a href=\"http://x\">click</a>", "&lt;a href=&quot;http://x&quot;&gt;click&lt;/a&gt;"},
        {"&lt;img src=x&gt;", "&lt;img src=x&gt;"},  // entities are read as the text they stand for
        {"A &amp; B &#60;b&#x3e;", "A &amp; B &lt;b&gt;"},
        {"Tom & Jerry < 5", "Tom &amp; Jerry &lt; 5"},
        {"<h2 color=\"red;background:url(http://x)\">T</h2>", "<h2><span>T</span></h2>"},  // bad colour ignored
        {"<body bgcolor=\"#fff url(x)\" face=\"x';}\">", "<div>"},
        {"<style>body{}</style>", "&lt;style&gt;body{}&lt;/style&gt;"},
        {"<br", "&lt;br"},
    };
    for (const Case& c : cases) {
        const std::string rich = SmlToRichText(c.markup);
        EXPECT_TRUE(Contains(rich, c.shown)) << c.markup << "\n" << rich;
        for (const char* forbidden : {"<img", "<script", "<a ", "<style", "url(", "src="})
            EXPECT_FALSE(Contains(rich, forbidden) && !Contains(c.shown, forbidden)) << c.markup << "\n" << rich;
    }
}

TEST(SmlMarkup, OutputIsBalancedWhateverTheInput) {
    // Stray and unclosed tags never leave an element open or close one
    // that is not open.
    const std::string rich = SmlToRichText("</li><ul><li>one<h1>two</ul></h3>three");
    EXPECT_EQ(rich, "<html><body><ul><li>one<h1><span>two</span></h1></li></ul>three</body></html>");
}

}  // namespace
