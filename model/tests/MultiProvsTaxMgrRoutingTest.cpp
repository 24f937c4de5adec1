// Routing rules of the provincial module host with stand-in managers that
// record what they are asked and answer as each test says.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MultiProvsTaxMgr.h"

namespace {

// What every stand-in manager was asked, in order ("9:Confirm").
std::vector<std::string> g_calls;

struct Answers {
    bool confirm = true;
    int netfileBlock = 0;
    bool deletes = false;
    bool freed = true;
};
Answers g_answers[kProvinceSlots];

class RecordingManager : public CProvincialTaxManager {
public:
    explicit RecordingManager(int province) : m_province(province) {}
    ~RecordingManager() override { Note("Deleted"); }

    _DependantInfoStruct* DepInfo() const { return m_depInfo; }
    CTaxData_Form* T1() const { return m_t1; }

    int GetProvince() const override { return m_province; }
    void InitFromT1(CTaxData_Form*, CTaxData_Form*) override { Note("InitFromT1"); }
    void FormRequest(int, _DependantInfoStruct*) override { Note("FormRequest"); }
    void T1Request(int, CTaxData_Form*) override { Note("T1Request"); }
    CTaxData_Form* CreateForm(int, bool) override { return nullptr; }
    bool DeleteForm(CTaxData_Form*, bool) override { return Note("DeleteForm"), Ask().deletes; }
    TVisualObject* CreateFormPage(int, TVisualFramework*, int*, CCreateContext*) override { return nullptr; }
    int GetPairFormType(int) override { return 0; }
    CTaxData_Form* CreateWizardData() override { return nullptr; }
    bool FreeAllData() override { return Note("FreeAllData"), Ask().freed; }
    TVisualObject* CreateWizardPage(TVisualFramework*, int*, CCreateContext*) override { return nullptr; }
    void WizardDataToForms() override { Note("WizardDataToForms"); }
    void FormsToWizardData() override { Note("FormsToWizardData"); }
    void CalculateAfterLine440(CTaxData_Form*) override { Note("AfterLine440"); }
    void CalculateProvincialPart2(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, ProvincialForeignTaxForms&) override
    {
        Note("Part2");
    }
    void StartCalculation(bool, int, CTaxData_Form*) override { Note("Start"); }
    void CalculateAfterFederalTax(const ProvincialCalcRequest&) override
    {
        Note("AfterFederalTax");
    }
    void CalculateProvincialPart1(const ProvincialCalcRequest&) override
    {
        Note("Part1");
    }
    void BeforeFormCalculate(int, CTaxData_Form*) override { Note("Before"); }
    void AfterFormCalculate(int, CTaxData_Form*) override { Note("After"); }
    void UpdateSummaryForm(bool, CTaxData_Form*, CTaxData_Form*) override { Note("UpdateSummary"); }
    void ExchangeWithSpouseStage2(CProvincialTaxManager* s) override { Note("Exchange2>" + Of(s)); }
    void ExchangeWithSpouseStage4(CProvincialTaxManager* s) override { Note("Exchange4>" + Of(s)); }
    void ExchangeWithSpouseStage5(CProvincialTaxManager* s) override { Note("Exchange5>" + Of(s)); }
    int IsNetfileBlocked() override { return Note("Netfile"), Ask().netfileBlock; }
    bool GetProvincialAmount(int, double* value) override { return Note("Get"), *value = m_province, true; }
    void SetProvincialAmount(int, double) override { Note("Set"); }
    void Validate(CStringList&, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                  CTaxData_Form*, CTaxData_Form*) override
    {
        Note("Validate");
    }
    void ValidateCouple(CStringList&, CProvincialTaxManager* s) override { Note("ValidateCouple>" + Of(s)); }
    bool ConfirmBeforeFiling(CTaxData_Form*, CTaxData_Form*) override { return Note("Confirm"), Ask().confirm; }
    void FillSummaryFormAmounts(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*) override
    {
        Note("FillSummary");
    }
    void GetIncomeThresholds(std::vector<double>& t) override { t.push_back(m_province); }
    bool IsNonRefTaxCreditAllUsed() override { return m_province == 9; }

private:
    void Note(const std::string& what) const { g_calls.push_back(std::to_string(m_province) + ":" + what); }
    const Answers& Ask() const { return g_answers[m_province]; }
    static std::string Of(CProvincialTaxManager* m) { return m ? std::to_string(m->GetProvince()) : "none"; }

    int m_province;
};

class RoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_calls.clear();
        for (Answers& a : g_answers)
            a = Answers{};
        CMultiProvsTaxMgr::SetModuleLoader([](int p) -> CProvincialTaxManager* {
            return p == 4 ? nullptr : new RecordingManager(p);  // province 4 has no module here
        });
    }
    void TearDown() override { CMultiProvsTaxMgr::SetModuleLoader(nullptr); }

    // Provinces 2 and 9 loaded for a resident of 9.
    static void LoadTwo(CMultiProvsTaxMgr& host)
    {
        host.SetMainProvince(9);
        host.LoadProvince(9, true);
        host.LoadProvince(2, false);
        g_calls.clear();
    }

    _DependantInfoStruct* const m_deps = reinterpret_cast<_DependantInfoStruct*>(&m_depsStorage);
    int m_depsStorage = 0;
};

