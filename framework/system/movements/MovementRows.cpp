#include "framework/system/movements/MovementRows.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

namespace movements {

namespace {

const QString kYes = QStringLiteral("2");
const QString kNo = QStringLiteral("1");

TZXSystemConnection connection()
{
    return TZXSystemConnection{}.Resolved();
}

void addKey(TZXLockingSQL& ASql, const KeyColumns& AKey)
{
    for (const Column& column : AKey)
        ASql.AddWhereEqual(column.name, column.field);
}

void writeColumns(TZXLockingSQL& ASql, const Columns& AColumns)
{
    for (const Column& column : AColumns) {
        if (column.yesNo)
            ASql.SaveBoolean(column.name, static_cast<const TZXBoolean*>(column.field), kNo, kYes);
        else
            ASql.SaveClass(column.name, column.field);
    }
}

} // namespace

Columns operator+(Columns ALeft, const Columns& ARight)
{
    ALeft.insert(ALeft.end(), ARight.begin(), ARight.end());
    return ALeft;
}

void openRows(TZXLockingSQL& ASql, const QString& ATable, const KeyColumns& AKey, const QString& AOrderBy)
{
    ASql.IniOn(connection(), rmSelect);
    ASql.AddTable(ATable);
    addKey(ASql, AKey);
    if (!AOrderBy.isEmpty())
        ASql.AddOrderBy(AOrderBy);
    ASql.Run();
}

void readColumns(TZXLockingSQL& ASql, const Columns& AColumns)
{
    for (const Column& column : AColumns) {
        if (column.yesNo)
            ASql.LoadBoolean(column.name, static_cast<TZXBoolean*>(column.field), kYes);
        else
            ASql.LoadClass(column.name, column.field);
    }
}

bool selectRow(const QString& ATable, const KeyColumns& AKey, const Columns& AColumns, bool* AFound)
{
    TZXLockingSQL sql;
    openRows(sql, ATable, AKey);
    if (sql.Error())
        return false;
    const bool found = !sql.GetEOF();
    if (found)
        readColumns(sql, AColumns);
    sql.Fin();
    if (AFound != nullptr)
        *AFound = found;
    return true;
}

bool insertRow(const QString& ATable, const Columns& AColumns)
{
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmInsert);
    sql.AddTable(ATable);
    writeColumns(sql, AColumns);
    sql.Run();
    return !sql.Error();
}

bool updateRows(const QString& ATable, const Columns& ASets, const KeyColumns& AKey)
{
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmUpdate);
    sql.AddTable(ATable);
    writeColumns(sql, ASets);
    addKey(sql, AKey);
    sql.Run();
    return !sql.Error();
}

bool deleteRows(const QString& ATable, const KeyColumns& AKey)
{
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmDelete);
    sql.AddTable(ATable);
    addKey(sql, AKey);
    sql.Run();
    return !sql.Error();
}

} // namespace movements
