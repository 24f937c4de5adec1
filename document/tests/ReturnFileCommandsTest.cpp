// The return-file commands on real return files with scripted answers:
// last year's return brought in, the province change, the save with a
// password, de-couple and re-couple.

#include <algorithm>
#include <cstring>

#include "document/ReturnFileCommands.h"
#include "document/tests/DocumentTestSupport.h"
#include "model/SealedReturnFile.h"
#include "platform/control/AtomicFile.h"

namespace {

class ScriptedReturnFileDialogs : public IReturnFileDialogs {
public:
    bool optionsOk = false;
    ImportLastYearOptionAnswer options;
    int optionsShown = 0;
    bool provinceOk = false;
    ChangeProvinceAnswer province;
    int provinceShownWith = 0;
    bool reCoupleOk = false;
    ReCoupleAnswer reCouple;

    bool RunImportLastYearOptions(ImportLastYearOptionAnswer& answer) override {
        ++optionsShown;
        if (optionsOk) answer = options;
        return optionsOk;
    }
    bool RunChangeProvince(int current, bool, ChangeProvinceAnswer& answer) override {
        provinceShownWith = current;
        if (provinceOk) answer = province;
        return provinceOk;
    }
    bool RunReCouple(const CString&, ReCoupleAnswer& answer) override {
        if (reCoupleOk) answer = reCouple;
        return reCoupleOk;
    }
};

class ReturnFileCommandsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        m_previous = SetReturnFileDialogs(&fileDialogs);
    }
    void TearDown() override {
        SetReturnFileDialogs(m_previous);
        DocumentTest::TearDown();
    }
    ScriptedReturnFileDialogs fileDialogs;

private:
    IReturnFileDialogs* m_previous = nullptr;
};

