// The online submissions of the Start menu, headless: the menu items'
// enablement, each command's road from the form to the request file, the
// dialog, the stand-in web service, the stored confirmation, the save and
// the removed file, and each way the road stops.

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "document/SubmissionCommands.h"
#include "document/SubmissionDialogs.h"
#include "document/ZedevResultDialogs.h"
#include "document/tests/DocumentTestSupport.h"
#include "platform/control/StringTable.h"
#include "platform/control/tests/support/TestTlsServer.h"
#include "platform/forms/FederalForms.h"

namespace {

// What one stand-in web-service call received.
struct ServiceCall {
    bool t1013 = false;  // T1013 (true) or PAD (false); T1135 calls set t1135
    bool t1135 = false;
    TemplateKeyMap keys;
    std::string path;
    bool fileExisted = false;
    std::string fileContent;
};

// The submission windows answered from a script, the outcome windows
// recorded; every other dialog as the document tests script it.
class SubmissionDialogsDouble : public ScriptedDialogs, public IZedevResultDialogs {
public:
    // The terms page: finished with this choice, or closed (-2).
    int termsChoice = CTermConditionPpg::kAgree;
    std::vector<CTermConditionPpg> termsShown;
    // Submit (true) or Cancel in the submission dialogs.
    bool pressSubmit = true;
    std::string testCase;  // typed into the T1135 dialog
    std::vector<std::string> submitDialogs;  // "T1013", "PAD", "T1135"
    CString requestLine;
    CT183PADSubmitDlg* padShown = nullptr;
    struct PadTexts {
        CString name, sin, date, amount, account;
        bool submitEnabled;
    } pad{};
    std::vector<CZedevResultOKDlg> outcomes;
    std::vector<CT1013ResultDetailDlg> details;

    bool RunTermsPage(CTermConditionPpg& page) override {
        page.OnInitDialog();
        termsShown.push_back(page);
        if (termsChoice == -2) return false;
        page.m_choice = termsChoice;
        return page.OnWizardFinish();
    }
    void RunT1013Submit(CT1013SubmitResultDlg& dlg) override {
        submitDialogs.push_back("T1013");
        requestLine = dlg.m_requestLine;
        if (pressSubmit) dlg.OnSubmit();
    }
    void RunT183PadSubmit(CT183PADSubmitDlg& dlg) override {
        submitDialogs.push_back("PAD");
        dlg.OnInitDialog();
        pad = {dlg.m_name, dlg.m_sin, dlg.m_debitDate, dlg.m_debitAmount, dlg.m_debitAccount, dlg.m_submitEnabled};
        if (pressSubmit && dlg.m_submitEnabled) dlg.OnSubmit();
    }
    void RunT1135Submit(CT1135SubmitResultDlg& dlg) override {
        submitDialogs.push_back("T1135");
        dlg.OnInitDialog();
        requestLine = dlg.m_requestLine;
        dlg.m_testCase = testCase.c_str();
        if (pressSubmit) dlg.OnSubmit();
    }
    void ShowT1013ResultDetail(CT1013ResultDetailDlg& dlg) override {
        dlg.OnInitDialog();
        details.push_back(dlg);
    }
    void RunZedevResultOK(CZedevResultOKDlg& dlg) override { outcomes.push_back(dlg); }
    void RunEFileResult(CEFileResultDlg&) override {}
    void RunZedevResultDetail(CZedevResultDetailDlg&) override {}
};

class SubmissionCommandsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        sub.wizard = dialogs.wizard;
        sub.wizardFinishes = true;
        SetDocumentDialogs(&sub);
        previousZedev = SetZedevResultDialogs(&sub);
        app.m_settings.BusinessZEdevID = "E1234";
        app.m_settings.BusinessZEdevPswd = "p&w<1";
        app.m_config.EFILEXML_TEMPLATE_PATH = PW_TEMPLATE_DIR;
        app.m_config.ZedevSoftwareCode = "ZZ5";
        SetSubmissionClients({[this](bool t1013, const TemplateKeyMap& keys, const char* path,
                                     WebServiceResultInfo& result) {
                                  Record(t1013, false, keys, path);
                                  result = reply;
                                  return replyCode;
                              },
                              [this](TemplateKeyMap& keys, const char* path, T1135ResultInfo& result) {
                                  Record(false, true, keys, path);
                                  result = t1135Reply;
                                  return replyCode;
                              }});
    }
    void TearDown() override {
        SetSubmissionClients({});
        SetZedevResultDialogs(previousZedev);
        DocumentTest::TearDown();
    }

    void Record(bool t1013, bool t1135, const TemplateKeyMap& keys, const char* path) {
        ServiceCall call;
        call.t1013 = t1013;
        call.t1135 = t1135;
        call.keys = keys;
        call.path = path;
        call.fileExisted = Exists(path);
        call.fileContent = ReadWhole(path);
        calls.push_back(call);
    }

    // A saved return of Pat Payer (and Sam Payer when coupled) with the
    // forms the submissions send, filled so that their checks pass.
    void OpenReturn(bool coupled = false) {
        if (coupled) UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
        sub.wizard = dialogs.wizard;
        NewReturn();
        for (bool spouse : {false, true}) {
            if (spouse && !Ret().IsCoupled()) break;
            Ret().SetSpouseCurrent(spouse);
            FillForms();
        }
        Ret().SetSpouseCurrent(false);
        SaveNew();
    }
    void FillForms() {
        auto& t1013 = dynamic_cast<CFieldForm&>(*Ret().Current().GetForm(117, true));
        t1013.SetText(6, "RP1234Z");
        t1013.SetInt(7, 2);
        t1013.SetFlag(8, true);
        auto& t183 = dynamic_cast<CFieldForm&>(*Ret().Current().GetForm(96, true));
        t183.SetAmount(T183F::PadAmount, 1234.5);
        t183.SetDate(T183F::PadDate, COleDateTime(2020, 4, 30, 0, 0, 0));
        t183.SetText(T183F::PadBranch, "00012");
        t183.SetText(T183F::PadInstitution, "003");
        t183.SetText(T183F::PadAccount, "4567890");
        t183.SetInt(28, 1);  // an amount of the preparer's own, not the balance owing
        auto& t1135 = dynamic_cast<CFieldForm&>(*Ret().Current().GetForm(101, true));
        t1135.SetInt(T1135F::Category, 1);
        t1135.SetText(T1135F::Country, "USA");
        t1135.SetAmount(T1135F::MaxCost, 150000);
        Ret().Recalculate(-1, nullptr);
    }
    CFieldForm& Form(int type) { return dynamic_cast<CFieldForm&>(*Ret().Current().GetForm(type)); }

    CString RunFile(const char* name) { return app.GetRunFolder() + "/" + name; }
    bool Enabled(UINT id) { return app.Commands().Update(id).enabled; }
    bool Run(UINT id) { return app.Commands().Dispatch(id); }
    std::vector<UINT> Shown() { return prompt.GetShownIds(); }
    static ::testing::AssertionResult Begins(const CString& text, const std::string& start) {
        if (text.ToUtf8().compare(0, start.size(), start) == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << '"' << text.ToUtf8() << "\" does not begin with \"" << start << '"';
    }

    SubmissionDialogsDouble sub;
    IZedevResultDialogs* previousZedev = nullptr;
    std::vector<ServiceCall> calls;
    WebServiceResultInfo reply;
    T1135ResultInfo t1135Reply;
    int replyCode = 0;
};

