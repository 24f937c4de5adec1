// T2091(IND): the capital gain left after the principal residence exemption
// (field 5), which the calculation adds to Schedule 3.
#include "platform/fedcalc/T2091.h"
#include "platform/forms/FederalForms.h"

int TaxData_T2091::Calculate01() {
    fedcalc::T2091Input in;
    in.proceeds = GetAmount(3);
    in.adjustedCostBase = GetAmount(4);
    in.outlays = GetAmount(6);
    in.yearsDesignated = GetInt(7);
    in.yearsOwned = GetInt(8);
    // Without the years owned entered, they run from the year acquired to 2019.
    if (in.yearsOwned <= 0 && GetInt(2) > 0) in.yearsOwned = 2019 - (GetInt(2) < 1972 ? 1972 : GetInt(2)) + 1;
    const fedcalc::T2091 out = fedcalc::CalculateT2091(in);
    SetAmount(9, out.gain);
    SetAmount(10, out.exemptPortion);
    SetAmount(5, out.capitalGain);
    return 0;
}
