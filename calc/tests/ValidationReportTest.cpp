#include <gtest/gtest.h>

#include "calc/ValidationReport.h"

namespace {

std::unique_ptr<STRUCT_VALIDATION_ERROR> Entry(int kind, int type, std::initializer_list<const char*> texts) {
    auto e = std::make_unique<STRUCT_VALIDATION_ERROR>();
    e->kind = kind;
    e->type = type;
    for (const char* t : texts) e->AddText(t);
    return e;
}

ValidationTitles Titles() {
    ValidationTitles t;
    t.slip = [](int type) { return type == 1 ? CString("T4") : CString("T5"); };
    t.form = [](int type) {
        CString s;
        s.Format("Form%d", type);
        return s;
    };
    return t;
}

const char* const kHead = "<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE>"
                          "<br><h2 color=\"000000\">Part 1: Tax Slip Validation Errors:</h2><br>";
const char* const kPart2 = "<br><h2 color=\"000000\">Part 2: Tax Form Validation Errors:</h2><br>";
const char* const kPart3 = "<br><h2 color=\"000000\">Part 3: Comprehensive Validation Errors:</h2><br>";
const char* const kNone = "<br><h1 color=\"000000\">No error was found.</h1><br>";

TEST(ValidationReport, NoErrorShowsEveryPartEmptyAndReplacesOldText) {
    ValidationErrorList errors;
    CString report = "old text";
    EXPECT_EQ(BuildValidationReport(errors, Titles(), report), 0);
    EXPECT_EQ(report, CString(kHead) + kNone + kPart2 + kNone + kPart3 +
                          "<br><h1 color=\"000000\">No error was found in cross-form validation.</h1><br></body>");
}

TEST(ValidationReport, BlocksNumberPerEntryAndCrossChecksRunOn) {
    ValidationErrorList errors;
    errors.push_back(Entry(VALIDATION_KIND_SLIP, 1, {"a1", "a2"}));
    errors.push_back(Entry(VALIDATION_KIND_SLIP, 1, {"b1", "b2"}));
    errors.push_back(Entry(VALIDATION_KIND_FORM, 3, {"f1"}));
    errors.push_back(Entry(VALIDATION_KIND_FORM, 177, {"hidden"}));  // beyond the federal form types
    errors.push_back(Entry(VALIDATION_KIND_COMPREHENSIVE, 0, {"c1", "c2"}));
    CString report;
    // Every entry counts, also the one no part shows.
    EXPECT_EQ(BuildValidationReport(errors, Titles(), report), 5);
    EXPECT_TRUE(errors.empty());
    const CString expected =
        CString(kHead) +
        "<br><h2 color=\"800000\">[T4]</h2><br>"
        "<h1 color=\"000000\">1) a1</h1><br><h1 color=\"000000\">2) a2</h1><br>"
        "<br><h2 color=\"800000\">[T4]</h2><br>"
        "<h1 color=\"000000\">1) b1</h1><br><h1 color=\"000000\">2) b2</h1><br>" +
        kPart2 +
        "<br><h2 color=\"800000\">[Form3]</h2><br><h1 color=\"000000\">1) f1</h1><br>" + kPart3 +
        "<br><h1 color=\"000000\">1) c1</h1><br><br><h1 color=\"000000\">2) c2</h1><br></body>";
    EXPECT_EQ(report, expected);
}

TEST(ValidationReport, TextsFromTheReturnAreEscaped) {
    ValidationErrorList errors;
    errors.push_back(Entry(VALIDATION_KIND_SLIP, 2, {"Payer <b>Smith & Sons</b> has no box 14"}));
    errors.push_back(Entry(VALIDATION_KIND_COMPREHENSIVE, 0, {"Menu \"Start | Preference\""}));
    ValidationTitles titles = Titles();
    titles.slip = [](int) { return CString("T4A<script>"); };
    CString report;
    EXPECT_EQ(BuildValidationReport(errors, titles, report), 2);
    const CString expected =
        CString(kHead) +
        "<br><h2 color=\"800000\">[T4A&lt;script&gt;]</h2><br>"
        "<h1 color=\"000000\">1) Payer &lt;b&gt;Smith &amp; Sons&lt;/b&gt; has no box 14</h1><br>" +
        kPart2 + kNone + kPart3 + "<br><h1 color=\"000000\">1) Menu \"Start | Preference\"</h1><br></body>";
    EXPECT_EQ(report, expected);
}

}  // namespace
