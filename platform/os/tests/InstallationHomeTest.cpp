/*
 * Checks where the installation home lies and how private folders inside it are made. The tests
 * work in the real folder named by TESSIVANE_HOME, so the variable must be set and the folder
 * writable before they run.
 */
#include "platform/os/InstallationHome.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(InstallationHomeTest, IsTheFolderNamedByTheEnvironment)
{
    // The expected path is cleaned, so a trailing slash in the variable must not show in the
    // result.
    const QString configured = QDir::cleanPath(QString::fromLocal8Bit(std::getenv("TESSIVANE_HOME")));
    EXPECT_EQ(os::installationHome(), configured);
    EXPECT_EQ(os::installationFile(QStringLiteral("ZXsystem.ini")), configured + QStringLiteral("/ZXsystem.ini"));
}

TEST(InstallationHomeTest, PrivateFoldersAreTheOwnersOnly)
{
    const QString folder = os::privateInstallationFolder(QStringLiteral("private-test"));
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(permissionBits(folder), 0700);

    // A folder that was made wider is narrowed again.
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(os::privateInstallationFolder(QStringLiteral("private-test")), folder);
    EXPECT_EQ(permissionBits(folder), 0700);
}

TEST(InstallationHomeTest, APrivateFolderIsNeverALink)
{
    const QString link = os::installationFile(QStringLiteral("linked-folder"));
    // The target is an existing folder, so the refusal is due to the link itself and not to a
    // missing target.
    ASSERT_TRUE(QFile::link(QDir::tempPath(), link));
    EXPECT_TRUE(os::privateInstallationFolder(QStringLiteral("linked-folder")).isEmpty());
}

} // namespace
