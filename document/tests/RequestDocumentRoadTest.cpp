// The request documents written from the open return with what the
// application installs: the template parts beside the program, the ZEDEV
// software code of the configuration and the EFILER number of the settings.

#include <libxml/parser.h>

#include <cstdio>
#include <string>

#include "document/tests/DocumentTestSupport.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1Fields.h"

namespace {

std::string WriteToText(int (CTaxDataYear2004::*write)(FILE*), CTaxDataYear2004& ret, int& result) {
    FILE* f = std::tmpfile();
    if (!f) return "<no file>";
    result = (ret.*write)(f);
    std::rewind(f);
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return text;
}

bool WellFormed(const std::string& text) {
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return false;
    xmlFreeDoc(doc);
    return true;
}

class RequestDocumentRoadTest : public DocumentTest {};

TEST_F(RequestDocumentRoadTest, DocumentsOfTheOpenReturnCarryTheConfigurationAndTheTaxpayersEscapedName) {
    app.m_config.EFILEXML_TEMPLATE_PATH = PW_TEMPLATE_DIR;
    app.m_config.ZedevSoftwareCode = "ZZ5";
    app.m_settings.BusinessZEdevID = "E4321";
    NewReturn();
    CIndividualTaxData2004& person = Ret().Taxpayer();
    dynamic_cast<CFieldForm&>(*person.GetForm(kFormT1)).SetText(T1F::FirstName, "Ann & <Bo>");
    auto& t1013 = dynamic_cast<CFieldForm&>(*person.GetForm(kFormT1013, true));
    t1013.SetText(T1013F::RepId, "AB12CD3");
    t1013.SetInt(T1013F::Level, 2);
    t1013.SetFlag(T1013F::OnlineAccess, true);
    auto& t1135 = dynamic_cast<CFieldForm&>(*person.GetForm(kFormT1135, true));
    t1135.SetInt(T1135F::Category, 2);
    t1135.SetText(T1135F::Country, "USA");
    t1135.SetAmount(T1135F::MaxCost, 120000);
    Ret().Recalculate(-1, nullptr);  // the T1013 takes the taxpayer's identity

    struct Case {
        int (CTaxDataYear2004::*write)(FILE*);
        std::vector<std::string> parts;  // in the order they must appear
    };
    const Case cases[] = {
        {&CTaxDataYear2004::WriteT1013Document,
         {"<tris:SoftwareCode>ZZ5H</tris:SoftwareCode>", "<tris:EfilerNumber>E4321</tris:EfilerNumber>",
          "<tris:SocialInsuranceNumber>046454286</tris:SocialInsuranceNumber>",
          "<tris:GivenName>Ann &amp; &lt;Bo&gt;</tris:GivenName>", "</tris:AuthorizationRequest>"}},
        {&CTaxDataYear2004::WriteT1135Document,
         // The T1135 files the first name split at its last blank.
         {"<t1135:SoftwareCode>ZZ5K</t1135:SoftwareCode>", "<t1135:GivenName>Ann &amp;</t1135:GivenName>",
          "<t1135:OtherGivenNames>&lt;Bo&gt;</t1135:OtherGivenNames>",
          "<t1135:MaximumCost>120000.00</t1135:MaximumCost>", "</t1135:ForeignIncomeVerificationStatement>"}},
    };
    for (const Case& c : cases) {
        int result = -1;
        const std::string text = WriteToText(c.write, Ret(), result);
        SCOPED_TRACE(text);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(WellFormed(text));
        size_t at = 0;
        for (const std::string& part : c.parts) {
            const size_t found = text.find(part, at);
            EXPECT_NE(found, std::string::npos) << part;
            if (found != std::string::npos) at = found;
        }
    }
}

// The preparer's EFILER number, business name and software code reach the
// T183 through a recalculation, from the preferences as they are at the
// time, and the debit agreement's request document carries them.
TEST_F(RequestDocumentRoadTest, RecalculationFillsTheDebitAgreementFromTheApplicationsPreferences) {
    app.m_config.ZedevSoftwareCode = "ZZ5";
    app.m_settings.BusinessZEdevID = "E4321";
    app.m_settings.BusinessName = "Tax & Co";
    NewReturn();
    auto& t183 = dynamic_cast<CFieldForm&>(*Ret().Taxpayer().GetForm(kFormT183, true));
    Ret().Recalculate(-1, nullptr);
    EXPECT_EQ(t183.GetText(T183F::FilerId), CString("E4321"));
    EXPECT_EQ(t183.GetText(T183F::BusinessName), CString("Tax & Co"));
    EXPECT_EQ(t183.GetText(T183F::SoftwareCode), CString("ZZ5"));

    int result = -1;
    const std::string text = WriteToText(&CTaxDataYear2004::WriteT183PadDocument, Ret(), result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_NE(text.find("<pad:EfilerNumber>E4321</pad:EfilerNumber>"), std::string::npos) << text;
    EXPECT_NE(text.find("<pad:SoftwareCode>ZZ5</pad:SoftwareCode>"), std::string::npos) << text;

    // A number changed in the preferences is the one the next
    // recalculation puts on the form.
    app.m_settings.BusinessZEdevID = "F9876";
    Ret().Recalculate(-1, nullptr);
    EXPECT_EQ(t183.GetText(T183F::FilerId), CString("F9876"));
}

}  // namespace
