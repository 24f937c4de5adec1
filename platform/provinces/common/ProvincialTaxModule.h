#pragma once
// What every provincial module does, given its province's row and figures:
// its forms (the 428, the tuition and transfer pair forms and the
// province's other forms), its wizard data, its income thresholds and its
// 2019 tax, which it adds into line 42800 of the T1 of a resident of its
// province. A module adds only its figures and the exported GetTaxManager.
//
// The module keeps a list of the forms it made so that the calculation can
// fill its tax form and read its tuition and transfer forms; the person
// tells it of every form it deletes (DeleteForm) before deleting it.

#include <memory>
#include <set>

#include "platform/forms/CFieldForm.h"
#include "platform/provinces/api/ProvincialTaxManager.h"
#include "platform/provinces/common/ProvinceTable.h"
#include "platform/provinces/common/ProvincialSchedules.h"
#include "platform/provinces/common/ProvincialTaxCalculator.h"

constexpr int kProvincialWizardType = 6;

class ProvincialTaxModule : public CProvincialTaxManager {
public:
    ProvincialTaxModule(const ProvinceTableRow& province, ProvincialFigures figures);
    ~ProvincialTaxModule() override;

    int GetProvince() const override { return m_province.province; }
    void InitFromT1(CTaxData_Form* t1, CTaxData_Form* sch5) override;
    void FormRequest(int formType, _DependantInfoStruct* depInfo) override;
    void T1Request(int code, CTaxData_Form* t1) override;
    CTaxData_Form* CreateForm(int formType, bool addToList) override;
    bool DeleteForm(CTaxData_Form* form, bool withPair) override;
    TVisualObject* CreateFormPage(int formType, TVisualFramework* framework, int* pageId,
                                  CCreateContext* context) override;
    int GetPairFormType(int formType) override;
    CTaxData_Form* CreateWizardData() override;
    bool FreeAllData() override;
    TVisualObject* CreateWizardPage(TVisualFramework* framework, int* pageId, CCreateContext* context) override;
    void WizardDataToForms() override;
    void FormsToWizardData() override;
    void CalculateAfterLine440(CTaxData_Form* t1) override;
    void CalculateProvincialPart2(CTaxData_Form* t1, CTaxData_Form* t2203, CTaxData_Form* sch5,
                                  ProvincialForeignTaxForms& t2209s) override;
    void StartCalculation(bool wizardDataChanged, int changedType, CTaxData_Form* t1) override;
    void CalculateAfterFederalTax(const ProvincialCalcRequest& request) override;
    void CalculateProvincialPart1(const ProvincialCalcRequest& request) override;
    void BeforeFormCalculate(int formType, CTaxData_Form* form) override;
    void AfterFormCalculate(int formType, CTaxData_Form* form) override;
    void UpdateSummaryForm(bool eligible, CTaxData_Form* t1, CTaxData_Form* summary) override;
    void ExchangeWithSpouseStage2(CProvincialTaxManager* spouse) override;
    void ExchangeWithSpouseStage4(CProvincialTaxManager* spouse) override;
    void ExchangeWithSpouseStage5(CProvincialTaxManager* spouse) override;
    int IsNetfileBlocked() override;
    bool GetProvincialAmount(int fieldCode, double* value) override;
    void SetProvincialAmount(int fieldCode, double value) override;
    void Validate(CStringList& messages, CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch5,
                  CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t691, CTaxData_Form* t1206) override;
    void ValidateCouple(CStringList& messages, CProvincialTaxManager* spouse) override;
    bool ConfirmBeforeFiling(CTaxData_Form* t1, CTaxData_Form* sch11) override;
    void FillSummaryFormAmounts(CTaxData_Form* summary, CTaxData_Form* t2203, CTaxData_Form* sch5,
                                CTaxData_Form* sch9) override;
    void GetIncomeThresholds(std::vector<double>& thresholds) override;
    bool IsNonRefTaxCreditAllUsed() override;

private:
    CFieldForm* FindOwnForm(int formType) const;
    bool IsResidentT1(CTaxData_Form* t1) const;
    double UpdateTuitionClaim() const;
    void ClaimTuitionAndSpouseTransfer();
    double SpouseTransferOnForm(CFieldForm& transfer) const;
    bool ReceiveFromSpouse(int fieldCode, double value);
    bool GetScheduleAmount(int fieldCode, double* value) const;
    void ReadT1(const CFieldForm& t1, CTaxData_Form* sch9);
    void ReadForeignTax(const ProvincialForeignTaxForms* t2209s);
    void FillTaxForm() const;
    void FillCreditsForm() const;
    ProvincialCreditsInput ReadCreditsInputs(const CFieldForm& t1) const;
    void ValidateLeftOut(CStringList& messages, const CFieldForm& t1, const CFieldForm* t691, bool hasSpouse) const;
    double AnswerCreditsOnForm() const;
    void ValidateCreditsForm(CStringList& messages, const CFieldForm& t1, const CFieldForm& credits,
                             bool hasSpouse) const;
    bool SetInputAmount(int fieldCode, double value);
    bool GetInputAmount(int fieldCode, double* value) const;
    // The amount a couple claims once for the family (ProvincialFamilyClaim.cpp).
    bool HasFamilyAmount() const;
    bool FamilyClaimLeftToSpouse() const;
    bool ClaimsFamilyAmount() const;
    double FamilyClaimWeight() const;
    void ApplyFamilyClaim();
    void FillFamilyClaim(CFieldForm& taxForm) const;
    bool GetFamilyClaimAmount(int fieldCode, double* value) const;
    bool SetFamilyClaimAmount(int fieldCode, double value);
    void ValidateFamilyClaim(CStringList& messages, CProvincialTaxManager& spouse) const;
    void ValidateFamilyAnswers(CStringList& messages, bool hasSpouse) const;

    const ProvinceTableRow& m_province;
    std::unique_ptr<const FigureIndex> m_figureIndex;  // what m_figures looks its rows up in
    ProvincialFigures m_figures;
    ProvincialTaxInput m_input;
    ProvincialTaxResult m_result;
    // The tax last worked out and the input it came from: the second pass
    // of a recalculation, or a return whose provincial input an edit left
    // alone, reads it back instead of working it out again.
    ProvincialTaxResult TaxOfInput();
    ProvincialTaxInput m_taxedInput;
    ProvincialTaxResult m_taxedResult;
    bool m_taxed = false;
    ProvincialCreditsInput m_creditsInput;
    ProvincialCreditsResult m_credits;
    TuitionClaim m_tuition;
    double m_answerCredits = 0;  // the fixed 479 credits of the preparer's answers
    double m_spouseLivingCostBasic = -1;  // from the spouse's module; -1 unknown
    static constexpr int kNeitherClaims = 2;
    int m_familyClaimant = -1;  // the couple's decision: 1 this return claims, 0 the spouse's, 2 neither; -1 none
    double m_spouseUnusedReduction = -1;  // the spouse's unused family reduction from their module; -1 unknown
    double m_tuitionCarryForward = 0;
    CFieldForm* m_wizardData = nullptr;     // owned
    std::set<CTaxData_Form*> m_forms;       // made here, owned by the person
};
