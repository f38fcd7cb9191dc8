#pragma once

#include "platform/os/IniFile.h"

#include <QString>

namespace os {

// The installation's settings file "ZXsystem.ini", kept in the installation home
// where the system expects the Windows folder.
QString systemSettingsPath();

// The settings file, ready to read and write.
IniFile systemSettings();

} // namespace os
