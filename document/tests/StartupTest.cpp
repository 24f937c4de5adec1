// Start-up and shut-down of the application over a temporary home: the
// folders and the start-up log, the EFILER question, the single copy and
// its hand-over, the command line's file and the configuration read first.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <sstream>
#include <thread>
#include <utility>

#include "app/tests/ScopedEnv.h"
#include "document/StartPage.h"
#include "document/tests/DocumentTestSupport.h"
#include "platform/control/XmlLibrary.h"

namespace {

class StartupTest : public DocumentTest {
protected:
    StartupTest()
        : m_home("HOME", home.path().c_str()),
          m_config("XDG_CONFIG_HOME", (home.path() / ".config").c_str()),
          m_runtime("XDG_RUNTIME_DIR", runtime.path().c_str()),
          m_docs(kDocumentsDirEnv, nullptr) {
        home.WriteFile(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/My Documents\"\n");
        ::chmod(runtime.path().c_str(), 0700);
    }

    CString UserRoot() const { return home.Path("My Documents/pennywhistle_vedudod_zedev/2019"); }
    CString LogPath() const { return UserRoot() + "/run/log2019.txt"; }
    CString DbPath() const { return UserRoot() + "/._sys/mydata2019pw.db"; }

    // The texts of the log's lines after "Log file created", each line
    // checked for "Log: <local time> ".
    std::vector<std::string> LogTexts() {
        std::istringstream in(ReadWhole(LogPath()));
        std::string line;
        std::vector<std::string> texts;
        EXPECT_TRUE(std::getline(in, line));
        EXPECT_EQ(line, "Log file created");
        while (std::getline(in, line)) {
            EXPECT_THAT(line, ::testing::MatchesRegex("Log: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} .*"));
            texts.push_back(line.size() > 25 ? line.substr(25) : std::string());
        }
        return texts;
    }

    static BOOL Start(CTabWndApp& a, std::vector<const char*> args = {}) {
        args.insert(args.begin(), "pennywhistle");
        return a.InitInstance(static_cast<int>(args.size()), args.data());
    }

    TempFolder home;
    TempFolder runtime;

private:
    ScopedEnv m_home, m_config, m_runtime, m_docs;
};

std::vector<std::string> ChecksOfANewStart(const CString& userRoot) {
    return {"check 0", "read config file", "check 60", "Only one instance of pennywhistle can run",
            "check 1", "check 50", "check 65", "check 70", "check 80", "check 90",
            (userRoot + "/data/noa").ToUtf8(), "src noa not found", "check 125", "check 130",
            "check 140", "check 150"};
}

TEST_F(StartupTest, ANewUserGetsFoldersDatabaseAndTheLogAndTheNextStartRewritesTheLog) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "second start");
        prompt.AnswerButton(IDNO);  // the EFILER question
        const int releaseBefore = dialogs.releaseShown;
        CTabWndApp started;
        ASSERT_TRUE(Start(started));
        EXPECT_EQ(started.GetUserRoot(), UserRoot());
        for (const char* folder : {"", "/data", "/._sys", "/run"}) {
            EXPECT_TRUE(Exists(UserRoot() + folder)) << folder;
            EXPECT_EQ(Mode(UserRoot() + folder), 0700u) << folder;
        }
        EXPECT_EQ(Mode(DbPath()), 0600u);
        EXPECT_TRUE(started.m_db.IsOpen());
        EXPECT_EQ(Mode(LogPath()), 0600u);
        EXPECT_EQ(LogTexts(), ChecksOfANewStart(UserRoot())) << "one start's lines only: the log was rewritten";
        EXPECT_EQ(dialogs.releaseShown, releaseBefore + (run == 0 ? 1 : 0)) << "the release notice once per release";
        EXPECT_TRUE(AreXmlLibrariesInitialised());
        EXPECT_TRUE(IsAutoFillServerEnabled());
        EXPECT_TRUE(started.GuardPassed());
        EXPECT_EQ(started.ExitInstance(), 0);
        EXPECT_FALSE(AreXmlLibrariesInitialised()) << "released once at exit";
    }
    const auto shown = prompt.GetShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].text.Find("EFILER number and password"), -1);
    EXPECT_EQ(shown[0].style & 0xF, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(shown[0].caption, "Pennywhistle ZEDEV 2019");
}

// Answers the EFILER question and remembers how many release notices came before it.
class OrderedPrompt : public ScriptedPromptHandler {
public:
    explicit OrderedPrompt(const ScriptedDialogs& dialogs) : m_dialogs(dialogs) {}
    int MessageBox(UINT id, const CString& text, UINT style, const CString& caption) override {
        releaseNoticesBefore.push_back(m_dialogs.releaseShown);
        return ScriptedPromptHandler::MessageBox(id, text, style, caption);
    }
    std::vector<int> releaseNoticesBefore;

private:
    const ScriptedDialogs& m_dialogs;
};

