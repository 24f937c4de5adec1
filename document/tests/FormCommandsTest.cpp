// The document's form, slip and note commands through the command
// registry, with the recording frame and tree and scripted prompts and
// dialogs: what is enabled with which text, and what each command does to
// the return, the tree and the page area.

#include "document/DocumentCommands.h"
#include "document/tests/DocumentTestSupport.h"
#include "model/ManageFormsList.h"
#include "platform/forms/SlipsTotal.h"
#include "platform/forms/FormTypes.h"

namespace {

class FormCommandsTest : public DocumentTest {
public:
    void Single() { NewReturn(); }
    void Coupled() {
        UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
        NewReturn();
        ASSERT_TRUE(Ret().IsCoupled());
    }
    CommandState Update(UINT id) { return app.Commands().Update(id); }
    bool Run(UINT id) { return app.Commands().Dispatch(id); }
    CIndividualTaxData2004& Me() { return Ret().Current(); }
    CIndividualTaxData2004& Partner() { return Ret().Other(); }
    STRUCT_FORM_ITEM* FormEntry(CIndividualTaxData2004& p, int type) {
        for (const auto& e : p.Forms())
            if (e->formType == type) return e.get();
        return nullptr;
    }
    STRUCT_FORM_ITEM* AddForm(CIndividualTaxData2004& p, int type, const char* name = nullptr) {
        STRUCT_FORM_ITEM* e = p.InsertForm(type, p.NewId(), true, 0, true);
        if (name) dynamic_cast<CFieldForm&>(*e->form).SetText(1, name);
        return e;
    }
    STRUCT_SLIP_ITEM* AddSlip(CIndividualTaxData2004& p, int type) { return p.InsertSlip(type, p.NewId(), 0); }
    STRUCT_NOTE_ITEM* AddNote() { return Me().InsertNote(Me().NewId()); }
    // The recalculations run, with the object each was handed.
    struct RecalcLog {
        std::vector<std::pair<int, CTaxData_Form*>> runs;
    };
    ReturnRecalculator CountRecalculations(RecalcLog& log) {
        ReturnRecalculator real = SetReturnRecalculator({});
        SetReturnRecalculator([&log, real](CTaxDataYear2004& r, int hint, CTaxData_Form* changed) {
            log.runs.emplace_back(hint, changed);
            return real ? real(r, hint, changed) : 0;
        });
        return real;
    }
};

// A fresh fixture for one case of a table.
class FormCommandsCase : public FormCommandsTest {
public:
    void TestBody() override {}
    void Begin() { SetUp(); }
    void End() { TearDown(); }
};

// ---- enabling and menu texts

TEST_F(FormCommandsTest, EnablingAndMenuTextsFollowTheReturnThePageAndTheSelection) {
    using Setup = std::function<void(FormCommandsTest&)>;
    struct Case {
        const char* state;
        Setup setup;
        UINT id;
        bool enabled;
        const char* text;  // null: the registered text
    };
    const Setup noReturn = [](FormCommandsTest&) {};
    const Setup single = [](FormCommandsTest& t) { t.Single(); };
    const Setup singleT1Page = [](FormCommandsTest& t) {
        t.Single();
        t.tree.SelectForm(t.FormEntry(t.Me(), kFormT1));
    };
    const Setup coupledT776Page = [](FormCommandsTest& t) {
        t.Coupled();
        t.tree.SelectForm(t.AddForm(t.Me(), kFormT776, "12 Elm St"));
    };
    const Setup coupledUnnamedT776Page = [](FormCommandsTest& t) {
        t.Coupled();
        t.tree.SelectForm(t.AddForm(t.Me(), kFormT776));
    };
    const Setup coupledSharedT776Page = [](FormCommandsTest& t) {
        t.Coupled();
        STRUCT_FORM_ITEM* e = t.AddForm(t.Me(), kFormT776, "12 Elm St");
        t.Ret().ShareForm(e->form, 0);
        t.tree.SelectForm(e);
    };
    const Setup coupledT1PageNotSharable = [](FormCommandsTest& t) {
        t.Coupled();
        t.tree.SelectForm(t.FormEntry(t.Me(), kFormT1));
    };
    const Setup singleT776Page = [](FormCommandsTest& t) {
        t.Single();
        t.tree.SelectForm(t.AddForm(t.Me(), kFormT776, "12 Elm St"));
    };
    const Setup formPageNothingSelected = [](FormCommandsTest& t) {
        t.Single();
        t.frame.Show(9, kFormT1, 1);
    };
    const Setup coupledT5Page = [](FormCommandsTest& t) {
        t.Coupled();
        t.tree.SelectSlip(t.AddSlip(t.Me(), 8));
    };
    const Setup coupledSharedT5Page = [](FormCommandsTest& t) {
        t.Coupled();
        STRUCT_SLIP_ITEM* e = t.AddSlip(t.Me(), 8);
        t.Ret().ShareSlip(e->slip, 0);
        t.tree.SelectSlip(e);
    };
    const Setup coupledT4Page = [](FormCommandsTest& t) {
        t.Coupled();
        t.tree.SelectSlip(t.AddSlip(t.Me(), 1));
    };
    const Setup singleT5Page = [](FormCommandsTest& t) {
        t.Single();
        t.tree.SelectSlip(t.AddSlip(t.Me(), 8));
    };
    const Setup slipPageNothingSelected = [](FormCommandsTest& t) {
        t.Single();
        t.frame.Show(3, 8, 99);
    };
    const Setup notePage = [](FormCommandsTest& t) {
        t.Single();
        t.tree.SelectNote(t.AddNote());
    };
    auto cais = [](int province) {
        return Setup([province](FormCommandsTest& t) {
            t.Single();
            t.Me().SetProvinceValue(province);
        });
    };
    const char* t1163 = "Add AgriStability and AgriInvest Farming Programs Information and Statement of Farming "
                        "Activity Form(T1163)";
    const char* t1273 = "Add Harmonized AgriStability and AgriInvest Farming Programs Information and Statement of "
                        "Farming Activity Form (T1273)";
    const std::string t776Title = GetFormTitle(kFormT776);
    const std::string shareT776 = "Share Form (" + t776Title + "-12 Elm St) With Spouse";
    const std::string shareUnnamedT776 = "Share Form (" + t776Title + ") With Spouse";
    const std::string removeT1 = std::string("Remove Current Form (") + GetFormTitle(kFormT1) + ")";
    const std::string removeT776 = "Remove Current Form (" + t776Title + ")";

    const Case cases[] = {
        // Commands that need the main form.
        {"no return", noReturn, ID_ADD_TAX_FORM, false, nullptr},
        {"no return", noReturn, ID_ADD_REMOVE_MULTIPLE_FORMS, false, nullptr},
        {"no return", noReturn, ID_ADD_TAX_NOTE, false, nullptr},
        {"no return", noReturn, 32819, false, nullptr},
        {"no return", noReturn, 32788, false, nullptr},
        {"no return", noReturn, ID_ADD_SLIP_T5013, false, nullptr},
        {"no return", noReturn, ID_ADD_SLIP_T5008, true, nullptr},
        {"no return", noReturn, ID_VALIDATE_TAX_RETURN, false, nullptr},
        {"no return", noReturn, ID_ADD_FORM_AGRISTABILITY, false, t1163},
        {"single", single, ID_ADD_TAX_FORM, true, "Add a Tax Form/Schedule ..."},
        {"single", single, ID_ADD_REMOVE_MULTIPLE_FORMS, true, "Add/Remove Multiple Tax Forms ..."},
        {"single", single, ID_ADD_TAX_NOTE, true, "Add Tax Note"},
        {"single", single, 32819, true, "Add Rental Form (T776)"},
        {"single", single, 32857, true, "Add Foreign Tax Credit Form (T2209/T2036)"},
        {"single", single, 32788, true, "Add T4 Slip"},
        {"single", single, 32800, true, "Add T2202 Slip"},
        {"single", single, ID_ADD_SLIP_T5013, true, "Add T5013 Slip"},
        {"single", single, ID_VALIDATE_TAX_RETURN, true, "&Validate Tax Return"},
        // Nothing shown: the page commands are off.
        {"single", single, ID_REMOVE_CURRENT_FORM, false, "&Remove Current Form"},
        {"single", single, ID_REMOVE_TAX_SLIP, false, "&Remove Tax Slip"},
        {"single", single, ID_DELETE_NOTE, false, "Delete Selected Note"},
        {"single", single, ID_SHARE_FORM, false, "&Share Form With Spouse"},
        // Form pages.
        {"single T1 page", singleT1Page, ID_REMOVE_CURRENT_FORM, true, removeT1.c_str()},
        {"single T1 page", singleT1Page, ID_SHARE_FORM, false, nullptr},
        {"single T1 page", singleT1Page, ID_REMOVE_TAX_SLIP, false, nullptr},
        {"form page, nothing selected", formPageNothingSelected, ID_REMOVE_CURRENT_FORM, false, nullptr},
        {"single T776 page", singleT776Page, ID_SHARE_FORM, false, nullptr},
        {"coupled T776 page", coupledT776Page, ID_REMOVE_CURRENT_FORM, true, removeT776.c_str()},
        {"coupled T776 page", coupledT776Page, ID_SHARE_FORM, true, shareT776.c_str()},
        {"coupled unnamed T776", coupledUnnamedT776Page, ID_SHARE_FORM, true, shareUnnamedT776.c_str()},
        {"coupled T776 page", coupledT776Page, ID_UNSHARE_FORM, false, nullptr},
        {"coupled T776 page", coupledT776Page, ID_SHARE_TAX_SLIP, false, nullptr},
        {"coupled shared T776", coupledSharedT776Page, ID_SHARE_FORM, false, nullptr},
        {"coupled shared T776", coupledSharedT776Page, ID_UNSHARE_FORM, true, "Un-share Form With Spouse"},
        {"coupled T1 page (not sharable)", coupledT1PageNotSharable, ID_SHARE_FORM, false, nullptr},
        // Slip pages.
        {"coupled T5 page", coupledT5Page, ID_REMOVE_TAX_SLIP, true,
         "Remove Selected Slip [T5 Statement of Investment Income]"},
        {"coupled T5 page", coupledT5Page, ID_SHARE_TAX_SLIP, true,
         "Share Tax Slip [T5 Statement of Investment Income] With Spouse"},
        {"coupled T5 page", coupledT5Page, ID_UNSHARE_TAX_SLIP, false, nullptr},
        {"coupled T5 page", coupledT5Page, ID_REMOVE_CURRENT_FORM, false, nullptr},
        {"coupled shared T5", coupledSharedT5Page, ID_SHARE_TAX_SLIP, false, nullptr},
        {"coupled shared T5", coupledSharedT5Page, ID_UNSHARE_TAX_SLIP, true, "Un-share Tax Slip With Spouse"},
        {"coupled T4 page (not sharable)", coupledT4Page, ID_SHARE_TAX_SLIP, false, nullptr},
        {"single T5 page", singleT5Page, ID_SHARE_TAX_SLIP, false, nullptr},
        {"slip page, nothing selected", slipPageNothingSelected, ID_REMOVE_TAX_SLIP, true, "&Remove Tax Slip"},
        {"slip page, nothing selected", slipPageNothingSelected, ID_SHARE_TAX_SLIP, false, nullptr},
        // Note pages.
        {"note page", notePage, ID_DELETE_NOTE, true, "Delete Selected Note"},
        {"note page", notePage, ID_REMOVE_TAX_SLIP, false, nullptr},
        // The AgriStability item by the province's form.
        {"CAIS 15 (BC)", cais(PROV_BC), ID_ADD_FORM_AGRISTABILITY, true, t1163},
        {"CAIS 109 (ON)", cais(PROV_ON), ID_ADD_FORM_AGRISTABILITY, false, t1273},
        {"CAIS none (QC)", cais(PROV_QC), ID_ADD_FORM_AGRISTABILITY, false, t1163},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " / " + std::to_string(c.id));
        FormCommandsCase t;
        t.Begin();
        c.setup(t);
        const CommandState s = t.Update(c.id);
        EXPECT_EQ(s.enabled, c.enabled);
        if (c.text) EXPECT_EQ(s.text.ToUtf8(), std::string(c.text));
        t.End();
    }
}

