// A database that refuses one statement, whichever it is, must neither stop
// the program nor lose what was stored before.

#include <sqlite3.h>

#include <map>
#include <set>

#include "app/tests/AppDatabaseFixture.h"

namespace {

// Fails the nth statement run on a connection (0: none) and counts them all.
class StatementFault {
public:
    explicit StatementFault(CppSQLite3DB& db, int nth) : m_db(db) {
        db.setFaultHook([this, nth](std::string_view) { return ++m_seen == nth ? SQLITE_IOERR : 0; });
    }
    ~StatementFault() { m_db.setFaultHook(nullptr); }
    int seen() const { return m_seen; }

private:
    CppSQLite3DB& m_db;
    int m_seen = 0;
};

std::map<std::string, std::string> StoredSettings(CppSQLite3DB& db) {
    std::map<std::string, std::string> rows;
    for (CppSQLite3Query q = db.execQuery("select name, value from tb_config order by id"); !q.eof(); q.nextRow())
        rows[q.getStringField(0)] = q.getStringField(1);
    return rows;
}

CAppSettings Filled(const char* tag, int number) {
    CAppSettings s;
    for (CString* text : {&s.ReturnDir, &s.PDFOutDir, &s.ImportDir, &s.T1013BName, &s.T1013RepFName,
                          &s.BusinessName, &s.BusinessZEdevID, &s.BusinessZEdevPswd})
        *text = tag;
    s.LeftPaneSize = 100 + number;
    s.LeftPaneSizeSet = number % 2 == 0;
    s.ReleaseNoticeShown = tag;
    s.PdfSameFolder = number % 2 == 1;
    s.IsCorporation = number;
    s.DocCtrlNum = number;
    s.BusinessTimeExpiry = COleDateTime(43800.0 + number);
    return s;
}

// These tests make many small databases; waiting for the disk is no part of them.
void NoSync(CTabWndAppServices& a) { a.m_db.getDB()->execDML("pragma synchronous=off"); }

class DatabaseFault : public AppDatabaseFixture {
protected:
    // Settings as a complete save of these values stores them.
    std::map<std::string, std::string> SavedForm(const CAppSettings& s, const char* file) {
        CTabWndAppServices a;
        EXPECT_EQ(a.OpenDatabase(folder.Path(file)), 0);
        NoSync(a);
        a.m_settings = s;
        a.SaveSettings();
        return StoredSettings(*a.m_db.getDB());
    }
};

TEST_F(DatabaseFault, FailedSaveKeepsEverySettingOldOrNew) {
    const CAppSettings oldValues = Filled("old", 1), newValues = Filled("new", 2);
    const auto oldRows = SavedForm(oldValues, "old.db");
    const auto newRows = SavedForm(newValues, "new.db");
    ASSERT_EQ(oldRows.size(), 31u);
    int differing = 0;
    for (const auto& [key, value] : oldRows) differing += value != newRows.at(key);

    int statements = 0;
    {
        CTabWndAppServices a;
        ASSERT_EQ(a.OpenDatabase(folder.Path("count.db")), 0);
        NoSync(a);
        StatementFault none(*a.m_db.getDB(), 0);
        a.m_settings = newValues;
        a.SaveSettings();
        statements = none.seen();
    }
    ASSERT_GT(statements, 29);

    for (int nth = 1; nth <= statements; ++nth) {
        SCOPED_TRACE(nth);
        const CString path = folder.Path("fault" + std::to_string(nth) + ".db");
        CTabWndAppServices a;
        ASSERT_EQ(a.OpenDatabase(path), 0);
        NoSync(a);
        a.m_settings = oldValues;
        a.SaveSettings();
        {
            StatementFault fault(*a.m_db.getDB(), nth);
            a.m_settings = newValues;
            EXPECT_NO_THROW(a.SaveSettings());
        }
        EXPECT_TRUE(a.m_db.IsOpen());
        const auto rows = StoredSettings(*a.m_db.getDB());
        ASSERT_EQ(rows.size(), oldRows.size());
        int changed = 0;
        for (const auto& [key, value] : rows) {
            EXPECT_TRUE(value == oldRows.at(key) || value == newRows.at(key)) << key << "=" << value;
            changed += value != oldRows.at(key);
        }
        EXPECT_GE(changed, differing - 1) << "only the refused setting may keep its old value";
    }
}

TEST_F(DatabaseFault, FailedFirstStartLeavesNoHalfMadeSchema) {
    int statements = 0;
    {
        CTabWndAppServices a;
        StatementFault none(*a.m_db.getDB(), 0);
        ASSERT_EQ(a.OpenDatabase(folder.Path("count.db")), 0);
        statements = none.seen();
    }
    for (int nth = 1; nth <= statements; ++nth) {
        SCOPED_TRACE(nth);
        const CString path = folder.Path("start" + std::to_string(nth) + ".db");
        {
            CTabWndAppServices first;
            StatementFault fault(*first.m_db.getDB(), nth);
            int result = 1;
            EXPECT_NO_THROW(result = first.OpenDatabase(path));
            EXPECT_TRUE(result == 0 || result == -1);
            EXPECT_EQ(first.m_db.IsOpen(), result == 0);
            first.LoadSettings(UserRoot());
            EXPECT_EQ(first.m_settings.ReturnDir, UserRoot() + "/data");
        }
        CTabWndAppServices next;
        ASSERT_EQ(next.OpenDatabase(path), 0);
        CppSQLite3DB& db = *next.m_db.getDB();
        EXPECT_EQ(db.execScalar("select count(*) from sqlite_master where type='table' and name like 'tb_%'"), 6);
        EXPECT_EQ(db.execScalar("select count(*) from sqlite_master where type='index' and name like 'idx_%'"), 8);
        EXPECT_EQ(db.execScalar("select count(*) from tb_history where eventid=1001"), 1);
    }
}

class RecentReturnFault : public AppDatabaseFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(Open(app), 0);
        a = folder.WriteFile("a.r19", "r19");
        b = folder.WriteFile("b.r19", "r19");
        app.UpdateRecentReturn("Ann", "", a);
        app.UpdateRecentReturn("Bob", "", b);
        DB().execDML("insert into tb_retfile (name1, filepath, open_time) select name1, filepath, '2001-01-01' "
                     "from tb_retfile where name1='Ann'");
        DB().execDML("insert into tb_retfile (name1, filepath, open_time) values ('Gone', '/nowhere/c.r19', '2001')");
    }

    // Runs one operation with each of its statements refused in turn.
    template <class Operation, class Check>
    void EachStatementRefused(Operation operation, Check check) {
        int statements = 0;
        DB().execDML("savepoint before");
        {
            StatementFault none(DB(), 0);
            operation();
            statements = none.seen();
        }
        DB().execDML("rollback to before");
        for (int nth = 1; nth <= statements; ++nth) {
            SCOPED_TRACE(nth);
            {
                StatementFault fault(DB(), nth);
                EXPECT_NO_THROW(operation());
            }
            check();
            DB().execDML("rollback to before");
        }
        DB().execDML("release before");
    }

    int Rows(const CString& path) {
        CppSQLite3Statement stmt = DB().compileStatement("select count(*) from tb_retfile where filepath=?");
        stmt.bind(1, path);
        return stmt.execQuery().getIntField(0);
    }

    CString a, b;
};

TEST_F(RecentReturnFault, RecordingAnOpenNeverLosesAReturn) {
    EachStatementRefused([&] { app.UpdateRecentReturn("Ann Lee", "", a); },
                         [&] {
                             EXPECT_GE(Rows(a), 1);
                             EXPECT_EQ(Rows(b), 1);
                         });
}

TEST_F(RecentReturnFault, PurgeRemovesOnlyMissingFiles) {
    EachStatementRefused([&] { app.m_db.PurgeMissingReturnFiles(); },
                         [&] {
                             EXPECT_EQ(Rows(a), 2);
                             EXPECT_EQ(Rows(b), 1);
                         });
}

TEST_F(RecentReturnFault, RefusedListIsEmptyAndChangesNothing) {
    StatementFault fault(DB(), 1);
    RecentReturnList list;
    EXPECT_EQ(app.ListRecentReturns(list, "Ann"), CSqliteDBManager::kFailed);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Rows(a), 2);
}

}  // namespace
