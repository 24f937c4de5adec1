// The form pages' requests: the queue (later, in posting order) and what
// each request does at the frame and the document.

#include "calc/LaterStages.h"
#include "document/DocumentCommands.h"
#include "document/tests/DocumentTestSupport.h"
#include "model/tests/ModelTestSupport.h"
#include "platform/control/StringTable.h"
#include "platform/forms/FormTypes.h"

namespace {

constexpr UINT U(int n) { return 0x0400 + n; }

TEST(PageRequestQueue, RunsLaterInPostingOrderAndNeverInsideItsOwnRun) {
    std::vector<UINT> ran;
    PageRequestQueue* self = nullptr;
    int nestedRuns = -1;
    PageRequestQueue queue([&](const PageRequest& r) {
        ran.push_back(r.message);
        if (r.message == U(104)) {
            self->Post(U(113));              // posted while running: runs after the others
            nestedRuns = self->RunPending();  // a nested loop's wake-up
        }
    });
    self = &queue;
    int wakeUps = 0;
    queue.SetWakeUp([&] { ++wakeUps; });
    EXPECT_TRUE(queue.Post(U(104), 1, 0));
    EXPECT_TRUE(queue.Post(U(107)));
    EXPECT_FALSE(queue.Post(U(99)));
    EXPECT_FALSE(queue.Post(U(119)));
    EXPECT_TRUE(ran.empty());  // nothing runs at Post
    EXPECT_EQ(wakeUps, 1);     // once, for the empty queue
    EXPECT_EQ(queue.RunPending(), 3);
    EXPECT_EQ(ran, (std::vector<UINT>{U(104), U(107), U(113)}));
    EXPECT_EQ(nestedRuns, 0);
    EXPECT_FALSE(queue.HasPending());
    queue.Post(U(104));
    EXPECT_EQ(wakeUps, 2);
    queue.Clear();
    EXPECT_EQ(queue.RunPending(), 0);
}

class PageRequestsTest : public DocumentTest {
public:
    void Coupled() {
        UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
        NewReturn();
        ASSERT_TRUE(Ret().IsCoupled());
    }
    CIndividualTaxData2004& Me() { return Ret().Current(); }
    void Request(int n, std::uintptr_t w = 0, std::intptr_t l = 0) { ASSERT_TRUE(doc.PostPageRequest(U(n), w, l)); }
    int Run() { return doc.RunPageRequests(); }
    void ClearCalls() {
        frame.calls.clear();
        tree.calls.clear();
    }
    // A stand-in recalculation: records its arguments, answers `result`
    // and, when asked, adds a form as a calculation may.
    struct StandIn {
        int result = 0;
        bool addsForm = false;
        std::vector<std::pair<int, CTaxData_Form*>> runs;
    };
    void UseStandIn(StandIn& s) {
        SetReturnRecalculator([&s](CTaxDataYear2004& r, int hint, CTaxData_Form* changed) {
            s.runs.emplace_back(hint, changed);
            if (s.addsForm) r.Current().InsertForm(kFormT776, r.Current().NewId(), true, 0, true);
            return s.result;
        });
    }
};

TEST_F(PageRequestsTest, GoToTheCalculatingFormAsksFirstWhenTheFlagIsZero) {
    NewReturn();
    ASSERT_EQ(Me().GetFormCount(kFormT2209), 0);
    ClearCalls();
    prompt.AnswerButton(IDNO);
    Request(100, kFormT2209, 0);
    EXPECT_EQ(Run(), 1);
    ASSERT_EQ(prompt.GetShown().size(), 1u);
    const auto asked = prompt.GetShown()[0];
    EXPECT_EQ(asked.id, IDS_FIELD_CALCULATED_BY);
    EXPECT_EQ(asked.style, MB_YESNO | MB_ICONINFORMATION);
    EXPECT_EQ(asked.text, FormatMessageId(IDS_FIELD_CALCULATED_BY, GetFormTitle(kFormT2209)));
    EXPECT_EQ(Me().GetFormCount(kFormT2209), 0);
    EXPECT_TRUE(tree.calls.empty());

    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        if (flag == 0) prompt.AnswerButton(IDYES);
        const size_t asks = prompt.GetShown().size();
        ClearCalls();
        Request(100, flag == 0 ? kFormT2209 : kFormT778, flag);
        Run();
        EXPECT_EQ(prompt.GetShown().size(), asks + (flag == 0 ? 1 : 0));
        const int type = flag == 0 ? kFormT2209 : kFormT778;
        ASSERT_EQ(Me().GetFormCount(type), 1);
        ASSERT_TRUE(tree.selForm);
        EXPECT_EQ(tree.selForm->formType, type);
        EXPECT_EQ(frame.shownKind, 9);
    }
}

