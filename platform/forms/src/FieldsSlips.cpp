// Field tables of the slips, in slip-type order. The id of a box field is
// its box number and its line column repeats the box; fields that are not
// boxes (the payer's name, flags, the "other information" rows) have line
// 0. The payer's name (id 1) names the slip.
#include "platform/forms/FormTables.h"

using namespace FieldCols;

// T4 Statement of Remuneration Paid (slip type 1)
const FieldTable& FieldsSlipT4() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {10  , "ProvinceOfEmployment",        Int, 10 , In  , "Province of employment", 1, 1},
        {14  , "EmploymentIncome",            Amt, 14 , In  , "Employment income", 1, 1},
        {16  , "CPPContributions",            Amt, 16 , In  , "Employee's CPP contributions", 1, 1},
        {17  , "QPPContributions",            Amt, 17 , In  , "Employee's QPP contributions", 1, 1},
        {18  , "EIPremiums",                  Amt, 18 , In  , "Employee's EI premiums", 1, 1},
        {20  , "RPPContributions",            Amt, 20 , In  , "RPP contributions", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
        {24  , "EIInsurableEarnings",         Amt, 24 , In  , "EI insurable earnings", 1, 1},
        {2   , "Box24Present",                Int, 0  , In  , "EI insurable earnings entered", 1, 1},
        {26  , "CPPPensionableEarnings",      Amt, 26 , In  , "CPP/QPP pensionable earnings", 1, 1},
        {3   , "Box26Present",                Int, 0  , In  , "CPP/QPP pensionable earnings entered", 1, 1},
        {4   , "CPPExempt",                   Int, 0  , In  , "Exempt: CPP/QPP (box 28)", 1, 1},
        {5   , "EIExempt",                    Int, 0  , In  , "Exempt: EI (box 28)", 1, 1},
        {6   , "PPIPExempt",                  Int, 0  , In  , "Exempt: PPIP (box 28)", 1, 1},
        {29  , "EmploymentCode",              Txt, 29 , In  , "Employment code", 1, 1},
        {40  , "OtherTaxableBenefits",        Amt, 40 , In  , "Other taxable allowances and benefits", 1, 1},
        {42  , "Commissions",                 Amt, 42 , In  , "Employment commissions", 1, 1},
        {44  , "UnionDues",                   Amt, 44 , In  , "Union dues", 1, 1},
        {46  , "CharitableDonations",         Amt, 46 , In  , "Charitable donations", 1, 1},
        {50  , "RPPNumber",                   Txt, 50 , In  , "RPP or DPSP registration number", 1, 1},
        {52  , "PensionAdjustment",           Amt, 52 , In  , "Pension adjustment", 1, 1},
        {55  , "PPIPPremiums",                Amt, 55 , In  , "Employee's PPIP premiums", 1, 1},
        {56  , "PPIPInsurableEarnings",       Amt, 56 , In  , "PPIP insurable earnings", 1, 1},
        {66  , "EligibleRetiringAllowance",   Amt, 66 , In  , "Eligible retiring allowances", 1, 1},
        {67  , "NonEligibleRetiringAllowance", Amt, 67 , In  , "Non-eligible retiring allowances", 1, 1},
        {71  , "IndianExemptEmployment",      Amt, 71 , In  , "Indian (exempt income) - Employment", 1, 1},
        {31  , "SpecialWorkSite",             Amt, 31 , In  , "Special work site", 1, 1},
        {32  , "PrescribedZoneTravel",        Amt, 32 , In  , "Travel in a prescribed zone", 1, 1},
        {30  , "HousingBoardLodging",         Amt, 30 , In  , "Housing, board and lodging", 1, 1},
        // Deductions of the "other information" area: boxes 39 and 41 go to
        // line 24900, box 43 to line 24400.
        {39  , "SecurityOptionsDeduction",    Amt, 39 , In  , "Security options deductions 110(1)(d)", 1, 1},
        {41  , "CCPCSecurityOptionsDeduction", Amt, 41 , In  , "Security options deductions 110(1)(d.1)", 1, 1},
        {43  , "ForcesPoliceDeduction",       Amt, 43 , In  , "Canadian Armed Forces personnel and police deduction", 1, 1},
    };
    return table;
}

