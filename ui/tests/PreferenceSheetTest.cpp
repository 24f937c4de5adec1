// The preference sheet offscreen: what its pages show, what OK and Cancel
// hand back to the settings table, and a PNG of each tab.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest/QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/AppFolders.h"
#include "app/tests/TempFolder.h"
#include "calc/Validation.h"
#include "document/PreferencePages.h"
#include "document/TabWndApp.h"
#include "platform/control/Prompt.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "ui/DocumentDialogsQt.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/PreferenceSheet.h"

namespace {

class PreferenceSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EnsureQApplication();
        ::setenv("PW_SNAPSHOT_DIR", PW_MODULE_DIR "/../snapshots", 0);
    }
    void SetUp() override { m_previousPrompt = SetPromptHandler(&prompt); }
    void TearDown() override { SetPromptHandler(m_previousPrompt); }

    static PreferenceAnswers Given() {
        PreferenceAnswers a;
        a.showFolders = true;
        CAppSettings& s = a.settings;
        s.ReturnDir = "/home/pat/returns";
        s.PDFOutDir = "/home/pat/pdf";
        s.PdfSameFolder = true;
        s.BusinessName = "Tax Shop";
        s.IsCorporation = 1;
        s.BusinessAddr = "1 Main St";
        s.BusinessCity = "Ottawa";
        s.BusinessProv = "ON";
        s.BusinessPostcode = "K1A 0B1";
        s.BusinessPhone = "(613)-5551234";
        s.BusinessZEdevID = "A1234";
        s.BusinessZEdevPswd = "s3cret";
        s.BusinessDsntCode = "D99";
        s.BusinessTimeExpiry = COleDateTime(2020, 12, 31, 0, 0, 0);
        s.DefContact = 1;
        s.PrintClientLetter = true;
        s.T1013BNumber = "123456789";
        s.T1013BName = "Rep Co";
        s.T1013GrpID = "12345";
        s.T1013GrpName = "Group";
        s.T1013RepID = "R123456";
        s.T1013RepFName = "Robin";
        s.T1013RepLName = "Rep";
        s.T1013MailAddr = "2 Side St";
        s.T1013RepPhone = "(416)-5550000";
        s.T1013RepFax = "(416)-5550001";
        return a;
    }
    template <class W = QLineEdit>
    static W* Item(CPropertyPage* page, int id) {
        return dynamic_cast<W*>(page->GetDlgItem(id));
    }
    static void Retype(QLineEdit* edit, const char* text) {
        edit->setFocus();
        edit->selectAll();
        edit->clear();
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, text);
    }
    // Runs the sheet through the command's dialogs; `drive` acts on it and
    // answers the result it ended with.
    static bool Run(PreferenceAnswers& answers, std::function<void(CPreferenceSheet&)> drive) {
        ScopedModalHook hook([&](QDialog& d) {
            auto& sheet = dynamic_cast<CPreferenceSheet&>(d);
            drive(sheet);
            return sheet.result();
        });
        QtDocumentDialogs dialogs;
        return dialogs.RunPreferences(answers);
    }

    ScriptedPromptHandler prompt;

private:
    PromptHandler* m_previousPrompt = nullptr;
};

bool SameSettings(const CAppSettings& a, const CAppSettings& b) {
    return a.ReturnDir == b.ReturnDir && a.PDFOutDir == b.PDFOutDir && a.PdfSameFolder == b.PdfSameFolder &&
           a.BusinessName == b.BusinessName && a.IsCorporation == b.IsCorporation && a.BusinessAddr == b.BusinessAddr &&
           a.BusinessCity == b.BusinessCity && a.BusinessProv == b.BusinessProv &&
           a.BusinessPostcode == b.BusinessPostcode && a.BusinessPhone == b.BusinessPhone &&
           a.BusinessZEdevID == b.BusinessZEdevID && a.BusinessZEdevPswd == b.BusinessZEdevPswd &&
           a.BusinessDsntCode == b.BusinessDsntCode && a.BusinessTimeExpiry == b.BusinessTimeExpiry &&
           a.DefContact == b.DefContact && a.PrintClientLetter == b.PrintClientLetter &&
           a.T1013BNumber == b.T1013BNumber && a.T1013BName == b.T1013BName && a.T1013GrpID == b.T1013GrpID &&
           a.T1013GrpName == b.T1013GrpName && a.T1013RepID == b.T1013RepID && a.T1013RepFName == b.T1013RepFName &&
           a.T1013RepLName == b.T1013RepLName && a.T1013MailAddr == b.T1013MailAddr &&
           a.T1013RepPhone == b.T1013RepPhone && a.T1013RepFax == b.T1013RepFax;
}

