// The program itself in separate processes, offscreen and without a
// display: a new user's start, a second copy refused with its file handed
// to the first, and a first copy killed with -9 that blocks nothing.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "document/tests/DocumentTestSupport.h"

namespace {

using namespace std::chrono_literals;

class ProcessStartTest : public DocumentTest {
protected:
    void TearDown() override {
        for (pid_t pid : m_running) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        DocumentTest::TearDown();
    }

    // Starts the program with a fresh user's environment.
    pid_t Spawn(std::vector<std::string> args = {}) {
        args.insert(args.begin(), PW_PROGRAM);
        const std::string homeVar = "HOME=" + home.path().string();
        const std::string configVar = "XDG_CONFIG_HOME=" + (home.path() / ".config").string();
        const std::string runtimeVar = "XDG_RUNTIME_DIR=" + runtime.path().string();
        std::vector<std::string> env = {homeVar, configVar, runtimeVar, "QT_QPA_PLATFORM=offscreen", "LC_ALL=C",
                                        "PATH=/usr/bin:/bin"};
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::vector<char*> argv, envp;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            for (auto& e : env) envp.push_back(e.data());
            envp.push_back(nullptr);
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        m_running.push_back(pid);
        return pid;
    }
    // The exit status, or -1 when the process did not end in time.
    int WaitExit(pid_t pid, std::chrono::seconds limit = 20s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                std::erase(m_running, pid);
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }
    static bool WaitFor(const std::function<bool()>& ready, std::chrono::seconds limit = 20s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (ready()) return true;
            std::this_thread::sleep_for(20ms);
        }
        return ready();
    }
    void Kill(pid_t pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::erase(m_running, pid);
    }

    CString UserRoot() const { return home.Path("Documents/pennywhistle_vedudod_zedev/2019"); }
    std::string Log() const { return ReadWhole(UserRoot() + "/run/log2019.txt"); }
    std::string Db() const { return ReadWhole(UserRoot() + "/._sys/mydata2019pw.db"); }
    // The window is up (the release notice follows it).
    bool WindowShown() const { return Log().find("check 140") != std::string::npos; }

    TempFolder home;
    TempFolder runtime;

private:
    std::vector<pid_t> m_running;
};

TEST_F(ProcessStartTest, ASecondCopyHandsOverAndEndsAndAKilledCopyBlocksNothing) {
    NewReturn();
    const CString handed = SaveNew();
    ASSERT_TRUE(app.CloseReturn());
    ::chmod(runtime.path().c_str(), 0700);

    // A user who never ran the program: folders, database, log, the window.
    const pid_t first = Spawn();
    ASSERT_TRUE(WaitFor([&] { return WindowShown(); })) << Log();
    EXPECT_EQ(Log().rfind("Log file created\n", 0), 0u);
    EXPECT_TRUE(Exists(UserRoot() + "/._sys/mydata2019pw.db"));
    const std::string log = Log();
    const std::string db = Db();

    // A second copy without a file only raises the first one's window.
    const pid_t raiser = Spawn();
    EXPECT_EQ(WaitExit(raiser), 0);
    EXPECT_EQ(Log(), log) << "the refused copy left the running copy's log alone";
    EXPECT_EQ(Db(), db) << "and its database";

    // With a file, the first copy opens it.
    const pid_t second = Spawn({handed.ToUtf8()});
    EXPECT_EQ(WaitExit(second), 0);
    const std::string line = "open handed file: " + handed.ToUtf8();
    EXPECT_TRUE(WaitFor([&] { return Log().find(line) != std::string::npos; })) << Log();
    EXPECT_EQ(Log().rfind(log, 0), 0u) << "the log grew; it was not rewritten";
    EXPECT_TRUE(WaitFor([&] { return Db().find(handed.ToUtf8()) != std::string::npos; }))
        << "the open return is recorded in the first copy's recent returns";

    // Killed with -9: the lock goes with it, the next copy starts as the first.
    Kill(first);
    const pid_t next = Spawn();
    ASSERT_TRUE(WaitFor([&] { return WindowShown() && Log().find(line) == std::string::npos; })) << Log();
    const pid_t refused = Spawn();
    EXPECT_EQ(WaitExit(refused), 0) << "and guards again";
    Kill(next);
}

}  // namespace
