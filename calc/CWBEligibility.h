#pragma once
// Whether a person or a family may qualify for the 2019 Canada workers
// benefit. Both tests read one table of 2019 limits (CWBLimits.cpp): the
// working income the benefit starts above and the adjusted net income at
// which it (with the disability supplement, when the person has the
// disability mark) is fully reduced. The caller forms working income and
// adjusted net income from the return; these functions hold the rules.

namespace calc {

// Who the benefit counts. Outside Quebec every household with a spouse or
// an eligible dependant uses the family limits; Quebec's reconfigured
// benefit has a limit for each kind.
enum class CWBHousehold { Single, SpouseNoChild, ChildNoSpouse, SpouseAndChild };

struct CWBLimits {
    double minWorkingIncome = 0;   // the benefit starts above this working income
    double maxAdjustedNet = 0;     // no benefit from this adjusted net income on
};

// The 2019 limits of a province (ENUMTYPE_PROVINCE 1 to 13); zero limits
// for any other value, which nobody passes.
CWBLimits LookupCWBLimits(int province, CWBHousehold household, bool disabilityMark);

CWBHousehold HouseholdOf(bool hasSpouse, bool hasChild);

// One person's figures as the T1 holds them.
struct CWBPerson {
    int age = 0;
    bool immigrant = false;           // became a resident in 2019
    int province = 0;
    int maritalStatus = 5;            // T1MaritalStatus
    bool disabilityMark = false;
    double workingIncome = 0;         // lines 10100, 10400 and self-employment net income
    double adjustedNetIncome = 0;     // line 23600 with the UCCB and RDSP adjustments
    double spouseNetIncome = 0;       // page 1: spouse's line 23600
    double spouseAdjustedNetIncome = 0;  // page 1: spouse's net income with the UCCB adjustments
    int dependants0To18 = 0;          // the couple's dependants aged 0 to 18
};

// A person on a single return: the family's income counts the spouse's
// page-1 amounts. Plain comparisons: working income below the minimum or
// adjusted net income above the maximum disqualify.
bool CheckCWBThresholds(const CWBPerson& person);

// A coupled return: both persons' working incomes and adjusted net incomes
// added, the taxpayer's province, the family limits with the disability
// supplement (the widest the family can have). False when either person
// already has Schedule 6.
bool IsCoupleEligibleForCWB(const CWBPerson& taxpayer, const CWBPerson& spouse, bool eitherHasSchedule6);

// The pre-filing question's own test: working income must exceed the
// minimum and adjusted net income fall short of the maximum, each by at
// least 0.009.
struct CWBQuestionFigures {
    int age = 0;
    bool immigrant = false;
    int province = 0;
    bool disabilityMark = false;
    bool hasSpouse = false;
    int childrenForLine30400 = 0;
    double workingIncome = 0;      // the person's, with tax-exempt and self-employment income
    double adjustedNetIncome = 0;  // the person's
    double spouseNetIncome = 0;    // page 1, added to the working income
    double spouseAdjustedNetIncome = 0;
};
bool IsEligibleForCWB(const CWBQuestionFigures& figures);

}  // namespace calc
