/*
 * Tries program lookup, program start and file moves on real files in temporary folders. Small
 * shell scripts written by makeProgram act as the programs, and fileBytes reads what a script or a
 * move left behind. The lookup searches the folder in the InstallRoot setting, so the test stores
 * that setting before it asks for a name.
 */
#include "platform/zxcommon/ZXcommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace zxcommon;

QString makeProgram(const QString& path, const QByteArray& script)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(script);
    // Closed before anything starts it, since Linux refuses to execute a file that is still open
    // for writing.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFileInfo(path).absoluteFilePath();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FullPathTest, FindsProgramsInTheInstallationFolderIgnoringCaseAndExtension)
{
    QTemporaryDir installRoot;
    const QString launcher = makeProgram(installRoot.filePath(QStringLiteral("wks30700")), "#!/bin/sh\n");
    pIniInfoput(QStringLiteral("Install"), QStringLiteral("InstallRoot"), installRoot.path());

    EXPECT_EQ(fGetFullPathName(QStringLiteral("WKS30700.EXE")), launcher);
    EXPECT_EQ(fGetFullPathName(QStringLiteral("Wks30700")), launcher);
    EXPECT_EQ(fGetFullPathName(launcher), launcher);
    EXPECT_EQ(fGetFullPathName(QStringLiteral("WKS99999.EXE")), QString());
    EXPECT_EQ(fGetFullPathName(QString()), QString());
    // Found on the search path.
    EXPECT_FALSE(fGetFullPathName(QStringLiteral("true")).isEmpty());
}

TEST(ExecuteFileTest, StartsTheProgramWithItsParameterInItsFolder)
{
    QTemporaryDir folder;
    // The script writes under a temporary name and renames at the end, so received appears only
    // with its full content. Both names are relative, so finding the file in folder also proves
    // the working folder.
    const QString program = makeProgram(folder.filePath(QStringLiteral("next")),
                                        "#!/bin/sh\nprintf '%s' \"$1\" > received.tmp\nmv received.tmp received\n");
    // Through a shell, the blanks and the semicolon would split this text into several arguments
    // and commands. It must arrive whole as the first argument.
    const QString key = QStringLiteral("/home/a b/ZX_1; rm -rf ~.tmp");
    ASSERT_TRUE(ExecuteFile(program, key, folder.path(), 5));
    const QString received = folder.filePath(QStringLiteral("received"));
    // The program runs in its own process and may still be working when ExecuteFile returns, so
    // the test polls for its result.
    while (!QFileInfo::exists(received))
        QThread::msleep(10);
    EXPECT_EQ(fileBytes(received), key.toUtf8());

    EXPECT_FALSE(ExecuteFile(folder.filePath(QStringLiteral("missing")), QString(), folder.path(), 5));
}

TEST(MoveFileTest, BringsTheFileOverAnyFileThereAndRemovesTheSource)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("K0202402.tmp"));
    const QString destination = folder.filePath(QStringLiteral("K0202402.CSV"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("new volume");
    }
    {
        QFile file(destination);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old volume");
    }
    EXPECT_TRUE(MoveFile(source, destination));
    EXPECT_EQ(fileBytes(destination), QByteArray("new volume"));
    EXPECT_FALSE(QFileInfo::exists(source));

    // The first move used up the source, so this one fails and must not touch the destination.
    EXPECT_FALSE(MoveFile(source, destination));
    EXPECT_EQ(fileBytes(destination), QByteArray("new volume"));
    // The target folder does not exist, and a failed move has to keep its source.
    EXPECT_FALSE(MoveFile(destination, folder.filePath(QStringLiteral("missing/K.CSV"))));
    EXPECT_TRUE(QFileInfo::exists(destination));
}

} // namespace
