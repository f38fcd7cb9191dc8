#include "modules/claims/engine/StoredColumns.h"

#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/ClaimRows.h"
#include "platform/db/Query.h"

namespace claims::stored {

bool StoredRow::hasField(const QString& column) const
{
    return m_query != nullptr ? m_query->hasField(column) : m_row->find(column) != nullptr;
}

db::Field StoredRow::field(const QString& column) const
{
    if (m_query != nullptr)
        return m_query->field(column);
    const db::Value* value = m_row->find(column);
    if (value == nullptr)
        return db::Field(column, db::Value(), false);
    return db::Field(column, *value, value->kind() == db::Value::Kind::DateTime);
}

namespace {

bool present(const StoredRow& row, const QString& column)
{
    return row.hasField(column) && !row.field(column).isNull();
}

} // namespace

QString text(const StoredRow& row, QStringView column)
{
    const QString name = column.toString();
    return present(row, name) ? row.field(name).asText() : QString();
}

QString textOfAny(const StoredRow& row, std::initializer_list<QStringView> columns)
{
    for (QStringView column : columns)
        if (row.hasField(column.toString()))
            return text(row, column);
    return {};
}

qint64 integer(const StoredRow& row, QStringView column)
{
    bool ok = false;
    const qint64 value = text(row, column).trimmed().toLongLong(&ok);
    if (ok)
        return value;
    const double rounded = text(row, column).trimmed().toDouble(&ok);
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
    const QString name = column.toString();
    return present(row, name) ? row.field(name).asDateTime() : 0;
}

QString eraDateOrEmpty(const StoredRow& row, QStringView column)
{
    const rtl::TDateTime date = dateOrZero(row, column);
    return date == 0 ? QString() : fGetWarekiDateText(date);
}

QString eraDateOrBlanks(const StoredRow& row, QStringView column)
{
    const rtl::TDateTime date = dateOrZero(row, column);
    return date == 0 ? QString(16, QLatin1Char(' ')) : fGetWarekiDateText(date);
}

QString dateTextOrEmpty(const StoredRow& row, QStringView column)
{
    return dateOrZero(row, column) == 0 ? QString() : text(row, column);
}

} // namespace claims::stored
