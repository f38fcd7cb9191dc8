#pragma once

#include <QString>

namespace calctest {

// The source tree (for the sample master files and the schema).
QString sourceTree();

} // namespace calctest
