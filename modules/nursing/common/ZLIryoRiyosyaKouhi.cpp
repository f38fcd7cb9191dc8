/*
 * Keeps a recipient's public-expense medical entitlement as an event plus one row of its own table
 * under the event key, and lists such entitlements by period. Loading, saving and deleting each
 * handle the event first and touch the row only when that succeeded. The list query joins row,
 * event record and expense master, and fills its items through the same row reader as the single
 * load, so both yield the same members.
 */
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"

#include "modules/nursing/common/NursingEventRows.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"

ZX_REGISTER_CLASS(TZLIryoRiyosyaKouhi, TZXEventRec)
ZX_REGISTER_CLASS(TZLIryoRiyosyaKouhiView, TZXBasic)

namespace {

const QString kTable = QStringLiteral("BASIC.RI医療公費");

movements::Columns rowColumns(const TZLIryoRiyosyaKouhi& r)
{
    return {{QStringLiteral("公費負担医療等ID"), r.KouhiFutanID},
            {QStringLiteral("公費開始年月日"), r.TekiyoKikan->FrDate()},
            {QStringLiteral("公費終了年月日"), r.TekiyoKikan->ToDate()},
            {QStringLiteral("公費受給者番号"), r.KohiJyukyusyaNum},
            {QStringLiteral("公費負担者番号"), r.KohiFutansyaNum},
            {QStringLiteral("利用者本人負担額"), r.KohiJikofutan},
            {QStringLiteral("自己負担上限額"), r.JikofutanJyogenGaku},
            {QStringLiteral("備考"), r.Biko}};
}

// The flag has no column of its own: it is derived here from whether an amount is stored, so both
// read paths must come through this function to get it right.
void readRow(TZXLockingSQL& ASql, TZLIryoRiyosyaKouhi& AKouhi)
{
    movements::readColumns(ASql, rowColumns(AKouhi));
    AKouhi.KohiJikofutanUmu->SetValue(!AKouhi.KohiJikofutan->IsNull());
}

} // namespace

TZLIryoRiyosyaKouhi::TZLIryoRiyosyaKouhi(TObject* AOwner) : TZXEventRec(AOwner)
{
    SetRecordGuard(nursing::eventGuard(*this, {kTable}));
}

// An event without a row still loads successfully; the row's members and the derived flag are then
// left untouched.
bool TZLIryoRiyosyaKouhi::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    movements::openRows(sql, kTable, nursing::eventKey(*this));
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        readRow(sql, *this);
    sql.Fin();
    return true;
}

bool TZLIryoRiyosyaKouhi::SaveToDB()
{
    // Runs before the base save so that the event is written with what the period sets on it.
    nursing::setPeriodEvent(*this, *TekiyoKikan);
    return TZXEventRec::SaveToDB() && movements::insertRow(kTable, nursing::eventKey(*this) + rowColumns(*this));
}

bool TZLIryoRiyosyaKouhi::DeleteDB()
{
    return TZXEventRec::DeleteDB() && movements::deleteRows(kTable, nursing::eventKey(*this));
}

TZLIryoRiyosyaKouhiView::TZLIryoRiyosyaKouhiView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLIryoRiyosyaKouhi* TZLIryoRiyosyaKouhiView::Kouhi(int AIndex) const
{
    return zx::zx_cast<TZLIryoRiyosyaKouhi>(IryoRiyosyaKouhiList->Items(AIndex));
}

bool TZLIryoRiyosyaKouhiView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(kTable, QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("D"));
    sql.AddTable(QStringLiteral("BASIC.M医療公費"), QStringLiteral("E"));
    sql.AddField(QStringLiteral("A.*"));
    sql.AddField(QStringLiteral("D.利用者ID"));
    nursing::addEventConditions(sql, QStringLiteral("D"), QStringLiteral("A"), key);
    // One reference date is passed as both ends, a one-day range. When it is set it narrows the
    // result together with the range condition that follows, which is added in either case.
    if (!CKijyunDate->IsNull())
        sql.AddWhereDateRange2(QStringLiteral("A.公費開始年月日"), QStringLiteral("A.公費終了年月日"), CKijyunDate,
                               CKijyunDate);
    sql.AddWhereDateRange2(QStringLiteral("A.公費開始年月日"), QStringLiteral("A.公費終了年月日"),
                           CKijyunDateRange->FrDate(), CKijyunDateRange->ToDate());
    // An inner join: an entitlement whose ID is not in the expense master drops out of the list,
    // even when the order does not use the master's priority.
    sql.AddWhereString(QStringLiteral("A.公費負担医療等ID = E.公費負担医療等ID"));
    // Any order text other than the priority one, an empty one included, sorts by start alone,
    // latest first.
    sql.AddOrderBy(COrder->Text() == OrderByPriority ? QStringLiteral("E.優先順位, A.公費開始年月日 DESC")
                                                     : QStringLiteral("A.公費開始年月日 DESC"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& kouhi = *zx::zx_cast<TZLIryoRiyosyaKouhi>(IryoRiyosyaKouhiList->ZXAdd());
        // The view's key goes in first and the row's event key is read after it; in the reverse
        // order the shared key could replace what the row supplied.
        kouhi.OpenKeyAssign(&key);
        nursing::readEventKey(sql, kouhi);
        readRow(sql, kouhi);
    }
    sql.Fin();
    return true;
}

// Both the ID and the exact start must match; a date merely inside the period finds nothing. The
// null checks keep an entry without ID or start from matching through whatever value an empty
// member reports.
TZLIryoRiyosyaKouhi* TZLIryoRiyosyaKouhiView::FindKouhi(int AKouhiFutanID, TDateTime AStartDate) const
{
    for (int index = 0; index < IryoRiyosyaKouhiList->Count(); ++index) {
        TZLIryoRiyosyaKouhi* kouhi = Kouhi(index);
        const TZXDate& start = *kouhi->TekiyoKikan->FrDate();
        if (kouhi->KouhiFutanID->Number() == AKouhiFutanID && !kouhi->KouhiFutanID->IsNull() && !start.IsNull() &&
            start.Date() == AStartDate)
            return kouhi;
    }
    return nullptr;
}
