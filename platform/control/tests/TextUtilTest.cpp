#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/control/TextUtil.h"

namespace {

struct SinCase {
    const char* sin;
    bool valid;
};

TEST(CheckSIN, LuhnCheckOfNineDigits) {
    const SinCase cases[] = {
        {"046454286", true},
        {"130692544", true},
        {"123456782", true},
        {"000000000", true},   // passes Luhn; callers treat it as empty
        {"046454287", false},  // last digit off by one
        {"046454285", false},
        {"123456789", false},
        {"04645428", false},    // eight digits
        {"0464542860", false},  // ten digits
        {"046 454 286", false},
        {"046-454-286", false},
        {"04645428a", false},
        {"", false},
    };
    for (const SinCase& c : cases) EXPECT_EQ(CheckSIN(c.sin) != FALSE, c.valid) << c.sin;
    EXPECT_FALSE(CheckSIN(nullptr));
}

TEST(CheckEmail, AcceptsPlainAddressesOnly) {
    EXPECT_TRUE(checkEmail("jean.roy@example.ca"));
    EXPECT_TRUE(checkEmail("a+b@mail.example.com"));
    for (const char* bad : {"", "jean.roy", "@example.ca", "jean@", "jean@example", "jean@@example.ca",
                            "jean roy@example.ca", "jean@example.", "jean@.example.ca", "a@b..ca",
                            "jean@example.ca, paul@example.ca"})
        EXPECT_FALSE(checkEmail(bad)) << bad;
    EXPECT_FALSE(checkEmail(nullptr));
}

TEST(RawTexts, PostcodeAndPhoneLoseTheirSeparators) {
    EXPECT_EQ(GetRawPostcode("k1a 0b1"), "K1A0B1");
    EXPECT_EQ(GetRawPostcode(" K1A-0B1 "), "K1A0B1");
    EXPECT_EQ(GetRawPostcode(""), "");
    EXPECT_EQ(GetRawPhoneStr("(613) 555-0199", true), "6135550199");
    EXPECT_EQ(GetRawPhoneStr("(613) 555-0199 ext 4", true), "61355501994");
    EXPECT_EQ(GetRawPhoneStr("(613) 555.0199 ext4", false), "6135550199ext4");
    EXPECT_TRUE(ChkPhoneStrHasSomething("(613) 555-0199"));
    EXPECT_FALSE(ChkPhoneStrHasSomething("(000) 000-0000"));
    EXPECT_FALSE(ChkPhoneStrHasSomething(""));
}

struct NumberCase {
    const char* text;
    double value;
};

TEST(MyStringToDouble, ReadsTheLeadingNumberWhateverTheLocale) {
    const NumberCase cases[] = {
        {"", 0.0},
        {"   ", 0.0},
        {"abc", 0.0},
        {"-", 0.0},
        {"1234.56", 1234.56},
        {"  -12.5 ", -12.5},
        {"+7", 7.0},
        {"1,234,567.89", 1234567.89},
        {".5", 0.5},
        {"12.", 12.0},
        {"12abc", 12.0},       // text after the number is ignored
        {"1,234", 1234.0},
        {"1,2", 1.0},          // not a thousands separator: the number ends there
        {"12,3456", 12.0},
        {"1,", 1.0},
        {"0.009", 0.009},
    };
    for (const NumberCase& c : cases) EXPECT_DOUBLE_EQ(myStringToDouble(c.text), c.value) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(myStringToDouble(nullptr), 0.0);
}

TEST(Div, ZeroDivisorGivesTheThirdArgument) {
    EXPECT_DOUBLE_EQ(div(10.0, 4.0, -1.0), 2.5);
    EXPECT_DOUBLE_EQ(div(10.0, 0.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(div(10.0, 0.0, 7.0), 7.0);
    EXPECT_DOUBLE_EQ(div(10.0, -0.0, 3.0), 3.0);
    EXPECT_DOUBLE_EQ(div(0.33 * 100, 0.15, 0), 220.0);
}

TEST(ConvertToXMLString, EscapesEveryMarkupCharacter) {
    EXPECT_EQ(convertToXMLString("<&\"'>"), "&lt;&amp;&quot;&apos;&gt;");
    EXPECT_EQ(convertToXMLString("Roy & Fils"), "Roy &amp; Fils");
    EXPECT_EQ(convertToXMLString("a\x01" "b\tc"), "ab\tc");  // forbidden control characters dropped
    EXPECT_EQ(convertToXMLString("Montr\xE9" "al"), "Montr\xE9" "al");
    EXPECT_EQ(convertToXMLString(nullptr), "");
}

TEST(ConvertToXMLString, CutsTheRawTextSoNoEntityIsSplit) {
    // 26 characters with "&" as the 26th: the whole entity follows the cut.
    const std::string careOf = std::string(25, 'x') + "&y";
    EXPECT_EQ(convertToXMLString(careOf.c_str(), 26).str(), std::string(25, 'x') + "&amp;");
    // The same text cut one character earlier loses the "&" completely.
    EXPECT_EQ(convertToXMLString(careOf.c_str(), 25).str(), std::string(25, 'x'));
    EXPECT_EQ(convertToXMLString("12 Main St", 60), "12 Main St");
    EXPECT_EQ(convertToXMLString("abcdef", 0), "abcdef");  // 0: no limit
}

TEST(StringEndwith, ComparesTheTail) {
    EXPECT_TRUE(stringEndwith("ReturnCode", "Code"));
    EXPECT_TRUE(stringEndwith("Code", "Code"));
    EXPECT_FALSE(stringEndwith("ode", "Code"));
    EXPECT_TRUE(stringEndwith("x", ""));
}

TEST(LoadFileToString, ReadsBinaryFilesWholeAndFailsOnMissingOnes) {
    char path[] = "/tmp/pw_loadfileXXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string bytes("line1\r\nline2\0tail", 18);
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
    CString text("old");
    EXPECT_TRUE(loadFileToString(path, text));
    EXPECT_EQ(text.str(), bytes);
    unlink(path);
    EXPECT_FALSE(loadFileToString(path, text));
    EXPECT_TRUE(text.IsEmpty());
}

}  // namespace

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(ParseCSV, QuotedFieldsAndLineEnds) {
    Rows rows;
    EXPECT_EQ(ParseCSV("code,name\r\n"
                       "1,\"Smith, J\"\n"
                       "2,\"say \"\"hi\"\"\",\"two\nlines\"\n"
                       ",\n"
                       "last",
                       rows),
              5);
    EXPECT_EQ(rows, (Rows{{"code", "name"}, {"1", "Smith, J"}, {"2", "say \"hi\"", "two\nlines"}, {"", ""}, {"last"}}));
    rows.clear();
    EXPECT_EQ(ParseCSV("", rows), 0);
    EXPECT_EQ(ParseCSV("a\n", rows), 1);
    EXPECT_EQ(ParseCSV("\"unterminated,x", rows), 1);  // a missing closing quote takes the rest
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"unterminated,x"}));
}

}  // namespace
