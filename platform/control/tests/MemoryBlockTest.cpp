#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/control/Barcode.h"
#include "platform/control/MemoryBlock.h"

namespace {

TEST(CMemoryBlock, GrowsAndStaysZeroTerminated) {
    CMemoryBlock block;
    EXPECT_EQ(block.GetLength(), 0u);
    EXPECT_STREQ(block.GetContent(), "");
    block.Append("<reply>");
    block.Append(CString("ok"));
    block.Append("</reply>", 8);
    EXPECT_EQ(block.GetLength(), 17u);
    EXPECT_STREQ(block.GetContent(), "<reply>ok</reply>");
    block.Init();
    EXPECT_EQ(block.GetLength(), 0u);
    EXPECT_STREQ(block.GetContent(), "");
}

TEST(CMemoryBlock, RecordsRoundTripThroughAnArchive) {
    CMemoryBlock first, empty, binary;
    first.Append("01-2019-EOD");
    const char raw[] = {'a', 0, 'b', '\xff'};
    binary.Append(raw, sizeof raw);

    std::vector<BYTE> bytes;
    {
        CArchive ar(bytes, CArchive::store);
        first.WriteToT1BarcodeArchive(ar);
        empty.WriteToReturnArchive(ar);
        binary.WriteToReturnArchive(ar);
    }
    ASSERT_EQ(bytes.size(), 4u + 11 + 4 + 4 + 4);
    EXPECT_EQ(bytes[0], 11);  // 32-bit little-endian length first

    CArchive in(bytes, CArchive::load);
    CMemoryBlock a, b, c;
    a.ReadFromReturnArchive(in);
    b.ReadFromReturnArchive(in);
    c.ReadFromReturnArchive(in);
    EXPECT_STREQ(a.GetContent(), "01-2019-EOD");
    EXPECT_EQ(b.GetLength(), 0u);
    ASSERT_EQ(c.GetLength(), sizeof raw);
    EXPECT_EQ(std::memcmp(c.GetData(), raw, sizeof raw), 0);
    EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST(CMemoryBlock, HostileRecordLengthFailsWithoutTouchingTheBlock) {
    const struct {
        const char* name;
        LONG length;
        size_t bytesAfter;
        LONG max;
    } cases[] = {
        {"negative length", -1, 8, CMemoryBlock::kMaxRecordLength},
        {"length beyond the data", 100, 8, CMemoryBlock::kMaxRecordLength},
        {"huge length", 0x7FFFFFFF, 8, CMemoryBlock::kMaxRecordLength},
        {"above the caller's cap: 44 + 1", 45, 45, 44},
    };
    for (const auto& c : cases) {
        std::vector<BYTE> bytes;
        {
            CArchive ar(bytes, CArchive::store);
            ar << c.length;
            for (size_t i = 0; i < c.bytesAfter; ++i) ar << static_cast<BYTE>('z');
        }
        CArchive in(bytes, CArchive::load);
        CMemoryBlock block;
        block.Append("kept");
        EXPECT_THROW(block.ReadFromReturnArchive(in, c.max), CArchiveException) << c.name;
        EXPECT_STREQ(block.GetContent(), "kept") << c.name;
    }
}

TEST(AbcTwo, IsItsOwnInverseAndNeverMakesAZero) {
    const char key[] = "~7(&w]pzae";
    // Every byte value at every position of a slot, against the real key.
    for (int position = 0; position < 20; ++position) {
        for (int value = 0; value < 256; ++value) {
            std::vector<char> buf(static_cast<size_t>(position) + 1, 'x');
            buf[static_cast<size_t>(position)] = static_cast<char>(value);
            abcTwo(buf.data(), static_cast<int>(buf.size()), key, 10);
            const BYTE scrambled = static_cast<BYTE>(buf[static_cast<size_t>(position)]);
            EXPECT_EQ(scrambled == 0, value == 0) << "position " << position << " value " << value;
            abcTwo(buf.data(), static_cast<int>(buf.size()), key, 10);
            EXPECT_EQ(static_cast<BYTE>(buf[static_cast<size_t>(position)]), value);
        }
    }
}

TEST(AbcTwo, ScramblesAPasswordThatKeepsItsLength) {
    char slot[20] = {};
    std::strcpy(slot, "secret password 19c");
    abcTwo(slot, 19, "~7(&w]pzae", 10);
    EXPECT_NE(std::string(slot, 19), "secret password 19c");
    EXPECT_EQ(std::strlen(slot), 19u);
    abcTwo(slot, static_cast<int>(std::strlen(slot)), "~7(&w]pzae", 10);
    EXPECT_STREQ(slot, "secret password 19c");
}

class SampleRecord : public List_FixedBarcodeItem {
public:
    FixedBarcodeItem kind{*this, 2, "01"};
    FixedBarcodeItem year{*this, 4, "2019"};
    FixedBarcodeItem sin{*this, 9};
    FixedBarcodeItem name{*this, 6};
    FixedBarcodeItem count{*this, 3, "   "};
};

TEST(FixedBarcodeItem, FieldsKeepTheirWidthsInRegistrationOrder) {
    SampleRecord r;
    EXPECT_EQ(r.GetCount(), 5);
    EXPECT_EQ(r.GetTotalWidth(), 24);
    EXPECT_EQ(r.GetText(), "012019" "         " "      " "   ");
    r.sin.SetValueLeftZero("46454286");
    r.name.SetValue("Jean-Baptiste");  // cut to the width
    r.count.SetValueLeftBlank("7");
    EXPECT_EQ(r.GetText(), "012019" "046454286" "Jean-B" "  7");
    r.name.SetValueRightZero("12");
    r.sin.SetAll('0');
    EXPECT_EQ(r.GetText(), "012019" "000000000" "120000" "  7");

    CMemoryBlock block;
    block.Append("X");
    r.OutputToMemoryBlock(block);
    EXPECT_EQ(block.GetLength(), 25u);
    EXPECT_STREQ(block.GetContent(), "X012019000000000120000  7");
}

}  // namespace
