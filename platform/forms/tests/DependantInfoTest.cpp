// The couple's dependants record: slots, counts by age band, storage.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/forms/DependantInfo.h"

namespace {

void Put(_DependantInfoStruct& d, int slot, const char* first, int birthYear, int relationship, int infirm) {
    DependantRecord* r = d.GetAt(slot);
    ASSERT_NE(r, nullptr);
    DependantRecord::SetName(r->firstName, first);
    r->birthDate = COleDateTime(birthYear, 6, 15, 0, 0, 0);
    r->relationship = relationship;
    r->infirm = infirm;
}

// The record as stored, and a record loaded from stored bytes.
std::vector<BYTE> Stored(_DependantInfoStruct& d) {
    std::vector<BYTE> bytes;
    CArchive out(bytes, CArchive::store);
    d.serilize(66048, out);
    return bytes;
}
_DependantInfoStruct Loaded(const std::vector<BYTE>& bytes) {
    _DependantInfoStruct loaded;
    CArchive in(bytes.data(), bytes.size());
    loaded.serilize(66048, in);
    return loaded;
}

class Dependants : public ::testing::Test {
protected:
    void SetUp() override {
        deps.AllocData(12);
        Put(deps, 0, "Ann", 2015, DEPREL_DAUGHTER, DEPINFIRM_NO);  // 4
        Put(deps, 1, "Ben", 2013, DEPREL_SON, DEPINFIRM_YES);      // 6
        Put(deps, 2, "Cal", 2002, DEPREL_SON, DEPINFIRM_NO);       // 17
        Put(deps, 3, "Dot", 2001, DEPREL_DAUGHTER, DEPINFIRM_YES); // 18
        Put(deps, 4, "Eve", 1940, DEPREL_PARENT, DEPINFIRM_NO);    // 79
        Put(deps, 5, "Fay", 1990, DEPREL_SIBLING, DEPINFIRM_YES);  // 29
    }
    _DependantInfoStruct deps;
};

TEST_F(Dependants, AllocGivesEmptySlotsWithinTwelve) {
    _DependantInfoStruct d;
    d.AllocData(12);
    EXPECT_EQ(d.m_count, 12);
    EXPECT_EQ(d.GetDepNumberBetweenAges(0, 200), 0);
    EXPECT_EQ(d.GetAt(12), nullptr);
    d.AllocData(40);
    EXPECT_EQ(d.m_count, 12);
    d.FreeData();
    EXPECT_EQ(d.m_count, 0);
    EXPECT_EQ(d.GetAt(0), nullptr);
}

TEST_F(Dependants, CountsByAgeBand) {
    EXPECT_EQ(deps.GetDepChildrenNumberBetweenAges(0, 5), 1);
    EXPECT_EQ(deps.GetDepChildrenNumberBetweenAges(6, 17), 2);
    EXPECT_EQ(deps.GetDepChildrenNumberBetweenAges(0, 18), 4);
    EXPECT_EQ(deps.GetDepChildrenNumberBetweenAges_Infirm(0, 17), 1);
    EXPECT_EQ(deps.GetDepNumberBetweenAges(0, 6), 2);
    EXPECT_EQ(deps.GetDepNumberBetweenAges(0, 18), 4);
    EXPECT_EQ(deps.GetInfirmDependantsNumberNotUnderAge(18), 2);
    EXPECT_EQ(deps.GetInfirmDependantsNumberNotUnderAge(-1), 3);
    EXPECT_EQ(deps.GetInfirmDependentNumberUnderAge18(), 1);
    EXPECT_EQ(deps.GetDepChildrenNumberForLine305(), 3);
    EXPECT_EQ(deps.GetDepOtherThanChildrenNumberForLine305(), 2);
}

TEST_F(Dependants, NamesAreCutTo79Characters) {
    DependantRecord r;
    DependantRecord::SetName(r.firstName, CString(std::string(200, 'x')));
    EXPECT_EQ(std::string(r.firstName).size(), 79u);
}

TEST_F(Dependants, StoreLoadCopyCompare) {
    deps.GetAt(0)->text1 = "12 Main St";
    deps.GetAt(0)->wholeNumber = 12;
    const std::vector<BYTE> bytes = Stored(deps);
    EXPECT_TRUE(Loaded(bytes) == deps);

    _DependantInfoStruct copy;
    copy = deps;
    EXPECT_TRUE(copy == deps);
    copy.GetAt(5)->netIncome = 1.0;
    EXPECT_FALSE(copy == deps);

    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        _DependantInfoStruct target;
        target.AllocData(2);
        CArchive part(bytes.data(), cut);
        EXPECT_THROW(target.serilize(66048, part), CArchiveException) << cut;
        EXPECT_EQ(target.m_count, 2);
    }
}

