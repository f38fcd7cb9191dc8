#include "platform/ui/Screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

bool hasScreen()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QPoint placeWithin(const QRect& frame, const QRect& area)
{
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
    if (screen == nullptr)
        screen = window.screen();
    if (screen == nullptr)
        return;
    const QPoint place = placeWithin(frame, screen->availableGeometry());
    if (place != frame.topLeft())
        window.move(place);  // a window moves by its frame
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
    if (m_set)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
