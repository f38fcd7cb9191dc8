#include "platform/ui/Screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>

namespace ui {

bool hasScreen()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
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
