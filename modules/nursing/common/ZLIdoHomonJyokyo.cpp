/*
 * Loads, saves, deletes and lists the movements of a care recipient: the start of a visit period,
 * its end, and changes to one of four kinds of detail between them. A movement is an event record
 * plus rows in part tables, found by the event's key; the parts supply table and column names, and
 * their base class turns these into the select, insert and delete. Saving a movement also writes
 * outside its own rows: it closes the period of an earlier movement and moves or ends the row in
 * the usage history. The event has to be saved first and its key handed to the parts before any
 * part row is written. The view at the end builds a joined query from the same column lists and
 * fills light records from it.
 */
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"

#include "modules/nursing/common/NursingEventRows.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/db/Database.h"

#include <algorithm>

ZX_REGISTER_CLASS(TZLIdoPart, TZXBasic)
ZX_REGISTER_CLASS(TZLIdoHomonJyokyo, TZLIdoPart)
ZX_REGISTER_CLASS(TZLIdoJyohoTeikyo, TZLIdoPart)
ZX_REGISTER_CLASS(TZLIdoSyujiiInfo, TZLIdoPart)
ZX_REGISTER_CLASS(TZLIdoRiyoSyusyobyo, TZLIdoPart)
ZX_REGISTER_CLASS(TZLTaSvcRiyo, TZLIdoPart)
ZX_REGISTER_CLASS(TZLRiyoJyokyo, TZXBasic)
ZX_REGISTER_CLASS(TZLIdoHomonInfo, TZXEventRec)
ZX_REGISTER_CLASS(TZLIdoHomonInfoView, TZXBasic)

using movements::Column;
using movements::Columns;

namespace {

// Shared by the record class for a history row and by the in-place update of its end in
// SetRiyoJyokyoEnd.
const QString kRiyoRireki = QStringLiteral("BASIC.利用履歴");

// A value only read by the statement.
TObject* value(const TObject* AObject)
{
    // The column lists hold non-const pointers because a select writes through them. Use this only
    // for values of an update or a key, never for a column that is to be read into.
    return const_cast<TObject*>(AObject);
}

// Load and save both go through this list, so the movement date and the part's own columns cannot
// drift apart between the two.
Columns withIdoDate(const TZLIdoPart& APart)
{
    return movements::Columns{{QStringLiteral("異動日"), APart.IdoDate}} + APart.Columns();
}

// The dates are passed as pointers into the part's own range, so the same pair fills the period on
// load and supplies it on save.
Columns periodColumns(const TZLIdoPart& APart)
{
    return {{APart.PeriodStartColumn(), APart.Period()->FrDate()}, {APart.PeriodEndColumn(), APart.Period()->ToDate()}};
}

} // namespace

// --- The parts ------------------------------------------------------------------------

TZLIdoPart::TZLIdoPart(TObject* AOwner) : TZXBasic(AOwner) {}

// The column list points at the part's fields, so the select writes straight into them. The row is
// found by the event key in the part's own open key, which must have been assigned beforehand.
bool TZLIdoPart::LoadFromDB()
{
    return TZXBasic::LoadFromDB() && movements::selectRow(TableName(), nursing::eventKey(*this), withIdoDate(*this));
}

// Writes by insert, not update, under the event key. The owner has to run KeyToParts first,
// otherwise the row is filed under a stale key.
bool TZLIdoPart::SaveToDB()
{
    return TZXBasic::SaveToDB() && movements::insertRow(TableName(), nursing::eventKey(*this) + withIdoDate(*this));
}

// Goes by the event key alone; the movement date and the period play no part, so a changed date in
// memory does not keep the row from being found.
bool TZLIdoPart::DeleteDB()
{
    return movements::deleteRows(TableName(), nursing::eventKey(*this));
}

TZLIdoHomonJyokyo::TZLIdoHomonJyokyo(TObject* AOwner) : TZLIdoPart(AOwner) {}

QString TZLIdoHomonJyokyo::TableName() const
{
    return QStringLiteral("BASIC.HK訪問状況");
}

QString TZLIdoHomonJyokyo::PeriodStartColumn() const
{
    return QStringLiteral("訪問開始年月日");
}

QString TZLIdoHomonJyokyo::PeriodEndColumn() const
{
    return QStringLiteral("訪問終了年月日");
}

// Kept apart from the other columns because three places need the same set: the ordinary column
// list, the end movement's update of the start's row, and ClearPrevHomonEnd. The period's end date
// is not in it, so those callers add it themselves. The entry marked true is handled as a yes/no
// flag.
Columns TZLIdoHomonJyokyo::EndColumns() const
{
    return {{QStringLiteral("訪問終了時刻"), HomonSyuryoTime},
            {QStringLiteral("訪問終了状況"), HomonSyuryoJyokyo},
            {QStringLiteral("その他終了内容"), HomonSyuryoNaiyoHoka},
            {QStringLiteral("死亡有無"), SiboUmu, true},
            {QStringLiteral("死亡状況日付"), SiboDate},
            {QStringLiteral("死亡状況時刻"), SiboTime},
            {QStringLiteral("死亡状況場所区分"), SiboBasyoKbn},
            {QStringLiteral("死亡状況その他場所"), SiboBasyoHoka}};
}

Columns TZLIdoHomonJyokyo::ListColumns() const
{
    // Inside the class the bare name Columns finds the member function, so the type has to be
    // written movements::Columns.
    return movements::Columns{{QStringLiteral("サービス機関ID"), SvcKikanID}} + periodColumns(*this) + EndColumns() +
           movements::Columns{{QStringLiteral("開始事由"), StartJiyu},
                   {QStringLiteral("開始状況"), StartJyokyo},
                   {QStringLiteral("終了事由"), EndJiyu},
                   {QStringLiteral("終了状況"), EndJyokyo}};
}

