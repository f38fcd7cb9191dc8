/*
 * Runs real system programs through os::Shell and checks what they leave behind: a file made by
 * touch, an exit code from false, or a refusal. Paths under /nonexistent stand for programs and
 * files that are not there. Temporary folders keep the files of one test away from the next.
 */
#include "platform/os/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(ShellTest, ArgumentsReachTheProgramAsTheyAreInItsWorkingFolder)
{
    QTemporaryDir folder;
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    ASSERT_FALSE(touch.isEmpty());

    // Text that a command interpreter would split or act on is one argument.
    const QString name = QStringLiteral("a b; rm -rf x $(id) `id` 介護.txt");
    EXPECT_EQ(os::Shell::runAndWait(touch, {name}, folder.path()), 0);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(name)));
    // One entry is the proof: split at its spaces, the name would have left several files.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
}

TEST(ShellTest, TheExitCodeIsReturned)
{
    const QString falseProgram = QStandardPaths::findExecutable(QStringLiteral("false"));
    ASSERT_FALSE(falseProgram.isEmpty());
    EXPECT_EQ(os::Shell::runAndWait(falseProgram, {}), 1);
}

TEST(ShellTest, AProgramThatCannotBeStartedIsReported)
{
    EXPECT_FALSE(os::Shell::runAndWait(QStringLiteral("/nonexistent/WKS30700"), {}));
    EXPECT_FALSE(os::Shell::startDetached(QStringLiteral("/nonexistent/WKS30700"), {}));
    // An empty program name counts as a failed start.
    EXPECT_FALSE(os::Shell::startDetached(QString(), {}));
}

TEST(ShellTest, ADetachedProgramRunsInItsFolder)
{
    QTemporaryDir folder;
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    ASSERT_TRUE(os::Shell::startDetached(touch, {QStringLiteral("started")}, folder.path()));
    // The program runs on its own; wait for its file without a time limit of our own.
    while (!QFileInfo::exists(folder.filePath(QStringLiteral("started"))))
        QThread::msleep(10);
    // Reaching this line is the result, since the loop ends once the file exists; the wait also
    // keeps the temporary folder from being removed too early.
    SUCCEED();
}

TEST(ShellTest, NothingToOpenIsRefused)
{
    EXPECT_FALSE(os::Shell::openWithDesktop(QStringLiteral("/nonexistent/file.pdf")));
    EXPECT_FALSE(os::Shell::openWithDesktop(QStringLiteral("C:\\Tessivane\\manual.pdf")));
    EXPECT_FALSE(os::Shell::openWithDesktop(QString()));
}

} // namespace
