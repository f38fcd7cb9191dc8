/*
 * Turns the :name and :"name" parameters of a statement into numbered placeholders and copies all
 * other text as written. The result carries the new text, the statement's kind and the list of
 * names; a name's place in that list, counted from one, is the number in its placeholders. Nothing
 * is kept between calls.
 */
#include "platform/db/tests/PlainSqlTranslator.h"

#include "platform/db/NameMatching.h"

namespace db::testing {

namespace {

// Taking everything above ASCII lets both halves of a surrogate pair through, which
// isLetterOrNumber refuses when it sees them one at a time.
bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#')
           || c.unicode() > 0x7f;
}

oracle::StatementKind kindOf(const QString& sql)
{
    const QString first = sql.trimmed().section(QLatin1Char(' '), 0, 0).toLower();
    if (first == QLatin1String("select") || first == QLatin1String("with"))
        return oracle::StatementKind::Select;
    if (first == QLatin1String("insert"))
        return oracle::StatementKind::Insert;
    if (first == QLatin1String("update"))
        return oracle::StatementKind::Update;
    if (first == QLatin1String("delete"))
        return oracle::StatementKind::Delete;
    if (first == QLatin1String("create") || first == QLatin1String("drop") || first == QLatin1String("alter"))
        return oracle::StatementKind::Ddl;
    return oracle::StatementKind::Other;
}

} // namespace

oracle::Translation PlainSqlTranslator::translate(const QString& sql) const
{
    oracle::Translation translation;
    translation.kind = kindOf(sql);
    QString out;
    int i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        // Quoted text is copied whole, so the colon in '09:30' starts no parameter. A doubled
        // quote, as in 'a''b', passes as two neighbouring literals.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = sql.indexOf(c, i + 1);
            const int stop = end < 0 ? int(sql.size()) : int(end) + 1;
            out += sql.mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char(':') && i + 1 < sql.size()
                   && (sql[i + 1] == QLatin1Char('"') || isNameCharacter(sql[i + 1]))) {
            QString name;
            int j = i + 1;
            if (sql[j] == QLatin1Char('"')) {
                const qsizetype end = sql.indexOf(QLatin1Char('"'), j + 1);
                name = sql.mid(j + 1, (end < 0 ? sql.size() : end) - j - 1);
                j = end < 0 ? int(sql.size()) : int(end) + 1;
            } else {
                while (j < sql.size() && isNameCharacter(sql[j]))
                    ++j;
                name = sql.mid(i + 1, j - i - 1);
            }
            // Zero means a name not seen yet. From a = :x or b = :y or a = :X come ?1, ?2 and ?1
            // with the names x and y, since sameName ignores ASCII case.
            int position = 0;
            for (int k = 0; k < translation.parameterNames.size(); ++k) {
                if (sameName(translation.parameterNames[k], name))
                    position = k + 1;
            }
            if (position == 0) {
                translation.parameterNames << name;
                position = int(translation.parameterNames.size());
            }
            out += QStringLiteral("?%1").arg(position);
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    translation.sql = out;
    return translation;
}

std::vector<bool> PlainSqlTranslator::dateColumns(const oracle::Translation&, int columnCount) const
{
    // One flag for each column, none of them marking a date.
    return std::vector<bool>(std::size_t(columnCount), false);
}

} // namespace db::testing
