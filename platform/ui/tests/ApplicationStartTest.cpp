// The start of the windowed programs: a private runtime folder when the session
// gives none, and Qt's standard dialogs in Japanese.

#include "platform/testing/QtPrinters.h"
#include "platform/ui/ApplicationStart.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The test process's XDG_RUNTIME_DIR, put back after the test.
class RuntimeVariableGuard {
public:
    RuntimeVariableGuard()
    {
        // Copies the value, because the test's own setenv or unsetenv may invalidate the pointer
        // from getenv.
        if (const char* value = std::getenv("XDG_RUNTIME_DIR"))
            m_saved = value;
    }
    ~RuntimeVariableGuard()
    {
        if (m_saved)
            ::setenv("XDG_RUNTIME_DIR", m_saved->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }

private:
    // Empty when the variable was not set at all, which differs from set to an empty text: the
    // destructor then removes it instead of setting it.
    std::optional<std::string> m_saved;
};

// An unset variable and an empty one compare equal as QString, so a test that must tell them apart
// asks getenv itself.
QString runtimeVariable()
{
    const char* value = std::getenv("XDG_RUNTIME_DIR");
    return value != nullptr ? QString::fromLocal8Bit(value) : QString();
}

// Installs no translation itself: the Japanese texts have to be in place before the test body
// runs.
TEST(ApplicationStartTest, QtsStandardDialogsSpeakJapanese)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const auto caption = [&box](QMessageBox::StandardButton button) { return box.button(button)->text(); };
    // Only the start is compared, as a button text may go on with its keyboard mnemonic.
    EXPECT_TRUE(caption(QMessageBox::Yes).startsWith(QStringLiteral("はい"))) << caption(QMessageBox::Yes).toStdString();
    EXPECT_TRUE(caption(QMessageBox::No).startsWith(QStringLiteral("いいえ"))) << caption(QMessageBox::No).toStdString();
    EXPECT_TRUE(caption(QMessageBox::Cancel).startsWith(QStringLiteral("キャンセル")))
        << caption(QMessageBox::Cancel).toStdString();
    // translate hands back the English source text when it finds no translation, so a missing one
    // fails here.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("アドレス:"));
}

TEST(ApplicationStartTest, ASessionWithoutARuntimeFolderGetsAPrivateOneForTheRun)
{
    // Declared before the variable is changed, and destroyed last, so the session's value returns
    // even when an ASSERT leaves the test early.
    const RuntimeVariableGuard guard;
    ::unsetenv("XDG_RUNTIME_DIR");
    QString made;
    {
        // The inner block ends the folder's life, so that the checks after it see what its
        // destructor leaves behind.
        const ui::RuntimeFolder folder;
        made = folder.madePath();
        ASSERT_FALSE(made.isEmpty());
        EXPECT_EQ(runtimeVariable(), made);
        EXPECT_EQ(QFileInfo(made).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        // The mask drops the file type but keeps the set-id and sticky bits along with the
        // permissions: a mode of 040700 gives 0700, while any extra bit makes the check fail.
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        EXPECT_EQ(status.st_uid, ::getuid());
    }
    EXPECT_FALSE(QFileInfo::exists(made));
    // Asks for null, so a variable left behind with an empty value would fail too.
    EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
}

TEST(ApplicationStartTest, TheSessionsOwnRuntimeFolderIsKept)
{
    const RuntimeVariableGuard guard;
    // Only a name: the test does not create this folder.
    const QString own = QDir::tempPath() + QStringLiteral("/own-runtime");
    ::setenv("XDG_RUNTIME_DIR", QFile::encodeName(own).constData(), 1);
    {
        const ui::RuntimeFolder folder;
        EXPECT_TRUE(folder.madePath().isEmpty());
        EXPECT_EQ(runtimeVariable(), own);
    }
    EXPECT_EQ(runtimeVariable(), own);
}

// The windowed programs started without a runtime folder: no warning, and the
// folder they used is gone when they end.
TEST(ApplicationStartTest, AWindowedProgramStartsWithoutAWarningWhereTheSessionGivesNoRuntimeFolder)
{
    // A copy for the child processes; the variables of the test process stay as they are.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* program : {TESSIVANE_START_PROBE, TESSIVANE_HOST_PROGRAM}) {
        SCOPED_TRACE(program);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromLocal8Bit(program), {});
        // Also false when the program could not be started, so the output below is read only from
        // a program that ran and ended within 30 seconds.
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_FALSE(errors.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << errors.toStdString();
        EXPECT_FALSE(errors.contains(QStringLiteral("runtime directory"))) << errors.toStdString();
        // Only the probe is held to an exit code and to printing its folder; for the other program
        // the error output alone counts.
        if (QString::fromLocal8Bit(program) == QStringLiteral(TESSIVANE_START_PROBE)) {
            EXPECT_EQ(process.exitCode(), 0);
            const QString used = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
            // Needed beside the next check: an empty output names no existing file either and
            // would pass that one alone.
            EXPECT_TRUE(used.startsWith(QDir::tempPath())) << used.toStdString();
            EXPECT_FALSE(QFileInfo::exists(used)) << used.toStdString();
        }
    }
}

} // namespace
