/*
 * Compares, folds and hashes names with only A to Z made small. sameName and foldedNameHash both
 * go through folded(), which gives equal names equal hashes; folding differently in one of them
 * would break lookups by hash.
 */
#include "platform/db/NameMatching.h"

#include <algorithm>

namespace db {

namespace {

bool isCapital(char16_t u)
{
    return u >= u'A' && u <= u'Z';
}

char16_t folded(char16_t u)
{
    return isCapital(u) ? char16_t(u + (u'a' - u'A')) : u;
}

} // namespace

QString foldedName(const QString& name)
{
    const auto capital = std::find_if(name.cbegin(), name.cend(), [](QChar c) { return isCapital(c.unicode()); });
    if (capital == name.cend())
        return name;
    QString result = name;
    for (QChar& c : result)
        c = QChar(folded(c.unicode()));
    return result;
}

bool sameName(QStringView a, QStringView b)
{
    // The size test comes first because std::equal reads as many units of b as a has. Folding
    // replaces unit by unit, so it never changes a length.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(),
                         [](QChar x, QChar y) { return folded(x.unicode()) == folded(y.unicode()); });
}

std::size_t foldedNameHash(QStringView name)
{
    // FNV-1a over the folded UTF-16 units.
    std::size_t hash = 14695981039346656037ULL;
    for (const QChar c : name) {
        hash ^= folded(c.unicode());
        hash *= 1099511628211ULL;
    }
    return hash;
}

QString withoutDoubleQuotes(const QString& name)
{
    if (!name.contains(QLatin1Char('"')))
        return name;
    QString plain = name;
    plain.remove(QLatin1Char('"'));
    return plain;
}

} // namespace db
