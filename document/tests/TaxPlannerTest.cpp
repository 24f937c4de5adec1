// "Plan" on a real return: what the planner's rows do to the return while
// its window is open, that "Close" leaves the saved file byte for byte as it
// was, and that Apply keeps the RRSP and donation plan (and the family's tax
// drops by what the 2019 rates give) while the general items go back.
#include "document/DocumentCommands.h"
#include "document/TaxPlanner.h"
#include "document/tests/DocumentTestSupport.h"
#include "platform/forms/FormTypes.h"

#include <functional>

namespace {

namespace PF = PlanFields;

// Where two saved files first differ (npos when they are the same), so a
// failure names a place instead of printing both files.
size_t FirstDifference(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return i;
    return a.size() == b.size() ? std::string::npos : n;
}

struct ScriptedPlanDialog : ITaxPlanDialog {
    std::function<int(TaxPlanLogic&)> script;
    int runs = 0;
    int RunTaxPlan(TaxPlanLogic& plan) override {
        ++runs;
        return script ? script(plan) : kPlanClose;
    }
};

class TaxPlannerTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        previous = SetTaxPlanDialog(&window);
    }
    void TearDown() override {
        SetTaxPlanDialog(previous);
        DocumentTest::TearDown();
    }
    // An Ontario employee earning $60,000 (both persons on a coupled
    // return; the spouse $20,000).
    void Employee(bool coupled) {
        UseWizard("Pat", "Payer", coupled ? MARITAL_MARRIED : MARITAL_SINGLE, coupled);
        NewReturn();
        auto t4 = [](CIndividualTaxData2004& p, double income) {
            auto* slip = dynamic_cast<CFieldForm*>(p.InsertSlip(1, p.NewId(), 0)->slip);
            slip->SetLineAmount(14, income);
        };
        t4(Ret().Taxpayer(), 60000);
        if (coupled) t4(Ret().Spouse(), 20000);
        Ret().Recalculate(-1, nullptr);
    }
    bool Run() { return app.Commands().Dispatch(ID_PLAN); }
    CFieldForm* Form(CIndividualTaxData2004& p, int type) { return dynamic_cast<CFieldForm*>(p.GetForm(type)); }
    double Line(CIndividualTaxData2004& p, DWORD line) { return Form(p, 1)->GetAmount(line); }
    // Balance owing (positive) or refund (negative) of one person.
    double Owing(CIndividualTaxData2004& p) { return Line(p, 48500) - Line(p, 48400); }
    // Types every row and moves the sliders, as a preparer trying things.
    static void TryEverything(TaxPlanLogic& plan) {
        plan.At(TaxPlanLogic::RRSP).maximum = 8000;
        plan.At(TaxPlanLogic::RRSP).current = 5000;
        plan.At(TaxPlanLogic::Donation).maximum = 2000;
        plan.At(TaxPlanLogic::Donation).current = 1000;
        plan.At(TaxPlanLogic::GeneralIncome).maximum = 3000;
        plan.RecalcPlan();
        plan.At(TaxPlanLogic::GeneralDeduction).maximum = 900;
        plan.MoveSlider(TaxPlanLogic::GeneralIncome, 2000);
        plan.MoveSlider(TaxPlanLogic::GeneralDeduction, 400);
    }

    ScriptedPlanDialog window;
    ITaxPlanDialog* previous = nullptr;
};

TEST_F(TaxPlannerTest, CloseLeavesTheSavedReturnByteForByte) {
    // A return without Schedules 7 and 9, and one whose schedules hold a
    // contribution, a donation and an earlier plan.
    for (bool withSchedules : {false, true}) {
        SCOPED_TRACE(withSchedules);
        Employee(true);
        if (withSchedules) {
            auto* sch7 = dynamic_cast<CFieldForm*>(Ret().Taxpayer().GetForm(kFormSch7, true));
            sch7->SetAmount(2, 10000);      // deduction limit
            sch7->SetAmount(24500, 3000);   // contributions
            auto* sch9 = dynamic_cast<CFieldForm*>(Ret().Taxpayer().GetForm(kFormSch9, true));
            sch9->SetAmount(1, 250);
            sch9->SetAmount(PF::kSch9PlannedDonation, 40);
            Ret().Recalculate(-1, nullptr);
        }
        const CString path = SaveNew();
        const std::string before = ReadWhole(path);
        window.script = [](TaxPlanLogic& plan) {
            TryEverything(plan);
            plan.Close();
            return kPlanClose;
        };
        ASSERT_TRUE(Run());
        EXPECT_EQ(Form(Ret().Taxpayer(), kFormSch7) != nullptr, withSchedules) << "no Schedule 7 left behind";
        EXPECT_EQ(Form(Ret().Taxpayer(), kFormSch9) != nullptr, withSchedules);
        ASSERT_TRUE(doc.DoFileSave());
        const std::string after = ReadWhole(path);
        EXPECT_EQ(FirstDifference(after, before), std::string::npos) << after.size() << " bytes against " << before.size();
    }
}

