// Stages 3 and 4: the day counts and the credit schedules, then federal
// tax with the non-resident schedules, minimum tax and the provincial
// modules' step after federal tax.
#include <algorithm>

#include "platform/fedcalc/Fed2019.h"
#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/Schedule1.h"
#include "platform/forms/DependantInfo.h"
#include "calc/CalcAmounts.h"
#include "calc/LaterStages.h"
#include "calc/StageForms.h"
#include "platform/forms/T1CalcFields.h"

using namespace stage;

namespace {

using fedcalc::Fed;
using fedcalc::fed2019;

// Schedule 11: above the first bracket the tuition credit is limited by
// the tax, grossed back up at the lowest rate.
const double kSch11FirstBracket = fed2019(Fed::TaxBracket1Top), kSch11Rate = fed2019(Fed::CreditRate);
// The spouse's age amount on Schedule 2 is worked out with the figures of
// the age amount (line 30100 and its worksheet).
const double kSpouseAgeMax = fed2019(Fed::AgeAmountMax), kSpouseAgeThreshold = fed2019(Fed::AgeAmountIncomeThreshold),
             kSpouseAgeRate = fed2019(Fed::AgeAmountReductionRate);
// Non-refundable credits of Schedule B at the lowest rate.
const double kNonResidentRate = fed2019(Fed::CreditRate);

// The credit amounts that come before tuition on Schedule 1: lines 30000
// to 31900.
constexpr DWORD kCreditsBeforeTuition[] = {30000, 30100, 30300, 30400, 30425, 30450, 30500,
                                           30800, 31000, 31200, 31217, 31220, 31240, 31260,
                                           31270, 31285, 31300, 31400, 31600, 31800, 31900};

double Sum(const TaxData_T1New& t1, std::initializer_list<DWORD> ids) {
    double sum = 0;
    for (DWORD id : ids)
        sum += t1.GetAmount(id);
    return sum;
}

double Schedule11IncomeLimit(double taxableIncome, double taxOnIncome) {
    return calc::Exceeds(taxableIncome, kSch11FirstBracket) ? taxOnIncome / kSch11Rate : taxableIncome;
}

}  // namespace

