#include "document/ReturnPrintout.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/TaxDataYear2004.h"
#include "platform/control/EditText.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/fedcalc/Money.h"
#include "platform/forms/SummaryFields.h"
#include "platform/pdf/PdfWriter.h"

namespace {

constexpr int kCodeWidth = 6;
constexpr int kAmountWidth = 16;
constexpr int kLabelWidth = PdfWriter::kBodyColumns - kCodeWidth - kAmountWidth - 2;
// The T2203's fields kept per jurisdiction: one row per province number.
constexpr int kT2203JurisdictionRows = 17;

bool HasLetterOrDigit(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i)
        if (std::isalnum(static_cast<unsigned char>(text[i]))) return true;
    return false;
}

CString Amount(double value) { return CString(FormatNumberText(value, 2, true).c_str()); }

// "15000  Total income ....     52,345.67": the code, the wording, the
// value at the right edge. Wording longer than its column goes on to the
// next lines (the CRA's words whole); a value longer than its column goes
// whole on a line of its own.
std::vector<CString> Rows(int code, const CString& label, const CString& value) {
    char codeText[16] = "";
    if (code > 0) std::snprintf(codeText, sizeof codeText, "%d", code);
    std::vector<CString> parts;
    CString rest = label;
    while (rest.GetLength() > kLabelWidth) {
        int cut = kLabelWidth;
        while (cut > 0 && rest[cut] != ' ') --cut;
        if (cut == 0) cut = kLabelWidth;
        parts.push_back(rest.Left(cut));
        rest = rest.Mid(cut);
        rest.TrimLeft();
    }
    parts.push_back(rest);
    const bool valueApart = value.GetLength() > kAmountWidth;
    std::vector<CString> out;
    char buffer[PdfWriter::kBodyColumns + 64];
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        std::snprintf(buffer, sizeof buffer, "%-*s %-*s %*s", kCodeWidth, i == 0 ? codeText : "", kLabelWidth,
                      parts[i].c_str(), kAmountWidth, last && !valueApart ? value.c_str() : "");
        CString line(buffer);
        line.TrimRight();
        out.push_back(line);
    }
    if (valueApart) out.push_back(CString("       ") + value);
    return out;
}

void AddRow(PdfWriter& pdf, int code, const CString& label, const CString& value) {
    for (const CString& line : Rows(code, label, value)) pdf.AddLine(line);
}

// The wording of one row of a field. A field kept per jurisdiction names
// the jurisdiction; a row that stands for none is no row of the form
// (empty answer). Other repeated fields number their entries.
CString LabelOf(int formType, const FieldDef& def, int row) {
    CString label = def.label && *def.label ? CString(def.label) : CString(def.name);
    if (def.rows <= 1) return label;
    if (formType == kFormT2203 && def.rows == kT2203JurisdictionRows) {
        const STRUCT_PROVINCE_INFO* province = GetProvinceInfo(row);
        return province ? label + ": " + province->name : CString();
    }
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, " (entry %d)", row + 1);
    return label + suffix;
}

// The fields of a form or slip that hold something: amounts not zero and
// texts not empty. Condensed: only those with a CRA line.
int ListFields(int formType, const CTaxData_Form* form, bool condensed, PdfWriter& pdf) {
    const auto* ff = dynamic_cast<const CFieldForm*>(form);
    if (!ff) return 0;
    int listed = 0;
    for (const FieldDef& def : ff->GetFieldTable().Fields()) {
        if (condensed && def.line == 0) continue;
        for (int row = 0; row < def.rows; ++row) {
            const CString label = LabelOf(formType, def, row);
            if (label.IsEmpty()) continue;
            if (def.kind == FieldKind::Amount) {
                const double value = ff->GetAmount(def.id, row);
                if (std::fabs(value) < 0.005) continue;
                AddRow(pdf, def.line, label, Amount(value));
            } else if (def.kind == FieldKind::Text) {
                const CString value = ff->GetText(def.id, row);
                if (!HasLetterOrDigit(value)) continue;  // empty, or only the separators of parts left empty
                AddRow(pdf, def.line, label, value);
            } else {
                continue;
            }
            ++listed;
        }
    }
    return listed;
}

// The title the form library gives the type, else "<kind> <type>".
CString TitleOr(const char* title, const char* kind, int type) {
    if (title && *title) return title;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s %d", kind, type);
    return buffer;
}

CString PersonName(CIndividualTaxData2004& person) {
    CString first, last;
    person.GetFirstName(first);
    person.GetLastName(last);
    return first + " " + last;
}

double T1Line(CIndividualTaxData2004& person, int line) {
    const auto* t1 = dynamic_cast<const CFieldForm*>(person.GetForm(1));
    return t1 && t1->HasLine(line) ? t1->GetLineAmount(line) : 0.0;
}

