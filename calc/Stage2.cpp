// Stage 2: from the incomes stage 1 collected to total, net and taxable
// income, with the deduction forms in between and the CPP and EI forms.
#include <algorithm>

#include "calc/CalcAmounts.h"
#include "calc/LaterStages.h"
#include "calc/StageForms.h"
#include "platform/control/TextUtil.h"
#include "platform/fedcalc/Fed2019.h"
#include "platform/fedcalc/Schedule10.h"
#include "platform/fedcalc/T1Return.h"
#include "platform/fedcalc/T657.h"
#include "platform/forms/T1CalcFields.h"

using namespace stage;

namespace {

constexpr const char* kYear = "2019";

// The six self-employment net incomes (business, professional, commission,
// farming, fishing, partnership business) and, with rental, the seven of
// the earned income of T929.
constexpr DWORD kSelfEmploymentNets[] = {13500, 13700, 13900, 14100, 14300, T1F::OtherNetIncome};

double PositiveSum(const TaxData_T1New& t1, std::initializer_list<DWORD> ids) {
    double sum = 0;
    for (DWORD id : ids)
        if (calc::IsPositive(t1.GetAmount(id)))
            sum += t1.GetAmount(id);
    return sum;
}

}  // namespace

CLaterStages::CLaterStages(CalcPerson& person, FormMethodCalls& calls, CalcEnvironment& env, TaxData_T1New& t1,
                           StageDays days, KeptSlipTotals* kept)
    : m_person(person), m_calls(calls), m_env(env), m_support(person, calls), m_t1(t1), m_days(days), m_kept(kept) {}

int CLaterStages::Run(int stage, bool isSpouse) {
    switch (stage) {
    case 2:
        Stage2();
        return 0;
    case 3:
        Stage3();
        return 0;
    case 4:
        m_formsAdded = 0;
        Stage4(isSpouse);
        return m_formsAdded;
    case 5:
        Stage5(isSpouse);
        return 0;
    case 6:
        return Stage6();
    default:
        return 0;
    }
}

void CLaterStages::Stage2() {
    TaxData_T1New& t1 = m_t1;
    // The stage's own accumulators start from 0 on every pass.
    for (DWORD id : {T1C::ResourceDeductions, T1C::ResourceCredits, T1C::SelfEmployedEI, T1C::FormDeductions,
                     T1F::ForeignPlanDeduction})
        t1.SetAmount(id, 0);

    STRUCT_SLIPS_TOTAL totals;
    SlipTotals(totals);
    Run(&t1, "TaxData_T1New::CalculateTotalIncome", [](TaxData_T1New& f) { f.CalculateTotalIncome(true); });

    RRSPAndDisabilitySupports();
    MovingAndExplorationExpenses();
    // Exempt income of the slips (employment and CPP benefits); the
    // employment expenses start again from 0.
    t1.SetAmount(T1C::ExemptIncomeTotal, totals.t4Box71 + totals.t4apBox20Exempt);
    t1.SetAmount(22900, 0);
    EmploymentExpenses();
    EmploymentInsuranceOnSelfEmployment();
    CPPContributions(totals);
    ParentalInsuranceOnSelfEmployment();
    SplitIncomeAndForeignPlans();
    ChildCareAndNetIncome();
    TaxableIncomeDeductions();
    Run(&t1, "TaxData_T1New::CalculateTaxableIncome", [](TaxData_T1New& f) { f.CalculateTaxableIncome(true); });
}

// The totals stage 1 of this pass built, when it kept them for the same
// slips and age band (calc/KeptSlipTotals.h), else built again.
void CLaterStages::SlipTotals(STRUCT_SLIPS_TOTAL& totals) {
    if (m_kept && m_kept->Take(totals, m_person, m_t1.IsAgeNotUnder65()))
        return;
    std::vector<int> createdForms;
    m_person.CalculateSlipTotals(totals, createdForms);
}

