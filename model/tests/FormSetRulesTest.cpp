#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "model/ManageFormsList.h"
#include "model/tests/ModelTestSupport.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"

namespace {

bool Holds(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

class ScriptedDialog : public IManageFormsDialog {
public:
    std::function<int(CIndividualTaxData2004&, ManageFormItemList&)> script;
    ManageFormItemList shown;
    int DoModal(CIndividualTaxData2004& person, ManageFormItemList& items) override {
        shown = items;
        return script ? script(person, items) : IDOK;
    }
};

class FormSetTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        SetManageFormsDialog(&dialog);
    }
    void TearDown() override {
        SetManageFormsDialog(nullptr);
        ModelTest::TearDown();
    }
    // Runs the form-management list with the script and applies it.
    int ManageForms(CIndividualTaxData2004& p, std::function<void(ManageFormItemList&)> edit) {
        dialog.script = [&](CIndividualTaxData2004& person, ManageFormItemList& items) {
            CManageFormsModel model(person, items);
            model.RewriteRecords();
            edit(items);
            return IDOK;
        };
        FormItemList keep, remove;
        int r = p.BuildManageFormsList(keep, remove);
        if (r == 1) p.ApplyManageFormsList(keep, remove);
        return r;
    }
    static void Untick(ManageFormItemList& items, int type) {
        for (auto& r : items)
            if (r.formType == type) r.chosen = 0;
    }
    static void Tick(ManageFormItemList& items, int type) {
        for (auto& r : items)
            if (r.formType == type) r.chosen = 1;
    }

    ScriptedDialog dialog;
};

// ---- required forms by province kind

struct RequiredCase {
    const char* name;
    int province;
    int type;
    bool required;
};
// Test names carry the case name; so does a failure message.
void PrintTo(const RequiredCase& c, std::ostream* os) { *os << c.name; }


class RequiredForm : public FormSetTest, public ::testing::WithParamInterface<RequiredCase> {};

TEST_P(RequiredForm, ByProvinceKind) {
    const auto& c = GetParam();
    CIndividualTaxData2004 p(TRUE, &deps);
    p.SetProvinceValue(c.province);
    EXPECT_EQ(p.IsFormRequired(c.type), c.required);
}