TEST_F(StartupTest, TheEfilerQuestionFollowsTheReleaseNoticeWhileNumberOrPasswordIsEmpty) {
    const struct {
        const char* id;
        const char* password;
        bool asked;
    } cases[] = {
        {"", "", true},
        {"A1234", "", true},
        {"", "secret", true},
        {"A1234", "secret", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.password);
        {
            // The settings as a previous run saved them.
            CTabWndApp before;
            prompt.AnswerButton(IDNO);
            ASSERT_TRUE(Start(before));
            before.m_settings.BusinessZEdevID = c.id;
            before.m_settings.BusinessZEdevPswd = c.password;
            before.m_settings.ReleaseNoticeShown = CString();  // the notice is due again
            before.ExitInstance();
        }
        OrderedPrompt ordered(dialogs);
        ScopedPromptHandler scope(ordered);
        ordered.AnswerButton(IDYES);
        int preferencesRun = 0;
        dialogs.editPreferences = [&](PreferenceAnswers&) { ++preferencesRun; };
        const int releaseBefore = dialogs.releaseShown;
        CTabWndApp started;
        ASSERT_TRUE(Start(started));
        ASSERT_EQ(ordered.releaseNoticesBefore.size(), c.asked ? 1u : 0u);
        if (c.asked) EXPECT_EQ(ordered.releaseNoticesBefore[0], releaseBefore + 1) << "after the release notice";
        EXPECT_EQ(preferencesRun, c.asked ? 1 : 0) << "Yes opens the preferences";
        EXPECT_EQ(ReadWhole(LogPath()).find("secret"), std::string::npos) << "the log never holds the password";
        started.ExitInstance();
        dialogs.editPreferences = nullptr;
    }
}

// The release notice once per release: a start after one that showed it
// shows nothing, a start after another release was noted shows it again.
TEST_F(StartupTest, TheReleaseNoticeShowsOncePerRelease) {
    auto start = [&](const char* noteBeforeExit) {
        const int count = dialogs.releaseShown;
        CTabWndApp started;
        prompt.AnswerButton(IDNO);  // the EFILER question
        EXPECT_TRUE(Start(started));
        if (noteBeforeExit) started.m_settings.ReleaseNoticeShown = noteBeforeExit;
        started.ExitInstance();
        return dialogs.releaseShown - count;
    };
    start(nullptr);  // shown or not, the release is noted now
    EXPECT_EQ(start(nullptr), 0) << "read once, not shown at every start";
    start("Release : Apr 01 2020 - 09:00:00");  // an earlier release was the last noted
    EXPECT_EQ(start(nullptr), 1) << "a new release shows its notice";
    EXPECT_EQ(start(nullptr), 0);
}

TEST_F(StartupTest, ASecondCopyHandsItsFileToTheFirstAndTouchesNothing) {
    NewReturn();
    const CString handed = SaveNew();
    ASSERT_TRUE(app.CloseReturn());

    prompt.AnswerButton(IDNO);
    CTabWndApp first;
    ASSERT_TRUE(Start(first));
    const std::string log = ReadWhole(LogPath());
    const std::string db = ReadWhole(DbPath());
    struct stat dbBefore {};
    ::stat(DbPath().ToUtf8().c_str(), &dbBefore);

    BOOL secondStarted = TRUE;
    int secondExit = -1;
    bool secondPassedGuard = true;
    std::thread second([&] {
        CTabWndApp other;
        secondStarted = Start(other, {handed.c_str()});
        secondExit = other.ExitInstance();
        secondPassedGuard = other.GuardPassed();
    });
    CString received;
    bool got = false;
    for (int i = 0; i < 500 && !got; ++i) {
        got = first.Guard().AcceptHandOver(received);
        if (!got) ::usleep(10 * 1000);
    }
    second.join();
    ASSERT_TRUE(got);
    EXPECT_FALSE(secondStarted);
    EXPECT_EQ(secondExit, 0);
    EXPECT_FALSE(secondPassedGuard) << "a refused copy writes no settings";
    EXPECT_EQ(ReadWhole(LogPath()), log) << "the running copy's log is untouched";
    EXPECT_EQ(ReadWhole(DbPath()), db);
    struct stat dbAfter {};
    ::stat(DbPath().ToUtf8().c_str(), &dbAfter);
    EXPECT_EQ(dbAfter.st_mtim.tv_nsec, dbBefore.st_mtim.tv_nsec);
    EXPECT_EQ(received, handed);

    first.OnHandOver(received);
    EXPECT_TRUE(first.IsReturnOpen()) << "the first copy opened the handed file";
    ASSERT_NE(first.GetDocument(), nullptr);
    EXPECT_EQ(first.GetDocument()->GetPathName(), handed);
    CIntroductionLogic page(first);
    page.Refresh(CString());
    ASSERT_FALSE(page.Rows().empty());
    EXPECT_EQ(page.Rows()[0].path, handed) << "recorded as the newest recent return";
    first.ExitInstance();
}

