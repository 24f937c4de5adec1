#pragma once
// What the staged calculation needs of one person's return: its forms,
// slips, notes and wizard data in list order, form lookup with creation,
// removal, the provincial modules and the slip totals. The per-person
// return provides it (PersonCalcAdapter); tests provide a small return of
// real form objects.

#include <type_traits>
#include <vector>

#include "platform/forms/SlipsTotal.h"
#include "platform/forms/CTaxData_Form.h"
#include "platform/provinces/api/ProvincialTaxManager.h"

struct _DependantInfoStruct;

// A call on each form of a list, by reference to the caller's callable (no
// copy of it and no list built for the walk).
class FormVisit {
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FormVisit>>>
    FormVisit(F& f) : m_target(&f), m_call([](void* t, CTaxData_Form* form) { (*static_cast<F*>(t))(form); }) {}
    void operator()(CTaxData_Form* form) const { m_call(m_target, form); }

private:
    void* m_target;
    void (*m_call)(void*, CTaxData_Form*);
};

class CalcPerson {
public:
    virtual ~CalcPerson() = default;

    virtual int GetProvince() const = 0;
    // The single form of the type (null when none or several); created and
    // registered when `create` is true and there is none.
    virtual CTaxData_Form* GetForm(int type, bool create) = 0;
    // Removes a form (with its provincial pair form when asked); nothing
    // when the form is null.
    virtual void RemoveForm(CTaxData_Form* form, bool withPair) = 0;
    virtual std::vector<CTaxData_Form*> Forms() = 0;
    virtual std::vector<CTaxData_Form*> FormsOfType(int type) = 0;
    // Each form in list order, without a list made for it; the visit adds
    // and removes no form.
    virtual void VisitForms(FormVisit visit) {
        for (CTaxData_Form* form : Forms()) visit(form);
    }
    template <class F>
    void ForEachForm(F&& f) {
        VisitForms(FormVisit(f));
    }
    virtual std::vector<CTaxData_Form*> Slips() = 0;
    virtual std::vector<CTaxData_Form*> SlipsOfType(int type) = 0;
    // Each slip of the type in list order, without a list made for it; the
    // visit adds and removes no slip.
    virtual void VisitSlipsOfType(int type, FormVisit visit) {
        for (CTaxData_Form* slip : SlipsOfType(type)) visit(slip);
    }
    template <class F>
    void ForEachSlipOfType(int type, F&& f) {
        VisitSlipsOfType(type, FormVisit(f));
    }
    virtual std::vector<CTaxData_Form*> Notes() = 0;
    virtual std::vector<CTaxData_Form*> WizardData() = 0;
    virtual _DependantInfoStruct* GetDepInfo() = 0;

    // Builds the slip totals on a fresh record (the totalling may create
    // forms; their types are appended to createdForms).
    virtual void CalculateSlipTotals(STRUCT_SLIPS_TOTAL& totals, std::vector<int>& createdForms) = 0;
    // Pushes changed wizard data into the forms.
    virtual void WizardDataToForms(int changedType) = 0;
    // The section 216 return's own calculation.
    virtual void CalculateNonResident(bool wizardDataChanged, int changedType) = 0;

    // The provincial modules.
    virtual void ProvincesSetTaxFormInfo(CTaxData_Form* t1, CTaxData_Form* sch5) = 0;
    virtual void ProvincesStartCalculation(bool wizardDataChanged, int changedType, CTaxData_Form* t1) = 0;
    virtual int ProvincesGetPairFormType(int formType) = 0;
    virtual bool ProvincesIsNonRefTaxCreditAllUsed() = 0;

    // The provincial steps of stages 4 and 5 (the stage fills one request
    // with the forms the step may read; absent forms are null), the wizard
    // data refreshed from the forms and the provincial income thresholds;
    // nothing by default.
    virtual void ProvincesCalculateAfterLine440(CTaxData_Form* t1) {}
    virtual void ProvincesCalculateAfterFederalTax(const ProvincialCalcRequest& request) {}
    virtual void ProvincesCalculatePart1(const ProvincialCalcRequest& request) {}
    virtual void ProvincesBeforeFormCalculate(int formType, CTaxData_Form* form) {}
    virtual void ProvincesAfterFormCalculate(int formType, CTaxData_Form* form) {}
    virtual void ProvincesCalculatePart2(CTaxData_Form* t1, CTaxData_Form* t2203, CTaxData_Form* sch5,
                                         std::vector<CTaxData_Form*>& t2209s) {}
    virtual void ProvincesGetIncomeThresholds(std::vector<double>& thresholds) {}
    virtual void FormsToWizardData(bool isSpouse) {}
    // The wizard-data types typed on since their last refresh from the
    // forms (their own recalculation request still to come); none by default.
    virtual std::vector<int> EditedWizardDataTypes() { return {}; }
    // The requests the person's T183 page made; the T183 carries the count.
    virtual int T183RequestCount() const { return 0; }
};