TEST_F(SubmissionCommandsTest, MenuItemsFollowTheCurrentPersonsForms) {
    // Before a return is open nothing can be submitted.
    for (UINT id : {ID_AUTHORIZE_REPRESENTATIVE, ID_SUBMIT_PAD_AGREEMENT, ID_SUBMIT_T1135}) EXPECT_FALSE(Enabled(id));
    UseWizard("Pat", "Payer", MARITAL_MARRIED, true);
    sub.wizard = dialogs.wizard;
    NewReturn();
    struct Case {
        const char* what;
        bool t1013;
        double debit;  // -1: no T183
        bool t1135;
        bool authorize, pad;
    };
    const Case cases[] = {
        {"nothing to send", false, 0, false, false, false},
        {"a T1013", true, 0, false, true, false},
        {"a debit below a cent", false, 0.005, false, false, false},
        {"a debit of 0.009", false, 0.009, false, false, true},
        {"a debit and a T1013", true, 500, false, true, true},
        {"no T183 at all", true, -1, false, true, false},
        {"a T1135", false, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The spouse holds the forms and is current; the taxpayer holds none.
        Ret().SetSpouseCurrent(true);
        CIndividualTaxData2004& p = Ret().Current();
        for (int type : {117, 96, 101})
            while (CTaxData_Form* f = p.GetForm(type)) p.RemoveForm(f, true);
        if (c.t1013) p.GetForm(117, true);
        if (c.debit >= 0) dynamic_cast<CFieldForm&>(*p.GetForm(96, true)).SetAmount(T183F::PadAmount, c.debit);
        if (c.t1135) p.GetForm(101, true);
        EXPECT_EQ(Enabled(ID_AUTHORIZE_REPRESENTATIVE), c.authorize);
        EXPECT_EQ(Enabled(ID_SUBMIT_PAD_AGREEMENT), c.pad);
        EXPECT_FALSE(Enabled(ID_SUBMIT_T1135));
        Ret().SetSpouseCurrent(false);
        if (c.authorize) EXPECT_FALSE(Enabled(ID_AUTHORIZE_REPRESENTATIVE)) << "the taxpayer has no T1013";
    }
}

TEST_F(SubmissionCommandsTest, DeclinedOrClosedTermsSendNothing) {
    OpenReturn();
    for (int choice : {int(CTermConditionPpg::kDecline), -2}) {
        SCOPED_TRACE(choice);
        sub.termsChoice = choice;
        sub.termsShown.clear();
        ASSERT_TRUE(Run(ID_AUTHORIZE_REPRESENTATIVE));
        ASSERT_EQ(sub.termsShown.size(), 1u);
        EXPECT_EQ(sub.termsShown[0].m_title.ToUtf8(), "Authorizing/Cancelling a Representaive for Pat Payer");
        EXPECT_EQ(sub.termsShown[0].m_termsPath, CString(PW_TEMPLATE_DIR) + "/termt1013.txt");
        EXPECT_NE(sub.termsShown[0].m_termsText.Find("T1013"), -1) << "the shipped terms are shown";
        EXPECT_FALSE(Exists(RunFile("Pat_Payer_2019_t1013.xml")));
        EXPECT_TRUE(sub.submitDialogs.empty());
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(SubmissionCommandsTest, AFormWithErrorsShowsThemAndGoesNoFurther) {
    OpenReturn();
    Form(117).SetText(6, "");
    Form(96).SetText(T183F::PadBranch, "12");
    Form(101).SetInt(T1135F::Category, 0);
    const std::pair<UINT, const char*> runs[] = {{ID_AUTHORIZE_REPRESENTATIVE, "Errors Found in T1013"},
                                                 {ID_SUBMIT_PAD_AGREEMENT,
                                                  "Errors Found in T183 Pre-Authorized Debit Agreement"},
                                                 {0, "Errors Found in T1135"}};
    for (const auto& [id, caption] : runs) {
        SCOPED_TRACE(caption);
        sub.sheets.clear();
        if (id)
            ASSERT_TRUE(Run(id));
        else
            doc.OnSubmitT1135();
        ASSERT_EQ(sub.sheets.size(), 1u);
        EXPECT_EQ(sub.sheets[0].caption.ToUtf8(), caption);
        EXPECT_EQ(sub.sheets[0].pages.at(0).title.ToUtf8(), "result for <Pat Payer>");
    }
    EXPECT_TRUE(sub.termsShown.empty());
    EXPECT_TRUE(sub.submitDialogs.empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Exists(app.GetRunFolder())) << "nothing was written";
}

TEST_F(SubmissionCommandsTest, AnAcceptedAuthorisationIsStoredOnTheCurrentPersonSavedAndItsFileRemoved) {
    OpenReturn(true);
    for (bool spouse : {false, true}) {
        SCOPED_TRACE(spouse);
        Ret().SetSpouseCurrent(spouse);
        const std::string name = spouse ? "Sam Payer" : "Pat Payer";
        const CString file = RunFile(spouse ? "Sam_Payer_2019_t1013.xml" : "Pat_Payer_2019_t1013.xml");
        calls.clear();
        sub.outcomes.clear();
        frame.calls.clear();
        reply = {};
        reply.receivedFormsCount = 1;
        reply.confirmationNumber = spouse ? "R-SPOUSE" : "R-TAXPAYER";
        reply.messageText = "Request received.";
        ASSERT_TRUE(Run(ID_AUTHORIZE_REPRESENTATIVE));

        EXPECT_EQ(sub.requestLine.ToUtf8(), "This request is for [" + name + "].");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(calls[0].t1013);
        EXPECT_EQ(calls[0].path, file.ToUtf8());
        EXPECT_TRUE(calls[0].fileExisted) << "the request document is in the run folder while it is sent";
        EXPECT_FALSE(calls[0].fileContent.empty());
        EXPECT_EQ(calls[0].keys, (TemplateKeyMap{{"efilerid", "E1234"}, {"password", "p&w<1"}, {"taxyear", "2019"}}));
        EXPECT_FALSE(Exists(file)) << "removed after the dialog";

        // Stored on the current person's own T1013 only.
        EXPECT_EQ(Form(117).GetInt(11), 1);
        EXPECT_EQ(Form(117).GetText(12), reply.confirmationNumber);
        Ret().SetSpouseCurrent(!spouse);
        if (!spouse) EXPECT_EQ(Form(117).GetInt(11), 0) << "the spouse's T1013 is untouched";
        Ret().SetSpouseCurrent(spouse);

        ASSERT_EQ(sub.outcomes.size(), 1u);
        const CZedevResultOKDlg& ok = sub.outcomes[0];
        EXPECT_EQ(ok.GetAccepted(), 1);
        const std::string summary =
            "T1013 is submitted successfully. The confirmation number is [" + reply.confirmationNumber.ToUtf8() + "].";
        EXPECT_EQ(ok.GetSummary().ToUtf8(), summary);
        EXPECT_EQ(ok.GetMessage().ToUtf8(), summary) << "without codes the details repeat the summary";
        EXPECT_EQ(ok.GetLinkUrl(), "file://" + RunFile("efilelog.txt"));
        const std::string log = ReadWhole(RunFile("efilelog.txt"));
        EXPECT_NE(log.find("Name: " + name), std::string::npos);
        EXPECT_NE(log.find("Confirmation: " + reply.confirmationNumber.ToUtf8()), std::string::npos);

        EXPECT_FALSE(doc.IsModified()) << "the accepted confirmation is saved";
        EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "RefreshAllPages"), frame.calls.end());
        EXPECT_EQ(frame.calls.front(), "UpdateCurrentFormData");
    }
    // The saved file holds both confirmations.
    ASSERT_TRUE(doc.OnOpenDocument(doc.GetPathName()));
    for (bool spouse : {false, true}) {
        Ret().SetSpouseCurrent(spouse);
        EXPECT_EQ(Form(117).GetText(12).ToUtf8(), spouse ? "R-SPOUSE" : "R-TAXPAYER");
    }
}

TEST_F(SubmissionCommandsTest, WhatTheT1013ServiceAnswersDecidesTheOutcome) {
    OpenReturn();
    struct Case {
        const char* what;
        int code;
        int count;
        const char* number;
        std::vector<CString> codes;
        int status;              // stored on the T1013 (0: nothing)
        const char* shownText;   // the outcome's details, the refusal's text, or the message box
        const char* storedError; // the refusal's codes kept on the T1013
    };
    const Case cases[] = {
        {"accepted with codes", 0, 1, "R-1", {"T100", "T200"}, 1, "T1013 web services return these codes: T100,T200", ""},
        {"a number for two forms", 0, 2, "R-2", {"T804"}, -1, "T1013 submission failed. The error codes are [T804].",
         "T804"},
        {"refused", 0, 0, "", {"T802", "T815"}, -1, "T1013 submission failed. The error codes are [T802,T815].",
         "T802,T815"},
        {"no connection", -1, 0, "", {}, 0, "T1013 form submission failed. The error code is -1.", ""},
        {"unreadable reply", -100, 0, "", {}, 0, "T1013 form submission failed. The error code is -100.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form(117).SetInt(11, 0);
        SaveNew();
        sub.outcomes.clear();
        sub.details.clear();
        ScriptedPromptHandler casePrompt;
        ScopedPromptHandler scope(casePrompt);
        replyCode = c.code;
        reply = {};
        reply.receivedFormsCount = c.count;
        reply.confirmationNumber = c.number;
        reply.responseCodes = c.codes;
        ASSERT_TRUE(Run(ID_AUTHORIZE_REPRESENTATIVE));
        EXPECT_EQ(Form(117).GetInt(11), c.status);
        EXPECT_EQ(doc.IsModified(), c.status == -1) << "only an accepted submission is saved";
        if (c.status == 1) {
            ASSERT_EQ(sub.outcomes.size(), 1u);
            EXPECT_EQ(sub.outcomes[0].GetMessage().ToUtf8(), c.shownText);
        } else if (c.status == -1) {
            EXPECT_TRUE(sub.outcomes.empty());
            ASSERT_EQ(sub.details.size(), 1u);
            EXPECT_EQ(sub.details[0].m_message.ToUtf8(), c.shownText);
            EXPECT_EQ(sub.details[0].m_linkAddress, "https://" + app.m_config.PennywhistleWebServer +
                                                         "/faq/representative-authorisation.html");
            EXPECT_EQ(Form(117).GetText(13).ToUtf8(), c.storedError);
        } else {
            const auto shown = casePrompt.GetShown();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].id, IDS_SUBMISSION_CALL_FAILED);
            EXPECT_EQ(shown[0].text.ToUtf8(), c.shownText);
            EXPECT_EQ(shown[0].caption.ToUtf8(), "T1013 Web Service Result");
            EXPECT_TRUE(shown[0].style & MB_ICONSTOP);
        }
        EXPECT_FALSE(Exists(RunFile("Pat_Payer_2019_t1013.xml")));
    }
}

