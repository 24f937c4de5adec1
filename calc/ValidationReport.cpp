#include "calc/ValidationReport.h"

namespace {

constexpr const char* kNoError = "<br><h1 color=\"000000\">No error was found.</h1><br>";

CString Numbered(int number) {
    CString n;
    n.Format("%0d) ", number);
    return n;
}

// One titled block per entry, its messages numbered from 1.
// The message's line of the report, when lines are wanted.
void Note(ValidationReportLines* lines, const STRUCT_VALIDATION_ERROR& entry, size_t index) {
    if (!lines) return;
    const std::vector<UINT> ids = entry.MessageIds();
    lines->push_back({entry.messages[index], index < ids.size() ? ids[index] : 0, entry.source});
}

bool AppendTitledEntries(const ValidationErrorList& errors, int kind, const std::function<CString(int)>& title,
                         bool (*shown)(int type), CString& report, ValidationReportLines* lines) {
    bool any = false;
    for (const auto& entry : errors) {
        if (entry->kind != kind || !shown(entry->type))
            continue;
        report += "<br><h2 color=\"800000\">[";
        report += EscapeReportText(title ? title(entry->type) : CString());
        report += "]</h2><br>";
        int number = 1;
        for (size_t i = 0; i < entry->messages.size(); ++i) {
            report += "<h1 color=\"000000\">";
            report += Numbered(number++);
            report += EscapeReportText(entry->messages[i]);
            report += "</h1><br>";
            Note(lines, *entry, i);
            any = true;
        }
    }
    return any;
}

bool AnySlip(int) { return true; }
bool ShownForm(int type) { return type >= 1 && type <= kReportLastFormType; }

}  // namespace

CString EscapeReportText(const CString& text) {
    CString out;
    for (const char* s = text; *s; ++s) {
        switch (*s) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += *s; break;
        }
    }
    return out;
}

int BuildValidationReport(ValidationErrorList& errors, const ValidationTitles& titles, CString& report,
                          ValidationReportLines* lines) {
    if (lines) lines->clear();
    const int count = static_cast<int>(errors.size());
    report = "<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE>";

    report += "<br><h2 color=\"000000\">Part 1: Tax Slip Validation Errors:</h2><br>";
    if (!AppendTitledEntries(errors, VALIDATION_KIND_SLIP, titles.slip, AnySlip, report, lines))
        report += kNoError;

    report += "<br><h2 color=\"000000\">Part 2: Tax Form Validation Errors:</h2><br>";
    if (!AppendTitledEntries(errors, VALIDATION_KIND_FORM, titles.form, ShownForm, report, lines))
        report += kNoError;

    report += "<br><h2 color=\"000000\">Part 3: Comprehensive Validation Errors:</h2><br>";
    int number = 1;
    for (const auto& entry : errors) {
        if (entry->type != 0)
            continue;
        for (size_t i = 0; i < entry->messages.size(); ++i) {
            report += "<br><h1 color=\"000000\">";
            report += Numbered(number++);
            report += EscapeReportText(entry->messages[i]);
            report += "</h1><br>";
            Note(lines, *entry, i);
        }
    }
    if (number == 1)
        report += "<br><h1 color=\"000000\">No error was found in cross-form validation.</h1><br>";
    report += "</body>";

    errors.clear();
    return count;
}

int GetPersonValidationReport(const PersonReturnView& person, BYTE mode, const ValidationTitles& titles,
                              CString& report, ValidationReportLines* lines, const PersonReturnView* spouse) {
    ValidationErrorList errors;
    ValidatePersonReturn(person, mode, errors, spouse);
    return BuildValidationReport(errors, titles, report, lines);
}

int GetReturnValidationReport(const ReturnValidationView& ret, BYTE mode, const ValidationTitles& titles,
                              CString& report, bool spouse) {
    const PersonReturnView* person = spouse ? (ret.coupled ? ret.spouse : nullptr) : ret.taxpayer;
    if (!person)
        return 0;
    const PersonReturnView* other = ret.coupled ? (spouse ? ret.taxpayer : ret.spouse) : nullptr;
    return GetPersonValidationReport(*person, mode, titles, report, nullptr, other);
}

int ValidateCouple(const ReturnValidationView& ret, BYTE mode, CStringList& messages, bool spouseFirst) {
    if (!ret.coupled || !ret.taxpayer || !ret.spouse)
        return static_cast<int>(messages.size());
    const PersonReturnView& first = spouseFirst ? *ret.spouse : *ret.taxpayer;
    const PersonReturnView& other = spouseFirst ? *ret.taxpayer : *ret.spouse;
    return ValidatePersonWithSpouse(first, other, mode, messages);
}
