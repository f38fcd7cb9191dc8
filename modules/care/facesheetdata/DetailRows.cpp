/*
 * Loads, saves and deletes event details that are kept in two tables: a link row under the event's
 * key and a master row under the resident's number. Loading reads the link row first, because its
 * columns complete the master row's key. Deleting follows the same order, and each step stops at
 * the first failure. The remaining functions supply row keys and set the event's period.
 */
#include "modules/care/facesheetdata/DetailRows.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/ZXEventRec.h"

namespace detailrows {

namespace {

// The master row named by the key. A link date that is null names the row whose column
// is null: an open-ended period must be found and removed like any other.
void openMasterRow(TZXLockingSQL& ASql, TRunMode AMode, const QString& ATable, const KeyColumns& AKey)
{
    ASql.IniOn(TZXSystemConnection{}.Resolved(), AMode);
    ASql.AddTable(ATable);
    for (const auto& column : AKey) {
        // Only dates get the null test, because in SQL an equality with null matches no row. Other
        // columns are compared by value.
        const auto* date = zx::zx_cast<TZXDate>(column.field);
        if (date != nullptr && date->IsNull())
            ASql.AddWhereString(column.name + QStringLiteral(" is null"));
        else
            ASql.AddWhereEqual(column.name, column.field);
    }
}

} // namespace

// The columns refer to the record's own key fields, so the record must outlive them.
KeyColumns eventKey(const TZXEventRec& ARecord)
{
    const TZXOpenKey& key = *ARecord.ZXOpenKey();
    return {{QStringLiteral("運用ID"), key.ZXUnyoGroupID()},
            {QStringLiteral("イベント日"), key.ZXEventDate()},
            {QStringLiteral("イベントID"), key.ZXEventID()}};
}

KeyColumns residentKey(const TZXEventRec& ARecord)
{
    return {{QStringLiteral("ＩＤ番号"), ARecord.ZXOpenKey()->ZXRiyosyaID()}};
}

bool loadLinked(const TZXEventRec& ARecord, const Link& ALink)
{
    bool found = false;
    if (!movements::selectRow(ALink.rkTable, eventKey(ARecord), ALink.linkColumns, &found))
        return false;
    // An event without a link row is a valid empty result, not a failure; the detail columns stay
    // untouched.
    if (!found)
        return true;
    TZXLockingSQL sql;
    openMasterRow(sql, rmSelect, ALink.masterTable, residentKey(ARecord) + ALink.masterKeyOfLink);
    sql.Run();
    if (sql.Error())
        return false;
    // A missing master row also counts as success. Only an SQL error returns false.
    if (!sql.GetEOF())
        movements::readColumns(sql, ALink.detailColumns);
    sql.Fin();
    return true;
}

bool saveLinked(const TZXEventRec& ARecord, const Link& ALink, const Columns& ARkColumns,
                const Columns& AMasterColumns)
{
    // Inserts only, so rows already stored are not replaced. If the link row fails, the master row
    // is not attempted.
    return movements::insertRow(ALink.rkTable, eventKey(ARecord) + ARkColumns) &&
           movements::insertRow(ALink.masterTable, residentKey(ARecord) + AMasterColumns);
}

bool deleteLinked(const TZXEventRec& ARecord, const Link& ALink, bool ALinked)
{
    if (!movements::deleteRows(ALink.rkTable, eventKey(ARecord)))
        return false;
    // Without a link the master key has no usable link values, so only the event's row is removed.
    if (!ALinked)
        return true;
    TZXLockingSQL sql;
    openMasterRow(sql, rmDelete, ALink.masterTable, residentKey(ARecord) + ALink.masterKeyOfLink);
    sql.Run();
    return !sql.Error();
}

TZXGuardedRows eventRows(const TZXEventRec& ARecord, const QString& ATable)
{
    // The key is given as functions that read the record when called, so later changes to it are
    // seen. The record must outlive the result.
    TZXGuardedRows rows{ATable, {}};
    const TZXEventRec* record = &ARecord;
    rows.Key = {{QStringLiteral("運用ID"), [record] { return record->ZXOpenKey()->ZXUnyoGroupID(); }},
                {QStringLiteral("イベント日"), [record] { return record->ZXOpenKey()->ZXEventDate(); }},
                {QStringLiteral("イベントID"), [record] { return record->ZXOpenKey()->ZXEventID(); }}};
    return rows;
}

TZXGuardedRows residentRows(const TZXEventRec& ARecord, const QString& AMasterTable)
{
    const TZXEventRec* record = &ARecord;
    return {AMasterTable, {{QStringLiteral("ＩＤ番号"), [record] { return record->ZXOpenKey()->ZXRiyosyaID(); }}}};
}

void setEventPeriod(TZXEventRec& ARecord, const TZXDateRange& APeriod)
{
    ARecord.ZXOpenKey()->ZXDateRange()->Assign(&APeriod);
}

} // namespace detailrows
