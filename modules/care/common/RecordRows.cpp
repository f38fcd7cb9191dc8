/*
 * Builds and runs the statements that record tables have in common: rows under a record's key,
 * their states, stamps and transfers, and whole units of an operation group or project. Most
 * functions prepare a builder on the query gFuncParam->clQuery1, so a result still being read
 * there must be finished before the next call. Those that go through several rows or tables stop
 * at the first error and do not undo the earlier statements; a caller that needs all or nothing
 * provides the transaction.
 */
#include "modules/care/common/RecordRows.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXUpdateInfo.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include "platform/db/Query.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace carerows {

void addKeyWhere(TZXSQL& ASql, const TZXOpenKey& AKey, const TZXDate* ADate, const TZXNumber* AID,
                 const QString& AAlias)
{
    ASql.AddWhere(AAlias + QStringLiteral("運用ID = :KeyUnyoID"), QStringLiteral("KeyUnyoID"), AKey.ZXUnyoGroupID());
    ASql.AddWhere(AAlias + QStringLiteral("運用事業ID = :KeyUnyoProjectID"), QStringLiteral("KeyUnyoProjectID"),
                  AKey.ZXUnyoProjectID());
    ASql.AddWhere(AAlias + QStringLiteral("ユーザーID = :KeyUserID"), QStringLiteral("KeyUserID"), AKey.ZXUserID());
    ASql.AddWhere(AAlias + QStringLiteral("記録日 = :KeyKirokuDate"), QStringLiteral("KeyKirokuDate"), ADate);
    ASql.AddWhere(AAlias + QStringLiteral("記録ID = :KeyKirokuID"), QStringLiteral("KeyKirokuID"), AID);
}

// Writes the same five columns that addKeyWhere compares. The two must stay in step, or saved rows
// would not be found again.
void saveKey(TZXSQL& ASql, const TZXOpenKey& AKey, const TZXDate* ADate, const TZXNumber* AID)
{
    ASql.SaveClass(QStringLiteral("運用ID"), AKey.ZXUnyoGroupID());
    ASql.SaveClass(QStringLiteral("運用事業ID"), AKey.ZXUnyoProjectID());
    ASql.SaveClass(QStringLiteral("ユーザーID"), AKey.ZXUserID());
    ASql.SaveClass(QStringLiteral("記録日"), ADate);
    ASql.SaveClass(QStringLiteral("記録ID"), AID);
}

// Appends to AStates without emptying it, so a caller that reloads clears the list first. The list
// must create TZXState entries.
bool loadStates(TZXSQL& ASql, const QString& ATable, const TZXOpenKey& AKey, const TZXDate* ADate,
                const TZXNumber* AID, TZXList& AStates)
{
    ASql.Ini(gFuncParam->clQuery1, rmSelect);
    ASql.AddTable(ATable);
    addKeyWhere(ASql, AKey, ADate, AID);
    ASql.AddOrderBy(QStringLiteral("状態ID"));
    ASql.Run();
    if (ASql.Error())
        return false;
    for (; !ASql.GetEOF(); ASql.Next())
        ASql.LoadClass(QStringLiteral("状態ID"), zx::zx_cast<TZXState>(AStates.ZXAdd())->StateID());
    ASql.Fin();
    return true;
}

// Only inserts, one statement per state; when a record is saved again, its old state rows have to
// be deleted beforehand. An empty list succeeds without a statement.
bool insertStates(TZXSQL& ASql, const QString& ATable, const TZXOpenKey& AKey, const TZXDate* ADate,
                  const TZXNumber* AID, const TZXList& AStates)
{
    for (int index = 0; index < AStates.Count(); ++index) {
        ASql.Ini(gFuncParam->clQuery1, rmInsert);
        ASql.AddTable(ATable);
        saveKey(ASql, AKey, ADate, AID);
        ASql.SaveClass(QStringLiteral("状態ID"), zx::zx_cast<TZXState>(AStates.Items(index))->StateID());
        ASql.Run();
        if (ASql.Error())
            return false;
    }
    return true;
}

