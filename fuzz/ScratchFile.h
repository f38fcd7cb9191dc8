#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace fuzz {

// A file holding the given bytes, in a folder of its own that is removed with
// this object: for the readers that take a file name.
class ScratchFile {
public:
    explicit ScratchFile(const QByteArray& contents, const QString& fileName = QStringLiteral("input"));

    const QString& path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QString m_path;
};

} // namespace fuzz
