// The capital gains deduction and the CNIL on a whole return: gains typed on
// Schedule 3, the T657 claim and the T936 balances, recalculated through the
// installed recalculation to lines 12700, 25400 and 26000. Worked from the
// 2019 T657 and T936.
#include <gtest/gtest.h>

#include <vector>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/SummaryFields.h"
#include "platform/forms/T1CalcFields.h"
#include "platform/forms/WizardData.h"

namespace {

using CapitalGainsReturn = RecalculatedReturnTest;

// T657 fields the preparer types: the reserves, the limits and deductions of
// earlier years, a smaller claim; fields the calculation shows.
constexpr DWORD kT657Available = 1, kT657Line8 = 17, kT657AnnualLimit = 23, kT657PriorLimits = 24,
                kT657PriorDeductions = 26, kT657Cnil = 27, kT657CumulativeLimit = 29, kT657LifetimeLimit = 35,
                kT657Claim = 36;
// T936: other investment expenses, balances of earlier years, the CNIL.
constexpr DWORD kT936PriorCnil = 1, kT936Cnil = 2, kT936LineA = 17, kT936LineB = 25, kT936PriorExpenses = 26,
                kT936PriorIncome = 27, kT936Line13 = 24;

CFieldForm* Form(CIndividualTaxData2004& p, int type) { return dynamic_cast<CFieldForm*>(p.GetForm(type, true)); }

// The Ontario employee of the other whole returns (net income 59,919.20
// before the gains) with gains on Schedule 3 and a T657.
struct GainCase {
    const char* name;
    double l10700, l11000;        // Schedule 3: shares, farm or fishing property
    double l25300, l21700;        // net capital losses of other years, allowable business investment loss
    double priorLimits, priorDeductions, claim;
    double l12700, l25400, l26000;
};

void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }

class GainsDeductionReturn : public CapitalGainsReturn, public ::testing::WithParamInterface<GainCase> {};

TEST_P(GainsDeductionReturn, TheDeductionReachesLine25400AndTaxableIncome) {
    const GainCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    CFieldForm* sch3 = Form(p, kFormSch3);
    sch3->SetAmount(10700, c.l10700);
    sch3->SetAmount(11000, c.l11000);
    TaxData_T1New& t1 = T1Of(p);
    t1.SetAmount(T1F::NetCapitalLossesClaim, c.l25300);
    t1.SetAmount(21700, c.l21700);
    CFieldForm* t657 = Form(p, kFormT657);
    t657->SetAmount(kT657PriorLimits, c.priorLimits);
    t657->SetAmount(kT657PriorDeductions, c.priorDeductions);
    t657->SetAmount(kT657Claim, c.claim);
    RecalculateReturn(ret, -1, nullptr);
    for (auto [line, amount] : {std::pair{12700, c.l12700}, {25400, c.l25400}, {26000, c.l26000}})
        EXPECT_NEAR(t1.GetAmount(line), amount, 0.001) << "line " << line;
    EXPECT_NEAR(t657->GetAmount(25400), c.l25400, 0.001);
}

