// The coupled-return optimiser: the bracket walk, the T1032 checks, the
// grid searches, and whole Alberta couples optimised through the installed
// recalculation with results worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "calc/CoupledOptimiser.h"
#include "calc/tests/RecalculatedReturnTest.h"

namespace {

namespace OF = OptimiserFields;

IncomeThresholdList Thresholds(std::initializer_list<double> values) {
    IncomeThresholdList list;
    for (double v : values)
        list.Insert(v);
    return list;
}

TEST(IncomeThresholdList, KeepsOrderAndEqualValuesAndCountsAtOrBelow) {
    IncomeThresholdList list = Thresholds({30, 10, 20, 20, 5});
    ASSERT_EQ(list.Size(), 5);
    const double want[] = {5, 10, 20, 20, 30};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.ThresholdAt(i), want[i]);
    EXPECT_EQ(list.CountAtOrBelow(4.99), 0);
    EXPECT_EQ(list.CountAtOrBelow(20), 4) << "a value equal to thresholds counts them";
    EXPECT_EQ(list.CountAtOrBelow(99), 5);
}

struct TransferCase {
    const char* name;
    IncomePosition taxpayer, spouse;
    double want;
};

TEST(IncomeThresholdList, SplitTransferBringsBothIntoOneBracket) {
    const IncomeThresholdList list = Thresholds({10, 20, 30});
    const TransferCase cases[] = {
        // A (spouse) rises 8 to 20, B comes down 7 to 30; back = min(7, 0, 15) = 0
        {"taxpayer far above", {45, 100}, {12, 0}, 15},
        {"spouse far above", {12, 0}, {45, 100}, -15},
        // B's first step (5) is more than the 3 it holds: everything it holds moves
        {"giver runs out", {25, 3}, {14, 2}, 3},
        // same bracket: back = min(24 - 20, 30 - 22, 10) = 4, from A (taxpayer) to B
        {"same bracket", {24, 10}, {22, 10}, 4},
        {"both below the lowest threshold", {4, 10}, {2, 10}, 0},
    };
    for (const TransferCase& c : cases)
        EXPECT_DOUBLE_EQ(list.SplitTransfer(c.taxpayer, c.spouse), c.want) << c.name;
}

class CoupledOptimiserTest : public RecalculatedReturnTest {
protected:
    // An Alberta couple, both without income unless a test gives some.
    CTaxDataYear2004& Couple(int taxpayerBirthYear = 1980, int spouseBirthYear = 1980) {
        StartCouple(ret, 1);
        T1Of(ret.Taxpayer()).SetDate(T1F::BirthDate, COleDateTime(taxpayerBirthYear, 6, 1, 0, 0, 0));
        T1Of(ret.Spouse()).SetDate(T1F::BirthDate, COleDateTime(spouseBirthYear, 6, 1, 0, 0, 0));
        for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()})
            NoClimateActionIncentive(*p);
        return ret;
    }
    CFieldForm* T1032Of(CIndividualTaxData2004& p, int role, double months) {
        auto* f = dynamic_cast<CFieldForm*>(p.GetForm(OF::kT1032, true));
        f->SetInt(OF::kT1032Role, role);
        f->SetAmount(OF::kT1032Months, months);
        return f;
    }
    std::string SavedBytes() {
        const std::string path = ::testing::TempDir() + "/optimiser.r19";
        EXPECT_TRUE(ret.SaveToFile(path.c_str(), 0));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    CTaxDataYear2004 ret;
    // The optimiser recalculates its copy through the return's own hook, as
    // in the program.
    ScopedReturnRecalculation recalculation;
};

struct WarningCase {
    const char* name;
    bool taxpayerForm, spouseForm;
    double taxpayerMonths, spouseMonths;
    const char* firstItem;  // null: nothing to report
    bool monthsItemToo = false;
};

