// The windows of the online submissions, offscreen: the terms page's
// choice before Finish, each submission window's texts and its Submit
// (through a stand-in web service) with the outcome window it opens and
// the refusal details; a picture of each.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/TempFolder.h"
#include "document/SubmissionDialogs.h"
#include "document/TabWndApp.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormsInfo.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/DocumentDialogsQt.h"
#include "ui/SubmissionDlgs.h"
#include "ui/ZedevResultDlg.h"
#include "ui/tests/WidgetTestSupport.h"
#include "ui/tests/dialogs/PayerReturn.h"

namespace {

// Pat Payer, single, in Ontario, with a T1013 and a T183 debit.
void NewReturn(CTaxDataYear2004& ret) {
    // Starts from the wizard-made Pat Payer return, then fetches forms 117 and 96 with true on the
    // current person. Form 96 holds the debit that the PAD window shows, and removing it turns
    // Submit off.
    NewPayerReturn(ret);
    ret.Current().GetForm(117, true);
    auto& t183 = dynamic_cast<CFieldForm&>(*ret.Current().GetForm(96, true));
    // The PAD window shows these values as "1234.50" and "2020-04-30 (yyyy-mm-dd)", and joins
    // branch, institution and account with dashes as "00012-003-4567890".
    t183.SetAmount(T183F::PadAmount, 1234.5);
    t183.SetDate(T183F::PadDate, COleDateTime(2020, 4, 30, 0, 0, 0));
    t183.SetText(T183F::PadBranch, "00012");
    t183.SetText(T183F::PadInstitution, "003");
    t183.SetText(T183F::PadAccount, "4567890");
}

}  // namespace

class SubmissionDlgsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each slot. It saves the previous dialog registries for cleanup, builds a new app
    // whose folders lie under m_root with business credentials set, makes a new return, and resets
    // the call count and recorded outcomes.
    void init() {
        m_prompt = std::make_unique<ScriptedPromptHandler>();
        m_scope = std::make_unique<ScopedPromptHandler>(*m_prompt);
        m_previousDialogs = SetDocumentDialogs(&m_dialogs);
        m_previousZedevDialogs = SetZedevResultDialogs(&m_zedevDialogs);
        m_app = std::make_unique<CTabWndApp>();
        m_app->SetFolders(m_root.Path("run"), m_root.Path(), m_root.Path("program"));
        m_app->m_settings.BusinessZEdevID = "E1234";
        m_app->m_settings.BusinessZEdevPswd = "secret";
        m_ret = std::make_unique<CTaxDataYear2004>();
        NewReturn(*m_ret);
        m_outcomes.clear();
        m_calls = 0;
        // The installed client counts each call, copies m_reply into the result and returns 0.
        // m_reply must therefore be filled before Submit is pressed.
        SetSubmissionClients({[this](bool, const TemplateKeyMap&, const char*, WebServiceResultInfo& result) {
                                  ++m_calls;
                                  result = m_reply;
                                  return 0;
                              },
                              {}});
    }
    // The clients are cleared first, because their lambda captures this. The scope is reset before
    // m_prompt, because the scope was given *m_prompt.
    void cleanup() {
        SetSubmissionClients({});
        SetDocumentDialogs(m_previousDialogs);
        SetZedevResultDialogs(m_previousZedevDialogs);
        m_scope.reset();
        m_prompt.reset();
    }

    void theTermsPageFinishesOnlyWithAChoice() {
        // The same steps run for both choices: Finish without a choice must fail, and Finish after
        // the matching button must succeed.
        for (int choice : {CTermConditionPpg::kAgree, CTermConditionPpg::kDecline}) {
            CTermConditionPpg page("Authorizing/Cancelling a Representaive for Pat Payer",
                                   CString(PW_TEMPLATE_DIR) + "/termt1013.txt");
            bool stayed = false;
            const size_t shownBefore = m_prompt->GetShown().size();
            ScopedModalHook hook([&](QDialog& d) {
                auto& sheet = dynamic_cast<CPropertySheet&>(d);
                auto* terms = dynamic_cast<CTermConditionPage*>(sheet.GetPage(0));
                if (!terms) qFatal("no terms page");
                if (!terms->TermsPane()->toPlainText().contains(QStringLiteral("T1013")))
                    qFatal("the terms are not shown");
                if (choice == CTermConditionPpg::kAgree && !GrabPng(&sheet, "terms_t1013")) qFatal("blank picture");
                sheet.PressFinish();
                // The test cannot use QVERIFY inside the int-returning hook, so it records the
                // result for a later check. Stayed means Finish left the sheet open and added
                // exactly one prompt.
                stayed = sheet.result() != ID_WIZFINISH && m_prompt->GetShown().size() == shownBefore + 1;
                (choice == CTermConditionPpg::kAgree ? terms->AgreeButton() : terms->DeclineButton())->click();
                sheet.PressFinish();
                return sheet.result();
            });
            QVERIFY(m_dialogs.RunTermsPage(page));
            QVERIFY(stayed);
            // The last prompt shown is the reminder to agree, even after a Decline run ends
            // successfully.
            QCOMPARE(m_prompt->GetShown().back().text.ToUtf8(),
                     std::string("You need to agree to terms and condition to proceed!"));
            // m_choice records which button was pressed before Finish.
            QCOMPARE(page.m_choice, choice);
        }
        CTermConditionPpg page("t", CString(PW_TEMPLATE_DIR) + "/termt1013.txt");
        // Cancel makes RunTermsPage return false.
        ScopedModalHook cancel([](QDialog& d) {
            auto& sheet = dynamic_cast<CPropertySheet&>(d);
            sheet.PressCancel();
            return sheet.result();
        });
        QVERIFY(!m_dialogs.RunTermsPage(page));
    }

    void theT1013WindowSubmitsOnceAndShowsTheOutcome() {
        CT1013SubmitResultDlg logic("E1234", "secret", m_ret.get(), *m_app);
        logic.SetRequest("Pat Payer", m_root.Path("run/Pat_Payer_2019_t1013.xml"));
        // Starts from an empty reply, then sets one received form and the confirmation number. The
        // outcome summary quotes that number.
        m_reply = {};
        m_reply.receivedFormsCount = 1;
        m_reply.confirmationNumber = "R-123";
        m_reply.messageText = "Received.";
        CT1013SubmitWindow window(logic);
        QCOMPARE(window.windowTitle(),
                 QString("Electronic Submission for Authorizing/Cancelling a Representative"));
        QCOMPARE(LabelText(&window, 1964), QString("This request is for [Pat Payer]."));
        QCOMPARE(Item<QPushButton>(&window, 6)->text(), QString("&Submit"));
        QCOMPARE(Item<QPushButton>(&window, 1)->text(), QString("&Cancel"));
        window.show();
        QVERIFY(GrabPng(&window, "submit_t1013"));
        // Submit opens the outcome window modally. RecordOutcome grabs it and keeps its summary
        // text.
        ScopedModalHook hook([this](QDialog& d) { return RecordOutcome(d, "result_accepted"); });
        QTest::mouseClick(window.SubmitButton(), Qt::LeftButton);
        // QTRY_VERIFY keeps processing events until the window has closed, or until the wait runs
        // out.
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(m_calls, 1);
        QVERIFY(logic.m_submitted);
        QCOMPARE(m_outcomes.size(), size_t(1));
        QCOMPARE(m_outcomes[0], std::string("T1013 is submitted successfully. The confirmation number is [R-123]."));
        // A second click on a closed window sends nothing more.
        window.Submit();
        QCOMPARE(m_calls, 1);
    }

    void theRefusalDetailsLinkToTheHelpPage() {
        CT1013ResultDetailDlg logic("www.pennywhistle.ca");
        logic.SetMessage("T1013 submission failed. The error codes are [T802,T815].");
        CT1013ResultDetailWindow window(logic);
        QCOMPARE(window.windowTitle(), QString("T1013 Submission Result"));
        QCOMPARE(window.MessageEdit()->toPlainText(),
                 QString("T1013 submission failed. The error codes are [T802,T815]."));
        QVERIFY(window.MessageEdit()->isReadOnly());
        // The link is expected to be https, the host given to the logic, and a fixed FAQ path.
        QCOMPARE(window.Link()->GetURL(), QString("https://www.pennywhistle.ca/faq/representative-authorisation.html"));
        QVERIFY(window.Link()->font().underline());
        window.show();
        QVERIFY(GrabPng(&window, "t1013_refused_details"));
    }

    void thePadWindowShowsTheDebitAndSubmitsOnlyWithAT183() {
        CT183PADSubmitDlg logic("E1234", "secret", m_ret.get(), *m_app);
        logic.SetRequestFile(m_root.Path("run/Pat_Payer_2019_t183pad.xml"));
        // No modal run happens here, so the test calls OnInitDialog on the logic itself before
        // building the window.
        logic.OnInitDialog();
        CT183PADSubmitWindow window(logic);
        QCOMPARE(window.ShownText(2016), QString("Pat Payer"));
        QCOMPARE(window.ShownText(2019), QString("046454286"));
        QCOMPARE(window.ShownText(2017), QString("2020-04-30 (yyyy-mm-dd)"));
        QCOMPARE(window.ShownText(2020), QString("1234.50"));
        QCOMPARE(window.ShownText(2018), QString("00012-003-4567890"));
        QVERIFY(window.SubmitButton()->isEnabled());
        window.show();
        QVERIFY(GrabPng(&window, "submit_pad"));

        // Without a T183 there is nothing to agree to.
        CIndividualTaxData2004& p = m_ret->Current();
        // Removes form 96. The logic built next reads the return without it.
        p.RemoveForm(p.GetForm(96), true);
        CT183PADSubmitDlg empty("E1234", "secret", m_ret.get(), *m_app);
        empty.OnInitDialog();
        CT183PADSubmitWindow none(empty);
        QVERIFY(!none.SubmitButton()->isEnabled());
        // A direct Submit on the window with Submit disabled must not reach the client. m_calls
        // still being 0 also shows the first window never sent anything.
        none.Submit();
        QCOMPARE(m_calls, 0);
    }

    void theT1135TestCaseShowsOnlyInTestMode() {
        for (bool testMode : {false, true}) {
            // MODEDEBUG decides whether the test-case edit is visible. The window is shown first,
            // because isVisible is false for any unshown widget.
            m_app->m_config.MODEDEBUG = testMode;
            CT1135SubmitResultDlg logic(m_ret.get(), *m_app);
            logic.SetRequest("Pat Payer", m_root.Path("run/Pat_Payer_2019_t1135.xml"));
            logic.OnInitDialog();
            CT1135SubmitWindow window(logic);
            window.show();
            QCOMPARE(LabelText(&window, 1989), QString("This form T1135 is for [Pat Payer]."));
            QCOMPARE(window.TestCaseEdit()->isVisible(), testMode);
            if (testMode) QVERIFY(GrabPng(&window, "submit_t1135_test_mode"));
        }
    }

