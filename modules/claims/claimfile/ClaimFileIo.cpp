/*
 * Gives the claim file code checked writing and delayed replacement of files. Each pending file is
 * a QSaveFile, which writes to a temporary file and takes its final name only on commit. Failures
 * are thrown as one error type that keeps the path.
 */
#include "modules/claims/claimfile/ClaimFileIo.h"

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QSaveFile>

TClaimFileIoError::TClaimFileIoError(const QString& path, const QString& what)
    : std::runtime_error((path + QStringLiteral(": ") + what).toStdString()), m_path(path)
{
}

namespace claimfile {

void writeRecordLine(QIODevice& file, const QByteArray& bytes)
{
    const QByteArray line = bytes + "\r\n";
    // Line and line end go out in one write, so a single size comparison covers both. A device
    // that is no file gives an error with an empty path.
    if (file.write(line) != line.size()) {
        const auto* onDisk = qobject_cast<QFileDevice*>(&file);
        throw TClaimFileIoError(onDisk ? onDisk->fileName() : QString(), file.errorString());
    }
}

TPendingFiles::TPendingFiles() = default;
// Defined here because the header only declares QSaveFile, and destroying the list needs the whole
// type.
TPendingFiles::~TPendingFiles() = default;

QIODevice& TPendingFiles::open(const QString& path)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        throw TClaimFileIoError(path, file->errorString());
    m_files.push_back(std::move(file));
    return *m_files.back();
}

void TPendingFiles::drop(const QIODevice& file)
{
    // Destroying an uncommitted QSaveFile discards its temporary file. The reference from open()
    // is dead afterwards.
    std::erase_if(m_files, [&](const std::unique_ptr<QSaveFile>& own) { return own.get() == &file; });
}

QStringList TPendingFiles::paths() const
{
    QStringList result;
    for (const auto& file : m_files)
        result << file->fileName();
    return result;
}

void TPendingFiles::commit()
{
    // Moved to a local list so that a throw destroys, and thereby discards, the files not yet
    // committed. This object ends up empty either way.
    std::vector<std::unique_ptr<QSaveFile>> files = std::move(m_files);
    m_files.clear();
    for (const auto& file : files) {
        if (!file->commit())
            throw TClaimFileIoError(file->fileName(), file->errorString());
    }
}

} // namespace claimfile