TEST_F(PageRequestsTest, EachRequestTakesItsFrameStepAndItsDocumentAction) {
    Coupled();
    StandIn s;
    UseStandIn(s);
    struct Case {
        int n;
        std::uintptr_t w;
        std::intptr_t l;
        std::vector<std::string> frameCalls;
        std::vector<std::string> treeCalls;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> refresh{"RefreshAllPages"};
    const Case cases[] = {
        {101, 1, 2, none, none},
        {102, 1, 2, none, none},
        {103, 0, 0, none, none},  // an edit goes through the editor, not a request
        {105, 1, 2, none, none},
        {108, 1, 2, none, none},
        {109, 1, 2, none, none},
        {106, 0, 0, {"UpdateCurrentFormData"}, none},
        {110, 0, 0, none, none},
        {113, 0, 0, refresh, none},
        {115, 0, 0, refresh, none},
        {116, 0, 0, refresh, none},
        {117, 81, 3, refresh, none},
        {118, 5, PROV_ON, refresh, none},
        {104, 2, 0, none, {"SelectWizardItem(2)"}},
        {104, 2, 0, none, none},  // that wizard page is shown now
        {104, 3, 0, none, {"SelectWizardItem(3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ClearCalls();
        const int t183 = doc.GetReturn().Current().GetT183RequestCount();
        Request(c.n, c.w, c.l);
        EXPECT_EQ(Run(), 1);
        EXPECT_EQ(frame.calls, c.frameCalls);
        EXPECT_EQ(tree.calls, c.treeCalls);
        EXPECT_EQ(doc.GetReturn().Current().GetT183RequestCount(), t183 + (c.n == 110 ? 1 : 0));
    }
    EXPECT_TRUE(s.runs.empty());
    EXPECT_TRUE(prompt.GetShown().empty());
}

// The T183 page's requests are counted on the person whose page asked,
// and the recalculation hands that count to the person's T183.
TEST_F(PageRequestsTest, T183RequestsAreCountedOnThePersonAndReachItsT183) {
    Coupled();
    Request(110);
    Request(110);
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(Ret().Taxpayer().GetT183RequestCount(), 2);
    EXPECT_EQ(Ret().Spouse().GetT183RequestCount(), 0);
    Ret().Recalculate(-1, nullptr);
    auto* t183 = dynamic_cast<CFieldForm*>(Ret().Taxpayer().GetForm(kFormT183));
    ASSERT_NE(t183, nullptr);
    EXPECT_EQ(t183->GetInt(19), 2);
    auto* spouseT183 = dynamic_cast<CFieldForm*>(Ret().Spouse().GetForm(kFormT183));
    ASSERT_NE(spouseT183, nullptr);
    EXPECT_EQ(spouseT183->GetInt(19), 0);
}

TEST_F(PageRequestsTest, RequestsRunInPostingOrder) {
    NewReturn();
    std::vector<std::string> journal;
    frame.journal = &journal;
    tree.journal = &journal;
    Request(113);
    Request(104, 4);
    Request(106);
    Request(116);
    Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"frame.RefreshAllPages", "tree.SelectWizardItem(4)",
                                                 "frame.UpdateCurrentFormData", "frame.RefreshAllPages"}));
}

