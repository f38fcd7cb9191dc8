#include "updater/ConsoleRun.h"

#include "updater/Main.h"

#include <ostream>

namespace updater {

TConsoleDisplay::TConsoleDisplay(std::ostream& ALog, std::ostream& AProgress, bool AProgressIsTerminal)
    : FLog(ALog), FProgress(AProgress), FProgressIsTerminal(AProgressIsTerminal)
{
}

void TConsoleDisplay::LogAdd(const QString& ALine)
{
    if (FProgressShown) {
        FProgress << "\r\033[K";
        FProgress.flush();
        FProgressShown = false;
    }
    FLog << ALine.toStdString() << '\n';
    FLog.flush();
}

void TConsoleDisplay::ScriptProgress(int APosition, int AMaximum)
{
    FScript = APosition;
    FScripts = AMaximum;
    ShowProgress();
}

void TConsoleDisplay::StatementProgress(int APosition, int AMaximum)
{
    FStatement = APosition;
    FStatements = AMaximum;
    ShowProgress();
}

void TConsoleDisplay::ShowProgress()
{
    // A progress line that rewrites itself makes sense on a terminal only.
    if (!FProgressIsTerminal)
        return;
    FProgress << "\r\033[K" << "SQL " << FScript << '/' << FScripts << "  文 " << FStatement << '/'
              << FStatements;
    FProgress.flush();
    FProgressShown = true;
}

void TConsoleDisplay::SetRunning(bool ARunning)
{
    if (!ARunning && FProgressShown) {
        FProgress << "\r\033[K";
        FProgress.flush();
        FProgressShown = false;
    }
}

TRunOutcome RunInConsole(TFuncParam& AFuncParam, const TRevisionItems& AItems, std::ostream& AOut,
                         std::ostream& AProgress, bool AProgressIsTerminal)
{
    AOut << revision_text::Caption.toStdString() << "\n\n" << revision_text::Heading.toStdString() << '\n';
    for (const QString& line : revision_text::Contents)
        AOut << line.toStdString() << '\n';
    for (const QString& line : revision_text::Caution)
        AOut << line.toStdString() << '\n';
    AOut.flush();

    TUpdateController controller(AFuncParam, AItems);
    const bool initialized = controller.Initialize();
    const bool connected = initialized && controller.Connect();
    AOut << "\n【接続先】" << controller.ConnectInfoText().toStdString() << '\n'
         << "【インストール先】" << controller.InstallRootText().toStdString() << "\n\n";
    AOut.flush();

    TRunOutcome outcome = TRunOutcome::Refused;
    if (connected) {
        TConsoleDisplay display(AOut, AProgress, AProgressIsTerminal);
        outcome = controller.Apply(display);
        controller.Close();
    }
    // The window shows a refused run by its unchanged state; the terminal
    // says it in words, for runs nobody watches.
    if (outcome == TRunOutcome::Refused) {
        AOut << NotAppliedText.toStdString() << '\n';
        AOut.flush();
    }
    return outcome;
}

} // namespace updater
