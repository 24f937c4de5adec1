#include "model/MultiProvsTaxMgr.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormCast.h"
#include "platform/forms/FormsInfo.h"

namespace {

std::string& ModuleFolderOverride()
{
    static std::string folder;
    return folder;
}

ProvincialModuleLoader& ModuleLoader()
{
    static ProvincialModuleLoader loader;
    return loader;
}

// The program's own folder does not move while it runs: read once.
const std::string& ProgramModuleFolder()
{
    static const std::string folder = [] {
        std::error_code ec;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec)
            return std::string("modules");
        return (exe.parent_path() / "modules").string();
    }();
    return folder;
}

// The entry points of the module libraries opened so far, by absolute
// path. A library stays loaded once opened (RTLD_NODELETE), so loading a
// province's module again (every copy of a return does) only asks the
// library for a new tax manager.
struct OpenedModules {
    std::mutex lock;
    std::unordered_map<std::string, GetTaxManagerFunc> entries;
};
OpenedModules& Opened()
{
    static OpenedModules opened;
    return opened;
}

GetTaxManagerFunc OpenedEntry(const std::string& path)
{
    OpenedModules& opened = Opened();
    std::lock_guard<std::mutex> hold(opened.lock);
    auto it = opened.entries.find(path);
    return it == opened.entries.end() ? nullptr : it->second;
}

bool IsProvinceSlot(int province) { return province < kProvinceSlots && IsProvinceSupported(province); }

// The T1 amounts the modules add their shares to start from 0 in each pass.
void ClearT1Line(CTaxData_Form* t1, int line)
{
    if (auto* form = FormCast<CFieldForm>(t1); form && form->HasLine(line))
        form->SetLineAmount(line, 0);
}

constexpr int kT1ProvincialTax = 42800;
constexpr int kT1ProvincialCredits = 47900;

}  // namespace

CMultiProvsTaxMgr::CMultiProvsTaxMgr(BOOL routeByFormProvince, _DependantInfoStruct* depInfo)
    : m_routeByFormProvince(routeByFormProvince), m_depInfo(depInfo)
{
}

CMultiProvsTaxMgr::~CMultiProvsTaxMgr() { UnloadAll(); }

void CMultiProvsTaxMgr::SetModuleFolder(const std::string& folder) { ModuleFolderOverride() = folder; }

std::string CMultiProvsTaxMgr::GetModuleFolder()
{
    const std::string& folder = ModuleFolderOverride();
    return folder.empty() ? ProgramModuleFolder() : folder;
}

std::string CMultiProvsTaxMgr::GetModuleFileName(int province)
{
    const STRUCT_PROVINCE_INFO* info = IsProvinceSlot(province) ? GetProvinceInfo(province) : nullptr;
    return info && info->moduleFile ? info->moduleFile : "";
}

void CMultiProvsTaxMgr::SetModuleLoader(ProvincialModuleLoader loader) { ModuleLoader() = std::move(loader); }

void CMultiProvsTaxMgr::SetLoadError(ProvinceLoadError error, std::string text)
{
    m_lastError = error;
    m_lastErrorText = std::move(text);
}

CProvincialTaxManager* CMultiProvsTaxMgr::LoadProvince(int province, bool unloadOthers)
{
    if (!IsProvinceSlot(province)) {
        SetLoadError(ProvinceLoadError::NotSupported, "province " + std::to_string(province) + " has no module");
        return nullptr;
    }
    if (unloadOthers)
        UnloadAll();
    if (m_managers[province]) {
        SetLoadError(ProvinceLoadError::None, "");
        return m_managers[province];
    }
    if (ModuleLoader()) {
        CProvincialTaxManager* manager = ModuleLoader()(province);
        if (!manager) {
            SetLoadError(ProvinceLoadError::NoManager, "no tax manager for province " + std::to_string(province));
            return nullptr;
        }
        Store(province, manager, nullptr);
        return manager;
    }
    return LoadModuleLibrary(province);
}

