/*
 * Calls os::createUniqueFile and inspects the files it leaves on disk: their folder, name, size
 * and permissions, and the empty path returned when the folder is missing.
 */
#include "platform/os/TemporaryFiles.h"

#include "TestFiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(TemporaryFilesTest, NamesAreNewUniqueAndFollowThePattern)
{
    QTemporaryDir folder;
    const QRegularExpression pattern(QStringLiteral("^ZX_[A-Z0-9]{8}\\.tmp$"));
    QSet<QString> names;
    for (int i = 0; i < 200; ++i) {
        const QString path = os::createUniqueFile(folder.path(), QStringLiteral("ZX_"), QStringLiteral(".tmp"));
        ASSERT_FALSE(path.isEmpty());
        const QFileInfo file(path);
        // Both sides are made absolute before they are compared.
        EXPECT_EQ(file.absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        EXPECT_TRUE(pattern.match(file.fileName()).hasMatch()) << file.fileName().toStdString();
        EXPECT_TRUE(file.exists());
        EXPECT_EQ(file.size(), 0);
        // Readable and writable by the owner alone.
        EXPECT_EQ(permissionBits(path), 0600);
        names.insert(file.fileName());
    }
    // The set drops repeated names, so a single repeat among the 200 files would leave 199.
    EXPECT_EQ(names.size(), 200);
}

TEST(TemporaryFilesTest, AMissingFolderGivesNoName)
{
    QTemporaryDir folder;
    EXPECT_TRUE(os::createUniqueFile(folder.filePath(QStringLiteral("missing")), QStringLiteral("ZX_"),
                                     QStringLiteral(".tmp"))
                    .isEmpty());
}

} // namespace
