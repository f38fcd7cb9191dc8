/*
 * Fills the start record from the signed-in context and writes it to a fresh temporary file.
 * Either step failing gives an empty file name, so callers test the name before starting anything.
 */
#include "framework/system/ZXHandOff.h"

#include "framework/core/FuncParam.h"

#include <QCoreApplication>
#include <QDir>

namespace zx {

zxcommon::TSysInfo handOffRecord(const TFuncParam& AContext, const TZXHandOffSource& ASource)
{
    zxcommon::TSysInfo record;
    record[0] = QStringLiteral("Main");
    record[1] = QStringLiteral("system");
    record[3] = ASource.ServerText;
    record[5] = QString::number(AContext.inSyokuinCD);
    record[6] = AContext.stSyokuinName;
    record[7] = QStringLiteral("3");
    record[9] = ASource.ModuleFolder;
    record[10] = AContext.stProgramDir;
    const QString separator = QStringLiteral("／");
    QString joined = QStringLiteral("／CCC／");
    // Fields 0 to 11 have to be filled before this loop. Unset ones still add their separator, so
    // positions stay fixed: ／CCC／Main／system／／, then the server text and ／／ for the empty field 4.
    for (int index = 0; index < 12; ++index)
        joined += record[static_cast<std::size_t>(index)] + separator;
    record[12] = joined;
    return record;
}

QString makeHandOffFile(const TFuncParam& AContext, const TZXHandOffSource& ASource)
{
    QString fileName;
    if (!zxcommon::fGetTempFileName(fileName))
        return QString();
    const QString next = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Dummy.exe"));
    QString started;
    if (!zxcommon::fClipOut(QStringLiteral("i"), next, handOffRecord(AContext, ASource), fileName, started))
        return QString();
    return fileName;
}

} // namespace zx
