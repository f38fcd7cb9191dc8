/*
 * Skips the event pass until the interval has elapsed since the previous pass returned, because
 * the timer restarts only after processMessages.
 */
#include "platform/ui/MessagePump.h"

#include "platform/ui/Application.h"

namespace ui {

MessagePump::MessagePump(std::chrono::milliseconds interval) : m_intervalMs(interval.count()) {}

void MessagePump::pump()
{
    if (m_sinceLast.isValid() && m_sinceLast.elapsed() < m_intervalMs)
        return;
    Application::processMessages();
    m_sinceLast.start();
}

} // namespace ui
