// The report stored with each Auto-Fill Return download: the person's
// summary, client information, carry-over amounts and slips in the report
// markup of the text panes.

#include "autofill/TDDHtmlWriter.h"
#include "autofill/TDDTaxDataOnePerson.h"
#include "autofill/TaxSlip.h"

void AppendBreak(CString& out) { out += "<br>\n"; }

// Writes one two-cell table row and answers 1, or writes nothing and answers 0 when the value is
// null, empty or equal to skipValue ignoring letter case. For example, value "0.00" with skipValue
// "0.00" answers 0. A null skipValue compares against "", which an empty value has already been
// turned away for, and a null label leaves the first cell empty.
int AppendTableRow(CString& out, const char* value, const char* label, const char* skipValue) {
    if (!value || !*value) return 0;
    if (CString(value).CompareNoCase(skipValue ? skipValue : "") == 0) return 0;
    out += "<tr><td>";
    out += label ? label : "";
    out += "</td><td>";
    out += value;
    out += "</td></tr>\n";
    return 1;
}

namespace {

// Opens the body block that each section closes with "</h1>", so every append of it needs a
// matching "</h1>" further on.
const char* const kBodyBlock = "<h1 color=\"000000\">";

// Delivered texts are UTF-8; the report is program text.
CString Text(const std::string& delivered) { return CString::FromUtf8(delivered); }

// Delivered text is converted from UTF-8 before it reaches AppendLabelValue, with "" passed as the
// skip value.
void Row(CString& out, const char* label, const std::string& value) { AppendLabelValue(out, Text(value), label, ""); }

const char* YesNo(bool flag) { return flag ? "Yes" : "No"; }

// Writes the years on one line with no closing break; the caller adds it. For example, years
// "2019" and "2020" give "Tax Year: (2019) (2020) ". The count must not exceed the array's length.
void AppendYears(CString& out, const std::string* years, int count) {
    out += "Tax Year: ";
    for (int i = 0; i < count; ++i) out.AppendFormat("(%s) ", Text(years[i]).c_str());
}

// A carry-over row's shown field: its label and member.
template <typename R>
struct Shown {
    const char* label;
    // A pointer to a string member of R, which lets one table drive the rows of any carry-over row
    // type.
    std::string R::*field;
};

// One carry-over list: heading with its count, then each row's fields.
template <typename R, size_t N, size_t F>
void AppendCarryOver(CString& out, R* const (&rows)[N], int count, const char* title, const Shown<R> (&fields)[F]) {
    // An empty list writes nothing at all, not even its heading.
    if (count <= 0) return;
    AppendBreak(out);
    // %02d pads the count to two digits, so a count of 3 shows as "Total records: 03".
    out.AppendFormat("<h2 color=\"ff00ff\">Total records: %02d - %s</h2><br>\n", count, title);
    out += kBodyBlock;
    // The bound by N keeps a count larger than the array from reading past it, though the heading
    // still shows the full count.
    for (int i = 0; i < count && i < static_cast<int>(N); ++i) {
        // Null slots are skipped without a break, yet they still count in the heading.
        if (!rows[i]) continue;
        // Fields are written in the table's order, so reordering a Shown table reorders the
        // report.
        for (const Shown<R>& f : fields) Row(out, f.label, rows[i]->*f.field);
        AppendBreak(out);
    }
    out += "</h1>";
}

const Shown<NonCapitalLossRow> kNonCapitalLoss[] = {
    {"Tax Year", &NonCapitalLossRow::taxYear},
    {"Current Year Non-Capital Loss Amount", &NonCapitalLossRow::currentYearLoss},
    {"Prior Year Non-Capital Loss Amount", &NonCapitalLossRow::priorYearLoss},
    {"Subsequent Year Non-Capital Loss Amount", &NonCapitalLossRow::subsequentYearLoss},
};
// " Inclusion Rate %25" is a label, written as it stands.
const Shown<CapitalGainLossRow> kCapitalGainLoss[] = {
    {"Tax Year", &CapitalGainLossRow::taxYear},
    {" Inclusion Rate %25", &CapitalGainLossRow::inclusionRate},
    {" Taxable Capital Gain Amount", &CapitalGainLossRow::taxableCapitalGain},
    {"Unapplied Net Loss Amount", &CapitalGainLossRow::unappliedNetLoss},
    {"Prior Year Net Loss Amount", &CapitalGainLossRow::priorYearNetLoss},
    {"Subsequent Year Net Loss Amount", &CapitalGainLossRow::subsequentYearNetLoss},
};
const Shown<CapitalGainDeductionRow> kCapitalGainDeduction[] = {
    {"Tax Year", &CapitalGainDeductionRow::taxYear},
    {"Capital Gain Deduction", &CapitalGainDeductionRow::capitalGainDeduction},
    {"Net Capital Gain Loss", &CapitalGainDeductionRow::netCapitalGainLoss},
    {"Net Farm Property Disposition", &CapitalGainDeductionRow::netFarmPropertyDisposition},
    {"Net Small Business Share Disposition", &CapitalGainDeductionRow::netSmallBusinessShareDisposition},
};
// Shared by the federal and the provincial tuition lists.
const Shown<TuitionCarryForwardRow> kTuition[] = {
    {"Tax Year", &TuitionCarryForwardRow::taxYear},
    {"Carryforward Available Amount", &TuitionCarryForwardRow::carryForwardAvailable},
};

}  // namespace