// Runs on the shared builder ZXS(), and deletes in the order the tables are given, which matters
// where one table's rows depend on another's.
bool deleteKeyRows(std::initializer_list<QString> ATables, const TZXOpenKey& AKey, const TZXDate* ADate,
                   const TZXNumber* AID)
{
    TZXSQL& sql = ZXS();
    for (const QString& table : ATables) {
        sql.Ini(gFuncParam->clQuery1, rmDelete);
        sql.AddTable(table);
        addKeyWhere(sql, AKey, ADate, AID);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// An empty result means the query failed, which is different from false, no such row. Callers test
// has_value() first and then the value: the optional itself is true even when it holds false.
std::optional<bool> holdsKeyRow(TZXSQL& ASql, const QString& ATable, const TZXOpenKey& AKey, const TZXDate* ADate,
                                const TZXNumber* AID)
{
    ASql.Ini(gFuncParam->clQuery1, rmSelect);
    ASql.AddTable(ATable);
    ASql.AddField(QStringLiteral("count(*) as 件数"));
    addKeyWhere(ASql, AKey, ADate, AID);
    ASql.Run();
    if (ASql.Error())
        return std::nullopt;
    const bool held = !ASql.GetEOF() && ASql.LoadInteger(QStringLiteral("件数")) > 0;
    ASql.Fin();
    return held;
}

// A new record gets all four stamps, even if creation values are already present. A stored one
// keeps its creation time and creator, each filled in only when empty, while the update stamps
// change on every save.
void stampSaved(TZXUpdateInfoEx& AInfo, bool ANew, const TZXOpenKey& AKey, rtl::TDateTime ANow)
{
    if (ANew || AInfo.SakuseiDateTime()->IsNull())
        AInfo.SakuseiDateTime()->SetDate2(ANow);
    if (ANew || AInfo.SakuseisyaID()->IsNull())
        AInfo.SakuseisyaID()->Assign(AKey.ZXUserID());
    AInfo.KosinDateTime()->SetDate2(ANow);
    AInfo.KosinsyaID()->Assign(AKey.ZXUserID());
}

void saveStamps(TZXSQL& ASql, const TZXUpdateInfoEx& AInfo)
{
    ASql.SaveClass(QStringLiteral("作成日時"), AInfo.SakuseiDateTime());
    ASql.SaveClass(QStringLiteral("作成者ID"), AInfo.SakuseisyaID());
    ASql.SaveClass(QStringLiteral("更新日時"), AInfo.KosinDateTime());
    ASql.SaveClass(QStringLiteral("更新者ID"), AInfo.KosinsyaID());
}

bool saveTransfers(TZXFrTransInfo& AInfo, rtl::TDateTime ANow)
{
    // Every target gets the same time before the save; readTransferRow reads it back from 転送元更新日時.
    for (int index = 0; index < AInfo.ToTransList()->Count(); ++index)
        AInfo.ToTrans(index)->FrUpdateDate()->SetDate2(ANow);
    return AInfo.SaveToDB();
}

// Only the operation group and the date are handed to the numbering, although the row key also
// contains the project and the user.
int newRecordID(const QString& ATable, const TZXOpenKey& AKey, const TZXDate& ADate)
{
    TZXSystemCtrl numbering;
    return numbering.fGetUnyoSaibanNo(1, ZXNumberOf(AKey.ZXUnyoGroupID()), ADate.Date(),
                                      {ATable, QStringLiteral("運用ID"), QStringLiteral("記録日"), QStringLiteral("記録ID")});
}

// Handles one row of the result. Called for several rows with the same AInfo, it sets the source
// again each time and appends one target per row.
void readTransferRow(TZXSQL& ARow, TZXFrTransInfo& AInfo, const TZXOpenKey& ARecordKey)
{
    TZXFrTrans& source = *AInfo.FrTrans();
    AInfo.OpenKeyAssign(&ARecordKey);
    // The source's key is the record's own, while the target's key below comes entirely from the
    // row, since a transfer can lead to another group, project or resident.
    source.OpenKeyAssign(&ARecordKey);
    ARow.LoadClass(QStringLiteral("転送元記録区分"), source.KirokuKbn());
    ARow.LoadClass(QStringLiteral("転送元記録日"), source.KirokuDate());
    ARow.LoadClass(QStringLiteral("転送元記録ID"), source.KirokuID());
    auto* target = zx::zx_cast<TZXToTrans>(AInfo.ToTransList()->ZXAdd());
    TZXOpenKey& key = *target->ZXOpenKey();
    ARow.LoadClass(QStringLiteral("転送先キー"), target->TransKey());
    ARow.LoadClass(QStringLiteral("転送先運用ID"), key.ZXUnyoGroupID());
    ARow.LoadClass(QStringLiteral("転送先運用事業ID"), key.ZXUnyoProjectID());
    ARow.LoadClass(QStringLiteral("転送先運用業務ID"), key.ZXUnyoGyomuID());
    ARow.LoadClass(QStringLiteral("転送先主体ID"), key.ZXSubjectID());
    ARow.LoadClass(QStringLiteral("転送先利用者ID"), key.ZXRiyosyaID());
    ARow.LoadClass(QStringLiteral("転送先イベント日"), key.ZXEventDate());
    ARow.LoadClass(QStringLiteral("転送先イベントID"), key.ZXEventID());
    ARow.LoadClass(QStringLiteral("転送先居室グループID"), target->RoomGroupID());
    ARow.LoadClass(QStringLiteral("転送先業務区分ID"), target->GyomuKbnID());
    ARow.LoadClass(QStringLiteral("転送先SEQ"), target->SEQ());
    ARow.LoadClass(QStringLiteral("転送元更新日時"), target->FrUpdateDate());
}

// Returns the first entry in list order that is both marked for counting and chosen, or null. If
// entries 2 and 5 are both chosen and counted, the one listed first is returned. The pointer
// refers into AItem and is valid only as long as its list.
const TZXHanyoKomokuListNaiyo* countedEntry(const TZXHanyoKomoku& AItem, const TZXKirokuKomokuValue& AValue)
{
    const bool multiple = !AItem.ComponentID()->IsNull() && AItem.ComponentID()->Number() == 13;
    const QStringList& chosen = AValue.ValueStrings()->Strings();
    const QString& value = AValue.ValueText()->Text();
    for (int index = 0; index < AItem.HanyoKomokuListNaiyoList()->Count(); ++index) {
        const TZXHanyoKomokuListNaiyo* entry = AItem.ListNaiyo(index);
        if (!entry->SyukeiTaisyo()->Value())
            continue;
        const QString id = entry->HanyoKomokuListID()->GetNumberText();
        // IDs are compared as text, in the form GetNumberText gives: against the list of chosen
        // values for component 13, otherwise against the single value.
        if (multiple ? chosen.contains(id) : value == id)
            return entry;
    }
    return nullptr;
}

QString tallyText(double ASum)
{
    // Rounds to hundredths first and then to tenths, so 0.449 becomes 0.45 and then "0.5";
    // rounding once would give "0.4". One decimal is always shown, as in "3.0".
    const double hundredths = std::round(ASum * 100.0) / 100.0;
    return QString::number(std::round(hundredths * 10.0) / 10.0, 'f', 1);
}

// AProject counts only together with AGroup. With AGroup null and AColumn empty, no condition is
// added and the delete covers all rows of each table.
bool deleteUnitRows(std::initializer_list<QString> ATables, const TObject* AGroup, const TObject* AProject,
                    const QString& AColumn, const TObject* AValue)
{
    TZXSQL& sql = ZXS();
    for (const QString& table : ATables) {
        sql.Ini(gFuncParam->clQuery1, rmDelete);
        sql.AddTable(table);
        if (AGroup != nullptr) {
            sql.AddWhereEqual(QStringLiteral("運用ID"), AGroup);
            if (AProject != nullptr)
                sql.AddWhereEqual(QStringLiteral("運用事業ID"), AProject);
        }
        if (!AColumn.isEmpty())
            sql.AddWhereEqual(AColumn, AValue);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// The first table becomes the guard's main rows and the others its further rows, so ATables must
// not be empty. The key functions hold the bare pointers, so AGroup and AProject must live as long
// as the guard.
std::unique_ptr<TZXRecordGuard> unitGuard(std::initializer_list<QString> ATables, const TObject* AGroup,
                                          const TObject* AProject)
{
    std::vector<TZXGuardedRows> rows;
    for (const QString& table : ATables) {
        TZXGuardedRows unit{table, {}};
        if (AGroup != nullptr) {
            unit.Key.push_back({QStringLiteral("運用ID"), [AGroup] { return AGroup; }});
            if (AProject != nullptr)
                unit.Key.push_back({QStringLiteral("運用事業ID"), [AProject] { return AProject; }});
        }
        rows.push_back(std::move(unit));
    }
    TZXGuardedRows main = std::move(rows.front());
    rows.erase(rows.begin());
    return TZXRecordGuard::Compared(std::move(main), std::move(rows));
}

// The query must give its table the alias a. Without a group nothing is restricted, and AProject
// is then ignored.
void addUnitWhere(TZXSQL& ASql, const TObject* AGroup, const TObject* AProject)
{
    if (AGroup == nullptr)
        return;
    ASql.AddWhere(QStringLiteral("a.運用ID = :UnyoID"), QStringLiteral("UnyoID"), AGroup);
    if (AProject != nullptr)
        ASql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), AProject);
}

bool stampUnit(int AGroupID, int AProjectID, textgrid::ProjectStampMember AMember)
{
    // The stamp uses the server's time; when that cannot be read, nothing is stamped.
    const std::optional<rtl::TDateTime> time = textgrid::serverTime();
    if (!time)
        return false;
    return textgrid::stampUnyoProject(AGroupID, AProjectID, AMember, *time);
}

// The caller prepares the select in ASql. True with an empty AVersion means there is no row; on
// false AVersion keeps its earlier value. With ALock the row stays locked until the transaction
// ends, so the call belongs inside one.
bool readStoredVersion(TZXLockingSQL& ASql, bool ALock, std::optional<QString>& AVersion,
                       const std::function<QString(TZXSQL&)>& AVersionOf)
{
    if (ALock)
        ASql.SetLockClause(QStringLiteral("for update"));
    ASql.Run();
    if (ASql.Error())
        return false;
    AVersion.reset();
    if (!ASql.GetEOF())
        AVersion = AVersionOf(ASql);
    ASql.Fin();
    return true;
}

// Returns the highest number plus one, so 7 gives 8, and 0 when the query failed; callers check
// for 0 before using it. AWhere receives the shared builder in mid-statement and may only add
// conditions, not run another query on it.
int nextInTable(const QString& ATable, const QString& AColumn, const std::function<void(TZXSQL&)>& AWhere)
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(ATable);
    // Both places take the column name: SEQ gives "MAX(SEQ) as MAXSEQ", the name read back below.
    sql.AddField(QStringLiteral("MAX(%1) as MAX%1").arg(AColumn));
    AWhere(sql);
    sql.Run();
    if (sql.Error())
        return 0;
    const int highest = sql.GetEOF() ? 0 : sql.LoadInteger(QStringLiteral("MAX") + AColumn);
    sql.Fin();
    return highest + 1;
}

} // namespace carerows