void CLaterStages::RRSPAndDisabilitySupports() {
    TaxData_T1New& t1 = m_t1;
    auto* sch7 = Find<TaxData_Sch7>(kFormSch7);
    // The HBP and LLP repayments required for 2019 are kept with last
    // year's amounts in the T1; Schedule 7 works out the shortfall from
    // them, and is made for it when the return has none.
    const double hbpRequired = t1.GetAmount(T1F::HBPRequired), llpRequired = t1.GetAmount(T1F::LLPRequired);
    if (!sch7 && (calc::IsPositive(hbpRequired) || calc::IsPositive(llpRequired)))
        sch7 = dynamic_cast<TaxData_Sch7*>(m_person.GetForm(kFormSch7, true));
    if (sch7) {
        constexpr DWORD kHBPRequired = 60, kLLPRequired = 61;
        sch7->SetAmount(kHBPRequired, hbpRequired);
        sch7->SetAmount(kLLPRequired, llpRequired);
        constexpr DWORD kEarnedIncome = 3;
        sch7->SetAmount(kEarnedIncome, t1.GetAmount(10100));
        Run(sch7, "TaxData_Sch7::Calculate01", [](TaxData_Sch7& f) { f.Calculate01(); });
    }
    SetFromForm(t1, 20800, sch7, sch7 ? sch7->GetAmount(24700) : 0.0);

    // The HBP and LLP repayments short of the required ones are income on
    // line 12900. Row 1 keeps line 12900 as this step left it: while the
    // line still holds that value the earlier amount is taken back first
    // (a repeated run adds nothing twice); once stage 1 has posted the line
    // afresh it is added to what stage 1 posted. Total income is worked out
    // again when the line changes.
    constexpr DWORD kRepaymentShortfall = 62;
    // With them goes the spousal RRSP amount of Form T2205: taken out of the
    // annuitant's line and put on the contributor's (both signs are in
    // T1F::T2205Negated once stage 1 and its exchange have run).
    const double shortfall =
        (sch7 ? sch7->GetAmount(kRepaymentShortfall) : 0.0) + t1.GetAmount(T1F::T2205Negated);
    const double line = t1.GetAmount(12900);
    const bool stillPosted = line == t1.GetAmount(T1C::HBPShortfallIncome, 1);
    const double base = stillPosted ? line - t1.GetAmount(T1C::HBPShortfallIncome) : line;
    const double updated = base + shortfall;
    t1.SetAmount(T1C::HBPShortfallIncome, shortfall);
    t1.SetAmount(T1C::HBPShortfallIncome, updated, 1);
    if (updated != line) {
        t1.SetAmount(12900, updated);
        Run(&t1, "TaxData_T1New::CalculateTotalIncome", [](TaxData_T1New& f) { f.CalculateTotalIncome(true); });
    }

    auto* t929 = Find<TaxData_T929New>(kFormT929);
    if (t929) {
        constexpr DWORD kEarnedIncome = 2;
        t929->SetAmount(kEarnedIncome, t1.GetAmount(10100) + t1.GetAmount(10400) +
                                           PositiveSum(t1, {12600, 13500, 13700, 13900, 14100, 14300,
                                                            T1F::OtherNetIncome}));
        Run(t929, "TaxData_T929New::Calculate01", [](TaxData_T929New& f) { f.Calculate01(); });
    }
    SetFromForm(t1, 21500, t929, t929 ? t929->GetAmount(21500) : 0.0);
}