// Two records are the same only when every answer is: a change to any one
// of them makes the records differ, while what lies after a name's
// terminating zero is no part of the name.
TEST_F(Dependants, RecordsCompareEveryAnswerAndNamesToTheirEnd) {
    const DependantRecord base = *deps.GetAt(1);
    struct Edit {
        const char* what;
        void (*apply)(DependantRecord&);
    };
    const Edit edits[] = {
        {"first name", [](DependantRecord& r) { DependantRecord::SetName(r.firstName, "Bea"); }},
        {"first name longer", [](DependantRecord& r) { DependantRecord::SetName(r.firstName, "Benjamin"); }},
        {"last name", [](DependantRecord& r) { DependantRecord::SetName(r.lastName, "Roy"); }},
        {"birth date", [](DependantRecord& r) { r.birthDate = COleDateTime(2013, 6, 16, 0, 0, 0); }},
        {"relationship", [](DependantRecord& r) { r.relationship = DEPREL_DAUGHTER; }},
        {"net income", [](DependantRecord& r) { r.netIncome = 0.01; }},
        {"infirm", [](DependantRecord& r) { r.infirm = DEPINFIRM_NO; }},
        {"text 1", [](DependantRecord& r) { r.text1 = "x"; }},
        {"text 2", [](DependantRecord& r) { r.text2 = "x"; }},
        {"whole number", [](DependantRecord& r) { r.wholeNumber = 1; }},
        {"disability", [](DependantRecord& r) { r.disability = DEPDISABILITY_SPOUSE_CLAIMS; }},
        {"care expenses", [](DependantRecord& r) { r.careExpenses = 5; }},
    };
    for (const Edit& e : edits) {
        DependantRecord changed = base;
        e.apply(changed);
        EXPECT_FALSE(changed == base) << e.what;
        EXPECT_FALSE(base == changed) << e.what;
    }

    DependantRecord tail = base;
    tail.firstName[10] = 'z';  // after "Ben" and its zero
    EXPECT_TRUE(tail == base);
    DependantRecord full = base, fullToo = base;
    std::fill(std::begin(full.lastName), std::end(full.lastName), 'q');
    std::fill(std::begin(fullToo.lastName), std::end(fullToo.lastName), 'q');
    EXPECT_TRUE(full == fullToo);  // no terminating zero: all 80 characters count
    fullToo.lastName[79] = 'r';
    EXPECT_FALSE(full == fullToo);
}

// The disability answers are kept; a record written before they existed
// (no block after the slots) reads as "not eligible", and a block of a
// later kind is skipped.
TEST_F(Dependants, DisabilityAnswersAreKeptAndOlderRecordsReadAsNotEligible) {
    deps.GetAt(1)->disability = DEPDISABILITY_TAXPAYER_CLAIMS;
    deps.GetAt(1)->careExpenses = 3000;
    deps.GetAt(5)->disability = DEPDISABILITY_SPOUSE_CLAIMS;
    const std::vector<BYTE> bytes = Stored(deps);
    {
        const _DependantInfoStruct loaded = Loaded(bytes);
        EXPECT_TRUE(loaded == deps);
        EXPECT_EQ(loaded.GetAt(1)->disability, DEPDISABILITY_TAXPAYER_CLAIMS);
        EXPECT_DOUBLE_EQ(loaded.GetAt(1)->careExpenses, 3000);
        EXPECT_EQ(loaded.GetAt(5)->disability, DEPDISABILITY_SPOUSE_CLAIMS);
    }
    // The record framed again with its block taken off, then with a block of
    // an unknown kind (tag 99, four bytes) in its place, then with stray bytes.
    const size_t block = 8 + 12 * (4 + 8);
    std::vector<BYTE> body(bytes.begin() + 4, bytes.end() - static_cast<std::ptrdiff_t>(block));
    auto framed = [](const std::vector<BYTE>& b) {
        std::vector<BYTE> record;
        CArchive ar(record, CArchive::store);
        ar << static_cast<LONG>(b.size());
        record.insert(record.end(), b.begin(), b.end());
        return record;
    };
    auto followedBy = [&body](std::initializer_list<LONG> values) {
        std::vector<BYTE> b = body;
        for (LONG v : values) {
            std::vector<BYTE> part;
            CArchive ar(part, CArchive::store);
            ar << v;
            b.insert(b.end(), part.begin(), part.end());
        }
        return b;
    };
    // Also bytes that make no block (a length past the record): left unread.
    for (const std::vector<BYTE>& b : {body, followedBy({99, 4, 7}), followedBy({1, 9999})}) {
        const _DependantInfoStruct loaded = Loaded(framed(b));
        EXPECT_EQ(std::string(loaded.GetAt(1)->firstName), "Ben");
        for (int slot = 0; slot < 12; ++slot) {
            EXPECT_EQ(loaded.GetAt(slot)->disability, DEPDISABILITY_NOT_ELIGIBLE) << slot;
            EXPECT_EQ(loaded.GetAt(slot)->careExpenses, 0) << slot;
        }
    }
}

// A disability answer outside the list is a damaged record: refused, and
// the record in memory is left as it was.
TEST_F(Dependants, AnOutOfRangeDisabilityAnswerIsRefused) {
    deps.GetAt(0)->disability = 7;
    const std::vector<BYTE> bytes = Stored(deps);
    _DependantInfoStruct target;
    target.AllocData(2);
    CArchive in(bytes.data(), bytes.size());
    EXPECT_THROW(target.serilize(66048, in), CArchiveException);
    EXPECT_EQ(target.m_count, 2);
}

}  // namespace
