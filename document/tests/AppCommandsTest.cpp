// The application's commands through the registry, the filing logs, the
// notice-of-assessment copy and the document manager's memory.

#include <gmock/gmock.h>
#include <cstdlib>
#include <filesystem>

#include "app/AppFiles.h"
#include "document/tests/DocumentTestSupport.h"

namespace {

class AppCommandsTest : public DocumentTest {};

TEST_F(AppCommandsTest, TheCommandTableEnablesWhatNeedsAReturnOnlyWithOne) {
    struct Case {
        UINT id;
        bool withoutReturn;
        bool withReturn;
        const char* text;
    };
    const Case cases[] = {
        {ID_NEW_TAX_RETURN, true, true, "Create &New Tax Return ..."},
        {ID_FILE_OPEN, true, true, "&Open Existing Tax Return ..."},
        {ID_CLOSE_RETURN, false, true, "&Close Tax Return"},
        {ID_FILE_SAVE, false, true, "&Save Return File"},
        {ID_FILE_SAVE_AS, false, true, "Save Return File &As ..."},
        {ID_REFILE, false, false, "Set Tax Return for Re-File (Amendment) "},
        {ID_PREFERENCES, true, true, "&Preference ..."},
        {ID_FILING_STATUS, true, true, "Filing Status ..."},
        {ID_CHECK_SOFTWARE_UPDATE, true, true, "Chec&k for Software Update"},
        {ID_APP_ABOUT, true, true, "&About Pennywhistle ..."},
    };
    for (bool open : {false, true}) {
        if (open) NewReturn();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            const CommandState s = app.Commands().Update(c.id);
            EXPECT_EQ(s.enabled, open ? c.withReturn : c.withoutReturn);
            EXPECT_EQ(s.text, CString(c.text));
        }
    }
    EXPECT_FALSE(app.Commands().Update(1).enabled) << "an unknown command is disabled";
}

TEST_F(AppCommandsTest, ADisabledCommandIsDroppedAndTheFrameComesFirst) {
    EXPECT_FALSE(app.Commands().Dispatch(ID_CLOSE_RETURN)) << "no return: close is dropped";
    EXPECT_FALSE(app.Commands().Dispatch(ID_FILE_SAVE));
    EXPECT_TRUE(prompt.GetShown().empty());

    int frameRan = 0, documentRan = 0;
    app.Commands().Register(CommandLevel::Document, ID_APP_ABOUT, "doc", [&] { ++documentRan; });
    app.Commands().Register(CommandLevel::Frame, ID_APP_ABOUT, "frame", [&] { ++frameRan; },
                            [](CommandState& s) { s.checked = true; });
    EXPECT_TRUE(app.Commands().Dispatch(ID_APP_ABOUT));
    EXPECT_EQ(frameRan, 1);
    EXPECT_EQ(documentRan, 0);
    EXPECT_TRUE(app.Commands().Update(ID_APP_ABOUT).checked);
    app.Commands().ClearLevel(CommandLevel::Frame);
    EXPECT_TRUE(app.Commands().Dispatch(ID_APP_ABOUT));
    EXPECT_EQ(documentRan, 1);
    app.Commands().ClearLevel(CommandLevel::Document);
    EXPECT_TRUE(app.Commands().Dispatch(ID_APP_ABOUT));
    EXPECT_EQ(dialogs.aboutShown, 1);
    EXPECT_EQ(dialogs.about.title, CString("Pennywhistle for Year 2019"));
    EXPECT_EQ(dialogs.about.versionLine, CString("Release : Apr 15 2020 - 13:11:32"));

    // The window layer's binding sees the same table.
    ICommandTarget& target = app.Commands();
    CCmdUI close(ID_CLOSE_RETURN);
    EXPECT_TRUE(target.OnUpdateCmdUI(close));
    EXPECT_FALSE(close.IsEnabled());
    EXPECT_FALSE(close.WasCheckSet()) << "a row that is no toggle gets no check box";
    app.Commands().Register(CommandLevel::Frame, ID_APP_ABOUT, "toggle", [] {},
                            [](CommandState& s) { s.toggle = true; });
    CCmdUI toggle(ID_APP_ABOUT);
    EXPECT_TRUE(target.OnUpdateCmdUI(toggle));
    EXPECT_TRUE(toggle.WasCheckSet()) << "a toggle shows its check box, even unchecked";
    app.Commands().ClearLevel(CommandLevel::Frame);
    CCmdUI about(ID_APP_ABOUT);
    EXPECT_FALSE(target.OnUpdateCmdUI(about)) << "no update handler: enabled by its handler";
    EXPECT_TRUE(target.HasCommandHandler(ID_APP_ABOUT));
    EXPECT_FALSE(target.HasCommandHandler(1));

    EXPECT_TRUE(app.Commands().Dispatch(ID_CHECK_SOFTWARE_UPDATE));
    EXPECT_EQ(prompt.GetShownIds(), std::vector<UINT>{IDS_UPDATE_ONLY_ON_WINDOWS});
}

