/*
 * Stores a recipient's usage periods and stays away, in hospital or on an outing, and tells
 * whether the recipient is away on a given day. A usage row is found by recipient, organisation
 * and start date. TZBRiyosyaStay does the work for both kinds of stay: subclasses supply the
 * column names, the group key and extra columns, and the open key's history number picks the stay
 * within its group. A stay without a number gets the next free one on saving, before its row is
 * written. The day check queries the two stay tables directly, without loading objects.
 */
#include "framework/system/movements/ZBIdoHistories.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

using movements::TZBRiyoJyokyo;

namespace movements {
ZX_REGISTER_CLASS(TZBRiyoJyokyo, TZXBasic)
} // namespace movements
ZX_REGISTER_CLASS(TZBRiyosyaStay, TZXTimeData)
ZX_REGISTER_CLASS(TZBRiyosyaNyuin, TZBRiyosyaStay)
ZX_REGISTER_CLASS(TZBRiyosyaGaihaku, TZBRiyosyaStay)

using movements::Columns;

namespace {

const QString kUsageTable = QStringLiteral("BASIC.利用履歴");

template <class T>
T* member(TZXData& AOwner)
{
    return AOwner.MemberInsert(std::make_unique<T>());
}

} // namespace

// ---------------------------------------------------------------- usage history

movements::TZBRiyoJyokyo::TZBRiyoJyokyo(TObject* AOwner) : TZXBasic(AOwner)
{
    // The whole range is part of the object's key, but the table key uses only its start; the end
    // is stored as an ordinary column.
    FOldRiyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    FOldTodokedeDate = member<TZXDate>(*this);
    FOldKikanCD = KeyInsert(std::make_unique<TZXText>());
    FOldTantosyaCD = member<TZXSyokuinID>(*this);
    FOldNyusyoMae = member<TZXText>(*this);
    FOldTyusiCD = member<TZXText>(*this);
    FOldMaeJyokyo = member<TZXText>(*this);
    FOldAtoJyokyo = member<TZXText>(*this);
    FOldNaiyo = member<TZXText>(*this);
    FOldKensakuKbnCD = member<TZXText>(*this);
    FOldRiyoKbnCD = member<TZXText>(*this);
    FOldRiyoKbnID = member<TZXNumber>(*this);
}

// Sets two of the three key parts; the recipient comes from the open key. The end date and the
// other fields keep their values until a load or the caller changes them.
void movements::TZBRiyoJyokyo::SetKey(const QString& AKikanCD, const TZXDate* AStartDate)
{
    FOldKikanCD->SetText(AKikanCD);
    FOldRiyoKikan->FrDate()->Assign(AStartDate);
}

namespace {

Columns usageKey(const TZBRiyoJyokyo& ARow)
{
    return {{QStringLiteral("ＩＤ番号"), ARow.ZXOpenKey()->ZXRiyosyaID()},
            {QStringLiteral("サービス機関ＣＤ"), ARow.OldKikanCD()},
            {QStringLiteral("開始年月日"), ARow.OldRiyoKikan()->FrDate()}};
}

// Kept apart from usageKey because a load filters by the key and fills these fields, while a save
// writes both lists together.
Columns usageColumns(const TZBRiyoJyokyo& ARow)
{
    return {{QStringLiteral("備考"), ARow.OldNaiyo()},
            {QStringLiteral("届出年月日"), ARow.OldTodokedeDate()},
            {QStringLiteral("検索区分ＣＤ"), ARow.OldKensakuKbnCD()},
            {QStringLiteral("利用区分ＣＤ"), ARow.OldRiyoKbnCD()},
            {QStringLiteral("中止理由ＣＤ"), ARow.OldTyusiCD()},
            {QStringLiteral("職員ＣＤ"), ARow.OldTantosyaCD()},
            {QStringLiteral("利用前状況"), ARow.OldMaeJyokyo()},
            {QStringLiteral("利用後状況"), ARow.OldAtoJyokyo()},
            {QStringLiteral("入所前状況ＣＤ"), ARow.OldNyusyoMae()},
            {QStringLiteral("終了年月日"), ARow.OldRiyoKikan()->ToDate()},
            {QStringLiteral("利用区分ID"), ARow.OldRiyoKbnID()}};
}

} // namespace

bool movements::TZBRiyoJyokyo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // The period's end is part of the row, not of the key.
    FOldRiyoKikan->ToDate()->SetIsNull(true);
    // The end date is among the columns filled here, so it has to be cleared before this call;
    // clearing it afterwards would lose the value just read.
    return movements::selectRow(kUsageTable, usageKey(*this), usageColumns(*this));
}

bool movements::TZBRiyoJyokyo::SaveToDB()
{
    return TZXBasic::SaveToDB() && movements::insertRow(kUsageTable, usageKey(*this) + usageColumns(*this));
}

