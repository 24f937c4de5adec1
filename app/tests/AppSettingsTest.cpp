#include "app/tests/AppDatabaseFixture.h"

namespace {

// Every setting with a value unlike its default, and the text it is stored as.
struct StoredSetting {
    const char* key;
    const char* stored;
};

const StoredSetting kStored[] = {
    {"ReturnDir", "/home/ann/returns"},
    {"PDFOutDir", "/home/ann/pdf"},
    {"ImportDir", "/home/ann/2018"},
    {"LeftPaneSize", "212"},
    {"LeftPaneSizeSet", "true"},
    {"ReleaseNoticeShown", "2019.1"},
    {"PdfSameFolder", "true"},
    {"T1013BName", "Lee Tax Services"},
    {"T1013BNumber", "123456789RC0001"},
    {"T1013GrpID", "G12"},
    {"T1013GrpName", "Group"},
    {"T1013RepID", "RAC1234"},
    {"T1013RepFName", "Ann"},
    {"T1013RepLName", "O'Neil"},
    {"T1013MailAddr", "1 Main St"},
    {"T1013RepPhone", "416-555-0100"},
    {"T1013RepFax", "416-555-0199"},
    {"BusinessName", "Lee & Co."},
    {"IsCorporation", "1"},
    {"BusinessAddr", "2 King St"},
    {"BusinessCity", "Toronto"},
    {"BusinessProv", "ON"},
    {"BusinessPhone", "416-555-0101"},
    {"BusinessPostcode", "M5V 1A1"},
    {"BusinessZEdevID", "Z1234"},
    {"BusinessZEdevPswd", "s3cret'pw"},
    {"BusinessDsntCode", "D77"},
    {"BusinessTimeExpiry", "43830"},
    {"DefContact", "1"},
    {"DocCtrlNum", "-5"},
    {"PrintClientLetter", "true"},
};

CAppSettings NonDefaultSettings() {
    CAppSettings s;
    s.ReturnDir = "/home/ann/returns";
    s.PDFOutDir = "/home/ann/pdf";
    s.ImportDir = "/home/ann/2018";
    s.LeftPaneSize = 212;
    s.LeftPaneSizeSet = true;
    s.ReleaseNoticeShown = "2019.1";
    s.PdfSameFolder = true;
    s.T1013BName = "Lee Tax Services";
    s.T1013BNumber = "123456789RC0001";
    s.T1013GrpID = "G12";
    s.T1013GrpName = "Group";
    s.T1013RepID = "RAC1234";
    s.T1013RepFName = "Ann";
    s.T1013RepLName = "O'Neil";
    s.T1013MailAddr = "1 Main St";
    s.T1013RepPhone = "416-555-0100";
    s.T1013RepFax = "416-555-0199";
    s.BusinessName = "Lee & Co.";
    s.IsCorporation = 1;
    s.BusinessAddr = "2 King St";
    s.BusinessCity = "Toronto";
    s.BusinessProv = "ON";
    s.BusinessPhone = "416-555-0101";
    s.BusinessPostcode = "M5V 1A1";
    s.BusinessZEdevID = "Z1234";
    s.BusinessZEdevPswd = "s3cret'pw";
    s.BusinessDsntCode = "D77";
    s.BusinessTimeExpiry = COleDateTime(2019, 12, 31, 15, 30, 0);  // the time of day is not kept
    s.DefContact = 1;
    s.DocCtrlNum = -5;
    s.PrintClientLetter = true;
    return s;
}

class Settings : public AppDatabaseFixture {
protected:
    void SetUp() override { ASSERT_EQ(Open(app), 0); }

    void Store(const char* key, const char* value) {
        CppSQLite3Statement stmt = DB().compileStatement("insert into tb_config (name, value) values (?,?)");
        stmt.bind(1, key);
        stmt.bind(2, value);
        stmt.execDML();
    }

