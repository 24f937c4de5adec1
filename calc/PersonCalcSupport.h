#pragma once
// Calculation steps of one person that move amounts between the T1 and
// one other form: CPP and QPP earnings of the T4 slips, the foreign tax
// credit forms, self-employment and earned income, the marital status,
// the Canada workers benefit tests, the pension split, the business income
// by province and the minimum-tax markers. The rules live in the plain
// functions of CalcSupport.h and its neighbours; this class reads the
// forms and writes the results back.

#include <span>
#include <vector>

#include "calc/CWBEligibility.h"
#include "calc/CalcPerson.h"
#include "calc/CalcSupport.h"
#include "calc/FormMethodCalls.h"

class TaxData_T1New;

// Adjusted net income is net income (line 23600) less the UCCB and RDSP
// income (lines 11700 and 12500) plus the UCCB repayment (line 21300): the
// two parts of a person's own return.
double AdjustedNetIncomeDeducted(const TaxData_T1New& t1);
double AdjustedNetIncomeAddedBack(const TaxData_T1New& t1);
// Line 23600 with both parts applied.
double AdjustedNetIncome(const TaxData_T1New& t1);

class PersonCalcSupport {
public:
    explicit PersonCalcSupport(CalcPerson& person, FormMethodCalls& calls = PlainFormMethodCalls())
        : m_person(person), m_calls(calls) {}

    // CPP and QPP pensionable earnings of the T4 slips, read afresh at each
    // call (the list is valid until the next call).
    std::span<const calc::T4PensionableSlip> GetT4PensionableSlips();
    double GetQuebecQPPEarnings(double perSlipCap);
    double GetCPPPensionableEarnings();

    // Foreign tax credit forms (T2209).
    void AdjustForeignTax15Percent();
    void GetForeignTaxForms(std::vector<CTaxData_Form*>& forms);
    // Hands each T2209 its net income base and the federal tax, calculates
    // it and sums the credits into the T1.
    void CalculateForeignTaxCredits();
    // Each T2209's amounts as the provincial foreign tax credit reads them.
    void PrepareProvincialForeignTaxCredits();

    // Positive net incomes of the business, professional, commission,
    // farming and fishing statements, and the partnerships' non-loss income.
    double GetSelfEmploymentNetIncome();
    double GetSelfEmploymentIncomeBeyondT1(double amount);
    double GetChildCareEarnedIncome();
    // The earned income of the child care form beyond the T1's own lines;
    // 0 without a T778.
    double GetChildCareOtherEarnedIncome();
    // T1 first; the provinces are asked only when the T1 has used them all.
    bool IsNonRefTaxCreditAllUsed();

    int GetMaritalStatus();
    void SetMaritalStatus(int status);
    int GetDependantCount0To18();
    bool HasSpouseOrWidowed();

    // Canada workers benefit.
    calc::CWBPerson GetCWBPerson();
    bool CheckCWBThresholds() { return calc::CheckCWBThresholds(GetCWBPerson()); }
    bool IsEligibleForCWB();
    bool HasSchedule6() { return m_person.GetForm(119, false) != nullptr; }

    // Pension split (T1032): the blocks and the T1 amounts before the split
    // is taxed (stage 1) and after (stage 4).
    void PreparePensionSplit();
    void ApplyPensionSplitAmounts();

    // Marks the items the alternative minimum tax looks at: on the T691
    // when the return has one, else on the T1.
    void SetMinimumTaxMarkers();

    // T2203: the business income of each province.
    void AllocateBusinessIncomeByProvince();

private:
    TaxData_T1New* T1();

    CalcPerson& m_person;
    FormMethodCalls& m_calls;
    std::vector<calc::T4PensionableSlip> m_t4Slips;  // GetT4PensionableSlips' list, its room kept
};

// A single return asks the current person's table test; a coupled return
// adds both persons' incomes.
bool IsFamilyEligibleForCWB(PersonCalcSupport& taxpayer, PersonCalcSupport* spouse);
