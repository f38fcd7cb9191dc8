#pragma once

#include "platform/os/IniFile.h"
#include "platform/os/InstallationHome.h"
#include "platform/os/RegistryStore.h"
#include "platform/os/SystemSettings.h"
#include "updater/BDECtrlA.h"
#include "updater/tests/UpdaterTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace updater::test {

// Every test starts from an installation home without settings or registry
// values, and with the process environment it found.
class InstallationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        forgetSettings();
        savedPath = qgetenv("PATH");
        savedTnsAdmin = qgetenv("TNS_ADMIN");
        savedNlsLang = qgetenv("NLS_LANG");
    }

    void TearDown() override
    {
        forgetSettings();
        qputenv("PATH", savedPath);
        restore("TNS_ADMIN", savedTnsAdmin);
        restore("NLS_LANG", savedNlsLang);
    }

    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    static void forgetSettings()
    {
        QFile::remove(os::RegistryStore::defaultFilePath());
        QFile::remove(os::systemSettingsPath());
    }

    static void setRegistry(const char* key, const QString& name, const QString& value)
    {
        ASSERT_TRUE(os::RegistryStore().setText(os::RegistryRoot::LocalMachine, QString::fromLatin1(key), name, value));
    }

    static void setSetting(const QString& section, const QString& key, const QString& value)
    {
        ASSERT_TRUE(os::systemSettings().setValue(section, key, value));
    }

    // Writes the configuration file into the test folder and registers it.
    QString installConfig(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("idapi32.cfg"));
        writeFile(path, bytes);
        setRegistry(BDEKey, QString::fromLatin1(BDEConfigFileValue), path);
        return path;
    }

    QTemporaryDir folder;
    QByteArray savedPath;
    QByteArray savedTnsAdmin;
    QByteArray savedNlsLang;
};

} // namespace updater::test
