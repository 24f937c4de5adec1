#pragma once
// Schedule 5, Amounts for Spouse or Common-Law Partner and Dependants:
// lines 30300, 30400, 30425, 30450 and 30500.

#include <vector>

namespace fedcalc {

// Line 30300 (or 30400 for an eligible dependant): $12,069, or $14,299 when
// the person is infirm, less the person's net income (if negative, 0).
double SpouseAmount30300(double spouseNetIncome, bool spouseInfirm);
double EligibleDependantAmount30400(double dependantNetIncome, bool dependantInfirm);

// Line 30425 for an infirm spouse or eligible dependant 18 or older:
// $23,906 less their net income, at most $7,140, less what line 30300 or
// 30400 already claims for them (if negative, 0).
double CaregiverSpouseOrDependant30425(double netIncome, double amountOn30300Or30400);

// Line 30450 for each other infirm dependant 18 or older: $23,906 less the
// dependant's net income, at most $7,140 (if negative, 0).
double CaregiverOtherInfirmDependant30450(double dependantNetIncome);

// Line 30500: $2,230 for each infirm child under 18.
double CaregiverInfirmChildren30500(int children);

struct Schedule5Input {
    bool hasSpouse = false;
    double spouseNetIncome = 0;
    bool spouseInfirm = false;
    bool claimsEligibleDependant = false;  // no spouse claim, a dependant lives with you
    double dependantNetIncome = 0;
    bool dependantInfirm = false;
    bool dependantAge18OrOlder = false;
    std::vector<double> otherInfirmDependantNetIncomes;  // line 30450, each 18 or older
    int infirmChildrenUnder18 = 0;
    int prorationDays = 365;  // days resident or days before bankruptcy
    int daysInYear = 365;
};

struct Schedule5 {
    double l30300 = 0;
    double l30400 = 0;
    double l30425 = 0;
    double l30450 = 0;
    double l30500 = 0;
};

Schedule5 CalculateSchedule5(const Schedule5Input& in);

}  // namespace fedcalc
