/*
 * Reads, writes and deletes the usage days of a movement event in three tables: a header row with
 * the organisation and period, a row per day and a row per calculation item of a day. The event
 * key of operation group, event date and event ID ties them together, and the day ID links items
 * to their day. TZBIdoRiyobiRireki keeps a list of days, while TZBTaikenRiyo is itself one day
 * with a fixed ID; both go through the same helpers. Each database method runs its base class's
 * step first and returns false at the first failure it detects.
 */
#include "framework/system/movements/ZBIdoRiyobi.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"

#include <algorithm>

ZX_REGISTER_CLASS(TZBIdoRiyobi, TZXTimeData)
ZX_REGISTER_CLASS(TZBIdoRiyobiRireki, TZXBasic)
ZX_REGISTER_CLASS(TZBTaikenRiyo, TZBIdoRiyobi)

using movements::Columns;
using movements::KeyColumns;

namespace {

const QString kHeaderTable = QStringLiteral("BASIC.RI異動利用日履歴");
const QString kDayTable = QStringLiteral("BASIC.RI異動利用日");
const QString kItemTable = QStringLiteral("BASIC.RI異動利用日算定");
constexpr int kDefaultResourceKind = 10;
constexpr int kTrialDayID = 1;

// Ownership passes to AOwner through the unique_ptr; the returned raw pointer is only for access
// and must not be deleted.
template <class T>
T* member(TZXData& AOwner)
{
    return AOwner.MemberInsert(std::make_unique<T>());
}

// The pairs point at the live fields instead of holding values, so those fields must outlive the
// key. The operation group comes from the open key, which has to be set beforehand.
KeyColumns eventKey(const TZXBasic& AData, TZXDate* AEventDate, TZXNumber* AEventID)
{
    return {{QStringLiteral("運用ID"), AData.ZXOpenKey()->ZXUnyoGroupID()},
            {QStringLiteral("イベント日"), AEventDate},
            {QStringLiteral("イベントID"), AEventID}};
}

// Used for both reading and inserting, so a column added here takes part in both directions.
Columns headerColumns(TZXKikanID* AKikan, TZXDateRange* APeriod)
{
    return {{QStringLiteral("サービス機関ID"), AKikan},
            {QStringLiteral("利用日開始日"), APeriod->FrDate()},
            {QStringLiteral("利用日終了日"), APeriod->ToDate()}};
}

// The stored day columns that read straight into the day's fields.
Columns dayColumns(const TZBIdoRiyobi& ADay)
{
    // Shared by readDay and writeDay. The resource kind and the times are absent because writing
    // converts them first.
    return {{QStringLiteral("利用日ID"), ADay.RiyobiID()},
            {QStringLiteral("利用日"), ADay.Riyobi()},
            {QStringLiteral("出欠区分"), ADay.SyukketuKbn()},
            {QStringLiteral("社会資源ID"), ADay.SyakaiSigenID()},
            {QStringLiteral("開始時間枝番"), ADay.StartTimeEdaNO()}};
}

void readDay(TZXLockingSQL& ASql, TZBIdoRiyobi& ADay, bool AWithCancel)
{
    movements::readColumns(ASql, dayColumns(ADay));
    ADay.KaigoNaiyoKbn()->SetText(ASql.LoadString(QStringLiteral("社会資源種類ID")));
    ASql.LoadClass(QStringLiteral("開始時間"), ADay.ZXTimeRange()->FrTime());
    ASql.LoadClass(QStringLiteral("終了時間"), ADay.ZXTimeRange()->ToTime());
    if (AWithCancel)
        ASql.LoadClass(QStringLiteral("キャンセル理由"), ADay.CancelRiyu());
}

// Surrounding blanks are ignored: " 12 " gives 12, while "", "1a" or a number too large for int
// gives ADefault.
int numberOr(const QString& AText, int ADefault)
{
    bool numeric = false;
    const int value = AText.trimmed().toInt(&numeric);
    return numeric ? value : ADefault;
}

// Writes a day row and its item rows under the key.
bool writeDay(const KeyColumns& AKey, const TZBIdoRiyobi& ADay, bool AWithCancel)
{
    // These locals hold the converted values; the columns refer to them by address, so they must
    // stay alive until insertRow has run.
    TZXNumber kind;
    kind.SetNumber(numberOr(ADay.KaigoNaiyoKbn()->Text(), kDefaultResourceKind));
    TZXNumber start;
    // A negative time value is stored as 0, so it reads back as 0.
    start.SetNumber(std::max(ADay.ZXTimeRange()->FrTime()->Value(), 0));
    TZXNumber end;
    end.SetNumber(std::max(ADay.ZXTimeRange()->ToTime()->Value(), 0));
    Columns columns = AKey + dayColumns(ADay) +
                      Columns{{QStringLiteral("社会資源種類ID"), &kind},
                              {QStringLiteral("開始時間"), &start},
                              {QStringLiteral("終了時間"), &end}};
    if (AWithCancel)
        columns.push_back({QStringLiteral("キャンセル理由"), ADay.CancelRiyu()});
    if (!movements::insertRow(kDayTable, columns))
        return false;
    const TStringList& items = *ADay.SanteiKomokuSelList();
    // Items are stored under the day's ID, so the caller must have set RiyobiID before. Text that
    // is not a number is stored as item 0.
    for (int index = 0; index < items.Count(); ++index) {
        TZXNumber item;
        item.SetNumber(numberOr(items[index], 0));
        if (!movements::insertRow(kItemTable, AKey + Columns{{QStringLiteral("利用日ID"), ADay.RiyobiID()},
                                                              {QStringLiteral("算定項目ID"), &item}}))
            return false;
    }
    return true;
}

// The key has no day ID, so every day and item row of the event goes, whatever the object holds in
// memory. A failure skips the remaining tables.
bool deleteDays(const KeyColumns& AKey)
{
    return movements::deleteRows(kHeaderTable, AKey) && movements::deleteRows(kDayTable, AKey) &&
           movements::deleteRows(kItemTable, AKey);
}

// Reads the header into the organisation and period.
bool readHeader(const KeyColumns& AKey, TZXKikanID* AKikan, TZXDateRange* APeriod)
{
    TZXLockingSQL sql;
    movements::openRows(sql, kHeaderTable, AKey, QStringLiteral("利用日開始日"));
    if (sql.Error())
        return false;
    // A missing header row is not an error: the organisation and period are left as they were.
    // With several rows only the one with the earliest start is read.
    if (!sql.GetEOF())
        movements::readColumns(sql, headerColumns(AKikan, APeriod));
    sql.Fin();
    return true;
}

} // namespace

