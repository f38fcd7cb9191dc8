/*
 * Carries finished records to the claim file and findings to the logger, and reads single columns
 * for the record writers. The sink passes its run mode along with each finding, but touches the
 * file only in the writing modes. The column readers take a query or a row cursor, by name or
 * position, and share a few field helpers, so NULL and text that is no number are treated alike
 * whichever way a column is reached. The appenders build on the same helpers to fill a record
 * field by field.
 */
#include "modules/claims/claimfile/RecordSink.h"

#include "modules/claims/claimfile/ClaimFileIo.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/Query.h"
#include "platform/db/RowCursor.h"

#include <QIODevice>

#include <cmath>
#include <stdexcept>

namespace claimfile {

void TRecordSink::log(const QString& code, const QString& label) const
{
    // The logger gets the mode with the finding; nothing is filtered here.
    m_logger.fCsvErrLog(label, code, m_mode);
}

void TRecordSink::finish(const TCsvRecord& line, const QString& recordName) const
{
    // Done before the mode test, so a run that only checks reports these characters too.
    for (const TCsvRecord::Unencodable& place : line.unencodable()) {
        const char32_t character = place.character;
        log(QStringLiteral("05002"), QStringLiteral("%1レコードの%2番目の項目に使用できない文字「%3」があります。")
                                         .arg(recordName)
                                         .arg(place.field)
                                         .arg(QString::fromUcs4(&character, 1)));
    }
    if (!writes())
        return;
    // A null file is accepted until a line has to be written; then it is a caller's mistake and
    // throws instead of losing the record.
    if (!m_file)
        throw std::invalid_argument("a claim file record written without a claim file");
    writeRecordLine(*m_file, line.bytes());
}

void showReadFailure(const TReadFailure& failure)
{
    claims::showClaimDatabaseError(failure.MessageCode, QString(), failure.Error, failure.Caption);
}

bool readOrShow(const QString& table, const std::function<void()>& read)
{
    // Only engine errors become a message and false; other exception types pass on to the caller.
    try {
        read();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, table);
        return false;
    }
}

namespace {

QString textOfField(const db::Field& field)
{
    return field.isNull() ? QString() : field.asText();
}

qint64 intOfField(const db::Field& field)
{
    if (field.isNull())
        return 0;
    // Text goes through a double: " 12 " gives 12, "2.5" gives 3, while "abc" and an empty text
    // give 0. llround takes halves away from zero.
    if (field.value().kind() == db::Value::Kind::Text) {
        bool ok = false;
        const double value = field.asText().trimmed().toDouble(&ok);
        return ok ? std::llround(value) : 0;
    }
    return field.asInteger();
}

bool zeroOrMissingField(const db::Field& field)
{
    return field.isNull() || intOfField(field) == 0;
}

// Rounded to the nearest whole number, a half to the even neighbour; 0 when null.
void appendNumberField(const db::Field& field, TCsvRecord& line)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4, unlike intOfField, which reads the
    // text "2.5" as 3. A sum of intOf readings can therefore differ from the written fields when
    // values have fractions.
    pCsvIntField(field.isNull() ? 0 : static_cast<qint64>(std::nearbyint(field.asFloat())), line);
}

void appendTextField(const db::Field& field, TCsvRecord& line, int width)
{
    // NULL adds only the separator, whereas a NULL number is written as 0.
    if (field.isNull())
        fCsvAddComma(line);
    else
        pCsvZeroPadText(field.asText(), line, width);
}

} // namespace

db::Field fieldOf(const db::RowCursor& row, const QString& column)
{
    // A missing column throws instead of reading as NULL, so a misspelt name cannot pass for an
    // empty value.
    const std::optional<int> index = row.columnIndex(column);
    if (!index)
        throw db::DatabaseError(QStringLiteral("the rows have no column ") + column);
    return row.field(*index);
}

bool isNull(const db::Query& query, const QString& column)
{
    return query.field(column).isNull();
}

QString textOf(const db::Query& query, const QString& column)
{
    return textOfField(query.field(column));
}

qint64 intOf(const db::Query& query, const QString& column)
{
    return intOfField(query.field(column));
}

bool zeroOrMissing(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    return field.isNull() || intOfField(field) == 0;
}

bool isNull(const db::RowCursor& row, const QString& column)
{
    return fieldOf(row, column).isNull();
}

QString textOf(const db::RowCursor& row, const QString& column)
{
    return textOfField(fieldOf(row, column));
}

qint64 intOf(const db::RowCursor& row, const QString& column)
{
    return intOfField(fieldOf(row, column));
}

bool zeroOrMissing(const db::RowCursor& row, const QString& column)
{
    return zeroOrMissingField(fieldOf(row, column));
}

void pCsvFieldNumber(const db::RowCursor& row, const QString& column, TCsvRecord& line)
{
    appendNumberField(fieldOf(row, column), line);
}

void pCsvFieldText(const db::RowCursor& row, const QString& column, TCsvRecord& line, int width)
{
    appendTextField(fieldOf(row, column), line, width);
}

// No name is checked here: the position has to follow the order of the selection's column list, or
// another column is read unnoticed.
db::Field fieldOf(const db::RowCursor& row, int column)
{
    return row.field(column);
}

bool isNull(const db::RowCursor& row, int column)
{
    return row.field(column).isNull();
}

QString textOf(const db::RowCursor& row, int column)
{
    return textOfField(row.field(column));
}

qint64 intOf(const db::RowCursor& row, int column)
{
    return intOfField(row.field(column));
}

bool zeroOrMissing(const db::RowCursor& row, int column)
{
    return zeroOrMissingField(row.field(column));
}

void pCsvFieldNumber(const db::RowCursor& row, int column, TCsvRecord& line)
{
    appendNumberField(row.field(column), line);
}

void pCsvFieldText(const db::RowCursor& row, int column, TCsvRecord& line, int width)
{
    appendTextField(row.field(column), line, width);
}

void pCsvFieldDate(const db::RowCursor& row, const QString& column, TCsvRecord& line)
{
    pCsvFieldDateFmt(row, column, QStringLiteral("yyyymmdd"), line);
}

void pCsvFieldDateFmt(const db::RowCursor& row, const QString& column, const QString& pattern, TCsvRecord& line)
{
    const db::Field field = fieldOf(row, column);
    if (field.isNull())
        fCsvAddComma(line);
    else
        pCsvDateTime(pattern, line, field.asDateTime());
}

QString zeroFilled(const QString& text, int width)
{
    // "75" at width 4 gives "0075", and "12345" stays five characters, so the result can exceed
    // the width.
    return text.size() < width ? QString(width - text.size(), u'0') + text : text;
}

} // namespace claimfile
