#pragma once
// Requests form pages send to the main window for return-level work
// (go to a form, remove a slip, copy data to the spouse, ...):
// WM_USER + 100 to WM_USER + 118 with two arguments. The main window only
// forwards each one it receives to the document's queue (PostPageRequest);
// the document runs them later, one at a time in posting order, after the
// posting page's own call has returned, so a request may close or remove
// the very page that sent it. Both the frame's step (questions, skips,
// page refreshes) and the document's action run in
// CTabWndDoc::HandlePageRequest over the frame and tree interfaces. An
// edit is no request: it goes to the document's editor at once.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

#include "platform/mfc/Types.h"

// The request numbers (WM_USER is 0x0400). +101, +102, +105, +108 and
// +109 are not handled, nor +103: a page's edit goes to the document's
// editor (ReturnEditor::EditField), which recalculates and announces.
enum PageRequestMessage : UINT {
    PAGEREQ_FIRST = 0x0400 + 100,
    PAGEREQ_GOTO_CALCULATING_FORM = 0x0400 + 100,  // (form type, 0: ask first)
    PAGEREQ_OPEN_WIZARD = 0x0400 + 104,            // (wizard-data type, -)
    PAGEREQ_COMMIT_PAGE = 0x0400 + 106,
    PAGEREQ_REMOVE_SLIP = 0x0400 + 107,
    PAGEREQ_T183 = 0x0400 + 110,
    PAGEREQ_SYNC_T778 = 0x0400 + 111,
    PAGEREQ_COPY_ADDRESS = 0x0400 + 112,
    PAGEREQ_APPLY_EFILER = 0x0400 + 113,
    PAGEREQ_LEAVE_FORM = 0x0400 + 114,             // (form type, -)
    PAGEREQ_APPLY_REPRESENTATIVE = 0x0400 + 115,
    PAGEREQ_T1013 = 0x0400 + 116,
    PAGEREQ_PROVINCIAL_FORM = 0x0400 + 117,        // (form type, argument)
    PAGEREQ_PROVINCIAL_T1 = 0x0400 + 118,          // (code, province)
    PAGEREQ_LAST = 0x0400 + 118,
};

struct PageRequest {
    UINT message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

class PageRequestQueue {
public:
    using Handler = std::function<void(const PageRequest&)>;
    using WakeUp = std::function<void()>;

    explicit PageRequestQueue(Handler handler) : m_handler(std::move(handler)) {}

    // Queues a request; never runs it now. A message outside +100 ... +118
    // is dropped (false).
    bool Post(UINT message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    // Runs the queued requests in posting order, those posted meanwhile
    // included. A call from inside a handler (a nested event loop of a
    // message box) returns 0 at once; the outer run goes on. Answers how
    // many requests ran.
    int RunPending();
    bool HasPending() const { return !m_queue.empty(); }
    std::size_t PendingCount() const { return m_queue.size(); }
    // Drops every queued request without running it (the return closes).
    void Clear() { m_queue.clear(); }
    // Called when a request lands in an empty queue: the window layer
    // schedules RunPending on its event loop. Headless runs have none and
    // call RunPending themselves.
    void SetWakeUp(WakeUp wakeUp) { m_wakeUp = std::move(wakeUp); }

private:
    Handler m_handler;
    WakeUp m_wakeUp;
    std::deque<PageRequest> m_queue;
    bool m_running = false;
};
