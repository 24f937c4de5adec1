// A walk through every window a preparer meets, over the program's own
// start-up: a couple with a dependant, a T4 and a T5 slip, the return's
// pages, and every dialog the menus and the dialog bar open. Each window is
// grabbed to a PNG (a temporary folder, or PW_TOUR_DIR when set) and held
// to what a preparer needs of it: its title, labels that say something in
// the form's words, nothing cut by the window's edge, buttons enabled as
// the command states say, amounts right-aligned with two decimals.

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <memory>
#include <deque>
#include <set>

#include "app/tests/ScopedEnv.h"
#include "app/tests/TempFolder.h"
#include "controls/ButtonSTWidget.h"
#include "controls/XStatusBar.h"
#include "document/DocumentCommands.h"
#include "document/StartPage.h"
#include "document/DocumentDialogs.h"
#include "document/NetfileDialogs.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "model/MultiProvsTaxMgr.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"
#include "platform/qtwin/CommandBinder.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "platform/qtwin/PropertySheet.h"
#include "platform/qtwin/QtTestMain.h"
#include "platform/provinces/common/ProvinceTable.h"
#include "ui/Composition.h"
#include "ui/DialogBar.h"
#include "ui/FolderView.h"
#include "ui/GenericFormView.h"
#include "ui/IntroductionView.h"
#include "ui/MainFrame.h"
#include "ui/NewReturnWizard.h"
#include "ui/ManageFormsDlg.h"
#include "ui/OptimiserDlgs.h"
#include "ui/SendTaxReturnDlg.h"
#include "ui/TaxPlanDlg.h"
#include "ui/ZedevResultDlg.h"
#include "ui/tests/ProgramHomeSupport.h"
#include "ui/tests/WidgetTestSupport.h"
#include "ui/tests/frame/MainFrameTestSupport.h"
#include "ui/tests/tour/TourSupport.h"

namespace {

constexpr int kT4 = kSlipT4, kT5 = kSlipT5;
const int kON428 = FindProvinceRow(PROV_ON)->form428;

NewReturnWizardAnswers Couple() {
    NewReturnWizardAnswers w;
    w.holder.province = PROV_ON;
    w.identity.firstName = "Pat";
    w.identity.lastName = "Payer";
    w.identity.sin = "130692544";
    w.identity.birthDate = COleDateTime(1980, 3, 4, 0, 0, 0);
    w.identity.maritalStatus = MARITAL_MARRIED;
    w.identity.spouseFirstName = "Sam";
    w.identity.spouseLastName = "Payer";
    w.identity.spouseSin = "527000210";
    w.identity.spouseBirthDate = COleDateTime(1981, 5, 6, 0, 0, 0);
    w.couplingShown = true;
    w.coupling.ownReturnOnly = 0;
    NewReturnDependantRow& child = w.dependants.rows[0];
    child.firstName = "Robin";
    child.lastName = "Payer";
    child.birthDate = COleDateTime(2012, 9, 1, 0, 0, 0);
    child.relationship = DEPREL_DAUGHTER;
    return w;
}

CFieldForm* Fields(CTaxData_Form* form) { return dynamic_cast<CFieldForm*>(form); }

// The preparer who looks and goes no further: every question is answered
// with its cancelling button (No when there is none, else OK), every file,
// text or password prompt is cancelled; what was asked is recorded.
class LookingPrompts : public PromptHandler {
public:
    QStringList asked;
    std::deque<int> answers;  // scripted first
    int MessageBox(UINT id, const CString& text, UINT style, const CString&) override {
        asked << QStringLiteral("box %1: %2").arg(id).arg(ToQString(text));
        if (!answers.empty()) {
            const int a = answers.front();
            answers.pop_front();
            return a;
        }
        switch (style & 0x0F) {
            case MB_OKCANCEL: case MB_YESNOCANCEL: return IDCANCEL;
            case MB_YESNO: return IDNO;
            default: return IDOK;
        }
    }
    bool AskText(const CString& prompt, CString&) override {
        asked << QStringLiteral("text: ") + ToQString(prompt);
        return false;
    }
    bool AskPassword(const CString& prompt, CString&) override {
        asked << QStringLiteral("password: ") + ToQString(prompt);
        return false;
    }
    bool ChooseFile(const FileDialogRequest& request, CString&) override {
        asked << QStringLiteral("file: ") + ToQString(request.title);
        return false;
    }
};

// The program started in a temporary home, its windows installed as at
// start-up, the prompts scripted.
struct Program : TemporaryHome {
    QTemporaryDir pictures;
    QString pictureFolder;
    std::unique_ptr<ScopedEnv> snapshotEnv;
    CTabWndApp app;
    std::unique_ptr<ProgramComposition> program;
    LookingPrompts prompts;
    std::unique_ptr<ScopedPromptHandler> promptScope;

