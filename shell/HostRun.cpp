/*
 * Runs one host session from opening the database to the exit status. The log-in yields a user ID,
 * signIn turns it into the current user in the menu object and context, and only then does the
 * main menu or the requested module start. A module must load and pass the direct-start check
 * before it runs. Progress goes to the output stream and failures to the error stream.
 */
#include "shell/HostRun.h"

#include "shell/DirectStart.h"
#include "shell/HostContext.h"
#include "shell/Login.h"
#include "shell/LoginForm.h"
#include "shell/MainMenu.h"
#include "shell/ModuleFile.h"
#include "shell/ModuleRun.h"

#include "framework/system/TessivaneAppEx.h"

#include "platform/db/DatabaseError.h"

#include <QFileInfo>

namespace host {

namespace {

int runModuleFile(HostContext& AHost, const HostRequest& ARequest, QTextStream& AOut, QTextStream& AErr)
{
    const QFileInfo moduleFile(*ARequest.moduleFile);
    // This object must outlive runModule below, since the module's code belongs to the library it
    // loaded.
    ModuleFile module(moduleFile.absoluteFilePath());
    if (!module.isLoaded()) {
        AErr << "tessivane: the module file " << moduleFile.filePath() << " cannot be loaded: " << module.errorText()
             << '\n';
        return 1;
    }
    // Named on the command line, a module still starts only as one of the user's menu
    // items, under its access right and with its show value.
    const DirectStart start = checkDirectStart(AHost.menu(), moduleFile.fileName(), ARequest.formIndex);
    // An empty refusal means the user has already seen the access warning; the error stream still
    // gets a line.
    if (!start.showValue) {
        AErr << "tessivane: " << moduleFile.fileName() << " is not started: "
             << (start.refusal.isEmpty() ? QStringLiteral("the user has no access right to it.") : start.refusal) << '\n';
        return 1;
    }
    // The modules beside this one become known too, so it can load them by name.
    AHost.addModuleFolder(moduleFile.absolutePath());
    AOut << "tessivane: running " << moduleFile.fileName() << '\n';
    // Flushed now, because the module's screen may stay open for a long time.
    AOut.flush();
    switch (runModule(AHost, module, ARequest.formIndex, *start.showValue)) {
    case RunOutcome::Saved:
        AOut << "tessivane: the screen was closed after a save.\n";
        return 0;
    case RunOutcome::NotSaved:
        AOut << "tessivane: the screen was closed without a save.\n";
        return 0;
    case RunOutcome::Ran:
        AOut << "tessivane: the module has ended.\n";
        return 0;
    case RunOutcome::NoForm:
        AErr << "tessivane: the module has no form " << ARequest.formIndex.value_or(0) << " to show.\n";
        return 1;
    }
    // Reached only by an outcome the switch does not name, which counts as a failure.
    return 1;
}

} // namespace

int runHost(HostContext& AHost, const HostRequest& ARequest, QTextStream& AOut, QTextStream& AErr)
{
    try {
        // Opened explicitly, so an unreachable database is reported before the log-in screen
        // appears.
        AHost.open();
        AHost.startMenu();
        AOut << "tessivane: the database is " << AHost.databaseDisplayName() << '\n';
        AOut.flush();
        // Declared outside the block, so the log-in forms are gone before anything else opens and
        // only the ID remains.
        int userID = 0;
        {
            TfrmLogin login(AHost.database(), AHost.databaseDisplayName());
            if (login.showModal() != ui::mrOk) {
                AOut << "tessivane: the log-in was cancelled.\n";
                return 1;
            }
            userID = login.UserID();
            if (login.PasswordToSet()) {
                // Nothing opens for an account anyone could enter.
                TfrmSetPassword password(AHost.database(), userID);
                if (password.showModal() != ui::mrOk) {
                    AOut << "tessivane: no password was set; the log-in was cancelled.\n";
                    return 1;
                }
            }
        }
        // Needs the menu object from startMenu, and gives it the user that the direct-start check
        // reads.
        if (!signIn(AHost, userID)) {
            AErr << "tessivane: the user who logged in cannot be read.\n";
            return 1;
        }
        if (ARequest.moduleFile)
            return runModuleFile(AHost, ARequest, AOut, AErr);
        TfrmHostMenu mainMenu(AHost);
        mainMenu.showModal();
        AOut << "tessivane: logged out.\n";
        return 0;
    } catch (const db::DatabaseError& error) {
        // Catches database errors from all the steps above; other exceptions pass to the caller.
        AErr << "tessivane: the database cannot be used: " << QString::fromUtf8(error.what()) << '\n';
        return 1;
    }
}

} // namespace host
