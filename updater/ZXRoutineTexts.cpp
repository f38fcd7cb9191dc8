#include "updater/ZXRoutine.h"

namespace updater {

bool TZXRoutine::SSplitStr(const QString& S, QString& ASplitStr1, QString& ASplitStr2, QChar ADelimiter)
{
    const qsizetype at = S.indexOf(ADelimiter);
    if (at < 0) {
        ASplitStr1 = S;
        ASplitStr2.clear();
        return false;
    }
    ASplitStr1 = S.left(at);
    ASplitStr2 = S.mid(at + 1);
    return true;
}

} // namespace updater
