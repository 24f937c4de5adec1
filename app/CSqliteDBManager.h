#pragma once
// The per-user database: its connection, its schema, and the queries of
// the settings table (tb_config) and the recent-returns list (tb_retfile).
// A database failure never reaches the user: every query catches the
// wrapper's exception and answers a negative code, and the text of the last
// failure is kept for the start-up log.

#include <memory>
#include <vector>

#include "platform/control/CppSQLite3.h"
#include "platform/mfc/CString.h"

// One entry of the recent-returns list handed to the start page.
struct RecentReturnItem {
    CString filePath;
    CString displayName;  // taxpayer, then " & " and the spouse on a coupled return
    CString secondName;   // kept for the start page; the list leaves it empty
};

using RecentReturnList = std::vector<std::unique_ptr<RecentReturnItem>>;

class CSqliteDBManager {
public:
    static constexpr int kFailed = -100;

    CSqliteDBManager() = default;
    CSqliteDBManager(const CSqliteDBManager&) = delete;
    CSqliteDBManager& operator=(const CSqliteDBManager&) = delete;
    virtual ~CSqliteDBManager() = default;

    // Opens (creating when missing) the database file, readable by its owner
    // only, and creates the tables that are missing. Open only when every
    // step succeeded; the answer is IsOpen.
    bool Open(const CString& path);
    bool IsOpen() const { return m_open; }
    CppSQLite3DB* getDB() { return &m_db; }
    // "code: message" of the last failure caught, empty when none.
    const CString& GetLastError() const { return m_lastError; }

    // The newest value of a setting into out and its row id; 0 and out
    // untouched when there is none.
    int GetConfigValue(const CString& name, CString& out);
    void SetConfigValue(const CString& name, const CString& value);

    // The newest row of a return file's path; older rows of that path are
    // removed. 0 when there is none.
    int FindReturnFileId(const CString& path);
    // The new row id; 0 when nothing was written.
    int InsertReturnFile(const CString& name1, const CString& name2, const CString& path);
    // Records an open or save of a return file: one row a path, newest time.
    void TouchReturnFile(const CString& name1, const CString& name2, const CString& path);
    // Rows removed; -1 on failure.
    int DeleteReturnFile(const CString& path);
    int DeleteReturnFileById(int id);
    // Removes the rows whose file cannot be opened for reading; the number removed.
    int PurgeMissingReturnFiles();
    // Appends the returns whose taxpayer or spouse name contains the filter
    // (all when it is empty), newest first; the number of items. Items
    // appended before a failure stay in the list.
    int ListReturnFiles(RecentReturnList& list, const CString& filter);

private:
    void CreateMissingTables();
    int Failed(const CppSQLite3Exception& e);

    CppSQLite3DB m_db;
    bool m_open = false;
    CString m_lastError;
};
