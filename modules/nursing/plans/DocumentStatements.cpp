/*
 * Builds the SQL that finds, inserts and guards documents stored under a recipient (ＩＤ番号) and a
 * history number (履歴ＮＯ). The condition helpers write their columns with the alias A, so the
 * statement they are given must have added the document table under that alias. Loading takes two
 * steps that meet in the document's key: a lookup puts the latest history number into the key,
 * then the document's own LoadFromDB runs. In the lookups a false result means that the statement
 * failed; finding no row still counts as success.
 */
#include "modules/nursing/plans/DocumentStatements.h"

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/TextConversion.h"
#include "framework/core/ZXFieldBinding.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"

#include "platform/db/Binding.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/WriteBehind.h"
#include "platform/zxcommon/ZXcommon.h"

#include "platform/rtl/DateTime.h"

namespace nursingplans {

TZXSystemConnection connection()
{
    return TZXSystemConnection{}.Resolved();
}

bool insertDocumentRow(const QString& ATable, const movements::Columns& AColumns)
{
    // Rows are held only when the resolved connection has a query, that query has a database and
    // the database has a WriteBehind. If any of these is missing, the row goes straight through
    // movements::insertRow.
    const TZXSystemConnection resolved = connection();
    db::Database* database = resolved.Query != nullptr ? resolved.Query->database() : nullptr;
    db::WriteBehind* held = database != nullptr ? db::WriteBehind::of(*database) : nullptr;
    if (held == nullptr)
        return movements::insertRow(ATable, AColumns);
    QStringList names;
    // Sized up front so that values[i] belongs to names[i]; the bindings below write into these
    // elements in place.
    std::vector<db::Value> values(AColumns.size());
    for (std::size_t index = 0; index < AColumns.size(); ++index) {
        const movements::Column& column = AColumns[index];
        names << column.name;
        // The texts movements::insertRow stores for a flag: "2" true, "1" false.
        if (column.yesNo)
            db::Binding(values[index])
                .setText(static_cast<const TZXBoolean*>(column.field)->Value() ? QStringLiteral("2") : QStringLiteral("1"));
        else
            zx::bindFieldValue(column.field, db::Binding(values[index]));
    }
    try {
        // True from here means the row was accepted, not that it is already in the table. A
        // refusal by the engine can therefore surface on a later call, for a row that an earlier
        // call handed over.
        held->hold(ATable, names, std::move(values));
    } catch (const db::DatabaseError& error) {
        // Holding one row too many wrote the others first, and the engine refused one.
        showDatabaseError(error);
        return false;
    }
    return true;
}

void showDatabaseError(const db::DatabaseError& AError)
{
    // Only an EngineError carries the SQL text, which is appended to its trimmed messages. Other
    // database errors are shown with their plain message.
    const auto* engine = dynamic_cast<const db::EngineError*>(&AError);
    const QString text = engine != nullptr ? zx::AppendSQLText(zx::trimBlanks(zx::EngineMessages(*engine)), engine->sql())
                                           : AError.message();
    zxcommon::fMsgBox(QStringLiteral("M1012"), ZXR().MsgTitle, zx::DatabaseErrorText(text), QString(), QString());
}

QString trimmedName(const TZXSQL& ASql, const QString& ASurname, const QString& AGivenName)
{
    // The space is added unconditionally, so two blank parts give a single space and not an empty
    // string.
    return ASql.LoadString(ASurname).trimmed() + QStringLiteral(" ") + ASql.LoadString(AGivenName).trimmed();
}

void addKeyConditions(TZXSQL& ASql, const TZXOpenKey& AKey)
{
    ASql.AddWhere(QStringLiteral("A.ＩＤ番号 = :RiyosyaID"), QStringLiteral("RiyosyaID"), AKey.ZXRiyosyaID());
    ASql.AddWhere(QStringLiteral("A.履歴ＮＯ = :RirekiNO"), QStringLiteral("RirekiNO"), AKey.ZXRirekiNO());
}

movements::Columns keyColumns(const TZXOpenKey& AKey)
{
    // The columns point at the key's own fields, so the key must outlive them.
    return {{QStringLiteral("ＩＤ番号"), AKey.ZXRiyosyaID()}, {QStringLiteral("履歴ＮＯ"), AKey.ZXRirekiNO()}};
}

void startDocumentSelect(TZXLockingSQL& ASql, const QString& ATable)
{
    ASql.IniOn(connection(), rmSelect);
    ASql.AddTable(ATable, QStringLiteral("A"));
    ASql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("B"));
    ASql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("C"));
    ASql.AddField(QStringLiteral("A.*, B.職員姓, B.職員名, C.氏名姓, C.氏名名"));
    // The (+) makes this an outer join: a document whose author code has no staff row is still
    // returned, with empty name columns. The recipient join below is an inner one, so a document
    // without a recipient row drops out.
    ASql.AddWhereString(QStringLiteral("A.作成者ＣＤ = B.職員ＣＤ(+)"));
    ASql.AddWhereString(QStringLiteral("A.ＩＤ番号 = C.ＩＤ番号"));
}

