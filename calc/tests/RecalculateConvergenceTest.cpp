// A coupled return recalculated with the real stages, exchange and summary
// forms on the build's provincial modules: the result is a fixed point, and
// it does not depend on whose page is in view.
#include <gtest/gtest.h>

#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"
#include "model/tests/CoupleTestSupport.h"
#include "platform/forms/FederalForms.h"

namespace {

// The production steps, with a copy of the return taken at the end of the
// first pass of a run.
class FirstPassSnapshot : public ReturnRecalculationSteps {
public:
    explicit FirstPassSnapshot(CTaxDataYear2004& ret)
        : ReturnRecalculationSteps([&ret](CTaxData_Form* edited) { ret.SyncSharedTwin(edited); }), m_return(ret) {}
    void FillSummaryForm(CIndividualTaxData2004& person, CIndividualTaxData2004* partner, bool isSpouse) override {
        ReturnRecalculationSteps::FillSummaryForm(person, partner, isSpouse);
        if (isSpouse && ++m_passes == 1)
            afterFirstPass = m_return;
    }
    CTaxDataYear2004 afterFirstPass;

private:
    CTaxDataYear2004& m_return;
    int m_passes = 0;
};

// The production steps with the summaries filled at the end of every pass
// too (after the last stage's exchange), not only once the passes are done.
class SummariesEveryPass : public ReturnRecalculationSteps {
public:
    explicit SummariesEveryPass(CTaxDataYear2004& ret)
        : ReturnRecalculationSteps([&ret](CTaxData_Form* edited) { ret.SyncSharedTwin(edited); }) {}
    void ExchangeSpouseAmounts(const RecalculationTarget& target, int stage, const CTaxData_Form* changed) override {
        ReturnRecalculationSteps::ExchangeSpouseAmounts(target, stage, changed);
        if (stage != kLastStage) return;
        FillSummaryForm(target.taxpayer, &target.spouse, false);
        FillSummaryForm(target.spouse, &target.taxpayer, true);
    }
};

class RecalculateConvergenceTest : public CoupleTest {
protected:
    void SetUp() override {
        CoupleTest::SetUp();
        env.now = COleDateTime(2020, 4, 1, 9, 0, 0);
        previousEnv = SetCalcEnvironment(&env);
        InstallRecalculation();
        StartCouple(ret, 9);
        for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()}) {
            p->GetForm(93, true);
            T1(*p)->SetDate(T1F::BirthDate, COleDateTime(1953, 4, 1, 0, 0, 0));
        }
        AddT4(ret.Taxpayer(), 62000, 2748.90, 860.22, 9800);
        AddT4(ret.Spouse(), 21000, 870.45, 340.20, 1900);
        // A pension split whose two elections disagree: the taxpayer's leads.
        for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()})
            p->GetForm(kT1032, true);
        Field(ret.Taxpayer(), kT1032).SetInt(1, 0);
        Field(ret.Spouse(), kT1032).SetInt(1, 0);
        Field(ret.Taxpayer(), kT1032).SetAmount(4, 6000);
        Field(ret.Spouse(), kT1032).SetAmount(4, 2000);
        // The spouse withdrew 1,500 from a spousal RRSP the taxpayer paid
        // 1,500 into: the taxpayer includes all of it (T2205).
        auto* rrsp = dynamic_cast<CFieldForm*>(ret.Spouse().InsertSlip(4, ret.Spouse().NewId(), 0)->slip);
        rrsp->SetText(1, "Plan trustee");
        rrsp->SetAmount(22, 1500);
        rrsp->SetInt(24, 1);
        auto* t2205 = ret.Spouse().GetForm(124, true);
        dynamic_cast<CFieldForm*>(t2205)->SetAmount(5, 1500);
    }
    void TearDown() override {
        SetReturnRecalculator({});
        SetCalcEnvironment(previousEnv);
        CoupleTest::TearDown();
    }
    static TaxData_T1New* T1(CIndividualTaxData2004& p) { return dynamic_cast<TaxData_T1New*>(p.GetForm(1)); }
    static CFieldForm& Field(CIndividualTaxData2004& p, int type) { return *dynamic_cast<CFieldForm*>(p.GetForm(type)); }
    static void AddT4(CIndividualTaxData2004& p, double box14, double box16, double box18, double box22) {
        auto* slip = dynamic_cast<CFieldForm*>(p.InsertSlip(1, p.NewId(), 0)->slip);
        slip->SetLineAmount(14, box14);
        slip->SetLineAmount(16, box16);
        slip->SetLineAmount(18, box18);
        slip->SetLineAmount(22, box22);
        slip->SetLineAmount(26, box14);
        slip->SetLineAmount(24, box14);
    }

    FixedCalcEnvironment env;
    CalcEnvironment* previousEnv = nullptr;
    CTaxDataYear2004 ret;
};

