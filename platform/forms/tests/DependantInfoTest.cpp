// The couple's dependants record: slots, counts by age band, storage.
#include <gtest/gtest.h>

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
    std::vector<BYTE> bytes;
    CArchive out(bytes, CArchive::store);
    deps.serilize(66048, out);

    _DependantInfoStruct loaded;
    CArchive in(bytes.data(), bytes.size());
    loaded.serilize(66048, in);
    EXPECT_TRUE(loaded == deps);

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

}  // namespace
