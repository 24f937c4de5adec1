// The PDF writer: a file every viewer can open (header, objects where the
// cross-reference table says, stream lengths, trailer), texts escaped, and
// pages that break where the lines no longer fit.

#include <gtest/gtest.h>

#include "platform/pdf/PdfWriter.h"
#include "platform/pdf/tests/PdfTestReader.h"

namespace {

TEST(PdfWriterTest, EscapesWhatWouldEndOrBreakAString) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain 1,234.56", "plain 1,234.56"},
        {"a (note) here", "a \\(note\\) here"},
        {"back\\slash", "back\\\\slash"},
        {"unbalanced ) (", "unbalanced \\) \\("},
        {"line\nbreak\rtab\t", "line break tab "},
        {"Qu\xE9" "bec \x80", "Qu\\351bec \\200"},  // Windows-1252 e-acute and euro
    };
    for (const Case& c : cases) EXPECT_EQ(EscapePdfText(c.in), c.out) << c.in;
}

TEST(PdfWriterTest, WritesAFileWhoseObjectsAreWhereItsTableSays) {
    PdfWriter pdf;
    pdf.SetTitle("Return of (Pat)");
    pdf.SetPageHeader("Pennywhistle 2019");
    pdf.AddHeading("T1 General");
    pdf.AddLine("15000  Total income                 52,345.67");
    pdf.AddLine("Name   Ren\xE9" "e O'Neil (spouse) \\ test");
    const PdfReadBack r = ReadBackPdf(pdf.Build());
    ASSERT_TRUE(r.valid) << r.error;
    ASSERT_EQ(r.pageTexts.size(), 1u);
    EXPECT_NE(r.pageTexts[0].find("15000  Total income                 52,345.67\n"), std::string::npos);
    EXPECT_NE(r.pageTexts[0].find("Name   Ren\xE9" "e O'Neil (spouse) \\ test\n"), std::string::npos);
    EXPECT_NE(r.pageTexts[0].find("Pennywhistle 2019\n"), std::string::npos) << "the page header";
    EXPECT_NE(r.pageTexts[0].find("Page 1 of 1\n"), std::string::npos);
}

TEST(PdfWriterTest, LinesThatDoNotFitStartANewPageAndNothingIsLost) {
    PdfWriter pdf;
    pdf.SetPageNumbers(false);
    const int lines = 200;
    for (int i = 0; i < lines; ++i) pdf.AddLine(CString("row ") + CString(std::to_string(i).c_str()));
    EXPECT_GT(pdf.GetPageCount(), 3);
    const PdfReadBack r = ReadBackPdf(pdf.Build());
    ASSERT_TRUE(r.valid) << r.error;
    ASSERT_EQ(static_cast<int>(r.pageTexts.size()), pdf.GetPageCount());
    std::string expected;
    for (int i = 0; i < lines; ++i) expected += "row " + std::to_string(i) + "\n";
    EXPECT_EQ(r.AllText(), expected) << "every row once, in order";

    // A line longer than the page is cut, never run off the page.
    PdfWriter wide;
    wide.AddLine(CString(std::string(500, 'x').c_str()));
    const PdfReadBack w = ReadBackPdf(wide.Build());
    ASSERT_TRUE(w.valid) << w.error;
    EXPECT_NE(w.AllText().find(std::string(PdfWriter::kBodyColumns, 'x') + "\n"), std::string::npos);
    EXPECT_EQ(w.AllText().find(std::string(PdfWriter::kBodyColumns + 1, 'x')), std::string::npos);
}

TEST(PdfWriterTest, AnEmptyDocumentStillHasOnePage) {
    PdfWriter pdf;
    const PdfReadBack r = ReadBackPdf(pdf.Build());
    ASSERT_TRUE(r.valid) << r.error;
    EXPECT_EQ(r.pageTexts.size(), 1u);
}

}  // namespace