// Adds the organisation and start date under which the usage history row was last written. They
// are stored with the visit status so that a later save or delete can find that row again. The
// list does not read them, so they stay empty in records that come from the view.
Columns TZLIdoHomonJyokyo::Columns() const
{
    return ListColumns() + movements::Columns{{QStringLiteral("利履サービス機関ID"), KeySvcKikanID},
                                              {QStringLiteral("利履開始年月日"), KeyKaisiDate}};
}

TZLIdoJyohoTeikyo::TZLIdoJyohoTeikyo(TObject* AOwner) : TZLIdoPart(AOwner) {}

QString TZLIdoJyohoTeikyo::TableName() const
{
    return QStringLiteral("BASIC.HK情報提供");
}

QString TZLIdoJyohoTeikyo::PeriodStartColumn() const
{
    return QStringLiteral("情報提供開始年月日");
}

QString TZLIdoJyohoTeikyo::PeriodEndColumn() const
{
    return QStringLiteral("情報提供終了年月日");
}

// Names are paired with fields here and nowhere else; the entry order does not matter, but a field
// added to the part is neither loaded nor saved until it is listed.
Columns TZLIdoJyohoTeikyo::Columns() const
{
    return periodColumns(*this) + movements::Columns{{QStringLiteral("情報提供概要"), TeikyoGaiyo},
                                                     {QStringLiteral("情報提供先市町村名"), TeikyosakiName},
                                                     {QStringLiteral("情報提供学校名"), JyohoTeikyoSakiGakkouName},
                                                     {QStringLiteral("情報提供医療機関名"), JyohoTeikyoSakiIryoKikanName},
                                                     {QStringLiteral("情報提供学校状況"), GakkouJyokyo},
                                                     {QStringLiteral("情報提供学校回数"), GakkouTenKaisu}};
}

TZLIdoSyujiiInfo::TZLIdoSyujiiInfo(TObject* AOwner) : TZLIdoPart(AOwner) {}

QString TZLIdoSyujiiInfo::TableName() const
{
    return QStringLiteral("BASIC.HK主治医情報");
}

QString TZLIdoSyujiiInfo::PeriodStartColumn() const
{
    return QStringLiteral("主治医情報開始年月日");
}

QString TZLIdoSyujiiInfo::PeriodEndColumn() const
{
    return QStringLiteral("主治医情報終了年月日");
}

Columns TZLIdoSyujiiInfo::Columns() const
{
    return periodColumns(*this) + movements::Columns{{QStringLiteral("医療機関ID"), IryoKikanID},
                                                     {QStringLiteral("診療科目ID"), SinryoKamokuID},
                                                     {QStringLiteral("主治医ID"), SyujiiID},
                                                     {QStringLiteral("主治医名称"), SyujiiName},
                                                     {QStringLiteral("医療機関名称"), IryoKikanName}};
}

TZLIdoRiyoSyusyobyo::TZLIdoRiyoSyusyobyo(TObject* AOwner) : TZLIdoPart(AOwner) {}

QString TZLIdoRiyoSyusyobyo::TableName() const
{
    return QStringLiteral("BASIC.HK利用者主傷病");
}

QString TZLIdoRiyoSyusyobyo::PeriodStartColumn() const
{
    return QStringLiteral("心身状態等開始年月日");
}

QString TZLIdoRiyoSyusyobyo::PeriodEndColumn() const
{
    return QStringLiteral("心身状態等終了年月日");
}

// The entries ending in true are treated as yes/no flags; the others are passed as ordinary
// values.
Columns TZLIdoRiyoSyusyobyo::Columns() const
{
    return periodColumns(*this) + movements::Columns{{QStringLiteral("心身の状態"), SinsinJyotai},
                                                     {QStringLiteral("主傷病１"), Syobyo1},
                                                     {QStringLiteral("主傷病２"), Syobyo2},
                                                     {QStringLiteral("主傷病３"), Syobyo3},
                                                     {QStringLiteral("内容"), SyobyoNaiyo},
                                                     {QStringLiteral("基準告示疾病有無"), KijyunKokujiSippeiUmu},
                                                     {QStringLiteral("人工呼吸器使用有無"), JinkoKokyukiUmu, true},
                                                     {QStringLiteral("気管カニュ使用有無"), KikanKanyureSiyoUmu, true},
                                                     {QStringLiteral("褥瘡有無"), JyokusoUmu, true},
                                                     {QStringLiteral("超重症児有無"), CyojyusyojiUmu, true},
                                                     {QStringLiteral("準超重症児有無"), JyunCyojyusyojiUmu, true},
                                                     {QStringLiteral("該当疾病コード"), GaitoSippeiCodeList}};
}

TZLTaSvcRiyo::TZLTaSvcRiyo(TObject* AOwner) : TZLIdoPart(AOwner) {}

QString TZLTaSvcRiyo::TableName() const
{
    return QStringLiteral("BASIC.HK他利用サービス機関");
}

QString TZLTaSvcRiyo::PeriodStartColumn() const
{
    return QStringLiteral("他利用開始年月日");
}

QString TZLTaSvcRiyo::PeriodEndColumn() const
{
    return QStringLiteral("他利用終了年月日");
}

Columns TZLTaSvcRiyo::Columns() const
{
    return periodColumns(*this) + movements::Columns{{QStringLiteral("サービス機関ID１"), TaSvcKikanID1},
                                                     {QStringLiteral("サービス機関ID２"), TaSvcKikanID2}};
}

// --- The usage history ----------------------------------------------------------------

