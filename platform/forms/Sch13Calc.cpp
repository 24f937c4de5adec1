// Schedule 13: EI premiums on self-employment (lines 31217 and 42120).
#include "platform/fedcalc/T2204.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"

int TaxData_Sch13::Calculate() {
    fedcalc::Schedule13Input in;
    in.quebec = getMainTaxProvince() == 11;
    in.selfEmploymentEarnings = GetAmount(1) + GetAmount(2);
    in.employmentInsurableEarnings = AmountOrFallback(*this, FedInput::Sch13EmploymentInsurable);
    const fedcalc::Schedule13 out = fedcalc::CalculateSchedule13(in);
    SetAmount(31217, out.l31217);
    SetAmount(42120, out.l42120);
    return 0;
}
