// Schedule 4: investment income (lines 12000 and 12100 of the T1).
#include "platform/fedcalc/Schedule4.h"
#include "platform/forms/FederalForms.h"

// The slip totals the stage posts are the taxable amounts of the dividends
// (the slips' taxable boxes), so they are added as they are.
int TaxData_Sch4::Calculate01() {
    fedcalc::Schedule4Input in;
    in.slipEligibleTaxable = GetAmount(1);
    in.slipOtherTaxable = GetAmount(2);
    in.interestAmounts = {GetAmount(3), GetAmount(4), GetAmount(6)};
    const fedcalc::Schedule4 out = fedcalc::CalculateSchedule4(in);
    SetAmount(12000, out.l12000);
    SetAmount(12010, out.l12010);
    SetAmount(12100, out.l12100);
    return 0;
}