TEST_F(CoupledOptimiserTest, T1032WarningsNameWhatToMend) {
    const WarningCase cases[] = {
        {"neither has one", false, false, 0, 0, nullptr},
        {"both with months", true, true, 12, 7, nullptr},
        {"only the spouse", false, true, 0, 12, "1) Please add form T1032 in both tax returns."},
        {"only the taxpayer, no months", true, false, 0, 0, "1) Please add form T1032 in both tax returns.", true},
        {"both, one without months", true, true, 12, 0,
         "1) Please enter number of month in field 6803 in both T1032 forms."},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 r;
        StartCouple(r, 1);
        if (c.taxpayerForm) T1032Of(r.Taxpayer(), 0, c.taxpayerMonths);
        if (c.spouseForm) T1032Of(r.Spouse(), 1, c.spouseMonths);
        CString html;
        const bool clear = GetT1032Warnings(r, html);
        EXPECT_EQ(clear, c.firstItem == nullptr);
        EXPECT_EQ(r.Taxpayer().GetForm(OF::kT1032) != nullptr, c.taxpayerForm) << "nothing is created";
        if (!c.firstItem) {
            EXPECT_TRUE(html.IsEmpty());
            continue;
        }
        const std::string text = html.ToUtf8();
        EXPECT_EQ(text.rfind("<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE><br><h2 color=\"800000\">[", 0), 0u);
        EXPECT_NE(text.find(std::string("<h1 color=\"000000\">") + c.firstItem + "</h1><br>"), std::string::npos)
            << text;
        EXPECT_EQ(text.find("2) Please enter number of month") != std::string::npos, c.monthsItemToo) << text;
        EXPECT_EQ(text.substr(text.size() - 7), "</body>");
    }
}

TEST_F(CoupledOptimiserTest, SearchesKeepTheStartWhenNothingIsBetter) {
    // The recording recalculation changes nothing: every candidate ties.
    Couple();
    RecordingRecalculator recorder;
    double split = 300;
    SearchPensionSplit(ret, 0, split);
    EXPECT_EQ(split, 300);
    EXPECT_TRUE(recorder.calls.empty()) << "a maximum of 0 evaluates nothing";
    SearchPensionSplit(ret, 1000, split);
    EXPECT_EQ(split, 300);
    // 10 candidates at 100, then 20 in each of the three refining windows
    EXPECT_EQ(recorder.calls.size(), 10u + 20u + 20u + 20u);
    double share = 50;
    SearchDonationSplit(ret, -200, 400, 100, share);
    EXPECT_EQ(share, 50);
    EXPECT_EQ(dynamic_cast<CFieldForm*>(ret.Spouse().GetForm(OF::kSch9))->GetAmount(OF::kSch9SharedDonation),
              100 - 50.9)
        << "the forms keep the last candidate; the caller writes the best back";
}

TEST_F(CoupledOptimiserTest, SingleReturnIsLeftAsItWas) {
    StartEmployee(ret, 1);
    RecalculateReturn(ret, -1, nullptr);
    const std::string before = SavedBytes();
    OptimizeCoupledReturn(ret, {0, 0, 0, 0, 0, 0, 1000, 1000, 1000});
    EXPECT_EQ(SavedBytes(), before);
}

// The pensioner couple of the whole-return tests (the taxpayer, born 1949,
// has a $100,040 pension with $20,000 deducted; the spouse, born 1951, no
// income), before any split. Split half each, every line of the two
// returns is the same (worked in RecalculateWholeReturnTest): 43500 =
// 7,199.08 each, a family refund of 20,000 - 2 x 7,199.08 = 5,601.84. Equal
// incomes are the best the couple can do, so the optimiser must reach that total.
TEST_F(CoupledOptimiserTest, PensionSplitReachesEqualIncomes) {
    Couple(1949, 1951);
    auto* t4a = dynamic_cast<CFieldForm*>(ret.Taxpayer().InsertSlip(2, ret.Taxpayer().NewId(), 0)->slip);
    t4a->SetLineAmount(16, 100040);
    t4a->SetLineAmount(22, 20000);
    CFieldForm* pensioner = T1032Of(ret.Taxpayer(), 0, 12);
    T1032Of(ret.Spouse(), 1, 12);
    RecalculateReturn(ret, -1, nullptr);
    const double before = FamilyRefundOrBalance(ret);
    EXPECT_NEAR(pensioner->GetAmount(OF::kT1032MaxSplit), 50020, 0.001);

    OptimizeCoupledReturn(ret, {});
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_LE(FamilyRefundOrBalance(ret), before);
    EXPECT_NEAR(FamilyRefundOrBalance(ret), -5601.84, 0.011);
    // Any split from 47,630 (the transferee reaches the second federal
    // bracket) to 50,020 leaves both in the same brackets, with the same
    // rates and age-amount reductions: the family total is flat there.
    const double split = pensioner->GetAmount(OF::kT1032ElectedSplit);
    EXPECT_GE(split, 47630 - 0.001);
    EXPECT_LE(split, 50020 + 0.001);
    EXPECT_EQ(pensioner->GetInt(OF::kT1032Election), 1);
}

