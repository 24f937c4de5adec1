// A preparer's first hour, end to end through the program's own start-up in
// a temporary home: a new return from the wizard, a T4 slip typed on its
// page, the refund on screen equal to the calculation's, save, close, reopen
// from the start page's recent list, and the file on disk read back equal.

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <iterator>

#include "app/tests/ScopedEnv.h"
#include "app/tests/TempFolder.h"
#include "controls/ListCtrlEx.h"
#include "controls/XStatusBar.h"
#include "document/DocumentCommands.h"
#include "document/DocumentDialogs.h"
#include "document/NetfileDialogs.h"
#include "document/RegDocMgr.h"
#include "document/StartPage.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "mainwnd/FrameTexts.h"
#include "mainwnd/NewReturnChecks.h"
#include "model/MultiProvsTaxMgr.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1Fields.h"
#include "platform/forms/FormsInfo.h"
#include "platform/mfc/CArchive.h"
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/Composition.h"
#include "ui/DialogBar.h"
#include "ui/FolderView.h"
#include "ui/GenericFormView.h"
#include "ui/IntroductionView.h"
#include "ui/MainFrame.h"
#include "ui/NewReturnWizard.h"
#include "ui/tests/ProgramHomeSupport.h"
#include "ui/tests/WidgetTestSupport.h"

using namespace NewReturnIds;

