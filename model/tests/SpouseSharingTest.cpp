// Sharing forms and slips between spouses: links both ways, copies, the
// twin sync, and links that no longer point both ways.

#include "model/tests/CoupleTestSupport.h"

namespace {

class SpouseSharingTest : public CoupleTest {
protected:
    void SetUp() override {
        CoupleTest::SetUp();
        StartCouple(ret, PROV_ON);
    }
    STRUCT_FORM_ITEM* EntryOf(CIndividualTaxData2004& p, const CTaxData_Form* f) {
        for (const auto& e : p.Forms())
            if (e->form == f) return e.get();
        return nullptr;
    }
    STRUCT_SLIP_ITEM* SlipEntryOf(CIndividualTaxData2004& p, const CTaxData_Form* s) {
        for (const auto& e : p.Slips())
            if (e->slip == s) return e.get();
        return nullptr;
    }
    CTaxData_Form* NewRental(CIndividualTaxData2004& p, double rents) {
        STRUCT_FORM_ITEM* e = p.InsertForm(kT776, p.NewId(), true, 0, true);
        Fields(e->form).SetAmount(kT776GrossRents, rents);
        return e->form;
    }
    CTaxDataYear2004 ret;
};

TEST_F(SpouseSharingTest, SharingARentalWithoutSpouseIdCreatesALinkedCopy) {
    CTaxData_Form* rental = NewRental(ret.Taxpayer(), 1200);
    ret.ShareForm(rental, 0);
    FormItemRefs theirs;
    ret.GetSpouseFormsOfType(kT776, theirs);
    ASSERT_EQ(theirs.size(), 1u);
    STRUCT_FORM_ITEM* mine = EntryOf(ret.Taxpayer(), rental);
    EXPECT_EQ(mine->shareId, theirs[0]->id);
    EXPECT_EQ(theirs[0]->shareId, mine->id);
    EXPECT_EQ(Fields(theirs[0]->form).GetAmount(kT776GrossRents), 1200);
    EXPECT_TRUE(ret.IsFormShared(rental));
}

TEST_F(SpouseSharingTest, SharingWithAnExistingSpouseStatementLinksWithoutCopying) {
    CTaxData_Form* rental = NewRental(ret.Taxpayer(), 1200);
    CTaxData_Form* theirs = NewRental(ret.Spouse(), 50);
    const int theirId = EntryOf(ret.Spouse(), theirs)->id;
    ret.ShareForm(rental, theirId);
    EXPECT_EQ(ret.Spouse().GetFormCount(kT776), 1);
    EXPECT_EQ(EntryOf(ret.Taxpayer(), rental)->shareId, theirId);
    EXPECT_EQ(EntryOf(ret.Spouse(), theirs)->shareId, EntryOf(ret.Taxpayer(), rental)->id);
    EXPECT_EQ(Fields(theirs).GetAmount(kT776GrossRents), 50);

    ret.ShareForm(rental, 9999);  // no such spouse statement: the link stays as it was
    EXPECT_EQ(EntryOf(ret.Taxpayer(), rental)->shareId, theirId);
}

TEST_F(SpouseSharingTest, SharingASingleInstanceFormCreatesTheSpousesForm) {
    CTaxData_Form* t778 = ret.Taxpayer().GetForm(kT778, true);
    ASSERT_FALSE(ret.Spouse().HasForm(kT778));
    ret.ShareForm(t778, 0);
    STRUCT_FORM_ITEM* twin = ret.Spouse().GetFormItem(kT778);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->shareId, EntryOf(ret.Taxpayer(), t778)->id);
    EXPECT_EQ(EntryOf(ret.Taxpayer(), t778)->shareId, twin->id);
}

TEST_F(SpouseSharingTest, RefusedTypesAreNotShared) {
    CTaxData_Form* s9 = ret.Taxpayer().GetForm(9, true);  // Schedule 9: one's own donations
    ret.ShareForm(s9, 0);
    EXPECT_EQ(EntryOf(ret.Taxpayer(), s9)->shareId, 0);
    EXPECT_FALSE(ret.Spouse().HasForm(9));
}

TEST_F(SpouseSharingTest, AShareOnASingleReturnIsNotReportedAsShared) {
    CTaxData_Form* rental = NewRental(ret.Taxpayer(), 1);
    ret.ShareForm(rental, 0);
    ret.Spouse().SetProvinceValue(0);  // the spouse's return is no longer there
    EXPECT_FALSE(ret.IsFormShared(rental));
}

TEST_F(SpouseSharingTest, SharingASlipCopiesItAndUnsharingClearsBothSides) {
    STRUCT_SLIP_ITEM* t5 = ret.Taxpayer().InsertSlip(kSlipT5, ret.Taxpayer().NewId(), 0);
    SetAny(t5->slip, 77);
    ret.ShareSlip(t5->slip, 0);
    SlipItemRefs theirs;
    ret.GetSpouseSlipsOfType(kSlipT5, theirs);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(GetAny(theirs[0]->slip), 77);
    EXPECT_EQ(theirs[0]->shareId, t5->id);
    EXPECT_TRUE(ret.IsSlipShared(t5->slip));

    ret.UnshareSlip(t5->slip);
    EXPECT_EQ(t5->shareId, 0);
    EXPECT_EQ(theirs[0]->shareId, 0);
}

