// "Optimize Coupled Return" on a real coupled return: what stops it, that
// closing without "Set T1032" leaves the user's return byte for byte as it
// was, and that "Set T1032" writes the optimiser's pension split.
#include <cmath>
#include <functional>

#include "calc/CoupledOptimiser.h"
#include "document/DocumentCommands.h"
#include "document/OptimizeCommand.h"
#include "document/tests/DocumentTestSupport.h"
#include "platform/control/StringTable.h"
#include "platform/forms/T1Fields.h"

namespace {

namespace OF = OptimiserFields;

struct ScriptedOptimiserDialogs : IOptimiserDialogs {
    int shareResult = kShareOptimize, optimizeResult = kOptimizeSetT1032;
    OptimiserAmounts sharable;
    int shareRuns = 0, optimizeRuns = 0;
    ShareAmounts shown;
    OptimiserResult result;
    int RunShareAmounts(CTaxDataYear2004&, ShareAmounts& amounts) override {
        ++shareRuns;
        shown = amounts;
        amounts.sharable = sharable;
        return shareResult;
    }
    int RunTaxOptimize(CTaxDataYear2004&, const ShareAmounts&, const OptimiserResult& r) override {
        ++optimizeRuns;
        result = r;
        return optimizeResult;
    }
};

class OptimizeCommandTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        previous = SetOptimiserDialogs(&optimiser);
    }
    void TearDown() override {
        SetOptimiserDialogs(previous);
        DocumentTest::TearDown();
    }
    // A coupled return; the taxpayer receives a $100,040 pension ($20,000
    // deducted) and both persons have a T1032 with the months given.
    void PensionerCouple(double taxpayerMonths = 12, double spouseMonths = 12, bool spouseForm = true) {
        UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
        NewReturn();
        CIndividualTaxData2004& t = Ret().Taxpayer();
        auto* t4a = dynamic_cast<CFieldForm*>(t.InsertSlip(2, t.NewId(), 0)->slip);
        t4a->SetLineAmount(16, 100040);
        t4a->SetLineAmount(22, 20000);
        auto t1032 = [](CIndividualTaxData2004& p, int role, double months) {
            auto* f = dynamic_cast<CFieldForm*>(p.GetForm(OF::kT1032, true));
            f->SetInt(OF::kT1032Role, role);
            f->SetAmount(OF::kT1032Months, months);
        };
        t1032(t, 0, taxpayerMonths);
        if (spouseForm) t1032(Ret().Spouse(), 1, spouseMonths);
        Ret().Recalculate(-1, nullptr);
    }
    bool Run() { return app.Commands().Dispatch(ID_OPTIMIZE_COUPLED); }
    double TaxpayerSplit() {
        return dynamic_cast<CFieldForm*>(Ret().Taxpayer().GetForm(OF::kT1032))->GetAmount(OF::kT1032ElectedSplit);
    }

    ScriptedOptimiserDialogs optimiser;
    IOptimiserDialogs* previous = nullptr;
};

TEST_F(OptimizeCommandTest, ASingleReturnIsRefused) {
    NewReturn();
    ASSERT_TRUE(Run());
    EXPECT_EQ(prompt.GetShownIds(), std::vector<UINT>{IDS_OPTIMIZE_COUPLED_ONLY});
    EXPECT_EQ(optimiser.shareRuns, 0);
}

TEST_F(OptimizeCommandTest, T1032ProblemsShowTheErrorSheetAndStop) {
    PensionerCouple(12, 0, false);
    ASSERT_TRUE(Run());
    ASSERT_EQ(dialogs.sheets.size(), 1u);
    EXPECT_EQ(dialogs.sheets[0].caption.ToUtf8(), "Correct These Items In Tax Return Before Optimization");
    EXPECT_GE(dialogs.sheets[0].pages[0].markup.Find("1) Please add form T1032 in both tax returns."), 0);
    EXPECT_EQ(optimiser.shareRuns, 0);
    EXPECT_EQ(Ret().Spouse().GetForm(OF::kT1032), nullptr) << "the check creates nothing in the user's return";
}

TEST_F(OptimizeCommandTest, ClosingWithoutSettingLeavesTheReturnAsItWas) {
    PensionerCouple();
    const CString path = SaveNew();
    const std::string before = ReadWhole(path);
    // cancelled share dialog; result dialog closed with "No change and Close"
    for (auto [share, optimize] : {std::pair{1040, kOptimizeSetT1032}, std::pair{kShareOptimize, 0}}) {
        optimiser.shareResult = share;
        optimiser.optimizeResult = optimize;
        optimiser.sharable.unclaimedInterest = 5000;
        optimiser.sharable.unclaimedDonation = 800;
        ASSERT_TRUE(Run());
        ASSERT_TRUE(doc.DoFileSave());
        EXPECT_EQ(ReadWhole(path), before) << share << "/" << optimize;
    }
    EXPECT_EQ(optimiser.optimizeRuns, 1);
}