namespace {

constexpr int kT4 = kSlipT4;
// "Add NR4 Slip": a non-resident's slip, reachable from its menu row.
constexpr UINT kAddNr4SlipRow = 32877;
// The T5013 slip asks first (60008).
constexpr int kT5013Slip = 13;

// The wizard as a preparer fills it: an Ontario single employee, no
// dependants, no extra forms.
int AnswerWizard(QDialog& d) {
    auto& sheet = dynamic_cast<CPropertySheet&>(d);
    auto& basic = dynamic_cast<CNewTaxReturnBasicPpg&>(*sheet.GetPage(0));
    Type(&basic, FirstName, "Pat");
    Type(&basic, LastName, "Payer");
    Type(&basic, Sin, "046454286");
    Type(&basic, BirthDate, "1980/03/04");
    Item<QComboBox>(&basic, Province)->setCurrentIndex(PROV_ON);
    Item<QRadioButton>(&basic, MaritalFirst + 5)->click();  // single
    sheet.PressNext();
    if (sheet.GetActivePage()->GetTemplateId() != 1481u) return sheet.result();
    sheet.PressNext();
    sheet.resize(760, 560);
    GrabPng(&sheet, "first_hour_wizard_forms");
    sheet.PressFinish();
    return sheet.result();
}

CGenericFormView* ShownView(CMainFrame& frame) {
    for (CTaxFormView* v : frame.PageArea().CurrentViews())
        if (auto* g = dynamic_cast<CGenericFormView*>(v)) return g;
    return nullptr;
}

QLineEdit* Editor(CMainFrame& frame, const char* field) {
    CGenericFormView* view = ShownView(frame);
    return view ? qobject_cast<QLineEdit*>(view->EditorOf(field)) : nullptr;
}

CFieldForm* Fields(CTaxData_Form* form) { return dynamic_cast<CFieldForm*>(form); }

// What the screen must show for a single return, from the T1's own lines.
struct Figures {
    QString status, label, amount;
};
Figures Expected(CTaxDataYear2004& ret) {
    CFieldForm* t1 = Fields(ret.Current().GetForm(1));
    const double owing = t1->GetAmount(48500), refund = t1->GetAmount(48400);
    const bool owes = owing >= 0.009;
    Figures f;
    f.status = QString::asprintf(owes ? "[Balance Due]=%.2f" : "[Refund]=%.2f", owes ? owing : refund);
    const ResultPair pair = FormatRefundOrOwing(owes ? owing : -refund);
    f.label = ToQString(pair.label);
    f.amount = ToQString(pair.amount);
    return f;
}

// The wizard for Pat and Sam Payer, married, as a preparer in a hurry fills
// it: Next, Next, Finish, never going Back to the coupling page. The first
// page's focus and Tab order are recorded, and each page is grabbed.
struct MarriedWizardRun {
    // The fields by the names messages give them (the page is gone after).
    QString focusAtStart, afterFirstName;
    QStringList birthLabels;
    int Answer(QDialog& d) {
        auto& sheet = dynamic_cast<CPropertySheet&>(d);
        sheet.resize(760, 560);
        auto& basic = dynamic_cast<CNewTaxReturnBasicPpg&>(*sheet.GetPage(0));
        auto nameOf = [](QWidget* w) { return w ? w->property("pwFieldName").toString() : QString(); };
        focusAtStart = nameOf(basic.focusWidget());
        // Tab's next stop: the next widget in the chain that takes the focus by Tab.
        QWidget* next = Item<QLineEdit>(&basic, FirstName)->nextInFocusChain();
        while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        afterFirstName = nameOf(next);
        for (QLabel* label : sheet.findChildren<QLabel*>())
            if (label->text().startsWith("Birthdate")) birthLabels << label->text();
        Type(&basic, FirstName, "Pat");
        Type(&basic, LastName, "Payer");
        Type(&basic, Sin, "046454286");
        Type(&basic, BirthDate, "1980-03-04");
        Item<QComboBox>(&basic, Province)->setCurrentIndex(PROV_ON);
        Item<QRadioButton>(&basic, MaritalFirst)->click();  // married
        Type(&basic, SpouseFirstName, "Sam");
        Type(&basic, SpouseLastName, "Payer");
        Type(&basic, SpouseSin, "527000210");
        Type(&basic, SpouseBirthDate, "1981-05-06");
        GrabPng(&sheet, "first_hour_wizard_identity");
        sheet.PressNext();
        if (sheet.GetActivePage()->GetTemplateId() != 1481u) return sheet.result();
        GrabPng(&sheet, "first_hour_wizard_dependants");
        sheet.PressNext();
        GrabPng(&sheet, "first_hour_wizard_forms");
        sheet.PressFinish();
        return sheet.result();
    }
};

// A file prompt that also keeps where each file dialog would start.
class RecordingPrompt : public ScriptedPromptHandler {
public:
    QStringList startFolders;
    bool ChooseFile(const FileDialogRequest& request, CString& path) override {
        startFolders << ToQString(request.defaultPath);
        return ScriptedPromptHandler::ChooseFile(request, path);
    }
    int Count(UINT id) const {
        const std::vector<UINT> ids = GetShownIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

struct ProgramRun {
    CTabWndApp app;
    ProgramComposition program{app};
    // The EFILER notice as a question the script answers, not its window.
    ProgramRun() { SetNetfileDialogs(nullptr); }
    bool Start() {
        const char* argv[] = {"pennywhistle"};
        return app.InitInstance(1, argv);
    }
    CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(program.MainWindow()); }
};

QMenu* menuBarMenu(QMainWindow* frame, const char* title) {
    for (QAction* top : frame->menuBar()->actions())
        if (top->text() == QString::fromLatin1(title)) return top->menu();
    return nullptr;
}

QPushButton* StartButton(CIntroductionView& page, UINT command) {
    for (const StartPageButton& b : StartPageButtons())
        if (b.command == command) return page.Button(b.controlId);
    return nullptr;
}

}  // namespace

class FirstHourTest : public QObject {
    Q_OBJECT
private slots:
    void aPreparersFirstHour() {
        TempFolder home, runtime;
        ::chmod(runtime.path().c_str(), 0700);
        const std::string config = (home.path() / ".config").string();
        ScopedEnv envHome("HOME", home.path().c_str());
        ScopedEnv envConfig("XDG_CONFIG_HOME", config.c_str());
        ScopedEnv envData("XDG_DATA_HOME", (home.path() / ".local/share").c_str());
        ScopedEnv envRuntime("XDG_RUNTIME_DIR", runtime.path().c_str());
        ScopedEnv envDocs("PW_DOCUMENTS_DIR", nullptr);
        // The desktop's documents folder, named by the user's folder list.
        MakeDirectoryPath(config.c_str());
        std::ofstream(config + "/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Tax Papers\"\n";
        const QString documents = QString::fromStdString((home.path() / "Tax Papers").string());
        CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);

        QStringList modals;
        ScopedModalHook hook([&](QDialog& d) {
            modals << d.windowTitle();
            if (dynamic_cast<CPropertySheet*>(&d)) return AnswerWizard(d);
            return int(QDialog::Accepted);
        });
        CTabWndApp app;
        ProgramComposition program(app);
        // The EFILER notice as a question the script answers, not its window.
        SetNetfileDialogs(nullptr);
        // Over the program's own prompt handler: the questions answered from a script.
        ScriptedPromptHandler prompt;
        ScopedPromptHandler promptScope(prompt);
        prompt.AnswerButton(IDNO);  // no EFILER number yet
        const char* argv[] = {"pennywhistle"};
        QVERIFY(app.InitInstance(1, argv));
        QCOMPARE(modals, QStringList{"Pennywhistle 2019 Release Note"});
        QCOMPARE(prompt.GetShown().size(), size_t(1));  // the EFILER question
        auto* frame = dynamic_cast<CMainFrame*>(program.MainWindow());
        QVERIFY(frame);
        frame->resize(1100, 800);
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        auto* start = qobject_cast<CIntroductionView*>(frame->GetClientView());
        QVERIFY(start);

        // 1. A new return from the start page's button, through the wizard.
        QPushButton* newButton = StartButton(*start, ID_NEW_TAX_RETURN);
        QVERIFY(newButton);
        QTest::mouseClick(newButton, Qt::LeftButton);
        QTRY_VERIFY(app.IsReturnOpen());
        QCOMPARE(modals.size(), 2);
        CTaxDataYear2004& ret = app.GetDocument()->GetReturn();
        QVERIFY(!ret.IsCoupled());
        QCOMPARE(ret.GetTaxpayerName(), CString("Pat Payer"));
        QCOMPARE(ret.Current().GetProvince(), int(PROV_ON));

        // 2. A T4 slip; its page opened again from the tree; the boxes typed.
        QVERIFY(frame->Binder().SendCommand(AddSlipCommandOf(kT4)));
        QCOMPARE(ret.Current().Slips().size(), size_t(1));
        STRUCT_SLIP_ITEM* t4 = ret.Current().Slips().front().get();
        CFolderView* tree = frame->GetFolderView();
        tree->SelectFormItem(1, ret.GetFormItem(1, false)->id, 0);
        QVERIFY(frame->Current().IsFormPage(1, ret.GetFormItem(1, false)->id));
        tree->setCurrentItem(tree->FindSlipItem(kT4, t4->id));
        QVERIFY(frame->Current().IsSlipPage(kT4, t4->id));
        // The wizard had the keyboard; the main window has it again.
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        struct Box {
            const char* field;
            int box;
            const char* typed;
            double value;
        } const boxes[] = {{"EmploymentIncome", 14, "52000", 52000.0},
                           {"CPPContributions", 16, "2748.90", 2748.90},
                           {"EIPremiums", 18, "860.22", 860.22},
                           {"IncomeTaxDeducted", 22, "9000", 9000.0}};
        for (const Box& b : boxes) {
            QLineEdit* edit = Editor(*frame, b.field);
            QVERIFY2(edit, b.field);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(b.typed));
            tree->setFocus();  // leaves the box: the page hands the value over
            QTRY_COMPARE(Fields(t4->slip)->GetLineAmount(b.box), b.value);
        }