TEST_F(SubmissionCommandsTest, EachCommandStopsBeforeTheDialogWhenItsFileCannotBeMade) {
    OpenReturn();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> run;
        std::vector<UINT> messages;
        std::string text;  // of the last message
        const char* leftFile;  // the request file that stays, or null
    };
    auto authorize = [this] { Run(ID_AUTHORIZE_REPRESENTATIVE); };
    auto pad = [this] { Run(ID_SUBMIT_PAD_AGREEMENT); };
    auto t1135 = [this] { doc.OnSubmitT1135(); };
    auto blockRunFolder = [this] { WriteWhole(app.GetRunFolder(), "not a folder"); };
    auto noTemplates = [this] { app.m_config.EFILEXML_TEMPLATE_PATH = root.Path("no-templates"); };
    auto refuseOpen = [] { InjectAtomicFileFault(AtomicFileStep::Open, 1); };
    const std::string cannotCreate =
        "Pennywhistle cannot create the NETFILE (.tax file). Please email support@pennywhistle.ca for help.";
    const Case cases[] = {
        {"T1013, run folder", blockRunFolder, authorize, {IDS_RUN_FOLDER_INVALID},
         "Netfile/ZEdev data folder is invalid. Please correct it by menu \"File | Preference\".", nullptr},
        {"PAD, run folder", blockRunFolder, pad, {IDS_RUN_FOLDER_INVALID}, "", nullptr},
        {"T1135, run folder", blockRunFolder, t1135, {IDS_RUN_FOLDER_INVALID}, "", nullptr},
        {"T1013, file refused", refuseOpen, authorize, {IDS_REQUEST_FILE_NOT_CREATED}, cannotCreate, nullptr},
        {"PAD, file refused", refuseOpen, pad, {IDS_REQUEST_FILE_NOT_CREATED}, cannotCreate, nullptr},
        {"T1135, file refused", refuseOpen, t1135, {IDS_REQUEST_FILE_NOT_CREATED}, cannotCreate, nullptr},
        {"T1013, template missing", noTemplates, authorize, {IDS_REQUEST_CREATION_FAILED},
         "T1013 message creation failed, error code=[-1].", "Pat_Payer_2019_t1013.xml"},
        {"T1135, template missing", noTemplates, t1135, {IDS_T1135_CREATION_FAILED},
         "T1135 message creation failed, error code = [-1].", "Pat_Payer_2019_t1135.xml"},
        {"T1013 without online access",
         [this] { Form(117).SetFlag(8, false); }, authorize, {IDS_T1013_NOT_ONLINE},
         "Non-online access authorization of T1013 can NOT be filed online. Please use paper form option.",
         "Pat_Payer_2019_t1013.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPromptHandler casePrompt;
        ScopedPromptHandler scope(casePrompt);
        sub.submitDialogs.clear();
        app.m_config.EFILEXML_TEMPLATE_PATH = PW_TEMPLATE_DIR;
        Form(117).SetFlag(8, true);
        std::remove(app.GetRunFolder().ToUtf8().c_str());
        ClearAtomicFileFaults();
        c.arrange();
        c.run();
        ClearAtomicFileFaults();
        EXPECT_EQ(casePrompt.GetShownIds(), c.messages);
        if (!c.text.empty() && !casePrompt.GetShown().empty())
            EXPECT_EQ(casePrompt.GetShown().back().text.ToUtf8(), c.text);
        EXPECT_TRUE(sub.submitDialogs.empty());
        EXPECT_TRUE(calls.empty());
        if (c.leftFile) {
            EXPECT_TRUE(Exists(RunFile(c.leftFile))) << "a stopped document stays for the next run to replace";
            std::remove(RunFile(c.leftFile).ToUtf8().c_str());
        }
        EXPECT_EQ(Form(101).GetInt(11), 0) << "nothing is stored when nothing was sent";
    }
}

