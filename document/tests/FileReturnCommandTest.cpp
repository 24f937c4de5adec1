// "NetFile Tax Return" on a return made and saved through the document:
// refusals before anything is written, the error sheets, the questions,
// and the transmission posted to a scripted HTTPS server on 127.0.0.1
// (test authority made at run time) with the outcome stored in the return.

#include <filesystem>

#include "document/DocumentCommands.h"
#include "document/ZedevResultDialogs.h"
#include "document/tests/FilingTestSupport.h"
#include "platform/control/AtomicFile.h"
#include "platform/control/Folders.h"
#include "platform/control/StringTable.h"

namespace {

using nettest::Reply;
using nettest::ScopedTestTrust;
using nettest::TestTlsServer;

// The result windows: "ZEdev It Now" is pressed (or Cancel) and what the
// outcome window was given is kept.
class ScriptedZedevDialogs : public IZedevResultDialogs {
public:
    // When false the result window is left without sending, which the amended-return test uses to
    // reach the window with no connection made.
    bool press = true;
    // Put into the result window before sending; the test-id test pads it with spaces and expects
    // it trimmed in the request.
    CString testId;
    // Counts arrivals at the result window; the tests that expect a refusal before transmission
    // reset it and require it to stay zero.
    int runs = 0;
    CString caption, summary;
    // Each outcome window is copied by value, so its summary, message, link and button text can be
    // checked after the command returns.
    std::vector<CZedevResultOKDlg> outcomes;
    // Records the caption and summary first, so a run with press false still shows what the window
    // was given. Otherwise it sets the test id and calls OnZedevItNow, and the tests find the
    // server's request already there once File() returns.
    void RunEFileResult(CEFileResultDlg& dlg) override {
        ++runs;
        caption = dlg.GetCaptionText();
        summary = dlg.GetSummaryText();
        if (!press) return;
        dlg.SetTestId(testId);
        dlg.OnZedevItNow();
    }
    void RunZedevResultOK(CZedevResultOKDlg& dlg) override { outcomes.push_back(dlg); }
    // Does nothing, so no detail window reaches the tests.
    void RunZedevResultDetail(CZedevResultDetailDlg&) override {}
};

// Builds the server's reply envelope around a result code, the fixed transmission number T7K9Q2
// and the given inner response. The CvIndicator element is added only when cv is non-empty, e.g.
// ZedevReply("182", kAccepted, "2139") carries it and ZedevReply("184", kRefused) does not.
std::string ZedevReply(const std::string& code, const std::string& inner, const std::string& cv = "") {
    return "<?xml version=\"1.0\"?><soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:t1ersp=\"urn:a\" xmlns:t1rsp=\"urn:b\"><soapenv:Body><t1ersp:ZedevReturnResponse><t1ersp:ResultCode>" +
           code + "</t1ersp:ResultCode><t1ersp:TransmissionNumber>T7K9Q2</t1ersp:TransmissionNumber>" +
           (cv.empty() ? "" : "<t1ersp:CvIndicator>" + cv + "</t1ersp:CvIndicator>") + "<t1rsp:FileReturnResponse>" +
           inner + "</t1rsp:FileReturnResponse></t1ersp:ZedevReturnResponse></soapenv:Body></soapenv:Envelope>";
}

// Its message text is what the accepted case expects at the head of the outcome message.
const char* const kAccepted =
    "<t1rsp:Confirmation><t1rsp:EnglishMessage><t1rsp:MessageText>Your return was accepted.</t1rsp:MessageText>"
    "</t1rsp:EnglishMessage></t1rsp:Confirmation>";
// One processing error with code 00123; the refused case expects that code as the clue in the
// summary and in the stored "code=184, clue=00123".
const char* const kRefused =
    "<t1rsp:ProcessingError><t1rsp:EnglishMessage><t1rsp:MessageText>Return has errors</t1rsp:MessageText>"
    "</t1rsp:EnglishMessage><t1rsp:ErrorCodeDescription><t1rsp:ErrorCode>00123</t1rsp:ErrorCode><t1rsp:EnglishMessage>"
    "<t1rsp:MessageText>Line 30000 is wrong</t1rsp:MessageText></t1rsp:EnglishMessage></t1rsp:ErrorCodeDescription>"
    "</t1rsp:ProcessingError>";

// Runs each filing test against the scripted result windows above, installed in place of whatever
// the program had.
class FileReturnCommandTest : public FilingCommandTest {
public:
    void SetUp() override {
        // The base set-up runs first so the application exists before the result-window hook is
        // swapped.
        FilingCommandTest::SetUp();
        m_previousZedev = SetZedevResultDialogs(&zedev);
    }
    void TearDown() override {
        // Restored before the base tear-down, so the hook never outlives the zedev member it
        // points at.
        SetZedevResultDialogs(m_previousZedev);
        FilingCommandTest::TearDown();
    }
    // The reply is scripted before Start so the first connection gets it, then the configured
    // server is pointed at the local port so the command posts there.
    void Serve(TestTlsServer& server, const Reply& reply) {
        server.Script(reply);
        ASSERT_TRUE(server.Start());
        app.m_config.EOLSERVER = CString(server.LocalhostPort());
    }
    // Dispatch's result only says the command was handled: the refusal tests still assert true
    // while nothing is filed.
    bool File() { return app.Commands().Dispatch(ID_NETFILE_TAX_RETURN); }