TEST_F(FormCommandsTest, EveryAddItemIsRegisteredWithItsTextAndAddsItsType) {
    Single();
    for (const AddItemCommand& c : kAddFormCommands) {
        SCOPED_TRACE(c.text);
        if (c.type == 0) continue;  // the AgriStability item: the table above
        EXPECT_EQ(Update(c.id).text.ToUtf8(), std::string(c.text));
        const int before = Me().GetFormCount(c.type);
        ASSERT_TRUE(Run(c.id));
        EXPECT_EQ(Me().GetFormCount(c.type), before + 1);
        EXPECT_EQ(tree.selForm ? tree.selForm->formType : 0, c.type);
    }
    for (const AddItemCommand& c : kAddSlipCommands) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Update(c.id).text.ToUtf8(), std::string(c.text));
        if (c.type != 0) EXPECT_EQ(AddSlipCommandOf(c.type), c.id);  // what callers look the row up by
        if (c.type == 0 || c.id == ID_ADD_SLIP_T5013) continue;
        const int before = Me().GetSlipCount(c.type);
        ASSERT_TRUE(Run(c.id));
        EXPECT_EQ(Me().GetSlipCount(c.type), before + 1);
        ASSERT_TRUE(tree.selSlip);
        EXPECT_EQ(tree.selSlip->slipType, c.type);
        EXPECT_EQ(tree.slipTitles.back(), std::string(GetSlipName(c.type)) + " - New");
    }
    // A type no row adds (the T5008 row only explains) has no command.
    for (int type : {0, kSlipT5008, kSlipRRSPReceipt}) EXPECT_EQ(AddSlipCommandOf(type), 0u) << type;
    EXPECT_TRUE(prompt.GetShownIds().empty());
}