void addProjectCondition(TZXSQL& ASql, const TZXOpenKey& AKey)
{
    // Both halves of the project are needed. With either one null no condition is added, and
    // documents of every project match.
    if (AKey.ZXUnyoGroupID()->IsNull() || AKey.ZXUnyoProjectID()->IsNull())
        return;
    ASql.AddWhereParam(QStringLiteral("UnyoGroupID"), AKey.ZXUnyoGroupID());
    ASql.AddWhereParam(QStringLiteral("UnyoProjectID"), AKey.ZXUnyoProjectID());
    // A row with just one of its two project columns null matches neither branch: the first needs
    // both to be null, and the second compares a null, which is never true in SQL.
    ASql.AddWhereString(QStringLiteral("(((A.運用グループID is null) and (A.運用事業ID is null)) or "
                                       "((A.運用グループID = :UnyoGroupID) and (A.運用事業ID = :UnyoProjectID)))"));
}

void setMonthFromKey(TZXDate& AMonth, int AYYYYMM)
{
    if (const auto month = rtl::fromMonthKey(AYYYYMM))
        AMonth.SetDate(*month);
    else
        AMonth.Clear();
}

void readStaffName(const TZXSQL& ASql, TZXSyokuinID& AStaff, const QString& ASurname, const QString& AGivenName)
{
    // The name is emptied for a null code so that an object reused for another row does not keep
    // the previous name.
    if (AStaff.IsNull())
        AStaff.SetSyokuinName(QString());
    else
        AStaff.SetSyokuinName(trimmedName(ASql, ASurname, AGivenName));
}

bool selectLatestRirekiNO(const QString& ATable, TZXOpenKey& AKey, const std::function<void(TZXSQL&)>& AConditions)
{
    TZXAutoNumber& rirekiNO = *AKey.ZXRirekiNO();
    // Cleared before the query, so a failed or empty lookup leaves a null number and not the one
    // from an earlier document.
    rirekiNO.Clear();
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(ATable, QStringLiteral("A"));
    sql.AddField(QStringLiteral("A.履歴ＮＯ"));
    sql.AddWhere(QStringLiteral("A.ＩＤ番号 = :RiyosyaID"), QStringLiteral("RiyosyaID"), AKey.ZXRiyosyaID());
    AConditions(sql);
    // The month outranks the number. With rows (202403, no. 5), (202404, no. 2) and (202404, no.
    // 3) the result is 3, although 5 is the highest number.
    sql.AddOrderBy(QStringLiteral("A.対象年月 desc, A.履歴ＮＯ desc"));
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        sql.LoadClass(QStringLiteral("履歴ＮＯ"), &rirekiNO);
    sql.Fin();
    return true;
}

int nextRirekiNO(const QString& ATable, const TZXOpenKey& AKey)
{
    TZXLockingSQL sql;
    // Numbering runs per recipient, so the same number can occur for two recipients. A row is
    // identified only by both columns together.
    return sql.NextNumber(connection(), ATable, QStringLiteral("履歴ＮＯ"), [&](TZXSQL& s) {
        s.AddWhereEqual(QStringLiteral("ＩＤ番号"), AKey.ZXRiyosyaID());
    });
}

bool loadLatestUpTo(TZXBasic& ADocument, const QString& ATable, int AMonth, int ALimit)
{
    TZXOpenKey& key = *ADocument.ZXOpenKey();
    // Declared outside the lambda so that the bound numbers still exist when selectLatestRirekiNO
    // runs the statement after the lambda has returned.
    TZXBoundValues values;
    // LoadFromDB is reached only if the lookup succeeded. It also runs when no row was found, with
    // the key's history number cleared.
    return selectLatestRirekiNO(ATable, key,
                                [&](TZXSQL& sql) {
                                    sql.AddWhere(QStringLiteral("A.対象年月 <= :TaisyoTuki"), QStringLiteral("TaisyoTuki"),
                                                 values.Number(AMonth));
                                    addProjectCondition(sql, key);
                                    if (ALimit > 0)
                                        sql.AddWhere(QStringLiteral("A.履歴ＮＯ <= :RirekiLimit"),
                                                     QStringLiteral("RirekiLimit"), values.Number(ALimit));
                                })
           && ADocument.LoadFromDB();
}

bool loadLatestOfProject(TZXBasic& ADocument, const QString& ATable, int AGroup, int AProject)
{
    TZXBoundValues values;
    return selectLatestRirekiNO(ATable, *ADocument.ZXOpenKey(),
                                [&](TZXSQL& sql) {
                                    // Unlike addProjectCondition, this matches the given project
                                    // alone; documents without a project are left out.
                                    sql.AddWhere(QStringLiteral("A.運用グループID = :UnyoGroupID"),
                                                 QStringLiteral("UnyoGroupID"), values.Number(AGroup));
                                    sql.AddWhere(QStringLiteral("A.運用事業ID = :UnyoProjectID"),
                                                 QStringLiteral("UnyoProjectID"), values.Number(AProject));
                                })
           && ADocument.LoadFromDB();
}

