// The words of the main window: result pairs, tree labels, menu rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "document/DocumentCommands.h"
#include "mainwnd/FrameTexts.h"
#include "platform/forms/FormsInfo.h"

namespace {

class NamedObject : public CTaxData_Form {
public:
    NamedObject(TaxObjectKind kind, WORD type, const char* name) : CTaxData_Form(kind, type), m_name(name) {}
    void GetDisplayName(CString& name) const override { name = m_name; }

private:
    CString m_name;
};

TEST(ResultPairTest, AmountIsRoundedBeforeTheLabelIsChosen) {
    struct Case {
        double amount;
        const char* label;
        const char* text;
    } cases[] = {
        {-250.5, "Refund", "$250.50"},   {1234.567, "Owing", "$1234.57"}, {0.0, "Refund", "$0.00"},
        {-0.004, "Refund", "$0.00"},     {-0.0, "Refund", "$0.00"},       {0.004, "Refund", "$0.00"},
        {0.005, "Owing", "$0.01"},       {-1000000.0, "Refund", "$1000000.00"},
    };
    for (const Case& c : cases) {
        const ResultPair r = FormatRefundOrOwing(c.amount);
        EXPECT_STREQ(r.label.c_str(), c.label) << c.amount;
        EXPECT_STREQ(r.amount.c_str(), c.text) << c.amount;
    }
}

TEST(TreeLabelTest, FormLabelsCarryTheNameOfAStatementAndTheSharedMark) {
    const int sfd = SFD_Forms_Info[0];
    ASSERT_TRUE(IsSFDForm(sfd));
    const CString title = GetFormTitle(sfd);
    NamedObject named(TAXOBJ_FORM, static_cast<WORD>(sfd), "Main St duplex");
    NamedObject unnamed(TAXOBJ_FORM, static_cast<WORD>(sfd), "");
    NamedObject t1(TAXOBJ_FORM, 1, "ignored: not a statement");

    struct Case {
        STRUCT_FORM_ITEM entry;
        CString label;
    } cases[] = {
        {{sfd, 4, 0, &named}, title + " - Main St duplex"},
        {{sfd, 4, 7, &named}, "S - " + title + " - Main St duplex"},
        {{sfd, 5, 0, &unnamed}, title},
        {{1, 1, 0, &t1}, CString(GetFormTitle(1))},
        {{1, 1, 3, &t1}, "S - " + CString(GetFormTitle(1))},
    };
    for (const Case& c : cases) EXPECT_EQ(FormItemLabel(c.entry), c.label) << c.entry.formType;
    EXPECT_EQ(NewFormItemLabel(named), title) << "a form just added shows its plain title";
}

TEST(TreeLabelTest, SlipLabelsNameThePayerAutoFillAndSharing) {
    NamedObject slip(TAXOBJ_SLIP, 1, "Acme Ltd");
    NamedObject filled(TAXOBJ_SLIP, 1, "Acme Ltd");
    filled.SetFlags(TAXOBJ_FLAG_AUTOFILL);
    const CString t4 = "T4 Statement of Remuneration Paid";
    EXPECT_EQ(SlipItemLabel({1, 2, 0, &slip}), t4 + " - Acme Ltd");
    EXPECT_EQ(SlipItemLabel({1, 2, 0, &filled}), t4 + " - Acme Ltd by Auto-Fill Return");
    EXPECT_EQ(SlipItemLabel({1, 2, 9, &filled}), "Shared-" + t4 + " - Acme Ltd by Auto-Fill Return");
    EXPECT_EQ(NewSlipItemLabel(8), CString("T5 Statement of Investment Income - New"));
    NamedObject note(TAXOBJ_FORM, 0, "Call client");
    EXPECT_EQ(NoteItemLabel({3, &note}), CString("Call client"));
    EXPECT_EQ(WizardItemLabel({3, nullptr}), CString("Dependants"));
}

TEST(TreeLabelTest, SummaryFormsGetNoItem) {
    for (int type : {93, 159, 165}) EXPECT_FALSE(FormGetsTreeItem(type)) << type;
    for (int type : {1, 2, 92, 156}) EXPECT_TRUE(FormGetsTreeItem(type)) << type;
}

TEST(ContextMenuTest, RowsByWhereTheItemLies) {
    EXPECT_EQ(ContextMenuRows(TreeBranch::Slip),
              (std::vector<MenuRow>{{32791, "Delete Tax Slip"}, {32844, "Share Tax Slip With Spouse"},
                                    {32847, "Un-share Tax Slip With Spouse"}}));
    const auto slipsRoot = ContextMenuRows(TreeBranch::SlipsRoot);
    ASSERT_EQ(slipsRoot.size(), 22u);
    EXPECT_EQ(slipsRoot.front(), (MenuRow{32873, "Add PRPP Slip"}));
    EXPECT_EQ(slipsRoot[2], (MenuRow{32788, "Add T4 Slip"}));
    EXPECT_EQ(slipsRoot.back(), (MenuRow{32872, "Add Manitoba Shelter Benefit Slip"}));
    // Each add row runs the menu bar's command for the same slip: the ids
    // come from the add-slip table by slip type, so a row that picked the
    // wrong type would show here.
    const UINT kSlipRowIds[] = {32873, 32796, 32788, 32790, 32799, 32794, 32817, 32798, 32811, 32810, 32795,
                                32797, 32871, 32800, 32802, 32816, 32801, 32859, 32804, 32845, 32850, 32872};
    for (size_t i = 0; i < slipsRoot.size(); ++i) {
        SCOPED_TRACE(slipsRoot[i].text);
        EXPECT_EQ(slipsRoot[i].id, kSlipRowIds[i]);
        const auto same = [&](const AddItemCommand& c) { return c.id == slipsRoot[i].id; };
        EXPECT_TRUE(std::any_of(std::begin(kAddSlipCommands), std::end(kAddSlipCommands), same));
    }
    EXPECT_EQ(ContextMenuRows(TreeBranch::Note), (std::vector<MenuRow>{{32836, "Delete This Note"}}));
    EXPECT_EQ(ContextMenuRows(TreeBranch::NotesRoot), (std::vector<MenuRow>{{32835, "Add Tax Note"}}));
    EXPECT_EQ(ContextMenuRows(TreeBranch::Form),
              (std::vector<MenuRow>{{32828, "Delete This Form"}, {32843, "Share Tax Form With Spouse"},
                                    {32846, "Un-share Tax Form With Spouse"}}));
    for (TreeBranch none : {TreeBranch::None, TreeBranch::StartRoot, TreeBranch::WizardRoot, TreeBranch::Wizard,
                            TreeBranch::FormsRoot, TreeBranch::ResultRoot})
        EXPECT_TRUE(ContextMenuRows(none).empty());
}

TEST(LeaveFormTest, OnlyTheT1TheT2203AndStatementsUpdateProvincialForms) {
    EXPECT_TRUE(LeavingFormUpdatesProvincialForms(1));
    EXPECT_TRUE(LeavingFormUpdatesProvincialForms(156));
    EXPECT_TRUE(LeavingFormUpdatesProvincialForms(SFD_Forms_Info[0]));
    EXPECT_FALSE(LeavingFormUpdatesProvincialForms(2));
    EXPECT_FALSE(LeavingFormUpdatesProvincialForms(93));
}

}  // namespace

