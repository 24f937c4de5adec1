// The XSLT driver: one stylesheet slot, transforms of texts and files into
// a page, and inputs that may not reach anything beyond themselves.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "autofill/XsltDriver.h"

namespace {

namespace fs = std::filesystem;

const char* const kStylesheet =
    "<?xml version=\"1.0\"?>\n"
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
    "<xsl:output method=\"html\" encoding=\"UTF-8\"/>\n"
    "<xsl:template match=\"/\"><html><body><p><xsl:value-of select=\"/Notice/Amount\"/></p></body></html>"
    "</xsl:template>\n"
    "</xsl:stylesheet>\n";

const char* const kOtherStylesheet =
    "<?xml version=\"1.0\"?>\n"
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
    "<xsl:output method=\"text\"/>\n"
    "<xsl:template match=\"/\">OTHER</xsl:template>\n"
    "</xsl:stylesheet>\n";

class XsltDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pw_xslt_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        logPath = dir / "log.txt";
        log = std::fopen(logPath.c_str(), "w");
        ASSERT_NE(log, nullptr);
        XsltFreeStylesheet();
    }
    void TearDown() override {
        XsltFreeStylesheet();
        if (log) std::fclose(log);
        fs::remove_all(dir);
    }
    std::string Write(const char* name, const std::string& text) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    static std::string Read(const fs::path& path) {
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    std::string Log() {
        std::fflush(log);
        return Read(logPath);
    }
    std::string Out() const { return (dir / "page.html").string(); }

    fs::path dir, logPath;
    FILE* log = nullptr;
};

TEST_F(XsltDriverTest, TransformsATextIntoAPageEvenWithAStaleSystemError) {
    ASSERT_EQ(XsltLoadStylesheet(Write("a.xsl", kStylesheet).c_str(), log), 0) << Log();
    errno = ENOENT;  // left by some earlier call: the run's outcome is its own
    EXPECT_EQ(XsltTransformMemory(Out().c_str(), nullptr, "<Notice><Amount>1,234.50</Amount></Notice>", log), 0)
        << Log();
    EXPECT_NE(Read(Out()).find("<p>1,234.50</p>"), std::string::npos) << Read(Out());
    EXPECT_NE(Log().find("run xsltUser bytes "), std::string::npos);
    // Parameters reach the stylesheet.
    const char* params[] = {"unused", "'x'", nullptr};
    EXPECT_EQ(XsltTransformMemory(Out().c_str(), params, "<Notice><Amount>7</Amount></Notice>", log), 0);
    EXPECT_NE(Read(Out()).find("<p>7</p>"), std::string::npos);
}

TEST_F(XsltDriverTest, ASecondLoadKeepsTheFirstStylesheetUntilFreed) {
    const std::string first = Write("a.xsl", kStylesheet), second = Write("b.xsl", kOtherStylesheet);
    ASSERT_EQ(XsltLoadStylesheet(first.c_str(), log), 0);
    EXPECT_EQ(XsltLoadStylesheet(second.c_str(), log), 0);
    ASSERT_EQ(XsltTransformMemory(Out().c_str(), nullptr, "<Notice><Amount>1</Amount></Notice>", log), 0);
    EXPECT_NE(Read(Out()).find("<p>1</p>"), std::string::npos);
    EXPECT_EQ(XsltFreeStylesheet(), 0);
    ASSERT_EQ(XsltLoadStylesheet(second.c_str(), log), 0);
    ASSERT_EQ(XsltTransformMemory(Out().c_str(), nullptr, "<Notice/>", log), 0);
    EXPECT_EQ(Read(Out()), "OTHER");
}

TEST_F(XsltDriverTest, FailuresAreToldByResultAndLogAndWriteNoPage) {
    // No stylesheet loaded.
    EXPECT_EQ(XsltTransformMemory(Out().c_str(), nullptr, "<Notice/>", log), 1);
    EXPECT_FALSE(fs::exists(Out()));
    // A stylesheet file that is not XML.
    const std::string broken = Write("broken.xsl", "<xsl:stylesheet");
    EXPECT_EQ(XsltLoadStylesheet(broken.c_str(), log), 4);
    EXPECT_NE(Log().find("cannot parse " + broken + "\n"), std::string::npos) << Log();
    EXPECT_EQ(XsltLoadStylesheet((dir / "missing.xsl").c_str(), log), 4);
    // XML that is not a stylesheet.
    EXPECT_EQ(XsltLoadStylesheet(Write("plain.xml", "<a/>").c_str(), log), 14);
    EXPECT_NE(Log().find("stylesheet parse error\n"), std::string::npos);
    XsltFreeStylesheet();
    // A document naming its stylesheet.
    Write("a.xsl", kStylesheet);
    EXPECT_EQ(XsltLoadStylesheet(Write("pi.xml", "<?xml-stylesheet type=\"text/xsl\" href=\"a.xsl\"?><Notice/>").c_str(), log), 9);
    EXPECT_NE(Log().find("embeded stylesheet\n"), std::string::npos);
    XsltFreeStylesheet();

    ASSERT_EQ(XsltLoadStylesheet(Write("a.xsl", kStylesheet).c_str(), log), 0);
    // Input that does not parse.
    for (const char* text : {"<Notice><Amount>1</Notice>", "", "not xml"}) {
        EXPECT_EQ(XsltTransformMemory(Out().c_str(), nullptr, text, log), 6) << text;
        EXPECT_FALSE(fs::exists(Out())) << text;
    }
    EXPECT_EQ(XsltTransformMemory(Out().c_str(), nullptr, nullptr, log), 6);
    EXPECT_NE(Log().find("unable to parse mem\n"), std::string::npos);
    EXPECT_EQ(XsltTransformFile(Out().c_str(), nullptr, (dir / "missing.xml").c_str(), log), 6);
    EXPECT_NE(Log().find("unable to parse " + (dir / "missing.xml").string() + "\n"), std::string::npos);
    // A page that cannot be written is a failure, not a success.
    const std::string input = Write("in.xml", "<Notice><Amount>3</Amount></Notice>");
    const std::string nowhere = (dir / "no" / "such" / "page.html").string();
    EXPECT_GT(XsltTransformMemory(nowhere.c_str(), nullptr, "<Notice/>", log), 100);
    EXPECT_GT(XsltTransformFile(nowhere.c_str(), nullptr, input.c_str(), log), 100);
    EXPECT_FALSE(fs::exists(nowhere));
    // And from a file, a good run.
    EXPECT_EQ(XsltTransformFile(Out().c_str(), nullptr, input.c_str(), log), 0);
    EXPECT_NE(Read(Out()).find("<p>3</p>"), std::string::npos);
}

