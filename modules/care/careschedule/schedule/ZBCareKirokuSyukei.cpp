/*
 * Counts care records per item over a month or a year and holds the counts for the lists.
 * LoadFromDB runs the same query in two forms: first for the totals, which create the rows, and
 * then per day or month, whose values go into the slot lists of those rows. The view's own keys
 * and ZXOpenKey choose mode, items, group and month, so they must be set before loading. A slot
 * left as empty text got no value; it is not a zero.
 */
#include "modules/care/careschedule/schedule/ZBCareKirokuSyukei.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

namespace careschedule {

using zx::publish;

// Registered under their plain names within this namespace.
ZX_REGISTER_CLASS(TZBCareKirokuSyukei, TZXData, publish(QStringLiteral("_CKBunruiID"), &TZBCareKirokuSyukei::CKBunruiID),
                  publish(QStringLiteral("_CKBunruiName"), &TZBCareKirokuSyukei::CKBunruiName),
                  publish(QStringLiteral("_CKKomokuID"), &TZBCareKirokuSyukei::CKKomokuID),
                  publish(QStringLiteral("_CKKomokuName"), &TZBCareKirokuSyukei::CKKomokuName),
                  publish(QStringLiteral("_DayCount"), &TZBCareKirokuSyukei::DayCount),
                  publish(QStringLiteral("_RealCount"), &TZBCareKirokuSyukei::RealCount),
                  publish(QStringLiteral("_TotalCount"), &TZBCareKirokuSyukei::TotalCount),
                  publish(QStringLiteral("_DayCountList"), &TZBCareKirokuSyukei::DayCountList),
                  publish(QStringLiteral("_RealCountList"), &TZBCareKirokuSyukei::RealCountList),
                  publish(QStringLiteral("_TotalCountList"), &TZBCareKirokuSyukei::TotalCountList))
ZX_REGISTER_CLASS(TZBCareKirokuSyukeiView, TZXBasic,
                  publish(QStringLiteral("_CDateRangeKbn"), &TZBCareKirokuSyukeiView::CDateRangeKbn),
                  publish(QStringLiteral("_CKirokuKomokuIDList"), &TZBCareKirokuSyukeiView::CKirokuKomokuIDList),
                  publish(QStringLiteral("_CareKirokuSyukeiList"), &TZBCareKirokuSyukeiView::CareKirokuSyukeiList))

namespace {

// The literal is built from a date value, so its text is fixed in form: 1 February 2023 gives
// TO_DATE('2023/02/01', 'YYYY/MM/DD').
QString dateLiteral(TDateTime day)
{
    return QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(rtl::toQDate(day).toString(QStringLiteral("yyyy/MM/dd")));
}

void fillSlots(TStringList& list, int count)
{
    list.SetStrings(QStringList(count, QString()));
}

void setSlot(TStringList& list, int slot, const QString& value)
{
    // Works on a copy of the strings and writes the whole list back; a slot outside the list is
    // ignored, so fillSlots has to size it first.
    QStringList strings = list.Strings();
    if (slot < 0 || slot >= strings.size())
        return;
    strings[slot] = value;
    list.SetStrings(strings);
}

} // namespace

TZBCareKirokuSyukei::TZBCareKirokuSyukei(TObject* AOwner) : TZXData(AOwner)
{
    FCKBunruiID = MemberInsert(std::make_unique<TZXNumber>());
    FCKBunruiName = MemberInsert(std::make_unique<TZXText>());
    FCKKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    FCKKomokuName = MemberInsert(std::make_unique<TZXText>());
    FDayCount = MemberInsert(std::make_unique<TZXNumber>());
    FRealCount = MemberInsert(std::make_unique<TZXNumber>());
    FTotalCount = MemberInsert(std::make_unique<TZXNumber>());
    FDayCountList = MemberInsert(std::make_unique<TStringList>());
    FRealCountList = MemberInsert(std::make_unique<TStringList>());
    FTotalCountList = MemberInsert(std::make_unique<TStringList>());
}

TZBCareKirokuSyukeiView::TZBCareKirokuSyukeiView(TObject* AOwner) : TZXBasic(AOwner)
{
    // The mode and the item filter go in as keys, the rows as a member: the first two are the
    // input of a load, the rows its result.
    FCDateRangeKbn = KeyInsert(std::make_unique<TZXText>());
    FCKirokuKomokuIDList = KeyInsert(std::make_unique<TStringList>());
    FCareKirokuSyukeiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCareKirokuSyukei>()));
}

