#pragma once
// TEMPORARY: the form library's reference tables and predicates, and the
// few T1 and T2203 queries the form rules need, until the form library
// provides them. Delete this header and PendingPlatform.cpp then; the names
// below are the library's.

#include "platform/forms/CTaxData_Form.h"
#include "platform/mfc/Types.h"

struct STRUCT_FEDERAL_FORMS_ITEM {
    int formType;
    int mask;  // bit 0: offered in the form-management list
};
struct STRUCT_REGINAL_FORMS_ITEM {
    int formType;
    BYTE addWithProvince;
};
struct STRUCT_REGINAL_FORMS_INFO {
    const STRUCT_REGINAL_FORMS_ITEM* items;
    int count;
};
extern const STRUCT_FEDERAL_FORMS_ITEM Federal_Forms_Info[];
extern const int Federal_Forms_Num;
extern const STRUCT_REGINAL_FORMS_INFO Province_Forms_Info[14];

bool FormNeedsDependants(int formType);
const char* GetFormTitle(int formType);
bool IsFormMandatory(BYTE kind, int province, int formType);
bool IsMultipleForm(int formType);
bool IsSFDForm(int formType);
int getFormProv(int formType);
int getProvince(const char* code);
int GetCAISFormTypeFromProv(int province);

// T1 and T2203 queries by role.
bool T1_IsAgeNotUnder65(const CTaxData_Form& t1);
bool T1_IsAmendedReturn(const CTaxData_Form& t1);
void T1_SetFormOptionFlags(CTaxData_Form& t1, BYTE flags);
bool T2203_IsProvActiveByBusiInc(const CTaxData_Form& t2203, int province);
bool T2203_IsProvActiveByAnyInc(const CTaxData_Form& t2203, int province);

// Wizard pages made with every return (rows 1 to 6).
bool WizardCreatedWithEveryReturn(int wizardType);
