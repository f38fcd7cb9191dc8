// tessivane: the host program. Runs one module file of the system on the
// installation's database (the embedded database of the installation home, or the
// server its settings file names).

#include "platform/host/HostContext.h"
#include "platform/host/ModuleFile.h"
#include "platform/host/ModuleRun.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/InstallationDatabase.h"
#include "platform/ui/ApplicationStart.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/QtMessageService.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMessageService.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

namespace {

const char* const Usage =
    "Usage: tessivane <module file> [form number]\n"
    "Runs a module of the system on this installation's database: the embedded database\n"
    "tessivane.db of the installation home (TESSIVANE_HOME, default ~/.tessivane), or the\n"
    "server named in section [Database] of its ZXsystem.ini. Without a form number a\n"
    "module runs its own main screen; with one, that form of the module is shown.\n"
    "Other modules in the module file's folder can be loaded by name from the module.\n";

int usage(QTextStream& err, const QString& problem)
{
    err << "tessivane: " << problem << '\n' << Usage;
    return 2;
}

// Without a display the program still runs; its screens then show nothing.
void chooseOffscreenWithoutDisplay()
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr
        && std::getenv("WAYLAND_DISPLAY") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

} // namespace

int main(int argc, char** argv)
{
    chooseOffscreenWithoutDisplay();
    ui::ApplicationStart application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage(err, QStringLiteral("no module file given: there is nothing to run."));
    if (arguments.size() > 2)
        return usage(err, QStringLiteral("too many arguments."));
    std::optional<int> formIndex;
    if (arguments.size() == 2) {
        bool ok = false;
        formIndex = arguments.at(1).toInt(&ok);
        if (!ok || *formIndex < 0)
            return usage(err, QStringLiteral("the form number must be a number from 0."));
    }

    std::unique_ptr<ui::MessageService> messages;
    if (ui::hasScreen())
        messages = std::make_unique<ui::QtMessageService>();
    else
        messages = std::make_unique<ui::TextMessageService>(std::cerr);
    ui::installMessageService(messages.get());

    const QFileInfo moduleFile(arguments.at(0));
    host::ModuleFile module(moduleFile.absoluteFilePath());
    if (!module.isLoaded()) {
        err << "tessivane: the module file " << moduleFile.filePath() << " cannot be loaded: " << module.errorText()
            << '\n';
        return 1;
    }

    int status = 0;
    try {
        const db::ConnectionParameters parameters = db::installationDatabase();
        host::HostContext host(parameters);
        host.open();
        host.addModuleFolder(moduleFile.absolutePath());
        out << "tessivane: running " << moduleFile.fileName() << " on " << parameters.displayName() << '\n';
        out.flush();
        switch (host::runModule(host, module, formIndex)) {
        case host::RunOutcome::Saved:
            out << "tessivane: the screen was closed after a save.\n";
            break;
        case host::RunOutcome::NotSaved:
            out << "tessivane: the screen was closed without a save.\n";
            break;
        case host::RunOutcome::Ran:
            out << "tessivane: the module has ended.\n";
            break;
        case host::RunOutcome::NoForm:
            err << "tessivane: the module has no form " << formIndex.value_or(0) << " to show.\n";
            status = 1;
            break;
        }
    } catch (const db::DatabaseError& error) {
        err << "tessivane: the database cannot be used: " << QString::fromUtf8(error.what()) << '\n';
        status = 1;
    }
    ui::installMessageService(nullptr);
    return status;
}