TZBCareKirokuSyukei* TZBCareKirokuSyukeiView::Syukei(int AIndex) const
{
    return zx::zx_cast<TZBCareKirokuSyukei>(FCareKirokuSyukeiList->Items(AIndex));
}

TDateTime TZBCareKirokuSyukeiView::PeriodFrom() const
{
    return rtl::firstDayOfMonth(ZXOpenKey()->ZXMonthDate()->Date());
}

TDateTime TZBCareKirokuSyukeiView::PeriodTo() const
{
    // Yearly, the period covers the start month and the eleven after it: 1 October 2023 gives 30
    // September 2024.
    const TDateTime first = PeriodFrom();
    return rtl::lastDayOfMonth(IsMonthly() ? first : rtl::incMonth(first, 11));
}

// An item with several marked entries has several rows; this returns the first in the list's
// order, or null when the item has none.
TZBCareKirokuSyukei* TZBCareKirokuSyukeiView::GetKomokuSyukei(int ACKKomokuID) const
{
    for (int index = 0; index < FCareKirokuSyukeiList->Count(); ++index) {
        TZBCareKirokuSyukei* row = Syukei(index);
        if (!row->CKKomokuID()->IsNull() && row->CKKomokuID()->Number() == ACKKomokuID)
            return row;
    }
    return nullptr;
}

bool TZBCareKirokuSyukeiView::LoadFromDB()
{
    FIsLoaded = false;
    if (!TZXBasic::LoadFromDB())
        return false;
    FCareKirokuSyukeiList->Clear();
    // The totals must come first because the slot values are written into the rows they create; if
    // they fail, the second query isn't run.
    FIsLoaded = RunQuery(false) && RunQuery(true);
    return FIsLoaded;
}

