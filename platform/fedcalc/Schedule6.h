#pragma once
// Schedule 6, Canada Workers Benefit: the basic amount (Part C) and the
// disability supplement (Part D).
//
// Alberta, Quebec and Nunavut replace the federal figures with their own
// (reconfigured) ones. This table carries only the federal figures, so for
// those three provinces the result is left at 0 and provinceNotComputed is
// set: the caller must not show 0 as the benefit.

namespace fedcalc {

struct Schedule6Input {
    int province = 0;             // province of residence on 31 December (1 AB, 8 NU, 11 QC)
    bool hasEligibleSpouse = false;
    bool hasEligibleDependant = false;
    double workingIncome = 0;        // Part A: the person's employment and self-employment income (tax-exempt part included if chosen)
    double spouseWorkingIncome = 0;  // the eligible spouse's working income
    double adjustedNetIncome = 0;    // Part B: net income plus UCCB/RDSP repayments less UCCB/RDSP income
    double spouseAdjustedNetIncome = 0;
    bool eligibleForDisabilityAmount = false;        // the person claims line 31600
    bool spouseEligibleForDisabilityAmount = false;  // halves the supplement's phase-out for both
    // Enrolled full time at a designated educational institution for more
    // than 13 weeks in 2019: without an eligible dependant there is no basic
    // amount (the disability supplement is still worked out).
    bool fullTimeStudentOver13Weeks = false;
};

struct Schedule6 {
    bool provinceNotComputed = false;
    double familyWorkingIncome = 0;
    double familyAdjustedNetIncome = 0;
    double basicAmount = 0;
    double disabilitySupplement = 0;
    double l45300 = 0;  // Canada workers benefit
};

Schedule6 CalculateSchedule6(const Schedule6Input& in);

}  // namespace fedcalc
