#pragma once

#include <QString>

namespace os {

// The user's folder for temporary files, without a trailing separator.
QString temporaryFolder();

// Creates a new, empty file in the folder named prefix + eight random letters
// and digits + suffix ("ZX_" and ".tmp" give "ZX_7QK2M0AF.tmp"), readable and
// writable by the owner only, and returns its full path. The file is created
// exclusively: a name that exists (a file or a link) is never reused. Empty
// when the folder does not exist or cannot be written.
QString createUniqueFile(const QString& folder, const QString& prefix, const QString& suffix);

} // namespace os