// T4A Statement of Pension, Retirement, Annuity, and Other Income (slip type 2)
const FieldTable& FieldsSlipT4A() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {16  , "Pension",                     Amt, 16 , In  , "Pension or superannuation", 1, 1},
        {18  , "LumpSum",                     Amt, 18 , In  , "Lump-sum payments", 1, 1},
        {20  , "SelfEmployedCommissions",     Amt, 20 , In  , "Self-employed commissions", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
        {24  , "Annuities",                   Amt, 24 , In  , "Annuities", 1, 1},
        {28  , "OtherIncome",                 Amt, 28 , In  , "Other income", 1, 1},
        {30  , "PatronageAllocations",        Amt, 30 , In  , "Patronage allocations", 1, 1},
        {32  , "RPPContributions",            Amt, 32 , In  , "Registered pension plan contributions (past service)", 1, 1},
        {34  , "PensionAdjustment",           Amt, 34 , In  , "Pension adjustment", 1, 1},
        {40  , "RESPAccumulatedIncome",       Amt, 40 , In  , "RESP accumulated income payments", 1, 1},
        {42  , "RESPEducationalAssistance",   Amt, 42 , In  , "RESP educational assistance payments", 1, 1},
        {46  , "CharitableDonations",         Amt, 46 , In  , "Charitable donations", 1, 1},
        {48  , "FeesForServices",             Amt, 48 , In  , "Fees for services", 1, 1},
        {104 , "ResearchGrants",              Amt, 104, In  , "Research grants", 1, 1},
        {105 , "Scholarships",                Amt, 105, In  , "Scholarships, bursaries, fellowships, artists' project grants, and prizes", 1, 1},
        {106 , "DeathBenefits",               Amt, 106, In  , "Death benefits", 1, 1},
        {107 , "WageLossReplacement",         Amt, 107, In  , "Payments from a wage-loss replacement plan", 1, 1},
        {109 , "PeriodicUnregistered",        Amt, 109, In  , "Periodic payments from an unregistered plan", 1, 1},
        {118 , "MedicalPremiumBenefits",      Amt, 118, In  , "Medical premium benefits", 1, 1},
        {119 , "GroupTermLife",               Amt, 119, In  , "Premiums paid to a group term life insurance plan", 1, 1},
        {124 , "BoardLodging",                Amt, 124, In  , "Board and lodging at special work sites", 1, 1},
        {125 , "DisabilityFromPension",       Amt, 125, In  , "Disability benefits paid out of a superannuation or pension plan", 1, 1},
        {127 , "VeteransBenefits",            Amt, 127, In  , "Veterans' benefits", 1, 1},
        {128 , "VeteransBenefitsSplit",       Amt, 128, In  , "Veterans' benefits eligible for pension splitting", 1, 1},
        {131 , "RDSPIncome",                  Amt, 131, In  , "Registered disability savings plan", 1, 1},
        {196 , "TuitionAssistanceABE",        Amt, 196, In  , "Tuition assistance for adult basic education", 1, 1},
    };
    return table;
}

