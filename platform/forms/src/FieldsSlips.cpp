// Field tables of the slips, in slip-type order. The id of a box field is
// its box number and its line column repeats the box; fields that are not
// boxes (the payer's name, the "other information" rows) have ids below 10
// or from 900 and line 0. The payer's name (id 1) names the slip.
#include "platform/forms/FormTables.h"

using namespace FieldCols;

// T4 Statement of Remuneration Paid (slip type 1)
const FieldTable& FieldsSlipT4() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {10  , "ProvinceOfEmployment",        Txt, 10 , In  , "Province of employment", 1, 1},
        {14  , "EmploymentIncome",            Amt, 14 , In  , "Employment income", 1, 1},
        {16  , "CPPContributions",            Amt, 16 , In  , "Employee's CPP contributions", 1, 1},
        {17  , "QPPContributions",            Amt, 17 , In  , "Employee's QPP contributions", 1, 1},
        {18  , "EIPremiums",                  Amt, 18 , In  , "Employee's EI premiums", 1, 1},
        {20  , "RPPContributions",            Amt, 20 , In  , "RPP contributions", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
        {24  , "EIInsurableEarnings",         Amt, 24 , In  , "EI insurable earnings", 1, 1},
        {26  , "CPPPensionableEarnings",      Amt, 26 , In  , "CPP/QPP pensionable earnings", 1, 1},
        {28  , "ExemptCode",                  Txt, 28 , In  , "Exempt: CPP/QPP, EI, PPIP", 1, 1},
        {29  , "EmploymentCode",              Txt, 29 , In  , "Employment code", 1, 1},
        {44  , "UnionDues",                   Amt, 44 , In  , "Union dues", 1, 1},
        {46  , "CharitableDonations",         Amt, 46 , In  , "Charitable donations", 1, 1},
        {50  , "RPPNumber",                   Txt, 50 , In  , "RPP or DPSP registration number", 1, 1},
        {52  , "PensionAdjustment",           Amt, 52 , In  , "Pension adjustment", 1, 1},
        {55  , "PPIPPremiums",                Amt, 55 , In  , "Employee's PPIP premiums", 1, 1},
        {56  , "PPIPInsurableEarnings",       Amt, 56 , In  , "PPIP insurable earnings", 1, 1},
        {900 , "OtherCode",                   Txt, 0  , In  , "Other information: box code", 1, 2, 6},
        {901 , "OtherAmount",                 Amt, 0  , In  , "Other information: amount", 1, 2, 6},
    };
    return table;
}

// T4A Statement of Pension, Retirement, Annuity, and Other Income (slip type 2)
const FieldTable& FieldsSlipT4A() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {16  , "Pension",                     Amt, 16 , In  , "Pension or superannuation", 1, 1},
        {18  , "LumpSum",                     Amt, 18 , In  , "Lump-sum payments", 1, 1},
        {20  , "SelfEmployedCommissions",     Amt, 20 , In  , "Self-employed commissions", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
        {24  , "Annuities",                   Amt, 24 , In  , "Annuities", 1, 1},
        {28  , "OtherIncome",                 Amt, 28 , In  , "Other income", 1, 1},
        {32  , "RPPContributions",            Amt, 32 , In  , "Registered pension plan contributions (past service)", 1, 1},
        {34  , "PensionAdjustment",           Amt, 34 , In  , "Pension adjustment", 1, 1},
        {40  , "RESPAccumulatedIncome",       Amt, 40 , In  , "RESP accumulated income payments", 1, 1},
        {42  , "RESPEducationalAssistance",   Amt, 42 , In  , "RESP educational assistance payments", 1, 1},
        {48  , "FeesForServices",             Amt, 48 , In  , "Fees for services", 1, 1},
        {900 , "OtherCode",                   Txt, 0  , In  , "Other information: box code", 1, 2, 12},
        {901 , "OtherAmount",                 Amt, 0  , In  , "Other information: amount", 1, 2, 12},
    };
    return table;
}