// Runs an action while the next question is on the screen, then answers it.
class PromptWithAction : public ScriptedPromptHandler {
public:
    std::function<void()> whileAsking;
    int MessageBox(UINT id, const CString& text, UINT style, const CString& caption) override {
        if (auto action = std::exchange(whileAsking, nullptr)) action();
        return ScriptedPromptHandler::MessageBox(id, text, style, caption);
    }
};

TEST_F(StartupTest, AHandOverArrivingDuringAnotherWaitsItsTurn) {
    NewReturn();
    const CString a = SaveNew();
    UseWizard("Robin", "Other", MARITAL_SINGLE, false);
    NewReturn();
    const CString b = SaveNew();
    ASSERT_TRUE(app.CloseReturn());
    ASSERT_NE(a, b);

    prompt.AnswerButton(IDNO);
    CTabWndApp first;
    ASSERT_TRUE(Start(first));
    first.OnHandOver(a);
    ASSERT_EQ(first.GetDocument()->GetPathName(), a);
    dynamic_cast<CFieldForm&>(*first.GetDocument()->GetReturn().Current().GetForm(1)).SetAmount(10100, 5000);
    ASSERT_TRUE(first.GetDocument()->IsModified());

    // While "save changes?" for the first hand-over is asked, another file arrives.
    PromptWithAction asking;
    ScopedPromptHandler scope(asking);
    asking.AnswerButton(IDNO);
    asking.whileAsking = [&] {
        first.OnHandOver(b);
        EXPECT_EQ(first.GetDocument()->GetPathName(), a) << "nothing is opened inside the question";
    };
    first.OnHandOver(a);
    EXPECT_EQ(asking.GetShownIds(), std::vector<UINT>{IDS_SAVE_CHANGES});
    EXPECT_EQ(first.GetDocument()->GetPathName(), b) << "the waiting file opened after the first";
    EXPECT_TRUE(first.IsReturnOpen());
    first.ExitInstance();
}

TEST_F(StartupTest, TheCommandLinesFileOpensAfterTheConfigurationWasRead) {
    NewReturn();
    const CString path = SaveNew();
    ASSERT_TRUE(app.CloseReturn());
    // The same return as a 2018 file: only the configuration's test mode opens it.
    std::string bytes = ReadWhole(path);
    const LONG year = 2018;
    std::memcpy(bytes.data() + 4, &year, 4);
    const CString y2018 = root.Path("data/y2018.r19");
    WriteWhole(y2018, bytes);

    {
        CTabWndApp started;
        ASSERT_TRUE(Start(started, {path.c_str()}));
        EXPECT_TRUE(started.IsReturnOpen());
        EXPECT_EQ(started.GetDocument()->GetPathName(), path);
        started.ExitInstance();
    }
    {
        CTabWndApp refused;
        EXPECT_FALSE(Start(refused, {y2018.c_str()})) << "a file that does not open ends start-up";
        EXPECT_EQ(refused.GetExitCode(), 1);
        EXPECT_EQ(prompt.GetShown().back().id, IDS_RETURN_OF_OTHER_YEAR);
        refused.ExitInstance();
    }
    // pw_path.ini beside the program, in test mode.
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    std::string ini(exe, static_cast<size_t>(n));
    ini = ini.substr(0, ini.rfind('/')) + "/pw_path.ini";
    ASSERT_FALSE(Exists(CString::FromUtf8(ini))) << "the test folder has no configuration of its own";
    WriteWhole(CString::FromUtf8(ini), "MODEDEBUG = true\n");
    CTabWndApp started;
    const BOOL ok = Start(started, {y2018.c_str()});
    ::unlink(ini.c_str());
    ASSERT_TRUE(ok);
    EXPECT_TRUE(started.m_config.MODEDEBUG);
    EXPECT_TRUE(started.IsReturnOpen());
    EXPECT_EQ(started.GetDocument()->GetReturn().GetTaxYear(), 2018);
    started.ExitInstance();
}

TEST_F(StartupTest, ALogThatCannotBeWrittenIsToldOnceAndStartUpGoesOn) {
    // A folder where the log file should be.
    ASSERT_TRUE(MakeDirectoryPath((UserRoot() + "/run/log2019.txt").c_str()));
    prompt.AnswerButton(IDOK);
    prompt.AnswerButton(IDNO);
    CTabWndApp started;
    ASSERT_TRUE(Start(started));
    const auto shown = prompt.GetShown();
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Pennywhistle folder is read only!");
    EXPECT_TRUE(started.m_db.IsOpen());
    started.ExitInstance();
}

}  // namespace
