#include "platform/ui/ApplicationStart.h"
#include "platform/ui/HeadlessCheck.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextMessageService.h"
#include "updater/ConsoleRun.h"
#include "updater/Main.h"
#include "updater/RevisionItems.h"
#include "updater/ZXLink.h"
#include "updater/ZXSql.h"

#include <QApplication>
#include <QStringList>

#include <iostream>

#include <unistd.h>

// revision_updater: applies the care-fee revision it carries to the
// installation's database and installs the matching calculation library.
//
//   revision_updater            the window
//   revision_updater --console  the same run in a terminal (servers without a screen)
//
// Exit status: 0 when the revision was applied; 1 when it was not (refused,
// rolled back, or applied without the new library, which the messages say);
// 2 for a wrong command line, or for the window where there is no display.
// The window's status is that of its last run.
namespace {

// The program's context for its statement builders while it runs.
struct ProgramContext {
    explicit ProgramContext(updater::TFuncParam& funcParam) { updater::SetFuncParam(&funcParam); }
    ~ProgramContext() { updater::SetFuncParam(nullptr); }
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;
};

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);

    if (arguments.isEmpty()) {
        if (!ui::canOpenWindows()) {
            std::cerr << "revision_updater: there is no display to open the window on.\n"
                         "  In a terminal, apply the revision with: revision_updater --console\n";
            return 2;
        }
        ui::ApplicationStart application(argc, argv);
        updater::TFuncParam funcParam;
        const ProgramContext context(funcParam);
        const updater::TEmbeddedRevisionItems items;
        updater::TForm1 window(funcParam, items);
        window.show();
        application.exec();
        const auto& outcome = window.LastOutcome();
        return !outcome || *outcome == updater::TRunOutcome::Applied ? 0 : 1;
    }

    if (arguments != QStringList{QStringLiteral("--console")}) {
        std::cerr << "Usage: revision_updater [--console]\n"
                     "  Applies the fee revision it carries to the installation's database and\n"
                     "  installs the matching calculation library. Without --console it opens\n"
                     "  its window.\n";
        return 2;
    }

    QCoreApplication application(argc, argv);
    ui::TextMessageService terminal(std::cerr, std::cin);
    ui::ScopedMessageService installed(terminal);
    updater::TFuncParam funcParam;
    const ProgramContext context(funcParam);
    const updater::TEmbeddedRevisionItems items;
    const updater::TRunOutcome outcome =
        updater::RunInConsole(funcParam, items, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
    return outcome == updater::TRunOutcome::Applied ? 0 : 1;
}