// T4A(P) Statement of Canada Pension Plan Benefits (slip type 3)
const FieldTable& FieldsSlipT4AP() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {14  , "RetirementBenefit",           Amt, 14 , In  , "Retirement benefit", 1, 1},
        {15  , "SurvivorBenefit",             Amt, 15 , In  , "Survivor benefit", 1, 1},
        {16  , "DisabilityBenefit",           Amt, 16 , In  , "Disability benefit", 1, 1},
        {17  , "ChildBenefit",                Amt, 17 , In  , "Child benefit", 1, 1},
        {18  , "DeathBenefit",                Amt, 18 , In  , "Death benefit", 1, 1},
        {20  , "TaxableBenefits",             Amt, 20 , In  , "Taxable CPP benefits", 1, 1},
        {21  , "Months",                      Int, 21 , In  , "Number of months for disability benefit", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
        {2   , "RetirementMonths",            Int, 0  , In  , "Months of retirement benefit in 2019", 1, 1},
        {3   , "ExcludedMonths",              Int, 0  , In  , "Months excluded from CPP contributions", 1, 1},
    };
    return table;
}

// T4RSP Statement of RRSP Income (slip type 4)
const FieldTable& FieldsSlipT4RSP() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {16  , "AnnuityPayments",             Amt, 16 , In  , "Annuity payments", 1, 1},
        {18  , "RefundOfPremiums",            Amt, 18 , In  , "Refund of premiums", 1, 1},
        {20  , "RefundOfExcess",              Amt, 20 , In  , "Refund of excess contributions", 1, 1},
        {22  , "Withdrawals",                 Amt, 22 , In  , "Withdrawal and commutation payments", 1, 1},
        {24  , "SpousalContributor",          Flg, 24 , In  , "Contributor spouse or common-law partner", 1, 1},
        {25  , "LLPWithdrawal",               Amt, 25 , In  , "LLP withdrawal", 1, 1},
        {26  , "Deregistration",              Amt, 26 , In  , "Amounts deemed received on deregistration", 1, 1},
        {27  , "HBPWithdrawal",               Amt, 27 , In  , "HBP withdrawal", 1, 1},
        {28  , "OtherIncome",                 Amt, 28 , In  , "Other income or deductions", 1, 1},
        {30  , "IncomeTaxDeducted",           Amt, 30 , In  , "Income tax deducted", 1, 1},
        {34  , "DeemedOnDeath",               Amt, 34 , In  , "Amounts deemed received on death", 1, 1},
        {35  , "TransfersOnBreakdown",        Amt, 35 , In  , "Transfers on breakdown of marriage or common-law partnership", 1, 1},
        {36  , "SpouseSIN",                   Txt, 36 , Sin , "Spouse's or common-law partner's social insurance number", 1, 1},
        {40  , "TaxPaidAmount",               Amt, 40 , In  , "Tax-paid amount", 1, 1},
    };
    return table;
}

// T4E Statement of Employment Insurance and Other Benefits (slip type 5)
const FieldTable& FieldsSlipT4E() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {14  , "TotalBenefits",               Amt, 14 , In  , "Total benefits paid", 1, 1},
        {15  , "RegularBenefits",             Amt, 15 , In  , "Regular and other benefits paid", 1, 1},
        {17  , "EmploymentBenefits",          Amt, 17 , In  , "Employment benefits and support measures paid", 1, 1},
        {18  , "TaxExemptBenefits",           Amt, 18 , In  , "Tax-exempt benefits", 1, 1},
        {20  , "TaxableTuitionAssistance",    Amt, 20 , In  , "Taxable tuition assistance", 1, 1},
        {21  , "NonTaxableTuitionAssistance", Amt, 21 , In  , "Non-taxable tuition assistance", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
        {23  , "QuebecTaxDeducted",           Amt, 23 , In  , "Quebec income tax deducted", 1, 1},
        {24  , "NonResidentTax",              Amt, 24 , In  , "Non-resident tax deducted", 1, 1},
        {26  , "RepaymentRate",               Amt, 26 , In  , "Repayment rate", 1, 1},
        {27  , "Overpayment",                 Amt, 27 , In  , "Overpayment of benefits", 1, 1},
        {30  , "BenefitsRepaid",              Amt, 30 , In  , "Benefit repaid", 1, 1},
    };
    return table;
}

// T4A(OAS) Statement of Old Age Security (slip type 6)
const FieldTable& FieldsSlipT4AOAS() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {18  , "TaxablePension",              Amt, 18 , In  , "Taxable pension paid", 1, 1},
        {19  , "GrossPension",                Amt, 19 , In  , "Gross pension paid", 1, 1},
        {20  , "OverpaymentRecovered",        Amt, 20 , In  , "Overpayment recovered", 1, 1},
        {21  , "NetSupplements",              Amt, 21 , In  , "Net supplements paid", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
    };
    return table;
}

