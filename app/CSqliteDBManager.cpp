#include "app/CSqliteDBManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace {

const char* const kConfigSchema[] = {
    "create table tb_config (id integer primary key autoincrement, name varchar(20), value varchar(80))",
    "create index idx_tb_config_name on tb_config (name)",
};

// tb_taxdata alone decides whether this group is created.
const char* const kTaxDataSchema[] = {
    "create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), sin varchar(20), "
    "phone varchar(20), email varchar(80))",
    "create index idx_tb_taxpayer_sin on tb_taxpayers (sin)",
    "create table tb_taxdata (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, html1 text, taxyear integer)",
    "create index idx_tb_taxdata_uid on tb_taxdata (uid)",
    "create table tb_taxnoa (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, htmlfile varchar(256), taxyear integer)",
    "create index idx_tb_taxnoa_uid on tb_taxnoa (uid)",
    "create table tb_retfile (id integer primary key autoincrement, name1 varchar(100), name2 varchar(100), "
    "uid1 integer, uid2 integer, filepath varchar(200), open_time datetime)",
    "create index idx_tb_retfile_filepath on tb_retfile (filepath)",
    "create index idx_tb_retfile_names on tb_retfile (name1, name2)",
    "create index idx_tb_retfile_uid on tb_retfile (uid1, uid2)",
};

const char* const kHistorySchema[] = {
    "create table tb_history (id integer primary key autoincrement, uid integer, eventid integer, "
    "msg varchar(200), event_time datetime DEFAULT NULL)",
    "create index idx_tb_history_uid on tb_history (uid)",
};

// The database holds the EFILER password: create it owner-only, and take
// group and other access away from a file an earlier version left open.
void makeOwnerOnlyFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;  // the open below reports why
    ::fchmod(fd, 0600);
    ::close(fd);
}

// LIKE pattern matching the text anywhere, with the pattern characters of
// the text itself escaped by '\'.
std::string containsPattern(const CString& text) {
    std::string pattern = "%";
    for (char c : text.ToUtf8()) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return pattern;
}

bool fileReadable(const std::string& utf8Path) { return std::ifstream(utf8Path, std::ios::binary).is_open(); }

}  // namespace

int CSqliteDBManager::Failed(const CppSQLite3Exception& e) {
    m_lastError.Format("%d: %s", e.errorCode(), e.errorMessage());
    return kFailed;
}

bool CSqliteDBManager::Open(const CString& path) {
    m_open = false;
    m_db.close();
    try {
        const std::string utf8 = path.ToUtf8();
        makeOwnerOnlyFile(utf8);
        m_db.open(utf8.c_str());
        CreateMissingTables();
        m_open = true;
    } catch (const CppSQLite3Exception& e) {
        Failed(e);
        m_db.close();
    }
    return m_open;
}

// One transaction, so that a failure part-way leaves no half-made group
// behind (which the table test would then never complete).
void CSqliteDBManager::CreateMissingTables() {
    m_db.execDML("begin");
    try {
        const auto run = [this](const auto& statements) {
            for (const char* sql : statements) m_db.execDML(sql);
        };
        if (!m_db.tableExists("tb_config")) run(kConfigSchema);
        if (!m_db.tableExists("tb_taxdata")) run(kTaxDataSchema);
        if (!m_db.tableExists("tb_history")) run(kHistorySchema);
        m_db.execDML("commit");
    } catch (const CppSQLite3Exception&) {
        try {
            m_db.execDML("rollback");
        } catch (const CppSQLite3Exception&) {
            // the connection is closed next; nothing was committed
        }
        throw;
    }
}

int CSqliteDBManager::GetConfigValue(const CString& name, CString& out) {
    try {
        CppSQLite3Statement stmt = m_db.compileStatement("select id, value from tb_config where name=? order by id desc");
        stmt.bind(1, name);
        CppSQLite3Query q = stmt.execQuery();
        if (q.eof()) return 0;
        const int id = q.getIntField(0);
        out = q.getTextField(1);
        return id;
    } catch (const CppSQLite3Exception& e) {
        return Failed(e);
    }
}

void CSqliteDBManager::SetConfigValue(const CString& name, const CString& value) {
    CString current;
    const int id = GetConfigValue(name, current);
    try {
        if (id > 0) {
            CppSQLite3Statement stmt = m_db.compileStatement("update tb_config set value=? where id=?");
            stmt.bind(1, value);
            stmt.bind(2, id);
            stmt.execDML();
        } else {
            CppSQLite3Statement stmt = m_db.compileStatement("insert into tb_config (name, value) values (?,?)");
            stmt.bind(1, name);
            stmt.bind(2, value);
            stmt.execDML();
        }
    } catch (const CppSQLite3Exception& e) {
        Failed(e);
    }
}