CProvincialTaxManager* CMultiProvsTaxMgr::LoadModuleLibrary(int province)
{
    std::string name = GetModuleFileName(province);
    if (name.empty()) {
        SetLoadError(ProvinceLoadError::NoModuleName, "province " + std::to_string(province) + " names no module");
        return nullptr;
    }
    const std::string folder = GetModuleFolder();
    // A library opened before from an absolute folder is known by its path.
    std::string known;
    if (!folder.empty() && folder.front() == '/') {
        known = folder + "/" + name;
        if (GetTaxManagerFunc entry = OpenedEntry(known)) {
            if (CProvincialTaxManager* manager = entry()) {
                Store(province, manager, nullptr);
                return manager;
            }
        }
    }
    // Always an absolute path: a bare name would be searched on the
    // library path and could pick up any file of that name.
    std::error_code ec;
    std::filesystem::path file = std::filesystem::absolute(std::filesystem::path(folder) / name, ec);
    if (ec) {
        SetLoadError(ProvinceLoadError::LibraryMissing, "no module folder for " + name + ": " + ec.message());
        return nullptr;
    }
    std::string path = file.string();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* why = dlerror();
        SetLoadError(ProvinceLoadError::LibraryMissing,
                     "cannot load the provincial module " + path + (why ? std::string(": ") + why : ""));
        return nullptr;
    }
    dlerror();
    auto entry = reinterpret_cast<GetTaxManagerFunc>(dlsym(handle, kGetTaxManagerSymbol));
    if (!entry) {
        dlclose(handle);
        SetLoadError(ProvinceLoadError::NoEntryPoint,
                     "the provincial module " + path + " has no " + kGetTaxManagerSymbol);
        return nullptr;
    }
    CProvincialTaxManager* manager = entry();
    if (!manager) {
        dlclose(handle);
        SetLoadError(ProvinceLoadError::NoManager, "the provincial module " + path + " made no tax manager");
        return nullptr;
    }
    if (!known.empty()) {
        // Kept open for the later loads (the library never unloads anyway).
        OpenedModules& opened = Opened();
        std::lock_guard<std::mutex> hold(opened.lock);
        if (opened.entries.emplace(known, entry).second) {
            Store(province, manager, nullptr);
            return manager;
        }
    }
    Store(province, manager, handle);
    return manager;
}

void CMultiProvsTaxMgr::Store(int province, CProvincialTaxManager* manager, void* handle)
{
    manager->setDepInfo(m_depInfo);
    m_managers[province] = manager;
    m_handles[province] = handle;
    SetLoadError(ProvinceLoadError::None, "");
}

void CMultiProvsTaxMgr::UnloadAll()
{
    for (int p = 0; p < kProvinceSlots; ++p) {
        delete m_managers[p];
        m_managers[p] = nullptr;
        if (m_handles[p])
            dlclose(m_handles[p]);
        m_handles[p] = nullptr;
    }
}

int CMultiProvsTaxMgr::GetLoadedProvinces(std::set<int>& provinces) const
{
    int count = 0;
    for (int p = 0; p < kProvinceSlots; ++p) {
        if (m_managers[p]) {
            provinces.insert(p);
            ++count;
        }
    }
    return count;
}

CProvincialTaxManager* CMultiProvsTaxMgr::GetFirstManager() const
{
    for (CProvincialTaxManager* manager : m_managers)
        if (manager)
            return manager;
    return nullptr;
}

CProvincialTaxManager* CMultiProvsTaxMgr::GetLoadedManager(int province) const
{
    return IsProvinceSlot(province) ? m_managers[province] : nullptr;
}

CProvincialTaxManager* CMultiProvsTaxMgr::GetMainProvinceManager() const
{
    // A module's manager is kept in the slot of its province, so the main
    // province's slot answers; the walk covers a manager kept elsewhere.
    if (IsProvinceSlot(m_mainProvince))
        if (CProvincialTaxManager* own = m_managers[m_mainProvince]; own && own->GetProvince() == m_mainProvince)
            return own;
    for (CProvincialTaxManager* manager : m_managers)
        if (manager && manager->GetProvince() == m_mainProvince)
            return manager;
    return nullptr;
}

CProvincialTaxManager* CMultiProvsTaxMgr::GetOwnProvinceFirstManager() const
{
    if (CProvincialTaxManager* own = GetMainProvinceManager())
        return own;
    return GetFirstManager();
}

