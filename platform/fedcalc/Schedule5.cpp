#include "platform/fedcalc/Schedule5.h"

#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/Schedule1.h"

namespace fedcalc {

namespace {

double BaseLessIncome(Fed base, bool infirm, double netIncome) {
    double amount = fed2019(base);
    if (infirm) amount += fed2019(Fed::CaregiverAdditionForSpouseOrDependant);
    return positiveOrZero(cents(amount - netIncome));
}

double CaregiverAmount(double netIncome) {
    return atMost(positiveOrZero(cents(fed2019(Fed::CaregiverIncomeBase) - netIncome)), Fed::CaregiverAmountMax);
}

}  // namespace

double SpouseAmount30300(double spouseNetIncome, bool spouseInfirm) {
    return BaseLessIncome(Fed::SpouseAmountBase, spouseInfirm, spouseNetIncome);
}

double EligibleDependantAmount30400(double dependantNetIncome, bool dependantInfirm) {
    return BaseLessIncome(Fed::EligibleDependantAmountBase, dependantInfirm, dependantNetIncome);
}

double CaregiverSpouseOrDependant30425(double netIncome, double amountOn30300Or30400) {
    return positiveOrZero(cents(CaregiverAmount(netIncome) - amountOn30300Or30400));
}

double CaregiverOtherInfirmDependant30450(double dependantNetIncome) { return CaregiverAmount(dependantNetIncome); }

double CaregiverInfirmChildren30500(int children) {
    return children > 0 ? cents(children * fed2019(Fed::CaregiverChildAmount)) : 0.0;
}

Schedule5 CalculateSchedule5(const Schedule5Input& in) {
    Schedule5 out;
    if (in.hasSpouse) {
        out.l30300 = SpouseAmount30300(in.spouseNetIncome, in.spouseInfirm);
        if (in.spouseInfirm) out.l30425 = CaregiverSpouseOrDependant30425(in.spouseNetIncome, out.l30300);
    } else if (in.claimsEligibleDependant) {
        // An infirm dependant under 18 gets the $2,230 in line 30400 only;
        // one 18 or older may also give line 30425.
        out.l30400 = EligibleDependantAmount30400(in.dependantNetIncome, in.dependantInfirm);
        if (in.dependantInfirm && in.dependantAge18OrOlder)
            out.l30425 = CaregiverSpouseOrDependant30425(in.dependantNetIncome, out.l30400);
    }
    double others = 0;
    for (double income : in.otherInfirmDependantNetIncomes) others += CaregiverOtherInfirmDependant30450(income);
    out.l30450 = cents(others);
    out.l30500 = CaregiverInfirmChildren30500(in.infirmChildrenUnder18);
    // Part-year residents and bankrupts claim these amounts for their days.
    out.l30300 = ProrateByDays(out.l30300, in.prorationDays, in.daysInYear);
    out.l30400 = ProrateByDays(out.l30400, in.prorationDays, in.daysInYear);
    out.l30425 = ProrateByDays(out.l30425, in.prorationDays, in.daysInYear);
    out.l30450 = ProrateByDays(out.l30450, in.prorationDays, in.daysInYear);
    out.l30500 = ProrateByDays(out.l30500, in.prorationDays, in.daysInYear);
    return out;
}

}  // namespace fedcalc