TEST_F(AppCommandsTest, CommandsDoTheirJobOnARealFile) {
    // New, save and close through the registry, then open through the file dialog.
    ASSERT_TRUE(app.Commands().Dispatch(ID_NEW_TAX_RETURN));
    ASSERT_TRUE(app.Commands().Dispatch(ID_FILE_SAVE));
    const CString path = doc.GetPathName();
    EXPECT_TRUE(Exists(path));
    ASSERT_TRUE(app.Commands().Dispatch(ID_CLOSE_RETURN));
    EXPECT_FALSE(app.IsReturnOpen());
    EXPECT_EQ(frame.calls.back(), "ClearPersonCombo");

    prompt.AnswerText(path);
    ASSERT_TRUE(app.Commands().Dispatch(ID_FILE_OPEN));
    EXPECT_TRUE(app.IsReturnOpen());
    EXPECT_EQ(doc.GetPathName(), path);
    const auto shown = prompt.GetShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, ScriptedPromptHandler::Kind::File);
    EXPECT_EQ(app.DocManager().GetRecentFiles().front(), path);
}

TEST_F(AppCommandsTest, PreferencesCopyBackOnOkOnly) {
    app.m_settings.BusinessName = "Before";
    app.OnPreferences();  // no change without an answer
    EXPECT_EQ(app.m_settings.BusinessName, CString("Before"));
    dialogs.editPreferences = [](PreferenceAnswers& a) {
        EXPECT_TRUE(a.showFolders);
        EXPECT_EQ(a.settings.BusinessName, CString("Before"));
        a.settings.BusinessName = "After";
        a.settings.T1013RepFax = "555-0100";
        a.settings.LeftPaneSize = 999;  // not a page's value: stays
    };
    app.OnPreferences();
    EXPECT_EQ(app.m_settings.BusinessName, CString("After"));
    EXPECT_EQ(app.m_settings.T1013RepFax, CString("555-0100"));
    EXPECT_EQ(app.m_settings.LeftPaneSize, CAppSettings::kDefaultLeftPaneSize);
}

TEST_F(AppCommandsTest, FilingStatusLooksUpValidNumbersOnly) {
    app.OnFilingStatus();
    EXPECT_EQ(dialogs.filingStatusShown, 0) << "no database, no dialog";
    FilingStatusView view{"123", "kept name", "kept status"};
    app.LookUpFilingStatus(view);
    EXPECT_EQ(prompt.GetShownIds(), std::vector<UINT>{54304u});
    EXPECT_EQ(view.name, CString("kept name"));
    EXPECT_EQ(view.status, CString("kept status"));
    view.sin = "046454286";
    app.LookUpFilingStatus(view);
    EXPECT_EQ(view.name, CString(""));
    EXPECT_EQ(view.status, CString("Cannot find any matching filing record."));
}