// Posts the year's day counts to the T1, then runs Schedules 5, 11 and 12 in that order and copies
// their results to T1 lines. Schedule 2 only gets its inputs here; its own calculation runs in
// stage 4, in SpouseTransferAndDonations.
void CLaterStages::Stage3() {
    TaxData_T1New& t1 = m_t1;
    // The shorter of the bankruptcy and residence periods is used to prorate. For example, 200
    // bankrupt days and 150 resident days give 150.
    const int prorationDays = std::min(m_days.bankruptDays, m_days.residentDays);
    t1.SetInt(T1F::DaysInYear, m_days.daysInYear);
    t1.SetInt(T1F::BankruptDays, m_days.bankruptDays);
    t1.SetInt(T1F::ResidentDays, m_days.residentDays);

    auto* sch5 = Find<TaxData_Sch5>(kFormSch5);
    // The eligible dependant the schedule names, found on the dependants
    // page: their age decides line 30425, and line 30450 leaves them out.
    const _DependantInfoStruct* deps = m_person.GetDepInfo();
    constexpr DWORD kDependantName = 6;
    // -1 means no dependant was found, and it is also used when Schedule 5 or the dependants page
    // is absent. Every later use checks for named >= 0 first.
    const int named = sch5 && deps ? deps->FindByName(sch5->GetText(kDependantName)) : -1;
    // The slot is cleared before Schedule 5 runs, so a pass with no schedule or no qualifying
    // dependant keeps no slot from an earlier pass. A found dependant is stored as index + 1, so 0
    // means none.
    t1.SetInt(T1C::EligibleDependantSlot, 0);
    if (sch5) {
        // The flag is true only when the named dependant exists and is at least 18 at year end. An
        // unnamed or missing dependant sets it false.
        sch5->SetFlag(Input::Sch5DependantAdult, named >= 0 && deps->GetAt(named)->AgeAtYearEnd() >= 18);
        SetIfCarriedInt(*sch5, Input::Sch5ProrationDays, prorationDays);
        SetIfCarriedInt(*sch5, Input::Sch5DaysInYear, m_days.daysInYear);
        sch5->SetFlag(3, t1.HasMaritalChange());
        sch5->SetFlag(4, t1.HasSpouse());
        // On a couple's return only one spouse claims line 30300 for the
        // other (the exchange after stage 2 says which).
        sch5->SetFlag(5, t1.CanClaimSpouse() && !t1.GetFlag(T1C::SpouseClaimsSpouseAmount));
        sch5->SetAmount(2, t1.getSpouseNetIncForSpouseCredit(true));
        // The schedule is calculated only after all of its inputs above are set. Its lines are
        // read back after this call.
        Run(sch5, "TaxData_Sch5::Calculate01", [](TaxData_Sch5& f) { f.Calculate01(); });
        if (named >= 0 && (calc::IsPresent(sch5->GetAmount(30400)) || calc::IsPresent(sch5->GetAmount(30425))))
            t1.SetInt(T1C::EligibleDependantSlot, named + 1);
    }
    // These lines pass through SetFromForm even without Schedule 5, in which case the form is null
    // and the amount is 0.
    for (DWORD line : {30300u, 30400u, 30425u})
        SetFromForm(t1, line, sch5, sch5 ? sch5->GetAmount(line) : 0.0);

    auto* sch11 = Find<TaxData_Sch11>(kFormSch11);
    if (sch11) {
        double limit = Schedule11IncomeLimit(t1.GetAmount(26000), t1.GetAmount(40400));
        if (Find<TaxData_T1206New>(kFormT1206))
            limit += t1.GetAmount(T1F::SplitIncomeAmount);
        double base = 0;
        for (DWORD id : kCreditsBeforeTuition)
            base += t1.GetAmount(id);
        SetIfCarried(*sch11, Input::Sch11IncomeLimit, limit);
        SetIfCarried(*sch11, Input::Sch11CreditBase, base);
        Run(sch11, "TaxData_Sch11::Calculate01", [](TaxData_Sch11& f) { f.Calculate01(); });
    }
    SetFromForm(t1, 32300, sch11, sch11 ? sch11->GetAmount(32300) : 0.0);

    auto* sch12 = Find<TaxData_Sch12_2016>(kFormSch12);
    if (sch12)
        Run(sch12, "TaxData_Sch12_2016::Calculate01", [](TaxData_Sch12_2016& f) { f.Calculate01(); });
    SetFromForm(t1, 31285, sch12, sch12 ? sch12->GetAmount(2) : 0.0);

    if (auto* sch2 = Find<TaxData_Sch2>(kFormSch2)) {
        sch2->SetAmount(1, t1.GetAmount(T1F::SpouseTaxableIncome));
        sch2->SetFlag(2, t1.IsSpouseAgeNotUnder65());
        sch2->SetFlag(3, t1.IsSpouseAgeNotUnder18());
        sch2->SetFlag(4, t1.canClaimSch2());
    }
}

