// TEMPORARY stand-ins; see PendingPlatform.h.
#include "model/PendingPlatform.h"

#include <algorithm>
#include <cmath>

CTaxData_Form& CPendingTaxObject::operator=(const CTaxData_Form& other) {
    CTaxData_Form::operator=(other);
    if (auto* o = dynamic_cast<const CPendingTaxObject*>(&other); o && o != this) values = o->values;
    return *this;
}

bool CPendingTaxObject::operator!=(const CTaxData_Form& other) const {
    auto* o = dynamic_cast<const CPendingTaxObject*>(&other);
    return !o || CTaxData_Form::operator!=(other) || values != o->values;
}

int CPendingTaxObject::WriteNetfile(BYTE, NetfileGenObjParamStru* param) {
    netfileCalls.push_back(param ? param->t2209Count : -1);
    return 0;
}

double CPendingTaxObject::Get(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? 0.0 : it->second;
}

double GetFieldAmount(const CTaxData_Form& obj, const char* key) {
    auto* o = dynamic_cast<const CPendingTaxObject*>(&obj);
    return o ? o->Get(key) : 0.0;
}

void SetFieldAmount(CTaxData_Form& obj, const char* key, double value) {
    if (auto* o = dynamic_cast<CPendingTaxObject*>(&obj)) o->Set(key, value);
}

bool T1_IsAgeNotUnder65(const CTaxData_Form& t1) { return GetFieldAmount(t1, "age65") != 0.0; }
bool T1_IsAmendedReturn(const CTaxData_Form& t1) { return GetFieldAmount(t1, "amended") != 0.0; }
void T1_SetFormOptionFlags(CTaxData_Form& t1, BYTE flags) { SetFieldAmount(t1, "formOptionFlags", flags); }
bool T2203_IsProvActiveByBusiInc(const CTaxData_Form& f, int p) { return GetFieldAmount(f, ("busi" + std::to_string(p)).c_str()) != 0.0; }
bool T2203_IsProvActiveByAnyInc(const CTaxData_Form& f, int p) { return GetFieldAmount(f, ("any" + std::to_string(p)).c_str()) != 0.0; }
bool T4_ContainIndianItem(const CTaxData_Form& t4) { return GetFieldAmount(t4, "indian") != 0.0; }
bool IsT2202SlipObject(const CTaxData_Form* slip) {
    return slip && slip->GetKind() == TAXOBJ_SLIP && slip->GetTypeId() == 25 && GetFieldAmount(*slip, "notT2202") == 0.0;
}

namespace {
const int kFederalFormTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 20, 21, 22, 23, 28, 29, 30, 31, 32, 34, 35,
                                 37, 38, 39, 40, 49, 51, 52, 53, 55, 57, 59, 89, 92, 93, 96, 97, 101, 102, 103, 105, 107, 109, 113,
                                 116, 117, 118, 119, 124, 125, 131, 136, 137, 138, 139, 145, 147, 148, 149, 150, 151, 156, 157, 159,
                                 160, 161, 165, 166, 167, 168, 171, 173, 174};
// province -> {tax form, tuition form, transfer form}
const int kProvForms[14][3] = {{0, 0, 0},    {45, 48, 47},  {42, 44, 43}, {87, 91, 90}, {99, 95, 94},
                               {62, 65, 64}, {74, 73, 72},  {67, 69, 68}, {78, 77, 76}, {25, 27, 26},
                               {84, 80, 79}, {0, 0, 0},     {81, 83, 82}, {112, 111, 110}};
PendingModuleLoader g_loader;

