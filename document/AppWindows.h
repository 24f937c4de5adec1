#pragma once
// What start-up and the hand-over from another copy need of the window
// layer. ui/ installs the Qt implementation (CTabWndApp::SetAppWindows);
// without one (tests, batch runs) these steps do nothing and a command
// that would be posted runs at once.

#include "platform/mfc/Types.h"

class IAppWindows {
public:
    virtual ~IAppWindows() = default;
    // Makes the main window with the start page as its client view, not
    // yet shown; the window-class name is the guard's.
    virtual void CreateMainWindow() = 0;
    virtual void ShowMainWindow() = 0;
    // Restores the main window from the task bar, raises and activates it.
    virtual void RaiseMainWindow() = 0;
    // The busy cursor over the program while start-up runs.
    virtual void SetWaitCursor(bool on) = 0;
    // Runs the command when the event loop next turns (after start-up).
    virtual void PostCommand(UINT id) = 0;
    // Watches the single-copy socket; on input the window layer calls
    // CTabWndApp::OnHandOverReady.
    virtual void WatchHandOver(int socket) = 0;
};
