/*
 * Reads columns by name from either a query's current row or a claim row held in memory, and turns
 * them into texts, numbers and dates. Whichever pointer the constructor set decides the source.
 * present() folds a missing column and a null one into the same empty result, and the free helpers
 * build on it, directly or through text() and dateOrZero(), so they share that rule.
 */
#include "modules/claims/engine/StoredColumns.h"

#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/ClaimRows.h"
#include "platform/db/Query.h"

namespace claims::stored {

bool StoredRow::hasField(const QString& column) const
{
    return m_query != nullptr ? m_query->hasField(column) : m_row->find(column) != nullptr;
}

namespace {

// A claim row's column read as the claim tables would give it back; null when it has none.
db::Field claimRowField(const QString& column, const db::Value* value)
{
    if (value == nullptr)
        return db::Field(column, db::Value(), false);
    // The last argument marks the field as a date. integer() relies on it to keep dates out of its
    // whole-number branch.
    return db::Field(column, *value, value->kind() == db::Value::Kind::DateTime);
}

} // namespace

db::Field StoredRow::field(const QString& column) const
{
    if (m_query != nullptr)
        return m_query->field(column);
    return claimRowField(column, m_row->find(column));
}

std::optional<db::Field> StoredRow::present(const QString& column) const
{
    std::optional<db::Field> found;
    if (m_query != nullptr) {
        if (m_query->hasField(column))
            found.emplace(m_query->field(column));
    } else if (const db::Value* value = m_row->find(column)) {
        found.emplace(claimRowField(column, value));
    }
    // One null check serves both sources, so callers that get a field need not test isNull()
    // again.
    if (found && found->isNull())
        found.reset();
    return found;
}

QString text(const StoredRow& row, QStringView column)
{
    const std::optional<db::Field> found = row.present(column.toString());
    return found ? found->asText() : QString();
}

QString textOfAny(const StoredRow& row, std::initializer_list<QStringView> columns)
{
    // The first column the row has decides, even when it is null: the result is then empty and the
    // later columns are not tried.
    for (QStringView column : columns)
        if (row.hasField(column.toString()))
            return text(row, column);
    return {};
}

qint64 integer(const StoredRow& row, QStringView column)
{
    const std::optional<db::Field> found = row.present(column.toString());
    if (!found)
        return 0;
    // A whole number reads as it is; anything else as its text does.
    if (found->value().kind() == db::Value::Kind::Integer && !found->isDate())
        return found->value().integerValue();
    const QString text = found->asText().trimmed();
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (ok)
        return value;
    // Text such as "12.7" fails as a whole number, is read as a double and loses its fraction in
    // the cast, giving 12.
    const double rounded = text.toDouble(&ok);
    return ok ? static_cast<qint64>(rounded) : 0;
}

double floating(const StoredRow& row, QStringView column)
{
    bool ok = false;
    const double value = text(row, column).trimmed().toDouble(&ok);
    return ok ? value : 0;
}

rtl::TDateTime dateOrZero(const StoredRow& row, QStringView column)
{
    const std::optional<db::Field> found = row.present(column.toString());
    return found ? found->asDateTime() : 0;
}

QString eraDateOrEmpty(const StoredRow& row, QStringView column)
{
    const rtl::TDateTime date = dateOrZero(row, column);
    return date == 0 ? QString() : fGetWarekiDateText(date);
}

QString eraDateOrBlanks(const StoredRow& row, QStringView column)
{
    const rtl::TDateTime date = dateOrZero(row, column);
    // The blanks keep the text 16 characters wide when there is no date.
    return date == 0 ? QString(16, QLatin1Char(' ')) : fGetWarekiDateText(date);
}

QString dateTextOrEmpty(const StoredRow& row, QStringView column)
{
    return dateOrZero(row, column) == 0 ? QString() : text(row, column);
}

} // namespace claims::stored
