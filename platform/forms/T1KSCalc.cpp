// The summary form's own totals.
#include "platform/fedcalc/TaxStairs.h"
#include "platform/forms/FederalForms.h"

// The federal marginal rate (per cent) on the next dollar of taxable income,
// in the summary's field named MarginalRate. The provincial modules add their
// part when they fill the summary.
int TaxData_T1KSNew::Calculate01() {
    static const STRUCT_TAX_STAIRS_JURISDICTION federal;
    const int marginal = GetFieldTable().IndexOfName("MarginalRate");
    if (marginal < 0 || !HasLine(26000)) return 0;
    SetAmount(GetFieldTable().At(static_cast<size_t>(marginal)).id, federal.MarginalRate(GetLineAmount(26000)) * 100.0);
    return 0;
}
