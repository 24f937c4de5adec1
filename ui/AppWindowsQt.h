#pragma once
// The window layer's part of start-up: the main window (made by a factory,
// the start page as its client view), the busy cursor, commands posted to
// the event loop, the single-copy socket watched for hand-overs, and the
// program's prompt handler and document dialogs parented on the window.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "document/AppWindows.h"
#include "platform/qtwin/QtPromptHandler.h"
#include "ui/DocumentDialogsQt.h"
#include "ui/PrintDialogsQt.h"
#include "ui/ReturnFileDialogsQt.h"

class CTabWndApp;
class QSocketNotifier;


class QtAppWindows : public IAppWindows {
public:
    using FrameFactory = std::function<QMainWindow*(CTabWndApp& app)>;
    // Installs the Qt prompt handler at once (start-up's own messages need
    // it); the document dialogs follow when the window exists.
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
    QtPromptHandler m_prompts;
    PromptHandler* m_previousPrompts;
    std::unique_ptr<QMainWindow> m_frame;
    std::unique_ptr<QtDocumentDialogs> m_dialogs;
    std::unique_ptr<CAppProfileBinaryStore> m_columnStates;
    IDocumentDialogs* m_previousDialogs = nullptr;
    std::unique_ptr<QtReturnFileDialogs> m_returnFileDialogs;
    IReturnFileDialogs* m_previousReturnFileDialogs = nullptr;
    std::unique_ptr<QtPrintDialogs> m_printDialogs;
    IPrintDialogs* m_previousPrintDialogs = nullptr;
    bool m_dialogsInstalled = false;
    QSocketNotifier* m_notifier = nullptr;
    int m_waitDepth = 0;
    int m_raised = 0;
};
