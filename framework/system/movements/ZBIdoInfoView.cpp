/*
 * Builds one select over movements, their event records and the recipient master, widens it by the
 * conditions the caller has set, and turns the rows into movement objects in a list. Conditions
 * have to be set before the load, because they decide both the joins and the columns read back.
 * Billing values come from a second select that finds its movements in the list already loaded, so
 * it has to run last. Order "5" is completed in memory, since it depends on the date of another
 * movement in the list.
 */
#include "framework/system/movements/ZBIdoInfoView.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/ZBIdoInfo.h"

#include "platform/rtl/DateTime.h"

#include <QStringList>

#include <algorithm>
#include <tuple>

ZX_REGISTER_CLASS(TZBIdoInfoView, TZXBasic)

namespace {

// The new object moves into the owner through KeyInsert; the view keeps the returned pointer and
// does not delete it.
template <class T>
T* condition(TZXBasic& AOwner)
{
    return AOwner.KeyInsert(std::make_unique<T>());
}

// One given end is enough for a period to count as set. The callers use this to decide whether to
// join a table at all, so a half-open period also joins.
bool isSet(const TZXDateRange& ARange)
{
    return !ARange.FrDate()->IsNull() || !ARange.ToDate()->IsNull();
}

// Adds the whole days of the value to the runtime's epoch; the cast drops the time of day, so
// 45383.75 and 45383.0 give the same text.
QString dateText(const TZXDate& ADate)
{
    return rtl::dateTimeEpoch().addDays(static_cast<qint64>(ADate.Date())).toString(QStringLiteral("yyyy/MM/dd"));
}

// Binds each line of the list as a number (a line that is no number finds nothing) and
// adds "AColumn in (...)"; nothing for an empty list.
void addNumberList(TZXLockingSQL& ASql, TZXBoundValues& AValues, const QString& AColumn, const TStringList& AList,
                   const QString& APrefix)
{
    // An empty list means no restriction; without this exit the text would become "in ()", which
    // is not valid SQL.
    if (AList.Count() == 0)
        return;
    QStringList placeholders;
    for (int index = 0; index < AList.Count(); ++index) {
        bool numeric = false;
        const int value = AList[index].trimmed().toInt(&numeric);
        // The prefix keeps the names of two lists in one statement apart. With the prefix K, the
        // lines "3" and "4" become K0 and K1, and the condition reads "B.業務区分ID in (:K0, :K1)".
        const QString name = APrefix + QString::number(index);
        ASql.AddWhereParam(name, AValues.Number(numeric ? value : -1));
        placeholders << QLatin1Char(':') + name;
    }
    ASql.AddWhereString(AColumn + QStringLiteral(" in (") + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

// Rows of the table valid in the period, as a derived table: a row is valid when its
// start is empty or on or before the period end and its end empty or on or after the
// period start.
QString validRows(const QString& ATable, const QString& AStart, const QString& AEnd, const TZXDateRange& APeriod)
{
    // At least one end of the period has to be set, otherwise the text ends in an empty where; the
    // callers check isSet first. For 2024/04/01 to 2024/04/30 a row running from 03/15 to 04/10
    // stays, and one that ended on 03/31 drops out. Filtering inside the derived table, before the
    // outer join, lets a movement without a valid row remain with empty columns.
    QStringList parts;
    if (!APeriod.ToDate()->IsNull())
        parts << QStringLiteral("((%1 <= TO_DATE('%2')) or (%1 is null))").arg(AStart, dateText(*APeriod.ToDate()));
    if (!APeriod.FrDate()->IsNull())
        parts << QStringLiteral("((TO_DATE('%2') <= %1) or (%1 is null))").arg(AEnd, dateText(*APeriod.FrDate()));
    return QStringLiteral("(select * from %1 where %2)").arg(ATable, parts.join(QStringLiteral(" and ")));
}

// The (+) stands on the detail table's side, so a movement without a detail row is kept and its
// detail columns are null. All three columns form the key; a condition on the detail table without
// (+) would turn this back into an inner join.
void addOuterEventJoin(TZXLockingSQL& ASql, const QString& AAlias)
{
    for (const char* column : {"運用ID", "イベントID", "イベント日"})
        ASql.AddWhereString(QStringLiteral("A.%1 = %2.%1(+)").arg(QString::fromUtf8(column), AAlias));
}

// The inner form of the join: a movement without a row in the joined table drops out of the
// result. It suits the conditions that ask for movements having such a row.
void addEventJoin(TZXLockingSQL& ASql, const QString& AAlias)
{
    for (const char* column : {"運用ID", "イベントID", "イベント日"})
        ASql.AddWhereString(QStringLiteral("A.%1 = %2.%1").arg(QString::fromUtf8(column), AAlias));
}

// Sort expression for the kana name. It names the alias C, so the statement has to hold the
// recipient master under that alias.
QString kanaName()
{
    return QStringLiteral("RTrim(C.氏名姓カナ) || RTrim(C.氏名名カナ)");
}

} // namespace

TZBIdoInfoView::TZBIdoInfoView(TObject* AOwner) : TZXBasic(AOwner)
{
    // The list is created for TZBIdoInfo items, which is what makes the static casts in IdoInfo,
    // LoadFromDB and the sort comparison valid.
    FIdoInfoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBIdoInfo>()));
    // A period, number or list left empty adds no condition to the select. The care manager ID
    // counts only together with the care manager period, and the movement period only when its
    // start is set.
    FCIsUseRiyosyaOpenKey = condition<TZXBoolean>(*this);
    FCIdoKikan = condition<TZXDateRange>(*this);
    FCIdoKbn = condition<TStringList>(*this);
    FCSortOrder = condition<TZXText>(*this);
    FCRoomGroupID = condition<TZXNumber>(*this);
    FCRiyoKikan = condition<TZXDateRange>(*this);
    FCRiyoKbnList = condition<TStringList>(*this);
    FCTaisyoKikan = condition<TZXDateRange>(*this);
    FCRoomRiyoKikan = condition<TZXDateRange>(*this);
    FCCaremanageRiyoKikan = condition<TZXDateRange>(*this);
    FCCaremanageID = condition<TZXNumber>(*this);
    FCSeikyuTekiyoKikan = condition<TZXDateRange>(*this);
    FCIsSeikyuJyohoLoad = condition<TZXBoolean>(*this);
    FCParentEventDate = condition<TZXDate>(*this);
    FCParentEventID = condition<TZXNumber>(*this);
    FCIsNotLoadParentEventIDIsNull = condition<TZXBoolean>(*this);
    FCRiyobiTekiyoKikan = condition<TZXDateRange>(*this);
    FCSyukanTekiyoKikan = condition<TZXDateRange>(*this);
    // By default the load is limited to the recipient in the open key; a caller that wants the
    // movements of several recipients has to switch this off before loading.
    FCIsUseRiyosyaOpenKey->SetValue(true);
}

