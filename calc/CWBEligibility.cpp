#include "calc/CWBEligibility.h"

#include "calc/CalcAmounts.h"

namespace calc {

namespace {

constexpr int kMinimumAge = 19;  // CWB: 19 or older on 31 December (or living with a spouse or child)

bool TooYoungOrImmigrant(int age, bool immigrant) { return age < kMinimumAge || immigrant; }

bool WithinLimits(double working, double adjustedNet, const CWBLimits& limits) {
    return !(working < limits.minWorkingIncome) && !(adjustedNet > limits.maxAdjustedNet);
}

}  // namespace

CWBHousehold HouseholdOf(bool hasSpouse, bool hasChild) {
    if (hasSpouse)
        return hasChild ? CWBHousehold::SpouseAndChild : CWBHousehold::SpouseNoChild;
    return hasChild ? CWBHousehold::ChildNoSpouse : CWBHousehold::Single;
}

bool CheckCWBThresholds(const CWBPerson& p) {
    if (TooYoungOrImmigrant(p.age, p.immigrant))
        return false;
    double working = p.workingIncome;
    double adjustedNet = p.adjustedNetIncome;
    // Only a count's low byte was ever stored for the dependants 0 to 18.
    const bool hasChild = (p.dependants0To18 & 0xFF) != 0;
    const bool hasSpouse = p.maritalStatus == 0 || p.maritalStatus == 1;
    if (hasSpouse) {
        // The family's income: the spouse's page-1 figures; the spouse's
        // net income stands in for the working income the T1 does not hold.
        working += p.spouseNetIncome;
        adjustedNet += p.spouseAdjustedNetIncome;
    }
    return WithinLimits(working, adjustedNet,
                        LookupCWBLimits(p.province, HouseholdOf(hasSpouse, hasChild), p.disabilityMark));
}

bool IsCoupleEligibleForCWB(const CWBPerson& taxpayer, const CWBPerson& spouse, bool eitherHasSchedule6) {
    if (eitherHasSchedule6)
        return false;
    const double working = taxpayer.workingIncome + spouse.workingIncome;
    const double adjustedNet = taxpayer.adjustedNetIncome + spouse.adjustedNetIncome;
    return WithinLimits(working, adjustedNet, LookupCWBLimits(taxpayer.province, CWBHousehold::SpouseNoChild, true));
}

bool IsEligibleForCWB(const CWBQuestionFigures& f) {
    if (TooYoungOrImmigrant(f.age, f.immigrant))
        return false;
    double working = f.workingIncome;
    double adjustedNet = f.adjustedNetIncome;
    if (f.hasSpouse) {
        working += f.spouseNetIncome;
        adjustedNet += f.spouseAdjustedNetIncome;
    }
    const CWBLimits limits =
        LookupCWBLimits(f.province, HouseholdOf(f.hasSpouse, f.childrenForLine30400 != 0), f.disabilityMark);
    return Exceeds(working, limits.minWorkingIncome) && Exceeds(limits.maxAdjustedNet, adjustedNet);
}

}  // namespace calc