TEST_F(SubmissionCommandsTest, ThePadAgreementShowsTheDebitSendsItsKeysAndKeepsTheConfirmation) {
    OpenReturn(true);
    Ret().SetSpouseCurrent(true);
    reply = {};
    reply.confirmationNumber = "PAD-77";
    reply.messageText = "Agreement received.";
    ASSERT_TRUE(Run(ID_SUBMIT_PAD_AGREEMENT));
    ASSERT_EQ(sub.submitDialogs, std::vector<std::string>{"PAD"});
    EXPECT_EQ(sub.pad.name.ToUtf8(), "Sam Payer");
    EXPECT_EQ(sub.pad.sin.ToUtf8(), "527000210");
    EXPECT_EQ(sub.pad.date.ToUtf8(), "2020-04-30 (yyyy-mm-dd)");
    EXPECT_EQ(sub.pad.amount.ToUtf8(), "1234.50");
    EXPECT_EQ(sub.pad.account.ToUtf8(), "00012-003-4567890");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].t1013);
    EXPECT_EQ(calls[0].path, RunFile("Sam_Payer_2019_t183pad.xml").ToUtf8());
    EXPECT_TRUE(calls[0].fileExisted);
    EXPECT_EQ(calls[0].keys, (TemplateKeyMap{{"efilerid", "E1234"},
                                             {"password", "p&w<1"},
                                             {"softwarecode", "ZZ5P"},
                                             {"revdate", "2020-04-03"},
                                             {"sin", "527000210"}}));
    ASSERT_EQ(sub.outcomes.size(), 1u);
    EXPECT_EQ(sub.outcomes[0].GetAccepted(), 1);
    EXPECT_TRUE(Begins(sub.outcomes[0].GetSummary(),
                       "Pre-Authorized Debit Agreement is submitted successfully. The confirmation number is "
                       "[PAD-77]. Time: 20"));
    EXPECT_EQ(sub.outcomes[0].GetMessage().ToUtf8(), "Agreement received.") << "no codes: the message alone";
    EXPECT_EQ(sub.outcomes[0].GetLinkUrl(), "file://" + RunFile("zedev2result.txt"));
    EXPECT_NE(Form(96).GetText(14).Find("PAD-77"), -1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(Exists(RunFile("Sam_Payer_2019_t183pad.xml")));
}

