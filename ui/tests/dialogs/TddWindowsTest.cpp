// The Auto-Fill windows offscreen over their logic and a real database:
// the list of downloads with View (the report and its apply button, the
// option dialog) and Delete, the SIN entry's checks, the terms, and the
// progress window fed by a worker thread; a picture of each.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <tinyxml.h>

#include <thread>

#include "autofill/TDDTaxDataOnePerson.h"
#include "autofill/TddDataDialogs.h"
#include "autofill/TddHttpServer.h"
#include "autofill/TddProgressWaitDlg.h"
#include "autofill/tests/TddTestData.h"
#include "calc/Recalculate.h"
#include "controls/ListCtrlEx.h"
#include "model/MultiProvsTaxMgr.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/TddWindows.h"
#include "ui/tests/WidgetTestSupport.h"

using namespace tddtest;

namespace {

// Fails the run with qFatal when the id is not a button. After the click it pumps the event loop
// once, so the command the click queues has been handled before the caller reads the window's
// state.
void Click(CDialog& dlg, int id) {
    auto* b = dynamic_cast<QAbstractButton*>(dlg.GetDlgItem(id));
    if (!b) qFatal("no button %d", id);
    b->click();
    QCoreApplication::processEvents();  // dialog commands are queued
}

// The report the program stores with a download.
std::string ReportOf(const std::string& item) {
    // Parses the item as one person's 2019 data, failing the run if it does not read. It then
    // builds the HTML for kSinA with the same timestamp Pat's download is stored under, so the
    // stored report matches what the program would make.
    TDDTaxDataOnePerson person(2019);
    TiXmlDocument doc;
    doc.Parse(item.c_str());
    if (doc.Error() || person.ParseXml(doc.RootElement()) != 0) qFatal("the item does not read");
    CString html;
    person.MakeHtml(html, kSinA, "2020-03-05T09:30:00");
    return html.ToUtf8();
}

// Polls done every 20 ms while processing events through qWait, for at most 15000 ms by default,
// that is 750 waits. done() is checked once more at the end, so a condition met during the last
// wait still counts.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    for (int waited = 0; !done() && waited < timeoutMs; waited += 20) QTest::qWait(20);
    return done();
}

}  // namespace

class TddWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Each slot gets a fresh database, and the run folder points into that database's folder. The
    // previous dialog set is kept for cleanup, and the module folder and recalculation are
    // installed so that applied slips are computed.
    void init() {
        m_data = std::make_unique<Database>();
        m_prompt = std::make_unique<ScriptedPromptHandler>();
        m_scope = std::make_unique<ScopedPromptHandler>(*m_prompt);
        TddEnvironment env;
        env.runFolder = m_data->folder().Path();
        InstallTddEnvironment(env);
        m_previous = SetTddDialogs(&m_windows);
        CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
        InstallRecalculation();
    }
    // Restores the dialogs first, resets the scope before the prompt it refers to, and resets the
    // database last.
    void cleanup() {
        SetTddDialogs(m_previous);
        m_scope.reset();
        m_prompt.reset();
        m_data.reset();
    }

    void theListViewsADownloadAndAppliesTheChosenSlips() {
        CTaxDataYear2004 ret;
        NewReturn(ret);
        const int pat = m_data->AddTaxpayer(kSinA);
        const int sam = m_data->AddTaxpayer(kSinB);
        const std::string item = AutoFillItem("x");
        // Sam's download is older and has a plain body. Pat's, stored later, carries the real
        // report, so the list must show kSinA in row 0.
        m_data->AddTaxData(sam, "2020-03-01T08:15:00", item, "<body>Sam</body>", 2019);
        m_data->AddTaxData(pat, "2020-03-05T09:30:00", item, ReportOf(item).c_str(), 2019);
        TddProgramContext context;
        context.openReturn = &ret;
        // The context points at ret, so applying a download writes into this return.
        TDDTaxDataMainDlg logic(kTddModeAutoFill, m_data->db(), context);

        bool listed = false, viewed = false, chose = false;
        // One hook serves every modal window in this run, told apart by their dynamic type: the
        // list, the data view, and the option window. The final check requires all three to have
        // opened.
        ScopedModalHook hook([&](QDialog& d) -> int {
            if (auto* view = dynamic_cast<TddDataViewWindow*>(&d)) {
                if (!view->ApplyButton()->isEnabled()) qFatal("the apply button is off for the return's taxpayer");
                if (!view->ReportPane()->toPlainText().contains(QStringLiteral("Acme Tools Ltd")))
                    qFatal("the report is not shown");
                if (!GrabPng(view, "tdd_data_view")) qFatal("blank picture");
                viewed = true;
                Click(*view, 1);
                return view->GetModalResult();
            }
            if (auto* options = dynamic_cast<TddOptionWindow*>(&d)) {
                auto* t4 = dynamic_cast<QCheckBox*>(options->GetDlgItem(2001));
                // Checkbox 2001 must be disabled while the option covering all data is chosen.
                // Clicking radio 2000 to choose kind by kind enables it, and only that box is
                // checked.
                if (!t4 || t4->isEnabled()) qFatal("the boxes are on while all data is chosen");
                dynamic_cast<QRadioButton*>(options->GetDlgItem(2000))->click();
                QCoreApplication::processEvents();
                if (!t4->isEnabled()) qFatal("the boxes stay off for a choice kind by kind");
                t4->setChecked(true);
                if (!GrabPng(options, "tdd_options")) qFatal("blank picture");
                chose = true;
                Click(*options, IDOK);
                return options->GetModalResult();
            }
            auto& main = dynamic_cast<TddMainWindow&>(d);
            CListCtrlEx* list = main.List();
            if (list->List().GetItemCount() != 2) qFatal("two downloads are not listed");
            if (list->List().GetItemText(0, 0) != CString(kSinA)) qFatal("the newest is not first");
            if (main.ViewButton()->isEnabled()) qFatal("view is on without a selection");
            list->setCurrentIndex(list->model()->index(0, 0));
            QCoreApplication::processEvents();
            if (!main.ViewButton()->isEnabled()) qFatal("view is off with a selection");
            if (!GrabPng(&main, "tdd_main")) qFatal("blank picture");
            listed = true;
            Click(main, TDDTaxDataMainDlg::kViewButton);
            return main.GetModalResult();
        });
        QCOMPARE(RunTddMainWindow(logic), int(IDOK));
        QVERIFY(listed && viewed && chose);
        // Choosing only some kinds shows IDS_TDD_NOT_ALL_DATA once, and no other prompt.
        QCOMPARE(m_prompt->GetShownIds(), std::vector<UINT>{IDS_TDD_NOT_ALL_DATA});
        auto* t1 = dynamic_cast<CFieldForm*>(ret.Current().GetForm(1));
        QVERIFY(t1);
        // Field 10100 receives 52000 from the chosen slip, while 12100 stays at 0.
        QCOMPARE(t1->GetAmount(10100), 52000.0);
        QCOMPARE(t1->GetAmount(12100), 0.0);  // the T5 was not chosen
    }

    void deletingFromTheListOfNotices() {
        // The notice page is written under the database folder, and one notice row is added for a
        // new taxpayer.
        const CString page = m_data->folder().WriteFile("noa/noa2019_046xxx286.html", "<html></html>");
        m_data->AddNoa(m_data->AddTaxpayer(kSinA), "2020-03-01T10:00:00", page, 2019);
        TddProgramContext context;
        TDDTaxDataMainDlg logic(kTddModeNoa, m_data->db(), context);
        ScopedModalHook hook([&](QDialog& d) -> int {
            auto& main = dynamic_cast<TddMainWindow&>(d);
            if (main.windowTitle() != QStringLiteral("Express Notice Of Assessment (NOA)")) qFatal("caption");
            if (main.ViewButton()->text() != QStringLiteral("View NOA")) qFatal("view text");
            main.List()->setCurrentIndex(main.List()->model()->index(0, 0));
            QCoreApplication::processEvents();
            if (!GrabPng(&main, "tdd_main_noa")) qFatal("blank picture");
            // Delete must empty the list and turn View off at once. Afterwards the notice table is
            // empty, but the taxpayer row remains.
            Click(main, TDDTaxDataMainDlg::kDeleteButton);
            if (main.List()->List().GetItemCount() != 0) qFatal("the row stays");
            if (main.ViewButton()->isEnabled()) qFatal("view stays on");
            Click(main, IDOK);
            return main.GetModalResult();
        });
        QCOMPARE(RunTddMainWindow(logic), int(IDOK));
        QCOMPARE(m_data->Count("tb_taxnoa"), 0);
        QCOMPARE(m_data->Count("tb_taxpayers"), 1);
    }

    void theSinEntryStaysOpenUntilEverySinIsValid() {
        TDDEnterSinDlg logic(kTddModeAutoFill);
        ScopedModalHook hook([&](QDialog& d) -> int {
            auto& w = dynamic_cast<TddEnterSinWindow&>(d);
            // The second SIN is invalid, so OK must leave the window open and show a single prompt
            // naming it.
            Type(&w, 1993, kSinA);
            Type(&w, 1994, "046454287");
            Type(&w, 1995, "12");
            if (!GrabPng(&w, "tdd_enter_sin")) qFatal("blank picture");
            Click(w, IDOK);
            if (w.IsEnded()) qFatal("an invalid SIN was taken");
            // After the invalid SIN is replaced and the third edit is emptied, OK is accepted. The
            // list holds the two SINs in edit order, and the empty edit adds nothing.
            Type(&w, 1994, kSinB);
            Type(&w, 1995, "");
            Click(w, IDOK);
            return w.GetModalResult();
        });
        QVERIFY(m_windows.RunEnterSin(logic));
        QCOMPARE(m_prompt->GetShown().size(), size_t(1));
        QCOMPARE(m_prompt->GetShown()[0].text, CString("S.I.N. (046454287) is not valid"));
        std::vector<CString> sins;
        logic.GetSinList(sins);
        QCOMPARE(sins, (std::vector<CString>{kSinA, kSinB}));
    }

    void theTermsShowTheProgramsOwnText() {
        MyTermDlg logic("Auto-Fill Return", CString(PW_TEMPLATE_DIR) + "/tdd_zedev.txt");
        ScopedModalHook hook([&](QDialog& d) -> int {
            auto& w = dynamic_cast<TddTermWindow&>(d);
            if (!w.TermsPane()->toPlainText().contains(QStringLiteral("Auto-Fill Return download")))
                qFatal("the terms are not shown");
            if (!GrabPng(&w, "tdd_terms")) qFatal("blank picture");
            Click(w, IDCANCEL);
            return w.GetModalResult();
        });
        // Cancel makes RunTerms return false.
        QVERIFY(!m_windows.RunTerms(logic));
    }

    void theProgressWindowFollowsTheWorkerThreadsAndCloses() {
        // A local reply file: no stage thread runs, the steps come from here.
        const CString file = m_data->folder().WriteFile("reply.xml", AutoFillReply({}));
        std::vector<CString> sins{kSinA};
        // The dialog is owned by a unique_ptr so it can be destroyed before the slot ends, and the
        // server's progress window can then be checked.
        auto owned = std::make_unique<TDDProgressWaitDlg>(kTddModeAutoFill, &sins);
        TDDProgressWaitDlg& logic = *owned;
        logic.SetSource(m_data->db(), file);
        QString textAt40;
        ScopedModalHook hook([&](QDialog& d) -> int {
            auto& w = dynamic_cast<TddProgressWindow&>(d);
            // Progress is posted from another thread and joined at once. The bar only reaches 40
            // once the event loop runs, so WaitUntil is used instead of reading the bar right
            // after join.
            std::thread worker([&logic] {
                for (int step : {20, 30, 40}) logic.PostProgress(step, 0);
            });
            worker.join();
            if (!WaitUntil([&] { return w.Bar()->value() == 40; })) qFatal("step 40 did not arrive");
            textAt40 = w.StatusLabel()->text();
            if (!GrabPng(&w, "tdd_progress")) qFatal("blank picture");
            // Step 100 with code 1010 must close the window, and the last prompt shown is the "not
            // ready" message.
            std::thread([&logic] { logic.PostProgress(100, 1010); }).join();
            if (!WaitUntil([&] { return w.IsEnded(); })) qFatal("step 100 did not close the window");
            return w.GetModalResult();
        });
        m_windows.RunProgress(logic);
        QCOMPARE(textAt40, QStringLiteral("Begin to fetch tax data..."));
        QCOMPARE(m_prompt->GetShown().back().text,
                 CString("The tax data is not ready, please wait and make another call!"));
        // Gone with the dialog: the worker threads cannot reach it after.
        owned.reset();
        QCOMPARE(TddHttpServer::GetInstance()->GetProgressWindow(), static_cast<TddProgressSink*>(nullptr));
    }

    void cancellingDuringTheLastPauseShowsNoMessage() {
        const CString file = m_data->folder().WriteFile("reply.xml", AutoFillReply({}));
        std::vector<CString> sins{kSinA};
        TDDProgressWaitDlg logic(kTddModeAutoFill, &sins);
        logic.SetSource(m_data->db(), file);
        const size_t shownBefore = m_prompt->GetShown().size();
        ScopedModalHook hook([&](QDialog& d) -> int {
            auto& w = dynamic_cast<TddProgressWindow&>(d);
            // Step 100 with code 1502 is followed by Cancel. The 1300 ms wait passes the pause,
            // and no prompt must have been added by then.
            std::thread([&logic] { logic.PostProgress(100, 1502); }).join();
            if (!WaitUntil([&] { return w.Bar()->value() == 100; })) qFatal("step 100 did not arrive");
            Click(w, IDCANCEL);
            QTest::qWait(1300);  // past the pause
            return w.GetModalResult();
        });
        m_windows.RunProgress(logic);
        QCOMPARE(m_prompt->GetShown().size(), shownBefore);
        QCOMPARE(TddHttpServer::GetInstance()->GetProgressWindow(), static_cast<TddProgressSink*>(nullptr));
    }

private:
    // Rebuilt in init and released last in cleanup; the run folder and the dialogs' database
    // handle both come from it.
    std::unique_ptr<Database> m_data;
    std::unique_ptr<ScriptedPromptHandler> m_prompt;
    std::unique_ptr<ScopedPromptHandler> m_scope;
    TddDialogsQt m_windows;
    ITddDialogs* m_previous = nullptr;
};

PW_QTEST_MAIN(TddWindowsTest)
#include "TddWindowsTest.moc"