INSTANTIATE_TEST_SUITE_P(Cases, RequiredForm,
                         ::testing::Values(RequiredCase{"Resident_T2203", 9, 156, true},
                                           RequiredCase{"Quebec_T2203", 11, 156, true},
                                           RequiredCase{"NonResident14_T2203", 14, 156, false},
                                           RequiredCase{"NonResident16_T2203", 16, 156, false},
                                           RequiredCase{"Section216_T1159", 15, 161, true},
                                           RequiredCase{"Section216_T2203", 15, 156, false},
                                           RequiredCase{"Resident_T1159", 9, 161, false},
                                           RequiredCase{"Resident_T1", 9, 1, true},
                                           RequiredCase{"Resident_OwnProvincialTaxForm", 9, 24, true},
                                           RequiredCase{"Resident_Schedule7", 9, 7, false},
                                           RequiredCase{"NotAmended_Form159", 9, 159, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormSetTest, DefaultFormsOfAResidentReturn) {
    auto p = MakePerson(9);  // the province's own tax form comes with it
    p->EnsureDefaultForms(1, 9);
    EXPECT_EQ(FormTypes(*p), std::vector<int>({24, 93, 1, 96, 156}));
}

TEST_F(FormSetTest, DefaultFormsOfNonResidentReturns) {
    for (int province : {14, 16}) {
        CIndividualTaxData2004 p(TRUE, &deps);
        p.SetProvince(0, province);  // no module for non-residents
        p.EnsureDefaultForms(0, province);
        EXPECT_EQ(FormTypes(p), std::vector<int>({93, 1})) << province;
    }
}

TEST_F(FormSetTest, Section216ReturnRequiresT1159AndItsSlipTotalsNeedNoT1) {
    CIndividualTaxData2004 p(TRUE, &deps);
    p.SetProvince(0, 15);
    auto* t1159 = p.GetForm(161, true);
    ASSERT_NE(t1159, nullptr);
    Fields(p.InsertSlip(2, p.NewId(), 0)->slip).SetAmount(24, 100);  // T4A annuities
    EXPECT_TRUE(p.IsFormRequired(161));
    EXPECT_FALSE(p.IsFormRequired(156));
    EXPECT_FALSE(p.HasForm(1));
}

TEST_F(FormSetTest, AmendedReturnGetsACopyOfItsSummaryOnce) {
    auto p = MakePerson(9);
    Fields(p->GetForm(1, true)).SetFlag(T1F::Amended, true);
    SetAny(p->GetForm(93, true), -250.5);

    p->EnsureDefaultForms(1, 9);
    CTaxData_Form* copy = p->GetForm(159);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(GetAny(copy), -250.5);
    EXPECT_TRUE(p->IsFormRequired(159));

    SetAny(p->GetForm(93), 10);
    p->EnsureDefaultForms(1, 9);
    EXPECT_EQ(p->GetFormCount(159), 1);
    EXPECT_EQ(GetAny(p->GetForm(159)), -250.5);
}

TEST_F(FormSetTest, T2209IsNoLongerRequiredOnceThereAreTwo) {
    auto p = MakePerson(9);
    Fields(p->InsertSlip(8, p->NewId(), 0)->slip).SetAmount(16, 40);  // T5 foreign tax paid
    EXPECT_TRUE(p->IsFormRequired(35));
    EXPECT_EQ(p->GetFormCount(35), 1);  // the slip totals made it
    p->InsertForm(35, p->NewId(), true, 0, true);
    EXPECT_FALSE(p->IsFormRequired(35));
}

// ---- province and provincial forms

TEST_F(FormSetTest, SetProvinceLoadsTheModuleSoItsFormsExistAtOnce) {
    CIndividualTaxData2004 p(TRUE, &deps);
    p.GetForm(1, true);
    p.SetProvince(0, 12);
    std::set<int> loaded;
    p.GetProvsTaxMgr().GetLoadedProvinces(loaded);
    EXPECT_EQ(loaded, std::set<int>({12}));
    EXPECT_TRUE(p.HasForm(81));
    p.AddProvincialTuitionForm();
    EXPECT_TRUE(p.HasForm(83));
    EXPECT_EQ(p.GetPairForm(p.GetForm(11)), p.GetForm(83));
}

TEST_F(FormSetTest, PairFormsStayTheOwnProvincesWhenAnotherProvinceIsLoaded) {
    auto p = MakePerson(9);
    ASSERT_NE(p->GetForm(TaxFormOf(2), true), nullptr);  // loads British Columbia's module too
    std::set<int> loaded;
    p->GetProvsTaxMgr().GetLoadedProvinces(loaded);
    EXPECT_EQ(loaded, std::set<int>({2, 9}));
    p->AddProvincialTuitionForm();
    EXPECT_EQ(p->GetPairFormType(11), TuitionFormOf(9));
    EXPECT_EQ(p->GetPairForm(p->GetForm(11)), p->GetForm(TuitionFormOf(9)));
    EXPECT_FALSE(p->HasForm(TuitionFormOf(2)));
}

TEST_F(FormSetTest, ChangingProvinceKeepsTheOldProvincesForms) {
    auto p = MakePerson(9);
    p->AddProvincialTransferForm();
    p->SetProvince(9, 2);
    EXPECT_EQ(p->GetProvince(), 2);
    EXPECT_TRUE(p->HasForm(24));
    EXPECT_TRUE(p->HasForm(26));
    EXPECT_TRUE(p->HasForm(41));
}

TEST_F(FormSetTest, QuebecGetsOnlyTheFederalScheduleOfAPair) {
    auto p = MakePerson(11);
    p->AddProvincialTuitionForm();
    p->AddProvincialTransferForm();
    EXPECT_EQ(FormTypes(*p), std::vector<int>({11, 3}));
}

TEST_F(FormSetTest, ConfirmAddFormAsksOnlyForT5013) {
    auto p = MakePerson(9);
    EXPECT_EQ(p->ConfirmAddForm(7), 0);
    EXPECT_TRUE(prompts.empty());
    promptAnswer = IDOK;
    EXPECT_EQ(p->ConfirmAddForm(38), 0);
    promptAnswer = IDCANCEL;
    EXPECT_EQ(p->ConfirmAddForm(38), -1);
    EXPECT_EQ(prompts, std::vector<UINT>({IDS_CONFIRM_ADD_T5013, IDS_CONFIRM_ADD_T5013}));
}

TEST_F(FormSetTest, ProvincialFormsFollowTheMultipleJurisdictionForm) {
    auto p = MakePerson(9);
    p->GetForm(1, true);
    FormItemList add, remove;
    EXPECT_FALSE(p->UpdateProvincialForms(add, remove));  // no T2203 yet

    CTaxData_Form* t2203 = p->GetForm(156, true);
    Fields(t2203).SetAmount(2, 1500, 2);  // business income allocated to BC
    ASSERT_TRUE(p->UpdateProvincialForms(add, remove));
    EXPECT_TRUE(remove.empty());  // the own province is always active
    ASSERT_EQ(add.size(), p->Forms().size() + 1);
    EXPECT_EQ(add.back()->formType, 41);
    EXPECT_EQ(add.back()->form, nullptr);
    p->ApplyManageFormsList(add, remove);
    EXPECT_EQ(FormTypes(*p), std::vector<int>({24, 1, 156, 41}));

    Fields(t2203).SetAmount(2, 0, 2);
    FormItemList add2, remove2;
    ASSERT_TRUE(p->UpdateProvincialForms(add2, remove2));
    ASSERT_EQ(remove2.size(), 1u);
    EXPECT_EQ(remove2[0]->formType, 41);
    p->ApplyManageFormsList(add2, remove2);
    EXPECT_EQ(FormTypes(*p), std::vector<int>({24, 1, 156}));
}

// Forms of several provinces without income give way province by province
// in the order the jurisdictions are looked at, each province's in list order.
TEST_F(FormSetTest, FormsOfInactiveProvincesGoInTheJurisdictionsOrder) {
    auto p = MakePerson(9);
    p->GetForm(1, true);
    p->GetForm(156, true);
    for (int type : {41, 45, 81, 70, 42}) // BC, AB, SK, NS, BC
        ASSERT_NE(p->InsertForm(type, p->NewId(), true, 0, false), nullptr) << type;
    FormItemList add, remove;
    ASSERT_TRUE(p->UpdateProvincialForms(add, remove));
    std::vector<int> removed;
    for (const auto& e : remove) removed.push_back(e->formType);
    EXPECT_EQ(removed, std::vector<int>({70, 81, 45, 41, 42}));  // NS, SK, AB, then BC's two
    std::vector<int> kept;
    for (const auto& e : add) kept.push_back(e->formType);
    EXPECT_EQ(kept, std::vector<int>({24, 1, 156}));
}

TEST_F(FormSetTest, NonResidentProvincialFormsFollowAnyIncome) {
    CIndividualTaxData2004 p(TRUE, &deps);
    p.SetProvince(0, 14);
    p.GetForm(1, true);
    CTaxData_Form* t2203 = p.GetForm(156, true);
    FormItemList add, remove;
    EXPECT_FALSE(p.UpdateProvincialForms(add, remove));
    Fields(t2203).SetAmount(2, 800, 5);  // income allocated to NL
    ASSERT_TRUE(p.UpdateProvincialForms(add, remove));
    EXPECT_EQ(add.back()->formType, Province_Forms_Info[5].items[0].formType);
    EXPECT_TRUE(Province_Forms_Info[5].items[0].addWithProvince);
}

// ---- the form-management list

TEST_F(FormSetTest, ListOffersMissingFormsFirstThenTheReturnsForms) {
    auto p = MakePerson(9);
    p->EnsureDefaultForms(1, 9);
    p->InsertForm(12, p->NewId(), true, 0, true);
    ManageFormItemList shown;
    dialog.script = [&](CIndividualTaxData2004&, ManageFormItemList& items) {
        shown = items;
        return IDCANCEL;
    };
    FormItemList keep, remove;
    EXPECT_EQ(p->BuildManageFormsList(keep, remove), IDCANCEL);
    EXPECT_TRUE(keep.empty());
    EXPECT_TRUE(remove.empty());

    std::vector<int> offered, held;
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].key, static_cast<int>(i));
        (shown[i].chosen ? held : offered).push_back(shown[i].formType);
        if (!shown[i].chosen) {
            EXPECT_EQ(shown[i].form, nullptr);
            EXPECT_FALSE(IsMultipleForm(shown[i].formType));
        }
    }
    // Ontario's forms the return lacks lead, in the province's order; then
    // the federal offers.
    std::vector<int> ontario;
    for (int i = 0; i < Province_Forms_Info[9].count; ++i)
        if (!p->HasForm(Province_Forms_Info[9].items[i].formType)) ontario.push_back(Province_Forms_Info[9].items[i].formType);
    ASSERT_GT(offered.size(), ontario.size());
    EXPECT_EQ(std::vector<int>(offered.begin(), offered.begin() + static_cast<long>(ontario.size())), ontario);
    EXPECT_TRUE(Holds(ontario, TuitionFormOf(9)));
    EXPECT_EQ(getFormProv(offered[ontario.size()]), 0);
    EXPECT_FALSE(Holds(offered, 12));
    EXPECT_FALSE(Holds(offered, 35));
    EXPECT_EQ(held, FormTypes(*p));
    for (const auto& r : shown) {
        if (r.chosen) {
            EXPECT_EQ(r.required != 0, r.formType != 12 && r.formType != 96) << r.formType;
        }
    }
}