namespace {

// The row's key; false when the record names no row (no organisation or no start).
bool riyoRirekiKey(const TZLRiyoJyokyo& ARecord, TZXNumber& AKikanCD, movements::KeyColumns& AKey)
{
    // The record holds the organisation as text while the key column is bound as a number, so it
    // is converted here and tested for null after the conversion.
    AKikanCD.SetNumberText(ARecord.OldKikanCD->Text());
    if (AKikanCD.IsNull() || ARecord.OldRiyoKikan->FrDate()->IsNull())
        return false;
    // The key takes the address of AKikanCD, which is why the number belongs to the caller: a
    // local of this function would be gone before the statement runs.
    AKey = {{QStringLiteral("ＩＤ番号"), ARecord.ZXOpenKey()->ZXRiyosyaID()},
            {QStringLiteral("サービス機関ＣＤ"), &AKikanCD},
            {QStringLiteral("開始年月日"), ARecord.OldRiyoKikan->FrDate()}};
    return true;
}

} // namespace

TZLRiyoJyokyo::TZLRiyoJyokyo(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZLRiyoJyokyo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXNumber kikanCD;
    movements::KeyColumns key;
    // An incomplete key counts as a successful load with the end date left as it was.
    // ReplaceRiyoJyokyo relies on this for a new start, which has no earlier history row.
    return !riyoRirekiKey(*this, kikanCD, key) ||
           movements::selectRow(kRiyoRireki, key, {{QStringLiteral("終了年月日"), OldRiyoKikan->ToDate()}});
}

bool TZLRiyoJyokyo::SaveToDB()
{
    TZXNumber kikanCD;
    movements::KeyColumns key;
    // Unlike load and delete, a save with an incomplete key fails, because the row could not be
    // found again. The test comes before the base save, so nothing has been written by then.
    if (!riyoRirekiKey(*this, kikanCD, key))
        return false;
    return TZXBasic::SaveToDB() &&
           movements::insertRow(kRiyoRireki, key + movements::Columns{{QStringLiteral("終了年月日"), OldRiyoKikan->ToDate()}});
}

bool TZLRiyoJyokyo::DeleteDB()
{
    TZXNumber kikanCD;
    movements::KeyColumns key;
    // With no key there is nothing to remove, which is a success and leaves the table untouched.
    return !riyoRirekiKey(*this, kikanCD, key) || movements::deleteRows(kRiyoRireki, key);
}

// --- The movement ---------------------------------------------------------------------