TEST_F(FormCommandsTest, TheAgriStabilityItemAddsTheProvincesForm) {
    Single();
    Me().SetProvinceValue(PROV_BC);
    ASSERT_TRUE(Run(ID_ADD_FORM_AGRISTABILITY));
    EXPECT_EQ(Me().GetFormCount(kFormT1163), 1);
    Me().SetProvinceValue(PROV_ON);
    EXPECT_FALSE(Run(ID_ADD_FORM_AGRISTABILITY));  // the T1273 item is shown disabled
    EXPECT_EQ(Me().GetFormCount(kFormT1273), 0);
}

// ---- adding

TEST_F(FormCommandsTest, AddRentalFormTwiceGivesTwoFormsWithTheirOwnIds) {
    Single();
    ASSERT_TRUE(Run(32819));
    ASSERT_TRUE(Run(32819));
    FormItemRefs t776;
    Me().GetFormsOfType(kFormT776, t776);
    ASSERT_EQ(t776.size(), 2u);
    EXPECT_NE(t776[0]->id, t776[1]->id);
    EXPECT_TRUE(tree.HasFormItem(kFormT776, t776[0]->id));
    EXPECT_TRUE(tree.HasFormItem(kFormT776, t776[1]->id));
    EXPECT_EQ(tree.selForm, t776[1]);
}

