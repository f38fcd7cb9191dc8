/*
 * Runs an outside program for a form and keeps the event loop alive meanwhile, or passes a
 * document to the desktop. Execute guards the run with FOnRun, StartProcess does the work, and
 * ProgramPath decides between program and document. Because events are handled during the wait,
 * the runner can be destroyed in the middle of its own call, so members are touched afterwards
 * only once a QPointer shows it still exists.
 */
#include "framework/forms/reports/ZXShellExec.h"

#include "framework/forms/reports/ZXRepBase.h"
#include "platform/os/DocumentOpener.h"
#include "platform/os/Shell.h"
#include "platform/ui/Form.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace {

bool isForm(QObject* AOwner)
{
    return qobject_cast<ui::Form*>(AOwner) != nullptr || qobject_cast<TfrmZXRepBase*>(AOwner) != nullptr;
}

bool inRange(int AValue)
{
    return AValue >= -9999 && AValue <= 9999;
}

} // namespace

TShellExec::TShellExec(QObject* AOwner) : QObject(AOwner)
{
    // Checked only here: with another kind of owner FOwnerForm stays null and Execute refuses each
    // call.
    if (isForm(AOwner))
        FOwnerForm = AOwner;
}

TShellExec::~TShellExec() = default;

void TShellExec::SetFileName(const QString& AValue)
{
    if (FOnRun || AValue.compare(FFileName, Qt::CaseInsensitive) == 0)
        return;
    FFileName = AValue.trimmed();
}

void TShellExec::SetCmdShow(TCmdShow AValue)
{
    if (!FOnRun)
        FCmdShow = AValue;
}

void TShellExec::SetShowInfo(TShowInfo AValue)
{
    if (!FOnRun)
        FShowInfo = AValue;
}

void TShellExec::SetPosX(int AValue)
{
    if (!FOnRun && inRange(AValue))
        FPosX = AValue;
}

void TShellExec::SetPosY(int AValue)
{
    if (!FOnRun && inRange(AValue))
        FPosY = AValue;
}

void TShellExec::SetSizeX(int AValue)
{
    if (!FOnRun && inRange(AValue))
        FSizeX = AValue;
}

void TShellExec::SetSizeY(int AValue)
{
    if (!FOnRun && inRange(AValue))
        FSizeY = AValue;
}

void TShellExec::SetFindApp(bool AValue)
{
    if (!FOnRun)
        FFindApp = AValue;
}

QString TShellExec::ProgramPath() const
{
    if (FFileName.isEmpty())
        return {};
    // An existing file wins over the search path, and one that is not executable counts as a
    // document. A bare "report.pdf" in the working directory is therefore not searched for as a
    // command.
    const QFileInfo file(FFileName);
    if (file.isFile())
        return file.isExecutable() ? file.absoluteFilePath() : QString();
    // A bare name is looked for on the search path, as a command line would.
    if (!FFileName.contains(u'/'))
        return QStandardPaths::findExecutable(FFileName);
    return {};
}

bool TShellExec::Execute()
{
    if (FOnRun || FOwnerForm == nullptr)
        return false;
    FOnRun = true;
    const QPointer<TShellExec> self(this);
    const bool ended = StartProcess();
    if (!self)
        return false;
    // FOnRun is still true here, so an Execute call made by one of these pending events is
    // refused.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (!self)
        return false;
    FOnRun = false;
    return ended;
}

bool TShellExec::StartProcess()
{
    const QString program = ProgramPath();
    if (program.isEmpty()) {
        // A document: the desktop's program shows it; nothing to wait for.
        os::documentOpener().openDocument(FFileName);
        return false;
    }
    const QPointer<TShellExec> self(this);
    const std::optional<int> exitCode =
        os::Shell::runProcessingEvents(program, Params, WaitTimeout, [self] {
            if (!self || !self->OnWaiting)
                return;
            // The handler may free the runner, and with it the handler.
            const TNotifyEvent handler = self->OnWaiting;
            handler(*self);
        });
    // Whatever exit code the program gives counts as ended, so 0 and 3 both return true; only a
    // missing code returns false.
    return exitCode.has_value();
}
