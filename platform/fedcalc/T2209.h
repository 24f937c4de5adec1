#pragma once
// T2209, Federal Foreign Tax Credits, for one country: the non-business
// income tax paid (property income tax above 15% is deductible instead), the
// credit limited to the basic federal tax in proportion of the foreign income
// to net income, and the business income credit in the same way.

namespace fedcalc {

// The 15% adjustment: non-business tax on property income above 15% of that
// income is not creditable; it is deducted on line 23200.
struct ForeignTax15PercentAdjustment {
    double creditableTax = 0;
    double deductibleExcess = 0;
};
// taxOnOtherIncome is the part of the tax paid that is not on property income.
ForeignTax15PercentAdjustment AdjustForeignTax15Percent(double taxPaid, double propertyIncome, double taxOnOtherIncome);

struct T2209Input {
    double nonBusinessTaxPaid = 0;      // creditable, after the 15% adjustment
    double netForeignNonBusinessIncome = 0;
    double businessTaxPaid = 0;
    double netForeignBusinessIncome = 0;
    double netIncomeBase = 0;      // line 23600 plus split income less lines 24900 to 25400 and similar
    double basicFederalTax = 0;    // line 42900 plus the dividend tax credit and similar, as the form says
};

struct T2209 {
    double nonBusinessLimit = 0;   // foreign non-business income / net income base x basic federal tax
    double nonBusinessCredit = 0;  // lesser of the tax paid and the limit
    double businessLimit = 0;
    double businessCredit = 0;
    double l40500 = 0;             // federal foreign tax credit
};

T2209 CalculateT2209(const T2209Input& in);

}  // namespace fedcalc
