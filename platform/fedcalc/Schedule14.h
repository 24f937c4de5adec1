#pragma once
// Schedule 14, Climate Action Incentive: the basic amount of the province of
// residence on 31 December 2019 (Ontario, Manitoba, Saskatchewan, Alberta),
// with the 10% supplement for residents of small and rural communities.
// Line 44900.

namespace fedcalc {

struct Schedule14Input {
    int province = 0;            // 1 AB, 3 MB, 9 ON, 12 SK; any other province gets nothing
    bool hasSpouse = false;      // an eligible spouse or common-law partner
    int qualifiedDependants = 0; // dependants under 19 living with you
    bool ruralSupplement = false;
};

struct Schedule14 {
    bool provinceEligible = false;
    double basicAmount = 0;
    double supplement = 0;
    double l44900 = 0;
};

Schedule14 CalculateSchedule14(const Schedule14Input& in);

}  // namespace fedcalc