void CLaterStages::MovingAndExplorationExpenses() {
    TaxData_T1New& t1 = m_t1;
    // Moving expenses start from what an older return carried forward.
    t1.SetAmount(21900, t1.GetAmount(T1F::CarriedMoving));
    for (CTaxData_Form* f : m_person.FormsOfType(kFormT1M)) {
        auto* t1m = dynamic_cast<CTaxData_T1M*>(f);
        if (!t1m)
            continue;
        t1m->SetText(1, kYear);
        t1m->SetText(2, t1.TextRef(T1F::LastName));
        t1m->SetText(3, t1.TextRef(T1F::FirstName));
        t1m->SetText(4, t1.TextRef(T1F::SIN));
        Run(t1m, "CTaxData_T1M::Calculate01", [](CTaxData_T1M& m) { m.Calculate01(); });
        constexpr DWORD kDeduction = 9;
        t1.AddAmount(21900, t1m->GetAmount(kDeduction));
    }

    // The credit T1229 hands to T2038 starts again from 0.
    constexpr DWORD kT2038FromT1229 = 10;
    auto* t2038 = Find<TaxData_T2038New>(kFormT2038);
    if (t2038)
        SetIfCarried(*t2038, kT2038FromT1229, 0);
    auto* t1229 = Find<CTaxData_T1229>(kFormT1229);
    if (t1229) {
        constexpr DWORD kDeduction = 2, kCredit = 3, kOther = 4;
        Run(t1229, "CTaxData_T1229::Calculate01", [](CTaxData_T1229& f) { f.Calculate01(); });
        t1.SetAmount(22400, t1229->GetAmount(kDeduction));
        if (t2038)
            SetIfCarried(*t2038, kT2038FromT1229, t1229->GetAmount(kCredit));
        t1.AddAmount(T1C::ResourceDeductions, t1229->GetAmount(kOther));
    } else {
        SetFromForm(t1, 22400, nullptr, 0);
    }
}

void CLaterStages::EmploymentExpenses() {
    TaxData_T1New& t1 = m_t1;
    for (CTaxData_Form* f : m_person.FormsOfType(kFormT777)) {
        auto* t777 = dynamic_cast<TaxData_T777New*>(f);
        if (!t777)
            continue;
        Run(t777, "TaxData_T777New::Calculate01", [](TaxData_T777New& m) { m.Calculate01(); });
        t1.AddAmount(22900, t777->GetAmount(9368));
    }
    for (CTaxData_Form* f : m_person.FormsOfType(kFormTL2)) {
        auto* tl2 = dynamic_cast<TaxData_TL2_New*>(f);
        if (!tl2)
            continue;
        tl2->SetText(2, t1.TextRef(T1F::FirstName));
        tl2->SetText(3, t1.TextRef(T1F::LastName));
        tl2->SetText(4, t1.TextRef(T1F::SIN));
        Run(tl2, "TaxData_TL2_New::Calculate01", [](TaxData_TL2_New& m) { m.Calculate01(); });
        constexpr DWORD kTotal = 7;
        t1.AddAmount(22900, tl2->GetAmount(kTotal));
    }
    if (auto* rc359 = Find<TaxData_RC359>(kFormRC359)) {
        constexpr DWORD kProvince = 1, kResult1 = 2, kResult2 = 3;
        rc359->SetInt(kProvince, m_person.GetProvince());
        Run(rc359, "TaxData_RC359::Calculate01", [](TaxData_RC359& f) { f.Calculate01(); });
        t1.AddAmount(22900, rc359->GetAmount(kResult1));
        t1.AddAmount(T1C::ResourceDeductions, rc359->GetAmount(kResult2));
    }
    auto* t1223 = Find<CTaxData_T1223>(kFormT1223);
    if (t1223) {
        CString address;
        t1.GetFullAddressWithoutPostcode(0, address);
        t1223->SetText(1, t1.TextRef(T1F::LastName));
        t1223->SetText(2, t1.TextRef(T1F::FirstName));
        t1223->SetText(3, kYear);
        t1223->SetText(4, t1.TextRef(T1F::SIN));
        t1223->SetText(5, address);
        Run(t1223, "CTaxData_T1223::Calculate01", [](CTaxData_T1223& f) { f.Calculate01(); });
    }
    SetFromForm(t1, 23100, t1223, t1223 ? t1223->GetAmount(23100) : 0.0);
}

