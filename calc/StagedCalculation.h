#pragma once
// One person's calculation in seven stages (0 to 6). The recalculation
// passes call CalculateStage once per stage and person; each stage calls
// the form classes' calculation methods in a fixed order, copies amounts
// between the person's forms and consults the provincial modules. A stage
// never reads the spouse's return: what it needs of the spouse has been
// copied into the person's own forms between the stages.

#include "calc/CalcEnvironment.h"
#include "calc/CalcPerson.h"
#include "calc/FormMethodCalls.h"
#include "calc/KeptSlipTotals.h"
#include "calc/PersonCalcSupport.h"
#include "platform/forms/SlipTable.h"

class TaxData_T1New;
class TaxData_Sch4;

class CStagedCalculation {
public:
    // `kept`, when given, carries the person's slip totals from stage 1 to
    // stage 2 of a pass (the same holder for every stage of the person).
    CStagedCalculation(CalcPerson& person, FormMethodCalls& calls, CalcEnvironment& env,
                       KeptSlipTotals* kept = nullptr);

    // Runs one stage; the number of forms it created or removed. A section
    // 216 return runs its own calculation for every stage and answers 0;
    // a stage outside 0 to 6 does nothing. Precondition: the person has a
    // T1 (except on a section 216 return).
    int CalculateStage(bool wizardDataChanged, int changedType, int stage, bool isSpouse);

    // Stage 0: the provincial pair forms of Schedules 2 and 11 that are
    // missing are created; their count.
    int AddProvincialTransferForms();
    // Creates the CPP form of a choice (1 Schedule 8, 2 RC381) when the
    // return lacks it; true when it created one.
    bool EnsureCPPForm(int choice);

    // What the frame computed for the running stage.
    int DaysInYear() const { return m_daysInYear; }
    int BankruptDays() const { return m_bankruptDays; }
    int ResidentDays() const { return m_residentDays; }

private:
    int Stage0(bool wizardDataChanged, int changedType);
    int Stage1(bool wizardDataChanged, int changedType);

    // Stage 1 in its parts, in the order they run.
    void NonResidentSchedules();
    void CorrectFormsSlipsAndNotes(const std::vector<CTaxData_Form*>& slips);
    int PostSlipTotals(const STRUCT_SLIPS_TOTAL& totals);
    // Posts every destination of the slip table of that kind.
    void PostSlipDestinations(const STRUCT_SLIPS_TOTAL& totals, SlipPost post);
    // Creates the form when an amount of the slips that brings it is there.
    void BringSlipForm(const STRUCT_SLIPS_TOTAL& totals, int form);
    void PostCPT20Entries();
    int ChooseCPPForm(const STRUCT_SLIPS_TOTAL& totals);
    void ItemiseSchedule4(TaxData_Sch4& sch4);
    void IncomeStatements();
    void RentalStatements();
    double FarmingStatements();
    void BusinessStatements();
    void CapitalGains();
    void InvestmentIncome();
    void SpousalRRSP();

    CalcPerson& m_person;
    FormMethodCalls& m_calls;
    CalcEnvironment& m_env;
    KeptSlipTotals* m_kept;
    PersonCalcSupport m_support;
    TaxData_T1New* m_t1 = nullptr;
    int m_daysInYear = 0;
    int m_bankruptDays = 0;
    int m_residentDays = 0;
};
