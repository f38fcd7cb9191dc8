/*
 * Keeps an event record with one period row in a table of its own, and lists such records for the
 * open key. Loading, saving and deleting handle the event record first and go on to the row only
 * if that succeeded. One column list serves reading, writing and the view, so a new column added
 * there reaches all three.
 */
#include "modules/nursing/common/ZLKogakuRyoyohi.h"

#include "modules/nursing/common/NursingEventRows.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

ZX_REGISTER_CLASS(TZLKogakuRyoyohi, TZXEventRec)
ZX_REGISTER_CLASS(TZLKogakuRyoyohiView, TZXBasic)

namespace {

const QString kTable = QStringLiteral("BASIC.RI高額療養費");

movements::Columns rowColumns(const TZLKogakuRyoyohi& r)
{
    return {{QStringLiteral("適用開始年月日"), r.TekiyoKikan->FrDate()},
            {QStringLiteral("適用終了年月日"), r.TekiyoKikan->ToDate()},
            {QStringLiteral("年齢区分ID"), r.NenreiKbnID},
            {QStringLiteral("所得区分ID"), r.SyotokuKbnID},
            {QStringLiteral("多数回該当有無"), r.TasukaiGaitoUmu, true}};
}

} // namespace

TZLKogakuRyoyohi::TZLKogakuRyoyohi(TObject* AOwner) : TZXEventRec(AOwner)
{
    SetRecordGuard(nursing::eventGuard(*this, {kTable}));
}

bool TZLKogakuRyoyohi::LoadFromDB()
{
    return TZXEventRec::LoadFromDB() && movements::selectRow(kTable, nursing::eventKey(*this), rowColumns(*this));
}

bool TZLKogakuRyoyohi::SaveToDB()
{
    // The period has to be put into the event before the base save, which is what stores the event
    // record.
    nursing::setPeriodEvent(*this, *TekiyoKikan);
    // The event key for the row is taken only after the base save has returned true.
    return TZXEventRec::SaveToDB() && movements::insertRow(kTable, nursing::eventKey(*this) + rowColumns(*this));
}

bool TZLKogakuRyoyohi::DeleteDB()
{
    return TZXEventRec::DeleteDB() && movements::deleteRows(kTable, nursing::eventKey(*this));
}

TZLKogakuRyoyohiView::TZLKogakuRyoyohiView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLKogakuRyoyohi* TZLKogakuRyoyohiView::Kogaku(int AIndex) const
{
    return zx::zx_cast<TZLKogakuRyoyohi>(KogakuRyoyohiList->Items(AIndex));
}

bool TZLKogakuRyoyohiView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(kTable, QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("b"));
    sql.AddField(QStringLiteral("a.*"));
    nursing::addEventConditions(sql, QStringLiteral("b"), QStringLiteral("a"), key, nursing::TaskCondition::Never);
    sql.AddWhereDateRange2(QStringLiteral("a.適用開始年月日"), QStringLiteral("a.適用終了年月日"), CTekiyoKikan->FrDate(),
                           CTekiyoKikan->ToDate());
    // The latest start comes first; equal starts are ordered by event day and then event ID, both
    // descending, which keeps the order definite.
    sql.AddOrderBy(QStringLiteral("a.適用開始年月日 desc, a.イベント日 DESC, a.イベントID DESC"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& kogaku = *zx::zx_cast<TZLKogakuRyoyohi>(KogakuRyoyohiList->ZXAdd());
        // The open key goes in first and the row's own event key after it, so that what the row
        // supplies is what stands.
        kogaku.OpenKeyAssign(&key);
        nursing::readEventKey(sql, kogaku);
        movements::readColumns(sql, rowColumns(kogaku));
    }
    sql.Fin();
    return true;
}
