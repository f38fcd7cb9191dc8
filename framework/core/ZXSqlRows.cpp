/*
 * Reads fields by name from the current row of a query or a table, hiding which of the two it is.
 * DataSetRowReader looks the field up anew on each call, so it follows the dataset as it moves; it
 * keeps only a reference, and the dataset must outlive it.
 */
#include "framework/core/ZXSqlRows.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

namespace zx {

db::Field DataSetField(const db::Dataset& ADataSet, const QString& AFieldName)
{
    // Column names may arrive quoted as in SQL text; the lookup uses the bare name.
    const QString name = QString(AFieldName).remove(QLatin1Char('"'));
    if (const auto* query = dynamic_cast<const db::Query*>(&ADataSet))
        return query->field(name);
    if (const auto* table = dynamic_cast<const db::Table*>(&ADataSet))
        return table->field(name);
    throw db::DatabaseError(QStringLiteral("This dataset has no fields."));
}

bool DataSetRowReader::isNull(const QString& column) const
{
    return DataSetField(m_dataSet, column).isNull();
}

QString DataSetRowReader::text(const QString& column) const
{
    return DataSetField(m_dataSet, column).asText();
}

int DataSetRowReader::integer(const QString& column) const
{
    return static_cast<int>(DataSetField(m_dataSet, column).asInteger());
}

TDateTime DataSetRowReader::dateTime(const QString& column) const
{
    return DataSetField(m_dataSet, column).asDateTime();
}

} // namespace zx
