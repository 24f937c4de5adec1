#include "platform/fedcalc/Schedule14.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

namespace {

struct CaiFigures {
    int province;
    Fed base;    // single adult or the first adult of a couple
    Fed second;  // the spouse, or a single parent's first child
    Fed child;   // every other child
};

constexpr CaiFigures kProvinces[] = {
    {1, Fed::CaiAlbertaBase, Fed::CaiAlbertaSecond, Fed::CaiAlbertaChild},
    {3, Fed::CaiManitobaBase, Fed::CaiManitobaSecond, Fed::CaiManitobaChild},
    {9, Fed::CaiOntarioBase, Fed::CaiOntarioSecond, Fed::CaiOntarioChild},
    {12, Fed::CaiSaskatchewanBase, Fed::CaiSaskatchewanSecond, Fed::CaiSaskatchewanChild},
};

}  // namespace

Schedule14 CalculateSchedule14(const Schedule14Input& in) {
    Schedule14 out;
    const CaiFigures* figures = nullptr;
    for (const CaiFigures& f : kProvinces)
        if (f.province == in.province) figures = &f;
    if (!figures) return out;
    out.provinceEligible = true;
    double amount = fed2019(figures->base);
    int children = in.qualifiedDependants > 0 ? in.qualifiedDependants : 0;
    if (in.hasSpouse) {
        amount += fed2019(figures->second);
    } else if (children > 0) {
        amount += fed2019(figures->second);
        --children;
    }
    amount += children * fed2019(figures->child);
    out.basicAmount = cents(amount);
    if (in.ruralSupplement) out.supplement = times(out.basicAmount, Fed::CaiRuralSupplementRate);
    out.l44900 = cents(out.basicAmount + out.supplement);
    return out;
}

}  // namespace fedcalc
