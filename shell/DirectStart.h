#pragma once

// A module file named on the command line starts only as one of the signed-in user's
// menu items would: the item must start that module's form, its task must grant the
// user the access right, and the form gets the item's show value. Without this a user
// could open any form of any module, the administrator's user editor on his own
// account among them.

#include <QString>

#include <optional>

class TTessivaneAppEx;

namespace host {

struct DirectStart
{
    // The show value of the user's item that starts the form; none when refused.
    std::optional<int> showValue;
    // Why it was refused (empty when the access warning has told it already).
    QString refusal;
};

// Looks for an item of the current user's menus, header and MyTop that starts the form
// AFormIndex (none: the module's own start) of the module file AModuleFile. Refuses
// when none does, and with the access warning when the user may start none of them.
DirectStart checkDirectStart(TTessivaneAppEx& AMenu, const QString& AModuleFile, std::optional<int> AFormIndex);

} // namespace host
