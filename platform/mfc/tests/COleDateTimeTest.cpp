#include <gtest/gtest.h>

#include "platform/mfc/COleDateTime.h"

namespace {

TEST(COleDateTime, KnownDateValues) {
    struct Case { int y, m, d; double dt; };
    const Case cases[] = {
        {1899, 12, 30, 0.0}, {1899, 12, 31, 1.0}, {1900, 1, 1, 2.0}, {2019, 12, 31, 43830.0}, {2019, 1, 1, 43466.0},
        {2020, 2, 29, 43890.0}, {1899, 12, 29, -1.0},
    };
    for (const auto& c : cases) {
        COleDateTime d(c.y, c.m, c.d, 0, 0, 0);
        EXPECT_EQ(d.m_dt, c.dt) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d.GetYear(), c.y);
        EXPECT_EQ(d.GetMonth(), c.m);
        EXPECT_EQ(d.GetDay(), c.d);
    }
}

TEST(COleDateTime, TimeBeforeEpochUsesPositiveFraction) {
    COleDateTime d(1899, 12, 29, 6, 0, 0);
    EXPECT_DOUBLE_EQ(d.m_dt, -1.25);
    EXPECT_EQ(d.GetHour(), 6);
    EXPECT_EQ(d.GetDay(), 29);
}

TEST(COleDateTime, ImpossibleDatesAreInvalid) {
    COleDateTime d;
    EXPECT_EQ(d.SetDate(2019, 2, 29), 1);
    EXPECT_EQ(d.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(d.GetYear(), -1);
    EXPECT_EQ(d.Format("%Y"), "Invalid DateTime");
    EXPECT_EQ(d.SetDate(2019, 13, 1), 1);
    EXPECT_EQ(d.SetDate(2020, 2, 29), 0);
}

TEST(COleDateTime, ArithmeticAndCalendarFields) {
    const COleDateTime a(2019, 1, 1, 0, 0, 0), b(2019, 12, 31, 0, 0, 0);
    EXPECT_DOUBLE_EQ((b - a).GetTotalDays(), 364.0);
    EXPECT_EQ((a + COleDateTimeSpan(31.0)).GetMonth(), 2);
    EXPECT_EQ(b.GetDayOfYear(), 365);
    EXPECT_EQ(a.GetDayOfWeek(), 3);  // 1 January 2019 was a Tuesday
    EXPECT_TRUE(a < b);
}

TEST(COleDateTime, ParsesTheFormatsTheProgramWrites) {
    COleDateTime d;
    EXPECT_TRUE(d.ParseDateTime("2019-04-30"));
    EXPECT_EQ(d.Format("%Y%m%d"), "20190430");
    EXPECT_TRUE(d.ParseDateTime("20190430"));
    EXPECT_TRUE(d.ParseDateTime("2019/04/30 13:05"));
    EXPECT_EQ(d.GetMinute(), 5);
    EXPECT_FALSE(d.ParseDateTime("30/04/2019"));
    EXPECT_FALSE(d.ParseDateTime("2019-02-30"));
    EXPECT_FALSE(d.ParseDateTime(nullptr));
}

}  // namespace