    ScriptedZedevDialogs zedev;

private:
    IZedevResultDialogs* m_previousZedev = nullptr;
};

TEST_F(FileReturnCommandTest, TheCommandNeedsAT1) {
    // With no fileable return open the command is disabled; it becomes enabled once one exists.
    EXPECT_FALSE(app.Commands().Update(ID_NETFILE_TAX_RETURN).enabled);
    FileableReturn();
    EXPECT_TRUE(app.Commands().Update(ID_NETFILE_TAX_RETURN).enabled);
}

TEST_F(FileReturnCommandTest, AnAcceptedReturnIsStoredSavedAndRecorded) {
    FileableReturn();
    TestTlsServer server;
    // Result code 182 with a CvIndicator is the accepted path.
    Serve(server, Reply::WithLength(200, ZedevReply("182", kAccepted, "2139")));
    // IDYES answers the several-years question, which is why MultiYearFiling is set afterwards.
    prompt.AnswerButton(IDYES);  // several years
    // Cleared so the last frame call checked below belongs to this filing only.
    frame.calls.clear();
    ASSERT_TRUE(File());
    // Any error sheet means a check refused the return; its caption and markup are reported to
    // explain the failure.
    for (const auto& sheet : dialogs.sheets) ADD_FAILURE() << sheet.caption.ToUtf8() << ": " << sheet.pages[0].markup.ToUtf8();

    ASSERT_EQ(zedev.runs, 1);
    EXPECT_EQ(zedev.caption, CString("This ZEdev is for [Mary Ann Lee] only. Coupled return needs efile twice."));
    EXPECT_EQ(zedev.summary, Ret().GetSummaryText());
    // 60067 is the several-years question, and it must be the first prompt shown.
    EXPECT_EQ(prompt.GetShownIds().front(), 60067u);
    EXPECT_EQ(reportModes, std::vector<BYTE>{1}) << "the preparer's EFILER settings are checked";
    // The posted return is the person's, with the preparer's keys around it.
    ASSERT_EQ(server.Requests().size(), 1u);
    // The request body must hold the T1 return, the fixture's identifier, and the preparer's
    // efiler id and document control number around it.
    const std::string body = server.Requests()[0].body;
    EXPECT_NE(body.find("<t1:T1Return"), std::string::npos);
    EXPECT_NE(body.find("130692544"), std::string::npos);
    EXPECT_NE(body.find("<ews:EfilerId>X1234</ews:EfilerId>"), std::string::npos);
    EXPECT_NE(body.find("<ews:DocumentControlNumber>A1B2C</ews:DocumentControlNumber>"), std::string::npos);

    ASSERT_EQ(zedev.outcomes.size(), 1u);
    const CZedevResultOKDlg& outcome = zedev.outcomes[0];
    // Find returning 0 means the summary begins with this sentence; the number in it is the
    // reply's transmission number.
    EXPECT_EQ(outcome.GetSummary().Find("Zedev is submitted successfully. Result code is [182]. The confirmation number is [T7K9Q2]."), 0)
        << outcome.GetSummary().ToUtf8();
    // The reply's message text, a blank line, then string 60040.
    EXPECT_EQ(outcome.GetMessage(), "Your return was accepted.\n\n" + LoadString(60040));
    // Accepted returns link to efilelog.txt; the refused case links to efileresult.txt instead.
    EXPECT_EQ(outcome.GetLinkPath(), root.Path("run/efilelog.txt"));
    EXPECT_STREQ(outcome.GetCopyButtonText(), "Copy Confirmation Code to Clipboard");

    EXPECT_EQ(Status(), 1);
    EXPECT_EQ(Confirmation(), CString("T7K9Q2"));
    EXPECT_TRUE(T1().GetFlag(T1F::MultiYearFiling));
    // An accepted filing ends with the document saved, so it is not modified and the file on disk
    // differs from the snapshot.
    EXPECT_FALSE(doc.IsModified()) << "the accepted return is saved";
    EXPECT_FALSE(SavedFileUnchanged());
    EXPECT_EQ(Events(CBasicEvent::kReturnSent), 1);
    EXPECT_EQ(Events(CBasicEvent::kReturnAccepted), 1);
    // The XML file written for sending is removed once the command ends.
    EXPECT_FALSE(Exists(XmlPath())) << "the return XML lives only while the command runs";
    EXPECT_NE(ReadWhole(root.Path("run/efilelog.txt")).find("T7K9Q2"), std::string::npos);
    EXPECT_EQ(frame.calls.back(), "RefreshAllPages");

    // The saved file holds the confirmation.
    CTabWndDoc reopened(app);
    ASSERT_TRUE(reopened.OnOpenDocument(m_path));
    const CTaxData_Form* t1 = reopened.GetReturn().Current().GetForm(kFormT1);
    EXPECT_EQ(dynamic_cast<const CFieldForm*>(t1)->GetText(T1F::FilingText), CString("T7K9Q2"));
}

TEST_F(FileReturnCommandTest, ARefusedReturnShowsTheErrorsAndIsNotSaved) {
    FileableReturn();
    TestTlsServer server;
    Serve(server, Reply::WithLength(200, ZedevReply("184", kRefused)));
    // IDNO leaves MultiYearFiling off, as checked below.
    prompt.AnswerButton(IDNO);
    ASSERT_TRUE(File());
    ASSERT_EQ(zedev.outcomes.size(), 1u);
    const CZedevResultOKDlg& outcome = zedev.outcomes[0];
    // The control number shown is the efiler id and the control number joined: X1234 + A1B2C gives
    // X1234A1B2C.
    EXPECT_EQ(outcome.GetSummary().Find("Zedev submission for [Mary Ann Lee] failed. Document Control Number is "
                                        "[X1234A1B2C].\nZEdev result code is [184], Error clue codes are [00123]. "),
              0)
        << outcome.GetSummary().ToUtf8();
    // Each error is listed with CRLF breaks between code, heading and text.
    EXPECT_NE(outcome.GetMessage().Find("Error code: (00123)\r\nError Message:\r\nLine 30000 is wrong"), -1);
    EXPECT_EQ(outcome.GetLinkPath(), root.Path("run/efileresult.txt"));
    EXPECT_STREQ(outcome.GetCopyButtonText(), "Copy Confirmation Code to Clipboard");
    // A refusal leaves status -1 and stores the result and clue codes in place of a confirmation,
    // without saving.
    EXPECT_EQ(Status(), -1);
    EXPECT_EQ(Confirmation(), CString("code=184, clue=00123"));
    EXPECT_FALSE(T1().GetFlag(T1F::MultiYearFiling));
    EXPECT_TRUE(SavedFileUnchanged());
    EXPECT_EQ(Events(CBasicEvent::kReturnSent), 1);
    EXPECT_EQ(Events(CBasicEvent::kReturnAccepted), 0);
    EXPECT_FALSE(Exists(XmlPath()));
}

// The T183's representation, Express NOA and contact answers, as the
// preferences start them and the preparer types them, reach the request's
// header.
TEST_F(FileReturnCommandTest, TheT183AnswersReachTheRequest) {
    // One way the T183 is left or typed, with the header elements that must and must not appear.
    struct Case {
        const char* name;
        std::function<void(CFieldForm&)> type;
        std::vector<std::string> expected;
        std::vector<std::string> absent;  // elements left out of the header
        int defaultContact = 0;  // the preferences' choice: 0 tax preparer, 1 client
    };
    const Case cases[] = {
        {"as a new return leaves them", [](CFieldForm&) {},
         {"<ews:ExpressNoticeOfAssessment>0</ews:ExpressNoticeOfAssessment>",
          "<ews:PreAssessmentContactCode>2</ews:PreAssessmentContactCode>",
          "<ews:PostAssessmentContactCode>2</ews:PostAssessmentContactCode>"},
         {"<ews:PreparerRepresents>", "<ews:PreparerRepresentsExpiryDate>"}},
        {"typed",
         [](CFieldForm& t183) {
             // Contact1 "1" is expected as pre-assessment code 3 and Contact2 "0" as
             // post-assessment code 2, the same codes defaultContact 1 and 0 give when nothing is
             // typed.
             t183.SetInt(T183F::PreparerRepresents, 1);
             t183.SetDate(T183F::FilerExpiry, COleDateTime(2021, 4, 30, 0, 0, 0));
             t183.SetInt(T183F::ExpressNOA, 1);
             t183.SetText(T183F::Contact1, "1");
             t183.SetText(T183F::Contact2, "0");
         },
         {"<ews:PreparerRepresents>1</ews:PreparerRepresents>",
          "<ews:PreparerRepresentsExpiryDate>2021-04-30</ews:PreparerRepresentsExpiryDate>",
          "<ews:ExpressNoticeOfAssessment>1</ews:ExpressNoticeOfAssessment>",
          "<ews:PreAssessmentContactCode>3</ews:PreAssessmentContactCode>",
          "<ews:PostAssessmentContactCode>2</ews:PostAssessmentContactCode>"},
         {}},
        {"the preferences say the CRA contacts the client", [](CFieldForm&) {},
         {"<ews:PreAssessmentContactCode>3</ews:PreAssessmentContactCode>",
          "<ews:PostAssessmentContactCode>3</ews:PostAssessmentContactCode>"},
         {},
         1},
        {"represented without an expiry date",
         [](CFieldForm& t183) {
             // A default-constructed date counts as no expiry: the represents element is sent and
             // the expiry element is left out.
             t183.SetInt(T183F::PreparerRepresents, 1);
             t183.SetDate(T183F::FilerExpiry, COleDateTime());
         },
         {"<ews:PreparerRepresents>1</ews:PreparerRepresents>"},
         {"<ews:PreparerRepresentsExpiryDate>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before FileableReturn so the new return's T183 starts from this preference.
        app.m_settings.DefContact = c.defaultContact;
        FileableReturn();
        auto* t183 = dynamic_cast<CFieldForm*>(Ret().Current().GetForm(kFormT183, false));
        ASSERT_NE(t183, nullptr);
        c.type(*t183);
        // Recalculate so the typed answers are in the return before it is filed.
        Ret().Recalculate(0, nullptr);
        TestTlsServer server;
        // A refused reply is enough since only the request is checked, and a refusal leaves the
        // file unsaved for the close below.
        Serve(server, Reply::WithLength(200, ZedevReply("184", kRefused)));
        // A fresh prompt handler per case, in scope only for this iteration, so scripted answers
        // do not carry over.
        ScriptedPromptHandler answers;
        ScopedPromptHandler scope(answers);
        answers.AnswerButton(IDYES);
        ASSERT_TRUE(File());
        ASSERT_EQ(server.Requests().size(), 1u);
        const std::string body = server.Requests()[0].body;
        for (const std::string& element : c.expected) EXPECT_NE(body.find(element), std::string::npos) << element;
        for (const std::string& element : c.absent) EXPECT_EQ(body.find(element), std::string::npos) << element;
        answers.AnswerButton(IDNO);  // "save changes?"
        // Closing lets the next case's FileableReturn start from a new return.
        app.CloseReturn();
    }
}

TEST_F(FileReturnCommandTest, NoReplyGivesAClearMessageAndAFailedOutcome) {
    FileableReturn();
    struct Case {
        const char* name;
        bool serve;
        int code;
    };
    // No listener on localhost:1 should give code -1; a server that closes before replying should
    // give -10.
    for (const Case c : {Case{"nobody listens", false, -1}, Case{"closed before a reply", true, -10}}) {
        SCOPED_TRACE(c.name);
        TestTlsServer server;
        if (c.serve) Serve(server, Reply::CloseBeforeReply());
        else app.m_config.EOLSERVER = "localhost:1";
        ScriptedPromptHandler answers;
        ScopedPromptHandler scope(answers);
        answers.AnswerButton(IDYES);
        // zedev is shared by all iterations, so earlier outcomes are cleared first.
        zedev.outcomes.clear();
        ASSERT_TRUE(File());
        const auto shown = answers.GetShown();
        ASSERT_FALSE(shown.empty());
        // Both failures end in message 60010 with its own caption and no outcome window.
        EXPECT_EQ(shown.back().id, 60010u);
        // The transport's one text names what failed.
        const std::string text = shown.back().text.ToUtf8();
        const std::string opening = c.code == -1 ? "Msg: Cannot connect to the CRA server (" : "Msg: The CRA web service did not answer (";
        const std::string ending = "make sure Pennywhistle is permitted by the firewall to use the Internet.; Code: " +
                                   std::to_string(c.code) + ".";
        // rfind from position 0 returning 0 is a starts-with test.
        EXPECT_EQ(text.rfind(opening, 0), 0u) << text;
        EXPECT_TRUE(text.ends_with(ending)) << text;
        EXPECT_EQ(shown.back().caption, CString("Zedev Web Service Result"));
        EXPECT_TRUE(zedev.outcomes.empty());
        EXPECT_EQ(Status(), -1);
        EXPECT_EQ(Confirmation(), CString(""));
        EXPECT_TRUE(SavedFileUnchanged());
        EXPECT_EQ(Events(CBasicEvent::kReturnAccepted), 0);
        // A failed transport counts as not sent: no sent event, at least one not-sent event,
        // status -1 and an empty confirmation.
        EXPECT_EQ(Events(CBasicEvent::kReturnSent), 0) << "nothing was sent";
        EXPECT_GE(Events(CBasicEvent::kReturnNotSent), 1);
        EXPECT_FALSE(Exists(XmlPath()));
    }
}

TEST_F(FileReturnCommandTest, RefusalsBeforeTheTransmissionWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(FileReturnCommandTest&)> arrange;
        UINT message;      // 0: none
        const char* sheet;  // caption of the error sheet, or null
        int button = IDYES; // the answer to the several-years question
        bool pressSend = true;
    };
    const Case cases[] = {
        {"SIN beginning with 0", [](FileReturnCommandTest& t) { t.T1().SetText(T1F::SIN, "012345674"); }, 54199, nullptr},
        {"more than three T2209", [](FileReturnCommandTest& t) {
             // Four T2209 forms, one more than the three allowed.
             for (int i = 0; i < 4; ++i) t.Ret().Current().InsertForm(kFormT2209, t.Ret().Current().NewId(), true, 0, false);
         }, 54176, nullptr},
        {"amended return of a bankrupt", [](FileReturnCommandTest& t) {
             t.T1().SetFlag(T1F::Amended, true);
             t.T1().SetFlag(T1F::PostBankrupt, true);
         }, 54169, nullptr},
        {"bankruptcy return to be filed on paper", [](FileReturnCommandTest& t) {
             // Together with ZedevBankruptBlock this return must go on paper; Recalculate lets the
             // check see the date.
             t.T1().SetDate(T1F::BankruptcyDate, COleDateTime(2019, 6, 30, 0, 0, 0));
             t.T1().SetFlag(T1F::ZedevBankruptBlock, true);
             t.Ret().Recalculate(0, nullptr);
         }, 62853, nullptr},
        {"deposit account of 13 digits", [](FileReturnCommandTest& t) {
             // Asked with true so the deposit form is there to fill.
             auto* dd = dynamic_cast<CFieldForm*>(t.Ret().Current().GetForm(kFormT1DD, true));
             dd->SetText(T1DDF::Account, "1234567890123");
             t.Ret().Recalculate(0, nullptr);
         }, 61447, nullptr},
        {"validation errors", [](FileReturnCommandTest& t) { t.reportErrors = 2; }, 0, "Error(s) Found in Tax Return Validation"},
        {"schema refuses the file", [](FileReturnCommandTest& t) { t.T1().SetText(T1F::PostalCode, "not a code"); }, 0,
         "Please correct these error(s) in tax return"},
        {"Cancel on the several-years question", [](FileReturnCommandTest&) {}, 60067, nullptr, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileableReturn();
        // Reset each time because the validation case sets it to 2 and the fixture persists across
        // cases.
        reportErrors = 0;
        c.arrange(*this);
        TestTlsServer server;
        // A server is started even here, so a connection count of zero proves nothing was sent.
        Serve(server, Reply::WithLength(200, ZedevReply("182", kAccepted)));
        ScriptedPromptHandler answers;
        ScopedPromptHandler scope(answers);
        // Only the Cancel case answers the several-years question with something other than IDYES.
        answers.AnswerButton(c.button);
        dialogs.sheets.clear();
        zedev.runs = 0;
        // Events accumulate across cases, so each case compares against the count before it.
        const int sentBefore = Events(CBasicEvent::kReturnSent);
        ASSERT_TRUE(File());
        const auto ids = answers.GetShownIds();
        // A message of 0 means the case expects no particular prompt, only a sheet.
        if (c.message) {
            ASSERT_FALSE(ids.empty());
            EXPECT_EQ(ids.back(), c.message);
        }
        if (c.sheet) {
            ASSERT_EQ(dialogs.sheets.size(), 1u);
            EXPECT_EQ(dialogs.sheets[0].caption, CString(c.sheet));
        } else {
            EXPECT_TRUE(dialogs.sheets.empty());
        }
        EXPECT_EQ(zedev.runs, 0);
        EXPECT_EQ(server.ConnectionCount(), 0);
        EXPECT_FALSE(Exists(XmlPath()));
        EXPECT_EQ(Events(CBasicEvent::kReturnSent), sentBefore);
        // Status 0 shows the return's filing fields were not touched.
        EXPECT_EQ(Status(), 0);
        answers.AnswerButton(IDNO);  // "save changes?"
        app.CloseReturn();
    }
}

TEST_F(FileReturnCommandTest, TheSchemaSheetNumbersEachError) {
    FileableReturn();
    T1().SetText(T1F::PostalCode, "not a code");
    ASSERT_TRUE(File());
    ASSERT_EQ(dialogs.sheets.size(), 1u);
    ASSERT_EQ(dialogs.sheets[0].pages.size(), 1u);
    // The page title is the taxpayer's name and the markup numbers each schema error.
    const ValidationErrorPage& page = dialogs.sheets[0].pages[0];
    EXPECT_EQ(page.title, CString("Mary Ann Lee"));
    EXPECT_EQ(page.markup.Find("<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE><h2 color=\"000000\">Please fix these "
                               "errors :</h2><br><br><h1 color=\"000000\">1) "),
              0)
        << page.markup.ToUtf8();

    // A schema that cannot be read still shows the sheet, with its heading alone.
    EXPECT_EQ(CTabWndDoc::SchemaErrorMarkup({}),
              CString("<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE><h2 color=\"000000\">Please fix these errors "
                      ":</h2><br><br></body>"));
    // Each error is escaped and numbered: "a<b & c" becomes "1) a&lt;b &amp; c" and "second"
    // becomes "2) second".
    EXPECT_EQ(CTabWndDoc::SchemaErrorMarkup({"a<b & c", "second"}),
              CString("<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE><h2 color=\"000000\">Please fix these errors "
                      ":</h2><br><br><h1 color=\"000000\">1) a&lt;b &amp; c</h1><br><br><h1 color=\"000000\">2) "
                      "second</h1><br><br></body>"));
}

TEST_F(FileReturnCommandTest, AnAmendedReturnSkipsTheYearsQuestionAndShowsItsNotice) {
    FileableReturn();
    T1().SetFlag(T1F::Amended, true);
    TestTlsServer server;
    Serve(server, Reply::WithLength(200, ZedevReply("182", kAccepted)));
    zedev.press = false;  // closed without sending
    ASSERT_TRUE(File());
    const auto ids = prompt.GetShownIds();
    // An amended return never asks 60067 and shows 61543 exactly once.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 60067u), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 61543u), 1);
    EXPECT_EQ(zedev.runs, 1);
    EXPECT_EQ(server.ConnectionCount(), 0);
    // Leaving the window unsent still marks status -1 with an empty confirmation, while the file
    // stays as saved.
    EXPECT_EQ(Status(), -1);
    EXPECT_EQ(Confirmation(), CString(""));
    EXPECT_TRUE(SavedFileUnchanged());
}

TEST_F(FileReturnCommandTest, TheTestIdCountsOnlyInTestMode) {
    FileableReturn();
    // The same padded id is sent in both modes; only test mode may put it in the request.
    for (bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        app.m_config.MODEDEBUG = testMode;
        TestTlsServer server;
        Serve(server, Reply::WithLength(200, ZedevReply("184", kRefused)));
        zedev.testId = "  7 ";
        ScriptedPromptHandler answers;
        ScopedPromptHandler scope(answers);
        answers.AnswerButton(IDYES);
        ASSERT_TRUE(File());
        ASSERT_EQ(server.Requests().size(), 1u);
        const std::string body = server.Requests()[0].body;
        // The id appears trimmed to "7" as both TestId and TestCaseId only when MODEDEBUG is on.
        EXPECT_EQ(body.find("<ews:TestId>7</ews:TestId>") != std::string::npos, testMode) << body;
        EXPECT_EQ(body.find("<ews:TestCaseId>7</ews:TestCaseId>") != std::string::npos, testMode);
    }
}

}  // namespace

namespace {

TEST_F(FileReturnCommandTest, AFilingDocumentThatCannotBeWrittenIsNamedAndNothingIsSent) {
    struct Case {
        const char* name;
        std::function<void(FileReturnCommandTest&)> fault;
        const char* reason;  // in the message: the system's word for it
    };
    // Each of the first four fails one step of writing the XML once; the last puts a folder where
    // the file must go.
    const Case cases[] = {
        {"open refused", [](FileReturnCommandTest&) { InjectAtomicFileFault(AtomicFileStep::Open, 1); }, "failed"},
        {"disk full on write", [](FileReturnCommandTest&) { InjectAtomicFileFault(AtomicFileStep::Write, 1); }, "failed"},
        {"sync refused", [](FileReturnCommandTest&) { InjectAtomicFileFault(AtomicFileStep::Sync, 1); }, "failed"},
        {"rename refused", [](FileReturnCommandTest&) { InjectAtomicFileFault(AtomicFileStep::Rename, 1); }, "failed"},
        {"a folder in the way", [](FileReturnCommandTest& t) { ASSERT_TRUE(MakeDirectoryPath(t.XmlPath().c_str())); },
         "directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileableReturn();
        TestTlsServer server;
        Serve(server, Reply::WithLength(200, ZedevReply("182", kAccepted)));
        ScriptedPromptHandler answers;
        ScopedPromptHandler scope(answers);
        answers.AnswerButton(IDYES);
        // Cleared before injecting so a leftover fault cannot fire early, and again after so the
        // close and later cases write normally.
        ClearAtomicFileFaults();
        c.fault(*this);
        ASSERT_TRUE(File());
        ClearAtomicFileFaults();
        const auto shown = answers.GetShown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().id, IDS_FILE_NOT_WRITTEN);
        // The message must name the XML path and carry the system's reason.
        EXPECT_NE(shown.back().text.Find(XmlPath().c_str()), -1) << "the message names the file";
        EXPECT_NE(shown.back().text.Find(c.reason), -1) << "and says why";
        EXPECT_EQ(server.ConnectionCount(), 0) << "nothing is sent";
        EXPECT_EQ(Status(), 0);
        EXPECT_TRUE(SavedFileUnchanged());
        // Removes what the case left at the XML path, such as the folder, so the next case can
        // write there.
        std::filesystem::remove_all(NativePath(XmlPath().c_str()));
        answers.AnswerButton(IDNO);  // "save changes?"
        app.CloseReturn();
    }
}

}  // namespace

namespace {

// The whole road as a preparer meets it, with the program's own checks: a
// return with a T4 that passes them is filed, and the attempt is recorded
// as what happened. The preparer sees it afterwards in the result window,
// in "Filing Status" and in the saved file.
TEST_F(FileReturnCommandTest, EachAttemptIsRecordedAsWhatHappened) {
    struct Case {
        const char* name;
        bool serve;
        std::string reply;
        int status;                  // the T1's filing status afterwards
        const char* filingText;      // the T1's confirmation or error
        const char* historyTop;      // the newest line of "Filing Status"
        bool sentLine;               // a "Return sent" line below it
        bool saved;                  // the file on disk holds the outcome
    };
    const Case cases[] = {
        {"accepted", true, ZedevReply("182", kAccepted), 1, "T7K9Q2", "Return accepted: Confirmation T7K9Q2", true, true},
        {"refused", true, ZedevReply("184", kRefused), -1, "code=184, clue=00123",
         "Return refused: code=184, clue=00123", true, false},
        {"no server", false, "", -1, "",
         "permitted by the firewall to use the Internet.; Code: -1.", false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileableReturn();
        // The program's own checks replace the fixture's scripted ones, so the T4 return must
        // really pass them.
        UseRealChecks();
        STRUCT_SLIP_ITEM* slip = Ret().InsertSlip(kSlipT4, Ret().Current().NewId());
        ASSERT_NE(slip, nullptr);
        auto* t4 = dynamic_cast<CFieldForm*>(slip->slip);
        ASSERT_NE(t4, nullptr);
        t4->SetText(1, "Acme Ltd");
        t4->SetAmount(14, 52000.00);
        t4->SetAmount(22, 9000.00);
        Ret().Recalculate(0, nullptr);
        // Saved and snapshotted so the file comparison below is against the return with its T4.
        ASSERT_TRUE(doc.DoFileSave());
        m_saved = ReadWhole(m_path);

        TestTlsServer server;
        if (c.serve) Serve(server, Reply::WithLength(200, c.reply));
        else app.m_config.EOLSERVER = "localhost:1";
        ScriptedPromptHandler answers;
        ScopedPromptHandler scope(answers);
        answers.AnswerButton(IDYES);
        zedev.outcomes.clear();
        zedev.runs = 0;
        dialogs.sheets.clear();
        ASSERT_TRUE(File());
        for (const auto& sheet : dialogs.sheets)
            ADD_FAILURE() << "the real checks refused: " << sheet.pages[0].markup.ToUtf8();
        // Every case, even with no server, must pass the checks and reach the result window.
        ASSERT_EQ(zedev.runs, 1) << "the return reached the result window";

        // The result window, or the message when nothing came back.
        if (c.serve) {
            ASSERT_EQ(zedev.outcomes.size(), 1u);
            // Accepted outcomes must say "submitted successfully" and refused ones "failed".
            EXPECT_NE(zedev.outcomes[0].GetSummary().Find(c.status == 1 ? "submitted successfully" : "failed"), -1)
                << zedev.outcomes[0].GetSummary().ToUtf8();
        } else {
            EXPECT_TRUE(zedev.outcomes.empty());
            ASSERT_FALSE(answers.GetShown().empty());
            EXPECT_EQ(answers.GetShown().back().id, 60010u);
        }
        // The return's own status.
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(Confirmation(), CString(c.filingText));
        // "Filing Status", newest first.
        const FilingStatusView view = FilingStatusOf("130692544");
        EXPECT_EQ(view.name, CString("Mary Ann Lee"));
        const std::string history = view.status.ToUtf8();
        // History is newest first, so the top line is everything before the first CRLF.
        const std::string newest = history.substr(0, history.find("\r\n"));
        const std::string top = c.historyTop;
        // The top line must be strictly longer than the expected text and end with it, so some
        // leading text comes before it.
        EXPECT_TRUE(newest.size() > top.size() && newest.compare(newest.size() - top.size(), top.size(), top) == 0)
            << history;
        // Only cases that reached a server record a "Return sent" line.
        EXPECT_EQ(history.find("Return sent") != std::string::npos, c.sentLine) << history;
        // The file on disk.
        EXPECT_EQ(SavedFileUnchanged(), !c.saved);
        CTaxDataYear2004 onDisk;
        ASSERT_EQ(LoadQuietly(m_path, onDisk), QuietLoad::Read);
        const auto* t1 = dynamic_cast<const CFieldForm*>(onDisk.Taxpayer().GetForm(kFormT1));
        // The disk shows status 1 and the confirmation only for the accepted case; otherwise
        // status 0 and empty text.
        EXPECT_EQ(t1->GetInt(T1F::FilingStatus), c.saved ? 1 : 0);
        EXPECT_EQ(t1->GetText(T1F::FilingText), CString(c.saved ? c.filingText : ""));
        answers.AnswerButton(IDNO);  // "save changes?"
        app.CloseReturn();
        // Each case's history stands alone.
        app.m_db.getDB()->execDML("delete from tb_history");
    }
}

}  // namespace
