#pragma once

// The files of the electronic claim file live on disk between the data creation and the
// media output runs. Every open, read, write and close is checked: a file the disk did not
// take whole ends the run with this error, and what was written stays as it is.

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;
class QByteArray;
class QSaveFile;

class TClaimFileIoError : public std::runtime_error {
public:
    TClaimFileIoError(const QString& path, const QString& what);
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

namespace claimfile {

// Writes the bytes and a CR LF; throws TClaimFileIoError when the device took less.
void writeRecordLine(QIODevice& file, const QByteArray& bytes);

// Files written beside the names they are to have and put in place only by commit(): until
// then each file of the name keeps what it held, and files dropped uncommitted leave nothing
// behind. A file half-written when a run fails is never left as a claim file.
class TPendingFiles {
public:
    TPendingFiles();
    ~TPendingFiles();
    TPendingFiles(const TPendingFiles&) = delete;
    TPendingFiles& operator=(const TPendingFiles&) = delete;

    // A new file of the path, empty; it lives until commit() or the end of this. Throws
    // TClaimFileIoError when it cannot be made.
    QIODevice& open(const QString& path);
    // Drops the file opened as the device: its name keeps what it held.
    void drop(const QIODevice& file);
    // The paths opened, in order.
    QStringList paths() const;
    // Puts every file in place, in order; throws TClaimFileIoError naming the first file that
    // could not be (the files before it are in place, the others are dropped).
    void commit();

private:
    std::vector<std::unique_ptr<QSaveFile>> m_files;
};

} // namespace claimfile
