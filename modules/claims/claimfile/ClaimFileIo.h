#pragma once

// The files of the electronic claim file live on disk between the data creation and the
// media output runs. Every open, read, write and close is checked: a file the disk did not
// take whole ends the run with this error, and what was written stays as it is.

#include <QString>

#include <stdexcept>

class QIODevice;
class QByteArray;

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

} // namespace claimfile
