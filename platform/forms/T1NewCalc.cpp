// The T1's own calculation steps, line by line, over the 2019 federal
// arithmetic of platform/fedcalc. Each step reads the T1's lines that the
// earlier stages left, and writes the lines it owns.
#include <algorithm>

#include "platform/fedcalc/Fed2019.h"
#include "platform/fedcalc/MedicalSupplement.h"
#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/Schedule1.h"
#include "platform/fedcalc/Schedule5.h"
#include "platform/fedcalc/T1Return.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/T1CalcFields.h"
#include "platform/forms/FederalForms.h"

using namespace fedcalc;

namespace {

constexpr int kQuebec = 11;

bool Present(double amount) { return isPresent(amount); }

bool NonResident(int province) { return province == 14 || province == 16; }

// The six CPP amounts count once a CPP form has filled them.
bool HasCppAmounts(const TaxData_T1New& t1) {
    for (int row = 0; row < CPPROW_COUNT; ++row)
        if (Present(t1.GetAmount(T1F::CPPAmounts, row))) return true;
    return false;
}

// Lines 23300 to 23600 from the deductions as they stand.
void RefreshNetIncome(TaxData_T1New& t1) {
    if (HasCppAmounts(t1)) {
        t1.SetAmount(22215, t1.GetAmount(T1F::CPPAmounts, CPPROW_22215));
        t1.SetAmount(22200, t1.GetAmount(T1F::CPPAmounts, CPPROW_22200));
    }
    const T1NetIncomeInput in = ReadLines<T1NetIncomeInput>(t1);
    const T1NetIncome net = CalculateNetIncomeBeforeAdjustments(in);
    WriteLines(t1, net);

    // EI benefits count only when the T4E shows a repayment rate; they are
    // read from FedInput::T1EiBenefitsRepayable, none without it.
    SocialBenefitsRepaymentInput repay;
    repay.eiBenefitsSubjectToRepayment = AmountOrFallback(t1, FedInput::T1EiBenefitsRepayable);
    repay.l23400 = net.l23400;
    repay.l11700 = t1.GetAmount(11700);
    repay.l12500 = t1.GetAmount(12500);
    repay.l21300 = t1.GetAmount(21300);
    repay.oasReceived = t1.GetAmount(11300);
    const SocialBenefitsRepayment r = CalculateSocialBenefitsRepayment(repay);
    t1.SetAmount(23500, r.l23500);
    t1.SetAmount(23600, NetIncome23600(net.l23400, r.l23500));
}

// Part-year residents and bankrupts claim the personal amounts for the days
// the return covers: the lesser of the resident days and the bankrupt days.
int ProrationDays(const TaxData_T1New& t1) {
    const int resident = t1.GetInt(T1F::ResidentDays);
    const int bankrupt = t1.GetInt(T1F::BankruptDays);
    if (resident <= 0) return bankrupt;
    if (bankrupt <= 0) return resident;
    return std::min(resident, bankrupt);
}

double Prorate(const TaxData_T1New& t1, double amount) {
    const int days = t1.GetInt(T1F::DaysInYear);
    if (days <= 0) return amount;  // the day counts are not stored yet
    return ProrateByDays(amount, ProrationDays(t1), days);
}

// Lines 33099, 33199 and 33200 from the medical expenses of the T1 and the
// dependants record: children under 18 are in the family pool, every other
// dependant is tested against their own net income.
void RefreshMedicalExpenses(TaxData_T1New& t1, const _DependantInfoStruct* deps) {
    double family = t1.GetAmount(T1F::SelfMedical) + t1.GetAmount(T1F::SpouseMedical);
    double others = 0.0;
    if (deps) {
        const int rows = std::min<int>(_DependantInfoStruct::kMaxSlots, static_cast<int>(deps->m_data.size()));
        for (int i = 0; i < rows; ++i) {
            const double expenses = t1.GetAmount(T1F::DependantMedical, i);
            if (!Present(expenses)) continue;
            const DependantRecord* d = deps->GetAt(i);
            const int age = d ? d->AgeAtYearEnd() : -1;
            if (d && age >= 18)
                others += MedicalExpensesOtherDependant(expenses, d->netIncome);
            else
                family += expenses;
        }
    }
    MedicalExpensesInput in;
    in.expensesSelfSpouseChildren = family;
    in.l23600 = t1.GetAmount(23600);
    in.l33199 = others;
    const MedicalExpenses m = CalculateMedicalExpenses(in);
    t1.SetAmount(33099, m.l33099);
    t1.SetAmount(33199, in.l33199);
    t1.SetAmount(33200, m.l33200);
}

// Line 30450 for each infirm dependant 18 or older in the dependants
// record, but the one Schedule 5 claims as the eligible dependant (slot + 1
// in T1C::EligibleDependantSlot, 0 none): lines 30400 and 30425 are theirs.
// Line 30499 counts the dependants it gives an amount for.
struct OtherInfirm {
    double amount = 0.0;
    int count = 0;
};
OtherInfirm CaregiverOtherInfirm(const _DependantInfoStruct& deps, int eligibleSlot) {
    OtherInfirm out;
    for (size_t i = 0; i < deps.m_data.size(); ++i) {
        const DependantRecord& d = deps.m_data[i];
        if (!d.IsUsed() || !d.IsInfirm() || d.AgeAtYearEnd() < 18 || static_cast<int>(i) + 1 == eligibleSlot) continue;
        const double amount = CaregiverOtherInfirmDependant30450(d.netIncome);
        out.amount += amount;
        if (Present(amount)) ++out.count;
    }
    return out;
}

}  // namespace

