#pragma once
// A preparer at the program's own main window, started in a temporary home:
// the new-return wizard answered on its pages, amounts typed into the page
// boxes as a preparer types them (focus, digits, Tab), commands from the
// menus, questions answered from a script.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QApplication>
#include <QtTest>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>

#include "app/tests/ScopedEnv.h"
#include "app/tests/TempFolder.h"
#include "document/DocumentCommands.h"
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
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "ui/Composition.h"
#include "ui/FolderView.h"
#include "ui/GenericFormView.h"
#include "ui/MainFrame.h"
#include "ui/ManageFormsDlg.h"
#include "ui/NewReturnWizard.h"
#include "ui/OptimiserDlgs.h"
#include "ui/TaxPlanDlg.h"

#include "ui/tests/ProgramHomeSupport.h"
#include "ui/tests/WidgetTestSupport.h"

namespace road {

inline CFieldForm* Fields(CTaxData_Form* form) { return dynamic_cast<CFieldForm*>(form); }

// The wizard's first pages as the preparer answers them: Pat and Sam Payer,
// a married Ontario couple, both returns prepared together (chosen on the
// coupling page, reached by Back from the dependants); the dependants'
// page is left showing.
inline void AnswerOntarioCoupleTogether(CPropertySheet& sheet) {
    FillOntarioCouple(sheet.GetPage(0), "046454286", "1981-05-06");
    sheet.PressNext();
    sheet.PressBack();
    Item<QRadioButton>(sheet.GetActivePage(), NewReturnIds::BothReturns)->click();
    sheet.PressNext();
}

// The whole wizard for that couple, no dependants: the dialog's result.
inline int AnswerOntarioCoupleWizard(QDialog& d) {
    auto& sheet = dynamic_cast<CPropertySheet&>(d);
    AnswerOntarioCoupleTogether(sheet);
    sheet.PressNext();
    sheet.PressFinish();
    return sheet.result();
}

// The whole program over a temporary home; every modal dialog goes to
// `onModal` (accepted when it answers nothing).
struct Preparer : TemporaryHome {
    std::function<int(QDialog&)> onModal;
    QStringList modals;
    std::unique_ptr<ScopedModalHook> hook;
    ScriptedPromptHandler prompt;
    std::unique_ptr<ScopedPromptHandler> promptScope;
    CTabWndApp app;
    std::unique_ptr<ProgramComposition> program;
    CMainFrame* frame = nullptr;

    Preparer() {
        hook = std::make_unique<ScopedModalHook>([this](QDialog& d) {
            modals << d.windowTitle();
            return onModal ? onModal(d) : int(QDialog::Accepted);
        });
        // The program as its start puts it together.
        program = std::make_unique<ProgramComposition>(app);
        // The EFILER notice as a question the script answers, not its window.
        SetNetfileDialogs(nullptr);
        // Over the program's own prompt handler: the questions answered from a script.
        promptScope = std::make_unique<ScopedPromptHandler>(prompt);
        prompt.AnswerButton(IDNO);  // no EFILER number yet
        const char* argv[] = {"pennywhistle"};
        if (!app.InitInstance(1, argv)) qFatal("start-up failed");
        frame = dynamic_cast<CMainFrame*>(program->MainWindow());
        frame->resize(1200, 860);
        frame->activateWindow();
        if (!QTest::qWaitForWindowExposed(frame)) qFatal("main window not shown");
    }
    ~Preparer() {
        app.CloseIfOpen();
        app.ExitInstance();
        promptScope.reset();
        program.reset();
    }

    CTabWndDoc& Doc() { return *app.GetDocument(); }
    CTaxDataYear2004& Ret() { return Doc().GetReturn(); }
    CFolderView* Tree() { return frame->GetFolderView(); }
    CFieldForm* Form(int type) { return Fields(Ret().Current().GetForm(type)); }
    CFieldForm* T1() { return Form(1); }

