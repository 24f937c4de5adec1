// "File My Return with NETFILE" on a return made and saved through the
// document: the shared refusals and questions, the terms fetched and
// accepted, the return posted to a scripted HTTPS server on 127.0.0.1
// (test authority made at run time), and the outcome stored in the return.

#include "document/DocumentCommands.h"
#include "document/tests/FilingTestSupport.h"
#include "document/tests/NetfileTestSupport.h"
#include "platform/control/StringTable.h"

namespace {

using nettest::Reply;
using nettest::TestTlsServer;

const std::string kTerms = netfile_test::Terms({"You file your own return."});
const std::string kAccepted = netfile_test::Accepted("NF-77", {"Received."});
const std::string kRefused = netfile_test::FileReturn("<t1rsp:Rejection>" + netfile_test::English({"Not accepted"}) +
                                                      "</t1rsp:Rejection>");

class NetfileCommandTest : public FilingCommandTest {
public:
    void SetUp() override {
        FilingCommandTest::SetUp();
        m_previousZedev = SetZedevResultDialogs(&results);
        m_previousNetfile = SetNetfileDialogs(&windows);
    }
    void TearDown() override {
        SetNetfileDialogs(m_previousNetfile);
        SetZedevResultDialogs(m_previousZedev);
        FilingCommandTest::TearDown();
    }
    void Serve(TestTlsServer& server, std::initializer_list<Reply> replies) {
        for (const Reply& r : replies) server.Script(r);
        ASSERT_TRUE(server.Start());
        app.m_config.NETFILESERVER = CString(server.LocalhostPort());
    }
    bool File() { return app.Commands().Dispatch(ID_NETFILE_OWN_RETURN); }

    KeptOutcomes results;
    ScriptedNetfileWindows windows;

private:
    IZedevResultDialogs* m_previousZedev = nullptr;
    INetfileDialogs* m_previousNetfile = nullptr;
};

TEST_F(NetfileCommandTest, TheCommandNeedsAT1) {
    EXPECT_FALSE(app.Commands().Update(ID_NETFILE_OWN_RETURN).enabled);
    FileableReturn();
    EXPECT_TRUE(app.Commands().Update(ID_NETFILE_OWN_RETURN).enabled);
}

TEST_F(NetfileCommandTest, AnAcceptedReturnIsStoredSavedAndRecorded) {
    FileableReturn();
    T1().SetText(T1F::Email, "mary@example.com");
    TestTlsServer server;
    Serve(server, {Reply::WithLength(200, kTerms), Reply::WithLength(200, kAccepted)});
    prompt.AnswerButton(IDYES);
    ASSERT_TRUE(File());
    for (const auto& sheet : dialogs.sheets) ADD_FAILURE() << sheet.caption.ToUtf8() << ": " << sheet.pages[0].markup.ToUtf8();

    ASSERT_EQ(windows.runs, 1);
    EXPECT_EQ(windows.nameText, CString("This Netfile is for [Mary Ann Lee] Only. For coupled return, switch to "
                                        "spouse's return and do Netfile again."));
    EXPECT_EQ(windows.summary, Ret().GetSummaryText());
    // Neither the preparer's EFILER settings nor a DCN: the T183 is the
    // preparer's form.
    EXPECT_EQ(reportModes, std::vector<BYTE>{0});
    const auto ids = prompt.GetShownIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 60051u), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 60067u), 1);

    // The terms first, then the person's return in the NETFILE envelope.
    ASSERT_EQ(windows.terms.size(), 1u);
    EXPECT_EQ(windows.terms[0].GetTermsText(), CString("You file your own return.\r\n"));
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_NE(server.Requests()[0].body.find("TermsAndConditionsRequest"), std::string::npos);
    const std::string body = server.Requests()[1].body;
    EXPECT_NE(body.find("<t1:FilingService>NETFILE</t1:FilingService>"), std::string::npos) << body;
    EXPECT_NE(body.find("<nws:SocialInsuranceNumber>130692544</nws:SocialInsuranceNumber>"), std::string::npos);
    EXPECT_NE(body.find("<nws:TermsAgreement>1</nws:TermsAgreement>"), std::string::npos);
    EXPECT_EQ(body.find("X1234"), std::string::npos) << "no preparer's EFILER number";

    ASSERT_EQ(results.outcomes.size(), 1u);
    EXPECT_EQ(results.outcomes[0].GetSummary(), CString("Netfile is submitted successfully. The confirmation code is [NF-77]."));
    EXPECT_EQ(results.outcomes[0].GetLinkPath(), root.Path("run/efilelog.txt"));
    ASSERT_EQ(windows.after.size(), 1u);
    EXPECT_TRUE(windows.after[0].IsMyAccountShown());

    EXPECT_EQ(Status(), 1);
    EXPECT_EQ(Confirmation(), CString("NF-77"));
    EXPECT_FALSE(doc.IsModified()) << "the accepted return is saved";
    EXPECT_EQ(Events(CBasicEvent::kReturnSent), 1);
    EXPECT_EQ(Events(CBasicEvent::kReturnAccepted), 1);
    EXPECT_FALSE(Exists(XmlPath()));

    CTabWndDoc reopened(app);
    ASSERT_TRUE(reopened.OnOpenDocument(m_path));
    const auto* t1 = dynamic_cast<const CFieldForm*>(reopened.GetReturn().Current().GetForm(kFormT1));
    EXPECT_EQ(t1->GetText(T1F::FilingText), CString("NF-77"));
    EXPECT_EQ(t1->GetInt(T1F::FilingStatus), 1);
}

