// T2209: the federal foreign tax credit of one country.
#include "platform/fedcalc/T2209.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"

namespace {

constexpr DWORD kIncome = 2, kTaxPaid = 3, kAdjusted = 4, kCredit = 5, kSlipIncome = 61, kSlipTax = 62;

}  // namespace

// The non-business income of this form is taken as property income, whose
// tax above 15% is deducted rather than credited.
int TaxData_T2209_2036::Adjust15Percent() {
    SetAmount(kAdjusted, fedcalc::AdjustForeignTax15Percent(GetAmount(kTaxPaid) + GetAmount(kSlipTax),
                                                            GetAmount(kIncome) + GetAmount(kSlipIncome), 0)
                             .creditableTax);
    return 0;
}

// The net income base and basic federal tax come from the FedInput ids the
// stage fills; without them the limit is 0 and so is the credit.
int TaxData_T2209_2036::Calculate01() {
    fedcalc::T2209Input in;
    // The amounts typed for the country and those the slips brought.
    in.nonBusinessTaxPaid = IsFieldEmpty(kAdjusted) ? GetAmount(kTaxPaid) + GetAmount(kSlipTax) : GetAmount(kAdjusted);
    in.netForeignNonBusinessIncome = GetAmount(kIncome) + GetAmount(kSlipIncome);
    in.netIncomeBase = AmountOrFallback(*this, FedInput::T2209NetIncomeBase);
    in.basicFederalTax = AmountOrFallback(*this, FedInput::T2209BasicFederalTax);
    SetAmount(kCredit, fedcalc::CalculateT2209(in).l40500);
    return 0;
}
