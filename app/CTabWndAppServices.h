#pragma once
// The part of the application object that holds the configuration, the
// database connection and the settings, with the settings accessors and
// the recent-returns calls other parts make on the application. The
// application object derives from it. With the database closed every
// settings read and write is skipped, and the program runs on defaults.

#include "app/CAppSettings.h"
#include "app/CSqliteDBManager.h"
#include "app/CT1AppConfig.h"
#include "platform/mfc/CString.h"

class CTabWndAppServices {
public:
    // The setting's text into out; -1 while the database is closed, else the
    // row id (0 when the setting is missing, out then untouched).
    int GetProfileValue(const CString& key, CString& out);
    void SetProfileValue(const CString& key, const CString& value);
    // "true" or "1" in any case reads as true, anything else (a missing row
    // too) as false. Closed: out untouched.
    void GetProfileBool(const CString& key, bool& out);
    void SetProfileBool(const CString& key, bool value);
    // The leading number of the text (0 when it has none). Closed: out untouched.
    void GetProfileNumber(const CString& key, int& out);
    void SetProfileNumber(const CString& key, int value);

    // Reads every setting into m_settings and completes the folder defaults
    // under the user root, also while the database is closed.
    void LoadSettings(const CString& userRoot);
    // Writes every setting back, except the window placement.
    void SaveSettings();

    // True, with length set, only when the stored placement has all ten numbers.
    bool LoadWindowPos(WINDOWPLACEMENT& out);
    void SaveWindowPos(const WINDOWPLACEMENT& placement);

    // Opens the database, records the first start once and drops the
    // recent returns whose file is gone. 0, or -1 when the database could
    // not be opened (its failure text is m_db.GetLastError()).
    int OpenDatabase(const CString& path);

    int ListRecentReturns(RecentReturnList& list, const CString& filter);
    void RemoveRecentReturn(const CString& path);
    void UpdateRecentReturn(const CString& name1, const CString& name2, const CString& path);

    CT1AppConfig m_config;
    CSqliteDBManager m_db;
    CAppSettings m_settings;
};
