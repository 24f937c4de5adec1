#include "platform/fedcalc/Schedule11.h"

#include "platform/fedcalc/Money.h"

namespace fedcalc {

Schedule11 CalculateSchedule11(const Schedule11Input& in) {
    Schedule11 out;
    const double carried = positiveOrZero(in.carriedForwardFromPriorYears);
    const double current = positiveOrZero(in.currentYearTuition);
    out.room = positiveOrZero(cents(in.incomeLimit - in.otherCredits));
    // Amounts carried forward must be claimed first, as far as the room goes.
    out.carryForwardUsed = lesserOf(carried, out.room);
    double currentAllowed = lesserOf(current, positiveOrZero(out.room - out.carryForwardUsed));
    if (in.claimChosen >= 0) currentAllowed = lesserOf(currentAllowed, cents(in.claimChosen));
    out.currentYearUsed = cents(currentAllowed);
    out.l32300 = cents(out.carryForwardUsed + out.currentYearUsed);
    out.transferable = lesserOf(positiveOrZero(fed2019(Fed::TuitionTransferMax) - out.currentYearUsed),
                                positiveOrZero(current - out.currentYearUsed));
    out.transferred = in.transferDesignated < 0 ? out.transferable : lesserOf(cents(in.transferDesignated), out.transferable);
    out.carriedForward = positiveOrZero(cents(carried + current - out.l32300 - out.transferred));
    return out;
}

}  // namespace fedcalc
