#include <gtest/gtest.h>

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

}  // namespace
