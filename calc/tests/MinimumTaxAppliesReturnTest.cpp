// Minimum tax is worked out on every return, whether or not the preparer has
// added Form T691: the calculation puts the form on the return when the
// minimum amount is more than the regular basic federal tax (not on the
// return of a person who died in the year), and the preparer is told before
// filing.
//
// The Ontario investor, born 1980, single, no other income: a T5 slip with
// 60,000 of eligible dividends (box 24; box 25 x 138% = 82,800) and shares
// sold on Schedule 3 for 110,000 that cost 10,000 (gain 100,000).
//   12000 82,800; 12700 50,000; 15000 = 23600 = 26000 = 132,800
//   40400 column 95,259: 16,908.45 + (132,800 - 95,259) x 26% = 9,760.66
//         -> 26,669.11
//   35000 12,069 x 15% = 1,810.35
//   40425 82,800 x 15.0198% = 12,436.39
//   regular basic federal tax 26,669.11 - 1,810.35 - 12,436.39 = 12,422.37
// T691 (2019):
//   adjusted taxable income 132,800 + 30% x 100,000 (the gains' other part)
//     - 22,800 (the gross-up, 82,800 x 38/138) = 140,000
//   less the 40,000 exemption: 100,000 x 15% = 15,000
//   less the basic minimum tax credit (line 35000) 1,810.35: minimum amount
//     13,189.65, more than 12,422.37: additional tax 767.28
//   42900 = 42000 = 13,189.65
// ON428 (2019):
//   tax 43,906 x 5.05% = 2,217.25 + 43,907 x 9.15% = 4,017.49
//     + (132,800 - 87,813) x 11.16% = 5,020.55 -> 11,255.29
//   credits 10,582 x 5.05% = 534.39: tax less credits 10,720.90
//   additional tax for minimum tax 33.67% x 767.28 = 258.34
//   surtax on 10,720.90 + 258.34 = 10,979.24: 20% x 6,239.24 = 1,247.85
//     + 36% x 4,912.24 = 1,768.41 -> 3,016.26
//   the dividend tax credit comes off after the surtax: 82,800 x 10% = 8,280
//   10,720.90 + 3,016.26 - 8,280 + 258.34 = 5,715.50; no tax reduction
//   health premium (taxable income between 72,600 and 200,000) 750
//   42800 6,465.50; 43500 13,189.65 + 6,465.50 = 19,655.15, all owing
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr int kOntario = 9, kON428 = 24;
constexpr DWORD kT691MinimumTax = 3, kT691RegularTax = 20, kT691MinimumAmount = 79, kT691AdditionalTax = 95;

class MinimumTaxApplies : public RecalculatedReturnTest {
protected:
    void SetUp() override {
        RecalculatedReturnTest::SetUp();
        InstallRecalculation();
    }
    // The investor of the file's comment.
    CIndividualTaxData2004& StartInvestor(CTaxDataYear2004& ret, double eligibleDividends, double gain) {
        StartTaxpayer(ret, kOntario);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        auto* t5 = dynamic_cast<CFieldForm*>(p.InsertSlip(kSlipT5, p.NewId(), 0)->slip);
        t5->SetText(1, "Northern Holdings");
        t5->SetAmount(24, eligibleDividends);
        if (gain > 0) {
            CFieldForm& sch3 = FormOf(p, kFormSch3);
            sch3.SetInt(1, 1);
            sch3.SetAmount(4, 10000 + gain);
            sch3.SetAmount(5, 10000);
        }
        return p;
    }
};

TEST_F(MinimumTaxApplies, TheCalculationAddsTheT691AndItsTax) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartInvestor(ret, 60000, 100000);
    ASSERT_EQ(p.GetForm(kFormT691), nullptr);
    for (int recalculation = 1; recalculation <= 2; ++recalculation) {
        SCOPED_TRACE(recalculation);
        ret.Recalculate(-1, nullptr);
        auto* t691 = dynamic_cast<CFieldForm*>(p.GetForm(kFormT691));
        ASSERT_NE(t691, nullptr) << "minimum tax applies: the return holds a T691";
        const std::pair<int, double> t691Amounts[] = {{kT691RegularTax, 12422.37},
                                                      {kT691MinimumAmount, 13189.65},
                                                      {kT691AdditionalTax, 767.28},
                                                      {kT691MinimumTax, 13189.65}};
        ExpectAmounts(*t691, t691Amounts);
        const std::pair<int, double> lines[] = {{12000, 82800},    {12700, 50000},    {26000, 132800},
                                                {40400, 26669.11}, {35000, 1810.35},  {40425, 12436.39},
                                                {42900, 13189.65}, {42000, 13189.65}, {42800, 6465.50},
                                                {43500, 19655.15}, {48500, 19655.15}};
        ExpectAmounts(T1Of(p), lines);
        CFieldForm& on428 = FormOf(p, kON428);
        EXPECT_NEAR(on428.GetAmount(Prov428F::AdditionalMinimumTax), 258.34, 0.001);
        EXPECT_NEAR(on428.GetAmount(Prov428F::BasicTax), 10720.90, 0.001);
        EXPECT_NEAR(on428.GetAmount(Prov428F::Surtax), 3016.26, 0.001);
    }

    // Before filing the preparer is told why the form is there.
    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope(prompts);
    prompts.AnswerButton(IDOK);
    EXPECT_EQ(p.GetForm(kFormT691)->Warning(), 1);
    ASSERT_EQ(prompts.GetShownIds(), std::vector<UINT>{62914});
    EXPECT_NE(prompts.GetShown().front().text.Find("767.28"), -1);
}

