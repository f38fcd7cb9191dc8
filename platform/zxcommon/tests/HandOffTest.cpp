/*
 * Follows a TSysInfo record as it is passed from one program to the next through a temporary file.
 * The calls form a chain: fGetTempFileName reserves a file, fClipOut writes the record into it and
 * reports the program to start, and fClipIn reads the record and removes the file. What fClipIn
 * received also decides which program a later fClipOut with an empty program name reports, so the
 * order of calls matters across records.
 */
#include "platform/zxcommon/ZXcommon.h"

#include "platform/zxcommon/HandOffFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace zxcommon;

// Uses lstat so that a symbolic link would report its own mode and not its target's. The mask
// drops the file type and keeps the set-id and sticky bits, so 0600 matches only if those are
// clear; -1 equals no real mode.
int permissionBits(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return static_cast<int>(status.st_mode & 07777);
}

TSysInfo sampleRecord()
{
    TSysInfo record;
    // Each entry gets its own text, such as 項目4 at index 3, so lost or swapped entries show up
    // when records are compared.
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = QStringLiteral("項目%1").arg(i + 1);
    record[0] = QStringLiteral("Main");
    record[1] = QStringLiteral("system");
    record[2] = QStringLiteral("s3cr3t パス");
    // An empty entry has to keep its place, or the ones after it would move up.
    record[4] = QString();
    record[12] = QStringLiteral("／CCC／Main／system／s3cr3t パス／");
    return record;
}

TEST(HandOffTest, TemporaryNamesMatchThePatternInAPrivateFolder)
{
    const QString first = fGetTempFileName();
    QString second;
    ASSERT_TRUE(fGetTempFileName(second));
    EXPECT_NE(first, second);

    const QRegularExpression pattern(QStringLiteral("^ZX_.*\\.tmp$"));
    for (const QString& name : {first, second}) {
        const QFileInfo file(name);
        EXPECT_TRUE(pattern.match(file.fileName()).hasMatch()) << name.toStdString();
        // Reserving a name creates the file at once, with no access for group or others to the
        // file or its folder.
        EXPECT_TRUE(file.exists());
        EXPECT_EQ(permissionBits(name), 0600);
        EXPECT_EQ(permissionBits(file.absolutePath()), 0700);
    }
    // The folder holds nothing a clean-up of "ZX_*.tmp" would miss.
    EXPECT_EQ(QFileInfo(first).absolutePath(), handOffFolder());
}

TEST(HandOffTest, ARecordIsReadOnceAndLeavesNothingOnDisk)
{
    const QString key = fGetTempFileName();
    QString text;
    ASSERT_TRUE(fClipOut(QStringLiteral("i"), QStringLiteral("/opt/tessivane/Dummy.exe"), sampleRecord(), key, text));
    EXPECT_EQ(text, QStringLiteral("/opt/tessivane/Dummy.exe"));
    EXPECT_EQ(permissionBits(key), 0600);

    TSysInfo received;
    ASSERT_TRUE(fClipIn(received, key));
    EXPECT_EQ(received, sampleRecord());
    EXPECT_FALSE(QFileInfo::exists(key));
    // The folder holds no copy either.
    EXPECT_TRUE(QDir(handOffFolder()).entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden)
                    .filter(QFileInfo(key).fileName())
                    .isEmpty());

    // The first read removed the file, so a key works only once.
    EXPECT_FALSE(fClipIn(received, key));
}

TEST(HandOffTest, ARecordHandedOnNamesTheProgramTheReceivedOneNamed)
{
    QTemporaryDir programs;
    const QString next = programs.filePath(QStringLiteral("WKS30800"));
    {
        // The program has to exist, because a missing one is not named. It stays empty since it is
        // only looked up and not started.
        QFile program(next);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString text;
    const QString incoming = fGetTempFileName();
    ASSERT_TRUE(fClipOut(QStringLiteral("i"), next, sampleRecord(), incoming, text));
    TSysInfo received;
    ASSERT_TRUE(fClipIn(received, incoming));

    const QString outgoing = fGetTempFileName();
    // With no program given, text receives the one that came with the record just read.
    ASSERT_TRUE(fClipOut(QStringLiteral("d"), QString(), received, outgoing, text));
    EXPECT_EQ(text, next);
    EXPECT_EQ(permissionBits(outgoing), 0600);

    // The program started next reads the record; it names no further program.
    ASSERT_TRUE(fClipIn(received, outgoing));
    // The entries equal the sample and show no trace of the program: its name is carried apart
    // from them. It serves for one hand-over, so the next fClipOut leaves text empty.
    EXPECT_EQ(received, sampleRecord());
    const QString last = fGetTempFileName();
    ASSERT_TRUE(fClipOut(QStringLiteral("d"), QString(), received, last, text));
    EXPECT_TRUE(text.isEmpty());
    // Reading the record also removes its file, so the test leaves nothing in the folder.
    ASSERT_TRUE(fClipIn(received, last));
}

TEST(HandOffTest, AProgramThatDoesNotExistIsNotNamed)
{
    QString text;
    const QString incoming = fGetTempFileName();
    ASSERT_TRUE(fClipOut(QStringLiteral("i"), QStringLiteral("/nonexistent/Dummy.exe"), sampleRecord(), incoming, text));
    TSysInfo received;
    ASSERT_TRUE(fClipIn(received, incoming));
    const QString outgoing = fGetTempFileName();
    ASSERT_TRUE(fClipOut(QStringLiteral("d"), QString(), received, outgoing, text));
    // Only the program name is dropped; the hand-over itself succeeds and the record can still be
    // read.
    EXPECT_TRUE(text.isEmpty());
    ASSERT_TRUE(fClipIn(received, outgoing));
}

TEST(HandOffTest, WhatIsNotARecordOfTheUsersOwnIsRefused)
{
    TSysInfo received;
    // A marker that the refused reads below must not overwrite.
    received[0] = QStringLiteral("untouched");

    // A name that was reserved but never written.
    const QString reserved = fGetTempFileName();
    EXPECT_FALSE(fClipIn(received, reserved));
    // An empty reservation is refused and removed as well.
    EXPECT_FALSE(QFileInfo::exists(reserved));

    // A link to someone else's record is not followed.
    const QString record = fGetTempFileName();
    QString text;
    ASSERT_TRUE(fClipOut(QStringLiteral("i"), QString(), sampleRecord(), record, text));
    const QString link = handOffFolder() + QStringLiteral("/ZX_LINK.tmp");
    ASSERT_TRUE(QFile::link(record, link));
    EXPECT_FALSE(fClipIn(received, link));
    // The refused link must leave the record it points to in place, because the last read of this
    // test needs it.
    EXPECT_TRUE(QFileInfo::exists(record));

    EXPECT_FALSE(fClipIn(received, handOffFolder() + QStringLiteral("/ZX_MISSING.tmp")));
    EXPECT_FALSE(fClipIn(received, QString()));
    EXPECT_EQ(received[0], QStringLiteral("untouched"));
    // Removes the link itself, not the record behind it.
    QFile::remove(link);
    EXPECT_TRUE(fClipIn(received, record));
}

} // namespace