std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

TEST_F(PreferenceSheetTest, PagesShowTheSettingsAndEachTabIsDrawn) {
    const PreferenceAnswers given = Given();
    CPreferenceSheet sheet(given);
    EXPECT_EQ(sheet.windowTitle(), "Preference Configuration");
    ASSERT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.TabBar()->tabText(0), "Default Folder");
    EXPECT_EQ(sheet.TabBar()->tabText(1), "Tax Preparer Information");
    EXPECT_EQ(sheet.TabBar()->tabText(2), "Representative Information");
    EXPECT_TRUE(sheet.OkButton()->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.NextButton()->isVisibleTo(&sheet));
    const char* names[] = {"preferences_folders", "preferences_preparer", "preferences_representative"};
    for (int i = 0; i < 3; ++i) {
        sheet.ChooseTab(i);
        ASSERT_EQ(sheet.GetActiveIndex(), i);
        sheet.resize(560, 520);
        EXPECT_TRUE(GrabPng(&sheet, names[i]));
    }
    CPropertyPage* z = sheet.PreparerPage();
    EXPECT_EQ(Item(z, IDC_BUSINESS_NAME)->text(), "Tax Shop");
    EXPECT_EQ(Item(z, IDC_BUSINESS_POSTCODE)->text(), "K1A 0B1");
    EXPECT_EQ(Item(z, IDC_BUSINESS_PHONE)->text(), "(613)-5551234");
    EXPECT_EQ(Item(z, IDC_EXPIRY_DATE)->text(), "2020/12/31");
    EXPECT_TRUE(Item<QRadioButton>(z, IDC_PROPRIETORSHIP)->isChecked());
    EXPECT_TRUE(Item<QRadioButton>(z, IDC_CONTACT_CLIENT)->isChecked());
    // The EFILER password is never shown in clear.
    EXPECT_EQ(Item(z, IDC_EFILER_PASSWORD)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Item(z, IDC_EFILER_PASSWORD)->text(), "s3cret");
    EXPECT_EQ(Item(sheet.RepresentativePage(), IDC_T1013_FAX)->text(), "(416)-5550001");
    EXPECT_EQ(Item(sheet.FolderPage(), IDC_RETURN_FOLDER)->text(), "/home/pat/returns");

    // Without the folder page the sheet starts at the preparer's.
    PreferenceAnswers noFolders = given;
    noFolders.showFolders = false;
    CPreferenceSheet two(noFolders);
    EXPECT_EQ(two.GetPageCount(), 2);
    EXPECT_EQ(two.FolderPage(), nullptr);
}