// T4RIF Statement of Income From a Registered Retirement Income Fund (slip type 7)
const FieldTable& FieldsSlipT4RIF() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {16  , "TaxableAmounts",              Amt, 16 , In  , "Taxable amounts", 1, 1},
        {18  , "DeemedOnDeath",               Amt, 18 , In  , "Amounts deemed received on death", 1, 1},
        {20  , "Deregistration",              Amt, 20 , In  , "Amounts deemed received on deregistration", 1, 1},
        {22  , "OtherIncome",                 Amt, 22 , In  , "Other income or deductions", 1, 1},
        {24  , "ExcessAmount",                Amt, 24 , In  , "Excess amount", 1, 1},
        {26  , "SpousalContributor",          Flg, 26 , In  , "Spouse or common-law partner contributed", 1, 1},
        {28  , "IncomeTaxDeducted",           Amt, 28 , In  , "Income tax deducted", 1, 1},
        {35  , "TransfersOnBreakdown",        Amt, 35 , In  , "Transfers on breakdown of marriage or common-law partnership", 1, 1},
        {36  , "SpouseSIN",                   Txt, 36 , Sin , "Spouse's or common-law partner's social insurance number", 1, 1},
    };
    return table;
}

// T5 Statement of Investment Income (slip type 8)
const FieldTable& FieldsSlipT5() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {10  , "ActualOtherDividends",        Amt, 10 , In  , "Actual amount of dividends other than eligible dividends", 1, 1},
        {11  , "TaxableOtherDividends",       Amt, 11 , In  , "Taxable amount of dividends other than eligible dividends", 1, 1},
        {12  , "CreditOtherDividends",        Amt, 12 , In  , "Dividend tax credit for dividends other than eligible dividends", 1, 1},
        {13  , "Interest",                    Amt, 13 , In  , "Interest from Canadian sources", 1, 1},
        {14  , "OtherCanadianIncome",         Amt, 14 , In  , "Other income from Canadian sources", 1, 1},
        {15  , "ForeignIncome",               Amt, 15 , In  , "Foreign income", 1, 1},
        {16  , "ForeignTax",                  Amt, 16 , In  , "Foreign tax paid", 1, 1},
        {17  , "Royalties",                   Amt, 17 , In  , "Royalties from Canadian sources", 1, 1},
        {18  , "CapitalGainsDividends",       Amt, 18 , In  , "Capital gains dividends", 1, 1},
        {19  , "AccruedAnnuities",            Amt, 19 , In  , "Accrued income: annuities", 1, 1},
        {24  , "ActualEligibleDividends",     Amt, 24 , In  , "Actual amount of eligible dividends", 1, 1},
        {25  , "TaxableEligibleDividends",    Amt, 25 , In  , "Taxable amount of eligible dividends", 1, 1},
        {26  , "CreditEligibleDividends",     Amt, 26 , In  , "Dividend tax credit for eligible dividends", 1, 1},
    };
    return table;
}

// T3 Statement of Trust Income Allocations and Designations (slip type 9)
const FieldTable& FieldsSlipT3() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {21  , "CapitalGains",                Amt, 21 , In  , "Capital gains", 1, 1},
        {23  , "ActualOtherDividends",        Amt, 23 , In  , "Actual amount of dividends other than eligible dividends", 1, 1},
        {26  , "OtherIncome",                 Amt, 26 , In  , "Other income", 1, 1},
        {30  , "CapitalGainsEligible",        Amt, 30 , In  , "Capital gains eligible for deduction", 1, 1},
        {31  , "QualifyingPension",           Amt, 31 , In  , "Qualifying pension income", 1, 1},
        {32  , "TaxableOtherDividends",       Amt, 32 , In  , "Taxable amount of dividends other than eligible dividends", 1, 1},
        {33  , "ForeignBusinessIncome",       Amt, 33 , In  , "Foreign business income", 1, 1},
        {34  , "ForeignNonBusinessIncome",    Amt, 34 , In  , "Foreign non-business income", 1, 1},
        {35  , "EligibleDeathBenefits",       Amt, 35 , In  , "Eligible death benefits", 1, 1},
        {37  , "SegregatedFundLosses",        Amt, 37 , In  , "Insurance segregated fund capital losses", 1, 1},
        {38  , "PartXII2Credit",              Amt, 38 , In  , "Part XII.2 tax credit", 1, 1},
        {39  , "CreditOtherDividends",        Amt, 39 , In  , "Dividend tax credit for dividends other than eligible dividends", 1, 1},
        {42  , "CostBaseAdjustment",          Amt, 42 , In  , "Amount resulting in cost base adjustment", 1, 1},
        {49  , "ActualEligibleDividends",     Amt, 49 , In  , "Actual amount of eligible dividends", 1, 1},
        {50  , "TaxableEligibleDividends",    Amt, 50 , In  , "Taxable amount of eligible dividends", 1, 1},
        {51  , "CreditEligibleDividends",     Amt, 51 , In  , "Dividend tax credit for eligible dividends", 1, 1},
    };
    return table;
}

