// Filing by NETFILE through "Netfile Result" on a coupled return made
// through the document, posted to a scripted HTTPS server on 127.0.0.1
// (test authority made at run time); the after-filing dialog, the terms
// dialog's checks and the start-up notice about the EFILER number.

#include <filesystem>

#include "document/NetfileDialogs.h"
#include "document/ZedevResultDialogs.h"
#include "document/tests/DocumentTestSupport.h"
#include "document/tests/NetfileTestSupport.h"
#include "platform/control/StringTable.h"
#include "platform/control/tests/support/TestTlsServer.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "zedev/ReturnXml.h"

namespace {

using nettest::Reply;
using nettest::ScopedTestTrust;
using nettest::TestTlsServer;

using netfile_test::Envelope;

const std::string kTerms = netfile_test::Terms({"REFILE terms apply."});
const std::string kAccepted = netfile_test::Accepted("NF-77", {"Received."});
const std::string kRefused = Envelope(
    "<t1rsp:FileReturnResponse><t1rsp:ProcessingError><t1rsp:ErrorCodeDescription><t1rsp:ErrorCode>00412"
    "</t1rsp:ErrorCode></t1rsp:ErrorCodeDescription></t1rsp:ProcessingError></t1rsp:FileReturnResponse>");

class NetfileDialogsTest : public DocumentTest {
public:
    void SetUp() override {
        DocumentTest::SetUp();
        app.m_config.EFILEXML_TEMPLATE_PATH = PW_TEMPLATE_DIR;
        app.m_config.NETFILESERVER = "localhost:1";  // nothing listens there
        std::filesystem::create_directories(root.Path("run").ToUtf8());
        m_previousZedev = SetZedevResultDialogs(&results);
        m_previousNetfile = SetNetfileDialogs(&windows);
    }
    void TearDown() override {
        SetNetfileDialogs(m_previousNetfile);
        SetZedevResultDialogs(m_previousZedev);
        DocumentTest::TearDown();
    }

    // A couple filing together, the spouse current, with an e-mail
    // address; the spouse's return written as the service reads it.
    void SpouseReturnWritten() {
        UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
        NewReturn();
        Ret().SetSpouseCurrent(true);
        T1().SetText(T1F::Email, "sam@example.com");
        T1().SetInt(T1F::FirstTimeFiler, 1);
        Ret().Recalculate(0, nullptr);
        m_saved = ReadWhole(SaveNew());
        m_xml = root.Path("run/Sam_Payer_2019.xml");
        ZedevWriterSettings writer;
        writer.templateFolder = PW_TEMPLATE_DIR;
        ASSERT_EQ(WriteZedevReturnFile(Ret().Current(), m_xml, 1, writer), 0);
    }
    bool Submit(CNetfileResultDlg& dlg) {
        dlg.SetInfo(m_xml, "Sam Payer: refund", "Sam Payer");
        dlg.OnInitDialog();
        return dlg.OnSubmitNetfile();
    }
    void Serve(TestTlsServer& server, std::initializer_list<Reply> replies) {
        for (const Reply& r : replies) server.Script(r);
        ASSERT_TRUE(server.Start());
        app.m_config.NETFILESERVER = CString(server.LocalhostPort());
    }
    std::string Run(const char* name) { return ReadWhole(root.Path(std::string("run/") + name)); }

    ScopedTestTrust trust;
    KeptOutcomes results;
    ScriptedNetfileWindows windows;
    CString m_xml;
    std::string m_saved;
    IZedevResultDialogs* m_previousZedev = nullptr;
    INetfileDialogs* m_previousNetfile = nullptr;
};

}  // namespace

TEST_F(NetfileDialogsTest, AcceptedReturnIsConfirmedForTheCurrentPerson) {
    SpouseReturnWritten();
    TestTlsServer server;
    Serve(server, {Reply::WithLength(200, kTerms), Reply::WithLength(200, kAccepted)});
    CNetfileResultDlg dlg(&Ret(), 0, app);
    EXPECT_TRUE(Submit(dlg));
    EXPECT_EQ(dlg.GetNameText(), FormatMessageId(61473, "Sam Payer"));

    // The terms were shown as NETFILE's; the spouse's identity was sent.
    ASSERT_EQ(windows.terms.size(), 1u);
    EXPECT_EQ(windows.terms[0].GetTermsText(), CString("NETFILE terms apply.\r\n"));
    const auto posted = server.Requests();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_NE(posted[1].body.find("<nws:SocialInsuranceNumber>527000210</nws:SocialInsuranceNumber>"), std::string::npos);
    EXPECT_NE(posted[1].body.find("<nws:TermsAgreement>1</nws:TermsAgreement>"), std::string::npos);
    EXPECT_NE(posted[1].body.find("<nws:FamilyName>Payer</nws:FamilyName>"), std::string::npos);
    EXPECT_NE(posted[1].body.find("<nws:GivenName>Sam</nws:GivenName>"), std::string::npos);

    EXPECT_TRUE(dlg.IsSuccess());
    EXPECT_EQ(dlg.GetConfirmation(), CString("NF-77"));
    ASSERT_EQ(results.outcomes.size(), 1u);
    EXPECT_EQ(results.outcomes[0].GetSummary(), CString("Netfile is submitted successfully. The confirmation code is [NF-77]."));
    EXPECT_EQ(results.outcomes[0].GetLinkUrl(), "file://" + root.Path("run/efilelog.txt"));
    const std::string log = Run("efilelog.txt");
    EXPECT_NE(log.find("Sam Payer"), std::string::npos) << log;
    EXPECT_NE(log.find("NF-77"), std::string::npos) << log;
    // An e-mail address was given: the after-filing dialog follows.
    ASSERT_EQ(windows.after.size(), 1u);
    EXPECT_EQ(windows.after[0].GetEmailGiven(), 1);
    EXPECT_TRUE(windows.after[0].IsMyAccountShown());
}

