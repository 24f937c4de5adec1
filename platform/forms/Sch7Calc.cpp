// Schedule 7: the RRSP deduction within the deduction limit (line 20800).
#include <algorithm>

#include "platform/fedcalc/Schedule7.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"

// This table's field ids (kept as stored; not the CRA line codes): 24500
// (March to December 2019), 24600 (January to March 2020) and 24620 (PRPP,
// typed) are the contributions, with field 67 (PRPP, from the receipts)
// together CRA line 24500; 24630 and 24650 the HBP
// and LLP repayments, CRA lines 24600 and 24620; 24640 the transfers.
// Contributions to a spousal plan are the contributor's to deduct.
int TaxData_Sch7::Calculate01() {
    fedcalc::Schedule7Input in;
    in.unusedFromPriorYears = GetAmount(1);
    in.deductionLimit = GetAmount(2);
    in.l24500 = GetAmount(24500) + GetAmount(24600) + GetAmount(24620) + GetAmount(67) +
                AmountOrFallback(*this, FedInput::Sch7SpousalMarchDec) + AmountOrFallback(*this, FedInput::Sch7SpousalJanMar);
    in.l24600 = GetAmount(24630);
    in.l24620 = GetAmount(24650);
    in.l24640 = GetAmount(24640);
    in.hbpRequiredRepayment = GetAmount(60);
    in.llpRequiredRepayment = GetAmount(61);
    // Less than the most allowed may be claimed; the rest stays unused for
    // later years.
    if (GetAmount(66) >= 0.009) in.amountChosen = GetAmount(66);
    const fedcalc::Schedule7 out = fedcalc::CalculateSchedule7(in);
    // A deduction the tax planner tries replaces the contributions' one.
    const double plannedMaximum = GetAmount(63);
    const double deduction =
        plannedMaximum >= 0.009 ? std::clamp(GetAmount(64) + GetAmount(65), 0.0, plannedMaximum) : out.l20800;
    SetAmount(24700, deduction);
    SetAmount(62, out.repaymentShortfallIncome);
    return 0;
}
