// Schedule 5: the spouse amount, the amount for an eligible dependant and the
// Canada caregiver amount for them (lines 30300, 30400 and 30425).
#include "platform/fedcalc/Schedule5.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"

// Infirmity and the day counts are read from the FedInput ids when the
// table has them; without them the person is taken as not infirm and the
// year as whole.
int TaxData_Sch5::Calculate01() {
    fedcalc::Schedule5Input in;
    in.hasSpouse = GetFlag(5) && (GetFlag(4) || GetFlag(1));  // can claim, and has a spouse or claims one
    in.spouseNetIncome = GetAmount(2);
    in.spouseInfirm = FlagOrFallback(*this, FedInput::Sch5SpouseInfirm);
    in.claimsEligibleDependant = !in.hasSpouse && !GetText(6).IsEmpty();
    in.dependantNetIncome = GetAmount(7);
    in.dependantInfirm = FlagOrFallback(*this, FedInput::Sch5DependantInfirm);
    in.dependantAge18OrOlder = FlagOrFallback(*this, FedInput::Sch5DependantAdult);
    in.daysInYear = IntOrFallback(*this, FedInput::Sch5DaysInYear, 365);
    in.prorationDays = IntOrFallback(*this, FedInput::Sch5ProrationDays, in.daysInYear);
    const fedcalc::Schedule5 out = fedcalc::CalculateSchedule5(in);
    SetAmount(30300, out.l30300);
    SetAmount(30400, out.l30400);
    SetAmount(30425, out.l30425);
    return 0;
}
