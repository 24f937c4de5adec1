#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/control/CAppConfig.h"

namespace {

class SampleConfig : public CAppConfig {
public:
    SampleConfig() {
        registerTextKey("Path", &path);
        registerTextKey("ClassPath", &classPath);
        registerBoolKey("Flag", &flag);
        registerBoolKey("Other", &other);
    }
    void afterReadConfigFile() override { ++afterCalls; }

    CString path = "default";
    CString classPath;
    bool flag = false;
    bool other = true;
    int afterCalls = 0;
};

TEST(CAppConfigSyntax, KeysCommentsBlanksAndDuplicates) {
    SampleConfig c;
    c.applyConfigText(
        "\xEF\xBB\xBF; comment = ignored\r\n"
        "  # path = also ignored\n"
        "\n"
        "PATH = /first \n"
        "no equals sign here\n"
        "unknown=1\n"
        "path=\t/opt/pennywhistle/help  \r\n"
        "ClassPath = a.jar;b.jar\n");
    EXPECT_EQ(c.path, "/opt/pennywhistle/help");
    EXPECT_EQ(c.classPath, "a.jar;b.jar") << "';' inside a value is part of it";
}

// A key is the whole text before "=": one holding a zero byte names no
// registered key, and a value with one is not a boolean word.
TEST(CAppConfigSyntax, ZeroBytesDoNotShortenKeysOrValues) {
    SampleConfig c;
    c.applyConfigText(std::string("Path\0junk = /elsewhere\nFlag = true\0x\n", 37));
    EXPECT_EQ(c.path, "default");
    EXPECT_FALSE(c.flag);
}

struct BoolCase {
    const char* name;
    const char* text;
    std::optional<bool> value;  // none: not a boolean word
};

class CAppConfigBool : public ::testing::TestWithParam<BoolCase> {};

TEST_P(CAppConfigBool, ReadsTheSixWordsAndKeepsTheFieldOtherwise) {
    SampleConfig c;
    c.flag = false;
    c.other = true;
    c.applyConfigText(std::string("flag=") + GetParam().text + "\nother=" + GetParam().text);
    EXPECT_EQ(c.flag, GetParam().value.value_or(false));
    EXPECT_EQ(c.other, GetParam().value.value_or(true));
}

INSTANTIATE_TEST_SUITE_P(Values, CAppConfigBool,
                         ::testing::Values(BoolCase{"True", "true", true}, BoolCase{"Capitals", "TRUE", true},
                                           BoolCase{"One", "1", true}, BoolCase{"Yes", "Yes", true},
                                           BoolCase{"False", "false", false}, BoolCase{"Zero", "0", false},
                                           BoolCase{"No", "no", false}, BoolCase{"Maybe", "maybe", std::nullopt},
                                           BoolCase{"Empty", "", std::nullopt}, BoolCase{"Two", "2", std::nullopt}),
                         [](const auto& info) { return info.param.name; });

TEST(CAppConfigFile, MissingFileKeepsValuesAndStillCompletesThem) {
    SampleConfig c;
    c.readConfigFile("/nonexistent/pw_path.ini");
    EXPECT_EQ(c.path, "default");
    EXPECT_EQ(c.afterCalls, 1);
    EXPECT_EQ(c.getPlatform(), 0);
    EXPECT_TRUE(c.isPlatformWindows());
}

TEST(CAppConfigPaths, ConversionToAnotherPlatformKeepsThePath) {
    CString out;
    formatWinDocPathToMacPath(out, "/home/ann/Documents/pennywhistle_vedudod_zedev/2019/data/a.pdf",
                              "pennywhistle_vedudod_zedev", 1);
    EXPECT_EQ(out, "/home/ann/Documents/pennywhistle_vedudod_zedev/2019/data/a.pdf");
}

}  // namespace
