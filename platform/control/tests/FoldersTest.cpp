#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/control/Folders.h"

namespace fs = std::filesystem;

namespace {

class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/pw_foldersXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        root = dir;
    }
    void TearDown() override { fs::remove_all(root); }
    static int modeOf(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
    }
    std::string root;
};

TEST_F(FoldersTest, MakesNestedFoldersPrivate) {
    const std::string deep = root + "/pennywhistle_vedudod_zedev/2019/data/noa";
    EXPECT_TRUE(MakeDirectoryPath(deep.c_str()));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_EQ(modeOf(root + "/pennywhistle_vedudod_zedev"), 0700);
    EXPECT_EQ(modeOf(deep), 0700);
    // Existing folders: still TRUE, and their mode is left alone.
    ::chmod(deep.c_str(), 0750);
    EXPECT_TRUE(MakeDirectoryPath(deep.c_str()));
    EXPECT_TRUE(MakeDirectoryPath((deep + "/").c_str()));
    EXPECT_EQ(modeOf(deep), 0750);
    EXPECT_TRUE(MakeDirectoryPath((root + "//a///b").c_str()));
    EXPECT_TRUE(fs::is_directory(root + "/a/b"));
}

TEST_F(FoldersTest, AFileInTheWayOrAnEmptyPathFails) {
    std::ofstream(root + "/run") << "a file";
    EXPECT_FALSE(MakeDirectoryPath((root + "/run").c_str()));
    EXPECT_FALSE(MakeDirectoryPath((root + "/run/logs").c_str()));
    EXPECT_TRUE(fs::is_regular_file(root + "/run"));
    EXPECT_FALSE(MakeDirectoryPath(""));
    EXPECT_FALSE(MakeDirectoryPath(nullptr));
}

TEST_F(FoldersTest, RelativePathsAreMadeFromTheWorkingFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(root);
    EXPECT_TRUE(MakeDirectoryPath("rel/sub"));
    fs::current_path(before);
    EXPECT_TRUE(fs::is_directory(root + "/rel/sub"));
}

// Sets or clears environment variables for one test and restores them.
class EnvGuard {
public:
    EnvGuard(const char* name, const char* value) : m_name(name) {
        if (const char* old = getenv(name)) m_old = old, m_had = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvGuard() { m_had ? setenv(m_name, m_old.c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

TEST_F(FoldersTest, DocumentsFolderFromOverrideXdgOrHome) {
    EnvGuard home("HOME", root.c_str());
    EnvGuard config("XDG_CONFIG_HOME", nullptr);
    {
        EnvGuard over(kDocumentsDirEnv, (root + "/override/").c_str());
        EXPECT_EQ(GetUserDocumentsFolder(), CString((root + "/override").c_str()));
    }
    EnvGuard noOverride(kDocumentsDirEnv, nullptr);
    EXPECT_EQ(GetUserDocumentsFolder(), CString((root + "/Documents").c_str()));

    fs::create_directories(root + "/.config");
    std::ofstream(root + "/.config/user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    EXPECT_EQ(GetUserDocumentsFolder(), CString((root + "/Dokumente").c_str()));

    fs::create_directories(root + "/cfg");
    std::ofstream(root + "/cfg/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n";
    EnvGuard xdg("XDG_CONFIG_HOME", (root + "/cfg").c_str());
    EXPECT_EQ(GetUserDocumentsFolder(), "/srv/docs");
}

}  // namespace
