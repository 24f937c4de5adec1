// A preparer's first hour, end to end through the program's own start-up in
// a temporary home: a new return from the wizard, a T4 slip typed on its
// page, the refund on screen equal to the calculation's, save, close, reopen
// from the start page's recent list, and the file on disk read back equal.

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "app/tests/ScopedEnv.h"
#include "app/tests/TempFolder.h"
#include "controls/ListCtrlEx.h"
#include "controls/XStatusBar.h"
#include "document/DocumentCommands.h"
#include "document/DocumentDialogs.h"
#include "document/StartPage.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "mainwnd/FrameTexts.h"
#include "model/MultiProvsTaxMgr.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/mfc/CArchive.h"
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/AppWindowsQt.h"
#include "ui/FolderView.h"
#include "ui/GenericFormView.h"
#include "ui/IntroductionView.h"
#include "ui/MainFrame.h"
#include "ui/NewReturnWizard.h"
#include "ui/tests/WidgetTestSupport.h"

using namespace NewReturnIds;

namespace {

constexpr int kT4 = kSlipT4;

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
        QtAppWindows windows(app, [](CTabWndApp& a) -> QMainWindow* { return CreateMainFrame(a); });
        // Over the program's own prompt handler: the questions answered from a script.
        ScriptedPromptHandler prompt;
        ScopedPromptHandler promptScope(prompt);
        prompt.AnswerButton(IDNO);  // no EFILER number yet
        app.SetAppWindows(&windows);
        const char* argv[] = {"pennywhistle"};
        QVERIFY(app.InitInstance(1, argv));
        QCOMPARE(modals, QStringList{"Pennywhistle 2019 Release Note"});
        QCOMPARE(prompt.GetShown().size(), size_t(1));  // the EFILER question
        auto* frame = dynamic_cast<CMainFrame*>(windows.MainWindow());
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
        app.SetAppWindows(nullptr);
    }
};

PW_QTEST_MAIN(FirstHourTest)
#include "FirstHourTest.moc"