TEST_F(FormSetTest, FormsTheSlipsNeedAreMadeBeforeTheListIsBuilt) {
    auto p = MakePerson(9);
    p->EnsureDefaultForms(1, 9);
    auto* t4 = p->InsertSlip(1, p->NewId(), 0)->slip;
    Fields(t4).SetAmount(14, 50000);
    Fields(t4).SetAmount(18, 860);
    ManageFormItemList shown;
    dialog.script = [&](CIndividualTaxData2004&, ManageFormItemList& items) {
        shown = items;
        return IDCANCEL;
    };
    FormItemList keep, remove;
    p->BuildManageFormsList(keep, remove);
    auto it = std::find_if(shown.begin(), shown.end(), [](const auto& r) { return r.formType == 23; });
    ASSERT_NE(it, shown.end());
    EXPECT_TRUE(it->chosen);
    EXPECT_TRUE(it->required);
    EXPECT_EQ(it->form, p->GetForm(23));
}

TEST_F(FormSetTest, UntickingAFederalFormRemovesItsPairAndTickingBringsItBack) {
    auto p = MakePerson(9);
    p->EnsureDefaultForms(1, 9);
    p->AddProvincialTuitionForm();
    ASSERT_TRUE(p->HasForm(27));

    ASSERT_EQ(ManageForms(*p, [](ManageFormItemList& items) { Untick(items, 11); }), 1);
    EXPECT_FALSE(p->HasForm(11));
    EXPECT_FALSE(p->HasForm(27));

    ASSERT_EQ(ManageForms(*p, [](ManageFormItemList& items) { Tick(items, 11); }), 1);
    EXPECT_TRUE(p->HasForm(11));
    EXPECT_TRUE(p->HasForm(27));
}