void CLaterStages::EmploymentInsuranceOnSelfEmployment() {
    TaxData_T1New& t1 = m_t1;
    auto* sch13 = Find<TaxData_Sch13>(kFormSch13);
    auto* t2204 = Find<TaxData_T2204_New>(kFormT2204);
    constexpr DWORD kT2204OwnSetting = 1, kT2204SelfEmployment = 2, kT2204Sch13 = 3;
    if (sch13) {
        constexpr DWORD kSelfEmployment = 1, kOther = 2;
        double selfEmployment = 0;
        for (DWORD id : kSelfEmploymentNets)
            selfEmployment += t1.GetAmount(id);
        sch13->SetAmount(kSelfEmployment, selfEmployment);
        sch13->SetAmount(kOther, t1.GetAmount(13000) + t1.GetAmount(13010));
        Run(sch13, "TaxData_Sch13::Calculate", [](TaxData_Sch13& f) { f.Calculate(); });
        t1.SetAmount(31217, sch13->GetAmount(31217));
        t1.SetAmount(42120, sch13->GetAmount(42120));
        if (t2204) {
            if (t2204->GetInt(kT2204OwnSetting) == 0)
                t2204->SetAmount(kT2204SelfEmployment, m_support.GetSelfEmploymentNetIncome());
            t2204->SetAmount(kT2204Sch13, sch13->GetAmount(31217));
        }
        t1.AddAmount(T1C::SelfEmployedEI, sch13->GetAmount(42120));
    } else {
        SetFromForm(t1, 31217, nullptr, 0);
        SetFromForm(t1, 42120, nullptr, 0);
        if (t2204)
            t2204->SetAmount(kT2204Sch13, 0);
    }
}

// Schedule 10: a resident of Quebec pays the PPIP premium on net
// self-employment income; the employee's part of it is the credit on line
// 31215, the rest the deduction on line 22300. Elsewhere both are 0.
void CLaterStages::ParentalInsuranceOnSelfEmployment() {
    TaxData_T1New& t1 = m_t1;
    fedcalc::Schedule10 out;
    if (m_person.GetProvince() == kQuebec) {
        double selfEmployment = 0, elected = 0;
        t1.getSelfEmploymentIncomeForCPP(selfEmployment, elected);
        out = fedcalc::CalculateSchedule10({selfEmployment, t1.GetAmount(31205)});
    }
    t1.SetAmount(22300, out.l22300);
    t1.SetAmount(31215, out.l31215);
}

