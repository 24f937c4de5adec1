#pragma once
// Schedule 10 for residents of Quebec: the provincial parental insurance
// plan (PPIP) premiums on self-employment income. The self-employed rate
// (0.934%) applies to the net self-employment income up to what is left of
// the maximum insurable earnings once the employment earnings that already
// paid the employee premium (line 31205 at 0.526%) are taken off. Of that
// premium the employee's part (0.526%) is a credit (line 31215) and the rest
// a deduction (line 22300): 55,000 of business income gives 513.70, split
// 289.30 and 224.40.
//
// The PPIP payable on employment income (line 31210) is not worked out here.

namespace fedcalc {

struct Schedule10Input {
    double netSelfEmploymentIncome = 0;  // lines 13500 to 14300 together, never below 0
    double l31205 = 0;                   // PPIP premiums paid through employment (T4 box 55)
};

struct Schedule10 {
    double insuredByEmployment = 0;  // employment earnings the premiums of line 31205 were paid on
    double earningsSubject = 0;      // self-employment income the premium is paid on
    double premium = 0;              // at the self-employed rate
    double l22300 = 0;               // deduction: the premium less the credit part
    double l31215 = 0;               // credit: the employee's part
};

Schedule10 CalculateSchedule10(const Schedule10Input& in);

}  // namespace fedcalc
