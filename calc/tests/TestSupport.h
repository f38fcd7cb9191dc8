#pragma once

#include <QString>

namespace calctest {

// The source tree (for the sample master files and the schema).
QString sourceTree();

// Creates the demonstration database (schema/ with its seeds) in the file
// through the installation's own tool. Empty on success, else what went wrong.
QString createDemonstrationDatabase(const QString& file);

} // namespace calctest
