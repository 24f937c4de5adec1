// T2203: taxes for multiple jurisdictions. Only one jurisdiction is worked
// out: the federal tax passes through and a Quebec resident gets the
// abatement (see platform/fedcalc/T2203.h).
#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/T2203.h"
#include "platform/forms/FederalForms.h"

namespace {

constexpr DWORD kBusinessIncome = 2, kFederalTax = 3, kSplitTax = 4, kResult = 5, kLine440 = 6;

}  // namespace

int TaxData_T2203::CalculatePage2() {
    fedcalc::T2203Input in;
    in.federalTax = GetAmount(kFederalTax);
    in.basicFederalTax = GetAmount(kFederalTax);
    in.splitIncomeTax = GetAmount(kSplitTax);
    in.quebec = getMainTaxProvince() == 11;
    const fedcalc::T2203 out = fedcalc::CalculateT2203(in);
    SetAmount(kResult, out.federalTax);
    SetAmount(kLine440, out.l44000);
    return 0;
}

void TaxData_T2203::resetBusiIncFromAllProvs() { ClearField(kBusinessIncome); }

void TaxData_T2203::initAmounts() {
    for (DWORD id : {kFederalTax, kSplitTax, kResult, kLine440}) ClearField(id);
}

// Business income by province: one row per province number.
void TaxData_T2203::addBusiInc(int province, double amount) {
    const int rows = GetFieldTable().At(static_cast<size_t>(GetFieldTable().IndexOfId(kBusinessIncome))).rows;
    if (province < 0 || province >= rows) return;
    AddAmount(kBusinessIncome, amount, province);
}

bool TaxData_T2203::isProvActiveByBusiInc(int province) const {
    const int rows = GetFieldTable().At(static_cast<size_t>(GetFieldTable().IndexOfId(kBusinessIncome))).rows;
    if (province < 0 || province >= rows) return false;
    const double v = GetAmount(kBusinessIncome, province);
    return fedcalc::isPresent(v);
}