// T4A(P) Statement of Canada Pension Plan Benefits (slip type 3)
const FieldTable& FieldsSlipT4AP() {
    static const FieldTable table{
        // Stored 1 CPP, 2 QPP; 0 until the preparer chooses
        {90  , "CPPOrQPP",                    Int, 0  , In  , "Benefits paid under the CPP or the QPP (1 CPP, 2 QPP)", 1, 1},
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {13  , "EffectiveDate",               Txt, 13 , In  , "Effective date", 1, 1},
        {14  , "RetirementBenefit",           Amt, 14 , In  , "Retirement benefit", 1, 1},
        {15  , "SurvivorBenefit",             Amt, 15 , In  , "Survivor benefit", 1, 1},
        {16  , "DisabilityBenefit",           Amt, 16 , In  , "Disability benefit", 1, 1},
        {17  , "ChildBenefit",                Amt, 17 , In  , "Child benefit", 1, 1},
        {18  , "DeathBenefit",                Amt, 18 , In  , "Death benefit", 1, 1},
        {19  , "PostRetirementBenefit",       Amt, 19 , In  , "Post-retirement benefit", 1, 1},
        {20  , "TaxableBenefits",             Amt, 20 , In  , "Taxable CPP benefits", 1, 1},
        {21  , "DisabilityMonths",            Int, 21 , In  , "Number of months for disability benefit", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
        {23  , "RetirementMonths",            Int, 23 , In  , "Number of months for retirement benefit", 1, 1},
    };
    return table;
}

// T4RSP Statement of RRSP Income (slip type 4)
const FieldTable& FieldsSlipT4RSP() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {16  , "AnnuityPayments",             Amt, 16 , In  , "Annuity payments", 1, 1},
        {18  , "RefundOfPremiums",            Amt, 18 , In  , "Refund of premiums", 1, 1},
        {20  , "RefundOfExcess",              Amt, 20 , In  , "Refund of excess contributions", 1, 1},
        {22  , "Withdrawals",                 Amt, 22 , In  , "Withdrawal and commutation payments", 1, 1},
        {24  , "SpousalContributor",          Int, 24 , In  , "Contributor spouse or common-law partner", 1, 1},
        {25  , "LLPWithdrawal",               Amt, 25 , In  , "LLP withdrawal", 1, 1},
        {26  , "Deregistration",              Amt, 26 , In  , "Amounts deemed received on deregistration", 1, 1},
        {27  , "HBPWithdrawal",               Amt, 27 , In  , "HBP withdrawal", 1, 1},
        {28  , "OtherIncome",                 Amt, 28 , Signed  , "Other income or deductions", 1, 1},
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
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {7   , "RepaymentRate",               Amt, 7  , In  , "Repayment rate", 1, 1},
        {14  , "TotalBenefits",               Amt, 14 , In  , "Total benefits paid", 1, 1},
        {2   , "Box14Flag",                   Int, 0  , In  , "Total benefits entered", 1, 1},
        {15  , "RegularBenefits",             Amt, 15 , In  , "Regular and other benefits paid", 1, 1},
        {17  , "EmploymentBenefits",          Amt, 17 , In  , "Employment benefits and support measures paid", 1, 1},
        {18  , "TaxExemptBenefits",           Amt, 18 , In  , "Tax-exempt benefits", 1, 1},
        {20  , "TaxableTuitionAssistance",    Amt, 20 , In  , "Taxable tuition assistance", 1, 1},
        {21  , "NonTaxableTuitionAssistance", Amt, 21 , In  , "Non-taxable tuition assistance", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
        {23  , "QuebecTaxDeducted",           Amt, 23 , In  , "Quebec income tax deducted", 1, 1},
        {26  , "Overpayment",                 Amt, 26 , In  , "Repayment of overpayment", 1, 1},
        {27  , "TaxDeductedReversal",         Amt, 27 , In  , "Income tax deducted reversal", 1, 1},
        {30  , "BenefitsRepaid",              Amt, 30 , In  , "Benefit repaid", 1, 1},
        {33  , "ConsolidatedRevenueFund",     Amt, 33 , In  , "Payments from the Consolidated Revenue Fund", 1, 1},
    };
    return table;
}

// T4A(OAS) Statement of Old Age Security (slip type 6)
const FieldTable& FieldsSlipT4AOAS() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {18  , "TaxablePension",              Amt, 18 , In  , "Taxable pension paid", 1, 1},
        {19  , "GrossPension",                Amt, 19 , In  , "Gross pension paid", 1, 1},
        {20  , "OverpaymentRecovered",        Amt, 20 , In  , "Overpayment recovered", 1, 1},
        {21  , "NetSupplements",              Amt, 21 , In  , "Net supplements paid", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
        {23  , "QuebecTaxDeducted",           Amt, 23 , In  , "Quebec income tax deducted", 1, 1},
    };
    return table;
}

