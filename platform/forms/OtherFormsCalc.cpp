// Forms whose arithmetic a common return rarely reaches. Each works out what
// its fields give; where the CRA form needs more than the fields carry, the
// comment says where it stops.
#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/OtherForms.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"

// T1206: split income is deducted on line 23200 (amount 1) and taxed at 33%
// on line 40424, less the dividend tax credit on the dividends it includes
// and the foreign tax paid on its foreign income.
namespace {
constexpr DWORD kT1206Split = 1, kT1206Eligible = 70, kT1206Other = 71, kT1206ForeignIncome = 72,
                kT1206ForeignTax = 73, kT1206DividendCredit = 65, kT1206ForeignCredit = 66;
}  // namespace

int TaxData_T1206New::CalculateTOSI() {
    SetAmount(2, GetAmount(kT1206Split));
    SetAmount(3, 0.0);
    SetAmount(4, 0.0);
    return 0;
}

int TaxData_T1206New::CalculateFederal() {
    const double dividendCredit = fedcalc::SplitIncomeDividendTaxCredit(GetAmount(kT1206Eligible), GetAmount(kT1206Other));
    const double foreignCredit =
        fedcalc::SplitIncomeForeignTaxCredit(GetAmount(kT1206ForeignIncome), GetAmount(kT1206ForeignTax));
    SetAmount(kT1206DividendCredit, dividendCredit);
    SetAmount(kT1206ForeignCredit, foreignCredit);
    SetAmount(40424, fedcalc::SplitIncomeTax40424({GetAmount(kT1206Split), dividendCredit, foreignCredit}));
    return 0;
}

// Schedule 12 of 2019: home accessibility expenses, at most $10,000 (line 31285).
int TaxData_Sch12_2016::Calculate01() {
    SetAmount(2, fedcalc::HomeAccessibility31285(GetAmount(1)));
    return 0;
}

// Schedule A: the 90% test of Canadian income against net world income.
int TaxData_SchA_B::CalculateSchA() {
    SetAmount(3, fedcalc::NonResidentMeetsIncomeTest(GetAmount(2), GetAmount(1)) ? 1.0 : 0.0);
    return 0;
}

int TaxData_SchA_B::CalculateSchB() { return CalculateSchA(); }

bool TaxData_SchA_B::isF350MaybeRate90() { return GetAmount(3) >= 0.5; }

// Under the 90% rule only some credits are allowed; the stage passes them in
// FedInput::SchBAllowedCredits.
double TaxData_SchA_B::GetF350CaculatedUnderRate90() { return AmountOrFallback(*this, FedInput::SchBAllowedCredits); }

// Schedule C (section 217 election) needs the Part XIII tax withheld and the
// items of Canadian-source income, which the table does not carry.
int TaxData_SchC::CalculatePart1() { return 0; }
int TaxData_SchC::CalculatePart2() { return 0; }

// T90: the exempt income it reports.
int TaxData_T90::Calculate01() {
    SetAmount(2, GetAmount(1));
    return 0;
}

// GST370: the GST/HST part of the eligible expenses (line 45700).
int CTaxData_GST370::Calculate01() {
    SetAmount(45700, fedcalc::Gst370Rebate45700(GetAmount(2), GetAmount(3), getMainTaxProvince()));
    return 0;
}

// T2017: last year's reserve comes into income, this year's is deducted.
int TaxData_T2017New::Calculate01() {
    SetAmount(3, fedcalc::cents(GetAmount(1) - GetAmount(2)));
    return 0;
}

// T1170: the capital gain on the gift.
int CTaxData_T1170::Calculate01() {
    SetAmount(3, fedcalc::cents(GetAmount(1) - GetAmount(2)));
    return 0;
}

// RC267, RC268, RC269: the contributions are deducted as entered; the limits
// of the forms (the RRSP room they use, the pension adjustment) are not
// carried by the tables.
int TaxData_RC267New::Calculate() {
    SetAmount(2, std::max(0.0, GetAmount(1)));
    return 0;
}

int TaxData_RC268New::Calculate() {
    SetAmount(2, std::max(0.0, GetAmount(1)));
    return 0;
}

int TaxData_RC269::Calculate01() {
    SetAmount(2, std::max(0.0, GetAmount(1)));
    return 0;
}

// T1229: the exploration and development expenses are deducted as entered
// (line 22400); the resource pools and the depletion of the form are not
// carried by the table.
int CTaxData_T1229::Calculate01() {
    SetAmount(2, std::max(0.0, GetAmount(1)));
    SetAmount(3, 0.0);
    SetAmount(4, 0.0);
    return 0;
}

// RC359: the excess EPSP amount and its tax are not carried by the table.
int TaxData_RC359::Calculate01() { return 0; }

// T224 and T225 are provincial adjustments, worked out by the provincial
// modules around these calls.
int TaxData_T224::Calculate01() { return 0; }
int TaxData_T225::Calculate01() { return 0; }

// T929: the disability supports deduction (line 21500), the earned income
// being what the stage puts in field 2.
int TaxData_T929New::Calculate01() {
    SetAmount(21500, fedcalc::DisabilitySupports21500(GetAmount(1), GetAmount(2)));
    return 0;
}

// T1172: the additional tax on accumulated income payments (line 41800).
// The RRSP deduction lowers only the payments of plans whose original
// subscriber the person is (field 1); the payments from other plans (field
// 3) are taxed in full.
int TaxData_T1172New::Calculate01() {
    const bool quebec = getMainTaxProvince() == 11;
    SetAmount(41800, fedcalc::AccumulatedIncomeTax(GetAmount(1), GetAmount(2), quebec) +
                         fedcalc::AccumulatedIncomeTax(GetAmount(3), 0, quebec));
    return 0;
}