    // The menu row bound to a command, and its menu; null when none.
    QAction* MenuRow(UINT id, QMenu** owner = nullptr) {
        for (QAction* top : frame->menuBar()->actions()) {
            if (!top->menu()) continue;
            QList<QMenu*> menus{top->menu()};
            for (QAction* a : top->menu()->actions())
                if (a->menu()) menus << a->menu();
            for (QMenu* menu : menus)
                for (QAction* a : menu->actions())
                    if (!a->menu() && CommandBinder::CommandIdOf(a) == id) {
                        if (owner) *owner = menu;
                        return a;
                    }
        }
        return nullptr;
    }
    // Whether the row is enabled when its menu opens.
    bool RowEnabled(UINT id) {
        QMenu* menu = nullptr;
        QAction* row = MenuRow(id, &menu);
        if (!row) return false;
        emit menu->aboutToShow();
        emit menu->aboutToHide();
        return row->isEnabled();
    }
    // Opens the row's menu and chooses the row; false when it is missing or
    // disabled.
    bool Choose(UINT id) {
        if (!RowEnabled(id)) return false;
        MenuRow(id)->trigger();
        return true;
    }

    CGenericFormView* Page(int index = 0) {
        int i = 0;
        for (CTaxFormView* v : frame->PageArea().CurrentViews())
            if (auto* g = dynamic_cast<CGenericFormView*>(v))
                if (i++ == index) return g;
        return nullptr;
    }
    // The editor of a field on any view of the page shown.
    QWidget* EditorOf(const char* field) {
        for (CTaxFormView* v : frame->PageArea().CurrentViews())
            if (auto* g = dynamic_cast<CGenericFormView*>(v))
                if (QWidget* e = g->EditorOf(field)) return e;
        return nullptr;
    }
    // Types into a box of the page shown as a preparer does: clicks in it,
    // selects what it holds, types, leaves it with Tab.
    bool TypeInto(const char* field, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(EditorOf(field));
        if (!edit || edit->isReadOnly()) return false;
        frame->activateWindow();
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        RunEventLoop(10);
        return true;
    }
    // Types into row `row` of the grid column whose title starts with
    // `title`: the cell chosen, its editor opened as a double click opens
    // it, the text typed, Tab.
    bool TypeIntoCell(const char* field, const QString& title, int row, const QString& text) {
        QTableWidget* grid = nullptr;
        for (CTaxFormView* v : frame->PageArea().CurrentViews())
            if (auto* g = dynamic_cast<CGenericFormView*>(v))
                if ((grid = g->GridOf(field))) break;
        if (!grid) return false;
        int column = -1;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->horizontalHeaderItem(c) &&
                grid->horizontalHeaderItem(c)->text().simplified().startsWith(title))
                column = c;
        if (column < 0 || row >= grid->rowCount()) return false;
        frame->activateWindow();
        grid->setFocus(Qt::MouseFocusReason);
        grid->setCurrentCell(row, column);
        grid->editItem(grid->item(row, column));
        QWidget* editor = QApplication::focusWidget();
        if (!editor || editor == grid) return false;
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Tab);
        RunEventLoop(10);
        return true;
    }
    QString Shown(const char* field) {
        auto* edit = qobject_cast<QLineEdit*>(EditorOf(field));
        return edit ? edit->text().remove(',') : QStringLiteral("<none>");
    }
    STRUCT_SLIP_ITEM* AddSlip(UINT command) {
        if (!frame->Binder().SendCommand(command)) return nullptr;
        QTreeWidgetItem* item = Tree()->currentItem();
        return Tree()->SlipEntryOf(item);
    }
    // "New Tax Return" for the Ontario couple, then "Add T4 Slip": the
    // slip, its page shown; null when a step failed.
    STRUCT_SLIP_ITEM* NewCoupleReturnWithT4() {
        onModal = AnswerOntarioCoupleWizard;
        const bool made = Choose(ID_NEW_TAX_RETURN) && app.IsReturnOpen();
        onModal = nullptr;
        return made ? AddSlip(AddSlipCommandOf(kSlipT4)) : nullptr;
    }
    void OpenSlip(const STRUCT_SLIP_ITEM& slip) { Tree()->setCurrentItem(Tree()->FindSlipItem(slip.slipType, slip.id)); }
    void OpenForm(int type, int tab = 0) {
        const STRUCT_FORM_ITEM* item = Ret().GetFormItem(type, false);
        if (item) Tree()->SelectFormItem(type, item->id, tab);
    }
    void Idle() { RunEventLoop(60); }
};

}  // namespace road