TEST_F(PageRequestsTest, SpouseRequestsTellTheOutcome) {
    // Single return: no spouse T778, no address copy.
    NewReturn();
    Request(111);
    Request(112);
    Run();
    EXPECT_EQ(prompt.GetShownIds(), std::vector<UINT>{IDS_SPOUSE_HAS_NO_T778});
    prompt.AnswerButton(IDNO);  // "save changes?"
    app.CloseReturn();

    Coupled();
    const size_t before = prompt.GetShown().size();
    Ret().Taxpayer().GetForm(kFormT778, true);
    Ret().Spouse().GetForm(kFormT778, true);
    Request(111);
    Request(112);
    Run();
    const auto shown = prompt.GetShown();
    ASSERT_EQ(shown.size(), before + 2);
    EXPECT_EQ(shown[before].id, IDS_T778_SYNCHRONIZED);
    EXPECT_EQ(shown[before + 1].id, 0u);
    EXPECT_EQ(shown[before + 1].text.ToUtf8(), "Mailing address information is copied.");
}

TEST_F(PageRequestsTest, LeavingAFormUpdatesProvincialFormsOnlyForTheT2203TheT1AndStatements) {
    NewReturn();
    if (!Me().HasForm(kFormT2203)) Me().GetForm(kFormT2203, true);
    // A British Columbia tax form that no allocation calls for.
    struct Case {
        int type;
        bool updates;
    };
    const Case cases[] = {{kFormSch2, false}, {kFormT778, false}, {kFormT2203, true}, {kFormT1, true},
                          {kFormT776, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        STRUCT_FORM_ITEM* bc = Me().GetFormItem(41, true);
        if (!bc) GTEST_SKIP() << "the British Columbia module did not load";
        const int id = bc->id;
        frame.Show(9, 41, id);
        ClearCalls();
        Request(114, c.type, 0);
        Run();
        EXPECT_EQ(Me().HasForm(41), !c.updates);
        if (c.updates) {
            EXPECT_EQ(frame.calls, (std::vector<std::string>{"CloseFormPage(41," + std::to_string(id) + ")",
                                                            "RefreshAllPages"}));
            EXPECT_EQ(frame.shownKind, 0);
        } else {
            EXPECT_TRUE(frame.calls.empty());
        }
    }
}

// A provincial module recording the requests it receives.
class RecordingProvince : public DisposingProvince {
public:
    static inline std::vector<std::string> log;
    explicit RecordingProvince(int p) : DisposingProvince(p) {}
    void FormRequest(int type, _DependantInfoStruct* deps) override {
        log.push_back("FormRequest(" + std::to_string(GetProvince()) + "," + std::to_string(type) +
                      (deps ? ",deps)" : ")"));
    }
    void T1Request(int code, CTaxData_Form* t1) override {
        log.push_back("T1Request(" + std::to_string(GetProvince()) + "," + std::to_string(code) +
                      (t1 && t1->GetTypeId() == kFormT1 ? ",T1)" : ")"));
    }
};

TEST_F(PageRequestsTest, ProvincialRequestsReachTheModulesUnchanged) {
    NewReturn();
    RecordingProvince::log.clear();
    CMultiProvsTaxMgr::SetModuleLoader([](int p) -> CProvincialTaxManager* { return new RecordingProvince(p); });
    ClearCalls();
    Request(118, 7, PROV_NL);
    Request(117, 81, 5);
    Run();
    EXPECT_EQ(RecordingProvince::log,
              (std::vector<std::string>{"T1Request(5,7,T1)", "FormRequest(12,81,deps)"}));
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"RefreshAllPages", "RefreshAllPages"}));
    CMultiProvsTaxMgr::SetModuleLoader({});
}

TEST_F(PageRequestsTest, ClosingTheReturnDropsItsPendingRequests) {
    NewReturn();
    Request(104, 2);
    Request(113);
    app.CloseReturn();
    ClearCalls();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(frame.calls.empty());
    // A request posted after the close makes nothing in the empty return.
    Request(100, kFormT2209, 1);
    Request(113);
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(Ret().Taxpayer().GetFormCount(0), 0);
    EXPECT_TRUE(frame.calls.empty());
    EXPECT_TRUE(tree.calls.empty());
}

}  // namespace