TEST_F(NetfileCommandTest, ARefusedReturnIsMarkedAndNotSaved) {
    FileableReturn();
    TestTlsServer server;
    Serve(server, {Reply::WithLength(200, kTerms), Reply::WithLength(200, kRefused)});
    prompt.AnswerButton(IDNO);
    ASSERT_TRUE(File());
    ASSERT_EQ(results.outcomes.size(), 1u);
    EXPECT_EQ(results.outcomes[0].GetSummary(), CString("Netfile submission is NOT successful!"));
    EXPECT_NE(results.outcomes[0].GetMessage().Find("Not accepted"), -1);
    EXPECT_EQ(results.outcomes[0].GetLinkPath(), root.Path("run/efileresult.txt"));
    EXPECT_TRUE(windows.after.empty());
    EXPECT_EQ(Status(), -1);
    EXPECT_EQ(Confirmation(), CString(""));
    EXPECT_TRUE(SavedFileUnchanged());
    EXPECT_EQ(Events(CBasicEvent::kReturnAccepted), 0);
    EXPECT_FALSE(Exists(XmlPath()));
}

// Whatever stops the command before the return reaches the service leaves
// the return and its file as they were and posts nothing.
TEST_F(NetfileCommandTest, StoppingBeforeTheReturnIsSentChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(NetfileCommandTest&)> arrange;
        int yearsAnswer;   // the several-years question
        UINT message;      // the last message shown, 0: none
        int connections;   // the terms request only
    };
    const Case cases[] = {
        {"Cancel on the several-years question", [](NetfileCommandTest&) {}, IDCANCEL, 60067, 0},
        {"the window closed without submitting", [](NetfileCommandTest& t) { t.windows.press = false; }, IDYES, 0, 0},
        {"the terms dialog cancelled", [](NetfileCommandTest& t) { t.windows.choice = -1; }, IDYES, 0, 1},
        {"the terms refused", [](NetfileCommandTest& t) { t.windows.choice = 1; }, IDYES, 61536, 1},
        {"a SIN NETFILE does not take", [](NetfileCommandTest& t) { t.T1().SetText(T1F::SIN, "091234567"); }, IDYES,
         62585, 0},
        {"contributions on two foreign-plan forms", [](NetfileCommandTest& t) {
             for (int type : {kFormRC267, kFormRC269}) {
                 auto* form = dynamic_cast<CFieldForm*>(t.Ret().Current().GetForm(type, true));
                 form->SetAmount(1, 500);  // contributions
             }
             t.Ret().Recalculate(0, nullptr);
         }, IDYES, 54152, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileableReturn();
        windows = ScriptedNetfileWindows();
        c.arrange(*this);
        TestTlsServer server;
        Serve(server, {Reply::WithLength(200, kTerms), Reply::WithLength(200, kAccepted)});
        ScriptedPromptHandler answers;
        ScopedPromptHandler scope(answers);
        answers.AnswerButton(c.yearsAnswer);
        results.outcomes.clear();
        ASSERT_TRUE(File());
        if (c.message) {
            const auto ids = answers.GetShownIds();
            ASSERT_FALSE(ids.empty());
            EXPECT_EQ(ids.back(), c.message);
        }
        if (c.connections) EXPECT_TRUE(server.WaitForConnections(c.connections));
        EXPECT_EQ(server.ConnectionCount(), c.connections);
        EXPECT_TRUE(results.outcomes.empty());
        EXPECT_EQ(Status(), 0);
        EXPECT_EQ(Confirmation(), CString(""));
        EXPECT_TRUE(SavedFileUnchanged());
        EXPECT_EQ(Events(CBasicEvent::kReturnAccepted), 0);
        EXPECT_FALSE(Exists(XmlPath()));
        answers.AnswerButton(IDNO);  // "save changes?"
        app.CloseReturn();
    }
}

TEST_F(NetfileCommandTest, TermsThatCannotBeReadStopWithTheirCode) {
    FileableReturn();
    TestTlsServer server;
    Serve(server, {Reply::WithLength(200, netfile_test::Envelope("<t1rsp:Other/>"))});
    ScriptedPromptHandler answers;
    ScopedPromptHandler scope(answers);
    answers.AnswerButton(IDYES);
    ASSERT_TRUE(File());
    const auto shown = answers.GetShown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, CString("Msg: The CRA web service's reply could not be read (no terms in the reply).; Code: 51."));
    EXPECT_EQ(shown.back().caption, CString("Netfile Web Service Result"));
    EXPECT_TRUE(windows.terms.empty());
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(Status(), 0);
    EXPECT_TRUE(SavedFileUnchanged());
}

}  // namespace
