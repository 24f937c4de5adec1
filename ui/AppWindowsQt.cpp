#include "ui/AppWindowsQt.h"
#include "ui/MainFrame.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include "document/TabWndApp.h"
#include "platform/qtwin/Dialog.h"

QtAppWindows::QtAppWindows(CTabWndApp& app, FrameFactory makeFrame) : m_app(app), m_makeFrame(std::move(makeFrame)) {}

QtAppWindows::~QtAppWindows() {
    while (m_waitDepth > 0) SetWaitCursor(false);
    delete m_notifier;
    m_frame.reset();
}

void QtAppWindows::CreateMainWindow() {
    m_frame.reset(m_makeFrame(m_app));
    // The guard's name is the main window's class.
    m_frame->setObjectName(ToQString(m_app.Guard().GetClassName()));
}

void QtAppWindows::ShowMainWindow() {
    if (!m_frame) return;
    // The main frame places itself where it was left.
    if (auto* frame = dynamic_cast<CMainFrame*>(m_frame.get()))
        frame->ActivateFrame(-1);
    else
        m_frame->show();
    m_frame->update();
}

void QtAppWindows::RaiseMainWindow() {
    if (!m_frame) return;
    ++m_raised;
    m_frame->setWindowState((m_frame->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_frame->show();
    m_frame->raise();
    m_frame->activateWindow();
}

void QtAppWindows::SetWaitCursor(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_waitDepth;
    } else if (m_waitDepth > 0) {
        QApplication::restoreOverrideCursor();
        --m_waitDepth;
    }
}

void QtAppWindows::PostCommand(UINT id) {
    CTabWndApp* app = &m_app;
    QTimer::singleShot(0, qApp, [app, id] { app->Commands().Dispatch(id); });
}

void QtAppWindows::WatchHandOver(int socket) {
    delete m_notifier;
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read);
    QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] { m_app.OnHandOverReady(); });
}
