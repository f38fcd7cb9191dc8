// The idle timer of the host context: the idle form appears after the interval
// without input, counted input closes it and starts the interval anew.

#include "TestHost.h"

#include "framework/core/ZXRoutine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Windows message numbers, written out because the context takes them as plain integers.
constexpr int WM_KEYDOWN = 256;
constexpr int WM_PAINT = 15;
constexpr int WM_MOUSEMOVE = 512;
constexpr int WM_LBUTTONDOWN = 513;
constexpr int WM_MOUSEWHEEL = 522;

class IdleTimerTest : public ::testing::Test {
protected:
    // The value is taken as text, so tests can also store an empty or non-numeric setting.
    // IdleTimerStart reads it, so it has to be set before that call.
    void setInterval(const QString& value)
    {
        ZXR().ZXIniWrite(QStringLiteral("Network"), QStringLiteral("KeepAliveTime"), value);
    }
    // The context takes ownership of the form. The returned pointer is only for looking at it and
    // dangles once the context's form is replaced or reset.
    QWidget* giveIdleForm()
    {
        auto form = std::make_unique<QWidget>();
        QWidget* raw = form.get();
        context.SetIdleForm(std::move(form));
        return raw;
    }
    // Lets the event loop run until the idle form shows, at most the given time.
    bool idleFormShownWithin(int milliseconds)
    {
        QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            // Each pass handles events for at most about 5 ms, so the visibility and the deadline
            // are looked at often and the wait ends soon after the form appears.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (context.clIdleForm && context.clIdleForm->isVisible())
                return true;
        }
        return false;
    }

    testhost::TestHost host;
    TFuncParam& context = host.context();
};

TEST_F(IdleTimerTest, TheContextStartsWithItsTimerOff)
{
    ASSERT_NE(context.clIdleTimer, nullptr);
    EXPECT_FALSE(context.clIdleTimer->isActive());
    EXPECT_FALSE(context.boIdleActive);
}

TEST_F(IdleTimerTest, IdleFormShowsAfterTheIntervalAndInputClosesIt)
{
    setInterval(QStringLiteral("30"));
    QWidget* idle = giveIdleForm();
    context.IdleTimerStart();
    EXPECT_TRUE(context.boIdleActive);
    EXPECT_EQ(context.clIdleTimer->interval(), 30);
    // The limit of 3000 ms is far above the interval of 30 ms, so a slow machine does not fail the
    // test. A quick one does not wait it out.
    ASSERT_TRUE(idleFormShownWithin(3000));

    context.IdleTimerReset(WM_KEYDOWN);
    EXPECT_FALSE(idle->isVisible());
    EXPECT_TRUE(context.clIdleTimer->isActive()); // counting again
    EXPECT_TRUE(idleFormShownWithin(3000));       // and shown again after the next interval
}

TEST_F(IdleTimerTest, NothingIsEverShownWhenOff)
{
    struct Case {
        const char* interval;
        bool withForm;
    };
    // Three separate reasons keep the timer off: an interval of zero, a text that is no number,
    // and a valid interval without a form to show.
    for (const Case& c : {Case{"0", true}, Case{"abc", true}, Case{"30", false}}) {
        SCOPED_TRACE(c.interval);
        setInterval(QString::fromLatin1(c.interval));
        // The form of the previous case is dropped first. Otherwise the last case would still have
        // one and its timer would start.
        context.clIdleForm.reset();
        if (c.withForm)
            giveIdleForm();
        context.IdleTimerStart();
        EXPECT_FALSE(context.boIdleActive);
        EXPECT_FALSE(context.clIdleTimer->isActive());
        EXPECT_FALSE(idleFormShownWithin(150));
    }
}

TEST_F(IdleTimerTest, EmptySettingIsOffAndIsWrittenAsZero)
{
    setInterval(QString());
    giveIdleForm();
    context.IdleTimerStart();
    EXPECT_FALSE(context.boIdleActive);
    // The fallback x tells the two outcomes apart: a setting that was never written would read
    // back as x, not as 0.
    EXPECT_EQ(ZXR().ZXIniRead(QStringLiteral("Network"), QStringLiteral("KeepAliveTime"), QStringLiteral("x")),
              QStringLiteral("0"));
}

