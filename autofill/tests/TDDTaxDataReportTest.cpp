// The report stored with each download: its sections in order, rows that
// vanish when empty, and the slips numbered from 1.

#include <vector>

#include "autofill/TDDHtmlWriter.h"
#include "autofill/tests/PersonTaxDataFixture.h"
#include "platform/control/SmlMarkup.h"

namespace {

// The output starts with other text, so the exact match in the next test also shows that MakeHtml
// replaces its output rather than appending to it. Its success result is 0.
std::string Report(const TDDTaxDataOnePerson& p) {
    CString out = "left over";
    EXPECT_EQ(p.MakeHtml(out, "046454286", "2019-05-01T12:30:00"), 0);
    return out.str();
}

// Each fragment appears, in this order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& fragments) {
    // Each search starts just past the previous match, so the fragments must appear in the listed
    // order without overlapping. The ASSERT returns from this helper only, and the caller's later
    // checks still run.
    size_t at = 0;
    for (const std::string& fragment : fragments) {
        const size_t found = text.find(fragment, at);
        ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << fragment << "\n" << text;
        at = found + fragment.size();
    }
}

// With only the identifier the report is a fixed frame. The summary list is empty, the client
// section still prints its three No lines, re-assessment prints No, and the carry-over heading has
// no rows.
TEST(PersonReport, IdentifierOnlyGivesTheFixedFrame) {
    TDDTaxDataOnePerson p(2019);
    ASSERT_EQ(ReadItem(p, ItemWith("")), 0);
    EXPECT_EQ(Report(p),
              "<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE>\n"
              "<h3 color=\"000000\">SIN: 046454286, update time: 2019-05-01T12:30:00</h3><br><br>\n"
              "<h3 color=\"ff0000\">Summary</h3><br><h1 color=\"000000\">"
              "<ul></ul></h1><br>\n"
              "<h3 color=\"ff0000\">Client Information</h3><br><h1 color=\"000000\">"
              "Maybe bankrupt: No<br>Receive WITB benefit: No<br>CRA may review tax return: No<br>"
              "<br>\n</h1>"
              "<br>\nRe-assessment in progress: No<br>\n"
              "<br>\n<h3 color=\"ff0000\">CarryOver Amounts</h3><br>"
              "</h1><br>\n"
              "</body>\n");
}

