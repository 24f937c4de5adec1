#include <gtest/gtest.h>

#include <string>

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

}  // namespace
