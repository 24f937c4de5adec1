// T2204: employee overpayment of EI premiums (line 45000).
#include "platform/fedcalc/T2204.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"

// The premiums the stage passes include the PPIP premiums of box 55; those
// are taken out again when the table carries them (FedInput::T2204Box55).
// Field 6 is the premium that counts for the credit (line 31200).
int TaxData_T2204_New::Calculate() {
    fedcalc::T2204Input in;
    // Employment in Quebec pays the Quebec rate wherever the person lives;
    // when every slip is EI-exempt no premium was required at all.
    in.quebec = getMainTaxProvince() == 11 || FlagOrFallback(*this, FedInput::T2204QuebecEmployment);
    in.insurableEarnings = FlagOrFallback(*this, FedInput::T2204AllExempt) ? 0.0 : GetAmount(4);
    in.premiumsDeducted = GetAmount(5) - AmountOrFallback(*this, FedInput::T2204Box55);
    const fedcalc::T2204 out = fedcalc::CalculateT2204(in);
    SetAmount(6, out.l31200);
    SetAmount(45000, out.l45000);
    return 0;
}
