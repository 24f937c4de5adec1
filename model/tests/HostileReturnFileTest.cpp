// Return files found by fuzzing the loader (data/*.r19): each was accepted,
// saved, and then made the user's file unopenable or the return unequal to
// itself. The loader now refuses them with a message, or reads them so
// that what is saved opens again into the same return.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "model/tests/CoupleTestSupport.h"

namespace {

class HostileReturnFileTest : public CoupleTest {
protected:
    static std::vector<BYTE> Fixture(const char* name) {
        const std::string s = ReadWhole(std::string(PW_TEST_DATA_DIR) + "/" + name);
        EXPECT_FALSE(s.empty()) << name;
        return std::vector<BYTE>(s.begin(), s.end());
    }
    // Loads; the couple layer's result, or -100 for an archive error
    // (its text in `why`).
    static int Load(CTaxDataYear2004& ret, std::vector<BYTE> bytes, std::string* why = nullptr) {
        try {
            CArchive in(bytes, CArchive::load);
            return ret.Serialize(kStartedReturnFlags, in);
        } catch (const CArchiveException& e) {
            if (why) *why = e.what();
            return -100;
        }
    }
    static std::vector<BYTE> Store(CTaxDataYear2004& ret) {
        std::vector<BYTE> bytes;
        CArchive out(bytes, CArchive::store);
        EXPECT_EQ(ret.Serialize(kStartedReturnFlags, out), 0);
        return bytes;
    }
    // Load, save, load, save: the second load equals the first and the two
    // saves are the same bytes.
    static void ExpectSettledRoundTrip(CTaxDataYear2004& first) {
        std::vector<BYTE> once = Store(first);
        CTaxDataYear2004 second;
        ASSERT_EQ(Load(second, once), 0);
        EXPECT_TRUE(second == first);
        EXPECT_EQ(Store(second), once);
    }
    // Every entry's id is at least 1 and names it alone among its type.
    static void ExpectIdsUnique(const CIndividualTaxData2004& p) {
        std::set<std::tuple<int, int, int>> seen;
        for (const auto& e : p.Forms()) {
            EXPECT_GE(e->id, 1);
            EXPECT_TRUE(seen.insert({0, e->formType, e->id}).second) << "form " << e->formType << " id " << e->id;
        }
        for (const auto& e : p.Slips()) {
            EXPECT_GE(e->id, 1);
            EXPECT_TRUE(seen.insert({1, e->slipType, e->id}).second) << "slip " << e->slipType << " id " << e->id;
        }
        for (const auto& e : p.Notes()) {
            EXPECT_GE(e->id, 1);
            EXPECT_TRUE(seen.insert({2, 0, e->id}).second) << "note id " << e->id;
        }
        EXPECT_LE(p.GetIdCounter(), kIdRoomLimit);
    }
};

// Ids and counters at the limit load; the entries are numbered anew so the
// counter has room, and what is saved opens again.
TEST_F(HostileReturnFileTest, IdsAtTheLimitLoadRenumberedAndSaveAFileThatOpens) {
    for (const char* name : {"id_limit_note.r19", "id_limit_counter.r19", "fuzzer_found_id_limit.r19"}) {
        SCOPED_TRACE(name);
        CTaxDataYear2004 ret;
        ASSERT_EQ(Load(ret, Fixture(name)), 0);
        ExpectIdsUnique(ret.Taxpayer());
        ExpectIdsUnique(ret.Spouse());
        ExpectSettledRoundTrip(ret);
        // New entries get ids the loader accepts.
        const int id = ret.Taxpayer().NewId();
        EXPECT_GT(id, 0);
        EXPECT_LT(id, kIdRoomLimit);
    }
}

// Repeated ids are renumbered: the return equals its copy (the document no
// longer counts as modified at once), every entry is reachable by id, and
// the same holds after last year's import.
TEST_F(HostileReturnFileTest, RepeatedIdsAreRenumberedAlsoThroughLastYearsImport) {
    for (const char* name : {"duplicate_note_id.r19", "fuzzer_found_duplicate_slip_ids.r19"}) {
        SCOPED_TRACE(name);
        CTaxDataYear2004 ret;
        ASSERT_EQ(Load(ret, Fixture(name)), 0);
        EXPECT_FALSE(ret.Taxpayer().RenumberedEntries().empty() && ret.Spouse().RenumberedEntries().empty());
        ExpectIdsUnique(ret.Taxpayer());
        ExpectIdsUnique(ret.Spouse());
        CTaxDataYear2004 copy;
        copy = ret;
        EXPECT_TRUE(copy == ret);
        for (const auto& e : ret.Taxpayer().Notes()) EXPECT_EQ(ret.Taxpayer().GetNote(e->id), e->note);
        for (const auto& e : ret.Taxpayer().Slips()) EXPECT_EQ(ret.Taxpayer().GetSlip(e->slipType, e->id), e->slip);
        ExpectSettledRoundTrip(ret);

        CTaxDataYear2004 imported;
        ASSERT_EQ(Load(imported, Fixture(name)), 0);
        LastYearImportOptions options{};
        options.keepNotes = options.keepAllFormsAndSlips = true;
        imported.ImportLastYearReturn(options);
        ExpectIdsUnique(imported.Taxpayer());
        CTaxDataYear2004 importedCopy;
        importedCopy = imported;
        EXPECT_TRUE(importedCopy == imported);
    }
}

// A null date that carried a DATE value is one value: load, save, load
// gives the same return.
TEST_F(HostileReturnFileTest, NullDatesWithAValueReadAsThePlainNullDate) {
    for (const char* name : {"null_date_with_value.r19", "fuzzer_found_null_date.r19"}) {
        SCOPED_TRACE(name);
        CTaxDataYear2004 ret;
        ASSERT_EQ(Load(ret, Fixture(name)), 0);
        ExpectSettledRoundTrip(ret);
    }
}

// Amounts near 1e308 are refused on load with a reason naming the form and
// the field, before they can add up to infinity.
TEST_F(HostileReturnFileTest, HugeAmountsAreRefusedNamingTheFormAndField) {
    CTaxDataYear2004 ret;
    std::string why;
    EXPECT_EQ(Load(ret, Fixture("huge_amounts_overflow.r19"), &why), -100);
    EXPECT_NE(why.find("out of range"), std::string::npos) << why;
    EXPECT_NE(why.find("type"), std::string::npos) << why;
}

}  // namespace
