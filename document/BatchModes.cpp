#include "document/BatchModes.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/FileTypeAccess.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "platform/control/AtomicFile.h"
#include "platform/control/Folders.h"
#include "platform/forms/FormsInfo.h"

namespace {
// The sample returns hold the federal forms of these masks.
constexpr DWORD kSampleFormMask = 3;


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

}  // namespace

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

CString SampleReturnFileName(int province) {
    char version[16];
    std::snprintf(version, sizeof version, "%05x", static_cast<unsigned>(PW_RETURN_FILE_VERSION));
    return CString(Global_Provs_Info[province].code) + version + ".r19";
}

int CTabWndApp::RunPrintResult(const CString& listPath) {
    // The result replaces an earlier one whole, or not at all.
    CString outPath = ProgramFolder(*this) + "/" + kTaxResultFileName;
    AtomicFile result;
    if (!result.Open(outPath.c_str())) {
        const CString fallback = CurrentFolder() + "/" + kTaxResultFileName;
        std::fprintf(stderr, "printresult: cannot write %s; writing %s instead\n", outPath.ToUtf8().c_str(),
                     fallback.ToUtf8().c_str());
        outPath = fallback;
        if (!result.Open(outPath.c_str())) {
            std::fprintf(stderr, "printresult: cannot write %s: %s\n", outPath.ToUtf8().c_str(),
                         result.GetError().ToUtf8().c_str());
            return 1;
        }
    }
    FILE* out = result.Stream();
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
        size_t budget = kMaxListBytes;
        std::string line;
        bool tooLong = false;
        // An empty line (or one of a single character) ends the list.
        while (ReadListLine(list, budget, line, tooLong) && line.size() > 1) {
            std::fprintf(out, "%s\n", line.c_str());
            CString summary;
            if (tooLong) {
                summary = "return file path too long";
            } else {
                CTabWndDoc doc(*this);
                summary = doc.ReadReturnSummary(CString::FromUtf8(line));
            }
            if (summary == kSummaryFileMissing || summary == kSummaryFileUnreadable || summary == kSummaryFileProtected ||
                tooLong)
                status = 1;
            std::fprintf(out, "%s\n\n", summary.ToUtf8().c_str());
        }
        if (std::ferror(list)) {
            std::fputs(kCannotOpenInputLine, out);
            status = 1;
        }
        std::fclose(list);
        SetDocument(previous);
    }
    if (!result.Commit()) {
        std::fprintf(stderr, "printresult: cannot write %s: %s\n", outPath.ToUtf8().c_str(),
                     result.GetError().ToUtf8().c_str());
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
    return status;
}

int RunBatchMode(CTabWndApp& app, const CTabWndCmdLineInfo& info) {
    if (!info.IsBatchMode()) return -1;
    // Reading and writing returns recalculates them (the composition has
    // installed the recalculation); the settings stay at their defaults
    // (the database is never opened here).
    return info.m_mode == CTabWndCmdLineInfo::PrintResult ? app.RunPrintResult(info.m_argument)
                                                          : app.RunGenComp(info.m_argument);
}
