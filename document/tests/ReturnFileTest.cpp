// The return file's document layer: new, save and open round trips,
// files of older versions and other years, missing files, passwords and
// the modified test.

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "document/tests/DocumentTestSupport.h"
#include "model/SealedReturnFile.h"
#include "platform/control/AtomicFile.h"

namespace {

constexpr DWORD kVersionWithoutConstant = 65989;  // the person block's constant LONG starts here
constexpr DWORD kVersionWithReservedValue = 65866;
constexpr DWORD kVersionWithBarcode = 65777;
constexpr size_t kBarcodePartBytes = 8 + 4 + 8;  // marker, empty section, marker

class ReturnFileTest : public DocumentTest {
protected:
    static std::string Bytes(const std::vector<BYTE>& v) { return std::string(v.begin(), v.end()); }

    // A person block as a file of that version and year would hold it.
    // province: written into a block without forms, slips or notes.
    static std::string PersonBlockAs(CIndividualTaxData2004& person, DWORD version, LONG year, LONG province = 0) {
        std::vector<BYTE> raw;
        {
            CArchive ar(raw, CArchive::store);
            person.Serialize(kReturnFileFlags, ar);
        }
        std::string b = Bytes(raw);
        if (province) std::memcpy(b.data() + b.size() - kBarcodePartBytes - 16, &province, 4);
        std::memcpy(b.data(), &version, 4);
        std::memcpy(b.data() + 4, &year, 4);
        if (version < kVersionWithoutConstant) b.erase(8, 4);
        if (version < kVersionWithReservedValue) b.erase(8, 4);
        if (version < kVersionWithBarcode) b.erase(b.size() - kBarcodePartBytes);
        return b;
    }
    // The open return as a file of that version and year: the layers that
    // version has (markers from 66037, view state from 65892).
    std::string ReturnFileAs(DWORD version, LONG year, const CPersonalSettings& state) {
        std::string file = PersonBlockAs(Ret().Taxpayer(), version, year) + PersonBlockAs(Ret().Spouse(), version, year);
        std::vector<BYTE> rest;
        {
            CArchive ar(rest, CArchive::store);
            Ret().Dependants().serilize(version, ar);
            if (version >= kFirstVersionWithMarkers) ar << LONG(1) << LONG(1);
            CPersonalSettings copy = state;
            if (version >= kFirstVersionWithViewState) copy.Serialize(ar);
        }
        return file + Bytes(rest);
    }
    CPersonalSettings StateOf(int spouse, int kind, int id1, int id2) {
        CPersonalSettings s;
        s.SetValues(spouse, kind, id1, id2, 0);
        return s;
    }
    // The file at `path` is sealed and none of `secrets` shows in it; its bytes.
    static std::string ExpectSealedWithout(const CString& path, std::initializer_list<const char*> secrets) {
        const std::string file = ReadWhole(path);
        EXPECT_TRUE(IsSealedReturnFile(std::vector<BYTE>(file.begin(), file.end())));
        for (const char* secret : secrets) EXPECT_EQ(file.find(secret), std::string::npos) << secret;
        return file;
    }
    bool OpenFresh(const CString& path) {
        if (doc.IsModified()) prompt.AnswerButton(IDNO);
        app.CloseReturn();
        tree.restored.clear();
        return doc.OnOpenDocument(path) != FALSE;
    }
};

TEST_F(ReturnFileTest, NewSaveOpenKeepsTheReturnDependantsAndThePageShown) {
    UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
    NewReturn();
    ASSERT_TRUE(Ret().IsCoupled());
    frame.stateToStore = StateOf(1, 3, 7, 2);
    const CString path = SaveNew();
    EXPECT_FALSE(doc.IsModified());
    CTaxDataYear2004 saved;
    saved = Ret();

    ASSERT_TRUE(OpenFresh(path));
    EXPECT_TRUE(Ret() == saved) << "persons, dependants and links as saved";
    EXPECT_STREQ(Ret().Dependants().GetAt(0)->firstName, "Kim");
    EXPECT_FALSE(doc.IsModified()) << "an open return is unchanged";
    EXPECT_TRUE(Ret().IsSpouseCurrent()) << "the saved person is current again";
    ASSERT_EQ(tree.restored.size(), 1u);
    CCurrentStatusView expected;
    expected.Set(0, 3, 7, 2);
    EXPECT_EQ(tree.restored[0], expected);
    EXPECT_EQ(frame.calls.back(), "Select(spouse)");
    EXPECT_TRUE(app.IsReturnOpen());
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(Mode(app.m_settings.ReturnDir), 0700u);
    EXPECT_EQ(prompt.GetShown().size(), 0u) << "nothing asked on a clean round trip";
}

TEST_F(ReturnFileTest, FilesOfEarlierVersionsOpenWithTheLayersTheyHave) {
    NewReturn();
    const CPersonalSettings slipPage = StateOf(0, 3, 4, 1);
    struct Case {
        DWORD version;
        CCurrentStatusView page;
    };
    CCurrentStatusView defaultPage, savedPage;
    defaultPage.Set(0, CPersonalSettings::kFormPage, CPersonalSettings::kT1FormType, 0);
    savedPage.Set(0, 3, 4, 1);
    const Case cases[] = {
        {65891, defaultPage},  // no view state: the T1 page
        {65892, savedPage},    // view state, no markers
        {66036, savedPage},
        {66037, savedPage},  // markers and view state
        {PW_RETURN_FILE_VERSION, savedPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const CString path = root.Path("v" + std::to_string(c.version) + ".r19");
        WriteWhole(path, ReturnFileAs(c.version, 2019, slipPage));
        ASSERT_TRUE(OpenFresh(path));
        EXPECT_EQ(Ret().GetFileVersion(), c.version);
        ASSERT_EQ(tree.restored.size(), 1u);
        EXPECT_EQ(tree.restored[0], c.page);
        EXPECT_STREQ(Ret().Dependants().GetAt(0)->firstName, "Kim");
    }
    EXPECT_EQ(prompt.GetShownIds(), std::vector<UINT>{IDS_SAVE_CHANGES}) << "only the new return's save question";
}

TEST_F(ReturnFileTest, ASingleReturnSavedWithTheSpouseCurrentOpensOnTheTaxpayer) {
    NewReturn();
    const CString path = root.Path("single.r19");
    WriteWhole(path, ReturnFileAs(PW_RETURN_FILE_VERSION, 2019, StateOf(1, 9, 1, 0)));
    ASSERT_TRUE(OpenFresh(path));
    EXPECT_FALSE(Ret().IsSpouseCurrent());
    EXPECT_TRUE(Ret().HasForm(1));
    EXPECT_EQ(frame.calls.back(), "Select(taxpayer)");
}

TEST_F(ReturnFileTest, OtherYearsAndVersionsOutOfRangeAreRefusedAndLeaveNoReturn) {
    NewReturn();
    const CString y2018 = root.Path("y2018.r19");
    WriteWhole(y2018, ReturnFileAs(PW_RETURN_FILE_VERSION, 2018, {}));
    const CString later = root.Path("later.r19");
    WriteWhole(later, ReturnFileAs(PW_RETURN_FILE_VERSION + 1, 2019, {}));

    ASSERT_FALSE(OpenFresh(y2018));
    ASSERT_FALSE(prompt.GetShown().empty());
    EXPECT_EQ(prompt.GetShown().back().id, IDS_RETURN_OF_OTHER_YEAR);
    EXPECT_NE(prompt.GetShown().back().text.Find("2018"), -1);
    EXPECT_FALSE(Ret().HasForm(1));
    EXPECT_FALSE(app.IsReturnOpen());

    ASSERT_FALSE(OpenFresh(later));
    EXPECT_EQ(prompt.GetShown().back().id, IDS_OPEN_RETURN_FAILED);
    EXPECT_FALSE(Ret().HasForm(1));

    // The oldest readable layout, from a person without forms.
    CTaxDataYear2004 bare;
    std::string old = PersonBlockAs(bare.Taxpayer(), kOldestOpenableVersion - 1, 2019, PROV_ON) +
                      PersonBlockAs(bare.Spouse(), kOldestOpenableVersion - 1, 2019);
    std::vector<BYTE> deps;
    {
        CArchive ar(deps, CArchive::store);
        bare.Dependants().serilize(0, ar);
    }
    const CString tooOld = root.Path("old.r19");
    WriteWhole(tooOld, old + Bytes(deps));
    ASSERT_FALSE(OpenFresh(tooOld));
    EXPECT_EQ(prompt.GetShown().back().id, IDS_RETURN_VERSION_REFUSED);
    EXPECT_FALSE(app.IsReturnOpen());

    root.WriteFile("program/pw_path.ini", "MODEDEBUG = true\n");
    app.m_config.readConfigFile(root.Path("program/pw_path.ini"));
    ASSERT_TRUE(OpenFresh(y2018)) << "the test mode of the configuration file opens any year";
    EXPECT_EQ(Ret().GetTaxYear(), 2018);
}

TEST_F(ReturnFileTest, DamagedFilesAreRefusedWithAMessageAndTheOpenReturnStays) {
    NewReturn();
    const CString good = SaveNew();
    const std::string bytes = ReadWhole(good);
    struct Case {
        const char* name;
        std::string content;
        UINT message;
    };
    const Case cases[] = {
        {"cut in half", bytes.substr(0, bytes.size() / 2), IDS_RETURN_FILE_DAMAGED},
        {"cut before the view state", bytes.substr(0, bytes.size() - 8), IDS_RETURN_FILE_DAMAGED},
        {"not a return", std::string(300, '\x7f'), IDS_OPEN_RETURN_FAILED},
        {"empty", std::string(), IDS_RETURN_FILE_DAMAGED},
    };
    const CString path = root.Path("damaged.r19");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWhole(path, c.content);
        // Nothing open.
        EXPECT_FALSE(OpenFresh(path));
        EXPECT_EQ(prompt.GetShown().back().id, c.message);
        if (c.message == IDS_RETURN_FILE_DAMAGED)
            EXPECT_NE(prompt.GetShown().back().text.Find(path.c_str()), -1) << "the message names the file";
        EXPECT_FALSE(Ret().HasForm(1));
        EXPECT_FALSE(app.IsReturnOpen());

        // A changed return open: it stays as it was, changes and all, and
        // nothing asks to save it.
        ASSERT_TRUE(OpenFresh(good));
        T1().SetText(T1F::FirstName, "Changed");  // an unsaved change
        CTaxDataYear2004 before;
        before = Ret();
        const size_t shown = prompt.GetShown().size();
        EXPECT_FALSE(doc.OnOpenDocument(path));
        ASSERT_GT(prompt.GetShown().size(), shown);
        for (size_t i = shown; i < prompt.GetShown().size(); ++i)
            EXPECT_NE(prompt.GetShown()[i].id, IDS_SAVE_CHANGES) << "the open return is not closed for it";
        EXPECT_EQ(prompt.GetShown().back().id, c.message);
        EXPECT_TRUE(app.IsReturnOpen());
        EXPECT_EQ(doc.GetPathName(), good);
        EXPECT_TRUE(Ret() == before);
        EXPECT_TRUE(doc.IsModified());
    }
    // A folder where a file was expected: the open return stays open.
    ASSERT_TRUE(OpenFresh(good));
    EXPECT_FALSE(doc.OnOpenDocument(root.Path("data")));
    EXPECT_EQ(prompt.GetShown().back().id, IDS_OPEN_RETURN_FAILED);
    EXPECT_TRUE(app.IsReturnOpen());
    EXPECT_EQ(doc.GetPathName(), good);
}

TEST_F(ReturnFileTest, AMissingFileIsNamedAndLeavesTheRecentLists) {
    const CString path = root.Path("data/gone.r19");
    ASSERT_EQ(app.OpenDatabase(root.Path("db.sqlite")), 0);
    app.UpdateRecentReturn("Pat Payer", "", path);
    app.UpdateRecentReturn("Other One", "", root.Path("data/kept.r19"));
    app.DocManager().AddToRecentFileList(path);
    ASSERT_FALSE(doc.OnOpenDocument(path));
    ASSERT_EQ(prompt.GetShownIds(), std::vector<UINT>{IDS_RETURN_NOT_FOUND});
    EXPECT_NE(prompt.GetShown()[0].text.Find("gone.r19"), -1);
    EXPECT_TRUE(app.DocManager().GetRecentFiles().empty());
    RecentReturnList rows;
    app.ListRecentReturns(rows, "");
    ASSERT_EQ(rows.size(), 1u) << "only the missing file's row is gone";
}

// A return saved with a password is sealed under it: the password is asked
// unless the run remembers it, and must match to the letter case.
TEST_F(ReturnFileTest, APasswordIsAskedUnlessRememberedAndMustMatchExactly) {
    NewReturn();
    Ret().SetPassword("Secret7");
    const CString path = SaveNew();
    struct Case {
        const char* name;
        const char* remembered;  // the session's remembered password before the open
        bool answered;           // OK (else Cancel)
        const char* entered;
        bool remember;
        bool opens;
        int asked;  // a wrong password is asked again: the script then cancels
        const char* rememberedAfter;
        UINT told;  // the last message of a refused open, 0: none
    };
    const Case cases[] = {
        {"wrong", "", true, "nope", false, false, 2, "", IDS_SEALED_PASSWORD_WRONG},
        {"another letter case", "", true, "secret7", false, false, 2, "", IDS_SEALED_PASSWORD_WRONG},
        {"cancelled", "", false, "", false, false, 1, "", 0},
        {"right, not remembered", "", true, "Secret7", false, true, 1, "", 0},
        {"right, remembered", "", true, "Secret7", true, true, 1, "Secret7", 0},
        {"remembered", "Secret7", false, "", false, true, 0, "Secret7", 0},
        {"remembered in another case", "SECRET7", false, "", false, false, 1, "SECRET7", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRememberedReturnPassword(c.remembered);
        dialogs.passwordAsked = 0;
        dialogs.passwords.clear();
        ReadPasswordAnswer a;
        a.password = c.entered;
        a.remember = c.remember;
        dialogs.passwords.push_back({c.answered, a});
        const size_t shown = prompt.GetShown().size();
        EXPECT_EQ(OpenFresh(path), c.opens);
        EXPECT_EQ(dialogs.passwordAsked, c.asked);
        EXPECT_EQ(GetRememberedReturnPassword(), CString(c.rememberedAfter));
        if (c.told) {
            EXPECT_EQ(prompt.GetShown().back().id, c.told);
            EXPECT_NE(prompt.GetShown().back().text.Find(path.c_str()), -1);
        } else if (!c.opens) {
            EXPECT_EQ(prompt.GetShown().size(), shown) << "a cancelled prompt is not told as a failure";
        }
        if (c.opens) EXPECT_EQ(Ret().Taxpayer().GetPassword(), CString("Secret7")) << "the next save seals it again";
    }
    // Opened twice with the remember box ticked the first time: asked once.
    SetRememberedReturnPassword("");
    dialogs.passwordAsked = 0;
    ReadPasswordAnswer a;
    a.password = "Secret7";
    a.remember = true;
    dialogs.passwords = {{true, a}};
    ASSERT_TRUE(OpenFresh(path));
    ASSERT_TRUE(OpenFresh(path));
    EXPECT_EQ(dialogs.passwordAsked, 1);
}

TEST_F(ReturnFileTest, AnotherReturnStaysOpenThroughAWrongOrCancelledPassword) {
    NewReturn();
    Ret().SetPassword("Secret7");
    const CString locked = SaveNew();
    app.CloseReturn();
    UseWizard("Other", "Person", MARITAL_SINGLE, false);
    NewReturn();
    const CString open = SaveNew();
    T1().SetText(T1F::FirstName, "Changed");  // an unsaved change
    CTaxDataYear2004 before;
    before = Ret();

    ReadPasswordAnswer wrong;
    wrong.password = "nope";
    ReadPasswordAnswer right;
    right.password = "Secret7";
    struct Case {
        const char* name;
        std::vector<std::pair<bool, ReadPasswordAnswer>> answers;  // then Cancel
    };
    const Case cases[] = {
        {"cancelled", {{false, right}}},
        {"wrong twice, then cancelled", {{true, wrong}, {true, wrong}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRememberedReturnPassword("");
        dialogs.passwords.assign(c.answers.begin(), c.answers.end());
        dialogs.passwordAsked = 0;
        EXPECT_FALSE(doc.OnOpenDocument(locked));
        EXPECT_EQ(dialogs.passwordAsked, static_cast<int>(c.answers.size()) + (c.answers.front().first ? 1 : 0));
        for (const auto& shown : prompt.GetShown()) EXPECT_NE(shown.id, IDS_SAVE_CHANGES);
        EXPECT_TRUE(app.IsReturnOpen());
        EXPECT_EQ(doc.GetPathName(), open);
        EXPECT_TRUE(Ret() == before);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(GetRememberedReturnPassword(), CString());
    }
    // A retry that gets it right opens the file, after the usual question
    // about the open return's changes.
    dialogs.passwords = {{true, wrong}, {true, right}};
    prompt.AnswerButton(IDNO);
    EXPECT_TRUE(doc.OnOpenDocument(locked));
    EXPECT_EQ(doc.GetPathName(), locked);
    EXPECT_EQ(prompt.GetShown().back().id, IDS_SAVE_CHANGES);
}

// What a protected return's file gives away: nothing of the return (names,
// SIN, amounts) and nothing of its password, in clear or scrambled.
TEST_F(ReturnFileTest, AProtectedReturnsFileHoldsNoNameSinOrPassword) {
    NewReturn();
    const CString plainPath = SaveNew();
    const std::string plain = ReadWhole(plainPath);
    ASSERT_NE(plain.find("Payer"), std::string::npos) << "an unprotected file does hold them";
    ASSERT_NE(plain.find("046454286"), std::string::npos);

    Ret().SetPassword("Hunter42xyz");
    ASSERT_TRUE(doc.DoFileSave());
    const std::string sealed =
        ExpectSealedWithout(plainPath, {"Payer", "046454286", "Hunter42xyz", "hunter42xyz", "HUNTER42XYZ"});
    // Two saves of the same return share no key material: salt and nonce are new each time.
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_NE(ReadWhole(plainPath).substr(8, 64), sealed.substr(8, 64));
    // An older program sees a file of a later version, never a return to misread.
    DWORD version = 0;
    std::memcpy(&version, sealed.data(), 4);
    EXPECT_GT(version, PW_RETURN_FILE_VERSION);
}

// One changed byte anywhere past the version and year, or a cut file, is
// refused as damaged even with the right password; the open return stays.
TEST_F(ReturnFileTest, ASealedFileWithAnyByteChangedIsRefusedAsDamaged) {
    NewReturn();
    Ret().SetPassword("Secret7");
    const CString locked = SaveNew();
    const std::string good = ReadWhole(locked);
    app.CloseReturn();
    UseWizard("Other", "Person", MARITAL_SINGLE, false);
    NewReturn();
    const CString open = SaveNew();
    struct Case {
        const char* name;
        std::string bytes;
    };
    const auto flipped = [&](size_t at) {
        std::string b = good;
        b[at] = static_cast<char>(b[at] ^ 0x01);
        return b;
    };
    const Case cases[] = {
        {"seal mark", flipped(9)},
        {"iteration count", flipped(16)},
        {"salt", flipped(22)},
        {"password check", flipped(60)},
        {"first encrypted byte", flipped(kSealOverhead - 16 + 8)},
        {"middle", flipped(good.size() / 2)},
        {"tag", flipped(good.size() - 1)},
        {"cut short", good.substr(0, good.size() - 20)},
        {"only the header", good.substr(0, kSealOverhead - 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWhole(locked, c.bytes);
        ReadPasswordAnswer right;
        right.password = "Secret7";
        dialogs.passwords = {{true, right}};
        dialogs.passwordAsked = 0;
        EXPECT_FALSE(doc.OnOpenDocument(locked));
        EXPECT_LE(dialogs.passwordAsked, 1) << "a damaged file is not asked for again";
        ASSERT_FALSE(prompt.GetShown().empty());
        EXPECT_NE(prompt.GetShown().back().id, IDS_SEALED_PASSWORD_WRONG);
        EXPECT_EQ(doc.GetPathName(), open);
    }
    // The whole file still opens.
    WriteWhole(locked, good);
    ReadPasswordAnswer right;
    right.password = "Secret7";
    dialogs.passwords = {{true, right}};
    prompt.AnswerButton(IDNO);
    EXPECT_TRUE(doc.OnOpenDocument(locked));
}

// A file saved before returns were sealed kept its password scrambled in
// the person block: it still opens (its password checked without regard
// to letter case, as always), and its next save seals it.
TEST_F(ReturnFileTest, AFileWithTheOldScrambledPasswordOpensAndIsSealedAtItsNextSave) {
    const CString path = root.Path("data/Oldformat_Scramble_2019.r19");
    MakeDirectoryPath(root.Path("data").c_str());
    const std::string old = ReadWhole(CString(PW_TEST_DATA_DIR "/password_scrambled_slot.r19"));
    ASSERT_FALSE(old.empty());
    ASSERT_NE(old.find("046454286"), std::string::npos) << "the old file holds the return in clear";
    WriteWhole(path, old);

    ReadPasswordAnswer wrong, right;
    wrong.password = "nope";
    right.password = "SECRET7";
    dialogs.passwords = {{true, wrong}, {true, right}};
    ASSERT_TRUE(OpenFresh(path));
    EXPECT_EQ(dialogs.passwordAsked, 2);
    bool toldWrong = false;
    for (const auto& shown : prompt.GetShown()) toldWrong = toldWrong || shown.id == IDS_RETURN_PASSWORD_WRONG;
    EXPECT_TRUE(toldWrong);
    EXPECT_NE(Ret().GetTaxpayerName().Find("Oldformat"), -1) << Ret().GetTaxpayerName().c_str();
    EXPECT_FALSE(doc.IsModified());

    ASSERT_TRUE(doc.DoFileSave());
    ExpectSealedWithout(path, {"Oldformat", "Scramble", "046454286", "SECRET7", "Secret7"});
    // Sealed with the password that opened it, now to the letter.
    ReadPasswordAnswer original;
    original.password = "Secret7";
    dialogs.passwords = {{true, original}, {true, right}};
    dialogs.passwordAsked = 0;
    ASSERT_TRUE(OpenFresh(path));
    EXPECT_EQ(dialogs.passwordAsked, 2);
    EXPECT_NE(Ret().GetTaxpayerName().Find("Oldformat"), -1);
}

// A save that died left its temporary copy beside the return: opening a
// return of that folder removes it, and only what is old enough.
TEST_F(ReturnFileTest, OpeningAReturnRemovesTheFoldersStaleTemporaryFiles) {
    NewReturn();
    const CString path = SaveNew();
    const std::string folder = path.str().substr(0, path.str().rfind('/'));
    const std::string stale = folder + "/.Pat_Payer_2019.r19.pwsave.k3J9aQ";
    const std::string running = folder + "/.Pat_Payer_2019.r19.pwsave.Zx81Lm";
    for (const std::string& p : {stale, running}) std::ofstream(p) << "a whole return";
    std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() -
                                                std::chrono::seconds(kStaleTemporaryFileSeconds + 60));
    ASSERT_TRUE(OpenFresh(path));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(running));
}

TEST_F(ReturnFileTest, ModifiedFollowsTheReturnAgainstItsLastSavedCopy) {
    struct Case {
        const char* name;
        std::function<void(ReturnFileTest&)> change;
        bool modified;
    };
    const Case cases[] = {
        {"unchanged", [](ReturnFileTest&) {}, false},
        {"a dependant only", [](ReturnFileTest& t) { t.Ret().Dependants().GetAt(1)->netIncome = 10.0; }, true},
        {"the province", [](ReturnFileTest& t) { t.Ret().ChangeProvince(PROV_ON, PROV_BC, true); }, true},
        {"a share link",
         [](ReturnFileTest& t) {
             STRUCT_FORM_ITEM* t1 = t.Ret().Taxpayer().GetFormItem(1, false);
             t1->shareId = 99;
         },
         true},
        {"the password", [](ReturnFileTest& t) { t.Ret().SetPassword("x"); }, true},
        {"no T1", [](ReturnFileTest& t) { t.Ret().FreeAllData(); }, false},
        {"untitled", [](ReturnFileTest& t) { t.doc.ClearPathName(); }, true},
    };
    UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
    NewReturn();
    const CString path = SaveNew();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenFresh(path));
        c.change(*this);
        EXPECT_EQ(doc.IsModified() != FALSE, c.modified);
    }
}

TEST_F(ReturnFileTest, SaveInternalWritesAnotherReturnInTheFileLayout) {
    NewReturn();
    std::vector<BYTE> bytes;
    CPersonalSettings state = StateOf(0, 5, 3, 0);
    {
        CArchive ar(bytes, CArchive::store);
        ASSERT_TRUE(doc.SaveInternal(ar, Ret(), state));
    }
    const CString path = root.Path("internal.r19");
    WriteWhole(path, Bytes(bytes));
    ASSERT_TRUE(OpenFresh(path));
    ASSERT_EQ(tree.restored.size(), 1u);
    EXPECT_EQ(tree.restored[0].kind, 5);

    CTaxDataYear2004 empty;  // no province: the couple layer refuses it
    std::vector<BYTE> none;
    CArchive ar(none, CArchive::store);
    EXPECT_FALSE(doc.SaveInternal(ar, empty, state));
}

}  // namespace
