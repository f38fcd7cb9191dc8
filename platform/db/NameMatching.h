#pragma once

#include <QString>

namespace db {

// Names of parameters, fields and databases compare as the original engine
// compared them: ASCII letters without regard to case, every other character
// exactly (a full-width "Ａ" is not the same name as "ａ").
QString foldedName(const QString& name);
bool sameName(const QString& a, const QString& b);

// A parameter or field name as written in a statement may carry double quotes
// (:"名"); the name itself is without them.
QString withoutDoubleQuotes(const QString& name);

} // namespace db
