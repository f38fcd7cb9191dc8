/*
 * Translates months and flags between the framework's value types and database columns, where a
 * month is a yyyymm integer and a value of 0 or less stands for null in both directions.
 */
#include "modules/billing/accounttransfer/TransferRows.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

namespace accounttransfer {

void bindMonth(Statement& statement, const QString& name, const TZXDate& month)
{
    const int value = billing::yyyymm(month);
    value > 0 ? statement.integer(name, value) : statement.null(name);
}

void insertMonth(RowInsert& row, const QString& column, const TZXDate& month)
{
    const int value = billing::yyyymm(month);
    value > 0 ? row.integer(column, value) : row.null(column);
}

void setMonth(TZXDate& date, int yyyymm)
{
    date.Clear();
    if (yyyymm <= 0)
        return;
    date.SetAsYYYYMM(yyyymm);
    // SetIsNull follows SetAsYYYYMM so that a month such as 202405 ends up marked as set.
    date.SetIsNull(false);
}

void readFlag(const Row& row, const QString& column, TZXBoolean& flag)
{
    flag.SetValue(row.field(column).asText() == QLatin1String("2"));
}

} // namespace accounttransfer
