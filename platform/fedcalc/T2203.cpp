#include "platform/fedcalc/T2203.h"

#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/Schedule1.h"

namespace fedcalc {

T2203 CalculateT2203(const T2203Input& in) {
    T2203 out;
    out.multipleJurisdictions = in.jurisdictions > 1;
    out.federalTax = cents(in.federalTax);
    if (in.quebec) out.l44000 = QuebecAbatement44000(in.basicFederalTax);
    return out;
}

}  // namespace fedcalc
