#pragma once
// T2204, Employee Overpayment of Employment Insurance Premiums: the premium
// required on insurable earnings (line 31200 credit) and the overpayment
// (line 45000). Schedule 13 (self-employed premiums) is here too.

namespace fedcalc {

struct T2204Input {
    bool quebec = false;           // employment in Quebec: the lower rate (the Quebec plan pays parental benefits)
    double insurableEarnings = 0;  // T4 box 24 (box 14 when box 24 is blank)
    double premiumsDeducted = 0;   // T4 boxes 18 and 55's EI part: box 18
};

struct T2204 {
    double premiumRequired = 0;  // rate x insurable earnings up to $53,100; 0 for $2,000 or less
    double l31200 = 0;           // the premiums that count for the credit
    double l45000 = 0;           // overpayment
};

T2204 CalculateT2204(const T2204Input& in);

// Schedule 13, Employment Insurance Premiums on Self-Employment and Other
// Eligible Earnings, for a self-employed person who opted in: premiums on
// self-employment earnings up to what employment left of the maximum.
struct Schedule13Input {
    bool quebec = false;
    double selfEmploymentEarnings = 0;
    double employmentInsurableEarnings = 0;
};
struct Schedule13 {
    double l31217 = 0;  // credit for the premiums
    double l42120 = 0;  // premiums payable
};
Schedule13 CalculateSchedule13(const Schedule13Input& in);

}  // namespace fedcalc