TEST_F(FormSetTest, ChosenOrderBecomesTheFormOrder) {
    auto p = MakePerson(9);
    p->EnsureDefaultForms(1, 9);
    std::vector<int> before = FormTypes(*p);
    ManageForms(*p, [](ManageFormItemList& items) {
        auto firstOffered = std::stable_partition(items.begin(), items.end(), [](const auto& r) { return r.chosen; });
        std::reverse(items.begin(), firstOffered);
    });
    std::reverse(before.begin(), before.end());
    EXPECT_EQ(FormTypes(*p), before);
}

TEST_F(FormSetTest, RemoveEntryWithoutAFormLeavesTheKeptFormsPair) {
    auto p = MakePerson(9);
    p->AddProvincialTuitionForm();
    FormItemList keep, remove;
    for (const auto& e : p->Forms()) keep.push_back(std::make_unique<STRUCT_FORM_ITEM>(*e));
    remove.push_back(std::make_unique<STRUCT_FORM_ITEM>(STRUCT_FORM_ITEM{11, 0, 0, nullptr}));
    p->ApplyManageFormsList(keep, remove);
    EXPECT_TRUE(p->HasForm(11));
    EXPECT_TRUE(p->HasForm(27));
}

TEST_F(FormSetTest, RemovingAFormAndItsPairTogetherFreesEachOnce) {
    UseDisposingModules();
    auto p = MakePerson(9);
    p->AddProvincialTuitionForm();
    ManageForms(*p, [](ManageFormItemList& items) {
        Untick(items, 11);
        Untick(items, 27);
    });
    EXPECT_FALSE(p->HasForm(11));
    EXPECT_FALSE(p->HasForm(27));
    EXPECT_EQ(DisposingProvince::deletedByModule, 1);
}

TEST_F(FormSetTest, QuickAddedFormIsCreatedWithANewId) {
    auto p = MakePerson(9);
    p->EnsureDefaultForms(1, 9);
    p->InsertForm(125, p->NewId(), true, 0, true);
    const int counter = p->GetIdCounter();
    dialog.script = [&](CIndividualTaxData2004& person, ManageFormItemList& items) {
        CManageFormsModel model(person, items);
        return model.QuickAdd(1950);
    };
    FormItemList keep, remove;
    ASSERT_EQ(p->BuildManageFormsList(keep, remove), 1);
    p->ApplyManageFormsList(keep, remove);
    FormItemRefs t2125;
    p->GetFormsOfType(125, t2125);
    ASSERT_EQ(t2125.size(), 2u);
    EXPECT_GE(t2125[1]->id, counter);
    EXPECT_EQ(p->Forms().back()->formType, 125);
}

TEST_F(FormSetTest, WithoutADialogTheListCountsAsCancelled) {
    SetManageFormsDialog(nullptr);
    auto p = MakePerson(9);
    FormItemList keep, remove;
    EXPECT_EQ(p->BuildManageFormsList(keep, remove), IDCANCEL);
}

}  // namespace
