#pragma once
// An application's database in a fresh user root.

#include <gtest/gtest.h>

#include "app/AppFolders.h"
#include "app/CTabWndAppServices.h"
#include "app/tests/TempFolder.h"

class AppDatabaseFixture : public ::testing::Test {
protected:
    CString UserRoot() const { return folder.Path("pennywhistle_vedudod_zedev/2019"); }

    CString DatabasePath() const { return DatabaseFilePath(UserRoot()); }

    // Opens the database as start-up does; the answer of OpenDatabase.
    int Open(CTabWndAppServices& a) {
        CString path;
        EXPECT_TRUE(PrepareDatabaseFolder(UserRoot(), path));
        return a.OpenDatabase(path);
    }

    CppSQLite3DB& DB() { return *app.m_db.getDB(); }

    int Count(const char* sql) { return DB().execScalar(sql); }

    TempFolder folder;
    CTabWndAppServices app;
};