TEST_F(NetfileDialogsTest, RefusedMalformedAndFailedCallsStoreNothing) {
    SpouseReturnWritten();
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        bool serve;
        int prompts;           // message 60010 shown
        const char* summary;   // null: no outcome window
        const char* message;
    };
    const Case cases[] = {
        {"refused with a code", {Reply::WithLength(200, kTerms), Reply::WithLength(200, kRefused)}, true, 0,
         "Netfile submission is NOT successful!", "Error code: (00412)\r\n"},
        {"reply not XML", {Reply::WithLength(200, kTerms), Reply::WithLength(200, "<html>busy")}, true, 1,
         "Netfile submission is NOT successful!", "response error"},
        {"reply cut short", {Reply::WithLength(200, kTerms), Reply::CutMidBody(200, kAccepted)}, true, 1, nullptr, ""},
        {"terms without terms", {Reply::WithLength(200, Envelope("<x/>"))}, true, 1, nullptr, ""},
        {"nothing listens", {}, false, 1, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.outcomes.clear();
        windows.after.clear();
        ScriptedPromptHandler prompts;
        ScopedPromptHandler scope(prompts);
        TestTlsServer server;
        if (c.serve) {
            for (const Reply& r : c.replies) server.Script(r);
            ASSERT_TRUE(server.Start());
            app.m_config.NETFILESERVER = CString(server.LocalhostPort());
        } else {
            app.m_config.NETFILESERVER = "localhost:1";
        }
        CNetfileResultDlg dlg(&Ret(), 0, app);
        Submit(dlg);
        EXPECT_FALSE(dlg.IsSuccess());
        EXPECT_TRUE(dlg.GetConfirmation().IsEmpty());
        EXPECT_TRUE(windows.after.empty());
        EXPECT_EQ(static_cast<int>(prompts.GetShownIds().size()), c.prompts);
        if (c.prompts) {
            EXPECT_EQ(prompts.GetShownIds()[0], 60010u);
        }
        if (c.summary) {
            ASSERT_EQ(results.outcomes.size(), 1u);
            EXPECT_EQ(results.outcomes[0].GetSummary(), CString(c.summary));
            EXPECT_EQ(results.outcomes[0].GetMessage(), CString(c.message));
            EXPECT_STREQ(results.outcomes[0].GetCopyButtonText(), CZedevResultOKDlg::kCopyErrorText);
        } else {
            EXPECT_TRUE(results.outcomes.empty());
        }
        EXPECT_EQ(ReadWhole(doc.GetPathName()), m_saved);
        EXPECT_EQ(Run("efilelog.txt"), "");
    }
}

TEST_F(NetfileDialogsTest, TermsMustBeAgreedBeforeAnythingIsSent) {
    SpouseReturnWritten();
    struct Case {
        int choice;
        UINT message;  // 0: none
    };
    for (const Case& c : {Case{-1, 0}, Case{1, 61536}}) {
        SCOPED_TRACE(c.choice);
        ScriptedPromptHandler prompts;
        ScopedPromptHandler scope(prompts);
        TestTlsServer server;
        Serve(server, {Reply::WithLength(200, kTerms), Reply::WithLength(200, kAccepted)});
        windows.choice = c.choice;
        CNetfileResultDlg dlg(&Ret(), 0, app);
        EXPECT_FALSE(Submit(dlg));
        EXPECT_EQ(server.Requests().size(), 1u) << "only the terms were asked for";
        if (c.message) {
            ASSERT_FALSE(prompts.GetShownIds().empty());
            EXPECT_EQ(prompts.GetShownIds()[0], c.message);
        }
    }
    // No choice yet: the dialog says so; test mode starts agreed.
    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope(prompts);
    CNetfileTermAgreeDlg none(0, false);
    EXPECT_FALSE(none.OnOK());
    ASSERT_EQ(prompts.GetShownIds().size(), 1u);
    EXPECT_EQ(prompts.GetShownIds()[0], 61535u);
    EXPECT_TRUE(CNetfileTermAgreeDlg(0, true).OnOK());
}

TEST(AfterNetfileTest, PartsFollowTheBalanceAndTheEmail) {
    struct Case {
        double balance;
        int email;
        bool myAccount, directDeposit, payment;
    };
    const Case cases[] = {
        {-250.00, 1, true, true, false},  {-0.01, 0, false, true, false}, {0.00, 0, false, true, true},
        {0.00, 1, true, false, false},    {0.009, 0, false, true, true},  {-0.009, 1, true, false, false},
        {0.01, 0, false, false, true},    {1200.50, 1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        SCOPED_TRACE(c.email);
        CDlgAfterNetfile dlg(c.email, c.balance);
        dlg.OnInitDialog();
        EXPECT_EQ(dlg.IsMyAccountShown(), c.myAccount);
        EXPECT_EQ(dlg.IsDirectDepositShown(), c.directDeposit);
        EXPECT_EQ(dlg.IsPaymentShown(), c.payment);
    }
}

TEST(EmailPromotionTest, ContinueNeedsAChoice) {
    CEmailPromotionDlg dlg;
    EXPECT_FALSE(dlg.OnOK());
    dlg.SetChoice(1);
    EXPECT_TRUE(dlg.OnOK());
}