TEST_F(FormCommandsTest, AddATaxFormOffersTheLoadedProvincesAndRefusesASecondSingleForm) {
    Single();
    ASSERT_TRUE(Run(32819));  // a T776: multiple-instance
    AddForm(Me(), kFormT778);
    struct Case {
        int chosen;
        UINT message;  // 0: none
        int type, countAfter;
    };
    const Case cases[] = {
        {kFormT778, IDS_RETURN_HAS_FORM, kFormT778, 1},
        {kFormT776, 0, kFormT776, 2},
        {0, 0, kFormT776, 2},  // Cancel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        dialogs.addFormChoice = c.chosen;
        const size_t shownBefore = prompt.GetShownIds().size();
        ASSERT_TRUE(Run(ID_ADD_TAX_FORM));
        EXPECT_EQ(Me().GetFormCount(c.type), c.countAfter);
        const auto ids = prompt.GetShownIds();
        if (c.message)
            EXPECT_EQ(ids.back(), c.message);
        else
            EXPECT_EQ(ids.size(), shownBefore);
    }
    ASSERT_FALSE(dialogs.addFormShown.empty());
    EXPECT_EQ(dialogs.addFormShown[0].option, 1);
    std::set<int> loaded;
    Ret().GetLoadedProvinces(loaded);
    EXPECT_EQ(dialogs.addFormShown[0].loadedProvinces, loaded);
}

