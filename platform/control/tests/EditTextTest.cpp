#include <gtest/gtest.h>

#include <clocale>

#include "platform/control/EditText.h"
#include "platform/control/NameCheck.h"

namespace {

TEST(ParseNumberText, WholeTextOrNothing) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"", true, 0.0},          {"   ", true, 0.0},        {"1234.56", true, 1234.56},
        {"1,234.56", true, 1234.56}, {" -12 ", true, -12.0},   {"(45.10)", true, -45.10},
        {"$1,000", true, 1000.0}, {"+7", true, 7.0},         {".5", true, 0.5},
        {"12.", true, 12.0},      {"1,234,567", true, 1234567.0},
        // Refused: the decimal comma of other locales, broken groups, text after the number.
        {"1234,56", false, 0},    {"1.234,56", false, 0},    {"12,34", false, 0},
        {"1234,567", false, 0},   {",123", false, 0},        {"12abc", false, 0},
        {"abc", false, 0},        {"1 234", false, 0},       {"-", false, 0},
        {".", false, 0},          {"1e5", false, 0},         {"--5", false, 0},
    };
    for (const Case& c : cases) {
        double value = 99.0;
        EXPECT_EQ(ParseNumberText(c.text, value), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.ok ? c.value : 99.0) << c.text;
    }
}

TEST(FormatNumberText, CLocaleWhateverTheProcessLocale) {
    // A process locale with a decimal comma must not change the text.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(FormatNumberText(1234.5, 2, true), "1,234.50");
    EXPECT_EQ(FormatNumberText(-1234567.891, 2, true), "-1,234,567.89");
    EXPECT_EQ(FormatNumberText(1234.5, 2, false), "1234.50");
    EXPECT_EQ(FormatNumberText(0.005, 2, false), "0.01");  // half away from zero
    EXPECT_EQ(FormatNumberText(-0.004, 2, false), "0.00");  // no "-0.00"
    EXPECT_EQ(FormatNumberText(999.999, 2, true), "1,000.00");
    EXPECT_EQ(FormatNumberText(42, 0, true), "42");
    std::setlocale(LC_NUMERIC, saved.c_str());
    // What is written reads back.
    for (double v : {0.0, 1.25, -98765.43, 1e9}) {
        double back = 0;
        ASSERT_TRUE(ParseNumberText(FormatNumberText(v, 2, true), back));
        EXPECT_DOUBLE_EQ(back, v);
    }
}

TEST(Utf8ToCp1252Strict, RefusesWhatACStringCannotHold) {
    CString out("kept");
    std::string bad;
    EXPECT_TRUE(Utf8ToCp1252Strict("Ren\xC3\xA9 \xE2\x82\xAC 5?", out, &bad));  // é, €, and a typed "?"
    EXPECT_EQ(out, CString("Ren\xE9 \x80 5?"));
    out = "kept";
    EXPECT_FALSE(Utf8ToCp1252Strict("Li \xE4\xB8\xAD", out, &bad));  // a CJK character
    EXPECT_EQ(bad, "\xE4\xB8\xAD");
    EXPECT_EQ(out, CString("kept"));
    EXPECT_FALSE(Utf8ToCp1252Strict("\xF0\x9F\x98\x80", out, &bad));  // an emoji
    EXPECT_FALSE(Utf8ToCp1252Strict("\xC3", out, &bad));              // a cut sequence
    EXPECT_EQ(out, CString("kept"));
}

TEST(DateText, ReadsAndWritesIsoDates) {
    COleDateTime d;
    ASSERT_TRUE(ParseDateText("1975-02-28", d));
    EXPECT_EQ(FormatDateText(d), "1975-02-28");
    ASSERT_TRUE(ParseDateText(" 20000229 ", d));
    EXPECT_EQ(FormatDateText(d), "2000-02-29");
    ASSERT_TRUE(ParseDateText("", d));
    EXPECT_EQ(d.GetStatus(), COleDateTime::null);
    EXPECT_EQ(FormatDateText(d), "");
    COleDateTime kept(2019, 12, 31, 0, 0, 0);
    for (const char* bad : {"2019-02-29", "2019-13-01", "2019-00-10", "19-01-01", "2019/01/01", "abcd-ef-gh", "201901011"}) {
        COleDateTime before = kept;
        EXPECT_FALSE(ParseDateText(bad, kept)) << bad;
        EXPECT_TRUE(kept == before) << bad;
    }
}

