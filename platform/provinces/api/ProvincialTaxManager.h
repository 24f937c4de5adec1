#pragma once
// What a provincial calculation module offers the return. One object per
// loaded module, made by the module's exported GetTaxManager and deleted by
// the host through the virtual destructor before the library is released.
//
// This header is the contract between the host (pw_model, which loads the
// modules) and the modules (platform/provinces). It lies below both, so it
// names the return's classes only by forward declaration and passes forms
// as CTaxData_Form: a module reads the amounts it needs through the form
// library, never through the person.
//
// The virtual operations keep a fixed order (the module's slot order); the
// three reserved slots after FormsToWizardData and the two before
// GetProvincialAmount are never called and keep only their places.

#include <vector>

#include "platform/forms/CTaxData_Form.h"
#include "platform/mfc/Types.h"

struct _DependantInfoStruct;
class TVisualFramework;
class TVisualObject;
struct CCreateContext;

// The person's T2209 forms, collected for one calculation stage.
using ProvincialForeignTaxForms = std::vector<CTaxData_Form*>;

// The forms a provincial step after federal tax (stage 4) or of the
// provincial tax (stage 5) may read, gathered once by the caller; any may be
// null. Each step fills what it has and the module reads what it needs.
struct ProvincialCalcRequest {
    CTaxData_Form* t1 = nullptr;
    CTaxData_Form* t2203 = nullptr;
    CTaxData_Form* sch2 = nullptr;
    CTaxData_Form* sch3 = nullptr;
    CTaxData_Form* sch4 = nullptr;
    CTaxData_Form* sch5 = nullptr;
    CTaxData_Form* sch9 = nullptr;
    CTaxData_Form* sch11 = nullptr;
    CTaxData_Form* t1206 = nullptr;
    CTaxData_Form* t691 = nullptr;
    CTaxData_Form* t1219 = nullptr;
    CTaxData_Form* t2017 = nullptr;
    ProvincialForeignTaxForms* t2209s = nullptr;  // the person's T2209 forms
};

class CProvincialTaxManager {
public:
    CProvincialTaxManager() = default;
    CProvincialTaxManager(const CProvincialTaxManager&) = delete;
    CProvincialTaxManager& operator=(const CProvincialTaxManager&) = delete;

