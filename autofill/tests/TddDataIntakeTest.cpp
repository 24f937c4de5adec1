// Intake of a delivered reply: items cut out whole whatever their prefix,
// matched to the requested SINs by the digest the service names them by,
// stored; the failures each give their own code.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "autofill/TddDataIntake.h"
#include "autofill/TddEncoding.h"
#include "autofill/tests/TddTestData.h"
#include "platform/control/MemoryBlock.h"
#include "platform/control/Prompt.h"

using namespace tddtest;

namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct IntakeRun {
    int result = 0;
    std::vector<int> steps;
    std::string log;
};

IntakeRun Intake(bool noa, Database& data, const std::string& reply, const std::vector<CString>* sins, bool withDb = true) {
    TddEnvironment env;
    env.sleep = [](int) {};
    env.runFolder = data.folder().Path();
    InstallTddEnvironment(env);
    IntakeRun run;
    TddIntakeContext c;
    c.db = withDb ? data.db() : nullptr;
    c.sins = sins;
    c.notify = [&run](int step, int) { run.steps.push_back(step); };
    c.templateFolder = data.folder().Path();
    c.returnFolder = data.folder().Path();
    CMemoryBlock block;
    block.Append(reply.c_str());
    FILE* log = std::tmpfile();
    run.result = noa ? IntakeNOAData(c, log, block) : IntakeTaxData(c, log, block);
    std::rewind(log);
    for (int ch; (ch = std::fgetc(log)) != EOF;) run.log += static_cast<char>(ch);
    std::fclose(log);
    return run;
}

}  // namespace

TEST(TddItemCutTest, ItemsAreCutWholeWhateverTheirPrefix) {
    const std::string item1 = "<ns:ZEdevIndividualIncomeTaxDataItem><a>1</a></ns:ZEdevIndividualIncomeTaxDataItem>";
    const std::string item2 = "<ns2:ZEdevIndividualIncomeTaxDataItem a=\"x\"><b/></ns2:ZEdevIndividualIncomeTaxDataItem>";
    const std::string item3 = "<ZEdevIndividualIncomeTaxDataItem/>";
    const CString text(std::string("<r><g>") + item1 + "\n" + item2 + item3 + "</g></r>");
    TddItemCutter cut(text, kTddAutoFillReply.item);
    EXPECT_EQ(cut.Next(), CString(item1));
    EXPECT_EQ(cut.Next(), CString(item2));
    EXPECT_EQ(cut.Next(), CString(item3));
    EXPECT_EQ(cut.Next(), CString(""));

    // An item that is not closed is not cut at all.
    const CString open("<r><ns:ZEdevIndividualIncomeTaxDataItem><a>1</a>");
    TddItemCutter broken(open, kTddAutoFillReply.item);
    EXPECT_EQ(broken.Next(), CString(""));
}

TEST(TddItemCutTest, ANoticeIsJoinedIntoAReplyOfItsOwn) {
    CString reply(NoaReply({NoaItem("a", true, "one"), NoaItem("b", true, "two")}));
    CString head, tail;
    NoaReplyHeadAndTail(reply, head, tail);
    TddItemCutter cut(reply, kTddNoaReply.item);
    cut.Next();
    const CString second = head + cut.Next() + tail;
    EXPECT_EQ(second, CString(NoaReply({NoaItem("b", true, "two")})));

    CString none("<r>nothing</r>");
    NoaReplyHeadAndTail(none, head, tail);
    EXPECT_TRUE(head.IsEmpty());
    EXPECT_TRUE(tail.IsEmpty());
}

TEST(TddItemCutTest, FindLastOccurrenceFindsTheLastOneAnywhere) {
    struct Case {
        const char* text;
        const char* what;
        int at;
    };
    const Case cases[] = {
        {"abcxxabcxx", "abc", 5}, {"abcxx", "abc", 0}, {"xxabc", "abc", 2}, {"aaaa", "aa", 2},
        {"", "abc", -1},          {"abc", "", -1},     {"ab", "abc", -1},
    };
    for (const Case& c : cases) {
        CString text(c.text);
        EXPECT_EQ(FindLastOccurrence(text, c.what), c.at) << c.text << " / " << c.what;
    }
}

TEST(TddItemCutTest, ANoticeSummaryLosesItsTypographicQuotesAndDashes) {
    EXPECT_EQ(CleanNoticeSummary(CString("We can\xE2\x80\x99t \xC2\x96 you didn\xC2\x92t file")),
              CString("We can't  you didn't file"));
}

TEST(TddIntakeTest, ItemsOfTheRequestedSinsAreStoredAndOthersSkipped) {
    Database data;
    const std::vector<CString> sins{kSinA, kSinB};
    const std::string reply = AutoFillReply({AutoFillItem(TaxpayerIdOfSin(kSinA)),
                                             AutoFillItem(Upper(TaxpayerIdOfSin(kSinB))),
                                             AutoFillItem(TaxpayerIdOfSin(kSinC))});
    const IntakeRun run = Intake(false, data, reply, &sins);
    EXPECT_EQ(run.result, 3);
    EXPECT_EQ(data.Count("tb_taxdata"), 2);
    EXPECT_EQ(run.steps, (std::vector<int>{80, 81, 85, 90, 85, 90, 85}));
    EXPECT_NE(run.log.find("skipping 3 (not requested)\n"), std::string::npos) << run.log;

    // The stored item is the taxpayer's own element, nothing of the others'.
    CppSQLite3Statement st = data.db()->compileStatement(
        "select d.data1 from tb_taxdata d, tb_taxpayers p where d.uid=p.id and p.sin=?");
    st.bind(1, kSinA);
    CppSQLite3Query q = st.execQuery();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(std::string(q.getStringField(0)), AutoFillItem(TaxpayerIdOfSin(kSinA)));
}

