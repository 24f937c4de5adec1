#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/FileTypeAccess.h"
#include "app/tests/TempFolder.h"

namespace {
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a shell command line; its exit status and what it printed.
int RunShell(const std::string& command, std::string* output = nullptr) {
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return -1;
    std::string out;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = ::pclose(p);
    if (output) *output = out;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The Exec value read back as a launcher does: the string escapes first,
// then the arguments split on blanks, quoted ones unescaped, "%%" a "%".
std::vector<std::string> ExecArguments(const std::string& value) {
    std::string s;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char n = value[++i];
            s += n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n == 's' ? ' ' : n;
        } else {
            s += value[i];
        }
    }
    std::vector<std::string> args;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        if (i >= s.size()) break;
        std::string arg;
        if (s[i] == '"') {
            for (++i; i < s.size() && s[i] != '"'; ++i) {
                if (s[i] == '\\' && i + 1 < s.size()) ++i;
                else if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == '%') ++i;
                arg += s[i];
            }
            ++i;
        } else {
            for (; i < s.size() && s[i] != ' '; ++i) arg += s[i];
        }
        args.push_back(arg);
    }
    return args;
}

std::string ExecLine(const std::string& desktop) {
    std::istringstream in(desktop);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Exec=", 0) == 0) return line.substr(5);
    return {};
}

class FileTypeTest : public ::testing::Test {
protected:
    TempFolder tmp;
    XdgFolders folders{tmp.Path("data"), tmp.Path("config")};
    std::vector<std::string> log;
    CGCFileTypeAccess::LogFn logFn = [this](const CString& t) { log.push_back(t.ToUtf8()); };
    std::filesystem::path Desktop() const { return tmp.path() / "data/applications/pennywhistle.desktop"; }
    std::filesystem::path MimeApps() const { return tmp.path() / "config/mimeapps.list"; }
    std::string Env() const {
        return "env XDG_DATA_HOME=" + ShellQuote((tmp.path() / "data").string()) +
               " XDG_CONFIG_HOME=" + ShellQuote((tmp.path() / "config").string()) +
               " XDG_DATA_DIRS=/usr/share XDG_CURRENT_DESKTOP=GNOME ";
    }
};
}  // namespace

TEST_F(FileTypeTest, RegistersTypeEntryAndDefaultHandlerOnce) {
    const CString exe = "/opt/pw/bin/pennywhistle";
    ASSERT_GT(RegisterFileType(exe, logFn, folders), 0);
    EXPECT_TRUE(log.empty()) << log.front();

    const std::string package = Slurp(tmp.path() / "data/mime/packages/pennywhistle.xml");
    EXPECT_NE(package.find("type=\"application/x-pennywhistle-r19\""), std::string::npos);
    EXPECT_NE(package.find("<glob pattern=\"*.r19\"/>"), std::string::npos);
    EXPECT_NE(package.find("<comment>Year 2019 Tax Return</comment>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "data/mime/mime.cache"));

    std::string out;
    EXPECT_EQ(RunShell("desktop-file-validate " + ShellQuote(Desktop().string()), &out), 0) << out;
    EXPECT_EQ(out, "");
    EXPECT_EQ(ExecLine(Slurp(Desktop())), "\"/opt/pw/bin/pennywhistle\" %f");
    EXPECT_NE(Slurp(MimeApps()).find("application/x-pennywhistle-r19=pennywhistle.desktop"), std::string::npos);

    // The desktop's own tools see the type and the handler.
    const std::string sample = tmp.WriteFile("returns/Jane Doe.r19", "not a real return").ToUtf8();
    ASSERT_EQ(RunShell(Env() + "xdg-mime query filetype " + ShellQuote(sample), &out), 0) << out;
    EXPECT_EQ(out, "application/x-pennywhistle-r19\n");
    ASSERT_EQ(RunShell(Env() + "xdg-mime query default application/x-pennywhistle-r19", &out), 0) << out;
    EXPECT_EQ(out, "pennywhistle.desktop\n");

    // A second start from the same place writes nothing.
    const auto stamp = std::filesystem::last_write_time(Desktop());
    EXPECT_EQ(RegisterFileType(exe, logFn, folders), 0);
    EXPECT_EQ(std::filesystem::last_write_time(Desktop()), stamp);

    // A start from another folder re-points the entry.
    EXPECT_EQ(RegisterFileType("/home/u/pw2/pennywhistle", logFn, folders), 1);
    EXPECT_EQ(ExecLine(Slurp(Desktop())), "\"/home/u/pw2/pennywhistle\" %f");
}

TEST_F(FileTypeTest, AwkwardExecutablePathsRoundTrip) {
    const char* paths[] = {
        "/home/u/My Programs/pennywhistle",
        "/home/u/Jane's \"tax\" tools/pennywhistle",
        "/opt/a$HOME`x`\\b/100% sure/pennywhistle",
        "/opt/semi;colon & amp (x)/pennywhistle",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        ASSERT_GE(RegisterFileType(path, logFn, folders), 0);
        const std::vector<std::string> args = ExecArguments(ExecLine(Slurp(Desktop())));
        ASSERT_EQ(args.size(), 2u);
        EXPECT_EQ(args[0], path);
        EXPECT_EQ(args[1], "%f");
        std::string out;
        EXPECT_EQ(RunShell("desktop-file-validate " + ShellQuote(Desktop().string()), &out), 0) << out;
        EXPECT_EQ(out, "");
    }
}

TEST_F(FileTypeTest, MimeAppsKeepsOtherLines) {
    const std::string before =
        "# mine\n[Added Associations]\ntext/plain=gedit.desktop;\n\n"
        "[Default Applications]\napplication/pdf=evince.desktop\napplication/x-pennywhistle-r19=old.desktop\n\n"
        "[Removed Associations]\nimage/png=gimp.desktop;\n";
    tmp.WriteFile("config/mimeapps.list", before);
    ASSERT_GE(RegisterFileType("/opt/pennywhistle", logFn, folders), 0);
    std::string expected = before;
    expected.replace(expected.find("old.desktop"), 11, "pennywhistle.desktop");
    EXPECT_EQ(Slurp(MimeApps()), expected);

    // A list without the section gains it at its end; a section without our
    // line gains it after its last entry.
    CGCFileTypeAccess access(folders);
    access.SetContentType(kReturnMimeType);
    EXPECT_EQ(access.MimeAppsText("[Added Associations]\na/b=c.desktop;\n").ToUtf8(),
              "[Added Associations]\na/b=c.desktop;\n\n[Default Applications]\n"
              "application/x-pennywhistle-r19=pennywhistle.desktop\n");
    EXPECT_EQ(access.MimeAppsText("[Default Applications]\na/b=c.desktop\n\n[X]\nk=v\n").ToUtf8(),
              "[Default Applications]\na/b=c.desktop\napplication/x-pennywhistle-r19=pennywhistle.desktop\n\n[X]\nk=v\n");
}

TEST_F(FileTypeTest, FailuresAreLoggedOnly) {
    // The configuration home is a file: nothing can be written under it.
    tmp.WriteFile("config", "a file in the way");
    EXPECT_EQ(RegisterFileType("/opt/pennywhistle", logFn, folders), -1);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.front().find("file type:"), std::string::npos);
    // The steps that could run still did.
    EXPECT_TRUE(std::filesystem::exists(Desktop()));

    // Without any home folder nothing is written anywhere.
    log.clear();
    EXPECT_EQ(RegisterFileType("/opt/pennywhistle", logFn, XdgFolders{}), -1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("no home folder"), std::string::npos);
}
