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
#include "platform/forms/FederalForms.h"

using namespace fedcalc;

namespace {

constexpr double kPresent = 0.009;
constexpr int kQuebec = 11;

bool Present(double amount) { return amount >= kPresent || amount <= -kPresent; }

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
    T1NetIncomeInput in;
    in.l15000 = t1.GetAmount(15000);
    in.l20700 = t1.GetAmount(20700);
    in.l20800 = t1.GetAmount(20800);
    in.l21000 = t1.GetAmount(21000);
    in.l21200 = t1.GetAmount(21200);
    in.l21300 = t1.GetAmount(21300);
    in.l21400 = t1.GetAmount(21400);
    in.l21500 = t1.GetAmount(21500);
    in.l21700 = t1.GetAmount(21700);
    in.l21900 = t1.GetAmount(21900);
    in.l22000 = t1.GetAmount(22000);
    in.l22100 = t1.GetAmount(22100);
    in.l22200 = t1.GetAmount(22200);
    in.l22215 = t1.GetAmount(22215);
    in.l22300 = t1.GetAmount(22300);
    in.l22400 = t1.GetAmount(22400);
    in.l22900 = t1.GetAmount(22900);
    in.l23100 = t1.GetAmount(23100);
    in.l23200 = t1.GetAmount(23200);
    const T1NetIncome net = CalculateNetIncomeBeforeAdjustments(in);
    t1.SetAmount(23300, net.l23300);
    t1.SetAmount(23400, net.l23400);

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
// record. A dependant claimed on line 30400 is also counted here, because the
// record does not say which one line 30400 claims.
double CaregiverOtherInfirm(const _DependantInfoStruct& deps) {
    double total = 0.0;
    for (const DependantRecord& d : deps.m_data)
        if (d.IsUsed() && d.IsInfirm() && d.AgeAtYearEnd() >= 18) total += CaregiverOtherInfirmDependant30450(d.netIncome);
    return total;
}

// The lines of total payable and total credits as they stand.
T1BalanceInput BalanceInputOf(const TaxData_T1New& t1) {
    T1BalanceInput in;
    in.l42000 = t1.GetAmount(42000);
    in.l42100 = t1.GetAmount(42100);
    in.l42120 = t1.GetAmount(42120);
    in.l42200 = t1.GetAmount(42200);
    in.l42800 = t1.GetAmount(42800);
    in.l43700 = t1.GetAmount(43700);
    in.l44000 = t1.GetAmount(44000);
    in.l44800 = t1.GetAmount(44800);
    in.l45000 = t1.GetAmount(45000);
    in.l45200 = t1.GetAmount(45200);
    in.l45300 = t1.GetAmount(45300);
    in.l44900 = t1.GetAmount(44900);
    in.l45400 = t1.GetAmount(45400);
    in.l45600 = t1.GetAmount(45600);
    in.l45700 = t1.GetAmount(45700);
    in.l46900 = t1.GetAmount(46900);
    in.l47600 = t1.GetAmount(47600);
    in.l47900 = t1.GetAmount(47900);
    return in;
}

}  // namespace

