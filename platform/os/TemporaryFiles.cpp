/*
 * Creates uniquely named files by drawing random names until an exclusive open succeeds, so the
 * test for a free name and its creation are one step.
 */
#include "platform/os/TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace os {
namespace {

QString randomPart()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    // bounded(36) yields 0 to 35, which leaves out the terminating zero at index 36.
    for (int i = 0; i < 8; ++i)
        part += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(36)]);
    return part;
}

} // namespace

QString temporaryFolder()
{
    return QDir::tempPath();
}

QString createUniqueFile(const QString& folder, const QString& prefix, const QString& suffix)
{
    const QString base = QDir(folder).absolutePath() + QLatin1Char('/');
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = base + prefix + randomPart() + suffix;
        const int descriptor = ::open(QFile::encodeName(path).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor >= 0) {
            ::close(descriptor);
            return path;
        }
        // Only a taken name is worth another draw; a missing folder, for example, would fail all
        // 100 times.
        if (errno != EEXIST)
            return {};
    }
    return {};
}

} // namespace os
