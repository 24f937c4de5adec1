#pragma once
// Stages 2 to 6 of one person's calculation: total, net and taxable
// income (2), the day counts and the credit schedules (3), federal tax (4),
// provincial tax, the balance and the identification data of the filed
// forms (5), the minimum-tax markers and the removal of forms the return no
// longer uses (6). The frame (CStagedCalculation) works out the T1 and the
// day counts and hands them over for the running stage.
//
// Every "increased by" step starts from a value that an earlier step of the
// same stage set, so a second recalculation pass gives the same figures.

#include <vector>

#include "calc/CalcEnvironment.h"
#include "calc/CalcPerson.h"
#include "calc/FormMethodCalls.h"
#include "calc/KeptSlipTotals.h"
#include "calc/PersonCalcSupport.h"
#include "platform/forms/FormCast.h"

class TaxData_T1New;
class TaxData_T691New;

// What the frame computed for the running stage.
struct StageDays {
    int daysInYear = 365;
    int bankruptDays = 365;
    int residentDays = 365;
};

class CLaterStages {
public:
    // `kept`: the slip totals stage 1 kept for stage 2 (none: stage 2
    // builds them).
    CLaterStages(CalcPerson& person, FormMethodCalls& calls, CalcEnvironment& env, TaxData_T1New& t1,
                 StageDays days, KeptSlipTotals* kept = nullptr);

    // Runs stage 2 to 6; the number of forms removed (stage 6) or added
    // (stage 4: the T691 when minimum tax applies), else 0.
    int Run(int stage, bool isSpouse);

    void Stage2();
    void Stage3();
    // isSpouse: the spouse's return of a couple (which dependants' disability
    // amounts it claims on line 31800).
    void Stage4(bool isSpouse = false);
    void Stage5(bool isSpouse);
    int Stage6();

private:
    // Stage 2 in its parts.
    void SlipTotals(STRUCT_SLIPS_TOTAL& totals);
    void RRSPAndDisabilitySupports();
    void MovingAndExplorationExpenses();
    void EmploymentExpenses();
    void EmploymentInsuranceOnSelfEmployment();
    void CPPContributions(const STRUCT_SLIPS_TOTAL& totals);
    void ParentalInsuranceOnSelfEmployment();
    void SplitIncomeAndForeignPlans();
    void ChildCareAndNetIncome();
    void TaxableIncomeDeductions();

    // Stage 4 in its parts.
    void SpouseTransferAndDonations();
    void NonResidentScheduleB(double schCAmount);
    void MinimumTaxFirstPart();
    void FillMinimumTaxPart1(TaxData_T691New& t691);
    void InvestmentTaxCreditAndMinimumTax();
    void CanadaWorkersBenefitInputs();
    void DisabilityTransferFromDependants(bool isSpouse);

    // Stage 5 in its parts.
    void LossCarryback();
    void IdentificationForms();
    void ElectronicFilingInformation();

    template <class T>
    T* Find(int type);
    // Runs a form's method through the recorder.
    template <class T, class F>
    void Run(T* form, const char* method, F body);

    CalcPerson& m_person;
    FormMethodCalls& m_calls;
    CalcEnvironment& m_env;
    PersonCalcSupport m_support;
    TaxData_T1New& m_t1;
    StageDays m_days;
    KeptSlipTotals* m_kept;
    int m_formsAdded = 0;
};

template <class T>
T* CLaterStages::Find(int type) {
    return FormCast<T>(m_person.GetForm(type, false));
}

template <class T, class F>
void CLaterStages::Run(T* form, const char* method, F body) {
    m_calls.Run(form, method, [&] { body(*form); });
}

// The name the T1-ADJ shows: "last, first".
CString T1ADJName(const TaxData_T1New& t1);

// Stage 6: Schedule 14 of province 4 and the CPP form the choice does not
// use are removed; the count of forms removed (0 to 2).
int RemoveUnneededForms(CalcPerson& person);

// The section 216 return (province 15): each rental statement, then the
// T1159 with their totals.
void CalculateSection216Return(CalcPerson& person, FormMethodCalls& calls);

// The income thresholds the couple's optimiser reads: the T1's federal ones,
// then those of the person's first provincial module. Appends, never clears.
void GetIncomeThresholds(CalcPerson& person, std::vector<double>& thresholds);

// Contributory months for CPP in 2019: between 18 and 70, less the excluded
// months, to the month of death, from the month after the 18th birthday and
// to the month of the 70th. `ignored` is the greatest month count of the
// T4A(P) slips, which the count does not use.
int GetCPPMonths(const TaxData_T1New& t1, int ignored, int excludedMonths);
// The same with only the lower age bound and neither the age-70 rule nor
// the clamp to 0 to 12.
int GetCPPMonthsFromAge18(const TaxData_T1New& t1, int ignored, int excludedMonths);
