#pragma once
// The busy cursor over the program for a scope: a command that runs long on
// the window's thread (printing, the optimiser) shows it while it works.
// Without windows (batch modes, tests without a window layer) it does nothing.
#include "document/AppWindows.h"
#include "document/TabWndApp.h"

class WaitCursor {
public:
    explicit WaitCursor(CTabWndApp& app) : m_windows(app.GetAppWindows()) {
        if (m_windows) m_windows->SetWaitCursor(true);
    }
    ~WaitCursor() {
        if (m_windows) m_windows->SetWaitCursor(false);
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    IAppWindows* m_windows;
};
