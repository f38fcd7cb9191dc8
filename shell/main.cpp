// tessivane: the host program. Asks for the log-in on the installation's database
// (the embedded database of the installation home, or the server its settings file
// names), then shows the logged-in user's main menu, or runs one module file.

#include "shell/HostContext.h"
#include "shell/HostRun.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/InstallationDatabase.h"
#include "platform/ui/ApplicationStart.h"
#include "platform/ui/HeadlessCheck.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/QtMessageService.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMessageService.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <iostream>
#include <memory>

namespace {

const char* const Usage =
    "Usage: tessivane [<module file> [form number]]\n"
    "       tessivane --help\n"
    "Asks for user ID and password, then shows the user's main menu on this installation's\n"
    "database: the embedded database tessivane.db of the installation home (TESSIVANE_HOME,\n"
    "default ~/.tessivane), or the server named in section [Database] of its ZXsystem.ini.\n"
    "With a module file, that module runs after the log-in instead of the main menu: its own\n"
    "main screen, or with a form number that form of the module; either only when an item of\n"
    "the user's menus starts it and the user's access group grants its task.\n";

int usage(QTextStream& err, const QString& problem)
{
    err << "tessivane: " << problem << '\n' << Usage;
    return 2;
}

bool isHelp(const char* argument)
{
    const QByteArray text(argument);
    return text == "--help" || text == "-h";
}

} // namespace

int main(int argc, char** argv)
{
    // Before any window: the usage needs none, and without a display Qt would abort.
    for (int index = 1; index < argc; ++index)
        if (isHelp(argv[index])) {
            std::cout << Usage;
            return 0;
        }
    if (!ui::canOpenWindows()) {
        std::cerr << "tessivane: there is no display to open the log-in and the main menu on\n"
                     "  (DISPLAY or WAYLAND_DISPLAY is not set). Run it in a desktop session.\n";
        return 2;
    }
    ui::ApplicationStart application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() > 2)
        return usage(err, QStringLiteral("too many arguments."));
    host::HostRequest request;
    if (!arguments.isEmpty()) {
        if (arguments.at(0).startsWith(QLatin1Char('-')))
            return usage(err, QStringLiteral("unknown option %1.").arg(arguments.at(0)));
        request.moduleFile = arguments.at(0);
    }
    if (arguments.size() == 2) {
        bool ok = false;
        const int form = arguments.at(1).toInt(&ok);
        if (!ok || form < 0)
            return usage(err, QStringLiteral("the form number must be a number from 0."));
        request.formIndex = form;
    }

    std::unique_ptr<ui::MessageService> messages;
    if (ui::hasScreen())
        messages = std::make_unique<ui::QtMessageService>();
    else
        messages = std::make_unique<ui::TextMessageService>(std::cerr);
    ui::installMessageService(messages.get());

    int status = 1;
    try {
        host::HostContext host(db::installationDatabase());
        // The programs' module folders lie below the installation folder, which
        // holds this program's folder (bin/) and the modules' (modules/).
        host.setProgramRoot(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());
        status = host::runHost(host, request, out, err);
    } catch (const db::DatabaseError& error) {
        err << "tessivane: the database cannot be used: " << QString::fromUtf8(error.what()) << '\n';
    }
    ui::installMessageService(nullptr);
    return status;
}
