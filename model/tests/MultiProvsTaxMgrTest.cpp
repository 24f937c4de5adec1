// The provincial module host with the real modules of the build: loading by
// province, failures to load, and the routing of requests.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "model/MultiProvsTaxMgr.h"
#include "platform/provinces/common/ProvinceTable.h"
#include "platform/provinces/common/ProvincialAmountCodes.h"

namespace {

constexpr int AB = 1, BC = 2, ON = 9, QC = 11, SK = 12;

class ModuleFolder {
public:
    explicit ModuleFolder(const std::string& folder) { CMultiProvsTaxMgr::SetModuleFolder(folder); }
    ~ModuleFolder() { CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR); }
};

class MultiProvsTaxMgrTest : public ::testing::Test {
protected:
    void SetUp() override { CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR); }

    // A host for a resident of province main, as every person builds it.
    static std::unique_ptr<CMultiProvsTaxMgr> Resident(int main)
    {
        auto host = std::make_unique<CMultiProvsTaxMgr>(TRUE, nullptr);
        host->SetMainProvince(main);
        host->LoadProvince(main, true);
        return host;
    }

    static std::set<int> Loaded(const CMultiProvsTaxMgr& host)
    {
        std::set<int> provinces;
        host.GetLoadedProvinces(provinces);
        return provinces;
    }

    static double Amount(CMultiProvsTaxMgr& host, int code)
    {
        double value = -1;
        EXPECT_TRUE(host.GetProvincialAmount(code, &value)) << "code " << code;
        return value;
    }
};

TEST_F(MultiProvsTaxMgrTest, EveryProvinceLoadsItsOwnModuleWithItsFormsAndTax)
{
    for (const ProvinceTableRow& row : kProvinceTable) {
        SCOPED_TRACE(row.code);
        CMultiProvsTaxMgr host(TRUE, nullptr);
        host.SetMainProvince(row.province);
        CProvincialTaxManager* manager = host.LoadProvince(row.province, true);
        ASSERT_NE(manager, nullptr) << host.GetLastLoadErrorText();
        EXPECT_EQ(host.GetLastLoadError(), ProvinceLoadError::None);
        EXPECT_EQ(manager->GetProvince(), row.province);
        EXPECT_EQ(host.GetLoadedManager(row.province), manager);

        EXPECT_EQ(host.GetPairFormType(kFormSch11), row.tuitionForm);
        EXPECT_EQ(host.GetPairFormType(kFormSch2), row.transferForm);
        for (int type : {row.form428, row.tuitionForm, row.transferForm}) {
            if (type == 0)
                continue;
            std::unique_ptr<CTaxData_Form> form(host.CreateForm(type, true));
            ASSERT_NE(form, nullptr) << "form type " << type;
            EXPECT_EQ(form->GetTypeId(), type);
            EXPECT_EQ(form->getMainTaxProvince(), row.province);
            EXPECT_FALSE(host.DeleteForm(form.get(), true));  // the person deletes it
        }

        host.SetProvincialAmount(kProvAmtTaxableIncome, 60000);
        host.SetProvincialAmount(kProvAmtNetIncome, 60000);
        double tax = Amount(host, kProvAmtProvincialTax);
        if (row.province == QC)
            EXPECT_EQ(tax, 0.0);  // Quebec tax is not computed on this return
        else
            EXPECT_GT(tax, 1000.0);
    }
}

TEST_F(MultiProvsTaxMgrTest, LoadingTheSameProvinceTwiceKeepsOneManager)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    CProvincialTaxManager* first = host.LoadProvince(ON, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(host.LoadProvince(ON, false), first);
    EXPECT_EQ(Loaded(host), std::set<int>{ON});
}

TEST_F(MultiProvsTaxMgrTest, ProvincesOutsideOneToThirteenAreNeverLoaded)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    for (int province : {-1, 0, 14, 15, 16, 99}) {
        EXPECT_EQ(host.LoadProvince(province, false), nullptr) << province;
        EXPECT_EQ(host.GetLastLoadError(), ProvinceLoadError::NotSupported);
    }
    EXPECT_TRUE(Loaded(host).empty());
}

