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
