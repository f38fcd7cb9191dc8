#pragma once

// The folder of a test process's own for what its tests keep while they run (pictures of
// screens, copies of written documents): made below TMPDIR on first use and removed when
// the process ends, so that runs side by side never write into each other's files.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace tessivane::testing {

// The process's folder, or the relative path APath inside it; the folders of APath are left
// for the caller to make.
inline QString scratchPath(const QString& APath = QString())
{
    static const QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("tessivane-test-XXXXXX")));
    return APath.isEmpty() ? folder.path() : QDir(folder.path()).filePath(APath);
}

} // namespace tessivane::testing