void CLaterStages::Stage4(bool isSpouse) {
    TaxData_T1New& t1 = m_t1;
    // What this stage adds into starts from 0 on every pass.
    t1.SetAmount(T1C::T1212Half, 0);
    t1.SetAmount(T1C::T2038LineC, 0);
    t1.SetAmount(41800, 0);
    t1.SetAmount(T1C::MinimumTaxAmount, 0);
    t1.SetAmount(T1C::NetMinimumTax, 0);
    t1.SetAmount(T1C::SurtaxOutsideCanada, 0);

    SpouseTransferAndDonations();

    auto* sch5 = Find<TaxData_Sch5>(kFormSch5);
    SetFromForm(t1, 30300, sch5, sch5 ? sch5->GetAmount(30300) : 0.0);
    Run(&t1, "TaxData_T1New::CalculateLine314ByWorkSheet", [](TaxData_T1New& f) { f.CalculateLine314ByWorkSheet(); });
    m_support.ApplyPensionSplitAmounts();
    t1.SetAmount(T1C::CWBWorkingIncome, t1.GetAmount(10100) + t1.GetAmount(10400));
    DisabilityTransferFromDependants(isSpouse);
    Run(&t1, "TaxData_T1New::CalculateField350AndField410_414",
        [](TaxData_T1New& f) { f.CalculateField350AndField410_414(); });

    auto* schAB = Find<TaxData_SchA_B>(kFormSchAB);
    if (schAB) {
        schAB->SetAmount(1, t1.GetAmount(23600));
        Run(schAB, "TaxData_SchA_B::CalculateSchA", [](TaxData_SchA_B& f) { f.CalculateSchA(); });
    }
    // Schedule A's result (the income test) is kept on the form; the T1
    // has no line of its own for it.
    Run(&t1, "TaxData_T1New::CalculateFedTax1stStep", [](TaxData_T1New& f) { f.CalculateFedTax1stStep(); });
    auto* t1206 = Find<TaxData_T1206New>(kFormT1206);
    SetFromForm(t1, 40424, t1206, t1206 ? t1206->GetAmount(40424) : 0.0);
    Run(&t1, "TaxData_T1New::CalculateField404", [](TaxData_T1New& f) { f.CalculateField404(); });
    // Half of the deferred security options benefit (the T1212's deduction).
    constexpr DWORD kT1212Deduction = 61;
    if (auto* t1212 = Find<TaxData_T1212New>(kFormT1212))
        t1.AddAmount(T1C::T1212Half, t1212->GetAmount(kT1212Deduction));

    // This may add a T691 to the return. That is why the T691 is looked up again after it.
    MinimumTaxFirstPart();

    auto* schC = Find<TaxData_SchC>(kFormSchC);
    if (schC)
        Run(schC, "TaxData_SchC::CalculatePart1", [](TaxData_SchC& f) { f.CalculatePart1(); });
    // Schedule C's amount 2 is passed on, or 0 when there is no Schedule C.
    NonResidentScheduleB(schC ? schC->GetAmount(2) : 0.0);

    Run(&t1, "TaxData_T1New::CalculateField429AndNonResiSurTax",
        [](TaxData_T1New& f) { f.CalculateField429AndNonResiSurTax(); });
    t1.SetAmount(T1C::ProvinceTaxBase, t1.GetAmount(42900));

    auto* t2203 = Find<TaxData_T2203>(kFormT2203);
    if (t2203) {
        // These are the T2203 field ids used for its page 2 inputs and outputs.
        constexpr DWORD kNetIncome = 1, kFederalTax = 3, kSplitTax = 4, kResult = 5, kTaxableIncome = 64;
        t2203->SetAmount(kNetIncome, t1.GetAmount(23600));
        t2203->SetAmount(kTaxableIncome, t1.GetAmount(26000));
        t2203->SetAmount(kFederalTax, t1.GetAmount(42900));
        t2203->SetAmount(kSplitTax, t1206 ? t1206->GetAmount(40424) : 0.0);
        Run(t2203, "TaxData_T2203::CalculatePage2", [](TaxData_T2203& f) { f.CalculatePage2(); });
        t1.SetAmount(T1C::ProvinceTaxBase, t2203->GetAmount(kResult));
        constexpr DWORD kSurtaxOutsideCanada = 68;
        t1.SetAmount(T1C::SurtaxOutsideCanada, t2203->GetAmount(kSurtaxOutsideCanada));
    }
    auto* t691 = Find<TaxData_T691New>(kFormT691);
    constexpr DWORD kMinimumTax = 3;
    // A Quebec resident's minimum tax replaces the regular tax for Quebec.
    const bool minimumTax = t691 && calc::IsPositive(t691->GetAmount(kMinimumTax));
    t1.SetAmount(T1C::MinimumOrRegularTax, m_person.GetProvince() == kQuebec && minimumTax
                                              ? t691->GetAmount(kMinimumTax)
                                              : t1.GetAmount(42900));

    // Line 44000: from the multiple-jurisdiction form when there is one.
    if (t2203)
        t1.SetAmount(44000, t2203->GetAmount(6));
    else
        Run(&t1, "TaxData_T1New::CalculateLine440ByWorkSheet", [](TaxData_T1New& f) { f.CalculateLine440ByWorkSheet(); });

    m_support.CalculateForeignTaxCredits();
    m_person.ProvincesCalculateAfterLine440(&t1);
    Run(&t1, "TaxData_T1New::CalculateField406", [](TaxData_T1New& f) { f.CalculateField406(); });

    InvestmentTaxCreditAndMinimumTax();

    if (schC) {
        // Schedule C's input 3 comes from Schedule A/B's amount 3, or 0 without that form.
        SetIfCarried(*schC, 3, schAB ? schAB->GetAmount(3) : 0.0);
        Run(schC, "TaxData_SchC::CalculatePart2", [](TaxData_SchC& f) { f.CalculatePart2(); });
    }
    if (t1206) {
        t1206->SetAmount(1, t1.GetAmount(T1F::SplitIncomeAmount));
        Run(t1206, "TaxData_T1206New::CalculateFederal", [](TaxData_T1206New& f) { f.CalculateFederal(); });
    }
    SetFromForm(t1, 40424, t1206, t1206 ? t1206->GetAmount(40424) : 0.0);

    if (t691) {
        Run(t691, "TaxData_T691New::CalculateToEnd", [](TaxData_T691New& f) { f.CalculateToEnd(); });
        if (calc::IsPresent(t691->GetAmount(1)) && calc::IsPresent(t691->GetAmount(2)) &&
            calc::IsPresent(t691->GetAmount(kMinimumTax)))
            t1.SetAmount(40427, t691->GetAmount(40427));
    }

    if (auto* t1172 = Find<TaxData_T1172New>(kFormT1172)) {
        Run(t1172, "TaxData_T1172New::Calculate01", [](TaxData_T1172New& f) { f.Calculate01(); });
        t1.AddAmount(41800, t1172->GetAmount(41800));
    }
    Run(&t1, "TaxData_T1New::CalculateFedTax", [](TaxData_T1New& f) { f.CalculateFedTax(); });

    // t2209s lives on this stack frame, and the request only points to it. The pointer is valid
    // only while ProvincesCalculateAfterFederalTax runs.
    std::vector<CTaxData_Form*> t2209s;
    m_support.GetForeignTaxForms(t2209s);
    ProvincialCalcRequest request;
    request.t1 = &t1;
    request.sch2 = m_person.GetForm(kFormSch2, false);
    request.sch3 = m_person.GetForm(kFormSch3, false);
    request.sch4 = m_person.GetForm(kFormSch4, false);
    request.sch5 = sch5;
    request.sch9 = m_person.GetForm(kFormSch9, false);
    request.sch11 = m_person.GetForm(kFormSch11, false);
    request.t1206 = t1206;
    request.t691 = t691;
    request.t1219 = m_person.GetForm(kFormT1219, false);
    request.t2209s = &t2209s;
    m_person.ProvincesCalculateAfterFederalTax(request);
    CanadaWorkersBenefitInputs();

    // The T90's amount 2 is added onto what Schedule 6 holds after CanadaWorkersBenefitInputs.
    // That call must come first, or its values would replace these sums.
    if (auto* t90 = Find<TaxData_T90>(kFormT90)) {
        Run(t90, "TaxData_T90::Calculate01", [](TaxData_T90& f) { f.Calculate01(); });
        if (auto* sch6 = Find<TaxData_Sch6>(kFormSch6)) {
            SetIfCarried(*sch6, Input::Sch6WorkingIncome,
                         AmountIfCarried(*sch6, Input::Sch6WorkingIncome) + t90->GetAmount(2));
            SetIfCarried(*sch6, Input::Sch6AdjustedNetIncome,
                         AmountIfCarried(*sch6, Input::Sch6AdjustedNetIncome) + t90->GetAmount(2));
        }
    }
}

