#pragma once

// The hand-off record a program start leaves for the program it starts: who is signed
// in, the connection's server (never a password), the folder of the module to start and the program
// folder, stored in a private temporary file that the started program reads (and
// thereby removes).

#include "platform/zxcommon/ZXcommon.h"

#include <QString>

class TFuncParam;

struct TZXHandOffSource {
    // The connection's server as the started program is to use it.
    QString ServerText;
    // The folder of the module to start.
    QString ModuleFolder;
};

namespace zx {

// The sixteen fields from the context's staff member and program folder and the
// source: "Main", "system", "" (where older records had the database password: the
// file never carries it, the started program connects with the installation's own
// settings as the host does), the server, "", the staff code, the staff
// name, "3", "", the module folder, the program folder, "", the joined line ("／CCC／"
// and the first twelve fields, each followed by "／"), "", "", "".
zxcommon::TSysInfo handOffRecord(const TFuncParam& AContext, const TZXHandOffSource& ASource);

// Writes the record to a new temporary file, naming "Dummy.exe" in this program's
// folder as the program to start next; the file's name, empty when none could be
// written.
QString makeHandOffFile(const TFuncParam& AContext, const TZXHandOffSource& ASource);

} // namespace zx
