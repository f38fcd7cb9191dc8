#include "fuzz/ScratchFile.h"

#include <QFile>

#include <stdexcept>

namespace fuzz {

ScratchFile::ScratchFile(const QByteArray& contents, const QString& fileName)
    : m_path(m_folder.filePath(fileName))
{
    QFile file(m_path);
    // The machine, not the input, failed: no target can run.
    if (!m_folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write a scratch file for the fuzz target");
}

} // namespace fuzz