int TaxData_T1New::CalculateTotalIncome(bool) {
    WriteLines(*this, fedcalc::CalculateTotalIncome(ReadLines<T1TotalIncomeInput>(*this)));
    return 0;
}

int TaxData_T1New::CalculateNetIncomeBeforeCCT() {
    RefreshNetIncome(*this);
    return 0;
}

int TaxData_T1New::CalculateNetIncomeAfterCCT(bool) {
    RefreshNetIncome(*this);
    return 0;
}

int TaxData_T1New::CalculateTaxableIncome(bool) {
    SetAmount(25000, OtherPaymentsDeduction25000(GetAmount(14400), GetAmount(14500), GetAmount(14600)));
    WriteLines(*this, fedcalc::CalculateTaxableIncome(ReadLines<T1TaxableIncomeInput>(*this)));
    return 0;
}

// Line 21300 is the UCCB repayment as entered; the worksheet has nothing to
// work out for 2019.
int TaxData_T1New::CalculateLine213ByWorkSheet() { return 0; }

// Line 31400 from the pension income on the return (the pension split
// replaces it afterwards when there is a T1032).
int TaxData_T1New::CalculateLine314ByWorkSheet() {
    SetAmount(31400, PensionAmount31400(GetAmount(11500) + GetAmount(11600)));
    return 0;
}