// T4RIF Statement of Income From a Registered Retirement Income Fund (slip type 7)
const FieldTable& FieldsSlipT4RIF() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {16  , "TaxableAmounts",              Amt, 16 , In  , "Taxable amounts", 1, 1},
        {18  , "DeemedOnDeath",               Amt, 18 , In  , "Amounts deemed received on death", 1, 1},
        {20  , "Deregistration",              Amt, 20 , In  , "Amounts deemed received on deregistration", 1, 1},
        {22  , "OtherIncome",                 Amt, 22 , Signed  , "Other income or deductions", 1, 1},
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
        {90  , "SharingPercent",              Amt, 0  , Share, "Sharing percentage (your share of the slip, %)", 1, 1},
        {1   , "PayerName",                   Txt, 0  , Req | Share | Carry, "Employer's or payer's name", 1, 1},
        {10  , "ActualOtherDividends",        Amt, 10 , Share, "Actual amount of dividends other than eligible dividends", 1, 1},
        {11  , "TaxableOtherDividends",       Amt, 11 , Share, "Taxable amount of dividends other than eligible dividends", 1, 1},
        {12  , "CreditOtherDividends",        Amt, 12 , Share, "Dividend tax credit for dividends other than eligible dividends", 1, 1},
        {13  , "Interest",                    Amt, 13 , Share, "Interest from Canadian sources", 1, 1},
        {14  , "OtherCanadianIncome",         Amt, 14 , Share, "Other income from Canadian sources", 1, 1},
        {15  , "ForeignIncome",               Amt, 15 , Share, "Foreign income", 1, 1},
        {16  , "ForeignTax",                  Amt, 16 , Share, "Foreign tax paid", 1, 1},
        {17  , "Royalties",                   Amt, 17 , Share, "Royalties from Canadian sources", 1, 1},
        {18  , "CapitalGainsDividends",       Amt, 18 , Share, "Capital gains dividends", 1, 1},
        {19  , "AccruedAnnuities",            Amt, 19 , Share, "Accrued income: annuities", 1, 1},
        {24  , "ActualEligibleDividends",     Amt, 24 , Share, "Actual amount of eligible dividends", 1, 1},
        {25  , "TaxableEligibleDividends",    Amt, 25 , Share, "Taxable amount of eligible dividends", 1, 1},
        {26  , "CreditEligibleDividends",     Amt, 26 , Share, "Dividend tax credit for eligible dividends", 1, 1},
        {27  , "Currency",                    Txt, 27 , Share, "Currency other than Canadian", 1, 1},
    };
    return table;
}

// T3 Statement of Trust Income Allocations and Designations (slip type 9)
const FieldTable& FieldsSlipT3() {
    static const FieldTable table{
        {90  , "SharingPercent",              Amt, 0  , Share, "Sharing percentage (your share of the slip, %)", 1, 1},
        {1   , "PayerName",                   Txt, 0  , Req | Share | Carry, "Employer's or payer's name", 1, 1},
        {21  , "CapitalGains",                Amt, 21 , Share, "Capital gains", 1, 1},
        {23  , "ActualOtherDividends",        Amt, 23 , Share, "Actual amount of dividends other than eligible dividends", 1, 1},
        {25  , "ForeignNonBusinessIncome",    Amt, 25 , Share, "Foreign non-business income", 1, 1},
        {26  , "OtherIncome",                 Amt, 26 , Share, "Other income", 1, 1},
        {30  , "CapitalGainsEligible",        Amt, 30 , Share, "Capital gains eligible for deduction", 1, 1},
        {31  , "QualifyingPension",           Amt, 31 , Share, "Qualifying pension income", 1, 1},
        {32  , "TaxableOtherDividends",       Amt, 32 , Share, "Taxable amount of dividends other than eligible dividends", 1, 1},
        {34  , "ForeignNonBusinessTax",       Amt, 34 , Share, "Foreign non-business income tax paid", 1, 1},
        {35  , "EligibleDeathBenefits",       Amt, 35 , Share, "Eligible death benefits", 1, 1},
        {37  , "SegregatedFundLosses",        Amt, 37 , Share, "Insurance segregated fund capital losses", 1, 1},
        {38  , "PartXII2Credit",              Amt, 38 , Share, "Part XII.2 tax credit", 1, 1},
        {39  , "CreditOtherDividends",        Amt, 39 , Share, "Dividend tax credit for dividends other than eligible dividends", 1, 1},
        {42  , "CostBaseAdjustment",          Amt, 42 , Share | Signed, "Amount resulting in cost base adjustment", 1, 1},
        {49  , "ActualEligibleDividends",     Amt, 49 , Share, "Actual amount of eligible dividends", 1, 1},
        {50  , "TaxableEligibleDividends",    Amt, 50 , Share, "Taxable amount of eligible dividends", 1, 1},
        {51  , "CreditEligibleDividends",     Amt, 51 , Share, "Dividend tax credit for eligible dividends", 1, 1},
        {22  , "LumpSumPension",              Amt, 22 , Share, "Lump-sum pension income", 1, 1},
        {24  , "ForeignBusinessIncome",       Amt, 24 , Share, "Foreign business income", 1, 1},
        {33  , "ForeignBusinessTax",          Amt, 33 , Share, "Foreign business income tax paid", 1, 1},
    };
    return table;
}

