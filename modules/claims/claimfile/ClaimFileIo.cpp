#include "modules/claims/claimfile/ClaimFileIo.h"

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>

TClaimFileIoError::TClaimFileIoError(const QString& path, const QString& what)
    : std::runtime_error((path + QStringLiteral(": ") + what).toStdString()), m_path(path)
{
}

namespace claimfile {

void writeRecordLine(QIODevice& file, const QByteArray& bytes)
{
    const QByteArray line = bytes + "\r\n";
    if (file.write(line) != line.size()) {
        const auto* onDisk = qobject_cast<QFileDevice*>(&file);
        throw TClaimFileIoError(onDisk ? onDisk->fileName() : QString(), file.errorString());
    }
}

} // namespace claimfile
