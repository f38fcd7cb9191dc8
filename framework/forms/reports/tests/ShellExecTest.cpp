#include "framework/forms/reports/ZXShellExec.h"

#include "platform/os/DocumentOpener.h"
#include "platform/ui/Form.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RecordingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& APath) override
    {
        Documents << APath;
        return true;
    }
    QStringList Documents;
};

class ShellExecTest : public ::testing::Test {
protected:
    // The test program: writes one line per run into the log file, then
    // runs on for a while, so that the screen's events must go on meanwhile.
    void program(TShellExec& AExec, const char* ASeconds = "0.3") const
    {
        AExec.SetFileName(QStringLiteral("  sh "));
        AExec.Params = {QStringLiteral("-c"), QStringLiteral("echo run >> \"$1\"; sleep \"$2\""),
                        QStringLiteral("sh"), m_log, QLatin1String(ASeconds)};
    }
    int runs() const
    {
        QFile log(m_log);
        if (!log.open(QIODevice::ReadOnly))
            return 0;
        return int(log.readAll().count("run\n"));
    }

    QTemporaryDir m_dir;
    const QString m_log = m_dir.filePath(QStringLiteral("runs.log"));
    ui::Form m_form;
};

TEST_F(ShellExecTest, AProgramIsWaitedForWhileTheScreenGoesOn)
{
    TShellExec exec(&m_form);
    program(exec);
    EXPECT_EQ(exec.FileName(), QStringLiteral("sh"));
    int ticks = 0;
    QTimer screenTimer(&m_form);
    QObject::connect(&screenTimer, &QTimer::timeout, [&] { ++ticks; });
    screenTimer.start(10);
    int waits = 0;
    bool runningWhileWaiting = false;
    exec.OnWaiting = [&](TShellExec& ASender) {
        ++waits;
        runningWhileWaiting = ASender.OnRun();
    };
    exec.WaitTimeout = 20;

    ASSERT_TRUE(exec.Execute());
    EXPECT_EQ(runs(), 1);
    EXPECT_GT(ticks, 0);
    EXPECT_GT(waits, 0);
    EXPECT_TRUE(runningWhileWaiting);
    EXPECT_FALSE(exec.OnRun());
}

TEST_F(ShellExecTest, ASecondRunDuringARunIsRefusedAndStartsNothing)
{
    TShellExec exec(&m_form);
    program(exec);
    std::vector<bool> secondRuns;
    QString fileNameDuringRun;
    exec.OnWaiting = [&](TShellExec& ASender) {
        if (!secondRuns.empty())
            return;
        ASender.SetFileName(QStringLiteral("true"));
        ASender.SetPosX(5);
        fileNameDuringRun = ASender.FileName();
        secondRuns.push_back(ASender.Execute());
    };
    ASSERT_TRUE(exec.Execute());
    EXPECT_EQ(secondRuns, std::vector<bool>{false});
    EXPECT_EQ(fileNameDuringRun, QStringLiteral("sh"));
    EXPECT_EQ(exec.PosX(), 0);
    EXPECT_EQ(runs(), 1);
    // Idle again: the next run starts.
    ASSERT_TRUE(exec.Execute());
    EXPECT_EQ(runs(), 2);
}

TEST_F(ShellExecTest, AnOwnerThatIsNotAFormNeverRuns)
{
    QObject plain;
    QWidget widget;
    for (QObject* owner : {static_cast<QObject*>(nullptr), &plain, static_cast<QObject*>(&widget)}) {
        TShellExec exec(owner);
        program(exec, "0");
        EXPECT_FALSE(exec.Execute());
        EXPECT_FALSE(exec.OnRun());
    }
    EXPECT_EQ(runs(), 0);
}

TEST_F(ShellExecTest, ADocumentGoesToTheDesktopsProgramAndIsNotWaitedFor)
{
    RecordingOpener opener;
    os::ScopedDocumentOpener scoped(opener);
    const QString document = m_dir.filePath(QStringLiteral("計画書.xlsx"));
    {
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("workbook");
    }
    TShellExec exec(&m_form);
    exec.SetFindApp(true);
    exec.SetCmdShow(TShellExec::cmShow);
    exec.SetFileName(document);
    exec.Params = {QStringLiteral("-x")};
    EXPECT_FALSE(exec.Execute());
    EXPECT_EQ(opener.Documents, QStringList{document});
    EXPECT_FALSE(exec.OnRun());
}

TEST_F(ShellExecTest, AProgramThatEndsBadlyOrCannotStartIsFalse)
{
    RecordingOpener opener;
    os::ScopedDocumentOpener scoped(opener);
    TShellExec exec(&m_form);
    exec.SetFileName(QStringLiteral("sh"));
    exec.Params = {QStringLiteral("-c"), QStringLiteral("kill -9 $$")};
    EXPECT_FALSE(exec.Execute());
    exec.SetFileName(m_dir.filePath(QStringLiteral("missing-program")));
    EXPECT_FALSE(exec.Execute());
    // A path that is no file at all is not a document either.
    EXPECT_EQ(opener.Documents, QStringList{m_dir.filePath(QStringLiteral("missing-program"))});
    EXPECT_FALSE(exec.OnRun());
}

TEST_F(ShellExecTest, SettersKeepTheirRules)
{
    TShellExec exec(&m_form);
    struct Case {
        int value;
        int expected;
    };
    // Each value set in turn on position and size.
    const std::vector<Case> cases{{120, 120}, {10000, 120}, {-9999, -9999}, {9999, 9999}, {-10000, 9999}};
    for (const Case& item : cases) {
        exec.SetPosX(item.value);
        exec.SetPosY(item.value);
        exec.SetSizeX(item.value);
        exec.SetSizeY(item.value);
        EXPECT_EQ(exec.PosX(), item.expected) << item.value;
        EXPECT_EQ(exec.PosY(), item.expected) << item.value;
        EXPECT_EQ(exec.SizeX(), item.expected) << item.value;
        EXPECT_EQ(exec.SizeY(), item.expected) << item.value;
    }
    exec.SetFileName(QStringLiteral(" /opt/Prog/Run "));
    EXPECT_EQ(exec.FileName(), QStringLiteral("/opt/Prog/Run"));
    // Equal ignoring case: the name stays as it was.
    exec.SetFileName(QStringLiteral("/OPT/PROG/RUN"));
    EXPECT_EQ(exec.FileName(), QStringLiteral("/opt/Prog/Run"));
    EXPECT_EQ(exec.CmdShow(), TShellExec::cmHide);
    EXPECT_EQ(exec.ShowInfo(), TShellExec::siDefault);
    EXPECT_EQ(exec.WaitTimeout, 1);
    EXPECT_FALSE(exec.FindApp());
}

TEST_F(ShellExecTest, TheRunnerFreedFromItsOwnWaitEndsTheRunSafely)
{
    auto* exec = new TShellExec(&m_form);
    program(*exec, "0.2");
    QPointer<TShellExec> watched(exec);
    exec->OnWaiting = [](TShellExec& ASender) { delete &ASender; };
    EXPECT_FALSE(exec->Execute());
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(runs(), 1);
}

} // namespace
