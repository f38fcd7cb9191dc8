#pragma once

#include <QByteArray>
#include <QString>

namespace os {

// Who may read a file written by writeFileAtomically.
enum class FileAccess {
    // An existing file keeps its permissions; a new one gets 0666 less the umask.
    KeepOrDefault,
    // The owner only (0600), whatever the file had before.
    OwnerOnly,
};

// Replaces the file's content in one step: the data goes to a new file beside it
// (created exclusively, never through a symbolic link), is flushed to disk and is
// then renamed over the file. A crash leaves either the old or the new content,
// never half of it. False when any step fails; the old file is then unchanged.
bool writeFileAtomically(const QString& path, const QByteArray& data,
                         FileAccess access = FileAccess::KeepOrDefault);

} // namespace os
