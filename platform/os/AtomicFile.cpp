/*
 * Replaces a file by writing a temporary one in the same folder and renaming it over the target.
 * The order matters: content and permissions are set and flushed before the rename, so the
 * target's name never refers to a half-written file. The folder is flushed last, which makes the
 * rename itself durable.
 */
#include "platform/os/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace os {
namespace {

// write() may take fewer bytes than asked, so the loop goes on from where it stopped; a call
// interrupted by a signal is repeated.
bool writeAll(int descriptor, const QByteArray& data)
{
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// The umask of the process, read without changing it (umask() itself would have
// to set it to read it, which races with other threads creating files).
mode_t processUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The value is octal: "Umask:" followed by 0022 gives 022, and a new file then
                // gets 0666 & ~022 = 0644.
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(mask);
            }
        }
    }
    return 022;
}

mode_t permissionsFor(const QByteArray& target, FileAccess access)
{
    if (access == FileAccess::OwnerOnly)
        return 0600;
    struct stat status {};
    if (::stat(target.constData(), &status) == 0)
        return status.st_mode & 07777;
    return 0666 & ~processUmask();
}

// Failure is not reported, because the new content is already in place under its name.
void syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& data, FileAccess access)
{
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    QByteArray pattern = target + ".XXXXXX";
    // mkstemp creates the file exclusively with mode 0600.
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;

    const bool written = writeAll(descriptor, data)
                         && ::fchmod(descriptor, permissionsFor(target, access)) == 0
                         && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    // Both names are in one folder and so normally on one file system, which rename() requires.
    if (!written || !closed || ::rename(pattern.constData(), target.constData()) != 0) {
        ::unlink(pattern.constData());
        return false;
    }
    syncFolderOf(path);
    return true;
}

} // namespace os