TEST_F(SubmissionCommandsTest, ARefusedOrCancelledPadAgreementIsNotSaved) {
    OpenReturn();
    Form(96).SetText(14, "");
    SaveNew();
    reply = {};
    reply.responseCodes = {"E12", "E13"};
    reply.messageText = "Account closed.\n";
    ASSERT_TRUE(Run(ID_SUBMIT_PAD_AGREEMENT));
    ASSERT_EQ(sub.outcomes.size(), 1u);
    EXPECT_EQ(sub.outcomes[0].GetAccepted(), 0);
    EXPECT_TRUE(Begins(sub.outcomes[0].GetSummary(),
                       "Pre-Authorized Debit Agreement submission failed. The error codes are [E12,E13]. Time: 20"));
    EXPECT_EQ(sub.outcomes[0].GetMessage().ToUtf8(), "Account closed.\n");
    EXPECT_TRUE(Form(96).GetText(14).IsEmpty());
    EXPECT_FALSE(doc.IsModified());

    sub.pressSubmit = false;
    calls.clear();
    ASSERT_TRUE(Run(ID_SUBMIT_PAD_AGREEMENT));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(Exists(RunFile("Pat_Payer_2019_t183pad.xml")));
}

TEST_F(SubmissionCommandsTest, TheT1135RoadStoresItsOutcomeAndSavesOnlyAnAcceptance) {
    OpenReturn();
    ASSERT_FALSE(Run(ID_SUBMIT_T1135)) << "the item is always disabled";
    EXPECT_TRUE(sub.submitDialogs.empty());

    // Refused: status -1 with an empty text, not saved.
    t1135Reply = {};
    t1135Reply.resultCode = "482";
    t1135Reply.messageText = "Statement refused.";
    doc.OnSubmitT1135();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].t1135);
    EXPECT_TRUE(calls[0].fileExisted);
    EXPECT_EQ(sub.requestLine.ToUtf8(), "This form T1135 is for [Pat Payer].");
    EXPECT_EQ(Form(101).GetInt(11), -1);
    EXPECT_TRUE(Form(101).GetText(12).IsEmpty());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(sub.outcomes.size(), 1u);
    EXPECT_EQ(sub.outcomes[0].GetAccepted(), 1);
    EXPECT_TRUE(Begins(sub.outcomes[0].GetSummary(),
                       "T1135 submission for [Pat Payer] failed. Document Control Number is [E1234].\n"
                       "ZEdev result code is [482].  Time: 20"));
    EXPECT_EQ(sub.outcomes[0].GetLinkUrl(), "file://" + RunFile("efileresult.txt"));

    // Nothing reached the service: the refusal stays what the form shows.
    replyCode = -1;
    sub.outcomes.clear();
    doc.OnSubmitT1135();
    EXPECT_EQ(Form(101).GetInt(11), -1);
    EXPECT_TRUE(sub.outcomes.empty());
    Form(101).SetInt(11, 0);
    doc.OnSubmitT1135();
    EXPECT_EQ(Form(101).GetInt(11), 0) << "a statement never sent is not marked refused";
    replyCode = 0;

    // Accepted: status 1 with the number, saved.
    t1135Reply = {};
    t1135Reply.accepted = 1;
    t1135Reply.resultCode = "481";
    t1135Reply.confirmationNumber = "F-555";
    sub.outcomes.clear();
    doc.OnSubmitT1135();
    EXPECT_EQ(Form(101).GetInt(11), 1);
    EXPECT_EQ(Form(101).GetText(12).ToUtf8(), "F-555");
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(sub.outcomes.size(), 1u);
    EXPECT_TRUE(Begins(sub.outcomes[0].GetSummary(),
                       "T1135 is submitted successfully. Result Code is [481]. The confirmation number is [F-555].\n"
                       " Time: 20"));
    EXPECT_FALSE(Exists(RunFile("Pat_Payer_2019_t1135.xml")));
}

