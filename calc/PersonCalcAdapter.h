#pragma once
// The per-person return as the staged calculation sees it.

#include "calc/CalcPerson.h"

class CIndividualTaxData2004;
class KeptSlipTotals;
struct STRUCT_SLIPS_TOTAL;

class PersonCalcAdapter : public CalcPerson {
public:
    explicit PersonCalcAdapter(CIndividualTaxData2004& person) : m_person(person) {}

    int GetProvince() const override;
    CTaxData_Form* GetForm(int type, bool create) override;
    void RemoveForm(CTaxData_Form* form, bool withPair) override;
    std::vector<CTaxData_Form*> Forms() override;
    std::vector<CTaxData_Form*> FormsOfType(int type) override;
    void VisitForms(FormVisit visit) override;
    std::vector<CTaxData_Form*> Slips() override;
    std::vector<CTaxData_Form*> SlipsOfType(int type) override;
    void VisitSlipsOfType(int type, FormVisit visit) override;
    std::vector<CTaxData_Form*> Notes() override;
    std::vector<CTaxData_Form*> WizardData() override;
    _DependantInfoStruct* GetDepInfo() override;
    void CalculateSlipTotals(STRUCT_SLIPS_TOTAL& totals, std::vector<int>& createdForms) override;
    void WizardDataToForms(int changedType) override;
    void CalculateNonResident(bool wizardDataChanged, int changedType) override;
    void ProvincesSetTaxFormInfo(CTaxData_Form* t1, CTaxData_Form* sch5) override;
    void ProvincesStartCalculation(bool wizardDataChanged, int changedType, CTaxData_Form* t1) override;
    int ProvincesGetPairFormType(int formType) override;
    bool ProvincesIsNonRefTaxCreditAllUsed() override;
    // Stages 4 and 5 (PersonCalcAdapterStages.cpp).
    void ProvincesCalculateAfterLine440(CTaxData_Form* t1) override;
    void ProvincesCalculateAfterFederalTax(const ProvincialCalcRequest& request) override;
    void ProvincesCalculatePart1(const ProvincialCalcRequest& request) override;
    void ProvincesBeforeFormCalculate(int formType, CTaxData_Form* form) override;
    void ProvincesAfterFormCalculate(int formType, CTaxData_Form* form) override;
    void ProvincesCalculatePart2(CTaxData_Form* t1, CTaxData_Form* t2203, CTaxData_Form* sch5,
                                 std::vector<CTaxData_Form*>& t2209s) override;
    void ProvincesGetIncomeThresholds(std::vector<double>& thresholds) override;
    void FormsToWizardData(bool isSpouse) override;
    int T183RequestCount() const override;
    std::vector<int> EditedWizardDataTypes() override;

private:
    CIndividualTaxData2004& m_person;
};

// One stage of one person's calculation with the installed environment:
// what the recalculation passes call for each person and stage. `kept`
// carries the person's slip totals from stage 1 to stage 2 of a pass.
int CalculatePersonStage(CIndividualTaxData2004& person, bool wizardDataChanged, int changedType, int stage,
                         bool isSpouse, KeptSlipTotals* kept = nullptr);

