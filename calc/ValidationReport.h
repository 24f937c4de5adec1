#pragma once
// The validation report: one person's error entries laid out as the
// three-part markup text the error pages show (slips, forms, checks across
// the return). Building the text empties the list.

#include <functional>

#include "calc/Validation.h"

// Titles of slip and form types as the report heads their blocks.
struct ValidationTitles {
    std::function<CString(int slipType)> slip;
    std::function<CString(int formType)> form;
};

// Highest form type the form part of the report shows.
constexpr int kReportLastFormType = 176;

// One message line of the report, in the report's order: the message, its
// id (0 for a text made without one) and the slip or form it belongs to
// (null for the checks across the return).
struct ValidationReportLine {
    CString text;
    UINT id = 0;
    const CTaxData_Form* source = nullptr;
};
using ValidationReportLines = std::vector<ValidationReportLine>;

// Replaces `report` with the markup of `errors` and deletes every entry.
// Answers the number of entries the list held. Texts from the return (slip
// and form titles, messages naming payers) are escaped for the markup.
// With `lines`: one line per message the report shows, in its order.
int BuildValidationReport(ValidationErrorList& errors, const ValidationTitles& titles, CString& report,
                          ValidationReportLines* lines = nullptr);

// Escapes & < > for the report's markup (every text sits between tags,
// never inside an attribute, so quotes stay as they are).
CString EscapeReportText(const CString& text);

// Validates one person and writes the report: the number of entries the
// validation produced (0 when there is nothing to report). With `spouse`
// (a coupled return) the couple's cross-checks, this person first, are in
// the checks across the return.
int GetPersonValidationReport(const PersonReturnView& person, BYTE mode, const ValidationTitles& titles,
                              CString& report, ValidationReportLines* lines = nullptr,
                              const PersonReturnView* spouse = nullptr);

// The return as the report and the couple checks see it.
struct ReturnValidationView {
    bool coupled = false;
    const PersonReturnView* taxpayer = nullptr;
    const PersonReturnView* spouse = nullptr;  // coupled returns only
};

// Validates the taxpayer (spouse false) or the spouse and writes the
// report (on a coupled return with the couple's cross-checks); asking for the spouse of a single return answers 0 and leaves
// `report` as it was.
int GetReturnValidationReport(const ReturnValidationView& ret, BYTE mode, const ValidationTitles& titles,
                              CString& report, bool spouse);

// The taxpayer-spouse checks of a coupled return into `messages`, the spouse
// first when spouseFirst; nothing on a single return. Answers the number of
// texts in the list.
int ValidateCouple(const ReturnValidationView& ret, BYTE mode, CStringList& messages, bool spouseFirst);
