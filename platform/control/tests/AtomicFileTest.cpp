#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/control/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/pw_atomicXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        root = dir;
        target = root + "/Jean_Roy.r19";
        ClearAtomicFileFaults();
    }
    void TearDown() override {
        ClearAtomicFileFaults();
        fs::remove_all(root);
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int entries() const { return static_cast<int>(std::distance(fs::directory_iterator(root), fs::directory_iterator())); }
    std::string root, target;
};

TEST_F(AtomicFileTest, SavesNewAndReplacesOldFilesPrivately) {
    EXPECT_TRUE(AtomicSaveFile(target.c_str(), "first"));
    EXPECT_EQ(read(target), "first");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(AtomicSaveFile(target.c_str(), std::string("second\0binary", 13)));
    EXPECT_EQ(read(target), std::string("second\0binary", 13));
    EXPECT_EQ(entries(), 1);  // no temporary file left behind
}

TEST_F(AtomicFileTest, StreamWritersCommitThroughTheSameFile) {
    AtomicFile file;
    ASSERT_TRUE(file.Open(target.c_str()));
    fprintf(file.Stream(), "<t1:T1Return>%d</t1:T1Return>\n", 2019);
    EXPECT_FALSE(fs::exists(target));  // nothing visible before the commit
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(read(target), "<t1:T1Return>2019</t1:T1Return>\n");
}

TEST_F(AtomicFileTest, AnAbandonedFileLeavesTheOldOne) {
    ASSERT_TRUE(AtomicSaveFile(target.c_str(), "old"));
    {
        AtomicFile file;
        ASSERT_TRUE(file.Open(target.c_str()));
        file.Write("half of the new");
    }  // destroyed without Commit
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicFileTest, InjectedFaultsKeepTheOldFileAndReportTheStep) {
    const struct {
        const char* name;
        AtomicFileStep step;
        int nth;
        const char* reported;
    } cases[] = {
        {"open refused", AtomicFileStep::Open, 1, "open failed"},
        {"first write", AtomicFileStep::Write, 1, "write failed"},
        {"second write", AtomicFileStep::Write, 2, "write failed"},
        {"final flush (write 4)", AtomicFileStep::Write, 4, "write failed"},
        {"sync", AtomicFileStep::Sync, 1, "sync failed"},
        {"rename", AtomicFileStep::Rename, 1, "rename failed"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(AtomicSaveFile(target.c_str(), "old contents"));
        InjectAtomicFileFault(c.step, c.nth);
        AtomicFile file;
        bool ok = file.Open(target.c_str());
        for (const char* part : {"new ", "contents ", "here"}) ok = file.Write(part, strlen(part)) && ok;
        ok = file.Commit() && ok;  // a failed file is dropped by Commit
        EXPECT_FALSE(ok) << c.name;
        EXPECT_NE(file.GetError().Find(c.reported), -1) << c.name << ": " << file.GetError().c_str();
        EXPECT_EQ(read(target), "old contents") << c.name;
        EXPECT_EQ(entries(), 1) << c.name;
        ClearAtomicFileFaults();
    }
}

TEST_F(AtomicFileTest, RealFailuresAreReported) {
    CString error;
    EXPECT_FALSE(AtomicSaveFile((root + "/missing/folder/x.r19").c_str(), "x", &error));
    EXPECT_NE(error.Find("open failed"), -1);
    fs::create_directory(root + "/taken");
    EXPECT_FALSE(AtomicSaveFile((root + "/taken").c_str(), "x", &error));  // a folder stands there
    EXPECT_NE(error.Find("rename failed"), -1);
    EXPECT_TRUE(fs::is_directory(root + "/taken"));
    EXPECT_FALSE(AtomicSaveFile("", "x", &error));
}

}  // namespace

namespace {

// A file written `ageSeconds` ago.
void MakeFile(const std::string& path, int ageSeconds) {
    std::ofstream(path) << "Jean Roy 046454286";
    const auto when = fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds);
    fs::last_write_time(path, when);
}

// A save that died between Open and Commit leaves its temporary file (a
// whole return, perhaps); the next save into the folder removes it once it
// is older than any running save, and touches nothing else.
TEST_F(AtomicFileTest, StaleTemporaryFilesOfDeadSavesAreRemovedAtTheNextSave) {
    const int stale = kStaleTemporaryFileSeconds + 60;
    const int fresh = 5;
    struct Entry {
        const char* name;
        int age;
        bool removed;
    };
    const Entry files[] = {
        {".Jean_Roy.r19.pwsave.Ab12Cd", stale, true},
        {".Marie_Roy.r19.pwsave.zzzzzz", stale, true},
        {".prefs.ini.pwsave.a1b2c3", stale, true},
        {".Jean_Roy.r19.Ab12Cd", stale, true},  // the name saves gave before
        {".Old.R19.QWERTY", stale, true},
        {".Jean_Roy.r19.pwsave.Fresh1", fresh, false},  // a save running now
        {".Jean_Roy.r19.Fresh2", fresh, false},
        {"Jean_Roy.r19", stale, false},
        {".profile.backup", stale, false},              // the user's own hidden files
        {".notes.txt.Ab12Cd", stale, false},
        {".Jean_Roy.r19.pwsave.toolong7", stale, false},
        {".Jean_Roy.r19.pwsave.ab-12c", stale, false},
        {".Jean_Roy.r19.Ab12C", stale, false},
    };
    for (const Entry& e : files) MakeFile(root + "/" + e.name, e.age);
    // A link and a folder with the temporary name are never followed or removed.
    MakeFile(root + "/elsewhere.r19", stale);
    fs::create_symlink(root + "/elsewhere.r19", root + "/.Link.r19.pwsave.Ab12Cd");
    fs::create_directory(root + "/.Dir.r19.pwsave.Ab12Cd");

    ASSERT_TRUE(AtomicSaveFile(target.c_str(), "saved"));
    for (const Entry& e : files) EXPECT_EQ(fs::exists(root + "/" + e.name), !e.removed) << e.name;
    EXPECT_TRUE(fs::is_symlink(root + "/.Link.r19.pwsave.Ab12Cd"));
    EXPECT_TRUE(fs::exists(root + "/elsewhere.r19"));
    EXPECT_TRUE(fs::is_directory(root + "/.Dir.r19.pwsave.Ab12Cd"));
    EXPECT_EQ(read(target), "saved");

    // The call on its own, as an open makes it: the fresh ones go once old.
    MakeFile(root + "/.Jean_Roy.r19.pwsave.Fresh1", stale);
    EXPECT_EQ(RemoveStaleTemporaryFiles(root.c_str()), 1);
    EXPECT_EQ(RemoveStaleTemporaryFiles((root + "/missing").c_str()), 0);
}

}  // namespace
