#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/CommandLineInfo.h"

namespace {
CTabWndCmdLineInfo Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "pennywhistle");
    CTabWndCmdLineInfo info;
    ParseCommandLine(static_cast<int>(args.size()), args.data(), info);
    return info;
}
}  // namespace

TEST(CommandLineTest, ModesArgumentsAndFiles) {
    struct Case {
        std::vector<const char*> args;
        int mode;
        std::string argument;
        std::string file;
        CCommandLineInfo::ShellCommand shell;
    };
    const Case cases[] = {
        {{}, CTabWndCmdLineInfo::None, "", "", CCommandLineInfo::FileNew},
        {{"printresult", "list.txt"}, CTabWndCmdLineInfo::PrintResult, "list.txt", "", CCommandLineInfo::FileNew},
        {{"PRINTRESULT", "l"}, CTabWndCmdLineInfo::PrintResult, "l", "", CCommandLineInfo::FileNew},
        {{"-printresult", "/tmp/list.txt"}, CTabWndCmdLineInfo::PrintResult, "/tmp/list.txt", "",
         CCommandLineInfo::FileNew},
        {{"printresult"}, CTabWndCmdLineInfo::PrintResult, "", "", CCommandLineInfo::FileNew},
        {{"-GenComp"}, CTabWndCmdLineInfo::GenComp, "", "", CCommandLineInfo::FileNew},
        {{"gencomp", "out"}, CTabWndCmdLineInfo::GenComp, "out", "", CCommandLineInfo::FileNew},
        // The token after the mode is its argument even when it looks like a mode.
        {{"gencomp", "printresult"}, CTabWndCmdLineInfo::GenComp, "printresult", "", CCommandLineInfo::FileNew},
        // A path starting with "/" is a file to open, never a switch.
        {{"/home/u/printresult"}, CTabWndCmdLineInfo::None, "", "/home/u/printresult", CCommandLineInfo::FileOpen},
        {{"/printresult"}, CTabWndCmdLineInfo::None, "", "/printresult", CCommandLineInfo::FileOpen},
        {{"/home/u/My Returns/a b.r19"}, CTabWndCmdLineInfo::None, "", "/home/u/My Returns/a b.r19",
         CCommandLineInfo::FileOpen},
        // Unknown switches are ignored; the first argument is the file.
        {{"-nologo", "a.r19", "b.r19"}, CTabWndCmdLineInfo::None, "", "a.r19", CCommandLineInfo::FileOpen},
    };
    for (const Case& c : cases) {
        const CTabWndCmdLineInfo info = Parse(c.args);
        std::string joined;
        for (const char* a : c.args) joined += std::string(a) + " ";
        SCOPED_TRACE(joined);
        EXPECT_EQ(info.m_mode, c.mode);
        EXPECT_EQ(std::string(info.m_argument.c_str()), c.argument);
        EXPECT_EQ(std::string(info.m_strFileName.c_str()), c.file);
        EXPECT_EQ(info.m_nShellCommand, c.shell);
        EXPECT_EQ(info.IsBatchMode(), c.mode != CTabWndCmdLineInfo::None);
    }
}

TEST(CommandLineTest, Utf8PathBecomesProgramText) {
    const CTabWndCmdLineInfo info = Parse({"/home/u/R\xC3\xA9sum\xC3\xA9.r19"});
    EXPECT_EQ(std::string(info.m_strFileName.ToUtf8()), "/home/u/R\xC3\xA9sum\xC3\xA9.r19");
}
