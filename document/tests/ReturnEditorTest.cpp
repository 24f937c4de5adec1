// The one road of an edit: checked, written, recalculated once, announced;
// and the save, which recalculates once and stores without changing the
// return.

#include <cmath>

#include "document/tests/DocumentTestSupport.h"
#include "model/tests/ModelTestSupport.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1Fields.h"

namespace {

constexpr DWORD kT4Box14 = 14;  // employment income
constexpr DWORD kT5Dividends = 10;  // actual dividends other than eligible ones (shared)

FieldValue Amount(double amount) {
    FieldValue v;
    v.amount = amount;
    return v;
}

// Counts every recalculation of any return while it lives, around the
// program's own.
class CountingRecalculation {
public:
    CountingRecalculation() {
        m_previous = SetReturnRecalculator({});
        SetReturnRecalculator([this](CTaxDataYear2004& r, int hint, CTaxData_Form* changed) {
            ++count;
            objects.push_back(changed);
            return m_previous ? m_previous(r, hint, changed) : 0;
        });
    }
    ~CountingRecalculation() { SetReturnRecalculator(m_previous); }
    int count = 0;
    std::vector<CTaxData_Form*> objects;

private:
    ReturnRecalculator m_previous;
};

// The form types of a person in list order.
std::vector<int> FormOrder(const CIndividualTaxData2004& person) {
    std::vector<int> order;
    for (const auto& e : person.Forms()) order.push_back(e->formType);
    return order;
}

class ReturnEditorTest : public DocumentTest {
public:
    CIndividualTaxData2004& Me() { return Ret().Current(); }
    ReturnEditor& Editor() { return doc.Editor(); }
    CFieldForm& Slip(STRUCT_SLIP_ITEM* e) { return dynamic_cast<CFieldForm&>(*e->slip); }
    // A T5 of the current person shared with the spouse: the spouse's twin.
    STRUCT_SLIP_ITEM* SharedT5(STRUCT_SLIP_ITEM*& mine) {
        mine = Me().InsertSlip(kSlipT5, Me().NewId(), 0);
        Ret().ShareSlip(mine->slip, 0);
        doc.Recalculate(-1, nullptr);
        for (const auto& e : Ret().Spouse().Slips())
            if (e->slipType == kSlipT5 && e->shareId == mine->id) return e.get();
        return nullptr;
    }
    void ClearCalls() {
        frame.calls.clear();
        tree.calls.clear();
        views.heard.clear();
    }
};

// A T4 typed on its page reaches line 10100 and the refund or balance
// through one recalculation, and the announcement names the fields and the
// totals: the tree retitles, the page reloads, the totals follow.
TEST_F(ReturnEditorTest, ATypedT4AmountReachesTheReturnThroughOneRecalculationAndOneAnnouncement) {
    NewReturn();
    STRUCT_SLIP_ITEM* t4 = Me().InsertSlip(kSlipT4, Me().NewId(), 0);
    doc.Recalculate(-1, nullptr);
    double before = 0, unused = 0, family = 0;
    Ret().GetRefundOrBalance(&before, &unused, &family);
    ClearCalls();
    CountingRecalculation counting;

    EXPECT_EQ(Editor().EditField(*t4->slip, kT4Box14, 0, Amount(52000)), EditOutcome::Written);
    EXPECT_EQ(Slip(t4).GetAmount(kT4Box14), 52000.0);
    EXPECT_EQ(T1().GetAmount(10100), 52000.0);
    ASSERT_EQ(counting.count, 1);
    EXPECT_EQ(counting.objects[0], t4->slip);
    ASSERT_EQ(views.heard.size(), 1u);
    EXPECT_TRUE(views.heard[0].Names(ReturnChange::Fields));
    EXPECT_TRUE(views.heard[0].Names(ReturnChange::Totals));
    EXPECT_EQ(views.heard[0].edited, t4->slip);
    double after = 0;
    Ret().GetRefundOrBalance(&after, &unused, &family);
    EXPECT_GT(after, before + 1000);  // tax on 52,000 is owed now
    EXPECT_EQ(tree.calls.front(), "RefreshSlipAndNoteTitles");

    // The same value again: nothing to write, recalculate or announce.
    EXPECT_EQ(Editor().EditField(*t4->slip, kT4Box14, 0, Amount(52000)), EditOutcome::Unchanged);
    EXPECT_EQ(counting.count, 1);
    EXPECT_EQ(views.heard.size(), 1u);
}

// What the page may not write is refused before anything moves: the
// preparer is told once, the field keeps its value, nothing recalculates.
TEST_F(ReturnEditorTest, AValueThatCannotStandIsToldAndNeitherWrittenNorRecalculated) {
    NewReturn();
    STRUCT_SLIP_ITEM* t4 = Me().InsertSlip(kSlipT4, Me().NewId(), 0);
    Slip(t4).SetAmount(kT4Box14, 100);
    FieldValue badSin;
    badSin.text = "123456789";
    struct Case {
        const char* what;
        CTaxData_Form* object;
        DWORD field;
        FieldValue value;
        EditOutcome outcome;
        UINT message;
    };
    const DWORD sinField = T1F::SIN;
    const CString sinBefore = T1().GetText(sinField);
    const Case cases[] = {
        {"amount past the limit", t4->slip, kT4Box14, Amount(2e12), EditOutcome::Refused, IDS_FIELD_AMOUNT_TOO_LARGE},
        {"amount not a number", t4->slip, kT4Box14, Amount(std::nan("")), EditOutcome::Refused,
         IDS_FIELD_AMOUNT_TOO_LARGE},
        {"SIN that is none", Me().GetForm(kFormT1), sinField, badSin, EditOutcome::Refused, IDS_FIELD_NEEDS_SIN},
        {"calculated line", Me().GetForm(kFormT1), 15000, Amount(5), EditOutcome::Unchanged, 0},
        {"field the form lacks", t4->slip, 999999, Amount(5), EditOutcome::Unchanged, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearCalls();
        const size_t told = prompt.GetShown().size();
        CountingRecalculation counting;
        EXPECT_EQ(Editor().EditField(*c.object, c.field, 0, c.value), c.outcome);
        EXPECT_EQ(counting.count, 0);
        EXPECT_TRUE(views.heard.empty());
        if (c.message) {
            ASSERT_EQ(prompt.GetShown().size(), told + 1);
            EXPECT_EQ(prompt.GetShown().back().id, c.message);
        } else {
            EXPECT_EQ(prompt.GetShown().size(), told);
        }
    }
    EXPECT_EQ(Slip(t4).GetAmount(kT4Box14), 100.0);
    EXPECT_EQ(T1().GetText(sinField), sinBefore);
}

// The tree rebuilds its form items only when the calculation changed the
// form list or says so; the page reloads and the slips retitle every time.
TEST_F(ReturnEditorTest, TheFormItemsAreRebuiltOnlyWhenTheCalculationChangedTheFormList) {
    NewReturn();
    STRUCT_SLIP_ITEM* t4 = Me().InsertSlip(kSlipT4, Me().NewId(), 0);
    struct Case {
        int result;
        bool addsForm;
        bool rebuild;
    };
    const Case cases[] = {{0, false, false}, {-1, false, false}, {1, false, true}, {3, false, true}, {0, true, true}};
    double typed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + (c.addsForm ? " adds a form" : ""));
        SetReturnRecalculator([&c](CTaxDataYear2004& r, int, CTaxData_Form*) {
            if (c.addsForm) r.Current().InsertForm(kFormT776, r.Current().NewId(), true, 0, true);
            return c.result;
        });
        ClearCalls();
        EXPECT_EQ(Editor().EditField(*t4->slip, kT4Box14, 0, Amount(typed++)), EditOutcome::Written);
        const std::vector<std::string> expected =
            c.rebuild ? std::vector<std::string>{"RefreshSlipAndNoteTitles", "RefreshFormItems"}
                      : std::vector<std::string>{"RefreshSlipAndNoteTitles"};
        EXPECT_EQ(tree.calls, expected);
        EXPECT_EQ(frame.calls, std::vector<std::string>{"RefreshAllPages"});
        ASSERT_EQ(views.heard.size(), 1u);
        EXPECT_EQ(views.heard[0].Names(ReturnChange::Forms), c.rebuild);
    }
}