// A stylesheet that stops the transform with a message makes no page.
TEST_F(XsltDriverTest, ATransformThatStopsWritesNoPage) {
    const std::string stops =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><html><xsl:message terminate=\"yes\">stop</xsl:message></html></xsl:template>"
        "</xsl:stylesheet>";
    ASSERT_EQ(XsltLoadStylesheet(Write("stop.xsl", stops).c_str(), log), 0);
    EXPECT_GT(XsltTransformMemory(Out().c_str(), nullptr, "<Notice/>", log), 100);
    EXPECT_FALSE(fs::exists(Out()));
}

// The notice comes from outside: it may not pull in a local file, a DTD
// or a page from the network, and neither may the transform of it.
TEST_F(XsltDriverTest, InputsReachNothingBeyondThemselves) {
    const std::string secret = Write("secret.txt", "TOPSECRET");
    const std::string echo =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:output method=\"text\"/>"
        "<xsl:template match=\"/\">[<xsl:value-of select=\".\"/>]"
        "[<xsl:value-of select=\"document(/Notice/@ref)\"/>]</xsl:template></xsl:stylesheet>";
    ASSERT_EQ(XsltLoadStylesheet(Write("echo.xsl", echo).c_str(), log), 0);

    const std::string entity = "<?xml version=\"1.0\"?><!DOCTYPE Notice [<!ENTITY s SYSTEM \"file://" + secret +
                               "\">]><Notice>&s;</Notice>";
    const std::string dtd = Write("defaults.dtd", "<!ATTLIST Notice ref CDATA \"" + secret + "\"><!ENTITY s \"TOPSECRET\">");
    const std::string externalDtd = "<?xml version=\"1.0\"?><!DOCTYPE Notice SYSTEM \"" + dtd + "\"><Notice>&s;</Notice>";
    const std::string document = "<Notice ref=\"" + secret + "\">x</Notice>";
    const std::string network = "<?xml version=\"1.0\"?><!DOCTYPE Notice [<!ENTITY s SYSTEM "
                                "\"http://127.0.0.1:9/x\">]><Notice>&s;</Notice>";
    for (const std::string& input : {entity, externalDtd, document, network}) {
        fs::remove(Out());
        const int result = XsltTransformMemory(Out().c_str(), nullptr, input.c_str(), log);
        EXPECT_EQ(Read(Out()).find("TOPSECRET"), std::string::npos) << input << " -> " << result;
        fs::remove(Out());
        XsltTransformFile(Out().c_str(), nullptr, Write("in.xml", input).c_str(), log);
        EXPECT_EQ(Read(Out()).find("TOPSECRET"), std::string::npos) << input;
    }
    EXPECT_NE(Log().find("external resource refused"), std::string::npos) << Log();

    // A stylesheet may not write files of its own.
    XsltFreeStylesheet();
    const std::string writes =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
        "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\">"
        "<xsl:template match=\"/\"><exsl:document href=\"" + (dir / "dropped.txt").string() + "\">x</exsl:document>"
        "<p/></xsl:template></xsl:stylesheet>";
    ASSERT_EQ(XsltLoadStylesheet(Write("writes.xsl", writes).c_str(), log), 0);
    XsltTransformMemory(Out().c_str(), nullptr, "<Notice/>", log);
    EXPECT_FALSE(fs::exists(dir / "dropped.txt"));
}

// Paths are file-system names: a folder with an accented name holds the
// stylesheet, the notice and the page.
TEST_F(XsltDriverTest, PathsWithAccentsAreFileSystemNames) {
    const fs::path folder = dir / "Donn\xc3\xa9" "es";
    fs::create_directory(folder);
    std::ofstream(folder / "a.xsl") << kStylesheet;
    std::ofstream(folder / "in.xml") << "<Notice><Amount>5</Amount></Notice>";
    const std::string programFolder = folder.string() + "/";
    ASSERT_EQ(XsltLoadStylesheet((programFolder + "a.xsl").c_str(), log), 0) << Log();
    EXPECT_EQ(XsltTransformFile((programFolder + "page.html").c_str(), nullptr, (programFolder + "in.xml").c_str(), log), 0)
        << Log();
    EXPECT_NE(Read(folder / "page.html").find("<p>5</p>"), std::string::npos);
}

TEST_F(XsltDriverTest, PrintsItsUsage) {
    testing::internal::CaptureStdout();
    XsltPrintUsage("pw");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Usage: pw [options] stylesheet file [file ...]\n"
              "      --param name value : pass a (parameter,value) pair\n");
}

}  // namespace
