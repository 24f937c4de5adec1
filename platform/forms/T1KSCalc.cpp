// The summary form's own totals.
#include "platform/fedcalc/TaxStairs.h"
#include "platform/forms/FederalForms.h"

// Field 1: the federal marginal rate (per cent) on the next dollar of
// taxable income. The provincial modules add their part when they fill the
// summary.
int TaxData_T1KSNew::Calculate01() {
    static const STRUCT_TAX_STAIRS_JURISDICTION federal;
    SetAmount(1, federal.MarginalRate(GetAmount(26000)) * 100.0);
    return 0;
}