void CLaterStages::CPPContributions(const STRUCT_SLIPS_TOTAL& totals) {
    TaxData_T1New& t1 = m_t1;
    const int province = m_person.GetProvince();
    double a = 0, b = 0;
    t1.getSelfEmploymentIncomeForCPP(a, b);

    auto* sch8 = Find<TaxData_Sch8_14>(kFormSch8);
    auto* rc381 = Find<TaxData_RC381>(kFormRC381);
    auto* cpt20 = Find<TaxData_CPT20_New>(kFormCPT20);
    constexpr DWORD kCpt20CPPForm = 3;
    if (cpt20) {
        constexpr DWORD kSetting = 8;  // the CPP form's own setting (field 372)
        const int setting = sch8 ? sch8->GetInt(kSetting) : rc381 ? rc381->GetInt(kSetting) : -100;
        cpt20->SetInt(kCpt20CPPForm, setting);
        Run(cpt20, "TaxData_CPT20_New::Calculate", [](TaxData_CPT20_New& f) { f.Calculate(); });
    }

    const int excluded = static_cast<int>(totals.t4apMaxBox21);
    const int greatest = static_cast<int>(totals.t4apMaxBox23);
    int months = GetCPPMonths(t1, greatest, excluded);
    const int months18 = GetCPPMonthsFromAge18(t1, greatest, excluded);
    t1.SetInt(T1F::CPPMonths, months);
    t1.SetInt(T1F::F399Election, cpt20 && cpt20->hadElectedF399IncomeToPayCPP() ? 1 : 0);

    int choice = t1.GetInt(T1F::CPPFormChoice);
    if ((t1.HasSelfEmploymentIncome() || (cpt20 && cpt20->hadElectedIncomeToPayCPP())) && choice != 2) {
        if (months >= 1 && province != kQuebec)
            choice = 1;
        if (months18 >= 1 && province == kQuebec)
            choice = 2;
        t1.SetInt(T1F::CPPFormChoice, choice);
    }

    // What both CPP forms receive, with the other employment earnings
    // elected on the CPT20. The election answers (fields 372 and 374) join
    // as the forms' tables come to carry them.
    auto fill = [&](CFieldForm& form) {
        form.SetInt(1, months);
        form.SetInt(2, months18);
        form.SetAmount(3, a);
        form.SetAmount(4, b);
        form.SetInt(5, t1.GetAge());
        form.SetFlag(6, t1.IsDeceased());
        form.SetFlag(7, t1.isCPT30AnswerNeeded());
        constexpr DWORD kElectedOther = 66, kCpt20Other = 7;
        form.SetAmount(kElectedOther, cpt20 ? cpt20->GetAmount(kCpt20Other) : 0.0);
    };
    if (rc381) {
        fill(*rc381);
        Run(rc381, "TaxData_RC381::mockCPPQPPMonthIfNeeded", [](TaxData_RC381& f) { f.mockCPPQPPMonthIfNeeded(); });
        if (choice == 2)
            months = rc381->GetInt(1);
    }
    if (sch8) {
        fill(*sch8);
        Run(sch8, "TaxData_Sch8_14::mockCPPQPPMonthIfNeeded", [](TaxData_Sch8_14& f) { f.mockCPPQPPMonthIfNeeded(); });
        if (choice == 1)
            months = sch8->GetInt(1);
        // Its slip flag is the one stage 1 set from the slips.
    }

    t1.SetInt(T1F::CPPMonths, months);
    for (int row = 0; row < CppRowCount; ++row)
        t1.SetAmount(T1F::CPPAmounts, 0, row);
    for (DWORD line : {22200u, 22215u})
        t1.SetAmount(line, 0);

    if (rc381) {
        constexpr DWORD kQppEarnings = 9, kQppCap = 10, kPensionable = 11;
        // Each Quebec slip counts up to the year's maximum pensionable earnings.
        rc381->SetAmount(kQppCap, fedcalc::fed2019(fedcalc::Fed::QppMaxPensionableEarnings));
        rc381->SetAmount(kQppEarnings, m_support.GetQuebecQPPEarnings(rc381->GetAmount(kQppCap)));
        rc381->SetAmount(kPensionable, m_support.GetCPPPensionableEarnings());
        Run(rc381, "TaxData_RC381::Calculate01", [](TaxData_RC381& f) { f.Calculate01(); });
    } else if (sch8) {
        constexpr DWORD kPensionable = 9;
        sch8->SetAmount(kPensionable, m_support.GetCPPPensionableEarnings());
        Run(sch8, "TaxData_Sch8_14::Calculate01", [](TaxData_Sch8_14& f) { f.Calculate01(); });
    }

    auto* t2204 = Find<TaxData_T2204_New>(kFormT2204);
    if (t2204) {
        Run(t2204, "TaxData_T2204_New::Calculate", [](TaxData_T2204_New& f) { f.Calculate(); });
        constexpr DWORD kPremiumsPayable = 6;
        t1.SetAmount(T1F::T2204Amount, t2204->GetAmount(kPremiumsPayable));
        t1.SetAmount(T1F::T2204Remainder, std::max(0.0, t2204->GetAmount(45000)));
    } else {
        t1.SetAmount(T1F::T2204Amount, 0);
        t1.SetAmount(T1F::T2204Remainder, 0);
    }

    double amounts[CppRowCount] = {0, 0, 0, 0, 0, 0};
    bool filled = false;
    if (choice == 2 && rc381) {
        rc381->SetFlag(12, t1.GetInt(T1F::F399Election) == 1);
        Run(rc381, "TaxData_RC381::getCPPRelatedAmounts", [&](TaxData_RC381& f) {
            f.getCPPRelatedAmounts(amounts[0], amounts[1], amounts[2], amounts[3], amounts[4], amounts[5]);
        });
        filled = true;
    } else if (choice == 1 && sch8) {
        Run(sch8, "TaxData_Sch8_14::getCPPRelatedAmounts", [&](TaxData_Sch8_14& f) {
            f.getCPPRelatedAmounts(amounts[0], amounts[1], amounts[2], amounts[3], amounts[4], amounts[5]);
        });
        filled = true;
    }
    if (filled && t1.IsBankrupt()) {
        // The contributions on self-employment belong to the return of the
        // period before the bankruptcy.
        amounts[Cpp31000] = 0;
        amounts[Cpp42100] = 0;
    }
    for (int row = 0; row < CppRowCount; ++row)
        t1.SetAmount(T1F::CPPAmounts, amounts[row], row);

    t1.SetFlag(T1F::CPPNotQPP, !(calc::IsPositive(t1.GetAmount(T1C::T4QPPTotal)) || province == kQuebec));

    if (auto* t1229 = Find<CTaxData_T1229>(kFormT1229)) {
        t1.AddAmount(T1C::ResourceDeductions, t1229->GetAmount(2));
        t1.AddAmount(T1C::ResourceCredits, t1229->GetAmount(3));
    }
    m_support.AdjustForeignTax15Percent();
}