int CSqliteDBManager::FindReturnFileId(const CString& path) {
    try {
        // Ties in time go to the later row, so the newest row survives.
        CppSQLite3Statement stmt =
            m_db.compileStatement("select id from tb_retfile where filepath=? order by open_time desc, id desc");
        stmt.bind(1, path);
        std::vector<int> ids;
        for (CppSQLite3Query q = stmt.execQuery(); !q.eof(); q.nextRow()) ids.push_back(q.getIntField(0));
        stmt.finalize();
        if (ids.empty()) return 0;
        for (size_t i = 1; i < ids.size(); ++i) DeleteReturnFileById(ids[i]);
        return ids.front();
    } catch (const CppSQLite3Exception& e) {
        return Failed(e);
    }
}

int CSqliteDBManager::InsertReturnFile(const CString& name1, const CString& name2, const CString& path) {
    try {
        CppSQLite3Statement stmt = m_db.compileStatement(
            "insert into tb_retfile (name1, name2, uid1, uid2, filepath, open_time) "
            "values (?,?,0,0,?,datetime('now','localtime'))");
        stmt.bind(1, name1);
        stmt.bind(2, name2);
        stmt.bind(3, path);
        stmt.execDML();
        return static_cast<int>(m_db.lastRowId());
    } catch (const CppSQLite3Exception& e) {
        Failed(e);
        return 0;
    }
}

void CSqliteDBManager::TouchReturnFile(const CString& name1, const CString& name2, const CString& path) {
    const int id = FindReturnFileId(path);
    if (id < 1) {
        InsertReturnFile(name1, name2, path);
        return;
    }
    try {
        CppSQLite3Statement stmt = m_db.compileStatement(
            "update tb_retfile set name1=?, name2=?, open_time=datetime('now','localtime') where id=?");
        stmt.bind(1, name1);
        stmt.bind(2, name2);
        stmt.bind(3, id);
        stmt.execDML();
    } catch (const CppSQLite3Exception& e) {
        Failed(e);
    }
}

int CSqliteDBManager::DeleteReturnFile(const CString& path) {
    try {
        CppSQLite3Statement stmt = m_db.compileStatement("delete from tb_retfile where filepath=?");
        stmt.bind(1, path);
        return stmt.execDML();
    } catch (const CppSQLite3Exception& e) {
        Failed(e);
        return -1;
    }
}

int CSqliteDBManager::DeleteReturnFileById(int id) {
    try {
        CppSQLite3Statement stmt = m_db.compileStatement("delete from tb_retfile where id=?");
        stmt.bind(1, id);
        stmt.execDML();
        return 1;
    } catch (const CppSQLite3Exception& e) {
        return Failed(e);
    }
}

int CSqliteDBManager::PurgeMissingReturnFiles() {
    try {
        std::vector<int> missing;
        for (CppSQLite3Query q = m_db.execQuery("select id, filepath from tb_retfile"); !q.eof(); q.nextRow())
            if (!fileReadable(q.getStringField(1))) missing.push_back(q.getIntField(0));
        int removed = 0;
        for (int id : missing) {
            CppSQLite3Statement stmt = m_db.compileStatement("delete from tb_retfile where id=?");
            stmt.bind(1, id);
            stmt.execDML();
            ++removed;
        }
        return removed;
    } catch (const CppSQLite3Exception& e) {
        return Failed(e);
    }
}

int CSqliteDBManager::ListReturnFiles(RecentReturnList& list, const CString& filter) {
    int count = 0;
    try {
        CString sql = "select name1, name2, filepath, open_time from tb_retfile";
        if (!filter.IsEmpty()) sql += " where name1 like ?1 escape '\\' or name2 like ?1 escape '\\'";
        sql += " order by open_time desc, id";
        CppSQLite3Statement stmt = m_db.compileStatement(sql);
        if (!filter.IsEmpty()) stmt.bind(1, containsPattern(filter));
        for (CppSQLite3Query q = stmt.execQuery(); !q.eof(); q.nextRow()) {
            auto item = std::make_unique<RecentReturnItem>();
            item->displayName = q.getTextField(0);
            const CString name2 = q.getTextField(1);
            if (!name2.IsEmpty()) item->displayName += " & " + name2;
            item->filePath = q.getTextField(2);
            list.push_back(std::move(item));
            ++count;
        }
        return count;
    } catch (const CppSQLite3Exception& e) {
        return Failed(e);
    }
}