// Employee: 23600 = 59,919.20 + 12700 - 21700; 26000 = 23600 - 25300 - 25400.
//   shares 100,000: taxable 50,000 eligible (line 8); annual and cumulative
//     limits 50,000; lifetime 433,456 -> 25400 50,000; 26000 59,919.20
//   shares 866,911.98: taxable 433,455.99, a cent under the limit -> all of it
//   shares 866,912.00: taxable 433,456.00 = the lifetime limit -> all of it
//   shares 866,912.02: taxable 433,456.01, a cent over -> 433,456.00
//   farm property 1,000,000.00: taxable 500,000 -> its own limit 500,000
//   farm 1,000,000.02: 500,000.01 -> 500,000.00; shares and farm beside:
//     shares 866,912 + farm 200,000: taxable 533,456, lifetime
//     min(500,000, 433,456 + 100,000) = 500,000
//   net capital losses 10,000 against the eligible gain: annual limit 40,000
//   allowable business investment loss 4,000: annual limit 46,000; 23600 105,919.20
//   earlier deductions 400,000 with annual limits 400,000 before: cumulative
//     450,000 - 400,000 = 50,000, lifetime 33,456 -> 33,456
//   earlier deductions 30,000 with no annual limits before: cumulative 20,000
//   a claim of 20,000 typed stands below the 50,000 available
INSTANTIATE_TEST_SUITE_P(
    T657, GainsDeductionReturn,
    ::testing::Values(
        GainCase{"SharesGainAllDeducted", 100000, 0, 0, 0, 0, 0, 0, 50000, 50000, 59919.20},
        GainCase{"SharesCentBelowTheLifetimeLimit", 866911.98, 0, 0, 0, 0, 0, 0, 433455.99, 433455.99, 59919.20},
        GainCase{"SharesAtTheLifetimeLimit", 866912.00, 0, 0, 0, 0, 0, 0, 433456.00, 433456.00, 59919.20},
        GainCase{"SharesCentAboveTheLifetimeLimit", 866912.02, 0, 0, 0, 0, 0, 0, 433456.01, 433456.00, 59919.21},
        GainCase{"FarmPropertyAtItsLimit", 0, 1000000.00, 0, 0, 0, 0, 0, 500000.00, 500000.00, 59919.20},
        GainCase{"FarmPropertyCentAboveItsLimit", 0, 1000000.02, 0, 0, 0, 0, 0, 500000.01, 500000.00, 59919.21},
        GainCase{"SharesAndFarmShareTheFarmLimit", 866912.00, 200000, 0, 0, 0, 0, 0, 533456.00, 500000.00, 93375.20},
        GainCase{"NetCapitalLossesLowerTheAnnualLimit", 100000, 0, 10000, 0, 0, 0, 0, 50000, 40000, 59919.20},
        GainCase{"BusinessInvestmentLossLowersTheAnnualLimit", 100000, 0, 0, 4000, 0, 0, 0, 50000, 46000, 59919.20},
        GainCase{"EarlierDeductionsUseTheLifetimeLimit", 100000, 0, 0, 0, 400000, 400000, 0, 50000, 33456, 76463.20},
        GainCase{"EarlierDeductionsLowerTheCumulativeLimit", 100000, 0, 0, 0, 0, 30000, 0, 50000, 20000, 89919.20},
        GainCase{"ASmallerClaimStands", 100000, 0, 0, 0, 0, 0, 20000, 50000, 20000, 89919.20}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a T657 nothing is deducted, however large the eligible gain.
TEST_F(CapitalGainsReturn, WithoutTheT657NothingIsDeducted) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    Form(p, kFormSch3)->SetAmount(10700, 100000);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(p).GetAmount(12700), 50000, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(25400), 0, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(26000), 109919.20, 0.001);
}

// A T5 of $2,000 interest and $5,000 of carrying charges on Schedule 4: the
// T936 counts 5,000 of expenses against 2,000 of income, a CNIL of 3,000 at
// the end of 2019, which lowers the T657's cumulative gains limit to 47,000.
//   15000 = 60,000.05 + 2,000 + 50,000; 23600 = 112,000.05 - 80.85 - 5,000
//   = 106,919.20; 26000 = 106,919.20 - 47,000 = 59,919.20
// With 1,000 of expenses more than income carried from earlier years the CNIL
// is 4,000 (25400 46,000); with 10,000 of income more, no CNIL is left.
TEST_F(CapitalGainsReturn, InvestmentExpensesAboveIncomeLowerTheDeductionThroughTheCnil) {
    struct Case {
        const char* name;
        double priorExpenses, priorIncome, cnil, l25400;
    } cases[] = {
        {"this year only", 0, 0, 3000, 47000},
        {"expenses carried from earlier years", 1000, 0, 4000, 46000},
        {"income carried from earlier years", 0, 10000, 0, 50000},
    };
    for (const Case& c : cases) {
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, 9);
        auto* t5 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT5, p.NewId(), 0)->slip);
        t5->SetLineAmount(13, 2000);
        Form(p, kFormSch4)->SetAmount(22100, 5000);
        Form(p, kFormSch3)->SetAmount(10700, 100000);
        CFieldForm* t936 = Form(p, kFormT936);
        t936->SetAmount(kT936PriorExpenses, c.priorExpenses);
        t936->SetAmount(kT936PriorIncome, c.priorIncome);
        CFieldForm* t657 = Form(p, kFormT657);
        RecalculateReturn(ret, -1, nullptr);
        TaxData_T1New& t1 = T1Of(p);
        EXPECT_NEAR(t936->GetAmount(kT936LineA), 5000, 0.001) << c.name;
        EXPECT_NEAR(t936->GetAmount(kT936LineB), 2000, 0.001) << c.name;
        EXPECT_NEAR(t936->GetAmount(kT936Cnil), c.cnil, 0.001) << c.name;
        EXPECT_NEAR(t657->GetAmount(kT657Cnil), c.cnil, 0.001) << c.name;
        EXPECT_NEAR(t657->GetAmount(kT657CumulativeLimit), 50000 - c.cnil, 0.001) << c.name;
        EXPECT_NEAR(t1.GetAmount(23600), 106919.20, 0.001) << c.name;
        EXPECT_NEAR(t1.GetAmount(25400), c.l25400, 0.001) << c.name;
        EXPECT_NEAR(t1.GetAmount(26000), 106919.20 - c.l25400, 0.001) << c.name;
    }
}