TEST_F(PreferenceSheetTest, InputRulesOfTheEdits) {
    CPreferenceSheet sheet(Given());
    sheet.ChooseTab(1);
    sheet.ChooseTab(2);
    CPropertyPage* z = sheet.PreparerPage();
    CPropertyPage* t = sheet.RepresentativePage();
    struct Case {
        CPropertyPage* page;
        int id;
        const char* typed;
        QString shown;
    };
    // Each control is the edit class that carries its input rule.
    EXPECT_NE(Item<CPostcodeEdit>(z, IDC_BUSINESS_POSTCODE), nullptr);
    EXPECT_NE(Item<CAreaCodePhoneEdit>(z, IDC_BUSINESS_PHONE), nullptr);
    for (int id : {IDC_T1013_PHONE, IDC_T1013_FAX}) EXPECT_NE(Item<CAreaCodePhoneEdit>(t, id), nullptr) << id;
    EXPECT_NE(Item<CNumberEdit>(t, IDC_T1013_BNUMBER), nullptr);
    EXPECT_NE(Item<CMaxLengthEdit>(t, IDC_T1013_GROUP_ID), nullptr);
    EXPECT_NE(Item<CMaxLengthEdit>(t, IDC_T1013_REP_ID), nullptr);
    const Case cases[] = {
        {z, IDC_BUSINESS_POSTCODE, "k2p1x9", "K2P 1X9"},     // capitals as typed
        {z, IDC_BUSINESS_POSTCODE, "12k2p", "K2P "},         // a letter first, then a digit
        {t, IDC_T1013_FAX, "(416) 555-0001", "(416)-5550001"},
        {z, IDC_BUSINESS_PHONE, "6135559876", "(613)-5559876"},
        {z, IDC_BUSINESS_PHONE, "61a3", "(613)-"},          // digits only
        {z, IDC_EXPIRY_DATE, "20211130", "2021/11/30"},
        {t, IDC_T1013_BNUMBER, "12345678901", "123456789"},  // 9 digits
        {t, IDC_T1013_BNUMBER, "12ab34", "1234"},
        {t, IDC_T1013_BNUMBER, " -1.5e3", "153"},
        {t, IDC_T1013_GROUP_ID, "ABCDEFGH", "ABCDE"},       // 5
        {t, IDC_T1013_REP_ID, "ABCDEFGHIJ", "ABCDEFG"},     // 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* edit = Item(c.page, c.id);
        ASSERT_NE(edit, nullptr);
        Retype(edit, c.typed);
        EXPECT_EQ(edit->text(), c.shown);
    }
}

TEST_F(PreferenceSheetTest, OkStoresTheEditsIntoTheSettingsTable) {
    TempFolder root;
    CTabWndApp app;
    CString dbPath;
    ASSERT_TRUE(PrepareDatabaseFolder(root.Path(), dbPath));
    ASSERT_EQ(app.OpenDatabase(dbPath), 0);
    app.LoadSettings(root.Path());
    QtDocumentDialogs dialogs;
    IDocumentDialogs* previous = SetDocumentDialogs(&dialogs);

    ScopedModalHook hook([&](QDialog& d) {
        auto& sheet = dynamic_cast<CPreferenceSheet&>(d);
        Retype(Item(sheet.FolderPage(), IDC_RETURN_FOLDER), "/srv/returns");
        sheet.ChooseTab(1);
        CPropertyPage* z = sheet.PreparerPage();
        Retype(Item(z, IDC_BUSINESS_NAME), "Pat's Taxes");
        Item<QRadioButton>(z, IDC_PROPRIETORSHIP)->click();
        Retype(Item(z, IDC_BUSINESS_POSTCODE), "k1a0b1");
        Retype(Item(z, IDC_BUSINESS_PHONE), "6135551234");
        Retype(Item(z, IDC_EFILER_NUMBER), "E1234");
        Retype(Item(z, IDC_EFILER_PASSWORD), "pa55");
        Retype(Item(z, IDC_EXPIRY_DATE), "20211130");
        Item<QRadioButton>(z, IDC_CONTACT_CLIENT)->click();
        Item<QCheckBox>(z, IDC_PRINT_CLIENT_LETTER)->setChecked(true);
        sheet.ChooseTab(2);
        Retype(Item(sheet.RepresentativePage(), IDC_T1013_BNUMBER), "987654321");
        Retype(Item(sheet.RepresentativePage(), IDC_T1013_GROUP_ID), "G7");
        sheet.PressOK();
        return sheet.result();
    });
    app.OnPreferences();
    SetDocumentDialogs(previous);

    struct Row {
        const char* key;
        const char* value;
    };
    const Row rows[] = {
        {"ReturnDir", "/srv/returns"}, {"BusinessName", "Pat's Taxes"},  {"IsCorporation", "1"},
        {"BusinessPostcode", "K1A 0B1"}, {"BusinessPhone", "(613)-5551234"}, {"BusinessZEdevID", "E1234"},
        {"BusinessZEdevPswd", "pa55"},   {"DefContact", "1"},               {"PrintClientLetter", "true"},
        {"T1013BNumber", "987654321"},   {"T1013GrpID", "G7"},
    };
    for (const Row& r : rows) {
        CString value;
        EXPECT_GT(app.GetProfileValue(r.key, value), 0) << r.key;
        EXPECT_EQ(value.ToUtf8(), r.value) << r.key;
    }
    EXPECT_EQ(app.m_settings.BusinessTimeExpiry, COleDateTime(2021, 11, 30, 0, 0, 0));
    CString expiry;
    app.GetProfileValue("BusinessTimeExpiry", expiry);
    EXPECT_EQ(expiry.ToUtf8(), std::to_string(static_cast<int>(COleDateTime(2021, 11, 30, 0, 0, 0).m_dt)));

    // Cancel after editing every page writes nothing at all.
    const std::filesystem::path file = dbPath.ToUtf8();
    const std::string before = Bytes(file);
    const CAppSettings kept = app.m_settings;
    {
        ScopedModalHook cancel([&](QDialog& d) {
            auto& sheet = dynamic_cast<CPreferenceSheet&>(d);
            Retype(Item(sheet.FolderPage(), IDC_RETURN_FOLDER), "/elsewhere");
            sheet.ChooseTab(1);
            Retype(Item(sheet.PreparerPage(), IDC_BUSINESS_NAME), "Other");
            sheet.PressCancel();
            return sheet.result();
        });
        SetDocumentDialogs(&dialogs);
        app.OnPreferences();
        SetDocumentDialogs(previous);
    }
    EXPECT_TRUE(SameSettings(app.m_settings, kept));
    EXPECT_EQ(Bytes(file), before);
}

