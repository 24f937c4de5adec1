#pragma once
// Small field helpers shared by the files of stages 2 to 6 (form types:
// platform/forms/FormTypes.h).

#include "platform/forms/CFieldForm.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"

namespace stage {

constexpr int kQuebec = 11, kSchedule14Removed = 4;

// Ids of the inputs the federal calculation reads once a form's table
// carries them (the form library keeps these ids for them).
namespace Input {
constexpr DWORD Sch5ProrationDays = 13, Sch5DaysInYear = 14, Sch5DependantAdult = 12;
constexpr DWORD Sch6WorkingIncome = 10, Sch6AdjustedNetIncome = 11, Sch6Disability = 14;
constexpr DWORD Sch9NetIncome = 10, Sch9TaxableIncome = 11;
constexpr DWORD Sch11IncomeLimit = 10, Sch11CreditBase = 11;
constexpr DWORD T691RegularTax = 20;
constexpr DWORD SchBAllowedCredits = 10;
}  // namespace Input

// The six CPP amounts of Schedule 8 or RC381, in the order
// getCPPRelatedAmounts gives them (rows of T1F::CPPAmounts): lines 30800,
// 22215, 31000, 22200, 42100 and 44800.
enum CppRow : int { Cpp30800, Cpp22215, Cpp31000, Cpp22200, Cpp42100, Cpp44800, CppRowCount };

// A line the preparer can type that a calculation also feeds: the part the
// last run posted (kept in the form's field partField, row) is taken out and
// this run's put in, so what the preparer typed survives every recalculation.
inline void PostCalculatedPart(CFieldForm& form, DWORD line, DWORD partField, int row, double amount) {
    form.SetAmount(line, form.GetAmount(line) - form.GetAmount(partField, row) + amount);
    form.SetAmount(partField, amount, row);
}

// A value for a field the form's table may not carry yet; nothing without it.
inline void SetIfCarried(CFieldForm& form, DWORD id, double amount) {
    if (form.HasField(id))
        form.SetAmount(id, amount);
}
inline void SetIfCarriedInt(CFieldForm& form, DWORD id, LONG value) {
    if (form.HasField(id))
        form.SetInt(id, value);
}
inline void SetTextIfCarried(CFieldForm& form, DWORD id, const CString& text) {
    if (form.HasField(id))
        form.SetText(id, text);
}
inline double AmountIfCarried(const CFieldForm& form, DWORD id) { return form.HasField(id) ? form.GetAmount(id) : 0.0; }

// A T1 amount that a form sets: the form's value when the form is there;
// without it 0, unless the amount is one the user enters on the T1 itself
// (a typed line is never wiped because a supporting form is missing).
inline void SetFromForm(TaxData_T1New& t1, DWORD id, const CFieldForm* form, double value) {
    if (form) {
        t1.SetAmount(id, value);
        return;
    }
    const FieldTable& table = t1.GetFieldTable();
    const int index = table.IndexOfId(id);
    if (index >= 0 && table.At(static_cast<size_t>(index)).Is(FieldCalc))
        t1.SetAmount(id, 0.0);
}

}  // namespace stage
