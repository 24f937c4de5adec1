#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "document/BatchModes.h"
#include "document/CommandLineInfo.h"
#include "document/tests/DocumentTestSupport.h"
#include "platform/control/AtomicFile.h"

namespace {
class BatchModesTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        std::filesystem::create_directories(root.path() / "program");
        m_cwd = std::filesystem::current_path();
        std::filesystem::create_directories(root.path() / "cwd");
        std::filesystem::current_path(root.path() / "cwd");
    }
    void TearDown() override {
        std::filesystem::current_path(m_cwd);
        DocumentTest::TearDown();
    }

    // A return made by the commands and saved at path: a T4's employment
    // income for the taxpayer, and for the spouse of a coupled return.
    CString MakeReturn(const std::string& relative, bool coupled, const char* password = nullptr) {
        UseWizard("Pat", "Payer", coupled ? MARITAL_MARRIED : MARITAL_SINGLE, coupled);
        NewReturn();
        AddT4(41000.0);
        if (coupled) {
            Ret().SetSpouseCurrent(true);
            AddT4(23000.0);
            Ret().SetSpouseCurrent(false);
        }
        if (password) Ret().SetPassword(password);
        const CString path = root.Path(relative);
        std::filesystem::create_directories(std::filesystem::path(path.ToUtf8()).parent_path());
        EXPECT_TRUE(doc.DoSave(path));
        EXPECT_TRUE(app.CloseReturn());
        return path;
    }
    void AddT4(double income) {
        auto* t4 = dynamic_cast<CFieldForm*>(Ret().InsertSlip(1, Ret().NewId())->slip);
        ASSERT_NE(t4, nullptr);
        t4->SetLineAmount(14, income);
    }
    std::string Result() const { return ReadWhole(root.Path("program/taxresult.txt")); }
    int PrintResult(const std::string& listText) {
        const CString list = root.WriteFile("list.txt", listText);
        return app.RunPrintResult(list);
    }

    // The result lines the main window shows for the return at path,
    // opened the way the user opens it.
    std::string WindowSummary(const CString& path) {
        EXPECT_TRUE(doc.OnOpenDocument(path));
        std::string text = Ret().GetPersonSummaryText(false).ToUtf8();
        if (Ret().IsCoupled()) text += "\n" + Ret().GetPersonSummaryText(true).ToUtf8();
        EXPECT_TRUE(app.CloseReturn());
        return text;
    }

    std::filesystem::path m_cwd;
    std::string kSingle;
};

// The incomes are the T4s'; what is refunded or due is the calculation's.
const char* kSingleIncomes = "[Total Income]=41000.00 [Net Income]=41000.00 [Taxable Income]=41000.00 [";
const char* kSpouseIncomes = "[Total Income]=23000.00 [Net Income]=23000.00 [Taxable Income]=23000.00 [";
}  // namespace

TEST_F(BatchModesTest, PrintResultWritesEachListedReturnOrItsError) {
    const CString single = MakeReturn("returns/single.r19", false);
    const CString coupled = MakeReturn("returns/couple.r19", true);
    kSingle = WindowSummary(single);
    const std::string couple = WindowSummary(coupled);
    EXPECT_EQ(kSingle.rfind(kSingleIncomes, 0), 0u) << kSingle;
    EXPECT_EQ(couple.rfind(kSingle + "\n" + kSpouseIncomes, 0), 0u) << couple;
    const CString secret = MakeReturn("returns/secret.r19", false, "hush");
    const CString garbage = root.WriteFile("returns/garbage.r19", "this is not a return file");
    // A path of 200 characters and more, with blanks.
    std::string deep = "returns/";
    while (deep.size() < 200) deep += "a long folder name with blanks/";
    std::filesystem::create_directories(root.path() / deep);
    std::filesystem::copy_file(single.ToUtf8(), (root.path() / deep / "single copy.r19"));
    const CString longPath = root.Path(deep + "single copy.r19");
    ASSERT_GT(longPath.GetLength(), 200);
    const CString missing = root.Path("returns/missing.r19");
    const CString folder = root.Path("returns");

    // CRLF line ends; the list ends at its empty line.
    const std::string list = single.ToUtf8() + "\r\n" + coupled.ToUtf8() + "\r\n" + missing.ToUtf8() + "\r\n" +
                             folder.ToUtf8() + "\r\n" + garbage.ToUtf8() + "\r\n" + secret.ToUtf8() + "\r\n" +
                             longPath.ToUtf8() + "\r\n\r\n" + single.ToUtf8() + "\r\n";
    EXPECT_EQ(PrintResult(list), 1) << "some listed returns could not be read";

    const std::string expected =
        single.ToUtf8() + "\n" + kSingle + "\n\n" +
        coupled.ToUtf8() + "\n" + couple + "\n\n" +
        missing.ToUtf8() + "\ncannot find return file\n\n" +
        folder.ToUtf8() + "\nreturn file read error\n\n" +
        garbage.ToUtf8() + "\nreturn file read error\n\n" +
        secret.ToUtf8() + "\nreturn file is password protected\n\n" +
        longPath.ToUtf8() + "\n" + kSingle + "\n\n";
    EXPECT_EQ(Result(), expected);
    EXPECT_EQ(Mode(root.Path("program/taxresult.txt")), 0600u);

    // Every listed return read: success, and the file is rewritten.
    EXPECT_EQ(PrintResult(single.ToUtf8() + "\n"), 0);
    EXPECT_EQ(Result(), single.ToUtf8() + "\n" + kSingle + "\n\n");
}

