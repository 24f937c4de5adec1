// One edit as the preparer makes it in the program's own window: a T4 box
// typed and left with Tab. Before the event loop runs again (no idle pass,
// no queued request) the T1's line 48400, the totals pane of the status
// bar and the result pane show the new figures, and the T1 page shows the
// refund on its line.

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QPushButton>

#include "controls/XStatusBar.h"
#include "document/DocumentCommands.h"
#include "platform/control/EditText.h"
#include "platform/qtwin/QtTestMain.h"
#include "ui/ResultViews.h"
#include "ui/tests/road/PreparerRig.h"

using namespace road;

namespace {

// Types into the box and leaves it with Tab, and nothing else: no event
// loop runs.
void TypeAndTab(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

QString LabelOf(QWidget* pane, int id) {
    auto* label = qobject_cast<QLabel*>(FindDlgItem(pane, id));
    return label ? label->text() : QStringLiteral("<none>");
}

// Counts the event loop's idle passes while it lives.
struct IdleCounter {
    int passes = 0;
    QMetaObject::Connection connection;
    IdleCounter() {
        connection = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                      [this] { ++passes; });
    }
    ~IdleCounter() { QObject::disconnect(connection); }
};

}  // namespace

class EditRoadTest : public QObject {
    Q_OBJECT
private slots:
    void aTypedT4BoxShowsLine48400AndTheTotalsWithoutAnIdlePass() {
        Preparer p;
        STRUCT_SLIP_ITEM* slip = p.NewCoupleReturnWithT4();
        QVERIFY(slip);
        p.Idle();
        auto* box14 = qobject_cast<QLineEdit*>(p.EditorOf("EmploymentIncome"));
        auto* box22 = qobject_cast<QLineEdit*>(p.EditorOf("IncomeTaxDeducted"));
        QVERIFY(box14 && box22);
        XStatusBar* bar = p.frame->GetStatusBar();
        QWidget* pane = p.frame->GetResultView();
        CFieldForm* t1 = p.T1();
        const CString totalsBefore = bar->GetPaneText(1);
        const unsigned recalculations = p.Doc().Editor().RecalculationCount();

        IdleCounter idle;
        p.frame->activateWindow();
        TypeAndTab(box14, QStringLiteral("52000"));
        TypeAndTab(box22, QStringLiteral("16000"));
        QCOMPARE(idle.passes, 0);
        // Two edits, one recalculation each.
        QCOMPARE(p.Doc().Editor().RecalculationCount(), recalculations + 2);
        QCOMPARE(t1->GetAmount(10100), 52000.0);
        const double refund = t1->GetAmount(48400);
        QVERIFY2(refund > 1000, qPrintable(QString::number(refund)));
        const QString totals = ToQString(bar->GetPaneText(1));
        QVERIFY(bar->GetPaneText(1) != totalsBefore);
        QVERIFY2(totals.contains(QStringLiteral("[Refund]=%1").arg(refund, 0, 'f', 2)), qPrintable(totals));
        QVERIFY2(totals.contains(QStringLiteral("[Total Income]=52000.00")), qPrintable(totals));
        QCOMPARE(LabelOf(pane, 1956), QStringLiteral("Refund"));
        QCOMPARE(LabelOf(pane, 1957), ToQString(FormatRefundOrOwing(-refund).amount));
        // The page reloaded with the value as stored.
        QCOMPARE(box14->text().remove(','), QStringLiteral("52000.00"));

        // Less tax deducted: the refund shrinks, the panes follow at once.
        TypeAndTab(box22, QStringLiteral("9000"));
        QCOMPARE(idle.passes, 0);
        const double smaller = t1->GetAmount(48400);
        QVERIFY2(smaller < refund, qPrintable(QStringLiteral("%1 %2").arg(smaller).arg(refund)));
        QVERIFY(ToQString(bar->GetPaneText(1)).contains(QStringLiteral("[Refund]=%1").arg(smaller, 0, 'f', 2)));
        QCOMPARE(LabelOf(pane, 1957), ToQString(FormatRefundOrOwing(-smaller).amount));

        // The T1 page shows the refund on line 48400.
        p.OpenForm(1, 5);  // "Refund or Balance Owing"
        p.Idle();
        auto* line48400 = qobject_cast<QLineEdit*>(p.EditorOf("Refund"));
        QVERIFY(line48400);
        QCOMPARE(line48400->text().remove(','), QString::number(smaller, 'f', 2));
        QVERIFY(GrabPng(p.frame, "road_edit_refund"));
    }

    // A page's button reaches the document through the frame it is shown
    // in: the taxpayer's city, typed on the T1's first page, is copied to
    // the spouse's T1 by "Copy mailing address to spouse".
    void aPageButtonsRequestReachesTheDocumentThroughTheFrame() {
        Preparer p;
        QVERIFY(p.NewCoupleReturnWithT4());
        p.OpenForm(1, 0);
        p.Idle();
        QVERIFY(p.TypeInto("City", QStringLiteral("Kingston")));
        QPushButton* copy = nullptr;
        for (CTaxFormView* v : p.frame->PageArea().CurrentViews())
            for (QPushButton* b : v->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Copy mailing address to spouse")) copy = b;
        QVERIFY(copy);
        auto* spouseT1 = dynamic_cast<CFieldForm*>(p.Ret().Other().GetForm(1));
        QVERIFY(spouseT1);
        QVERIFY(spouseT1->GetText(T1F::City) != CString("Kingston"));
        QTest::mouseClick(copy, Qt::LeftButton);
        QTRY_COMPARE(ToQString(spouseT1->GetText(T1F::City)), QStringLiteral("Kingston"));
    }
};

PW_QTEST_MAIN(EditRoadTest)
#include "EditRoadTest.moc"