bool movements::TZBRiyoJyokyo::DeleteDB()
{
    return TZXBasic::DeleteDB() && movements::deleteRows(kUsageTable, usageKey(*this));
}

// ---------------------------------------------------------------- stays away

TZBRiyosyaStay::TZBRiyosyaStay(TObject* AOwner) : TZXTimeData(AOwner)
{
    // A new stay begins with both dates unset. An unset return date means the stay is still open,
    // which is how ZBIsAwayOnDay reads it.
    FrDate()->SetIsNull(true);
    ToDate()->SetIsNull(true);
    FOldBiko = member<TZXText>(*this);
    FOldFrSanteiKbn = member<TZXText>(*this);
    FOldToSanteiKbn = member<TZXText>(*this);
}

// The dates and times live in the time data of the base class. These accessors return its fields,
// so there is no second copy to keep in step.
TZXDate* TZBRiyosyaStay::FrDate() const
{
    return ZXTimePattern()->GetDateRange()->FrDate();
}

TZXDate* TZBRiyosyaStay::ToDate() const
{
    return ZXTimePattern()->GetDateRange()->ToDate();
}

TZXTime* TZBRiyosyaStay::FrTime() const
{
    return ZXTimeRange()->FrTime();
}

TZXTime* TZBRiyosyaStay::ToTime() const
{
    return ZXTimeRange()->ToTime();
}

namespace {

// SEQNO is the history number of the open key, so that key must point at the wanted stay before a
// load or delete.
Columns stayKey(const TZBRiyosyaStay& AStay, const Columns& AGroupKey)
{
    return AGroupKey + Columns{{QStringLiteral("SEQNO"), AStay.ZXOpenKey()->ZXRirekiNO()}};
}

} // namespace

bool TZBRiyosyaStay::LoadFromDB()
{
    if (!TZXTimeData::LoadFromDB())
        return false;
    const Layout& layout = TableLayout();
    Columns group;
    AddGroupKey(group);
    Columns columns{{layout.frDate, FrDate()},   {layout.frTime, FrTime()},
                    {layout.toDate, ToDate()},   {layout.toTime, ToTime()},
                    {layout.frSantei, FOldFrSanteiKbn}, {layout.toSantei, FOldToSanteiKbn},
                    {QStringLiteral("備考"), FOldBiko}};
    // The subclass adds its columns before the select, so one statement fills common and own
    // fields together.
    AddOwnColumns(columns);
    return movements::selectRow(layout.table, stayKey(*this, group), columns);
}

bool TZBRiyosyaStay::SaveToDB()
{
    // The number belongs to the row's key, so it is settled before the base step and before the
    // columns are built. It is written into the open key, and a later save with that key keeps it.
    TZXAutoNumber& number = *ZXOpenKey()->ZXRirekiNO();
    if (number.IsNull()) {
        const int next = GetNewSeqNo();
        // GetNewSeqNo answers 0 on a statement error, so a failed query ends the save before
        // anything is inserted.
        if (next <= 0)
            return false;
        number.SetNumber(next);
    }
    if (!TZXTimeData::SaveToDB())
        return false;
    const Layout& layout = TableLayout();
    Columns columns;
    AddGroupKey(columns);
    // The right side is evaluated first: it reads the group key held in columns, and the full list
    // then replaces it.
    columns = stayKey(*this, columns) +
              Columns{{layout.frDate, FrDate()},   {layout.frTime, FrTime()},
                      {layout.toDate, ToDate()},   {layout.toTime, ToTime()},
                      {layout.frSantei, FOldFrSanteiKbn}, {layout.toSantei, FOldToSanteiKbn},
                      {QStringLiteral("備考"), FOldBiko}};
    AddOwnColumns(columns);
    return movements::insertRow(layout.table, columns);
}

// Group key and number together limit the delete to this one stay; the group's other stays remain.
bool TZBRiyosyaStay::DeleteDB()
{
    if (!TZXTimeData::DeleteDB())
        return false;
    Columns group;
    AddGroupKey(group);
    return movements::deleteRows(TableLayout().table, stayKey(*this, group));
}

int TZBRiyosyaStay::GetNewSeqNo()
{
    Columns group;
    AddGroupKey(group);
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddField(QStringLiteral("max(SEQNO) as M"));
    sql.AddTable(TableLayout().table);
    // Filters by the group key without SEQNO, so the maximum covers all stays of the group.
    for (const auto& column : group)
        sql.AddWhereEqual(column.name, column.field);
    sql.Run();
    if (sql.Error())
        return 0;
    // A maximum over no rows is null, which is read as empty text and gives 1; a highest number of
    // 7 gives 8.
    const QString highest = sql.GetEOF() ? QString() : sql.LoadString(QStringLiteral("M"));
    sql.Fin();
    return highest.isEmpty() ? 1 : highest.toInt() + 1;
}