// Box 10 of a T4 the preparer adds starts at the province of residence:
// left blank, the slip's earnings would count as earned outside Quebec
// (CPP, not QPP) even for a Quebec resident.
TEST_F(FormCommandsTest, ANewT4StartsInTheProvinceOfResidence) {
    struct Case {
        int province;       // of residence
        int box10;          // the new slip's province of employment
        bool quebecEarnings;
    };
    const Case cases[] = {
        {PROV_ON, PROV_ON, false},
        {PROV_QC, PROV_QC, true},
        {PROV_BC, PROV_BC, false},
        {14, 0, false},  // a non-resident: where the work was done is not known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.province);
        FormCommandsCase t;
        t.Begin();
        t.Single();
        t.Me().SetProvinceValue(c.province);
        ASSERT_TRUE(t.Run(AddSlipCommandOf(kSlipT4)));
        ASSERT_TRUE(t.tree.selSlip && t.tree.selSlip->slip);
        auto& slip = dynamic_cast<CFieldForm&>(*t.tree.selSlip->slip);
        EXPECT_EQ(slip.GetInt(10), c.box10);
        slip.SetLineAmount(14, 30000);
        STRUCT_SLIPS_TOTAL totals;
        std::vector<int> required;
        t.Me().CalculateSlipsTotal(totals, required);
        EXPECT_EQ(totals.t4Box14Quebec, c.quebecEarnings ? 30000.0 : 0.0);
        EXPECT_EQ(totals.t4Box14Others, c.quebecEarnings ? 0.0 : 30000.0);
        t.End();
    }
}

TEST_F(FormCommandsTest, T5008ExplainsAndT5013SlipAsksFirst) {
    Single();
    ASSERT_TRUE(Run(ID_ADD_SLIP_T5008));
    EXPECT_EQ(Me().GetSlipCount(0), 0);
    prompt.AnswerButton(IDCANCEL);
    ASSERT_TRUE(Run(ID_ADD_SLIP_T5013));
    EXPECT_EQ(Me().GetSlipCount(13), 0);
    prompt.AnswerButton(IDOK);
    ASSERT_TRUE(Run(ID_ADD_SLIP_T5013));
    EXPECT_EQ(Me().GetSlipCount(13), 1);
    const auto shown = prompt.GetShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].id, IDS_T5008_NOT_USED);
    EXPECT_EQ(shown[1].id, IDS_CONFIRM_T5013_SLIP);
    EXPECT_EQ(shown[1].style, MB_OKCANCEL | MB_ICONEXCLAMATION);
    EXPECT_TRUE(tree.calls.size() == 1 && tree.calls[0].rfind("AddNewSlipItem(13,", 0) == 0);
}

TEST_F(FormCommandsTest, NotesAreAddedSelectedAndDeletedOnlyWhenANoteIsSelected) {
    Single();
    ASSERT_TRUE(Run(ID_ADD_TAX_NOTE));
    ASSERT_EQ(Me().GetNoteCount(), 1);
    ASSERT_TRUE(tree.selNote);
    const int noteId = tree.selNote->id;
    // A note page shown but a slip selected in the tree: nothing happens.
    STRUCT_SLIP_ITEM* slip = AddSlip(Me(), 1);
    tree.SelectSlip(slip);
    frame.Show(5, 0, noteId);
    ASSERT_TRUE(Run(ID_DELETE_NOTE));
    EXPECT_EQ(Me().GetNoteCount(), 1);
    EXPECT_EQ(frame.shownKind, 5);
    // With the note selected it goes, its page first.
    tree.SelectNote(Me().Notes()[0].get());
    bool noteHeldAtClose = false;
    frame.onClose = [&](int kind, int, int id) { noteHeldAtClose = kind == 5 && Me().GetNote(id) != nullptr; };
    ASSERT_TRUE(Run(ID_DELETE_NOTE));
    EXPECT_EQ(Me().GetNoteCount(), 0);
    EXPECT_TRUE(noteHeldAtClose);
    EXPECT_TRUE(prompt.GetShownIds().empty());
}

// ---- removing

