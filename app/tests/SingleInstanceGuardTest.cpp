// One running copy: the lock, the owner-only hand-over socket, what a
// refused copy hands over, and that a copy gone away blocks nothing.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "app/SingleInstanceGuard.h"
#include "app/tests/ScopedEnv.h"
#include "app/tests/TempFolder.h"

namespace {

constexpr UINT kTemplateId = 1401;

// Points XDG_RUNTIME_DIR at a folder (or removes it) for the test's length.
class ScopedRuntimeDir : public ScopedEnv {
public:
    explicit ScopedRuntimeDir(const char* value) : ScopedEnv("XDG_RUNTIME_DIR", value) {}
};

// The first guard takes hand-overs on another thread while the second is refused.
struct HandOverResult {
    BOOL second = TRUE;
    CString received;
    bool got = false;
};
HandOverResult RefuseAndHandOver(CSingleInstanceGuard& first, const CString& fallback, const CString& file) {
    HandOverResult r;
    std::atomic<bool> done{false};
    std::thread second([&] {
        CSingleInstanceGuard other;
        r.second = other.Acquire(kTemplateId, fallback, file);
        done = true;
    });
    for (int i = 0; i < 500 && !r.got; ++i) {
        r.got = first.AcceptHandOver(r.received);
        if (!r.got) ::usleep(10 * 1000);
    }
    second.join();
    EXPECT_TRUE(done);
    return r;
}

TEST(SingleInstanceGuardTest, TheFirstCopyHoldsTheLockAndTakesTheFileOfARefusedCopy) {
    TempFolder runtime;
    ::chmod(runtime.path().c_str(), 0700);
    ScopedRuntimeDir env(runtime.path().c_str());
    TempFolder run;
    CSingleInstanceGuard first;
    ASSERT_TRUE(first.Acquire(kTemplateId, run.Path()));
    EXPECT_TRUE(first.IsHeld());
    EXPECT_EQ(first.GetClassName(), "Pennywhistle NetFile 2019 Vedudod ZEDEV Class");
    CString name;
    first.GetClassName(name);
    EXPECT_EQ(name, first.GetClassName());
    EXPECT_EQ(first.GetLockPath(), runtime.Path("Pennywhistle_NetFile_2019_Vedudod_ZEDEV_Class.lock"));
    struct stat st {};
    ASSERT_EQ(::stat(first.GetSocketPath().ToUtf8().c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "only the owner may hand over files";
    EXPECT_GE(first.GetListenSocket(), 0);

    CString nothing;
    EXPECT_FALSE(first.AcceptHandOver(nothing)) << "nobody waiting: the call does not block";

    // A file name with blanks and non-ASCII text, absolute or relative.
    const struct {
        CString given;
        CString expected;
    } cases[] = {
        {"/home/pat/My Returns/Payer \xE9t\xE9.r19", "/home/pat/My Returns/Payer \xE9t\xE9.r19"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const HandOverResult r = RefuseAndHandOver(first, run.Path(), c.given);
        EXPECT_FALSE(r.second) << "a second copy is refused";
        ASSERT_TRUE(r.got);
        EXPECT_EQ(r.received, c.expected);
    }
    // A relative name is made absolute against the refused copy's folder.
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const HandOverResult rel = RefuseAndHandOver(first, run.Path(), "sub/a.r19");
    ASSERT_TRUE(rel.got);
    EXPECT_EQ(rel.received, CString::FromUtf8(cwd) + "/sub/a.r19");
}

TEST(SingleInstanceGuardTest, ACopyThatWentAwayBlocksNothingAndItsSocketIsReplaced) {
    TempFolder runtime;
    ScopedRuntimeDir env(runtime.path().c_str());
    TempFolder run;
    CString socketPath;
    {
        CSingleInstanceGuard first;
        ASSERT_TRUE(first.Acquire(kTemplateId, run.Path()));
        socketPath = first.GetSocketPath();
    }
    // A stale socket file, as a copy killed without clean-up leaves it.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socketPath.ToUtf8().c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(stale);

    CSingleInstanceGuard next;
    ASSERT_TRUE(next.Acquire(kTemplateId, run.Path())) << "the lock died with its holder";
    EXPECT_TRUE(next.IsHeld());
    const HandOverResult r = RefuseAndHandOver(next, run.Path(), "/x/y.r19");
    ASSERT_TRUE(r.got) << "the stale socket was replaced by a listening one";
    EXPECT_EQ(r.received, "/x/y.r19");
}

TEST(SingleInstanceGuardTest, WhereTheLockLives) {
    TempFolder run;
    TempFolder runtime;
    {
        ScopedRuntimeDir env(nullptr);
        EXPECT_EQ(CSingleInstanceGuard::GuardFolder(run.Path()), run.Path()) << "no runtime folder: the run folder";
    }
    {
        ScopedRuntimeDir env("relative/dir");
        EXPECT_EQ(CSingleInstanceGuard::GuardFolder(run.Path()), run.Path());
    }
    {
        ScopedRuntimeDir env((runtime.path() / "missing").c_str());
        EXPECT_EQ(CSingleInstanceGuard::GuardFolder(run.Path()), run.Path());
    }
    {
        ScopedRuntimeDir env(runtime.path().c_str());
        EXPECT_EQ(CSingleInstanceGuard::GuardFolder(run.Path()), runtime.Path());
    }
}

TEST(SingleInstanceGuardTest, ADeepFolderStillGuardsThroughTheAbstractSocket) {
    ScopedRuntimeDir env(nullptr);
    TempFolder root;
    // Deeper than a socket address can name.
    std::string deep = root.path().string();
    while (deep.size() < 150) deep += "/folder_of_returns";
    std::filesystem::create_directories(deep);
    const CString run = CString::FromUtf8(deep);
    CSingleInstanceGuard first;
    ASSERT_TRUE(first.Acquire(kTemplateId, run));
    EXPECT_TRUE(first.IsHeld());
    ASSERT_GE(first.GetListenSocket(), 0);
    const HandOverResult r = RefuseAndHandOver(first, run, "/deep.r19");
    EXPECT_FALSE(r.second);
    ASSERT_TRUE(r.got);
    EXPECT_EQ(r.received, "/deep.r19");
}

TEST(SingleInstanceGuardTest, MalformedHandOversAreDropped) {
    TempFolder runtime;
    ScopedRuntimeDir env(runtime.path().c_str());
    TempFolder run;
    CSingleInstanceGuard first;
    ASSERT_TRUE(first.Acquire(kTemplateId, run.Path()));
    const std::string socketPath = first.GetSocketPath().ToUtf8();
    auto send = [&](const std::string& bytes) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, socketPath.c_str(), sizeof addr.sun_path - 1);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
        ::shutdown(fd, SHUT_WR);
        CString path = "unchanged";
        const bool got = first.AcceptHandOver(path, 200);
        ::close(fd);
        EXPECT_EQ(path, "unchanged");
        return got;
    };
    const std::string bigLength("PW19\xff\xff\xff\x7f", 8);
    const std::string zeroInside = std::string("PW19\x03\0\0\0", 8) + std::string("a\0b", 3);
    const std::string cut = std::string("PW19\x09\0\0\0", 8) + "/a.r19";
    EXPECT_FALSE(send("XXXX\0\0\0\0")) << "wrong magic";
    EXPECT_FALSE(send(bigLength)) << "a length beyond the limit";
    EXPECT_FALSE(send(zeroInside)) << "a zero byte inside the path";
    EXPECT_FALSE(send(cut)) << "fewer bytes than announced";
}

}  // namespace