TEST_F(SubmissionCommandsTest, TheT1135CarriesTheFilersKeysAndATestCaseOnlyInTestMode) {
    OpenReturn();
    Form(96).SetText(T183F::DCN, "DCN42");
    T1().SetInt(T1F::FirstTimeFiler, 1);
    sub.testCase = "  42  ";
    for (bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        app.m_config.MODEDEBUG = testMode;
        calls.clear();
        sub.outcomes.clear();
        doc.OnSubmitT1135();
        ASSERT_EQ(calls.size(), 1u);
        // The same filer keys as the return's own filing: the T183 carries no
        // representative, Express NOA or contact answers yet.
        TemplateKeyMap expected{{"efpasd", "p&w<1"},     {"efilerID", "E1234"},     {"dcn", "DCN42"},
                                {"firsttime", "1"},      {"ENOAFlag", "0"},         {"precntctcode", "2"},
                                {"postcntctcode", "2"}};
        if (testMode) expected.insert({{"testid", "42"}, {"testcaseID", "42"}});
        EXPECT_EQ(calls[0].keys, expected);
        ASSERT_EQ(sub.outcomes.size(), 1u);
        EXPECT_NE(sub.outcomes[0].GetSummary().Find("Document Control Number is [E1234DCN42]"), -1);
    }
}