CTaxData_Form* CMultiProvsTaxMgr::CreateForm(int formType, bool addToList)
{
    if (!m_routeByFormProvince) {
        CProvincialTaxManager* first = GetFirstManager();
        return first ? first->CreateForm(formType, addToList) : nullptr;
    }
    int province = getFormProv(formType);
    if (province == 0)
        return nullptr;
    CProvincialTaxManager* manager = LoadProvince(province, false);
    return manager ? manager->CreateForm(formType, addToList) : nullptr;
}

TVisualObject* CMultiProvsTaxMgr::CreateFormPage(int formType, TVisualFramework* framework, int* pageId,
                                                 CCreateContext* context)
{
    int province = getFormProv(formType);
    if (province == 0)
        return nullptr;
    CProvincialTaxManager* manager = LoadProvince(province, false);
    return manager ? manager->CreateFormPage(formType, framework, pageId, context) : nullptr;
}

bool CMultiProvsTaxMgr::DeleteForm(CTaxData_Form* form, bool withPair)
{
    for (CProvincialTaxManager* manager : m_managers)
        if (manager && manager->DeleteForm(form, withPair))
            return true;
    return false;
}

int CMultiProvsTaxMgr::GetPairFormType(int formType)
{
    CProvincialTaxManager* manager = GetOwnProvinceFirstManager();
    return manager ? manager->GetPairFormType(formType) : 0;
}

CTaxData_Form* CMultiProvsTaxMgr::CreateWizardData()
{
    CProvincialTaxManager* manager = GetOwnProvinceFirstManager();
    return manager ? manager->CreateWizardData() : nullptr;
}

TVisualObject* CMultiProvsTaxMgr::CreateWizardPage(TVisualFramework* framework, int* pageId, CCreateContext* context)
{
    CProvincialTaxManager* manager = GetOwnProvinceFirstManager();
    return manager ? manager->CreateWizardPage(framework, pageId, context) : nullptr;
}

void CMultiProvsTaxMgr::GetIncomeThresholds(std::vector<double>& thresholds)
{
    if (CProvincialTaxManager* manager = GetOwnProvinceFirstManager())
        manager->GetIncomeThresholds(thresholds);
}

bool CMultiProvsTaxMgr::IsNonRefTaxCreditAllUsed()
{
    CProvincialTaxManager* manager = GetOwnProvinceFirstManager();
    return manager ? manager->IsNonRefTaxCreditAllUsed() : false;
}

bool CMultiProvsTaxMgr::FreeAllData()
{
    bool all = true;
    for (CProvincialTaxManager* manager : m_managers)
        if (manager && !manager->FreeAllData())
            all = false;
    return all;
}

// Every loaded module in ascending province order.
#define PW_FOR_EACH_MANAGER(call)                        \
    for (CProvincialTaxManager* manager : m_managers)    \
        if (manager)                                     \
            manager->call;

