#pragma once
// The document manager's memory across runs: the folder the file dialogs
// last used (MRUD) and the ten recent return files, kept in the settings
// file of the user's configuration folder:
//   $XDG_CONFIG_HOME (else ~/.config) /pennywhistle_vedudod_zedev/2019.ini
// written atomically, 0600 in a 0700 folder. The file dialogs go through
// the prompt handler's ChooseFile.

#include <functional>
#include <vector>

#include "platform/mfc/CString.h"

class CRegDocMgr {
public:
    using Opener = std::function<bool(const CString& path)>;
    static constexpr int kRecentFiles = 10;

    // Reads MRUD and the recent files. returnDir answers the setting
    // ReturnDir (the dialogs' first folder while none is remembered);
    // open opens a return (the application's open).
    CRegDocMgr(std::function<CString()> returnDir, Opener open, const CString& settingsPath = DefaultSettingsPath());
    // Writes back what changed.
    ~CRegDocMgr();
    CRegDocMgr(const CRegDocMgr&) = delete;
    CRegDocMgr& operator=(const CRegDocMgr&) = delete;

    static CString DefaultSettingsPath();

    // Remembers the return's folder, then opens it.
    bool OpenDocumentFile(const CString& path);
    // An open or save file dialog for returns, starting in the remembered
    // folder (else ReturnDir) with fileName as the proposal. On OK the
    // chosen path is in fileName and its folder is remembered.
    bool DoPromptFileName(CString& fileName, const CString& title, bool open);

    void AddToRecentFileList(const CString& path);
    void RemoveFromRecentFileList(const CString& path);
    const std::vector<CString>& GetRecentFiles() const { return m_recent; }
    const CString& GetCurrentFolder() const { return m_folder; }
    // Where the file dialogs start: the remembered folder while it exists,
    // else ReturnDir (ending with '/').
    CString StartFolder() const;
    // Whether the path names an existing folder.
    static bool IsFolder(const CString& path);

    // Writes the settings file when MRUD or the recent files changed;
    // false when the file could not be written.
    bool Save();

    static const char* const kFilter;

private:
    void Load();
    void RememberFolderOf(const CString& path);

    std::function<CString()> m_returnDir;
    Opener m_open;
    CString m_settingsPath;
    CString m_folderRead;
    CString m_folder;
    std::vector<CString> m_recentRead;
    std::vector<CString> m_recent;
};