// On a coupled return the edited slip's twin on the spouse's return takes
// the amount in the same recalculation.
TEST_F(ReturnEditorTest, AnEditOfASharedSlipReachesItsTwinInTheSameRecalculation) {
    UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
    NewReturn();
    ASSERT_TRUE(Ret().IsCoupled());
    STRUCT_SLIP_ITEM* t5 = nullptr;
    STRUCT_SLIP_ITEM* twin = SharedT5(t5);
    ASSERT_NE(twin, nullptr);
    CountingRecalculation counting;
    EXPECT_EQ(Editor().EditField(*t5->slip, kT5Dividends, 0, Amount(3100)), EditOutcome::Written);
    EXPECT_EQ(counting.count, 1);
    EXPECT_EQ(Slip(twin).GetAmount(kT5Dividends), 3100.0);
}

// Several boxes written at once (a page's commit) recalculate once.
TEST_F(ReturnEditorTest, WritesGatheredByAPageRecalculateOnceWhenDone) {
    NewReturn();
    STRUCT_SLIP_ITEM* t4 = Me().InsertSlip(kSlipT4, Me().NewId(), 0);
    ClearCalls();
    CountingRecalculation counting;
    EXPECT_EQ(Editor().WriteField(*t4->slip, kT4Box14, 0, Amount(40000)), EditOutcome::Written);
    EXPECT_EQ(Editor().WriteField(*t4->slip, 22, 0, Amount(6000)), EditOutcome::Written);
    EXPECT_EQ(counting.count, 0);
    EXPECT_TRUE(views.heard.empty());
    Editor().EditsDone(t4->slip);
    EXPECT_EQ(counting.count, 1);
    ASSERT_EQ(views.heard.size(), 1u);
    EXPECT_EQ(T1().GetAmount(10100), 40000.0);
}