TEST_F(ReturnFileCommandsTest, OptionDialogAnswersBecomeTheSixImportBytes) {
    struct Case {
        const char* name;
        ImportLastYearOptionAnswer answer;
        LastYearImportOptions expected;
    };
    ImportLastYearOptionAnswer all;
    all.keepNotes = all.keepSelfEmployment = all.keepAllForms = all.makeCoupled = true;
    all.valueChoice = 1;
    all.maritalChoice = 1;
    const Case cases[] = {
        {"as the dialog opens: Married is the first button", {}, {false, false, false, false, false, true}},
        {"every box ticked, second buttons", all, {true, true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        const LastYearImportOptions o = MakeLastYearImportOptions(c.answer);
        EXPECT_EQ(std::memcmp(&o, &c.expected, sizeof o), 0) << c.name;
    }
}

TEST_F(ReturnFileCommandsTest, LastYearsFileBecomesANewModifiedReturnWithoutAFileOfItsOwn) {
    NewReturn();
    const CString lastYear = WriteLastYearFile("ly.r18");
    const std::string lastYearBytes = ReadWhole(lastYear);

    prompt.AnswerText(lastYear);   // the file chooser
    prompt.AnswerButton(IDNO);     // "save changes?" of the open new return
    fileDialogs.optionsOk = true;
    fileDialogs.options.makeCoupled = true;
    fileDialogs.options.maritalChoice = 1;  // living common-law
    doc.OnImportLastYearReturn();

    ASSERT_TRUE(Ret().HasForm(1));
    EXPECT_TRUE(Ret().IsCoupled()) << "the single return was made a couple";
    EXPECT_EQ(T1().GetInt(T1F::MaritalStatus), MARITAL_COMMON_LAW);
    EXPECT_EQ(T1().GetText(T1F::ProvinceName), CString("Ontario")) << "recalculated";
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.HasBeenStored());
    EXPECT_NE(doc.GetPathName(), lastYear);
    EXPECT_EQ(doc.GetPathName().Right(4), CString(".r19"));
    EXPECT_EQ(app.m_settings.ImportDir, root.Path());
    EXPECT_EQ(ReadWhole(lastYear), lastYearBytes) << "last year's file is only read";
    EXPECT_EQ(prompt.GetUnscriptedCount(), 0);

    // Saving writes this year's file at the new path.
    const CString saved = SaveNew();
    EXPECT_TRUE(Exists(saved));
    EXPECT_NE(saved, lastYear);
}

// This year's return (or any but last year's) is not carried forward a year
// it does not belong to: refused with its year, the open return kept.
TEST_F(ReturnFileCommandsTest, LastYearsImportRefusesAReturnOfAnotherYear) {
    NewReturn();
    const CString thisYear = SaveNew();
    T1().SetText(T1F::FirstName, "Changed");
    const std::string bytes = ReadWhole(thisYear);
    prompt.AnswerText(thisYear);
    prompt.AnswerButton(IDOK);
    doc.OnImportLastYearReturn();
    ASSERT_FALSE(prompt.GetShown().empty());
    EXPECT_EQ(prompt.GetShownIds().back(), IDS_IMPORT_NOT_LAST_YEAR);
    EXPECT_NE(prompt.GetShown().back().text.Find("2019"), -1) << prompt.GetShown().back().text.c_str();
    EXPECT_EQ(fileDialogs.optionsShown, 0);
    EXPECT_EQ(doc.GetPathName(), thisYear);
    EXPECT_EQ(T1().GetText(T1F::FirstName), CString("Changed")) << "the open return stays as it was";
    EXPECT_EQ(ReadWhole(thisYear), bytes);
    EXPECT_EQ(prompt.GetUnscriptedCount(), 0);
}

TEST_F(ReturnFileCommandsTest, CancelAtEachStepOfTheImport) {
    NewReturn();
    const CString lastYear = WriteLastYearFile("ly.r18");
    ASSERT_TRUE(doc.DoFileSave());
    const CString openPath = doc.GetPathName();
    T1().SetText(T1F::FirstName, "Changed");  // an unsaved change

    // The file chooser cancelled: the open return and its change stay.
    prompt.AnswerCancel();
    doc.OnImportLastYearReturn();
    EXPECT_EQ(doc.GetPathName(), openPath);
    EXPECT_EQ(T1().GetText(T1F::FirstName), CString("Changed"));
    EXPECT_EQ(fileDialogs.optionsShown, 0);

    // Cancel at "save changes?": still the same return.
    prompt.AnswerText(lastYear);
    prompt.AnswerButton(IDCANCEL);
    doc.OnImportLastYearReturn();
    EXPECT_EQ(doc.GetPathName(), openPath);
    EXPECT_EQ(T1().GetText(T1F::FirstName), CString("Changed"));
    EXPECT_EQ(fileDialogs.optionsShown, 0);

    // The option dialog cancelled after the load: no return stays open.
    prompt.AnswerText(lastYear);
    prompt.AnswerButton(IDNO);
    doc.OnImportLastYearReturn();
    EXPECT_EQ(fileDialogs.optionsShown, 1);
    EXPECT_FALSE(Ret().HasForm(1));
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(prompt.GetUnscriptedCount(), 0);
}

TEST_F(ReturnFileCommandsTest, ProtectedLastYearFileNeedsItsPassword) {
    NewReturn();
    const CString lastYear = WriteLastYearFile("ly.r18", "Secret7");
    const std::string bytes = ReadWhole(lastYear);
    ASSERT_TRUE(doc.DoFileSave());
    fileDialogs.optionsOk = true;

    ReadPasswordAnswer wrong;
    wrong.password = "guess";
    ReadPasswordAnswer right;
    right.password = "Secret7";
    dialogs.passwords.push_back({true, wrong});
    prompt.AnswerText(lastYear);
    const CString openPath = doc.GetPathName();
    doc.OnImportLastYearReturn();
    EXPECT_EQ(prompt.GetShownIds().back(), IDS_RETURN_PASSWORD_WRONG) << "a refused password is told";
    EXPECT_EQ(dialogs.passwordAsked, 2) << "and asked again until cancelled";
    EXPECT_TRUE(Ret().HasForm(1)) << "the open return stays";
    EXPECT_EQ(doc.GetPathName(), openPath);
    EXPECT_EQ(fileDialogs.optionsShown, 0);
    EXPECT_EQ(ReadWhole(lastYear), bytes);

    // Wrong, then right at the second asking.
    dialogs.passwords.push_back({true, wrong});
    dialogs.passwords.push_back({true, right});
    prompt.AnswerText(lastYear);
    doc.OnImportLastYearReturn();
    EXPECT_TRUE(Ret().HasForm(1));
    EXPECT_NE(doc.GetPathName(), openPath) << "the imported return replaced the open one";
    EXPECT_EQ(fileDialogs.optionsShown, 1);
}

TEST_F(ReturnFileCommandsTest, ProvinceChangeRecalculatesUnderTheNewProvince) {
    NewReturn();
    ASSERT_TRUE(doc.DoFileSave());
    ASSERT_EQ(Ret().GetProvince(), PROV_ON);

    // The dialog cancelled, or the same province: nothing changes.
    doc.OnChangeProvince();
    fileDialogs.provinceOk = true;
    fileDialogs.province.province = PROV_ON;
    doc.OnChangeProvince();
    EXPECT_EQ(prompt.GetShownIds(), std::vector<UINT>{IDS_PROVINCE_NOT_CHANGED});
    EXPECT_FALSE(doc.IsModified());

    fileDialogs.province.province = PROV_AB;
    doc.OnChangeProvince();
    EXPECT_EQ(fileDialogs.provinceShownWith, PROV_ON);
    EXPECT_EQ(Ret().GetProvince(), PROV_AB);
    EXPECT_EQ(T1().GetText(T1F::ProvinceName), CString("Alberta"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(prompt.GetShownIds().back(), IDS_PROVINCE_CHANGED);
}

TEST_F(ReturnFileCommandsTest, SaveByPasswordWritesAFileThatOpensOnlyWithThePassword) {
    NewReturn();
    ReadPasswordAnswer set;
    set.password = "Tiger42";
    dialogs.passwords.push_back({true, set});
    const CString path = root.Path("data/locked.r19");
    prompt.AnswerText(path);  // the save-as chooser
    doc.OnSaveByPassword();
    ASSERT_TRUE(Exists(path));
    EXPECT_EQ(doc.GetPathName(), path);
    const std::string saved = ReadWhole(path);
    EXPECT_EQ(saved.find("Tiger42"), std::string::npos) << "the password is not in the file as typed";
    EXPECT_EQ(saved.find("Payer"), std::string::npos) << "nor the return";

    // A wrong password (the right one in another letter case among them): a
    // clear message, asked again; cancel then leaves the open return and the
    // file as they were.
    ReadPasswordAnswer wrong, otherCase;
    wrong.password = "tiger4";
    otherCase.password = "TIGER42";
    dialogs.passwords.push_back({true, wrong});
    dialogs.passwords.push_back({true, otherCase});
    EXPECT_FALSE(app.OpenDocumentFile(path));
    const auto told = prompt.GetShownIds();
    EXPECT_EQ(std::count(told.begin(), told.end(), IDS_SEALED_PASSWORD_WRONG), 2);
    EXPECT_TRUE(Ret().HasForm(1));
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(ReadWhole(path), saved);

    dialogs.passwords.push_back({true, set});
    EXPECT_TRUE(app.OpenDocumentFile(path));
    EXPECT_TRUE(Ret().HasForm(1));

    // Cancel at the file chooser keeps the return's old password.
    const CString before = Ret().Taxpayer().GetPassword();
    ReadPasswordAnswer other;
    other.password = "Other1";
    dialogs.passwords.push_back({true, other});
    prompt.AnswerCancel();
    doc.OnSaveByPassword();
    EXPECT_EQ(Ret().Taxpayer().GetPassword(), before);
    EXPECT_EQ(ReadWhole(path), saved);
}

TEST_F(ReturnFileCommandsTest, DeCoupleThenReCoupleKeepsBothPersons) {
    UseWizard("Ann", "Lee", MARITAL_MARRIED, true);
    NewReturn();
    ASSERT_TRUE(Ret().IsCoupled());
    ASSERT_TRUE(doc.DoFileSave());
    const std::string openBefore = ReadWhole(doc.GetPathName());

    doc.OnDeCoupleReturn();
    const CString annFile = app.m_settings.ReturnDir + "/Ann_2019.r19";
    const CString samFile = app.m_settings.ReturnDir + "/Sam_2019.r19";
    ASSERT_TRUE(Exists(annFile));
    ASSERT_TRUE(Exists(samFile));
    EXPECT_NE(prompt.GetShown().back().text.Find(annFile + "\n" + samFile), -1);
    EXPECT_FALSE(doc.IsModified()) << "the open return is not changed";

    CTaxDataYear2004 ann, sam;
    ASSERT_EQ(LoadQuietly(annFile, ann), QuietLoad::Read);
    ASSERT_EQ(LoadQuietly(samFile, sam), QuietLoad::Read);
    EXPECT_FALSE(ann.IsCoupled());
    EXPECT_FALSE(sam.IsCoupled());
    EXPECT_EQ(ann.GetTaxpayerName(), Ret().GetTaxpayerName());
    EXPECT_EQ(sam.GetTaxpayerName(), Ret().GetSpouseName());
    EXPECT_STREQ(sam.Dependants().GetAt(0)->firstName, "Kim") << "each file has the dependants";

    const CString out = root.Path("out");
    fileDialogs.reCoupleOk = true;
    fileDialogs.reCouple = {annFile, samFile, out};
    doc.OnReCoupleReturns();
    const CString joined = out + "/Ann_Sam_2019.r19";
    ASSERT_TRUE(Exists(joined));
    CTaxDataYear2004 couple;
    ASSERT_EQ(LoadQuietly(joined, couple), QuietLoad::Read);
    EXPECT_TRUE(couple.IsCoupled());
    EXPECT_EQ(couple.GetTaxpayerName(), Ret().GetTaxpayerName());
    EXPECT_EQ(couple.GetSpouseName(), Ret().GetSpouseName());
    EXPECT_STREQ(couple.Dependants().GetAt(0)->firstName, "Kim");
    EXPECT_EQ(ReadWhole(doc.GetPathName()), openBefore) << "the open return's file is not touched";

    // A file that is missing or not a return: its message, nothing written.
    const CString junk = root.Path("junk.r19");
    WriteWhole(junk, "not a return");
    struct Case {
        CString first, second;
        const char* message;
    } cases[] = {
        {root.Path("none.r19"), samFile, "cannot open 1st return file"},
        {annFile, junk, "cannot read 2nd tax return file"},
    };
    for (const Case& c : cases) {
        fileDialogs.reCouple = {c.first, c.second, root.Path("out2")};
        doc.OnReCoupleReturns();
        EXPECT_EQ(prompt.GetShown().back().text, CString(c.message));
        EXPECT_FALSE(Exists(root.Path("out2/Ann_Sam_2019.r19")));
    }
}

TEST_F(ReturnFileCommandsTest, DeCouplingTwoPersonsOfOneFirstNameWritesTwoFiles) {
    UseWizard("Ann", "Lee", MARITAL_MARRIED, true);
    dialogs.wizard.identity.spouseFirstName = "Ann";
    NewReturn();
    doc.OnDeCoupleReturn();
    CTaxDataYear2004 first, second;
    ASSERT_EQ(LoadQuietly(app.m_settings.ReturnDir + "/Ann_2019.r19", first), QuietLoad::Read);
    ASSERT_EQ(LoadQuietly(app.m_settings.ReturnDir + "/Ann_spouse_2019.r19", second), QuietLoad::Read);
    EXPECT_EQ(first.GetTaxpayerName(), Ret().GetTaxpayerName());
    EXPECT_EQ(second.GetTaxpayerName(), Ret().GetSpouseName());
}

TEST_F(ReturnFileCommandsTest, ReCouplingAProtectedFileAsksItsPassword) {
    NewReturn();
    Ret().SetPassword("Secret7");
    CString reason;
    const CString locked = root.Path("locked.r19");
    ASSERT_TRUE(doc.WriteReturnFile(locked, reason));
    fileDialogs.reCoupleOk = true;
    fileDialogs.reCouple = {locked, locked, root.Path("out")};
    const size_t shown = prompt.GetShown().size();
    doc.OnReCoupleReturns();  // the password prompt cancelled: nothing more to say
    EXPECT_EQ(prompt.GetShown().size(), shown);
    EXPECT_EQ(dialogs.passwordAsked, 1);
    EXPECT_FALSE(Exists(root.Path("out/Pat_Pat_2019.r19")));

    // A wrong password is told, naming the file, and asked again.
    ReadPasswordAnswer wrong, right;
    wrong.password = "guess";
    right.password = "Secret7";
    dialogs.passwords = {{true, wrong}, {true, right}, {true, right}};
    doc.OnReCoupleReturns();
    const auto ids = prompt.GetShownIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), IDS_SEALED_PASSWORD_WRONG), 1);
    EXPECT_EQ(dialogs.passwordAsked, 4);
    const CString coupled = root.Path("out/Pat_Pat_2019.r19");
    ASSERT_TRUE(Exists(coupled));
    // The coupled file carries the password: sealed under it.
    const std::string written = ReadWhole(coupled);
    EXPECT_TRUE(IsSealedReturnFile(std::vector<BYTE>(written.begin(), written.end())));
}

}  // namespace