TZBIdoInfo* TZBIdoInfoView::IdoInfo(int AIndex) const
{
    return static_cast<TZBIdoInfo*>(FIdoInfoList->Items(AIndex));
}

// An event is identified by its date and ID together, so both are compared, the dates by whole
// days: 45383.5 matches 45383.0. Items with a null key part are passed over, the first match wins,
// and null is returned when none fits. The result stays owned by the list.
TZBIdoInfo* TZBIdoInfoView::FindIdoInfo(TDateTime AEventDate, int AEventID) const
{
    for (int index = 0; index < FIdoInfoList->Count(); ++index) {
        TZBIdoInfo* item = IdoInfo(index);
        if (!item->GetEventID()->IsNull() && item->GetEventID()->Number() == AEventID &&
            !item->GetEventDate()->IsNull() && static_cast<qint64>(item->GetEventDate()->Date()) == static_cast<qint64>(AEventDate))
            return item;
    }
    return nullptr;
}

namespace {

// Where a movement belongs in order "5": its use start's date and key (its own for a
// use start), whether it is the start itself, and its own event.
auto groupOrder(const TZBIdoInfo& AItem)
{
    // A use start and the movements that name it as parent get the same first three parts. For a
    // start with event date 45380 and ID 7, an admission whose parent is 45380 / 7 ties with it
    // there, and the flag decides: false sorts before true, so the admission stands above its
    // start.
    const bool start = AItem.Kind() == ikUseStart;
    const TZXDate& groupDate = start ? *AItem.IdoDate() : *AItem.V_ParentIdoDate();
    const TZXDate& groupEventDate = start ? *AItem.GetEventDate() : *AItem.ParentEventDate();
    const TZXNumber& groupEventID = start ? *static_cast<const TZXNumber*>(AItem.GetEventID()) : *AItem.ParentEventID();
    // Null becomes -1, and the negation in the tuple turns it into 1, while day 45383 becomes
    // -45383. A missing date therefore sorts behind the real ones; the same holds for a missing
    // number.
    auto day = [](const TZXDate& ADate) { return ADate.IsNull() ? -1.0 : ADate.Date(); };
    auto number = [](const TZXNumber& ANumber) { return ANumber.IsNull() ? -1 : ANumber.Number(); };
    // Later groups first; in a group the start last, the other movements newest first.
    return std::make_tuple(-day(groupDate), -day(groupEventDate), -number(groupEventID), start,
                           -day(*AItem.GetEventDate()), -number(*AItem.GetEventID()));
}

} // namespace

