// Express NOA notices: reading an item, and saving a T1 notice as a row and
// a page with the SIN masked.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "autofill/NOATaxDataOnePerson.h"
#include "autofill/tests/PersonTaxDataFixture.h"
#include "platform/control/CppSQLite3.h"

namespace {

const char* const kNotice = R"(<ns2:NoticeItem xmlns:ns2="urn:notice">
  <IndividualTaxpayerIdentifier>a3f1digest</IndividualTaxpayerIdentifier>
  <AssessmentSummaryText xml:lang="fr">Nous avons établi la cotisation.</AssessmentSummaryText>
  <AssessmentSummaryText xml:lang="EN">We assessed your return.</AssessmentSummaryText>
  <T1Notice>
    <ns2:MaskedAccountNumber>XXXXX4286</ns2:MaskedAccountNumber>
    <TaxYear>2019</TaxYear>
    <Balance><RefundAmount>812.40</RefundAmount></Balance>
  </T1Notice>
</ns2:NoticeItem>)";

// The stylesheet as the program ships it, beside the sources. The build
// names sources relative to the build folder, which holds this program
// two levels down.
std::filesystem::path ShippedStylesheet() {
    std::filesystem::path source(__FILE__);
    if (source.is_relative())
        source = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / source;
    return source.parent_path().parent_path() / "data" / "noa" / "xnoa-html-transform.xsl";
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

NOATaxDataOnePerson Read(const std::string& xml, int expected = 0) {
    TiXmlDocument doc;
    EXPECT_TRUE(ParseXmlText(doc, xml));
    NOATaxDataOnePerson n(nullptr, nullptr, 2019);
    EXPECT_EQ(n.ParseXml(doc.RootElement(), true), expected);
    return n;
}

TEST(ExpressNotice, ReadsIdentifierEnglishSummaryAndKind) {
    const NOATaxDataOnePerson n = Read(kNotice);
    EXPECT_EQ(n.taxpayerId, "a3f1digest");
    EXPECT_EQ(n.englishSummary, "We assessed your return.");
    EXPECT_TRUE(n.isT1Notice);

    const NOATaxDataOnePerson french = Read(
        "<I><IndividualTaxpayerIdentifier>x</IndividualTaxpayerIdentifier>"
        "<AssessmentSummaryText xml:lang=\"fr\">Avis</AssessmentSummaryText><AssessmentSummaryText>none</AssessmentSummaryText></I>");
    EXPECT_EQ(french.englishSummary, "");
    EXPECT_FALSE(french.isT1Notice);

    const NOATaxDataOnePerson none = Read("<I><T1Notice/></I>", -1);
    EXPECT_FALSE(none.isT1Notice);
}

TEST(ExpressNotice, MaskedSinNamesThePage) {
    EXPECT_EQ(MaskSin("123456789", 'x'), "123xxx789");
    EXPECT_EQ(MaskSin("123456789", '*'), "123***789");
    EXPECT_EQ(MaskSin("1234", '*'), "123*");
}

class NoticeSave : public PersonDatabase {
protected:
    void SetUp() override {
        PersonDatabase::SetUp();
        NOATaxDataOnePerson::SetUserDataFolder(folder.Path("user"));
        std::filesystem::create_directories(noa);
    }
    void TearDown() override { NOATaxDataOnePerson::SetUserDataFolder(""); }
    void InstallStylesheet() { std::filesystem::copy_file(ShippedStylesheet(), noa / "xnoa-html-transform.xsl"); }

    int Save(int year, const char* sin, std::string xml, std::string* logText = nullptr, std::string* stored = nullptr) {
        NOATaxDataOnePerson n(nullptr, nullptr, year);
        CString text = CString::FromUtf8(xml);
        FILE* log = std::tmpfile();
        const int result = n.SaveIntoDB(true, db, log, sin, text);
        if (logText) {
            std::rewind(log);
            char buf[1024] = {};
            logText->assign(buf, std::fread(buf, 1, sizeof buf - 1, log));
        }
        std::fclose(log);
        if (stored) *stored = text.ToUtf8();
        return result;
    }
    std::string StoredXml(int year) {
        CppSQLite3Statement q = db->compileStatement("select data1 from tb_taxnoa where taxyear=?");
        q.bind(1, year);
        CppSQLite3Query rows = q.execQuery();
        return rows.eof() ? "" : rows.getStringField(0);
    }

    std::filesystem::path noa = folder.path() / "user" / "data" / "noa";
};

TEST_F(NoticeSave, PageAndRowCarryTheMaskedSin) {
    InstallStylesheet();
    std::string log, masked;
    EXPECT_EQ(Save(2019, "123456789", kNotice, &log, &masked), 1) << log;
    const std::filesystem::path page = noa / "noa2019_123xxx789.html";
    ASSERT_TRUE(std::filesystem::exists(page)) << log;
    const std::string html = ReadAll(page);
    EXPECT_NE(html.find("123***789"), std::string::npos);
    EXPECT_NE(html.find("We assessed your return."), std::string::npos);
    EXPECT_NE(html.find("812.40"), std::string::npos);
    EXPECT_EQ(html.find("XXXXX4286"), std::string::npos);

    EXPECT_NE(masked.find("<ns2:MaskedAccountNumber>123***789</ns2:MaskedAccountNumber>"), std::string::npos);
    EXPECT_EQ(StoredXml(2019), masked);
    CppSQLite3Query row = db->execQuery("select p.sin, n.htmlfile from tb_taxnoa n, tb_taxpayers p where n.uid=p.id");
    ASSERT_FALSE(row.eof());
    EXPECT_STREQ(row.getStringField(0), "123456789");
    EXPECT_EQ(std::filesystem::path(row.getStringField(1)), page);
    EXPECT_NE(log.find("save into db=1, html=0\n"), std::string::npos) << log;
}

// The account number is replaced whatever the element's prefix; a notice
// without one (or with an empty one) is stored as it came.
TEST_F(NoticeSave, MaskingOfTheAccountNumber) {
    struct Case {
        const char* element;
        const char* expected;
    } cases[] = {
        {"<ns2:MaskedAccountNumber>XXXXX4286</ns2:MaskedAccountNumber>",
         "<ns2:MaskedAccountNumber>123***789</ns2:MaskedAccountNumber>"},
        {"<MaskedAccountNumber>XXXXX4286</MaskedAccountNumber>", "<MaskedAccountNumber>123***789</MaskedAccountNumber>"},
        {"<a:MaskedAccountNumber kind=\"sin\">X</a:MaskedAccountNumber>",
         "<a:MaskedAccountNumber kind=\"sin\">123***789</a:MaskedAccountNumber>"},
        {"<MaskedAccountNumber/>", "<MaskedAccountNumber/>"},
        {"<Other>1</Other>", "<Other>1</Other>"},
    };
    for (const Case& c : cases) {
        std::string masked;
        Save(2019, "123456789",
             std::string("<I><IndividualTaxpayerIdentifier>x</IndividualTaxpayerIdentifier><T1Notice>") + c.element +
                 "</T1Notice></I>",
             nullptr, &masked);
        EXPECT_NE(masked.find(c.expected), std::string::npos) << c.element << "\n" << masked;
        EXPECT_EQ(StoredXml(2019), masked);
    }
}

TEST_F(NoticeSave, SameYearReplacedOtherYearAdded) {
    InstallStylesheet();
    EXPECT_EQ(Save(2019, "123456789", kNotice), 1);
    EXPECT_EQ(Save(2019, "123456789", kNotice), 1);
    EXPECT_EQ(Count("select count(*) from tb_taxnoa"), 1);
    EXPECT_EQ(Save(2018, "123456789", kNotice), 1);
    EXPECT_EQ(Count("select count(*) from tb_taxnoa"), 2);
    EXPECT_EQ(Count("select count(*) from tb_taxpayers"), 1);
    // The page's name carries 2019 whatever the year: one page.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(noa), {}), 2);
}

TEST_F(NoticeSave, MissingOrBrokenStylesheetStillStoresTheMaskedNotice) {
    std::string log, masked;
    EXPECT_EQ(Save(2019, "123456789", kNotice, &log, &masked), 1 - 100);
    EXPECT_NE(log.find("style path not valid"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(noa / "noa2019_123xxx789.html"));
    EXPECT_NE(StoredXml(2019).find("123***789"), std::string::npos);

    std::ofstream(noa / "xnoa-html-transform.xsl") << "<not a stylesheet";
    EXPECT_EQ(Save(2019, "123456789", kNotice, &log), 1);
    EXPECT_NE(log.find("cannot get style\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(noa / "noa2019_123xxx789.html"));
    EXPECT_EQ(Count("select count(*) from tb_taxnoa"), 1);
}

// A SIN that is not a number never names a file; a failed database keeps
// the old notice.
TEST_F(NoticeSave, BadSinOrFailedDatabase) {
    InstallStylesheet();
    std::string log;
    EXPECT_EQ(Save(2019, "../../evil", kNotice, &log), -1);
    EXPECT_NE(log.find("failed to save into db"), std::string::npos);
    EXPECT_EQ(Count("select count(*) from tb_taxpayers"), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(noa), {}), 1);

    ASSERT_EQ(Save(2019, "123456789", kNotice), 1);
    const std::string before = StoredXml(2019);
    db->setFaultHook([](std::string_view sql) { return sql.starts_with("insert into tb_taxnoa") ? 10 : 0; });
    EXPECT_EQ(Save(2019, "123456789", "<I><IndividualTaxpayerIdentifier>x</IndividualTaxpayerIdentifier></I>", &log), 0);
    db->setFaultHook(nullptr);
    EXPECT_EQ(StoredXml(2019), before);
    EXPECT_NE(log.find("save into db=0, html=0"), std::string::npos) << log;

    db->setFaultHook([](std::string_view sql) { return sql.starts_with("select") ? 10 : 0; });
    EXPECT_EQ(Save(2019, "130692544", kNotice, &log), -1);
    db->setFaultHook(nullptr);
    EXPECT_EQ(Count("select count(*) from tb_taxpayers"), 1);
}

}  // namespace
