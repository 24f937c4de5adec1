#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/mfc/CString.h"

namespace {

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::string cp1252;
};

class CStringUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(CStringUtf8, ConvertsBothWays) {
    const auto& c = GetParam();
    const CString s = CString::FromUtf8(c.utf8);
    EXPECT_EQ(s.str(), c.cp1252);
    EXPECT_EQ(s.ToUtf8(), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CStringUtf8,
    ::testing::Values(Utf8Case{"Ascii", "Lee, Ann", "Lee, Ann"},
                      Utf8Case{"Accents", "Hélène Côté-Bédard", "H\xE9l\xE8ne C\xF4t\xE9-B\xE9" "dard"},
                      Utf8Case{"Cedilla", "François", "Fran\xE7ois"},
                      Utf8Case{"EuroAndQuotes", "€ “quoted” — œuvre", "\x80 \x93quoted\x94 \x97 \x9C" "uvre"},
                      Utf8Case{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST(CString, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(CString::FromUtf8("Łukasz 李 😀").str(), "?ukasz ? ?");
    // Malformed UTF-8 is not trusted either.
    EXPECT_EQ(CString::FromUtf8(std::string("a\xC3") + "b").str(), "a?b");
}

TEST(CString, OneByteACharacterSoWidthsHold) {
    const CString pwd = CString::FromUtf8("éééééééééééééééééééé");  // 20 accented letters
    EXPECT_EQ(pwd.GetLength(), 20);
}

TEST(CString, MfcStyleOperations) {
    CString s("  Hello, World  ");
    s.Trim();
    EXPECT_EQ(s, "Hello, World");
    EXPECT_EQ(s.Left(5), "Hello");
    EXPECT_EQ(s.Right(5), "World");
    EXPECT_EQ(s.Mid(7), "World");
    EXPECT_EQ(s.Mid(7, 2), "Wo");
    EXPECT_EQ(s.Mid(50), "");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Find(','), 5);
    EXPECT_EQ(s.Find("World"), 7);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.ReverseFind('o'), 8);
    CString t(s);
    EXPECT_EQ(t.Replace("l", "L"), 3);
    EXPECT_EQ(t, "HeLLo, WorLd");
    EXPECT_EQ(CString::FromUtf8("Côté").MakeUpper().ToUtf8(), "CÔTÉ");
    EXPECT_EQ(CString::FromUtf8("ÉCOLE").CompareNoCase(CString::FromUtf8("école")), 0);
    CString f;
    f.Format("%s-%05d-%.2f", "a", 42, 1.005);
    EXPECT_EQ(f, "a-00042-1.00");
    CString b;
    char* p = b.GetBuffer(10);
    std::snprintf(p, 10, "abc");
    b.ReleaseBuffer();
    EXPECT_EQ(b, "abc");
}

// Invalid UTF-8 must not smuggle a character past a later check: each
// byte of a malformed sequence becomes "?".
TEST(CString, InvalidUtf8NeverDecodesToAscii) {
    struct Case { std::string utf8; const char* cp1252; };
    const Case cases[] = {
        {"\xC0\xAF", "??"},                 // overlong "/"
        {std::string("\xC0\x80", 2), "??"}, // overlong zero byte
        {"\xE0\x80\xAF", "???"},            // overlong "/" in three bytes
        {"\xF0\x80\x80\xAF", "????"},       // and in four
        {"\xED\xA0\x80", "???"},            // a surrogate
        {"\xF4\x90\x80\x80", "????"},       // above U+10FFFF
        {"\x80" "a", "?a"},                 // stray continuation byte
        {"\xF8\x88\x80\x80\x80", "?????"},  // five-byte form
        {"\xC2\xA9", "\xA9"},               // well-formed stays as it was
    };
    for (const auto& c : cases) EXPECT_EQ(CString::FromUtf8(c.utf8).str(), c.cp1252) << c.utf8;
}

TEST(CString, OverlongFixtureReadsAsQuestionMarks) {
    std::ifstream in(PW_TEST_DATA_DIR "/utf8_overlong.in", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const CString s = CString::FromUtf8(bytes);
    EXPECT_EQ(s.str(), std::string(bytes.size(), '?'));
}

// The whole of both texts counts, zero bytes included.
TEST(CString, CompareUsesBothLengths) {
    const CString key(std::string("PDFPATH\0junk", 12));
    EXPECT_NE(key.Compare(CString("PDFPATH")), 0);
    EXPECT_NE(CString("PDFPATH").Compare(key), 0);
    EXPECT_NE(CString("PDFPATH").CompareNoCase(key), 0);
    EXPECT_NE(key.CompareNoCase(CString("pdfpath")), 0);
    EXPECT_EQ(key.Compare(key), 0);
    EXPECT_EQ(CString("abc").Compare(CString("abd")), -1);
    EXPECT_EQ(CString("abd").Compare(CString("abc")), 1);
    EXPECT_EQ(CString("Abc").CompareNoCase(CString("aBC")), 0);
    EXPECT_EQ(CString("Abc").CompareNoCase("aBC"), 0);
}

}  // namespace
