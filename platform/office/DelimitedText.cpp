/*
 * Splits delimited text into rows in one pass over the characters, with the quoting state deciding
 * whether a separator, quote or line break is structure or content.
 */
#include "platform/office/DelimitedText.h"

namespace office {

QList<QStringList> splitDelimitedText(const QString& text, QChar separator)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else if (c == u'\r') {
                if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                    ++i;
                field += u'\n';
            } else {
                field += c;
            }
        } else if (c == u'"' && !fieldStarted) {
            // Set together so that a quoted empty field still counts as started; a quote met later
            // in an unquoted field is kept as text.
            quoted = fieldStarted = true;
        } else if (c == separator) {
            row << field;
            field.clear();
            fieldStarted = false;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // The last line may lack a line break. After "a," the row still gets its empty second field,
    // while a final line break adds no row.
    if (fieldStarted || !row.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

} // namespace office