// Works in two passes: the first looks up each movement's use start in the list and notes its
// movement date, the second sorts by it. The comparison only reads the noted dates, so the first
// pass has to be complete before sorting begins.
void TZBIdoInfoView::SortIdoInfoList()
{
    for (int index = 0; index < FIdoInfoList->Count(); ++index) {
        TZBIdoInfo& item = *IdoInfo(index);
        // Cleared first so that sorting again leaves no date from an earlier pass. It also stays
        // null when the parent is not in the list; such movements go behind the groups with a
        // known date, but still stand together by their parent's event key.
        item.V_ParentIdoDate()->SetIsNull(true);
        if (item.Kind() == ikUseStart || item.ParentEventDate()->IsNull() || item.ParentEventID()->IsNull())
            continue;
        if (const TZBIdoInfo* parent = FindIdoInfo(item.ParentEventDate()->Date(), item.ParentEventID()->Number()))
            item.V_ParentIdoDate()->Assign(parent->IdoDate());
    }
    FIdoInfoList->SortItems([](const TObject* ALeft, const TObject* ARight) {
        return groupOrder(*static_cast<const TZBIdoInfo*>(ALeft)) < groupOrder(*static_cast<const TZBIdoInfo*>(ARight));
    });
}

// Answers false when the base load fails, when a required parent is not given, when the select
// fails or when the billing values cannot be read. In the last case the list is already filled, so
// a false result does not mean an empty list.
bool TZBIdoInfoView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // With this switch on, a missing parent event ID ends the load before a statement is built;
    // otherwise the parent condition below would simply be left out and the result would not be
    // limited to one parent.
    if (FCIsNotLoadParentEventIDIsNull->Value() && FCParentEventID->IsNull())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    // Holds the numbers bound by addNumberList. It is declared before the statement and so is
    // destroyed after it.
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    // A.* supplies the movement columns that ReadMovementColumns takes from the current row.
    sql.AddField(QStringLiteral("A.*, B.連携キー, B.業務区分ID, B.利用者ID, B.親イベント日, B.親イベントID,"
                                " C.氏名姓, C.氏名名, C.氏名姓カナ, C.氏名名カナ, C.性別"));
    sql.AddTable(QStringLiteral("BASIC.RI異動"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("C"));
    // The same value has different column names in the two tables: 運用グループID in the event record is
    // 運用ID in the movement row.
    sql.AddWhereString(QStringLiteral("B.運用グループID = A.運用ID"));
    sql.AddWhereString(QStringLiteral("B.イベントID = A.イベントID"));
    sql.AddWhereString(QStringLiteral("B.イベント日 = A.イベント日"));
    sql.AddWhereString(QStringLiteral("C.ＩＤ番号 = B.利用者ID"));
    // LoadBillingValues repeats these conditions and has to be changed along with them. If it were
    // narrower there, listed movements would lack billing values; if wider, the surplus rows would
    // merely be skipped.
    auto addCommon = [&](TZXLockingSQL& ASql) {
        if (!key.ZXUnyoGroupID()->IsNull())
            ASql.AddWhere(QStringLiteral("B.運用グループID = :G"), QStringLiteral("G"), key.ZXUnyoGroupID());
        // The task condition is nested in the project condition, so a task without a project does
        // not restrict the result.
        if (!key.ZXUnyoProjectID()->IsNull()) {
            ASql.AddWhere(QStringLiteral("B.運用事業ID = :P"), QStringLiteral("P"), key.ZXUnyoProjectID());
            if (!key.ZXUnyoGyomuID()->IsNull())
                ASql.AddWhere(QStringLiteral("B.運用業務ID = :T"), QStringLiteral("T"), key.ZXUnyoGyomuID());
        }
        if (FCIsUseRiyosyaOpenKey->Value())
            ASql.AddWhere(QStringLiteral("B.利用者ID = :R"), QStringLiteral("R"), key.ZXRiyosyaID());
        // The start decides: alone it gives an open period, with an end both days are included. An
        // end without a start adds no condition.
        if (!FCIdoKikan->FrDate()->IsNull()) {
            if (FCIdoKikan->ToDate()->IsNull()) {
                ASql.AddWhere(QStringLiteral("A.異動日 >= :IdoFr"), QStringLiteral("IdoFr"), FCIdoKikan->FrDate());
            } else {
                ASql.AddWhereParam(QStringLiteral("IdoFr"), FCIdoKikan->FrDate());
                ASql.AddWhereParam(QStringLiteral("IdoTo"), FCIdoKikan->ToDate());
                ASql.AddWhereString(QStringLiteral("A.異動日 BETWEEN :IdoFr and :IdoTo"));
            }
        }
        addNumberList(ASql, values, QStringLiteral("B.業務区分ID"), *FCIdoKbn, QStringLiteral("K"));
        addNumberList(ASql, values, QStringLiteral("A.利用区分ID"), *FCRiyoKbnList, QStringLiteral("U"));
    };
    addCommon(sql);
    // The usage history is joined by recipient, organisation and start date. Limiting the kind to
    // 1, the use start, keeps a usage from appearing again through its use end, which can carry
    // the same key. Since the conditions are combined, a kind list without 1 then finds nothing.
    if (isSet(*FCRiyoKikan)) {
        sql.AddField(QStringLiteral("D.開始年月日, D.終了年月日"));
        sql.AddTable(QStringLiteral("BASIC.利用履歴"), QStringLiteral("D"));
        sql.AddWhereString(QStringLiteral("B.業務区分ID = 1"));
        sql.AddWhereString(QStringLiteral("B.利用者ID = D.ＩＤ番号"));
        sql.AddWhereString(QStringLiteral("A.開終サービス機関ID = D.サービス機関ＣＤ"));
        sql.AddWhereString(QStringLiteral("A.開終開始年月日 = D.開始年月日"));
        sql.AddWhereDateRange2(QStringLiteral("D.開始年月日"), QStringLiteral("D.終了年月日"), FCRiyoKikan->FrDate(),
                               FCRiyoKikan->ToDate());
    }
    if (!FCRoomGroupID->IsNull())
        sql.AddWhere(QStringLiteral("B.居室グループID = :RoomGroup"), QStringLiteral("RoomGroup"), FCRoomGroupID);
    // Joins the usage history a second time under its own alias, so that this condition and the
    // usage period can apply together.
    if (isSet(*FCTaisyoKikan)) {
        sql.AddField(QStringLiteral("E.開始年月日 as 開始年月日_退所, E.終了年月日 as 終了年月日_退所"));
        sql.AddTable(QStringLiteral("BASIC.利用履歴"), QStringLiteral("E"));
        sql.AddWhereString(QStringLiteral("B.業務区分ID = 1"));
        sql.AddWhereString(QStringLiteral("B.利用者ID = E.ＩＤ番号"));
        sql.AddWhereString(QStringLiteral("A.開終サービス機関ID = E.サービス機関ＣＤ"));
        sql.AddWhereString(QStringLiteral("A.開終開始年月日 = E.開始年月日"));
        // These are the bind names :A and :B, which have nothing to do with the table aliases A
        // and B.
        sql.AddWhereParam(QStringLiteral("A"), FCTaisyoKikan->FrDate());
        sql.AddWhereParam(QStringLiteral("B"), FCTaisyoKikan->ToDate());
        // An ended usage is judged by its real end, a running one by the planned leaving date. For
        // 04/01 to 04/30, a usage that ended on 04/10 matches, and so does a running one planned
        // to end on 04/20; one that ended on 05/02 does not, even if 04/20 was planned.
        sql.AddWhereString(QStringLiteral("(((E.終了年月日 is not null) and (E.終了年月日 >= :A) and (E.終了年月日 <= :B)) or "
                                          "((E.終了年月日 is null) and (A.退所予定日 >= :A) and (A.退所予定日 <= :B)))"));
    }
    // The room, suspension and care manager tables share column names such as 開始日, so each gets an
    // alias with its own suffix; the reading loop below depends on these exact names.
    sql.AddField(QStringLiteral("F.居室ID, F.開始日 as 開始日_居室, F.終了日 as 終了日_居室,"
                                " F.サービス機関ID as サービス機関ID_居室, F.転室算定区分 as 転室算定区分_居室"));
    sql.AddTable(QStringLiteral("BASIC.RI異動居室"), QStringLiteral("F"));
    addOuterEventJoin(sql, QStringLiteral("F"));
    if (isSet(*FCRoomRiyoKikan)) {
        // Only movements with a room row in the period: the open ends of the period
        // test must not let the outer join's empty rows through.
        sql.AddWhereString(QStringLiteral("F.運用ID is not null"));
        sql.AddWhereDateRange2(QStringLiteral("F.開始日"), QStringLiteral("F.終了日"), FCRoomRiyoKikan->FrDate(),
                               FCRoomRiyoKikan->ToDate());
    }
    sql.AddField(QStringLiteral("G.サービス機関ID as サービス機関ID_中止, G.開始日 as 開始日_中止, G.終了日 as 終了日_中止"));
    sql.AddTable(QStringLiteral("BASIC.RI異動一時中止"), QStringLiteral("G"));
    addOuterEventJoin(sql, QStringLiteral("G"));
    // Kept in a variable because the reading loop may ask for the care manager columns only if
    // they were selected here.
    const bool withCareManager = isSet(*FCCaremanageRiyoKikan);
    if (withCareManager) {
        sql.AddField(QStringLiteral("CM.開始日 as 開始日_ケアマネ, CM.終了日 as 終了日_ケアマネ, CM.ケアマネ所属機関ID, CM.ケアマネID,"
                                    " CM.委託先有無, CM.委託先サービス機関ID, CM.委託先ケアマネID, CM.委託元有無,"
                                    " CM.委託元サービス機関ID, CM.委託元ケアマネID"));
        sql.AddTable(QStringLiteral("BASIC.RI異動ケアマネ"), QStringLiteral("CM"));
        addEventJoin(sql, QStringLiteral("CM"));
        sql.AddWhereDateRange2(QStringLiteral("CM.開始日"), QStringLiteral("CM.終了日"), FCCaremanageRiyoKikan->FrDate(),
                               FCCaremanageRiyoKikan->ToDate());
        // Nested in the period condition because the alias CM exists only when the period is set.
        if (!FCCaremanageID->IsNull())
            sql.AddWhere(QStringLiteral("CM.ケアマネID = :CareManager"), QStringLiteral("CareManager"), FCCaremanageID);
        // The care manager's name, for the prints that name the manager of the item.
        sql.AddField(QStringLiteral("SM.職員姓 as 職員姓_ケアマネ, SM.職員名 as 職員名_ケアマネ"));
        sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("SM"));
        // The outer join keeps a movement whose care manager has no row in the staff master; only
        // the name is then empty.
        sql.AddWhereString(QStringLiteral("SM.職員ＣＤ(+) = CM.ケアマネID"));
    }
    const bool withBilling = isSet(*FCSeikyuTekiyoKikan);
    if (withBilling) {
        sql.AddField(QStringLiteral("SJ.適用開始日 as 開始日_請求, SJ.適用終了日 as 終了日_請求"));
        // Grouping yields one row per movement, so several billing values do not multiply it.
        // Values valid from 04/01 to 04/30 and from 05/01 to 06/30 appear as 04/01 to 06/30, and
        // the period condition tests this whole span.
        sql.AddTable(QStringLiteral("(select 運用ID, イベント日, イベントID, min(適用開始日) as 適用開始日, max(適用終了日) as 適用終了日"
                                    " from BASIC.RK請求情報 group by 運用ID, イベント日, イベントID)"),
                     QStringLiteral("SJ"));
        addEventJoin(sql, QStringLiteral("SJ"));
        sql.AddWhereDateRange2(QStringLiteral("SJ.適用開始日"), QStringLiteral("SJ.適用終了日"), FCSeikyuTekiyoKikan->FrDate(),
                               FCSeikyuTekiyoKikan->ToDate());
    }
    // Finds the movements below the given parent and also the parent itself, so that
    // SortIdoInfoList can find the use start in the list. Both key parts are needed; with one
    // missing the condition is left out.
    if (!FCParentEventDate->IsNull() && !FCParentEventID->IsNull()) {
        sql.AddWhereParam(QStringLiteral("CParentEventDate"), FCParentEventDate);
        sql.AddWhereParam(QStringLiteral("CParentEventID"), FCParentEventID);
        sql.AddWhereString(QStringLiteral("(((B.親イベント日 = :CParentEventDate) and (B.親イベントID = :CParentEventID)) or"
                                          " ((B.イベント日 = :CParentEventDate) and (B.イベントID = :CParentEventID)))"));
    }
    // Unlike the room and billing periods, this one does not filter movements: it only selects
    // which usage-day rows are attached. The weekly period below works the same way.
    const bool withUsageDays = isSet(*FCRiyobiTekiyoKikan);
    if (withUsageDays) {
        sql.AddField(QStringLiteral("RR.サービス機関ID as サービス機関ID_利用日, RR.利用日開始日 as 開始日_利用日,"
                                    " RR.利用日終了日 as 終了日_利用日"));
        sql.AddTable(validRows(QStringLiteral("BASIC.RI異動利用日履歴"), QStringLiteral("利用日開始日"),
                               QStringLiteral("利用日終了日"), *FCRiyobiTekiyoKikan),
                     QStringLiteral("RR"));
        addOuterEventJoin(sql, QStringLiteral("RR"));
    }
    const bool withWeekly = isSet(*FCSyukanTekiyoKikan);
    if (withWeekly) {
        sql.AddField(QStringLiteral("SR.サービス機関ID as サービス機関ID_週間, SR.適用開始日 as 開始日_週間,"
                                    " SR.適用終了日 as 終了日_週間"));
        sql.AddTable(validRows(QStringLiteral("BASIC.RI異動週間履歴"), QStringLiteral("適用開始日"),
                               QStringLiteral("適用終了日"), *FCSyukanTekiyoKikan),
                     QStringLiteral("SR"));
        addOuterEventJoin(sql, QStringLiteral("SR"));
    }
    const QString order = FCSortOrder->Text();
    // Empty and "5" share the database order, but only "5" is sorted again after reading. A value
    // outside "1" to "5" adds no order at all.
    if (order.isEmpty() || order == QStringLiteral("5"))
        sql.AddOrderBy(QStringLiteral("A.イベント日 DESC, A.イベントID DESC"));
    else if (order == QStringLiteral("1"))
        sql.AddOrderBy(QStringLiteral("A.異動日, B.業務区分ID, ") + kanaName());
    else if (order == QStringLiteral("2"))
        sql.AddOrderBy(QStringLiteral("B.業務区分ID, A.異動日, ") + kanaName());
    else if (order == QStringLiteral("3"))
        sql.AddOrderBy(kanaName() + QStringLiteral(", A.異動日, B.業務区分ID"));
    else if (order == QStringLiteral("4"))
        sql.AddOrderBy(QStringLiteral("A.異動日, A.イベント日, A.イベントID"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& item = *static_cast<TZBIdoInfo*>(FIdoInfoList->ZXAdd());
        TZXOpenKey& itemKey = *item.ZXOpenKey();
        // The view's key is copied first as a base and then overwritten with the row's own event
        // key and recipient; copying it later would undo those.
        itemKey.Assign(&key);
        item.ReadMovementColumns(sql);
        sql.LoadClass(QStringLiteral("利用者ID"), itemKey.ZXRiyosyaID());
        itemKey.ZXRiyosyaID()->SetRiyosyaName(sql.LoadString(QStringLiteral("氏名姓")).trimmed() + QLatin1Char(' ') +
                                              sql.LoadString(QStringLiteral("氏名名")).trimmed());
        itemKey.ZXRiyosyaID()->SetRiyosyaKanaName(sql.LoadString(QStringLiteral("氏名姓カナ")).trimmed() + QLatin1Char(' ') +
                                                  sql.LoadString(QStringLiteral("氏名名カナ")).trimmed());
        itemKey.ZXRiyosyaID()->SetSeibetu(sql.LoadString(QStringLiteral("性別")));
        sql.LoadClass(QStringLiteral("業務区分ID"), item.GyomuKbnID());
        sql.LoadClass(QStringLiteral("連携キー"), item.LinkKey());
        sql.LoadClass(QStringLiteral("親イベント日"), item.ParentEventDate());
        sql.LoadClass(QStringLiteral("親イベントID"), item.ParentEventID());
        // The condition is tested again because these columns are in the row only when the usage
        // history was joined; the leaving period below follows the same rule.
        if (isSet(*FCRiyoKikan)) {
            sql.LoadClass(QStringLiteral("開始年月日"), item.V_RiyoKikan()->FrDate());
            sql.LoadClass(QStringLiteral("終了年月日"), item.V_RiyoKikan()->ToDate());
        }
        if (isSet(*FCTaisyoKikan)) {
            sql.LoadClass(QStringLiteral("開始年月日_退所"), item.V_RiyoKikanTaisyo()->FrDate());
            sql.LoadClass(QStringLiteral("終了年月日_退所"), item.V_RiyoKikanTaisyo()->ToDate());
        }
        // Room and suspension are outer joined in every case, so they are read without a test; a
        // movement that has neither delivers nulls here.
        TZBIdoKyositu& room = *item.IdoKyositu();
        sql.LoadClass(QStringLiteral("居室ID"), room.KyosituID());
        sql.LoadClass(QStringLiteral("開始日_居室"), room.StDate());
        sql.LoadClass(QStringLiteral("終了日_居室"), room.EdDate());
        sql.LoadClass(QStringLiteral("サービス機関ID_居室"), room.ServiceKikanID());
        sql.LoadClass(QStringLiteral("転室算定区分_居室"), room.TensituSanteiKbn());
        TZBIdoIntervalCancel& suspension = *item.IdoIntervalCancel();
        sql.LoadClass(QStringLiteral("サービス機関ID_中止"), suspension.ServiceKikanID());
        sql.LoadClass(QStringLiteral("開始日_中止"), suspension.TekiyoDate()->FrDate());
        sql.LoadClass(QStringLiteral("終了日_中止"), suspension.TekiyoDate()->ToDate());
        if (withCareManager) {
            TZBCaremanage& manager = *item.CareManage();
            sql.LoadClass(QStringLiteral("開始日_ケアマネ"), manager.TekiyoDate()->FrDate());
            sql.LoadClass(QStringLiteral("終了日_ケアマネ"), manager.TekiyoDate()->ToDate());
            sql.LoadClass(QStringLiteral("ケアマネID"), manager.CaremanID());
            if (!manager.CaremanID()->IsNull()) {
                const QString surname = sql.LoadString(QStringLiteral("職員姓_ケアマネ")).trimmed();
                const QString givenName = sql.LoadString(QStringLiteral("職員名_ケアマネ")).trimmed();
                // With both parts empty the name stays empty instead of becoming a single blank.
                manager.CaremanID()->SetSyokuinName(surname.isEmpty() && givenName.isEmpty()
                                                        ? QString()
                                                        : surname + QLatin1Char(' ') + givenName);
            }
            sql.LoadClass(QStringLiteral("ケアマネ所属機関ID"), manager.CaremanKikanID());
            sql.LoadBoolean(QStringLiteral("委託先有無"), manager.ItakuSaki_Umu(), QStringLiteral("2"));
            sql.LoadClass(QStringLiteral("委託先サービス機関ID"), manager.ItakuSaki_KikanID());
            sql.LoadClass(QStringLiteral("委託先ケアマネID"), manager.ItakuSaki_CaremanID());
            sql.LoadBoolean(QStringLiteral("委託元有無"), manager.ItakuMoto_Umu(), QStringLiteral("2"));
            sql.LoadClass(QStringLiteral("委託元サービス機関ID"), manager.ItakuMoto_KikanID());
            sql.LoadClass(QStringLiteral("委託元ケアマネID"), manager.ItakuMoto_CaremanID());
        }
        if (withBilling) {
            sql.LoadClass(QStringLiteral("開始日_請求"), item.V_SeikyuTekiyoKikan()->FrDate());
            sql.LoadClass(QStringLiteral("終了日_請求"), item.V_SeikyuTekiyoKikan()->ToDate());
        }
        if (withUsageDays) {
            sql.LoadClass(QStringLiteral("開始日_利用日"), item.IdoRiyobiRireki()->TekiyoDate()->FrDate());
            sql.LoadClass(QStringLiteral("終了日_利用日"), item.IdoRiyobiRireki()->TekiyoDate()->ToDate());
            sql.LoadClass(QStringLiteral("サービス機関ID_利用日"), item.IdoRiyobiRireki()->ServiceKikanID());
        }
        if (withWeekly) {
            sql.LoadClass(QStringLiteral("開始日_週間"), item.IdoSyukanRireki()->TekiyoDate()->FrDate());
            sql.LoadClass(QStringLiteral("終了日_週間"), item.IdoSyukanRireki()->TekiyoDate()->ToDate());
            sql.LoadClass(QStringLiteral("サービス機関ID_週間"), item.IdoSyukanRireki()->ServiceKikanID());
        }
    }
    sql.Fin();
    // Has to wait until all rows are read: the database order brings newer events first, so a use
    // start usually arrives after the movements that refer to it.
    if (order == QStringLiteral("5"))
        SortIdoInfoList();
    // The billing select runs only on request and after the list is complete, because it looks up
    // its movements there.
    return !FCIsSeikyuJyohoLoad->Value() || LoadBillingValues();
}

