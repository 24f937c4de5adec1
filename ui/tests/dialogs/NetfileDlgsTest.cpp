// The NETFILE windows, offscreen: "Netfile Result" filing a written return
// through its terms window to a scripted HTTPS server on 127.0.0.1 (test
// authority made at run time), with the outcome and "After Netfile"
// windows it opens; the terms window's checks; which parts "After Netfile"
// shows; the e-mail promotion's Continue; the EFILER notice. A picture of
// each window.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/TempFolder.h"
#include "document/TabWndApp.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/Prompt.h"
#include "platform/control/tests/support/TestTlsServer.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormsInfo.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/Composition.h"
#include "ui/NetfileDlgs.h"
#include "ui/ZedevResultDlg.h"
#include "ui/tests/WidgetTestSupport.h"
#include "ui/tests/dialogs/PayerReturn.h"
#include "zedev/ReturnXml.h"
#include "zedev/tests/NetfileReplies.h"

namespace {

using nettest::Reply;
using nettest::TestTlsServer;

// The first reply the scripted server sends, which is the terms the window fetches. It holds two
// lines of service terms, the link text and the link address, and the first test checks each of
// them on the terms window.
const std::string kTerms = netfile_test::Terms(
    {"You are filing your own 2019 return.", "The CRA keeps what you send as the law requires."}, "NETFILE Terms",
    "https://www.canada.ca/netfile-terms.html");
// The second reply is the acceptance. The first test expects its confirmation "NF-77" to come back
// from GetConfirmation after the return is posted.
const std::string kAccepted = netfile_test::Accepted("NF-77", {"Your return was received."});

// Pat Payer, single, in Ontario, with an e-mail address.
void NewReturn(CTaxDataYear2004& ret) {
    // NewPayerReturn builds the single Ontario payer; only the e-mail on the current person's T1
    // is added here.
    NewPayerReturn(ret);
    // A dynamic_cast to a reference throws std::bad_cast if the T1 is not a CFieldForm, so a
    // changed form type stops the test here.
    auto& t1 = dynamic_cast<CFieldForm&>(*ret.Current().GetForm(kFormT1));
    t1.SetText(T1F::Email, "pat@example.com");
}

// Casts a window met by the modal hook to the class the test expects. A wrong window ends the run
// with its objectName through qFatal rather than going on with a null pointer.
template <class W>
W& As(QDialog& d) {
    auto* w = dynamic_cast<W*>(&d);
    if (!w) qFatal("unexpected window %s", qPrintable(d.objectName()));
    return *w;
}

}  // namespace

class NetfileDlgsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so every test starts with a fresh prompt script, fresh dialog
    // factories, a new application and a new return in the shared temp folder.
    void init() {
        m_prompt = std::make_unique<ScriptedPromptHandler>();
        m_scope = std::make_unique<ScopedPromptHandler>(*m_prompt);
        // The Set* calls hand back the factories they replace; cleanup puts those back so other
        // tests see the program's own.
        m_previousNetfile = SetNetfileDialogs(&m_netfile);
        m_previousZedev = SetZedevResultDialogs(&m_zedev);
        std::filesystem::create_directories(m_root.Path("run").ToUtf8());
        m_app = std::make_unique<CTabWndApp>();
        m_app->SetFolders(m_root.Path("run"), m_root.Path(), m_root.Path("program"));
        m_app->m_config.EFILEXML_TEMPLATE_PATH = PW_TEMPLATE_DIR;
        // No test server listens on this address. The failed-terms test keeps it, while the full
        // filing test points it at its own server.
        m_app->m_config.NETFILESERVER = "localhost:1";
        m_services = std::make_unique<ReturnServices>(*m_app);
        m_ret = std::make_unique<CTaxDataYear2004>();
        NewReturn(*m_ret);
    }
    // Tears down in reverse: the services before the application they were built from, the
    // factories restored, then the scope before the handler it was built on.
    void cleanup() {
        m_services.reset();
        m_app.reset();
        SetZedevResultDialogs(m_previousZedev);
        SetNetfileDialogs(m_previousNetfile);
        m_scope.reset();
        m_prompt.reset();
    }

    // The whole road through the windows: Submit, the terms agreed, the
    // return posted, the outcome shown, then "After Netfile".
    void theResultWindowFilesThroughTheTermsAndShowsTheOutcome() {
        // The trust lasts only for this test, so the TLS server's run-time authority is accepted
        // here and nowhere else.
        nettest::ScopedTestTrust trust;
        TestTlsServer server;
        // Replies are scripted in the order requests arrive: first the terms, then the acceptance.
        // The request count below relies on this.
        server.Script(Reply::WithLength(200, kTerms));
        server.Script(Reply::WithLength(200, kAccepted));
        QVERIFY(server.Start());
        m_app->m_config.NETFILESERVER = CString(server.LocalhostPort());
        const CString xml = m_root.Path("run/Pat_Payer_2019.xml");
        ZedevWriterSettings writer;
        writer.templateFolder = PW_TEMPLATE_DIR;
        // The XML must be written before Submit, and the write must report 0. The result window is
        // only given its path.
        QCOMPARE(WriteZedevReturnFile(m_ret->Current(), xml, 0, writer), 0);

        CNetfileResultDlg logic(m_ret.get(), 0, *m_app);
        logic.SetInfo(xml, "Pat Payer: refund $412.00", "Pat Payer");
        // OnInitDialog runs on the logic before the window is built over it.
        logic.OnInitDialog();
        CNetfileResultWnd window(logic);
        QCOMPARE(window.windowTitle(), QString("Netfile Result"));
        QCOMPARE(LabelText(&window, 1932), QString("This Netfile is for [Pat Payer] Only. For coupled return, switch "
                                                   "to spouse's return and do Netfile again."));
        QCOMPARE(LabelText(&window, 1933), QString("Pat Payer: refund $412.00"));
        QCOMPARE(window.SubmitButton()->text(), QString("Submit &Netfile"));
        window.show();
        // MODEDEBUG is not set in this test, so the test-case edit stays hidden; the next test
        // sets it and sees the edit.
        QVERIFY(!window.TestCaseEdit()->isVisible());
        QVERIFY(GrabPng(&window, "netfile_result"));

        std::vector<QString> seen;
        // The hook stands in for each modal run, and what it returns is that window's result. The
        // terms window is checked, agreed and closed with OK. Every other window is shown,
        // pictured and accepted.
        ScopedModalHook hook([&](QDialog& d) {
            seen.push_back(d.objectName());
            if (d.objectName() == "CNetfileTermAgreeDlg") {
                auto& terms = As<CNetfileTermAgreeWnd>(d);
                if (!terms.ServiceTerms()->toPlainText().contains("The CRA keeps what you send")) qFatal("terms not shown");
                if (!terms.ProgramTerms()->toPlainText().contains("NETFILE")) qFatal("program terms not shown");
                if (terms.Link()->GetURL() != "https://www.canada.ca/netfile-terms.html") qFatal("wrong link");
                if (LabelText(&d, 1980) != "NETFILE Terms:") qFatal("wrong link text");
                d.show();
                if (!GrabPng(&d, "netfile_terms")) qFatal("blank picture");
                terms.AgreeButton()->click();
                terms.OkButton()->click();
                return d.result();
            }
            d.show();
            if (!GrabPng(&d, d.objectName() == "CDlgAfterNetfile" ? "after_netfile_email" : "netfile_outcome"))
                qFatal("blank picture");
            return int(QDialog::Accepted);
        });
        // Submit starts the whole chain. QTRY_VERIFY waits until the result window has closed
        // itself.
        QTest::mouseClick(window.SubmitButton(), Qt::LeftButton);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(seen, (std::vector<QString>{"CNetfileTermAgreeDlg", "CZedevResultOKDlg", "CDlgAfterNetfile"}));
        QVERIFY(logic.IsSuccess());
        QCOMPARE(logic.GetConfirmation().ToUtf8(), std::string("NF-77"));
        // Two requests are expected: the terms fetch, then the posted return. The agreement ticked
        // in the hook must reach the second one as TermsAgreement 1.
        QCOMPARE(server.Requests().size(), size_t(2));
        QVERIFY(server.Requests()[1].body.find("<nws:TermsAgreement>1</nws:TermsAgreement>") != std::string::npos);
        // A second press on the closed window sends nothing more.
        QVERIFY(!window.SubmitButton()->isEnabled());
    }

    // The terms cannot be fetched: the user is told with the code and the
    // window ends as cancelled; the test case shows in test mode only.
    void aFailedTermsRequestEndsTheWindowAsCancelled() {
        // Test mode makes the test-case edit visible.
        m_app->m_config.MODEDEBUG = true;
        CNetfileResultDlg logic(m_ret.get(), 0, *m_app);
        // This file is never written and the summary is empty, because the run stops at the terms
        // request.
        logic.SetInfo(m_root.Path("run/none.xml"), "", "Pat Payer");
        logic.OnInitDialog();
        CNetfileResultWnd window(logic);
        window.show();
        QVERIFY(window.TestCaseEdit()->isVisible());
        QTest::mouseClick(window.SubmitButton(), Qt::LeftButton);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        // The user sees only prompt 60010, and the return is never posted.
        QCOMPARE(m_prompt->GetShownIds(), std::vector<UINT>{60010});
        QVERIFY(!logic.WasSubmitted());
    }

    // The window is built with only the service terms text. The link and its label are therefore
    // the built-in ones: CraPages::kNetfileTerms and the full "Terms and Conditions and Privacy
    // Notice" text.
    void theTermsWindowClosesOnlyOnceAgreed() {
        CNetfileTermAgreeDlg logic(0, false);
        logic.SetTexts("Terms text.", "", "");
        CNetfileTermAgreeWnd window(logic);
        QCOMPARE(window.Link()->GetURL(), QString(CraPages::kNetfileTerms));
        QCOMPARE(LabelText(&window, 1980), QString("NETFILE Terms and Conditions and Privacy Notice:"));
        QVERIFY(window.Link()->font().underline());
        window.show();
        // Neither choice starts checked. OK with no choice gives prompt 61535, OK after Refuse
        // gives 61536, and the window stays open both times.
        QVERIFY(!window.AgreeButton()->isChecked() && !window.RefuseButton()->isChecked());
        window.OkButton()->click();
        QVERIFY(window.isVisible());
        window.RefuseButton()->click();
        window.OkButton()->click();
        QVERIFY(window.isVisible());
        QCOMPARE(m_prompt->GetShownIds(), (std::vector<UINT>{61535, 61536}));
        window.AgreeButton()->click();
        window.OkButton()->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));

        // Test mode starts agreed; a ReFile reads the program's ReFile terms.
        CNetfileTermAgreeDlg testMode(1, true);
        CNetfileTermAgreeWnd agreed(testMode);
        QVERIFY(agreed.AgreeButton()->isChecked());
        QVERIFY(agreed.ProgramTerms()->toPlainText().contains("ReFILE Terms"));
    }

    void afterNetfileShowsThePartsThatFit() {
        // Each row gives a balance and an e-mail flag, then the parts the window must show for
        // them.
        struct Case {
            double balance;
            int email;
            bool myAccount, deposit, payment;
            const char* picture;
        };
        // In these rows the My Account part follows e-mail 1. The deposit part shows for a balance
        // of -250 or 0. The payment part shows for 0 or 1200.
        const Case cases[] = {
            {-250.00, 1, true, true, false, "after_netfile_refund"},
            {0.00, 0, false, true, true, "after_netfile_nil"},
            {1200.00, 1, true, false, true, "after_netfile_owing"},
        };
        for (const Case& c : cases) {
            CDlgAfterNetfile logic(c.email, c.balance);
            logic.OnInitDialog();
            CDlgAfterNetfileWnd window(logic);
            QCOMPARE(window.windowTitle(), QString("After Netfile"));
            window.show();
            QCOMPARE(Item<CHyperLink>(&window, 1991)->isVisible(), c.myAccount);
            QCOMPARE(Item<QLabel>(&window, 1986)->isVisible(), c.myAccount);
            QCOMPARE(Item<CHyperLink>(&window, 1992)->isVisible(), c.deposit);
            QCOMPARE(Item<QLabel>(&window, 1987)->isVisible(), c.deposit);
            // The five payment controls are shown or hidden together.
            for (int id : {1988, 1989, 1990, 1993, 1994}) QCOMPARE(Item<QWidget>(&window, id)->isVisible(), c.payment);
            // Each link keeps its CRA page whether it is shown or not.
            QCOMPARE(Item<CHyperLink>(&window, 1989)->GetURL(), QString(CraPages::kPayNow));
            QCOMPARE(Item<CHyperLink>(&window, 1994)->GetURL(), QString(CraPages::kPaymentArrangement));
            QCOMPARE(Item<CHyperLink>(&window, 1991)->GetURL(), QString(CraPages::kMyAccount));
            QCOMPARE(Item<CHyperLink>(&window, 1992)->GetURL(), QString(CraPages::kDirectDeposit));
            QVERIFY(GrabPng(&window, c.picture));
        }
    }

    // Continue with no choice keeps the window open with choice -1. No then Continue closes it
    // with choice 1.
    void theEmailPromotionContinuesOnlyWithAChoice() {
        CEmailPromotionDlg logic;
        CEmailPromotionWnd window(logic);
        QCOMPARE(window.windowTitle(), QString("Online Email Promotion"));
        window.show();
        QVERIFY(GrabPng(&window, "email_promotion"));
        window.ContinueButton()->click();
        QVERIFY(window.isVisible());
        QCOMPARE(logic.GetChoice(), -1);
        window.NoButton()->click();
        window.ContinueButton()->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(logic.GetChoice(), 1);

        // The same window run through RunEmailPromotion: the hook picks Yes, which gives choice 0,
        // and the call returns true.
        ScopedModalHook hook([](QDialog& d) {
            As<CEmailPromotionWnd>(d).YesButton()->click();
            As<CEmailPromotionWnd>(d).ContinueButton()->click();
            return d.result();
        });
        CEmailPromotionDlg asked;
        QVERIFY(m_netfile.RunEmailPromotion(asked));
        QCOMPARE(asked.GetChoice(), 0);
    }

    // The notice is run once for each button. The hook checks its title and question, and only the
    // Yes run is pictured.
    void theEfilerNoticeAnswersYesAndNo() {
        for (bool yes : {true, false}) {
            ScopedModalHook hook([yes](QDialog& d) {
                if (d.windowTitle() != "Pennywhistle ZEDEV 2019") qFatal("wrong title");
                if (!Labels(d).contains("Do you want to setup EFILER number and password now?")) qFatal("no question");
                d.show();
                if (yes && !GrabPng(&d, "efiler_setup_notice")) qFatal("blank picture");
                FindDlgItem(&d, yes ? IDOK : IDCANCEL)->setFocus();
                dynamic_cast<QPushButton*>(FindDlgItem(&d, yes ? IDOK : IDCANCEL))->click();
                return d.result();
            });
            // DoModal must return the id of the button the hook pressed.
            QCOMPARE(CEFilerSetupMsgDlg().DoModal(), yes ? IDOK : IDCANCEL);
        }
        // The notice is its own window, so no prompt ever goes through the scripted handler.
        QVERIFY(m_prompt->GetShown().empty());
    }

private:
    // findChildren searches at every depth, so labels inside nested widgets are collected too.
    static QStringList Labels(QDialog& d) {
        QStringList texts;
        for (QLabel* l : d.findChildren<QLabel*>()) texts << l->text();
        return texts;
    }

    // One temp folder lasts for the whole test object. The run folder and the written XML live
    // under it.
    TempFolder m_root;
    std::unique_ptr<ScriptedPromptHandler> m_prompt;
    std::unique_ptr<ScopedPromptHandler> m_scope;
    QtNetfileDialogs m_netfile;
    INetfileDialogs* m_previousNetfile = nullptr;
    QtZedevResultDialogs m_zedev;
    IZedevResultDialogs* m_previousZedev = nullptr;
    // The application is rebuilt by each init and dropped by each cleanup; the services and the
    // return are built from it.
    std::unique_ptr<CTabWndApp> m_app;
    std::unique_ptr<ReturnServices> m_services;
    std::unique_ptr<CTaxDataYear2004> m_ret;
};

PW_QTEST_MAIN(NetfileDlgsTest)
#include "NetfileDlgsTest.moc"
