#pragma once
// Forms whose arithmetic a common return rarely reaches. Each works out what
// its inputs give; where the CRA form asks for more than the inputs carry,
// the comment says where it stops.

namespace fedcalc {

// T691, Alternative Minimum Tax. The adjusted taxable income (taxable income
// plus the additions on the form's first page: 30% of net capital gains, tax shelter losses,
// the dividend gross-up taken back and the like) is the caller's; this
// applies the $40,000 exemption, the 15% rate and the basic minimum tax
// credit, and compares the result with the regular basic federal tax.
struct T691Input {
    double adjustedTaxableIncome = 0;
    double basicMinimumTaxCredit = 0;  // 15% of the credits the form allows
    double regularBasicFederalTax = 0;  // line 42900 before minimum tax
};
struct T691 {
    double grossMinimumTax = 0;  // 15% x (adjusted taxable income - $40,000)
    double minimumAmount = 0;    // less the basic minimum tax credit (if negative, 0)
    bool applies = false;        // larger than the regular basic federal tax
    double additionalTax = 0;    // minimum amount - regular basic federal tax
};
T691 CalculateT691(const T691Input& in);

// T1206, Tax on Split Income: 33% of split income less the dividend tax
// credit and foreign tax credit that relate to it (line 40424). The disability
// amount of a young person and the other adjustments of the form are not
// carried by these inputs.
struct T1206Input {
    double splitIncome = 0;
    double dividendTaxCreditOnSplitIncome = 0;
    double foreignTaxCreditOnSplitIncome = 0;
};
double SplitIncomeTax40424(const T1206Input& in);

// The credits T1206 takes off the tax on split income: the dividend tax
// credit on the taxable dividends it includes (as line 40425 would give),
// and the foreign tax paid on its foreign income, at most the 33% tax on
// that income.
double SplitIncomeDividendTaxCredit(double eligibleTaxable, double otherTaxable);
double SplitIncomeForeignTaxCredit(double foreignIncome, double foreignTax);

// Schedule 12, Home Accessibility Expenses: the eligible expenses, at most
// $10,000 (line 31285).
double HomeAccessibility31285(double eligibleExpenses);

// Schedule A, Statement of World Income (non-residents): whether the income
// reported in Canada is 90% or more of net world income, which lets the
// non-resident claim every non-refundable credit on Schedule B.
bool NonResidentMeetsIncomeTest(double netIncomeInCanada, double netWorldIncome);

// GST370, Employee and Partner GST/HST Rebate: the GST/HST part of eligible
// expenses (rate / (1 + rate) of what was paid). The capital cost allowance
// part of the form is not carried by these inputs.
double HstRateForProvince(int province);  // 0 where the province has no HST
double Gst370Rebate45700(double expensesWithGst, double expensesWithHst, int province);

// T929, Disability Supports Deduction: the expenses, at most the earned
// income (line 21500).
double DisabilitySupports21500(double expenses, double earnedIncome);

// T1172, Additional Tax on Accumulated Income Payments from RESPs: 20% (12%
// in Quebec) of the payments less the RRSP deduction made for them.
double AccumulatedIncomeTax(double payments, double rrspDeductionForPayments, bool quebec);

// T2038(IND), Investment Tax Credit (Individuals), for 2019: the credit
// available (carried forward, the apprenticeship job creation credit and
// this year's credit on qualified property and qualified expenditures)
// reduces the tax otherwise payable (line 41200); 40% of what is left of
// this year's credit on qualified property and qualified expenditures is
// refunded (line 45400). The rest is carried forward.
struct T2038Input {
    double carriedForwardAndOther = 0;  // credit available from earlier years and other credits
    double apprenticeshipCredit = 0;
    double qualifiedCredit = 0;         // this year's credit on qualified property and qualified expenditures
    double taxOtherwisePayable = 0;     // line 40600
};
struct T2038 {
    double available = 0;
    double l41200 = 0;
    double unused = 0;
    double l45400 = 0;
    double carryForward = 0;  // unused, less the part refunded
};
T2038 CalculateT2038(const T2038Input& in);

}  // namespace fedcalc