TEST_F(TaxPlannerTest, ApplyKeepsTheRrspAndDonationAndTakesBackTheGeneralItems) {
    Employee(false);
    CIndividualTaxData2004& p = Ret().Taxpayer();
    const double owingBefore = Owing(p);
    const double incomeBefore = Line(p, 15000);
    double duringIncome = 0, duringOwing = 0;
    window.script = [&](TaxPlanLogic& plan) {
        EXPECT_FALSE(plan.IsCoupled());
        EXPECT_EQ(plan.Heading().ToUtf8(), "Tax planning for Pat Payer. It may affect spouse's tax return result.");
        TryEverything(plan);
        // While the window is open the return carries every row.
        duringIncome = Line(p, 15000);
        duringOwing = Owing(p);
        EXPECT_NE(plan.afterCurrent, plan.beforeCurrent);
        EXPECT_TRUE(plan.afterOther.IsEmpty()) << "a single return shows only its own results";
        plan.Apply();
        return IDOK;
    };
    ASSERT_TRUE(Run());
    ASSERT_EQ(window.runs, 1);
    EXPECT_NEAR(duringIncome, incomeBefore + 2000, 0.001);
    // RRSP $5,000 at 20.5% federal and 9.15% Ontario (taxable income from
    // $60,000 to $55,000, one bracket each), a $1,000 donation (15% on $200
    // and 29% on the rest federally, 5.05% and 11.16% in Ontario), $2,000
    // more income and $400 more deduction at the same rates.
    const double rrspSaving = 5000 * (0.205 + 0.0915);
    const double donationCredit = 200 * 0.15 + 800 * 0.29 + 200 * 0.0505 + 800 * 0.1116;
    EXPECT_NEAR(duringOwing, owingBefore - rrspSaving - donationCredit + 1600 * (0.205 + 0.0915), 0.05);
    // After Apply: the general items are gone, the plan stays.
    EXPECT_NEAR(Line(p, 20800), 5000, 0.001);
    EXPECT_NEAR(Line(p, 15000), incomeBefore, 0.001);
    EXPECT_EQ(Form(p, 1)->GetAmount(T1F::GeneralIncomeItem), 0);
    EXPECT_EQ(Form(p, 1)->GetAmount(T1F::GeneralDeductionItem), 0);
    EXPECT_NEAR(Form(p, kFormSch9)->GetAmount(PF::kSch9PlannedDonation), 1000, 0.001);
    EXPECT_NEAR(Owing(p), owingBefore - rrspSaving - donationCredit, 0.05);
    // The views are refreshed without rebuilding the tree.
    EXPECT_FALSE(frame.calls.empty());
}

TEST_F(TaxPlannerTest, TheCurrentSpouseIsPlannedAndTheCouplesResultsShown) {
    Employee(true);
    Ret().SetSpouseCurrent(true);
    const double taxpayerLine20800 = Line(Ret().Taxpayer(), 20800);
    window.script = [&](TaxPlanLogic& plan) {
        EXPECT_TRUE(plan.IsCoupled());
        EXPECT_EQ(plan.CurrentFirstName().ToUtf8(), "Sam");
        EXPECT_EQ(plan.OtherFirstName().ToUtf8(), "Pat");
        EXPECT_FALSE(plan.beforeFamily.IsEmpty());
        plan.At(TaxPlanLogic::RRSP).maximum = 1000;
        plan.MoveSlider(TaxPlanLogic::RRSP, 1000);
        plan.Apply();
        return IDOK;
    };
    ASSERT_TRUE(Run());
    EXPECT_NEAR(Line(Ret().Spouse(), 20800), 1000, 0.001);
    EXPECT_EQ(Line(Ret().Taxpayer(), 20800), taxpayerLine20800);
    EXPECT_EQ(Ret().Taxpayer().GetForm(kFormSch7), static_cast<CTaxData_Form*>(nullptr));
}