// Two Alberta employees each with the $60,000.05 T4 of the whole-return
// tests and $1,000 of donations neither return claims yet. Pooled on one
// return the credit is, federal, 200 x 15% + 800 x 29% = 262 and, Alberta,
// 200 x 10% + 800 x 21% = 188: 450 in all. Split 500 each it would be
// 2 x (30 + 87) + 2 x (20 + 63) = 400. Both have tax enough for either.
TEST_F(CoupledOptimiserTest, DonationsArePooledOnOneReturn) {
    Couple();
    for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()})
        AddT4(*p, 60000.05, 2748.90, 860.22, 11000);
    RecalculateReturn(ret, -1, nullptr);
    const double before = FamilyRefundOrBalance(ret);

    OptimizeCoupledReturn(ret, {0, 0, 0, 0, 0, 0, 0, 0, 1000});
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(FamilyRefundOrBalance(ret), before - 450, 0.005);
    const double tpShare =
        dynamic_cast<CFieldForm*>(ret.Taxpayer().GetForm(OF::kSch9))->GetAmount(OF::kSch9SharedDonation);
    const double spShare =
        dynamic_cast<CFieldForm*>(ret.Spouse().GetForm(OF::kSch9))->GetAmount(OF::kSch9SharedDonation);
    EXPECT_NEAR(tpShare + spShare, 1000, 0.001);
    EXPECT_TRUE(std::fabs(tpShare) < 0.001 || std::fabs(spShare) < 0.001) << tpShare << " / " << spShare;
}

// Unclaimed interest of $10,000 for a couple where only the taxpayer earns
// (T4 $60,000.05), who claims the spouse amount. On the spouse's return
// the interest costs the spouse amount 10,000 x 15% federal and 10,000 x
// 10% Alberta = 2,500; on the taxpayer's it would be taxed at 20.5% + 10%
// = 3,050. It all goes to the spouse: the family pays 2,500 more than
// without the interest.
TEST_F(CoupledOptimiserTest, InterestGoesToTheLowerIncome) {
    Couple();
    AddT4(ret.Taxpayer(), 60000.05, 2748.90, 860.22, 11000);
    RecalculateReturn(ret, -1, nullptr);
    const double withoutInterest = FamilyRefundOrBalance(ret);

    OptimizeCoupledReturn(ret, {0, 0, 0, 0, 0, 0, 10000, 0, 0});
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(ret.Spouse()).GetAmount(12100), 10000, 0.001);
    EXPECT_NEAR(T1Of(ret.Taxpayer()).GetAmount(12100), 0, 0.001);
    EXPECT_NEAR(FamilyRefundOrBalance(ret), withoutInterest + 2500, 0.001);
}