// Builds, runs and reads one of the two queries. Without APerSlot it adds rows; with it, it fills
// slots of the existing ones.
bool TZBCareKirokuSyukeiView::RunQuery(bool APerSlot)
{
    const bool monthly = IsMonthly();
    const QString slot = monthly ? QStringLiteral("a.記録日") : QStringLiteral("to_char(a.記録日, 'YYYYMM')");
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    // The totals come one row per marked entry of an item; a slot's values are the item's,
    // counted over all its marked entries at once, so that two entries recorded in one slot
    // add up (and a day or resident recorded under both counts once).
    const QString itemColumns = QStringLiteral("a.主体ID, c.ケア記録分類名, c.ケア記録分類ID, c.順位, b.名称, b.ケア記録項目ID, b.順位");
    const QString entryColumns = QStringLiteral("d.汎用項目ID, d.コンポーネントID, d.汎用項目リストID, d.集計対象");
    // The same columns as itemColumns, but the second 順位 gets an alias to tell it from the
    // classification's. GROUP BY needs the list without the alias, hence the two versions.
    sql.AddField(QStringLiteral("a.主体ID, c.ケア記録分類名, c.ケア記録分類ID, c.順位, b.名称, b.ケア記録項目ID, b.順位 項目順位"));
    if (!APerSlot)
        sql.AddField(entryColumns);
    // Two residents recorded on one day give 1 day, 2 persons and 2 entries; one resident recorded
    // twice that day gives 1, 1 and 2.
    sql.AddField(QStringLiteral("count(distinct a.記録日) 日数, count(distinct a.利用者ID) 実人数, count(*) 延人数"));
    if (APerSlot)
        sql.AddField(slot + (monthly ? QStringLiteral(" 記録日") : QStringLiteral(" 記録月")));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録分類"), QStringLiteral("c"));
    sql.AddTable(QStringLiteral("(select h.汎用項目ID, h.コンポーネントID, l.汎用項目リストID, l.集計対象 "
                                "from GROUPWARE.MK汎用項目 h, GROUPWARE.MK汎用項目リスト内容 l where h.汎用項目ID = l.汎用項目ID)"),
                 QStringLiteral("d"));
    sql.AddWhere(QStringLiteral("a.運用ID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                 ZXOpenKey()->ZXUnyoProjectID());
    sql.AddWhereString(QStringLiteral("a.記録日 between %1 and %2").arg(dateLiteral(PeriodFrom()), dateLiteral(PeriodTo())));
    sql.AddWhereString(QStringLiteral("a.運用ID = b.運用ID and a.運用事業ID = b.運用事業ID and a.ケア記録項目ID = b.ケア記録項目ID"));
    sql.AddWhereString(QStringLiteral("b.運用ID = c.運用ID and b.運用事業ID = c.運用事業ID and b.ケア記録分類ID = c.ケア記録分類ID"));
    sql.AddWhereString(QStringLiteral("b.汎用項目ID = d.汎用項目ID"));
    // Entries that aren't numbers are dropped. With no number left there is no condition and every
    // item counts, while a single -1 becomes "in (-1)" and so matches no item with a positive ID.
    QStringList ids;
    for (const QString& id : FCKirokuKomokuIDList->Strings()) {
        bool ok = false;
        const int number = id.trimmed().toInt(&ok);
        if (ok)
            ids << QString::number(number); // only numbers reach the statement
    }
    if (!ids.isEmpty())
        sql.AddWhereString(QStringLiteral("a.ケア記録項目ID in (%1)").arg(ids.join(QLatin1Char(','))));
    // The recorded value holds the ID of the chosen list entry as text, so the entry's number is
    // converted to match it.
    sql.AddWhereString(QStringLiteral("a.記録値TEXT = to_char(d.汎用項目リストID)"));
    sql.AddWhereString(QStringLiteral("d.コンポーネントID in (11, 12, 18) and d.集計対象 = '2'"));
    sql.AddGroupBy(itemColumns + QStringLiteral(", ") + (APerSlot ? slot : entryColumns));
    // The list entry breaks ties between the rows of one item, so that "the first row of
    // an item" is the same on every engine.
    sql.AddOrderBy(QStringLiteral("c.順位, b.順位, ") + (APerSlot ? slot : QStringLiteral("d.汎用項目リストID")));
    sql.Run();
    if (sql.Error())
        return false;
    const int slotCount = SlotCount();
    const int firstMonth = rtl::toQDate(PeriodFrom()).month();
    for (; !sql.GetEOF(); sql.Next()) {
        // Persons and entries are totalled only for items counted by resident; for the others,
        // such as a room group's, those totals stay empty.
        const bool byResident = sql.LoadInteger(QStringLiteral("主体ID")) == 1;
        if (!APerSlot) {
            auto* row = zx::zx_cast<TZBCareKirokuSyukei>(FCareKirokuSyukeiList->ZXAdd());
            sql.LoadClass(QStringLiteral("ケア記録分類ID"), row->CKBunruiID());
            sql.LoadClass(QStringLiteral("ケア記録分類名"), row->CKBunruiName());
            sql.LoadClass(QStringLiteral("ケア記録項目ID"), row->CKKomokuID());
            sql.LoadClass(QStringLiteral("名称"), row->CKKomokuName());
            sql.LoadClass(QStringLiteral("日数"), row->DayCount());
            if (byResident) {
                sql.LoadClass(QStringLiteral("実人数"), row->RealCount());
                sql.LoadClass(QStringLiteral("延人数"), row->TotalCount());
            }
            fillSlots(*row->DayCountList(), slotCount);
            fillSlots(*row->RealCountList(), slotCount);
            fillSlots(*row->TotalCountList(), slotCount);
            continue;
        }
        TZBCareKirokuSyukei* row = GetKomokuSyukei(sql.LoadInteger(QStringLiteral("ケア記録項目ID")));
        if (row == nullptr)
            continue;
        if (monthly) {
            // A monthly load fills only the entries per day, for items of either kind; day 28 goes
            // to slot 27.
            const int day = rtl::toQDate(sql.LoadDateTime(QStringLiteral("記録日"))).day();
            setSlot(*row->TotalCountList(), day - 1, sql.LoadString(QStringLiteral("延人数")));
            continue;
        }
        // Slots count from the start month. From October, 202310 gives 0, while 202404 gives 4 -
        // 10 = -6 and, with 12 added, slot 6; 202409 ends up in slot 11.
        int slotIndex = sql.LoadString(QStringLiteral("記録月")).right(2).toInt() - firstMonth;
        if (slotIndex < 0)
            slotIndex += 12;
        // Days are filled for items of either kind, persons and entries only by resident.
        setSlot(*row->DayCountList(), slotIndex, sql.LoadString(QStringLiteral("日数")));
        if (byResident) {
            setSlot(*row->TotalCountList(), slotIndex, sql.LoadString(QStringLiteral("延人数")));
            setSlot(*row->RealCountList(), slotIndex, sql.LoadString(QStringLiteral("実人数")));
        }
    }
    sql.Fin();
    return true;
}

} // namespace careschedule
