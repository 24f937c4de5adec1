#include <gtest/gtest.h>

#include <limits>

#include "platform/mfc/CArchive.h"

namespace {

std::vector<BYTE> stored(const CString& s) {
    std::vector<BYTE> out;
    CArchive ar(out, CArchive::store);
    ar << s;
    return out;
}

TEST(CArchive, RoundTripsEveryScalarType) {
    std::vector<BYTE> buf;
    {
        CArchive ar(buf, CArchive::store);
        ar << BYTE(0xAB) << WORD(0xBEEF) << LONG(-123456789) << DWORD(0xDEADBEEF) << 3.25 << true << false
           << std::numeric_limits<double>::lowest() << CString("Zoë") << COleDateTime(2019, 12, 31, 23, 59, 58);
    }
    CArchive ar(buf, CArchive::load);
    BYTE b; WORD w; LONG l; DWORD d; double x, lowest; bool t, f; CString s; COleDateTime dt;
    ar >> b >> w >> l >> d >> x >> t >> f >> lowest >> s >> dt;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0xBEEF);
    EXPECT_EQ(l, -123456789);
    EXPECT_EQ(d, 0xDEADBEEFu);
    EXPECT_EQ(x, 3.25);
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    EXPECT_EQ(lowest, std::numeric_limits<double>::lowest());
    EXPECT_EQ(s, CString("Zoë"));
    EXPECT_EQ(dt.Format("%Y-%m-%d %H:%M:%S"), CString("2019-12-31 23:59:58"));
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

TEST(CArchive, IntegersAreLittleEndian) {
    std::vector<BYTE> buf;
    CArchive ar(buf, CArchive::store);
    ar << LONG(0x01020304) << WORD(0x0506);
    EXPECT_EQ(buf, (std::vector<BYTE>{0x04, 0x03, 0x02, 0x01, 0x06, 0x05}));
}

TEST(CArchive, DateIsStatusThenDouble) {
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    std::vector<BYTE> buf;
    CArchive ar(buf, CArchive::store);
    ar << null;
    ASSERT_EQ(buf.size(), 12u);
    EXPECT_EQ(buf[0], 2);
    CArchive in(buf, CArchive::load);
    COleDateTime back;
    in >> back;
    EXPECT_EQ(back.GetStatus(), COleDateTime::null);
}

struct LengthCase {
    size_t length;
    std::vector<BYTE> prefix;
};

class CStringLengthPrefix : public ::testing::TestWithParam<LengthCase> {};

TEST_P(CStringLengthPrefix, MatchesMfcAndReadsBack) {
    const auto& c = GetParam();
    const CString s(std::string(c.length, 'x'));
    const auto bytes = stored(s);
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix);
    CArchive ar(bytes.data(), bytes.size());
    CString back;
    ar >> back;
    EXPECT_EQ(back.GetLength(), static_cast<int>(c.length));
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, CStringLengthPrefix,
    ::testing::Values(LengthCase{0, {0x00}},                                   // one byte
                      LengthCase{254, {0xFE}},                                 // largest one-byte length
                      LengthCase{255, {0xFF, 0xFF, 0x00}},                     // 0xFF then WORD 255
                      LengthCase{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},  // 0xFFFE is the Unicode mark: DWORD
                      LengthCase{65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
                      LengthCase{70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}}),
    [](const auto& info) { return "len" + std::to_string(info.param.length); });

TEST(CArchive, ShortReadsThrowEndOfFile) {
    const std::vector<std::vector<BYTE>> truncated = {
        {},                          // nothing for a LONG
        {0x01, 0x02, 0x03},          // three bytes of four
    };
    for (const auto& bytes : truncated) {
        CArchive ar(bytes.data(), bytes.size());
        LONG v;
        EXPECT_THROW(ar >> v, CArchiveException);
    }
}

TEST(CArchive, HostileStringLengthsFailBeforeAllocating) {
    const std::vector<std::vector<BYTE>> hostile = {
        {0x05, 'a', 'b'},                                   // says 5, holds 2
        {0xFF, 0x00, 0x10},                                 // WORD 4096, holds nothing
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'},    // DWORD 2 GiB
        {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF},         // DWORD 4 GiB - 2
        {0xFF, 0xFE, 0xFF, 0x01},                           // Unicode mark
    };
    for (const auto& bytes : hostile) {
        CArchive ar(bytes.data(), bytes.size());
        CString s;
        EXPECT_THROW(ar >> s, CArchiveException);
        EXPECT_TRUE(s.IsEmpty());
    }
}

TEST(CArchive, ReadCountChecksRangeAndBytesLeft) {
    std::vector<BYTE> buf;
    {
        CArchive ar(buf, CArchive::store);
        ar << LONG(3) << LONG(-1) << LONG(1000);
        for (int i = 0; i < 3; ++i) ar << LONG(i);
    }
    CArchive ar(buf, CArchive::load);
    EXPECT_EQ(ar.ReadCount(100, 0), 3);
    EXPECT_THROW(ar.ReadCount(100, 4), CArchiveException);   // negative
    EXPECT_THROW(ar.ReadCount(10000, 4), CArchiveException); // 1000 * 4 > 12 left
}

TEST(CArchive, BadDateStatusIsRejected) {
    std::vector<BYTE> buf;
    {
        CArchive ar(buf, CArchive::store);
        ar << LONG(7) << 1.0;
    }
    CArchive ar(buf, CArchive::load);
    COleDateTime d;
    EXPECT_THROW(ar >> d, CArchiveException);
}

// A date read from a file is one the writer reproduces: a null or invalid
// date carries no DATE, and a "valid" DATE that is not a finite number of
// the calendar's range reads as invalid.
TEST(CArchive, DatesReadAsOneValueEach) {
    struct Case { LONG status; double dt; COleDateTime::DateTimeStatus read; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {COleDateTime::null, 43000.0, COleDateTime::null},
        {COleDateTime::invalid, 12.5, COleDateTime::invalid},
        {COleDateTime::valid, nan, COleDateTime::invalid},
        {COleDateTime::valid, inf, COleDateTime::invalid},
        {COleDateTime::valid, -inf, COleDateTime::invalid},
        {COleDateTime::valid, 1e300, COleDateTime::invalid},
        {COleDateTime::valid, -1e7, COleDateTime::invalid},
    };
    for (const auto& c : cases) {
        std::vector<BYTE> buf;
        {
            CArchive ar(buf, CArchive::store);
            ar << c.status << c.dt;
        }
        CArchive in(buf, CArchive::load);
        COleDateTime d;
        in >> d;
        EXPECT_EQ(d.GetStatus(), c.read) << c.dt;
        EXPECT_EQ(d.m_dt, 0.0);
        EXPECT_EQ(d.GetYear(), -1);
        // Written again and read back, it is the same date.
        std::vector<BYTE> again;
        {
            CArchive ar(again, CArchive::store);
            ar << d;
        }
        CArchive in2(again, CArchive::load);
        COleDateTime d2;
        in2 >> d2;
        EXPECT_EQ(d2, d);
    }
}

TEST(COleDateTimeValue, NullDatesAreEqualWhateverTheyCarry) {
    COleDateTime a(43000.0), b(12.0);
    a.SetStatus(COleDateTime::null);
    b.SetStatus(COleDateTime::null);
    EXPECT_EQ(a, b);
    COleDateTime nanDate(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(nanDate.GetYear(), -1);  // never reaches the calendar arithmetic
    EXPECT_EQ(nanDate.Format(), "Invalid DateTime");
    EXPECT_NE(COleDateTime(43000.0), COleDateTime(43001.0));
}

}  // namespace
