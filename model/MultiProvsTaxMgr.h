#pragma once
// The person's provincial module host. It loads a province's calculation
// module on first use (by absolute path from the module folder), keeps the
// module's CProvincialTaxManager, forwards the return's requests to one
// module or to every loaded module, and unloads them again.
//
// Routing:
//  - by form province: CreateForm, CreateFormPage go to the module of the
//    form type's province, loading it when needed;
//  - own province first: GetPairFormType, CreateWizardData,
//    CreateWizardPage, GetIncomeThresholds, IsNonRefTaxCreditAllUsed go to
//    the module of the person's own (main) province when it is loaded, else
//    to the lowest loaded province. A resident of one province with income
//    allocated to another must get its own province's pair forms and
//    thresholds, not those of whichever province sorts first;
//  - all: every loaded module in ascending province order;
//  - in order until: DeleteForm (first true), IsNetfileBlocked (first
//    non-zero);
//  - main province: GetProvincialAmount, SetProvincialAmount;
//  - spouse exchange and couple validation: only when the host does not
//    route by form province (never, for a person).
//
// Every failure to load gives null; GetLastLoadError says why. Libraries
// are opened with RTLD_NODELETE: objects a module made (forms, vtables)
// may outlive the manager, so a module's code is never unmapped.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/provinces/api/ProvincialTaxManager.h"

constexpr int kProvinceSlots = 14;  // provinces 0 to 13; 0 is never loaded

// Why the last LoadProvince gave null.
enum class ProvinceLoadError {
    None = 0,
    NotSupported,    // province outside 1 to 13
    NoModuleName,    // the province table names no module
    LibraryMissing,  // the file could not be opened
    NoEntryPoint,    // the library exports no GetTaxManager
    NoManager,       // GetTaxManager gave null
};

// Makes the manager of a province in place of its library (tests install
// one to stand in for the modules); null when the province has none.
using ProvincialModuleLoader = std::function<CProvincialTaxManager*(int province)>;

class CMultiProvsTaxMgr {
public:
    CMultiProvsTaxMgr(BOOL routeByFormProvince, _DependantInfoStruct* depInfo);
    CMultiProvsTaxMgr(const CMultiProvsTaxMgr&) = delete;
    CMultiProvsTaxMgr& operator=(const CMultiProvsTaxMgr&) = delete;
    virtual ~CMultiProvsTaxMgr();

    // The folder the modules are loaded from: the program's folder +
    // "/modules" unless set (tests point it at the build's module folder).
    static void SetModuleFolder(const std::string& folder);
    static std::string GetModuleFolder();
    // The module file name of a province ("libpw_prov_on.so"), empty when
    // the province has none.
    static std::string GetModuleFileName(int province);
    // Replaces loading from the module folder; an empty loader restores it.
    static void SetModuleLoader(ProvincialModuleLoader loader);

    // The module of province p, loading it when needed; unloadOthers first
    // unloads every module. Null when p has no usable module.
    CProvincialTaxManager* LoadProvince(int province, bool unloadOthers);
    ProvinceLoadError GetLastLoadError() const { return m_lastError; }
    // Says which file or symbol failed; empty after a successful load.
    const std::string& GetLastLoadErrorText() const { return m_lastErrorText; }

    void UnloadAll();
    void Reset() { UnloadAll(); }

    void SetMainProvince(int province) { m_mainProvince = province; }
    int GetMainProvince() const { return m_mainProvince; }
    BOOL GetRouteByFormProvince() const { return m_routeByFormProvince; }
    void SetDepInfo(_DependantInfoStruct* depInfo) { m_depInfo = depInfo; }

    // Adds each loaded province; returns how many are loaded.
    int GetLoadedProvinces(std::set<int>& provinces) const;
    // The lowest loaded province's module, or null.
    CProvincialTaxManager* GetFirstManager() const;
    // The module of province p when it is loaded, else null (loads nothing).
    CProvincialTaxManager* GetLoadedManager(int province) const;

    // By form province.
    CTaxData_Form* CreateForm(int formType, bool addToList);
    TVisualObject* CreateFormPage(int formType, TVisualFramework* framework, int* pageId,
                                  CCreateContext* context);
    // In order until true.
    bool DeleteForm(CTaxData_Form* form, bool withPair);
    // Own province first.
    int GetPairFormType(int formType);
    CTaxData_Form* CreateWizardData();
    TVisualObject* CreateWizardPage(TVisualFramework* framework, int* pageId, CCreateContext* context);
    void GetIncomeThresholds(std::vector<double>& thresholds);
    bool IsNonRefTaxCreditAllUsed();
    // All; true when every module answered true.
    bool FreeAllData();
    // All.
    void WizardDataToForms();
    void FormsToWizardData();
    void SetTaxFormInfo(CTaxData_Form* t1, CTaxData_Form* sch5);
    void InitFromT1(CTaxData_Form* t1, CTaxData_Form* sch5);
    void CalculateAfterLine440(CTaxData_Form* t1);
    void CalculateProvincialPart2(CTaxData_Form* t1, CTaxData_Form* t2203, CTaxData_Form* sch5,
                                  ProvincialForeignTaxForms& t2209s);
    void StartCalculation(bool wizardDataChanged, int changedType, CTaxData_Form* t1);
    void CalculateAfterFederalTax(const ProvincialCalcRequest& request);
    void CalculateProvincialPart1(const ProvincialCalcRequest& request);
    void BeforeFormCalculate(int formType, CTaxData_Form* form);
    void AfterFormCalculate(int formType, CTaxData_Form* form);
    void UpdateSummaryForm(bool eligible, CTaxData_Form* t1, CTaxData_Form* summary);
    void Validate(CStringList& messages, CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch5,
                  CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t691, CTaxData_Form* t1206);
    void FillSummaryFormAmounts(CTaxData_Form* summary, CTaxData_Form* t2203, CTaxData_Form* sch5,
                                CTaxData_Form* sch9);
    // All; true only when every module answered true (every one is asked).
    bool ConfirmBeforeFiling(CTaxData_Form* t1, CTaxData_Form* sch11);
    // In order until non-zero.
    int IsNetfileBlocked();
    // Main-province module; false / nothing when it is not loaded.
    bool GetProvincialAmount(int fieldCode, double* value);
    void SetProvincialAmount(int fieldCode, double value);
    // This host's and the spouse's first modules; only when not routing by
    // form province.
    void ExchangeWithSpouseStage2(CMultiProvsTaxMgr* spouse);
    void ExchangeWithSpouseStage4(CMultiProvsTaxMgr* spouse);
    void ExchangeWithSpouseStage5(CMultiProvsTaxMgr* spouse);
    void ValidateCouple(CStringList& messages, CMultiProvsTaxMgr* spouse);

private:
    CProvincialTaxManager* GetMainProvinceManager() const;
    CProvincialTaxManager* GetOwnProvinceFirstManager() const;
    void SetLoadError(ProvinceLoadError error, std::string text);
    CProvincialTaxManager* LoadModuleLibrary(int province);
    void Store(int province, CProvincialTaxManager* manager, void* handle);

    CProvincialTaxManager* m_managers[kProvinceSlots] = {};
    void* m_handles[kProvinceSlots] = {};
    BOOL m_routeByFormProvince;
    int m_mainProvince = 0;
    _DependantInfoStruct* m_depInfo;
    ProvinceLoadError m_lastError = ProvinceLoadError::None;
    std::string m_lastErrorText;
};