// Checks one fragment per section, in order. In the 2018 history row the figures agree: 100.00 +
// 2500.00 = 2600.00 total, and 2600.00 − 2000.00 deducted = 600.00 unclaimed. Record counts print
// with two digits (02, 04, 01). The phone appears without the word Ext that the data holds, and
// the federal carry-forward 1234.50 prints as 1,234.50.
TEST(PersonReport, FullItemHoldsEverySection) {
    RefundCodesFile codes(kTestCodes);
    TDDTaxDataOnePerson p(2019);
    ASSERT_EQ(ReadItem(p, kFullItem), 0);
    const std::string r = Report(p);
    ExpectInOrder(r, {
        "Instalment: 1200.00<br>\n",
        "<h2 color=\"ff00ff\">Unfiled Return(s) for the Following Tax Year(s):</h2><br>\n<h1 color=\"000000\">2016 2017 </h1>",
        "<h2 color=\"ff00ff\">RRSP History, RRSP Limit, HBP/LLP:</h2><br>\n",
        "Tax Year: 2018<br>\nUndeducted Contribution Amount: 100.00<br>\nCurrent Year Contribution Amount: 2500.00<br>\n"
        "Total Contribution Amount: 2600.00<br>\nRepayment to HBP/LLP Amount: 0.00<br>\n"
        "Contribution Deducted Amount: 2000.00<br>\nTotal Unclaimed Contribution Amount: 600.00<br>\n<br>\n</h1><br>\n",
        "<br>\nHBP Update Time: 2019-02-01<br>\nHBP Required Repayment: 1000.00<br>\nHBP Outstanding Balance: 9000.00<br>\n<br>\n",
        "LLP Outstanding Balance: 3000.00<br>\n",
        "<br>\nRRSP Update Time: 2019-03-01<br>\nRRSP Deduction Limit: 15432.00<br>\nRRSP Unused Amount: 600.00<br>\n<br>\n<br>\n",
        "<ul><li>- All future refunds will be held until all outstanding returns have been filed.This may include, but is "
        "not limited to, any outstanding GST/HST returns.<br>\n<li>- Manage Online Mail Elected<br>\n"
        "<li>- Foreign Property Declared<br>\n</ul></h1><br>\n",
        "<h3 color=\"ff0000\">Client Information</h3><br><h1 color=\"000000\">"
        "Part XIII Non-Resident account is linked to this client.<br>"
        "Maybe bankrupt: No<br>Receive WITB benefit: Yes<br>CRA may review tax return: Yes<br>",
        "Emigrate date: 2019-08-31<br>\nDisability Eligible code: Y<br>\n<br>\n</h1>",
        "<h2 color=\"ff00ff\">Client may have an outstanding debt with another federal, provincial, \t\t\tor territorial "
        "government program. For more information about this debt, see Refund set-off</h2><br>\n",
        "Refund Set-off: RS1<br>\n",
        "<h2 color=\"ff00ff\">Total records: 02 - Refund Set-off Codes</h2><br>\n<h1 color=\"000000\">"
        "Refund Setoff Program :(7788)<br>Code:(P01)  Amount:($250.75) Phone:(1-800-555-0100 12)<br>"
        "Code:(P99)  Amount:($10.00)<br></h1><br>\n",
        "<br>\nRe-assessment in progress: Yes<br>\n",
        "<h2 color=\"ff00ff\">Total records: 04 - Re-Assessment In Progress</h2><br>\n<h1 color=\"000000\">"
        "Tax Year: (2015) (2016) (2017) (2018) </h1><br>\n",
        "<h2 color=\"ff00ff\">Total records: 02 - Re-Assessment</h2><br>\n<h1 color=\"000000\">Tax Year: 2017<br>\n"
        "ReAssessment Date: 2018-11-02<br>\n<br>\n",
        "<h2 color=\"ff00ff\">Total records: 01 - Unfiled Returns</h2><br>\n<h1 color=\"000000\">Tax Year: (2014) </h1>",
        "<h3 color=\"ff0000\">CarryOver Amounts</h3><br>",
        "Total records: 01 - Non-Capital Loss</h2><br>\n<h1 color=\"000000\">Tax Year: 2015<br>\n"
        "Current Year Non-Capital Loss Amount: 500.00<br>\nPrior Year Non-Capital Loss Amount: 100.00<br>\n"
        "Subsequent Year Non-Capital Loss Amount: 50.00<br>\n<br>\n</h1>",
        "Total records: 01 - Capital Gain Loss</h2><br>\n<h1 color=\"000000\">Tax Year: 2016<br>\n"
        " Inclusion Rate %25: 50<br>\n Taxable Capital Gain Amount: 800.00<br>\n",
        "Total records: 01 - Capital Gain Deduction</h2><br>\n",
        "Net Capital Gain Loss: -100.00<br>\nNet Farm Property Disposition: 0.00<br>\n",
        "Total records: 02 - Federal Tuition Education Textbook Amounts</h2><br>\n<h1 color=\"000000\">Tax Year: 2018<br>\n"
        "Carryforward Available Amount: 1,234.50<br>\n",
        "Total records: 01 - Provincial Tuition Education Textbook Amounts</h2>",
        "</h1></h1><br>\n",
        "<h3 color=\"ff0000\">Tax Slips, number of slips = 2</h3><br><h1 color=\"000000\"><h2 color=\"ff00ff\">01 - ",
        "52000.00",
        "</h1><br>\n<h1 color=\"000000\"><h2 color=\"ff00ff\">02 - ",
        "</h1><br>\n</body>\n",
    });
    // The empty history row of 2017 and the empty immigration date are left out.
    EXPECT_EQ(r.find("Tax Year: 2017<br>\nUndeducted"), std::string::npos);
    EXPECT_EQ(r.find("Immigrate date"), std::string::npos);
    EXPECT_EQ(r.find("Return Mail Elected"), std::string::npos);
}

