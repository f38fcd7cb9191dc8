/*
 * Derives the settings path from the installation home, afresh on each call.
 */
#include "platform/os/SystemSettings.h"

#include "platform/os/InstallationHome.h"

namespace os {

QString systemSettingsPath()
{
    return installationFile(QStringLiteral("ZXsystem.ini"));
}

IniFile systemSettings()
{
    return IniFile(systemSettingsPath());
}

} // namespace os