// Replaces out rather than appending to it, and always answers 0. A null sin or updateTime prints
// as empty. Sections follow a fixed order: header, summary, client information, carry-over
// amounts, then slips.
int TDDTaxDataOnePerson::MakeHtml(CString& out, const char* sin, const char* updateTime) const {
    const TDDSummaryInfo& s = summary;
    const TDDClientInfo& c = client;
    const TDDCarryOverInfo& co = carryOver;

    out = "<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE>\n";
    out.AppendFormat("<h3 color=\"000000\">SIN: %s, update time: %s</h3><br>", sin ? sin : "",
                    updateTime ? updateTime : "");
    AppendBreak(out);

    // Summary
    out += "<h3 color=\"ff0000\">Summary</h3><br>";
    out += kBodyBlock;
    Row(out, "Instalment", s.instalmentAmount);
    // The unfiled years are joined with single spaces inside their own block, which is nested in
    // the summary block.
    if (s.unfiledYearCount > 0) {
        AppendBreak(out);
        out += "<h2 color=\"ff00ff\">Unfiled Return(s) for the Following Tax Year(s):</h2><br>\n";
        out += kBodyBlock;
        for (int i = 0; i < s.unfiledYearCount; ++i) out += Text(s.unfiledYears[i]) + " ";
        out += "</h1>";
        AppendBreak(out);
    }
    if (s.rrspHistoryCount > 0) {
        AppendBreak(out);
        out += "<h2 color=\"ff00ff\">RRSP History, RRSP Limit, HBP/LLP:</h2><br>\n";
        out += kBodyBlock;
        for (int i = 0; i < s.rrspHistoryCount; ++i) {
            const RRSPHistoryRow& r = s.rrspHistory[i];
            // An empty RRSP row is dropped entirely, including its separating break.
            if (r.IsEmptyRow()) continue;
            Row(out, "Tax Year", r.taxYear);
            Row(out, "Undeducted Contribution Amount", r.undeductedContributions);
            Row(out, "Current Year Contribution Amount", r.currentYearContributions);
            Row(out, "Total Contribution Amount", r.totalAvailableContributions);
            Row(out, "Repayment to HBP/LLP Amount", r.repaymentToHbpOrLlp);
            Row(out, "Contribution Deducted Amount", r.contributionsDeducted);
            Row(out, "Total Unclaimed Contribution Amount", r.totalUnclaimedContributions);
            AppendBreak(out);
        }
        out += "</h1>";
        AppendBreak(out);
    }
    // HBP, LLP and RRSP limit groups: a dated group stands apart.
    const auto group = [&out](const char* const labels[3], const std::string& date, const std::string& first,
                              const std::string& second, int breaksAfter) {
        // With an empty date the three rows are still passed to Row, but no breaks surround them,
        // so undated groups run together.
        if (!date.empty()) AppendBreak(out);
        Row(out, labels[0], date);
        Row(out, labels[1], first);
        Row(out, labels[2], second);
        if (!date.empty())
            for (int i = 0; i < breaksAfter; ++i) AppendBreak(out);
    };
    static const char* const kHbp[3] = {"HBP Update Time", "HBP Required Repayment", "HBP Outstanding Balance"};
    static const char* const kLlp[3] = {"LLP Update Time", "LLP Required Repayment", "LLP Outstanding Balance"};
    static const char* const kRrsp[3] = {"RRSP Update Time", "RRSP Deduction Limit", "RRSP Unused Amount"};
    group(kHbp, s.hbpUpdatedDate, s.hbpRequiredRepayment, s.hbpOutstandingBalance, 1);
    group(kLlp, s.llpUpdatedDate, s.llpRequiredRepayment, s.llpOutstandingBalance, 1);
    // The RRSP group is followed by two breaks rather than one, which sets it apart from the notes
    // list after it.
    group(kRrsp, s.rrspUpdatedDate, s.rrspDeductionLimit, s.rrspUnusedContribution, 2);
    out += "<ul>";
    const std::pair<bool, const char*> notes[] = {
        {s.gstHstReturnPending,
         "<li>- All future refunds will be held until all outstanding returns have been filed.This may include, "
         "but is not limited to, any outstanding GST/HST returns."},
        {s.manageOnlineMail, "<li>- Manage Online Mail Elected"},
        {s.returnedMail, "<li>- Return Mail Elected"},
        {s.foreignPropertyDeclared, "<li>- Foreign Property Declared"},
    };
    // Only the flags that are set add a note, each followed by a break, in the order the array
    // lists them.
    for (const auto& [set, item] : notes)
        if (set) {
            out += item;
            AppendBreak(out);
        }
    out += "</ul>";
    // Closes the summary block opened after the Summary heading; the nested blocks above close
    // their own.
    out += "</h1>";
    AppendBreak(out);

    // Client information
    out += "<h3 color=\"ff0000\">Client Information</h3><br>";
    out += kBodyBlock;
    // This line appears only when the flag is set, while the three Yes/No lines after it are
    // always written.
    if (c.nonResidentSourceDeduction) out += "Part XIII Non-Resident account is linked to this client.<br>";
    out.AppendFormat("Maybe bankrupt: %s<br>", YesNo(c.bankrupt));
    out.AppendFormat("Receive WITB benefit: %s<br>", YesNo(c.canadaWorkersBenefit));
    out.AppendFormat("CRA may review tax return: %s<br>", YesNo(c.refundExamination));
    Row(out, "Emigrate date", c.emigrationDate);
    Row(out, "Immigrate date", c.immigrationDate);
    Row(out, "Disability Eligible code", c.disabilityEligibilityCode);
    AppendBreak(out);
    // The client block closes here, so the debt notice and set-off rows that follow sit outside
    // it.
    out += "</h1>";
    // The debt notice appears when there is any set-off record or a set-off code, even if only one
    // of the two is present.
    if (c.setoffCount > 0 || !c.refundSetoffCode.empty())
        out += "<h2 color=\"ff00ff\">Client may have an outstanding debt with another federal, provincial, "
               "\t\t\tor territorial government program. For more information about this debt, see Refund "
               "set-off</h2><br>\n";
    Row(out, "Refund Set-off", c.refundSetoffCode);
    if (c.setoffCount > 0) {
        out.AppendFormat("<h2 color=\"ff00ff\">Total records: %02d - Refund Set-off Codes</h2><br>\n",
                        c.setoffCount);
        out += kBodyBlock;
        for (int i = 0; i < c.setoffCount; ++i) {
            // The program line is written only when a program number was delivered; the code and
            // amount line is written for every record.
            if (!c.setoffProgramNumber[i].empty())
                out.AppendFormat("Refund Setoff Program :(%s)<br>", Text(c.setoffProgramNumber[i]).c_str());
            const CString code = Text(c.setoffProgramCode[i]), amount = Text(c.setoffProgramAmount[i]);
            if (!c.setoffProgramPhone[i].empty()) {
                CString phone = Text(c.setoffProgramPhone[i]);
                // Removes " Ext" from the phone text, so "123 Ext 4" becomes "123 4".
                phone.Replace(" Ext", "");
                out.AppendFormat("Code:(%s)  Amount:($%s) Phone:(%s)<br>", code.c_str(), amount.c_str(),
                                phone.c_str());
            } else {
                out.AppendFormat("Code:(%s)  Amount:($%s)<br>", code.c_str(), amount.c_str());
            }
        }
        out += "</h1>";
        AppendBreak(out);
    }
    AppendBreak(out);
    // YesNo always supplies a non-empty value here.
    AppendLabelValue(out, YesNo(c.reassessmentInProgress), "Re-assessment in progress", "");
    if (c.inProgressYearCount > 0) {
        out.AppendFormat("<h2 color=\"ff00ff\">Total records: %02d - Re-Assessment In Progress</h2><br>\n",
                        c.inProgressYearCount);
        out += kBodyBlock;
        AppendYears(out, c.inProgressYears, c.inProgressYearCount);
        out += "</h1>";
        AppendBreak(out);
    }
    // Unlike the in-progress list, this one puts a break before its heading and none after its
    // closing tag.
    if (c.reassessmentCount > 0) {
        AppendBreak(out);
        out.AppendFormat("<h2 color=\"ff00ff\">Total records: %02d - Re-Assessment</h2><br>\n",
                        c.reassessmentCount);
        out += kBodyBlock;
        for (int i = 0; i < c.reassessmentCount; ++i) {
            Row(out, "Tax Year", c.reassessments[i].taxYear);
            Row(out, "ReAssessment Date", c.reassessments[i].reassessmentDate);
            AppendBreak(out);
        }
        out += "</h1>";
    }
    if (c.unfiledReturnCount > 0) {
        AppendBreak(out);
        out.AppendFormat("<h2 color=\"ff00ff\">Total records: %02d - Unfiled Returns</h2><br>\n",
                        c.unfiledReturnCount);
        out += kBodyBlock;
        AppendYears(out, c.unfiledReturnYears, c.unfiledReturnCount);
        out += "</h1>";
        AppendBreak(out);
    }

    // Carry-over amounts
    AppendBreak(out);
    out += "<h3 color=\"ff0000\">CarryOver Amounts</h3><br>";
    // The five lists are written in this order, and each one is skipped when its count is zero or
    // less.
    AppendCarryOver(out, co.nonCapitalLosses, co.nonCapitalLossCount, "Non-Capital Loss", kNonCapitalLoss);
    AppendCarryOver(out, co.capitalGainLosses, co.capitalGainLossCount, "Capital Gain Loss", kCapitalGainLoss);
    AppendCarryOver(out, co.capitalGainDeductions, co.capitalGainDeductionCount, "Capital Gain Deduction",
                    kCapitalGainDeduction);
    AppendCarryOver(out, co.federalTuition, co.federalTuitionCount, "Federal Tuition Education Textbook Amounts",
                    kTuition);
    AppendCarryOver(out, co.provincialTuition, co.provincialTuitionCount,
                    "Provincial Tuition Education Textbook Amounts", kTuition);
    out += "</h1>";
    AppendBreak(out);

    // Slips
    if (slipCount > 0) {
        out.AppendFormat("<h3 color=\"ff0000\">Tax Slips, number of slips = %d</h3><br>", slipCount);
        for (int i = 0; i < slipCount; ++i) {
            // Each slip gets its own block, so a null slot still leaves an empty block and a break
            // behind.
            out += kBodyBlock;
            if (slips[i]) {
                // The 1-based index numbers the heading, so the first slip shows as "01 - "
                // followed by its name.
                slips[i]->WriteHtmlHeader(out, i + 1);
                slips[i]->WriteHtml(out, i + 1);
            }
            out += "</h1>";
            AppendBreak(out);
        }
    }
    out += "</body>\n";
    return 0;
}