        // 3. After the idle pass the screen shows the calculation's figures.
        CFieldForm* t1 = Fields(ret.Current().GetForm(1));
        QTRY_COMPARE(t1->GetLineAmount(10100), 52000.0);
        RunEventLoop(50);
        QVERIFY(ret.Recalculate(0, nullptr) >= 0);
        const Figures want = Expected(ret);
        // Boxes 26 and 24 left blank: box 14 is the pensionable and insurable
        // earnings, so only the excess deducted comes back.
        QCOMPARE(t1->GetLineAmount(30800), 2400.75);  // (52000 - 3500) x 4.95%
        QCOMPARE(t1->GetLineAmount(31200), 842.40);   // 52000 x 1.62%
        QCOMPARE(t1->GetLineAmount(44800), 275.40);   // 2748.90 - (52000 - 3500) x 5.1%
        QCOMPARE(t1->GetLineAmount(45000), 17.82);    // 860.22 - 842.40
        QVERIFY2(t1->GetAmount(48400) > 0 || t1->GetAmount(48500) > 0, "an employee's return ends with a figure");
        QTRY_VERIFY2(ToQString(frame->GetStatusBar()->GetPaneText(1)).contains(want.status),
                     qPrintable(ToQString(frame->GetStatusBar()->GetPaneText(1))));
        QVERIFY(ToQString(frame->GetStatusBar()->GetPaneText(1)).contains("[Total Income]=52000.00"));
        QWidget* pane = frame->GetResultView();
        QTRY_COMPARE(LabelText(pane, 1957), want.amount);
        QCOMPARE(LabelText(pane, 1956), want.label);
        QCOMPARE(LabelText(pane, 1955), QStringLiteral("Pat Payer"));
        QVERIFY(GrabPng(frame, "first_hour_t4_page"));

