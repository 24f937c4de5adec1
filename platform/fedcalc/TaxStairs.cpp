#include "platform/fedcalc/TaxStairs.h"

#include "platform/fedcalc/Money.h"

using namespace fedcalc;

STRUCT_TAX_STAIRS_JURISDICTION::STRUCT_TAX_STAIRS_JURISDICTION()
    : steps{{0.0, fed2019(Fed::TaxRate1), 0.0},
            {fed2019(Fed::TaxBracket1Top), fed2019(Fed::TaxRate2), fed2019(Fed::TaxOnBracket2Base)},
            {fed2019(Fed::TaxBracket2Top), fed2019(Fed::TaxRate3), fed2019(Fed::TaxOnBracket3Base)},
            {fed2019(Fed::TaxBracket3Top), fed2019(Fed::TaxRate4), fed2019(Fed::TaxOnBracket4Base)},
            {fed2019(Fed::TaxBracket4Top), fed2019(Fed::TaxRate5), fed2019(Fed::TaxOnBracket5Base)}} {}

double STRUCT_TAX_STAIRS_JURISDICTION::TaxOn(double taxableIncome) const {
    if (taxableIncome <= 0 || steps.empty()) return 0.0;
    for (auto s = steps.rbegin(); s != steps.rend(); ++s)
        if (taxableIncome > s->bottom) return cents(cents((taxableIncome - s->bottom) * s->rate) + s->taxBelow);
    return 0.0;
}

double STRUCT_TAX_STAIRS_JURISDICTION::MarginalRate(double taxableIncome) const {
    double rate = steps.empty() ? 0.0 : steps.front().rate;
    for (const Step& s : steps)
        if (taxableIncome >= s.bottom) rate = s.rate;
    return rate;
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSpouseF260S2(double spouseTaxableIncome) const {
    if (steps.size() < 2 || spouseTaxableIncome <= steps[1].bottom) return positiveOrZero(spouseTaxableIncome);
    return cents(TaxOn(spouseTaxableIncome) / steps.front().rate);
}
