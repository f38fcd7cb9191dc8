/*
 * Moves values between query columns or parameters and the framework's value objects, and keeps
 * null apart from zero on the way. Callers assemble a StatementText, apply it to a query inside
 * guarded, then walk the rows with the read helpers. The helpers work on the query's current row
 * or current text, so the query must be open for reading and must already hold its text for
 * binding.
 */
#include "plans/schedules/ScheduleStatements.h"

#include "framework/business/MasterLookups.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace schedules {

// Only db::EngineError is turned into false; other exceptions pass through to the caller. Whatever
// the step changed before the error stays changed, so a step that must be all or nothing has to
// build its result aside.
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
    // The integer carries no leading zero, so a column value of 930 reaches SetTime as "930".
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
    // The commas are dropped before the test, so a value text made up of separators alone counts
    // as an empty range. With only one side filled, say from "0930" and no to time, the parameters
    // become 930 and 0.
    if (Range.GetValueText().remove(QLatin1Char(',')).isEmpty()) {
        Query.parameter(FromName).setNull();
        Query.parameter(ToName).setNull();
        return;
    }
    Query.parameter(FromName).setInteger(textNumber(Range.FrTime()->Time(), 0));
    Query.parameter(ToName).setInteger(textNumber(Range.ToTime()->Time(), 0));
}

void bindNumber(db::Query& Query, const QString& Name, const TZXNumber* Number)
{
    if (Number->IsNull())
        Query.parameter(Name).setNull();
    else
        Query.parameter(Name).setInteger(Number->Number());
}

void bindFloat(db::Query& Query, const QString& Name, const TZXFloat* Value)
{
    if (Value->IsNull())
        Query.parameter(Name).setNull();
    else
        Query.parameter(Name).setFloat(Value->Value());
}

void bindDate(db::Query& Query, const QString& Name, const TZXDate* Date)
{
    if (Date->IsNull())
        Query.parameter(Name).setNull();
    else
        Query.parameter(Name).setDateTime(Date->Date());
}

void readNumber(const db::Query& Query, const QString& Column, TZXNumber* Number)
{
    const db::Field field = Query.field(Column);
    if (field.isNull())
        Number->Clear();
    else
        Number->SetNumber(static_cast<qint32>(field.asInteger()));
}

void readFloat(const db::Query& Query, const QString& Column, TZXFloat* Value)
{
    const db::Field field = Query.field(Column);
    if (field.isNull())
        Value->Clear();
    else
        Value->SetValue(field.asFloat());
}

void readDate(const db::Query& Query, const QString& Column, TZXDate* Date)
{
    const db::Field field = Query.field(Column);
    if (field.isNull())
        Date->Clear();
    else
        Date->SetDate(field.asDateTime());
}

QString textOf(const db::Query& Query, const QString& Column)
{
    const db::Field field = Query.field(Column);
    return field.isNull() ? QString() : field.asText();
}

QString numberText(const db::Query& Query, const QString& Column)
{
    const db::Field field = Query.field(Column);
    return field.isNull() ? QString() : QString::number(field.asInteger());
}

int integerOf(const db::Query& Query, const QString& Column, int NullValue)
{
    const db::Field field = Query.field(Column);
    return field.isNull() ? NullValue : static_cast<int>(field.asInteger());
}

// Surrounding blanks are ignored, but the rest must be a whole number within int: " 12 " gives 12,
// while "", "12a" and a number too large give the fallback.
int textNumber(const QString& Text, int Fallback)
{
    bool ok = false;
    const int value = Text.trimmed().toInt(&ok);
    return ok ? value : Fallback;
}

void addOfficeAndResource(StatementText& Statement, const TZXNumber& Office, const TZXNumber& Sigen)
{
    if (!Office.IsNull()) {
        Statement.add(QStringLiteral(" and C.事業所ＣＤ = :事業所ＣＤ "));
        // The number is copied into the binding, which runs later in applyTo and must not depend
        // on the caller's object still being there or unchanged.
        const int office = Office.Number();
        Statement.bind([office](db::Query& q) { q.parameter(QStringLiteral("事業所ＣＤ")).setInteger(office); });
    }
    if (!Sigen.IsNull()) {
        Statement.add(QStringLiteral(" and C.社会資源ＣＤ = :社会資源ＣＤ "));
        const int sigen = Sigen.Number();
        Statement.bind([sigen](db::Query& q) { q.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(sigen); });
    }
}

// Leaves the parts untouched, so the same statement can be applied again. The bindings look
// parameters up by name, so each needs its line in the text.
void StatementText::applyTo(db::Query& Query) const
{
    Query.close();
    Query.clearSql();
    for (const QString& line : FLines)
        Query.addSql(line);
    for (const Binding& bind : FBindings)
        bind(Query);
}

} // namespace schedules
