#include "platform/fedcalc/MedicalSupplement.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

MedicalSupplement CalculateMedicalSupplement(const MedicalSupplementInput& in) {
    MedicalSupplement out;
    out.familyNetIncome = cents(positiveOrZero(in.netIncome) + positiveOrZero(in.spouseNetIncome));
    out.eligible = in.residentThroughoutYear && in.age18OrOlder && in.earnedIncome >= fed2019(Fed::RmesMinEarnedIncome) &&
                   (in.l21500 > 0 || in.l33200 > 0);
    if (!out.eligible) return out;
    const double supplement = atMost(times(positiveOrZero(in.l21500) + positiveOrZero(in.l33200), Fed::RmesRate), Fed::RmesMax);
    const double reduction = times(excessOver(out.familyNetIncome, Fed::RmesIncomeThreshold), Fed::RmesReductionRate);
    out.l45200 = positiveOrZero(cents(supplement - reduction));
    return out;
}

}  // namespace fedcalc
