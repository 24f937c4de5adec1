#include "platform/fedcalc/Schedule6.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

namespace {

constexpr int kAlberta = 1;
constexpr int kNunavut = 8;
constexpr int kQuebec = 11;

// Phase in on working income above a base, capped, then phase out on adjusted
// net income above a base.
double PhasedBenefit(double workingIncome, Fed workingBase, Fed maximum, double netIncome, double netBase,
                     double phaseOutRate) {
    const double phasedIn = atMost(times(excessOver(workingIncome, workingBase), Fed::CwbPhaseInRate), maximum);
    const double reduction = cents(positiveOrZero(netIncome - netBase) * phaseOutRate);
    return positiveOrZero(cents(phasedIn - reduction));
}

}  // namespace

Schedule6 CalculateSchedule6(const Schedule6Input& in) {
    Schedule6 out;
    if (in.province == kAlberta || in.province == kQuebec || in.province == kNunavut) {
        out.provinceNotComputed = true;
        return out;
    }
    const bool family = in.hasEligibleSpouse || in.hasEligibleDependant;
    out.familyWorkingIncome = cents(in.workingIncome + (in.hasEligibleSpouse ? in.spouseWorkingIncome : 0.0));
    out.familyAdjustedNetIncome = cents(in.adjustedNetIncome + (in.hasEligibleSpouse ? in.spouseAdjustedNetIncome : 0.0));

    const bool studentWithoutDependant = in.fullTimeStudentOver13Weeks && !in.hasEligibleDependant;
    if (!studentWithoutDependant)
        out.basicAmount = PhasedBenefit(out.familyWorkingIncome, Fed::CwbWorkingIncomeBase,
                                    family ? Fed::CwbMaxFamily : Fed::CwbMaxSingle, out.familyAdjustedNetIncome,
                                    fed2019(family ? Fed::CwbPhaseOutBaseFamily : Fed::CwbPhaseOutBaseSingle),
                                    fed2019(Fed::CwbPhaseOutRate));
    if (in.eligibleForDisabilityAmount) {
        const bool both = in.hasEligibleSpouse && in.spouseEligibleForDisabilityAmount;
        // The supplement phases in on the person's own working income.
        out.disabilitySupplement = PhasedBenefit(
            in.workingIncome, Fed::CwbDisabilityWorkingIncomeBase, Fed::CwbDisabilityMax, out.familyAdjustedNetIncome,
            fed2019(family ? Fed::CwbDisabilityPhaseOutBaseFamily : Fed::CwbDisabilityPhaseOutBaseSingle),
            fed2019(both ? Fed::CwbDisabilityPhaseOutRateBoth : Fed::CwbPhaseOutRate));
    }
    out.l45300 = cents(out.basicAmount + out.disabilitySupplement);
    return out;
}

}  // namespace fedcalc