    Program() {
        pictureFolder = qEnvironmentVariable("PW_TOUR_DIR");
        if (pictureFolder.isEmpty()) pictureFolder = pictures.path();
        snapshotEnv = std::make_unique<ScopedEnv>("PW_SNAPSHOT_DIR", pictureFolder.toUtf8().constData());
        program = std::make_unique<ProgramComposition>(app);
        // The EFILER notice as a question the script answers, not its window.
        SetNetfileDialogs(nullptr);
        promptScope = std::make_unique<ScopedPromptHandler>(prompts);
    }
    ~Program() {
        app.ExitInstance();
        promptScope.reset();
        program.reset();
    }
    CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(program->MainWindow()); }
    CTaxDataYear2004& Ret() { return app.GetDocument()->GetReturn(); }
};

// Every dialog shown while it lives is grabbed, checked and closed
// cancelled (or answered by `answer`, when set).
struct DialogTour {
    QStringList titles;
    QStringList faults;
    std::function<int(QDialog&)> answer;
    QString prefix;
    ScopedModalHook hook{[this](QDialog& d) {
        titles << d.windowTitle();
        d.show();
        QApplication::processEvents();
        const QString picture = QStringLiteral("%1_%2").arg(prefix).arg(titles.size());
        auto look = [&](const QString& name) { Look(d, name); };
        look(picture);
        // Each further tab of a tabbed dialog, as the preparer clicks it.
        if (auto* sheet = dynamic_cast<CPropertySheet*>(&d); sheet && sheet->TabBar() && sheet->TabBar()->isVisible()) {
            for (int i = 1; i < sheet->TabBar()->count(); ++i)
                if (sheet->SetActivePage(i)) {
                    QApplication::processEvents();
                    look(QStringLiteral("%1_tab%2").arg(picture).arg(i + 1));
                }
        } else if (auto* tabs = d.findChild<QTabWidget*>()) {
            const int first = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == first || !tabs->isTabEnabled(i)) continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                if (tabs->currentIndex() == i) look(QStringLiteral("%1_tab%2").arg(picture).arg(i + 1));
            }
        }
        const int result = answer ? answer(d) : int(QDialog::Rejected);
        d.hide();
        return result;
    }};
    // Grabs the dialog as it stands and holds it to the checks.
    void Look(QDialog& d, const QString& name) {
        QApplication::processEvents();
        if (!GrabPng(&d, name)) faults << name + QStringLiteral(": blank picture");
        for (const QString& f : tour::Faults(&d)) faults << QStringLiteral("%1 \"%2\": %3").arg(name, d.windowTitle(), f);
    }
};

// The wizard's pages in turn: the first filled for a couple, each page
// looked at, then cancelled (the return is built through the document).
int WalkWizard(DialogTour& tour, QDialog& d) {
    using namespace NewReturnIds;
    auto& sheet = dynamic_cast<CPropertySheet&>(d);
    FillOntarioCouple(sheet.GetPage(0), "130692544", "1981/05/06");
    std::set<UINT> seen{sheet.GetActivePage()->GetTemplateId()};
    for (int step = 0; step < 6; ++step) {
        sheet.PressNext();
        const UINT page = sheet.GetActivePage()->GetTemplateId();
        if (!seen.insert(page).second) break;  // the last page: Next goes nowhere
        tour.Look(d, QStringLiteral("wizard_page_%1").arg(page));
    }
    return QDialog::Rejected;
}