// Reads one row per billing value and appends it to the movement it belongs to. Keeping this apart
// from the main select avoids repeating each movement once per value. As values are appended, a
// second run over the same list would add them again.
bool TZBIdoInfoView::LoadBillingValues()
{
    const TZXOpenKey& key = *ZXOpenKey();
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddField(QStringLiteral("B.イベント日, B.イベントID, SJ.*"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("BASIC.RI異動"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.RK請求情報"), QStringLiteral("SJ"));
    sql.AddWhereString(QStringLiteral("B.運用グループID = A.運用ID"));
    sql.AddWhereString(QStringLiteral("B.イベント日 = A.イベント日"));
    sql.AddWhereString(QStringLiteral("B.イベントID = A.イベントID"));
    // An inner join, so a movement without billing values yields no row and its value list simply
    // stays empty.
    addEventJoin(sql, QStringLiteral("SJ"));
    sql.AddWhere(QStringLiteral("B.運用グループID = :G"), QStringLiteral("G"), key.ZXUnyoGroupID());
    if (!key.ZXUnyoProjectID()->IsNull()) {
        sql.AddWhere(QStringLiteral("B.運用事業ID = :P"), QStringLiteral("P"), key.ZXUnyoProjectID());
        if (!key.ZXUnyoGyomuID()->IsNull())
            sql.AddWhere(QStringLiteral("B.運用業務ID = :T"), QStringLiteral("T"), key.ZXUnyoGyomuID());
    }
    if (FCIsUseRiyosyaOpenKey->Value())
        sql.AddWhere(QStringLiteral("B.利用者ID = :R"), QStringLiteral("R"), key.ZXRiyosyaID());
    if (!FCIdoKikan->FrDate()->IsNull()) {
        if (FCIdoKikan->ToDate()->IsNull()) {
            sql.AddWhere(QStringLiteral("A.異動日 >= :IdoFr"), QStringLiteral("IdoFr"), FCIdoKikan->FrDate());
        } else {
            sql.AddWhereParam(QStringLiteral("IdoFr"), FCIdoKikan->FrDate());
            sql.AddWhereParam(QStringLiteral("IdoTo"), FCIdoKikan->ToDate());
            sql.AddWhereString(QStringLiteral("A.異動日 BETWEEN :IdoFr and :IdoTo"));
        }
    }
    addNumberList(sql, values, QStringLiteral("B.業務区分ID"), *FCIdoKbn, QStringLiteral("K"));
    addNumberList(sql, values, QStringLiteral("A.利用区分ID"), *FCRiyoKbnList, QStringLiteral("U"));
    // Here the period is tested against each single value, whereas LoadFromDB tests the span from
    // the earliest start to the latest end; a listed movement can therefore receive only part of
    // its values.
    if (isSet(*FCSeikyuTekiyoKikan))
        sql.AddWhereDateRange2(QStringLiteral("SJ.適用開始日"), QStringLiteral("SJ.適用終了日"), FCSeikyuTekiyoKikan->FrDate(),
                               FCSeikyuTekiyoKikan->ToDate());
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZBIdoInfo* item = FindIdoInfo(sql.LoadDateTime(QStringLiteral("イベント日")), sql.LoadInteger(QStringLiteral("イベントID")));
        // Conditions such as room group, leaving period and parent are not repeated in this
        // select, so it can return values of movements that the main select left out; those are
        // skipped.
        if (item == nullptr)
            continue;
        TZBSeikyuJyohoValue& value = *item->SeikyuJyoho()->AddValue();
        sql.LoadClass(QStringLiteral("算定項目ＣＤ"), value.ItemID());
        sql.LoadClass(QStringLiteral("記録値TEXT"), value.ValueText());
        sql.LoadClass(QStringLiteral("記録値NUM"), value.ValueNum());
        // A value carries two separate periods: the one in which it applies, and the one counted
        // from 起算日 to 算定終了日.
        sql.LoadClass(QStringLiteral("適用開始日"), value.TekiyoKikan()->FrDate());
        sql.LoadClass(QStringLiteral("適用終了日"), value.TekiyoKikan()->ToDate());
        sql.LoadClass(QStringLiteral("起算日"), value.KisanDateRange()->FrDate());
        sql.LoadClass(QStringLiteral("算定終了日"), value.KisanDateRange()->ToDate());
    }
    sql.Fin();
    return true;
}