private:
    // Fails the run for any window other than CZedevResultOKWnd. If the QLabel named "summary" is
    // missing, an empty string is pushed, so m_outcomes holds one entry per outcome window.
    // Accepted stands as the modal result.
    int RecordOutcome(QDialog& d, const char* picture) {
        auto* outcome = dynamic_cast<CZedevResultOKWnd*>(&d);
        if (!outcome) qFatal("an unexpected window opened");
        d.show();
        if (!GrabPng(&d, picture)) qFatal("blank picture");
        auto* summary = d.findChild<QLabel*>(QStringLiteral("summary"));
        m_outcomes.push_back(summary ? summary->text().toStdString() : std::string());
        return int(QDialog::Accepted);
    }

    // Lives as long as the test object, so the app folders and request paths of every slot lie
    // under it.
    TempFolder m_root;
    std::unique_ptr<ScriptedPromptHandler> m_prompt;
    std::unique_ptr<ScopedPromptHandler> m_scope;
    QtDocumentDialogs m_dialogs;
    IDocumentDialogs* m_previousDialogs = nullptr;
    QtZedevResultDialogs m_zedevDialogs;
    IZedevResultDialogs* m_previousZedevDialogs = nullptr;
    std::unique_ptr<CTabWndApp> m_app;
    std::unique_ptr<CTaxDataYear2004> m_ret;
    WebServiceResultInfo m_reply;
    // Reset in init; each test reads it after pressing Submit to count client calls.
    int m_calls = 0;
    std::vector<std::string> m_outcomes;
};

PW_QTEST_MAIN(SubmissionDlgsTest)
#include "SubmissionDlgsTest.moc"