// Random couples within what the optimiser handles: employment, pension
// (split or not), OAS, bank interest and donations on either side, shared
// and unclaimed amounts, in every Ontario age and bracket mix. Whatever the
// couple, the best the optimiser leaves is never above where it started, and
// with nothing unclaimed the start is the return as it stood.
TEST_F(CoupledOptimiserTest, TheBestIsNeverAboveTheStartForRandomCouples) {
    std::mt19937 random(20191231);
    auto amount = [&](double high) {
        return std::round(std::uniform_real_distribution<double>(0, high)(random) * 100) / 100;
    };
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    for (int n = 0; n < 16; ++n) {
        CTaxDataYear2004 r;
        StartCouple(r, 9);
        OptimiserAmounts a;
        double* sharedInterest[] = {&a.taxpayerInterest, &a.spouseInterest};
        double* sharedDonation[] = {&a.taxpayerDonation, &a.spouseDonation};
        int i = 0;
        const bool split = chance(0.4);
        for (CIndividualTaxData2004* p : {&r.Taxpayer(), &r.Spouse()}) {
            NoClimateActionIncentive(*p);
            const bool senior = chance(0.5);
            T1Of(*p).SetDate(T1F::BirthDate, COleDateTime(senior ? 1948 + n % 6 : 1960 + n % 20, 6, 1, 0, 0, 0));
            if (chance(0.7)) AddT4(*p, amount(140000), 0, 0, amount(20000));
            if (senior) {
                auto* oas = dynamic_cast<CFieldForm*>(p->InsertSlip(6, p->NewId(), 0)->slip);
                oas->SetLineAmount(18, 7000);
                if (chance(0.6))
                    dynamic_cast<CFieldForm*>(p->InsertSlip(2, p->NewId(), 0)->slip)->SetLineAmount(16, amount(90000));
            }
            if (chance(0.6)) {
                auto* t5 = dynamic_cast<CFieldForm*>(p->InsertSlip(8, p->NewId(), 0)->slip);
                t5->SetAmount(90, 100);
                const double interest = amount(15000);
                t5->SetLineAmount(13, interest);
                *sharedInterest[i] = chance(0.5) ? interest : amount(interest);
            }
            if (chance(0.5)) {
                const double given = amount(5000);
                FormOf(*p, OF::kSch9).SetAmount(1, given);
                *sharedDonation[i] = given;
            }
            ++i;
        }
        if (split) {
            T1032Of(r.Taxpayer(), 0, 12);
            T1032Of(r.Spouse(), 1, 12);
        }
        if (chance(0.3)) a.unclaimedInterest = amount(6000);
        if (chance(0.3)) a.unclaimedDonation = amount(3000);
        r.Recalculate(-1, nullptr);
        const double asItStood = FamilyRefundOrBalance(r);

        const OptimiserOutcome outcome = OptimizeCoupledReturn(r, a);
        r.Recalculate(-1, nullptr);
        SCOPED_TRACE("couple " + std::to_string(n));
        EXPECT_LE(outcome.familyBest, outcome.familyBefore + 1e-6);
        EXPECT_NEAR(FamilyRefundOrBalance(r), outcome.familyBest, 0.005) << "the copy holds the best";
        if (a.unclaimedInterest == 0 && a.unclaimedDonation == 0)
            EXPECT_NEAR(outcome.familyBefore, asItStood, 0.005);
    }
}

}  // namespace

namespace {

// Two Ontario pensioners born 1950 with $30,000 and $37,000 of pension: a
// T1032 on each return with nothing split yet (as the optimiser's share
// dialog adds them to its copy) leaves both returns as they were, each
// with the full $2,000 pension amount on line 31400.
TEST_F(CoupledOptimiserTest, AT1032ThatSplitsNothingChangesNothing) {
    StartCouple(ret, 9);
    for (auto [p, pension] : {std::pair{&ret.Taxpayer(), 30000.0}, std::pair{&ret.Spouse(), 37000.0}}) {
        NoClimateActionIncentive(*p);
        T1Of(*p).SetDate(T1F::BirthDate, COleDateTime(1950, 6, 1, 0, 0, 0));
        dynamic_cast<CFieldForm*>(p->InsertSlip(2, p->NewId(), 0)->slip)->SetLineAmount(16, pension);
    }
    RecalculateReturn(ret, -1, nullptr);
    const double without = FamilyRefundOrBalance(ret);
    for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()})
        p->GetForm(OF::kT1032, true);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(FamilyRefundOrBalance(ret), without, 0.005);
    for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()})
        EXPECT_NEAR(T1Of(*p).GetAmount(31400), 2000, 0.001);
}

}  // namespace