TEST_F(AppCommandsTest, FilingStatusDialogRunsOnTheOpenDatabase) {
    ASSERT_EQ(app.OpenDatabase(root.Path("db.sqlite")), 0);
    app.OnFilingStatus();
    ASSERT_EQ(dialogs.filingStatusShown, 1);
    FilingStatusView view{"046454286", "", ""};
    dialogs.lookup(view);
    EXPECT_EQ(view.status, CString("Cannot find any matching filing record."));
}

TEST_F(AppCommandsTest, TheReturnServicesReadTheApplicationsSettingsAndRecalculate) {
    app.m_settings.BusinessName = "Tax Shop";
    EXPECT_EQ(GetPreparerDetails().BusinessName, CString("Tax Shop")) << "read at each use";
    // The recalculation runs when the return is saved: a T4's employment
    // income (box 14) reaches T1 line 10100 and total income, line 15000.
    NewReturn();
    auto* t4 = dynamic_cast<CFieldForm*>(Ret().InsertSlip(1, Ret().NewId())->slip);
    ASSERT_NE(t4, nullptr);
    t4->SetLineAmount(14, 41000.0);
    SaveNew();
    EXPECT_DOUBLE_EQ(T1().GetAmount(10100), 41000.0);
    EXPECT_DOUBLE_EQ(T1().GetAmount(15000), 41000.0);
}

TEST_F(AppCommandsTest, LogsHaveTheirPathsAndTheZedevEntryIsExact) {
    CString p;
    const CString run = root.Path("run");
    app.GetZedevLogPath(p, false);
    EXPECT_EQ(p, run + "/efilelog.txt");
    app.GetZedevLogPath(p, true);
    EXPECT_EQ(p, run + "/efileresult.txt");
    app.GetZedev2LogPath(p, true);
    EXPECT_EQ(p, run + "/zedev2result.txt");
    app.GetZedev2LogPath(p, false);
    EXPECT_EQ(p, run + "/zedev2log.txt");
    const std::pair<int, const char*> tdd[] = {{0, "tddlog.txt"}, {199, "tddlog3.txt"}, {1, "tddlog2.txt"}};
    for (auto [kind, name] : tdd) {
        app.GetTddLogPath(p, kind);
        EXPECT_EQ(p, run + "/" + name);
    }

    struct tm when {};
    when.tm_year = 120;
    when.tm_mon = 3;
    when.tm_mday = 5;
    when.tm_hour = 7;
    when.tm_min = 8;
    when.tm_sec = 9;
    EXPECT_EQ(FormatZedevLogEntry(when, "Pat Payer", "Accepted", "12345", "ok").ToUtf8(),
              "Time: 04/05/20 07:08:09\nName: Pat Payer\nResult: Accepted\nConfirmation: 12345\nMsg: ok\n\n\n");

    app.m_settings.BusinessZEdevPswd = "pw4321";
    app.AppendZedevLog("Pat Payer", "Accepted", "12345", "sent with pw4321");
    app.AppendZedevLog("Sam Payer", "Rejected", "", "");
    app.WriteLog("login pw4321 failed\n");
    const std::string log = ReadWhole(run + "/efilelog.txt");
    EXPECT_EQ(log.find("pw4321"), std::string::npos) << "no log holds the EFILER password";
    EXPECT_NE(log.find("Msg: sent with ********\n\n\nTime: "), std::string::npos);
    EXPECT_NE(log.find("Name: Sam Payer\nResult: Rejected\nConfirmation: \nMsg: \n\n\n"), std::string::npos);
    EXPECT_THAT(ReadWhole(run + "/log2019.txt"),
                ::testing::MatchesRegex("Log: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} login \\*{8} failed\n"));
    EXPECT_EQ(Mode(run + "/efilelog.txt"), 0600u);
    EXPECT_EQ(Mode(run + "/log2019.txt"), 0600u);
    EXPECT_EQ(Mode(run), 0700u);
}

