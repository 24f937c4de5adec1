#pragma once
// Federal Worksheet, line 45200: the refundable medical expense supplement.
// 25% of the medical expenses (line 33200) and the disability supports
// deduction (line 21500), at most $1,248, less 5% of family net income above
// $27,639, for a resident of 18 or older with $3,645 or more of employment
// and self-employment income.

namespace fedcalc {

struct MedicalSupplementInput {
    bool residentThroughoutYear = true;
    bool age18OrOlder = true;
    double earnedIncome = 0;  // employment income less its deductions, plus net self-employment income (losses left out)
    double l21500 = 0;
    double l33200 = 0;
    double netIncome = 0;        // line 23600
    double spouseNetIncome = 0;  // 0 when separated 90 days or more including 31 December
};

struct MedicalSupplement {
    bool eligible = false;
    double familyNetIncome = 0;
    double l45200 = 0;
};

MedicalSupplement CalculateMedicalSupplement(const MedicalSupplementInput& in);

}  // namespace fedcalc