TEST(FrameTitleTest, TheTitleNamesTheOpenFileWithTheModifiedMark) {
    EXPECT_EQ(FrameTitle(false, "/home/pat/x.r19"), CString(kProgramName)) << "no return open: the program's name";
    EXPECT_EQ(FrameTitle(true, "/home/pat/tremblay2019.r19"), CString("tremblay2019.r19[*] - ") + kProgramName);
    EXPECT_EQ(FrameTitle(true, ""), CString("Untitled[*] - ") + kProgramName);
    EXPECT_EQ(FrameTitle(true, "/d/a[*]b.r19"), CString("a[ * ]b.r19[*] - ") + kProgramName)
        << "only one modified mark";
}

TEST(FrameTitleTest, RecentFileRowsAreNumberedWithTheirLetter) {
    EXPECT_EQ(RecentFileRowText(0, "/d/a.r19"), CString("&1 /d/a.r19"));
    EXPECT_EQ(RecentFileRowText(8, "/d/a.r19"), CString("&9 /d/a.r19"));
    EXPECT_EQ(RecentFileRowText(9, "/d/a.r19"), CString("1&0 /d/a.r19"));
    EXPECT_EQ(RecentFileRowText(0, "/d/Smith & Co.r19"), CString("&1 /d/Smith && Co.r19"));
}
