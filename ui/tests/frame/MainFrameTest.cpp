// The main window offscreen: layouts, the navigation tree, the person
// switch, the frame's commands, placement, the totals and the requests.

#include <QLabel>
#include <QMenu>
#include <QHash>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>

#include "controls/XStatusBar.h"
#include "document/CommandTexts.h"
#include "document/DocumentCommands.h"
#include "document/NetfileDialogs.h"
#include "document/PrintDialogs.h"
#include "document/RegDocMgr.h"
#include "platform/control/StringTable.h"
#include <QRegularExpression>
#include "platform/qtwin/CommandBinder.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/QtTestMain.h"
#include "platform/qtwin/TaxFormView.h"
#include "ui/DialogBar.h"
#include "mainwnd/ReturnMembership.h"
#include "ui/GenericFormView.h"
#include "ui/IntroductionView.h"
#include "ui/ResultViews.h"
#include "calc/LaterStages.h"
#include "mainwnd/FrameTexts.h"
#include <QLineEdit>
#include "ui/tests/frame/MainFrameTestSupport.h"

#include "ui/tests/WidgetTestSupport.h"
#include "zedev/tests/TaxFileFixtures.h"

namespace {

// Collects the column-0 text of each direct child of root, in child order. A null root gives an
// empty list because the loop tests root before reading childCount.
QStringList ChildLabels(QTreeWidgetItem* root) {
    QStringList out;
    for (int i = 0; root && i < root->childCount(); ++i) out << root->child(i)->text(0);
    return out;
}

// Counts the recalculations while it lives.
struct RecalcCounter {
    // The recalculator that was installed before this counter. Every counted call is passed on to
    // it, and the destructor puts it back, so counting lasts only as long as the object's scope.
    ReturnRecalculator previous;
    int count = 0;
    // The first call takes the current recalculator out and keeps it in previous. The second
    // installs a counting wrapper that captures this, so the counter must stay at one address
    // while installed. When nothing was installed before, the wrapper returns 0.
    RecalcCounter() {
        previous = SetReturnRecalculator({});
        SetReturnRecalculator([this](CTaxDataYear2004& r, int h, CTaxData_Form* c) {
            ++count;
            return previous ? previous(r, h, c) : 0;
        });
    }
    // Reinstalls the earlier recalculator, so a later test is never counted into this one.
    ~RecalcCounter() { SetReturnRecalculator(previous); }
};

// Inserts a form of the given type into the current person of the return, with an id fresh from
// that person, and returns the new item. The caller must refresh the tree before the form appears
// there.
STRUCT_FORM_ITEM* AddForm(CTaxDataYear2004& ret, int type) {
    CIndividualTaxData2004& p = ret.Current();
    return p.InsertForm(type, p.NewId(), true, 0, true);
}
}  // namespace

