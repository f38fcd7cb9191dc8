/*
 * Saves, deletes and lists the days on which another organisation visited a recipient, one row per
 * recipient and SEQNO. The row class and its view share the table name and column lists below, so
 * what is written and what is read stay in step. The view gives each listed row the key it needs
 * to be saved or deleted by itself.
 */
#include "modules/nursing/common/ZLTaRiyoJisseki.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"

ZX_REGISTER_CLASS(TZLTaRiyoJisseki, TZXBasic)
ZX_REGISTER_CLASS(TZLTaRiyoJissekiView, TZXBasic)

namespace {

const QString kTable = QStringLiteral("KANGO.TJ他利用実績");

movements::KeyColumns rowKey(const TZLTaRiyoJisseki& r)
{
    return {{QStringLiteral("利用者ID"), r.ZXOpenKey()->ZXRiyosyaID()}, {QStringLiteral("SEQNO"), r.SEQNO}};
}

// Pairs each column with the field object and not its value, so SaveToDB can write from the list
// and the view can read into it.
movements::Columns rowColumns(const TZLTaRiyoJisseki& r)
{
    return {{QStringLiteral("日付"), r.RiyoDate},
            {QStringLiteral("サービス機関ID"), r.TaKikanID},
            {QStringLiteral("備考"), r.Biko}};
}

} // namespace

TZLTaRiyoJisseki::TZLTaRiyoJisseki(TObject* AOwner) : TZXBasic(AOwner)
{
    // The row has no update stamps: it is compared as stored.
    SetRecordGuard(TZXRecordGuard::Compared({kTable,
                                             {{QStringLiteral("利用者ID"), [this] { return ZXOpenKey()->ZXRiyosyaID(); }},
                                              {QStringLiteral("SEQNO"), [this] { return SEQNO; }}}}));
    AutoNumberInsert(SEQNO, atSaving);
}

bool TZLTaRiyoJisseki::SaveToDB()
{
    // The key and columns are gathered only after the base save succeeds, so a number given while
    // saving is the one inserted.
    return TZXBasic::SaveToDB() && movements::insertRow(kTable, rowKey(*this) + rowColumns(*this));
}

bool TZLTaRiyoJisseki::DeleteDB()
{
    return movements::deleteRows(kTable, rowKey(*this));
}

TZLTaRiyoJissekiView::TZLTaRiyoJissekiView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLTaRiyoJisseki* TZLTaRiyoJissekiView::Jisseki(int AIndex) const
{
    return zx::zx_cast<TZLTaRiyoJisseki>(TaRiyoJissekiList->Items(AIndex));
}

bool TZLTaRiyoJissekiView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(kTable);
    sql.AddField(QStringLiteral("*"));
    sql.AddWhere(QStringLiteral("利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    // A row has a single day, so the same column serves as start and end of the compared period.
    sql.AddWhereDateRange2(QStringLiteral("日付"), QStringLiteral("日付"), CDateRange->FrDate(), CDateRange->ToDate());
    // FindByDate relies on this order: of rows 3 and 7 on one day it meets 7 first.
    sql.AddOrderBy(QStringLiteral("日付 desc, SEQNO desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& jisseki = *zx::zx_cast<TZLTaRiyoJisseki>(TaRiyoJissekiList->ZXAdd());
        // The recipient comes from the view's key, as rowColumns holds no key fields; SEQNO is
        // read separately for the same reason.
        jisseki.OpenKeyAssign(&key);
        sql.LoadClass(QStringLiteral("SEQNO"), jisseki.SEQNO);
        movements::readColumns(sql, rowColumns(jisseki));
    }
    sql.Fin();
    return true;
}

TZLTaRiyoJisseki* TZLTaRiyoJissekiView::FindByDate(TDateTime ADate) const
{
    for (int index = 0; index < TaRiyoJissekiList->Count(); ++index) {
        TZLTaRiyoJisseki* jisseki = Jisseki(index);
        if (!jisseki->RiyoDate->IsNull() && jisseki->RiyoDate->Date() == ADate)
            return jisseki;
    }
    return nullptr;
}