// The same investor with the T691 added by the preparer gets the same
// figures and is asked nothing more: the form's test is the same.
TEST_F(MinimumTaxApplies, AddedByThePreparerTheFiguresAreTheSame) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartInvestor(ret, 60000, 100000);
    FormOf(p, kFormT691);
    ret.Recalculate(-1, nullptr);
    EXPECT_NEAR(T1Of(p).GetAmount(42000), 13189.65, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(42800), 6465.50, 0.001);
    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope(prompts);
    EXPECT_EQ(p.GetForm(kFormT691)->Warning(), 1);
    EXPECT_TRUE(prompts.GetShownIds().empty());
}

// No T691 where minimum tax does not apply:
//   dividends of 20,000 alone (box 25 27,600): adjusted taxable income
//     27,600 - 7,600 = 20,000, below the 40,000 exemption: minimum amount nil
//   the investor above on the final return of a person who died in 2019
//   an employee of 60,000: regular tax 7,140.90 against a minimum amount of
//     (59,919.20 - 40,000) x 15% - 2,522.89 = 464.99
struct NoMinimumTaxCase {
    const char* name;
    double dividends, gain;
    bool died;
};

TEST_F(MinimumTaxApplies, NoT691WhereMinimumTaxDoesNotApply) {
    const NoMinimumTaxCase cases[] = {
        {"final return", 60000, 100000, true},
        {"small dividends", 20000, 0, false},
    };
    for (const NoMinimumTaxCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartInvestor(ret, c.dividends, c.gain);
        if (c.died)
            T1Of(p).SetDate(T1F::DeceasedDate, COleDateTime(2019, 6, 30, 0, 0, 0));
        ret.Recalculate(-1, nullptr);
        EXPECT_EQ(p.GetForm(kFormT691), nullptr);
    }
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& employee = StartEmployee(ret, kOntario);
    ret.Recalculate(-1, nullptr);
    EXPECT_EQ(employee.GetForm(kFormT691), nullptr);
    EXPECT_NEAR(T1Of(employee).GetAmount(42000), 7140.90, 0.001);
}

// The side calculation follows the return's amounts from one recalculation
// to the next: the small investor has no T691; the same return with the
// dividends and the gain of the file's comment typed in gets the form and its
// figures; and a small investor worked out after it has none again.
TEST_F(MinimumTaxApplies, AnEditThatMakesMinimumTaxApplyBringsTheT691) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartInvestor(ret, 20000, 0);
    ret.Recalculate(-1, nullptr);
    ASSERT_EQ(p.GetForm(kFormT691), nullptr);

    auto* t5 = dynamic_cast<CFieldForm*>(p.Slips().front()->slip);
    ASSERT_NE(t5, nullptr);
    t5->SetAmount(24, 60000);
    CFieldForm& sch3 = FormOf(p, kFormSch3);
    sch3.SetInt(1, 1);
    sch3.SetAmount(4, 110000);
    sch3.SetAmount(5, 10000);
    ret.Recalculate(-1, nullptr);
    auto* t691 = dynamic_cast<CFieldForm*>(p.GetForm(kFormT691));
    ASSERT_NE(t691, nullptr);
    EXPECT_NEAR(t691->GetAmount(kT691MinimumAmount), 13189.65, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(42000), 13189.65, 0.001);

    CTaxDataYear2004 next;
    CIndividualTaxData2004& small = StartInvestor(next, 20000, 0);
    next.Recalculate(-1, nullptr);
    EXPECT_EQ(small.GetForm(kFormT691), nullptr);
}

}  // namespace