void CLaterStages::SplitIncomeAndForeignPlans() {
    TaxData_T1New& t1 = m_t1;
    auto* t1206 = Find<TaxData_T1206New>(kFormT1206);
    if (t1206) {
        constexpr DWORD kAmount1 = 2, kAmount2 = 3, kAmount3 = 4;
        t1206->SetAmount(kAmount1, t1.GetAmount(12000));
        t1206->SetAmount(kAmount2, t1.GetAmount(12010));
        t1206->SetAmount(kAmount3, t1.GetAmount(12100));
        Run(t1206, "TaxData_T1206New::CalculateTOSI", [](TaxData_T1206New& f) { f.CalculateTOSI(); });
        t1.SetAmount(T1F::SplitIncomeAmount, t1206->GetAmount(kAmount1));
        t1.SetAmount(T1C::SplitIncomeSum, t1206->GetAmount(kAmount2));
        t1.SetAmount(T1C::SplitIncomeGrossUp, t1206->GetAmount(kAmount3));
        constexpr DWORD kEligibleDividends = 70, kOtherDividends = 71;
        t1.SetAmount(T1C::SplitIncomeDividends, t1206->GetAmount(kEligibleDividends), 0);
        t1.SetAmount(T1C::SplitIncomeDividends, t1206->GetAmount(kOtherDividends), 1);
    } else {
        t1.SetAmount(T1F::SplitIncomeAmount, 0);
        t1.SetAmount(T1C::SplitIncomeSum, 0);
        t1.SetAmount(T1C::SplitIncomeGrossUp, 0);
        t1.SetAmount(T1C::SplitIncomeDividends, 0, 0);
        t1.SetAmount(T1C::SplitIncomeDividends, 0, 1);
    }
    // The dividends subject to split income, grossed up at the top rate over
    // the credit rate (33% / 15%).
    const double s1 = t1.GetAmount(T1F::SplitIncomeAmount), s2 = t1.GetAmount(T1C::SplitIncomeSum);
    t1.SetAmount(T1C::SplitIncomeSum, s1 + s2);
    t1.SetAmount(T1C::SplitIncomeGrossUp, div(s2 * fedcalc::fed2019(fedcalc::Fed::TaxRate5), fedcalc::fed2019(fedcalc::Fed::CreditRate), 0));

    // The T746 deduction, the foreign tax on property income above 15%
    // (T2209) and the split income taxed on T1206 join line 23200: the part
    // posted last time is taken out and the new one put in, so an amount
    // typed there survives.
    double t746Deduction = 0;
    if (auto* t746 = Find<TaxData_T746New>(kFormT746)) {
        Run(t746, "TaxData_T746New::Calculate01", [](TaxData_T746New& f) { f.Calculate01(); });
        t746Deduction = t746->GetAmount(2);
        t1.AddAmount(T1C::FormDeductions, t746Deduction);
    }
    const double posted =
        t746Deduction + t1.GetAmount(T1F::ForeignTaxAdjustment) + t1.GetAmount(T1F::SplitIncomeAmount);
    PostCalculatedPart(t1, 23200, T1C::FormPostedPart, 0, posted);
    // Each foreign-plan form adds its deduction; the T1 keeps the form's
    // contributions (0 without the form), which the filing rules read.
    constexpr DWORD kContributions = 1, kDeduction = 2;
    t1.SetAmount(T1F::RC267Amount, 0);
    t1.SetAmount(T1F::RC268Amount, 0);
    t1.SetAmount(T1F::RC269Amount, 0);
    if (auto* rc267 = Find<TaxData_RC267New>(kFormRC267)) {
        Run(rc267, "TaxData_RC267New::Calculate", [](TaxData_RC267New& f) { f.Calculate(); });
        t1.AddAmount(T1F::ForeignPlanDeduction, rc267->GetAmount(kDeduction));
        t1.SetAmount(T1F::RC267Amount, rc267->GetAmount(kContributions));
    }
    if (auto* rc268 = Find<TaxData_RC268New>(kFormRC268)) {
        auto* sch7 = Find<TaxData_Sch7>(kFormSch7);
        SetIfCarried(*rc268, 3, sch7 ? sch7->GetAmount(24700) : 0.0);
        Run(rc268, "TaxData_RC268New::Calculate", [](TaxData_RC268New& f) { f.Calculate(); });
        t1.AddAmount(T1F::ForeignPlanDeduction, rc268->GetAmount(kDeduction));
        t1.SetAmount(T1F::RC268Amount, rc268->GetAmount(kContributions));
    }
    if (auto* rc269 = Find<TaxData_RC269>(kFormRC269)) {
        Run(rc269, "TaxData_RC269::Calculate01", [](TaxData_RC269& f) { f.Calculate01(); });
        t1.AddAmount(T1F::ForeignPlanDeduction, rc269->GetAmount(kDeduction));
        t1.SetAmount(T1F::RC269Amount, rc269->GetAmount(kContributions));
    }
    Run(&t1, "TaxData_T1New::CalculateNetIncomeBeforeCCT", [](TaxData_T1New& f) { f.CalculateNetIncomeBeforeCCT(); });
}

