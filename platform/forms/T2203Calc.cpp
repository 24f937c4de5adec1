// T2203: taxes for multiple jurisdictions. Part 1 allocates income and
// taxable income to every jurisdiction; the federal part gives the Quebec
// abatement on the Quebec percentage (platform/fedcalc/T2203.h).
#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/T2203.h"
#include "platform/forms/FederalForms.h"

namespace {

constexpr DWORD kNetIncome = 1, kBusinessIncome = 2, kFederalTax = 3, kSplitTax = 4, kResult = 5, kLine440 = 6,
                kIncomeEarned = 61, kPercentage = 62, kTaxableAllocated = 63, kTaxableIncome = 64,
                kBusinessOutside = 65, kIncomeOutside = 66, kPercentageOutside = 67, kSurtaxOutside = 68;

int Rows(const CFieldForm& form, DWORD id) {
    const int index = form.GetFieldTable().IndexOfId(id);
    return index < 0 ? 0 : form.GetFieldTable().At(static_cast<size_t>(index)).rows;
}

}  // namespace

// Part 1 with the amounts the stages have put in (net income, taxable
// income, the business income of each jurisdiction) and the federal part.
static fedcalc::T2203 CalculateAll(TaxData_T2203& form) {
    fedcalc::T2203Input in;
    in.netIncome = form.GetAmount(kNetIncome);
    in.taxableIncome = form.GetAmount(kTaxableIncome);
    in.residence = form.getMainTaxProvince();
    const int rows = std::min(Rows(form, kBusinessIncome), fedcalc::kT2203Jurisdictions);
    for (int j = 1; j < rows; ++j) in.businessIncome[static_cast<size_t>(j)] = form.GetAmount(kBusinessIncome, j);
    in.federalTax = form.GetAmount(kFederalTax);
    in.basicFederalTax = form.GetAmount(kFederalTax);
    in.businessIncomeOutsideCanada = form.GetAmount(kBusinessOutside);
    const fedcalc::T2203 out = fedcalc::CalculateT2203(in);
    form.SetAmount(kIncomeOutside, out.incomeOutsideCanada);
    form.SetAmount(kPercentageOutside, out.percentageOutsideCanada * 100.0);
    form.SetAmount(kSurtaxOutside, out.surtaxOutsideCanada);
    for (int j = 1; j < fedcalc::kT2203Jurisdictions; ++j) {
        const auto row = static_cast<size_t>(j);
        form.SetAmount(kIncomeEarned, out.incomeEarned[row], j);
        form.SetAmount(kPercentage, out.percentage[row] * 100.0, j);
        form.SetAmount(kTaxableAllocated, out.taxableIncome[row], j);
    }
    return out;
}

int TaxData_T2203::Calculate01() {
    CalculateAll(*this);
    return 0;
}

int TaxData_T2203::CalculatePage2() {
    const fedcalc::T2203 out = CalculateAll(*this);
    SetAmount(kResult, out.federalTax);
    SetAmount(kLine440, out.l44000);
    return 0;
}

void TaxData_T2203::resetBusiIncFromAllProvs() { ClearField(kBusinessIncome); }

// Business income by province: one row per province number.
void TaxData_T2203::addBusiInc(int province, double amount) {
    if (province < 0 || province >= Rows(*this, kBusinessIncome)) return;
    AddAmount(kBusinessIncome, amount, province);
}

bool TaxData_T2203::isProvActiveByBusiInc(int province) const {
    if (province < 0 || province >= Rows(*this, kBusinessIncome)) return false;
    return fedcalc::isPresent(GetAmount(kBusinessIncome, province));
}
