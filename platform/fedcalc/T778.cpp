#include "platform/fedcalc/T778.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

double ChildCareLimit(ChildCareGroup group) {
    switch (group) {
        case ChildCareGroup::Under7: return fed2019(Fed::ChildCareLimitUnder7);
        case ChildCareGroup::From7To16OrInfirm: return fed2019(Fed::ChildCareLimit7To16);
        case ChildCareGroup::EligibleForDisabilityAmount: return fed2019(Fed::ChildCareLimitDisabled);
    }
    return 0.0;
}

T778 CalculateT778(const T778Input& in) {
    T778 out;
    double paid = 0, limit = 0;
    for (const ChildCareChild& c : in.children) {
        paid += positiveOrZero(c.expensesPaid);
        limit += ChildCareLimit(c.group);
    }
    out.expensesPaid = cents(paid);
    out.limitForChildren = cents(limit);
    out.earnedIncomeLimit = cents(positiveOrZero(in.earnedIncome) * fed2019(Fed::ChildCareEarnedIncomeFraction));
    out.l21400 = lesserOf(lesserOf(out.expensesPaid, out.limitForChildren), out.earnedIncomeLimit);
    return out;
}

}  // namespace fedcalc
