#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/control/XmlRead.h"

namespace {

class XmlReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.Parse(
            "<soapenv:Envelope>"
            "<soapenv:Body>"
            "<ns:StageResponse>"
            "<ReturnCode> 20 </ReturnCode><Amount>1234.50</Amount><Count>abc</Count><Empty/>"
            "<Flag>Yes</Flag><Other>maybe</Other>"
            "<HBP updatedDate=\"2019-05-01\">100</HBP>"
            "</ns:StageResponse>"
            "</soapenv:Body>"
            "</soapenv:Envelope>");
        ASSERT_FALSE(doc.Error());
        response = MyTiXmlHandle(doc.RootElement())
                       .FirstChildElement("soapenv:Body")
                       .FirstChildElement("StageResponse", "ns")
                       .ToElement();
        ASSERT_NE(response, nullptr);
    }
    TiXmlDocument doc;
    const TiXmlElement* response = nullptr;
};

TEST_F(XmlReadTest, TextsOfPresentChildren) {
    EXPECT_STREQ(getElementSubEleStringText(response, "ReturnCode"), "20");  // TinyXML condenses blanks
    EXPECT_EQ(getElementSubEleStringAsInt(response, "ReturnCode", -1), 20);
    EXPECT_DOUBLE_EQ(getElementSubEleAsFloat(response, "Amount", -1.0f), 1234.5);
    EXPECT_TRUE(getElementSubEleStringAsBool(response, "Flag", false));
    EXPECT_STREQ(getElementSubEleStringAttribute(response, "HBP", "updatedDate"), "2019-05-01");
}

TEST_F(XmlReadTest, MissingOrMalformedReadAsEmptyOrDefault) {
    const TiXmlElement* none = nullptr;
    // Missing child, childless element, missing element.
    for (const TiXmlElement* e : {response, none}) {
        EXPECT_STREQ(getElementSubEleStringText(e, "Missing"), "");
        EXPECT_EQ(getElementSubEleStringAsInt(e, "Missing", 7), 7);
        EXPECT_DOUBLE_EQ(getElementSubEleAsFloat(e, "Missing", 2.5f), 2.5);
        EXPECT_TRUE(getElementSubEleStringAsBool(e, "Missing", true));
        EXPECT_STREQ(getElementSubEleStringAttribute(e, "HBP", "missing"), "");
    }
    EXPECT_STREQ(getElementSubEleStringText(response, "Empty"), "");
    EXPECT_EQ(getElementSubEleStringAsInt(response, "Count", 5), 5);
    EXPECT_EQ(getElementSubEleStringAsInt(response, "Amount", 5), 5);  // not a whole number
    EXPECT_DOUBLE_EQ(getElementSubEleAsFloat(response, "Count", 0.5f), 0.5);
    EXPECT_FALSE(getElementSubEleStringAsBool(response, "Other", false));
    EXPECT_STREQ(getElementSubEleStringText(response, nullptr), "");
}

TEST_F(XmlReadTest, HandleChainsThroughMissingSteps) {
    const MyTiXmlHandle missing = MyTiXmlHandle(doc.RootElement())
                                      .FirstChildElement("soapenv:Fault")
                                      .FirstChildElement("faultstring");
    EXPECT_EQ(missing.ToElement(), nullptr);
    EXPECT_STREQ(missing.Text(), "");
    EXPECT_EQ(MyTiXmlHandle(nullptr).FirstChildElement().ToNode(), nullptr);
    // A prefix is part of the name: the unprefixed name is not found.
    EXPECT_EQ(MyTiXmlHandle(doc.RootElement()).FirstChildElement("Body").ToElement(), nullptr);
    EXPECT_STREQ(MyTiXmlHandle(response).FirstChildElement("ReturnCode").Text(), "20");
}

// TinyXML is handed a document only by ParseXmlText, which refuses the
// texts it would read past: no source of the program (tests aside) parses
// or loads a TinyXML document itself.
TEST(ParseXmlText, IsTheOnlyWayIntoTinyXml) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(PW_TEST_DATA_DIR) / ".." / ".." / ".." / "..";
    ASSERT_TRUE(fs::exists(root / "platform" / "control" / "XmlRead.cpp"));
    const std::regex direct(R"((\.|->)\s*(Parse|LoadFile)\s*\()");
    const std::regex tinyXml(R"(TiXml|tinyxml)");
    std::vector<std::string> offenders;
    for (const char* folder : {"app", "autofill", "calc", "controls", "document", "mainwnd", "model", "platform", "ui", "zedev", "fuzz"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            const std::string ext = path.extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string relative = fs::relative(path, root).generic_string();
            if (relative == "platform/control/XmlRead.cpp" || relative.find("/tests/") != std::string::npos) continue;
            std::ifstream in(path);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (!std::regex_search(text, tinyXml)) continue;
            std::istringstream lines(text);
            int number = 0;
            for (std::string line; std::getline(lines, line);) {
                ++number;
                if (std::regex_search(line, direct)) offenders.push_back(relative + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    EXPECT_TRUE(offenders.empty()) << [&] {
        std::string all;
        for (const std::string& o : offenders) all += o + "\n";
        return all;
    }();
}

}  // namespace
