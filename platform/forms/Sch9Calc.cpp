// Schedule 9: donations and gifts (the credit of line 34900).
#include <limits>

#include "platform/fedcalc/Schedule9.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"

// Net and taxable income come from the FedInput ids; without them no
// income limit applies and nothing is credited at the 33% rate.
int TaxData_Sch9::Calculate01() {
    fedcalc::Schedule9Input in;
    // The slips' donations join those entered, less what the spouse claims,
    // plus what the couple's optimiser moved here (negative: moved away),
    // plus what the tax planner tries.
    in.giftsThisYear = std::max(0.0, GetAmount(1) + AmountOrFallback(*this, FedInput::Sch9SlipDonations) -
                                         GetAmount(2) + GetAmount(3) + GetAmount(4));
    in.culturalEcologicalGifts = GetAmount(34200) + GetAmount(34210);
    in.netIncome = AmountOrFallback(*this, FedInput::Sch9NetIncome, std::numeric_limits<double>::max() / 4);
    in.taxableIncome = AmountOrFallback(*this, FedInput::Sch9TaxableIncome);
    const fedcalc::Schedule9 out = fedcalc::CalculateSchedule9(in);
    SetAmount(34000, out.eligibleAmount);
    SetAmount(34500, out.l34900);
    return 0;
}
