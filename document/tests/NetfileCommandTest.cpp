// "File My Return with NETFILE" on a return made and saved through the
// document: the shared refusals and questions, the terms fetched and
// accepted, the return posted to a scripted HTTPS server on 127.0.0.1
// (test authority made at run time), and the outcome stored in the return.

#include "document/DocumentCommands.h"
#include "document/NetfileDialogs.h"
#include "document/ZedevResultDialogs.h"
#include "document/tests/FilingTestSupport.h"
#include "platform/control/StringTable.h"

namespace {

using nettest::Reply;
using nettest::TestTlsServer;

class KeptOutcomes : public IZedevResultDialogs {
public:
    std::vector<CZedevResultOKDlg> outcomes;
    void RunEFileResult(CEFileResultDlg&) override { ADD_FAILURE() << "the ZEDEV window opened"; }
    void RunZedevResultOK(CZedevResultOKDlg& dlg) override { outcomes.push_back(dlg); }
    void RunZedevResultDetail(CZedevResultDetailDlg&) override {}
};

// "Submit Netfile" is pressed (or the window closed); the terms are
// answered with `choice` (-1: Cancel).
class ScriptedNetfileWindows : public INetfileDialogs {
public:
    bool press = true;
    int choice = 0;
    int runs = 0;
    CString nameText, summary;
    std::vector<CNetfileTermAgreeDlg> terms;
    std::vector<CDlgAfterNetfile> after;
    void RunNetfileResult(CNetfileResultDlg& dlg) override {
        ++runs;
        nameText = dlg.GetNameText();
        summary = dlg.GetSummaryText();
        if (press) dlg.OnSubmitNetfile();
    }
    bool RunNetfileTermAgree(CNetfileTermAgreeDlg& dlg) override {
        terms.push_back(dlg);
        if (choice < 0) return false;
        dlg.SetChoice(choice);
        return dlg.OnOK();
    }
    void RunAfterNetfile(CDlgAfterNetfile& dlg) override { after.push_back(dlg); }
    bool RunEmailPromotion(CEmailPromotionDlg& dlg) override { return dlg.OnOK(); }
};

std::string Envelope(const std::string& body) {
    return "<?xml version=\"1.0\"?><soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:t1rsp=\"urn:b\"><soapenv:Body>" +
           body + "</soapenv:Body></soapenv:Envelope>";
}

const std::string kTerms = Envelope(
    "<t1rsp:TermsAndConditionsResponse><t1rsp:TermsAndConditions><t1rsp:EnglishMessage>"
    "<t1rsp:MessageText>You file your own return.</t1rsp:MessageText></t1rsp:EnglishMessage>"
    "</t1rsp:TermsAndConditions></t1rsp:TermsAndConditionsResponse>");
const std::string kAccepted = Envelope(
    "<t1rsp:FileReturnResponse><t1rsp:Confirmation><t1rsp:ConfirmationCode>NF-77</t1rsp:ConfirmationCode>"
    "<t1rsp:EnglishMessage><t1rsp:MessageText>Received.</t1rsp:MessageText></t1rsp:EnglishMessage>"
    "</t1rsp:Confirmation></t1rsp:FileReturnResponse>");
const std::string kRefused = Envelope(
    "<t1rsp:FileReturnResponse><t1rsp:Rejection><t1rsp:EnglishMessage><t1rsp:MessageText>Not accepted"
    "</t1rsp:MessageText></t1rsp:EnglishMessage></t1rsp:Rejection></t1rsp:FileReturnResponse>");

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
    // No DCN to confirm: the T183 is the preparer's form.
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
    Serve(server, {Reply::WithLength(200, Envelope("<t1rsp:Other/>"))});
    ScriptedPromptHandler answers;
    ScopedPromptHandler scope(answers);
    answers.AnswerButton(IDYES);
    ASSERT_TRUE(File());
    const auto shown = answers.GetShown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, CString("Msg: cannot connect to CRA server.; Code: 51."));
    EXPECT_EQ(shown.back().caption, CString("Netfile Web Service Result"));
    EXPECT_TRUE(windows.terms.empty());
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(Status(), 0);
    EXPECT_TRUE(SavedFileUnchanged());
}

}  // namespace
