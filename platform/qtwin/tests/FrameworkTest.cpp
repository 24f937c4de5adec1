// The pane framework: ids, ownership, iteration, the view registry and a
// demo layout picture.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/QtTestMain.h"
#include "platform/qtwin/TaxFormView.h"
#include "platform/qtwin/VisualFramework.h"

namespace {

QWidget* Label(QWidget* parent, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// 1 top splitter | 2 tree | 3 splitter (vertical) > 4 tabs > 5 page > 6 view
//                                                         > 7 page > 8 view
//                                                 > 9 result view
void BuildDemo(TVisualFramework& fw) {
    TVisualObject* top = fw.Add(nullptr, TVisualObject::MakeSplitter(1, Qt::Horizontal, true));
    fw.Add(top, TVisualObject::MakeView(2, "DemoTree"));
    TVisualObject* right = fw.Add(top, TVisualObject::MakeSplitter(3, Qt::Vertical));
    TVisualObject* tabs = fw.Add(right, TVisualObject::MakeTabWnd(4));
    TVisualObject* p1 = fw.Add(tabs, TVisualObject::MakePage(5, "Page 1"));
    fw.Add(p1, TVisualObject::MakeView(6, [](QWidget* parent) { return Label(parent, "T1 General - page 1"); }));
    TVisualObject* p2 = fw.Add(tabs, TVisualObject::MakePage(7, "Page 2"));
    fw.Add(p2, TVisualObject::MakeView(8, [](QWidget* parent) { return Label(parent, "T1 General - page 2"); }));
    fw.Add(right, TVisualObject::MakeView(9, [](QWidget* parent) { return Label(parent, "Refund: $1,234.56"); }));
}

}  // namespace

class FrameworkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        RegisterViewClass("DemoTree", [](QWidget* parent) {
            auto* tree = new QTreeWidget(parent);
            tree->setHeaderHidden(true);
            auto* forms = new QTreeWidgetItem(tree, {"Forms"});
            new QTreeWidgetItem(forms, {"T1 General"});
            new QTreeWidgetItem(forms, {"Schedule 1"});
            new QTreeWidgetItem(tree, {"Slips"});
            tree->expandAll();
            return tree;
        });
    }

    void idsAndPlaces_data() {
        QTest::addColumn<int>("parent");  // 0: root
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("duplicate id") << 3 << "view" << 6 << false;
        QTest::newRow("second root") << 0 << "splitter" << 50 << false;
        QTest::newRow("page under a splitter") << 3 << "page" << 50 << false;
        QTest::newRow("child of a view") << 9 << "view" << 50 << false;
        QTest::newRow("second view of a page") << 5 << "view" << 50 << false;
        QTest::newRow("view under a tab window") << 4 << "view" << 50 << true;
        QTest::newRow("page under a tab window") << 4 << "page" << 50 << true;
        QTest::newRow("view under a splitter") << 3 << "view" << 50 << true;
    }

    void idsAndPlaces() {
        QFETCH(int, parent);
        QFETCH(QString, kind);
        QFETCH(int, id);
        QFETCH(bool, accepted);
        TVisualFramework fw;
        BuildDemo(fw);
        std::unique_ptr<TVisualObject> node = kind == "view"       ? TVisualObject::MakeView(id, ViewFactory())
                                              : kind == "page"     ? TVisualObject::MakePage(id, "New")
                                                                   : TVisualObject::MakeSplitter(id, Qt::Vertical);
        TVisualObject* added = fw.Add(parent ? fw.Get(parent) : nullptr, std::move(node));
        QCOMPARE(added != nullptr, accepted);
        if (id == 6) QCOMPARE(fw.Get(6)->GetParent()->GetId(), DWORD(5));  // the first one stays
    }

    void iteratorVisitsPageBeforeItsView() {
        TVisualFramework fw;
        BuildDemo(fw);
        QStringList all, underTabs;
        for (TVisualFrameworkIterator it(fw); !it.End(); ++it) all << QString::number(it.Get()->GetId());
        for (TVisualFrameworkIterator it(fw, fw.Get(4)); !it.End(); ++it) underTabs << QString::number(it.Get()->GetId());
        QCOMPARE(all.join(' '), QStringLiteral("1 2 3 4 5 6 7 8 9"));
        QCOMPARE(underTabs.join(' '), QStringLiteral("4 5 6 7 8"));
    }

    void removedSubtreeIsDestroyed() {
        QWidget host;
        new QVBoxLayout(&host);
        TVisualFramework fw;
        BuildDemo(fw);
        QVERIFY(fw.Create(&host));
        auto* tabs = dynamic_cast<TTabWnd*>(fw.Get(4)->GetWnd());
        QVERIFY(tabs);
        QCOMPARE(tabs->GetTabCount(), 2);
        QCOMPARE(tabs->GetTabIndex(fw.Get(7)->GetWnd()), 1);
        QCOMPARE(fw.Get(5)->GetView(), fw.Get(6)->GetWnd());
        QVERIFY(dynamic_cast<QTreeWidget*>(fw.Get(2)->GetWnd()));  // made by its registered class
        QSignalSpy pageGone(fw.Get(5)->GetWnd(), &QObject::destroyed);
        QSignalSpy viewGone(fw.Get(6)->GetWnd(), &QObject::destroyed);
        QSignalSpy otherGone(fw.Get(8)->GetWnd(), &QObject::destroyed);
        QVERIFY(fw.RemoveAndDestory(5));
        QVERIFY(!fw.Get(5) && !fw.Get(6));
        QCOMPARE(tabs->GetTabCount(), 1);
        QCOMPARE(pageGone.count(), 0);  // deleted later, not inside the call
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(pageGone.count(), 1);
        QCOMPARE(viewGone.count(), 1);
        QCOMPARE(otherGone.count(), 0);
        QVERIFY(!fw.RemoveAndDestory(5));
        // A pane added after creation is made at once.
        TVisualObject* added = fw.AddAndCreate(fw.Get(4), TVisualObject::MakePage(10, "Page 3"));
        QVERIFY(added && added->GetWnd());
        QCOMPARE(tabs->GetTabCount(), 2);
        // Destroying everything deletes every widget.
        QSignalSpy rootGone(fw.GetRootWnd(), &QObject::destroyed);
        fw.Destroy();
        QVERIFY(!fw.GetRoot());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(rootGone.count(), 1);
        QCOMPARE(otherGone.count(), 1);
    }

    void viewRemovesItselfFromItsOwnHandler() {
        QWidget host;
        new QVBoxLayout(&host);
        TVisualFramework fw;
        TVisualObject* top = fw.Add(nullptr, TVisualObject::MakeSplitter(1, Qt::Horizontal, true));
        fw.Add(top, TVisualObject::MakeView(2, [&fw](QWidget* parent) {
            auto* close = new QPushButton("Close this pane", parent);
            QObject::connect(close, &QPushButton::clicked, [&fw] { fw.RemoveAndDestory(2); });
            return close;
        }));
        fw.Add(top, TVisualObject::MakeView(3, [](QWidget* parent) { return Label(parent, "stays"); }));
        fw.Create(&host);
        host.show();
        auto* button = dynamic_cast<QPushButton*>(fw.Get(2)->GetWnd());
        QSignalSpy gone(button, &QObject::destroyed);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!fw.Get(2));
        QTRY_COMPARE(gone.count(), 1);
        QVERIFY(fw.Get(3)->GetWnd());
    }

    void tabbedFormsAndViewColour() {
        CTabbedForms tabs;
        auto* v1 = new CTaxFormView;
        auto* v2 = new CTaxFormView;
        v1->SetWndColor(QColor(0xFF, 0xFF, 0xE0));
        QCOMPARE(tabs.AddForm(v1, "Page 1"), 0);
        QCOMPARE(tabs.AddForm(v2, "Page 2"), 1);
        QCOMPARE(tabs.GetFormView(1), v2);
        QCOMPARE(v1->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xE0));
        QVERIFY(tabs.SetActiveTab(1));
        QVERIFY(!tabs.SetActiveTab(2));
        QVERIFY(tabs.CommitCurrent());  // no form: nothing to commit
        QVERIFY(!CreateViewByName("NoSuchView", nullptr));
    }

    void blankPictureFails() {
        QWidget plain;
        plain.setAutoFillBackground(true);
        plain.resize(50, 50);
        QString path;
        QVERIFY(!GrabPng(&plain, "blank", &path));
        QVERIFY(path.isEmpty());
    }

    void formViewTakesRequests() {
        CTaxFormView view;
        QList<WPARAM> got;
        view.GetMessageMap().On(WM_USER + 103, [&got](WPARAM w, LPARAM) { got << w; });
        PostRequest(&view, WM_USER + 103, 5);
        QVERIFY(got.isEmpty());
        QTRY_COMPARE(got, QList<WPARAM>{5});
    }

    void demoLayoutPicture() {
        QWidget host;
        host.setWindowTitle("Pennywhistle");
        new QVBoxLayout(&host);
        TVisualFramework fw;
        BuildDemo(fw);
        QVERIFY(fw.Create(&host));
        auto* top = dynamic_cast<QSplitter*>(fw.GetRootWnd());
        host.resize(640, 400);
        host.show();
        top->setSizes({180, 460});
        QString path;
        QVERIFY(GrabPng(&host, "demo_splitter", &path));
        qInfo("demo picture: %s", qPrintable(path));
    }
};

PW_QTEST_MAIN(FrameworkTest)
#include "FrameworkTest.moc"
