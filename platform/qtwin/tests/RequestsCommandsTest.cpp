// Posted requests and command binding.

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <map>
#include <thread>

#include "platform/qtwin/CommandBinder.h"
#include "platform/qtwin/QtTestMain.h"
#include "platform/qtwin/Requests.h"

namespace {

// Runs the event loop until it has been idle (blocked) for a while.
void RunUntilIdle(int ms = 30) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A command registry as the application's will be: ids with handlers and
// update handlers.
class FakeRegistry : public ICommandTarget {
public:
    std::map<UINT, bool> enabled;  // ids with a handler and their state
    std::map<UINT, int> runs;
    std::function<void()> onUpdate;
    int updates = 0;

    bool OnCmdMsg(UINT id) override {
        if (!enabled.count(id)) return false;
        ++runs[id];
        return true;
    }
    bool OnUpdateCmdUI(CCmdUI& ui) override {
        ++updates;
        if (onUpdate) onUpdate();
        auto it = enabled.find(ui.m_nID);
        if (it == enabled.end()) return false;
        ui.Enable(it->second ? TRUE : FALSE);
        return true;
    }
    bool HasCommandHandler(UINT id) const override { return enabled.count(id) != 0; }
};

}  // namespace

class RequestsCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void postedRequests_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("expected");
        QTest::newRow("delivered later, in posting order") << "order" << "101:1 103:2 101:3";
        QTest::newRow("handler removes its own sender") << "self-remove" << "107:1 108:0";
        QTest::newRow("target gone before delivery: dropped") << "gone" << "";
        QTest::newRow("guarded target detached: later posts dropped") << "guarded" << "200:1";
        QTest::newRow("message without handler ignored") << "unknown" << "101:9";
    }

    void postedRequests() {
        QFETCH(QString, scenario);
        QFETCH(QString, expected);
        QStringList log;
        auto* target = new CRequestTarget;
        auto record = [&log](UINT msg) {
            return [&log, msg](WPARAM w, LPARAM) { log << QStringLiteral("%1:%2").arg(msg - WM_USER).arg(w); };
        };
        for (UINT m : {101u, 103u, 107u, 108u, 200u, 203u}) target->GetMessageMap().On(WM_USER + m, record(WM_USER + m));

        QPointer<QPushButton> button;
        QSignalSpy* destroyedSpy = nullptr;
        if (scenario == "order") {
            PostRequest(target, WM_USER + 101, 1);
            PostRequest(target, WM_USER + 103, 2);
            PostRequest(target, WM_USER + 101, 3);
            QVERIFY(log.isEmpty());  // nothing runs at posting time
        } else if (scenario == "self-remove") {
            button = new QPushButton(QStringLiteral("Remove me"));
            destroyedSpy = new QSignalSpy(button.data(), &QObject::destroyed);
            target->GetMessageMap().On(WM_USER + 107, [&log, &button, target](WPARAM w, LPARAM) {
                log << QStringLiteral("107:%1").arg(w);
                DestroyLater(button);  // the sender goes; its signal has long returned
                PostRequest(target, WM_USER + 108, 0);
            });
            QObject::connect(button, &QPushButton::clicked, target, [target] { PostRequest(target, WM_USER + 107, 1); });
            button->show();
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button);  // still there inside and right after its own signal
        } else if (scenario == "gone") {
            PostRequest(target, WM_USER + 101, 1);
            delete target;
            target = nullptr;
            QVERIFY(!PostRequest(target, WM_USER + 101, 2));
        } else if (scenario == "guarded") {
            auto guard = GuardedTarget::Create(target);
            std::thread worker([guard] { guard->Post(WM_USER + 200, 1); });
            worker.join();
            guard->Detach();
            bool posted = true;
            std::thread late([guard, &posted] { posted = guard->Post(WM_USER + 200, 2); });
            late.join();
            QVERIFY(!posted);
        } else if (scenario == "unknown") {
            PostRequest(target, WM_USER + 150, 1);
            PostRequest(target, WM_USER + 101, 9);
        }
        RunUntilIdle();
        QCOMPARE(log.join(' '), expected);
        if (destroyedSpy) {
            QCOMPARE(destroyedSpy->count(), 1);
            QVERIFY(button.isNull());
            delete destroyedSpy;
        }
        delete target;
    }

    void commandsReachTheRegistry_data() {
        QTest::addColumn<QString>("via");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("runs");
        QTest::newRow("menu item") << "menu" << true << 1;
        QTest::newRow("menu item disabled by its update handler") << "menu" << false << 0;
        QTest::newRow("button") << "button" << true << 1;
        QTest::newRow("button disabled by the idle pass") << "button" << false << 0;
        QTest::newRow("sent by id") << "id" << true << 1;
        QTest::newRow("sent by id while disabled: dropped") << "id" << false << 0;
    }

    void commandsReachTheRegistry() {
        QFETCH(QString, via);
        QFETCH(bool, enabled);
        QFETCH(int, runs);
        constexpr UINT kSave = 57603;
        FakeRegistry registry;
        registry.enabled[kSave] = enabled;
        CommandBinder binder(&registry);
        if (via == "menu") {
            QMenu menu;
            QAction* action = menu.addAction(QStringLiteral("Save"));
            binder.BindAction(action, kSave);
            binder.BindMenu(&menu);
            QCOMPARE(CommandBinder::CommandIdOf(action), kSave);
            emit menu.aboutToShow();
            QCOMPARE(action->isEnabled(), enabled);
            action->trigger();
        } else if (via == "button") {
            QPushButton button(QStringLiteral("Save"));
            binder.BindButton(&button, kSave);
            button.show();
            binder.RunIdleUpdate();
            QCOMPARE(button.isEnabled(), enabled);
            QTest::mouseClick(&button, Qt::LeftButton);
        } else {
            QCOMPARE(binder.SendCommand(kSave), enabled);
        }
        QCOMPARE(registry.runs[kSave], runs);
    }

    void updateHandlersSetStateAndText() {
        FakeRegistry registry;
        struct Checker : FakeRegistry {
            bool OnUpdateCmdUI(CCmdUI& ui) override {
                if (ui.m_nID != 1855) return false;
                ui.Enable(TRUE);
                ui.SetCheck(1);
                ui.SetText("Taxpayer \xE9t\xE9");  // Windows-1252 text reaches the item as Unicode
                return true;
            }
        } checker;
        CommandBinder binder(&checker);
        QAction action(QStringLiteral("x"));
        binder.BindAction(&action, 1855);
        binder.RunIdleUpdate();
        QVERIFY(action.isChecked());
        QCOMPARE(action.text(), QString::fromUtf8("Taxpayer \xC3\xA9t\xC3\xA9"));
        // An id nobody handles is disabled.
        QAction orphan(QStringLiteral("y"));
        binder.BindAction(&orphan, 4242);
        binder.RunIdleUpdate();
        QVERIFY(!orphan.isEnabled());
    }

    void oneIdlePassPerIdle_data() {
        QTest::addColumn<int>("posted");
        QTest::newRow("one request") << 1;
        QTest::newRow("fifty requests") << 50;
    }

    void oneIdlePassPerIdle() {
        QFETCH(int, posted);
        FakeRegistry registry;
        registry.enabled[32778] = true;
        CommandBinder binder(&registry);
        QPushButton button;
        binder.BindButton(&button, 32778);
        CRequestTarget target;
        int received = 0;
        target.GetMessageMap().On(WM_USER + 1, [&received](WPARAM, LPARAM) { ++received; });
        RunUntilIdle();
        const int before = binder.GetIdlePassCount();
        for (int i = 0; i < posted; ++i) PostRequest(&target, WM_USER + 1);
        RunUntilIdle(50);
        QCOMPARE(received, posted);
        const int passes = binder.GetIdlePassCount() - before;
        // The requests are handled together; the pass follows the loop's
        // going idle, not each request.
        QVERIFY2(passes >= 1 && passes <= 3, qPrintable(QString::number(passes)));
        // Idle with nothing happening: the passes do not go on (no busy
        // loop); only the quit timer's wake-up may bring one more.
        const int settled = binder.GetIdlePassCount();
        RunUntilIdle(200);
        QVERIFY2(binder.GetIdlePassCount() - settled <= 2, qPrintable(QString::number(binder.GetIdlePassCount() - settled)));
    }

    void idlePassIsNotReentered() {
        FakeRegistry registry;
        registry.enabled[1] = true;
        CommandBinder binder(&registry);
        QPushButton button;
        binder.BindButton(&button, 1);
        int depth = 0, maxDepth = 0;
        registry.onUpdate = [&] {
            ++depth;
            maxDepth = std::max(maxDepth, depth);
            // An update handler that spins a loop of its own (a progress
            // display): the loop's idle must not start a second pass.
            QEventLoop nested;
            QTimer::singleShot(5, &nested, &QEventLoop::quit);
            nested.exec();
            --depth;
        };
        RunUntilIdle(40);
        QVERIFY(binder.GetIdlePassCount() >= 1);
        QCOMPARE(maxDepth, 1);
        registry.onUpdate = nullptr;
    }
};

PW_QTEST_MAIN(RequestsCommandsTest)
#include "RequestsCommandsTest.moc"
