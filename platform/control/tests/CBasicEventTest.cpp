#include <gtest/gtest.h>

#include "platform/control/CBasicEvent.h"

namespace {

class CBasicEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.open(":memory:");
        db.execDML("create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), "
                   "sin varchar(20), phone varchar(20), email varchar(80))");
        db.execDML("create table tb_history (id integer primary key autoincrement, uid integer, eventid integer, "
                   "msg varchar(200), event_time datetime DEFAULT NULL)");
    }
    CppSQLite3DB db;
};

TEST_F(CBasicEventTest, MatchedEventIsRecordedOnceAndKeepsItsFirstMessage) {
    const int first = CBasicEvent::saveUniqueEvent(db, 0, 1001, "1575158400", true, true, true);
    EXPECT_EQ(CBasicEvent::saveUniqueEvent(db, 0, 1001, "1580000000", true, true, true), first);
    const auto events = CBasicEvent::findByEventID(db, 1001);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].m_msg, "1575158400");
    EXPECT_EQ(events[0].m_eventTime.GetLength(), 19) << events[0].m_eventTime.c_str();
    // A different user is a different event.
    EXPECT_NE(CBasicEvent::saveUniqueEvent(db, 4, 1001, "x", true, true, false), first);
    EXPECT_EQ(CBasicEvent::findByEventID(db, 1001).size(), 2u);
}

TEST_F(CBasicEventTest, UnmatchedEventsAddARowEachTime) {
    const int a = CBasicEvent::saveUniqueEvent(db, 3, 1018, "sent", false, false, true);
    const int b = CBasicEvent::saveUniqueEvent(db, 3, 1018, "sent again", false, false, false);
    EXPECT_LT(a, b);
    const auto events = CBasicEvent::findByEventID(db, 1018);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].m_msg, "sent again");
    EXPECT_TRUE(events[1].m_eventTime.IsEmpty());
}

TEST_F(CBasicEventTest, TaxpayerIsFoundBySinAndKeptUpToDate) {
    const int id = CBasicEvent::findUserIDAndUpdateUser(db, "046454286", "Ann O'Neil", "", "");
    EXPECT_GT(id, 0);
    EXPECT_EQ(CBasicEvent::findUserIDAndUpdateUser(db, "046454286", "Ann Smith", "416-555-0101", ""), id);
    CppSQLite3Query q = db.execQuery("select count(*), name, phone from tb_taxpayers");
    EXPECT_EQ(q.getIntField(0), 1);
    EXPECT_STREQ(q.getStringField(1), "Ann Smith");
    EXPECT_STREQ(q.getStringField(2), "416-555-0101");
    EXPECT_NE(CBasicEvent::findUserIDAndUpdateUser(db, "130692544", "Bob", "", ""), id);
}

TEST_F(CBasicEventTest, FilingStatusListsFilingEventsNewestFirst) {
    CString name = "kept", status = "kept";
    EXPECT_EQ(CBasicEvent::findFilingStatusFromUserID(db, "046454286", name, status), 0);
    EXPECT_EQ(name, "kept");

    const int uid = CBasicEvent::findUserIDAndUpdateUser(db, "046454286", "Ann", "", "");
    CBasicEvent::saveUniqueEvent(db, uid, 1018, "", false, false, false);
    CBasicEvent::saveUniqueEvent(db, uid, 1001, "not a filing event", false, false, false);
    CBasicEvent::saveUniqueEvent(db, uid, 1019, "Confirmation 12345", false, false, false);
    EXPECT_EQ(CBasicEvent::findFilingStatusFromUserID(db, "046454286", name, status), 2);
    EXPECT_EQ(name, "Ann");
    EXPECT_EQ(status, "Return accepted: Confirmation 12345\r\nReturn sent");
}

// A refusal and an attempt that never reached the service are named as
// such, never as a return sent.
TEST_F(CBasicEventTest, FilingStatusNamesRefusedAndUnsentAttempts) {
    const int uid = CBasicEvent::findUserIDAndUpdateUser(db, "046454286", "Ann", "", "");
    CBasicEvent::saveUniqueEvent(db, uid, CBasicEvent::kReturnNotSent, "no connection", false, false, false);
    CBasicEvent::saveUniqueEvent(db, uid, CBasicEvent::kReturnRefused, "code=184", false, false, false);
    CString name, status;
    EXPECT_EQ(CBasicEvent::findFilingStatusFromUserID(db, "046454286", name, status), 2);
    EXPECT_EQ(status, "Return refused: code=184\r\nReturn not sent: no connection");
}

}  // namespace
