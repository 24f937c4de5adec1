#pragma once
// The busy cursor over the program for a scope: start-up and a command that
// runs long on the window's thread (printing, the optimiser) show it while
// they work, whichever way they end.
// Without windows (batch modes, tests without a window layer) it does nothing.
#include "document/AppWindows.h"
#include "document/TabWndApp.h"

class WaitCursor {
public:
    explicit WaitCursor(IAppWindows* windows) : m_windows(windows) {
        if (m_windows) m_windows->SetWaitCursor(true);
    }
    explicit WaitCursor(CTabWndApp& app) : WaitCursor(app.GetAppWindows()) {}
    ~WaitCursor() {
        if (m_windows) m_windows->SetWaitCursor(false);
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    IAppWindows* m_windows;
};
