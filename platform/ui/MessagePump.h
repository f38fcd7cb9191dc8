#pragma once

#include <QElapsedTimer>

#include <chrono>

namespace ui {

// Keeps the screens alive during long work without paying for an event pass
// on every row: pump() handles the waiting events (as
// Application::processMessages does) when at least the interval has passed
// since it last did, and returns at once otherwise. The first call always
// handles them, so a pump made for one piece of work answers a cancel at its
// first row as well as every interval afterwards.
class MessagePump {
public:
    static constexpr std::chrono::milliseconds DefaultInterval{15};

    explicit MessagePump(std::chrono::milliseconds interval = DefaultInterval);

    void pump();

private:
    const qint64 m_intervalMs;
    QElapsedTimer m_sinceLast;
};

} // namespace ui