// The log tells the skipped items by their position: neither a SIN nor the
// digest the service names a person by (which gives the SIN back) is written.
TEST(TddIntakeTest, TheLogHoldsNoSinNorItsDigest) {
    const std::vector<CString> sins{kSinA};
    const std::string replies[] = {
        AutoFillReply({AutoFillItem(TaxpayerIdOfSin(kSinA)), AutoFillItem(TaxpayerIdOfSin(kSinC))}),
        NoaReply({NoaItem(TaxpayerIdOfSin(kSinA), true, "Your 2019 return"),
                  NoaItem(TaxpayerIdOfSin(kSinC), true, "Your 2019 return")}),
    };
    for (const bool noa : {false, true}) {
        SCOPED_TRACE(noa ? "notice" : "tax data");
        Database data;
        const IntakeRun run = Intake(noa, data, replies[noa ? 1 : 0], &sins);
        EXPECT_EQ(run.result, 2);
        EXPECT_NE(run.log.find("skipping 2 (not requested)\n"), std::string::npos) << run.log;
        for (const char* sin : {kSinA, kSinC}) {
            const std::string digest = TaxpayerIdOfSin(sin);
            for (const std::string& secret : {std::string(sin), digest, Upper(digest), digest.substr(0, 16)})
                EXPECT_EQ(run.log.find(secret), std::string::npos) << secret << " in " << run.log;
        }
    }
}

TEST(TddIntakeTest, EachFailureHasItsOwnCode) {
    Database data;
    const std::vector<CString> sins{kSinA};
    struct Case {
        const char* name;
        std::string reply;
        bool withDb;
        bool withSins;
        int result;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {"no database", AutoFillReply({}), false, true, -1, {}},
        {"not XML", "<soapenv:Envelope><unclosed>", true, true, -2, {80}},
        {"no data element",
         "<soapenv:Envelope><soapenv:Body><ns:GetTDDEFileResponse><ReturnCode>20</ReturnCode>"
         "</ns:GetTDDEFileResponse></soapenv:Body></soapenv:Envelope>",
         true, true, -5, {80, 81}},
        {"no progress dialog", AutoFillReply({AutoFillItem(TaxpayerIdOfSin(kSinA))}), true, false, 0, {}},
        {"no items", AutoFillReply({}), true, true, 0, {80, 81}},
    };
    for (const Case& c : cases) {
        const IntakeRun run = Intake(false, data, c.reply, c.withSins ? &sins : nullptr, c.withDb);
        EXPECT_EQ(run.result, c.result) << c.name;
        EXPECT_EQ(run.steps, c.steps) << c.name;
    }
    EXPECT_EQ(data.Count("tb_taxdata"), 0);
}

// A reply that ends inside a UTF-8 sequence made the XML reader run past
// its buffer (the sanitizer build catches it); it is refused as not XML.
TEST(TddIntakeTest, AReplyEndingInsideAUtf8SequenceIsRefusedUnread) {
    std::ifstream in(std::string(PW_TEST_DATA_DIR) + "/tinyxml_utf8_overread.xml", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string hostile{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Database data;
    const std::vector<CString> sins{kSinA};
    for (const bool noa : {false, true}) {
        for (const std::string& reply : {hostile, AutoFillReply({AutoFillItem(TaxpayerIdOfSin(kSinA))}) + "\xE2\x80"}) {
            const IntakeRun run = Intake(noa, data, reply, &sins);
            EXPECT_EQ(run.result, -2) << (noa ? "notice" : "tax data");
            EXPECT_EQ(run.steps, std::vector<int>{80});
        }
    }
    EXPECT_EQ(data.Count("tb_taxdata"), 0);
    EXPECT_EQ(data.Count("tb_taxnoa"), 0);
}

TEST(TddIntakeTest, ANoticeOtherThanAT1IsShownAndNotStored) {
    Database data;
    ScriptedPromptHandler prompt;
    ScopedPromptHandler scope(prompt);
    const std::vector<CString> sins{kSinA, kSinB};
    const std::string reply = NoaReply({NoaItem(TaxpayerIdOfSin(kSinA), false, "Your GST/HST credit can\xE2\x80\x99t change"),
                                        NoaItem(TaxpayerIdOfSin(kSinB), true, "Your 2019 return")});
    const IntakeRun run = Intake(true, data, reply, &sins);
    EXPECT_EQ(run.result, 2);
    const auto shown = prompt.GetShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, CString("For tax payer (S.I.N. 046454286), Your GST/HST credit can't change."));
    EXPECT_EQ(data.Count("tb_taxnoa"), 1);
    CppSQLite3Statement st = data.db()->compileStatement(
        "select count(*) from tb_taxnoa d, tb_taxpayers p where d.uid=p.id and p.sin=?");
    st.bind(1, kSinB);
    EXPECT_EQ(st.execQuery().getIntField(0), 1);
}
