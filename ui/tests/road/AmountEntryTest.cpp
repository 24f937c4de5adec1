// Amounts a preparer types that no return can hold: a figure beyond the
// largest amount is refused with a message and changes nothing, the
// largest one shows whole in the result pane, and a negative amount where
// the slip has no room for one is named by "Validate Tax Return" (F2).

#include <QFontMetrics>
#include <QLabel>

#include "controls/XStatusBar.h"
#include "document/DocumentCommands.h"
#include "document/TabWndApp.h"
#include "platform/control/EditText.h"
#include "platform/control/StringTable.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/ValidationErrorInfoDlg.h"
#include "ui/tests/road/PreparerRig.h"

using namespace NewReturnIds;
using namespace road;

class AmountEntryTest : public QObject {
    Q_OBJECT
private slots:
    void amountsNoReturnCanHoldAreRefusedOrNamed() {
        Preparer p;
        STRUCT_SLIP_ITEM* slip = p.NewCoupleReturnWithT4();
        QVERIFY(slip);
        CFieldForm* t4 = Fields(slip->slip);
        QVERIFY(p.TypeInto("EmploymentIncome", "52000"));
        QVERIFY(p.TypeInto("IncomeTaxDeducted", "9000"));
        QCOMPARE(t4->GetAmount(14), 52000.0);

        // Twenty nines: refused with a message through the program's
        // message handler, the box's amount unchanged.
        const size_t shown = p.prompt.GetShown().size();
        QVERIFY(p.TypeInto("EmploymentIncome", "99999999999999999999"));
        QCOMPARE(p.prompt.GetShown().size(), shown + 1);
        QCOMPARE(p.prompt.GetShownIds().back(), 62907u);
        QVERIFY(p.prompt.GetShown().back().text.Find("Employment income") != -1);
        QCOMPARE(t4->GetAmount(14), 52000.0);

        // The largest amount a return holds is taken, and the result pane
        // shows the balance it leads to with every digit.
        QVERIFY(p.TypeInto("EmploymentIncome", "999999999999"));
        QCOMPARE(t4->GetAmount(14), 999999999999.0);
        p.Idle();
        QWidget* pane = p.frame->GetResultView();
        auto* amount = qobject_cast<QLabel*>(FindDlgItem(pane, 1957));
        QVERIFY(amount);
        CFieldForm* t1 = p.T1();
        QVERIFY(t1->GetAmount(48500) > 1e11);
        QTRY_COMPARE(amount->text(), ToQString(FormatRefundOrOwing(t1->GetAmount(48500)).amount));
        QTRY_VERIFY2(amount->width() >= amount->sizeHint().width(),
                     qPrintable(QString("%1 shown in %2 pixels of %3").arg(amount->text()).arg(amount->width())
                                    .arg(amount->sizeHint().width())));
        // The totals pane of the status bar shows its figures whole too.
        XStatusBar* bar = p.frame->GetStatusBar();
        const QString totals = ToQString(bar->GetPaneText(1));
        QVERIFY2(totals.contains(QStringLiteral("999999999999.00")), qPrintable(totals));
        QVERIFY(QFontMetrics(bar->font()).horizontalAdvance(totals) <= bar->GetItemRect(1).Width());
        QVERIFY(GrabPng(p.frame, "road_largest_balance"));

        // A negative income tax deducted is named by F2 with its box.
        QVERIFY(p.TypeInto("EmploymentIncome", "52000"));
        QVERIFY(p.TypeInto("IncomeTaxDeducted", "-9000"));
        QCOMPARE(t4->GetAmount(22), -9000.0);
        QString sheetText;
        p.onModal = [&](QDialog& d) {
            if (auto* sheet = dynamic_cast<CValidationErrorSheet*>(&d))
                if (auto* page = dynamic_cast<CValidationErrorInfoDlg*>(sheet->Tabs()->widget(0)))
                    sheetText = ToQString(page->GetMarkup());
            return int(QDialog::Rejected);
        };
        p.frame->activateWindow();
        QTest::keyClick(p.frame, Qt::Key_F2);
        QTRY_VERIFY2(sheetText.contains(QStringLiteral("Income tax deducted: box 22 cannot be negative (-9,000.00).")),
                     qPrintable(sheetText));
        p.onModal = nullptr;
    }
};

PW_QTEST_MAIN(AmountEntryTest)
#include "AmountEntryTest.moc"
