#include "document/PageRequests.h"

bool PageRequestQueue::Post(UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (message < PAGEREQ_FIRST || message > PAGEREQ_LAST) return false;
    const bool wasEmpty = m_queue.empty();
    m_queue.push_back(PageRequest{message, wParam, lParam});
    if (wasEmpty && !m_running && m_wakeUp) m_wakeUp();
    return true;
}

int PageRequestQueue::RunPending() {
    if (m_running) return 0;
    m_running = true;
    int ran = 0;
    while (!m_queue.empty()) {
        const PageRequest request = m_queue.front();
        m_queue.pop_front();
        ++ran;
        try {
            if (m_handler) m_handler(request);
        } catch (...) {
            m_running = false;
            throw;
        }
    }
    m_running = false;
    return ran;
}
