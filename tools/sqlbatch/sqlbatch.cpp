#include "platform/ui/ApplicationStart.h"
#include "platform/ui/HeadlessCheck.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextMessageService.h"
#include "tools/sqlbatch/Main.h"
#include "tools/sqlbatch/SqlBatch.h"

#include <QApplication>
#include <QStringList>

#include <iostream>

// sqlbatch: runs a file of SQL statements against the installation's database
// in one transaction.
//
//   sqlbatch               the window: pick the file, confirm, run
//   sqlbatch <file.sql>    the same in a terminal: confirm, run, report
//
// Exit status: 0 when the file ran and was committed; 1 when nothing was
// changed (a statement failed, the file could not be read or cannot run as
// written, the database could not be reached, or the run was not confirmed);
// 2 for a wrong command line, or for the window where there is no display.
int main(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);

    if (arguments.isEmpty()) {
        if (!ui::canOpenWindows()) {
            std::cerr << "sqlbatch: there is no display to open the window on.\n"
                         "  In a terminal, run the file directly: sqlbatch <file.sql>\n";
            return 2;
        }
        ui::ApplicationStart application(argc, argv);
        sqlbatch::TForm1 window(std::make_unique<sqlbatch::BatchRunner>());
        window.show();
        return application.exec();
    }

    QCoreApplication application(argc, argv);
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        std::cerr << "Usage: sqlbatch [<file.sql>]\n"
                     "  Runs the statements of the file, each ended by a line holding only \"/\",\n"
                     "  against the installation's database in one transaction.\n"
                     "  Without a file the program opens its window.\n";
        return 2;
    }

    ui::TextMessageService terminal(std::cerr, std::cin);
    ui::ScopedMessageService installed(terminal);
    // Nothing runs unless the person answers yes: the default button is No, so
    // an empty answer is no, and the end of the input refuses every question.
    if (!ui::messageService().askYesNo(sqlbatch::messageCaption(), QString::fromUtf8(sqlbatch::ConfirmText),
                                       ui::MessageKind::Question, ui::MessageAnswer::No)) {
        std::cerr << "実行しませんでした。\n";
        return 1;
    }
    sqlbatch::BatchRunner runner;
    const sqlbatch::BatchResult result = runner.run(arguments.first());
    if (result.succeeded) {
        std::cout << result.message().toStdString() << '\n';
        return 0;
    }
    std::cerr << result.message().toStdString() << '\n';
    return 1;
}