// T5003 Statement of Tax Shelter Information (slip type 10)
const FieldTable& FieldsSlipT5003() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {2   , "ShelterNumber",               Txt, 0  , In  , "Tax shelter identification number", 1, 1},
        {3   , "Amount",                      Amt, 0  , In  , "Amount of loss or deduction", 1, 1},
    };
    return table;
}

// T5007 Statement of Benefits (slip type 11)
const FieldTable& FieldsSlipT5007() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {10  , "WorkersCompensation",         Amt, 10 , In  , "Workers' compensation benefits", 1, 1},
        {11  , "SocialAssistance",            Amt, 11 , In  , "Social assistance payments", 1, 1},
    };
    return table;
}

// T5013 Statement of Partnership Income (slip type 13)
const FieldTable& FieldsSlipT5013() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {2   , "PartnershipAccount",          Txt, 1  , In  , "Partnership's account number", 1, 1},
        {107 , "RentalIncome",                Amt, 107, In  , "Gross rental income", 1, 1},
        {116 , "BusinessIncome",              Amt, 116, In  , "Business income (loss)", 1, 1},
        {120 , "ProfessionalIncome",          Amt, 120, In  , "Professional income (loss)", 1, 1},
        {122 , "CommissionIncome",            Amt, 122, In  , "Commission income (loss)", 1, 1},
        {124 , "FarmingIncome",               Amt, 124, In  , "Farming income (loss)", 1, 1},
        {126 , "FishingIncome",               Amt, 126, In  , "Fishing income (loss)", 1, 1},
        {128 , "Interest",                    Amt, 128, In  , "Interest from Canadian sources", 1, 1},
        {151 , "CapitalGains",                Amt, 151, In  , "Capital gains (losses)", 1, 1},
        {900 , "OtherCode",                   Txt, 0  , In  , "Other information: box code", 1, 2, 6},
        {901 , "OtherAmount",                 Amt, 0  , In  , "Other information: amount", 1, 2, 6},
    };
    return table;
}

// T4PS Statement of Employees Profit Sharing Plan Allocations and Payments (slip type 14)
const FieldTable& FieldsSlipT4PS() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {25  , "ActualEligibleDividends",     Amt, 25 , In  , "Actual amount of eligible dividends", 1, 1},
        {26  , "TaxableEligibleDividends",    Amt, 26 , In  , "Taxable amount of eligible dividends", 1, 1},
        {27  , "CreditEligibleDividends",     Amt, 27 , In  , "Dividend tax credit for eligible dividends", 1, 1},
        {30  , "CapitalGains",                Amt, 30 , In  , "Capital gains or losses", 1, 1},
        {31  , "ActualOtherDividends",        Amt, 31 , In  , "Actual amount of dividends other than eligible dividends", 1, 1},
        {32  , "TaxableOtherDividends",       Amt, 32 , In  , "Taxable amount of dividends other than eligible dividends", 1, 1},
        {33  , "CreditOtherDividends",        Amt, 33 , In  , "Dividend tax credit for dividends other than eligible dividends", 1, 1},
        {34  , "OtherEmploymentIncome",       Amt, 34 , In  , "Other employment income", 1, 1},
        {35  , "TotalAllocated",              Amt, 35 , In  , "Total amount allocated", 1, 1},
        {37  , "ForeignNonBusinessIncome",    Amt, 37 , In  , "Foreign non-business income", 1, 1},
        {40  , "ForeignTax",                  Amt, 40 , In  , "Foreign tax paid on non-business income", 1, 1},
        {41  , "EmployeeContributions",       Amt, 41 , In  , "Employee contributions to the profit sharing plan", 1, 1},
    };
    return table;
}

// T4A-RCA Statement of Distributions From a Retirement Compensation Arrangement (RCA) (slip type 15)
const FieldTable& FieldsSlipT4ARCA() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {14  , "Payments",                    Amt, 14 , In  , "Amounts paid from the RCA", 1, 1},
        {16  , "RefundOfContributions",       Amt, 16 , In  , "Refund of contributions", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
    };
    return table;
}

