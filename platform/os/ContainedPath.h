#pragma once

#include <QString>

#include <optional>

// Names that come from outside the program (a database row, a file it reads) and
// name files or folders below a folder of the installation. Such a name never
// leads out of its folder: a file name is one plain name, a folder is a relative
// path of plain names. Refused are the separators in a file name ('/' and '\'),
// the components "." and "..", absolute paths (a leading separator or a drive
// letter), empty components and control characters.

namespace os {

// True when the text is one plain file or folder name.
bool isPlainName(const QString& name);

// True when the text is empty or a relative path of plain names separated by '/'.
bool isRelativeFolder(const QString& folder);

// True when the text is an archive's entry name that unpacks below its folder: a
// relative path of plain names separated by '/', a folder's ending in '/'.
bool isArchiveEntryName(const QString& name);

// The path of the file below the root, in the folder: "root/folder/name" (the
// folder left out when empty; an empty root gives a relative path). Nothing when
// the folder or the name would lead out of the root.
std::optional<QString> pathBelow(const QString& root, const QString& folder, const QString& name);

} // namespace os
