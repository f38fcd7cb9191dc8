/*
 * Locates the installation's folder, creating it on each request, and the files and private
 * folders below it.
 */
#include "platform/os/InstallationHome.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace os {

QString installationHome()
{
    const char* configured = std::getenv("TESSIVANE_HOME");
    // A variable that is set but empty counts as unset.
    const QString home = (configured && *configured)
                             ? QDir::cleanPath(QString::fromLocal8Bit(configured))
                             : QDir::homePath() + QStringLiteral("/.tessivane");
    QDir().mkpath(home);
    return home;
}

QString installationFile(const QString& fileName)
{
    return installationHome() + QLatin1Char('/') + fileName;
}

QString privateInstallationFolder(const QString& folderName)
{
    const QString folder = installationFile(folderName);
    const QByteArray nativePath = QFile::encodeName(folder);
    // An existing entry is accepted here and examined below.
    if (::mkdir(nativePath.constData(), 0700) != 0 && errno != EEXIST)
        return {};

    struct stat status {};
    // lstat() does not follow links, so a symbolic link is refused even when it leads to a folder.
    if (::lstat(nativePath.constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::geteuid())
        return {};
    // Any right for group or others is removed: 0755 & 0077 = 0055, so the mode becomes 0700.
    if ((status.st_mode & 0077) != 0 && ::chmod(nativePath.constData(), 0700) != 0)
        return {};
    return folder;
}

} // namespace os