const STRUCT_REGINAL_FORMS_ITEM kItems1[] = {{45, 1}, {48, 0}, {47, 0}};
const STRUCT_REGINAL_FORMS_ITEM kItems2[] = {{42, 1}, {44, 0}, {43, 0}};
const STRUCT_REGINAL_FORMS_ITEM kItems3[] = {{87, 1}, {91, 0}, {90, 0}};
const STRUCT_REGINAL_FORMS_ITEM kItems4[] = {{99, 1}, {95, 0}, {94, 0}};
const STRUCT_REGINAL_FORMS_ITEM kItems5[] = {{62, 1}, {65, 0}, {64, 0}};
const STRUCT_REGINAL_FORMS_ITEM kItems6[] = {{74, 1}, {73, 0}, {72, 0}};
const STRUCT_REGINAL_FORMS_ITEM kItems7[] = {{67, 1}, {69, 0}, {68, 0}};
const STRUCT_REGINAL_FORMS_ITEM kItems8[] = {{78, 1}, {77, 0}, {76, 0}};
const STRUCT_REGINAL_FORMS_ITEM kItems9[] = {{25, 1}, {27, 0}, {26, 0}};
const STRUCT_REGINAL_FORMS_ITEM kItems10[] = {{84, 1}, {80, 0}, {79, 0}};
const STRUCT_REGINAL_FORMS_ITEM kItems12[] = {{81, 1}, {83, 0}, {82, 0}};
const STRUCT_REGINAL_FORMS_ITEM kItems13[] = {{112, 1}, {111, 0}, {110, 0}};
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
bool IsFormMandatory(BYTE, int province, int formType) {
    if (formType == 1 || formType == 93) return true;
    return province >= 1 && province < 14 && kProvForms[province][0] == formType;
}
bool IsMultipleForm(int t) {
    static const std::set<int> multi = {12, 15, 21, 35, 51, 59, 92, 102, 125, 131, 147, 160};
    return multi.count(t) != 0;
}
bool IsSFDForm(int t) { return t == 12 || t == 15 || t == 21 || t == 51 || t == 125 || t == 131; }
int getFormProv(int formType) {
    for (int p = 1; p < 14; ++p)
        for (int k = 0; k < 3; ++k)
            if (kProvForms[p][k] != 0 && kProvForms[p][k] == formType) return p;
    return 0;
}
bool IsProvinceSupported(int province) { return province >= 1 && province <= 13; }

CTaxData_Form* NewFormObject(int formType) {
    if (std::find(std::begin(kFederalFormTypes), std::end(kFederalFormTypes), formType) == std::end(kFederalFormTypes)) return nullptr;
    return new CPendingTaxObject(TAXOBJ_FORM, static_cast<WORD>(formType));
}
CTaxData_Form* NewSlipObject(int slipType) {
    if (slipType < 1 || slipType > 25 || slipType == 12 || slipType == 19 || slipType == 20) return nullptr;
    return new CPendingTaxObject(TAXOBJ_SLIP, static_cast<WORD>(slipType));
}
CTaxData_Form* NewNoteObject() { return new CPendingTaxObject(TAXOBJ_FORM, 0); }
CTaxData_Form* NewWizardDataObject(int wizardType) {
    if (wizardType < 1 || wizardType > 5) return nullptr;
    return new CPendingTaxObject(TAXOBJ_WIZARD, static_cast<WORD>(wizardType));
}

void SetPendingModuleLoader(PendingModuleLoader loader) { g_loader = std::move(loader); }

CProvincialTaxManager* CMultiProvsTaxMgr::LoadProvince(int p, bool unloadOthers) {
    if (!IsProvinceSupported(p)) return nullptr;
    if (unloadOthers) UnloadAll();
    if (m_managers[p]) return m_managers[p];
    CProvincialTaxManager* m = g_loader ? g_loader(p) : nullptr;
    if (!m) return nullptr;
    m->setDepInfo(m_deps);
    m_managers[p] = m;
    return m;
}
void CMultiProvsTaxMgr::UnloadAll() {
    for (auto& m : m_managers) {
        delete m;
        m = nullptr;
    }
}
int CMultiProvsTaxMgr::GetLoadedProvinces(std::set<int>& out) const {
    int n = 0;
    for (int p = 0; p < 14; ++p)
        if (m_managers[p]) out.insert(p), ++n;
    return n;
}
CProvincialTaxManager* CMultiProvsTaxMgr::GetFirstManager() const {
    for (auto* m : m_managers)
        if (m) return m;
    return nullptr;
}
CTaxData_Form* CMultiProvsTaxMgr::CreateForm(int formType, bool addToList) {
    if (!m_route) {
        auto* m = GetFirstManager();
        return m ? m->CreateForm(formType, addToList) : nullptr;
    }
    int p = getFormProv(formType);
    if (p == 0) return nullptr;
    auto* m = LoadProvince(p, false);
    return m ? m->CreateForm(formType, addToList) : nullptr;
}
bool CMultiProvsTaxMgr::DeleteForm(CTaxData_Form* form, bool withPair) {
    for (auto* m : m_managers)
        if (m && m->DeleteForm(form, withPair)) return true;
    return false;
}
int CMultiProvsTaxMgr::GetPairFormType(int formType) {
    auto* m = GetFirstManager();
    return m ? m->GetPairFormType(formType) : 0;
}
CTaxData_Form* CMultiProvsTaxMgr::CreateWizardData() {
    auto* m = GetFirstManager();
    return m ? m->CreateWizardData() : nullptr;
}
bool CMultiProvsTaxMgr::FreeAllData() {
    bool all = true;
    for (auto* m : m_managers)
        if (m && !m->FreeAllData()) all = false;
    return all;
}

CString GetFormTitle(int formType) {
    CString s;
    s.Format("Form %d", formType);
    return s;
}
int GetCAISFormTypeFromProv(int province) { return province == 9 || province == 12 ? 0 : 15; }