        // 4. Saved under the name proposed in the documents folder, no question asked.
        const size_t asked = prompt.GetShown().size();
        QVERIFY(frame->Binder().SendCommand(ID_FILE_SAVE));
        const CString path = app.GetDocument()->GetPathName();
        QVERIFY2(ToQString(path).startsWith(documents + "/"), path.c_str());
        QVERIFY(ToQString(path).endsWith(".r19"));
        QVERIFY(QFileInfo::exists(ToQString(path)));
        QVERIFY(!app.GetDocument()->IsModified());
        QCOMPARE(prompt.GetShown().size(), asked);

        // The file on disk, read into a fresh return, equals the one on screen.
        {
            std::ifstream in(path.ToUtf8(), std::ios::binary);
            std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            QVERIFY(!bytes.empty());
            CTaxDataYear2004 fresh;
            CArchive ar(bytes, CArchive::load);
            QCOMPARE(fresh.Serialize(kReturnFileFlags, ar), 0);
            CIndividualTaxData2004& a = ret.Current();
            CIndividualTaxData2004& b = fresh.Taxpayer();
            QCOMPARE(b.Forms().size(), a.Forms().size());
            for (size_t i = 0; i < a.Forms().size(); ++i) {
                QCOMPARE(b.Forms()[i]->formType, a.Forms()[i]->formType);
                QVERIFY2(!(*b.Forms()[i]->form != *a.Forms()[i]->form), qPrintable(QString::number(a.Forms()[i]->formType)));
            }
            QCOMPARE(b.Slips().size(), size_t(1));
            QVERIFY(!(*b.Slips()[0]->slip != *t4->slip));
            CFieldForm* readT1 = Fields(b.GetForm(1));
            for (int line : {10100, 15000, 23600, 26000, 43700, 48400, 48500})
                QCOMPARE(readT1->GetLineAmount(line), t1->GetLineAmount(line));
        }

        const double refundBeforeClose = t1->GetAmount(48400);
        // Closed: the start page lists the return first.
        QVERIFY(frame->Binder().SendCommand(ID_CLOSE_RETURN));
        QVERIFY(!app.IsReturnOpen());
        QCOMPARE(prompt.GetShown().size(), asked);
        start = qobject_cast<CIntroductionView*>(frame->GetClientView());
        QVERIFY(start);
        start->RefreshList();
        CListBase& list = start->List()->List();
        QVERIFY(list.GetItemCount() >= 1);
        QCOMPARE(ToQString(list.GetItemText(0, 0)), QStringLiteral("Pat Payer"));
        QCOMPARE(ToQString(list.GetItemText(0, 1)), ToQString(path));

