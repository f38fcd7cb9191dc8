#pragma once

#include "updater/UpdateRun.h"

#include <iosfwd>

// The update run in a terminal, for servers without a screen: the same run,
// questions and messages as the window, the log on the output and the
// progress on the error stream.
namespace updater {

class TConsoleDisplay : public TRunDisplay {
public:
    TConsoleDisplay(std::ostream& ALog, std::ostream& AProgress, bool AProgressIsTerminal);

    void LogClear() override {}
    void LogAdd(const QString& ALine) override;
    void ScriptProgress(int APosition, int AMaximum) override;
    void StatementProgress(int APosition, int AMaximum) override;
    void SetRunning(bool ARunning) override;
    void ProcessMessages() override {}

private:
    void ShowProgress();

    std::ostream& FLog;
    std::ostream& FProgress;
    bool FProgressIsTerminal;
    int FScript = 0;
    int FScripts = 0;
    int FStatement = 0;
    int FStatements = 0;
    bool FProgressShown = false;
};

// What the terminal says after a run that started nothing.
inline const QString NotAppliedText = QStringLiteral("パッチは適用されませんでした。データベースは変更されていません。");

// The whole program in the terminal: shows what the revision brings and where
// it goes, then runs. The outcome of the run (Refused when the settings could
// not be read, the connection failed or the question was not answered yes:
// then the output says that nothing was applied).
TRunOutcome RunInConsole(TFuncParam& AFuncParam, const TRevisionItems& AItems, std::ostream& AOut,
                         std::ostream& AProgress, bool AProgressIsTerminal);

} // namespace updater