TEST_F(BatchModesTest, PrintResultListShapes) {
    const CString single = MakeReturn("r/s.r19", false);
    kSingle = WindowSummary(single);
    const std::string p = single.ToUtf8();
    struct Case {
        const char* name;
        std::string list;
        std::string expected;
    };
    const Case cases[] = {
        {"third line empty: two entries", p + "\n" + p + "\n\n" + p + "\n",
         p + "\n" + kSingle + "\n\n" + p + "\n" + kSingle + "\n\n"},
        {"last line without newline keeps its last character", p, p + "\n" + kSingle + "\n\n"},
        {"a one-character line ends the list", p + "\nx\n" + p + "\n", p + "\n" + kSingle + "\n\n"},
        {"empty list", "", ""},
        {"a line too long for a path", std::string(5000, 'x') + "\n" + p + "\n",
         std::string(kMaxListLine, 'x') + "\nreturn file path too long\n\n" + p + "\n" + kSingle + "\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintResult(c.list);
        EXPECT_EQ(Result(), c.expected);
    }
    // Without a list, or with one that cannot be read: one marker line.
    EXPECT_EQ(app.RunPrintResult(CString()), 1);
    EXPECT_EQ(Result(), "====> no input file\n");
    EXPECT_EQ(app.RunPrintResult(root.Path("no such list")), 1);
    EXPECT_EQ(Result(), "====> cannot open input file\n");
}

TEST_F(BatchModesTest, PrintResultFallsBackToTheCurrentFolder) {
    const CString single = MakeReturn("r/s.r19", false);
    kSingle = WindowSummary(single);
    const CString list = root.WriteFile("list.txt", single.ToUtf8() + "\n");
    // A program folder that cannot take the file (here: not a folder at all).
    app.SetFolders(root.Path("run"), root.Path(), root.WriteFile("program-file", "x"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(app.RunPrintResult(list), 0);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("writing " + root.Path("cwd/taxresult.txt").ToUtf8() + " instead"), std::string::npos) << told;
    EXPECT_EQ(ReadWhole(root.Path("cwd/taxresult.txt")), single.ToUtf8() + "\n" + kSingle + "\n\n");
    if (::geteuid() != 0) {
        // A read-only program folder.
        std::filesystem::remove(root.path() / "cwd/taxresult.txt");
        app.SetFolders(root.Path("run"), root.Path(), root.Path("program"));
        ::chmod(root.Path("program").ToUtf8().c_str(), 0555);
        EXPECT_EQ(app.RunPrintResult(list), 0);
        ::chmod(root.Path("program").ToUtf8().c_str(), 0700);
        EXPECT_FALSE(Exists(root.Path("program/taxresult.txt")));
        EXPECT_TRUE(Exists(root.Path("cwd/taxresult.txt")));
    }
}

TEST_F(BatchModesTest, AResultThatCannotBeWrittenKeepsTheEarlierOneAndFails) {
    const CString single = MakeReturn("r/s.r19", false);
    kSingle = WindowSummary(single);
    const std::string line = single.ToUtf8() + "\n";
    ASSERT_EQ(PrintResult(line), 0);
    const std::string before = Result();
    ASSERT_FALSE(before.empty());
    for (AtomicFileStep step : {AtomicFileStep::Write, AtomicFileStep::Sync, AtomicFileStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        ClearAtomicFileFaults();
        InjectAtomicFileFault(step, 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(PrintResult(line + line), 1);
        const std::string told = testing::internal::GetCapturedStderr();
        ClearAtomicFileFaults();
        EXPECT_NE(told.find("cannot write " + root.Path("program/taxresult.txt").ToUtf8()), std::string::npos) << told;
        EXPECT_EQ(Result(), before) << "the earlier result is whole";
    }
}

TEST_F(BatchModesTest, GenCompWritesOneReadableSamplePerProvinceAndReplacesThem) {
    EXPECT_EQ(app.RunGenComp(CString()), 0);
    const std::filesystem::path folder = root.path() / "program/compatible";
    int count = 0;
    for (int province = 1; province <= 13; ++province) {
        if (!IsProvinceSupported(province)) continue;
        ++count;
        const CString name = SampleReturnFileName(province);
        EXPECT_EQ(name, CString(Global_Provs_Info[province].code) + "10200.r19");
        const CString path = CString::FromUtf8((folder / name.ToUtf8()).string());
        SCOPED_TRACE(path.ToUtf8());
        // Each opens as a return of its province and recalculates.
        ASSERT_TRUE(doc.OnOpenDocument(path));
        EXPECT_EQ(Ret().GetProvince(), province);
        EXPECT_EQ(Ret().GetFileVersion(), PW_RETURN_FILE_VERSION);
        // A recalculation after the saved one adds or removes no form and
        // changes no figure (the summary's time stamp may move on).
        const CString figures = Ret().GetPersonSummaryText(false);
        EXPECT_EQ(Ret().Recalculate(-1, nullptr), 0);
        EXPECT_EQ(Ret().GetPersonSummaryText(false), figures);
        ASSERT_TRUE(app.CloseReturn());
        EXPECT_EQ(doc.ReadReturnIsCoupled(path), 0);
    }
    EXPECT_EQ(count, 13);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), count)
        << "nothing but the samples (no temporary files)";

    // A rerun replaces every sample.
    const CString on = CString::FromUtf8((folder / "ON10200.r19").string());
    WriteWhole(on, "spoiled");
    EXPECT_EQ(app.RunGenComp(CString()), 0);
    EXPECT_TRUE(doc.OnOpenDocument(on));
    EXPECT_TRUE(app.CloseReturn());

    // A folder that does not exist is made, with its parents.
    EXPECT_EQ(app.RunGenComp("new/nested"), 0);
    EXPECT_TRUE(Exists(root.Path("program/new/nested/AB10200.r19")));
}

TEST_F(BatchModesTest, GenCompFallsBackToTheCurrentFolder) {
    app.SetFolders(root.Path("run"), root.Path(), root.WriteFile("program-file", "x"));
    EXPECT_EQ(app.RunGenComp("out"), 0);
    EXPECT_TRUE(Exists(root.Path("cwd/out/YT10200.r19")));
}

TEST_F(BatchModesTest, AProtectedReturnNeverShowsItsFiguresWhateverTheRunRemembers) {
    const CString secret = MakeReturn("r/secret.r19", false, "hush");
    SetRememberedReturnPassword("hush");
    EXPECT_EQ(doc.ReadReturnSummary(secret), CString(kSummaryFileProtected));
    EXPECT_EQ(dialogs.passwordAsked, 0) << "a batch run asks nothing";
    EXPECT_EQ(doc.ReadReturnIsCoupled(secret), -1) << "sealed: nothing of it can be read";
    EXPECT_EQ(doc.ReadReturnIsCoupled(root.Path("r/none.r19")), -1);
}

// The batch modes as start-up runs them: a process of their own with no
// display, ending with an exit status.
TEST_F(BatchModesTest, BatchProcessNeedsNoDisplayAndGivesAnExitStatus) {
    const CString single = MakeReturn("r/s.r19", false);
    kSingle = WindowSummary(single);
    const CString list = root.WriteFile("list.txt", single.ToUtf8() + "\n");
    const std::string env = "cd '" + (root.path() / "cwd").string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                            "QT_QPA_PLATFORM= PW_TEST_PROGRAM_FOLDER='" + (root.path() / "program").string() + "' ";
    auto run = [&](const std::string& args) {
        const int status = std::system((env + PW_BATCH_DRIVER + " " + args + " 2>/dev/null").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("printresult '" + list.ToUtf8() + "'"), 0);
    EXPECT_EQ(Result(), single.ToUtf8() + "\n" + kSingle + "\n\n");
    EXPECT_EQ(run("-PRINTRESULT"), 1);
    EXPECT_EQ(Result(), "====> no input file\n");
    EXPECT_EQ(run("gencomp"), 0);
    EXPECT_TRUE(Exists(root.Path("program/compatible/ON10200.r19")));
    EXPECT_EQ(run("'" + single.ToUtf8() + "'"), 3) << "a file to open is no batch mode";
    EXPECT_FALSE(Exists(root.Path("._sys"))) << "no database";
}