QAction* MenuAction(QMenuBar* bar, UINT id) {
    for (QAction* a : bar->findChildren<QAction*>())
        if (CommandBinder::CommandIdOf(a) == id) return a;
    return nullptr;
}

// The title of the first window each command opens for the tour's return.
const std::map<UINT, QString> kDialogTitles = {
    {32831, "Tax Return Change Province"},
    {32841, "Re-Couple two tax returns to one coupled tax return"},
    {32781, "Error(s) Found in Tax Return Validation"},
    {32778, "Error(s) Found in Tax Return Validation"},  // the return has errors: filing stops there
    {32856, "Errors Found in T1013"},
    {32840, "Choose Print Option"},
    {32814, "Preference Configuration"},
    {32876, "Filing Status"},
    {32780, "Add/Remove Tax Forms"},
    {32862, "Add a tax form/schedule"},
    {32852, "Tax Planning"},
    {32853, "Determine Sharable Income and Expense Items"},
    {32864, "Enter a password to open/save the return file"},
    {57664, "About Pennywhistle"},
};

// Every menu row of the main window with its menu's title.
std::vector<std::pair<QString, QAction*>> MenuRows(QMenuBar* bar) {
    std::vector<std::pair<QString, QAction*>> rows;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu()) {
                walk(a->menu());
                continue;
            }
            rows.emplace_back(menu->title().remove(QLatin1Char('&')), a);
        }
    };
    for (QAction* top : bar->actions())
        if (top->menu()) walk(top->menu());
    return rows;
}

}  // namespace

class TourTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> m_program;
    WizardDialogs m_wizard;  // the new return through the document, with the couple below

    CMainFrame* Frame() { return m_program->Frame(); }
    CTaxDataYear2004& Ret() { return m_program->Ret(); }

    // The page shown: each view's faults, and each amount it shows right-
    // aligned with two decimals.
    QStringList PageFaults(const QString& picture) {
        QStringList faults;
        QWidget* page = Frame()->PageArea().CurrentPageWnd();
        if (!page) return {picture + QStringLiteral(": no page shown")};
        if (!GrabPng(Frame(), picture)) faults << picture + QStringLiteral(": blank picture");
        for (const QString& f : tour::Faults(Frame())) faults << picture + QStringLiteral(": ") + f;
        for (CTaxFormView* v : Frame()->PageArea().CurrentViews()) {
            auto* view = dynamic_cast<CGenericFormView*>(v);
            CFieldForm* form = view ? Fields(view->GetData()) : nullptr;
            if (!form || !view->isVisible()) continue;
            // Every section says what part of the form it is, never the
            // stand-in "Page 5, part 3" of a section without a heading.
            static const QRegularExpression standIn(QStringLiteral("^Page \\d+(, part \\d+)?$"));
            for (const QString& heading : view->Headings())
                if (standIn.match(heading).hasMatch()) faults << picture + QStringLiteral(": section headed \"%1\"").arg(heading);
            // The forms' zero date means "no date": it never shows as one.
            for (QLineEdit* e : view->findChildren<QLineEdit*>())
                if (e->isVisible() && e->text() == QStringLiteral("1899-12-30"))
                    faults << picture + QStringLiteral(": a date shows as 1899-12-30");
            for (const std::string& name : view->ShownFields()) {
                const int index = form->GetFieldTable().IndexOfName(name);
                if (index < 0 || form->GetFieldTable().At(index).kind != FieldKind::Amount) continue;
                auto* edit = qobject_cast<QLineEdit*>(view->EditorOf(name.c_str()));
                if (!edit) continue;
                if (!(edit->alignment() & Qt::AlignRight))
                    faults << picture + QStringLiteral(": amount %1 not right-aligned").arg(QString::fromStdString(name));
                if (!tour::ReadsAsAmount(edit->text()))
                    faults << picture + QStringLiteral(": amount %1 reads \"%2\"").arg(QString::fromStdString(name), edit->text());
            }
        }
        return faults;
    }

