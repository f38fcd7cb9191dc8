#include "calc/tests/TestSupport.h"

#include <QByteArray>

namespace calctest {

QString sourceTree()
{
    const QByteArray fromEnvironment = qgetenv("TESSIVANE_SOURCE_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(TESSIVANE_SOURCE_TREE) : QString::fromLocal8Bit(fromEnvironment);
}

} // namespace calctest
