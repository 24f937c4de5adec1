#pragma once
// Requests posted to a window: a numeric message (WM_USER + n) with two
// arguments, delivered later on the GUI thread through Qt's event queue.
// A target dispatches it through its message map. Posting never runs the
// handler at once, so a handler may remove the very widget that sent the
// request: removals and self-closing go through a posted request, and
// widgets are deleted with deleteLater.

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/mfc/Types.h"

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
constexpr UINT WM_USER = 0x0400;

using MessageHandler = std::function<void(WPARAM, LPARAM)>;

// The message table of a target: message number to handler.
class MessageMap {
public:
    void On(UINT message, MessageHandler handler) { m_handlers[message] = std::move(handler); }
    bool Handles(UINT message) const { return m_handlers.count(message) != 0; }
    // Runs the handler; false when the table has none (the message is ignored).
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    std::map<UINT, MessageHandler> m_handlers;
};

// The registered event type carrying a request.
QEvent::Type RequestEventType();

class RequestEvent : public QEvent {
public:
    RequestEvent(UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(RequestEventType()), m_message(message), m_wParam(wParam), m_lParam(lParam) {}
    UINT Message() const { return m_message; }
    WPARAM WParam() const { return m_wParam; }
    LPARAM LParam() const { return m_lParam; }

private:
    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
};

// Posts the request to `target` (any thread). False when there is no
// target. A request whose target is deleted before it is delivered is
// dropped by the event queue.
bool PostRequest(QObject* target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// For a target's event(): true when `event` was a request (dispatched
// through `map`, or ignored when the map has no handler).
bool DispatchRequestEvent(QEvent* event, const MessageMap& map);

// A plain object that receives requests (the frame, tests, helpers).
class CRequestTarget : public QObject {
public:
    explicit CRequestTarget(QObject* parent = nullptr) : QObject(parent) {}
    MessageMap& GetMessageMap() { return m_map; }

protected:
    bool event(QEvent* event) override;

private:
    MessageMap m_map;
};

// A target a worker thread may post to while the window may close: the
// window detaches it when it goes (its destructor, or when it closes);
// posts after that are dropped. Shared between the window and the thread.
class GuardedTarget {
public:
    static std::shared_ptr<GuardedTarget> Create(QObject* target);
    // False when detached (the request is dropped).
    bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void Detach();
    bool IsAttached() const;

private:
    explicit GuardedTarget(QObject* target) : m_target(target) {}
    mutable std::mutex m_mutex;
    QObject* m_target;
};

// Deletes `object` once control is back in the event loop (never inside a
// signal or handler of its own).
void DestroyLater(QObject* object);