void addMonthRange(TZXSQL& ASql, TZXBoundValues& AValues, const TZXDateRange& ARange)
{
    // Whole months are compared, and the day is lost: a range from 15 April to 3 May 2024 becomes
    // 202404 to 202405 and takes in both months completely. AValues comes from the caller because
    // the statement is run only after this returns.
    if (!ARange.FrDate()->IsNull())
        ASql.AddWhere(QStringLiteral("A.対象年月 >= :TaisyoTukiFr"), QStringLiteral("TaisyoTukiFr"),
                      AValues.Number(rtl::toMonthKey(ARange.FrDate()->Date())));
    if (!ARange.ToDate()->IsNull())
        ASql.AddWhere(QStringLiteral("A.対象年月 <= :TaisyoTukiTo"), QStringLiteral("TaisyoTukiTo"),
                      AValues.Number(rtl::toMonthKey(ARange.ToDate()->Date())));
}

bool loadNinteiNo(const TZXOpenKey& AKey, TZXNumber& ANinteiNo)
{
    ANinteiNo.Clear();
    const TZXDate& monthDate = *AKey.ZXMonthDate();
    if (monthDate.IsNull())
        return true;
    // The whole month is the search window: any date in April 2024 gives 1 to 30 April.
    const rtl::TDateTime first = rtl::firstDayOfMonth(monthDate.Date());
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(QStringLiteral("BASIC.要介護認定情報履歴"));
    sql.AddField(QStringLiteral("ＳＥＱＮＯ"));
    sql.AddWhereDateRange(QStringLiteral("有効期間開始"), QStringLiteral("有効期間終了"), first, rtl::lastDayOfMonth(first));
    sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), AKey.ZXRiyosyaID());
    // When several validity periods touch the month, the highest ＳＥＱＮＯ wins, whatever their start
    // dates are.
    sql.AddOrderBy(QStringLiteral("ＳＥＱＮＯ desc"));
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        sql.LoadClass(QStringLiteral("ＳＥＱＮＯ"), &ANinteiNo);
    sql.Fin();
    return true;
}

bool loadNinteiNos(rtl::TDateTime AMonth, const QStringList& ARecipients, std::map<QString, int>& ANinteiNos)
{
    // Without this return the condition below would become "in ()", which is not valid SQL.
    if (ARecipients.isEmpty())
        return true;
    const rtl::TDateTime first = rtl::firstDayOfMonth(AMonth);
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(QStringLiteral("BASIC.要介護認定情報履歴"));
    // The highest of a recipient's numbers: the first of the single lookup's order.
    sql.AddField(QStringLiteral("ＩＤ番号, max(ＳＥＱＮＯ) NINTEINO"));
    sql.AddWhereDateRange(QStringLiteral("有効期間開始"), QStringLiteral("有効期間終了"), first, rtl::lastDayOfMonth(first));
    QStringList names;
    for (int index = 0; index < ARecipients.size(); ++index) {
        // One parameter per recipient, numbered by position: three recipients give "ＩＤ番号 in
        // (:RiyosyaID0, :RiyosyaID1, :RiyosyaID2)".
        const QString name = QStringLiteral("RiyosyaID%1").arg(index);
        sql.AddWhereParam(name, values.Text(ARecipients[index]));
        names << QLatin1Char(':') + name;
    }
    sql.AddWhereString(QStringLiteral("ＩＤ番号 in (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
    sql.AddGroupBy(QStringLiteral("ＩＤ番号"));
    sql.Run();
    if (sql.Error())
        return false;
    // Results are collected here first, so that ANinteiNos stays untouched when the read is given
    // up halfway. On success, recipients without a certification get no entry, and entries already
    // in the map for them remain.
    std::map<QString, int> read;
    for (; !sql.GetEOF(); sql.Next()) {
        const QString recipient = sql.LoadString(QStringLiteral("ＩＤ番号"));
        // A recipient the engine matched under another spelling: nothing is read then.
        if (!ARecipients.contains(recipient)) {
            sql.Fin();
            return false;
        }
        read[recipient] = sql.LoadInteger(QStringLiteral("NINTEINO"));
    }
    sql.Fin();
    for (const auto& [recipient, number] : read)
        ANinteiNos[recipient] = number;
    return true;
}

std::unique_ptr<TZXRecordGuard> documentGuard(const TZXBasic& ADocument, const QString& ATable,
                                              const QStringList& AOtherTables)
{
    // The guard keeps this pointer, so the document must outlive it. The inner lambdas copy the
    // pointer and fetch the key's fields when they are called, so they see a history number
    // assigned after the guard was made.
    const TZXBasic* document = &ADocument;
    const auto rowsOf = [document](const QString& ATableName) {
        return TZXGuardedRows{ATableName,
                              {{QStringLiteral("ＩＤ番号"), [document] { return document->ZXOpenKey()->ZXRiyosyaID(); }},
                               {QStringLiteral("履歴ＮＯ"), [document] { return document->ZXOpenKey()->ZXRirekiNO(); }}}};
    };
    std::vector<TZXGuardedRows> others;
    for (const QString& table : AOtherTables)
        others.push_back(rowsOf(table));
    return TZXRecordGuard::Compared(rowsOf(ATable), std::move(others));
}

} // namespace nursingplans