// A return carried from a year that kept only the CNIL balance (field 1):
// the balance counts as earlier expenses, so this year's figures add to it.
TEST_F(CapitalGainsReturn, TheEndOf2018BalanceAloneCarriesIntoTheCnil) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    Form(p, kFormSch4)->SetAmount(22100, 700);
    CFieldForm* t936 = Form(p, kFormT936);
    t936->SetAmount(kT936PriorCnil, 1200);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(t936->GetAmount(kT936Cnil), 1900, 0.001);
}

// T3 capital gains (box 21) are on Schedule 3 line 17600 and on the T936;
// they are not eligible for the deduction (T657 line 6 takes half of them
// off), and the T936 counts their taxable half as investment income.
//   shares 100,000 and T3 gains 10,000: 19900 = 55,000; line 7 = 55,000 -
//   5,000 = 50,000; line 8 = 50,000; Chart A: 55,000 - 50,000 = 5,000 of
//   other gains; with carrying charges 8,000 the CNIL is 3,000 -> 47,000
TEST_F(CapitalGainsReturn, T3GainsAreInvestmentIncomeAndNotEligible) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    auto* t3 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT3, p.NewId(), 0)->slip);
    t3->SetLineAmount(21, 10000);
    Form(p, kFormSch4)->SetAmount(22100, 8000);
    Form(p, kFormSch3)->SetAmount(10700, 100000);
    CFieldForm* t936 = Form(p, kFormT936);
    CFieldForm* t657 = Form(p, kFormT657);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(t936->GetAmount(68140), 10000, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(12700), 55000, 0.001);
    EXPECT_NEAR(t657->GetAmount(kT657Line8), 50000, 0.001);
    EXPECT_NEAR(t936->GetAmount(kT936Line13), 5000, 0.001);
    EXPECT_NEAR(t936->GetAmount(kT936Cnil), 3000, 0.001);
    EXPECT_NEAR(t657->GetAmount(kT657AnnualLimit), 50000, 0.001);
    EXPECT_NEAR(t657->GetAmount(kT657LifetimeLimit), 433456, 0.001);
    EXPECT_NEAR(t657->GetAmount(kT657Available), 47000, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(25400), 47000, 0.001);
}

// Net capital losses of other years typed on the Last Year's Amounts page
// are claimed on line 25300 only against the year's taxable capital gains
// (ITA 111(1.1)); the rest is carried forward on the summary, and the
// preparer is told before filing. The Ontario employee (net income
// 59,919.20 before the gains) sells shares for 20,400 bought for 10,000:
// Schedule 3 gain 10,400, taxable 5,200 (line 12700); 23600 65,119.20.
//   9,000 typed: 25300 5,200, 3,800 carried forward; 26000 59,919.20, so
//     42000 is the employee's 7,140.90 (claiming the 9,000 would have taken
//     taxable income to 56,119.20)
//   3,000 typed: all claimed; 26000 62,119.20; 40400 7,144.50 + 14,489.20 x
//     20.5% = 2,970.29 -> 10,114.79; 42000 10,114.79 - 2,522.89 = 7,591.90
//   no gain, 9,000 typed: 25300 nil, 9,000 carried forward; 26000 59,919.20,
//     42000 7,140.90
//   died 31 December 2019: the final return sets them against other income
//     too (ITA 111(2)): 25300 9,000; 26000 56,119.20; 40400 7,144.50 +
//     8,489.20 x 20.5% = 1,740.29 -> 8,884.79; 42000 8,884.79 - 2,522.89 =
//     6,361.90
struct LossCase {
    const char* name;
    double proceeds, typed;
    bool died;
    double l12700, l25300, carried, l26000, l42000;
};

