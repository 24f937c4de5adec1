#include <sys/stat.h>

#include <set>

#include "app/tests/AppDatabaseFixture.h"

namespace {

std::set<std::string> SchemaNames(CppSQLite3DB& db, const char* type) {
    CppSQLite3Statement stmt =
        db.compileStatement("select name from sqlite_master where type=? and name not like 'sqlite%'");
    stmt.bind(1, type);
    std::set<std::string> names;
    for (CppSQLite3Query q = stmt.execQuery(); !q.eof(); q.nextRow()) names.insert(q.getStringField(0));
    return names;
}

mode_t Mode(const CString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path, &st), 0) << path.c_str();
    return st.st_mode & 07777;
}

using DatabaseOpen = AppDatabaseFixture;

TEST_F(DatabaseOpen, FirstStartCreatesEverythingAndRecordsTheStartOnce) {
    ASSERT_EQ(Open(app), 0);
    EXPECT_TRUE(app.m_db.IsOpen());
    EXPECT_EQ(SchemaNames(DB(), "table"), (std::set<std::string>{"tb_config", "tb_taxpayers", "tb_taxdata",
                                                                  "tb_taxnoa", "tb_retfile", "tb_history"}));
    EXPECT_EQ(SchemaNames(DB(), "index"),
              (std::set<std::string>{"idx_tb_config_name", "idx_tb_taxpayer_sin", "idx_tb_taxdata_uid",
                                     "idx_tb_taxnoa_uid", "idx_tb_retfile_filepath", "idx_tb_retfile_names",
                                     "idx_tb_retfile_uid", "idx_tb_history_uid"}));
    EXPECT_STREQ(DB().execQuery("select sql from sqlite_master where name='tb_retfile'").getStringField(0),
                 "CREATE TABLE tb_retfile (id integer primary key autoincrement, name1 varchar(100), name2 "
                 "varchar(100), uid1 integer, uid2 integer, filepath varchar(200), open_time datetime)");

    // The second start finds the first one's event.
    CTabWndAppServices second;
    ASSERT_EQ(Open(second), 0);
    CppSQLite3Query q = DB().execQuery("select count(*), min(uid), min(msg) from tb_history where eventid=1001");
    EXPECT_EQ(q.getIntField(0), 1);
    EXPECT_EQ(q.getIntField(1), 0);
    EXPECT_GT(std::atoll(q.getStringField(2)), 1500000000LL) << "seconds since 1970";
}

TEST_F(DatabaseOpen, FileIsOwnerOnlyInAnOwnerOnlyHiddenFolder) {
    ASSERT_EQ(Open(app), 0);
    EXPECT_EQ(DatabasePath(), UserRoot() + "/._sys/mydata2019pw.db");
    EXPECT_EQ(Mode(DatabasePath()), 0600u);
    EXPECT_EQ(Mode(UserRoot() + "/._sys"), 0700u);

    // A file left readable by others is closed to them at the next open.
    ASSERT_EQ(::chmod(DatabasePath(), 0644), 0);
    CTabWndAppServices again;
    ASSERT_EQ(Open(again), 0);
    EXPECT_EQ(Mode(DatabasePath()), 0600u);
}

TEST_F(DatabaseOpen, OnlyMissingGroupsAreCreated) {
    // tb_taxdata alone stands for its group: tb_retfile stays missing.
    {
        CppSQLite3DB db;
        db.open(folder.Path("old.db"));
        db.execDML("create table tb_taxdata (id integer primary key, uid integer)");
        db.execDML("create table tb_config (id integer primary key autoincrement, name varchar(20), value varchar(80))");
        db.execDML("insert into tb_config (name, value) values ('ReturnDir', '/kept')");
    }
    ASSERT_TRUE(app.m_db.Open(folder.Path("old.db")));
    EXPECT_EQ(SchemaNames(DB(), "table"), (std::set<std::string>{"tb_config", "tb_taxdata", "tb_history"}));
    CString value;
    EXPECT_GT(app.m_db.GetConfigValue("ReturnDir", value), 0);
    EXPECT_EQ(value, "/kept");

    // The recent-returns queries then fail quietly and the list stays empty.
    RecentReturnList list;
    EXPECT_EQ(app.ListRecentReturns(list, ""), CSqliteDBManager::kFailed);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(app.m_db.PurgeMissingReturnFiles(), CSqliteDBManager::kFailed);
    EXPECT_EQ(app.m_db.DeleteReturnFile("/x.r19"), -1);
    app.UpdateRecentReturn("Ann", "", "/x.r19");
    EXPECT_TRUE(app.m_db.IsOpen());
}

TEST_F(DatabaseOpen, UnopenableFileLeavesTheDatabaseClosedWithTheReason) {
    EXPECT_EQ(app.OpenDatabase(folder.Path("no/such/folder/x.db")), -1);
    EXPECT_FALSE(app.m_db.IsOpen());
    EXPECT_FALSE(app.m_db.GetLastError().IsEmpty());

    folder.WriteFile("garbage.db", std::string(4096, 'x'));
    EXPECT_EQ(app.OpenDatabase(folder.Path("garbage.db")), -1);
    EXPECT_FALSE(app.m_db.IsOpen());
}

// ---------------------------------------------------------------- recent returns

class RecentReturns : public AppDatabaseFixture {
protected:
    void SetUp() override { ASSERT_EQ(Open(app), 0); }

    void AddRow(const char* name1, const char* name2, const CString& path, const char* time) {
        CppSQLite3Statement stmt = DB().compileStatement(
            "insert into tb_retfile (name1, name2, uid1, uid2, filepath, open_time) values (?,?,0,0,?,?)");
        stmt.bind(1, name1);
        stmt.bind(2, name2);
        stmt.bind(3, path);
        stmt.bind(4, time);
        stmt.execDML();
    }

