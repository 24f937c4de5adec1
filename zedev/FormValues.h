#pragma once
// Reads the values the filing writers need from the forms. A field the
// form's table lacks reads as empty (0, "", a null date), so a writer never
// fails on a form whose table does not carry the value yet.

#include <string_view>

#include "platform/forms/CFieldForm.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

class CIndividualTaxData2004;

double FieldAmount(const CFieldForm& form, DWORD id, int row = 0);
LONG FieldInt(const CFieldForm& form, DWORD id, int row = 0);  // Integer or Flag
bool FieldFlag(const CFieldForm& form, DWORD id, int row = 0);
CString FieldText(const CFieldForm& form, DWORD id, int row = 0);
COleDateTime FieldDate(const CFieldForm& form, DWORD id, int row = 0);

// By the field's name in the form's table.
LONG FormInt(const CFieldForm& form, std::string_view name, int row = 0);
double FormAmount(const CFieldForm& form, std::string_view name, int row = 0);
CString FormText(const CFieldForm& form, std::string_view name, int row = 0);
COleDateTime FormDate(const CFieldForm& form, std::string_view name, int row = 0);

// The child care earned income beyond employment and self-employment
// (the calculation's own figure).
double ChildCareOtherEarnedIncome(CIndividualTaxData2004& person);
