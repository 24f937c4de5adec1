#pragma once
// Shared by the model tests: persons on the real provincial modules of the
// build, a module double that disposes of its own forms, a prompt that
// records what it was asked, and field helpers over the form classes.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "model/IndividualTaxData2004.h"
#include "model/MultiProvsTaxMgr.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/DependantInfo.h"
#include "platform/provinces/common/ProvinceTable.h"

inline int TuitionFormOf(int p) { return FindProvinceRow(p) ? FindProvinceRow(p)->tuitionForm : 0; }
inline int TransferFormOf(int p) { return FindProvinceRow(p) ? FindProvinceRow(p)->transferForm : 0; }
inline int TaxFormOf(int p) { return FindProvinceRow(p) ? FindProvinceRow(p)->form428 : 0; }

// A provincial module that makes plain forms of its province and, like a
// module keeping its own objects, deletes them itself when asked.
class DisposingProvince : public CProvincialTaxManager {
public:
    static inline int deletedByModule = 0;

    explicit DisposingProvince(int p) : m_p(p) {}
    ~DisposingProvince() override {
        for (auto* f : m_owned) delete f;
    }
    int GetProvince() const override { return m_p; }
    CTaxData_Form* CreateForm(int type, bool) override {
        if (ProvinceOfFormType(type) != m_p) return nullptr;
        static const FieldTable table{{1, "Amount", FieldKind::Amount, 0, FieldInput, "Amount", 1, 1}};
        auto* f = new CFieldForm(TAXOBJ_FORM, static_cast<WORD>(type), table);
        m_owned.insert(f);
        return f;
    }
    bool DeleteForm(CTaxData_Form* form, bool) override {
        if (!m_owned.erase(form)) return false;
        delete form;
        ++deletedByModule;
        return true;
    }
    int GetPairFormType(int type) override {
        if (type == kFormSch11) return TuitionFormOf(m_p);
        if (type == kFormSch2) return TransferFormOf(m_p);
        return 0;
    }
    CTaxData_Form* CreateWizardData() override { return nullptr; }
    bool FreeAllData() override { return true; }
    void InitFromT1(CTaxData_Form*, CTaxData_Form*) override {}
    void FormRequest(int, _DependantInfoStruct*) override {}
    void T1Request(int, CTaxData_Form*) override {}
    TVisualObject* CreateFormPage(int, TVisualFramework*, int*, CCreateContext*) override { return nullptr; }
    TVisualObject* CreateWizardPage(TVisualFramework*, int*, CCreateContext*) override { return nullptr; }
    void WizardDataToForms() override {}
    void FormsToWizardData() override {}
    void CalculateAfterLine440(CTaxData_Form*) override {}
    void CalculateProvincialPart2(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, ProvincialForeignTaxForms&) override {}
    void StartCalculation(bool, int, CTaxData_Form*) override {}
    void CalculateAfterFederalTax(const ProvincialCalcRequest&) override {}
    void CalculateProvincialPart1(const ProvincialCalcRequest&) override {}
    void BeforeFormCalculate(int, CTaxData_Form*) override {}
    void AfterFormCalculate(int, CTaxData_Form*) override {}
    void UpdateSummaryForm(bool, CTaxData_Form*, CTaxData_Form*) override {}
    void ExchangeWithSpouseStage2(CProvincialTaxManager*) override {}
    void ExchangeWithSpouseStage4(CProvincialTaxManager*) override {}
    void ExchangeWithSpouseStage5(CProvincialTaxManager*) override {}
    int IsNetfileBlocked() override { return 0; }
    bool GetProvincialAmount(int, double*) override { return false; }
    void SetProvincialAmount(int, double) override {}
    void Validate(CStringList&, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                  CTaxData_Form*, CTaxData_Form*) override {}
    void ValidateCouple(CStringList&, CProvincialTaxManager*) override {}
    bool ConfirmBeforeFiling(CTaxData_Form*, CTaxData_Form*) override { return true; }
    void FillSummaryFormAmounts(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*) override {}
    void GetIncomeThresholds(std::vector<double>&) override {}
    bool IsNonRefTaxCreditAllUsed() override { return true; }

private:
    int m_p;
    std::set<CTaxData_Form*> m_owned;
};

// Records the message ids shown and answers each with one set button.
class RecordingPrompt : public HeadlessPromptHandler {
public:
    int MessageBox(UINT id, const CString&, UINT, const CString&) override {
        shown.push_back(id);
        return answer;
    }
    std::vector<UINT> shown;
    int answer = IDOK;
};

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
        CMultiProvsTaxMgr::SetModuleLoader({});
        DisposingProvince::deletedByModule = 0;
        m_previousPrompt = SetPromptHandler(&prompt);
    }
    void TearDown() override {
        CMultiProvsTaxMgr::SetModuleLoader({});
        SetPromptHandler(m_previousPrompt);
    }
    // Provincial forms are made by modules that delete them themselves.
    static void UseDisposingModules() {
        CMultiProvsTaxMgr::SetModuleLoader([](int p) -> CProvincialTaxManager* { return new DisposingProvince(p); });
    }

    // A person of the province with its module loaded, as a started return.
    std::unique_ptr<CIndividualTaxData2004> MakePerson(int province) {
        auto p = std::make_unique<CIndividualTaxData2004>(TRUE, &deps);
        p->SetProvince(0, province);
        return p;
    }

    static CFieldForm& Fields(CTaxData_Form* obj) {
        auto* f = dynamic_cast<CFieldForm*>(obj);
        if (!f) throw std::logic_error("not a field form");
        return *f;
    }
    // The first amount field of an object's table: a value to tell copies apart.
    static DWORD AnyAmountField(CTaxData_Form* obj) {
        for (const FieldDef& d : Fields(obj).GetFieldTable().Fields())
            if (d.kind == FieldKind::Amount) return d.id;
        throw std::logic_error("no amount field");
    }
    // Sets the first amount field, or the first text field of an object
    // without amounts (a note).
    static void SetAny(CTaxData_Form* obj, double v) {
        const auto& fields = Fields(obj).GetFieldTable().Fields();
        for (const FieldDef& d : fields)
            if (d.kind == FieldKind::Amount) return Fields(obj).SetAmount(d.id, v);
        for (const FieldDef& d : fields) {
            if (d.kind == FieldKind::Text) {
                CString text;
                text.Format("%.2f", v);
                return Fields(obj).SetText(d.id, text);
            }
        }
        throw std::logic_error("no amount or text field");
    }
    static double GetAny(CTaxData_Form* obj) { return Fields(obj).GetAmount(AnyAmountField(obj)); }

    static std::vector<int> FormTypes(const CIndividualTaxData2004& p) {
        std::vector<int> types;
        for (const auto& e : p.Forms()) types.push_back(e->formType);
        return types;
    }

    _DependantInfoStruct deps;
    RecordingPrompt prompt;
    std::vector<UINT>& prompts = prompt.shown;
    int& promptAnswer = prompt.answer;

private:
    PromptHandler* m_previousPrompt = nullptr;
};