// A listener may go while the announcement runs; a subscription may
// outlive its editor.
TEST_F(ReturnEditorTest, ListenersComeAndGoSafely) {
    struct Listener : IReturnObserver {
        int heard = 0;
        ReturnSubscription* drop = nullptr;
        void OnReturnChanged(const ReturnChange&) override {
            ++heard;
            if (drop) drop->Reset();
        }
    };
    CTaxDataYear2004 ret;
    Listener first, second;
    ReturnSubscription secondSubscription;
    {
        ReturnEditor editor(ret);
        ReturnSubscription firstSubscription = editor.Subscribe(first);
        secondSubscription = editor.Subscribe(second);
        first.drop = &secondSubscription;  // the first makes the second go
        editor.Announce({ReturnChange::Totals, nullptr});
        EXPECT_EQ(first.heard, 1);
        EXPECT_EQ(second.heard, 0);
        EXPECT_FALSE(secondSubscription.IsActive());
        secondSubscription = editor.Subscribe(second);
        first.drop = nullptr;
        editor.Announce({0, nullptr});  // names nothing: nobody is told
        EXPECT_EQ(first.heard, 1);
    }
    EXPECT_FALSE(secondSubscription.IsActive());
    secondSubscription.Reset();  // the editor is gone: nothing to forget
}

// ---- saving

// A save recalculates exactly once, with or without an edit still in the
// page; the page's edit is the one recalculated (a shared twin follows it
// into the file).
TEST_F(ReturnEditorTest, ASaveRecalculatesExactlyOnce) {
    UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
    NewReturn();
    STRUCT_SLIP_ITEM* t5 = nullptr;
    ASSERT_NE(SharedT5(t5), nullptr);
    const CString path = SaveNew();
    ASSERT_FALSE(path.IsEmpty());

    struct Case {
        const char* what;
        bool pendingEdit;
    };
    for (const Case c : {Case{"nothing pending", false}, Case{"an edit still in the page", true}}) {
        SCOPED_TRACE(c.what);
        frame.pendingEdit = c.pendingEdit;
        frame.commitEdit = [&] { Editor().EditField(*t5->slip, kT5Dividends, 0, Amount(2700)); };
        CountingRecalculation counting;
        const unsigned editorCount = Editor().RecalculationCount();
        ASSERT_TRUE(doc.DoFileSave());
        EXPECT_EQ(counting.count, 1);
        EXPECT_EQ(Editor().RecalculationCount(), editorCount + 1);
        if (c.pendingEdit) {
            EXPECT_EQ(counting.objects[0], t5->slip);
        }
        EXPECT_FALSE(doc.IsModified());
    }
    // The file holds the edit on both sides.
    CTaxDataYear2004 read;
    ASSERT_EQ(LoadQuietly(path, read), QuietLoad::Read);
    for (CIndividualTaxData2004* person : {&read.Taxpayer(), &read.Spouse()}) {
        bool found = false;
        for (const auto& e : person->Slips())
            if (e->slipType == kSlipT5) {
                found = true;
                EXPECT_EQ(dynamic_cast<CFieldForm&>(*e->slip).GetAmount(kT5Dividends), 2700.0);
            }
        EXPECT_TRUE(found);
    }
}

// Storing changes nothing in the return: stored twice, it compares equal
// to itself before, keeps its forms in their order and writes the same
// bytes; the file still holds the summary form first.
TEST_F(ReturnEditorTest, StoringTheReturnLeavesItAsItWas) {
    NewReturn();
    Me().GetForm(kFormT776, true);
    // The summary form made again stands last, as a calculation that adds
    // it leaves it.
    Ret().RemoveForm(Me().GetForm(93, false));
    ASSERT_NE(Me().GetForm(93, true), nullptr);
    doc.Recalculate(-1, nullptr);
    CTaxDataYear2004 before;
    before = Ret();
    const std::vector<int> orderBefore = FormOrder(Me());
    ASSERT_NE(std::find(orderBefore.begin(), orderBefore.end(), 93), orderBefore.end());
    ASSERT_NE(orderBefore.front(), 93);
    const DWORD versionBefore = Ret().GetFileVersion();

    const CString first = root.Path("first.r19"), second = root.Path("second.r19");
    CString reason;
    ASSERT_TRUE(doc.WriteReturnFile(first, reason)) << reason.c_str();
    ASSERT_TRUE(doc.WriteReturnFile(second, reason)) << reason.c_str();
    EXPECT_TRUE(Ret() == before);
    EXPECT_EQ(FormOrder(Me()), orderBefore);
    EXPECT_EQ(Ret().GetFileVersion(), versionBefore);
    EXPECT_EQ(ReadWhole(first), ReadWhole(second));

    CTaxDataYear2004 read;
    ASSERT_EQ(LoadQuietly(first, read), QuietLoad::Read);
    ASSERT_FALSE(read.Taxpayer().Forms().empty());
    EXPECT_EQ(read.Taxpayer().Forms().front()->formType, 93);
    EXPECT_TRUE(read == before);
}

}  // namespace