// T5003 Statement of Tax Shelter Information (slip type 10)
const FieldTable& FieldsSlipT5003() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Share | Carry, "Employer's or payer's name", 1, 1},
        {2   , "ShelterNumber",               Txt, 0  , Share, "Tax shelter identification number", 1, 1},
        {3   , "Amount",                      Amt, 0  , Share, "Amount of loss or deduction", 1, 1},
    };
    return table;
}

// T5007 Statement of Benefits (slip type 11)
const FieldTable& FieldsSlipT5007() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {10  , "WorkersCompensation",         Amt, 10 , In  , "Workers' compensation benefits", 1, 1},
        {11  , "SocialAssistance",            Amt, 11 , In  , "Social assistance payments", 1, 1},
    };
    return table;
}

// T5013 Statement of Partnership Income (slip type 13)
const FieldTable& FieldsSlipT5013() {
    static const FieldTable table{
        {3   , "TaxShelterId",                Txt, 0  , Share, "Tax shelter identification number", 1, 1},
        {1   , "PayerName",                   Txt, 0  , Req | Share | Carry, "Employer's or payer's name", 1, 1},
        {2   , "PartnershipAccount",          Txt, 1  , Share, "Partnership's account number", 1, 1},
        {107 , "RentalIncome",                Amt, 107, Share | Signed, "Limited partner's rental income (loss)", 1, 1},
        {116 , "BusinessIncome",              Amt, 116, Share | Signed, "Business income (loss)", 1, 1},
        {120 , "ProfessionalIncome",          Amt, 120, Share | Signed, "Professional income (loss)", 1, 1},
        {122 , "CommissionIncome",            Amt, 122, Share | Signed, "Commission income (loss)", 1, 1},
        {124 , "FarmingIncome",               Amt, 124, Share | Signed, "Farming income (loss)", 1, 1},
        {126 , "FishingIncome",               Amt, 126, Share | Signed, "Fishing income (loss)", 1, 1},
        {128 , "Interest",                    Amt, 128, Share, "Interest from Canadian sources", 1, 1},
        {151 , "CapitalGains",                Amt, 151, Share | Signed, "Capital gains (losses)", 1, 1},
        {184 , "PoliticalContributions",      Amt, 184, Share, "Federal political contributions", 1, 1},
        {209 , "PartXII2Credit",              Amt, 209, Share, "Part XII.2 tax credit", 1, 1},
        {900 , "OtherCode",                   Txt, 0  , Share, "Other information: box code", 1, 2, 6},
        {901 , "OtherAmount",                 Amt, 0  , Share | Signed, "Other information: amount", 1, 2, 6},
    };
    return table;
}

// T4PS Statement of Employees Profit Sharing Plan Allocations and Payments (slip type 14)
const FieldTable& FieldsSlipT4PS() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {25  , "ActualEligibleDividends",     Amt, 25 , In  , "Actual amount of eligible dividends", 1, 1},
        {26  , "TaxableEligibleDividends",    Amt, 26 , In  , "Taxable amount of eligible dividends", 1, 1},
        {27  , "CreditEligibleDividends",     Amt, 27 , In  , "Dividend tax credit for eligible dividends", 1, 1},
        {30  , "CapitalGains",                Amt, 30 , Signed  , "Capital gains or losses", 1, 1},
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
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {14  , "Payments",                    Amt, 14 , In  , "Amounts paid from the RCA", 1, 1},
        {16  , "RefundOfContributions",       Amt, 16 , In  , "Refund of contributions", 1, 1},
        {22  , "IncomeTaxDeducted",           Amt, 22 , In  , "Income tax deducted", 1, 1},
    };
    return table;
}