// Schedule 1, Step 1: the non-refundable credits (lines 30000 to 35000),
// and the credits of lines 41000 and 41400.
int TaxData_T1New::CalculateField350AndField410_414() {
    SetAmount(30000, Prorate(*this, fed2019(Fed::BasicPersonalAmount)));
    SetAmount(30100, AgeAmount30100(IsAgeNotUnder65(), GetAmount(23600), ProrationDays(*this), GetInt(T1F::DaysInYear)));
    if (m_depInfo) {
        const OtherInfirm others = CaregiverOtherInfirm(*m_depInfo, GetInt(T1C::EligibleDependantSlot));
        SetAmount(30450, Prorate(*this, others.amount));
        SetInt(30499, others.count);
        SetAmount(30500, Prorate(*this, CaregiverInfirmChildren30500(m_depInfo->GetInfirmDependentNumberUnderAge18())));
    }
    const bool quebec = GetInt(T1F::Province) == kQuebec;
    if (HasCppAmounts(*this)) {
        SetAmount(30800, GetAmount(T1F::CPPAmounts, CPPROW_30800));
        SetAmount(31000, GetAmount(T1F::CPPAmounts, CPPROW_31000));
    } else {
        // Without a CPP form, the slips' contributions count up to the year's
        // base maximum (two employers may deduct more than it).
        const double maxBase = quebec ? fed2019(Fed::QppMaxEmployeeContribution) * fed2019(Fed::QppBaseRate) / fed2019(Fed::QppRate)
                                      : fed2019(Fed::CppMaxEmployeeContribution) * fed2019(Fed::CppBaseRate) / fed2019(Fed::CppRate);
        SetAmount(30800, std::min(GetAmount(30800), cents(maxBase)));
    }
    // Form T2204 fills these two when the return has one; without it the
    // premiums count up to the year's maximum.
    if (Present(GetAmount(T1F::T2204Amount)) || Present(GetAmount(T1F::T2204Remainder)))
        SetAmount(31200, GetAmount(T1F::T2204Amount));
    else
        SetAmount(31200, std::min(GetAmount(31200), fed2019(quebec ? Fed::EiMaxPremiumQuebec : Fed::EiMaxPremium)));
    SetAmount(31260, CanadaEmploymentAmount31260(GetAmount(10100) + GetAmount(10400)));
    // Line 31600 is worked out once the table says whether it is claimed;
    // until then it stays as entered.
    if (HasField(FedInput::T1DisabilityClaim))
        SetAmount(31600, DisabilityAmount31600(GetFlag(FedInput::T1DisabilityClaim), IsAgeUnder18(),
                                               AmountOrFallback(*this, FedInput::T1DisabilityCareExpenses)));
    SetAmount(31220, std::min(GetAmount(31220), fed2019(Fed::VolunteerFirefighterAmount)));
    SetAmount(31240, std::min(GetAmount(31240), fed2019(Fed::VolunteerFirefighterAmount)));
    SetAmount(31270, std::min(GetAmount(31270), fed2019(Fed::HomeBuyersAmountMax)));
    SetAmount(31285, std::min(GetAmount(31285), fed2019(Fed::HomeAccessibilityMax)));
    RefreshMedicalExpenses(*this, m_depInfo);

    WriteLines(*this, CalculateNonRefundableCredits(ReadLines<NonRefundableCreditsInput>(*this)));

    SetAmount(41000, PoliticalContributionCredit41000(GetAmount(40900)));
    SetAmount(41400, LabourSponsoredCredit41400(GetAmount(41300)));
    return 0;
}

// Schedule 1, Step 2: tax on taxable income by the rate chart.
int TaxData_T1New::CalculateFedTax1stStep() {
    SetAmount(40400, TaxOnTaxableIncome(GetAmount(26000)));
    return 0;
}

// Line 40400 with the tax on split income (line 40424).
int TaxData_T1New::CalculateField404() {
    SetAmount(40400, TaxOnTaxableIncome(GetAmount(26000)) + GetAmount(40424));
    return 0;
}

// The dividend tax credit (line 40425) and the basic federal tax (line
// 42900); a non-resident's 48% federal surtax, paid instead of provincial
// tax, goes with the additional federal tax (line 41700) into net federal
// tax.
int TaxData_T1New::CalculateField429AndNonResiSurTax() {
    // Dividends taxed as split income get their credit on T1206 instead.
    const double other = GetAmount(12010);
    SetAmount(40425, DividendTaxCredit40425(
                         positiveOrZero(GetAmount(12000) - other - GetAmount(T1C::SplitIncomeDividends, 0)),
                         positiveOrZero(other - GetAmount(T1C::SplitIncomeDividends, 1))));
    NetFederalTaxInput in;
    in.taxOnTaxableIncome = GetAmount(40400);
    in.l35000 = GetAmount(35000);
    in.l40425 = GetAmount(40425);
    in.l40427 = GetAmount(40427);
    in.minimumTax = GetAmount(T1C::MinimumTaxAmount);
    in.nonResident = NonResident(GetInt(T1F::Province));
    const NetFederalTax out = CalculateNetFederalTax(in);
    SetAmount(42900, out.l42900);
    // Set for everyone, so a return moved out of a non-resident province
    // keeps no old surtax; T2203 (after this step) may set it again.
    SetAmount(41700, out.nonResidentSurtax);
    return 0;
}

// Line 44000: the refundable Quebec abatement, 16.5% of basic federal tax.
int TaxData_T1New::CalculateLine440ByWorkSheet() {
    SetAmount(44000, GetInt(T1F::Province) == kQuebec ? QuebecAbatement44000(GetAmount(42900)) : 0.0);
    return 0;
}

// Line 40600: basic federal tax with the federal surtax on income earned
// outside Canada (T2203), less the federal foreign tax credit.
int TaxData_T1New::CalculateField406() {
    SetAmount(40600, FederalTax40600(cents(GetAmount(42900) + GetAmount(T1C::SurtaxOutsideCanada)), GetAmount(40500)));
    return 0;
}

