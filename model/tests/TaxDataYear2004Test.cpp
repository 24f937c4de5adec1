// The coupled return: the couple layer of the return file, copy and
// comparison, the password, and the modified test's blind spots.

#include <cstdio>
#include <fstream>
#include <iterator>

#include "model/TaxDataYear2004.h"
#include "model/tests/CoupleTestSupport.h"
#include "platform/control/AtomicFile.h"

namespace {

class TaxDataYear2004Test : public CoupleTest {};

TEST_F(TaxDataYear2004Test, SingleReturnRoundTripKeepsAnEmptySpouseBlockAndClearsCoupledFlags) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, PROV_ON);
    DependantRecord::SetName(ret.Dependants().GetAt(0)->firstName, "Ann");
    ret.Taxpayer().SetCoupledReturn(true);  // a stale flag: the file layer sets it from the test

    CTaxDataYear2004 loaded;
    ASSERT_EQ(RoundTrip(ret, loaded), 0);
    EXPECT_EQ(loaded.Taxpayer().GetProvince(), PROV_ON);
    EXPECT_EQ(loaded.Spouse().GetProvince(), 0);
    EXPECT_EQ(loaded.Spouse().GetFormCount(0), 0);
    EXPECT_FALSE(loaded.IsCoupled());
    EXPECT_EQ(loaded.Dependants().m_count, 12);
    EXPECT_STREQ(loaded.Dependants().GetAt(0)->firstName, "Ann");
    EXPECT_FALSE(loaded.Taxpayer().IsCoupledReturn());
    for (const auto& e : loaded.Taxpayer().Forms()) EXPECT_FALSE(e->form->isCoupledReturn()) << e->formType;
    EXPECT_TRUE(loaded == ret);
}

TEST_F(TaxDataYear2004Test, CoupledRoundTripSetsTheCoupledFlagOnEveryFormOfBothPersons) {
    CTaxDataYear2004 ret;
    StartCouple(ret, PROV_BC);
    ret.Spouse().GetForm(kT778, true);

    CTaxDataYear2004 loaded;
    ASSERT_EQ(RoundTrip(ret, loaded), 0);
    ASSERT_TRUE(loaded.IsCoupled());
    for (CIndividualTaxData2004* p : {&loaded.Taxpayer(), &loaded.Spouse()}) {
        EXPECT_TRUE(p->IsCoupledReturn());
        ASSERT_GT(p->GetFormCount(0), 0);
        for (const auto& e : p->Forms()) EXPECT_TRUE(e->form->isCoupledReturn()) << e->formType;
    }
    EXPECT_TRUE(loaded.Spouse().HasForm(kT778));
    EXPECT_TRUE(loaded == ret);
}

TEST_F(TaxDataYear2004Test, AnOlderRecordOfFewerSlotsIsWidenedToTwelveKeepingItsDependants) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, PROV_AB);
    ret.Dependants().AllocData(3);
    DependantRecord::SetName(ret.Dependants().GetAt(2)->lastName, "Third");

    CTaxDataYear2004 loaded;
    ASSERT_EQ(RoundTrip(ret, loaded), 0);
    ASSERT_EQ(loaded.Dependants().m_count, 12);
    EXPECT_STREQ(loaded.Dependants().GetAt(2)->lastName, "Third");
    EXPECT_STREQ(loaded.Dependants().GetAt(11)->lastName, "");
}

TEST_F(TaxDataYear2004Test, AReturnWithoutProvinceIsRefusedBeforeAnythingIsWritten) {
    CTaxDataYear2004 ret;
    ret.Taxpayer().GetForm(1, true);
    std::vector<BYTE> bytes;
    CArchive ar(bytes, CArchive::store);
    EXPECT_EQ(ret.Serialize(0, ar), -1);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(prompts, std::vector<UINT>{IDS_NOT_A_RETURN_FILE});
}

TEST_F(TaxDataYear2004Test, ASaveThatCannotBeStoredLeavesThePreviousFileAsItWas) {
    const std::string path = ::testing::TempDir() + "/couple_save_test.r19";
    CTaxDataYear2004 good;
    StartTaxpayer(good, PROV_ON);
    CString error;
    ASSERT_TRUE(good.SaveToFile(path.c_str(), 0, &error)) << error.ToUtf8();
    const std::string before = ReadWhole(path);
    ASSERT_FALSE(before.empty());

    CTaxDataYear2004 noProvince;
    noProvince.Taxpayer().GetForm(1, true);
    EXPECT_FALSE(noProvince.SaveToFile(path.c_str(), 0, &error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_EQ(ReadWhole(path), before);
    std::remove(path.c_str());
}

TEST_F(TaxDataYear2004Test, AFileWhoseTaxpayerHasNoProvinceIsRefusedOnLoad) {
    CIndividualTaxData2004 person(TRUE, &deps);
    person.GetForm(1, true);
    std::vector<BYTE> bytes;
    {
        CArchive ar(bytes, CArchive::store);
        ASSERT_GE(person.Serialize(0, ar), 0);
    }
    CTaxDataYear2004 loaded;
    CArchive in(bytes, CArchive::load);
    EXPECT_EQ(loaded.Serialize(0, in), -1);
    EXPECT_EQ(prompts, std::vector<UINT>{IDS_NOT_A_RETURN_FILE});
}

TEST_F(TaxDataYear2004Test, CoupledTestNeedsBothT1sAndTheSpousesProvince) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, PROV_ON);
    EXPECT_FALSE(ret.IsCoupled());
    ret.Spouse().GetForm(1, true);
    EXPECT_FALSE(ret.IsCoupled()) << "a spouse with a T1 but no province";
    ret.Spouse().SetProvince(0, PROV_ON);
    EXPECT_TRUE(ret.IsCoupled());
}