// Links that do not point both ways: a later link of the twin, a partner
// that is gone. None of them may be followed or broken from the wrong end.
TEST_F(SpouseSharingTest, StaleLinksAreNeitherFollowedNorClearedFromTheWrongEnd) {
    CTaxData_Form* a = NewRental(ret.Taxpayer(), 100);
    CTaxData_Form* c = NewRental(ret.Taxpayer(), 300);
    CTaxData_Form* b = NewRental(ret.Spouse(), 200);
    const int idB = EntryOf(ret.Spouse(), b)->id;
    ret.ShareForm(a, idB);
    ret.ShareForm(c, idB);  // b now belongs to c; a's link ended with it
    EXPECT_EQ(EntryOf(ret.Taxpayer(), a)->shareId, 0);
    EXPECT_EQ(EntryOf(ret.Spouse(), b)->shareId, EntryOf(ret.Taxpayer(), c)->id);

    // A one-sided link as an older file may hold it.
    EntryOf(ret.Taxpayer(), a)->shareId = idB;
    ret.UnshareForm(a);
    EXPECT_EQ(EntryOf(ret.Spouse(), b)->shareId, EntryOf(ret.Taxpayer(), c)->id) << "c's link survives";

    EntryOf(ret.Taxpayer(), a)->shareId = idB;
    Fields(a).SetAmount(kT776GrossRents, 999);
    ret.SyncSharedTwin(a);
    EXPECT_EQ(Fields(b).GetAmount(kT776GrossRents), 200) << "b is not a's twin";

    Fields(c).SetAmount(kT776GrossRents, 333);
    ret.SyncSharedTwin(c);
    EXPECT_EQ(Fields(b).GetAmount(kT776GrossRents), 333);

    ret.RepairShareLinks();
    EXPECT_EQ(EntryOf(ret.Taxpayer(), a)->shareId, 0);
    EXPECT_EQ(EntryOf(ret.Taxpayer(), c)->shareId, idB);
}

TEST_F(SpouseSharingTest, OneSidedLinksInAFileAreClearedOnLoad) {
    CTaxData_Form* a = NewRental(ret.Taxpayer(), 100);
    EntryOf(ret.Taxpayer(), a)->shareId = 4242;
    CTaxDataYear2004 loaded;
    ASSERT_EQ(RoundTrip(ret, loaded), 0);
    FormItemRefs rentals;
    loaded.Taxpayer().GetFormsOfType(kT776, rentals);
    ASSERT_EQ(rentals.size(), 1u);
    EXPECT_EQ(rentals[0]->shareId, 0);
}

TEST_F(SpouseSharingTest, BulkRemovalOfASharedFormEndsTheTwinsLink) {
    CTaxData_Form* rental = NewRental(ret.Taxpayer(), 1);
    ret.ShareForm(rental, 0);
    FormItemRefs theirs;
    ret.GetSpouseFormsOfType(kT776, theirs);
    ASSERT_EQ(theirs.size(), 1u);

    RecordingRecalculator recalc;
    FormItemList keep, remove;
    for (const auto& e : ret.Taxpayer().Forms())
        (e->form == rental ? remove : keep).push_back(std::make_unique<STRUCT_FORM_ITEM>(*e));
    ret.ApplyManageFormsList(keep, remove);
    EXPECT_EQ(ret.Taxpayer().GetFormCount(kT776), 0);
    EXPECT_EQ(theirs[0]->shareId, 0);
    ASSERT_EQ(recalc.calls.size(), 1u);
    EXPECT_EQ(recalc.calls[0].first, -1);
    EXPECT_EQ(recalc.calls[0].changed, nullptr);
}

TEST_F(SpouseSharingTest, BulkAddingAPensionSplitElectionAddsOneToTheSpouseOnlyOnACoupledReturn) {
    for (bool coupled : {true, false}) {
        CTaxDataYear2004 r;
        if (coupled)
            StartCouple(r, PROV_ON);
        else
            StartTaxpayer(r, PROV_ON);
        RecordingRecalculator recalc;
        FormItemList keep, remove;
        for (const auto& e : r.Taxpayer().Forms()) keep.push_back(std::make_unique<STRUCT_FORM_ITEM>(*e));
        keep.push_back(std::make_unique<STRUCT_FORM_ITEM>(STRUCT_FORM_ITEM{kT1032, r.Taxpayer().NewId(), 0, nullptr}));
        r.ApplyManageFormsList(keep, remove);
        EXPECT_TRUE(r.Taxpayer().HasForm(kT1032)) << coupled;
        EXPECT_EQ(r.Spouse().HasForm(kT1032), coupled);
        EXPECT_EQ(recalc.calls.size(), 1u) << "recalculated on single and coupled returns alike";
    }
}

}  // namespace
