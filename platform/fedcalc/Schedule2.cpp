#include "platform/fedcalc/Schedule2.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

Schedule2 CalculateSchedule2(const Schedule2Input& in) {
    Schedule2 out;
    out.transferable = cents(positiveOrZero(in.spouseAgeAmount) + positiveOrZero(in.spouseCaregiverChildren) +
                             positiveOrZero(in.spousePensionAmount) + positiveOrZero(in.spouseDisabilityAmount) +
                             atMost(positiveOrZero(in.spouseTuitionTransferred), Fed::TuitionTransferMax));
    out.spouseNeeds =
        positiveOrZero(cents(in.spouseTaxableIncomeLimit - in.spouseOwnCredits - in.spouseDividendCreditBase));
    out.l32600 = positiveOrZero(cents(out.transferable - out.spouseNeeds));
    return out;
}

}  // namespace fedcalc