namespace {

TEST_F(ReturnFileCommandsTest, ADeCoupledFileThatCannotBeWrittenIsNamedAndKeepsTheEarlierFile) {
    UseWizard("Ann", "Lee", MARITAL_MARRIED, true);
    NewReturn();
    ASSERT_TRUE(doc.DoFileSave());
    const CString annFile = app.m_settings.ReturnDir + "/Ann_2019.r19";
    const CString samFile = app.m_settings.ReturnDir + "/Sam_2019.r19";
    root.WriteFile("data/Ann_2019.r19", "an earlier file");
    for (AtomicFileStep step : {AtomicFileStep::Open, AtomicFileStep::Write, AtomicFileStep::Sync, AtomicFileStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        ClearAtomicFileFaults();
        InjectAtomicFileFault(step, 1);
        doc.OnDeCoupleReturn();
        ClearAtomicFileFaults();
        ASSERT_FALSE(prompt.GetShown().empty());
        EXPECT_EQ(prompt.GetShown().back().id, IDS_SAVE_RETURN_FAILED);
        EXPECT_NE(prompt.GetShown().back().text.Find(annFile.c_str()), -1) << "the message names the file";
        EXPECT_EQ(ReadWhole(annFile), "an earlier file");
        EXPECT_FALSE(Exists(samFile)) << "the command stops at the first failure";
        EXPECT_FALSE(doc.IsModified());
    }
}

}  // namespace
