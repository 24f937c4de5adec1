#include "platform/qtwin/Requests.h"

#include <QCoreApplication>


bool MessageMap::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) const {
    auto it = m_handlers.find(message);
    if (it == m_handlers.end()) return false;
    // A copy: the handler may replace the table's entry while it runs.
    const MessageHandler handler = it->second;
    handler(wParam, lParam);
    return true;
}

QEvent::Type RequestEventType() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool PostRequest(QObject* target, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!target) return false;
    QCoreApplication::postEvent(target, new RequestEvent(message, wParam, lParam));
    return true;
}

bool DispatchRequestEvent(QEvent* event, const MessageMap& map) {
    if (event->type() != RequestEventType()) return false;
    auto* request = static_cast<RequestEvent*>(event);
    map.Dispatch(request->Message(), request->WParam(), request->LParam());
    return true;
}

bool CRequestTarget::event(QEvent* event) {
    if (DispatchRequestEvent(event, m_map)) return true;
    return QObject::event(event);
}

std::shared_ptr<GuardedTarget> GuardedTarget::Create(QObject* target) {
    return std::shared_ptr<GuardedTarget>(new GuardedTarget(target));
}

bool GuardedTarget::Post(UINT message, WPARAM wParam, LPARAM lParam) {
    // Holding the lock while posting: Detach (on the GUI thread, before the
    // target is deleted) waits for a post in progress, so the event is
    // queued for a live object and the queue drops it when the object goes.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_target) return false;
    return PostRequest(m_target, message, wParam, lParam);
}

void GuardedTarget::Detach() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_target = nullptr;
}

bool GuardedTarget::IsAttached() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_target != nullptr;
}

void DestroyLater(QObject* object) {
    if (object) object->deleteLater();
}
