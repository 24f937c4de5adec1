// Applying a downloaded-data fixture to a person's return, once and twice.

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "model/AutoFillDownload.h"
#include "model/tests/CoupleTestSupport.h"
#include "platform/forms/T1Fields.h"
#include "platform/forms/WizardData.h"

namespace {

class FakeSlip : public DownloadedSlip {
public:
    FakeSlip(int type, double amount) : m_type(type), m_amount(amount) {}
    int GetSlipType() const override { return m_type; }
    double GetBoxAmount(int box) const override { return boxes.count(box) ? boxes.at(box) : 0.0; }
    CString GetBoxText(int box) const override { return texts.count(box) ? CString(texts.at(box).c_str()) : CString(); }
    CString GetNamedText(const char* name) const override {
        return named.count(name) ? CString(named.at(name).c_str()) : CString();
    }
    int ApplyToForm(CTaxData_Form* slip) override {
        CoupleTest::SetAnyValue(slip, m_amount);
        return 0;
    }
    std::map<int, double> boxes;
    std::map<int, std::string> texts;
    std::map<std::string, std::string> named;

private:
    int m_type;
    double m_amount;
};

class FakeData : public DownloadedTaxData {
public:
    int GetSlipCount() const override { return static_cast<int>(slips.size()); }
    DownloadedSlip* GetSlip(int i) override { return &slips[static_cast<size_t>(i)]; }
    CString GetSummaryText(const char* name) const override {
        return summary.count(name) ? CString(summary.at(name).c_str()) : CString();
    }
    double GetFederalTuitionCarryForward(const char* year) const override { return std::string(year) == "2018" ? 800 : 0; }
    double GetProvincialTuitionCarryForward(const char* year) const override { return std::string(year) == "2018" ? 300 : 0; }
    std::vector<FakeSlip> slips;
    std::map<std::string, std::string> summary;
};

class FakeOptions : public AutoFillApplyOptions {
public:
    bool IsSlipTypeSelected(int type) const override { return all || types.count(type) != 0; }
    bool IsInstalmentSelected() const override { return all; }
    bool IsTuitionCarryoverSelected() const override { return all; }
    bool IsRRSPReceiptSelected() const override { return all; }
    bool IsRRSPLimitSelected() const override { return all; }
    bool IsHBPLLPRepaymentSelected() const override { return all; }
    bool all = true;
    std::set<int> types;
};

constexpr int kSlipT4 = 1, kSlipT5008 = 19, kSlipRRSP = 20, kSlipT1204 = 23, kSlipUnmakeable = 12;

FakeSlip RRSPReceipt(const char* current, const char* prior, const char* spousal) {
    FakeSlip s(kSlipRRSP, 0);
    s.named = {{"CurrentYearRRSPContributionAmount", current},
               {"PriorYearRRSPContributionAmount", prior},
               {"RRSPSpouseContributionIndicator", spousal}};
    return s;
}

FakeSlip T5008(const char* description, double units, double cost, double proceeds) {
    FakeSlip s(kSlipT5008, 0);
    s.boxes = {{16, units}, {20, cost}, {21, proceeds}};
    s.texts = {{17, description}};
    return s;
}

class ApplyDownloadedDataTest : public CoupleTest {
protected:
    void SetUp() override {
        CoupleTest::SetUp();
        StartTaxpayer(ret, PROV_ON);
        ret.Taxpayer().CreateWizardData(WIZARD_LAST_YEAR);
        // What the preparer entered before the download, which must stay.
        STRUCT_SLIP_ITEM* own = ret.Taxpayer().InsertSlip(kSlipT4, ret.Taxpayer().NewId(), 0);
        SetAny(own->slip, 11);
        CFieldForm& sch3 = Fields(ret.Taxpayer().GetForm(4, true));
        sch3.SetInt(1, 1);
        sch3.SetText(2, "Own shares");
        sch3.SetAmount(4, 50);

        data.slips.emplace_back(kSlipT4, 1000);
        data.slips.emplace_back(8, 200);  // T5
        FakeSlip gsc(kSlipT1204, 300);
        gsc.boxes = {{82, 1500}, {84, 250}};
        data.slips.push_back(gsc);
        data.slips.push_back(T5008("100 ACME", 100, 900, 1200));
        data.slips.push_back(T5008("5 BETA", 5, 40, 35));
        data.slips.push_back(RRSPReceipt("1000", "200", "0"));
        data.slips.push_back(RRSPReceipt("300", "0", "1"));
        data.slips.emplace_back(kSlipUnmakeable, 5);
        data.summary = {{"InstalmentAmount", "1,234.50"},
                        {"DeductionLimitAmount", "15000"},
                        {"UnusedContributionAmount", "700"},
                        {"HomeBuyerPlanRequiredRepaymentAmount", "1000"},
                        {"LifeLongLearningPlanRequiredRepaymentAmount", "0"}};
    }

