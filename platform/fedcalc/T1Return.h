#pragma once
// The T1 return's own steps: total income (line 15000), net income
// (lines 23400 to 23600, with the social benefits repayment), taxable income
// (line 26000) and the refund or balance owing (lines 43500 to 48500).
// Field names are the 2019 CRA line codes.

#include "platform/fedcalc/LineFields.h"

namespace fedcalc {

// Step 2 of the return: total income.
struct T1TotalIncomeInput {
    double l10100 = 0;  // employment income
    double l10400 = 0;  // other employment income
    double l11300 = 0;  // old age security pension
    double l11400 = 0;  // CPP or QPP benefits
    double l11500 = 0;  // other pensions and superannuation
    double l11600 = 0;  // elected split-pension amount
    double l11700 = 0;  // universal child care benefit
    double l11900 = 0;  // employment insurance and other benefits
    double l12000 = 0;  // taxable amount of dividends
    double l12100 = 0;  // interest and other investment income
    double l12200 = 0;  // net partnership income: limited or non-active partners only
    double l12500 = 0;  // registered disability savings plan income
    double l12600 = 0;  // net rental income
    double l12700 = 0;  // taxable capital gains
    double l12800 = 0;  // support payments received (taxable amount)
    double l12900 = 0;  // RRSP income
    double l13000 = 0;  // other income
    double l13010 = 0;  // taxable scholarships, fellowships, bursaries and artists' project grants
    double l13500 = 0;  // net business income
    double l13700 = 0;  // net professional income
    double l13900 = 0;  // net commission income
    double l14100 = 0;  // net farming income
    double l14300 = 0;  // net fishing income
    double l14400 = 0;  // workers' compensation benefits
    double l14500 = 0;  // social assistance payments
    double l14600 = 0;  // net federal supplements
};
inline std::span<const LineMember<T1TotalIncomeInput>> LinesOf(const T1TotalIncomeInput&) {
    static constexpr LineMember<T1TotalIncomeInput> lines[] = {
        FEDCALC_LINE(T1TotalIncomeInput, 10100),
        FEDCALC_LINE(T1TotalIncomeInput, 10400),
        FEDCALC_LINE(T1TotalIncomeInput, 11300),
        FEDCALC_LINE(T1TotalIncomeInput, 11400),
        FEDCALC_LINE(T1TotalIncomeInput, 11500),
        FEDCALC_LINE(T1TotalIncomeInput, 11600),
        FEDCALC_LINE(T1TotalIncomeInput, 11700),
        FEDCALC_LINE(T1TotalIncomeInput, 11900),
        FEDCALC_LINE(T1TotalIncomeInput, 12000),
        FEDCALC_LINE(T1TotalIncomeInput, 12100),
        FEDCALC_LINE(T1TotalIncomeInput, 12200),
        FEDCALC_LINE(T1TotalIncomeInput, 12500),
        FEDCALC_LINE(T1TotalIncomeInput, 12600),
        FEDCALC_LINE(T1TotalIncomeInput, 12700),
        FEDCALC_LINE(T1TotalIncomeInput, 12800),
        FEDCALC_LINE(T1TotalIncomeInput, 12900),
        FEDCALC_LINE(T1TotalIncomeInput, 13000),
        FEDCALC_LINE(T1TotalIncomeInput, 13010),
        FEDCALC_LINE(T1TotalIncomeInput, 13500),
        FEDCALC_LINE(T1TotalIncomeInput, 13700),
        FEDCALC_LINE(T1TotalIncomeInput, 13900),
        FEDCALC_LINE(T1TotalIncomeInput, 14100),
        FEDCALC_LINE(T1TotalIncomeInput, 14300),
        FEDCALC_LINE(T1TotalIncomeInput, 14400),
        FEDCALC_LINE(T1TotalIncomeInput, 14500),
        FEDCALC_LINE(T1TotalIncomeInput, 14600),
    };
    return lines;
}

struct T1TotalIncome {
    double l14700 = 0;  // lines 14400 + 14500 + 14600
    double l15000 = 0;  // total income
};
inline std::span<const LineMember<T1TotalIncome>> LinesOf(const T1TotalIncome&) {
    static constexpr LineMember<T1TotalIncome> lines[] = {
        FEDCALC_LINE(T1TotalIncome, 14700),
        FEDCALC_LINE(T1TotalIncome, 15000),
    };
    return lines;
}

T1TotalIncome CalculateTotalIncome(const T1TotalIncomeInput& in);

// Step 3: the deductions from total income.
struct T1NetIncomeInput {
    double l15000 = 0;
    double l20700 = 0;  // registered pension plan deduction
    double l20800 = 0;  // RRSP deduction (Schedule 7)
    double l21000 = 0;  // deduction for elected split-pension amount (T1032)
    double l21200 = 0;  // annual union, professional or like dues
    double l21300 = 0;  // universal child care benefit repayment
    double l21400 = 0;  // child care expenses (T778)
    double l21500 = 0;  // disability supports deduction
    double l21700 = 0;  // business investment loss (allowable)
    double l21900 = 0;  // moving expenses
    double l22000 = 0;  // support payments made (allowable)
    double l22100 = 0;  // carrying charges and interest expenses
    double l22200 = 0;  // deduction for CPP or QPP on self-employment and other earnings
    double l22215 = 0;  // deduction for CPP or QPP enhanced contributions on employment income
    double l22300 = 0;  // deduction for PPIP premiums on self-employment income
    double l22400 = 0;  // exploration and development expenses
    double l22900 = 0;  // other employment expenses
    double l23100 = 0;  // clergy residence deduction
    double l23200 = 0;  // other deductions
};
inline std::span<const LineMember<T1NetIncomeInput>> LinesOf(const T1NetIncomeInput&) {
    static constexpr LineMember<T1NetIncomeInput> lines[] = {
        FEDCALC_LINE(T1NetIncomeInput, 15000),
        FEDCALC_LINE(T1NetIncomeInput, 20700),
        FEDCALC_LINE(T1NetIncomeInput, 20800),
        FEDCALC_LINE(T1NetIncomeInput, 21000),
        FEDCALC_LINE(T1NetIncomeInput, 21200),
        FEDCALC_LINE(T1NetIncomeInput, 21300),
        FEDCALC_LINE(T1NetIncomeInput, 21400),
        FEDCALC_LINE(T1NetIncomeInput, 21500),
        FEDCALC_LINE(T1NetIncomeInput, 21700),
        FEDCALC_LINE(T1NetIncomeInput, 21900),
        FEDCALC_LINE(T1NetIncomeInput, 22000),
        FEDCALC_LINE(T1NetIncomeInput, 22100),
        FEDCALC_LINE(T1NetIncomeInput, 22200),
        FEDCALC_LINE(T1NetIncomeInput, 22215),
        FEDCALC_LINE(T1NetIncomeInput, 22300),
        FEDCALC_LINE(T1NetIncomeInput, 22400),
        FEDCALC_LINE(T1NetIncomeInput, 22900),
        FEDCALC_LINE(T1NetIncomeInput, 23100),
        FEDCALC_LINE(T1NetIncomeInput, 23200),
    };
    return lines;
}

struct T1NetIncome {
    double l23300 = 0;  // total deductions
    double l23400 = 0;  // net income before adjustments (if negative, 0)
};
inline std::span<const LineMember<T1NetIncome>> LinesOf(const T1NetIncome&) {
    static constexpr LineMember<T1NetIncome> lines[] = {
        FEDCALC_LINE(T1NetIncome, 23300),
        FEDCALC_LINE(T1NetIncome, 23400),
    };
    return lines;
}

T1NetIncome CalculateNetIncomeBeforeAdjustments(const T1NetIncomeInput& in);

// Federal Worksheet, line 23500: the employment insurance benefits and old
// age security pension to repay.
struct SocialBenefitsRepaymentInput {
    double l23400 = 0;
    double l11700 = 0;  // UCCB income is left out of the income tested
    double l12500 = 0;  // RDSP income is left out of the income tested
    double l21300 = 0;  // UCCB repayment is added back
    double eiBenefitsSubjectToRepayment = 0;  // T4E box 15 when box 7 shows 30%
    double oasReceived = 0;                   // line 11300 plus the net federal supplements' OAS part (line 14600)
};

struct SocialBenefitsRepayment {
    double eiRepayment = 0;
    double oasRepayment = 0;
    double l23500 = 0;  // also line 42200
};

SocialBenefitsRepayment CalculateSocialBenefitsRepayment(const SocialBenefitsRepaymentInput& in);

// Line 23600 = 23400 - 23500 (if negative, 0).
double NetIncome23600(double l23400, double l23500);

// Step 4: taxable income.
struct T1TaxableIncomeInput {
    double l23600 = 0;
    double l24400 = 0;  // Canadian Armed Forces personnel and police deduction
    double l24900 = 0;  // security options deductions
    double l25000 = 0;  // other payments deduction
    double l25100 = 0;  // limited partnership losses of other years
    double l25200 = 0;  // non-capital losses of other years
    double l25300 = 0;  // net capital losses of other years
    double l25400 = 0;  // capital gains deduction
    double l25500 = 0;  // northern residents deductions
    double l25600 = 0;  // additional deductions
};
inline std::span<const LineMember<T1TaxableIncomeInput>> LinesOf(const T1TaxableIncomeInput&) {
    static constexpr LineMember<T1TaxableIncomeInput> lines[] = {
        FEDCALC_LINE(T1TaxableIncomeInput, 23600),
        FEDCALC_LINE(T1TaxableIncomeInput, 24400),
        FEDCALC_LINE(T1TaxableIncomeInput, 24900),
        FEDCALC_LINE(T1TaxableIncomeInput, 25000),
        FEDCALC_LINE(T1TaxableIncomeInput, 25100),
        FEDCALC_LINE(T1TaxableIncomeInput, 25200),
        FEDCALC_LINE(T1TaxableIncomeInput, 25300),
        FEDCALC_LINE(T1TaxableIncomeInput, 25400),
        FEDCALC_LINE(T1TaxableIncomeInput, 25500),
        FEDCALC_LINE(T1TaxableIncomeInput, 25600),
    };
    return lines;
}

struct T1TaxableIncome {
    double l25700 = 0;
    double l26000 = 0;
};
inline std::span<const LineMember<T1TaxableIncome>> LinesOf(const T1TaxableIncome&) {
    static constexpr LineMember<T1TaxableIncome> lines[] = {
        FEDCALC_LINE(T1TaxableIncome, 25700),
        FEDCALC_LINE(T1TaxableIncome, 26000),
    };
    return lines;
}

T1TaxableIncome CalculateTaxableIncome(const T1TaxableIncomeInput& in);

// Line 25300: the net capital losses of other years claimed are at most the
// year's taxable capital gains (line 12700; ITA 111(1.1)); what is typed
// beyond them stays for later years. The return of a person who died in the
// year may set the losses against other income too (ITA 111(2)), so it
// claims what is typed.
struct NetCapitalLossClaim {
    double l25300 = 0;
    double unclaimed = 0;  // typed but not claimed: carried forward
};
NetCapitalLossClaim ClaimNetCapitalLosses(double typed, double l12700, bool diedInYear);

// Line 25000: other payments deduction = lines 14400 + 14500 + 14600 are
// deducted again (they are tax free but raise net income for benefits).
double OtherPaymentsDeduction25000(double l14400, double l14500, double l14600);

// Step 5 and Step 6 of the return: total payable, total credits and the
// difference.
struct T1BalanceInput {
    double l42000 = 0;  // net federal tax
    double l42100 = 0;  // CPP contributions payable on self-employment and other earnings
    double l42120 = 0;  // EI premiums payable on self-employment and other eligible earnings
    double l42200 = 0;  // social benefits repayment
    double l42800 = 0;  // provincial or territorial tax
    double l43700 = 0;  // total income tax deducted
    double l43800 = 0;  // tax transfer for residents of Quebec
    double l44000 = 0;  // refundable Quebec abatement
    double l44800 = 0;  // CPP or QPP overpayment
    double l45000 = 0;  // employment insurance overpayment
    double l45200 = 0;  // refundable medical expense supplement
    double l45300 = 0;  // Canada workers benefit
    double l44900 = 0;  // climate action incentive (Schedule 14)
    double l45400 = 0;  // refund of investment tax credit
    double l45600 = 0;  // part XII.2 trust tax credit
    double l45700 = 0;  // employee and partner GST/HST rebate
    double l46900 = 0;  // eligible educator school supply tax credit
    double l47600 = 0;  // tax paid by instalments
    double l47900 = 0;  // provincial or territorial credits
};
inline std::span<const LineMember<T1BalanceInput>> LinesOf(const T1BalanceInput&) {
    static constexpr LineMember<T1BalanceInput> lines[] = {
        FEDCALC_LINE(T1BalanceInput, 42000),
        FEDCALC_LINE(T1BalanceInput, 42100),
        FEDCALC_LINE(T1BalanceInput, 42120),
        FEDCALC_LINE(T1BalanceInput, 42200),
        FEDCALC_LINE(T1BalanceInput, 42800),
        FEDCALC_LINE(T1BalanceInput, 43700),
        FEDCALC_LINE(T1BalanceInput, 43800),
        FEDCALC_LINE(T1BalanceInput, 44000),
        FEDCALC_LINE(T1BalanceInput, 44800),
        FEDCALC_LINE(T1BalanceInput, 45000),
        FEDCALC_LINE(T1BalanceInput, 45200),
        FEDCALC_LINE(T1BalanceInput, 45300),
        FEDCALC_LINE(T1BalanceInput, 44900),
        FEDCALC_LINE(T1BalanceInput, 45400),
        FEDCALC_LINE(T1BalanceInput, 45600),
        FEDCALC_LINE(T1BalanceInput, 45700),
        FEDCALC_LINE(T1BalanceInput, 46900),
        FEDCALC_LINE(T1BalanceInput, 47600),
        FEDCALC_LINE(T1BalanceInput, 47900),
    };
    return lines;
}

struct T1Balance {
    double l43500 = 0;  // total payable
    double l48200 = 0;  // total credits
    double l48400 = 0;  // refund
    double l48500 = 0;  // balance owing
};
inline std::span<const LineMember<T1Balance>> LinesOf(const T1Balance&) {
    static constexpr LineMember<T1Balance> lines[] = {
        FEDCALC_LINE(T1Balance, 43500),
        FEDCALC_LINE(T1Balance, 48200),
        FEDCALC_LINE(T1Balance, 48400),
        FEDCALC_LINE(T1Balance, 48500),
    };
    return lines;
}

T1Balance CalculateBalance(const T1BalanceInput& in);

}  // namespace fedcalc