// T5006 Statement of Registered Labour-Sponsored Venture Capital Corporation Class A Shares (slip type 16)
const FieldTable& FieldsSlipT5006() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Share | Carry, "Employer's or payer's name", 1, 1},
        {10  , "NetCost",                     Amt, 10 , Share, "Net cost of shares", 1, 1},
        {11  , "FederalCredit",               Amt, 11 , Share, "Federal labour-sponsored funds tax credit", 1, 1},
        {12  , "ProvincialCredit",            Amt, 12 , Share, "Provincial tax credit", 1, 1},
    };
    return table;
}

// RC62 Universal Child Care Benefit Statement (slip type 17)
const FieldTable& FieldsSlipRC62() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {10  , "BenefitPaid",                 Amt, 10 , In  , "Amount of UCCB paid", 1, 1},
        {12  , "BenefitRepaid",               Amt, 12 , In  , "Amount of UCCB repaid", 1, 1},
    };
    return table;
}

// RC210 Canada Workers Benefit Advance Payments Statement (slip type 18)
const FieldTable& FieldsSlipRC210() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {10  , "AdvancePayments",             Amt, 10 , In  , "Canada workers benefit advance payments", 1, 1},
    };
    return table;
}

// Manitoba Rent Assist Benefit Statement (slip type 21)
const FieldTable& FieldsSlipMBShelter() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {10  , "BenefitPaid",                 Amt, 10 , In  , "Rent assist benefits paid", 1, 1},
    };
    return table;
}

// PRPP Contribution Receipt (slip type 22)
const FieldTable& FieldsSlipPRPP() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {2   , "ContractNumber",              Txt, 0  , In  , "Contract number", 1, 1},
        {3   , "Version",                     Txt, 0  , In  , "Slip version", 1, 1},
        {4   , "EmployeeCurrentYear",         Amt, 0  , In  , "Member contributions from March 2 to December 31, 2019", 1, 1},
        {5   , "EmployeeCurrentYearExempt",   Amt, 0  , In  , "Member contributions from exempt income, March 2 to December 31, 2019", 1, 1},
        {6   , "EmployeePriorYear",           Amt, 0  , In  , "Member contributions from January 1 to March 1, 2019", 1, 1},
        {7   , "EmployeePriorYearExempt",     Amt, 0  , In  , "Member contributions from exempt income, January 1 to March 1, 2019", 1, 1},
        {8   , "EmployerContributions",       Amt, 0  , In  , "Employer contributions", 1, 1},
    };
    return table;
}

// T1204 Government Service Contract Payments (slip type 23)
const FieldTable& FieldsSlipT1204() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
        {82  , "FeesForServices",             Amt, 82 , In  , "Service fees only (not including GST/HST)", 1, 1},
        {84  , "MixedPayments",               Amt, 84 , In  , "Mixed goods and services payments", 1, 1},
    };
    return table;
}

// NR4 Statement of Amounts Paid or Credited to Non-Residents of Canada (slip type 24)
const FieldTable& FieldsSlipNR4() {
    static const FieldTable table{
        {1   , "PayerName",                   Txt, 0  , Req | Carry, "Employer's or payer's name", 1, 1},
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
        {1   , "SchoolName",                  Txt, 0  , Req | Carry, "Name and address of the educational institution", 1, 1},
        {10  , "SchoolType",                  Txt, 0  , In  , "School type", 1, 1},
        {12  , "FlyingSchool",                Txt, 0  , In  , "Flying school or club", 1, 1},
        {13  , "ProgramName",                 Txt, 0  , In  , "Name of program or course", 1, 1},
        {14  , "StudentNumber",               Txt, 0  , In  , "Student number", 1, 1},
        {15  , "FilerAccount",                Txt, 0  , In  , "Filer account number", 1, 1},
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