TEST_F(OptimizeCommandTest, SetT1032WritesTheBestSplitAndLowersTheFamilyTotal) {
    PensionerCouple();
    const double before = FamilyRefundOrBalance(Ret());
    ASSERT_TRUE(Run());
    ASSERT_EQ(optimiser.optimizeRuns, 1);
    EXPECT_NEAR(optimiser.shown.taxpayerPension, 100040, 0.001);
    EXPECT_NEAR(optimiser.shown.taxpayerSharablePension, 50020, 0.001);
    EXPECT_GT(optimiser.result.pensionSplit, 0);
    EXPECT_NEAR(TaxpayerSplit(), optimiser.result.pensionSplit, 0.001);
    EXPECT_LT(FamilyRefundOrBalance(Ret()), before - 1000) << "splitting the pension saves the couple tax";
}

TEST_F(OptimizeCommandTest, TheFamilysTaxDropsByTheHandWorkedAmount) {
    // Pat (39, Ontario) receives a $100,000 registered pension (T4A box
    // 16), Sam nothing; nothing deducted at source, so each person's result
    // is a balance owing.
    UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
    dialogs.wizard.dependants = NewReturnDependantAnswers();
    NewReturn();
    CIndividualTaxData2004& t = Ret().Taxpayer();
    dynamic_cast<CFieldForm*>(t.InsertSlip(2, t.NewId(), 0)->slip)->SetLineAmount(16, 100000);
    for (auto [p, role] : {std::pair{&t, 0}, std::pair{&Ret().Spouse(), 1}}) {
        auto* f = dynamic_cast<CFieldForm*>(p->GetForm(OF::kT1032, true));
        f->SetInt(OF::kT1032Role, role);
        f->SetAmount(OF::kT1032Months, 12);
    }
    Ret().Recalculate(-1, nullptr);
    const double before = FamilyRefundOrBalance(Ret());
    ASSERT_TRUE(Run());
    // The best split leaves Sam between $47,630 (the federal 20.5% bracket)
    // and $48,000 (where Ontario's health premium rises above $450).
    EXPECT_GE(TaxpayerSplit(), 47630 - 0.01);
    EXPECT_LE(TaxpayerSplit(), 48000 + 0.01);
    // By hand, 2019 rates. Federal: tax on $100,000 is $18,141.11, on the
    // two halves together $15,260.70; Sam's basic and pension amounts
    // ($14,069) replace Pat's spouse amount ($12,069): $300.00 more credit.
    const double federal = (18141.105 - 15260.70) + 2000 * 0.15;
    // Ontario: $6,531.38 basic tax (after the basic, spouse and pension
    // amounts) and $525.46 surtax on $100,000 against $2,165.17 each on the
    // halves (basic and pension amounts); health premium $750 before,
    // $600 + $450 after.
    const double ontario = (6531.38 + 525.46 + 750) - (2 * 2165.17 + 600 + 450);
    EXPECT_NEAR(before - FamilyRefundOrBalance(Ret()), federal + ontario, 1.0);
}

// Couples as a preparer enters them (Ontario, through the new-return
// wizard), each optimised through the real command and closed with "Set
// T1032". For every row: the best the window shows is never above the
// family total before, and the return after "Set T1032" is never above it
// either and is exactly what the window promised the split alone gives.
struct CoupleCase {
    const char* name;
    std::function<void(CIndividualTaxData2004& pat, CIndividualTaxData2004& sam)> enter;
    OptimiserAmounts sharable;
    bool helps;  // some move lowers the family's tax
};

void Born(CIndividualTaxData2004& p, int year) {
    dynamic_cast<CFieldForm*>(p.GetForm(1))->SetDate(T1F::BirthDate, COleDateTime(year, 6, 1, 0, 0, 0));
}
CFieldForm* Slip(CIndividualTaxData2004& p, int type) {
    return dynamic_cast<CFieldForm*>(p.InsertSlip(type, p.NewId(), 0)->slip);
}
void Employment(CIndividualTaxData2004& p, double income) {
    CFieldForm* t4 = Slip(p, 1);
    for (int box : {14, 24, 26}) t4->SetLineAmount(box, income);
}
void Pension(CIndividualTaxData2004& p, double amount) { Slip(p, 2)->SetLineAmount(16, amount); }
void OldAgeSecurity(CIndividualTaxData2004& p, double amount) { Slip(p, 6)->SetLineAmount(18, amount); }
void Interest(CIndividualTaxData2004& p, double amount) {
    CFieldForm* t5 = Slip(p, 8);
    t5->SetAmount(90, 100);
    t5->SetLineAmount(13, amount);
}
void Donation(CIndividualTaxData2004& p, double amount) {
    dynamic_cast<CFieldForm*>(p.GetForm(OF::kSch9, true))->SetAmount(1, amount);
}
void PensionSplitForms(CIndividualTaxData2004& pensioner, CIndividualTaxData2004& other) {
    for (auto [p, role] : {std::pair{&pensioner, 0}, std::pair{&other, 1}}) {
        auto* f = dynamic_cast<CFieldForm*>(p->GetForm(OF::kT1032, true));
        f->SetInt(OF::kT1032Role, role);
        f->SetAmount(OF::kT1032Months, 12);
    }
}

