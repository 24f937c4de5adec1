#include <gtest/gtest.h>

#include "app/CT1AppConfig.h"
#include "app/tests/TempFolder.h"
#include "platform/control/NetStream.h"

namespace {

const CString kRoot = "/opt/pennywhistle";

// Every field read from the file, texts then flags.
std::vector<CString> FileTexts(const CT1AppConfig& c) {
    return {c.NetfileSoftwareCode, c.NetfileSoftwareDate, c.ZedevSoftwareCode, c.ZedevSoftwareDate,
            c.PennywhistleWebServer, c.URL_SEND_RETURN_FILE, c.PDFPATH, c.XMLPATH, c.BFORM_XMLPATH, c.HTMLPATH,
            c.EFILEXML_TEMPLATE_PATH, c.JAVACLASSPATH, c.JAVAPROJPATH, c.EOLSERVER, c.NETFILESERVER, c.T1013SERVER,
            c.T1135SERVER, c.TDDDataFile, c.TLSCAFILE};
}
std::vector<bool> FileFlags(const CT1AppConfig& c) {
    return {c.PrintLogo, c.PrintHeader, c.PrintTailer, c.FullWS, c.MODEDEBUG};
}

// A configuration read as start-up reads it: path defaults, then the file.
class ConfigFile : public ::testing::Test {
protected:
    void Read(const std::string& text) {
        config.SetDefaultPaths(kRoot);
        config.readConfigFile(folder.WriteFile("pw_path.ini", text));
    }
    TempFolder folder;
    CT1AppConfig config;
};

TEST_F(ConfigFile, LowerCaseKeySetsTheField) {
    Read("zedevsoftwarecode = ZQ9\nmodedebug=YES\nprintlogo=0\n");
    EXPECT_EQ(config.ZedevSoftwareCode, "ZQ9");
    EXPECT_EQ(config.NetfileSoftwareCode, "ZZ5");
    EXPECT_TRUE(config.MODEDEBUG);
    EXPECT_FALSE(config.PrintLogo);
}

TEST_F(ConfigFile, OneKeyChangesOnlyThatKey) {
    Read("HTMLPATH=/srv/help\n");
    CT1AppConfig expected;
    expected.SetDefaultPaths(kRoot);
    expected.afterReadConfigFile();
    expected.HTMLPATH = "/srv/help";
    EXPECT_EQ(FileTexts(config), FileTexts(expected));
    EXPECT_EQ(FileFlags(config), FileFlags(expected));
    EXPECT_EQ(config.PDFPATH, "/opt/pennywhistle/pdf");
    EXPECT_EQ(config.EFILEXML_TEMPLATE_PATH, "/opt/pennywhistle/bin");
    EXPECT_EQ(config.JAVACLASSPATH, "/opt/pennywhistle/bin/mr.jar:/opt/pennywhistle/bin/itext13.jar");
    EXPECT_EQ(config.NetfileSoftwareDate, "2020-04-03");
    EXPECT_TRUE(config.PrintLogo && config.PrintHeader && config.PrintTailer);
    EXPECT_FALSE(config.FullWS || config.MODEDEBUG);
}

TEST_F(ConfigFile, KeysRegisteredTwiceStillTakeTheFilesLastValue) {
    Read("XMLPATH=/a\nxmlpath=/b\nPDFPATH=/c\n");
    EXPECT_EQ(config.XMLPATH, "/b");
    EXPECT_EQ(config.PDFPATH, "/c");
}

TEST_F(ConfigFile, AutoFillValuesAreNotReadFromTheFile) {
    Read("TddServiceHost=evil.example\nTddAfrPasswordWin=x\n");
    EXPECT_EQ(config.TddServiceHost, "services.cra-arc.gc.ca");
    EXPECT_EQ(config.TddAfrPasswordWin, "Ku6pDa1XrNm8ScWz3LfHb5TqVg7JeYo2");
}

// The authority file applies to every TLS connection, and MODEDEBUG does
// not turn checking off or change the file.
TEST_F(ConfigFile, TrustFileReachesTheConnections) {
    Read("TLSCAFILE = /etc/pennywhistle/test-ca.pem\nMODEDEBUG = true\n");
    EXPECT_EQ(config.TLSCAFILE, "/etc/pennywhistle/test-ca.pem");
    EXPECT_EQ(GetTlsTrustFile(), CString("/etc/pennywhistle/test-ca.pem"));
    CT1AppConfig none;
    none.readConfigFile(folder.WriteFile("empty.ini", "MODEDEBUG = true\n"));
    EXPECT_EQ(GetTlsTrustFile(), CString(""));
}

TEST(ConfigMissingFile, RunsOnDefaultsWithCompletedValues) {
    CT1AppConfig config;
    config.SetDefaultPaths(kRoot);
    config.readConfigFile("/nonexistent/pw_path.ini");
    EXPECT_EQ(config.NetfileSoftwareCode, "ZZ5");
    EXPECT_EQ(config.ZedevSoftwareCode, "ZZ5");
    EXPECT_EQ(config.HTMLPATH, "/opt/pennywhistle/help");
    EXPECT_EQ(config.TddDataServicePath, "/TaxDataDeliveryService");
}

TEST(ConfigShippedSample, ChangesNothing) {
    const auto sample = std::filesystem::path(PW_TEST_DATA_DIR).parent_path().parent_path() / "pw_path.ini";
    ASSERT_TRUE(std::filesystem::exists(sample)) << sample;
    CT1AppConfig shipped, defaults;
    shipped.SetDefaultPaths(kRoot);
    defaults.SetDefaultPaths(kRoot);
    shipped.readConfigFile(CString::FromUtf8(sample.string()));
    defaults.afterReadConfigFile();
    EXPECT_EQ(FileTexts(shipped), FileTexts(defaults));
    EXPECT_EQ(FileFlags(shipped), FileFlags(defaults));
}

// The platform value decides the default software code.
class PlatformConfig : public CT1AppConfig {
public:
    explicit PlatformConfig(int platform) { setPlatform(platform); }
};

struct CodeCase {
    const char* name;
    int platform;
    const char* fileText;
    const char* netfile;
    const char* zedev;
};

class SoftwareCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(SoftwareCode, EmptyCodesTakeThePlatformsCode) {
    TempFolder folder;
    PlatformConfig config(GetParam().platform);
    config.readConfigFile(folder.WriteFile("pw_path.ini", GetParam().fileText));
    EXPECT_EQ(config.NetfileSoftwareCode, GetParam().netfile);
    EXPECT_EQ(config.ZedevSoftwareCode, GetParam().zedev);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, SoftwareCode,
    ::testing::Values(CodeCase{"NativeEmptyKey", 0, "ZedevSoftwareCode=\n", "ZZ5", "ZZ5"},
                      CodeCase{"Platform1EmptyFile", 1, "", "ZZ7", "ZZ7"},
                      CodeCase{"Platform2OneCodeSet", 2, "NetfileSoftwareCode = AB1\n", "AB1", "ZZ7"},
                      CodeCase{"Platform3BlankValue", 3, "ZedevSoftwareCode=  \n", "ZZ5", "ZZ5"}),
    [](const auto& info) { return info.param.name; });

// The test mode switches every Auto-Fill value to the certification-test set.
TEST(TestMode, ChoosesTheCertificationTestSet) {
    TempFolder folder;
    CT1AppConfig test, production;
    test.readConfigFile(folder.WriteFile("test.ini", "MODEDEBUG=true\n"));
    production.readConfigFile(folder.WriteFile("prod.ini", "MODEDEBUG=false\n"));

    const auto values = [](const CT1AppConfig& c) {
        return std::vector<CString>{c.TddCredential1,     c.TddAfrPasswordWin,   c.TddCredential3,
                                    c.TddAfrPasswordOther, c.TddCredential5,    c.TddNoaPasswordWin,
                                    c.TddCredential7,      c.TddNoaPasswordOther, c.TddServiceHost,
                                    c.TddServicePathPrefix, c.TddDataServicePath, c.TddNoaServicePath,
                                    c.TddSignInHost,       c.TddSignInPath,       c.TddScriptUrl};
    };
    EXPECT_EQ(values(test),
              (std::vector<CString>{"Qm7rTa2XkLw9PcVd4NbZe6HsJu3GyFo8", "Hx6gRn1TqBv8MyWc3LdPa5ZsKf2JuEo7",
                                    "Ja8dLs3WqHe6ZvMx1RcTb9GpNk4FyUo2", "Bv1qFt6KmSd3WyNx8LcRa5HgZp2JeUo9",
                                    "Wp3sKd8QmZr5LtYb2VxNh7CfGa9JeUo4", "Tz4kVb9NfQa2XsLm7PwHd3CrYg8EjUo5",
                                    "Ne5wPc2YkGr7TsBm9XhLa4DvQz1JfUo6", "Ry9mHc4QwLa7VnTs2XdKb6GzPf3JeUo1",
                                    "services-test.cra-arc.gc.ca", "/ebci/awsc/tdd/ws/", "/CertTestDeliveryService",
                                    "/CertTestNOAService", "services-test.cra-arc.gc.ca",
                                    "/ebci/awsc/tdd/certtest/auth/start",
                                    "https://services-test.cra-arc.gc.ca/ebci/awsc/tdd/certtest/pub/js/cra.js"}));
    EXPECT_EQ(values(production),
              (std::vector<CString>{"Gs2xMw7LpTe4ZbRk9NcVa1HyQd6FjUo3", "Ku6pDa1XrNm8ScWz3LfHb5TqVg7JeYo2",
                                    "Fd3nWq8PsKy5MxTb1ZgRc7LvHa4JeUo6", "Lc7vSe2NkQz9RwHm4XbTa6GdPy1JfUo8",
                                    "Gs2xMw7LpTe4ZbRk9NcVa1HyQd6FjUo3", "Ku6pDa1XrNm8ScWz3LfHb5TqVg7JeYo2",
                                    "Fd3nWq8PsKy5MxTb1ZgRc7LvHa4JeUo6", "Lc7vSe2NkQz9RwHm4XbTa6GdPy1JfUo8",
                                    "services.cra-arc.gc.ca", "/ebci/awsc/tdd/ws/", "/TaxDataDeliveryService",
                                    "/NoticeOfAssessmentService", "signin.cra-arc.gc.ca",
                                    "/gol-ged/awsc/tdd/auth/start",
                                    "https://signin.cra-arc.gc.ca/gol-ged/awsc/tdd/auth/pub/js/cra.js"}));
}

}  // namespace
