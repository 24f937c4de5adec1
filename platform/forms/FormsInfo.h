#pragma once
// Reference tables of the form library and the predicates over them:
// titles by form and slip type, the provinces with their codes and module
// files, the wizard pages, the federal and provincial form lists, and which
// types are statements of selected financial data (SFD), multiple-instance,
// sharable between spouses or mandatory.
//
// The tables are indexed by type id or province; the lookup functions
// (GetFormInfo and the like) check the range and are what callers should
// use.

#include "platform/mfc/Types.h"

// Province numbers (ENUMTYPE_PROVINCE).
enum ENUMTYPE_PROVINCE : int {
    PROV_NONE = 0,
    PROV_AB = 1, PROV_BC = 2, PROV_MB = 3, PROV_NB = 4, PROV_NL = 5, PROV_NS = 6, PROV_NT = 7,
    PROV_NU = 8, PROV_ON = 9, PROV_PE = 10, PROV_QC = 11, PROV_SK = 12, PROV_YT = 13,
    PROV_NONRESIDENT = 14,     // non-resident return (Schedules A and B)
    PROV_SECTION216 = 15,      // section 216 return (T1159)
    PROV_NONRESIDENT217 = 16,  // non-resident electing under section 217 (Schedules A, B and C)
};
constexpr int kProvinceCount = 17;  // rows 0 to 16

struct STRUCT_FORMS_INFO {
    int type;
    const char* title;       // CRA title; empty for a type without a form
    BYTE needsDependants;    // the form is handed the couple's dependants record
    int province;            // province of a provincial form, 0 for a federal one
};
constexpr int Global_Forms_Num = 177;  // form types 0 to 176
extern const STRUCT_FORMS_INFO Global_Forms_Info[Global_Forms_Num];

struct STRUCT_SLIPS_INFO {
    int type;
    const char* shortName;  // "T4"
    const char* name;       // "T4 Statement of Remuneration Paid"
};
constexpr int Global_Slips_Num = 26;  // slip types 0 to 25
extern const STRUCT_SLIPS_INFO Global_Slips_Info[Global_Slips_Num];

struct STRUCT_PROVINCE_INFO {
    int province;
    const char* name;
    const char* nameFr;
    const char* code;        // two-letter code of a province or territory
    const char* moduleFile;  // the provincial module's file; empty when there is none
};
extern const STRUCT_PROVINCE_INFO Global_Provs_Info[kProvinceCount];

struct STRUCT_TAXWIZARD_INFO {
    int type;
    const char* title;
    const char* pageTitle;
    BYTE createWithEveryReturn;
};
constexpr int Global_TaxWizard_Num = 7;  // wizard types 0 to 6
extern const STRUCT_TAXWIZARD_INFO Global_TaxWizard_Info[Global_TaxWizard_Num];

struct STRUCT_FEDERAL_FORMS_ITEM {
    int formType;
    int mask;  // bit 0: offered in the form-management list
};
extern const STRUCT_FEDERAL_FORMS_ITEM Federal_Forms_Info[];
extern const int Federal_Forms_Num;

struct STRUCT_REGINAL_FORMS_ITEM {
    int formType;
    BYTE addWithProvince;  // created when the return takes the province
};
struct STRUCT_REGINAL_FORMS_INFO {
    const STRUCT_REGINAL_FORMS_ITEM* items;  // null: no provincial forms
    int count;
};
extern const STRUCT_REGINAL_FORMS_INFO Province_Forms_Info[14];  // provinces 0 to 13

extern const int SFD_Forms_Info[];
extern const int SFD_Forms_Num;

// Range-checked lookups: null (or "") outside the table.
const STRUCT_FORMS_INFO* GetFormInfo(int formType);
const STRUCT_SLIPS_INFO* GetSlipInfo(int slipType);
const STRUCT_PROVINCE_INFO* GetProvinceInfo(int province);
const STRUCT_TAXWIZARD_INFO* GetTaxWizardInfo(int wizardType);
const char* GetFormTitle(int formType);
const char* GetSlipName(int slipType);

// Statements of selected financial data (rental, business, professional,
// commission, farming, fishing, partnership, employment expenses,
// AgriStability, principal residence).
bool IsSFDForm(int formType);
// Types of which a return may hold several forms.
bool IsMultipleForm(int formType);
bool IsFormSharable(int formType);
bool IsSlipSharable(int slipType);
// kind 1: the forms a return of the province must hold.
bool IsFormMandatory(BYTE kind, int province, int formType);
// Provinces and territories 1 to 13.
bool IsProvinceSupported(int province);
// The province of a provincial form type; 0 for a federal or unknown type.
int getFormProv(int formType);
// A province's two-letter code (any case, blanks around ignored) to its
// number; 0 for an unknown code.
int getProvince(const char* code);
// The AgriStability form of a province: T1273 (109) for Alberta, Ontario,
// Prince Edward Island and Saskatchewan, T1163 (15) for the other
// provinces and territories except Quebec, 0 otherwise.
int GetCAISFormTypeFromProv(int province);