TZBRiyosyaNyuin::TZBRiyosyaNyuin(TObject* AOwner) : TZBRiyosyaStay(AOwner)
{
    FOldIryouKikanCD = member<TZXNumber>(*this);
    FOldSinryoKamokuCD = member<TZXNumber>(*this);
    FOldSyujiiCD = member<TZXNumber>(*this);
}

const TZBRiyosyaStay::Layout& TZBRiyosyaNyuin::TableLayout() const
{
    // Built on the first call and kept, so the returned reference stays valid. The names are
    // assigned by position: table, start date and time, end date and time, then the two
    // calculation classes.
    static const Layout layout{QStringLiteral("BASIC.R利用者入退院履歴"),
                               QStringLiteral("入院日"),
                               QStringLiteral("入院時間"),
                               QStringLiteral("退院日"),
                               QStringLiteral("退院時間"),
                               QStringLiteral("入院日算定区分"),
                               QStringLiteral("退院日算定区分")};
    return layout;
}

// Hospital stays are numbered per recipient, across all organisations.
void TZBRiyosyaNyuin::AddGroupKey(Columns& AColumns) const
{
    AColumns.push_back({QStringLiteral("ＩＤ番号"), ZXOpenKey()->ZXRiyosyaID()});
}

void TZBRiyosyaNyuin::AddOwnColumns(Columns& AColumns) const
{
    AColumns.push_back({QStringLiteral("医療機関ＣＤ"), FOldIryouKikanCD});
    AColumns.push_back({QStringLiteral("診療科目ＣＤ"), FOldSinryoKamokuCD});
    AColumns.push_back({QStringLiteral("主治医ＣＤ"), FOldSyujiiCD});
}

TZBRiyosyaGaihaku::TZBRiyosyaGaihaku(TObject* AOwner) : TZBRiyosyaStay(AOwner)
{
    FOldIdoKbn = member<TZXText>(*this);
    FOldDest = member<TZXText>(*this);
}

const TZBRiyosyaStay::Layout& TZBRiyosyaGaihaku::TableLayout() const
{
    static const Layout layout{QStringLiteral("BASIC.R利用者外泊外出履歴"),
                               QStringLiteral("外泊外出日"),
                               QStringLiteral("外泊外出時間"),
                               QStringLiteral("帰所日"),
                               QStringLiteral("帰所時間"),
                               QStringLiteral("外泊外出日算定区分"),
                               QStringLiteral("帰所日算定区分")};
    return layout;
}

// Outings are numbered per organisation and recipient, so the same recipient can have a stay 1 at
// each organisation.
void TZBRiyosyaGaihaku::AddGroupKey(Columns& AColumns) const
{
    AColumns.push_back({QStringLiteral("サービス機関ＣＤ"), ZXOpenKey()->ZXKikanID()});
    AColumns.push_back({QStringLiteral("ＩＤ番号"), ZXOpenKey()->ZXRiyosyaID()});
}

void TZBRiyosyaGaihaku::AddOwnColumns(Columns& AColumns) const
{
    AColumns.push_back({QStringLiteral("外泊外出区分"), FOldIdoKbn});
    AColumns.push_back({QStringLiteral("外泊外出先"), FOldDest});
}

// ---------------------------------------------------------------- away on a day

std::optional<bool> ZBIsAwayOnDay(const QString& ARiyosyaID, TDateTime ADay)
{
    // The answer has three states: true, false, or no value when a statement fails. Callers must
    // test for a value first, because an error is not the same as being present.
    TZXText recipient;
    recipient.SetText(ARiyosyaID);
    TZXDate day;
    day.SetDate(ADay);
    // Both comparisons are strict, so the days of leaving and returning do not count as away. For
    // a stay from the 10th to the 15th, the 11th to the 14th give true and the 10th and 15th
    // false. Without a return date every day after the 10th counts.
    const std::pair<QString, QString> stays[] = {
        {QStringLiteral("BASIC.R利用者入退院履歴"), QStringLiteral("(入院日 < :D) and ((退院日 is null) or (退院日 > :D))")},
        {QStringLiteral("BASIC.R利用者外泊外出履歴"),
         QStringLiteral("(外泊外出日 < :D) and ((帰所日 is null) or (帰所日 > :D))")},
    };
    for (const auto& [table, condition] : stays) {
        TZXLockingSQL sql;
        sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
        sql.AddField(QStringLiteral("count(*) as N"));
        sql.AddTable(table);
        // Filters by recipient alone, so outings from any organisation count, although their
        // numbering is per organisation.
        sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), &recipient);
        // Bound once under the name D, which the condition uses twice.
        sql.AddWhereParam(QStringLiteral("D"), &day);
        sql.AddWhereString(condition);
        sql.Run();
        if (sql.Error())
            return std::nullopt;
        // A count always yields one row, so no end-of-data check is needed. The second table is
        // queried only if the first has no matching stay.
        const int count = sql.LoadInteger(QStringLiteral("N"));
        sql.Fin();
        if (count > 0)
            return true;
    }
    return false;
}