TEST_F(FormCommandsTest, RemoveCurrentFormClosesThePageBeforeTheFormGoes) {
    Single();
    RecalcLog log;
    CountRecalculations(log);
    STRUCT_FORM_ITEM* e = AddForm(Me(), kFormT776, "1 Main St");
    const int id = e->id;
    tree.RefreshFormItems();
    tree.SelectForm(e);
    bool formHeldAtClose = false;
    frame.onClose = [&](int kind, int type, int closedId) {
        formHeldAtClose = kind == 9 && Me().GetFormById(type, closedId) != nullptr;
    };
    ASSERT_TRUE(Run(ID_REMOVE_CURRENT_FORM));
    EXPECT_TRUE(formHeldAtClose);
    EXPECT_EQ(frame.shownKind, 0);
    EXPECT_EQ(Me().GetFormById(kFormT776, id), nullptr);
    EXPECT_FALSE(tree.HasFormItem(kFormT776, id));
    ASSERT_FALSE(log.runs.empty());
    EXPECT_EQ(log.runs.back(), std::make_pair(-1, static_cast<CTaxData_Form*>(nullptr)));
    EXPECT_EQ(tree.calls.back(), "RefreshFormItems");
}

TEST_F(FormCommandsTest, ARequiredFormStaysAndASharedFormAnsweredNoKeepsItsLink) {
    Coupled();
    // The T2203 of a resident is required.
    STRUCT_FORM_ITEM* t2203 = FormEntry(Me(), kFormT2203);
    if (!t2203) t2203 = AddForm(Me(), kFormT2203);
    ASSERT_TRUE(Me().IsFormRequired(kFormT2203));
    tree.SelectForm(t2203);
    ASSERT_TRUE(Run(ID_REMOVE_CURRENT_FORM));
    EXPECT_EQ(prompt.GetShownIds(), std::vector<UINT>{IDS_FORM_IS_REQUIRED});
    EXPECT_EQ(Me().GetFormCount(kFormT2203), 1);
    EXPECT_EQ(frame.shownKind, 9);

    STRUCT_FORM_ITEM* t776 = AddForm(Me(), kFormT776, "9 Oak Ave");
    Ret().ShareForm(t776->form, 0);
    ASSERT_TRUE(Ret().IsFormShared(t776->form));
    tree.SelectForm(t776);
    prompt.AnswerButton(IDNO);
    ASSERT_TRUE(Run(ID_REMOVE_CURRENT_FORM));
    EXPECT_EQ(prompt.GetShownIds().back(), IDS_UNSHARE_FORM_TO_REMOVE);
    EXPECT_EQ(prompt.GetShown().back().style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(Me().GetFormCount(kFormT776), 1);
    EXPECT_TRUE(Ret().IsFormShared(t776->form));

    // Yes un-shares and removes; the spouse's twin stays, unlinked.
    prompt.AnswerButton(IDYES);
    ASSERT_TRUE(Run(ID_REMOVE_CURRENT_FORM));
    EXPECT_EQ(Me().GetFormCount(kFormT776), 0);
    ASSERT_EQ(Partner().GetFormCount(kFormT776), 1);
    EXPECT_EQ(FormEntry(Partner(), kFormT776)->shareId, 0);
}

TEST_F(FormCommandsTest, RemovingASharedSlipWithYesLeavesTheTwinUnlinked) {
    Coupled();
    STRUCT_SLIP_ITEM* t5 = AddSlip(Me(), 8);
    Ret().ShareSlip(t5->slip, 0);
    ASSERT_EQ(Partner().GetSlipCount(8), 1);
    const int id = t5->id;
    tree.SelectSlip(t5);
    bool slipHeldAtClose = false;
    frame.onClose = [&](int kind, int type, int closedId) {
        slipHeldAtClose = kind == 3 && Me().GetSlip(type, closedId) != nullptr;
    };
    prompt.AnswerButton(IDYES);
    ASSERT_TRUE(Run(ID_REMOVE_TAX_SLIP));
    EXPECT_EQ(prompt.GetShownIds(), std::vector<UINT>{IDS_UNSHARE_SLIP_TO_REMOVE});
    EXPECT_TRUE(slipHeldAtClose);
    EXPECT_EQ(Me().GetSlipCount(8), 0);
    EXPECT_EQ(Me().GetSlip(8, id), nullptr);
    ASSERT_EQ(Partner().GetSlipCount(8), 1);
    EXPECT_EQ(Partner().Slips()[0]->shareId, 0);
}

TEST_F(FormCommandsTest, ASharedSlipAnsweredNoStays) {
    Coupled();
    STRUCT_SLIP_ITEM* t5 = AddSlip(Me(), 8);
    Ret().ShareSlip(t5->slip, 0);
    tree.SelectSlip(t5);
    prompt.AnswerButton(IDNO);
    ASSERT_TRUE(Run(ID_REMOVE_TAX_SLIP));
    EXPECT_EQ(Me().GetSlipCount(8), 1);
    EXPECT_TRUE(Ret().IsSlipShared(t5->slip));
    EXPECT_EQ(tree.selSlip, t5);
}

// ---- sharing

TEST_F(FormCommandsTest, AFormWithoutSelectedFinancialDataSharesWithoutADialog) {
    Coupled();
    STRUCT_FORM_ITEM* t778 = FormEntry(Me(), kFormT778);
    if (!t778) t778 = AddForm(Me(), kFormT778);
    tree.SelectForm(t778);
    RecalcLog log;
    CountRecalculations(log);
    ASSERT_TRUE(Run(ID_SHARE_FORM));
    EXPECT_TRUE(dialogs.shareShown.empty());
    EXPECT_TRUE(Ret().IsFormShared(t778->form));
    ASSERT_EQ(log.runs.size(), 1u);
    EXPECT_EQ(log.runs[0], std::make_pair(0, t778->form));
    EXPECT_EQ(frame.calls.back(), "RefreshAllPages");
}

TEST_F(FormCommandsTest, ShareDialogResultsDecideTheTwinAndEachRecalculatesAndRefreshes) {
    struct Case {
        const char* name;
        bool spouseHasOne;  // an unshared T776 on the spouse's side
        int result;
        bool choose;        // answer the spouse's form id
        bool dialogShown;
        bool shared;
        int spouseForms;
        bool linkedToExisting;
    };
    const Case cases[] = {
        {"Share Selected", true, kShareSelected, true, true, true, 1, true},
        {"Share New", true, kShareNew, false, true, true, 2, false},
        {"Cancel", true, kShareCancelled, false, true, false, 1, false},
        {"Selected with an id not offered", true, kShareSelected, false, true, false, 1, false},
        {"nothing to choose", false, kShareCancelled, false, false, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormCommandsCase t;
        t.Begin();
        t.Coupled();
        STRUCT_FORM_ITEM* spouseForm = c.spouseHasOne ? t.AddForm(t.Partner(), kFormT776, "Cottage") : nullptr;
        STRUCT_FORM_ITEM* mine = t.AddForm(t.Me(), kFormT776, "Cottage");
        t.tree.SelectForm(mine);
        t.dialogs.shareResult = c.result;
        t.dialogs.shareChosenId = c.choose ? spouseForm->id : 4242;
        RecalcLog log;
        t.CountRecalculations(log);
        t.frame.calls.clear();
        t.tree.calls.clear();
        ASSERT_TRUE(t.Run(ID_SHARE_FORM));
        ASSERT_EQ(t.dialogs.shareShown.size(), c.dialogShown ? 1u : 0u);
        if (c.dialogShown) {
            const ShareTaxFormRequest& r = t.dialogs.shareShown[0];
            EXPECT_EQ(r.kind, 1);
            EXPECT_EQ(r.type, kFormT776);
            ASSERT_EQ(r.candidates.size(), 1u);
            EXPECT_EQ(r.candidates[0].id, spouseForm->id);
            EXPECT_EQ(r.candidates[0].title.ToUtf8(), std::string(GetFormTitle(kFormT776)) + "-Cottage");
        }
        EXPECT_EQ(t.Ret().IsFormShared(mine->form), c.shared);
        EXPECT_EQ(t.Partner().GetFormCount(kFormT776), c.spouseForms);
        if (c.linkedToExisting) EXPECT_EQ(mine->shareId, spouseForm->id);
        ASSERT_EQ(log.runs.size(), 1u);
        EXPECT_EQ(log.runs[0], std::make_pair(0, mine->form));
        EXPECT_EQ(t.tree.calls, (std::vector<std::string>{"RefreshSlipAndNoteTitles", "RefreshFormItems"}));
        EXPECT_EQ(t.frame.calls, std::vector<std::string>{"RefreshAllPages"});
        t.End();
    }
}

TEST_F(FormCommandsTest, SharingASlipOffersTheSpousesUnsharedSlipsOnly) {
    Coupled();
    STRUCT_SLIP_ITEM* free = AddSlip(Partner(), 8);
    STRUCT_SLIP_ITEM* other = AddSlip(Partner(), 8);
    STRUCT_SLIP_ITEM* mineShared = AddSlip(Me(), 8);
    Ret().ShareSlip(mineShared->slip, other->id);  // the spouse's second T5 is taken
    ASSERT_EQ(other->shareId, mineShared->id);
    STRUCT_SLIP_ITEM* mine = AddSlip(Me(), 8);
    tree.SelectSlip(mine);
    dialogs.shareResult = kShareSelected;
    dialogs.shareChosenId = free->id;
    RecalcLog log;
    CountRecalculations(log);
    ASSERT_TRUE(Run(ID_SHARE_TAX_SLIP));
    ASSERT_EQ(dialogs.shareShown.size(), 1u);
    EXPECT_EQ(dialogs.shareShown[0].kind, 0);
    ASSERT_EQ(dialogs.shareShown[0].candidates.size(), 1u);
    EXPECT_EQ(dialogs.shareShown[0].candidates[0].id, free->id);
    EXPECT_EQ(mine->shareId, free->id);
    ASSERT_EQ(log.runs.size(), 1u);
    EXPECT_EQ(log.runs[0], std::make_pair(1, mine->slip));

    // Un-share clears both sides and recalculates fully.
    ASSERT_TRUE(Run(ID_UNSHARE_TAX_SLIP));
    EXPECT_EQ(mine->shareId, 0);
    EXPECT_EQ(free->shareId, 0);
    EXPECT_EQ(log.runs.back(), std::make_pair(-1, static_cast<CTaxData_Form*>(nullptr)));
}

TEST_F(FormCommandsTest, UnshareFormClearsBothSides) {
    Coupled();
    STRUCT_FORM_ITEM* mine = AddForm(Me(), kFormT776, "Lake");
    Ret().ShareForm(mine->form, 0);
    STRUCT_FORM_ITEM* twin = FormEntry(Partner(), kFormT776);
    ASSERT_TRUE(twin);
    tree.SelectForm(mine);
    ASSERT_TRUE(Run(ID_UNSHARE_FORM));
    EXPECT_EQ(mine->shareId, 0);
    EXPECT_EQ(twin->shareId, 0);
    EXPECT_EQ(frame.calls.back(), "RefreshAllPages");
}

// ---- managing forms

class OneRemovalDialog : public IManageFormsDialog {
public:
    int type = 0;
    int DoModal(CIndividualTaxData2004&, ManageFormItemList& items) override {
        for (auto& r : items)
            if (r.formType == type) r.chosen = 0;
        return IDOK;
    }
};

TEST_F(FormCommandsTest, ManagedRemovalsClosePagesBeforeTheFormsGo) {
    Single();
    STRUCT_FORM_ITEM* t776 = AddForm(Me(), kFormT776, "Shore Rd");
    const int id = t776->id;
    tree.RefreshFormItems();
    tree.SelectForm(t776);
    OneRemovalDialog dlg;
    dlg.type = kFormT776;
    IManageFormsDialog* previous = GetManageFormsDialog();
    SetManageFormsDialog(&dlg);
    std::vector<std::string> journal;
    frame.journal = &journal;
    tree.journal = &journal;
    bool heldAtClose = false;
    frame.onClose = [&](int, int type, int closedId) { heldAtClose = Me().GetFormById(type, closedId) != nullptr; };
    ASSERT_TRUE(Run(ID_ADD_REMOVE_MULTIPLE_FORMS));
    SetManageFormsDialog(previous);
    EXPECT_TRUE(heldAtClose);
    EXPECT_EQ(Me().GetFormCount(kFormT776), 0);
    const std::string sid = std::to_string(id);
    const std::vector<std::string> expected{"frame.CloseFormPage(12," + sid + ")",
                                            "tree.RemoveFormItem(12," + sid + ")", "tree.RefreshFormItems",
                                            "frame.RefreshAllPages"};
    EXPECT_EQ(journal, expected);
}

}  // namespace