TEST_F(TaxDataYear2004Test, AResetReturnKeepsNothingOfTheClosedOne) {
    CTaxDataYear2004 ret;
    StartCouple(ret, PROV_ON);
    ret.SetPassword("secret");
    ret.SetSpouseCurrent(true);
    ret.FreeAllData();
    CTaxDataYear2004 fresh;
    EXPECT_TRUE(ret == fresh);
    EXPECT_FALSE(ret.IsSpouseCurrent());
    EXPECT_EQ(ret.Spouse().GetProvince(), 0);
    EXPECT_TRUE(ret.Taxpayer().GetPassword().IsEmpty()) << "a new return must not inherit the closed one's password";
    EXPECT_EQ(ret.Dependants().m_count, 0);
}

// ---- copy and comparison

TEST_F(TaxDataYear2004Test, ADependantOnlyDifferenceIsSeenByEqualityButNotByTheSaveQuestions) {
    CTaxDataYear2004 a, b;
    StartTaxpayer(a, PROV_ON);
    b = a;
    ASSERT_TRUE(a == b);
    DependantRecord::SetName(b.Dependants().GetAt(0)->firstName, "Zed");
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a != b);
}

TEST_F(TaxDataYear2004Test, CopyKeepsTheTargetsCurrentPerson) {
    CTaxDataYear2004 a, b;
    StartCouple(a, PROV_ON);
    b.SetSpouseCurrent(true);
    b = a;
    EXPECT_TRUE(b.IsSpouseCurrent());
    EXPECT_FALSE(a.IsSpouseCurrent());
}

// Changes the person comparison cannot see must still make the return
// modified, or closing would not ask to save them.
TEST_F(TaxDataYear2004Test, ProvincePasswordAndShareChangesMakeTheReturnModified) {
    struct Case {
        const char* name;
        std::function<void(CTaxDataYear2004&)> change;
    };
    const std::vector<Case> cases = {
        {"province change", [](CTaxDataYear2004& r) { r.ChangeProvince(PROV_ON, PROV_MB, false); }},
        {"new password", [](CTaxDataYear2004& r) { r.SetPassword("secret"); }},
        {"share", [](CTaxDataYear2004& r) { r.ShareForm(r.Taxpayer().GetForm(kT778), 0); }},
    };
    for (const Case& c : cases) {
        CTaxDataYear2004 live, saved;
        StartCouple(live, PROV_ON);
        live.Taxpayer().GetForm(kT778, true);
        saved = live;
        ASSERT_TRUE(live == saved) << c.name;
        c.change(live);
        EXPECT_FALSE(live == saved) << c.name;
        saved = live;
        EXPECT_TRUE(live == saved) << c.name << ": the copy taken after a save";
    }
}

TEST_F(TaxDataYear2004Test, UnshareMakesTheReturnModified) {
    CTaxDataYear2004 live, saved;
    StartCouple(live, PROV_ON);
    CTaxData_Form* t778 = live.Taxpayer().GetForm(kT778, true);
    live.ShareForm(t778, 0);
    saved = live;
    live.UnshareForm(t778);
    EXPECT_FALSE(live == saved);
}

// ---- password

TEST_F(TaxDataYear2004Test, PasswordIsCheckedWithoutRegardToCaseAndAskedOnlyWhenNotRemembered) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, PROV_ON);
    SetRememberedReturnPassword("");
    EXPECT_FALSE(ret.NeedsPassword()) << "no password set";
    ret.SetPassword("Open Sesame");
    EXPECT_TRUE(ret.NeedsPassword());
    EXPECT_TRUE(ret.CheckPassword("open sesame"));
    EXPECT_FALSE(ret.CheckPassword("open sesam"));
    SetRememberedReturnPassword("OPEN SESAME");
    EXPECT_FALSE(ret.NeedsPassword()) << "remembered, differing in case only";
    SetRememberedReturnPassword("");
}

TEST_F(TaxDataYear2004Test, APasswordIsKeptAsTheFileKeepsIt) {
    CTaxDataYear2004 ret, loaded;
    StartTaxpayer(ret, PROV_ON);
    ret.SetPassword("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(ret.Taxpayer().GetPassword().GetLength(), kReturnPasswordMaxLength);
    ASSERT_EQ(SealedRoundTrip(ret, loaded, "abcdefghijklmnopqrs"), 0);
}

}  // namespace
