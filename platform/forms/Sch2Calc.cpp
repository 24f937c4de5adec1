// Schedule 2: amounts transferred from the spouse (line 32600 of the T1).
#include "platform/fedcalc/Schedule2.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"

// The stage has put the spouse's amounts and the spouse's taxable-income
// limit (line 7) into the schedule. Line 8, the spouse's own credits, is read
// from FedInput::Sch2SpouseOwnCredits; without it none are counted, which
// gives the smallest transfer the spouse's taxable income allows.
int TaxData_Sch2::Calculate01() {
    if (!GetFlag(4)) {  // the transfer cannot be claimed
        SetAmount(36100, 0.0);
        return 0;
    }
    fedcalc::Schedule2Input in;
    in.l35200 = GetFlag(2) ? GetAmount(35200) : 0.0;  // the age amount, spouse 65 or older
    in.l35500 = GetAmount(35500);
    in.l35700 = GetAmount(35700);
    in.l36000 = GetAmount(36000);
    in.spouseTaxableIncomeLimit = GetAmount(1);
    in.spouseOwnCredits = AmountOrFallback(*this, FedInput::Sch2SpouseOwnCredits);
    SetAmount(36100, fedcalc::CalculateSchedule2(in).l32600);
    return 0;
}
