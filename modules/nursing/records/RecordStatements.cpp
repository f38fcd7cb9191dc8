/*
 * Supplies the parts from which the nursing record objects put their SQL together. A caller starts
 * a statement on the resolved connection, binds its values and then adds the conditions that name
 * them. BoundValues creates a field object for each value, hands the statement a plain pointer to
 * it and keeps the object itself.
 */
#include "modules/nursing/records/RecordStatements.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

namespace nursingrecords {

TZXSystemConnection connection()
{
    return TZXSystemConnection{}.Resolved();
}

// The mode is cast without a check, so it has to be one of the TRunMode values, such as rmSelect.
void start(TZXLockingSQL& ASql, int ARunMode)
{
    ASql.IniOn(connection(), static_cast<TRunMode>(ARunMode));
}

// Prefix "Kikan" with 5 and 8 gives "(:Kikan1, :Kikan2)". The prefix must not produce a name
// already used in the statement. For an empty list "in (null)" is valid SQL that matches no row,
// where "in ()" would be a syntax error.
QString BoundValues::numbers(TZXLockingSQL& ASql, const QString& APrefix, const QList<int>& AValues)
{
    if (AValues.isEmpty())
        return QStringLiteral("(null)");
    QStringList names;
    for (int index = 0; index < AValues.size(); ++index) {
        auto value = std::make_unique<TZXNumber>();
        value->SetNumber(AValues[index]);
        const QString name = APrefix + QString::number(index + 1);
        ASql.AddWhereParam(name, value.get());
        names << QLatin1Char(':') + name;
        // Moving the owner into the vector, or the vector growing later, does not move the object,
        // so the pointer given to the statement stays valid.
        FValues.push_back(std::move(value));
    }
    return QLatin1Char('(') + names.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void BoundValues::text(TZXLockingSQL& ASql, const QString& AName, const QString& AValue)
{
    auto value = std::make_unique<TZXText>();
    value->SetText(AValue);
    ASql.AddWhereParam(AName, value.get());
    FValues.push_back(std::move(value));
}

void BoundValues::date(TZXLockingSQL& ASql, const QString& AName, TDateTime AValue)
{
    auto value = std::make_unique<TZXDate>();
    value->SetDate(AValue);
    ASql.AddWhereParam(AName, value.get());
    FValues.push_back(std::move(value));
}

void BoundValues::number(TZXLockingSQL& ASql, const QString& AName, int AValue)
{
    auto value = std::make_unique<TZXNumber>();
    value->SetNumber(AValue);
    ASql.AddWhereParam(AName, value.get());
    FValues.push_back(std::move(value));
}

// Alias "A" gives "A.イベントID = :KeyEventID"; without an alias the column names stand bare. The
// alias changes the columns but not the parameter names.
void addEventKey(TZXLockingSQL& ASql, const TZXOpenKey& AKey, const QString& AAlias)
{
    const QString prefix = AAlias.isEmpty() ? QString() : AAlias + QLatin1Char('.');
    ASql.AddWhere(prefix + QStringLiteral("運用グループID = :KeyUnyoGroupID"), QStringLiteral("KeyUnyoGroupID"),
                  AKey.ZXUnyoGroupID());
    ASql.AddWhere(prefix + QStringLiteral("イベント日 = :KeyEventDate"), QStringLiteral("KeyEventDate"), AKey.ZXEventDate());
    ASql.AddWhere(prefix + QStringLiteral("イベントID = :KeyEventID"), QStringLiteral("KeyEventID"), AKey.ZXEventID());
}

// Compares column with column and so binds nothing. The columns are the same three that
// addEventKey tests, which together identify an event.
void joinEventKey(TZXLockingSQL& ASql, const QString& AEvent, const QString& ARows)
{
    for (const QString& column : {QStringLiteral("運用グループID"), QStringLiteral("イベント日"), QStringLiteral("イベントID")})
        ASql.AddWhereString(AEvent + QLatin1Char('.') + column + QStringLiteral(" = ") + ARows + QLatin1Char('.') + column);
}

// Looked up anew at each call; callers have to expect null.
const TMasterInfo* hostMaster()
{
    return gFuncParam != nullptr && gFuncParam->clMasterLoader != nullptr ? gFuncParam->clMasterLoader->MasterInfo
                                                                           : nullptr;
}

// " 12" gives 12, while "" and "x" are dropped. The result can thus be shorter than the input or
// empty, which BoundValues::numbers turns into a condition without matches.
QList<int> numbersOf(const QStringList& ATexts)
{
    QList<int> numbers;
    for (const QString& text : ATexts) {
        bool ok = false;
        const int number = text.trimmed().toInt(&ok);
        if (ok)
            numbers << number;
    }
    return numbers;
}

} // namespace nursingrecords