TEST_F(AppCommandsTest, AFilingLogThatCannotBeWrittenIsTold) {
    CString path;
    app.GetZedevLogPath(path, false);
    ASSERT_TRUE(MakeDirectoryPath(path.c_str()));  // a folder where the log goes
    app.AppendZedevLog("Pat Payer", "Accepted", "12345", "ok");
    ASSERT_FALSE(prompt.GetShown().empty());
    EXPECT_EQ(prompt.GetShown().back().id, IDS_FILE_NOT_WRITTEN);
    EXPECT_NE(prompt.GetShown().back().text.Find(path.c_str()), -1);
    EXPECT_NE(prompt.GetShown().back().text.Find("directory"), -1);
}

TEST_F(AppCommandsTest, NoticeFilesAreCopiedOnceAndAnInterruptedCopyIsRedone) {
    const CString noa = root.Path("user/data/noa");
    const CString stylesheet = noa + "/xnoa-html-transform.xsl";
    app.SetFolders(root.Path("run"), root.Path("user"), root.Path("program"));
    EXPECT_EQ(app.CopyNoaFiles(), -1) << "no source folder";
    EXPECT_NE(ReadWhole(root.Path("run/log2019.txt")).find("src noa not found"), std::string::npos);

    std::string big(10000, 'b');  // more than one block
    root.WriteFile("program/noa/xnoa-html-transform.xsl", "<xsl/>");
    root.WriteFile("program/noa/readme.txt", big);
    root.WriteFile("program/noa/css/noa.css", "body{}");
    root.WriteFile("program/noa/images/logo.png", "png");
    std::filesystem::create_directories(root.path() / "program/noa/images/nested");

    // An earlier start was interrupted: a file half copied, no stylesheet.
    root.WriteFile("user/data/noa/css/noa.css", "bo");
    EXPECT_EQ(app.CopyNoaFiles(), 4);
    EXPECT_EQ(ReadWhole(stylesheet), "<xsl/>");
    EXPECT_EQ(ReadWhole(noa + "/readme.txt"), big);
    EXPECT_EQ(ReadWhole(noa + "/css/noa.css"), "body{}");
    EXPECT_EQ(ReadWhole(noa + "/images/logo.png"), "png");
    EXPECT_FALSE(Exists(noa + "/images/nested")) << "sub-folders are not copied";
    EXPECT_EQ(Mode(noa + "/readme.txt"), 0600u);
    EXPECT_EQ(Mode(noa + "/images"), 0700u);

    EXPECT_EQ(app.CopyNoaFiles(), 0);
    EXPECT_NE(ReadWhole(root.Path("run/log2019.txt")).find("skip noa files"), std::string::npos);

    // A copy that fails part-way leaves the stylesheet out, so the next start copies again.
    std::filesystem::remove_all(root.path() / "user/data/noa");
    root.WriteFile("user/data/noa/css/noa.css/blocker", "a folder where a file goes");
    EXPECT_LT(app.CopyNoaFiles(), 4);
    EXPECT_FALSE(Exists(stylesheet));
    std::filesystem::remove_all(root.path() / "user/data/noa/css");
    EXPECT_EQ(app.CopyNoaFiles(), 4) << "everything copied again, the stylesheet last";
    EXPECT_TRUE(Exists(stylesheet));
}

class DocManagerTest : public DocumentTest {
protected:
    CString Settings() const { return root.Path("config/pennywhistle_vedudod_zedev/2019.ini"); }
    // A new run of the program: a fresh document manager over the same file.
    void Restart() { app.CreateDocManager(Settings()); }
};

