#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>

namespace db {

// Names of parameters, fields and databases compare as the original engine
// compared them: ASCII letters without regard to case, every other character
// exactly (a full-width "Ａ" is not the same name as "ａ").
// The name with its ASCII capitals made small: the name itself, shared and not
// copied, when it has none.
QString foldedName(const QString& name);
// Neither compares nor hashes by way of a folded copy: looking a name up
// allocates nothing.
bool sameName(QStringView a, QStringView b);
// Equal for names that are the same name.
std::size_t foldedNameHash(QStringView name);

// A parameter or field name as written in a statement may carry double quotes
// (:"名"); the name itself is without them (shared, not copied, when it has none).
QString withoutDoubleQuotes(const QString& name);

} // namespace db