TEST_F(RecalculateConvergenceTest, RecalculatingAgainChangesNothing) {
    ASSERT_TRUE(ret.IsCoupled());
    ret.Recalculate(-1, nullptr);
    CTaxDataYear2004 first;
    first = ret;
    // A third pass over the result moves no field, nor does a fourth.
    FirstPassSnapshot steps(ret);
    RunRecalculation({ret.Taxpayer(), ret.Spouse(), false, true}, -1, nullptr, steps);
    EXPECT_TRUE(steps.afterFirstPass == first);
    EXPECT_TRUE(ret == first);
    EXPECT_EQ(T1(ret.Taxpayer())->GetAmount(10100), 62000);
    EXPECT_GT(T1(ret.Taxpayer())->GetAmount(43500), 0) << "the taxes were calculated";
    EXPECT_EQ(T1(ret.Spouse())->GetAmount(10100), 21000);
    EXPECT_EQ(T1(ret.Spouse())->GetText(T1F::SpouseFirstName), CString("Pat"));
    EXPECT_EQ(Field(ret.Spouse(), kT1032).GetInt(1), 1) << "the taxpayer's election leads";
    EXPECT_EQ(Field(ret.Spouse(), kT1032).GetAmount(4), 6000);
    EXPECT_EQ(T1(ret.Taxpayer())->GetAmount(T1F::T2205Negated), 1500);
    EXPECT_EQ(T1(ret.Spouse())->GetAmount(T1F::T2205Negated), -1500);
    EXPECT_EQ(T1(ret.Taxpayer())->GetAmount(12900), 1500);
    EXPECT_EQ(T1(ret.Spouse())->GetAmount(12900), 0);
    EXPECT_EQ(Field(ret.Taxpayer(), 93).GetAmount(10100), 62000) << "the summary is refilled";
}

TEST_F(RecalculateConvergenceTest, ThePageInViewChangesNoFigure) {
    CTaxDataYear2004 spouseInView;
    spouseInView = ret;
    spouseInView.SetSpouseCurrent(true);
    ASSERT_TRUE(spouseInView.IsCoupled());

    RecalculateReturn(ret, -1, nullptr);
    RecalculateReturn(spouseInView, -1, nullptr);
    EXPECT_TRUE(ret == spouseInView);

    // Switching the person of an already calculated return and
    // recalculating changes nothing either.
    CTaxDataYear2004 before;
    before = ret;
    ret.SetSpouseCurrent(true);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_TRUE(ret == before);
}

// Filling the summaries only after the last pass gives the return that a
// fill after every pass gives, from a return never calculated and after an
// edit, whichever person is in view.
TEST_F(RecalculateConvergenceTest, SummariesFilledOnceEqualSummariesFilledEveryPass) {
    for (bool spouseCurrent : {false, true}) {
        SCOPED_TRACE(spouseCurrent ? "spouse in view" : "taxpayer in view");
        CTaxDataYear2004 once, everyPass;
        once = ret;
        everyPass = ret;
        for (CTaxDataYear2004* r : {&once, &everyPass})
            r->SetSpouseCurrent(spouseCurrent);
        ASSERT_TRUE(once.IsCoupled());
        const auto run = [](CTaxDataYear2004& r, RecalculationSteps& steps) {
            RunRecalculation({r.Taxpayer(), r.Spouse(), r.IsSpouseCurrent(), true}, -1, nullptr, steps);
        };
        ReturnRecalculationSteps production([&once](CTaxData_Form* edited) { once.SyncSharedTwin(edited); });
        SummariesEveryPass reference(everyPass);
        run(once, production);
        run(everyPass, reference);
        EXPECT_TRUE(once == everyPass);
        EXPECT_EQ(Field(once.Taxpayer(), 93).GetAmount(10100), 62000) << "the summary is filled";

        for (CTaxDataYear2004* r : {&once, &everyPass}) {
            STRUCT_SLIP_ITEM* t4 = r->Taxpayer().Slips().front().get();
            dynamic_cast<CFieldForm*>(t4->slip)->SetLineAmount(14, 71000);
        }
        run(once, production);
        run(everyPass, reference);
        EXPECT_TRUE(once == everyPass);
        EXPECT_EQ(Field(once.Taxpayer(), 93).GetAmount(10100), 71000) << "the summary follows the edit";
    }
}

}  // namespace
