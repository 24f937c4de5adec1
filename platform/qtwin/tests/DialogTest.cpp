// Dialogs with data exchange, the modal hook, wizard sheets and the Qt
// prompt handler.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <atomic>
#include <thread>

#include "platform/control/StringTable.h"
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "platform/qtwin/PropertySheet.h"
#include "platform/qtwin/QtPromptHandler.h"
#include "platform/qtwin/QtTestMain.h"

namespace {

template <class W>
W* Make(QWidget* parent, QLayout* layout, int id, const char* field = nullptr) {
    auto* w = new W(parent);
    SetDlgItemId(w, id);
    if (field) w->setProperty("pwFieldName", QString::fromUtf8(field));
    layout->addWidget(w);
    return w;
}

class ExchangeDialog : public CDialog {
public:
    CString name = "Jean";
    int count = 3;
    double amount = 1234.5;
    COleDateTime birth = COleDateTime(1970, 5, 17, 0, 0, 0);
    int radio = 1;
    int comboIndex = 2;
    int check = 1;
    QComboBox* bound = nullptr;
    bool endInInit = false;
    int initRuns = 0;
    std::vector<std::pair<UINT, UINT>> commands;

    ExchangeDialog() : CDialog(1431) {
        auto* layout = new QVBoxLayout(this);
        Make<QLineEdit>(this, layout, 1001, "First name");
        Make<QLineEdit>(this, layout, 1002, "Number of months");
        Make<CFloatEdit>(this, layout, 1003, "Line 10100");
        Make<CDateEdit>(this, layout, 1004, "Birth date");
        for (int i = 0; i < 3; ++i) Make<QRadioButton>(this, layout, 1010 + i)->setText(QStringLiteral("Choice %1").arg(i));
        auto* combo = Make<QComboBox>(this, layout, 1020);
        combo->addItems({"a", "b", "c", "d"});
        Make<QCheckBox>(this, layout, 1030)->setText(QStringLiteral("Resident"));
        Make<QPushButton>(this, layout, IDOK)->setText(QStringLiteral("OK"));
        Make<QPushButton>(this, layout, IDCANCEL)->setText(QStringLiteral("Cancel"));
        Make<QPushButton>(this, layout, 1040)->setText(QStringLiteral("Apply"));
    }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 1001, name);
        DDX_Text(pDX, 1002, count);
        DDX_Text(pDX, 1003, amount);
        DDX_Text(pDX, 1004, birth);
        DDX_Radio(pDX, 1010, radio);
        DDX_CBIndex(pDX, 1020, comboIndex);
        DDX_Check(pDX, 1030, check);
        DDX_Control(pDX, 1020, bound);
    }
    BOOL OnInitDialog() override {
        ++initRuns;
        CDialog::OnInitDialog();
        if (endInInit) EndDialog(1011);
        return TRUE;
    }
    BOOL OnCommand(UINT id, UINT code) override {
        commands.emplace_back(id, code);
        return CDialog::OnCommand(id, code);
    }
    QLineEdit* Edit(int id) { return dynamic_cast<QLineEdit*>(GetDlgItem(id)); }
};

// Counts the times a widget is shown.
class ShowCounter : public QObject {
public:
    int shows = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++shows;
        return false;
    }
};

class WizardPage : public CPropertyPage {
public:
    LRESULT nextAnswer = 0;
    LRESULT backAnswer = 0;
    int inits = 0;
    QStringList* log;
    WizardPage(UINT id, const char* caption, QStringList* l) : CPropertyPage(id, caption), log(l) {
        auto* layout = new QFormLayout(this);
        auto* edit = new QLineEdit(this);
        SetDlgItemId(edit, 2000 + static_cast<int>(id));
        edit->setText(QStringLiteral("Page %1").arg(id));
        layout->addRow(QStringLiteral("First name:"), edit);
        layout->addRow(QStringLiteral("Province:"), new QComboBox(this));
    }
    BOOL OnInitDialog() override {
        ++inits;
        *log << QStringLiteral("init%1").arg(GetTemplateId());
        return CPropertyPage::OnInitDialog();
    }
    LRESULT OnWizardNext() override { return nextAnswer; }
    LRESULT OnWizardBack() override { return backAnswer; }
};

}  // namespace

