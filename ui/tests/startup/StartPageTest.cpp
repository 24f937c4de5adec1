// The start page over a real database: the name filter at each key, the
// buttons through the command registry, open and remove the selected
// return; and a new user's start of the program up to the shown window.

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "app/tests/ScopedEnv.h"
#include "app/tests/TempFolder.h"
#include "controls/ListCtrlEx.h"
#include "document/DocumentDialogs.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/Composition.h"
#include "ui/MainFrame.h"
#include "ui/IntroductionView.h"

namespace {

// An application over a temporary database with recorded returns, newest last.
struct StartPageFixture {
    TempFolder root;
    ScriptedPromptHandler prompt;
    ScopedPromptHandler promptScope{prompt};
    CTabWndApp app;
    CTabWndDoc doc{app};
    std::vector<UINT> commands;
    int m_day = 0;

    StartPageFixture() {
        app.SetFolders(root.Path("run"), root.Path(), root.Path("program"));
        app.CreateDocManager(root.Path("config/2019.ini"));
        MakeDirectoryPath(root.Path("._sys").c_str());
        if (app.OpenDatabase(root.Path("._sys/mydata2019pw.db")) != 0) qFatal("no database");
    }
    CString AddReturn(const char* name1, const char* name2, const char* file, bool onDisk = true) {
        const CString path = onDisk ? root.WriteFile(file, "return bytes") : root.Path(file);
        app.UpdateRecentReturn(name1, name2, path);
        // Each return opened a day after the one before.
        CppSQLite3Statement stmt =
            app.m_db.getDB()->compileStatement("update tb_retfile set open_time=? where filepath=?");
        CString when;
        when.Format("2020-01-%02d 10:00:00", ++m_day);
        stmt.bind(1, when);
        stmt.bind(2, path);
        stmt.execDML();
        return path;
    }
    // Every command a button can send, recorded at the frame's level.
    void RecordCommands() {
        for (const StartPageButton& b : StartPageButtons())
            if (b.command && b.command != ID_AUTOFILL_RETURN && b.command != ID_EXPRESS_NOA) {
                const UINT id = b.command;
                app.Commands().Register(CommandLevel::Frame, id, "", [this, id] { commands.push_back(id); });
            }
    }
};

QStringList Column(CIntroductionView& view, int column) {
    QStringList texts;
    CListBase& list = view.List()->List();
    for (int i = 0; i < list.GetItemCount(); ++i) texts << ToQString(list.GetItemText(i, column));
    return texts;
}

void Select(CIntroductionView& view, std::initializer_list<int> rows) {
    view.List()->clearSelection();
    for (int row : rows)
        view.List()->selectionModel()->select(view.List()->model()->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool Exists(const CString& path) {
    struct stat st {};
    return ::lstat(path.ToUtf8().c_str(), &st) == 0;
}

}  // namespace

class StartPageTest : public QObject {
    Q_OBJECT
private slots:
    // The list's columns come back as the user left them, through the
    // settings table; a change still pending when the page goes is kept.
    void columnStateKeptInTheSettingsTable() {
        StartPageFixture f;
        f.AddReturn("Anna Smith", "", "data/anna.r19");
        {
            CIntroductionView view(f.app);
            view.show();
            view.List()->header()->resizeSection(0, 140);
            std::unique_ptr<QMenu> menu(view.List()->BuildColumnMenu(nullptr));
            menu->actions().at(1)->trigger();  // hide "File Path"
            CString saved;
            QTRY_VERIFY(f.app.GetProfileValue("Lists\\Recent returns", saved) > 0);
        }
        {
            CIntroductionView view(f.app);
            CListBase& list = view.List()->List();
            QVERIFY(!list.IsColumnVisible(1));
            QCOMPARE(view.List()->header()->count(), 1);
            QCOMPARE(list.GetColumnWidth(0), 140);
            // Refreshing the page rebuilds the columns in the same state.
            view.OnInitialUpdate();
            QVERIFY(!list.IsColumnVisible(1));
            std::unique_ptr<QMenu> menu(view.List()->BuildColumnMenu(nullptr));
            menu->actions().at(1)->trigger();  // shown again, the page closed at once
        }
        CIntroductionView view(f.app);
        QVERIFY(view.List()->List().IsColumnVisible(1));
        QCOMPARE(view.List()->List().GetColumnWidth(1), 550);
    }

    void columnsButtonsAndTheFilterAtEachKey() {
        StartPageFixture f;
        f.AddReturn("Anna Smith", "", "data/anna.r19");
        f.AddReturn("Brian Jones", "", "data/brian.r19");
        f.AddReturn("Pat Payer", "Dana Payer", "data/payer.r19");
        f.AddReturn("Chris Lee", "", "data/chris.r19");
        f.RecordCommands();
        CIntroductionView view(f.app);
        view.resize(1000, 600);
        view.show();

        QCOMPARE(view.List()->header()->count(), 2);
        CListBase& list = view.List()->List();
        QCOMPARE(ToQString(list.GetColumn(0)->text), QString("Whose Return"));
        QCOMPARE(ToQString(list.GetColumn(1)->text), QString("File Path"));
        QCOMPARE(list.GetColumnWidth(0), 100);
        QCOMPARE(list.GetColumnWidth(1), 550);
        QVERIFY(!list.IsColumnHideable(0));
        QVERIFY(list.IsColumnHideable(1));
        QCOMPARE(Column(view, 0),
                 (QStringList{"Chris Lee", "Pat Payer & Dana Payer", "Brian Jones", "Anna Smith"}));
        QVERIFY(GrabPng(&view, "start_page"));

        // Each key refreshes: "a" keeps every name holding an a, "an" fewer.
        QTest::keyClick(view.NameEdit(), Qt::Key_A);
        QCOMPARE(Column(view, 0), (QStringList{"Pat Payer & Dana Payer", "Brian Jones", "Anna Smith"}));
        QTest::keyClick(view.NameEdit(), Qt::Key_N);
        QCOMPARE(Column(view, 0), (QStringList{"Pat Payer & Dana Payer", "Brian Jones", "Anna Smith"}));
        QTest::keyClick(view.NameEdit(), Qt::Key_N);
        QCOMPARE(Column(view, 0), (QStringList{"Anna Smith"}));
        QCOMPARE(ToQString(view.Logic().NameFilter()), QString("ann"));
        QTest::keyClick(view.NameEdit(), Qt::Key_Backspace);
        QCOMPARE(Column(view, 0).size(), 3);
        QVERIFY(GrabPng(&view, "start_page_filter_an"));

        // The file path column can be hidden and shown again.
        list.ShowColumn(1, false);
        QCOMPARE(view.List()->header()->count(), 1);
        list.ShowColumn(1, true);
        QCOMPARE(view.List()->header()->count(), 2);
        QCOMPARE(list.GetColumnWidth(1), 550);

        // Every first-step button sends its command; the Auto-Fill pair does nothing.
        for (const StartPageButton& b : StartPageButtons()) {
            QPushButton* button = view.Button(b.controlId);
            QVERIFY2(button, b.text);
            QCOMPARE(button->text(), QString::fromUtf8(b.text));
            if (!b.command) continue;
            f.commands.clear();
            QTest::mouseClick(button, Qt::LeftButton);
            const bool silent = b.command == ID_AUTOFILL_RETURN || b.command == ID_EXPRESS_NOA;
            QCOMPARE(f.commands, silent ? std::vector<UINT>{} : std::vector<UINT>{b.command});
            // A button that would do nothing is shown disabled.
            QCOMPARE(button->isEnabled(), !silent);
        }
        QVERIFY(view.Button(1917)->isDefault());
        QVERIFY(f.prompt.GetShown().empty());
    }

    void openTheTopmostSelectedReturn() {
        StartPageFixture f;
        // Not on the disk: the open names the path it was given, and the row goes.
        const CString older = f.AddReturn("Anna Smith", "", "gone/anna.r19", false);
        const CString newer = f.AddReturn("Brian Jones", "", "gone/brian.r19", false);
        CIntroductionView view(f.app);
        view.show();
        QCOMPARE(Column(view, 1), (QStringList{ToQString(newer), ToQString(older)}));

        Select(view, {});
        QVERIFY(!view.Button(IDC_START_OPEN_SELECTED)->isEnabled());
        QVERIFY(!view.Button(IDC_START_REMOVE_SELECTED)->isEnabled());
        QTest::mouseClick(view.Button(IDC_START_OPEN_SELECTED), Qt::LeftButton);
        QVERIFY2(f.prompt.GetShown().empty(), "nothing selected: nothing happens");
        QCOMPARE(Column(view, 0).size(), 2);

        Select(view, {1, 0});
        QCOMPARE(view.SelectedRows(), (std::vector<int>{0, 1}));
        QVERIFY(view.Button(IDC_START_OPEN_SELECTED)->isEnabled());
        f.prompt.AnswerButton(IDOK);
        f.prompt.AnswerButton(IDOK);
        QTest::mouseClick(view.Button(IDC_START_OPEN_SELECTED), Qt::LeftButton);
        QCOMPARE(f.prompt.GetShownIds(), std::vector<UINT>{IDS_RETURN_NOT_FOUND});
        QVERIFY(f.prompt.GetShown()[0].text.Find(newer.c_str()) >= 0);
        QCOMPARE(Column(view, 1), (QStringList{ToQString(older)}));  // the missing file left the list

        // A double-click on a row opens that row.
        const QRect rect = view.List()->visualRect(view.List()->model()->index(0, 0));
        QTest::mouseClick(view.List()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(view.List()->viewport(), Qt::LeftButton, {}, rect.center());
        QTRY_COMPARE(f.prompt.GetShownIds().size(), size_t(2));
        QVERIFY(f.prompt.GetShown()[1].text.Find(older.c_str()) >= 0);
        QCOMPARE(Column(view, 0).size(), 0);
    }

    void removeAskesFirstAndDeletesOnlyRegularFiles() {
        StartPageFixture f;
        const CString keep = f.AddReturn("Anna Smith", "", "data/anna.r19");
        const CString remove = f.AddReturn("Brian Jones", "", "data/brian.r19");
        const CString folder = f.AddReturn("Chris Lee", "", "data/folder.r19", false);
        ::mkdir(folder.ToUtf8().c_str(), 0700);
        // A path below a file: it can never be deleted.
        const CString blocked = f.AddReturn("Dana Wu", "", "data/anna.r19/blocked.r19", false);
        CIntroductionView view(f.app);
        view.show();
        QCOMPARE(Column(view, 0), (QStringList{"Dana Wu", "Chris Lee", "Brian Jones", "Anna Smith"}));

        f.prompt.AnswerButton(IDNO);
        Select(view, {2});
        QTest::mouseClick(view.Button(IDC_START_REMOVE_SELECTED), Qt::LeftButton);
        QCOMPARE(f.prompt.GetShownIds(), std::vector<UINT>{IDS_CONFIRM_DELETE_RETURN});
        QCOMPARE(f.prompt.GetShown()[0].style & 0xF, UINT(MB_YESNO));
        QVERIFY2(Exists(remove), "No keeps the file");
        QCOMPARE(Column(view, 0).size(), 4);

        f.prompt.AnswerButton(IDYES);
        Select(view, {3, 2});
        QTest::mouseClick(view.Button(IDC_START_REMOVE_SELECTED), Qt::LeftButton);
        QVERIFY2(!Exists(remove), "Yes deletes the topmost selected return's file");
        QVERIFY(Exists(keep));
        QCOMPARE(Column(view, 0), (QStringList{"Dana Wu", "Chris Lee", "Anna Smith"}));
        view.RefreshList();
        QCOMPARE(Column(view, 0), (QStringList{"Dana Wu", "Chris Lee", "Anna Smith"}));  // the row does not come back

        // Not a regular file: left on the disk, said so, gone from the list.
        f.prompt.AnswerButton(IDYES);
        f.prompt.AnswerButton(IDOK);
        Select(view, {1});
        QTest::mouseClick(view.Button(IDC_START_REMOVE_SELECTED), Qt::LeftButton);
        QVERIFY(Exists(folder));
        QCOMPARE(f.prompt.GetShownIds().back(), IDS_DELETE_NOT_A_FILE);
        QCOMPARE(Column(view, 0), (QStringList{"Dana Wu", "Anna Smith"}));

        // A deletion that fails is reported and the row stays.
        f.prompt.AnswerButton(IDYES);
        f.prompt.AnswerButton(IDOK);
        Select(view, {0});
        QTest::mouseClick(view.Button(IDC_START_REMOVE_SELECTED), Qt::LeftButton);
        const auto shown = f.prompt.GetShown();
        QCOMPARE(shown.back().id, IDS_DELETE_RETURN_FAILED);
        QVERIFY(shown.back().text.Find(blocked.c_str()) >= 0);
        QCOMPARE(Column(view, 0), (QStringList{"Dana Wu", "Anna Smith"}));
        QCOMPARE(f.prompt.GetUnscriptedCount(), 0);
    }

    // The program's own start for a user who never ran it: the window with
    // the start page, after the release notice and the EFILER question.
    void aNewUsersStartShowsTheStartPage() {
        TempFolder home, runtime;
        ::chmod(runtime.path().c_str(), 0700);
        ScopedEnv envHome("HOME", home.path().c_str());
        ScopedEnv envConfig("XDG_CONFIG_HOME", (home.path() / ".config").c_str());
        ScopedEnv envRuntime("XDG_RUNTIME_DIR", runtime.path().c_str());
        ScopedEnv envDocs("PW_DOCUMENTS_DIR", nullptr);
        QStringList modals;
        ScopedModalHook hook([&](QDialog& d) {
            modals << d.windowTitle();
            return qobject_cast<QMessageBox*>(&d) ? int(IDNO) : int(QDialog::Accepted);
        });
        CTabWndApp app;
        {
            ProgramComposition program(app);
            QtAppWindows& windows = program.AppWindows();
            const char* argv[] = {"pennywhistle"};
            QVERIFY(app.InitInstance(1, argv));
            QCOMPARE(modals, (QStringList{"Pennywhistle 2019 Release Note", "Pennywhistle ZEDEV 2019"}));
            QMainWindow* window = windows.MainWindow();
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->objectName(), QString("Pennywhistle NetFile 2019 Vedudod ZEDEV Class"));
            auto* frame = dynamic_cast<CMainFrame*>(window);
            QVERIFY(frame);
            auto* page = qobject_cast<CIntroductionView*>(frame->GetClientView());
            QVERIFY(page);
            QCOMPARE(page->List()->List().GetItemCount(), 0);
            QVERIFY2(!QApplication::overrideCursor(), "the busy cursor is gone");
            QVERIFY(GrabPng(window, "new_user_start"));
            windows.RaiseMainWindow();
            QCOMPARE(windows.RaisedCount(), 1);
            QCOMPARE(app.ExitInstance(), 0);
        }
    }
};

PW_QTEST_MAIN(StartPageTest)
#include "StartPageTest.moc"
