// Schedule 11: the tuition amount claimed (line 32300), transferred and
// carried forward.
#include <limits>

#include "platform/fedcalc/Schedule11.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"

// The income limit and the credit base the stage works out are read from the
// FedInput ids; without them the whole amount available is claimed.
// Line 32700 is the student's designation as typed: the amount the limit
// allows goes to its own field (60), so a pass that allows less (an earlier
// pass of the recalculation, before the credits are known, or a return whose
// income or tuition is not entered yet) never overwrites what was designated.
int TaxData_Sch11::Calculate01() {
    fedcalc::Schedule11Input in;
    in.carriedForwardFromPriorYears = GetAmount(1);
    in.currentYearTuition = GetAmount(32000);
    in.incomeLimit = AmountOrFallback(*this, FedInput::Sch11IncomeLimit, std::numeric_limits<double>::max() / 4);
    in.otherCredits = AmountOrFallback(*this, FedInput::Sch11CreditBase);
    in.transferDesignated = GetAmount(32700);
    const fedcalc::Schedule11 out = fedcalc::CalculateSchedule11(in);
    SetAmount(32300, out.l32300);
    SetAmount(kTransferAllowed, out.transferred);
    SetAmount(59140, out.carriedForward);
    return 0;
}

double TaxData_Sch11::getF59140() { return GetAmount(59140); }