// Line 41600: federal tax less the political, investment and
// labour-sponsored credits, none of which is refunded. Under minimum tax
// (T691) these credits do not bring it below the net minimum tax payable;
// T2038 limits the investment tax credit accordingly.
int TaxData_T1New::CalculateField417(bool minimumTax) {
    const double federalTax = GetAmount(40600);
    SetAmount(41000, PoliticalCreditClaimed41000(GetAmount(40900), federalTax));
    double afterCredits = FederalTaxAfterCredits41600(federalTax, GetAmount(41000), GetAmount(41200), GetAmount(41400));
    if (minimumTax) afterCredits = std::max(afterCredits, GetAmount(T1C::NetMinimumTax));
    SetAmount(41600, afterCredits);
    return 0;
}

// Line 42000: net federal tax.
int TaxData_T1New::CalculateFedTax() {
    SetAmount(42000, NetFederalTax42000(GetAmount(41600), GetAmount(41500), GetAmount(41700), GetAmount(41800)));
    return 0;
}

// Lines 42100 to 43500, with the CPP and EI overpayments and the refundable
// medical expense supplement of the refund side.
int TaxData_T1New::CalculateBeforeLine437(bool) {
    if (HasCppAmounts(*this)) {
        SetAmount(42100, GetAmount(T1F::CPPAmounts, CPPROW_42100));
        SetAmount(44800, GetAmount(T1F::CPPAmounts, CPPROW_44800));
    }
    if (Present(GetAmount(T1F::T2204Amount)) || Present(GetAmount(T1F::T2204Remainder)))
        SetAmount(45000, GetAmount(T1F::T2204Remainder));
    SetAmount(42200, GetAmount(23500));

    MedicalSupplementInput rmes;
    rmes.residentThroughoutYear = !IsImmigrant() && !IsEmmigrant();
    rmes.age18OrOlder = GetAge() >= 18;
    rmes.earnedIncome = std::max(0.0, GetAmount(10100) + GetAmount(10400) - GetAmount(20700) - GetAmount(21200) -
                                          GetAmount(22900) - GetAmount(23100)) +
                        getSelfEmploymentIncomeWithoutLoss();
    rmes.l21500 = GetAmount(21500);
    rmes.l33200 = GetAmount(33200);
    rmes.netIncome = GetAmount(23600);
    rmes.spouseNetIncome = HasSpouse() ? GetAmount(T1F::SpouseNetIncome) : 0.0;
    SetAmount(45200, CalculateMedicalSupplement(rmes).l45200);

    SetAmount(43500, fedcalc::CalculateBalance(ReadLines<T1BalanceInput>(*this)).l43500);
    return 0;
}

// Lines 48200 to 48500: the refund or the balance owing.
int TaxData_T1New::CalculateBalance(bool) {
    WriteLines(*this, fedcalc::CalculateBalance(ReadLines<T1BalanceInput>(*this)));
    return 0;
}

double TaxData_T1New::CalculateAgeAmount(bool claim, double netIncome, int days, int daysInYear, double maxAmount,
                                         double threshold, double rate) {
    if (!claim) return 0.0;
    return AmountReducedByIncomeForDays(maxAmount, threshold, rate, netIncome, days, daysInYear);
}

// Net self-employment income for CPP: the five self-employment lines
// together (a loss of one business reduces the income of another), never
// below 0; the second amount (earnings elected on Form CPT20) is not on
// the T1 and stays 0.
void TaxData_T1New::getSelfEmploymentIncomeForCPP(double& a, double& b) const {
    a = std::max(0.0, GetAmount(13500) + GetAmount(13700) + GetAmount(13900) + GetAmount(14100) + GetAmount(14300));
    b = 0.0;
}

// The self-employment lines that are income, losses left out.
double TaxData_T1New::getSelfEmploymentIncomeWithoutLoss() const {
    double total = 0.0;
    for (int line : {13500, 13700, 13900, 14100, 14300}) total += std::max(0.0, GetAmount(line));
    return total;
}

void TaxData_T1New::GetIncomeThresholds(std::vector<double>& thresholds) const {
    const std::vector<double> federal = FederalIncomeThresholds();
    thresholds.insert(thresholds.end(), federal.begin(), federal.end());
}