// Each private slot is one Qt Test case. Every case except resultViewsStartEmpty builds its own
// FrameRig, so no state passes from one case to the next through locals.
class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    // With no return open, the frame shows the start view, has no layout and keeps the person
    // switch disabled. Opening a return replaces the start view with the layout, and closing it
    // without saving brings the start view back.
    void noReturnShowsTheStartPage() {
        FrameRig rig;
        // The rig's first frame is destroyed before the next one is created, so only one main
        // frame exists at a time.
        rig.frame.reset();
        rig.frame.reset(CreateMainFrame(rig.app));
        rig.frame->resize(1100, 800);
        auto* start = dynamic_cast<CIntroductionView*>(rig.frame->GetClientView());
        QVERIFY(start);
        rig.frame->ActivateFrame();
        QVERIFY(QTest::qWaitForWindowExposed(rig.frame.get()));
        QVERIFY(!rig.frame->HasLayout());
        QVERIFY(start->isVisible());
        QVERIFY(!rig.frame->GetPersonCombo()->isEnabled());
        QCOMPARE(rig.frame->windowTitle(), QStringLiteral("Pennywhistle Vedudod 2019 (ZEdev for tax professionals)"));
        QCOMPARE(rig.frame->GetDialogBar()->GetButton(32778)->text(), QStringLiteral("ZEdev"));
        QCOMPARE(rig.frame->GetStatusBar()->GetPaneText(1).c_str(), "No tax return is opened.");
        // Button enabled states are only applied by the idle update, so the enabled checks below
        // come after it.
        rig.frame->RunIdleUpdate();
        QVERIFY(!rig.frame->GetDialogBar()->GetButton(57603)->isEnabled());
        QVERIFY(!rig.frame->GetDialogBar()->GetButton(32778)->isEnabled());  // nothing to file
        QVERIFY(GrabPng(rig.frame.get(), QStringLiteral("frame_no_return")));
        QVERIFY(GrabPng(rig.frame->GetDialogBar(), QStringLiteral("frame_dialog_bar")));

        // Opens a single, uncoupled return. The file button enables only after the next idle pass.
        rig.NewReturn(false);
        QVERIFY(rig.frame->HasLayout());
        QVERIFY(!start->isVisible());
        rig.frame->RunIdleUpdate();
        QVERIFY(rig.frame->GetDialogBar()->GetButton(32778)->isEnabled());  // "ZEdev" files the return
        // The save question on close is answered with no, so CloseReturn succeeds without writing
        // a file.
        rig.prompts.answers = {IDNO};  // not saved
        QVERIFY(rig.app.CloseReturn());
        QVERIFY(!rig.frame->HasLayout());
        QVERIFY(start->isVisible());
        QVERIFY(!rig.frame->GetPersonCombo()->isEnabled());
    }

    // Each row gives the coupled flag, the expected height of the tree pane, the expected result
    // pane class and the number of people in the combo: one for a single return, two for a coupled
    // one.
    void layouts_data() {
        QTest::addColumn<bool>("coupled");
        QTest::addColumn<int>("treeHeight");
        QTest::addColumn<QString>("resultClass");
        QTest::addColumn<int>("comboEntries");
        QTest::newRow("single") << false << 500 << "CResultView1" << 1;
        QTest::newRow("coupled") << true << 430 << "CResultView2" << 2;
    }
    // Checks the splitter tree the framework builds. Pane 1 is a horizontal splitter holding the
    // left splitter (pane 2) and pane 3. The left splitter stacks the navigation tree over the
    // result pane (pane 5). Pane 4 is only checked to exist.
    void layouts() {
        QFETCH(bool, coupled);
        QFETCH(int, treeHeight);
        QFETCH(QString, resultClass);
        QFETCH(int, comboEntries);
        FrameRig rig;
        // A stored width with its Set flag marks a width kept from an earlier run. The layout must
        // start the left column at exactly this 180.
        rig.app.m_settings.LeftPaneSize = 180;
        rig.app.m_settings.LeftPaneSizeSet = true;  // the width a previous run kept
        rig.frame->ActivateFrame();
        QVERIFY(QTest::qWaitForWindowExposed(rig.frame.get()));
        rig.NewReturn(coupled);
        QCOMPARE(rig.Ret().IsCoupled(), coupled);
        TVisualFramework& fw = rig.frame->Framework();
        for (DWORD id : {1u, 2u, 3u, 4u, 5u}) QVERIFY2(fw.Get(id), qPrintable(QString::number(id)));
        auto* top = qobject_cast<QSplitter*>(fw.Get(1)->GetWnd());
        auto* left = qobject_cast<QSplitter*>(fw.Get(2)->GetWnd());
        QVERIFY(top && left);
        QCOMPARE(top->orientation(), Qt::Horizontal);
        QCOMPARE(left->orientation(), Qt::Vertical);
        QCOMPARE(top->widget(0), left);
        QCOMPARE(top->widget(1), fw.Get(3)->GetWnd());
        QCOMPARE(left->widget(0), static_cast<QWidget*>(rig.Tree()));
        QCOMPARE(left->widget(1), fw.Get(5)->GetWnd());
        const bool rightClass = resultClass == "CResultView1" ? dynamic_cast<CResultView1*>(fw.Get(5)->GetWnd()) != nullptr
                                                              : dynamic_cast<CResultView2*>(fw.Get(5)->GetWnd()) != nullptr;
        QVERIFY(rightClass);
        // Splitter sizes settle only after events are processed, so the tree height is polled
        // rather than read once.
        QTRY_COMPARE(left->sizes().value(0), treeHeight);
        QCOMPARE(rig.frame->GetLeftColumnWidth(), 180);
        // The column is never narrower than the result pane's figures need.
        QCOMPARE(top->widget(0)->minimumWidth(), std::max(5, fw.Get(5)->GetWnd()->minimumSizeHint().width()));
        // The user drags the column: the next layout starts there.
        top->setSizes({220, top->width() - 220});
        QTRY_COMPARE(rig.app.m_settings.LeftPaneSize, 220);
        QCOMPARE(rig.frame->GetPersonCombo()->count(), comboEntries);
        QCOMPARE(rig.frame->GetPersonCombo()->itemText(0), QStringLiteral("Pat Payer"));
        // The main form's page opened through its tree item.
        QVERIFY(rig.frame->Current().IsFormPage(1, rig.Ret().GetFormItem(1, false)->id));
        QCOMPARE(rig.Tree()->currentItem()->text(0), QString::fromLatin1(GetFormTitle(1)));
        QVERIFY(rig.frame->Current().pageId >= kFirstPageId);
        // The document learns of the tree as its folder view while the layout is built.
        QCOMPARE(rig.doc.GetTreeView(), static_cast<IFolderView*>(rig.Tree()));
        rig.frame->RunIdleUpdate();
        if (!coupled) QVERIFY(GrabPng(rig.frame.get(), QStringLiteral("frame_single_layout")));
    }

    // The six tree roots keep a fixed order. Only the slips root is bold, and the four roots that
    // hold entries start expanded.
    void treeRootsAndLabels() {
        FrameRig rig;
        rig.NewReturn(true);
        CFolderView* tree = rig.Tree();
        QStringList roots;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) roots << tree->topLevelItem(i)->text(0);
        QCOMPARE(roots, (QStringList{"Start From Here", "Tax Slips (right click to add tax slips)", "Notes",
                                     "Whistle Wizard", "Tax Forms", "Result"}));
        QVERIFY(tree->SlipsRoot()->font(0).bold());
        QVERIFY(!tree->StartRoot()->font(0).bold());
        for (QTreeWidgetItem* r : {tree->SlipsRoot(), tree->NotesRoot(), tree->WizardRoot(), tree->FormsRoot()})
            QVERIFY(r->isExpanded());

        // A shared statement with a name, an auto-filled shared slip, a new slip.
        CTaxDataYear2004& ret = rig.Ret();
        // The first entry of SFD_Forms_Info serves as a form type to be shared. A nonzero shareId
        // is what makes its label start with "S - ".
        const int sfd = SFD_Forms_Info[0];
        STRUCT_FORM_ITEM* statement = AddForm(ret, sfd);
        statement->shareId = 5;
        // A slip that is both shared and flagged auto-fill gets the "Shared-" prefix and the " by
        // Auto-Fill Return" suffix around its name and display name.
        STRUCT_SLIP_ITEM* slip = ret.Current().InsertSlip(1, ret.NewId(), 0);
        slip->shareId = 3;
        slip->slip->SetFlags(TAXOBJ_FLAG_AUTOFILL);
        // GetForm with true creates the form if it is missing. The tree must still leave it out,
        // and the check on its title below shows this.
        ret.Current().GetForm(93, true);  // the summary: never an item
        tree->RefreshFormItems();
        tree->RefreshSlipAndNoteTitles();
        const QStringList forms = ChildLabels(tree->FormsRoot());
        QVERIFY(forms.contains("S - " + QString::fromLatin1(GetFormTitle(sfd))));
        QVERIFY(!forms.contains(QString::fromLatin1(GetFormTitle(93))));
        CString display;
        slip->slip->GetDisplayName(display);
        QCOMPARE(ChildLabels(tree->SlipsRoot()).value(0),
                 "Shared-" + QString::fromLatin1(GetSlipName(1)) + " - " + ToQString(display) + " by Auto-Fill Return");
        // Adding an item for a new slip selects it, labels it "<slip name> - New" and opens its
        // page, without a separate select call.
        STRUCT_SLIP_ITEM* added = ret.Current().InsertSlip(8, ret.NewId(), 0);
        tree->AddNewSlipItem(*added);
        QCOMPARE(tree->currentItem()->text(0), QString::fromLatin1(GetSlipName(8)) + " - New");
        QVERIFY(rig.frame->Current().IsSlipPage(8, added->id));
    }

    // Removing the middle of three added forms keeps the remaining tree items by position. The
    // items are not deleted and rebuilt. The selection still resolves to the same form entry, and
    // the shown page keeps its page id, so no reopen happens.
    void removalFromTheMiddleReusesItemsAndReselects() {
        FrameRig rig;
        rig.NewReturn(false);
        CTaxDataYear2004& ret = rig.Ret();
        STRUCT_FORM_ITEM* a = AddForm(ret, 12);
        STRUCT_FORM_ITEM* b = AddForm(ret, 7);
        STRUCT_FORM_ITEM* c = AddForm(ret, 119);
        CFolderView* tree = rig.Tree();
        tree->RefreshFormItems();
        const int cId = c->id;
        tree->SelectFormItem(119, cId, 0);
        QVERIFY(rig.frame->Current().IsFormPage(119, cId));
        QList<QTreeWidgetItem*> before;
        // The item pointers are kept before the removal so the test can prove the same objects
        // survive, compared index by index.
        for (int i = 0; i < tree->FormsRoot()->childCount(); ++i) before << tree->FormsRoot()->child(i);
        const int pageBefore = rig.frame->Current().pageId;

        ret.Current().RemoveForm(b->form, true);
        (void)a;
        tree->RefreshFormItems();
        // Example: with the main form plus three added forms, there are four items before and
        // three after. The items at indexes 0 to 2 must be the same objects as before.
        QCOMPARE(tree->FormsRoot()->childCount(), before.size() - 1);
        for (int i = 0; i < tree->FormsRoot()->childCount(); ++i)
            QCOMPARE(tree->FormsRoot()->child(i), before[i]);  // the first items keep their handles
        QVERIFY(tree->currentItem());
        QCOMPARE(tree->currentItem()->text(0), QString::fromLatin1(GetFormTitle(119)));
        QVERIFY(tree->FormEntryOf(tree->currentItem()) == ret.GetFormItem(119, false));
        QVERIFY(rig.frame->Current().IsFormPage(119, cId));
        // An unchanged pageId proves that the page was not closed and opened again. A reopen would
        // draw a higher id.
        QCOMPARE(rig.frame->Current().pageId, pageBefore);  // the page shown stays
    }

    // Removing the selected form item returns true and leaves nothing selected. The frame does not
    // move on to a neighbouring item, so the page record stays exactly as it was.
    void removingTheSelectedItemOpensNoPage() {
        FrameRig rig;
        rig.NewReturn(false);
        STRUCT_FORM_ITEM* form = AddForm(rig.Ret(), 12);
        CFolderView* tree = rig.Tree();
        tree->RefreshFormItems();
        tree->SelectFormItem(12, form->id, 0);
        const CCurrentStatusView shown = rig.frame->Current();
        QVERIFY(tree->RemoveSelectedFormItem());
        QCOMPARE(tree->currentItem(), static_cast<QTreeWidgetItem*>(nullptr));
        QCOMPARE(rig.frame->Current(), shown);  // no page opened for a neighbour
    }

    // A handler records every leave notice (WM_USER + 114) with the form type in wParam. Four
    // selection moves produce two notices: leaving form 1 and leaving form 12. A slip selection
    // with zero ids and leaving a root produce none.
    void leaveNoticeComesAfterTheNewPageInOrder() {
        FrameRig rig;
        rig.NewReturn(false);
        STRUCT_FORM_ITEM* rental = AddForm(rig.Ret(), 12);
        rig.Tree()->RefreshFormItems();
        std::vector<std::pair<int, CCurrentStatusView>> heard;
        // The page current at delivery is recorded with each notice, which shows that the new page
        // was already current when the notice arrived.
        rig.frame->GetMessageMap().On(WM_USER + 114, [&](WPARAM w, LPARAM) { heard.push_back({int(w), rig.frame->Current()}); });
        const int t1Id = rig.Ret().GetFormItem(1, false)->id;
        rig.Tree()->SelectFormItem(12, rental->id, 0);   // leaves the T1
        rig.Tree()->SelectSlipItem(0, 0);                // nothing
        rig.Tree()->setCurrentItem(rig.Tree()->NotesRoot());  // leaves the T776
        rig.Tree()->SelectFormItem(1, t1Id, 0);          // leaves a root: nothing
        // The notices are posted. None has arrived while the selection calls run, and the event
        // loop delivers them later in posting order.
        QVERIFY(heard.empty());  // posted, not sent
        QTRY_COMPARE(heard.size(), size_t(2));
        QCOMPARE(heard[0].first, 1);
        QCOMPARE(heard[1].first, 12);
        QVERIFY(rig.frame->Current().IsFormPage(1, t1Id));
    }

    // Each kind of tree item builds its own context menu. The slips root lists 22 rows, and each
    // kind of child item is recognised by its first command id. The forms root, wizard items and
    // the result root build no menu at all.
    void contextMenuRowsPerItemKind() {
        FrameRig rig;
        rig.NewReturn(false);
        CFolderView* tree = rig.Tree();
        STRUCT_SLIP_ITEM* slip = rig.Ret().Current().InsertSlip(1, rig.Ret().NewId(), 0);
        tree->AddNewSlipItem(*slip);
        STRUCT_NOTE_ITEM* note = rig.Ret().Current().InsertNote(rig.Ret().NewId());
        tree->AddNewNoteItem(*note);
        QCOMPARE(tree->BuildContextMenu(tree->SlipsRoot()).size(), size_t(22));
        QCOMPARE(tree->BuildContextMenu(tree->SlipsRoot()->child(0)).front().id, 32791u);
        QCOMPARE(tree->BuildContextMenu(tree->NotesRoot()).front().id, 32835u);
        QCOMPARE(tree->BuildContextMenu(tree->NotesRoot()->child(0)).front().id, 32836u);
        QCOMPARE(tree->BuildContextMenu(tree->FormsRoot()->child(0)).front().id, 32828u);
        QVERIFY(tree->BuildContextMenu(tree->FormsRoot()).empty());
        QVERIFY(tree->BuildContextMenu(tree->WizardRoot()->child(0)).empty());
        QVERIFY(tree->BuildContextMenu(tree->ResultRoot()).empty());
    }

    // The menu runner is replaced by a stub that saves a picture, records every row's text and
    // returns the row whose data holds 32788. The command registered under that id counts the
    // triggers, which proves that the chosen row's command is sent.
    void slipsRootMenuSendsTheChosenCommand() {
        FrameRig rig;
        rig.frame->ActivateFrame();
        QVERIFY(QTest::qWaitForWindowExposed(rig.frame.get()));
        rig.NewReturn(false);
        int added = 0;
        // Registered at document level, so the command is reachable only while a return is open.
        rig.app.Commands().Register(CommandLevel::Document, 32788, "Add T4 Slip", [&] { ++added; });
        CFolderView* tree = rig.Tree();
        QStringList shown;
        auto& runner = CFolderView::ContextMenuRunner();
        auto previous = runner;
        runner = [&](QMenu& menu, const QPoint&) -> QAction* {
            menu.adjustSize();
            GrabPng(&menu, QStringLiteral("frame_slips_root_menu"));
            for (QAction* a : menu.actions()) shown << a->text();
            for (QAction* a : menu.actions())
                if (a->data().toUInt() == 32788) return a;
            return nullptr;
        };
        // Right-clicking the slips root selects it before the menu runs. A point near the bottom
        // of the viewport lies below every row, so it shows no menu and keeps the selection.
        const QPoint at = tree->visualItemRect(tree->SlipsRoot()).center();
        tree->ShowContextMenu(at);
        QCOMPARE(tree->currentItem(), tree->SlipsRoot());  // selected before the menu
        QCOMPARE(shown.size(), 22);
        QCOMPARE(shown.value(0), QStringLiteral("Add PRPP Slip"));
        QCOMPARE(added, 1);
        // Empty space: no menu, no selection change.
        shown.clear();
        tree->ShowContextMenu(QPoint(5, tree->viewport()->height() - 2));
        QVERIFY(shown.isEmpty());
        QCOMPARE(tree->currentItem(), tree->SlipsRoot());
        // Puts the original runner back so later menus show for real.
        runner = previous;
    }

    // Collects the second-level rows of every top menu, keyed by their text, and checks that four
    // rows exist. The print row must carry F4. Import and re-couple are enabled with no return
    // open, while the province change and the printout enable only once a return gives the person
    // a main form.
    void returnFileAndPrintRowsAreBoundToTheirCommands() {
        FrameRig rig;
        QHash<QString, QAction*> rows;
        for (QAction* menu : rig.frame->menuBar()->actions())
            for (QAction* a : menu->menu() ? menu->menu()->actions() : QList<QAction*>()) rows.insert(a->text(), a);
        const char* texts[] = {"&Import Year 2018 Tax Return File ...", "&Tax Return Province Change ...",
                               "&Re-Couple Tax Returns ...", "&Generate Printable Tax Return (.pdf file)"};
        for (const char* text : texts) QVERIFY2(rows.value(QString::fromLatin1(text)), text);
        QAction* print = rows.value(QStringLiteral("&Generate Printable Tax Return (.pdf file)"));
        QCOMPARE(print->shortcut(), QKeySequence(Qt::Key_F4));
        // Import and re-couple need no return; the province change and the
        // printout need the current person's T1.
        QVERIFY(rig.app.Commands().Update(32813).enabled);
        QVERIFY(rig.app.Commands().Update(32841).enabled);
        QVERIFY(!rig.app.Commands().Update(32831).enabled);
        QVERIFY(!rig.app.Commands().Update(32840).enabled);
        rig.NewReturn(false);
        QVERIFY(rig.app.Commands().Update(32831).enabled);
        QVERIFY(rig.app.Commands().Update(32840).enabled);
    }

    // Every row of the menu bar reads its command's text and key from the
    // one table of command texts, before its menu first opens and after
    // (when the command registry's state is applied), with and without a
    // return open.
    void everyMenuRowReadsItsCommandsTextAndKey() {
        FrameRig rig;
        // Walks the menus breadth first. Submenus are appended to the list while it is iterated by
        // index, so nested menus are visited as well. Submenu entries and separators are never
        // treated as rows.
        auto rowsOf = [&rig] {
            QList<QPair<QMenu*, QAction*>> rows;
            QList<QMenu*> menus;
            for (QAction* top : rig.frame->menuBar()->actions())
                if (top->menu()) menus << top->menu();
            for (int i = 0; i < menus.size(); ++i)
                for (QAction* a : menus[i]->actions()) {
                    if (a->menu()) menus << a->menu();
                    else if (!a->isSeparator()) rows << qMakePair(menus[i], a);
                }
            return rows;
        };
        // For each row, the command table must have an entry and the registry must report the same
        // text. When open is true, the show and hide signals are emitted so any per-open update
        // runs before the row's text and shortcut are compared with the table.
        auto check = [&](const char* when, bool open) {
            for (auto [menu, action] : rowsOf()) {
                const UINT id = CommandBinder::CommandIdOf(action);
                // A recent file's row reads the file's path.
                if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + CRegDocMgr::kRecentFiles) continue;
                // The AgriStability row names the province's form (T1163 or T1273).
                if (open && id == ID_ADD_FORM_AGRISTABILITY) continue;
                const CommandText* row = FindCommandText(id);
                const QString where = QStringLiteral("%1: row %2 \"%3\"").arg(when).arg(id).arg(action->text());
                QVERIFY2(row, qPrintable(where));
                QCOMPARE(rig.app.Commands().Update(id).text, CString(row->text));
                if (open) {
                    emit menu->aboutToShow();
                    emit menu->aboutToHide();
                }
                QVERIFY2(action->text() == QString::fromLatin1(row->text), qPrintable(where));
                QVERIFY2(action->shortcut() == QKeySequence::fromString(QString::fromLatin1(row->key)),
                         qPrintable(where));
            }
        };
        // Three phases: a fresh window with no menu ever shown, the same window after each menu
        // has been shown, and a coupled return open.
        check("new window", false);
        check("menus opened", true);
        rig.NewReturn(true);
        // With the forms start page shown instead of a form page, no form can change the rows'
        // words.
        rig.frame->OpenFormsStartPage();  // no form page: the rows keep their own words
        check("return open", true);
    }

    // Every message that sends the preparer to a menu row ("by menu
    // \"File | Preference\"") names a menu of the window's menu bar and a
    // row of that menu as they read on screen.
    void messagesNameMenuRowsThatExist() {
        // Every "menu \"...\"" path in a message must match a "Top | Row" pair of the real menu
        // bar. spoken removes mnemonic ampersands and trailing dots and spaces, so "&File" and
        // "&Preference ..." give "File | Preference".
        FrameRig rig;
        auto spoken = [](QString text) {
            text.remove('&');
            while (text.endsWith('.') || text.endsWith(' ')) text.chop(1);
            return text;
        };
        QStringList shown;
        for (QAction* top : rig.frame->menuBar()->actions())
            if (top->menu())
                for (QAction* a : top->menu()->actions())
                    if (!a->isSeparator()) shown << spoken(top->text()) + " | " + spoken(a->text());
        QStringList texts;
        // The texts checked are every message-table string plus the text of two dialogs.
        for (const StringTableEntry& e : GetMessageTable()) texts << QString::fromLatin1(LoadString(e.id).c_str());
        texts << QString::fromLatin1(CEFilerSetupMsgDlg::Text().c_str());
        texts << QString::fromLatin1(CPrintOnlineInfoDlg("localhost").GetSupportLine().c_str());
        int named = 0;
        const QRegularExpression path(QStringLiteral("menu \"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
        for (const QString& text : texts) {
            // No message may still name a "Start" menu or hold an unreplaced "{menu:" placeholder.
            QVERIFY2(!text.contains(QStringLiteral("Start |")) && !text.contains(QStringLiteral("Start|")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("{menu:")), qPrintable(text));
            for (auto it = path.globalMatch(text); it.hasNext();) {
                const QString row = it.next().captured(1);
                ++named;
                QVERIFY2(shown.contains(row), qPrintable(row + QStringLiteral(" in: ") + text));
            }
        }
        // At least one path must have matched, so the check cannot pass by finding nothing.
        QVERIFY(named > 0);
    }

    // The import row is found by its exact text. The first trigger runs with the rig's prompts,
    // which choose no file, so no return opens and no question is asked.
    void startMenuImportsATransmissionFile() {
        FrameRig rig;
        QAction* import = nullptr;
        for (QAction* menu : rig.frame->menuBar()->actions())
            for (QAction* a : menu->menu() ? menu->menu()->actions() : QList<QAction*>())
                if (a->text() == QStringLiteral("Import from Netfile/Zedev (.tax, .ws or .xml file)")) import = a;
        QVERIFY(import);
        QVERIFY(rig.app.Commands().Update(32860).enabled);
        import->trigger();  // the chooser is cancelled: nothing happens
        QVERIFY(!rig.app.IsReturnOpen());
        QVERIFY(rig.prompts.asked.empty());

        // A prompt handler that always picks the given path and accepts. SetPromptHandler returns
        // the handler it replaces, so the rig's handler is put back right after the trigger.
        struct Chooser : AnswerPrompts {
            CString path;
            bool ChooseFile(const FileDialogRequest&, CString& chosen) override {
                chosen = path;
                return true;
            }
        } chooser;
        // The fixture file is written under the rig's root folder and then imported. The checks
        // read the imported last name and one form of type 125.
        chooser.path = rig.root.WriteFile("anne.ws", taxfile::ZedevFile());
        PromptHandler* previous = SetPromptHandler(&chooser);
        import->trigger();
        SetPromptHandler(previous);
        QVERIFY(chooser.asked.empty());
        QVERIFY(rig.app.IsReturnOpen());
        QCOMPARE(rig.FormOf(1)->GetText(T1F::LastName), CString("Lavoie"));
        QCOMPARE(rig.Ret().Current().GetFormCount(125), 1);
        rig.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.frame.get()));
        QVERIFY(GrabPng(rig.frame.get(), "mainframe_imported_transmission"));
    }

    // Each case restores a saved page record and checks the kind and ids now current. Kinds 3, 9
    // and 7 reopen their page. The tab stored for the form case is used up, because after the last
    // case, with tab 0, the pending tab reads 0.
    void restorePageKinds() {
        FrameRig rig;
        rig.NewReturn(false);
        CTaxDataYear2004& ret = rig.Ret();
        STRUCT_SLIP_ITEM* slip = ret.Current().InsertSlip(1, ret.NewId(), 0);
        STRUCT_FORM_ITEM* form = AddForm(ret, 12);
        rig.Tree()->RefreshFormItems();
        rig.Tree()->RefreshSlipAndNoteTitles();
        struct Case {
            int kind, id1, id2, tab;
            int expectKind, expectId1, expectId2;
        } cases[] = {
            {3, 1, slip->id, 0, 3, 1, slip->id},
            {9, 12, form->id, 2, 9, 12, form->id},
            {7, 3, 0, 0, 7, 3, 0},
        };
        for (const Case& c : cases) {
            CCurrentStatusView record;
            record.Set(0, c.kind, c.id1, c.id2);
            record.tab = c.tab;
            rig.Tree()->RestorePage(record);
            QCOMPARE(rig.frame->Current().kind, c.expectKind);
            QCOMPARE(rig.frame->Current().id1, c.expectId1);
            QCOMPARE(rig.frame->Current().id2, c.expectId2);
        }
        QCOMPARE(rig.frame->Current().kind, 7);
        QCOMPARE(rig.Tree()->GetPendingTab(), 0);
        // Html pages and the result page are not restored.
        const CCurrentStatusView before = rig.frame->Current();
        // Kinds 1, 2, 6, 8 and 10 are not restored, so the current record, page id included, must
        // stay unchanged.
        for (int kind : {1, 2, 6, 8, 10}) {
            CCurrentStatusView record;
            record.Set(0, kind, 0, 0);
            rig.Tree()->RestorePage(record);
            QCOMPARE(rig.frame->Current(), before);
        }
        // Selecting note or wizard index 0 does not change the current page either.
        rig.Tree()->SelectNoteItem(0);
        rig.Tree()->SelectWizardItem(0);
        QCOMPARE(rig.frame->Current(), before);
    }

    // Choosing the person who is already current recalculates once but keeps the tree object. It
    // saves the shown page in the taxpayer's record, leaves the spouse's record at its default and
    // keeps the same page open.
    void personSwitchSamePersonKeepsTheLayout() {
        FrameRig rig;
        rig.NewReturn(true);
        CFolderView* tree = rig.Tree();
        const CCurrentStatusView shown = rig.frame->Current();
        RecalcCounter counter;
        rig.frame->GetPersonCombo()->setCurrentIndex(0);
        rig.frame->OnSelchangePersonCombo();
        QCOMPARE(counter.count, 1);
        QCOMPARE(rig.Tree(), tree);  // not rebuilt
        QCOMPARE(rig.frame->SavedRecord(false), shown);
        QCOMPARE(rig.frame->SavedRecord(true), CCurrentStatusView());
        QCOMPARE(rig.frame->Current(), shown);
    }

    void personSwitchToTheSpouseAndBack() {
        FrameRig rig;
        // Only the Set flag is raised, and LeftPaneSize keeps the rig's value. The check after the
        // switch expects 150.
        rig.app.m_settings.LeftPaneSizeSet = true;  // the preparer's 150
        rig.frame->ActivateFrame();
        QVERIFY(QTest::qWaitForWindowExposed(rig.frame.get()));
        rig.NewReturn(true);
        CTaxDataYear2004& ret = rig.Ret();
        STRUCT_FORM_ITEM* rental = AddForm(ret, 12);
        rig.Tree()->RefreshFormItems();
        rig.Tree()->SelectFormItem(1, ret.GetFormItem(1, false)->id, 0);
        // The main form opens with more than one tab. Tab 1 is chosen so the test can check that
        // the tab survives the round trip.
        TTabWnd* tabs = rig.frame->PageArea().CurrentTabWnd();
        QVERIFY(tabs && tabs->count() > 1);
        tabs->setCurrentIndex(1);
        const CCurrentStatusView taxpayerPage = rig.frame->Current();
        QVERIFY(rig.frame->PageArea().CurrentViews().front()->GetWndColor() != SpousePageColor());

        QComboBox* combo = rig.frame->GetPersonCombo();
        // The person is switched through the combo's activated signal, the same path a user's
        // choice takes.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QVERIFY(ret.IsSpouseCurrent());
        QVERIFY(rig.frame->HasLayout());
        // Switching saves the taxpayer's page, form 1 on tab 1, before the layout moves to the
        // spouse. The spouse's pages take the spouse colour.
        QCOMPARE(rig.frame->SavedRecord(false).id1, 1);
        QCOMPARE(rig.frame->SavedRecord(false).tab, 1);
        QCOMPARE(rig.frame->PageArea().CurrentViews().front()->GetWndColor(), SpousePageColor());
        // The spouse's tree and the spouse's T1.
        const STRUCT_FORM_ITEM* spouseT1 = ret.GetFormItem(1, false);
        QVERIFY(spouseT1);
        QVERIFY(rig.frame->Current().IsFormPage(1, spouseT1->id));
        QVERIFY(rig.Tree()->FormEntryOf(rig.Tree()->currentItem()) == spouseT1);
        // The left column width is carried across the switch unchanged.
        QCOMPARE(rig.frame->GetLeftColumnWidth(), 150);  // the width carried over, unchanged
        rig.frame->RunIdleUpdate();
        QVERIFY(GrabPng(rig.frame.get(), QStringLiteral("frame_coupled_layout_spouse")));

        // Switching back reopens the saved page (kind 9 with the same ids) on the saved tab. The
        // page gets a newer page id, because page ids only grow.
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        QVERIFY(!ret.IsSpouseCurrent());
        QCOMPARE(rig.frame->Current().kind, 9);
        QCOMPARE(rig.frame->Current().id1, taxpayerPage.id1);
        QCOMPARE(rig.frame->Current().id2, taxpayerPage.id2);
        QVERIFY(rig.frame->Current().pageId > taxpayerPage.pageId);  // ids never come back
        QCOMPARE(rig.frame->PageArea().CurrentTabWnd()->currentIndex(), 1);  // and its tab
        (void)rental;
    }

    // With no layout, the column width reads 150. Once a return opens, it takes the stored 200.
    // Maximise collapses the column to 5 and relabels the command "&Restore View". A second send
    // restores 200.
    void maximiseTwiceRestoresAndSmallWidthGives150() {
        FrameRig rig;
        rig.app.m_settings.LeftPaneSize = 200;
        rig.app.m_settings.LeftPaneSizeSet = true;
        rig.frame->ActivateFrame();
        QVERIFY(QTest::qWaitForWindowExposed(rig.frame.get()));
        QCOMPARE(rig.frame->GetLeftColumnWidth(), 150);  // no layout
        rig.NewReturn(false);
        QCOMPARE(rig.frame->GetLeftColumnWidth(), 200);
        CommandBinder& binder = rig.frame->Binder();
        QCOMPARE(binder.QueryState(ID_MAXIMIZE_TAX_FORM_VIEW).GetText(), CString("&Maximize View"));
        QVERIFY(binder.SendCommand(ID_MAXIMIZE_TAX_FORM_VIEW));
        QCOMPARE(rig.frame->GetLeftColumnWidth(), 5);
        QCOMPARE(binder.QueryState(ID_MAXIMIZE_TAX_FORM_VIEW).GetText(), CString("&Restore View"));
        QVERIFY(binder.SendCommand(ID_MAXIMIZE_TAX_FORM_VIEW));
        QCOMPARE(rig.frame->GetLeftColumnWidth(), 200);
        // Maximised with a column already at 5: restoring gives 150.
        rig.frame->SetLeftColumnWidth(5);
        QVERIFY(binder.SendCommand(ID_MAXIMIZE_TAX_FORM_VIEW));
        QVERIFY(binder.SendCommand(ID_MAXIMIZE_TAX_FORM_VIEW));
        QCOMPARE(rig.frame->GetLeftColumnWidth(), 150);
        rig.prompts.answers = {IDNO};
        QVERIFY(rig.app.CloseReturn());
        // With the return closed, the maximise command is disabled.
        QVERIFY(!binder.QueryState(ID_MAXIMIZE_TAX_FORM_VIEW).IsEnabled());
    }

    // Choosing the font size that is already checked reopens nothing, so the record stays the same
    // down to its page id. A different size reopens the same form page on the same tab, under a
    // newer page id.
    void fontSizeReopensOnlyOnChange() {
        FrameRig rig;
        rig.NewReturn(false);
        CommandBinder& binder = rig.frame->Binder();
        const CCurrentStatusView shown = rig.frame->Current();
        QVERIFY(binder.QueryState(ID_VIEW_FONT_SMALL).GetCheck() == 1);
        QVERIFY(binder.SendCommand(ID_VIEW_FONT_SMALL));
        QCOMPARE(rig.frame->Current(), shown);  // same size: nothing reopened
        TTabWnd* tabs = rig.frame->PageArea().CurrentTabWnd();
        QVERIFY(tabs && tabs->count() > 2);
        tabs->setCurrentIndex(2);
        QVERIFY(binder.SendCommand(ID_VIEW_FONT_LARGE));
        // The large font is reported as size 3.
        QCOMPARE(rig.frame->GetFontSize(), 3);
        QVERIFY(rig.frame->PageArea().CurrentTabWnd());
        QCOMPARE(rig.frame->PageArea().CurrentTabWnd()->currentIndex(), 2);  // the same tab again
        QVERIFY(binder.QueryState(ID_VIEW_FONT_LARGE).GetCheck() == 1);
        QVERIFY(rig.frame->Current().IsFormPage(shown.id1, shown.id2));
        QVERIFY(rig.frame->Current().pageId > shown.pageId);  // reopened
        // Puts the small font back.
        binder.SendCommand(ID_VIEW_FONT_SMALL);
    }

    // The database opened under the rig's root holds the stored placement. Closing the window
    // saves it, and LoadWindowPos reads it back as a normal window 900 wide.
    void placementRoundTripAndOffScreen() {
        FrameRig rig;
        rig.app.OpenDatabase(rig.root.Path("pw.db"));
        rig.frame->ActivateFrame();
        QVERIFY(QTest::qWaitForWindowExposed(rig.frame.get()));
        rig.frame->setGeometry(40, 50, 900, 640);
        WINDOWPLACEMENT stored{};
        rig.frame->close();
        QVERIFY(rig.app.LoadWindowPos(stored));
        QCOMPARE(stored.showCmd, kSwShowNormal);
        QCOMPARE(int(stored.rcNormalPosition.right - stored.rcNormalPosition.left), 900);

        // A second window comes back where the first was.
        rig.frame = std::make_unique<CMainFrame>(rig.app);
        rig.frame->ActivateFrame();
        QCOMPARE(rig.frame->normalGeometry().size(), QSize(900, 640));

        // Stored far off every screen: shown on the primary screen.
        WINDOWPLACEMENT far = stored;
        // A stored rectangle outside every screen is moved onto the primary screen's available
        // area, within 20 pixels of its top-left corner.
        far.rcNormalPosition = {9000, 9000, 9800, 9600};
        rig.app.SaveWindowPos(far);
        rig.frame = std::make_unique<CMainFrame>(rig.app);
        rig.frame->ActivateFrame();
        const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(primary.intersects(rig.frame->normalGeometry()));
        QVERIFY((rig.frame->normalGeometry().topLeft() - primary.topLeft()).manhattanLength() < 20);
    }

    // The placement read from a minimised window records the state it returns to. Minimised after
    // maximised gives maximised, minimised alone gives kSwShow, and no state gives kSwShowNormal.
    void placementStoredWhenMinimisedAfterMaximised() {
        FrameRig rig;
        rig.frame->ActivateFrame();
        rig.frame->setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
        QCOMPARE(rig.frame->CurrentPlacement().showCmd, kSwShowMaximized);
        rig.frame->setWindowState(Qt::WindowMinimized);
        QCOMPARE(rig.frame->CurrentPlacement().showCmd, kSwShow);
        rig.frame->setWindowState(Qt::WindowNoState);
        QCOMPARE(rig.frame->CurrentPlacement().showCmd, kSwShowNormal);
    }

    // Right after a coupled return opens, the status pane shows the return's summary text, and the
    // result pane shows both names with the taxpayer and family figures. GetRefundOrBalance fills
    // the taxpayer, spouse and family amounts in that order.
    void totalsAndResultPanesOnceTheReturnShows() {
        FrameRig rig;
        rig.NewReturn(true);
        CTaxDataYear2004& ret = rig.Ret();
        QCOMPARE(rig.frame->GetStatusBar()->GetPaneText(1), ret.GetSummaryText());
        double t = 0, s = 0, f = 0;
        ret.GetRefundOrBalance(&t, &s, &f);
        QWidget* pane = rig.frame->GetResultView();
        // Labels are found by control id. The expected texts show which id holds which name or
        // figure.
        QCOMPARE(LabelText(pane, 1955), QStringLiteral("Pat Payer"));
        QCOMPARE(LabelText(pane, 1958), QStringLiteral("Sam Payer"));
        QCOMPARE(LabelText(pane, 1956), ToQString(FormatRefundOrOwing(t).label));
        QCOMPARE(LabelText(pane, 1957), ToQString(FormatRefundOrOwing(t).amount));
        QCOMPARE(LabelText(pane, 1963), ToQString(FormatRefundOrOwing(f).amount));
        QCOMPARE(LabelText(pane, 1961), QStringLiteral("Family Result"));
    }

    // The result pane and the status bar show what the T1s hold: a taxpayer
    // refunded (T4 with $16,000 deducted) and a spouse owing (T4 with none),
    // each figure read from lines 48400 and 48500 once the document
    // announces its recalculation (no idle pass needed).
    void resultPaneAndStatusBarShowTheT1sRefundAndBalance() {
        FrameRig rig;
        rig.NewReturn(true);
        CTaxDataYear2004& ret = rig.Ret();
        auto addT4 = [](CIndividualTaxData2004& p, double income, double tax) {
            auto* t4 = dynamic_cast<CFieldForm*>(p.InsertSlip(1, p.NewId(), 0)->slip);
            t4->SetLineAmount(14, income);
            t4->SetLineAmount(22, tax);
        };
        addT4(ret.Taxpayer(), 60000, 16000);
        addT4(ret.Spouse(), 40000, 0);
        // One recalculation of the whole document is enough to update the result pane and status
        // bar, with no idle pass.
        rig.doc.Recalculate(-1, nullptr);
        auto line = [](CIndividualTaxData2004& p, DWORD l) { return dynamic_cast<CFieldForm*>(p.GetForm(1))->GetAmount(l); };
        const double taxpayer = line(ret.Taxpayer(), 48500) - line(ret.Taxpayer(), 48400);
        const double spouse = line(ret.Spouse(), 48500) - line(ret.Spouse(), 48400);
        QVERIFY2(taxpayer < -1 && spouse > 1, qPrintable(QStringLiteral("%1 %2").arg(taxpayer).arg(spouse)));
        QWidget* pane = rig.frame->GetResultView();
        QCOMPARE(LabelText(pane, 1956), QStringLiteral("Refund"));
        QCOMPARE(LabelText(pane, 1957), ToQString(FormatRefundOrOwing(taxpayer).amount));
        QCOMPARE(LabelText(pane, 1959), QStringLiteral("Owing"));
        QCOMPARE(LabelText(pane, 1960), ToQString(FormatRefundOrOwing(spouse).amount));
        // The family figure is the sum of both balances. Example: -3000 + 1200 = -1800, shown
        // through FormatRefundOrOwing.
        QCOMPARE(LabelText(pane, 1963), ToQString(FormatRefundOrOwing(taxpayer + spouse).amount));
        const QString status = ToQString(rig.frame->GetStatusBar()->GetPaneText(1));
        QVERIFY2(status.contains(QStringLiteral("[Refund]=%1").arg(line(ret.Taxpayer(), 48400), 0, 'f', 2)),
                 qPrintable(status));
        QVERIFY2(status.contains(QStringLiteral("[Total Income]=%1").arg(line(ret.Taxpayer(), 15000), 0, 'f', 2)),
                 qPrintable(status));
    }

    // Both result views can be built without a frame. A new single view shows an empty name label,
    // and the coupled view fills its labels from SetResult's arguments. Label 1961 always reads
    // "Family Result".
    void resultViewsStartEmpty() {
        CResultView1 one;
        QCOMPARE(LabelText(&one, 1955), QString());
        CResultView2 two;
        two.SetResult("A", "Refund", "$1.00", "B", "Owing", "$2.00", "Owing", "$1.00");
        QCOMPARE(LabelText(&two, 1961), QStringLiteral("Family Result"));
        QCOMPARE(LabelText(&two, 1959), QStringLiteral("Owing"));
        QCOMPARE(LabelText(&two, 1962), QStringLiteral("Owing"));
    }

    // Schedule form 150 is shown when a recalculation removes it. After the same refresh steps as
    // an edit, the page is closed and the form's tree item is gone. Every remaining form item
    // still maps to an entry.
    void shownFormRemovedByTheRecalculationCloses() {
        FrameRig rig;
        rig.NewReturn(false);
        CTaxDataYear2004& ret = rig.Ret();
        STRUCT_FORM_ITEM* sch8 = AddForm(ret, 150);
        rig.Tree()->RefreshFormItems();
        const int sch8Id = sch8->id;
        rig.Tree()->SelectFormItem(150, sch8Id, 0);
        QVERIFY(rig.frame->Current().IsFormPage(150, sch8Id));
        QVERIFY(rig.frame->PageArea().CurrentPageWnd());
        // QPP contributions on a T4 choose the RC381: stage 6 removes
        // Schedule 8, the form shown. The views refresh as after an edit.
        STRUCT_SLIP_ITEM* t4 = ret.Current().InsertSlip(1, ret.NewId(), 0);
        dynamic_cast<CFieldForm*>(t4->slip)->SetLineAmount(17, 500);
        // A positive return from Recalculate means some work was done. After it, form 150 is no
        // longer in the return.
        QVERIFY(ret.Recalculate(1, t4->slip) > 0);
        QCOMPARE(ret.GetFormItem(150, false), static_cast<STRUCT_FORM_ITEM*>(nullptr));
        rig.Tree()->RefreshSlipAndNoteTitles();
        rig.Tree()->RefreshFormItems();
        rig.frame->RefreshAllPages();
        QVERIFY(!rig.frame->Current().IsShown());
        QVERIFY(!rig.frame->PageArea().CurrentPageWnd());
        QVERIFY(!rig.Tree()->FindFormItem(150, sch8Id));
        for (int i = 0; i < rig.Tree()->FormsRoot()->childCount(); ++i)
            QVERIFY(rig.Tree()->FormEntryOf(rig.Tree()->FormsRoot()->child(i)));
    }

    // Clicking an item whose form the click's own recalculation removes opens nothing. The main
    // form stays shown and selected, the tree holds exactly the membership's form count, and form
    // 148, which the recalculation added, has an item.
    void treeRecalculationThatRemovesTheClickedFormOpensNothingStale() {
        FrameRig rig;
        rig.NewReturn(false);
        CTaxDataYear2004& ret = rig.Ret();
        STRUCT_FORM_ITEM* sch8 = AddForm(ret, 150);
        rig.Tree()->RefreshFormItems();
        QTreeWidgetItem* item = rig.Tree()->FindFormItem(150, sch8->id);
        STRUCT_SLIP_ITEM* t4 = ret.Current().InsertSlip(1, ret.NewId(), 0);
        dynamic_cast<CFieldForm*>(t4->slip)->SetLineAmount(17, 500);
        // The click recalculates first: Schedule 8 goes before its page opens.
        const int t1Id = ret.GetFormItem(1, false)->id;
        QVERIFY(rig.frame->Current().IsFormPage(1, t1Id));
        rig.Tree()->setCurrentItem(item);
        QVERIFY(rig.frame->Current().IsFormPage(1, t1Id));  // nothing else opened
        QCOMPARE(rig.Tree()->currentItem(), rig.Tree()->FindFormItem(1, t1Id));
        QCOMPARE(rig.Tree()->FormsRoot()->childCount(), CReturnMembership(ret).TreeFormCount());
        QVERIFY(rig.Tree()->FindFormItem(148, ret.GetFormItem(148, false)->id));
    }

    // Destroying the layout clears the document's tree pointer at once, before the tree's deferred
    // deletion, so the document never reaches a tree that is being torn down. The page record
    // stops being shown, and the column width reads the 150 it has with no layout.
    void destroyingTheLayoutForgetsTheTreeAndThePage() {
        FrameRig rig;
        rig.NewReturn(false);
        QVERIFY(rig.frame->Current().IsShown());
        rig.frame->DestroyLayout();
        QVERIFY(!rig.frame->IsDestroying());
        QCOMPARE(rig.doc.GetTreeView(), static_cast<IFolderView*>(nullptr));  // before the tree's deferred deletion
        QVERIFY(!rig.frame->Current().IsShown());
        QCOMPARE(rig.frame->GetLeftColumnWidth(), 150);
    }

    // Deleting the tree directly also clears the document's pointer, so the tree's own destruction
    // reports its removal.
    void treeDestroyedClearsTheDocumentPointer() {
        FrameRig rig;
        rig.NewReturn(false);
        QVERIFY(rig.doc.GetTreeView());
        delete rig.Tree();
        QCOMPARE(rig.doc.GetTreeView(), static_cast<IFolderView*>(nullptr));
    }

    // The road of one edit, as the user meets it: a T4 slip added from the
    // menu, box 14 typed, the field left.
    void typedSlipBoxReachesTheT1TreeStatusAndResult() {
        FrameRig rig;
        rig.frame->ActivateFrame();
        QVERIFY(QTest::qWaitForWindowExposed(rig.frame.get()));
        rig.NewReturn(true);
        CTaxDataYear2004& ret = rig.Ret();
        // Sending 32788 through the binder adds a slip and opens its page. The new tree item is
        // labelled "<slip name> - New" until the edit renames it.
        QVERIFY(rig.frame->Binder().SendCommand(32788));  // Add T4 Slip
        QVERIFY(rig.frame->Current().IsSlipPage());
        QTreeWidgetItem* slipItem = rig.Tree()->currentItem();
        QCOMPARE(slipItem->text(0), QString::fromLatin1(GetSlipName(1)) + " - New");
        auto* view = dynamic_cast<CGenericFormView*>(rig.frame->PageArea().CurrentViews().at(0));
        QVERIFY(view);
        auto* box14 = qobject_cast<QLineEdit*>(view->EditorOf("EmploymentIncome"));
        QVERIFY(box14);
        box14->setFocus();
        box14->selectAll();
        QTest::keyClicks(box14, QStringLiteral("52000"));
        // Moving focus to the tree ends the edit. From there the edit reaches the form, the tree
        // label, the status bar and the result pane, so each of these is polled.
        rig.Tree()->setFocus();  // leaves the field: the edit goes through the document's editor

        CFieldForm* t1 = rig.FormOf(1);
        QTRY_COMPARE(t1->GetLineAmount(10100), 52000.0);
        QTRY_COMPARE(slipItem->text(0), ToQString(SlipItemLabel(*ret.Current().Slips().front())));
        // The status pane must show the new total with two decimals and must equal the return's
        // summary text.
        QVERIFY(rig.frame->GetStatusBar()->GetPaneText(1).Find("[Total Income]=52000.00") >= 0);
        QCOMPARE(rig.frame->GetStatusBar()->GetPaneText(1), ret.GetSummaryText());
        double t = 0, s = 0, f = 0;
        ret.GetRefundOrBalance(&t, &s, &f);
        QVERIFY(t != 0.0);
        QWidget* pane = rig.frame->GetResultView();
        QTRY_COMPARE(LabelText(pane, 1957), ToQString(FormatRefundOrOwing(t).amount));
        QCOMPARE(LabelText(pane, 1956), ToQString(FormatRefundOrOwing(t).label));
        QCOMPARE(LabelText(pane, 1963), ToQString(FormatRefundOrOwing(f).amount));

        // The T1 page shows line 10100.
        rig.Tree()->SelectFormItem(1, ret.GetFormItem(1, false)->id, 0);
        QLineEdit* line10100 = nullptr;
        for (CTaxFormView* v : rig.frame->PageArea().CurrentViews())
            if (auto* g = dynamic_cast<CGenericFormView*>(v))
                if (auto* e = qobject_cast<QLineEdit*>(g->EditorOf("EmploymentIncome"))) line10100 = e;
        QVERIFY(line10100);
        QTRY_COMPARE(line10100->text().remove(','), QStringLiteral("52000.00"));
    }

    // Each request a page posts reaches the document once, after the
    // page's own call returned, in posting order.
    void pageRequestsReachTheDocumentLaterAndInOrder() {
        FrameRig rig;
        rig.NewReturn(false);
        CIndividualTaxData2004& person = rig.Ret().Current();
        const int count = person.GetT183RequestCount();
        int seenAtQuestion = -1;
        // The question is answered with no. onAsk records the count at the moment it is asked.
        rig.prompts.answers = {IDNO};
        rig.prompts.onAsk = [&] { seenAtQuestion = person.GetT183RequestCount(); };
        PostRequest(rig.frame.get(), WM_USER + 110);
        PostRequest(rig.frame.get(), WM_USER + 100, 5, 0);  // asks first
        PostRequest(rig.frame.get(), WM_USER + 110);
        PostRequest(rig.frame.get(), WM_USER + 101);         // not handled
        QCOMPARE(person.GetT183RequestCount(), count);               // nothing ran inside the call
        QTRY_COMPARE(person.GetT183RequestCount(), count + 2);
        QCOMPARE(seenAtQuestion, count + 1);
        QCOMPARE(rig.prompts.asked.size(), size_t(1));
        QTest::qWait(20);
        QCOMPARE(person.GetT183RequestCount(), count + 2);  // each once
    }

    // The URL opener is replaced by a recorder. The help command must open an https address ending
    // in /help04.html. The opener is put back before the checks, so a failed check cannot leave
    // the recorder installed.
    void helpOpensTheHttpsPage() {
        FrameRig rig;
        QString opened;
        auto previous = CMainFrame::UrlOpener();
        CMainFrame::UrlOpener() = [&](const char* url) {
            opened = QString::fromLatin1(url);
            return true;
        };
        QVERIFY(rig.frame->Binder().SendCommand(ID_ONLINE_HELP_MANUAL));
        CMainFrame::UrlOpener() = previous;
        QVERIFY(opened.startsWith("https://"));
        QVERIFY(opened.endsWith("/help04.html"));
    }
};

// Runs the test class. The moc file included after it supplies the meta-object code for the class
// defined in this file.
PW_QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
