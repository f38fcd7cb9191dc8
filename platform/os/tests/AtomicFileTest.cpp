/*
 * Checks os::writeFileAtomically against real files, each test in a QTemporaryDir of its own that
 * is removed at its end. A test first lays out what stands at the path (a file, a link or a
 * folder), then writes and looks at the content, the permission bits or the folder's listing. The
 * listings matter because a work file left behind would show up only there.
 */
#include "platform/os/AtomicFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(AtomicFileTest, ReplacesTheContentAndLeavesNoWorkFileBehind)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ZXsystem.ini"));
    writeBytes(path, "old");
    ::chmod(QFile::encodeName(path).constData(), 0640);

    ASSERT_TRUE(os::writeFileAtomically(path, "new content"));
    EXPECT_EQ(readBytes(path), QByteArray("new content"));
    // Without an access argument the new file takes over the mode of the one it replaces, here
    // 0640.
    EXPECT_EQ(permissionBits(path), 0640);
    // Hidden entries are listed too, so a work file whose name starts with a dot would be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ZXsystem.ini")});
}

TEST(AtomicFileTest, OwnerOnlyNarrowsTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("secret"));
    writeBytes(path, "old");
    ::chmod(QFile::encodeName(path).constData(), 0644);
    // The same call with OwnerOnly must not carry over the old 0644.
    ASSERT_TRUE(os::writeFileAtomically(path, "new", os::FileAccess::OwnerOnly));
    EXPECT_EQ(permissionBits(path), 0600);
}

TEST(AtomicFileTest, ALinkInThePlaceOfTheFileIsReplacedNotFollowed)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("target"));
    const QString path = folder.filePath(QStringLiteral("link"));
    writeBytes(target, "untouched");
    ASSERT_TRUE(QFile::link(target, path));
    ASSERT_TRUE(os::writeFileAtomically(path, "written", os::FileAccess::OwnerOnly));
    // Writing through the link would have changed the target; the link itself has to become a
    // regular file.
    EXPECT_EQ(readBytes(target), QByteArray("untouched"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readBytes(path), QByteArray("written"));
}

TEST(AtomicFileTest, AFailureKeepsWhatWasThereAndLeavesNoWorkFile)
{
    QTemporaryDir folder;
    // A folder where the file should be: the final step cannot replace it.
    const QString path = folder.filePath(QStringLiteral("settings"));
    ASSERT_TRUE(QDir().mkdir(path));
    writeBytes(path + QStringLiteral("/kept"), "kept");

    EXPECT_FALSE(os::writeFileAtomically(path, "new"));
    EXPECT_EQ(readBytes(path + QStringLiteral("/kept")), QByteArray("kept"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("settings")});

    // With the parent folder missing, the write has to report failure rather than create the
    // folder.
    EXPECT_FALSE(os::writeFileAtomically(folder.filePath(QStringLiteral("missing/file")), "new"));
}

} // namespace