void ClientLetter(CIndividualTaxData2004& person, PdfWriter& pdf) {
    CString first;
    person.GetFirstName(first);
    pdf.NewPage();
    pdf.AddHeading("Client letter");
    pdf.AddBlankLine();
    pdf.AddLine("Dear " + first + ",");
    pdf.AddBlankLine();
    pdf.AddLine("Your 2019 income tax and benefit return has been prepared. Its result:");
    pdf.AddBlankLine();
    const double refund = T1Line(person, 48400), owing = T1Line(person, 48500);
    if (refund >= 0.005) pdf.AddLine(Rows(48400, "Refund", Amount(refund)).front());
    else if (owing >= 0.005) pdf.AddLine(Rows(48500, "Balance owing", Amount(owing)).front());
    else pdf.AddLine("No refund and no balance owing.");
    AddRow(pdf, 15000, "Total income", Amount(T1Line(person, 15000)));
    AddRow(pdf, 26000, "Taxable income", Amount(T1Line(person, 26000)));
    pdf.AddBlankLine();
    pdf.AddLine("Please review the return, sign the T183 authorization and keep this copy with your records.");
}

void Invoice(CIndividualTaxData2004& person, PdfWriter& pdf) {
    pdf.NewPage();
    pdf.AddHeading("Invoice");
    pdf.AddBlankLine();
    pdf.AddLine("Client: " + PersonName(person));
    pdf.AddLine("For: preparation of the 2019 personal income tax and benefit return");
    pdf.AddBlankLine();
    // The fee typed on the result page's invoice; a blank to fill in by
    // hand when none was typed.
    const auto* summary = dynamic_cast<const CFieldForm*>(person.GetForm(kFormSummary));
    const double fee = summary ? summary->GetAmount(T1KSF::InvoiceFee) : 0.0;
    AddRow(pdf, 0, "Fee", fedcalc::isPresent(fee) ? Amount(fee) : CString("____________"));
}

}  // namespace

bool WriteReturnPrintout(CTaxDataYear2004& ret, const PrintoutOptions& options, PdfWriter& pdf) {
    if (options.spouse && !ret.IsCoupled()) return false;
    CIndividualTaxData2004& person = options.spouse ? ret.Spouse() : ret.Taxpayer();
    if (!person.GetForm(1) && !person.GetMainForm()) return false;
    const bool condensed = options.format == kPrintFormatCondensed;
    const CString name = PersonName(person);

    bool found = options.pageId == 0;
    for (const auto& item : person.Forms())
        if (item->id == options.pageId) found = true;
    if (!found) return false;

    pdf.SetTitle("2019 tax return of " + name);
    if (options.header) pdf.SetPageHeader(name + " - 2019 income tax and benefit return (line listing)");
    pdf.SetPageNumbers(options.tailer);
    if (options.logo) pdf.AddHeading("Pennywhistle 2019 - Canadian personal income tax return");
    pdf.AddLine("A listing of the return's lines with their CRA line numbers; not the CRA form images.");
    if (condensed) pdf.AddLine("T1 condensed format for CRA filing: the lines that carry a CRA line number.");
    pdf.AddBlankLine();
    CString sin;
    person.GetSIN(sin);
    AddRow(pdf, 0, "Name", name);
    if (sin.GetLength() == 9) AddRow(pdf, 0, "Social insurance number", sin.Left(3) + "-" + sin.Mid(3, 3) + "-" + sin.Mid(6));
    if (const STRUCT_PROVINCE_INFO* province = GetProvinceInfo(person.GetProvince()))
        AddRow(pdf, 0, "Province of residence on December 31, 2019", province->name);

    for (const auto& item : person.Forms()) {
        if (options.pageId != 0 && item->id != options.pageId) continue;
        // The program's own summary is no CRA form: its figures are on the
        // forms they come from, and its working rows have no CRA wording.
        if (item->formType == kFormSummary) continue;
        pdf.AddBlankLine();
        pdf.AddHeading(TitleOr(GetFormTitle(item->formType), "Form", item->formType));
        if (ListFields(item->formType, item->form, condensed, pdf) == 0) pdf.AddLine("(nothing entered)");
    }
    if (!condensed && options.pageId == 0) {
        for (const auto& item : person.Slips()) {
            pdf.AddBlankLine();
            pdf.AddHeading(TitleOr(GetSlipName(item->slipType), "Slip", item->slipType));
            if (ListFields(0, item->slip, false, pdf) == 0) pdf.AddLine("(nothing entered)");
        }
    }
    if (options.printFlags & kPrintClientLetter) ClientLetter(person, pdf);
    if (options.printFlags & kPrintInvoice) Invoice(person, pdf);
    return true;
}
