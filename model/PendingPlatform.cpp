// TEMPORARY stand-ins; see PendingPlatform.h.
#include "model/PendingPlatform.h"

#include <cctype>
#include <cstring>
#include <set>

#include "platform/forms/FederalForms.h"
#include "platform/forms/T1Fields.h"
#include "platform/provinces/common/ProvinceTable.h"

namespace {
// province -> {tax form (with the province), tuition form, transfer form}
#define PW_PROVINCE_ITEMS(p)                                                                              \
    const STRUCT_REGINAL_FORMS_ITEM kItems##p[] = {{FindProvinceRow(p)->form428, 1},                      \
                                                   {FindProvinceRow(p)->tuitionForm, 0},                  \
                                                   {FindProvinceRow(p)->transferForm, 0}};
PW_PROVINCE_ITEMS(1)
PW_PROVINCE_ITEMS(2)
PW_PROVINCE_ITEMS(3)
PW_PROVINCE_ITEMS(4)
PW_PROVINCE_ITEMS(5)
PW_PROVINCE_ITEMS(6)
PW_PROVINCE_ITEMS(7)
PW_PROVINCE_ITEMS(8)
PW_PROVINCE_ITEMS(9)
PW_PROVINCE_ITEMS(10)
PW_PROVINCE_ITEMS(12)
PW_PROVINCE_ITEMS(13)
#undef PW_PROVINCE_ITEMS
}  // namespace

const STRUCT_FEDERAL_FORMS_ITEM Federal_Forms_Info[] = {
    {1, 0},   {93, 0},  {3, 1},   {4, 1},   {5, 1},   {6, 1},   {7, 1},   {9, 1},   {11, 1},  {12, 1},  {13, 1},
    {14, 1},  {17, 1},  {20, 1},  {23, 1},  {29, 1},  {31, 1},  {32, 1},  {35, 1},  {37, 1},  {38, 1},  {52, 1},
    {57, 1},  {59, 1},  {96, 1},  {101, 1}, {117, 1}, {118, 1}, {119, 1}, {125, 1}, {131, 1}, {139, 1}, {148, 1},
    {150, 1}, {156, 1}, {171, 1}, {161, 0},
};
const int Federal_Forms_Num = sizeof(Federal_Forms_Info) / sizeof(Federal_Forms_Info[0]);
const STRUCT_REGINAL_FORMS_INFO Province_Forms_Info[14] = {
    {nullptr, 0}, {kItems1, 3},  {kItems2, 3}, {kItems3, 3},  {kItems4, 3},  {kItems5, 3},  {kItems6, 3},
    {kItems7, 3}, {kItems8, 3},  {kItems9, 3}, {kItems10, 3}, {nullptr, 0},  {kItems12, 3}, {kItems13, 3},
};

bool FormNeedsDependants(int formType) { return formType == 1 || formType == 6 || formType == 13; }
const char* GetFormTitle(int) { return "Tax form"; }
bool IsFormMandatory(BYTE, int province, int formType) {
    if (formType == 1 || formType == 93) return true;
    const ProvinceTableRow* row = FindProvinceRow(province);
    return row && row->form428 != 0 && row->form428 == formType;
}
bool IsMultipleForm(int t) {
    static const std::set<int> multi = {12, 15, 21, 35, 51, 59, 92, 102, 125, 131, 147, 160};
    return multi.count(t) != 0;
}
bool IsSFDForm(int t) { return t == 12 || t == 15 || t == 21 || t == 51 || t == 125 || t == 131; }
int getFormProv(int formType) { return ProvinceOfFormType(formType); }
int getProvince(const char* code) {
    if (!code) return 0;
    while (*code == ' ') ++code;
    for (const auto& row : kProvinceTable)
        if (std::toupper(static_cast<unsigned char>(code[0])) == row.code[0] &&
            std::toupper(static_cast<unsigned char>(code[1])) == row.code[1])
            return row.province;
    return 0;
}
int GetCAISFormTypeFromProv(int province) {
    if (province == 1 || province == 9 || province == 10 || province == 12) return 109;
    return province >= 1 && province <= 13 && province != 11 ? 15 : 0;
}

bool T1_IsAgeNotUnder65(const CTaxData_Form& t1) {
    auto* f = dynamic_cast<const TaxData_T1New*>(&t1);
    return f && f->IsAgeNotUnder65();
}
bool T1_IsAmendedReturn(const CTaxData_Form& t1) {
    auto* f = dynamic_cast<const TaxData_T1New*>(&t1);
    return f && f->GetFlag(T1F::Amended);
}
void T1_SetFormOptionFlags(CTaxData_Form& t1, BYTE flags) {
    auto* f = dynamic_cast<TaxData_T1New*>(&t1);
    if (!f) return;
    int index = f->GetFieldTable().IndexOfName("FormOptionFlags");
    if (index >= 0) f->SetInt(f->GetFieldTable().At(static_cast<size_t>(index)).id, flags);
}
// The T2203 keeps the business income allocated to each jurisdiction in
// one row per province.
bool T2203_IsProvActiveByBusiInc(const CTaxData_Form& t2203, int province) {
    auto* f = dynamic_cast<const TaxData_T2203*>(&t2203);
    if (!f || province < 0 || province > 16 || !f->HasField(2)) return false;
    if (province >= f->GetFieldTable().At(static_cast<size_t>(f->GetFieldTable().IndexOfId(2))).rows) return false;
    double v = f->GetAmount(2, province);
    return v >= 0.009 || v <= -0.009;
}
bool T2203_IsProvActiveByAnyInc(const CTaxData_Form& t2203, int province) {
    return T2203_IsProvActiveByBusiInc(t2203, province);
}

bool WizardCreatedWithEveryReturn(int wizardType) { return wizardType >= 1 && wizardType <= 6; }
