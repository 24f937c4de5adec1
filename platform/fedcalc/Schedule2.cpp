#include "platform/fedcalc/Schedule2.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

Schedule2 CalculateSchedule2(const Schedule2Input& in) {
    Schedule2 out;
    out.line6 = cents(positiveOrZero(in.l35200) + positiveOrZero(in.l35300) +
                      atMost(positiveOrZero(in.l35500), Fed::PensionAmountMax) + positiveOrZero(in.l35700) +
                      atMost(positiveOrZero(in.l36000), Fed::TuitionTransferMax));
    out.l35100 = positiveOrZero(cents(in.spouseTaxableIncomeLimit - in.spouseOwnCredits));
    out.l32600 = positiveOrZero(cents(out.line6 - out.l35100));
    return out;
}

}  // namespace fedcalc
