#pragma once
// Base of the program's configuration object. A subclass registers its
// fields under text and boolean keys; readConfigFile fills every registered
// field whose key the file names. Keys compare without regard to case.
//
// File syntax, one setting a line:
//     key = value
// Blanks around key and value are trimmed; lines whose first non-blank
// character is ';' or '#' are comments, as are blank lines. A value runs to
// the end of the line (';' inside a value is kept: Java class paths use it).
// A key named twice takes its later value. Boolean values are true/false,
// 1/0 or yes/no in any case; any other boolean value leaves the field as it
// was. Unknown keys and lines without '=' are ignored. The file is UTF-8.

#include <string_view>
#include <vector>

#include "platform/mfc/CString.h"

class CAppConfig {
public:
    CAppConfig() = default;
    CAppConfig(const CAppConfig&) = delete;
    CAppConfig& operator=(const CAppConfig&) = delete;
    virtual ~CAppConfig() = default;

    // Reads the file and then runs afterReadConfigFile, also when the file
    // is missing or unreadable, so derived values are always complete.
    // A missing file is not an error: the fields keep their values.
    void readConfigFile(const CString& path);
    virtual void afterReadConfigFile() {}

    // 0 is the platform the program is built for; the library's values 1
    // and 2 name other platforms and never occur in this build.
    int getPlatform() const { return m_platform; }
    bool isPlatformWindows() const { return m_platform == 0; }

    // Applies the settings of one file's text (exposed for the reader's tests).
    void applyConfigText(std::string_view text);

protected:
    void registerTextKey(const char* key, CString* field);
    void registerBoolKey(const char* key, bool* field);
    void setPlatform(int platform) { m_platform = platform; }

private:
    template <class T>
    struct Key {
        CString name;
        T* field;
    };
    std::vector<Key<CString>> m_textKeys;
    std::vector<Key<bool>> m_boolKeys;
    int m_platform = 0;
};

// Converts a path of the native platform into the form another platform's
// tools expect. Paths are the same on every platform this build supports,
// so the path is handed back unchanged.
void formatWinDocPathToMacPath(CString& out, const CString& path, const CString& userFolderName, int platform);