// T5006 Statement of Registered Labour-Sponsored Venture Capital Corporation Class A Shares (slip type 16)
const FieldTable& FieldsSlipT5006() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {10  , "NetCost",                     Amt, 10 , In  , "Net cost of shares", 1, 1},
        {11  , "FederalCredit",               Amt, 11 , In  , "Federal labour-sponsored funds tax credit", 1, 1},
        {12  , "ProvincialCredit",            Amt, 12 , In  , "Provincial tax credit", 1, 1},
    };
    return table;
}

// RC62 Universal Child Care Benefit Statement (slip type 17)
const FieldTable& FieldsSlipRC62() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {10  , "BenefitPaid",                 Amt, 10 , In  , "Amount of UCCB paid", 1, 1},
        {11  , "BenefitRepaid",               Amt, 11 , In  , "Amount of UCCB repaid", 1, 1},
    };
    return table;
}

// RC210 Canada Workers Benefit Advance Payments Statement (slip type 18)
const FieldTable& FieldsSlipRC210() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {10  , "AdvancePayments",             Amt, 10 , In  , "Canada workers benefit advance payments", 1, 1},
    };
    return table;
}

// Manitoba Rent Assist Benefit Statement (slip type 21)
const FieldTable& FieldsSlipMBShelter() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {10  , "BenefitPaid",                 Amt, 10 , In  , "Rent assist benefits paid", 1, 1},
    };
    return table;
}

// PRPP Contribution Receipt (slip type 22)
const FieldTable& FieldsSlipPRPP() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {2   , "ContractNumber",              Txt, 0  , In  , "Contract number", 1, 1},
        {3   , "MemberContributionsMarDec",   Amt, 0  , In  , "Member contributions from March 2 to December 31, 2019", 1, 1},
        {4   , "MemberContributionsJanMar",   Amt, 0  , In  , "Member contributions from January 1 to March 2, 2020", 1, 1},
        {5   , "EmployerContributions",       Amt, 0  , In  , "Employer contributions", 1, 1},
    };
    return table;
}

// T1204 Government Service Contract Payments (slip type 23)
const FieldTable& FieldsSlipT1204() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {82  , "FeesForServices",             Amt, 82 , In  , "Service fees only (not including GST/HST)", 1, 1},
        {84  , "MixedPayments",               Amt, 84 , In  , "Mixed goods and services payments", 1, 1},
    };
    return table;
}

// NR4 Statement of Amounts Paid or Credited to Non-Residents of Canada (slip type 24)
const FieldTable& FieldsSlipNR4() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req , "Employer's or payer's name", 1, 1},
        {14  , "IncomeCode",                  Txt, 14 , In  , "Income code", 1, 1},
        {16  , "GrossIncome",                 Amt, 16 , In  , "Gross income", 1, 1},
        {17  , "TaxWithheld",                 Amt, 17 , In  , "Non-resident tax withheld", 1, 1},
        {18  , "ExemptionCode",               Txt, 18 , In  , "Exemption code", 1, 1},
        {15  , "CurrencyCode",                Txt, 15 , In  , "Currency code", 1, 1},
    };
    return table;
}

// T2202 Tuition and Enrolment Certificate (slip type 25)
const FieldTable& FieldsSlipT2202() {
    static const FieldTable table{
        {1   , "SchoolName",                  Txt, 0  , Req , "Name and address of the educational institution", 1, 1},
        {11  , "ProgramName",                 Txt, 11 , In  , "Name of program or course", 1, 1},
        {19  , "SessionFrom",                 Txt, 19 , In  , "Session periods: from (YY/MM)", 1, 2, 4},
        {20  , "SessionTo",                   Txt, 20 , In  , "Session periods: to (YY/MM)", 1, 2, 4},
        {21  , "SessionPartTimeMonths",       Int, 21 , In  , "Number of months part-time", 1, 2, 4},
        {22  , "SessionFullTimeMonths",       Int, 22 , In  , "Number of months full-time", 1, 2, 4},
        {23  , "SessionTuition",              Amt, 23 , In  , "Eligible tuition fees, part-time and full-time", 1, 2, 4},
        {24  , "PartTimeMonths",              Int, 24 , In  , "Total number of months part-time", 1, 1},
        {25  , "FullTimeMonths",              Int, 25 , In  , "Total number of months full-time", 1, 1},
        {26  , "EligibleTuition",             Amt, 26 , In  , "Total eligible tuition fees", 1, 1},
    };
    return table;
}