    // 0
    virtual ~CProvincialTaxManager() = default;
    // 1: the module's own ENUMTYPE_PROVINCE.
    virtual int GetProvince() const = 0;
    // 2: a new return starts from this T1 and Schedule 5 (either may be null).
    virtual void InitFromT1(CTaxData_Form* t1, CTaxData_Form* sch5) = 0;
    // 3: a request from a form page of the module's own forms.
    virtual void FormRequest(int formType, _DependantInfoStruct* depInfo) = 0;
    // 4: a request about the T1 (codes are the module's own).
    virtual void T1Request(int code, CTaxData_Form* t1) = 0;
    // 5: a new provincial form object of formType, or null when the module has
    // no such form. addToList: the object will be kept in the person's list.
    virtual CTaxData_Form* CreateForm(int formType, bool addToList) = 0;
    // 6: true when the module disposed of the object itself (the caller must
    // then not delete it).
    virtual bool DeleteForm(CTaxData_Form* form, bool withPair) = 0;
    // 7: the page of formType for the main window, or null. pageId is the id
    // of the returned node on entry; the module may advance it for sub-nodes.
    virtual TVisualObject* CreateFormPage(int formType, TVisualFramework* framework, int* pageId,
                                          CCreateContext* context) = 0;
    // 8: the provincial form that pairs with a federal form, 0 for none.
    virtual int GetPairFormType(int formType) = 0;
    // 9: the provincial wizard data (wizard type 6). The module keeps it and
    // frees it in FreeAllData.
    virtual CTaxData_Form* CreateWizardData() = 0;
    // 10: frees the module's own data (its wizard data).
    virtual bool FreeAllData() = 0;
    // 11: the provincial wizard page, or null; arguments as in CreateFormPage.
    virtual TVisualObject* CreateWizardPage(TVisualFramework* framework, int* pageId,
                                            CCreateContext* context) = 0;
    // 12, 13: moves the wizard answers into the forms and back.
    virtual void WizardDataToForms() = 0;
    virtual void FormsToWizardData() = 0;
    // 14 to 16: reserved.
    virtual void ReservedSlot14() {}
    virtual void ReservedSlot15() {}
    virtual void ReservedSlot16() {}
    // 17: after the federal credits (line 44000).
    virtual void CalculateAfterLine440(CTaxData_Form* t1) = 0;
    // 18: second provincial step of stage 5.
    virtual void CalculateProvincialPart2(CTaxData_Form* t1, CTaxData_Form* t2203, CTaxData_Form* sch5,
                                          ProvincialForeignTaxForms& t2209s) = 0;
    // 19: a calculation starts.
    virtual void StartCalculation(bool wizardDataChanged, int changedType, CTaxData_Form* t1) = 0;
    // 20: after federal tax (stage 4): T1, Schedules 2, 3, 4, 5, 9, 11,
    // T1206, the T2209 list, T691, T1219.
    virtual void CalculateAfterFederalTax(const ProvincialCalcRequest& request) = 0;
    // 21: the provincial tax (stage 5). Each module adds its tax to the T1's
    // provincial tax, which the host has set to 0 just before.
    // T1, T2203, Schedules 2, 3, 9, T1206, the T2209 list, T691, T1219, T2017.
    virtual void CalculateProvincialPart1(const ProvincialCalcRequest& request) = 0;
    // 22, 23: around the calculation of a provincial form the return holds
    // (T224, T225).
    virtual void BeforeFormCalculate(int formType, CTaxData_Form* form) = 0;
    virtual void AfterFormCalculate(int formType, CTaxData_Form* form) = 0;
    // 24
    virtual void UpdateSummaryForm(bool eligible, CTaxData_Form* t1, CTaxData_Form* summary) = 0;
    // 25 to 27: amounts exchanged with the spouse's module after a stage.
    virtual void ExchangeWithSpouseStage2(CProvincialTaxManager* spouse) = 0;
    virtual void ExchangeWithSpouseStage4(CProvincialTaxManager* spouse) = 0;
    virtual void ExchangeWithSpouseStage5(CProvincialTaxManager* spouse) = 0;
    // 28: 0 when the module allows electronic filing, else a message id.
    virtual int IsNetfileBlocked() = 0;
    // 29, 30: reserved.
    virtual void ReservedSlot29(int, int) {}
    virtual void ReservedSlot30(int, int) {}
    // 31: true when the module gave the amount of fieldCode.
    virtual bool GetProvincialAmount(int fieldCode, double* value) = 0;
    // 32
    virtual void SetProvincialAmount(int fieldCode, double value) = 0;
    // 33: appends the module's messages to the cross-form entry.
    virtual void Validate(CStringList& messages, CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch5,
                          CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t691,
                          CTaxData_Form* t1206) = 0;
    // 34: appends messages about the couple.
    virtual void ValidateCouple(CStringList& messages, CProvincialTaxManager* spouse) = 0;
    // 35: false stops the filing.
    virtual bool ConfirmBeforeFiling(CTaxData_Form* t1, CTaxData_Form* sch11) = 0;
    // 36: any of the forms may be null.
    virtual void FillSummaryFormAmounts(CTaxData_Form* summary, CTaxData_Form* t2203, CTaxData_Form* sch5,
                                        CTaxData_Form* sch9) = 0;
    // 37: appends the provincial income thresholds.
    virtual void GetIncomeThresholds(std::vector<double>& thresholds) = 0;
    // 38: true when the provincial non-refundable credits are all used.
    virtual bool IsNonRefTaxCreditAllUsed() = 0;

    // Called once after loading.
    void setDepInfo(_DependantInfoStruct* depInfo) { m_depInfo = depInfo; }
    // Called on every loaded module at the start of a calculation.
    void setTaxFormInfo(CTaxData_Form* t1, CTaxData_Form* sch5)
    {
        m_t1 = t1;
        m_sch5 = sch5;
    }

protected:
    _DependantInfoStruct* m_depInfo = nullptr;  // the couple's, not owned
    CTaxData_Form* m_t1 = nullptr;              // the person's, not owned
    CTaxData_Form* m_sch5 = nullptr;
};

// The one symbol a module exports: a new manager the caller owns, or null.
extern "C" {
typedef CProvincialTaxManager* (*GetTaxManagerFunc)();
}
constexpr const char* kGetTaxManagerSymbol = "GetTaxManager";
