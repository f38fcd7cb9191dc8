#include "modules/claims/engine/StoredColumns.h"

#include "framework/core/ZXRoutine.h"
#include "platform/db/Query.h"

namespace claims::stored {

namespace {

bool present(const db::Query& query, const QString& column)
{
    return query.hasField(column) && !query.field(column).isNull();
}

} // namespace

QString text(const db::Query& query, QStringView column)
{
    const QString name = column.toString();
    return present(query, name) ? query.field(name).asText() : QString();
}

QString textOfAny(const db::Query& query, std::initializer_list<QStringView> columns)
{
    for (QStringView column : columns)
        if (query.hasField(column.toString()))
            return text(query, column);
    return {};
}

qint64 integer(const db::Query& query, QStringView column)
{
    bool ok = false;
    const qint64 value = text(query, column).trimmed().toLongLong(&ok);
    if (ok)
        return value;
    const double rounded = text(query, column).trimmed().toDouble(&ok);
    return ok ? static_cast<qint64>(rounded) : 0;
}

double floating(const db::Query& query, QStringView column)
{
    bool ok = false;
    const double value = text(query, column).trimmed().toDouble(&ok);
    return ok ? value : 0;
}

rtl::TDateTime dateOrZero(const db::Query& query, QStringView column)
{
    const QString name = column.toString();
    return present(query, name) ? query.field(name).asDateTime() : 0;
}

QString eraDateOrEmpty(const db::Query& query, QStringView column)
{
    const rtl::TDateTime date = dateOrZero(query, column);
    return date == 0 ? QString() : fGetWarekiDateText(date);
}

QString eraDateOrBlanks(const db::Query& query, QStringView column)
{
    const rtl::TDateTime date = dateOrZero(query, column);
    return date == 0 ? QString(16, QLatin1Char(' ')) : fGetWarekiDateText(date);
}

QString dateTextOrEmpty(const db::Query& query, QStringView column)
{
    return dateOrZero(query, column) == 0 ? QString() : text(query, column);
}

} // namespace claims::stored
