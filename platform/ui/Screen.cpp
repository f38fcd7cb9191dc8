/*
 * Fits windows onto the desktop and guards the override cursor. keepOnScreen picks the screen and
 * lets placeWithin compute the position; centreOverCaller centres the frame first and ends in
 * keepOnScreen, so both obey the same limits.
 */
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

bool hasScreen()
{
    // The cast also gives null while no application object exists, so an early call answers false.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QPoint placeWithin(const QRect& frame, const QRect& area)
{
    // right() is the last column inside, hence the + 1. In an area of columns 0 to 1023, a frame
    // 300 wide at 900 gets min(900, 1024 - 300) = 724; one 1200 wide gets -176, which the max
    // below lifts to 0.
    int left = std::min(frame.left(), area.right() + 1 - frame.width());
    int top = std::min(frame.top(), area.bottom() + 1 - frame.height());
    left = std::max(left, area.left());
    top = std::max(top, area.top());
    return {left, top};
}

void keepOnScreen(QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    // A centre off the desktop lies on no screen.
    if (screen == nullptr)
        screen = window.screen();
    if (screen == nullptr)
        return;
    const QPoint place = placeWithin(frame, screen->availableGeometry());
    if (place != frame.topLeft())
        window.move(place);  // a window moves by its frame
}

void centreOverCaller(QWidget& window)
{
    QRect area;
    const QWindow* handle = window.windowHandle();
    const QWindow* caller = handle != nullptr ? handle->transientParent() : nullptr;
    if (caller != nullptr && caller->isVisible())
        area = caller->frameGeometry();
    else if (const QScreen* screen = window.screen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    window.move(frame.topLeft());  // a window moves by its frame
    keepOnScreen(window);
}

HourglassCursor::HourglassCursor()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_set = true;
}

HourglassCursor::~HourglassCursor()
{
    // Qt stacks override cursors: a guard that pushed none must not pop another's.
    if (m_set)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