    // What a download leaves in the return, independent of ids and time.
    using Picture = std::tuple<std::multiset<std::pair<int, double>>, std::vector<std::pair<std::string, double>>,
                               std::vector<std::string>, std::vector<double>, double>;
    Picture Snapshot() {
        CIndividualTaxData2004& p = ret.Taxpayer();
        std::multiset<std::pair<int, double>> slips;
        for (const auto& e : p.Slips()) slips.insert({e->slipType, GetAny(e->slip)});
        std::vector<std::pair<std::string, double>> statements;
        FormItemRefs t2125;
        p.GetFormsOfType(125, t2125);
        for (auto* e : t2125) statements.push_back({Fields(e->form).GetText(6).ToUtf8(), Fields(e->form).GetAmount(8299)});
        CFieldForm& sch3 = Fields(p.GetForm(4));
        std::vector<std::string> equity;
        for (int row = 0; row < sch3.GetInt(1); ++row)
            equity.push_back(sch3.GetText(2, row).ToUtf8() + "/" + std::to_string(sch3.GetAmount(4, row)));
        std::vector<double> sch7;
        if (CTaxData_Form* s7 = p.GetForm(7))
            for (DWORD id : {24500u, 24600u, 4u, 5u, 1u, 2u}) sch7.push_back(Fields(s7).GetAmount(id));
        return {slips, statements, equity, sch7, T1(p).GetAmount(47600)};
    }
    static CFieldForm& T1(CIndividualTaxData2004& p) { return Fields(p.GetForm(1)); }

    CTaxDataYear2004 ret;
    FakeData data;
    FakeOptions options;
};

TEST_F(ApplyDownloadedDataTest, OneApplyFillsSlipsStatementScheduleThreeAndScheduleSeven) {
    RecordingRecalculator recalc;
    ASSERT_EQ(ret.ApplyAutoFillData(&data, &options), 0);
    EXPECT_EQ(recalc.calls.size(), 1u);
    const auto [slips, statements, equity, sch7, instalments] = Snapshot();
    const std::multiset<std::pair<int, double>> expectedSlips{{kSlipT4, 11}, {kSlipT4, 1000}, {8, 200}, {kSlipT1204, 300}};
    EXPECT_EQ(slips, expectedSlips) << "the RRSP receipts, T5008s and the unmakeable type make no slip";
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0].first, "Government Service Contract");
    EXPECT_DOUBLE_EQ(statements[0].second, 1750);
    EXPECT_EQ(equity, (std::vector<std::string>{"Own shares/50.000000", "100 ACME/1200.000000", "5 BETA/35.000000"}));
    EXPECT_EQ(sch7, (std::vector<double>{1000, 200, 300, 0, 700, 15000}));
    EXPECT_DOUBLE_EQ(instalments, 1234.5);
    CIndividualTaxData2004& p = ret.Taxpayer();
    EXPECT_DOUBLE_EQ(T1(p).GetAmount(T1F::HBPRequired), 1000);
    EXPECT_DOUBLE_EQ(T1(p).GetAmount(T1F::TuitionCarryForward), 800);
    EXPECT_DOUBLE_EQ(Fields(p.GetWizardData(WIZARD_LAST_YEAR)).GetAmount(WizLastYear::ProvincialTuitionCarryForward), 300);
    EXPECT_TRUE(p.GetForm(1)->IsAutoFilled());
    EXPECT_TRUE(p.HasForm(11)) << "tuition carry-over adds Schedule 11";
}