// ---------------------------------------------------------------- a day

TZBIdoRiyobi::TZBIdoRiyobi(TObject* AOwner) : TZXTimeData(AOwner)
{
    FRiyobiID = member<TZXNumber>(*this);
    FRiyobi = member<TZXDate>(*this);
    FSyukketuKbn = member<TZXNumber>(*this);
    FCancelRiyu = member<TZXText>(*this);
    FSyakaiSigenID = member<TZXNumber>(*this);
    FKaigoNaiyoKbn = member<TZXText>(*this);
    FStartTimeEdaNO = member<TZXNumber>(*this);
    FSanteiKomokuSelList = member<TStringList>(*this);
}

// ---------------------------------------------------------------- the days of a movement

TZBIdoRiyobiRireki::TZBIdoRiyobiRireki(TObject* AOwner) : TZXBasic(AOwner)
{
    // Date and ID are inserted as keys, not as plain members, because they select the rows and
    // must be set before loading, saving or deleting.
    FEventDate = KeyInsert(std::make_unique<TZXDate>());
    FEventID = KeyInsert(std::make_unique<TZXNumber>());
    FServiceKikanID = member<TZXKikanID>(*this);
    FTekiyoDate = member<TZXDateRange>(*this);
    FIdoRiyobiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBIdoRiyobi>()));
}

TZBIdoRiyobi* TZBIdoRiyobiRireki::Riyobi(int AIndex) const
{
    return static_cast<TZBIdoRiyobi*>(FIdoRiyobiList->Items(AIndex));
}

TZBIdoRiyobi* TZBIdoRiyobiRireki::AddRiyobi()
{
    return static_cast<TZBIdoRiyobi*>(FIdoRiyobiList->ZXAdd());
}

// Days without an ID never match, so a newly added day cannot be found until saving has numbered
// it.
TZBIdoRiyobi* TZBIdoRiyobiRireki::FindRiyobi(int ARiyobiID) const
{
    for (int index = 0; index < FIdoRiyobiList->Count(); ++index) {
        TZBIdoRiyobi* day = Riyobi(index);
        if (!day->RiyobiID()->IsNull() && day->RiyobiID()->Number() == ARiyobiID)
            return day;
    }
    return nullptr;
}

bool TZBIdoRiyobiRireki::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const KeyColumns key = eventKey(*this, FEventDate, FEventID);
    if (!readHeader(key, FServiceKikanID, FTekiyoDate))
        return false;
    TZXLockingSQL sql;
    movements::openRows(sql, kDayTable, key, QStringLiteral("利用日, 出欠区分"));
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZBIdoRiyobi& day = *AddRiyobi();
        day.OpenKeyAssign(ZXOpenKey());
        // Without an organisation in the header, -1 replaces the one the day has just taken over
        // from this object's open key.
        if (FServiceKikanID->IsNull())
            day.ZXOpenKey()->ZXKikanID()->SetNumber(-1);
        else
            day.ZXOpenKey()->ZXKikanID()->Assign(FServiceKikanID);
        readDay(sql, day, true);
    }
    sql.Fin();
    movements::openRows(sql, kItemTable, key, QStringLiteral("利用日ID, 算定項目ID"));
    if (sql.Error())
        return false;
    // The days must already be in the list, since each item is attached by looking up its day; an
    // item whose day ID was not loaded is dropped.
    for (; !sql.GetEOF(); sql.Next()) {
        if (TZBIdoRiyobi* day = FindRiyobi(sql.LoadInteger(QStringLiteral("利用日ID"))))
            day->SanteiKomokuSelList()->Add(sql.LoadString(QStringLiteral("算定項目ID")));
    }
    sql.Fin();
    return true;
}

