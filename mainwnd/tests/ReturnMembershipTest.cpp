// Entries and pages checked against the current person's lists.

#include <gtest/gtest.h>

#include "mainwnd/ReturnMembership.h"
#include "model/TaxDataYear2004.h"

namespace {

class MembershipTest : public ::testing::Test {
protected:
    void SetUp() override {
        CIndividualTaxData2004& p = ret.Taxpayer();
        p.GetForm(1, true);
        t776 = p.InsertForm(12, p.NewId(), true, 0, true);
        slip = p.InsertSlip(1, p.NewId(), 0);
        note = p.InsertNote(p.NewId());
        p.GetWizardData(3, true);
    }
    CTaxDataYear2004 ret;
    STRUCT_FORM_ITEM* t776 = nullptr;
    STRUCT_SLIP_ITEM* slip = nullptr;
    STRUCT_NOTE_ITEM* note = nullptr;
};

TEST_F(MembershipTest, RemovedEntriesAndTheirPagesAreNoLongerMembers) {
    CReturnMembership m(ret);
    ASSERT_TRUE(t776 && slip && note);
    EXPECT_TRUE(m.HasFormEntry(t776));
    EXPECT_TRUE(m.HasSlipEntry(slip));
    EXPECT_TRUE(m.HasNoteEntry(note));
    EXPECT_TRUE(m.HasWizardEntry(m.FindWizard(3)));
    EXPECT_EQ(m.FindForm(12, t776->id), t776);

    CCurrentStatusView formPage, slipPage, notePage, wizardPage, resultPage, startPage, none;
    formPage.Set(12, 9, 12, t776->id);
    slipPage.Set(13, 3, 1, slip->id);
    notePage.Set(14, 5, 0, note->id);
    wizardPage.Set(15, 7, 3, 0);
    resultPage.Set(16, 10, 0, 0);
    startPage.Set(17, 1, 0, 0);
    for (const auto* page : {&formPage, &slipPage, &notePage, &wizardPage, &startPage, &none})
        EXPECT_TRUE(m.PageObjectExists(*page)) << page->kind;
    EXPECT_FALSE(m.PageObjectExists(resultPage)) << "no summary form yet";

    const STRUCT_FORM_ITEM* stale = t776;
    const int t776Id = t776->id;
    ret.Taxpayer().RemoveForm(t776->form, true);
    ret.Taxpayer().RemoveSlip(slip->slip);
    ret.Taxpayer().RemoveNote(note->note);
    EXPECT_FALSE(m.HasFormEntry(stale));
    EXPECT_EQ(m.FindForm(12, t776Id), nullptr);
    EXPECT_FALSE(m.PageObjectExists(formPage));
    EXPECT_FALSE(m.PageObjectExists(slipPage));
    EXPECT_FALSE(m.PageObjectExists(notePage));
    EXPECT_FALSE(m.HasFormEntry(nullptr));
}

TEST_F(MembershipTest, TreeFormCountLeavesOutTheSummaryForms) {
    CReturnMembership m(ret);
    const int before = m.TreeFormCount();
    ret.Taxpayer().GetForm(93, true);
    EXPECT_EQ(m.TreeFormCount(), before);
    ret.Taxpayer().InsertForm(12, ret.Taxpayer().NewId(), true, 0, true);
    EXPECT_EQ(m.TreeFormCount(), before + 1);
}

TEST_F(MembershipTest, ChecksFollowTheCurrentPerson) {
    CReturnMembership m(ret);
    ret.SetSpouseCurrent(true);
    EXPECT_FALSE(m.HasFormEntry(t776)) << "the spouse has no such entry";
    ret.SetSpouseCurrent(false);
    EXPECT_TRUE(m.HasFormEntry(t776));
}

TEST(PageRecordTest, QueriesNeedAShownPageOfThatKind) {
    CCurrentStatusView page;
    EXPECT_FALSE(page.IsFormPage());
    page.Set(0, 9, 12, 4);
    EXPECT_TRUE(page.IsFormPage());
    EXPECT_TRUE(page.IsFormPage(12, 4));
    EXPECT_FALSE(page.IsFormPage(12, 5));
    EXPECT_FALSE(page.IsSlipPage());
    EXPECT_EQ(page.GetFormType(), 12);
    page.tab = 2;
    page.Reset();
    EXPECT_FALSE(page.IsFormPage(12, 4)) << "a reset record shows nothing";
    EXPECT_EQ(page.tab, 2) << "reset keeps the tab";
    page.Set(3, 3, 1, 6);
    EXPECT_TRUE(page.IsSlipPage(1, 6));
    EXPECT_EQ(page.GetSlipType(), 1);
    page.Set(3, 5, 0, 8);
    EXPECT_TRUE(page.IsNotePage(8));
    EXPECT_FALSE(page.IsNotePage(9));
    page.Set(3, 7, 4, 0);
    EXPECT_TRUE(page.IsWizardPage(4));
    EXPECT_FALSE(page.IsWizardPage(5));
}

}  // namespace