        // Reopened from the list: the same figures on screen.
        start->List()->clearSelection();
        start->List()->selectionModel()->select(start->List()->model()->index(0, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::mouseClick(start->Button(IDC_START_OPEN_SELECTED), Qt::LeftButton);
        QTRY_VERIFY(app.IsReturnOpen());
        QCOMPARE(app.GetDocument()->GetPathName(), path);
        CTaxDataYear2004& again = app.GetDocument()->GetReturn();
        RunEventLoop(50);
        QTRY_VERIFY(ToQString(frame->GetStatusBar()->GetPaneText(1)).contains(want.status));
        pane = frame->GetResultView();
        QTRY_COMPARE(LabelText(pane, 1957), want.amount);
        QCOMPARE(LabelText(pane, 1956), want.label);
        QCOMPARE(Fields(again.Current().GetForm(1))->GetAmount(48400), refundBeforeClose);
        QCOMPARE(Expected(again).amount, want.amount);
        // The slip's page shows what was typed.
        QCOMPARE(again.Current().Slips().size(), size_t(1));
        STRUCT_SLIP_ITEM* reread = again.Current().Slips().front().get();
        tree = frame->GetFolderView();
        tree->setCurrentItem(tree->FindSlipItem(kT4, reread->id));
        QVERIFY(frame->Current().IsSlipPage(kT4, reread->id));
        for (const Box& b : boxes) {
            QLineEdit* edit = Editor(*frame, b.field);
            QVERIFY2(edit, b.field);
            QCOMPARE(edit->text().remove(',').toDouble(), b.value);
        }
        QVERIFY(GrabPng(frame, "first_hour_after_reopen"));
        QVERIFY(!app.GetDocument()->IsModified());
        QCOMPARE(prompt.GetUnscriptedCount(), 0);

        QVERIFY(app.CloseIfOpen());
        QCOMPARE(app.ExitInstance(), 0);
    }

    // What a preparer reaches in the first hour besides the figures: every
    // command on its menu, the files where they look for them, the wizard's
    // couple question, a refused entry told once, the windows readable.
    void everyCommandOnItsMenuAndEveryFileWhereThePreparerLooks() {
        // A home that outlives one run, so a second start finds what the first left.
        TemporaryHome home;
        const QString documents = QString::fromStdString((home.home.path() / "Documents").string());
        // Over the program's own prompt handler (each start installs it).
        RecordingPrompt prompt;
        ScopedPdfViewer viewer;
        QStringList modals;
        MarriedWizardRun wizard;
        QString printWindowPicture;
        ScopedModalHook hook([&](QDialog& d) {
            modals << d.windowTitle();
            if (dynamic_cast<CPropertySheet*>(&d) && d.windowTitle() == "Create New Tax Return")
                return wizard.Answer(d);
            if (auto* options = dynamic_cast<CPrintOptionWnd*>(&d)) {
                options->OnOK();
                return options->GetModalResult();
            }
            if (auto* result = dynamic_cast<CPrintResultWnd*>(&d)) {
                result->resize(result->sizeHint().expandedTo(QSize(560, 0)));
                if (GrabPng(result, "first_hour_print_done")) printWindowPicture = "first_hour_print_done";
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
        CString savedPath;
        {
            ProgramRun run;
            ScopedPromptHandler promptScope(prompt);
            prompt.AnswerButton(IDNO);  // no EFILER number yet
            QVERIFY(run.Start());
            QCOMPARE(modals, QStringList{"Pennywhistle 2019 Release Note"});
            CMainFrame* frame = run.Frame();
            QVERIFY(frame);
            frame->resize(1024, 768);
            frame->activateWindow();
            QVERIFY(QTest::qWaitForWindowExposed(frame));
            RunEventLoop(30);
            // One name for the program: the title and the start page say it.
            QCOMPARE(frame->windowTitle(), QString::fromLatin1(kProgramName));
            auto* start = qobject_cast<CIntroductionView*>(frame->GetClientView());
            QVERIFY(start);
            bool headline = false;
            for (QLabel* label : start->findChildren<QLabel*>()) {
                QVERIFY2(!label->text().contains("NetFile"), qPrintable(label->text()));
                headline = headline || label->text() == QString::fromLatin1(kProgramName);
            }
            QVERIFY(headline);
            QVERIFY(GrabPng(frame, "first_hour_start_page"));

            // The menu rows: each shows its command's words, and only the
            // toggles have a check box.
            frame->RunIdleUpdate();
            const std::vector<QAction*> rows = frame->MenuRows();
            std::vector<UINT> ids;
            for (QAction* row : rows) {
                const UINT id = CommandBinder::CommandIdOf(row);
                ids.push_back(id);
                const bool toggle = id == ID_VIEW_FONT_SMALL || id == ID_VIEW_FONT_MEDIUM || id == ID_VIEW_FONT_LARGE;
                QVERIFY2(row->isCheckable() == toggle, qPrintable(row->text()));
            }
            auto onMenu = [&ids](UINT id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
            for (const AddItemCommand& c : kAddFormCommands) QVERIFY2(onMenu(c.id), c.text);
            for (const AddItemCommand& c : kAddSlipCommands) QVERIFY2(onMenu(c.id), c.text);
            for (UINT id : {kAddNr4SlipRow, UINT(ID_SHARE_FORM), UINT(ID_UNSHARE_FORM), UINT(ID_SHARE_TAX_SLIP),
                            UINT(ID_UNSHARE_TAX_SLIP), UINT(ID_REMOVE_TAX_SLIP), UINT(ID_REFILE),
                            UINT(ID_FILE_MRU_FILE1)})
                QVERIFY2(onMenu(id), qPrintable(QString::number(id)));

            // Help without a browser says so.
            auto previousOpener = CMainFrame::UrlOpener();
            CMainFrame::UrlOpener() = [](const char*) { return false; };
            prompt.AnswerButton(IDOK);
            QVERIFY(frame->Binder().SendCommand(ID_ONLINE_HELP_MANUAL));
            CMainFrame::UrlOpener() = previousOpener;
            QCOMPARE(prompt.Count(54330), 1);
            // The help pages of the page area: beside the program in the build
            // tree, the configured folder when it holds them (installed).
            QCOMPARE(CMainFrame::HelpFolder("/nowhere/help", PW_PROGRAM_DIR), CString(PW_PROGRAM_DIR "/help"));
            QCOMPARE(CMainFrame::HelpFolder(PW_PROGRAM_DIR "/help", "/elsewhere"), CString(PW_PROGRAM_DIR "/help"));
            QVERIFY(QFileInfo::exists(QStringLiteral(PW_PROGRAM_DIR "/help/pnws_start.html")));

            // The dialog bar's "Open Return": the pointer went to the dialog
            // and the button is not left drawn pressed.
            CButtonSTWidget* openButton = frame->GetDialogBar()->GetButton(ID_FILE_OPEN);
            QTest::mouseMove(openButton, QPoint(10, 10));
            QTRY_VERIFY(openButton->Button().IsHovered());
            QCursor::setPos(frame->mapToGlobal(QPoint(900, 700)));
            prompt.AnswerCancel();  // the file chooser
            QTest::mouseClick(openButton, Qt::LeftButton, {}, QPoint(10, 10));
            QVERIFY(!openButton->Button().IsHovered());

            // A married taxpayer's Next, Next, Finish asks which return it is.
            prompt.AnswerButton(IDYES);  // both returns together
            QVERIFY(frame->Binder().SendCommand(ID_NEW_TAX_RETURN));
            QTRY_VERIFY(run.app.IsReturnOpen());
            QCOMPARE(prompt.Count(IDS_WIZ_COUPLE_OR_OWN), 1);
            CTaxDataYear2004& ret = run.app.GetDocument()->GetReturn();
            QVERIFY(ret.IsCoupled());
            QCOMPARE(wizard.focusAtStart, QStringLiteral("First name"));
            QCOMPARE(wizard.afterFirstName, QStringLiteral("Last name"));
            // Taxpayer, spouse and dependants: the labels say what the boxes show.
            QCOMPARE(wizard.birthLabels.size(), 3);
            for (const QString& label : wizard.birthLabels) QCOMPARE(label, QStringLiteral("Birthdate (YYYY-MM-DD)"));
            frame->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frame));
            RunEventLoop(30);
            // The tree is as wide as its names, within reason.
            CFolderView* tree = frame->GetFolderView();
            QVERIFY(frame->GetLeftColumnWidth() > 150);
            QVERIFY(frame->GetLeftColumnWidth() <= frame->width() / 3);
            QVERIFY(frame->GetLeftColumnWidth() >= std::min(tree->NamesWidth(), frame->width() / 3) - 2);
            QVERIFY(GrabPng(frame, "first_hour_main_1024"));

            // Every add-form and add-slip row opens a page of what it adds.
            auto rowOf = [&rows](UINT id) -> QAction* {
                for (QAction* row : rows)
                    if (CommandBinder::CommandIdOf(row) == id) return row;
                return nullptr;
            };
            for (const AddItemCommand& c : kAddFormCommands) {
                const int type = c.id == ID_ADD_FORM_AGRISTABILITY ? ret.GetCAISFormType() : c.type;
                frame->RunIdleUpdate();
                QAction* row = rowOf(c.id);
                if (!row->isEnabled()) {
                    QVERIFY2(type != 15, c.text);  // only the T1273 row of its province is off
                    continue;
                }
                const size_t before = ret.Current().Forms().size();
                row->trigger();
                RunEventLoop(10);
                QVERIFY2(ret.Current().Forms().size() > before, c.text);
                QVERIFY2(frame->Current().IsFormPage() && frame->Current().id1 == type, c.text);
            }
            for (const AddItemCommand& c : kAddSlipCommands) {
                frame->RunIdleUpdate();
                QAction* row = rowOf(c.id);
                QVERIFY2(row->isEnabled(), c.text);
                const size_t before = ret.Current().Slips().size();
                if (c.type == 0 || c.type == kT5013Slip) prompt.AnswerButton(IDOK);  // the explanation, the T5013 question
                row->trigger();
                RunEventLoop(10);
                if (c.type == 0) {
                    QCOMPARE(ret.Current().Slips().size(), before);  // T5008 only explains
                    continue;
                }
                QVERIFY2(ret.Current().Slips().size() == before + 1, c.text);
                QCOMPARE(ret.Current().Slips().back()->slipType, c.type);
                QVERIFY2(frame->Current().IsSlipPage(c.type, ret.Current().Slips().back()->id), c.text);
            }

            // A rejected entry on a slip's page: told once, the stored value back.
            STRUCT_SLIP_ITEM* t4 = nullptr;
            for (const auto& slip : ret.Current().Slips())
                if (slip->slipType == kT4) t4 = slip.get();
            QVERIFY(t4);
            tree->setCurrentItem(tree->FindSlipItem(kT4, t4->id));
            QVERIFY(frame->Current().IsSlipPage(kT4, t4->id));
            frame->activateWindow();
            QLineEdit* income = Editor(*frame, "EmploymentIncome");
            QVERIFY(income);
            const QString stored = income->text();
            income->setFocus();
            income->selectAll();
            prompt.AnswerButton(IDOK);
            QTest::keyClicks(income, QStringLiteral("abc12x"));
            tree->setFocus();
            QTRY_COMPARE(prompt.Count(62900), 1);
            QCOMPARE(income->text(), stored);
            QCOMPARE(Fields(t4->slip)->GetLineAmount(14), 0.0);
            // Later commands do not bring the warning back.
            frame->Binder().SendCommand(ID_VALIDATE_TAX_RETURN);
            RunEventLoop(30);
            QCOMPARE(prompt.Count(62900), 1);

            // Save As with a bare name: the file gets .r19, the title names it.
            const QString folder = documents + "/clients";
            QVERIFY(QDir().mkpath(folder));
            prompt.AnswerText(FromQStringLossy(folder + "/tremblay2019"));
            QVERIFY(frame->Binder().SendCommand(ID_FILE_SAVE_AS));
            savedPath = run.app.GetDocument()->GetPathName();
            QCOMPARE(ToQString(savedPath), folder + "/tremblay2019.r19");
            QVERIFY(QFileInfo::exists(folder + "/tremblay2019.r19"));
            QVERIFY(!QFileInfo::exists(folder + "/tremblay2019"));
            // The open dialog's filter lists it.
            QVERIFY(QDir(folder).entryList({QStringLiteral("*.r19")}).contains("tremblay2019.r19"));
            frame->RunIdleUpdate();
            QCOMPARE(frame->windowTitle(), QStringLiteral("tremblay2019.r19[*] - ") + QString::fromLatin1(kProgramName));
            QVERIFY(!frame->isWindowModified());
            Fields(ret.Current().GetForm(1))->SetText(T1F::FirstName, "Patricia");
            frame->RunIdleUpdate();
            QVERIFY(frame->isWindowModified());
            QVERIFY(frame->Binder().SendCommand(ID_FILE_SAVE));
            frame->RunIdleUpdate();
            QVERIFY(!frame->isWindowModified());

            // The print done window names the desktop's viewer.
            prompt.AnswerButton(IDNO);  // errors: print anyway
            QVERIFY(frame->Binder().SendCommand(ID_GENERATE_PDF));
            QCOMPARE(printWindowPicture, QStringLiteral("first_hour_print_done"));

            // At the large font the person switch stays in sight.
            const QFont font = QApplication::font();
            QFont large = font;
            large.setPointSize(font.pointSize() > 0 ? font.pointSize() + 5 : 16);
            QApplication::setFont(large);
            QVERIFY(frame->Binder().SendCommand(ID_VIEW_FONT_LARGE));
            RunEventLoop(50);
            QComboBox* person = frame->GetPersonCombo();
            QVERIFY(person->isVisible());
            const QRect inFrame(person->mapTo(frame, QPoint(0, 0)), person->size());
            QVERIFY2(frame->rect().contains(inFrame), qPrintable(QString("%1,%2").arg(inFrame.right()).arg(frame->width())));
            QVERIFY(GrabPng(frame, "first_hour_main_large_font"));
            QApplication::setFont(font);
            QVERIFY(frame->Binder().SendCommand(ID_VIEW_FONT_SMALL));

            // The File menu lists the recent file; its row opens it.
            QVERIFY(frame->Binder().SendCommand(ID_CLOSE_RETURN));
            QVERIFY(!run.app.IsReturnOpen());
            QAction* recent = rowOf(ID_FILE_MRU_FILE1);
            QMenu* fileMenu = menuBarMenu(frame, "&File");
            QVERIFY(fileMenu);
            emit fileMenu->aboutToShow();
            QVERIFY(recent->isVisible());
            QVERIFY(recent->text().endsWith(ToQString(savedPath)));
            const size_t listed = run.app.DocManager().GetRecentFiles().size();
            for (UINT k = 0; k < UINT(CRegDocMgr::kRecentFiles); ++k)
                QCOMPARE(rowOf(ID_FILE_MRU_FILE1 + k)->isVisible(), k < listed);
            recent->trigger();
            QTRY_VERIFY(run.app.IsReturnOpen());
            QCOMPARE(run.app.GetDocument()->GetPathName(), savedPath);
            // The dialogs start where the preparer last was.
            prompt.AnswerCancel();
            run.app.GetDocument()->OnImportNetfileFile();
            QCOMPARE(prompt.startFolders.back(), folder + "/");
            QVERIFY(run.app.CloseIfOpen());
            QCOMPARE(run.app.ExitInstance(), 0);
        }

        // A second start: no release notice again, the recent returns listed at once.
        modals.clear();
        ProgramRun again;
        ScopedPromptHandler promptScope(prompt);
        prompt.AnswerButton(IDNO);
        QVERIFY(again.Start());
        QVERIFY2(!modals.contains("Pennywhistle 2019 Release Note"), qPrintable(modals.join(',')));
        auto* start = qobject_cast<CIntroductionView*>(again.Frame()->GetClientView());
        QVERIFY(start);
        CListBase& list = start->List()->List();
        QVERIFY(list.GetItemCount() >= 1);
        QCOMPARE(ToQString(list.GetItemText(0, 1)), ToQString(savedPath));
        // Open starts in the folder of the last return.
        prompt.AnswerCancel();
        again.Frame()->Binder().SendCommand(ID_FILE_OPEN);
        QCOMPARE(prompt.startFolders.back(), QFileInfo(ToQString(savedPath)).absolutePath() + "/");
        QCOMPARE(again.app.ExitInstance(), 0);
    }
};

PW_QTEST_MAIN(FirstHourTest)
#include "FirstHourTest.moc"
