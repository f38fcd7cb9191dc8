#include "calc/tests/TestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>

namespace calctest {

QString sourceTree()
{
    const QByteArray fromEnvironment = qgetenv("TESSIVANE_SOURCE_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(TESSIVANE_SOURCE_TREE) : QString::fromLocal8Bit(fromEnvironment);
}

QString createDemonstrationDatabase(const QString& file)
{
    QProcess tool;
    tool.start(QStringLiteral(TESSIVANE_DB_PROGRAM),
               {QStringLiteral("create"), file, QStringLiteral("--schema"),
                QDir(sourceTree()).filePath(QStringLiteral("schema"))});
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QStringLiteral("tessivane-db create failed: ") + QString::fromUtf8(tool.readAllStandardError());
    return {};
}

} // namespace calctest
