#include "platform/fedcalc/DeductionForms.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

T1M CalculateT1M(const T1MInput& in) {
    T1M out;
    if (in.distanceOldKm > 0 && in.distanceNewKm > 0)
        out.eligible = in.distanceOldKm - in.distanceNewKm >= fed2019(Fed::MovingMinimumDistanceKm);
    if (!out.eligible) return out;
    out.allowable = cents(positiveOrZero(in.expenses - in.reimbursements) + positiveOrZero(in.unusedFromEarlierYears));
    out.l21900 = lesserOf(out.allowable, positiveOrZero(cents(in.incomeAtNewLocation)));
    out.carryForward = cents(out.allowable - out.l21900);
    return out;
}

T1223 CalculateT1223(const T1223Input& in) {
    T1223 out;
    const int months = in.months <= 0 || in.months > 12 ? 12 : in.months;
    const double remuneration = positiveOrZero(in.remuneration);
    out.fixedAmount = lesserOf(fed2019(Fed::ClergyResidenceMax), cents(months * fed2019(Fed::ClergyResidencePerMonth)));
    out.oneThird = times(positiveOrZero(remuneration - in.employmentDeductions), Fed::ClergyRemunerationShare);
    const double rent = positiveOrZero(cents(in.rentOrFairRentalValue - in.otherClaims));
    out.partB = lesserOf(greaterOf(out.fixedAmount, out.oneThird), rent);
    out.l23100 = lesserOf(cents(positiveOrZero(in.providedResidence) + out.partB), remuneration);
    return out;
}

T2222 CalculateT2222(const T2222Input& in) {
    T2222 out;
    if (in.zone != 1 && in.zone != 2) return out;
    const bool zoneA = in.zone == 1;
    const int days = in.days < 0 ? 0 : in.days;
    const int additional = in.additionalDays < 0 ? 0 : (in.additionalDays > days ? days : in.additionalDays);
    const double basic = cents(days * fed2019(zoneA ? Fed::NorthernZoneABasicPerDay : Fed::NorthernZoneBBasicPerDay));
    const double extra =
        cents(additional * fed2019(zoneA ? Fed::NorthernZoneAAdditionalPerDay : Fed::NorthernZoneBAdditionalPerDay));
    out.residencyAmount = positiveOrZero(cents(basic + extra - in.specialWorkSiteBenefits));
    out.netIncomeLimit = times(positiveOrZero(in.l23600), Fed::NorthernResidencyNetIncomeRate);
    out.residencyDeduction = lesserOf(out.residencyAmount, out.netIncomeLimit);
    const double travel = lesserOf(positiveOrZero(in.travelBenefits), positiveOrZero(in.travelCosts));
    out.travelDeduction = zoneA ? cents(travel) : times(travel, Fed::NorthernZoneBTravelShare);
    out.l25500 = cents(out.residencyDeduction + out.travelDeduction);
    return out;
}

double T746Deduction23200(double refundReceived, double unusedContributions, double deductedOrDesignated) {
    return lesserOf(positiveOrZero(cents(refundReceived)), positiveOrZero(cents(unusedContributions - deductedOrDesignated)));
}

}  // namespace fedcalc