TEST_F(PreferenceSheetTest, RadioPairsStoreZeroAndOneAndShowTheChoiceAgain) {
    struct Case {
        int button;
        int CAppSettings::*setting;
        int value;
    };
    const Case cases[] = {
        {IDC_CORPORATION, &CAppSettings::IsCorporation, 0},
        {IDC_PROPRIETORSHIP, &CAppSettings::IsCorporation, 1},
        {IDC_CONTACT_PREPARER, &CAppSettings::DefContact, 0},
        {IDC_CONTACT_CLIENT, &CAppSettings::DefContact, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PreferenceAnswers answers = Given();
        answers.settings.*c.setting = 1 - c.value;
        ASSERT_TRUE(Run(answers, [&](CPreferenceSheet& sheet) {
            sheet.ChooseTab(1);
            Item<QRadioButton>(sheet.PreparerPage(), c.button)->click();
            sheet.PressOK();
        }));
        EXPECT_EQ(answers.settings.*c.setting, c.value);
        CPreferenceSheet again(answers);
        again.ChooseTab(1);
        EXPECT_TRUE(Item<QRadioButton>(again.PreparerPage(), c.button)->isChecked());
    }
}

TEST_F(PreferenceSheetTest, PagesNeverOpenedHandBackExactlyTheirValues) {
    // Values the edits could not even show (too long, off the mask, a time
    // of day) come back untouched from pages that were not opened.
    PreferenceAnswers answers = Given();
    CAppSettings& s = answers.settings;
    s.T1013GrpID = "TOOLONGGROUP";
    s.T1013RepPhone = "416 555 0000 ext 12";
    s.BusinessPostcode = "k1a-0b1";
    s.BusinessTimeExpiry = COleDateTime(2020, 12, 31, 13, 45, 0);
    s.IsCorporation = 7;
    const CAppSettings given = s;
    ASSERT_TRUE(Run(answers, [](CPreferenceSheet& sheet) { sheet.PressOK(); }));
    EXPECT_TRUE(SameSettings(answers.settings, given));
}

TEST_F(PreferenceSheetTest, AnEmptyReturnFolderKeepsTheSheetOpen) {
    PreferenceAnswers answers = Given();
    int warnings = 0;
    ASSERT_TRUE(Run(answers, [&](CPreferenceSheet& sheet) {
        sheet.ChooseTab(1);
        sheet.ChooseTab(0);
        Retype(Item(sheet.FolderPage(), IDC_RETURN_FOLDER), "");
        Retype(Item(sheet.FolderPage(), IDC_PDF_FOLDER), "");
        // OK from another tab: the warning, and the sheet shows the folder page.
        sheet.ChooseTab(2);
        prompt.AnswerButton(IDOK);
        sheet.PressOK();
        warnings = static_cast<int>(prompt.GetShown().size());
        EXPECT_NE(sheet.result(), IDOK) << "still open";
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        Retype(Item(sheet.FolderPage(), IDC_RETURN_FOLDER), "/srv/r");
        sheet.PressOK();
    }));
    ASSERT_EQ(warnings, 1);
    EXPECT_EQ(prompt.GetShown()[0].text, CString(kSpecifyDefaultFolder));
    EXPECT_EQ(prompt.GetShown().size(), 1u) << "an empty PDF folder is no matter";
    EXPECT_EQ(answers.settings.ReturnDir, CString("/srv/r"));
    EXPECT_EQ(answers.settings.PDFOutDir, CString(""));
}

TEST_F(PreferenceSheetTest, ABadDateKeepsThePageAndTheFolderChooserGoesThroughThePromptHandler) {
    PreferenceAnswers answers = Given();
    ASSERT_FALSE(Run(answers, [&](CPreferenceSheet& sheet) {
        // The folder chooser asks the prompt handler for a folder.
        prompt.AnswerText("/home/pat/chosen");
        auto* chooser = dynamic_cast<CFileEditCtrl*>(Item(sheet.FolderPage(), IDC_RETURN_FOLDER)->parentWidget());
        ASSERT_NE(chooser, nullptr);
        chooser->BrowseButton()->click();
        EXPECT_EQ(chooser->Edit()->text(), "/home/pat/chosen");

        sheet.ChooseTab(1);
        Retype(Item(sheet.PreparerPage(), IDC_EXPIRY_DATE), "20211345");
        prompt.AnswerButton(IDOK);
        sheet.ChooseTab(2);
        EXPECT_EQ(sheet.GetActiveIndex(), 1) << "a day that does not exist keeps the page";
        EXPECT_EQ(sheet.TabBar()->currentIndex(), 1);
        prompt.AnswerButton(IDOK);
        sheet.PressOK();
        EXPECT_NE(sheet.result(), IDOK);
        sheet.PressCancel();
    }));
    const auto shown = prompt.GetShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, ScriptedPromptHandler::Kind::File);
    EXPECT_EQ(shown[1].id, 62905u);
    EXPECT_NE(shown[1].text.Find("Default expiry date"), -1);
    EXPECT_EQ(answers.settings.ReturnDir, CString("/home/pat/returns")) << "cancelled";
}