class DialogTest : public QObject {
    Q_OBJECT

private slots:
    void dataExchangeRoundTrip_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");  // what the user leaves in the control
        QTest::addColumn<QString>("stored"); // the member afterwards
        QTest::newRow("text") << "text" << QString::fromUtf8("Ren\xC3\xA9") << QString::fromUtf8("Ren\xC3\xA9");
        QTest::newRow("int") << "int" << " 12 " << "12";
        QTest::newRow("double") << "double" << "2,500.75" << "2500.75";
        QTest::newRow("date") << "date" << "1999-12-31" << "1999-12-31";
        QTest::newRow("date empty is none") << "date" << "" << "";
        QTest::newRow("radio none") << "radio" << "-1" << "-1";
        QTest::newRow("radio third") << "radio" << "2" << "2";
        QTest::newRow("combo none") << "cbindex" << "-1" << "-1";
        QTest::newRow("combo second") << "cbindex" << "1" << "1";
        QTest::newRow("check off") << "check" << "0" << "0";
        QTest::newRow("check indeterminate") << "check" << "2" << "2";
    }

    void dataExchangeRoundTrip() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ExchangeDialog dlg;
        QVERIFY(dlg.UpdateData(FALSE));
        // Loading shows every member.
        QCOMPARE(dlg.Edit(1001)->text(), QStringLiteral("Jean"));
        QCOMPARE(dlg.Edit(1003)->text(), QStringLiteral("1,234.50"));
        QCOMPARE(dlg.Edit(1004)->text(), QStringLiteral("1970-05-17"));
        QVERIFY(dynamic_cast<QRadioButton*>(dlg.GetDlgItem(1011))->isChecked());
        QCOMPARE(dlg.bound, dynamic_cast<QComboBox*>(dlg.GetDlgItem(1020)));

        auto radios = [&dlg](int index) {
            dlg.radio = index;
            dlg.UpdateData(FALSE);  // -1 clears every button of the group
            dlg.radio = 99;
        };
        if (kind == "text") dlg.Edit(1001)->setText(typed);
        if (kind == "int") dlg.Edit(1002)->setText(typed);
        if (kind == "double") dlg.Edit(1003)->setText(typed);
        if (kind == "date") dlg.Edit(1004)->setText(typed);
        if (kind == "radio") radios(typed.toInt());
        if (kind == "cbindex") dlg.bound->setCurrentIndex(typed.toInt());
        if (kind == "check") {
            dlg.check = typed.toInt();
            dlg.UpdateData(FALSE);
            dlg.check = 99;
        }
        QVERIFY(dlg.UpdateData(TRUE));
        QString value;
        if (kind == "text") value = ToQString(dlg.name);
        if (kind == "int") value = QString::number(dlg.count);
        if (kind == "double") value = QString::number(dlg.amount, 'f', 2);
        if (kind == "date") value = dlg.birth.GetStatus() == COleDateTime::valid
                                        ? QStringLiteral("%1-%2-%3").arg(dlg.birth.GetYear()).arg(dlg.birth.GetMonth()).arg(dlg.birth.GetDay())
                                        : QString();
        if (kind == "date" && !value.isEmpty()) value = QDate::fromString(value, "yyyy-M-d").toString("yyyy-MM-dd");
        if (kind == "radio") value = QString::number(dlg.radio);
        if (kind == "cbindex") value = QString::number(dlg.comboIndex);
        if (kind == "check") value = QString::number(dlg.check);
        QCOMPARE(value, stored);
    }

    void badValueNamesTheFieldAndWritesNothing_data() {
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("decimal comma") << 1003 << "1234,56" << 62900 << "Line 10100";
        QTest::newRow("letters in an amount") << 1003 << "12abc" << 62900 << "Line 10100";
        QTest::newRow("fraction in a whole number") << 1002 << "2.5" << 62901 << "Number of months";
        QTest::newRow("character outside Windows-1252") << 1001 << QString::fromUtf8("Li \xE4\xB8\xAD") << 62902 << "First name";
        QTest::newRow("impossible date") << 1004 << "2019-02-30" << 62903 << "Birth date";
    }

    void badValueNamesTheFieldAndWritesNothing() {
        QFETCH(int, control);
        QFETCH(QString, typed);
        QFETCH(int, message);
        QFETCH(QString, field);
        ScriptedPromptHandler prompts;
        ScopedPromptHandler scope(prompts);
        ExchangeDialog dlg;
        dlg.UpdateData(FALSE);
        // A good change before the bad one must not be written either.
        dlg.Edit(1001 == control ? 1002 : 1001)->setText(1001 == control ? "7" : "Paul");
        dlg.Edit(control)->setText(typed);
        QVERIFY(!dlg.UpdateData(TRUE));
        QCOMPARE(prompts.GetShownIds(), std::vector<UINT>{static_cast<UINT>(message)});
        QVERIFY2(prompts.GetShown()[0].text.Find(FromQStringLossy(field)) >= 0, prompts.GetShown()[0].text.c_str());
        QCOMPARE(dlg.Edit(control)->text(), typed);  // the typed text stays
        QCOMPARE(dlg.name, CString("Jean"));
        QCOMPARE(dlg.count, 3);
        QCOMPARE(dlg.amount, 1234.5);
        QVERIFY(dlg.birth == COleDateTime(1970, 5, 17, 0, 0, 0));
    }

    void doModalEndedInInitNeverShows() {
        ExchangeDialog dlg;
        dlg.endInInit = true;
        ShowCounter counter;
        dlg.installEventFilter(&counter);
        bool hookRan = false;
        ScopedModalHook hook([&hookRan](QDialog&) {
            hookRan = true;
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(), INT_PTR(1011));
        QVERIFY(!hookRan);
        QCOMPARE(counter.shows, 0);
        QCOMPARE(dlg.initRuns, 1);
    }

    void doModalThroughTheHook() {
        ExchangeDialog dlg;
        ScopedModalHook hook([](QDialog& d) {
            auto& x = dynamic_cast<ExchangeDialog&>(d);
            d.show();
            x.Edit(1001)->setText("Marie");
            QTest::mouseClick(dynamic_cast<QPushButton*>(x.GetDlgItem(1040)), Qt::LeftButton);
            QTest::mouseClick(dynamic_cast<QPushButton*>(x.GetDlgItem(IDOK)), Qt::LeftButton);
            // Button commands are queued: the dialog ends once the loop runs.
            QTest::qWaitFor([&x] { return x.IsEnded(); }, 2000);
            return d.result();
        });
        QCOMPARE(dlg.DoModal(), INT_PTR(IDOK));
        QCOMPARE(dlg.name, CString("Marie"));
        QVERIFY((dlg.commands == std::vector<std::pair<UINT, UINT>>{{1040, BN_CLICKED}, {IDOK, BN_CLICKED}}));
    }

    void focusOutReachesOnCommand() {
        ExchangeDialog dlg;
        dlg.WireControls();
        dlg.show();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.Edit(1001)->setFocus();
        QTRY_VERIFY(dlg.Edit(1001)->hasFocus());
        dlg.Edit(1002)->setFocus();
        QTRY_VERIFY(std::find(dlg.commands.begin(), dlg.commands.end(), std::make_pair(1001u, EN_KILLFOCUS)) != dlg.commands.end());
        QCOMPARE(EN_KILLFOCUS, 0x200u);
    }

    void modalWithoutHookFailsInsteadOfHanging() {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PW_QTEST_NO_MODAL", "1");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--reach-modal"});
        QVERIFY(child.waitForFinished(30000));
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        QVERIFY2(child.readAllStandardError().contains("without a modal hook"), "no failure message");
    }

    void wizardNavigation_data() {
        QTest::addColumn<int>("nextAnswerOfB");  // what page B answers to Next
        QTest::addColumn<int>("backAnswerOfD");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("visited");    // active template after each press
        QTest::addColumn<QString>("inits");
        QTest::newRow("sheet order") << 0 << 0 << "NNN" << "200 300 400" << "init100 init200 init300 init400";
        QTest::newRow("-1 stays") << -1 << 0 << "NN" << "200 200" << "init100 init200";
        QTest::newRow("template id jumps") << 400 << 0 << "NN" << "200 400" << "init100 init200 init400";
        QTest::newRow("Back in sheet order to a page never visited") << 400 << 0 << "NNBB" << "200 400 300 200"
                                                                    << "init100 init200 init400 init300";
        QTest::newRow("Back to a template id") << 400 << 100 << "NNB" << "200 400 100" << "init100 init200 init400";
        QTest::newRow("Back on the first page does nothing") << 0 << 0 << "B" << "100" << "init100";
    }

    void wizardNavigation() {
        QFETCH(int, nextAnswerOfB);
        QFETCH(int, backAnswerOfD);
        QFETCH(QString, presses);
        QFETCH(QString, visited);
        QFETCH(QString, inits);
        QStringList log;
        CPropertySheet sheet("New return");
        WizardPage a(100, "Identity", &log), b(200, "Couple", &log), c(300, "Dependants", &log), d(400, "Options", &log);
        b.nextAnswer = nextAnswerOfB;
        d.backAnswer = backAnswerOfD;
        for (WizardPage* p : {&a, &b, &c, &d}) sheet.AddPage(p);
        sheet.SetWizardMode();
        sheet.SetActivePage(0);
        sheet.SetWizardButtons(PSWIZB_NEXT);
        QStringList seen;
        for (QChar p : presses) {
            sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
            if (p == 'N') sheet.PressNext();
            else sheet.PressBack();
            seen << QString::number(sheet.GetActivePage()->GetTemplateId());
        }
        QCOMPARE(seen.join(' '), visited);
        QCOMPARE(log.join(' '), inits);
        for (WizardPage* p : {&a, &b, &c, &d}) p->setParent(nullptr);  // the pages are locals here
    }

    void wizardNextChecksThePageFirst() {
        ScriptedPromptHandler prompts;
        ScopedPromptHandler scope(prompts);
        struct CountPage : WizardPage {
            int months = 12;
            using WizardPage::WizardPage;
            void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 2000 + 100, months); }
        };
        QStringList log;
        CPropertySheet sheet("New return");
        auto* first = new CountPage(100, "Identity", &log);
        sheet.AddPage(first);
        sheet.AddPage(new WizardPage(200, "Couple", &log));
        sheet.SetActivePage(0);
        QCOMPARE(dynamic_cast<QLineEdit*>(first->GetDlgItem(2100))->text(), QStringLiteral("12"));
        dynamic_cast<QLineEdit*>(first->GetDlgItem(2100))->setText("twelve");
        sheet.PressNext();
        QCOMPARE(sheet.GetActiveIndex(), 0);  // a failed check keeps the page
        QCOMPARE(prompts.GetShownIds(), std::vector<UINT>{62901});
        QCOMPARE(first->months, 12);
        dynamic_cast<QLineEdit*>(first->GetDlgItem(2100))->setText("6");
        sheet.PressNext();
        QCOMPARE(sheet.GetActiveIndex(), 1);
        QCOMPARE(first->months, 6);
    }

    void wizardEndsWithFinishOrCancel_data() {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<int>("result");
        QTest::newRow("Finish") << true << ID_WIZFINISH;
        QTest::newRow("Cancel") << false << int(IDCANCEL);
    }

    void wizardEndsWithFinishOrCancel() {
        QFETCH(bool, finish);
        QFETCH(int, result);
        QStringList log;
        CPropertySheet sheet("New return");
        auto* a = new WizardPage(100, "Identity", &log);
        auto* b = new WizardPage(200, "Options", &log);
        sheet.AddPage(a);
        sheet.AddPage(b);
        sheet.SetWizardMode();
        ScopedModalHook hook([finish, &sheet](QDialog& d) {
            d.show();
            sheet.PressNext();
            sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
            if (finish) QTest::mouseClick(sheet.FinishButton(), Qt::LeftButton);
            else QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton);
            QTest::qWaitFor([&d] { return !d.isVisible(); }, 2000);
            return d.result();
        });
        QCOMPARE(sheet.DoModal(), INT_PTR(result));
        QVERIFY(sheet.NextButton()->isHidden());  // Finish took its place
    }

    void wizardSheetPicture() {
        QStringList log;
        CPropertySheet sheet("Pennywhistle - New Tax Return");
        sheet.AddPage(new WizardPage(100, "Step 1 of 4: Taxpayer identification", &log));
        sheet.AddPage(new WizardPage(200, "Step 2 of 4: Couple", &log));
        sheet.SetWizardMode();
        sheet.SetActivePage(0);
        sheet.SetWizardButtons(PSWIZB_NEXT);
        sheet.resize(480, 300);
        QString path;
        QVERIFY(GrabPng(&sheet, "wizard_sheet", &path));
        qInfo("wizard picture: %s", qPrintable(path));
    }

    void promptHandlerAskedOffTheGuiThread() {
        QtPromptHandler handler;
        ScopedPromptHandler scope(handler);
        QThread* gui = QThread::currentThread();
        std::atomic<bool> onGui{false};
        QString shownText;
        ScopedModalHook hook([&](QDialog& d) {
            onGui = QThread::currentThread() == gui;
            auto* box = dynamic_cast<QMessageBox*>(&d);
            if (box) shownText = box->text();
            return IDNO;
        });
        std::atomic<int> answer{0};
        std::atomic<bool> done{false};
        std::thread worker([&] {
            answer = AfxMessageBox("Replace the file?", MB_YESNO | MB_ICONQUESTION);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 5000);
        worker.join();
        QVERIFY(onGui.load());
        QCOMPARE(answer.load(), IDNO);
        QCOMPARE(shownText, QStringLiteral("Replace the file?"));
    }

    void promptHandlerFileAndTextPrompts() {
        QtPromptHandler handler;
        ScopedModalHook hook([](QDialog& d) {
            if (auto* input = dynamic_cast<QInputDialog*>(&d)) {
                input->setTextValue(input->textEchoMode() == QLineEdit::Password ? "s3cret" : QString::fromUtf8("\xE4\xB8\xAD"));
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
        CString password;
        QVERIFY(handler.AskPassword("EFILE password", password));
        QCOMPARE(password, CString("s3cret"));
        // A character a CString cannot hold is refused, the text unchanged.
        CString text("kept");
        QVERIFY(!handler.AskText("Name", text));
        QCOMPARE(text, CString("kept"));
        CString path("none");
        QVERIFY(!handler.ChooseFile({FileDialogKind::Open, "Open", "Tax return (*.r19)|*.r19||", ""}, path));
        QCOMPARE(path, CString("none"));
    }

    void filterConversion_data() {
        QTest::addColumn<QString>("mfc");
        QTest::addColumn<QString>("qt");
        QTest::newRow("two kinds") << "Tax return (*.r19)|*.r19|All files (*.*)|*.*||" << "Tax return (*.r19);;All files (*)";
        QTest::newRow("several patterns") << "Pictures|*.png;*.jpg||" << "Pictures (*.png *.jpg)";
        QTest::newRow("empty") << "" << "";
    }

    void filterConversion() {
        QFETCH(QString, mfc);
        QFETCH(QString, qt);
        QCOMPARE(QtPromptHandler::ConvertFilter(FromQStringLossy(mfc)), qt);
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--reach-modal") {
        // The child run of modalWithoutHookFailsInsteadOfHanging.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        ExchangeDialog dlg;
        dlg.DoModal();
        return 0;  // not reached: the missing hook stops the run
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    DialogTest tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "DialogTest.moc"
