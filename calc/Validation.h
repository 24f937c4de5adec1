#pragma once
// Return validation: one person's slips, forms and the rules that span
// several of them, turned into error entries before the return is filed or
// when the user asks for a check. Validation reads the return; it changes
// nothing (the caller builds the slip totals, which may add forms, before
// it calls in).
//
// The checks read the person through PersonReturnView: the person's form
// and slip lists in list order plus the few facts that live outside the
// forms (slip totals, settings, the provincial modules). The per-person
// return fills one view and calls ValidatePersonReturn; the view keeps the
// rules free of the return's storage, and tests build views directly.

#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/SlipsTotal.h"
#include "platform/fedcalc/Money.h"
#include "platform/forms/CTaxData_Form.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class TaxData_T1New;
class CFieldForm;
struct _DependantInfoStruct;

// Kinds of error entry.
constexpr int VALIDATION_KIND_SLIP = 1;
constexpr int VALIDATION_KIND_FORM = 2;
constexpr int VALIDATION_KIND_COMPREHENSIVE = 4;

// Mode bit: the return is about to be filed; the settings are checked too.
constexpr BYTE VALIDATION_MODE_FILING = 0x01;

// One error entry: the messages of one slip, one form, or of the checks that
// span the return.
struct STRUCT_VALIDATION_ERROR {
    int kind = 0;  // VALIDATION_KIND_*
    int type = 0;  // slip type, form type, or 0 for the comprehensive entry
    CStringList messages;
    // The slip or form whose own checks made the entry (null for the
    // comprehensive entry): where its messages send the preparer.
    const CTaxData_Form* source = nullptr;

    // Append the text of a message id (printf arguments filled from the
    // overloads). A message whose id and text the entry already holds is not
    // added again: a repeated line tells the user nothing new.
    void AddMessage(UINT id);
    void AddMessage(UINT id, const CString& arg);
    void AddMessage(UINT id, const CString& arg1, const CString& arg2);
    // Appends a text made elsewhere (a provincial module's), unless present.
    void AddText(const CString& text);
    // Message ids in the order of the messages (0 for a text without id).
    std::vector<UINT> MessageIds() const;

private:
    void Add(UINT id, const CString& text);
    std::vector<UINT> m_ids;
};

using ValidationErrorList = std::vector<std::unique_ptr<STRUCT_VALIDATION_ERROR>>;

// What validation and the pre-filing questions read of one person.
struct PersonReturnView {
    int province = 0;
    std::vector<CTaxData_Form*> forms;  // the person's forms, list order
    std::vector<CTaxData_Form*> slips;  // the person's slips, list order
    const _DependantInfoStruct* dependants = nullptr;
    STRUCT_SLIPS_TOTAL totals;  // built by the caller from the slips

    double scheduleFiveStatus = 0;   // status value 303: Schedule 5 spouse amount claimed
    bool hasRentalIncome = false;
    bool hasSharedSlip = false;
    bool eligibleForCWB = false;
    // The EFILER number and password of the preferences (filing mode only).
    CString efilerNumber;
    CString efilerPassword;

    // The person's provincial modules: their own checks and questions.
    std::function<void(BYTE mode, CStringList& messages)> provincialValidate;
    std::function<void(BYTE mode, CStringList& messages)> provincialValidateCouple;
    std::function<bool()> provincialConfirm;  // false stops the filing
    // Statements of selected financial data (skipped for a bankrupt).
    std::function<bool(int formType)> isSFDForm;

    // Lookups in the lists. GetForm answers only for a type held exactly
    // once, like the return's own lookup without creation.
    CTaxData_Form* GetForm(int type) const;
    bool HasForm(int type) const { return GetFormCount(type) > 0; }
    int GetFormCount(int type) const;
    std::vector<CTaxData_Form*> GetFormsOfType(int type) const;
    int GetSlipCount(int type) const;
    TaxData_T1New* GetT1() const;
};

// Validates one person into `errors` (entries appended, owned by the list)
// and answers the number of entries in the list afterwards. With `spouse`
// (a coupled return) the couple's cross-checks, this person first, join
// the checks across the return: a claim only one spouse may make is the
// person's error too.
int ValidatePersonReturn(const PersonReturnView& person, BYTE mode, ValidationErrorList& errors,
                         const PersonReturnView* spouse = nullptr);

// The checks between a taxpayer and a spouse, `first` against `other`: plain
// texts appended to `messages`; answers the number of texts in the list.
int ValidatePersonWithSpouse(const PersonReturnView& first, const PersonReturnView& other, BYTE mode,
                             CStringList& messages);
// The same checks added to `entry` with their message ids.
void AddCoupleChecks(const PersonReturnView& first, const PersonReturnView& other, BYTE mode,
                     STRUCT_VALIDATION_ERROR& entry);

// Adds the checks that span the forms, slips and settings to `entry`.
void AddComprehensiveChecks(const PersonReturnView& person, BYTE mode, STRUCT_VALIDATION_ERROR& entry);

// A resident of Quebec's transfer to Quebec (T1 line 43800) is above its
// limit: the share of the income tax deducted on T4 slips from employers
// outside Quebec that may be transferred.
bool QuebecTransferExceedsLimit(double transfer, double taxDeductedOutsideQuebec);

// The preparer's EFILER number and password as filing accepts them (blanks
// around them aside): the number has kEfilerNumberLength characters, the
// password kEfilerPasswordLength. The filing checks (54178, 54096) and the
// preference page apply the same rule.
inline constexpr int kEfilerNumberLength = 5;
inline constexpr int kEfilerPasswordLength = 7;
bool IsValidEfilerNumber(const CString& number);
bool IsValidEfilerPassword(const CString& password);
// Box 22 of the person's T4 slips whose province of employment is not Quebec.
double T4TaxDeductedOutsideQuebec(const PersonReturnView& person);

// Reading a form's value by field name: 0 (or "") when the form is absent or
// its table has no such field, so a rule over a field the form does not
// carry never fires. Integer and flag fields read as numbers.
bool HasNamedField(const CTaxData_Form* form, const char* name);
// The table's name of the field `name` ("New|Old": the first it knows);
// null when the form's table has none of them.
const char* NamedField(const CTaxData_Form* form, const char* name);
double FieldNumber(const CTaxData_Form* form, const char* name);
CString FieldText(const CTaxData_Form* form, const char* name);
// An answer field (the number of the box ticked, 0 none) as the index of
// the box: 0 for the first, -1 when none is ticked or the field is absent.
int ChoiceIndex(const CTaxData_Form* form, const char* name);
// A T1 (or any form's) value by CRA line code; 0 when absent.
double LineAmount(const CTaxData_Form* form, int line);

// Amount tests: present when |a| >= 0.009; one amount exceeds another when
// it is greater by at least 0.009.
inline bool IsPresent(double a) { return fedcalc::isPresent(a); }
inline bool IsPositive(double a) { return fedcalc::isPositive(a); }
inline bool Exceeds(double a, double b) { return fedcalc::exceeds(a, b); }