TEST_F(MultiProvsTaxMgrTest, AMissingModuleFileIsAnErrorNamingThePath)
{
    ModuleFolder folder(std::string(PW_MODULE_DIR) + "/no-such-folder");
    CMultiProvsTaxMgr host(TRUE, nullptr);
    EXPECT_EQ(host.LoadProvince(ON, false), nullptr);
    EXPECT_EQ(host.GetLastLoadError(), ProvinceLoadError::LibraryMissing);
    EXPECT_NE(host.GetLastLoadErrorText().find("/no-such-folder/libpw_prov_on.so"), std::string::npos)
        << host.GetLastLoadErrorText();
    EXPECT_EQ(host.GetFirstManager(), nullptr);
}

TEST_F(MultiProvsTaxMgrTest, ALibraryWithoutTheEntryPointIsRefusedAndReleased)
{
    ModuleFolder folder(std::string(PW_MODULE_DIR) + "/../test-modules/noentry");
    CMultiProvsTaxMgr host(TRUE, nullptr);
    EXPECT_EQ(host.LoadProvince(ON, false), nullptr);
    EXPECT_EQ(host.GetLastLoadError(), ProvinceLoadError::NoEntryPoint);
    EXPECT_NE(host.GetLastLoadErrorText().find("GetTaxManager"), std::string::npos);
    EXPECT_TRUE(Loaded(host).empty());
}

TEST_F(MultiProvsTaxMgrTest, AnEntryPointThatMakesNothingStoresNothing)
{
    ModuleFolder folder(std::string(PW_MODULE_DIR) + "/../test-modules/nomanager");
    CMultiProvsTaxMgr host(TRUE, nullptr);
    EXPECT_EQ(host.LoadProvince(ON, false), nullptr);
    EXPECT_EQ(host.GetLastLoadError(), ProvinceLoadError::NoManager);
    EXPECT_TRUE(Loaded(host).empty());
}

TEST_F(MultiProvsTaxMgrTest, TheProgramFolderIsTheDefaultModuleFolder)
{
    CMultiProvsTaxMgr::SetModuleFolder("");
    std::string folder = CMultiProvsTaxMgr::GetModuleFolder();
    CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
    ASSERT_GE(folder.size(), 8u);
    EXPECT_EQ(folder.front(), '/');
    EXPECT_EQ(folder.substr(folder.size() - 8), "/modules");
}

TEST_F(MultiProvsTaxMgrTest, UnloadingOthersLeavesOnlyTheNewProvince)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    host.LoadProvince(BC, false);
    host.LoadProvince(SK, false);
    ASSERT_EQ(Loaded(host), (std::set<int>{BC, SK}));
    ASSERT_NE(host.LoadProvince(ON, true), nullptr);
    EXPECT_EQ(Loaded(host), std::set<int>{ON});
    host.Reset();
    EXPECT_TRUE(Loaded(host).empty());
    EXPECT_NE(host.LoadProvince(ON, false), nullptr);  // loads again after unloading
}

// A form made by a module outlives the module's manager: its class's code
// stays mapped, so the person can still delete it.
TEST_F(MultiProvsTaxMgrTest, AFormOutlivesTheUnloadOfTheModuleThatMadeIt)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    CTaxData_Form* form = host.CreateForm(27, true);
    ASSERT_NE(form, nullptr);
    host.UnloadAll();
    EXPECT_EQ(form->GetTypeId(), 27);
    delete form;
}

// One loaded module answers everything.
TEST_F(MultiProvsTaxMgrTest, OneModuleAnswersEveryRoute)
{
    auto host = Resident(ON);
    EXPECT_EQ(host->GetPairFormType(kFormSch11), 27);
    EXPECT_EQ(host->GetPairFormType(kFormSch2), 26);
    EXPECT_EQ(host->GetPairFormType(1), 0);
    std::vector<double> thresholds{1.0};
    host->GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::vector<double>{1.0, 43906, 87813, 150000, 220000}));  // appended
    EXPECT_EQ(host->IsNetfileBlocked(), 0);
    EXPECT_TRUE(host->ConfirmBeforeFiling(nullptr, nullptr));
    CTaxData_Form* wizard = host->CreateWizardData();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->GetKind(), TAXOBJ_WIZARD);
    EXPECT_EQ(wizard->GetTypeId(), 6);
    EXPECT_TRUE(host->FreeAllData());  // the module frees its wizard data itself
}