TEST_F(OptimizeCommandTest, TheBestShownNeverCostsTheFamilyMore) {
    const CoupleCase cases[] = {
        {"pension split, the taxpayer the pensioner",
         [](auto& pat, auto& sam) {
             Born(pat, 1950), Born(sam, 1952);
             Pension(pat, 90000), Employment(sam, 10000);
             PensionSplitForms(pat, sam);
         },
         {}, true},
        {"pension split, the spouse the pensioner",
         [](auto& pat, auto& sam) {
             Born(pat, 1952), Born(sam, 1950);
             Employment(pat, 10000), Pension(sam, 90000);
             PensionSplitForms(sam, pat);
         },
         {}, true},
        {"donations on the low-income spouse",
         [](auto& pat, auto& sam) {
             Employment(pat, 90000), Employment(sam, 12000);
             Donation(sam, 3000);
         },
         {0, 0, 0, 0, 0, 3000, 0, 0, 0}, true},
        {"interest across brackets",
         [](auto& pat, auto& sam) {
             Employment(pat, 130000), Interest(pat, 8000);
             Employment(sam, 20000);
         },
         {8000, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        // Both seniors below the first bracket; handing Pat's interest to
        // Sam would take Sam past the age amount's $37,790 threshold.
        {"one bracket, near the age amount's recovery",
         [](auto& pat, auto& sam) {
             Born(pat, 1950), Born(sam, 1950);
             Pension(pat, 30000), Interest(pat, 6000);
             Pension(sam, 37000);
         },
         {6000, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        // Handing Pat's interest to Sam would take Sam past the OAS
        // recovery's $77,580 threshold.
        {"one bracket, near the OAS recovery",
         [](auto& pat, auto& sam) {
             Born(pat, 1970), Born(sam, 1950);
             Employment(pat, 60000), Interest(pat, 5000);
             OldAgeSecurity(sam, 7000), Pension(sam, 69000);
         },
         {5000, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"medical expenses on the higher-income spouse",
         [](auto& pat, auto& sam) {
             Employment(pat, 90000), Employment(sam, 30000);
             dynamic_cast<CFieldForm*>(pat.GetForm(1))->SetAmount(T1F::SelfMedical, 5000);
         },
         {}, false},
    };
    for (const CoupleCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
        NewReturn();
        c.enter(Ret().Taxpayer(), Ret().Spouse());
        Ret().Recalculate(-1, nullptr);
        const double before = FamilyRefundOrBalance(Ret());
        optimiser = ScriptedOptimiserDialogs();
        optimiser.sharable = c.sharable;
        ASSERT_TRUE(Run());
        ASSERT_EQ(optimiser.optimizeRuns, 1);
        const OptimiserResult& shown = optimiser.result;
        const double after = FamilyRefundOrBalance(Ret());
        EXPECT_NEAR(shown.outcome.familyBefore, before, 0.005) << "nothing unclaimed: the start is the return";
        EXPECT_LE(shown.outcome.familyBest, before + 0.005) << "best shown " << shown.outcome.familyBest;
        EXPECT_LE(after, before + 0.005) << "after Set T1032 " << after;
        EXPECT_EQ(shown.outcome.Improved(), c.helps) << before << " -> " << shown.outcome.familyBest;
        if (shown.canSplit) EXPECT_NEAR(after, shown.familyWithSplit, 0.005) << shown.verdict.ToUtf8();
        if (!c.helps)
            EXPECT_EQ(shown.verdict.Find("Nothing the optimiser tried lowers the family's tax"), 0)
                << shown.verdict.ToUtf8();
    }
}

// Interest moved next to the split: the window's best assumes the move,
// "Set T1032" writes only the split that is best for the return as it
// stands, and the window says both.
TEST_F(OptimizeCommandTest, SetT1032WritesTheSplitBestForTheReturnAsItStands) {
    UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
    NewReturn();
    CIndividualTaxData2004& pat = Ret().Taxpayer();
    CIndividualTaxData2004& sam = Ret().Spouse();
    Born(pat, 1950), Born(sam, 1952);
    Pension(pat, 70000), Interest(pat, 20000);
    PensionSplitForms(pat, sam);
    Ret().Recalculate(-1, nullptr);
    const double before = FamilyRefundOrBalance(Ret());
    optimiser.sharable.taxpayerInterest = 20000;
    ASSERT_TRUE(Run());
    const OptimiserResult& shown = optimiser.result;
    ASSERT_TRUE(shown.outcome.Improved());
    EXPECT_NEAR(TaxpayerSplit(), shown.splitToWrite, 0.001);
    EXPECT_NEAR(FamilyRefundOrBalance(Ret()), shown.familyWithSplit, 0.005);
    EXPECT_LT(FamilyRefundOrBalance(Ret()), before - 100);
    const std::string verdict = shown.verdict.ToUtf8();
    EXPECT_NE(verdict.find("The best result lowers the family's tax by $"), std::string::npos) << verdict;
    EXPECT_NE(verdict.find("\"Set T1032\" writes the best split for the return as it stands"), std::string::npos)
        << verdict;
    if (std::fabs(shown.outcome.interestMoved) >= 0.005)
        EXPECT_NE(verdict.find("of bank interest moved from"), std::string::npos) << verdict;
}

TEST(OptimiserVerdict, NamesEveryMoveAndWhatTheSplitAloneDoes) {
    OptimiserResult r;
    r.outcome.familyBefore = 3008.46;
    r.outcome.familyBest = 2123.68;
    r.outcome.interestMoved = 1500;
    r.outcome.donationMoved = -250.5;
    r.pensionSplit = 12000;
    r.canSplit = true;
    r.familyAsItStands = 3008.46;
    r.splitToWrite = 11000;
    r.familyWithSplit = 2500;
    EXPECT_EQ(DescribeOptimiserResult(r, "Pat", "Sam").ToUtf8(),
              "The best result lowers the family's tax by $884.78. It assumes: $1500.00 of bank interest moved from "
              "Pat to Sam; $250.50 of donations moved from Sam to Pat; a pension split of $12000.00. \"Set T1032\" "
              "writes the best split for the return as it stands, $11000.00, which alone lowers the family's tax by "
              "$508.46.");
    r.outcome.familyBest = r.outcome.familyBefore;
    r.canSplit = false;
    EXPECT_EQ(DescribeOptimiserResult(r, "Pat", "Sam").ToUtf8(),
              "Nothing the optimiser tried lowers the family's tax: the best result shown leaves every amount where "
              "it started.");
}

TEST(SharingNotice, CaptionAndBothLinesFromTheStringTable) {
    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope(prompts);
    ShowSharingNotice(TaxOptimizeWhatIf::Interest);
    ShowSharingNotice(TaxOptimizeWhatIf::Pension);  // no notice
    ShowSharingNotice(TaxOptimizeWhatIf::Donation);
    const auto shown = prompts.GetShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption.ToUtf8(), "Tax Optimize for Bank Interest");
    EXPECT_EQ(shown[0].text, LoadString(54139) + "\n\n" + LoadString(54140));
    EXPECT_EQ(shown[1].caption.ToUtf8(), "Tax Optimize for Donation");
    EXPECT_EQ(shown[1].text, LoadString(54142) + "\n\n" + LoadString(54143));
}

TEST(ShareAmounts, AdjustKeepsSharableAmountsWithinTheReturn) {
    ShareAmounts s;
    s.taxpayerInterest = 100;
    s.spouseGain = 0;  // nothing to share without a gain
    s.taxpayerGain = 50;
    s.spouseDonation = 30;
    s.sharable = {150, -5, 0, -1, 20, 40, 7, 8, 9};
    s.Adjust();
    const OptimiserAmounts& a = s.sharable;
    EXPECT_EQ(a.taxpayerInterest, 100);
    EXPECT_EQ(a.taxpayerGain, 0) << "raised to 0";
    EXPECT_EQ(a.spouseInterest, 0);
    EXPECT_EQ(a.spouseGain, 0);
    EXPECT_EQ(a.spouseDonation, 30);
    EXPECT_EQ(a.unclaimedInterest + a.unclaimedGain + a.unclaimedDonation, 24) << "unclaimed amounts stay";
    // a loss on one side while the other shares a gain
    s.spouseGain = -10;
    s.sharable.taxpayerGain = 20;
    EXPECT_FALSE(s.CanOptimize());
    s.sharable.taxpayerGain = 0;
    EXPECT_TRUE(s.CanOptimize());
}

}  // namespace
