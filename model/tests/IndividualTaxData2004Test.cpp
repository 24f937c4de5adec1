#include "model/IndividualTaxData2004.h"

#include <gtest/gtest.h>

#include <map>

#include "model/tests/ModelTestSupport.h"
#include "platform/forms/Slips.h"
#include "platform/forms/T1Fields.h"

namespace {

// ---- lookup by type

struct LookupCase {
    const char* name;
    std::vector<int> existing;  // form types inserted first, ids 1, 2, ...
    int type;
    bool create;
    bool expectFound;
    int expectCount;     // forms of the type afterwards
    bool expectCreated;  // the lookup made a new form under the next id
};
// Test names carry the case name; so does a failure message.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }


class FormLookup : public ModelTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(FormLookup, FindsOrCreatesExactlyOneEntry) {
    const LookupCase& c = GetParam();
    CIndividualTaxData2004 person(TRUE, &deps);
    person.SetProvince(0, 9);
    const int formsBefore = person.GetFormCount(0);
    for (int t : c.existing) ASSERT_NE(person.InsertForm(t, person.NewId(), true, 0, false), nullptr);
    const int counterBefore = person.GetIdCounter();
    CTaxData_Form* existing = c.existing.size() == 1 ? person.GetForm(c.existing[0]) : nullptr;

    STRUCT_FORM_ITEM* entry = person.GetFormItem(c.type, c.create);