namespace {

// Leaving the EFILER number or password with a value filing would refuse
// says the rule at once (the rule Validate applies); a value that keeps
// it, or an empty one, says nothing. The value stays as typed.
TEST_F(PreferenceSheetTest, LeavingTheEfilerFieldsSaysFilingsRule) {
    struct Case {
        int field;
        const char* typed;
        UINT message;  // 0: none
        const char* says;
    };
    const Case cases[] = {
        {IDC_EFILER_PASSWORD, "pa55word", 62908, "exactly 7 characters; this one has 8"},
        {IDC_EFILER_PASSWORD, "pa55", 62908, "exactly 7 characters; this one has 4"},
        {IDC_EFILER_PASSWORD, "pa55wrd", 0, ""},
        {IDC_EFILER_PASSWORD, "", 0, ""},
        {IDC_EFILER_NUMBER, "E12345", 62909, "exactly 5 characters; this one has 6"},
        {IDC_EFILER_NUMBER, "E1234", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(IsValidEfilerPassword(c.typed), c.field == IDC_EFILER_PASSWORD && c.message == 0 && *c.typed);
        PreferenceAnswers answers = Given();
        ScriptedPromptHandler shown;
        PromptHandler* previous = SetPromptHandler(&shown);
        CString kept;
        Run(answers, [&](CPreferenceSheet& sheet) {
            sheet.ChooseTab(1);
            CPropertyPage* z = sheet.PreparerPage();
            Retype(Item(z, c.field), c.typed);
            // The preparer tabs out of the field.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(Item(z, c.field), &out);
            kept = Item(z, c.field)->text().toStdString().c_str();
            sheet.PressOK();
        });
        SetPromptHandler(previous);
        EXPECT_EQ(kept, CString(c.typed));
        if (c.message == 0) {
            EXPECT_TRUE(shown.GetShown().empty());
            continue;
        }
        ASSERT_EQ(shown.GetShown().size(), 1u);
        EXPECT_EQ(shown.GetShown()[0].id, c.message);
        EXPECT_NE(shown.GetShown()[0].text.Find(c.says), -1) << shown.GetShown()[0].text.ToUtf8();
    }
}

}  // namespace
