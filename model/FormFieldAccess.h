#pragma once
// Reads and writes a form's field by role without knowing the form's class.
// A field the form's table lacks (or holds with another kind) is skipped by
// the writers and reads as empty: a person's defaults and queries must not
// fail on a form whose library version has no such field yet.

#include <string_view>

#include "platform/forms/CFieldForm.h"

namespace FormFieldAccess {

// The id of the field called `name`, or 0.
DWORD IdOfName(const CTaxData_Form* form, std::string_view name);

CString Text(const CTaxData_Form* form, DWORD id);
double Amount(const CTaxData_Form* form, DWORD id);
// An Integer or a Flag field as a number.
LONG Number(const CTaxData_Form* form, DWORD id);
COleDateTime Date(const CTaxData_Form* form, DWORD id);

bool PutText(CTaxData_Form* form, DWORD id, const CString& value);
bool PutAmount(CTaxData_Form* form, DWORD id, double value, int row = 0);
// Into an Integer, Flag or Amount field, whichever the table has.
bool PutNumber(CTaxData_Form* form, DWORD id, LONG value, int row = 0);
bool PutDate(CTaxData_Form* form, DWORD id, const COleDateTime& value);

inline bool PutTextNamed(CTaxData_Form* form, std::string_view name, const CString& value) {
    const DWORD id = IdOfName(form, name);
    return id != 0 && PutText(form, id, value);
}
inline bool PutNumberNamed(CTaxData_Form* form, std::string_view name, LONG value) {
    const DWORD id = IdOfName(form, name);
    return id != 0 && PutNumber(form, id, value);
}
inline LONG NumberNamed(const CTaxData_Form* form, std::string_view name) {
    const DWORD id = IdOfName(form, name);
    return id != 0 ? Number(form, id) : 0;
}

}  // namespace FormFieldAccess