    // The settings a second start of the program reads.
    CAppSettings Reloaded() {
        CTabWndAppServices next;
        EXPECT_EQ(Open(next), 0);
        next.LoadSettings(UserRoot());
        return next.m_settings;
    }
};

TEST_F(Settings, SavedSettingsAreStoredAsTextAndReadBack) {
    app.m_settings = NonDefaultSettings();
    app.SaveSettings();
    for (const StoredSetting& s : kStored) {
        CString value;
        EXPECT_GT(app.GetProfileValue(s.key, value), 0) << s.key;
        EXPECT_EQ(value, s.stored) << s.key;
    }
    EXPECT_EQ(Count("select count(*) from tb_config"), static_cast<int>(std::size(kStored)));

    // Saving again updates the rows in place.
    app.SaveSettings();
    EXPECT_EQ(Count("select count(*) from tb_config"), static_cast<int>(std::size(kStored)));

    const CAppSettings r = Reloaded();
    const CAppSettings e = NonDefaultSettings();
    const auto texts = [](const CAppSettings& s) {
        return std::vector<CString>{s.ReturnDir,     s.PDFOutDir,     s.ImportDir,     s.T1013BName,
                                    s.T1013BNumber,  s.T1013GrpID,    s.T1013GrpName,  s.T1013RepID,
                                    s.T1013RepFName, s.T1013RepLName, s.T1013MailAddr, s.T1013RepPhone,
                                    s.T1013RepFax,   s.BusinessName,  s.BusinessAddr,  s.BusinessCity,
                                    s.BusinessProv,  s.BusinessPhone, s.BusinessPostcode, s.BusinessZEdevID,
                                    s.BusinessZEdevPswd, s.BusinessDsntCode};
    };
    EXPECT_EQ(texts(r), texts(e));
    EXPECT_EQ(r.LeftPaneSize, 212);
    EXPECT_TRUE(r.PdfSameFolder);
    EXPECT_EQ(r.IsCorporation, 1);
    EXPECT_EQ(r.BusinessTimeExpiry.Format("%Y-%m-%d %H:%M"), "2019-12-31 00:00");
    EXPECT_EQ(r.DefContact, 1);
    EXPECT_EQ(r.DocCtrlNum, -5);
    EXPECT_TRUE(r.PrintClientLetter);
}

TEST_F(Settings, NewestRowOfASettingWinsAndIsTheOneUpdated) {
    Store("BusinessCity", "Ottawa");
    Store("BusinessCity", "Kingston");
    app.LoadSettings(UserRoot());
    EXPECT_EQ(app.m_settings.BusinessCity, "Kingston");
    app.SetProfileValue("BusinessCity", "Sudbury");
    CppSQLite3Query q = DB().execQuery("select group_concat(value, ',') from tb_config where name='BusinessCity'");
    EXPECT_STREQ(q.getStringField(0), "Ottawa,Sudbury");
}

// What a stored text (or its absence) reads as.
struct LoadCase {
    const char* name;
    std::vector<StoredSetting> rows;
    std::function<void(const CAppSettings&, const CString& userRoot)> check;
};

class SettingDefaults : public Settings, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingDefaults, ReadsAsDocumented) {
    for (const StoredSetting& row : GetParam().rows) Store(row.key, row.stored);
    app.LoadSettings(UserRoot());
    GetParam().check(app.m_settings, UserRoot());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingDefaults,
    ::testing::Values(
        LoadCase{"NothingStored",
                 {},
                 [](const CAppSettings& s, const CString& root) {
                     EXPECT_EQ(s.ReturnDir, root + "/data");
                     EXPECT_EQ(s.PDFOutDir, root + "/data");
                     EXPECT_EQ(s.LeftPaneSize, 150);
                     EXPECT_FALSE(s.PdfSameFolder);
                     EXPECT_EQ(s.IsCorporation, 0);
                     EXPECT_EQ(s.BusinessTimeExpiry.m_dt, 0.0);
                 }},
        LoadCase{"ImportDirFollowsTheReturnFolderOfLastYear",
                 {{"ReturnDir", "/home/ann/tax2019/2019"}},
                 [](const CAppSettings& s, const CString&) { EXPECT_EQ(s.ImportDir, "/home/ann/tax2018/2018"); }},
        LoadCase{"ImportDirDefaultUnderTheUserRoot",
                 {},
                 [](const CAppSettings& s, const CString& root) {
                     CString expected = root + "/data";
                     expected.Replace("2019", "2018");
                     EXPECT_EQ(s.ImportDir, expected);
                     EXPECT_NE(s.ImportDir.Find("/2018/data"), -1);
                 }},
        LoadCase{"EmptyFoldersTakeTheirDefaults",
                 {{"ReturnDir", ""}, {"PDFOutDir", ""}, {"ImportDir", ""}},
                 [](const CAppSettings& s, const CString& root) {
                     EXPECT_EQ(s.ReturnDir, root + "/data");
                     EXPECT_EQ(s.PDFOutDir, root + "/data");
                 }},
        LoadCase{"PaneOf10IsTooNarrowAndGives150",
                 {{"LeftPaneSize", "10"}},
                 [](const CAppSettings& s, const CString&) { EXPECT_EQ(s.LeftPaneSize, 150); }},
        LoadCase{"PaneOf14Gives150", {{"LeftPaneSize", "14"}}, [](const CAppSettings& s, const CString&) {
                     EXPECT_EQ(s.LeftPaneSize, 150);
                 }},
        LoadCase{"PaneOf15IsKept", {{"LeftPaneSize", "15"}}, [](const CAppSettings& s, const CString&) {
                     EXPECT_EQ(s.LeftPaneSize, 15);
                 }},
        LoadCase{"PaneWithoutDigitsGives150",
                 {{"LeftPaneSize", "wide"}},
                 [](const CAppSettings& s, const CString&) { EXPECT_EQ(s.LeftPaneSize, 150); }},
        LoadCase{"PaneReadsItsLeadingNumber",
                 {{"LeftPaneSize", "  300px"}},
                 [](const CAppSettings& s, const CString&) { EXPECT_EQ(s.LeftPaneSize, 300); }},
        LoadCase{"HugeNumberIsClampedNotWrapped",
                 {{"DocCtrlNum", "99999999999"}},
                 [](const CAppSettings& s, const CString&) { EXPECT_EQ(s.DocCtrlNum, 2147483647); }},
        LoadCase{"TrueInCapitalsIsTrue",
                 {{"PdfSameFolder", "TRUE"}, {"PrintClientLetter", "1"}},
                 [](const CAppSettings& s, const CString&) {
                     EXPECT_TRUE(s.PdfSameFolder);
                     EXPECT_TRUE(s.PrintClientLetter);
                 }},
        LoadCase{"YesIsNotTrue",
                 {{"PdfSameFolder", "yes"}},
                 [](const CAppSettings& s, const CString&) { EXPECT_FALSE(s.PdfSameFolder); }},
        LoadCase{"ExpiryIsADayCount",
                 {{"BusinessTimeExpiry", "43830"}},
                 [](const CAppSettings& s, const CString&) {
                     EXPECT_EQ(s.BusinessTimeExpiry.Format("%Y-%m-%d"), "2019-12-31");
                 }}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- window placement

TEST_F(Settings, WindowPlacementRoundTrips) {
    WINDOWPLACEMENT saved{0, 2, 3, {-1, -1}, {-8, -30}, {100, 120, 1300, 900}};
    app.SaveWindowPos(saved);
    CString text;
    app.GetProfileValue("WindowPos", text);
    EXPECT_EQ(text, "2,3,-1,-1,-8,-30,100,120,1300,900");

    WINDOWPLACEMENT read{};
    ASSERT_TRUE(app.LoadWindowPos(read));
    EXPECT_EQ(read.length, 44u);
    EXPECT_EQ(read.flags, 2u);
    EXPECT_EQ(read.showCmd, 3u);
    EXPECT_EQ(read.ptMaxPosition.y, -30);
    EXPECT_EQ(read.rcNormalPosition.right, 1300);
    EXPECT_EQ(read.rcNormalPosition.bottom, 900);
}

struct BadPlacement {
    const char* name;
    const char* stored;
};

class BadWindowPos : public Settings, public ::testing::WithParamInterface<BadPlacement> {};

TEST_P(BadWindowPos, IsIgnored) {
    Store("WindowPos", GetParam().stored);
    WINDOWPLACEMENT read{};
    read.length = 7;
    EXPECT_FALSE(app.LoadWindowPos(read));
    EXPECT_EQ(read.length, 7u);
}

INSTANTIATE_TEST_SUITE_P(Texts, BadWindowPos,
                         ::testing::Values(BadPlacement{"NineNumbers", "0,1,-1,-1,-1,-1,10,10,800"},
                                           BadPlacement{"ElevenNumbers", "0,1,-1,-1,-1,-1,10,10,800,600,5"},
                                           BadPlacement{"EmptyTenth", "0,1,-1,-1,-1,-1,10,10,800,"},
                                           BadPlacement{"NotANumber", "0,1,-1,-1,-1,-1,10,10,800,6x0"},
                                           BadPlacement{"NegativeFlags", "-1,1,-1,-1,-1,-1,10,10,800,600"},
                                           BadPlacement{"BeyondInt", "0,1,-1,-1,-1,-1,10,10,800,9999999999"},
                                           BadPlacement{"Empty", ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Settings, NoStoredWindowPosRestoresNothing) {
    WINDOWPLACEMENT read{};
    EXPECT_FALSE(app.LoadWindowPos(read));
}

// ---------------------------------------------------------------- closed database

using ClosedDatabase = AppDatabaseFixture;

TEST_F(ClosedDatabase, ProgramRunsOnDefaultsAndWritesNothing) {
    ASSERT_EQ(app.OpenDatabase(folder.Path("missing/folder/x.db")), -1);

    app.LoadSettings(UserRoot());
    const CAppSettings& s = app.m_settings;
    EXPECT_EQ(s.ReturnDir, UserRoot() + "/data");
    EXPECT_EQ(s.PDFOutDir, UserRoot() + "/data");
    EXPECT_FALSE(s.ImportDir.IsEmpty());
    EXPECT_EQ(s.LeftPaneSize, 150);

    CString text = "untouched";
    EXPECT_EQ(app.GetProfileValue("ReturnDir", text), -1);
    EXPECT_EQ(text, "untouched");
    bool flag = true;
    app.GetProfileBool("PdfSameFolder", flag);
    EXPECT_TRUE(flag);
    int number = 42;
    app.GetProfileNumber("LeftPaneSize", number);
    EXPECT_EQ(number, 42);

    app.m_settings.BusinessName = "Lee";
    app.SaveSettings();
    app.SaveWindowPos(WINDOWPLACEMENT{});
    WINDOWPLACEMENT wp{};
    EXPECT_FALSE(app.LoadWindowPos(wp));
    RecentReturnList list;
    EXPECT_EQ(app.ListRecentReturns(list, "x"), CSqliteDBManager::kFailed);
    app.UpdateRecentReturn("Ann", "", "/r/a.r19");
    app.RemoveRecentReturn("/r/a.r19");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

}  // namespace
