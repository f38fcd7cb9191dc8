#pragma once

// What the host program does once its database is named: the log-in before anything
// else, then the logged-in user's main menu, or the one module file asked for.

#include <QString>
#include <QTextStream>

#include <optional>

namespace host {

class HostContext;

struct HostRequest {
    // A module file to run instead of the main menu; none: the main menu.
    std::optional<QString> moduleFile;
    // The form of that module to show; none: the module's own start.
    std::optional<int> formIndex;
};

// Opens the host's database, starts its menu object, asks for the log-in (the
// screen through the modal hook, messages through the message service) and runs
// what was asked for. The program's exit status: 0 when the work ran, 1 when the
// log-in was cancelled, the database cannot be used or the module cannot run.
int runHost(HostContext& AHost, const HostRequest& ARequest, QTextStream& AOut, QTextStream& AErr);

} // namespace host
