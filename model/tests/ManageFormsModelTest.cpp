#include "model/ManageFormsList.h"

#include <gtest/gtest.h>

#include "model/tests/ModelTestSupport.h"
#include "platform/forms/FormsInfo.h"

namespace {

class NamedForm : public CTaxData_Form {
public:
    NamedForm(WORD type, const char* name) : CTaxData_Form(TAXOBJ_FORM, type), m_name(name) {}
    void GetDisplayName(CString& name) const override { name = m_name; }

private:
    CString m_name;
};

class ManageFormsModelTest : public ModelTest {
protected:
    // keys 0..2 offered (T5013, Sch7, Sch9), 3..6 held (T1 required, two
    // T776, Sch11).
    void SetUp() override {
        ModelTest::SetUp();
        person = MakePerson(9);
        items = {
            {0, 0, 0, 38, nullptr, 0, 0},      {1, 0, 0, 7, nullptr, 0, 0},  {2, 0, 0, 9, nullptr, 0, 0},
            {3, 1, 0, 1, &t1, 1, 1},           {4, 2, 0, 12, &rental, 0, 1}, {5, 3, 0, 12, &unnamed, 0, 1},
            {6, 4, 0, 11, &sch11, 0, 1},
        };
    }
    std::vector<int> ChosenTypes() const {
        std::vector<int> v;
        for (const auto& r : items)
            if (r.chosen) v.push_back(r.formType);
        return v;
    }

    std::unique_ptr<CIndividualTaxData2004> person;
    CTaxData_Form t1{TAXOBJ_FORM, 1}, sch11{TAXOBJ_FORM, 11};
    NamedForm rental{12, "12 Main St"};
    CTaxData_Form unnamed{TAXOBJ_FORM, 12};
    ManageFormItemList items;
};

TEST_F(ManageFormsModelTest, ListsSplitByChosenAndMultipleFormsAreLabelledByNameAndKey) {
    CManageFormsModel model(*person, items);
    EXPECT_EQ(model.AvailableKeys(), std::vector<int>({0, 1, 2}));
    EXPECT_EQ(model.ChosenKeys(), std::vector<int>({3, 4, 5, 6}));
    EXPECT_EQ(model.Label(3), CString(GetFormTitle(1)));
    EXPECT_EQ(model.Label(4), CString(GetFormTitle(12)) + " - 12 Main St (4)");
    EXPECT_EQ(model.Label(5), CString(GetFormTitle(12)) + " (5)");
    EXPECT_EQ(model.Label(0), CString(GetFormTitle(38)));
}

TEST_F(ManageFormsModelTest, RequiredFormStopsTheWholeRemoval) {
    CManageFormsModel model(*person, items);
    EXPECT_FALSE(model.MoveToAvailable({6, 3}));
    EXPECT_EQ(prompts, std::vector<UINT>({IDS_FORM_CANNOT_BE_REMOVED}));
    EXPECT_EQ(model.ChosenKeys(), std::vector<int>({3, 4, 5, 6}));
    EXPECT_TRUE(model.MoveToAvailable({6}));
    EXPECT_EQ(model.AvailableKeys(), std::vector<int>({0, 1, 2, 6}));
}

TEST_F(ManageFormsModelTest, AddingAT5013NeedsTheUsersConsent) {
    CManageFormsModel model(*person, items);
    promptAnswer = IDCANCEL;
    EXPECT_FALSE(model.MoveToChosen({1, 0}));
    EXPECT_EQ(model.AvailableKeys(), std::vector<int>({0, 1, 2}));
    promptAnswer = IDOK;
    EXPECT_TRUE(model.MoveToChosen({1, 0}));
    EXPECT_EQ(model.ChosenKeys(), std::vector<int>({3, 4, 5, 6, 0, 1}));
}

TEST_F(ManageFormsModelTest, RewriteKeepsTheUsersOrderChosenFirst) {
    CManageFormsModel model(*person, items);
    model.MoveToChosen({2});
    model.MoveUp({2});
    model.MoveUp({2});
    model.MoveDown({3});
    model.MoveToAvailable({5});
    model.RewriteRecords();
    std::vector<int> keys;
    for (const auto& r : items) keys.push_back(r.key);
    EXPECT_EQ(keys, std::vector<int>({4, 3, 2, 6, 0, 1, 5}));
    EXPECT_EQ(ChosenTypes(), std::vector<int>({12, 1, 9, 11}));
}

TEST_F(ManageFormsModelTest, QuickAddKeepsEarlierMovesAndAppendsOneChosenRecord) {
    CManageFormsModel model(*person, items);
    model.MoveToAvailable({6});
    EXPECT_EQ(model.QuickAdd(1949), 1949);
    ASSERT_EQ(items.size(), 8u);
    const auto& added = items.back();
    EXPECT_EQ(added.formType, 12);
    EXPECT_EQ(added.form, nullptr);
    EXPECT_EQ(added.chosen, 1);
    EXPECT_EQ(added.key, 7);
    EXPECT_EQ(ChosenTypes(), std::vector<int>({1, 12, 12, 12}));
}

TEST_F(ManageFormsModelTest, AgriStabilityButtonFollowsTheProvince) {
    CManageFormsModel ontario(*person, items);
    EXPECT_FALSE(ontario.IsQuickAddEnabled(kQuickAddAgriStabilityCommand));
    EXPECT_EQ(ontario.QuickAdd(kQuickAddAgriStabilityCommand), 0);
    auto bc = MakePerson(2);
    CManageFormsModel model(*bc, items);  // BC keeps the T1163
    EXPECT_TRUE(model.IsQuickAddEnabled(kQuickAddAgriStabilityCommand));
}

}  // namespace