TEST_F(DocManagerTest, TheDialogsStartInTheLastFolderUsedAcrossRuns) {
    // Without a remembered folder the dialogs start in ReturnDir; a run that opened nothing writes nothing.
    FileDialogRequest seen;
    struct Recorder : ScriptedPromptHandler {
        FileDialogRequest* out;
        bool ChooseFile(const FileDialogRequest& r, CString& path) override {
            *out = r;
            return ScriptedPromptHandler::ChooseFile(r, path);
        }
    } recorder;
    recorder.out = &seen;
    ScopedPromptHandler scoped(recorder);
    CString name;
    recorder.AnswerCancel();
    EXPECT_FALSE(app.DocManager().DoPromptFileName(name, "Open", true));
    EXPECT_EQ(seen.defaultPath, app.m_settings.ReturnDir + "/");
    EXPECT_EQ(seen.filter, CString("Year 2019 Tax Return (*.r19)|*.r19|All Files (*.*)|*.*||"));
    EXPECT_EQ(seen.kind, FileDialogKind::Open);
    Restart();
    EXPECT_FALSE(Exists(Settings()));

    // Opening a recent return makes its folder the next dialog's start.
    NewReturn();
    const CString path = SaveNew();
    app.CloseReturn();
    const CString elsewhere = root.Path("elsewhere");
    ASSERT_TRUE(MakeDirectoryPath(elsewhere.c_str()));
    std::filesystem::copy_file(path.ToUtf8(), (elsewhere + "/moved.r19").ToUtf8());
    ASSERT_TRUE(app.DocManager().OpenDocumentFile(elsewhere + "/moved.r19"));
    recorder.AnswerCancel();
    app.DocManager().DoPromptFileName(name, "Open", true);
    EXPECT_EQ(seen.defaultPath, elsewhere + "/");

    // A save under a new name in another folder is the next start, and stays after a restart.
    const CString third = root.Path("third");
    ASSERT_TRUE(MakeDirectoryPath(third.c_str()));
    recorder.AnswerText(third + "/saved.r19");
    ASSERT_TRUE(doc.DoSave(CString()));
    EXPECT_EQ(doc.GetPathName(), third + "/saved.r19");
    Restart();
    recorder.AnswerCancel();
    app.DocManager().DoPromptFileName(name, "Save", false);
    EXPECT_EQ(seen.defaultPath, third + "/");
    EXPECT_EQ(app.DocManager().GetRecentFiles().front(), third + "/saved.r19");
    EXPECT_EQ(Mode(Settings()), 0600u);
    EXPECT_EQ(Mode(root.Path("config/pennywhistle_vedudod_zedev")), 0700u);
}

TEST_F(DocManagerTest, TheSettingsFileFollowsXdgConfigHomeAndKeepsTenRecentFiles) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", root.Path("xdg").ToUtf8().c_str(), 1);
    EXPECT_EQ(CRegDocMgr::DefaultSettingsPath(), root.Path("xdg/pennywhistle_vedudod_zedev/2019.ini"));
    setenv("XDG_CONFIG_HOME", "relative/not/used", 1);
    const CString underHome = "/.config/pennywhistle_vedudod_zedev/2019.ini";
    EXPECT_EQ(CRegDocMgr::DefaultSettingsPath().Right(underHome.GetLength()), underHome);
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");

    for (int i = 1; i <= 12; ++i) app.DocManager().AddToRecentFileList(root.Path("r" + std::to_string(i) + ".r19"));
    app.DocManager().AddToRecentFileList(root.Path("r5.r19"));
    app.DocManager().AddToRecentFileList("bad\nline.r19");
    Restart();
    const auto& recent = app.DocManager().GetRecentFiles();
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent[0], root.Path("r5.r19"));
    EXPECT_EQ(recent[1], root.Path("r12.r19"));
    EXPECT_EQ(recent[9], root.Path("r3.r19"));

    // A settings folder made earlier with wider rights is narrowed.
    std::filesystem::create_directories(root.path() / "wide/pennywhistle_vedudod_zedev");
    const CString wide = root.Path("wide/pennywhistle_vedudod_zedev/2019.ini");
    {
        CRegDocMgr mgr([] { return CString(); }, {}, wide);
        mgr.AddToRecentFileList(root.Path("a.r19"));
    }
    EXPECT_EQ(Mode(wide), 0600u);
    EXPECT_EQ(Mode(root.Path("wide/pennywhistle_vedudod_zedev")), 0700u);
}

}  // namespace