// ---- the dialogs' own rules

TEST(TermsPage, FinishNeedsAChoiceAndTheTermsAreReadWithinALimit) {
    TempFolder folder;
    ScriptedPromptHandler prompt;
    ScopedPromptHandler scope(prompt);
    const CString path = folder.Path("terms.txt");
    std::ofstream(path.ToUtf8()) << "<body>Read me</body>";
    CTermConditionPpg page("Authorizing", path);
    page.OnInitDialog();
    EXPECT_EQ(page.m_termsText.ToUtf8(), "<body>Read me</body>");
    EXPECT_FALSE(page.OnWizardFinish());
    ASSERT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(prompt.GetShown()[0].text.ToUtf8(), "You need to agree to terms and condition to proceed!");
    for (int choice : {CTermConditionPpg::kAgree, CTermConditionPpg::kDecline}) {
        page.m_choice = choice;
        EXPECT_TRUE(page.OnWizardFinish());
    }
    EXPECT_EQ(prompt.GetShown().size(), 1u);

    // A missing or oversized file shows no text rather than failing.
    CTermConditionPpg missing("t", folder.Path("none.txt"));
    missing.OnInitDialog();
    EXPECT_TRUE(missing.m_termsText.IsEmpty());
    std::ofstream(folder.Path("big.txt").ToUtf8()) << std::string(CTermConditionPpg::kMaxTermsBytes + 1, 'x');
    CTermConditionPpg big("t", folder.Path("big.txt"));
    big.OnInitDialog();
    EXPECT_TRUE(big.m_termsText.IsEmpty());
}

TEST(ResultWindow, TheCopyButtonNamesWhatItCopiesAndLinksAreFileUrls) {
    EXPECT_STREQ(CZedevResultOKDlg(0).GetCopyButtonText(), "Copy Error Code");
    EXPECT_STREQ(CZedevResultOKDlg(1).GetCopyButtonText(), "Copy Confirmation Code to Clipboard");
    CZedevResultOKDlg dlg(1);
    dlg.SetTexts("summary", "message", "/home/pat/run/efilelog.txt");
    EXPECT_EQ(dlg.GetLinkUrl().ToUtf8(), "file:///home/pat/run/efilelog.txt");
}

// Records what a dialog's logic sets on its link.
struct RecordedLink : IHyperLinkControl {
    std::vector<std::string> calls;
    void SetURLOnly(const CString& url) override { calls.push_back("url " + url.ToUtf8()); }
    void SetUnderline(bool underline) override { calls.push_back(underline ? "underlined" : "plain"); }
};

TEST(ResultWindow, OpeningPointsTheLinkAtTheLogAndUnderlinesIt) {
    CZedevResultOKDlg ok(0);
    ok.SetTexts("summary", "message", "/home/pat/My Returns/run #2/efileresult.txt");
    RecordedLink link;
    EXPECT_TRUE(ok.OnInitDialog(link));
    EXPECT_EQ(link.calls, (std::vector<std::string>{"url file:///home/pat/My Returns/run #2/efileresult.txt", "underlined"}));

    CZedevResultDetailDlg detail("/home/pat/run/efileresult.txt");
    RecordedLink older;
    EXPECT_TRUE(detail.OnInitDialog(older));
    EXPECT_EQ(older.calls, (std::vector<std::string>{"url file:///home/pat/run/efileresult.txt", "underlined"}));
}

}  // namespace

namespace {

// The two submissions through their commands and the program's own web
// service clients, to a server the test starts on 127.0.0.1: what the
// service answered (or that nothing answered) is what the form, the
// outcome window and the saved file show.
class SubmissionRoadTest : public SubmissionCommandsTest {
protected:
    void SetUp() override {
        SubmissionCommandsTest::SetUp();
        SetSubmissionClients({});  // the real clients
        app.m_settings.BusinessZEdevPswd = "Pw12345";
    }
    static std::string Envelope(const std::string& body, const char* prefix, const char* ns) {
        return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
                           "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:") +
               prefix + "=\"" + ns + "\"><soapenv:Body>" + body + "</soapenv:Body></soapenv:Envelope>";
    }
    static std::string Tris(const std::string& inner) {
        return Envelope("<trisr:Response><trisr:BatchResponse>" + inner + "</trisr:BatchResponse></trisr:Response>",
                        "trisr", "urn:test:trisr");
    }
    static std::string Pad(const char* block, const std::string& extra, const char* code, const char* text) {
        return Envelope(std::string("<padrsp:PadCreateResponse><padrsp:") + block + ">" + extra +
                            "<padrsp:ResponseCodeDescription><padrsp:ResponseCode>" + code +
                            "</padrsp:ResponseCode><padrsp:EnglishMessage><padrsp:MessageText>" + text +
                            "</padrsp:MessageText></padrsp:EnglishMessage></padrsp:ResponseCodeDescription></padrsp:" +
                            block + "></padrsp:PadCreateResponse>",
                        "padrsp", "urn:test:pad");
    }
    nettest::ScopedTestTrust trust;
};