void CMultiProvsTaxMgr::WizardDataToForms() { PW_FOR_EACH_MANAGER(WizardDataToForms()) }
void CMultiProvsTaxMgr::FormsToWizardData() { PW_FOR_EACH_MANAGER(FormsToWizardData()) }
void CMultiProvsTaxMgr::SetTaxFormInfo(CTaxData_Form* t1, CTaxData_Form* sch5)
{
    PW_FOR_EACH_MANAGER(setTaxFormInfo(t1, sch5))
}
void CMultiProvsTaxMgr::InitFromT1(CTaxData_Form* t1, CTaxData_Form* sch5) { PW_FOR_EACH_MANAGER(InitFromT1(t1, sch5)) }
void CMultiProvsTaxMgr::CalculateAfterLine440(CTaxData_Form* t1) { PW_FOR_EACH_MANAGER(CalculateAfterLine440(t1)) }
void CMultiProvsTaxMgr::CalculateProvincialPart2(CTaxData_Form* t1, CTaxData_Form* t2203, CTaxData_Form* sch5,
                                                 ProvincialForeignTaxForms& t2209s)
{
    ClearT1Line(t1, kT1ProvincialCredits);
    PW_FOR_EACH_MANAGER(CalculateProvincialPart2(t1, t2203, sch5, t2209s))
}
void CMultiProvsTaxMgr::StartCalculation(bool wizardDataChanged, int changedType, CTaxData_Form* t1)
{
    PW_FOR_EACH_MANAGER(StartCalculation(wizardDataChanged, changedType, t1))
}
void CMultiProvsTaxMgr::CalculateAfterFederalTax(const ProvincialCalcRequest& request)
{
    PW_FOR_EACH_MANAGER(CalculateAfterFederalTax(request))
}
void CMultiProvsTaxMgr::CalculateProvincialPart1(const ProvincialCalcRequest& request)
{
    ClearT1Line(request.t1, kT1ProvincialTax);
    PW_FOR_EACH_MANAGER(CalculateProvincialPart1(request))
}
void CMultiProvsTaxMgr::BeforeFormCalculate(int formType, CTaxData_Form* form)
{
    PW_FOR_EACH_MANAGER(BeforeFormCalculate(formType, form))
}
void CMultiProvsTaxMgr::AfterFormCalculate(int formType, CTaxData_Form* form)
{
    PW_FOR_EACH_MANAGER(AfterFormCalculate(formType, form))
}
void CMultiProvsTaxMgr::UpdateSummaryForm(bool eligible, CTaxData_Form* t1, CTaxData_Form* summary)
{
    PW_FOR_EACH_MANAGER(UpdateSummaryForm(eligible, t1, summary))
}
void CMultiProvsTaxMgr::Validate(CStringList& messages, CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch5,
                                 CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t691, CTaxData_Form* t1206)
{
    PW_FOR_EACH_MANAGER(Validate(messages, t1, sch2, sch5, sch9, sch11, t691, t1206))
}
void CMultiProvsTaxMgr::FillSummaryFormAmounts(CTaxData_Form* summary, CTaxData_Form* t2203, CTaxData_Form* sch5,
                                               CTaxData_Form* sch9)
{
    PW_FOR_EACH_MANAGER(FillSummaryFormAmounts(summary, t2203, sch5, sch9))
}

#undef PW_FOR_EACH_MANAGER

bool CMultiProvsTaxMgr::ConfirmBeforeFiling(CTaxData_Form* t1, CTaxData_Form* sch11)
{
    bool all = true;
    for (CProvincialTaxManager* manager : m_managers)
        if (manager && !manager->ConfirmBeforeFiling(t1, sch11))
            all = false;
    return all;
}

int CMultiProvsTaxMgr::IsNetfileBlocked()
{
    for (CProvincialTaxManager* manager : m_managers) {
        if (!manager)
            continue;
        if (int message = manager->IsNetfileBlocked())
            return message;
    }
    return 0;
}

bool CMultiProvsTaxMgr::GetProvincialAmount(int fieldCode, double* value)
{
    CProvincialTaxManager* manager = GetMainProvinceManager();
    return manager ? manager->GetProvincialAmount(fieldCode, value) : false;
}

void CMultiProvsTaxMgr::SetProvincialAmount(int fieldCode, double value)
{
    if (CProvincialTaxManager* manager = GetMainProvinceManager())
        manager->SetProvincialAmount(fieldCode, value);
}

void CMultiProvsTaxMgr::ExchangeWithSpouseStage2(CMultiProvsTaxMgr* spouse)
{
    CProvincialTaxManager* own = GetFirstManager();
    if (!m_routeByFormProvince && own && spouse)
        own->ExchangeWithSpouseStage2(spouse->GetFirstManager());
}

void CMultiProvsTaxMgr::ExchangeWithSpouseStage4(CMultiProvsTaxMgr* spouse)
{
    CProvincialTaxManager* own = GetFirstManager();
    if (!m_routeByFormProvince && own && spouse)
        own->ExchangeWithSpouseStage4(spouse->GetFirstManager());
}

void CMultiProvsTaxMgr::ExchangeWithSpouseStage5(CMultiProvsTaxMgr* spouse)
{
    CProvincialTaxManager* own = GetFirstManager();
    if (!m_routeByFormProvince && own && spouse)
        own->ExchangeWithSpouseStage5(spouse->GetFirstManager());
}

void CMultiProvsTaxMgr::ValidateCouple(CStringList& messages, CMultiProvsTaxMgr* spouse)
{
    CProvincialTaxManager* own = GetFirstManager();
    if (!m_routeByFormProvince && own && spouse)
        own->ValidateCouple(messages, spouse->GetFirstManager());
}
