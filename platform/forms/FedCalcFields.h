#pragma once
// What the federal calculation methods of the form classes share: reading an
// input that a form's field table may not carry yet, and the order of the
// six CPP amounts that Schedule 8 and RC381 hand to the T1.

#include "platform/forms/CFieldForm.h"

// The amount of a field when the form's table has it, else the fallback.
// Inputs that a calculation needs but a table does not carry yet are read
// this way, so the method works with the fields there are and picks up the
// missing ones as soon as the table has them.
inline double AmountOrFallback(const CFieldForm& form, DWORD id, double fallback = 0.0) {
    return form.HasField(id) ? form.GetAmount(id) : fallback;
}

// The whole number of a field, when the form's table has it.
inline LONG IntOrFallback(const CFieldForm& form, DWORD id, LONG fallback = 0) {
    return form.HasField(id) ? form.GetInt(id) : fallback;
}

// Whether a yes/no field is set, when the form's table has it.
inline bool FlagOrFallback(const CFieldForm& form, DWORD id, bool fallback = false) {
    return form.HasField(id) ? form.GetFlag(id) : fallback;
}

// Inputs the calculation reads from these ids once the form's table carries
// them (the form library keeps these ids for them). Until a table has one,
// the fallback of each read applies, as its calculation file says.
namespace FedInput {
constexpr DWORD T1EiBenefitsRepayable = 119;  // T4E box 15 when box 7 shows a repayment rate
constexpr DWORD T1DisabilityClaim = 120;      // the person claims the disability amount (Flag)
constexpr DWORD T1DisabilityCareExpenses = 121;  // child care and attendant care claimed for a person under 18
constexpr DWORD Sch2SpouseOwnCredits = 10;   // Schedule 2 line 8: the spouse's own credit amounts
constexpr DWORD Sch5SpouseInfirm = 10;       // Schedule 5: the spouse is infirm
constexpr DWORD Sch5DependantInfirm = 11;    // Schedule 5: the eligible dependant is infirm
constexpr DWORD Sch5DependantAdult = 12;     // Schedule 5: the eligible dependant is 18 or older
constexpr DWORD Sch5ProrationDays = 13;      // Schedule 5: days the amounts are claimed for (Int)
constexpr DWORD Sch5DaysInYear = 14;         // Schedule 5: days in the year (Int)
constexpr DWORD Sch6WorkingIncome = 10;      // Schedule 6 Part A: the person's working income
constexpr DWORD Sch6AdjustedNetIncome = 11;  // Schedule 6 Part B: the person's adjusted net income
constexpr DWORD Sch6SpouseWorkingIncome = 12;
constexpr DWORD Sch6SpouseAdjustedNetIncome = 13;
constexpr DWORD Sch6Disability = 14;         // the person claims the disability amount (Flag)
constexpr DWORD Sch6SpouseDisability = 15;   // the spouse claims it too (Flag)
constexpr DWORD Sch7SpousalMarchDec = 4;     // Schedule 7: spousal plan contributions, March to December 2019
constexpr DWORD Sch7SpousalJanMar = 5;       // Schedule 7: spousal plan contributions, January to March 2020
constexpr DWORD Sch9NetIncome = 10;          // the T1's line 23600
constexpr DWORD Sch9TaxableIncome = 11;      // the T1's line 26000
constexpr DWORD Sch11IncomeLimit = 10;       // taxable income, or tax / 15% above the first bracket
constexpr DWORD Sch11CreditBase = 11;        // the credit amounts claimed before tuition
constexpr DWORD Sch13EmploymentInsurable = 10;  // insurable earnings from employment
constexpr DWORD Sch14HasSpouse = 10;         // an eligible spouse (Flag)
constexpr DWORD T2204Box55 = 10;             // PPIP premiums included in the premiums deducted
constexpr DWORD T1032TaxDeducted = 20;       // income tax deducted on the eligible pension income
constexpr DWORD T1032PensionerAge65 = 21;    // the pensioner was 65 or older (Flag)
constexpr DWORD T2209NetIncomeBase = 20;     // net income for the credit limit
constexpr DWORD T2209BasicFederalTax = 21;   // basic federal tax for the credit limit
constexpr DWORD T691RegularTax = 20;         // basic federal tax worked out the regular way
constexpr DWORD Sch8Deducted = 20;           // CPP contributions deducted (T4 box 16)
constexpr DWORD Rc381CppDeducted = 20;       // T4 box 16
constexpr DWORD Rc381QppDeducted = 21;       // T4 box 17
constexpr DWORD SchBAllowedCredits = 10;     // Schedule B: credits allowed under the 90% rule
constexpr DWORD Sch3Deceased = 60;           // Schedule 3: the return is for a deceased person (Flag)
constexpr DWORD Sch3PrincipalResidence = 61; // Schedule 3: gain on the principal residence (T2091)
constexpr DWORD Sch3T2017Reserves = 62;      // Schedule 3: reserves of Form T2017
constexpr DWORD Sch9SlipDonations = 60;      // Schedule 9: donations on T4 and T4A slips (box 46)
constexpr DWORD T2204AllExempt = 60;         // T2204: every T4 slip is EI-exempt (Flag)
constexpr DWORD T2204QuebecEmployment = 62;  // T2204: employment in Quebec (Flag)
}  // namespace FedInput

// The rows of the six CPP amounts (T1F::CPPAmounts, and the reference
// arguments of getCPPRelatedAmounts), in this order.
enum CppAmountRow : int {
    CPPROW_30800 = 0,  // base contributions through employment (credit)
    CPPROW_22215 = 1,  // enhanced contributions through employment (deduction)
    CPPROW_31000 = 2,  // base part of the employee half on self-employment (credit)
    CPPROW_22200 = 3,  // employer half and enhanced part on self-employment (deduction)
    CPPROW_42100 = 4,  // contributions payable on self-employment
    CPPROW_44800 = 5,  // overpayment
    CPPROW_COUNT = 6,
};

// A calculation struct of platform/fedcalc filled from a form's lines, and
// its results written back, by the CRA line codes the struct lists
// (LinesOf). A line the struct has and the form's table lacks throws
// FieldAccessError, so a test that copies every struct finds it.
template <class S>
S ReadLines(const CFieldForm& form) {
    S s{};
    for (const auto& m : LinesOf(s)) s.*m.member = form.GetLineAmount(m.line);
    return s;
}

template <class S>
void WriteLines(CFieldForm& form, const S& s) {
    for (const auto& m : LinesOf(s)) form.SetLineAmount(m.line, s.*m.member);
}
