#pragma once
// Form types and small field helpers shared by the files of stages 2 to 6.

#include "platform/forms/CFieldForm.h"
#include "platform/forms/FederalForms.h"

namespace stage {

enum FormType : int {
    T1 = 1, Sch2 = 3, Sch3 = 4, Sch4 = 5, Sch5 = 6, Sch7 = 7, Sch9 = 9, Sch11 = 11, T776 = 12, T778 = 13,
    T929 = 14, T1172 = 17, T1212 = 18, T2038 = 20, T2204 = 23, T1206 = 29, T691 = 31, T936 = 32, T2209 = 35,
    T2017 = 37, T1A = 39, T657 = 40, T2222 = 49, T1DD = 52, RC71 = 53, T5004 = 55, CPT20 = 57, T777 = 59,
    T1219 = 89, TL2 = 92, T183 = 96, T1153 = 97, T1135 = 101, T1M = 102, T1223 = 103, T746 = 105, T1229 = 107,
    T1170 = 113, T1ADJ = 116, T1032 = 118, Sch6 = 119, RC267 = 136, RC268 = 137, RC269 = 138, Sch13 = 139,
    RC359 = 145, RC381 = 148, Sch8 = 150, T2203 = 156, Sch12 = 157, T1159 = 161, Sch14 = 166, SchAB = 167,
    SchC = 168, T90 = 171, T224 = 173, T225 = 174, GST370 = 28,
};

constexpr int kQuebec = 11, kSchedule14Removed = 4;

// Ids of the inputs the federal calculation reads once a form's table
// carries them (the form library keeps these ids for them).
namespace Input {
constexpr DWORD Sch5ProrationDays = 13, Sch5DaysInYear = 14;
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