TEST_F(ApplyDownloadedDataTest, ApplyingTwiceGivesTheReturnOfOneApply) {
    ASSERT_EQ(ret.ApplyAutoFillData(&data, &options), 0);
    const Picture once = Snapshot();
    ASSERT_EQ(ret.ApplyAutoFillData(&data, &options), 0);
    EXPECT_EQ(Snapshot(), once);
}

TEST_F(ApplyDownloadedDataTest, SlipsOfTypesNotSelectedAreNeitherAddedNorRemoved) {
    ASSERT_EQ(ret.ApplyAutoFillData(&data, &options), 0);
    options.all = false;
    options.types = {8};
    ASSERT_EQ(ret.ApplyAutoFillData(&data, &options), 0);
    EXPECT_EQ(ret.Taxpayer().GetSlipCount(kSlipT4), 2) << "the downloaded T4 of the first apply stays";
    EXPECT_EQ(ret.Taxpayer().GetSlipCount(8), 1);
    EXPECT_EQ(ret.Taxpayer().GetFormCount(125), 1) << "T1204 not selected: its statement stays";
    EXPECT_EQ(Fields(ret.Taxpayer().GetForm(4)).GetInt(1), 3) << "T5008 not selected: the equity entries stay";
}

// Dispositions beyond what Schedule 3 holds are named to the preparer, not
// dropped without a word; those that fit are entered.
TEST_F(ApplyDownloadedDataTest, DispositionsBeyondScheduleThreesRoomAreNamed) {
    FakeData many;
    for (int i = 0; i < 201; ++i) many.slips.push_back(T5008("LOT", 1, 10, 12));
    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope(prompts);
    ASSERT_EQ(ret.Taxpayer().ApplyAutoFillData(&many, &options), 0);
    EXPECT_EQ(Fields(ret.Taxpayer().GetForm(4)).GetInt(1), 200) << "the typed entry and 199 downloaded ones";
    const auto shown = prompts.GetShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.ToUtf8().find("2 downloaded T5008 disposition(s) were not entered"), std::string::npos)
        << shown[0].text.ToUtf8();
}

TEST_F(ApplyDownloadedDataTest, SmallRRSPReceiptsAndRepaymentsWithoutLastYearsAmountsAreIgnored) {
    // A return without last year's wizard data (a started return has it).
    CTaxDataYear2004 fresh;
    fresh.Taxpayer().SetProvince(0, PROV_ON);
    fresh.Taxpayer().GetForm(1, true);
    ASSERT_EQ(fresh.Taxpayer().GetWizardData(WIZARD_LAST_YEAR), nullptr);
    FakeData small;
    small.slips.push_back(RRSPReceipt("0.005", "0.008", "0"));
    small.summary = {{"HomeBuyerPlanRequiredRepaymentAmount", "1000"}};
    ASSERT_EQ(fresh.Taxpayer().ApplyAutoFillData(&small, &options), 0);
    EXPECT_FALSE(fresh.Taxpayer().HasForm(7));
    EXPECT_DOUBLE_EQ(T1(fresh.Taxpayer()).GetAmount(T1F::HBPRequired), 0);
    EXPECT_EQ(fresh.Taxpayer().ApplyAutoFillData(nullptr, &options), -1);
}

}  // namespace