void CLaterStages::ChildCareAndNetIncome() {
    TaxData_T1New& t1 = m_t1;
    auto* t778 = Find<TaxData_T778New>(kFormT778);
    if (t778) {
        constexpr DWORD kEarnedIncome = 5, kIncome = 6, kSpouseNetIncome = 78, kHasSpouse = 79;
        t778->SetAmount(kIncome, t1.GetAmount(23400) + t1.GetAmount(21400));
        t778->SetFlag(kHasSpouse, t1.HasSpouse());
        t778->SetAmount(kSpouseNetIncome, t1.HasSpouse() ? t1.GetAmount(T1F::SpouseNetIncome) : 0.0);
        t778->SetAmount(kEarnedIncome, m_support.GetChildCareEarnedIncome());
        Run(t778, "TaxData_T778New::Calculate01", [](TaxData_T778New& f) { f.Calculate01(); });
    }
    t1.SetAmount(21400, t778 ? t778->GetAmount(21400) : 0.0);
    // This pass's deductions, kept for the summary and the spouse exchange.
    const DWORD deductions[4] = {21400, 21500, 21900, 22900};
    for (int row = 0; row < 4; ++row)
        t1.SetAmount(T1C::DeductionTotals, t1.GetAmount(deductions[row]), row);
    Run(&t1, "TaxData_T1New::CalculateNetIncomeAfterCCT", [](TaxData_T1New& f) { f.CalculateNetIncomeAfterCCT(true); });
    m_support.AllocateBusinessIncomeByProvince();
}

