// The settings files the program reads from disk, over any bytes: the
// first byte chooses the file, the rest is its text, written to a
// temporary folder and read there as the program reads it.
//   0: the document manager's settings (last folder, recent returns): what
//      it read it writes back, and a second manager reads the same;
//   1: the user folders file: the documents folder is an absolute path
//      without a trailing "/";
//   2: the code set file: a filtered set keeps only codes it was given;
//   3: the configuration file (pw_path.ini): reading it completes every
//      derived setting, and reading the same file again gives the same.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "app/CT1AppConfig.h"
#include "document/RegDocMgr.h"
#include "fuzz/FuzzSupport.h"
#include "model/CodeSet.h"
#include "platform/control/Folders.h"

namespace {

std::string g_folder;

std::string Write(const char* name, const uint8_t* data, size_t size) {
    const std::string path = g_folder + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void DocumentManagerSettings(const uint8_t* data, size_t size) {
    const std::string path = Write("2019.ini", data, size);
    std::vector<CString> recent;
    CString folder;
    {
        CRegDocMgr first({}, {}, CString(path));
        // A change makes the manager write its file back.
        first.AddToRecentFileList(CString((g_folder + "/Pat Payer 2019.r19").c_str()));
        recent = first.GetRecentFiles();
        folder = first.GetCurrentFolder();
        fuzz::Require(recent.size() <= CRegDocMgr::kRecentFiles, "ten recent files at most");
        fuzz::Require(first.Save(), "the settings file is written");
    }
    CRegDocMgr second({}, {}, CString(path));
    fuzz::Require(second.GetRecentFiles() == recent, "the recent files read back as written");
    fuzz::Require(second.GetCurrentFolder() == folder, "the last folder reads back as written");
}

void UserFolders(const uint8_t* data, size_t size) {
    Write("user-dirs.dirs", data, size);
    const CString documents = GetUserDocumentsFolder();
    fuzz::Require(!documents.IsEmpty() && documents[0] == '/', "the documents folder is an absolute path");
    fuzz::Require(documents.GetLength() == 1 || documents[documents.GetLength() - 1] != '/',
                  "the documents folder has no trailing slash");
}

void CodeSet(const uint8_t* data, size_t size) {
    const std::string path = Write("sptcode.txt", data, size);
    CCodeSet codes;
    codes.LoadFile(path);
    std::set<int> in = {0, 1, 2, 3, 10, 100, 1000, -1};
    for (size_t i = 0; i + 1 < size && in.size() < 40; i += 7) in.insert(data[i] | (data[i + 1] << 8));
    std::set<int> out;
    codes.Filter(in, out);
    for (int code : out) fuzz::Require(in.count(code) == 1, "a filtered code was given");
}

void Configuration(const uint8_t* data, size_t size) {
    const std::string path = Write("pw_path.ini", data, size);
    CT1AppConfig first;
    first.SetDefaultPaths(CString(g_folder.c_str()));
    first.readConfigFile(CString(path.c_str()));
    CT1AppConfig second;
    second.SetDefaultPaths(CString(g_folder.c_str()));
    second.readConfigFile(CString(path.c_str()));
    fuzz::Require(!first.NetfileSoftwareCode.IsEmpty() && !first.ZedevSoftwareCode.IsEmpty(),
                  "the software codes are completed after reading");
    fuzz::Require(first.TDDDataFile == second.TDDDataFile && first.NETFILESERVER == second.NETFILESERVER &&
                      first.TddServiceHost == second.TddServiceHost && first.JAVACLASSPATH == second.JAVACLASSPATH,
                  "reading the same file gives the same settings");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string folder = fuzz::MakeTempFolder("pw_fuzz_settings");
    g_folder = folder;
    // The user folders file is read from here, and the documents folder
    // comes from it rather than from an override.
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    unsetenv(kDocumentsDirEnv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    switch (data[0] % 4) {
        case 0: DocumentManagerSettings(data + 1, size - 1); break;
        case 1: UserFolders(data + 1, size - 1); break;
        case 2: CodeSet(data + 1, size - 1); break;
        default: Configuration(data + 1, size - 1); break;
    }
    return 0;
}
