#pragma once
// Schedule 7, RRSP and PRPP Unused Contributions, Transfers, and HBP or LLP
// Activities: the RRSP deduction (line 20800) within the deduction limit,
// the Home Buyers' Plan and Lifelong Learning Plan repayments and the
// shortfall of a required repayment, which is income (line 12900).

namespace fedcalc {

struct Schedule7Input {
    double unusedFromPriorYears = 0;  // unused contributions on last year's notice of assessment
    double l24500 = 0;  // contributions from 2 March 2019 to 2 March 2020
    double l24600 = 0;  // repayment under the Home Buyers' Plan
    double l24620 = 0;  // repayment under the Lifelong Learning Plan
    double l24640 = 0;  // transfers (retiring allowances and the like), deductible outside the limit
    double deductionLimit = 0;  // RRSP/PRPP deduction limit for 2019 (notice of assessment)
    double amountChosen = -1;   // the part the person chooses to deduct; below 0 means as much as allowed
    double hbpRequiredRepayment = 0;  // on the notice of assessment
    double llpRequiredRepayment = 0;
};

struct Schedule7 {
    double availableForDeduction = 0;  // unused + contributions - repayments - transfers
    double maximumDeductible = 0;      // lesser of the available amount and the limit, plus transfers
    double l20800 = 0;                 // RRSP deduction
    double unusedCarriedForward = 0;   // contributions left for later years
    double repaymentShortfallIncome = 0;  // HBP and LLP amounts not repaid, added to line 12900
};

Schedule7 CalculateSchedule7(const Schedule7Input& in);

}  // namespace fedcalc
