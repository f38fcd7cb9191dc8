#pragma once

#include <QString>

namespace updater {

// The update program's routine object: small routines grouped by prefix.
// Routines that need no state are static members.
class TZXRoutine {
public:
    // ---- texts ----

    // At the first ADelimiter: the parts before and after it, true; without
    // it ASplitStr1 = S, ASplitStr2 empty, false.
    static bool SSplitStr(const QString& S, QString& ASplitStr1, QString& ASplitStr2, QChar ADelimiter);
};

} // namespace updater
