/*
 * Checks that ui::MessagePump handles waiting events on its first call and after that only once
 * its interval has passed. Very long and very short intervals keep the outcome independent of the
 * machine's speed.
 */
#include "platform/ui/MessagePump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Counts the posted events delivered to it.
class Receiver : public QObject {
public:
    int delivered = 0;

protected:
    // Other event types go to QObject, so only those from post are counted.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++delivered;
        return true;
    }
};

void post(Receiver& receiver)
{
    // Qt takes ownership of a posted event and deletes it after delivery.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
}

TEST(MessagePump, HandlesTheEventsOnItsFirstCall)
{
    Receiver receiver;
    ui::MessagePump pump(std::chrono::hours(1));
    post(receiver);
    pump.pump();
    EXPECT_EQ(receiver.delivered, 1);
}

TEST(MessagePump, LeavesTheEventsWaitingWithinTheInterval)
{
    Receiver receiver;
    ui::MessagePump pump(std::chrono::hours(1));
    // The first call always handles events, so it is used up before anything is posted.
    pump.pump();
    post(receiver);
    for (int row = 0; row < 1000; ++row)
        pump.pump();
    EXPECT_EQ(receiver.delivered, 0);
    // Delivering directly shows that the event was still waiting and had not been lost.
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.delivered, 1);
}

TEST(MessagePump, HandlesTheEventsAgainOnceTheIntervalHasPassed)
{
    Receiver receiver;
    ui::MessagePump pump(std::chrono::milliseconds(1));
    pump.pump();
    post(receiver);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    pump.pump();
    EXPECT_EQ(receiver.delivered, 1);
}

} // namespace
