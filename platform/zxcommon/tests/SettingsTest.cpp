/*
 * Writes settings and reads them back, both in the system settings and in a file named by the
 * caller. Section and key names match in any letter case, and a read that finds nothing returns
 * false and empties the output text. The system settings outlast a single test, so the tests there
 * use different keys.
 */
#include "platform/zxcommon/ZXcommon.h"

#include "platform/os/SystemSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace zxcommon;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SettingsTest, SystemSettingsReadBackWhatWasWritten)
{
    QString value = QStringLiteral("unchanged");
    // Needs UserStamp to be unset, so nothing that runs earlier may have stored it.
    EXPECT_FALSE(fIniInfoget(QStringLiteral("Image"), QStringLiteral("UserStamp"), value));
    EXPECT_EQ(value, QString());

    pIniInfoput(QStringLiteral("Image"), QStringLiteral("UserStamp"), QStringLiteral("/home/職員/印影"));
    EXPECT_TRUE(fIniInfoget(QStringLiteral("image"), QStringLiteral("userstamp"), value));
    EXPECT_EQ(value, QStringLiteral("/home/職員/印影"));
}

TEST(SettingsTest, AValueDifferingOnlyInLetterCaseIsNotWritten)
{
    pIniInfoput(QStringLiteral("Install"), QStringLiteral("InstallRoot"), QStringLiteral("/opt/Tessivane"));
    const QByteArray before = fileBytes(os::systemSettingsPath());
    pIniInfoput(QStringLiteral("Install"), QStringLiteral("InstallRoot"), QStringLiteral("/OPT/TESSIVANE"));
    // Comparing the whole file shows that the second call changed nothing at all, not just that
    // the value reads the same.
    EXPECT_EQ(fileBytes(os::systemSettingsPath()), before);

    // A value that differs in more than letter case does replace the stored one.
    pIniInfoput(QStringLiteral("Install"), QStringLiteral("InstallRoot"), QStringLiteral("/srv/tessivane"));
    QString value;
    EXPECT_TRUE(fIniInfoget(QStringLiteral("Install"), QStringLiteral("InstallRoot"), value));
    EXPECT_EQ(value, QStringLiteral("/srv/tessivane"));
}

TEST(SettingsTest, NamedFilesTellAMissingKeyFromAnEmptyValue)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ZXasp.inf"));
    QString value = QStringLiteral("unchanged");
    // Neither the file nor the key exists yet.
    EXPECT_FALSE(finiGet(QStringLiteral("RECEIPT"), QStringLiteral("DENSO_COMPRESS"), file, value));
    EXPECT_TRUE(value.isEmpty());

    pIniput(QStringLiteral("RECEIPT"), QStringLiteral("DENSO_COMPRESS"), QString(), file);
    // The text is empty just as it was for the missing key, so only the return value tells the two
    // apart.
    EXPECT_TRUE(finiGet(QStringLiteral("receipt"), QStringLiteral("denso_compress"), file, value));
    EXPECT_TRUE(value.isEmpty());

    pIniput(QStringLiteral("RECEIPT"), QStringLiteral("DENSO_COMPRESS"), QStringLiteral("1"), file);
    EXPECT_TRUE(finiGet(QStringLiteral("RECEIPT"), QStringLiteral("DENSO_COMPRESS"), file, value));
    EXPECT_EQ(value, QStringLiteral("1"));
}

} // namespace