TEST_F(CapitalGainsReturn, NetCapitalLossesOfOtherYearsAreClaimedOnlyAgainstTheYearsGains) {
    InstallRecalculation();
    const LossCase cases[] = {
        {"more than the gains", 20400, 9000, false, 5200, 5200, 3800, 59919.20, 7140.90},
        {"within the gains", 20400, 3000, false, 5200, 3000, 0, 62119.20, 7591.90},
        {"no gain", 0, 9000, false, 0, 0, 9000, 59919.20, 7140.90},
        {"final return", 20400, 9000, true, 5200, 9000, 0, 56119.20, 6361.90},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, 9);
        if (c.died)
            T1Of(p).SetDate(T1F::DeceasedDate, COleDateTime(2019, 12, 31, 0, 0, 0));
        if (c.proceeds > 0) {
            CFieldForm* sch3 = Form(p, kFormSch3);
            sch3->SetInt(1, 1);
            sch3->SetAmount(4, c.proceeds);
            sch3->SetAmount(5, 10000);
        }
        p.CreateWizardData(WIZARD_LAST_YEAR);
        auto* last = dynamic_cast<CFieldForm*>(p.GetWizardData(WIZARD_LAST_YEAR));
        ASSERT_NE(last, nullptr);
        last->SetAmount(WizLastYear::NetCapitalLosses, c.typed);
        ret.Recalculate(-1, last);
        ret.Recalculate(-1, nullptr);
        TaxData_T1New& t1 = T1Of(p);
        const std::pair<int, double> lines[] = {
            {12700, c.l12700}, {25300, c.l25300}, {26000, c.l26000}, {42000, c.l42000}};
        ExpectAmounts(t1, lines);
        EXPECT_NEAR(FormOf(p, kFormSummary).GetAmount(T1KSF::NetCapitalLossCarryForward), c.carried, 0.001);
        EXPECT_NEAR(last->GetAmount(WizLastYear::NetCapitalLosses), c.typed, 0.001) << "the page keeps what was typed";

        ScriptedPromptHandler prompts;
        ScopedPromptHandler scope(prompts);
        prompts.AnswerButton(IDCANCEL);
        const bool cut = c.carried > 0;
        EXPECT_EQ(t1.Warning(), cut ? 0 : 1) << "Cancel stops the filing only when the claim was cut";
        ASSERT_EQ(prompts.GetShownIds(), cut ? std::vector<UINT>{62913} : std::vector<UINT>{});
        if (cut) {
            EXPECT_NE(prompts.GetShown().front().text.Find("carried forward"), -1);
        }
    }
}

// A return kept while line 25300 was the preparer's own entry keeps the
// claim when it is opened: the line's amount becomes the claim, and the line
// is worked out from it (9,000 against the 5,200 of taxable gains above).
// Carried into a new year, the claim is kept as the line was.
TEST_F(CapitalGainsReturn, ClaimStoredOnTheLineItselfIsKeptWhenOpened) {
    InstallRecalculation();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    CFieldForm* sch3 = Form(p, kFormSch3);
    sch3->SetInt(1, 1);
    sch3->SetAmount(4, 20400);
    sch3->SetAmount(5, 10000);
    T1Of(p).SetAmount(25300, 9000);  // as an earlier version kept it
    CTaxDataYear2004 opened;
    ASSERT_GE(RoundTrip(ret, opened), 0);
    opened.Recalculate(-1, nullptr);
    EXPECT_NEAR(T1Of(opened.Taxpayer()).GetAmount(T1F::NetCapitalLossesClaim), 9000, 0.001);
    EXPECT_NEAR(T1Of(opened.Taxpayer()).GetAmount(25300), 5200, 0.001);
    EXPECT_NEAR(T1Of(opened.Taxpayer()).GetAmount(T1C::NetCapitalLossesUnclaimed), 3800, 0.001);

    TaxData_T1New lastYear;
    lastYear.SetAmount(25300, 2500);
    lastYear.ChangeToNewYearData(false);
    EXPECT_NEAR(lastYear.GetAmount(T1F::NetCapitalLossesClaim), 2500, 0.001);
    EXPECT_NEAR(lastYear.GetAmount(25300), 0, 0.001);
}

}  // namespace