// A set-off code without set-off rows: the notice and the code, no list.
TEST(PersonReport, SetoffCodeAloneHasNoList) {
    // A set-off code with no rows gives the debt notice and the code line, but no list heading.
    TDDTaxDataOnePerson p(2019);
    ASSERT_EQ(ReadItem(p, ItemWith("<Client><RefundSetoffCode>RS1</RefundSetoffCode></Client>")), 0);
    const std::string r = Report(p);
    ExpectInOrder(r, {"outstanding debt", "Refund Set-off: RS1<br>\n"});
    EXPECT_EQ(r.find("Refund Set-off Codes"), std::string::npos);
}

// Delivered texts are UTF-8; the report carries them as the program's text.
TEST(PersonReport, AccentedValuesKeepTheirCharacters) {
    TDDTaxDataOnePerson p(2019);
    // The literal is split after each hex escape because a following hex digit would otherwise be
    // read as part of the escape. The same bytes must come back out of ToUtf8.
    ASSERT_EQ(ReadItem(p, ItemWith("<Summary><InstalmentAmount>1\xC2\xA0" "200,00\xC3\xA9</InstalmentAmount></Summary>")), 0);
    CString out;
    p.MakeHtml(out, "1", "t");
    EXPECT_NE(out.ToUtf8().find("Instalment: 1\xC2\xA0" "200,00\xC3\xA9<br>"), std::string::npos);
}

// AppendTableRow appends one table row and returns 1. It returns 0 and appends nothing when the
// value is empty or matches the skip text, with N/A matching n/a. An empty skip text does not skip
// 12.00, and 0.00 is still written.
TEST(PersonReport, LineWriters) {
    struct Case {
        const char* value;
        const char* skip;
        int written;
    } cases[] = {{"12.00", "", 1}, {"", "", 0}, {"N/A", "n/a", 0}, {"0.00", "N/A", 1}};
    for (const Case& c : cases) {
        CString out = "x";
        EXPECT_EQ(AppendTableRow(out, c.value, "Box", c.skip), c.written) << c.value;
        EXPECT_EQ(out, c.written ? CString("x<tr><td>Box</td><td>") + c.value + "</td></tr>\n" : CString("x"));
    }
    CString out;
    // AppendBreak appends only the break tag and a newline.
    AppendBreak(out);
    EXPECT_EQ(out, "<br>\n");
}

}  // namespace

namespace {

// The data view shows the report through the markup converter: every tag
// the report writes is one it knows, so none shows up as text.
TEST(PersonReport, DataViewShowsNoRawTags) {
    // The report is run through both converters. No '<' may remain in the plain text, and no
    // escaped h or body tag may appear in the rich text, since either would mean a tag the
    // converter shows as text. The set-off line must keep its spacing through the conversion.
    RefundCodesFile codes(kTestCodes);
    TDDTaxDataOnePerson p(2019);
    ASSERT_EQ(ReadItem(p, kFullItem), 0);
    const std::string plain = SmlToPlainText(Report(p));
    EXPECT_EQ(plain.find('<'), std::string::npos) << plain;
    EXPECT_NE(plain.find("Instalment: 1200.00"), std::string::npos);
    EXPECT_NE(plain.find("Code:(P01)  Amount:($250.75) Phone:(1-800-555-0100 12)"), std::string::npos);
    const std::string rich = SmlToRichText(Report(p));
    EXPECT_EQ(rich.find("&lt;h"), std::string::npos) << rich;
    EXPECT_EQ(rich.find("&lt;body"), std::string::npos);
}

}  // namespace
