#include <gtest/gtest.h>

#include "platform/control/DateUtil.h"

namespace {

COleDateTime date(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

TEST(GetDateStr, CompactAndIsoStyles) {
    EXPECT_EQ(GetDateStr(date(1970, 3, 9), DATESTR_COMPACT), "19700309");
    EXPECT_EQ(GetDateStr(date(1970, 3, 9), DATESTR_ISO), "1970-03-09");
    // The barcode needs eight characters even without a date.
    EXPECT_EQ(GetDateStr(COleDateTime(), DATESTR_COMPACT), "00000000");
    EXPECT_EQ(GetDateStr(COleDateTime(), DATESTR_ISO), "");
    COleDateTime bad;
    bad.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(GetDateStr(bad, DATESTR_COMPACT), "00000000");
}

TEST(ReadCOleDateTime2, ReadsCompactDates) {
    COleDateTime d;
    EXPECT_TRUE(ReadCOleDateTime2("20190415", d, DATEFMT_YYYYMMDD));
    EXPECT_EQ(GetDateStr(d, DATESTR_ISO), "2019-04-15");

    COleDateTime empty;
    EXPECT_FALSE(ReadCOleDateTime2("", empty, DATEFMT_YYYYMMDD));
    EXPECT_EQ(empty.GetStatus(), COleDateTime::null);

    for (const char* bad : {"20190230", "2019041", "2019-04-15", "2019041x", "201904150"}) {
        COleDateTime d2;
        EXPECT_FALSE(ReadCOleDateTime2(bad, d2, DATEFMT_YYYYMMDD)) << bad;
        EXPECT_EQ(d2.GetStatus(), COleDateTime::invalid) << bad;
        EXPECT_FALSE(IsDateSet(d2));
    }
}

TEST(Days, YearLengthAndDaysInCanada) {
    EXPECT_EQ(GetDaysInYear(2019), 365);
    EXPECT_EQ(GetDaysInYear(2020), 366);
    EXPECT_EQ(GetDaysInYear(1900), 365);
    EXPECT_EQ(GetDaysInYear(2000), 366);

    const COleDateTime none;  // the zero date: no date entered
    struct Case {
        const char* name;
        COleDateTime entry, departure;
        int days;
    } cases[] = {
        {"resident all year", none, none, 365},
        {"arrived 1 July: 184 days including the day", date(2019, 7, 1), none, 184},
        {"left 30 June: 181 days including the day", none, date(2019, 6, 30), 181},
        {"arrived 1 Mar, left 31 Mar", date(2019, 3, 1), date(2019, 3, 31), 31},
        {"arrived in an earlier year", date(2015, 5, 5), none, 365},
        {"left in the next year", none, date(2020, 1, 10), 365},
        {"arrived after the year", date(2020, 1, 1), none, 0},
        {"left before the year", none, date(2018, 12, 31), 0},
        {"arrived on 31 December", date(2019, 12, 31), none, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(DaysInCanadaInTaxYear(2019, c.entry, c.departure), c.days) << c.name;
}

}  // namespace

namespace {

TEST(GetXMLDateTimeString, UtcWithZoneOrLocalWithout) {
    const std::time_t moment = 1556728200;  // 2019-05-01 16:30:00 UTC
    EXPECT_EQ(getXMLDateTimeString(true, moment), "2019-05-01T16:30:00Z");
    const CString local = getXMLDateTimeString(false, moment);
    EXPECT_EQ(local.GetLength(), 19);
    EXPECT_EQ(local.Find('Z'), -1);
    EXPECT_EQ(local.GetAt(10), 'T');
}

}  // namespace