TZLIdoHomonInfo::TZLIdoHomonInfo(TObject* AOwner) : TZXEventRec(AOwner)
{
    // A movement's save rewrites rows of the recipient's other movements: it closes
    // their periods, and an end gives the start's visit status its end. So a movement
    // is held by all the recipient's movements of the task together: their events,
    // which each movement's save writes anew with its stamps, and its own event's
    // document and parts. A copy read before any movement of the recipient was saved
    // elsewhere is refused. The usage history a start or an end moves is read again
    // within the save and its end kept, so it is no part of the version.
    const auto ofEvent = [this](const QString& ATable) {
        // The key values are handed over as functions, not as values, because the open key is
        // still unassigned while the constructor runs. They read whatever key the movement has
        // when they are called.
        return TZXGuardedRows{ATable,
                              {{QStringLiteral("運用グループID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
                               {QStringLiteral("イベント日"), [this] { return ZXOpenKey()->ZXEventDate(); }},
                               {QStringLiteral("イベントID"), [this] { return ZXOpenKey()->ZXEventID(); }}}};
    };
    std::vector<TZXGuardedRows> own{ofEvent(QStringLiteral("GROUPWARE.REイベント記録XML"))};
    // The tables come from the parts themselves, so a part added to the movement must be added to
    // this list too, as well as to KeyToParts.
    for (const TZLIdoPart* part : std::initializer_list<const TZLIdoPart*>{IdoHomonJyokyo, IdoJyohoTeikyo, IdoSyujiiInfo,
                                                                            IdoRiyoSyusyobyo, IdoTaSvcRiyo})
        own.push_back(ofEvent(part->TableName()));
    SetRecordGuard(TZXRecordGuard::Compared(
        TZXGuardedRows{QStringLiteral("GROUPWARE.REイベント記録"),
                       {{QStringLiteral("運用グループID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
                        {QStringLiteral("運用事業ID"), [this] { return ZXOpenKey()->ZXUnyoProjectID(); }},
                        {QStringLiteral("運用業務ID"), [this] { return ZXOpenKey()->ZXUnyoGyomuID(); }},
                        {QStringLiteral("利用者ID"), [this] { return ZXOpenKey()->ZXRiyosyaID(); }}}},
        std::move(own)));
}

// An unset kind reads as 0. A kind that has no case in SaveRows or DeleteDB has just its event
// record written or removed, with no part rows and no history.
int TZLIdoHomonInfo::Kind() const
{
    return GyomuKbnID()->IsNull() ? 0 : GyomuKbnID()->Number();
}

// The parts build their event key from their own open keys, so a new key for the movement has to
// reach them at once.
void TZLIdoHomonInfo::OpenKeyAssign(const TZXOpenKey* AOpenKey)
{
    TZXEventRec::OpenKeyAssign(AOpenKey);
    KeyToParts();
}

// Must run again after anything that may change the event key. That is why the load, the save and
// the delete call it after the base class has done its work.
void TZLIdoHomonInfo::KeyToParts()
{
    for (TZLIdoPart* part : std::initializer_list<TZLIdoPart*>{IdoHomonJyokyo, IdoJyohoTeikyo, IdoSyujiiInfo,
                                                                IdoRiyoSyusyobyo, IdoTaSvcRiyo})
        part->OpenKeyAssign(ZXOpenKey());
}

// The parts that can change on their own during a visit period. The visit status is left out
// because starts and ends treat it separately.
std::vector<TZLIdoPart*> TZLIdoHomonInfo::LaterParts() const
{
    return {IdoJyohoTeikyo, IdoSyujiiInfo, IdoRiyoSyusyobyo, IdoTaSvcRiyo};
}

// Gives null for a start, an end or an unknown kind. The callers use the result without testing
// it, so they must pass one of the four kinds listed here.
TZLIdoPart* TZLIdoHomonInfo::PartOfKind(int AKind) const
{
    switch (AKind) {
    case ikJyohoTeikyo:
        return IdoJyohoTeikyo;
    case ikSyujii:
        return IdoSyujiiInfo;
    case ikSyusyobyo:
        return IdoRiyoSyusyobyo;
    case ikTaSvc:
        return IdoTaSvcRiyo;
    default:
        return nullptr;
    }
}

bool TZLIdoHomonInfo::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    // Tells SaveToDB that this movement was read from the database and does not need the check
    // made for new ones.
    FMovementsRead = true;
    // The reverse of IdoDateToKey: the movement date is stored as the date of the event's key, so
    // it is available only after the event has been read.
    IdoDate->Assign(ZXOpenKey()->ZXDate());
    KeyToParts();
    // A part that could not be read fails the load: a movement shown without it would
    // be saved back without it.
    bool loaded = IdoHomonJyokyo->LoadFromDB();
    // The call stands before the "&& loaded", so the remaining parts are still read after one has
    // failed, while the failure is kept in the result.
    for (TZLIdoPart* part : LaterParts())
        loaded = part->LoadFromDB() && loaded;
    return loaded;
}

// Writes the period end in the row of another event, given by AEventKey. A null ADate writes an
// empty date, which opens the period again. APart supplies just the table and column name; its
// field values are not used.
bool TZLIdoHomonInfo::SetPartEnd(const TZLIdoPart& APart, const TZXOpenKey& AEventKey, const TZXDate* ADate)
{
    const TZXDate open;
    return movements::updateRows(APart.TableName(), {{APart.PeriodEndColumn(), value(ADate != nullptr ? ADate : &open)}},
                                 nursing::eventKey(AEventKey));
}

bool TZLIdoHomonInfo::SetPrevPartEnd(int AKind, const TZXDate* ADate)
{
    // The first movement of a chain has no predecessor to close, which is no error.
    if (PrevEventRec() == nullptr)
        return true;
    return SetPartEnd(*PartOfKind(AKind), *PrevEventRec()->ZXOpenKey(), ADate);
}

bool TZLIdoHomonInfo::SetPrevJyohoTeikyoEnd(const TZXDate* ADate)
{
    return SetPrevPartEnd(ikJyohoTeikyo, ADate);
}

bool TZLIdoHomonInfo::SetPrevSyujiiEnd(const TZXDate* ADate)
{
    return SetPrevPartEnd(ikSyujii, ADate);
}

bool TZLIdoHomonInfo::SetPrevSyusyobyoEnd(const TZXDate* ADate)
{
    return SetPrevPartEnd(ikSyusyobyo, ADate);
}

bool TZLIdoHomonInfo::SetPrevTaSvcEnd(const TZXDate* ADate)
{
    return SetPrevPartEnd(ikTaSvc, ADate);
}

bool TZLIdoHomonInfo::ClearPrevHomonEnd()
{
    if (PrevEventRec() == nullptr)
        return true;
    // Every end column empty, the death flag too (not "no").
    const TZLIdoHomonJyokyo cleared;
    const TZXText empty;
    Columns sets{{cleared.PeriodEndColumn(), cleared.HomonDate->ToDate()}};
    for (Column column : cleared.EndColumns()) {
        // Replaces the flag's entry with one that has the same name, points at an empty text and
        // lacks the yes/no mark, so the column is written like any other empty text.
        if (column.yesNo)
            column = {column.name, value(&empty)};
        sets.push_back(column);
    }
    return movements::updateRows(cleared.TableName(), sets, nursing::eventKey(*PrevEventRec()->ZXOpenKey()));
}

bool TZLIdoHomonInfo::SetLatestPartEnd(int AKind, const TZXDate* ADate)
{
    // The movement before this one of the chain's start or of the part's changes, by
    // movement date and then by event, as the event chain orders its events.
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"));
    sql.AddField(QStringLiteral("運用グループID, イベント日, イベントID"));
    sql.AddWhereEqual(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    if (!key.ZXUnyoGyomuID()->IsNull())
        sql.AddWhereEqual(QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    sql.AddWhereEqual(QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    // The start is included because it writes a row for every one of these parts. With a start on
    // 1 April, a change of this kind on 10 May and an end on 30 June, the change is picked;
    // without the change, the start's row is the one to close.
    sql.AddWhereString(QStringLiteral("業務区分ID in (%1, %2)").arg(int(ikHomonKaisi)).arg(AKind));
    // Strictly earlier: a movement dated on IdoDate itself is not picked. IdoDate therefore has to
    // be the movement's own date before this is called.
    sql.AddWhere(QStringLiteral("対象日 < :IdoDate"), QStringLiteral("IdoDate"), IdoDate);
    sql.AddOrderBy(QStringLiteral("対象日 desc, イベント日 desc, イベントID desc"));
    sql.SetSelectLimitCnt(1);
    sql.Run();
    if (sql.Error())
        return false;
    // No earlier movement means no period to end, so this succeeds without an update.
    if (sql.GetEOF()) {
        sql.Fin();
        return true;
    }
    TZXOpenKey latest;
    sql.LoadClass(QStringLiteral("運用グループID"), latest.ZXUnyoGroupID());
    sql.LoadClass(QStringLiteral("イベント日"), latest.ZXEventDate());
    sql.LoadClass(QStringLiteral("イベントID"), latest.ZXEventID());
    // The three key values have been copied into latest, so the query can be closed before the
    // update starts.
    sql.Fin();
    return SetPartEnd(*PartOfKind(AKind), latest, ADate);
}

// Organisation and start date are part of the history row's key, so a change to either is made by
// deleting the old row and inserting a new one. If a start for organisation 5 moves from 1 April
// to 3 April, the row (5, 1 April) is removed and (5, 3 April) written. The old key is taken from
// the visit status, so its key fields must still hold the former values.
bool TZLIdoHomonInfo::ReplaceRiyoJyokyo(const TZXNumber* AKikanID, const TZXDate* AStart, const TZXDate* AEnd)
{
    TZLRiyoJyokyo old;
    old.OpenKeyAssign(ZXOpenKey());
    old.OldKikanCD->SetText(IdoHomonJyokyo->KeySvcKikanID->Text());
    old.OldRiyoKikan->FrDate()->Assign(IdoHomonJyokyo->KeyKaisiDate);
    // The load has to come before the delete: the old row is the one source of the end date that
    // is carried over below.
    if (!old.LoadFromDB() || !old.DeleteDB())
        return false;
    TZLRiyoJyokyo current;
    current.OpenKeyAssign(ZXOpenKey());
    current.OldKikanCD->SetText(AKikanID->Text());
    current.OldRiyoKikan->FrDate()->Assign(AStart);
    // A null AEnd keeps the end the old row had, so saving a start again does not reopen a period
    // that was already ended. Where there was no old row, the end stays empty.
    current.OldRiyoKikan->ToDate()->Assign(AEnd != nullptr ? AEnd : old.OldRiyoKikan->ToDate());
    return current.SaveToDB();
}

// Changes the end in place, since the row's key stays the same. Null reopens the period, and an
// incomplete key means there is no row to change and counts as success.
bool TZLIdoHomonInfo::SetRiyoJyokyoEnd(const TZXDate* AEnd)
{
    TZXNumber kikanCD;
    kikanCD.Assign(IdoHomonJyokyo->KeySvcKikanID);
    if (kikanCD.IsNull() || IdoHomonJyokyo->KeyKaisiDate->IsNull())
        return true;
    const TZXDate open;
    return movements::updateRows(kRiyoRireki, {{QStringLiteral("終了年月日"), value(AEnd != nullptr ? AEnd : &open)}},
                                 {{QStringLiteral("ＩＤ番号"), ZXOpenKey()->ZXRiyosyaID()},
                                  {QStringLiteral("サービス機関ＣＤ"), &kikanCD},
                                  {QStringLiteral("開始年月日"), IdoHomonJyokyo->KeyKaisiDate}});
}

// Has to run before the event is saved, as the event is written with the date in its key. Subject
// and time span get defaults only when empty, so values set by a caller are kept.
void TZLIdoHomonInfo::IdoDateToKey()
{
    TZXOpenKey& key = *ZXOpenKey();
    key.ZXDate()->Assign(IdoDate);
    if (key.ZXSubjectID()->IsNull())
        key.ZXSubjectID()->SetNumber(skRecipient);
    if (key.ZXTimeSpanID()->IsNull())
        key.ZXTimeSpanID()->SetNumber(tsDate);
}

bool TZLIdoHomonInfo::SaveToDB()
{
    // The usage-history key the visit status held before: a failed save gives it back,
    // so that saving again after the failure still finds the row the movement made.
    // The last save's transaction did not commit (its commit failed, or it was rolled
    // back after the save): the key it moved is given back first.
    if (FHeldKey->Pending) {
        // If a save moved the key from 1 April to 3 April and was then rolled back, the table
        // still has the 1 April row. Without this step the next save would look for 3 April and
        // leave the old row behind.
        IdoHomonJyokyo->KeySvcKikanID->Assign(&FHeldKey->KikanID);
        IdoHomonJyokyo->KeyKaisiDate->Assign(&FHeldKey->KaisiDate);
        FHeldKey->Pending = false;
    }
    // Copies, not pointers: saving a start overwrites these very fields, and the copies are needed
    // both after a failure and while the commit is outstanding.
    TZXNumber heldKikanID;
    TZXDate heldKaisiDate;
    heldKikanID.Assign(IdoHomonJyokyo->KeySvcKikanID);
    heldKaisiDate.Assign(IdoHomonJyokyo->KeyKaisiDate);
    // A movement made anew was read from none of the recipient's movements: it goes by
    // them as they are when it is saved (its chain is read within the save), and a
    // movement of the recipient saved elsewhere at the same moment refuses it.
    if (!FMovementsRead)
        if (TZXRecordGuard* guard = RecordGuard(); guard != nullptr && !guard->Loaded())
            return false;
    if (SaveRows()) {
        FMovementsRead = true;
        // Inside an open transaction a successful save can still be undone, so the former key is
        // kept until the outcome is known. Without a database or a transaction nothing is left
        // pending.
        if (db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
            database != nullptr && database->inTransaction()) {
            FHeldKey->KikanID.Assign(&heldKikanID);
            FHeldKey->KaisiDate.Assign(&heldKaisiDate);
            FHeldKey->Pending = true;
            // The callback can run after this movement has been destroyed. It holds a weak pointer
            // to the key record instead of the movement itself, and does nothing if the record is
            // gone.
            database->atCommit([held = std::weak_ptr<THeldKey>(FHeldKey)] {
                if (const std::shared_ptr<THeldKey> alive = held.lock())
                    alive->Pending = false;
            });
        }
        return true;
    }
    IdoHomonJyokyo->KeySvcKikanID->Assign(&heldKikanID);
    IdoHomonJyokyo->KeyKaisiDate->Assign(&heldKaisiDate);
    return false;
}

// Writes the event first and then whatever its kind requires. The steps depend on each other's
// order, and the first failure ends the save with false; the rows already written are not undone
// here.
bool TZLIdoHomonInfo::SaveRows()
{
    IdoDateToKey();
    if (!TZXEventRec::SaveToDB())
        return false;

    TZLIdoHomonJyokyo& homon = *IdoHomonJyokyo;
    switch (Kind()) {
    case ikHomonKaisi: {
        // Must come before the key fields are overwritten below, because it finds the old history
        // row through them. The null end keeps an end that was recorded earlier.
        if (!ReplaceRiyoJyokyo(homon.SvcKikanID, IdoDate, nullptr))
            return false;
        // The event has been saved by now, so the parts take over the key it was saved under.
        KeyToParts();
        homon.IdoDate->Assign(IdoDate);
        homon.HomonDate->FrDate()->Assign(IdoDate);
        // From here on the key fields name the new history row. They are stored with the visit
        // status and lead the next save or delete to it.
        homon.KeySvcKikanID->Assign(homon.SvcKikanID);
        homon.KeyKaisiDate->Assign(IdoDate);
        if (!homon.SaveToDB())
            return false;
        // A start opens a period in each of the four other parts too, even if nothing was entered
        // there. Later changes and the end count on finding these rows.
        for (TZLIdoPart* part : LaterParts()) {
            part->IdoDate->Assign(IdoDate);
            part->Period()->FrDate()->Assign(IdoDate);
            if (!part->SaveToDB())
                return false;
        }
        break;
    }
    case ikHomonSyuryo: {
        // The key stays the same and just the end is new: the row is deleted and inserted again
        // with IdoDate as its end. If the key fields are empty the insert is refused, and with it
        // the whole save.
        if (!ReplaceRiyoJyokyo(homon.KeySvcKikanID, homon.KeyKaisiDate, IdoDate))
            return false;
        // The previous event's status row receives the end date and the end details as well, so it
        // shows how the period finished. Without a previous event this step is skipped.
        if (PrevEventRec() != nullptr &&
            !movements::updateRows(homon.TableName(),
                                   movements::Columns{{homon.PeriodEndColumn(), IdoDate}} + homon.EndColumns(),
                                   nursing::eventKey(*PrevEventRec()->ZXOpenKey())))
            return false;
        KeyToParts();
        homon.IdoDate->Assign(IdoDate);
        homon.HomonDate->ToDate()->Assign(IdoDate);
        // The end movement's own row carries the end date alone; the start of the period stays in
        // the start's row.
        homon.HomonDate->FrDate()->Clear();
        if (!homon.SaveToDB())
            return false;
        // The open row of each part may belong to a different movement, so it is looked up kind by
        // kind. It ends on the movement date itself, not on the day before.
        for (int kind : {ikJyohoTeikyo, ikSyujii, ikSyusyobyo, ikTaSvc})
            if (!SetLatestPartEnd(kind, IdoDate))
                return false;
        break;
    }
    case ikJyohoTeikyo:
    case ikSyujii:
    case ikSyusyobyo:
    case ikTaSvc: {
        TZXDate dayBefore;
        // The new period begins on IdoDate, so the previous one ends a day earlier and the two do
        // not overlap: a change on 10 May closes its predecessor on 9 May.
        dayBefore.SetDate(IdoDate->Date() - 1);
        if (!SetPrevPartEnd(Kind(), &dayBefore))
            return false;
        KeyToParts();
        TZLIdoPart& part = *PartOfKind(Kind());
        part.IdoDate->Assign(IdoDate);
        part.Period()->FrDate()->Assign(IdoDate);
        if (!part.SaveToDB())
            return false;
        break;
    }
    default:
        break;
    }
    // Reached only when every row has been written; after a failure the data status stays as it
    // was.
    DataStatusClear();
    return true;
}

bool TZLIdoHomonInfo::DeleteDB()
{
    if (!TZXEventRec::DeleteDB())
        return false;
    KeyToParts();
    // This movement's own rows are removed in either case. The usage history and the ends written
    // into other movements are touched only in the zdmDelete mode; other modes leave them alone.
    const bool realDelete = DeleteMode() == zdmDelete;
    switch (Kind()) {
    case ikHomonKaisi: {
        if (!IdoHomonJyokyo->DeleteDB())
            return false;
        for (TZLIdoPart* part : LaterParts())
            if (!part->DeleteDB())
                return false;
        if (!realDelete)
            return true;
        // Uses the stored key fields, not the current organisation and date, because the row was
        // written under them. If they are empty nothing is deleted and the result is still true.
        TZLRiyoJyokyo history;
        history.OpenKeyAssign(ZXOpenKey());
        history.OldKikanCD->SetText(IdoHomonJyokyo->KeySvcKikanID->Text());
        history.OldRiyoKikan->FrDate()->Assign(IdoHomonJyokyo->KeyKaisiDate);
        return history.DeleteDB();
    }
    case ikHomonSyuryo:
        // Undoes what saving the end did to other rows: the start's end details are emptied, and
        // the history and the latest row of each part are opened again. The part rows are searched
        // by IdoDate, so it must still be the date the end was saved with.
        if (realDelete) {
            if (!ClearPrevHomonEnd() || !SetRiyoJyokyoEnd(nullptr))
                return false;
            for (int kind : {ikJyohoTeikyo, ikSyujii, ikSyusyobyo, ikTaSvc})
                if (!SetLatestPartEnd(kind, nullptr))
                    return false;
        }
        return IdoHomonJyokyo->DeleteDB();
    case ikJyohoTeikyo:
    case ikSyujii:
    case ikSyusyobyo:
    case ikTaSvc:
        // Reopens the predecessor's period, which was closed on the day before this change. If
        // several changes follow each other, only the row directly before this one is altered.
        if (realDelete && !SetPrevPartEnd(Kind(), nullptr))
            return false;
        return PartOfKind(Kind())->DeleteDB();
    default:
        return true;
    }
}

// --- The list -------------------------------------------------------------------------

namespace {

// A part's table joined to the list when its period condition is set.
struct JoinedPart {
    TZXDateRange* condition;
    QString alias;
    // Kinds that write a row in this table, as text for the statement. A comma decides whether
    // "in" or "=" is used.
    QString kinds;
    // Picks the same part out of whichever movement is passed: an empty one to ask for names, and
    // later the record of each row found.
    TZLIdoPart* (*part)(TZLIdoHomonInfo&);
};

// The part's list columns under names of their own, so that the parts of one row do
// not read each other's columns.
Columns aliased(const Columns& AColumns, const QString& AAlias)
{
    Columns renamed;
    // The names must match the "as" names of the select: alias HJ and column 異動日 give hj_異動日. The
    // field pointers are kept, so reading under the new name still fills the part's own fields.
    for (const Column& column : AColumns)
        renamed.push_back({AAlias.toLower() + QLatin1Char('_') + column.name, column.field, column.yesNo});
    return renamed;
}

} // namespace

TZLIdoHomonInfoView::TZLIdoHomonInfoView(TObject* AOwner) : TZXBasic(AOwner)
{
    // By default the list is limited to the recipient in the open key; a caller has to switch this
    // off to list without a recipient.
    CIsUseRiyosyaOpenKey->SetValue(true);
}

TZLIdoHomonInfo* TZLIdoHomonInfoView::Info(int AIndex) const
{
    return zx::zx_cast<TZLIdoHomonInfo>(IdoHomonInfoList->Items(AIndex));
}

bool TZLIdoHomonInfoView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("B"));
    sql.AddField(QStringLiteral("A.*"));
    sql.AddField(QStringLiteral("B.氏名姓, B.氏名名"));
    sql.AddField(QStringLiteral("B.氏名姓カナ, B.氏名名カナ"));
    sql.AddWhere(QStringLiteral("A.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("A.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
    if (!key.ZXUnyoGyomuID()->IsNull())
        sql.AddWhere(QStringLiteral("A.運用業務ID = :UnyoGyomuID"), QStringLiteral("UnyoGyomuID"), key.ZXUnyoGyomuID());
    sql.AddWhereString(QStringLiteral("B.ＩＤ番号 = A.利用者ID"));
    const nursing::TRecipientsCondition recipients(FRecipients);
    // An explicit set of recipients takes precedence over the one in the open key. With no set and
    // the switch off, the list covers the movements of every recipient in the group and project.
    if (!FRecipients.isEmpty()) {
        recipients.AddTo(sql, QStringLiteral("A.利用者ID"));
    } else if (CIsUseRiyosyaOpenKey->Value()) {
        sql.AddWhere(QStringLiteral("A.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    }

    // The start date decides: with both dates the range includes both ends, with a start alone it
    // is open-ended, and without a start no condition is added even if an end is given.
    if (!CIdoKikan->FrDate()->IsNull()) {
        if (!CIdoKikan->ToDate()->IsNull()) {
            sql.AddWhereParam(QStringLiteral("IdoFrDate"), CIdoKikan->FrDate());
            sql.AddWhereParam(QStringLiteral("IdoToDate"), CIdoKikan->ToDate());
            sql.AddWhereString(QStringLiteral("A.対象日 BETWEEN :IdoFrDate and :IdoToDate"));
        } else {
            sql.AddWhere(QStringLiteral("A.対象日 >= :IdoFrDate"), QStringLiteral("IdoFrDate"), CIdoKikan->FrDate());
        }
    }

    // An empty movement that is asked for table and column names only; no row is read into it.
    TZLIdoHomonInfo probe;
    const std::vector<JoinedPart> allParts = {
        {CHomonJyokyoKikan, QStringLiteral("HJ"), QStringLiteral("1"), [](TZLIdoHomonInfo& i) -> TZLIdoPart* { return i.IdoHomonJyokyo; }},
        {CSyusyobyoKikan, QStringLiteral("SB"), QStringLiteral("1,5"), [](TZLIdoHomonInfo& i) -> TZLIdoPart* { return i.IdoRiyoSyusyobyo; }},
        {CJyohoTeikyoKikan, QStringLiteral("JT"), QStringLiteral("1,3"), [](TZLIdoHomonInfo& i) -> TZLIdoPart* { return i.IdoJyohoTeikyo; }},
        {CSyujiiInfoKikan, QStringLiteral("SJ"), QStringLiteral("1,4"), [](TZLIdoHomonInfo& i) -> TZLIdoPart* { return i.IdoSyujiiInfo; }},
        {CTaSvcRiyoKikan, QStringLiteral("TS"), QStringLiteral("1,6"), [](TZLIdoHomonInfo& i) -> TZLIdoPart* { return i.IdoTaSvcRiyo; }},
    };
    std::vector<JoinedPart> joined;
    for (const JoinedPart& candidate : allParts) {
        // One date is enough to join the part; it stays out of the statement when both are empty.
        if (candidate.condition->FrDate()->IsNull() && candidate.condition->ToDate()->IsNull())
            continue;
        joined.push_back(candidate);
        const TZLIdoPart& part = *candidate.part(probe);
        const QString a = candidate.alias + QLatin1Char('.');
        sql.AddTable(part.TableName(), candidate.alias);
        for (const Column& column : movements::Columns{{QStringLiteral("異動日"), part.IdoDate}} + part.ListColumns())
            sql.AddField(a + column.name + QStringLiteral(" as ") + candidate.alias.toLower() + QLatin1Char('_') +
                         column.name);
        // Ties the part's row to the event by the full event key. A movement without a row in this
        // table drops out of the list, so setting a part's period narrows the list as well as
        // adding columns.
        for (const QString& column : {QStringLiteral("運用グループID"), QStringLiteral("イベント日"), QStringLiteral("イベントID")})
            sql.AddWhereString(QStringLiteral("A.") + column + QStringLiteral(" = ") + a + column);
        sql.AddWhereDateRange2(a + part.PeriodStartColumn(), a + part.PeriodEndColumn(), candidate.condition->FrDate(),
                               candidate.condition->ToDate());
        // With several parts joined, the kinds have to satisfy every condition. Periods for both
        // HJ (kind 1) and SB (kinds 1 and 5) leave kind 1 alone.
        sql.AddWhereString(candidate.kinds.contains(QLatin1Char(','))
                               ? QStringLiteral("A.業務区分ID in (") + candidate.kinds + QLatin1Char(')')
                               : QStringLiteral("A.業務区分ID = ") + candidate.kinds);
    }

    // The kinds asked for are bound one by one; an entry that is no number finds nothing.
    TZXBoundValues kindValues;
    if (CIdoKbn->Count() > 0) {
        QStringList placeholders;
        for (int index = 0; index < CIdoKbn->Count(); ++index) {
            bool numeric = false;
            // The entries "3" and "x" give the placeholders :IdoKbn0 and :IdoKbn1, bound to 3 and
            // -1. Binding -1 instead of dropping the entry keeps a list of nothing but bad entries
            // from turning into no condition at all.
            const int kind = CIdoKbn->Strings().at(index).trimmed().toInt(&numeric);
            const QString name = QStringLiteral("IdoKbn%1").arg(index);
            sql.AddWhereParam(name, kindValues.Number(numeric ? kind : -1));
            placeholders << QLatin1Char(':') + name;
        }
        sql.AddWhereString(QStringLiteral("A.業務区分ID in (") + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }

    // Needs both halves of the parent's key. Finds the parent event itself and its direct
    // children, not the levels below them.
    if (!CParentEventDate->IsNull() && !CParentEventID->IsNull()) {
        sql.AddWhereParam(QStringLiteral("CParentEventDate"), CParentEventDate);
        sql.AddWhereParam(QStringLiteral("CParentEventID"), CParentEventID);
        sql.AddWhereString(QStringLiteral("(((A.親イベント日 = :CParentEventDate) and (A.親イベントID = :CParentEventID)) or"
                                          " ((A.イベント日 = :CParentEventDate) and (A.イベントID = :CParentEventID)))"));
    }

    const QString kanaName = QStringLiteral("RTrim(B.氏名姓カナ) || RTrim(B.氏名名カナ)");
    const QString order = CSortOrder->Text();
    const bool tree = order == QStringLiteral("5");
    // Without a sort order the newest event comes first. A text other than 1 to 5 adds no
    // ordering, so the sequence is then up to the database.
    if (order.isEmpty())
        sql.AddOrderBy(QStringLiteral("A.イベント日 DESC, A.イベントID DESC"));
    else if (order == QStringLiteral("1"))
        sql.AddOrderBy(QStringLiteral("A.対象日, A.業務区分ID, ") + kanaName);
    else if (order == QStringLiteral("2"))
        sql.AddOrderBy(QStringLiteral("A.業務区分ID, A.対象日, ") + kanaName);
    else if (order == QStringLiteral("3"))
        sql.AddOrderBy(kanaName + QStringLiteral(", A.対象日, A.業務区分ID"));
    // The movement date is the event's target date.
    else if (order == QStringLiteral("4"))
        sql.AddOrderBy(QStringLiteral("A.対象日, A.イベント日, A.イベントID"));
    else if (tree) {
        // The tree begins at events that have no parent; an event whose parent is filtered out is
        // not a root by this test.
        sql.AddStartWith(QStringLiteral("A.親イベント日 is null and A.親イベントID is null"));
        // The first "prior" comes from the method, the second has to be in the text because the
        // key has two columns. Both together lead from a parent to its children.
        sql.AddConnectByPrior(QStringLiteral("A.イベント日  = A.親イベント日 and prior A.イベントID  = A.親イベントID"));
        sql.AddOrderSiblingsBy(QStringLiteral("A.対象日, A.イベント日, A.イベントID"));
    }

    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& info = *zx::zx_cast<TZLIdoHomonInfo>(IdoHomonInfoList->ZXAdd());
        // Starts from the list's own key, which supplies group, project and task. The recipient,
        // event key and date are then replaced by those of the row.
        info.OpenKeyAssign(&key);
        TZXOpenKey& infoKey = *info.ZXOpenKey();
        sql.LoadClass(QStringLiteral("利用者ID"), infoKey.ZXRiyosyaID());
        infoKey.ZXRiyosyaID()->SetRiyosyaName(sql.LoadString(QStringLiteral("氏名姓")).trimmed() + QLatin1Char(' ') +
                                              sql.LoadString(QStringLiteral("氏名名")).trimmed());
        infoKey.ZXRiyosyaID()->SetRiyosyaKanaName(sql.LoadString(QStringLiteral("氏名姓カナ")).trimmed() +
                                                  QLatin1Char(' ') + sql.LoadString(QStringLiteral("氏名名カナ")).trimmed());
        nursing::readEventKey(sql, info);
        sql.LoadClass(QStringLiteral("対象日"), infoKey.ZXDate());
        info.IdoDate->Assign(infoKey.ZXDate());
        sql.LoadClass(QStringLiteral("業務区分ID"), info.GyomuKbnID());
        sql.LoadClass(QStringLiteral("親イベント日"), info.ParentEventDate());
        sql.LoadClass(QStringLiteral("親イベントID"), info.ParentEventID());
        // Only parts whose period condition was set are filled; the others stay empty. These
        // records have not been through their own LoadFromDB, so load a movement by its key before
        // changing and saving it.
        for (const JoinedPart& part : joined) {
            TZLIdoPart& child = *part.part(info);
            // Assigned again because the parts were given the list's key above, before this row's
            // event key had been read.
            child.OpenKeyAssign(&infoKey);
            movements::readColumns(sql, aliased(movements::Columns{{QStringLiteral("異動日"), child.IdoDate}} + child.ListColumns(),
                                                part.alias));
        }
    }
    sql.Fin();
    // The hierarchical query returns a parent before its children. Reversing the finished list
    // puts descendants ahead of their ancestors and also turns the order of siblings round.
    if (tree)
        IdoHomonInfoList->ZXReverse();
    return true;
}