int TaxData_T1New::CalculateTotalIncome(bool) {
    T1TotalIncomeInput in;
    in.l10100 = GetAmount(10100);
    in.l10400 = GetAmount(10400);
    in.l11300 = GetAmount(11300);
    in.l11400 = GetAmount(11400);
    in.l11500 = GetAmount(11500);
    in.l11600 = GetAmount(11600);
    in.l11700 = GetAmount(11700);
    in.l11900 = GetAmount(11900);
    in.l12000 = GetAmount(12000);
    in.l12100 = GetAmount(12100);
    in.l12200 = GetAmount(12200);
    in.l12500 = GetAmount(12500);
    in.l12600 = GetAmount(12600);
    in.l12700 = GetAmount(12700);
    in.l12800 = GetAmount(12800);
    in.l12900 = GetAmount(12900);
    in.l13000 = GetAmount(13000);
    in.l13010 = GetAmount(13010);
    in.l13500 = GetAmount(13500);
    in.l13700 = GetAmount(13700);
    in.l13900 = GetAmount(13900);
    in.l14100 = GetAmount(14100);
    in.l14300 = GetAmount(14300);
    in.l14400 = GetAmount(14400);
    in.l14500 = GetAmount(14500);
    in.l14600 = GetAmount(14600);
    const T1TotalIncome out = fedcalc::CalculateTotalIncome(in);
    SetAmount(14700, out.l14700);
    SetAmount(15000, out.l15000);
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
    T1TaxableIncomeInput in;
    in.l23600 = GetAmount(23600);
    in.l24400 = GetAmount(24400);
    in.l24900 = GetAmount(24900);
    in.l25000 = GetAmount(25000);
    in.l25100 = GetAmount(25100);
    in.l25200 = GetAmount(25200);
    in.l25300 = GetAmount(25300);
    in.l25400 = GetAmount(25400);
    in.l25500 = GetAmount(25500);
    in.l25600 = GetAmount(25600);
    const T1TaxableIncome out = fedcalc::CalculateTaxableIncome(in);
    SetAmount(25700, out.l25700);
    SetAmount(26000, out.l26000);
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
    SetAmount(30100, Prorate(*this, AgeAmount30100(IsAgeNotUnder65(), GetAmount(23600))));
    if (m_depInfo) {
        SetAmount(30450, Prorate(*this, CaregiverOtherInfirm(*m_depInfo)));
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

    NonRefundableCreditsInput in;
    in.l30000 = GetAmount(30000);
    in.l30100 = GetAmount(30100);
    in.l30300 = GetAmount(30300);
    in.l30400 = GetAmount(30400);
    in.l30425 = GetAmount(30425);
    in.l30450 = GetAmount(30450);
    in.l30500 = GetAmount(30500);
    in.l30800 = GetAmount(30800);
    in.l31000 = GetAmount(31000);
    in.l31200 = GetAmount(31200);
    in.l31217 = GetAmount(31217);
    in.l31220 = GetAmount(31220);
    in.l31240 = GetAmount(31240);
    in.l31260 = GetAmount(31260);
    in.l31270 = GetAmount(31270);
    in.l31285 = GetAmount(31285);
    in.l31300 = GetAmount(31300);
    in.l31400 = GetAmount(31400);
    in.l31600 = GetAmount(31600);
    in.l31800 = GetAmount(31800);
    in.l31900 = GetAmount(31900);
    in.l32300 = GetAmount(32300);
    in.l32400 = GetAmount(32400);
    in.l32600 = GetAmount(32600);
    in.l33200 = GetAmount(33200);
    in.l34900 = GetAmount(34900);
    const NonRefundableCredits out = CalculateNonRefundableCredits(in);
    SetAmount(33500, out.l33500);
    SetAmount(33800, out.l33800);
    SetAmount(35000, out.l35000);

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
    const double other = GetAmount(12010);
    SetAmount(40425, DividendTaxCredit40425(GetAmount(12000) - other, other));
    NetFederalTaxInput in;
    in.taxOnTaxableIncome = GetAmount(40400);
    in.l35000 = GetAmount(35000);
    in.l40425 = GetAmount(40425);
    in.l40427 = GetAmount(40427);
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

// Line 40600: basic federal tax less the federal foreign tax credit.
int TaxData_T1New::CalculateField406() {
    SetAmount(40600, std::max(0.0, GetAmount(42900) - GetAmount(40500)));
    return 0;
}

// Line 41600: federal tax less the political, investment and
// labour-sponsored credits, none of which is refunded. A minimum tax that
// limits the investment tax credit is worked out on T2038, not here.
int TaxData_T1New::CalculateField417(bool) {
    const double federalTax = GetAmount(40600);
    SetAmount(41000, std::min(PoliticalContributionCredit41000(GetAmount(40900)), federalTax));
    const double credits = GetAmount(41000) + GetAmount(41200) + GetAmount(41400);
    SetAmount(41600, std::max(0.0, federalTax - credits));
    return 0;
}

// Line 42000: net federal tax.
int TaxData_T1New::CalculateFedTax() {
    SetAmount(42000, GetAmount(41600) + GetAmount(41700) + GetAmount(41800));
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

    SetAmount(43500, fedcalc::CalculateBalance(BalanceInputOf(*this)).l43500);
    return 0;
}

// Lines 48200 to 48500: the refund or the balance owing.
int TaxData_T1New::CalculateBalance(bool) {
    const T1Balance out = fedcalc::CalculateBalance(BalanceInputOf(*this));
    SetAmount(43500, out.l43500);
    SetAmount(48200, out.l48200);
    SetAmount(48400, out.l48400);
    SetAmount(48500, out.l48500);
    return 0;
}

double TaxData_T1New::CalculateAgeAmount(bool claim, double netIncome, int days, int daysInYear, double maxAmount,
                                         double threshold, double rate) {
    if (!claim) return 0.0;
    return ProrateByDays(AmountReducedByIncome(maxAmount, threshold, rate, netIncome), days, daysInYear);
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
