#pragma once

// A choice made on a screen of a sibling module of the product (the disease-name and the
// DPC-code pickers): the module file is loaded from the host's program folder for the one
// call, shown as form 0 in choice mode with a new open key, and unloaded again. A module
// that cannot be loaded offers nothing, without a message.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

class TZXModule;

namespace statementeditor {

// The disease-name and DPC-code module files, as paths below the program folder.
QString diseaseNameModule();
QString dpcCodeModule();

struct TOutsidePick {
    QString File;               // below the program folder
    QStringList Input;          // handed to the module's screen
    rtl::TDateTime Date = 0;    // the open key's date, none for 0
};

// The first text the user chose; false when the module was not loaded or nothing was
// chosen. No loader: nothing is offered.
bool pickFromModule(TZXModule* loader, const QString& programDir, const TOutsidePick& pick, QString& chosen);

} // namespace statementeditor