// Line 31800: the disability amount of each dependant the dependants page
// says is eligible, less what the dependant needs of it (their net income
// stands for their taxable income). The answer says which spouse claims
// it; a person without a spouse claims every eligible one. A part-year
// resident or a bankrupt claims it for the days of the return.
void CLaterStages::DisabilityTransferFromDependants(bool isSpouse) {
    TaxData_T1New& t1 = m_t1;
    double total = 0;
    if (const _DependantInfoStruct* deps = m_person.GetDepInfo()) {
        for (const DependantRecord& d : deps->m_data) {
            if (!d.IsUsed() || !d.IsDisabilityEligible()) continue;
            // On the spouse's pass only spouse-claimed dependants count. On the taxpayer's pass,
            // taxpayer-claimed ones count, and every eligible one counts when there is no spouse.
            const bool here = isSpouse ? d.disability == DEPDISABILITY_SPOUSE_CLAIMS
                                       : d.disability == DEPDISABILITY_TAXPAYER_CLAIMS || !t1.HasSpouse();
            const int age = d.AgeAtYearEnd();
            // A negative age is not treated as under 18. Each dependant's amount comes from
            // fedcalc with the minor flag, care expenses and net income.
            if (here)
                total += fedcalc::DisabilityTransferFromDependant31800(age >= 0 && age < 18, d.careExpenses, d.netIncome);
        }
    }
    const int prorationDays = std::min(m_days.bankruptDays, m_days.residentDays);
    // The total is rounded to cents first, then prorated by the shorter of the bankrupt and
    // resident days.
    t1.SetAmount(31800, fedcalc::ProrateByDays(fedcalc::cents(total), prorationDays, m_days.daysInYear));
}