// An Ontario resident with business income allocated to British Columbia
// holds both modules; British Columbia has the lower number, but the
// resident's pair forms, wizard data and thresholds are Ontario's.
TEST_F(MultiProvsTaxMgrTest, TwoModulesRouteOwnProvinceRequestsToTheResidentsProvince)
{
    auto host = Resident(ON);
    std::unique_ptr<CTaxData_Form> bcTuition(host->CreateForm(44, true));
    ASSERT_NE(bcTuition, nullptr);
    ASSERT_EQ(Loaded(*host), (std::set<int>{BC, ON}));
    EXPECT_EQ(host->GetFirstManager()->GetProvince(), BC);

    EXPECT_EQ(host->GetPairFormType(kFormSch11), 27);
    EXPECT_EQ(host->GetPairFormType(kFormSch2), 26);
    std::vector<double> thresholds;
    host->GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::vector<double>{43906, 87813, 150000, 220000}));
    CTaxData_Form* wizard = host->CreateWizardData();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->getMainTaxProvince(), ON);

    // Forms still go to the module of their own province.
    std::unique_ptr<CTaxData_Form> onTuition(host->CreateForm(27, true));
    ASSERT_NE(onTuition, nullptr);
    EXPECT_EQ(onTuition->getMainTaxProvince(), ON);
    EXPECT_EQ(bcTuition->getMainTaxProvince(), BC);

    // Amounts go to the main province's module only.
    host->SetProvincialAmount(kProvAmtTaxableIncome, 50000);
    EXPECT_EQ(Amount(*host, kProvAmtTaxableIncome), 50000);
    double bcIncome = -1;
    ASSERT_TRUE(host->GetLoadedManager(BC)->GetProvincialAmount(kProvAmtTaxableIncome, &bcIncome));
    EXPECT_EQ(bcIncome, 0);
}

TEST_F(MultiProvsTaxMgrTest, WithoutItsOwnModuleTheLowestLoadedProvinceAnswers)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    host.SetMainProvince(ON);
    host.LoadProvince(SK, false);
    host.LoadProvince(BC, false);
    EXPECT_EQ(host.GetPairFormType(kFormSch11), 44);
    double value = 0;
    EXPECT_FALSE(host.GetProvincialAmount(kProvAmtProvincialTax, &value));  // no Ontario module
}

TEST_F(MultiProvsTaxMgrTest, NothingLoadedGivesNoProvincialAnswer)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    host.SetMainProvince(ON);
    double value = 0;
    EXPECT_FALSE(host.GetProvincialAmount(kProvAmtProvincialTax, &value));
    EXPECT_EQ(host.IsNetfileBlocked(), 0);
    EXPECT_EQ(host.GetPairFormType(kFormSch11), 0);
    EXPECT_EQ(host.CreateWizardData(), nullptr);
    EXPECT_FALSE(host.IsNonRefTaxCreditAllUsed());
    EXPECT_TRUE(host.ConfirmBeforeFiling(nullptr, nullptr));
    EXPECT_TRUE(host.FreeAllData());
    std::vector<double> thresholds;
    host.GetIncomeThresholds(thresholds);
    EXPECT_TRUE(thresholds.empty());
}

TEST_F(MultiProvsTaxMgrTest, FormsOfNoProvinceLoadNothing)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    EXPECT_EQ(host.CreateForm(1, true), nullptr);    // the T1 is federal
    EXPECT_EQ(host.CreateForm(0, true), nullptr);
    EXPECT_EQ(host.CreateFormPage(93, nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(Loaded(host).empty());
}

TEST_F(MultiProvsTaxMgrTest, WithoutRoutingByProvinceFormsComeFromTheFirstModule)
{
    CMultiProvsTaxMgr host(FALSE, nullptr);
    EXPECT_EQ(host.CreateForm(27, true), nullptr);  // nothing loaded, nothing loads
    host.LoadProvince(AB, false);
    EXPECT_EQ(host.CreateForm(27, true), nullptr);  // Alberta has no Ontario form
    std::unique_ptr<CTaxData_Form> form(host.CreateForm(48, true));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Loaded(host), std::set<int>{AB});
}

TEST_F(MultiProvsTaxMgrTest, CreditsAreAllUsedOnlyWhenTheTaxCoversThem)
{
    auto host = Resident(ON);
    host->SetProvincialAmount(kProvAmtTaxableIncome, 5000);  // tax 252.50, credits 534.39
    EXPECT_FALSE(host->IsNonRefTaxCreditAllUsed());
    host->SetProvincialAmount(kProvAmtTaxableIncome, 60000);
    EXPECT_TRUE(host->IsNonRefTaxCreditAllUsed());
}

}  // namespace
