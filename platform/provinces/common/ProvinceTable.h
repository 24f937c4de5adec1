#pragma once
// What each province's module makes beyond the form library's tables: its
// tax form and the forms that pair with Schedules 11 and 2
// (ENUMTYPE_PROVINCE 1 to 13), and its credits form 479. The module file name and the province of
// each form type are the form library's (Global_Provs_Info, getFormProv);
// the form library's tests check that this table agrees with them.

#include <array>
#include "platform/forms/FormTypes.h"

struct ProvinceTableRow {
    int province;        // ENUMTYPE_PROVINCE
    const char* code;    // two-letter code
    const char* module;  // file name in the module folder
    int form428;         // the provincial tax form; 0 none
    int tuitionForm;     // pairs with Schedule 11 (form 11); 0 none
    int transferForm;    // pairs with Schedule 2 (form 3); 0 none
    int form479;         // the provincial credits form (line 47900); 0 none
};

// Quebec files its own return: no provincial forms here, and its module
// only exists so that a Quebec resident's requests have an answer.
inline constexpr std::array<ProvinceTableRow, 13> kProvinceTable = {{
    {1, "AB", "libpw_prov_ab.so", 45, 48, 47, 0},
    {2, "BC", "libpw_prov_bc.so", 41, 44, 43, 42},
    {3, "MB", "libpw_prov_mb.so", 86, 91, 90, 87},
    {4, "NB", "libpw_prov_nb.so", 98, 95, 94, 99},
    {5, "NL", "libpw_prov_nl.so", 62, 65, 64, 63},
    {6, "NS", "libpw_prov_ns.so", 70, 73, 72, 85},
    {7, "NT", "libpw_prov_nt.so", 66, 69, 68, 67},
    {8, "NU", "libpw_prov_nu.so", 74, 77, 76, 75},
    {9, "ON", "libpw_prov_on.so", 24, 27, 26, 25},
    {10, "PE", "libpw_prov_pe.so", 78, 80, 79, 0},
    {11, "QC", "libpw_prov_qc.so", 0, 0, 0, 0},
    {12, "SK", "libpw_prov_sk.so", 81, 83, 82, 84},
    {13, "YT", "libpw_prov_yt.so", 112, 111, 110, 108},
}};

// The row of a province, or null outside 1 to 13.
constexpr const ProvinceTableRow* FindProvinceRow(int province)
{
    for (const ProvinceTableRow& row : kProvinceTable)
        if (row.province == province)
            return &row;
    return nullptr;
}

// The province whose tax, tuition or transfer form type is formType; 0 for
// any other type (the form library's getFormProv covers every type).
constexpr int ProvinceOfFormType(int formType)
{
    if (formType <= 0)
        return 0;
    for (const ProvinceTableRow& row : kProvinceTable)
        if (formType == row.form428 || formType == row.tuitionForm || formType == row.transferForm)
            return row.province;
    return 0;
}