void CLaterStages::TaxableIncomeDeductions() {
    TaxData_T1New& t1 = m_t1;
    auto* sch3 = Find<CTaxData_Schedule_3>(kFormSch3);
    auto* t657 = Find<TaxData_T657New>(kFormT657);
    auto sch3Line = [sch3](DWORD line) { return sch3 ? sch3->GetAmount(line) : 0.0; };

    // The net capital losses of other years the preparer claims, at most
    // this year's taxable capital gains; the rest is carried forward.
    t1.AdoptNetCapitalLossClaimFromLine();
    const fedcalc::NetCapitalLossClaim losses =
        fedcalc::ClaimNetCapitalLosses(t1.GetAmount(T1F::NetCapitalLossesClaim), t1.GetAmount(12700), t1.IsDeceased());
    t1.SetAmount(25300, losses.l25300);
    t1.SetAmount(T1C::NetCapitalLossesUnclaimed, losses.unclaimed);

    // The T657's amounts of Schedule 3 and the T1 (fields 14, 18, 21 and 37
    // to 40), and the taxable capital gains eligible for the deduction, which
    // the T936 needs to tell the other gains from them.
    fedcalc::T657Input gains;
    gains.l10700 = sch3Line(10700);
    gains.l11000 = sch3Line(11000);
    gains.l19900 = sch3Line(19900);
    gains.l17600 = sch3Line(17600);
    gains.reserves = t657 ? t657->GetAmount(11) : 0.0;
    const double eligibleGains = fedcalc::EligibleTaxableCapitalGains(gains);

    // The T1212's security options deduction (half of the benefits that
    // can no longer be deferred) joins line 24900: the part posted last time
    // is taken out and the new one put in, so an amount typed there survives.
    constexpr DWORD kT1212Deduction = 61;
    auto* t1212 = Find<TaxData_T1212New>(kFormT1212);
    const double securityOptions = t1212 ? t1212->GetAmount(kT1212Deduction) : 0.0;
    PostCalculatedPart(t1, 24900, T1C::SecurityOptionsPostedPart, 0, securityOptions);
    auto* t936 = Find<TaxData_T936New>(kFormT936);
    if (t936) {
        const std::pair<DWORD, double> from[] = {
            {30, gains.l19900},           {31, eligibleGains},          {32, t1.GetAmount(25300)},
            {33, t1.GetAmount(12000)},    {34, t1.GetAmount(12100)},    {35, t1.GetAmount(12200)},
            {36, t1.GetAmount(12600)},    {37, t1.GetAmount(22100)},    {38, t1.GetAmount(22400)},
            {39, t1.GetAmount(25100)},
        };
        for (auto [field, amount] : from)
            t936->SetAmount(field, amount);
        Run(t936, "TaxData_T936New::Calculate01", [](TaxData_T936New& f) { f.Calculate01(); });
    }
    if (t657) {
        constexpr DWORD kCnil = 2, kLossesApplied = 16;
        const std::pair<DWORD, double> from[] = {
            {37, gains.l10700}, {38, gains.l11000}, {14, gains.l19900}, {39, gains.l17600},
            {18, t1.GetAmount(25300)}, {40, t1.GetAmount(21700)},
            {19, t936 ? t936->GetAmount(kLossesApplied) : 0.0}, {27, t936 ? t936->GetAmount(kCnil) : 0.0},
        };
        for (auto [field, amount] : from)
            t657->SetAmount(field, amount);
        Run(t657, "TaxData_T657New::Calculate01", [](TaxData_T657New& f) { f.Calculate01(); });
    }
    SetFromForm(t1, 25400, t657, t657 ? t657->GetAmount(25400) : 0.0);

    auto* t2222 = Find<CTaxData_T2222>(kFormT2222);
    if (t2222) {
        constexpr DWORD kNetIncome = 7;
        t2222->SetAmount(kNetIncome, t1.GetAmount(23600));
    }
    if (t2222)
        Run(t2222, "CTaxData_T2222::Calculate01", [](CTaxData_T2222& f) { f.Calculate01(); });
    SetFromForm(t1, 25500, t2222, t2222 ? t2222->GetAmount(25500) : 0.0);
}