TEST_F(IdleTimerTest, MouseMoveClosesOnlyWhenTheCursorMoved)
{
    setInterval(QStringLiteral("60000")); // ticks driven by hand
    QWidget* idle = giveIdleForm();
    context.IdleTimerStart();
    // The cursor position kept by the context is the reference for moves. A move message carrying
    // this same point leaves the form open.
    const QPoint start = context.ptIdleCursor;

    context.IdleTimerTick();
    ASSERT_TRUE(idle->isVisible());
    context.IdleTimerReset(WM_MOUSEMOVE, start);
    EXPECT_TRUE(idle->isVisible());

    // One pixel is enough to count as a move. The new point is then stored, so the next move is
    // measured from there.
    const QPoint moved = start + QPoint(1, 0);
    context.IdleTimerReset(WM_MOUSEMOVE, moved);
    EXPECT_FALSE(idle->isVisible());
    EXPECT_EQ(context.ptIdleCursor, moved);
}

TEST_F(IdleTimerTest, CountedMessagesCloseTheFormOthersDoNot)
{
    setInterval(QStringLiteral("60000"));
    QWidget* idle = giveIdleForm();
    context.IdleTimerStart();
    for (int message : {WM_KEYDOWN, WM_LBUTTONDOWN, 516, WM_MOUSEWHEEL}) {
        SCOPED_TRACE(message);
        // The message of the previous pass closed the form, so each pass brings it up again with a
        // tick before testing its own message.
        context.IdleTimerTick();
        ASSERT_TRUE(idle->isVisible());
        context.IdleTimerReset(message);
        EXPECT_FALSE(idle->isVisible());
    }
    context.IdleTimerTick();
    // A paint message is no input, so the form shown by the last tick stays.
    context.IdleTimerReset(WM_PAINT);
    EXPECT_TRUE(idle->isVisible());
}

// Of the screens' input events, key presses, moves, the left and right buttons going
// down and the wheel count; the middle button and the second press of a double click
// are messages of their own that count for nothing.
TEST_F(IdleTimerTest, OnlyTheCountedInputEventsOfTheScreensCloseTheForm)
{
    setInterval(QStringLiteral("60000"));
    QWidget* idle = giveIdleForm();
    context.IdleTimerStart();
    const QPointF at(1, 1);
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        bool counts;
    };
    for (const Case& test : {Case{QEvent::MouseButtonPress, Qt::LeftButton, true},
                             Case{QEvent::MouseButtonPress, Qt::RightButton, true},
                             Case{QEvent::MouseButtonPress, Qt::MiddleButton, false},
                             Case{QEvent::MouseButtonDblClick, Qt::LeftButton, false},
                             Case{QEvent::MouseButtonRelease, Qt::LeftButton, false}}) {
        // Puts event type and button into one number for the failure text: a left press, type 2
        // and button 1, reads 201, and a middle press reads 204.
        SCOPED_TRACE(static_cast<int>(test.type) * 100 + static_cast<int>(test.button));
        context.IdleTimerTick();
        ASSERT_TRUE(idle->isVisible());
        const QMouseEvent event(test.type, at, at, test.button, test.button, Qt::NoModifier);
        context.IdleTimerInput(event);
        EXPECT_EQ(idle->isVisible(), !test.counts);
        // Events that do not count leave the form open. Hiding it by hand makes the next pass
        // depend on its own tick.
        idle->hide();
    }
}

TEST_F(IdleTimerTest, KeyWithoutIdleFormShowingRestartsTheInterval)
{
    setInterval(QStringLiteral("200"));
    giveIdleForm();
    context.IdleTimerStart();
    // About 120 of the 200 ms are used up first, leaving roughly 80. The key sets the timer back
    // to about 200, so the remaining time must have grown.
    QDeadlineTimer half(120);
    while (!half.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const int before = context.clIdleTimer->remainingTime();
    context.IdleTimerReset(WM_KEYDOWN);
    EXPECT_GT(context.clIdleTimer->remainingTime(), before);
    // The interval never ran out, so the restart is seen without the form having been shown.
    EXPECT_FALSE(context.clIdleForm->isVisible());
}

} // namespace
