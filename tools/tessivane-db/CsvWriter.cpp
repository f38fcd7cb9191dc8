/*
 * Turns a list of texts into one comma-joined line, first passing each text through field, which
 * adds quotes only where a separator could be misread.
 */
#include "tools/tessivane-db/CsvWriter.h"

void CsvWriter::writeRow(const QStringList& fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString& text : fields)
        written << field(text);
    m_out << written.join(QLatin1Char(',')) << '\n';
}

QString CsvWriter::field(const QString& text)
{
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
                        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quoted)
        return text;
    QString escaped = text;
    // Inner quotes are doubled before the outer ones are added, so a"b becomes "a""b".
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}