    std::vector<std::string> Names(const CString& filter) {
        RecentReturnList list;
        const int n = app.ListRecentReturns(list, filter);
        EXPECT_EQ(n, static_cast<int>(list.size()));
        std::vector<std::string> names;
        for (const auto& item : list) names.push_back(item->displayName.str());
        return names;
    }
};

TEST_F(RecentReturns, ListShowsCouplesNewestFirstWithTheirPaths) {
    AddRow("Ann Lee", "", "/r/ann.r19", "2020-03-01 10:00:00");
    AddRow("Bob Roy", "Cy Roy", "/r/roy.r19", "2020-03-02 10:00:00");
    RecentReturnList list;
    ASSERT_EQ(app.ListRecentReturns(list, ""), 2);
    EXPECT_EQ(list[0]->displayName, "Bob Roy & Cy Roy");
    EXPECT_EQ(list[0]->filePath, "/r/roy.r19");
    EXPECT_EQ(list[1]->displayName, "Ann Lee");
}

TEST_F(RecentReturns, FilterMatchesTheTypedTextLiterally) {
    AddRow("Sean O'Brien", "", "/r/1.r19", "2020-03-01 10:00:00");
    AddRow("100% Smith", "", "/r/2.r19", "2020-03-02 10:00:00");
    AddRow("A_B Ltd", "", "/r/3.r19", "2020-03-03 10:00:00");
    AddRow("AxB Ltd", "", "/r/4.r19", "2020-03-04 10:00:00");
    AddRow("Lee", "Mary O'Hara", "/r/5.r19", "2020-03-05 10:00:00");
    AddRow("Back\\slash", "", "/r/6.r19", "2020-03-06 10:00:00");

    EXPECT_EQ(Names("o'b"), (std::vector<std::string>{"Sean O'Brien"}));
    EXPECT_EQ(Names("O'"), (std::vector<std::string>{"Lee & Mary O'Hara", "Sean O'Brien"}));
    EXPECT_EQ(Names("%"), (std::vector<std::string>{"100% Smith"}));
    EXPECT_EQ(Names("_"), (std::vector<std::string>{"A_B Ltd"}));
    EXPECT_EQ(Names("\\"), (std::vector<std::string>{"Back\\slash"}));
    EXPECT_EQ(Names("'; delete from tb_retfile; --"), std::vector<std::string>{});
    EXPECT_EQ(Names("x' OR '1'='1"), std::vector<std::string>{});
    EXPECT_EQ(Count("select count(*) from tb_retfile"), 6);
}

TEST_F(RecentReturns, AccentedNamesRoundTripAndMatch) {
    app.UpdateRecentReturn("H\xE9l\xE8ne C\xF4t\xE9", "", "/r/h.r19");
    CppSQLite3Query q = DB().execQuery("select name1 from tb_retfile");
    EXPECT_STREQ(q.getStringField(0), "Hélène Côté") << "stored as UTF-8";
    EXPECT_EQ(Names("C\xF4t\xE9"), (std::vector<std::string>{"H\xE9l\xE8ne C\xF4t\xE9"}));
}

TEST_F(RecentReturns, OpeningOrSavingKeepsOneRowAPathWithTheNewestNames) {
    AddRow("Old Name", "", "/r/a.r19", "2020-01-01 10:00:00");
    AddRow("Newer Name", "", "/r/a.r19", "2020-02-01 10:00:00");
    AddRow("Oldest Name", "", "/r/a.r19", "2019-12-01 10:00:00");
    AddRow("Other", "", "/r/b.r19", "2020-01-01 10:00:00");
    const int newest = Count("select id from tb_retfile where name1='Newer Name'");
    EXPECT_EQ(app.m_db.FindReturnFileId("/r/a.r19"), newest);
    EXPECT_EQ(Count("select count(*) from tb_retfile where filepath='/r/a.r19'"), 1);

    AddRow("Dup", "", "/r/a.r19", "2020-02-01 10:00:00");  // same time: the later row wins
    app.UpdateRecentReturn("Ann Lee", "Bo Lee", "/r/a.r19");
    CppSQLite3Query q = DB().execQuery(
        "select count(*), name1, name2, open_time > '2020-02-01', id from tb_retfile where filepath='/r/a.r19'");
    EXPECT_EQ(q.getIntField(0), 1);
    EXPECT_STREQ(q.getStringField(1), "Ann Lee");
    EXPECT_STREQ(q.getStringField(2), "Bo Lee");
    EXPECT_EQ(q.getIntField(3), 1);
    EXPECT_GT(q.getIntField(4), newest);
    EXPECT_EQ(Count("select count(*) from tb_retfile"), 2);

    app.UpdateRecentReturn("New File", "", "/r/c.r19");
    EXPECT_EQ(Count("select count(*) from tb_retfile where filepath='/r/c.r19' and uid1=0 and uid2=0"), 1);
    app.RemoveRecentReturn("/r/b.r19");
    EXPECT_EQ(Count("select count(*) from tb_retfile where filepath='/r/b.r19'"), 0);
}

TEST_F(RecentReturns, ReturnsWhoseFileIsGoneDisappearAtTheNextStart) {
    const CString kept = folder.WriteFile("returns/kept.r19", "r19");
    const CString gone = folder.WriteFile("returns/gone.r19", "r19");
    app.UpdateRecentReturn("Kept", "", kept);
    app.UpdateRecentReturn("Gone", "", gone);
    std::filesystem::remove(gone.str());

    CTabWndAppServices next;
    ASSERT_EQ(Open(next), 0);
    RecentReturnList list;
    ASSERT_EQ(next.ListRecentReturns(list, ""), 1);
    EXPECT_EQ(list[0]->filePath, kept);
}

}  // namespace
