/*
 * Reads and writes single settings, either in the system settings or in an ini file named by the
 * caller.
 */
#include "platform/zxcommon/ZXcommon.h"

#include "platform/os/IniFile.h"
#include "platform/os/SystemSettings.h"

namespace zxcommon {

bool fIniInfoget(const QString& section, const QString& key, QString& value)
{
    value = os::systemSettings().value(section, key);
    // A missing key and an empty value both give false here, whereas finiGet gives true for a
    // stored empty value.
    return !value.isEmpty();
}

void pIniInfoput(const QString& section, const QString& key, const QString& value)
{
    os::IniFile settings = os::systemSettings();
    // A value that differs only in case counts as unchanged: with "ABC" stored, putting "abc"
    // writes nothing. pIniput writes without comparing.
    if (settings.value(section, key).compare(value, Qt::CaseInsensitive) != 0)
        settings.setValue(section, key, value);
}

bool finiGet(const QString& section, const QString& key, const QString& file, QString& value)
{
    const std::optional<QString> stored = os::IniFile(file).find(section, key);
    value = stored.value_or(QString());
    return stored.has_value();
}

void pIniput(const QString& section, const QString& key, const QString& value, const QString& file)
{
    os::IniFile(file).setValue(section, key, value);
}

} // namespace zxcommon
