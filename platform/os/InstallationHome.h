#pragma once

#include <QString>

namespace os {

// The folder where an installation keeps its settings file, its registry store,
// its embedded database and its private working files: $TESSIVANE_HOME, or
// ~/.tessivane when that is not set. It takes the place of the Windows folder.
// Created on first use.
QString installationHome();

// A file of the installation home (the file itself is not created).
QString installationFile(const QString& fileName);

// A folder of the installation home that only the owner may enter (mode 0700),
// created on demand. An existing folder is narrowed to 0700 when it was wider.
// Empty when the folder cannot be created or is not the owner's.
QString privateInstallationFolder(const QString& folderName);

} // namespace os
