#include "platform/db/NameMatching.h"

namespace db {

QString foldedName(const QString& name)
{
    QString folded = name;
    for (QChar& c : folded) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + (u'a' - u'A')));
    }
    return folded;
}

bool sameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && foldedName(a) == foldedName(b);
}

QString withoutDoubleQuotes(const QString& name)
{
    QString plain = name;
    plain.remove(QLatin1Char('"'));
    return plain;
}

} // namespace db