TEST_F(SubmissionRoadTest, WhatTheServiceAnsweredIsWhatTheReturnShows) {
    const std::string t1013Accepted =
        Tris("<trisr:BatchResponseDetail><trisr:ReceivedFormsCount>1</trisr:ReceivedFormsCount>"
             "<trisr:ConfirmationNumber>RA7731</trisr:ConfirmationNumber></trisr:BatchResponseDetail>");
    const std::string t1013Refused =
        Tris("<trisr:BatchResponseDetail><trisr:ReceivedFormsCount>0</trisr:ReceivedFormsCount>"
             "</trisr:BatchResponseDetail><trisr:ResponseCodes><trisr:BatchLevelResponse><trisr:BatchResponseCode>"
             "<trisr:ResponseCode>T805</trisr:ResponseCode></trisr:BatchResponseCode></trisr:BatchLevelResponse>"
             "</trisr:ResponseCodes>");
    const std::string padAccepted =
        Pad("Confirmation", "<padrsp:ConfirmationNumber>PAD-55</padrsp:ConfirmationNumber>", "P100", "ok");
    const std::string padRefused = Pad("Rejection", "", "E210", "Bank account not valid");
    struct Case {
        const char* name;
        UINT command;
        bool serve;
        std::string reply;
        bool saved;        // the file on disk holds the outcome
        const char* kept;  // what the form keeps ("" nothing)
    };
    const Case cases[] = {
        {"T1013 accepted", ID_AUTHORIZE_REPRESENTATIVE, true, t1013Accepted, true, "RA7731"},
        {"T1013 refused", ID_AUTHORIZE_REPRESENTATIVE, true, t1013Refused, false, "T805"},
        {"T1013, no server", ID_AUTHORIZE_REPRESENTATIVE, false, "", false, ""},
        {"PAD accepted", ID_SUBMIT_PAD_AGREEMENT, true, padAccepted, true, "PAD-55"},
        {"PAD refused", ID_SUBMIT_PAD_AGREEMENT, true, padRefused, false, ""},
        {"PAD, no server", ID_SUBMIT_PAD_AGREEMENT, false, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenReturn();
        const CString path = doc.GetPathName();
        const std::string before = ReadWhole(path);
        nettest::TestTlsServer server;
        if (c.serve) {
            server.Script(nettest::Reply::WithLength(200, c.reply));
            ASSERT_TRUE(server.Start());
            app.m_config.T1013SERVER = CString(server.LocalhostPort());
        } else {
            app.m_config.T1013SERVER = "localhost:1";  // nothing listens there
        }
        ScriptedPromptHandler answers;
        ScopedPromptHandler scope(answers);
        sub.outcomes.clear();
        sub.details.clear();
        ASSERT_TRUE(Run(c.command));
        if (c.serve) EXPECT_EQ(server.Requests().size(), 1u);

        const bool t1013 = c.command == ID_AUTHORIZE_REPRESENTATIVE;
        // What the preparer was shown.
        if (!c.serve) {
            ASSERT_FALSE(answers.GetShownIds().empty());
            EXPECT_EQ(answers.GetShownIds().back(), IDS_SUBMISSION_CALL_FAILED);
            EXPECT_TRUE(sub.outcomes.empty());
        } else if (c.saved) {
            ASSERT_EQ(sub.outcomes.size(), 1u);
            EXPECT_NE(sub.outcomes[0].GetSummary().Find(c.kept), -1) << sub.outcomes[0].GetSummary().ToUtf8();
        } else if (t1013) {
            ASSERT_EQ(sub.details.size(), 1u);
        } else {
            ASSERT_EQ(sub.outcomes.size(), 1u);
            EXPECT_EQ(sub.outcomes[0].GetAccepted(), 0);
        }
        // What the form keeps, and the file on disk.
        if (t1013) {
            EXPECT_EQ(Form(117).GetInt(T1013F::Status), c.saved ? 1 : c.serve ? -1 : 0);
            EXPECT_NE(Form(117).GetText(c.saved ? T1013F::Number : T1013F::Error).Find(c.kept), -1);
        } else {
            EXPECT_EQ(Form(96).GetText(T183F::Confirmation).Find("PAD-55") != -1, c.saved);
        }
        EXPECT_EQ(ReadWhole(path) != before, c.saved);
        CTaxDataYear2004 onDisk;
        ASSERT_EQ(LoadQuietly(path, onDisk), QuietLoad::Read);
        const auto* form = dynamic_cast<const CFieldForm*>(onDisk.Taxpayer().GetForm(t1013 ? 117 : 96));
        ASSERT_NE(form, nullptr);
        if (t1013)
            EXPECT_EQ(form->GetText(T1013F::Number), CString(c.saved ? c.kept : ""));
        else
            EXPECT_EQ(form->GetText(T183F::Confirmation).Find("PAD-55") != -1, c.saved);
        answers.AnswerButton(IDNO);  // "save changes?"
        app.CloseReturn();
    }
}

}  // namespace
