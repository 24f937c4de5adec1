// Schedule 14: the climate action incentive (line 44900).
#include "platform/fedcalc/Schedule14.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"

// The spouse flag that the stage sets is read from FedInput::Sch14HasSpouse;
// without it the single amounts apply.
int TaxData_Sch14::Calculate01() {
    fedcalc::Schedule14Input in;
    in.province = getMainTaxProvince();
    in.hasSpouse = FlagOrFallback(*this, FedInput::Sch14HasSpouse);
    in.qualifiedDependants = GetInt(2);
    in.ruralSupplement = GetFlag(1);
    SetAmount(44900, fedcalc::CalculateSchedule14(in).l44900);
    return 0;
}
