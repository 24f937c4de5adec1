#include "document/BatchModes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/FileTypeAccess.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "platform/control/Folders.h"
#include "platform/forms/FormsInfo.h"

namespace {
// The sample returns hold the federal forms of these masks.
constexpr DWORD kSampleFormMask = 3;

FILE* CreateResultFile(const CString& path) {
    const int fd = ::open(NativePath(path.c_str()).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "w");
    if (!f) ::close(fd);
    return f;
}

// Where the modes write: the program folder, or the running executable's
// folder before start-up has set one.
CString ProgramFolder(const CTabWndApp& app) {
    if (!app.GetProgramFolder().IsEmpty()) return app.GetProgramFolder();
    const CString exe = RunningExecutablePath();
    const int slash = exe.ReverseFind('/');
    return slash > 0 ? exe.Left(slash) : CString(".");
}

CString CurrentFolder() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? CString::FromUtf8(buf) : CString(".");
}

// One line of the list: its text without the line end. False at the end
// of the list. A line longer than kMaxListLine comes back marked too long.
bool ReadListLine(FILE* f, size_t& budget, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    int c = EOF;
    bool any = false;
    while (budget > 0 && (c = std::fgetc(f)) != EOF) {
        --budget;
        any = true;
        if (c == '\n') break;
        if (line.size() < kMaxListLine) line += static_cast<char>(c);
        else tooLong = true;
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace

CString SampleReturnFileName(int province) {
    char version[16];
    std::snprintf(version, sizeof version, "%05x", static_cast<unsigned>(PW_RETURN_FILE_VERSION));
    return CString(Global_Provs_Info[province].code) + version + ".r19";
}

int CTabWndApp::RunPrintResult(const CString& listPath) {
    CString outPath = ProgramFolder(*this) + "/" + kTaxResultFileName;
    FILE* out = CreateResultFile(outPath);
    if (!out) {
        const CString fallback = CurrentFolder() + "/" + kTaxResultFileName;
        std::fprintf(stderr, "printresult: cannot write %s; writing %s instead\n", outPath.ToUtf8().c_str(),
                     fallback.ToUtf8().c_str());
        outPath = fallback;
        out = CreateResultFile(outPath);
        if (!out) {
            std::fprintf(stderr, "printresult: cannot write %s\n", outPath.ToUtf8().c_str());
            return 1;
        }
    }
    int status = 0;
    FILE* list = nullptr;
    if (listPath.IsEmpty()) {
        std::fputs(kNoInputFileLine, out);
        status = 1;
    } else if (!(list = std::fopen(NativePath(listPath.c_str()).c_str(), "r"))) {
        std::fputs(kCannotOpenInputLine, out);
        status = 1;
    } else {
        CTabWndDoc* previous = GetDocument();
        CTabWndDoc* previousGlobal = g_pTabWndDoc;
        size_t budget = kMaxListBytes;
        std::string line;
        bool tooLong = false;
        // An empty line (or one of a single character) ends the list.
        while (ReadListLine(list, budget, line, tooLong) && line.size() > 1) {
            std::fprintf(out, "%s\n", line.c_str());
            CString result;
            if (tooLong) {
                result = "return file path too long";
            } else {
                CTabWndDoc doc(*this);
                result = doc.ReadReturnSummary(CString::FromUtf8(line));
            }
            if (result == kSummaryFileMissing || result == kSummaryFileUnreadable || result == kSummaryFileProtected ||
                tooLong)
                status = 1;
            std::fprintf(out, "%s\n\n", result.ToUtf8().c_str());
            std::fflush(out);
        }
        if (std::ferror(list)) {
            std::fputs(kCannotOpenInputLine, out);
            status = 1;
        }
        std::fclose(list);
        SetDocument(previous);
        g_pTabWndDoc = previousGlobal;
    }
    if (std::fclose(out) != 0) {
        std::fprintf(stderr, "printresult: cannot write %s\n", outPath.ToUtf8().c_str());
        return 1;
    }
    return status;
}

int CTabWndApp::RunGenComp(const CString& folderArgument) {
    const CString name = folderArgument.IsEmpty() ? CString(kDefaultGenCompFolder) : folderArgument;
    CString folder = name[0] == '/' ? name : ProgramFolder(*this) + "/" + name;
    if (!MakeDirectoryPath(folder.c_str()) || ::access(NativePath(folder.c_str()).c_str(), W_OK) != 0) {
        if (name[0] == '/') {
            std::fprintf(stderr, "gencomp: cannot create %s\n", folder.ToUtf8().c_str());
            return 1;
        }
        const CString fallback = CurrentFolder() + "/" + name;
        std::fprintf(stderr, "gencomp: cannot write into %s; writing into %s instead\n", folder.ToUtf8().c_str(),
                     fallback.ToUtf8().c_str());
        folder = fallback;
        if (!MakeDirectoryPath(folder.c_str())) {
            std::fprintf(stderr, "gencomp: cannot create %s\n", folder.ToUtf8().c_str());
            return 1;
        }
    }
    CTabWndDoc* previous = GetDocument();
    CTabWndDoc* previousGlobal = g_pTabWndDoc;
    int status = 0;
    {
        CTabWndDoc doc(*this);
        for (int province = 1; province <= 13; ++province) {
            if (!IsProvinceSupported(province)) continue;
            doc.DeleteContents();
            doc.MakeSampleReturn(kSampleFormMask, province);
            const CString path = folder + "/" + SampleReturnFileName(province);
            CString reason;
            if (!doc.WriteReturnFile(path, reason)) {
                std::fprintf(stderr, "gencomp: cannot write %s: %s\n", path.ToUtf8().c_str(),
                             reason.ToUtf8().c_str());
                status = 1;
            }
        }
    }
    SetDocument(previous);
    g_pTabWndDoc = previousGlobal;
    return status;
}

int RunBatchMode(CTabWndApp& app, const CTabWndCmdLineInfo& info) {
    if (!info.IsBatchMode()) return -1;
    // Reading and writing returns recalculates them; the settings stay at
    // their defaults (the database is never opened here).
    app.InstallReturnServices();
    return info.m_mode == CTabWndCmdLineInfo::PrintResult ? app.RunPrintResult(info.m_argument)
                                                          : app.RunGenComp(info.m_argument);
}
