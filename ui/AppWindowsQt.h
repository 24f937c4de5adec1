#pragma once
// The window layer's part of start-up: the main window (made by a factory,
// which also puts the dialogs over it; ui/Composition.h), the busy cursor,
// commands posted to the event loop and the single-copy socket watched for
// hand-overs.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "document/AppWindows.h"

class CTabWndApp;
class QSocketNotifier;


class QtAppWindows : public IAppWindows {
public:
    using FrameFactory = std::function<QMainWindow*(CTabWndApp& app)>;
    QtAppWindows(CTabWndApp& app, FrameFactory makeFrame);
    ~QtAppWindows() override;
    QtAppWindows(const QtAppWindows&) = delete;
    QtAppWindows& operator=(const QtAppWindows&) = delete;

    void CreateMainWindow() override;
    void ShowMainWindow() override;
    void RaiseMainWindow() override;
    void SetWaitCursor(bool on) override;
    void PostCommand(UINT id) override;
    void WatchHandOver(int socket) override;

    QMainWindow* MainWindow() const { return m_frame.get(); }
    // How many times the window was raised (tests).
    int RaisedCount() const { return m_raised; }

private:
    CTabWndApp& m_app;
    FrameFactory m_makeFrame;
    std::unique_ptr<QMainWindow> m_frame;
    QSocketNotifier* m_notifier = nullptr;
    int m_waitDepth = 0;
    int m_raised = 0;
};
