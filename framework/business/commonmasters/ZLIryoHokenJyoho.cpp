/*
 * Stores one insurance version as two records under the same key: the event record, which the base
 * class handles, and a row of kTable, which is added here. Load, save and delete run the base step
 * first and touch the insurance row only when it succeeds. One column list serves reading and
 * writing, so a select fills the members an insert writes. The list view takes a shorter way: one
 * join of both tables, with a record built from each row.
 */
#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"

ZX_REGISTER_CLASS(TZLIryoHokenJyoho, TZXEventRec)
ZX_REGISTER_CLASS(TZLIryoHokenJyohoListView, TZXBasic)

namespace {

const QString kTable = QStringLiteral("BASIC.RI医療保険情報");

movements::KeyColumns eventKey(const TZXBasic& record)
{
    const TZXOpenKey& key = *record.ZXOpenKey();
    return {{QStringLiteral("運用グループID"), key.ZXUnyoGroupID()},
            {QStringLiteral("イベント日"), key.ZXEventDate()},
            {QStringLiteral("イベントID"), key.ZXEventID()}};
}

// The record comes in as const, yet a select can fill it through these pairs: its members are
// const pointers to objects that stay writable.
movements::Columns rowColumns(const TZLIryoHokenJyoho& r)
{
    return {{QStringLiteral("適用開始年月日"), r.TekiyoKikan->FrDate()},
            {QStringLiteral("適用終了年月日"), r.TekiyoKikan->ToDate()},
            {QStringLiteral("保険種類１"), r.HokenSyurui1},
            {QStringLiteral("保険種類２"), r.HokenSyurui2},
            {QStringLiteral("本人家族区分"), r.HonninKazokuKbn},
            {QStringLiteral("保険者ID"), r.HokensyaID},
            {QStringLiteral("保険者番号"), r.HokensyaNum},
            {QStringLiteral("記号番号"), r.KigoBango},
            {QStringLiteral("給付割合区分"), r.KyufuWariaiKbn},
            {QStringLiteral("他給付割合"), r.HokaKyufuWariai},
            {QStringLiteral("特記"), r.Tokki},
            {QStringLiteral("職務上の理由"), r.SyokumuRiyu},
            {QStringLiteral("記号番号枝番"), r.KigoBangoEda}};
}

} // namespace

// The key columns are passed as functions because the caller has not set the key yet while the
// object is being built; each call reads the open key as it stands then.
TZLIryoHokenJyoho::TZLIryoHokenJyoho(TObject *AOwner) : TZXEventRec(AOwner)
{
    // The event with the insurance row its save rewrites.
    GuardByEvent({{kTable,
                   {{QStringLiteral("運用グループID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
                    {QStringLiteral("イベント日"), [this] { return ZXOpenKey()->ZXEventDate(); }},
                    {QStringLiteral("イベントID"), [this] { return ZXOpenKey()->ZXEventID(); }}}}});
}

bool TZLIryoHokenJyoho::LoadFromDB()
{
    return TZXEventRec::LoadFromDB() && movements::selectRow(kTable, eventKey(*this), rowColumns(*this));
}

bool TZLIryoHokenJyoho::SaveToDB()
{
    TZXOpenKey& key = *ZXOpenKey();
    // Has to precede the base save, which writes the event from this key.
    key.ZXDateRange()->Assign(TekiyoKikan);
    // Subject and time span get a default only when null, so a caller's own choice is kept.
    if (key.ZXSubjectID()->IsNull())
        key.ZXSubjectID()->SetNumber(skRecipient);
    if (key.ZXTimeSpanID()->IsNull())
        key.ZXTimeSpanID()->SetNumber(tsPeriod);
    // The key is read after the base save has returned, so the row carries the event ID the key
    // holds by then.
    return TZXEventRec::SaveToDB() && movements::insertRow(kTable, eventKey(*this) + rowColumns(*this));
}

bool TZLIryoHokenJyoho::DeleteDB()
{
    return TZXEventRec::DeleteDB() && movements::deleteRows(kTable, eventKey(*this));
}

TZLIryoHokenJyohoListView::TZLIryoHokenJyohoListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLIryoHokenJyoho* TZLIryoHokenJyohoListView::Jyoho(int Index) const
{
    return zx::zx_cast<TZLIryoHokenJyoho>(IryoHokenJyohoList->Items(Index));
}

bool TZLIryoHokenJyohoListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(kTable, QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("B"));
    sql.AddField(QStringLiteral("A.*"));
    // The inner join is needed for the conditions below: project, task and recipient are tested on
    // the event record.
    sql.AddWhereString(QStringLiteral("A.運用グループID = B.運用グループID"));
    sql.AddWhereString(QStringLiteral("A.イベント日 = B.イベント日"));
    sql.AddWhereString(QStringLiteral("A.イベントID = B.イベントID"));
    sql.AddWhere(QStringLiteral("B.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("B.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
    if (!key.ZXUnyoGyomuID()->IsNull())
        sql.AddWhere(QStringLiteral("B.運用業務ID = :UnyoGyomuID"), QStringLiteral("UnyoGyomuID"), key.ZXUnyoGyomuID());
    sql.AddWhere(QStringLiteral("B.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    sql.AddWhereDateRange2(QStringLiteral("A.適用開始年月日"), QStringLiteral("A.適用終了年月日"), CTekiyoKikan->FrDate(),
                           CTekiyoKikan->ToDate());
    // Versions starting on the same day are ordered by the later event day, then by the higher
    // event ID.
    sql.AddOrderBy(QStringLiteral("A.適用開始年月日 desc, A.イベント日 desc, A.イベントID desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& jyoho = *zx::zx_cast<TZLIryoHokenJyoho>(IryoHokenJyohoList->ZXAdd());
        // The list's key is copied first and the row's own event key laid over it; in the reverse
        // order every record would end up with the list's event day and ID.
        jyoho.OpenKeyAssign(&key);
        sql.LoadClass(QStringLiteral("運用グループID"), jyoho.ZXOpenKey()->ZXUnyoGroupID());
        sql.LoadClass(QStringLiteral("イベント日"), jyoho.ZXOpenKey()->ZXEventDate());
        sql.LoadClass(QStringLiteral("イベントID"), jyoho.ZXOpenKey()->ZXEventID());
        movements::readColumns(sql, rowColumns(jyoho));
    }
    sql.Fin();
    return true;
}