TEST_F(RoutingTest, LoadedManagersGetTheDependantsRecordAndAreDeletedOnUnload)
{
    CMultiProvsTaxMgr host(TRUE, m_deps);
    auto* manager = static_cast<RecordingManager*>(host.LoadProvince(9, false));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->DepInfo(), m_deps);
    EXPECT_EQ(host.LoadProvince(4, false), nullptr);
    EXPECT_EQ(host.GetLastLoadError(), ProvinceLoadError::NoManager);
    host.Reset();
    EXPECT_EQ(g_calls, std::vector<std::string>{"9:Deleted"});
}

TEST_F(RoutingTest, CalculationStepsReachEveryModuleInAscendingOrder)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    LoadTwo(host);
    ProvincialForeignTaxForms t2209s;
    CTaxData_Form t1(TAXOBJ_FORM, 1);
    host.SetTaxFormInfo(&t1, nullptr);
    host.StartCalculation(false, 0, &t1);
    ProvincialCalcRequest request;
    request.t1 = &t1;
    request.t2209s = &t2209s;
    host.CalculateProvincialPart1(request);
    host.CalculateProvincialPart2(&t1, nullptr, nullptr, t2209s);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"2:Start", "9:Start", "2:Part1", "9:Part1", "2:Part2", "9:Part2"}));
    EXPECT_EQ(static_cast<RecordingManager*>(host.GetLoadedManager(2))->T1(), &t1);
    EXPECT_EQ(static_cast<RecordingManager*>(host.GetLoadedManager(9))->T1(), &t1);
}

TEST_F(RoutingTest, EveryModuleIsAskedBeforeFilingEvenAfterARefusal)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    LoadTwo(host);
    g_answers[2].confirm = false;
    EXPECT_FALSE(host.ConfirmBeforeFiling(nullptr, nullptr));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"2:Confirm", "9:Confirm"}));
    g_answers[2].confirm = true;
    EXPECT_TRUE(host.ConfirmBeforeFiling(nullptr, nullptr));
}

TEST_F(RoutingTest, NetfileBlockAndDeleteStopAtTheFirstAnswer)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    LoadTwo(host);
    g_answers[2].netfileBlock = 61001;
    g_answers[9].netfileBlock = 62002;
    EXPECT_EQ(host.IsNetfileBlocked(), 61001);
    g_answers[2].netfileBlock = 0;
    EXPECT_EQ(host.IsNetfileBlocked(), 62002);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"2:Netfile", "2:Netfile", "9:Netfile"}));

    g_calls.clear();
    g_answers[2].deletes = true;
    CTaxData_Form form(TAXOBJ_FORM, 44);
    EXPECT_TRUE(host.DeleteForm(&form, false));
    EXPECT_EQ(g_calls, std::vector<std::string>{"2:DeleteForm"});
}

TEST_F(RoutingTest, FreeAllDataAsksEveryModuleAndReportsAnyRefusal)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    LoadTwo(host);
    g_answers[2].freed = false;
    EXPECT_FALSE(host.FreeAllData());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"2:FreeAllData", "9:FreeAllData"}));
}

TEST_F(RoutingTest, OwnProvinceRequestsGoToTheMainProvinceModule)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    LoadTwo(host);
    std::vector<double> thresholds;
    host.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, std::vector<double>{9});
    EXPECT_TRUE(host.IsNonRefTaxCreditAllUsed());
    double amount = 0;
    EXPECT_TRUE(host.GetProvincialAmount(1, &amount));
    EXPECT_EQ(amount, 9);

    host.SetMainProvince(12);  // its module is not loaded: the lowest answers
    thresholds.clear();
    host.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, std::vector<double>{2});
    EXPECT_FALSE(host.GetProvincialAmount(1, &amount));
}

TEST_F(RoutingTest, SpouseExchangesOnlyWithoutRoutingByFormProvince)
{
    CMultiProvsTaxMgr routed(TRUE, nullptr);
    CMultiProvsTaxMgr spouse(TRUE, nullptr);
    LoadTwo(routed);
    spouse.LoadProvince(6, false);
    g_calls.clear();
    CStringList messages;
    routed.ExchangeWithSpouseStage2(&spouse);
    routed.ExchangeWithSpouseStage4(&spouse);
    routed.ExchangeWithSpouseStage5(&spouse);
    routed.ValidateCouple(messages, &spouse);
    EXPECT_TRUE(g_calls.empty());

    CMultiProvsTaxMgr unrouted(FALSE, nullptr);
    unrouted.LoadProvince(9, false);
    unrouted.LoadProvince(3, false);
    g_calls.clear();
    unrouted.ExchangeWithSpouseStage4(&spouse);
    unrouted.ValidateCouple(messages, &spouse);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"3:Exchange4>6", "3:ValidateCouple>6"}));
}

}  // namespace
