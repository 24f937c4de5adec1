// Saving, closing and starting returns: failed saves keep the old file
// and the changes, Cancel stops new and open, default names never take an
// existing file, and the page's pending edits are saved.

#include "document/tests/DocumentTestSupport.h"

namespace {

class SaveAndCloseTest : public DocumentTest {
protected:
    // An open return saved once, then changed (a dependant's income).
    CString SavedThenChanged() {
        NewReturn();
        const CString path = SaveNew();
        Ret().Dependants().GetAt(0)->netIncome = 777.0;
        EXPECT_TRUE(doc.IsModified());
        return path;
    }
};

TEST_F(SaveAndCloseTest, AFailedSaveKeepsTheOldFileTheChangesAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(SaveAndCloseTest&)> fault;
    };
    const Case cases[] = {
        {"open", [](SaveAndCloseTest&) { InjectAtomicFileFault(AtomicFileStep::Open, 1); }},
        {"write", [](SaveAndCloseTest&) { InjectAtomicFileFault(AtomicFileStep::Write, 1); }},
        {"sync", [](SaveAndCloseTest&) { InjectAtomicFileFault(AtomicFileStep::Sync, 1); }},
        {"rename", [](SaveAndCloseTest&) { InjectAtomicFileFault(AtomicFileStep::Rename, 1); }},
        {"couple layer refuses", [](SaveAndCloseTest& t) { t.Ret().Taxpayer().SetProvinceValue(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAtomicFileFaults();
        if (app.IsReturnOpen()) {
            prompt.AnswerButton(IDNO);
            app.CloseReturn();
        }
        const CString path = SavedThenChanged();
        const std::string before = ReadWhole(path);
        CTaxDataYear2004 lastSaved;
        lastSaved = doc.GetLastSaved();
        c.fault(*this);
        const size_t shown = prompt.GetShown().size();

        EXPECT_FALSE(doc.DoFileSave());
        EXPECT_EQ(ReadWhole(path), before) << "the old file is byte for byte as it was";
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(doc.GetLastSaved() == lastSaved);
        const auto ids = prompt.GetShownIds();
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.back(), IDS_SAVE_RETURN_FAILED);
        EXPECT_NE(prompt.GetShown().back().text.Find(path.c_str()), -1) << "the message names the file";
        EXPECT_GT(prompt.GetShown().size(), shown);
        if (std::string(c.name) == "couple layer refuses") Ret().Taxpayer().SetProvinceValue(PROV_ON);
    }
    // The failure also stops a close that chose Yes.
    ClearAtomicFileFaults();
    InjectAtomicFileFault(AtomicFileStep::Rename, 1);
    prompt.AnswerButton(IDYES);
    EXPECT_FALSE(app.CloseReturn());
    EXPECT_TRUE(app.IsReturnOpen());
    EXPECT_TRUE(Ret().HasForm(1));
}

TEST_F(SaveAndCloseTest, TheSaveQuestionDecidesCloseNewAndOpen) {
    const CString other = [&] {
        NewReturn();
        CString p = SaveNew();
        app.CloseReturn();
        return p;
    }();
    struct Case {
        const char* name;
        int answer;
        std::function<void(SaveAndCloseTest&)> command;
        bool stillTheSameReturn;
        bool changeSaved;
    };
    const auto close = [](SaveAndCloseTest& t) { t.app.CloseReturn(); };
    const auto newReturn = [](SaveAndCloseTest& t) {
        t.UseWizard("Alex", "Other", MARITAL_SINGLE, false);
        t.app.OnNewTaxReturn();
    };
    const auto open = [other](SaveAndCloseTest& t) { t.doc.OnOpenDocument(other); };
    const Case cases[] = {
        {"close, yes", IDYES, close, false, true},   {"close, no", IDNO, close, false, false},
        {"close, cancel", IDCANCEL, close, true, false}, {"new, yes", IDYES, newReturn, false, true},
        {"new, no", IDNO, newReturn, false, false},  {"new, cancel", IDCANCEL, newReturn, true, false},
        {"open, yes", IDYES, open, false, true},     {"open, no", IDNO, open, false, false},
        {"open, cancel", IDCANCEL, open, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (app.IsReturnOpen()) {
            if (doc.IsModified()) prompt.AnswerButton(IDNO);
            app.CloseReturn();
        }
        UseWizard("Pat", "Payer", MARITAL_SINGLE, false);
        const CString path = SavedThenChanged();
        const size_t before = prompt.GetShown().size();
        prompt.AnswerButton(c.answer);
        c.command(*this);
        ASSERT_GT(prompt.GetShown().size(), before);
        EXPECT_EQ(prompt.GetShown()[before].id, IDS_SAVE_CHANGES);
        EXPECT_EQ(doc.GetPathName() == path, c.stillTheSameReturn);
        if (c.stillTheSameReturn) {
            EXPECT_DOUBLE_EQ(Ret().Dependants().GetAt(0)->netIncome, 777.0) << "the change is still there";
            EXPECT_TRUE(app.IsReturnOpen());
        }
        // What the file holds now.
        CTaxDataYear2004 onDisk;
        std::string bytes = ReadWhole(path);
        CArchive ar(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
        ASSERT_EQ(onDisk.Serialize(kReturnFileFlags, ar), 0);
        EXPECT_EQ(onDisk.Dependants().GetAt(0)->netIncome == 777.0, c.changeSaved);
        EXPECT_EQ(prompt.GetUnscriptedCount(), 0);
    }
}

TEST_F(SaveAndCloseTest, ANewReturnsDefaultNameCountsUpToAFreeName) {
    struct Case {
        int taken;
        const char* expected;
    };
    const Case cases[] = {{0, "Pat_Payer.r19"}, {1, "Pat_Payer1.r19"}, {2, "Pat_Payer2.r19"}};
    ASSERT_TRUE(MakeDirectoryPath(app.m_settings.ReturnDir.c_str()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        if (c.taken >= 1) WriteWhole(app.m_settings.ReturnDir + "/Pat_Payer.r19", "first");
        if (c.taken >= 2) WriteWhole(app.m_settings.ReturnDir + "/Pat_Payer1.r19", "second");
        if (app.IsReturnOpen()) {
            prompt.AnswerButton(IDNO);
            app.CloseReturn();
        }
        NewReturn();
        EXPECT_EQ(doc.GetPathName(), app.m_settings.ReturnDir + "/" + c.expected);
    }
    // A coupled return is named after both persons.
    prompt.AnswerButton(IDNO);
    app.CloseReturn();
    UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
    NewReturn();
    EXPECT_EQ(doc.GetPathName(), app.m_settings.ReturnDir + "/Pat_Payer_Sam_Payer.r19");
    // Names typed by the user stay inside the return folder.
    const char* hostile[][2] = {{"../../etc", "passwd"}, {".hidden", "a/b"}, {"x\ty", "C:\\win"}};
    for (auto& names : hostile) {
        SCOPED_TRACE(names[0]);
        prompt.AnswerButton(IDNO);
        app.CloseReturn();
        UseWizard(names[0], names[1], MARITAL_SINGLE, false);
        NewReturn();
        const CString path = doc.GetPathName();
        const CString name = path.Mid(app.m_settings.ReturnDir.GetLength() + 1);
        EXPECT_EQ(path.Left(app.m_settings.ReturnDir.GetLength() + 1), app.m_settings.ReturnDir + "/");
        EXPECT_EQ(name.Find('/'), -1) << name.c_str();
        EXPECT_EQ(name.Find(".."), -1) << name.c_str();
        EXPECT_NE(name[0], '.');
    }
}

TEST_F(SaveAndCloseTest, TheFirstSaveOfANewReturnAsksBeforeReplacingAFile) {
    NewReturn();
    const CString path = doc.GetPathName();
    ASSERT_TRUE(MakeDirectoryPath(app.m_settings.ReturnDir.c_str()));
    WriteWhole(path, "a return made meanwhile");

    prompt.AnswerButton(IDCANCEL);
    EXPECT_FALSE(doc.DoFileSave());
    EXPECT_EQ(ReadWhole(path), "a return made meanwhile");
    EXPECT_EQ(prompt.GetShownIds().back(), IDS_REPLACE_EXISTING_FILE);

    // No: the user picks another name.
    prompt.AnswerButton(IDNO);
    prompt.AnswerText(app.m_settings.ReturnDir + "/chosen.r19");
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_EQ(ReadWhole(path), "a return made meanwhile");
    EXPECT_EQ(doc.GetPathName(), app.m_settings.ReturnDir + "/chosen.r19");
    EXPECT_FALSE(doc.IsModified());

    // Later saves of that file do not ask.
    const size_t shown = prompt.GetShown().size();
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_EQ(prompt.GetShown().size(), shown);
}

// A name typed without an extension is saved as a return file the open
// dialog lists; a file already holding that name is replaced only on Yes.
TEST_F(SaveAndCloseTest, SaveAsAddsTheReturnExtensionToABareName) {
    NewReturn();
    ASSERT_TRUE(MakeDirectoryPath(app.m_settings.ReturnDir.c_str()));
    const CString bare = app.m_settings.ReturnDir + "/tremblay2019";
    prompt.AnswerText(bare);
    ASSERT_TRUE(doc.DoSave(CString()));
    EXPECT_EQ(doc.GetPathName(), bare + ".r19");
    EXPECT_TRUE(Exists(bare + ".r19"));
    EXPECT_FALSE(Exists(bare));

    // The same bare name again: the .r19 file exists, so the user is asked.
    WriteWhole(bare + ".r19", "kept");
    prompt.AnswerText(bare);
    prompt.AnswerButton(IDNO);
    EXPECT_FALSE(doc.DoSave(CString()));
    EXPECT_EQ(ReadWhole(bare + ".r19"), "kept");
    EXPECT_EQ(prompt.GetShownIds().back(), IDS_REPLACE_EXISTING_FILE);

    const struct {
        const char* path;
        const char* saved;
    } names[] = {{"/d/a", "/d/a.r19"}, {"/d/a.r19", "/d/a.r19"}, {"/d/a.r18", "/d/a.r18"},
                 {"/d.x/a", "/d.x/a.r19"}, {"/d/.hidden", "/d/.hidden.r19"}, {"/d/", "/d/"}};
    for (const auto& n : names) EXPECT_EQ(WithReturnExtension(n.path), CString(n.saved)) << n.path;
}

TEST_F(SaveAndCloseTest, ACopySavedElsewhereLeavesTheReturnModified) {
    const CString path = SavedThenChanged();
    const CString copy = app.m_settings.ReturnDir + "/copy.r19";
    ASSERT_TRUE(doc.DoSave(copy, false));
    EXPECT_TRUE(Exists(copy));
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_TRUE(doc.IsModified()) << "the return's own file does not hold the change yet";
    prompt.AnswerButton(IDCANCEL);
    EXPECT_FALSE(app.CloseReturn()) << "closing still asks";
    ASSERT_TRUE(doc.DoSave(path, false));
    EXPECT_FALSE(doc.IsModified()) << "its own path, even without replace";
}

TEST_F(SaveAndCloseTest, SaveCommitsThePendingEditOfThePage) {
    NewReturn();
    frame.pendingEdit = true;
    frame.commitEdit = [this] { Ret().Dependants().GetAt(0)->netIncome = 4321.0; };
    const CString path = SaveNew();
    EXPECT_FALSE(doc.IsModified()) << "the committed edit is in the saved copy";
    prompt.AnswerButton(IDNO);
    app.CloseReturn();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_DOUBLE_EQ(Ret().Dependants().GetAt(0)->netIncome, 4321.0);
}

TEST_F(SaveAndCloseTest, TheLayoutAfterTheWizardFollowsTheReturnBuilt) {
    struct Case {
        int marital;
        bool together;
        const char* layout;
    };
    // A single person whose coupling page still said "together" gets a single layout.
    const Case cases[] = {{MARITAL_MARRIED, true, "CreateLayout(coupled)"},
                          {MARITAL_MARRIED, false, "CreateLayout(single)"},
                          {MARITAL_SINGLE, true, "CreateLayout(single)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        if (app.IsReturnOpen()) {
            prompt.AnswerButton(IDNO);
            app.CloseReturn();
        }
        frame.calls.clear();
        UseWizard("Pat", "Payer", c.marital, c.together);
        NewReturn();
        const std::vector<std::string> expected = {c.layout, "FillPersonCombo", "Select(taxpayer)"};
        EXPECT_EQ(frame.calls, expected);
        EXPECT_TRUE(doc.IsModified());
    }
    // A cancelled wizard changes nothing.
    prompt.AnswerButton(IDNO);
    app.CloseReturn();
    dialogs.wizardFinishes = false;
    app.OnNewTaxReturn();
    EXPECT_FALSE(app.IsReturnOpen());
    EXPECT_FALSE(Ret().HasForm(1));
}

TEST_F(SaveAndCloseTest, ReFileCopySavesBesideTheFileAndAsksBeforeReplacing) {
    NewReturn();
    const CString path = SaveNew();
    const CString copy = path.Left(path.GetLength() - 4) + "_ReFile.r19";
    WriteWhole(copy, "older copy");
    prompt.AnswerButton(IDNO);
    EXPECT_EQ(doc.CopyForReFile(), -1);
    EXPECT_EQ(ReadWhole(copy), "older copy");
    EXPECT_EQ(doc.GetPathName(), path);

    const std::string original = ReadWhole(path);
    prompt.AnswerButton(IDYES);
    ASSERT_EQ(doc.CopyForReFile(), 0);
    EXPECT_EQ(doc.GetPathName(), copy);
    EXPECT_EQ(prompt.GetShownIds().back(), IDS_REFILE_COPIED);
    EXPECT_EQ(ReadWhole(path), original) << "the original file is untouched";
    EXPECT_TRUE(doc.HasAmendedSummary());
    EXPECT_FALSE(doc.IsModified());
    app.CloseReturn();
    ASSERT_TRUE(doc.OnOpenDocument(copy));
    EXPECT_TRUE(doc.HasAmendedSummary()) << "the copy holds the amended return";
}

}  // namespace