void CLaterStages::SpouseTransferAndDonations() {
    TaxData_T1New& t1 = m_t1;
    auto* sch2 = Find<TaxData_Sch2>(kFormSch2);
    if (sch2) {
        const bool claimsAge = t1.canClaimSch2() && sch2->GetFlag(2);
        // Both day arguments are the days in the year, so the spouse's age amount is not prorated
        // here.
        sch2->SetAmount(35200, TaxData_T1New::CalculateAgeAmount(claimsAge, t1.getSpouseNetIncForSpouseCredit(false),
                                                                 m_days.daysInYear, m_days.daysInYear, kSpouseAgeMax,
                                                                 kSpouseAgeThreshold, kSpouseAgeRate));
        Run(sch2, "TaxData_Sch2::Calculate01", [](TaxData_Sch2& f) { f.Calculate01(); });
        // A bankrupt's transfer covers the days of the return.
        t1.SetAmount(32600, static_cast<double>(m_days.bankruptDays) / m_days.daysInYear * sch2->GetAmount(36100));
    } else {
        t1.SetAmount(32600, 0);
    }

    auto* sch9 = Find<TaxData_Sch9>(kFormSch9);
    if (sch9) {
        SetIfCarried(*sch9, Input::Sch9NetIncome, t1.GetAmount(23600));
        SetIfCarried(*sch9, Input::Sch9TaxableIncome, t1.GetAmount(26000));
        Run(sch9, "TaxData_Sch9::Calculate01", [](TaxData_Sch9& f) { f.Calculate01(); });
    }
    SetFromForm(t1, 34900, sch9, sch9 ? sch9->GetAmount(34500) : 0.0);
}

void CLaterStages::MinimumTaxFirstPart() {
    TaxData_T1New& t1 = m_t1;
    auto* t691 = Find<TaxData_T691New>(kFormT691);
    if (!t691) {
        // Minimum tax is looked at on every return: a T691 worked on the
        // side that finds the minimum amount above the regular basic federal
        // tax goes on the return (and is worked out from here on).
        TaxData_T691New probe;
        FillMinimumTaxPart1(probe);
        probe.CalculateToLine65andMinitaxCarryOverAndLine102();
        if (!probe.MinimumAmountExceedsRegularTax())
            return;
        // The return stops without minimum tax if the form cannot be added. Otherwise the new form
        // is marked as added by the calculation and counted in m_formsAdded.
        t691 = dynamic_cast<TaxData_T691New*>(m_person.GetForm(kFormT691, true));
        if (!t691)
            return;
        t691->MarkAddedByCalculation();
        ++m_formsAdded;
    }
    // The real form is filled again, because the probe's figures stay on the discarded local.
    FillMinimumTaxPart1(*t691);
    Run(t691, "TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102",
        [](TaxData_T691New& f) { f.CalculateToLine65andMinitaxCarryOverAndLine102(); });
    t1.SetAmount(40427, t691->GetAmount(40427));
    t1.SetAmount(T1C::MinimumTaxAmount, t691->MinimumAmount());
}

void CLaterStages::FillMinimumTaxPart1(TaxData_T691New& t691) {
    const TaxData_T1New& t1 = m_t1;
    t691.SetAmount(1, t1.GetAmount(23600) + t1.GetAmount(T1C::T1212Half));
    t691.SetAmount(2, t1.GetAmount(35000));
    T691Amounts amounts;
    amounts.l26000 = t1.GetAmount(26000);
    // Without Schedule 3, the capital-gain fields keep whatever T691Amounts starts them with.
    if (auto* sch3 = Find<CTaxData_Schedule_3>(kFormSch3)) {
        constexpr DWORD kForeclosures = 8;
        amounts.totalCapitalGains = sch3->GetAmount(19700);
        amounts.foreclosureGains = sch3->GetAmount(kForeclosures);
    }
    amounts.giftGains = t1.GetAmount(T1C::T1170Gain);
    amounts.t1212Deduction = t1.GetAmount(T1C::T1212Half);
    // The T4s' security options deductions, as stage 1 posted them into line 24900.
    amounts.t4SecurityOptions = t1.GetAmount(T1C::SlipPostedPart, T1C::SlipPart24900);
    amounts.l12000 = t1.GetAmount(12000);
    amounts.l12010 = t1.GetAmount(12010);
    amounts.l21700 = t1.GetAmount(21700);
    amounts.creditsNotAllowed = Sum(t1, {31400, 31800, 32400, 32600});
    amounts.l40400 = t1.GetAmount(40400);
    amounts.l35000 = t1.GetAmount(35000);
    amounts.deceased = t1.IsDeceased();
    t691.SetPart1Amounts(amounts);
}

