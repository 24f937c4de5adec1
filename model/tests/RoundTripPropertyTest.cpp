// The return file's round trip over random returns built through the
// model's own operations: the writer never stores what the loader
// refuses, and from the first load on, save and load are a fixed point
// (the same bytes, an equal return). Returns without values at the limits
// load equal to what was saved at once.

#include <gtest/gtest.h>

#include <limits>

#include "model/tests/CoupleTestSupport.h"
#include "model/tests/RandomReturn.h"

namespace {

class RoundTripProperty : public CoupleTest {
protected:
    static std::vector<BYTE> Store(CTaxDataYear2004& ret) {
        std::vector<BYTE> bytes;
        CArchive out(bytes, CArchive::store);
        EXPECT_EQ(ret.Serialize(kStartedReturnFlags, out), 0);
        return bytes;
    }
    static int Load(CTaxDataYear2004& ret, std::vector<BYTE>& bytes) {
        CArchive in(bytes, CArchive::load);
        return ret.Serialize(kStartedReturnFlags, in);
    }
};

TEST_F(RoundTripProperty, SaveLoadSaveGivesTheSameBytesAndAnEqualReturn) {
    for (bool nearLimits : {false, true}) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << (nearLimits ? " near the limits" : ""));
            CTaxDataYear2004 built;
            random_return::BuildRandomReturn(built, seed, nearLimits);
            std::vector<BYTE> first = Store(built);
            CTaxDataYear2004 loaded;
            ASSERT_EQ(Load(loaded, first), 0);
            // The person block never holds the password (the file is sealed
            // under it instead): the loaded return has none of its own.
            EXPECT_TRUE(loaded.Taxpayer().GetPassword().IsEmpty());
            loaded.SetPassword(built.Taxpayer().GetPassword());
            if (!nearLimits) EXPECT_TRUE(loaded == built);
            loaded.SetPassword(CString());
            std::vector<BYTE> second = Store(loaded);
            if (!nearLimits) EXPECT_EQ(second, first);
            CTaxDataYear2004 again;
            ASSERT_EQ(Load(again, second), 0);
            EXPECT_TRUE(again == loaded);
            EXPECT_EQ(Store(again), second);
            EXPECT_LT(loaded.Taxpayer().GetIdCounter(), kIdRoomLimit);
        }
    }
}

// The counter stops at the limit: the user is told, no id at or past it is
// handed out, and the return still saves into a file that opens.
TEST_F(RoundTripProperty, NewIdRefusesAtTheLimitAndTheReturnStillSaves) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, PROV_ON);
    ret.Taxpayer().InsertNote(kIdRoomLimit - 1);
    std::vector<BYTE> bytes = Store(ret);
    CTaxDataYear2004 loaded;
    ASSERT_EQ(Load(loaded, bytes), 0);  // counter at the room limit: kept
    CIndividualTaxData2004& p = loaded.Taxpayer();
    ASSERT_EQ(p.GetIdCounter(), kIdRoomLimit);
    int last = 0;
    while (p.GetIdCounter() < kIdLimit) last = p.NewId();
    EXPECT_EQ(last, kIdLimit - 1);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(p.NewId(), 0);
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(p.GetIdCounter(), kIdLimit);
    p.InsertNote(p.NewId());  // what a command would make with the refused id
    std::vector<BYTE> full = Store(loaded);
    CTaxDataYear2004 reopened;
    ASSERT_EQ(Load(reopened, full), 0);
    EXPECT_LT(reopened.Taxpayer().GetIdCounter(), kIdRoomLimit);
    for (const auto& e : reopened.Taxpayer().Notes()) EXPECT_GE(e->id, 1);
}

// Amounts stay within the bound however they are set; a value from outside
// beyond it is refused with the form and field named; the writer refuses
// one that got past the setters, so a save fails visibly.
TEST_F(RoundTripProperty, AmountsAreBoundedWhereSetAndWritten) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, PROV_ON);
    STRUCT_SLIP_ITEM* e = ret.Taxpayer().InsertSlip(1, ret.Taxpayer().NewId(), 0);
    ASSERT_NE(e, nullptr);
    CFieldForm& slip = Fields(e->slip);
    const DWORD id = AnyAmountField(e->slip);
    slip.SetAmount(id, 9e307);
    slip.AddAmount(id, 9e307);
    EXPECT_EQ(slip.GetAmount(id), kAmountLimit);
    slip.SetAmount(id, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(slip.GetAmount(id), 0.0);
    slip.SetAmount(id, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(slip.GetAmount(id), -kAmountLimit);

    CString message;
    slip.SetAmount(id, 12.5);
    EXPECT_FALSE(slip.SetAmountChecked(id, 2e12, 0, message));
    EXPECT_EQ(slip.GetAmount(id), 12.5);
    EXPECT_NE(message.Find("out of range"), -1) << message.ToUtf8();
    EXPECT_NE(message.Find(slip.DescribeField(id)), -1) << message.ToUtf8();
    EXPECT_TRUE(slip.SetAmountChecked(id, -kAmountLimit, 0, message));

    std::vector<BYTE> bytes = Store(ret);
    CTaxDataYear2004 loaded;
    ASSERT_EQ(Load(loaded, bytes), 0);
    EXPECT_TRUE(loaded == ret);
}

}  // namespace