bool TZBIdoRiyobiRireki::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    // Sorting by date lets the first and last day supply the period: days on the 12th, 5th and
    // 20th save a period from the 5th to the 20th. This reorders the list in memory and overwrites
    // the period; with no days the period is saved as it stands.
    FIdoRiyobiList->SortItems([](const TObject* ALeft, const TObject* ARight) {
        return static_cast<const TZBIdoRiyobi*>(ALeft)->Riyobi()->Date() <
               static_cast<const TZBIdoRiyobi*>(ARight)->Riyobi()->Date();
    });
    const int count = FIdoRiyobiList->Count();
    if (count > 0) {
        FTekiyoDate->FrDate()->Assign(Riyobi(0)->Riyobi());
        FTekiyoDate->ToDate()->Assign(Riyobi(count - 1)->Riyobi());
    }
    const KeyColumns key = eventKey(*this, FEventDate, FEventID);
    if (!movements::insertRow(kHeaderTable, key + headerColumns(FServiceKikanID, FTekiyoDate)))
        return false;
    // The highest ID is found in a pass of its own because an unnumbered day may come before a
    // numbered one. IDs 3, none, 1, none become 3, 4, 1, 5; existing IDs are kept.
    int highest = 0;
    for (int index = 0; index < count; ++index) {
        if (!Riyobi(index)->RiyobiID()->IsNull())
            highest = std::max(highest, Riyobi(index)->RiyobiID()->Number());
    }
    for (int index = 0; index < count; ++index) {
        TZBIdoRiyobi& day = *Riyobi(index);
        if (day.RiyobiID()->IsNull())
            day.RiyobiID()->SetNumber(++highest);
        if (!writeDay(key, day, true))
            return false;
    }
    return true;
}

bool TZBIdoRiyobiRireki::DeleteDB()
{
    return TZXBasic::DeleteDB() && deleteDays(eventKey(*this, FEventDate, FEventID));
}

// ---------------------------------------------------------------- the trial day

TZBTaikenRiyo::TZBTaikenRiyo(TObject* AOwner) : TZBIdoRiyobi(AOwner)
{
    FEventDate = KeyInsert(std::make_unique<TZXDate>());
    FEventID = KeyInsert(std::make_unique<TZXNumber>());
    FServiceKikanID = member<TZXKikanID>(*this);
    FTekiyoDate = member<TZXDateRange>(*this);
}

bool TZBTaikenRiyo::LoadFromDB()
{
    if (!TZBIdoRiyobi::LoadFromDB())
        return false;
    const KeyColumns key = eventKey(*this, FEventDate, FEventID);
    if (!readHeader(key, FServiceKikanID, FTekiyoDate))
        return false;
    TZXNumber trialDay;
    trialDay.SetNumber(kTrialDayID);
    // The day ID narrows both the day and the item query to the trial day; the header is read with
    // the event key alone.
    const KeyColumns dayKey = key + KeyColumns{{QStringLiteral("利用日ID"), &trialDay}};
    TZXLockingSQL sql;
    movements::openRows(sql, kDayTable, dayKey);
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        // Here the object is the day, so its own open key changes. The event key uses only the
        // operation group from it and is not affected.
        if (FServiceKikanID->IsNull())
            ZXOpenKey()->ZXKikanID()->SetNumber(-1);
        else
            ZXOpenKey()->ZXKikanID()->Assign(FServiceKikanID);
        readDay(sql, *this, false);
    }
    sql.Fin();
    movements::openRows(sql, kItemTable, dayKey, QStringLiteral("算定項目ID"));
    if (sql.Error())
        return false;
    // This runs even if no day row was found, and finding neither day nor items still counts as
    // success.
    for (; !sql.GetEOF(); sql.Next())
        SanteiKomokuSelList()->Add(sql.LoadString(QStringLiteral("算定項目ID")));
    sql.Fin();
    return true;
}

bool TZBTaikenRiyo::SaveToDB()
{
    if (!TZBIdoRiyobi::SaveToDB())
        return false;
    const KeyColumns key = eventKey(*this, FEventDate, FEventID);
    // The fixed ID must be in place before writeDay, which uses it for the day row and its items;
    // any other ID is overwritten.
    RiyobiID()->SetNumber(kTrialDayID);
    // The period is written as the caller set it, not derived from the day's date as in the list
    // class. The cancel reason is not written either, matching the load.
    return movements::insertRow(kHeaderTable, key + headerColumns(FServiceKikanID, FTekiyoDate)) &&
           writeDay(key, *this, false);
}

bool TZBTaikenRiyo::DeleteDB()
{
    // Removes all days stored under the event, not just the one with the trial day's ID.
    return TZBIdoRiyobi::DeleteDB() && deleteDays(eventKey(*this, FEventDate, FEventID));
}