void CLaterStages::NonResidentScheduleB(double schCAmount) {
    TaxData_T1New& t1 = m_t1;
    auto* schAB = Find<TaxData_SchA_B>(kFormSchAB);
    if (!schAB)
        return;
    // Under the 90% rule a non-resident keeps only the credits for CPP and
    // EI contributions (and those that follow them on Schedule 1): the
    // federal credits less the personal amounts that Schedule B refuses.
    constexpr DWORD kSchCAmount = 11;
    const double allowedContributions = Sum(t1, {30800, 31000, 31200, 31217}) * kNonResidentRate;
    const double withoutPersonal =
        t1.GetAmount(35000) - kNonResidentRate * Sum(t1, {30000, 30100, 30300, 30400, 30425, 30450});
    schAB->SetAmount(1, t1.GetAmount(23600));
    SetIfCarried(*schAB, Input::SchBAllowedCredits, std::max(allowedContributions, withoutPersonal));
    SetIfCarried(*schAB, kSchCAmount, schCAmount);
    Run(schAB, "TaxData_SchA_B::CalculateSchB", [](TaxData_SchA_B& f) { f.CalculateSchB(); });
    if (!schAB->isF350MaybeRate90())
        t1.SetAmount(35000, schAB->GetF350CaculatedUnderRate90());
}

void CLaterStages::InvestmentTaxCreditAndMinimumTax() {
    TaxData_T1New& t1 = m_t1;
    auto* t2038 = Find<TaxData_T2038New>(kFormT2038);
    auto* t691 = Find<TaxData_T691New>(kFormT691);
    constexpr DWORD kTaxOtherwisePayable = 2, kMinimumTax = 3;
    if (t2038) {
        Run(t2038, "TaxData_T2038New::CalculateToLineC", [](TaxData_T2038New& f) { f.CalculateToLineC(); });
        t1.AddAmount(T1C::T2038LineC, t2038->GetAmount(41200));
        t2038->SetAmount(kTaxOtherwisePayable, t1.GetAmount(40600));
        Run(t2038, "TaxData_T2038New::CalculateToLineD", [](TaxData_T2038New& f) { f.CalculateToLineD(); });
    }
    if (t691) {
        t691->SetPart3Amounts(t1.GetAmount(T1C::SurtaxOutsideCanada), t1.GetAmount(40500), t1.GetAmount(41000),
                              t2038 ? t2038->GetAmount(41200) : 0.0, t1.GetAmount(41400));
        Run(t691, "TaxData_T691New::CalculateToLine95", [](TaxData_T691New& f) { f.CalculateToLine95(); });
    }
    const bool minimumTax = t691 && calc::IsPositive(t691->GetAmount(kMinimumTax));
    // The net minimum tax is set only when minimum tax applies. Otherwise it keeps the 0 it was
    // reset to in stage 4.
    if (minimumTax)
        t1.SetAmount(T1C::NetMinimumTax, t691->NetMinimumTax());
    if (t2038) {
        t2038->SetMinimumTax(minimumTax, minimumTax ? t691->NetMinimumTax() : 0.0,
                             t1.GetAmount(41000) + t1.GetAmount(41400));
        Run(t2038, "TaxData_T2038New::CalculateToEnd", [&](TaxData_T2038New& f) { f.CalculateToEnd(minimumTax); });
        t1.SetAmount(41200, t2038->GetAmount(41200));
        t1.SetAmount(45400, t2038->GetAmount(45400));
    } else {
        // Without a T2038, both lines still pass through SetFromForm, with a null form and 0.
        SetFromForm(t1, 41200, nullptr, 0);
        SetFromForm(t1, 45400, nullptr, 0);
    }
    Run(&t1, "TaxData_T1New::CalculateField417", [&](TaxData_T1New& f) { f.CalculateField417(minimumTax); });
}

void CLaterStages::CanadaWorkersBenefitInputs() {
    TaxData_T1New& t1 = m_t1;
    const double selfEmployment = m_support.GetSelfEmploymentNetIncome();
    auto* sch6 = Find<TaxData_Sch6>(kFormSch6);
    if (!sch6)
        return;
    SetIfCarried(*sch6, Input::Sch6WorkingIncome,
                 t1.GetAmount(10100) + t1.GetAmount(10400) + selfEmployment);
    SetIfCarried(*sch6, Input::Sch6AdjustedNetIncome, AdjustedNetIncome(t1));
    sch6->SetFlag(Input::Sch6Disability, t1.GetFlag(T1F::DisabilityClaim));
}
