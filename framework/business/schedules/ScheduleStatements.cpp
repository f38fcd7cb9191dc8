/*
 * Small helpers shared by the schedules' database code. One runs a step and turns an engine error
 * into a shown message and false, some move times between integer columns and time objects, and
 * StatementText replays its collected lines and bindings on a query.
 */
#include "framework/business/schedules/ScheduleStatements.h"

#include "framework/business/MasterLookups.h"
#include "framework/core/ZXComposites.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace schedules {

bool guarded(const QString& Code, const QString& Table, const std::function<void()>& Step)
{
    try {
        Step();
        return true;
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(Code, QString(), error, Table);
        return false;
    }
}

void readTime(const db::Query& Query, const QString& Column, TZXTime& Time)
{
    const db::Field field = Query.field(Column);
    // A null column leaves the time as it was, so a caller reusing an object must clear it first.
    if (!field.isNull())
        Time.SetTime(QString::number(field.asInteger()));
}

void readRange(const db::Query& Query, const QString& FromColumn, const QString& ToColumn, TZXTimeRange& Range)
{
    readTime(Query, FromColumn, *Range.FrTime());
    readTime(Query, ToColumn, *Range.ToTime());
}

void bindRange(db::Query& Query, const QString& FromName, const QString& ToName, const TZXTimeRange& Range)
{
    // Commas are no content: a range of commas alone is stored as two nulls, not as 0 to 0.
    if (Range.GetValueText().remove(QLatin1Char(',')).isEmpty()) {
        Query.parameter(FromName).setNull();
        Query.parameter(ToName).setNull();
        return;
    }
    Query.parameter(FromName).setInteger(textNumber(Range.FrTime()->Time(), 0));
    Query.parameter(ToName).setInteger(textNumber(Range.ToTime()->Time(), 0));
}

int textNumber(const QString& Text, int Fallback)
{
    bool ok = false;
    const int value = Text.trimmed().toInt(&ok);
    return ok ? value : Fallback;
}

void StatementText::applyTo(db::Query& Query) const
{
    // The text must be complete before the bindings run, since they set parameters of that
    // statement.
    Query.close();
    Query.clearSql();
    for (const QString& line : FLines)
        Query.addSql(line);
    for (const Binding& bind : FBindings)
        bind(Query);
}

} // namespace schedules