    EXPECT_EQ(entry != nullptr, c.expectFound);
    EXPECT_EQ(person.GetFormCount(c.type), c.expectCount);
    EXPECT_EQ(person.GetForm(c.type, false) != nullptr, c.expectCount == 1);
    if (existing && entry) {
        EXPECT_EQ(entry->form, existing);
    }
    if (c.expectCreated) {
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->id, counterBefore);
        EXPECT_EQ(person.GetIdCounter(), counterBefore + 1);
        EXPECT_EQ(person.GetFormCount(0), formsBefore + static_cast<int>(c.existing.size()) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormLookup,
    ::testing::Values(
        LookupCase{"None_NoCreate", {}, 1, false, false, 0, false},
        LookupCase{"None_Create_T1GetsNextId", {}, 1, true, true, 1, true},
        LookupCase{"One_NoCreate", {1}, 1, false, true, 1, false},
        LookupCase{"One_Create_SameObject", {1}, 1, true, true, 1, false},
        LookupCase{"TwoT776_NoCreate", {12, 12}, 12, false, false, 2, false},
        LookupCase{"TwoT776_Create_RefusesToChoose", {12, 12}, 12, true, false, 2, false},
        LookupCase{"TwoSingleT1_RefusesToChoose", {1, 1}, 1, true, false, 2, false},
        LookupCase{"NoClassType19_CreatesNothing", {}, 19, true, false, 0, false},
        LookupCase{"ProvincialTuitionFromModule", {}, 27, true, true, 1, true},
        LookupCase{"OtherProvinceFormLoadsItsModule", {}, 44, true, true, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

class PersonTest : public ModelTest {};

TEST_F(PersonTest, EmptyPersonGetsT1WithIdOneAndCounterTwo) {
    CIndividualTaxData2004 person(TRUE, &deps);
    CTaxData_Form* t1 = person.GetForm(1, true);
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(person.GetFormId(t1), 1);
    EXPECT_EQ(person.GetIdCounter(), 2);
    EXPECT_EQ(person.GetForm(1, true), t1);
    EXPECT_EQ(person.GetIdCounter(), 2);
}

TEST_F(PersonTest, SeveralFormsOfATypeAreFoundById) {
    auto p = MakePerson(9);
    auto* a = p->InsertForm(12, p->NewId(), true, 0, true);
    auto* b = p->InsertForm(12, p->NewId(), true, 7, true);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(p->GetFormById(12, a->id), a->form);
    EXPECT_EQ(p->GetFormById(12, b->id), b->form);
    EXPECT_EQ(p->GetFormShareId(b->form), 7);
    FormItemRefs list;
    p->GetFormsOfType(12, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], a);
    EXPECT_EQ(list[1], b);
}

TEST_F(PersonTest, EntryNotAddedBelongsToTheCaller) {
    auto p = MakePerson(9);
    std::unique_ptr<STRUCT_FORM_ITEM> entry(p->InsertForm(4, 50, false, 0, false));
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(p->HasForm(4));
    EXPECT_EQ(p->GetFormId(entry->form), 0);
    delete entry->form;
}

TEST_F(PersonTest, FormsAreMarkedCoupledAndGetTheDependantsRecord) {
    auto p = MakePerson(9);
    p->SetCoupledReturn(true);
    CTaxData_Form* t1 = p->GetForm(1, true);
    ASSERT_NE(t1, nullptr);
    EXPECT_TRUE(t1->isCoupledReturn());
    p->SetCoupledReturn(false);
    EXPECT_FALSE(t1->isCoupledReturn());
}

// ---- slips, notes, wizard data

TEST_F(PersonTest, SlipsByTypeAndId) {
    auto p = MakePerson(9);
    EXPECT_EQ(p->InsertSlip(12, p->NewId(), 0), nullptr);
    EXPECT_EQ(p->InsertSlip(19, p->NewId(), 0), nullptr);
    EXPECT_EQ(p->GetSlipCount(0), 0);

    CTaxData_Form* t4 = p->GetSlip(1, 5, true);
    ASSERT_NE(t4, nullptr);
    EXPECT_EQ(p->GetSlip(1, 5, true), t4);
    EXPECT_EQ(p->GetSlip(1, 6, false), nullptr);
    p->SetSlipShareId(t4, 3);
    EXPECT_EQ(p->GetSlipShareId(t4), 3);
    EXPECT_EQ(p->GetSlipId(t4), 5);

    CSlipData_T4 stranger;
    p->RemoveSlip(&stranger);
    EXPECT_EQ(p->GetSlipCount(1), 1);
    p->RemoveSlip(t4);
    EXPECT_EQ(p->GetSlipCount(1), 0);
}

TEST_F(PersonTest, NotesByIdAndRemoval) {
    auto p = MakePerson(9);
    CTaxData_Form* n = p->GetNote(4, true);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(p->GetNote(4, false), n);
    p->RemoveNote(nullptr);
    EXPECT_EQ(p->GetNoteCount(), 1);
    p->RemoveNote(n);
    EXPECT_EQ(p->GetNoteCount(), 0);
}

TEST_F(PersonTest, WizardDataPerType) {
    CIndividualTaxData2004 noModule(TRUE, &deps);
    EXPECT_EQ(noModule.CreateWizardData(6), nullptr);
    EXPECT_EQ(noModule.GetWizardDataCount(), 0);
    EXPECT_EQ(noModule.CreateWizardData(7), nullptr);

    auto p = MakePerson(9);
    ASSERT_NE(p->CreateWizardData(3), nullptr);
    ASSERT_NE(p->CreateWizardData(3), nullptr);
    EXPECT_EQ(p->GetWizardDataCount(), 2);
    CTaxData_Form* first = p->GetWizardData(3, true);
    EXPECT_EQ(p->GetWizardDataCount(), 2);
    ASSERT_NE(p->GetWizardData(6, true), nullptr);
    EXPECT_EQ(p->GetWizardData(3), first);
    EXPECT_EQ(p->GetWizardDataCount(), 3);
}

// ---- removal with the provincial pair

TEST_F(PersonTest, RemovingAFormWithPairTakesItsProvincialPair) {
    auto p = MakePerson(9);
    p->AddProvincialTuitionForm();
    p->GetForm(1, true);
    ASSERT_TRUE(p->HasForm(11));
    ASSERT_TRUE(p->HasForm(27));

    p->RemoveForm(p->GetForm(11), true);

    EXPECT_FALSE(p->HasForm(11));
    EXPECT_FALSE(p->HasForm(27));
    EXPECT_TRUE(p->HasForm(1));
}

TEST_F(PersonTest, RemovingWithoutPairLeavesTheEntryButNotADanglingObject) {
    auto p = MakePerson(9);
    p->AddProvincialTuitionForm();
    CTaxData_Form* sch11 = p->GetForm(11);
    p->RemoveForm(sch11, false);
    EXPECT_TRUE(p->HasForm(11));
    EXPECT_EQ(p->GetForm(11), nullptr);
    EXPECT_TRUE(p->HasForm(27));
    // The person is freed at the end of the test: nothing is deleted twice.
}

TEST_F(PersonTest, RemovingAFormAlreadyDroppedWithItsPairDoesNothing) {
    auto p = MakePerson(9);
    p->AddProvincialTuitionForm();
    CTaxData_Form* sch11 = p->GetForm(11);
    CTaxData_Form* tuition = p->GetForm(27);
    const int before = p->GetFormCount(0);

    p->RemoveForm(sch11, true);    // drops the pair too
    p->RemoveForm(tuition, true);  // already gone: must not be read
    p->RemoveForm(sch11, true);
    p->RemoveForm(nullptr, true);

    EXPECT_EQ(p->GetFormCount(0), before - 2);
}

TEST_F(PersonTest, PairFormDisposedByItsModuleIsNotDeletedAgain) {
    UseDisposingModules();
    auto p = MakePerson(9);
    p->AddProvincialTuitionForm();
    DisposingProvince::deletedByModule = 0;
    p->RemoveForm(p->GetForm(11), true);
    EXPECT_EQ(DisposingProvince::deletedByModule, 1);
    EXPECT_FALSE(p->HasForm(27));
}

TEST_F(PersonTest, ReplaceFormGivesAFreshObjectUnderANewId) {
    auto p = MakePerson(9);
    p->AddProvincialTuitionForm();
    const int oldId = p->GetFormId(p->GetForm(11));
    p->ReplaceForm(11);
    ASSERT_TRUE(p->HasForm(11));
    EXPECT_NE(p->GetFormId(p->GetForm(11)), oldId);
    EXPECT_FALSE(p->HasForm(27));  // the pair went with the old one
}

// ---- freeing

TEST_F(PersonTest, FreeAllDataEmptiesListsKeepsScalarsAndUnloadsModules) {
    auto p = MakePerson(9);
    p->SetPassword("secret");
    p->AddProvincialTuitionForm();
    p->GetForm(1, true);
    p->InsertSlip(1, p->NewId(), 0);
    p->InsertNote(p->NewId());
    p->GetWizardData(1, true);
    p->GetWizardData(6, true);
    const int counter = p->GetIdCounter();

    p->FreeAllData();

    EXPECT_EQ(p->GetFormCount(0), 0);
    EXPECT_EQ(p->GetSlipCount(0), 0);
    EXPECT_EQ(p->GetNoteCount(), 0);
    EXPECT_EQ(p->GetWizardDataCount(), 0);
    EXPECT_EQ(p->GetIdCounter(), counter);
    EXPECT_EQ(p->GetProvince(), 9);
    EXPECT_EQ(p->GetPassword(), "secret");
    std::set<int> loaded;
    EXPECT_EQ(p->GetProvsTaxMgr().GetLoadedProvinces(loaded), 0);
}

TEST_F(PersonTest, FreeAllDataLeavesModuleOwnedFormsToTheirModule) {
    UseDisposingModules();
    auto p = MakePerson(9);
    p->AddProvincialTuitionForm();
    p->AddProvincialTransferForm();
    p->FreeAllData();
    EXPECT_EQ(DisposingProvince::deletedByModule, 3);  // the 428, tuition and transfer forms
    EXPECT_EQ(p->GetFormCount(0), 0);
}

TEST_F(PersonTest, FreeAllDataOnAnEmptyPersonOnlyUnloadsModules) {
    auto p = MakePerson(9);
    p->FreeAllData();
    p->FreeAllData();
    std::set<int> loaded;
    EXPECT_EQ(p->GetProvsTaxMgr().GetLoadedProvinces(loaded), 0);
}

// ---- copy and comparison

class PersonCopyTest : public ModelTest {
protected:
    std::unique_ptr<CIndividualTaxData2004> MakeFilledPerson() {
        auto p = MakePerson(9);
        Fields(p->GetForm(1, true)).SetAmount(15000, 52000);
        p->AddProvincialTuitionForm();
        SetAny(p->InsertForm(12, p->NewId(), true, 0, true)->form, 12);
        SetAny(p->InsertForm(12, p->NewId(), true, 4, true)->form, 9);
        Fields(p->InsertSlip(1, p->NewId(), 2)->slip).SetAmount(14, 30000);
        Fields(p->InsertSlip(1, p->NewId(), 0)->slip).SetAmount(14, 15000);
        SetAny(p->InsertNote(p->NewId())->note, 1);
        p->GetWizardData(1, true);
        return p;
    }
};

TEST_F(PersonCopyTest, CopyComparesEqualAndKeepsIdsAndShareIds) {
    auto source = MakeFilledPerson();
    CIndividualTaxData2004 copy(TRUE, &deps);
    copy = *source;

    EXPECT_TRUE(copy == *source);
    EXPECT_FALSE(copy != *source);
    EXPECT_EQ(copy.GetWizardDataCount(), 0);
    EXPECT_EQ(copy.GetIdCounter(), source->GetIdCounter());
    EXPECT_EQ(copy.GetProvince(), 9);
    ASSERT_EQ(copy.Forms().size(), source->Forms().size());
    for (size_t i = 0; i < copy.Forms().size(); ++i) {
        EXPECT_EQ(copy.Forms()[i]->formType, source->Forms()[i]->formType);
        EXPECT_EQ(copy.Forms()[i]->id, source->Forms()[i]->id);
        EXPECT_EQ(copy.Forms()[i]->shareId, source->Forms()[i]->shareId);
        EXPECT_NE(copy.Forms()[i]->form, source->Forms()[i]->form);
    }
    EXPECT_EQ(copy.GetSlipShareId(copy.Slips()[0]->slip), 2);
}

TEST_F(PersonCopyTest, ComparisonSeesChangedAmountsMissingEntriesButNotProvince) {
    auto source = MakeFilledPerson();
    CIndividualTaxData2004 copy(TRUE, &deps);
    copy = *source;

    copy.SetProvinceValue(2);
    EXPECT_TRUE(copy == *source);

    FormItemRefs t776;
    copy.GetFormsOfType(12, t776);
    SetAny(t776[1]->form, 9.01);
    EXPECT_TRUE(copy != *source);
    SetAny(t776[1]->form, 9);
    EXPECT_TRUE(copy == *source);

    Fields(copy.Slips()[1]->slip).SetAmount(14, 15000.01);
    EXPECT_TRUE(copy != *source);
    Fields(copy.Slips()[1]->slip).SetAmount(14, 15000);

    copy.RemoveNote(copy.Notes()[0]->note);
    EXPECT_TRUE(copy != *source);
}

TEST_F(PersonCopyTest, MultipleFormsAreMatchedById) {
    auto source = MakeFilledPerson();
    CIndividualTaxData2004 copy(TRUE, &deps);
    copy = *source;
    FormItemRefs t776;
    copy.GetFormsOfType(12, t776);
    std::swap(t776[0]->id, t776[1]->id);  // same data, other ids
    EXPECT_TRUE(copy != *source);
}

TEST_F(PersonCopyTest, CopyOntoItselfKeepsEverything) {
    auto p = MakeFilledPerson();
    CIndividualTaxData2004& same = *p;
    const int forms = p->GetFormCount(0);
    *p = same;
    EXPECT_EQ(p->GetFormCount(0), forms);
    EXPECT_EQ(p->GetSlipCount(0), 2);
    EXPECT_EQ(p->GetNoteCount(), 1);
    EXPECT_EQ(p->GetWizardDataCount(), 1);
}

TEST_F(PersonCopyTest, CopyReplacesWhatTheTargetHeld) {
    auto source = MakeFilledPerson();
    auto target = MakePerson(2);
    target->GetForm(7, true);
    target->InsertSlip(8, target->NewId(), 0);
    *target = *source;
    EXPECT_FALSE(target->HasForm(7));
    EXPECT_EQ(target->GetSlipCount(8), 0);
    EXPECT_TRUE(*target == *source);
    std::set<int> loaded;
    target->GetProvsTaxMgr().GetLoadedProvinces(loaded);
    EXPECT_EQ(loaded, std::set<int>({9}));
}

// The document copies the return onto its earlier copy at every save: the
// copy must come out as a copy made afresh, whatever the target held in
// the same places, and must share nothing with its source.
TEST_F(PersonCopyTest, CopyOntoAnEarlierCopyIsACopyMadeAfresh) {
    for (bool disposingModules : {false, true}) {
        SCOPED_TRACE(disposingModules ? "modules dispose of their forms" : "the person deletes every form");
        if (disposingModules) UseDisposingModules();
        auto source = MakeFilledPerson();
        CIndividualTaxData2004 copy(TRUE, &deps);
        copy = *source;

        // The source changes: values, a form of another type in a place a
        // form held, a slip and a note fewer, a form more.
        Fields(source->GetForm(1)).SetAmount(15000, 61000);
        Fields(source->GetForm(1)).SetText(T1F::FirstName, "Noor");
        FormItemRefs t776;
        source->GetFormsOfType(12, t776);
        source->RemoveForm(t776[0]->form, true);
        source->GetForm(7, true);
        source->RemoveSlip(source->Slips()[0]->slip);
        source->RemoveNote(source->Notes()[0]->note);
        SetAny(source->InsertSlip(3, source->NewId(), 0)->slip, 77);
        copy.GetWizardData(2, true);

        copy = *source;
        CIndividualTaxData2004 fresh(TRUE, &deps);
        fresh = *source;

        EXPECT_TRUE(copy == *source);
        EXPECT_EQ(copy.GetWizardDataCount(), 0);
        EXPECT_EQ(FormTypes(copy), FormTypes(fresh));
        ASSERT_EQ(copy.Forms().size(), fresh.Forms().size());
        for (size_t i = 0; i < copy.Forms().size(); ++i) {
            EXPECT_EQ(copy.Forms()[i]->id, fresh.Forms()[i]->id);
            EXPECT_EQ(copy.Forms()[i]->shareId, fresh.Forms()[i]->shareId);
            EXPECT_EQ(copy.Forms()[i]->form->isCoupledReturn(), fresh.Forms()[i]->form->isCoupledReturn());
            EXPECT_FALSE(*copy.Forms()[i]->form != *fresh.Forms()[i]->form) << "form " << copy.Forms()[i]->formType;
        }
        ASSERT_EQ(copy.Slips().size(), 2u);
        EXPECT_EQ(copy.Slips()[1]->slipType, 3);
        EXPECT_EQ(GetAny(copy.Slips()[1]->slip), 77);
        EXPECT_EQ(copy.GetNoteCount(), 0);

        // Nothing is shared: a change of the copy leaves the source alone.
        Fields(copy.GetForm(1)).SetAmount(15000, 1);
        EXPECT_EQ(Fields(source->GetForm(1)).GetAmount(15000), 61000);
        EXPECT_TRUE(copy != *source);

        // The copy's provincial forms belong to its own modules: removing
        // them and freeing the copy leaves the source's untouched.
        const int tuition = TuitionFormOf(9);
        ASSERT_TRUE(copy.HasForm(tuition));
        copy.RemoveForm(copy.GetForm(tuition), true);
        copy.FreeAllData();
        EXPECT_TRUE(source->HasForm(tuition));
        EXPECT_NE(source->GetForm(tuition), nullptr);
        CMultiProvsTaxMgr::SetModuleLoader({});
    }
}

// ---- the index of forms by type

// Lookup by type answers from an index of the form list; after every kind
// of change of the list it must answer as a walk of the list would.
void ExpectLookupMatchesTheList(CIndividualTaxData2004& p, const char* after) {
    SCOPED_TRACE(after);
    std::map<int, std::vector<STRUCT_FORM_ITEM*>> byType;
    for (const auto& e : p.Forms()) byType[e->formType].push_back(e.get());
    for (int type = 0; type <= 260; ++type) {
        const auto it = byType.find(type);
        const size_t count = it == byType.end() ? 0 : it->second.size();
        EXPECT_EQ(p.HasForm(type), count > 0) << "type " << type;
        if (type != 0) {
            EXPECT_EQ(p.GetFormCount(type), static_cast<int>(count)) << "type " << type;
        }
        EXPECT_EQ(p.GetFormItem(type, false), count == 1 ? it->second[0] : nullptr) << "type " << type;
    }
}

TEST_F(PersonTest, LookupByTypeFollowsEveryChangeOfTheFormList) {
    auto p = MakePerson(9);
    ExpectLookupMatchesTheList(*p, "start");
    p->GetForm(1, true);
    p->GetForm(93, true);
    p->AddProvincialTuitionForm();
    p->InsertForm(12, p->NewId(), true, 0, true);
    p->InsertForm(12, p->NewId(), true, 0, true);
    {
        // An entry left out of the list is the caller's, with its form.
        std::unique_ptr<STRUCT_FORM_ITEM> outside(p->InsertForm(7, p->NewId(), false, 0, false));
        delete outside->form;
    }
    ExpectLookupMatchesTheList(*p, "forms added");

    FormItemRefs t776;
    p->GetFormsOfType(12, t776);
    p->RemoveForm(t776[0]->form, true);
    ExpectLookupMatchesTheList(*p, "one of two T776 removed");
    p->RemoveForm(p->GetForm(TuitionFormOf(9)), true);
    ExpectLookupMatchesTheList(*p, "provincial form removed");

    // The form-management list: the last T776 goes, a Schedule 7 comes.
    FormItemList keep, remove;
    for (const auto& e : p->Forms())
        (e->formType == 12 ? remove : keep).push_back(std::make_unique<STRUCT_FORM_ITEM>(*e));
    keep.push_back(std::make_unique<STRUCT_FORM_ITEM>(STRUCT_FORM_ITEM{7, 0, 0, nullptr}));
    p->ApplyManageFormsList(keep, remove);
    EXPECT_FALSE(p->HasForm(12));
    ExpectLookupMatchesTheList(*p, "form list managed");

    std::vector<BYTE> bytes;
    {
        CArchive ar(bytes, CArchive::store);
        ASSERT_GE(p->Serialize(1, ar), 0);
    }
    CIndividualTaxData2004 loaded(TRUE, &deps);
    {
        CArchive ar(bytes, CArchive::load);
        ASSERT_GE(loaded.Serialize(1, ar), 0);
    }
    ExpectLookupMatchesTheList(loaded, "loaded");

    CIndividualTaxData2004 copy(TRUE, &deps);
    copy = *p;
    ExpectLookupMatchesTheList(copy, "copied");
    copy = loaded;
    ExpectLookupMatchesTheList(copy, "copied again");
    copy.FreeAllData();
    ExpectLookupMatchesTheList(copy, "freed");
}

}  // namespace
