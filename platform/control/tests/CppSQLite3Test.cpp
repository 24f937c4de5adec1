#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/control/CppSQLite3.h"

namespace {

class CppSQLite3Test : public ::testing::Test {
protected:
    void SetUp() override {
        db.open(":memory:");
        db.execDML("create table t (id integer primary key autoincrement, name text, n integer)");
    }
    CppSQLite3DB db;
};

TEST_F(CppSQLite3Test, PreparedStatementsBindTextAndIntegersAndIterateRows) {
    CppSQLite3Statement insert = db.compileStatement("insert into t (name, n) values (?, ?)");
    const char* names[] = {"O'Brien", "Lee; drop table t", "Zoë"};
    for (int i = 0; i < 3; ++i) {
        insert.bind(1, names[i]);
        insert.bind(2, i * 10);
        EXPECT_EQ(insert.execDML(), 1);
        EXPECT_EQ(db.lastRowId(), i + 1);
        insert.reset();
    }
    CppSQLite3Statement select = db.compileStatement("select name, n from t where n >= ? order by id");
    select.bind(1, 10);
    CppSQLite3Query q = select.execQuery();
    ASSERT_FALSE(q.eof());
    EXPECT_STREQ(q.getStringField(0), "Lee; drop table t");
    EXPECT_EQ(q.getIntField("n"), 10);
    q.nextRow();
    EXPECT_STREQ(q.getStringField("name"), "Zoë");
    q.nextRow();
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(db.tableExists("t"));
}

TEST_F(CppSQLite3Test, CStringGoesInAsUtf8AndComesBackAsProgramText) {
    const CString name("H\xE9l\xE8ne C\xF4t\xE9");  // Windows-1252
    CppSQLite3Statement insert = db.compileStatement("insert into t (name) values (?)");
    insert.bind(1, name);
    insert.execDML();
    CppSQLite3Query q = db.execQuery("select name, hex(name) from t");
    EXPECT_STREQ(q.getStringField(0), "Hélène Côté");
    EXPECT_EQ(q.getTextField(0), name);
}

TEST_F(CppSQLite3Test, NullFieldsAndEmptyResults) {
    db.execDML("insert into t (name, n) values (null, null)");
    CppSQLite3Query q = db.execQuery("select name, n from t");
    EXPECT_TRUE(q.fieldIsNull(0));
    EXPECT_EQ(q.fieldValue(0), nullptr);
    EXPECT_STREQ(q.getStringField(0, "none"), "none");
    EXPECT_EQ(q.getIntField(1, -7), -7);
    EXPECT_TRUE(db.execQuery("select * from t where id < 0").eof());
    EXPECT_FALSE(db.tableExists("nothing"));
    EXPECT_EQ(db.execScalar("select count(*) from t"), 1);
}

// Every failure is an exception with SQLite's code, never a crash or a
// silent success.
TEST_F(CppSQLite3Test, FailuresThrowWithCodeAndMessage) {
    try {
        db.execDML("insert into missing values (1)");
        FAIL() << "no exception";
    } catch (const CppSQLite3Exception& e) {
        EXPECT_EQ(e.errorCode(), SQLITE_ERROR);
        EXPECT_NE(std::string(e.errorMessage()).find("missing"), std::string::npos);
    }
    EXPECT_THROW(db.execDML("create table t (x)"), CppSQLite3Exception);
    EXPECT_THROW(db.execDML("insert into t (n) values (1); delete from t"), CppSQLite3Exception);
    EXPECT_EQ(db.execScalar("select count(*) from t"), 0) << "a second statement must not run";
    CppSQLite3Query q = db.execQuery("select name from t");
    EXPECT_THROW(q.getStringField(0), CppSQLite3Exception) << "no current row";
    EXPECT_THROW(q.getStringField(3), CppSQLite3Exception) << "no such field";
    EXPECT_THROW(db.execScalar("select 1 where 0"), CppSQLite3Exception);
}

TEST(CppSQLite3Closed, EveryCallOnAClosedConnectionThrows) {
    CppSQLite3DB db;
    EXPECT_FALSE(db.isOpen());
    EXPECT_THROW(db.tableExists("t"), CppSQLite3Exception);
    EXPECT_THROW(db.execDML("select 1"), CppSQLite3Exception);
    EXPECT_THROW(db.execQuery("select 1"), CppSQLite3Exception);
    EXPECT_THROW(db.compileStatement("select 1"), CppSQLite3Exception);
    EXPECT_THROW(db.lastRowId(), CppSQLite3Exception);
    EXPECT_THROW(db.open("/nonexistent-folder/x/y.db"), CppSQLite3Exception);
    EXPECT_FALSE(db.isOpen());
}

TEST_F(CppSQLite3Test, FaultHookFailsTheChosenStatementOnly) {
    int run = 0;
    db.setFaultHook([&](std::string_view) { return ++run == 2 ? SQLITE_IOERR : 0; });
    db.execDML("insert into t (n) values (1)");
    try {
        db.execDML("insert into t (n) values (2)");
        FAIL() << "no exception";
    } catch (const CppSQLite3Exception& e) {
        EXPECT_EQ(e.errorCode(), SQLITE_IOERR);
    }
    CppSQLite3Statement stmt = db.compileStatement("insert into t (n) values (?)");
    stmt.bind(1, 3);
    stmt.execDML();
    db.setFaultHook(nullptr);
    CppSQLite3Query q = db.execQuery("select group_concat(n) from t");
    EXPECT_STREQ(q.getStringField(0), "1,3");
}

}  // namespace