private slots:
    void initTestCase() {
        m_program = std::make_unique<Program>();
        m_program->prompts.answers = {IDNO};  // no EFILER number yet
        DialogTour startup;
        startup.prefix = QStringLiteral("startup");
        const char* argv[] = {"pennywhistle"};
        QVERIFY(m_program->app.InitInstance(1, argv));
        QCOMPARE(startup.titles, QStringList{"Pennywhistle 2019 Release Note"});
        QVERIFY2(startup.faults.isEmpty(), qPrintable(startup.faults.join('\n')));
        QVERIFY(Frame());
        Frame()->resize(1100, 800);
        Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
    }

    void startPage() {
        auto* start = qobject_cast<CIntroductionView*>(Frame()->GetClientView());
        QVERIFY(start && start->isVisible());
        RunEventLoop(30);
        QCOMPARE(Frame()->windowTitle(), QStringLiteral("Pennywhistle Vedudod 2019 (ZEdev for tax professionals)"));
        QVERIFY(GrabPng(Frame(), QStringLiteral("start_page")));
        QStringList faults = tour::Faults(Frame());
        // Its buttons: a button whose command does nothing is disabled.
        for (const StartPageButton& b : StartPageButtons()) {
            const bool idle = b.command == ID_AUTOFILL_RETURN || b.command == ID_EXPRESS_NOA || b.controlId == IDC_START_OPEN_SELECTED ||
                              b.controlId == IDC_START_REMOVE_SELECTED;  // the Auto-Fill pair; no row selected
            QCOMPARE(start->Button(b.controlId)->isEnabled(), !idle);
        }
        // The new-return wizard, as its button opens it.
        DialogTour wizard;
        wizard.prefix = QStringLiteral("wizard");
        wizard.answer = [&wizard](QDialog& d) { return WalkWizard(wizard, d); };
        QTest::mouseClick(start->Button(1837), Qt::LeftButton);  // "Create a new tax return"
        QCOMPARE(wizard.titles, QStringList{"Create New Tax Return"});
        faults << wizard.faults;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The couple, the dependant and two slips, through the document.
    void openTheReturn() {
        m_wizard.wizard = Couple();
        IDocumentDialogs* qtDialogs = SetDocumentDialogs(&m_wizard);
        m_program->app.OnNewTaxReturn();
        SetDocumentDialogs(qtDialogs);
        QVERIFY(m_program->app.IsReturnOpen());
        QVERIFY(Ret().IsCoupled());
        QVERIFY(Frame()->Binder().SendCommand(AddSlipCommandOf(kT4)));
        QVERIFY(Frame()->Binder().SendCommand(AddSlipCommandOf(kT5)));
        CIndividualTaxData2004& pat = Ret().Current();
        QCOMPARE(pat.Slips().size(), size_t(2));
        CFieldForm* t4 = Fields(pat.Slips()[0]->slip);
        t4->SetText(t4->GetFieldTable().At(t4->GetFieldTable().IndexOfName("PayerName")).id, "Maple Works Ltd.");
        t4->SetLineAmount(14, 61250.00);
        t4->SetLineAmount(16, 2748.90);
        t4->SetLineAmount(18, 860.22);
        t4->SetLineAmount(22, 11050.40);
        CFieldForm* t5 = Fields(pat.Slips()[1]->slip);
        t5->SetText(1, "First Canadian Bank");
        t5->SetLineAmount(13, 1234.56);
        // The representative's authorisation, so its submission is reachable.
        if (!pat.GetForm(kFormT1013)) pat.InsertForm(kFormT1013, pat.NewId(), true, 0, true);
        QVERIFY(Ret().Recalculate(-1, nullptr) >= 0);
        Frame()->GetFolderView()->RefreshFormItems();
        Frame()->GetFolderView()->RefreshSlipAndNoteTitles();
        RunEventLoop(50);
    }

    void mainWindowTreeAndTotals() {
        CFolderView* tree = Frame()->GetFolderView();
        tree->SelectFormItem(1, Ret().GetFormItem(1, false)->id, 0);
        RunEventLoop(50);
        QVERIFY(GrabPng(Frame(), QStringLiteral("main_window")));
        QVERIFY(GrabPng(tree, QStringLiteral("tree")));
        QVERIFY(GrabPng(Frame()->statusBar(), QStringLiteral("status_totals")));
        QStringList faults = tour::Faults(Frame());
        // The totals pane is as wide as its longest line: nothing of it is cut.
        const QString totals = ToQString(Frame()->GetStatusBar()->GetPaneText(1));
        QVERIFY2(totals.contains("[Total Income]="), qPrintable(totals));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // At the window's first size every control of the dialog bar shows,
    // the person switch included (a toolbar hides what does not fit).
    void firstSizeShowsTheWholeBar() {
        const QSize before = Frame()->size();
        Frame()->resize(1024, 720);
        RunEventLoop(30);
        QVERIFY(GrabPng(Frame(), QStringLiteral("main_window_first_size")));
        QVERIFY(Frame()->GetPersonCombo()->isVisible());
        for (const CMyDlgBar::ButtonInfo& info : CMyDlgBar::Buttons())
            QVERIFY2(Frame()->GetDialogBar()->GetButton(info.id)->isVisible(), info.caption);
        const QStringList faults = tour::Faults(Frame());
        Frame()->resize(before);
        RunEventLoop(30);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void pages_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("tab");
        for (int tab = 0; tab < 6; ++tab) QTest::newRow(qPrintable(QStringLiteral("t1_tab%1").arg(tab + 1))) << "t1" << tab;
        QTest::newRow("t4") << "t4" << 0;
        QTest::newRow("t5") << "t5" << 0;
        QTest::newRow("on428") << "on428" << 0;
        QTest::newRow("summary") << "summary" << 0;
        QTest::newRow("dependants") << "dependants" << 0;
    }
    void pages() {
        QFETCH(QString, what);
        QFETCH(int, tab);
        CFolderView* tree = Frame()->GetFolderView();
        CIndividualTaxData2004& pat = Ret().Current();
        if (what == "t1") {
            tree->SelectFormItem(1, Ret().GetFormItem(1, false)->id, 0);
            // The preparer clicks the tab.
            TTabWnd* tabs = Frame()->PageArea().CurrentTabWnd();
            QVERIFY(tabs);
            tabs->setCurrentIndex(tab);
        } else if (what == "t4" || what == "t5") {
            const STRUCT_SLIP_ITEM* slip = pat.Slips()[what == "t4" ? 0 : 1].get();
            tree->SelectSlipItem(what == "t4" ? kT4 : kT5, slip->id);
        } else if (what == "on428") {
            STRUCT_FORM_ITEM* on428 = Ret().GetFormItem(kON428, false);
            QVERIFY(on428);
            tree->SelectFormItem(kON428, on428->id, 0);
        } else if (what == "dependants") {
            QTreeWidgetItem* item = nullptr;
            for (int i = 0; i < tree->WizardRoot()->childCount(); ++i)
                if (tree->WizardRoot()->child(i)->text(0) == QStringLiteral("Dependants")) item = tree->WizardRoot()->child(i);
            QVERIFY(item);
            tree->setCurrentItem(item);
            QCOMPARE(Frame()->Current().kind, 7);
            // The dependant the return was made with is on the page.
            RunEventLoop(30);
            QTableWidget* grid = nullptr;
            for (CTaxFormView* v : Frame()->PageArea().CurrentViews())
                if (auto* g = dynamic_cast<CGenericFormView*>(v)) grid = g->GridOf("FirstName");
            QVERIFY(grid);
            QVERIFY(!grid->findItems(QStringLiteral("Robin"), Qt::MatchExactly).isEmpty());
        } else {
            tree->setCurrentItem(tree->ResultRoot());
            QVERIFY(Frame()->Current().kind == 10);
        }
        RunEventLoop(50);
        if (TTabWnd* tabs = Frame()->PageArea().CurrentTabWnd()) QCOMPARE(tabs->currentIndex(), tab);
        const QString picture = QStringLiteral("page_%1").arg(QString::fromLatin1(QTest::currentDataTag()));
        QStringList faults = PageFaults(picture);
        // The other tabs of a form other than the T1 (whose tabs are rows of their own).
        if (TTabWnd* tabs = Frame()->PageArea().CurrentTabWnd(); tabs && what != "t1") {
            for (int i = 1; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                RunEventLoop(30);
                faults << PageFaults(QStringLiteral("%1_tab%2").arg(picture).arg(i + 1));
            }
            tabs->setCurrentIndex(0);
        }
        // An Ontario return's ON428 shows no other province's lines.
        if (what == "on428")
            for (QLabel* label : Frame()->PageArea().CurrentPageWnd()->findChildren<QLabel*>())
                if (label->text().contains(QStringLiteral("Manitoba")) || label->text().contains(QStringLiteral("Newfoundland")))
                    faults << picture + QStringLiteral(": shows \"%1\"").arg(label->text());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The spouse's side of the couple: the switch, the spouse's T1, the
    // same checks; then back to the taxpayer.
    void spouseSide() {
        QComboBox* combo = Frame()->GetPersonCombo();
        QCOMPARE(combo->count(), 2);
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        RunEventLoop(50);
        QVERIFY(Ret().IsSpouseCurrent());
        Frame()->GetFolderView()->SelectFormItem(1, Ret().GetFormItem(1, false)->id, 0);
        RunEventLoop(30);
        QStringList faults = PageFaults(QStringLiteral("spouse_t1"));
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        RunEventLoop(30);
        QVERIFY(!Ret().IsSpouseCurrent());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The tree's column is as wide as its longest item: no item's words
    // are cut, however narrow the left column.
    void treeShowsWholeItems() {
        CFolderView* tree = Frame()->GetFolderView();
        tree->RefreshSlipAndNoteTitles();
        RunEventLoop(30);
        QCOMPARE(tree->textElideMode(), Qt::ElideNone);
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem* item = *it;
            if (item->parent() && !item->parent()->isExpanded()) continue;
            const QRect room = tree->visualItemRect(item);
            const int needed = QFontMetrics(item->font(0)).horizontalAdvance(item->text(0));
            QVERIFY2(room.width() >= needed, qPrintable(item->text(0)));
        }
    }

    // What the return and the window look like, to tell whether a command
    // did something that shows no window.
    QString Fingerprint() {
        QStringList parts;
        CMainFrame* frame = Frame();
        parts << QString::number(frame->GetFontSize()) << QString::number(frame->GetLeftColumnWidth())
              << QString::number(frame->Current().kind) << QString::number(frame->Current().id2);
        if (m_program->app.IsReturnOpen()) {
            CIndividualTaxData2004& p = Ret().Current();
            parts << QString::number(p.Forms().size()) << QString::number(p.Slips().size())
                  << QString::number(p.Notes().size());
            const QFileInfo file(ToQString(m_program->app.GetDocument()->GetPathName()));
            parts << (file.exists() ? file.lastModified().toString(Qt::ISODateWithMs) : QString());
        }
        return parts.join(',');
    }

    // Runs one command as a preparer does (`run`), grabbing each dialog it
    // opens; answers what it showed, or "" when it did nothing at all.
    QString Try(const QString& picture, const std::function<void()>& run, QStringList& faults,
                QStringList* titles = nullptr) {
        QString openedUrl;
        auto previousOpener = CMainFrame::UrlOpener();
        CMainFrame::UrlOpener() = [&openedUrl](const char* url) {
            openedUrl = QString::fromLatin1(url);
            return true;
        };
        ScopedPdfViewer viewer;  // the print result names a viewer; none starts
        DialogTour dialogs;
        dialogs.prefix = picture;
        m_program->prompts.asked.clear();
        const QString before = Fingerprint();
        run();
        RunEventLoop(30);
        CMainFrame::UrlOpener() = previousOpener;
        faults << dialogs.faults;
        if (titles) *titles = dialogs.titles;
        QStringList seen = dialogs.titles + m_program->prompts.asked;
        if (!openedUrl.isEmpty()) seen << QStringLiteral("url: ") + openedUrl;
        if (seen.isEmpty() && Fingerprint() != before) seen << QStringLiteral("(the return or the view changed)");
        return seen.join(QStringLiteral(" | "));
    }

    // Every row of every menu opens something or is disabled; each dialog
    // it opens is grabbed and held to the checks.
    void menuRows() {
        CMainFrame* frame = Frame();
        frame->GetFolderView()->SelectFormItem(1, Ret().GetFormItem(1, false)->id, 0);
        QStringList report, faults;
        for (auto& [menuTitle, action] : MenuRows(frame->menuBar())) {
            const UINT id = CommandBinder::CommandIdOf(action);
            if (id == ID_APP_EXIT) continue;  // the last row of the walk, below
            frame->Binder().RunIdleUpdate();
            const QString row = menuTitle + QStringLiteral(" / ") + action->text().remove(QLatin1Char('&'));
            // A key the row names is the row's key.
            if (const int tab = action->text().indexOf(QLatin1Char('\t')); tab >= 0) {
                const QKeySequence named(action->text().mid(tab + 1));
                if (action->shortcut() != named)
                    faults << row + QStringLiteral(" names a key it does not answer");
            }
            if (!action->isEnabled()) {
                report << row + QStringLiteral(": disabled");
                continue;
            }
            // A size already chosen stays as it is: its row shows the tick.
            const bool alreadyChosen = action->isCheckable() && action->isChecked();
            QStringList titles;
            QAction* const rowAction = action;  // clang 14 cannot capture a structured binding
            const QString seen =
                Try(QStringLiteral("menu_%1").arg(id), [rowAction] { rowAction->trigger(); }, faults, &titles);
            // The window a row opens carries its own title.
            if (auto want = kDialogTitles.find(id); want != kDialogTitles.end() && titles.value(0) != want->second)
                faults << row + QStringLiteral(" opened \"%1\", not \"%2\"").arg(titles.value(0), want->second);
            report << row + QStringLiteral(": ") + (seen.isEmpty() ? QStringLiteral("nothing") : seen);
            if (seen.isEmpty() && !alreadyChosen) faults << row + QStringLiteral(" is enabled and does nothing");
            if (id == ID_MAXIMIZE_TAX_FORM_VIEW) action->trigger();  // the view restored
            if (!m_program->app.IsReturnOpen()) openTheReturn();  // a row that closed it
        }
        qInfo().noquote() << report.join('\n');
        // The filing row is named for what it does, with its key.
        QAction* file = MenuAction(frame->menuBar(), 32778);
        QVERIFY(file);
        QCOMPARE(file->text(), QStringLiteral("ZEdev to CRA"));
        QCOMPARE(file->shortcut(), QKeySequence(Qt::Key_F3));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The dialog bar's buttons likewise.
    void dialogBarButtons() {
        CMainFrame* frame = Frame();
        CMyDlgBar* bar = frame->GetDialogBar();
        QStringList report, faults;
        for (const CMyDlgBar::ButtonInfo& info : CMyDlgBar::Buttons()) {
            frame->RunIdleUpdate();
            CButtonSTWidget* button = bar->GetButton(info.id);
            QVERIFY(button);
            // Enabled exactly as its command is.
            QCOMPARE(button->isEnabled(), m_program->app.Commands().Update(info.id).enabled);
            if (!button->isEnabled()) {
                report << button->text() + QStringLiteral(": disabled");
                continue;
            }
            const QString seen =
                Try(QStringLiteral("bar_%1").arg(info.id), [button] { QTest::mouseClick(button, Qt::LeftButton); }, faults);
            report << button->text() + QStringLiteral(": ") + (seen.isEmpty() ? QStringLiteral("nothing") : seen);
            if (seen.isEmpty()) faults << button->text() + QStringLiteral(" is enabled and does nothing");
            if (info.id == ID_MAXIMIZE_TAX_FORM_VIEW) QTest::mouseClick(button, Qt::LeftButton);
            if (!m_program->app.IsReturnOpen()) openTheReturn();
        }
        qInfo().noquote() << report.join('\n');
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Leaving: the save question comes first, and cancelling it keeps the
    // program and the return.
    void exitAsksFirst() {
        QStringList faults;
        QAction* exit = MenuAction(Frame()->menuBar(), ID_APP_EXIT);
        QVERIFY(exit);
        const QString seen = Try(QStringLiteral("exit"), [exit] { exit->trigger(); }, faults);
        QVERIFY2(!seen.isEmpty(), "Exit asked nothing");
        QVERIFY(Frame()->isVisible());
        QVERIFY(m_program->app.IsReturnOpen());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

PW_QTEST_MAIN(TourTest)
#include "TourTest.moc"
