/*
 * Decides from environment variables alone, before any Qt application need exist, whether a window
 * could open. The platform list is reduced to bare lower-case names, and one usable entry is
 * enough.
 */
#include "platform/ui/HeadlessCheck.h"

#include <QStringList>

namespace ui {

namespace {

bool needsNoDisplay(const QString& platform)
{
    static const QStringList headless{QStringLiteral("offscreen"), QStringLiteral("minimal"),
                                      QStringLiteral("minimalegl"), QStringLiteral("vnc"),
                                      QStringLiteral("linuxfb"),    QStringLiteral("eglfs"),
                                      QStringLiteral("vkkhrdisplay")};
    return headless.contains(platform);
}

} // namespace

bool canOpenWindows(const QProcessEnvironment& environment)
{
    const bool x11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    // QT_QPA_PLATFORM lists platforms to try in turn ("wayland;xcb"), each
    // with options after a colon ("offscreen:fontengine=freetype").
    QStringList platforms;
    for (const QString& entry : environment.value(QStringLiteral("QT_QPA_PLATFORM")).split(QLatin1Char(';'))) {
        // For example, " Offscreen:fontengine=freetype" becomes "offscreen".
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        if (!name.isEmpty())
            platforms << name;
    }
    // A value holding only separators, such as ";", counts as unset here.
    if (platforms.isEmpty())
        return x11 || wayland;
    for (const QString& platform : platforms) {
        // With "wayland;xcb" and only DISPLAY set, the wayland entry fails and xcb then gives
        // true.
        if (needsNoDisplay(platform) || (platform == QLatin1String("xcb") && x11)
            || (platform.startsWith(QLatin1String("wayland")) && wayland))
            return true;
    }
    return false;
}

} // namespace ui
