#pragma once
// TEMPORARY: small stand-ins for what the model needs from the form library
// (platform/forms) and from the provincial module host, until those land.
// Delete this header and PendingPlatform.cpp once they are in; every use of
// the names below then goes to the real declarations.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/forms/CTaxData_Form.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// ---- form library: data objects ----------------------------------------

struct _DependantInfoStruct {
    int count = 0;
};

// One record of a return-line pass; the visitor that writes the forms' lines
// reads the flags and counts the T2209 forms written.
struct NetfileGenObjParamStru {
    NetfileGenObjParamStru(BYTE f, BYTE m) : flags(f), mode(m) {}
    BYTE flags;
    BYTE mode;
    void* segmentStream = nullptr;
    void* xmlStream = nullptr;
    int* lineCounter = nullptr;
    void* collectedLines = nullptr;
    int t2209Count = 0;
};

// Generic data object: amounts by field key.
class CPendingTaxObject : public CTaxData_Form {
public:
    CPendingTaxObject(TaxObjectKind kind, WORD type) : CTaxData_Form(kind, type) {}
    CTaxData_Form& operator=(const CTaxData_Form& other) override;
    bool operator!=(const CTaxData_Form& other) const override;
    int Calculate02() override { ++calculated; return 0; }
    int WriteNetfile(BYTE flags, NetfileGenObjParamStru* param) override;

    double Get(const std::string& key) const;
    void Set(const std::string& key, double v) { values[key] = v; }

    std::map<std::string, double> values;
    int calculated = 0;
    // Netfile calls seen: the T2209 count each call saw.
    std::vector<int> netfileCalls;
};

double GetFieldAmount(const CTaxData_Form& obj, const char* key);
void SetFieldAmount(CTaxData_Form& obj, const char* key, double value);

// T1 and T2203 queries.
bool T1_IsAgeNotUnder65(const CTaxData_Form& t1);
bool T1_IsAmendedReturn(const CTaxData_Form& t1);
void T1_SetFormOptionFlags(CTaxData_Form& t1, BYTE flags);
bool T2203_IsProvActiveByBusiInc(const CTaxData_Form& t2203, int province);
bool T2203_IsProvActiveByAnyInc(const CTaxData_Form& t2203, int province);
bool T4_ContainIndianItem(const CTaxData_Form& t4);
bool IsT2202SlipObject(const CTaxData_Form* slip);

// ---- form library: factories --------------------------------------------

CTaxData_Form* NewFormObject(int formType);
CTaxData_Form* NewSlipObject(int slipType);
CTaxData_Form* NewNoteObject();
CTaxData_Form* NewWizardDataObject(int wizardType);

// ---- control library: tables and predicates -------------------------------

struct STRUCT_FEDERAL_FORMS_ITEM {
    int formType;
    int mask;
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
bool IsFormMandatory(BYTE kind, int province, int formType);
bool IsMultipleForm(int formType);
bool IsSFDForm(int formType);
int getFormProv(int formType);
bool IsProvinceSupported(int province);

// ---- provincial module host ----------------------------------------------

class CProvincialTaxManager {
public:
    virtual ~CProvincialTaxManager() = default;
    virtual int GetProvince() const = 0;
    virtual CTaxData_Form* CreateForm(int formType, bool addToList) = 0;
    virtual bool DeleteForm(CTaxData_Form* form, bool withPair) = 0;
    virtual int GetPairFormType(int formType) = 0;
    virtual CTaxData_Form* CreateWizardData() = 0;
    virtual bool FreeAllData() = 0;
    void setDepInfo(_DependantInfoStruct* deps) { m_deps = deps; }

protected:
    _DependantInfoStruct* m_deps = nullptr;
};

// Where the stand-in host gets a module of a province (tests install one).
using PendingModuleLoader = std::function<CProvincialTaxManager*(int province)>;
void SetPendingModuleLoader(PendingModuleLoader loader);

class CMultiProvsTaxMgr {
public:
    CMultiProvsTaxMgr(BOOL routeByFormProvince, _DependantInfoStruct* deps) : m_route(routeByFormProvince), m_deps(deps) {}
    virtual ~CMultiProvsTaxMgr() { UnloadAll(); }
    CMultiProvsTaxMgr(const CMultiProvsTaxMgr&) = delete;
    CMultiProvsTaxMgr& operator=(const CMultiProvsTaxMgr&) = delete;

    CProvincialTaxManager* LoadProvince(int province, bool unloadOthers);
    void UnloadAll();
    void Reset() { UnloadAll(); }
    void SetMainProvince(int province) { m_mainProvince = province; }
    int GetMainProvince() const { return m_mainProvince; }
    int GetLoadedProvinces(std::set<int>& out) const;
    CProvincialTaxManager* GetFirstManager() const;
    CTaxData_Form* CreateForm(int formType, bool addToList);
    bool DeleteForm(CTaxData_Form* form, bool withPair);
    int GetPairFormType(int formType);
    CTaxData_Form* CreateWizardData();
    bool FreeAllData();

private:
    CProvincialTaxManager* m_managers[14] = {};
    BOOL m_route;
    int m_mainProvince = 0;
    _DependantInfoStruct* m_deps;
};

// Titles of Global_Forms_Info and the AgriStability form of a province.
CString GetFormTitle(int formType);
int GetCAISFormTypeFromProv(int province);