TEST(NameChecks, NamesAndDates) {
    struct Case {
        const char* name;
        bool name_ok;
        bool spouse_ok;
    };
    const Case cases[] = {
        {"Jean", true, true},           {"O'Brien", true, true},      {"Marie-\xC8ve", true, true},
        {"St. Pierre", true, true},     {"  Anne  ", true, true},     {"", false, true},
        {"   ", false, true},           {"J3an", false, false},       {"-Jean", false, false},
        {"Jean<b>", false, false},      {"Ann\xD7", false, false},     // multiplication sign
        {"Abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij", true, true},  // 60
        {"Abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijk", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckName(c.name) != FALSE, c.name_ok) << c.name;
        EXPECT_EQ(CheckSpouseName(c.name) != FALSE, c.spouse_ok) << c.name;
    }
    EXPECT_FALSE(CheckName(nullptr));
    EXPECT_TRUE(CheckSpouseName(nullptr));

    EXPECT_TRUE(ValidCOleDateTime(COleDateTime(1950, 6, 15, 0, 0, 0)));
    EXPECT_TRUE(ValidCOleDateTime(COleDateTime(1900, 1, 1, 0, 0, 0)));
    EXPECT_TRUE(ValidCOleDateTime(COleDateTime(2099, 12, 31, 0, 0, 0)));
    EXPECT_FALSE(ValidCOleDateTime(COleDateTime(1899, 12, 31, 0, 0, 0)));
    EXPECT_FALSE(ValidCOleDateTime(COleDateTime(2100, 1, 1, 0, 0, 0)));
    EXPECT_FALSE(ValidCOleDateTime(COleDateTime()));  // the zero date
    COleDateTime nullDate;
    nullDate.SetStatus(COleDateTime::null);
    EXPECT_FALSE(ValidCOleDateTime(nullDate));
    COleDateTime bad;
    bad.SetDate(2019, 2, 30);
    EXPECT_FALSE(ValidCOleDateTime(bad));
}

}  // namespace

TEST(IsDigitsWithin, DigitsOnlyUpToTheCount) {
    struct Case {
        const char* text;
        int maxDigits;
        bool ok;
    };
    const Case cases[] = {
        {"", 9, true},          {"123456789", 9, true}, {"1234567890", 9, false}, {"12a4", 9, false},
        {" 12", 9, false},      {"-12", 9, false},      {"1.5", 9, false},        {"\xef\xbc\x91", 9, false},
        {"12345678901", 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsDigitsWithin(c.text, c.maxDigits), c.ok) << c.text << " / " << c.maxDigits;
}

TEST(MaskPlaces, TypedCharacterGoesToTheNextPlaceAndMustFitIt) {
    EXPECT_EQ(NextMaskPlace("(###)-#######", 0), 1);
    EXPECT_EQ(NextMaskPlace("(###)-#######", 4), 6);  // over ")-"
    EXPECT_EQ(NextMaskPlace("A#A #A#", 3), 4);
    EXPECT_EQ(NextMaskPlace("A#A #A#", 7), -1);
    struct Case {
        char place, c;
        bool fits;
    };
    const Case cases[] = {{'#', '7', true},  {'#', 'k', false}, {'A', 'k', true}, {'A', 'K', true},
                          {'A', '1', false}, {'?', '1', true},  {'?', 'z', true}, {'?', '-', false},
                          {'-', '-', false}};
    for (const Case& c : cases) EXPECT_EQ(FitsMaskPlace(c.place, c.c), c.fits) << c.place << c.c;
}