TEST_F(TaxPlannerTest, ApplyChangesTheSavedReturn) {
    Employee(false);
    const CString path = SaveNew();
    const std::string before = ReadWhole(path);
    window.script = [](TaxPlanLogic& plan) {
        plan.At(TaxPlanLogic::RRSP).maximum = 2000;
        plan.MoveSlider(TaxPlanLogic::RRSP, 2000);
        plan.Apply();
        return IDOK;
    };
    ASSERT_TRUE(Run());
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_NE(ReadWhole(path), before);
    EXPECT_NEAR(Line(Ret().Taxpayer(), 20800), 2000, 0.001);
}

// The planner's and optimiser's commands belong to the document: once it
// is gone the registry no longer reaches it.
TEST(PlanCommands, LeaveTheRegistryWithTheirDocument) {
    CTabWndApp app;
    {
        CTabWndDoc doc(app);
        for (UINT id : {ID_PLAN, ID_OPTIMIZE_COUPLED}) EXPECT_TRUE(app.Commands().IsKnown(id)) << id;
    }
    for (UINT id : {ID_PLAN, ID_OPTIMIZE_COUPLED}) EXPECT_FALSE(app.Commands().IsKnown(id)) << id;
}

TEST_F(TaxPlannerTest, RowsAreCorrectedBeforeTheyAreWritten) {
    Employee(false);
    struct Case {
        double minimum, maximum, current;
        double wantMinimum, wantMaximum, wantCurrent;
    } cases[] = {
        {500, 200, 100, 500, 600, 100},    // a minimum above the maximum lifts it; current below stays
        {0, 300, 900, 0, 300, 300},        // current above the maximum comes down
        {-0.005, 300, 50, -0.005, 300, 50},  // within the tolerance
        {-1, 300, 50, 0, 300, 50},
    };
    window.script = [&](TaxPlanLogic& plan) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.minimum);
            PlanRow& row = plan.At(TaxPlanLogic::Donation);
            row.minimum = c.minimum;
            row.maximum = c.maximum;
            row.current = c.current;
            plan.RecalcPlan();
            EXPECT_DOUBLE_EQ(row.minimum, c.wantMinimum);
            EXPECT_DOUBLE_EQ(row.maximum, c.wantMaximum);
            EXPECT_DOUBLE_EQ(row.current, c.wantCurrent);
            EXPECT_EQ(row.sliderMax, static_cast<int>(c.wantMaximum));
            EXPECT_NEAR(Form(Ret().Taxpayer(), kFormSch9)->GetAmount(PF::kSch9PlannedDonation), c.wantCurrent, 1e-9);
        }
        plan.Close();
        return kPlanClose;
    };
    ASSERT_TRUE(Run());
    EXPECT_EQ(Ret().Taxpayer().GetForm(kFormSch9), static_cast<CTaxData_Form*>(nullptr));
}

TEST_F(TaxPlannerTest, AnExistingDeductionIsTheStartingMaximum) {
    Employee(false);
    auto* sch7 = dynamic_cast<CFieldForm*>(Ret().Taxpayer().GetForm(kFormSch7, true));
    sch7->SetAmount(2, 10000);
    sch7->SetAmount(24500, 3000);
    Ret().Recalculate(-1, nullptr);
    ASSERT_NEAR(Line(Ret().Taxpayer(), 20800), 3000, 0.001);
    window.script = [&](TaxPlanLogic& plan) {
        const PlanRow& rrsp = plan.At(TaxPlanLogic::RRSP);
        EXPECT_EQ(rrsp.current, 3000);
        EXPECT_EQ(rrsp.maximum, 3000);
        plan.MoveSlider(TaxPlanLogic::Donation, 0);  // another row: the deduction stays
        EXPECT_NEAR(Line(Ret().Taxpayer(), 20800), 3000, 0.001);
        plan.MoveSlider(TaxPlanLogic::RRSP, 1200);
        EXPECT_NEAR(Line(Ret().Taxpayer(), 20800), 1200, 0.001);
        plan.Close();
        return kPlanClose;
    };
    ASSERT_TRUE(Run());
    EXPECT_NEAR(Line(Ret().Taxpayer(), 20800), 3000, 0.001) << "Close gives the contributions' deduction back";
}

}  // namespace
