/*
 * Holds a care record with its pictures, states and transfer targets, and the view that loads many
 * records by conditions. A record reads its row, then its states, transfers and picture numbers; a
 * save numbers the record first, because the record ID is part of the key that the rows hung under
 * it share. The edit snapshot taken by CopyToEditMember is what GetEditStatus compares with, and
 * the row guard keeps the text of the row as read for the check before a delete or save. The view
 * loads the records in one select and hangs states, transfers and pictures on them by key in
 * further selects, and its lookups, time index and totals work on the lists already in memory.
 * Most statements share one query object, so each result is finished before the next statement
 * starts.
 */
#include "modules/care/common/ZBCareKirokuA.h"

#include "modules/care/common/RecordRows.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXState.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/system/UnyoProjectStamp.h"
#include "framework/system/ZXHanyoKomoku.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>
#include <type_traits>

using zx::publish;

ZX_REGISTER_CLASS(TZBCareKirokuImage, TZXImageData, publish(QStringLiteral("_SEQNO"), &TZBCareKirokuImage::SEQNO),
                  publish(QStringLiteral("_V_IsLoadImage"), &TZBCareKirokuImage::V_IsLoadImage))
ZX_REGISTER_CLASS(TZBCareKiroku, TZXKirokuKomokuValue, publish(QStringLiteral("_KirokuDate"), &TZBCareKiroku::KirokuDate),
                  publish(QStringLiteral("_KirokuID"), &TZBCareKiroku::KirokuID),
                  publish(QStringLiteral("_Riyosya"), &TZBCareKiroku::Riyosya),
                  publish(QStringLiteral("_CKKomokuID"), &TZBCareKiroku::CKKomokuID),
                  publish(QStringLiteral("_KirokuTime"), &TZBCareKiroku::KirokuTime),
                  publish(QStringLiteral("_Tokki"), &TZBCareKiroku::Tokki),
                  publish(QStringLiteral("_StateList"), &TZBCareKiroku::StateList),
                  publish(QStringLiteral("_CareKirokuImageList"), &TZBCareKiroku::CareKirokuImageList))
ZX_REGISTER_CLASS(TZBCareKirokuTimeIndex, TZXData, publish(QStringLiteral("_IndexKey"), &TZBCareKirokuTimeIndex::IndexKey))
ZX_REGISTER_CLASS(TZBCareKirokuView, TZXBasic,
                  publish(QStringLiteral("_CareKirokuList"), &TZBCareKirokuView::CareKirokuList))

namespace {

const QString kRecordTable = QStringLiteral("GROUPWARE.RCケア記録");
const QString kStateTable = QStringLiteral("GROUPWARE.RCケア記録状態");
const QString kFileTable = QStringLiteral("GROUPWARE.RCケア記録FILE");
const QString kFileDataTable = QStringLiteral("GROUPWARE.RCケア記録FILEデータ");
const QString kTrailTable = QStringLiteral("GROUPWARE.RCケア記録_T");
// The stored texts of a yes/no column. SaveToDB writes the individual-transfer flag with this pair
// and ReadRow takes the yes text as true, so both sides have to change together.
const QString kYes = QStringLiteral("2");
const QString kNo = QStringLiteral("1");

// A null number gives an empty text and a real zero gives "0". GetEditStatus compares these texts,
// so setting a staff member or warning level from nothing to 0 counts as a change.
QString numberText(const TZXNumber* value)
{
    return value->IsNull() ? QString() : QString::number(value->Number());
}

QString valueText(const TZXKirokuKomokuValue& value)
{
    QString text;
    value.GetValueText(1, text);
    return text;
}

// The database's time (the workstation's when the host has no query to ask); none
// when the database failed to answer, which fails the write that needs it: inside the
// caller's transaction the failure must not pass as a success.
std::optional<TDateTime> stampTime()
{
    return textgrid::serverTime();
}

// Climbs the owner chain from a part to its record: a picture is owned by its list and the list by
// the record. The record is tested first at each step. Null comes back when the chain ends or
// reaches an owner that is neither a list nor data.
TZBCareKiroku* recordOf(TObject* owner)
{
    for (TObject* current = owner; current != nullptr;) {
        if (auto* record = zx::zx_cast<TZBCareKiroku>(current))
            return record;
        if (auto* list = zx::zx_cast<TZXList>(current))
            current = list->Owner();
        else if (auto* data = zx::zx_cast<TZXData>(current))
            current = data->Owner();
        else
            return nullptr;
    }
    return nullptr;
}

// Narrows a statement to the rows under the record's key: the open key with the day and the record
// ID. States and files use the same columns, so this serves those tables as well; an empty alias
// is for a statement on a single table.
void addRecordKey(TZXSQL& sql, const TZBCareKiroku& record, const QString& alias)
{
    carerows::addKeyWhere(sql, *record.ZXOpenKey(), record.KirokuDate(), record.KirokuID(), alias);
}

void saveRecordKey(TZXSQL& sql, const TZBCareKiroku& record)
{
    carerows::saveKey(sql, *record.ZXOpenKey(), record.KirokuDate(), record.KirokuID());
}

} // namespace

// --- TZBCareKirokuImage ------------------------------------------------------------------

TZBCareKirokuImage::TZBCareKirokuImage(TObject* AOwner) : TZXImageData(AOwner)
{
    // The picture number is filled by the automatic numbering at save time. Until then it is null,
    // and a picture without a number has no complete key for its file rows.
    FSEQNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    AutoNumberInsert(FSEQNO, atSaving);
    FV_IsLoadImage = MemberInsert(std::make_unique<TZXBoolean>());
}

TZBCareKiroku* TZBCareKirokuImage::Kiroku() const
{
    return recordOf(Owner());
}

// Fetches the picture data of one picture whose number is already known, normally after the record
// or view has read the numbers. A picture outside a record has no key to read by and counts as
// success with nothing loaded.
bool TZBCareKirokuImage::LoadFromDB()
{
    const TZBCareKiroku* record = Kiroku();
    if (record == nullptr)
        return true;
    // Picture data comes through a keyed table read, which carries blobs.
    TZXSQL sql;
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(kFileDataTable);
    sql.AddKey(QStringLiteral("運用ID"), record->ZXOpenKey()->ZXUnyoGroupID());
    sql.AddKey(QStringLiteral("運用事業ID"), record->ZXOpenKey()->ZXUnyoProjectID());
    sql.AddKey(QStringLiteral("ユーザーID"), record->ZXOpenKey()->ZXUserID());
    sql.AddKey(QStringLiteral("記録日"), record->KirokuDate());
    sql.AddKey(QStringLiteral("記録ID"), record->KirokuID());
    sql.AddKey(QStringLiteral("SEQNO"), FSEQNO);
    sql.Run();
    if (sql.Error())
        return false;
    // A missing row is not a failure. V_IsLoadImage turns true just when a row was found, so a
    // caller tells a loaded picture from an absent one by this flag and not by the return value.
    if (!sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("記録ファイル"), Picture());
        FV_IsLoadImage->SetValue(true);
    }
    sql.Fin();
    return true;
}

// Removes one picture from both file tables by the record's key and the picture's number. A
// picture outside a record has no rows to remove and succeeds after the base class has done its
// part.
bool TZBCareKirokuImage::DeleteDB()
{
    if (!TZXImageData::DeleteDB())
        return false;
    const TZBCareKiroku* record = Kiroku();
    if (record == nullptr)
        return true;
    TZXSQL& sql = ZXS();
    for (const QString& table : {kFileTable, kFileDataTable}) {
        sql.Ini(gFuncParam->clQuery1, rmDelete);
        sql.AddTable(table);
        addRecordKey(sql, *record, QString());
        // The number narrows the delete to this one picture; the record key alone would take all
        // pictures of the record.
        sql.AddWhereEqual(QStringLiteral("SEQNO"), FSEQNO);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// --- TZBCareKiroku -----------------------------------------------------------------------

TZBCareKiroku::TZBCareKiroku(TObject* AOwner) : TZXKirokuKomokuValue(AOwner)
{
    AutoNumberInsert(&FKirokuID, atSaving);
    // The number object asks back through this function when it needs a new record ID. Capturing
    // this is sound because FKirokuID is a member of the record and lives no longer than it.
    FKirokuID.OnGetNewNumber = [this] { return ZXGetNewNumber(); };
}

TZBCareKiroku::~TZBCareKiroku() = default;

namespace {

// A part's list as the constructor would have made it: its key blank, whatever the
// record's key holds by the time the list is first reached.
template <class Item>
std::unique_ptr<TZXList> newPartList(TZBCareKiroku* owner)
{
    // The list is created without an owner and receives the record afterwards. The owner is still
    // needed: recordOf climbs through it from a picture to its record.
    std::unique_ptr<TZXList> list = TZXList::CreateZXList(nullptr, TZXDataClass::Of<Item>());
    list->SetOwner(owner);
    return list;
}

std::unique_ptr<TZXList> newStateList(TZBCareKiroku* owner)
{
    return newPartList<TZXState>(owner);
}

std::unique_ptr<TZXList> newImageList(TZBCareKiroku* owner)
{
    return newPartList<TZBCareKirokuImage>(owner);
}

std::unique_ptr<TZXFrTransInfo> newTransInfo(TZBCareKiroku* owner)
{
    return std::make_unique<TZXFrTransInfo>(owner);
}

std::unique_ptr<TZXKirokuKomokuValue> newEditValue(TZBCareKiroku* owner)
{
    return std::make_unique<TZXKirokuKomokuValue>(owner);
}

// Makes a plain value that has no use for an owner. The unnamed parameter gives it the same
// signature as the other makers, so partOf and assignPart can take either kind.
template <class T>
std::unique_ptr<T> newValue(TZBCareKiroku*)
{
    return std::make_unique<T>();
}

template <class T>
using PartMaker = std::unique_ptr<T> (*)(TZBCareKiroku*);

// Gives the part, making it with the given maker if it was not made yet. The getters are const
// while the makers take a changeable owner, hence the cast; a part keeps the record as its owner.
template <class T>
T* partOf(const TZXOnDemand<T>& part, const TZBCareKiroku* owner, PartMaker<T> make)
{
    return part.get([owner, make] { return make(const_cast<TZBCareKiroku*>(owner)); });
}

// The part copied as the registered members are: a part the source never made is
// copied as a new one, and one never made on either side stays unmade.
template <class T>
void assignPart(const TZXOnDemand<T>& target, const TZXOnDemand<T>& source, TZBCareKiroku* owner,
                PartMaker<T> make)
{
    // Lists are copied with AssignList and other parts with Assign. The choice is made at compile
    // time, so a part type needs just the one of the two methods that applies to it.
    const auto copy = [](T* to, const T* from) {
        if constexpr (std::is_base_of_v<TZXList, T>)
            to->AssignList(from);
        else
            to->Assign(from);
    };
    if (const T* from = source.made()) {
        copy(partOf(target, owner, make), from);
    } else if (T* to = target.made()) {
        // The source has no part but the target does, so the target is overwritten with a blank
        // one of the same kind. The blank has no owner and is freed at the end of this block; the
        // target object itself stays, and pointers to it remain valid.
        const std::unique_ptr<T> fresh = make(nullptr);
        copy(to, fresh.get());
    }
}

// Empties a part in place. An unmade part is left unmade, so clearing a record does not create
// lists and values just to empty them.
template <class T>
void clearPart(const TZXOnDemand<T>& part)
{
    if (T* made = part.made())
        made->Clear();
}

// An unmade list is empty.
int countOf(const TZXOnDemand<TZXList>& list)
{
    return list.made() != nullptr ? list.made()->Count() : 0;
}

} // namespace

// The first call makes the list, here and in the other part getters below. Code that merely wants
// to know whether something is there should use countOf or made(), as the change checks do, so
// that a day of thousands of records does not get an empty list for each.
TZXList* TZBCareKiroku::StateList() const
{
    return partOf(FStateList, this, newStateList);
}

TZXList* TZBCareKiroku::Edit_StateList() const
{
    return partOf(FEdit_StateList, this, newStateList);
}

TZXList* TZBCareKiroku::CareKirokuImageList() const
{
    return partOf(FCareKirokuImageList, this, newImageList);
}

TZXFrTransInfo* TZBCareKiroku::FrTransInfo() const
{
    return partOf(FFrTransInfo, this, newTransInfo);
}

TZXFrTransInfo* TZBCareKiroku::Edit_FrTransInfo() const
{
    return partOf(FEdit_FrTransInfo, this, newTransInfo);
}

TZXKirokuKomokuValue* TZBCareKiroku::Edit_KirokuKomokuValue() const
{
    return partOf(FEdit_KirokuKomokuValue, this, newEditValue);
}

TZXNumber* TZBCareKiroku::V_RoomID() const
{
    return partOf(FV_RoomID, this, newValue<TZXNumber>);
}

TZXText* TZBCareKiroku::V_RoomName() const
{
    return partOf(FV_RoomName, this, newValue<TZXText>);
}

TZXNumber* TZBCareKiroku::V_Juni_RoomGroupID() const
{
    return partOf(FV_Juni_RoomGroupID, this, newValue<TZXNumber>);
}

TZXNumber* TZBCareKiroku::V_Juni_RoomID() const
{
    return partOf(FV_Juni_RoomID, this, newValue<TZXNumber>);
}

// The day and record ID stand apart from the content because Clear leaves them alone and ClearAll
// resets them. AssignRecord copies them along with the rest.
std::array<TZXFieldType*, 2> TZBCareKiroku::KeyMembers() const
{
    return {&FKirokuDate, &FKirokuID};
}

// The plain fields that Clear empties and AssignRecord copies. A new stored field belongs here and
// also in ReadRow, RowVersion and SaveToDB, which each name their fields themselves.
std::array<TZXFieldType*, 14> TZBCareKiroku::ContentMembers() const
{
    return {&FRoleID,        &FSubjectID,    &FRiyosya,   &FRoomGroupID, &FCKKomokuID,
            &FTaisyoSpanKbn, &FKirokuTime,   &FTokki,     &FTransKobetu, &FUpdateInfoEx,
            &FIsNewData,     &FMobileID,     &FKirokusyaID, &FWarningLevelID};
}

// The plain fields of the edit snapshot, kept apart so that AssignRecord can leave them out. The
// snapshot's value, states and transfers are parts and are handled in AssignParts.
std::array<TZXFieldType*, 5> TZBCareKiroku::SnapshotMembers() const
{
    return {&FEdit_KirokuDate, &FEdit_KirokuTime, &FEdit_Tokki, &FEdit_KirokusyaID, &FEdit_WarningLevelID};
}

namespace {

template <std::size_t N>
void clearMembers(const std::array<TZXFieldType*, N>& members)
{
    for (TZXFieldType* member : members)
        member->Clear();
}

// Pairs the two arrays by position. Both come from the same method, called on the target and on
// the source, so a position names the same field on each side; the template makes unequal lengths
// a compile error.
template <std::size_t N>
void assignMembers(const std::array<TZXFieldType*, N>& targets, const std::array<TZXFieldType*, N>& sources)
{
    for (std::size_t index = 0; index < N; ++index)
        targets[index]->Assign(sources[index]);
}

} // namespace

// Empties the content, the parts and the snapshot but keeps the day and record ID, so the object
// can be filled again under the same key.
void TZBCareKiroku::Clear()
{
    TZXKirokuKomokuValue::Clear();
    clearMembers(ContentMembers());
    clearMembers(SnapshotMembers());
    clearPart(FV_RoomID);
    clearPart(FV_RoomName);
    clearPart(FV_Juni_RoomGroupID);
    clearPart(FV_Juni_RoomID);
    clearPart(FStateList);
    clearPart(FFrTransInfo);
    clearPart(FEdit_KirokuKomokuValue);
    clearPart(FEdit_StateList);
    clearPart(FEdit_FrTransInfo);
    clearPart(FCareKirokuImageList);
}

// Resets the day and record ID that Clear keeps, then leaves the rest to the base class.
void TZBCareKiroku::ClearAll()
{
    clearMembers(KeyMembers());
    TZXKirokuKomokuValue::ClearAll();
}

// The base class copies what it knows first, then the record's own fields follow if the source is
// a care record too. A source of another class yields the base copy alone, and assigning a record
// to itself stops before the parts are touched.
void TZBCareKiroku::Assign(const TZXObject* Source)
{
    TZXKirokuKomokuValue::Assign(Source);
    const auto* source = zx::zx_cast<TZBCareKiroku>(Source);
    if (source != nullptr && source != this)
        AssignRecord(*source, true);
}

// Copies the key, fields and parts, with or without the edit snapshot. Without it the target keeps
// its own snapshot and can still tell what changed. The base class's value is not copied here:
// Assign has the base do that beforehand, and a direct caller has to see to it.
void TZBCareKiroku::AssignRecord(const TZBCareKiroku& ASource, bool AWithEditSnapshot)
{
    assignMembers(KeyMembers(), ASource.KeyMembers());
    assignMembers(ContentMembers(), ASource.ContentMembers());
    if (AWithEditSnapshot)
        assignMembers(SnapshotMembers(), ASource.SnapshotMembers());
    AssignParts(ASource, AWithEditSnapshot);
    // The copy takes over what the guard knows of the row, so that a later save of the copy is
    // checked against the row as the source read it.
    FRowGuard.CarryFrom(ASource.FRowGuard);
}

// Hands each part to assignPart, which keeps a part unmade when neither side has it. The parts
// after the early return belong to the snapshot.
void TZBCareKiroku::AssignParts(const TZBCareKiroku& ASource, bool AWithEditSnapshot)
{
    assignPart(FStateList, ASource.FStateList, this, newStateList);
    assignPart(FFrTransInfo, ASource.FFrTransInfo, this, newTransInfo);
    assignPart(FCareKirokuImageList, ASource.FCareKirokuImageList, this, newImageList);
    assignPart(FV_RoomID, ASource.FV_RoomID, this, newValue<TZXNumber>);
    assignPart(FV_RoomName, ASource.FV_RoomName, this, newValue<TZXText>);
    assignPart(FV_Juni_RoomGroupID, ASource.FV_Juni_RoomGroupID, this, newValue<TZXNumber>);
    assignPart(FV_Juni_RoomID, ASource.FV_Juni_RoomID, this, newValue<TZXNumber>);
    if (!AWithEditSnapshot)
        return;
    assignPart(FEdit_KirokuKomokuValue, ASource.FEdit_KirokuKomokuValue, this, newEditValue);
    assignPart(FEdit_StateList, ASource.FEdit_StateList, this, newStateList);
    assignPart(FEdit_FrTransInfo, ASource.FEdit_FrTransInfo, this, newTransInfo);
}

TZBCareKirokuImage* TZBCareKiroku::CareKirokuImage(int AIndex) const
{
    return zx::zx_cast<TZBCareKirokuImage>(CareKirokuImageList()->Items(AIndex));
}

// Joins day and time into one value counted in days, with the time as a fraction. 14:30 is minute
// 870, so day 45000 gives about 45000.604. A record without a time gives the start of its day;
// GetLatestKiroku therefore sorts such records out beforehand.
TDateTime TZBCareKiroku::GetKirokuDateTime() const
{
    const TDateTime day = std::floor(FKirokuDate.Date());
    if (FKirokuTime.IsNull())
        return day;
    return day + FKirokuTime.ValueMin() / 1440.0;
}

void TZBCareKiroku::AddKeyWhere(TZXSQL& ASql, const QString& AAlias) const
{
    addRecordKey(ASql, *this, AAlias);
}

// Finds the next record ID within the group, unit, user and day by reading the largest one stored.
// With 7 as the largest, the result is 8. The statement runs on the shared query, so no open
// result on that query may still be needed.
int TZBCareKiroku::ZXGetNewNumber()
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kRecordTable);
    sql.AddField(QStringLiteral("Max(記録ID) as 最大記録ID"));
    sql.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    sql.AddWhereEqual(QStringLiteral("ユーザーID"), ZXOpenKey()->ZXUserID());
    sql.AddWhereEqual(QStringLiteral("記録日"), &FKirokuDate);
    sql.Run();
    if (sql.Error())
        return -1; // no number: a failed read is not an empty day
    const int next = sql.GetEOF() ? 1 : sql.LoadInteger(QStringLiteral("最大記録ID")) + 1;
    sql.Fin();
    return next;
}

// Remembers the record as it stands, for GetEditStatus to compare with later. It has to run after
// the states and transfers have been read, or those would later count as changes.
void TZBCareKiroku::CopyToEditMember()
{
    FEdit_KirokuDate.Assign(&FKirokuDate);
    FEdit_KirokuTime.Assign(&FKirokuTime);
    FEdit_Tokki.Assign(&FTokki);
    TZXKirokuKomokuValue* value = Edit_KirokuKomokuValue();
    // The component type and the number of values are copied ahead of the value itself, so the
    // snapshot's value object is of the right kind when ValueAssign fills it.
    value->ClassTypeName()->Assign(ClassTypeName());
    value->KirokusuKbn()->Assign(KirokusuKbn());
    value->ValueAssign(this);
    // The parts go through assignPart and not through the getters: a record without states or
    // transfers gets no empty lists here, neither on its own side nor in the snapshot.
    assignPart(FEdit_StateList, FStateList, this, newStateList);
    assignPart(FEdit_FrTransInfo, FFrTransInfo, this, newTransInfo);
    FEdit_KirokusyaID.Assign(&FKirokusyaID);
    FEdit_WarningLevelID.Assign(&FWarningLevelID);
}

// Compares the state IDs position by position, so the same states in another order count as a
// change: 1, 2 against 2, 1 gives true. Unequal counts settle it without a look at the entries.
bool TZBCareKiroku::IsStateListChanged() const
{
    const int count = countOf(FStateList);
    if (count != countOf(FEdit_StateList))
        return true;
    for (int index = 0; index < count; ++index) {
        // The direct use of made() holds because this loop runs only when both counts are equal
        // and above zero, which means both lists exist.
        const auto* state = zx::zx_cast<TZXState>(FStateList.made()->Items(index));
        const auto* before = zx::zx_cast<TZXState>(FEdit_StateList.made()->Items(index));
        if (ZXNumberOf(state->StateID()) != ZXNumberOf(before->StateID()))
            return true;
    }
    return false;
}

bool TZBCareKiroku::IsTransListChanged() const
{
    // A transfer info never made has no targets.
    const TZXFrTransInfo* now = FFrTransInfo.made();
    const TZXFrTransInfo* before = FEdit_FrTransInfo.made();
    const int count = now != nullptr ? now->ToTransList()->Count() : 0;
    if (count != (before != nullptr ? before->ToTransList()->Count() : 0))
        return true;
    // Two targets are the same when the group, unit and ZXUnyoGyomuID of their keys agree. Other
    // fields of a target are not looked at, and the order of the targets counts, as it does for
    // the states.
    for (int index = 0; index < count; ++index) {
        const TZXOpenKey* a = now->ToTrans(index)->ZXOpenKey();
        const TZXOpenKey* b = before->ToTrans(index)->ZXOpenKey();
        if (ZXNumberOf(a->ZXUnyoGroupID()) != ZXNumberOf(b->ZXUnyoGroupID()) ||
            ZXNumberOf(a->ZXUnyoProjectID()) != ZXNumberOf(b->ZXUnyoProjectID()) ||
            ZXNumberOf(a->ZXUnyoGyomuID()) != ZXNumberOf(b->ZXUnyoGyomuID()))
            return true;
    }
    return false;
}

// Tells what a save has to do, measured against the snapshot: 0 unchanged, 1 changed and new, 2
// changed and already stored, 3 value removed. The getter in the first line makes a blank snapshot
// value if there is none, so a record without a snapshot is compared with blanks.
int TZBCareKiroku::GetEditStatus() const
{
    const TZXKirokuKomokuValue& before = *Edit_KirokuKomokuValue();
    // An emptied value is settled first and outranks the rest: the answer is 3 even when the note
    // or time was changed as well, and also for a record still marked as new.
    if (!before.IsValueNull() && IsValueNull())
        return 3;
    // Days are compared without their time part. The separate null test keeps an empty day apart
    // from a day whose number happens to equal what an empty one returns.
    const bool sameDay = std::floor(FKirokuDate.Date()) == std::floor(FEdit_KirokuDate.Date()) &&
                         FKirokuDate.IsNull() == FEdit_KirokuDate.IsNull();
    const bool changed = !sameDay || FKirokuTime.Time() != FEdit_KirokuTime.Time() ||
                         FTokki.Text() != FEdit_Tokki.Text() ||
                         valueText(*this) != valueText(before) ||
                         numberText(&FKirokusyaID) != numberText(&FEdit_KirokusyaID) ||
                         numberText(&FWarningLevelID) != numberText(&FEdit_WarningLevelID) || IsStateListChanged() ||
                         IsTransListChanged();
    if (!changed)
        return 0;
    return FIsNewData.Value() ? 1 : 2;
}

// The columns of a record's row as objects that can be reused. The view makes one set per select
// and passes it for each row; the short form of ReadRow makes a set for a single row.
struct TZBCareKiroku::RowColumns {
    TZXSQLColumn RoleID{QStringLiteral("役割ID")};
    TZXSQLColumn SubjectID{QStringLiteral("主体ID")};
    TZXSQLColumn Riyosya{QStringLiteral("利用者ID")};
    TZXSQLColumn RoomGroupID{QStringLiteral("居室グループID")};
    TZXSQLColumn CKKomokuID{QStringLiteral("ケア記録項目ID")};
    TZXSQLColumn TaisyoSpanKbn{QStringLiteral("対象範囲区分")};
    TZXSQLColumn KirokuTime{QStringLiteral("記録時間")};
    TZXSQLColumn Tokki{QStringLiteral("特記事項")};
    TZXSQLColumn KirokusuKbn{QStringLiteral("記録数区分")};
    TZXSQLColumn ValueText{QStringLiteral("記録値TEXT")};
    TZXSQLColumn ValueNum{QStringLiteral("記録値NUM")};
    TZXSQLColumn ValueText2{QStringLiteral("記録値TEXT2")};
    TZXSQLColumn ValueNum2{QStringLiteral("記録値NUM2")};
    TZXSQLColumn TransKobetu{QStringLiteral("転送先個別指定")};
    TZXSQLColumn Created{QStringLiteral("作成日時")};
    TZXSQLColumn Creator{QStringLiteral("作成者ID")};
    TZXSQLColumn Updated{QStringLiteral("更新日時")};
    TZXSQLColumn Updater{QStringLiteral("更新者ID")};
    TZXSQLColumn MobileID{QStringLiteral("端末認証ID")};
    TZXSQLColumn KirokusyaID{QStringLiteral("記録者ID")};
    TZXSQLColumn WarningLevelID{QStringLiteral("警告レベルID")};
};

void TZBCareKiroku::ReadRow(TZXSQL& ASql)
{
    RowColumns columns;
    ReadRow(ASql, columns);
}

// Reads the content of the row the statement stands on; the key columns are left to the caller. In
// the view's load the component type and decimal count are set beforehand, because the value is
// converted in here.
void TZBCareKiroku::ReadRow(TZXSQL& ASql, RowColumns& AColumns)
{
    ASql.LoadClass(AColumns.RoleID, &FRoleID);
    ASql.LoadClass(AColumns.SubjectID, &FSubjectID);
    ASql.LoadClass(AColumns.Riyosya, &FRiyosya);
    ASql.LoadClass(AColumns.RoomGroupID, &FRoomGroupID);
    ASql.LoadClass(AColumns.CKKomokuID, &FCKKomokuID);
    ASql.LoadClass(AColumns.TaisyoSpanKbn, &FTaisyoSpanKbn);
    ASql.LoadClass(AColumns.KirokuTime, &FKirokuTime);
    ASql.LoadClass(AColumns.Tokki, &FTokki);
    ASql.LoadClass(AColumns.KirokusuKbn, KirokusuKbn());
    ASql.LoadClass(AColumns.ValueText, ValueDBText());
    ASql.LoadClass(AColumns.ValueNum, ValueDBNum());
    ASql.LoadClass(AColumns.ValueText2, ValueDBText2());
    ASql.LoadClass(AColumns.ValueNum2, ValueDBNum2());
    // The conversion comes after the number-of-values column and the four stored value columns,
    // since it builds the value from them.
    DBValueToValue();
    ASql.LoadBoolean(AColumns.TransKobetu, &FTransKobetu, kYes);
    // The stamps as the builder's LoadUpdateInfoEx reads them.
    ASql.LoadClass(AColumns.Created, FUpdateInfoEx.SakuseiDateTime());
    ASql.LoadClass(AColumns.Creator, FUpdateInfoEx.SakuseisyaID());
    ASql.LoadClass(AColumns.Updated, FUpdateInfoEx.KosinDateTime());
    ASql.LoadClass(AColumns.Updater, FUpdateInfoEx.KosinsyaID());
    // The base class keeps an item ID of its own. It has to follow the record's, because
    // FindValueState looks for a rule by KomokuID of the value it is given.
    KomokuID()->Assign(&FCKKomokuID);
    ASql.LoadClass(AColumns.MobileID, &FMobileID);
    ASql.LoadClass(AColumns.KirokusyaID, &FKirokusyaID);
    ASql.LoadClass(AColumns.WarningLevelID, &FWarningLevelID);
    // This stands last on purpose: RowVersion is made from the fields just filled. Taken earlier,
    // the text would describe the previous content, and the check before a save would compare the
    // wrong thing.
    FRowGuard.Read(RowVersion());
}

// Names the row by its five key parts in one text. The control character between them keeps
// different keys apart: 1 and 23 give another text than 12 and 3.
QString TZBCareKiroku::RowKey() const
{
    const TZXOpenKey& key = *ZXOpenKey();
    return QStringList{key.ZXUnyoGroupID()->ValueText(), key.ZXUnyoProjectID()->ValueText(), key.ZXUserID()->ValueText(),
                       FKirokuDate.ValueText(), FKirokuID.ValueText()}
        .join(QLatin1Char('\x1f'));
}

// Puts the stored content of the row into one text, so that two readings of a row can be compared
// with a single test. The value goes in as its database columns, not in its displayed form. The
// update stamps are part of it, so a later save by someone else shows even if the content ended
// the same.
QString TZBCareKiroku::RowVersion() const
{
    QStringList pieces;
    const TZXFieldType* const stored[] = {&FRoleID,
                                          &FSubjectID,
                                          &FRiyosya,
                                          &FRoomGroupID,
                                          &FCKKomokuID,
                                          &FTaisyoSpanKbn,
                                          &FKirokuTime,
                                          &FTokki,
                                          &FTransKobetu,
                                          KirokusuKbn(),
                                          ValueDBText(),
                                          ValueDBNum(),
                                          ValueDBText2(),
                                          ValueDBNum2(),
                                          FUpdateInfoEx.SakuseiDateTime(),
                                          FUpdateInfoEx.SakuseisyaID(),
                                          FUpdateInfoEx.KosinDateTime(),
                                          FUpdateInfoEx.KosinsyaID(),
                                          &FMobileID,
                                          &FKirokusyaID,
                                          &FWarningLevelID};
    // The field order is fixed by the array, and empty fields still take a place. A value that
    // moves from one column to its neighbour therefore changes the text.
    for (const TZXFieldType* field : stored)
        pieces << field->ValueText();
    return pieces.join(QLatin1Char('\x1f'));
}

// Reads the row again under this record's key and returns its text in AVersion, with a lock on the
// row when ALock asks for one. The record itself is not changed.
bool TZBCareKiroku::ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const
{
    TZXLockingSQL sql;
    sql.SetDataBase(gFuncParam->clDatabase);
    // A query object of its own is used here, so the shared one keeps the statement it may be in
    // the middle of. It works on the same database object as the other statements.
    db::Query query(*gFuncParam->clDatabase);
    sql.Ini(&query, rmSelect);
    sql.AddTable(kRecordTable);
    addRecordKey(sql, *this, QString());
    return carerows::readStoredVersion(sql, ALock, AVersion, [](TZXSQL& row) {
        // The row goes through a temporary record so that both texts come from the same ReadRow
        // and RowVersion. Its key stays blank, which does no harm because RowVersion uses no key
        // field.
        TZBCareKiroku stored;
        stored.ReadRow(row);
        return stored.RowVersion();
    });
}

// Makes the record the source of its transfer list: the list and its source take the record's key,
// day and ID. Call it again whenever one of those may have changed, and before a load, save or
// delete of the transfers, which work by this source.
void TZBCareKiroku::PrepareTransSource()
{
    TZXFrTransInfo* info = FrTransInfo();
    TZXFrTrans* source = info->FrTrans();
    // Kind 1 marks a care record as the source. The view's transfer select filters on the same 1,
    // so the two must agree.
    source->KirokuKbn()->SetNumber(1);
    info->OpenKeyAssign(ZXOpenKey());
    source->OpenKeyAssign(ZXOpenKey());
    source->KirokuDate()->Assign(&FKirokuDate);
    source->KirokuID()->Assign(&FKirokuID);
}

// Reads the record under its key together with its states, transfers and picture numbers. A row
// that does not exist is no failure: the result is true and the fields stay as they were. False
// means that a statement failed, and the record may then be partly filled.
bool TZBCareKiroku::LoadFromDB()
{
    if (!TZXKirokuKomokuValue::LoadFromDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kRecordTable);
    addRecordKey(sql, *this, QString());
    sql.Run();
    if (sql.Error())
        return false;
    const bool found = !sql.GetEOF();
    if (found)
        ReadRow(sql);
    // The result is finished before the states are read, because that read uses the same statement
    // object.
    sql.Fin();
    if (!found)
        return true;

    if (!carerows::loadStates(sql, kStateTable, *ZXOpenKey(), &FKirokuDate, &FKirokuID, *StateList()))
        return false;

    PrepareTransSource();
    if (!FrTransInfo()->LoadFromDB())
        return false;
    // The source is set once more so that it carries this record's key whatever the load put
    // there.
    PrepareTransSource();

    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kFileTable);
    addRecordKey(sql, *this, QString());
    sql.AddWhereString(QStringLiteral("ファイル区分 = 1"));
    sql.AddOrderBy(QStringLiteral("SEQNO"));
    sql.Run();
    if (sql.Error())
        return false;
    // Just the picture numbers are read here. The picture data follows when LoadFromDB of the
    // single picture is called, which keeps large data out of a plain record load.
    for (; !sql.GetEOF(); sql.Next())
        sql.LoadClass(QStringLiteral("SEQNO"), zx::zx_cast<TZBCareKirokuImage>(CareKirokuImageList()->ZXAdd())->SEQNO());
    sql.Fin();
    return true;
}

// Writes the record as new rows: the record itself, its states, then its transfers. Each step
// returns false at once when it fails; rows already written are then left to the caller's
// transaction. Picture files are not written here.
bool TZBCareKiroku::SaveToDB()
{
    // The number comes first because the record's row, its states and the transfer source all
    // carry it. Zero or less means that no number could be had, and nothing is written.
    if (FKirokuID.IsNull()) {
        const int number = carerows::newRecordID(kRecordTable, *ZXOpenKey(), FKirokuDate);
        if (number <= 0)
            return false;
        FKirokuID.SetNumber(number);
    }
    // This follows the numbering, so the transfer source has the final record ID, and precedes the
    // base class's save.
    PrepareTransSource();
    if (!TZXKirokuKomokuValue::SaveToDB())
        return false;
    // One time is taken for the whole save and used for the record's stamps and for the transfers,
    // so the rows of one save carry the same moment.
    const std::optional<TDateTime> stamp = stampTime();
    if (!stamp)
        return false;
    const TDateTime now = *stamp;

    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kRecordTable);
    saveRecordKey(sql, *this);
    sql.SaveClass(QStringLiteral("主体ID"), &FSubjectID);
    sql.SaveClass(QStringLiteral("利用者ID"), &FRiyosya);
    sql.SaveClass(QStringLiteral("居室グループID"), &FRoomGroupID);
    sql.SaveClass(QStringLiteral("ケア記録項目ID"), &FCKKomokuID);
    sql.SaveClass(QStringLiteral("対象範囲区分"), &FTaisyoSpanKbn);
    sql.SaveClass(QStringLiteral("記録時間"), &FKirokuTime);
    sql.SaveClass(QStringLiteral("特記事項"), &FTokki);
    sql.SaveClass(QStringLiteral("役割ID"), &FRoleID);
    // The value is turned back into its database columns before they are handed to the statement;
    // without this the insert would store the columns as they were last read.
    ValueToDBValue();
    sql.SaveClass(QStringLiteral("記録数区分"), KirokusuKbn());
    sql.SaveClass(QStringLiteral("記録値TEXT"), ValueDBText());
    sql.SaveClass(QStringLiteral("記録値NUM"), ValueDBNum());
    sql.SaveClass(QStringLiteral("記録値TEXT2"), ValueDBText2());
    sql.SaveClass(QStringLiteral("記録値NUM2"), ValueDBNum2());
    sql.SaveBoolean(QStringLiteral("転送先個別指定"), &FTransKobetu, kNo, kYes);
    // The stamps are brought up to date in the record first and written from there. Whether the
    // record is new decides, through DataStatus, how they are set.
    carerows::stampSaved(FUpdateInfoEx, DataStatus() == dsNewData, *ZXOpenKey(), now);
    carerows::saveStamps(sql, FUpdateInfoEx);
    sql.SaveClass(QStringLiteral("端末認証ID"), &FMobileID);
    sql.SaveClass(QStringLiteral("記録者ID"), &FKirokusyaID);
    sql.SaveClass(QStringLiteral("警告レベルID"), &FWarningLevelID);
    sql.Run();
    if (sql.Error())
        return false;

    // The second call runs only if the first succeeded, so transfers are not written for a record
    // whose states failed.
    return carerows::insertStates(sql, kStateTable, *ZXOpenKey(), &FKirokuDate, &FKirokuID, *StateList()) &&
           carerows::saveTransfers(*FrTransInfo(), now);
}

// Removes the record's row, its states and its transfers after the guard has agreed. The file rows
// are left in place, so a save that deletes and inserts again does not lose the pictures;
// DeleteKirokuFile removes them when the record goes for good.
bool TZBCareKiroku::DeleteDB()
{
    // The check of the save's delete too: the save writes only after it. A save of a
    // cell not read under its key stores a new cell and replaces none.
    const bool saving = DeleteMode() == zdmDeleteInsert;
    // The guard stands first in the condition, so a refused check ends the method before the base
    // class or any statement here has removed something.
    if (!(saving ? FRowGuard.CheckBeforeSave() : FRowGuard.CheckBeforeWrite()) || !TZXKirokuKomokuValue::DeleteDB())
        return false;
    if (!carerows::deleteKeyRows({kRecordTable, kStateTable}, *ZXOpenKey(), &FKirokuDate, &FKirokuID))
        return false;
    // The transfers are found by their source, which must name this record even if no load or save
    // has set it yet.
    PrepareTransSource();
    return FrTransInfo()->DeleteDB();
}

// Removes the file rows and the picture data of all pictures of the record. DeleteDB does not call
// this, so a caller that removes a record entirely has to run both.
bool TZBCareKiroku::DeleteKirokuFile(const TZBCareKiroku& ARecord)
{
    return carerows::deleteKeyRows({kFileTable, kFileDataTable}, *ARecord.ZXOpenKey(), ARecord.KirokuDate(),
                                   ARecord.KirokuID());
}

// Keeps a copy of a record that is being deleted in the trail table. A record without an ID was
// not stored under a key and needs no copy. It has to be called while ARecord still holds its
// content.
bool TZBCareKiroku::SaveDeleteLog(TZBCareKiroku& ARecord)
{
    if (ARecord.KirokuID()->IsNull())
        return true;
    TZXSQL& sql = ZXS();
    // The answer has three cases: no value when the read failed, true when the trail already has
    // this key, false when it does not. A key already there is left as it is, so a second call for
    // the same record does not insert a duplicate.
    const std::optional<bool> written =
        carerows::holdsKeyRow(sql, kTrailTable, *ARecord.ZXOpenKey(), ARecord.KirokuDate(), ARecord.KirokuID());
    if (!written)
        return false;
    if (*written)
        return true;
    const std::optional<TDateTime> stamp = stampTime();
    if (!stamp)
        return false;
    TZXDateTime deleted;
    deleted.SetDate2(*stamp);
    // Fills the database columns of the value from the record's current value, since the insert
    // below writes those columns.
    ARecord.ValueToDBValue();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kTrailTable);
    saveRecordKey(sql, ARecord);
    sql.SaveClass(QStringLiteral("削除日時"), &deleted);
    sql.SaveClass(QStringLiteral("利用者ID"), ARecord.Riyosya());
    sql.SaveClass(QStringLiteral("居室グループID"), ARecord.RoomGroupID());
    sql.SaveClass(QStringLiteral("主体ID"), ARecord.SubjectID());
    sql.SaveClass(QStringLiteral("ケア記録項目ID"), ARecord.CKKomokuID());
    sql.SaveClass(QStringLiteral("記録時間"), ARecord.KirokuTime());
    sql.SaveClass(QStringLiteral("特記事項"), ARecord.Tokki());
    sql.SaveClass(QStringLiteral("記録値TEXT"), ARecord.ValueDBText());
    sql.SaveClass(QStringLiteral("記録値NUM"), ARecord.ValueDBNum());
    sql.SaveClass(QStringLiteral("記録値TEXT2"), ARecord.ValueDBText2());
    sql.SaveClass(QStringLiteral("記録値NUM2"), ARecord.ValueDBNum2());
    // The stamps go in as the record has them, so the trail still shows who created and last
    // changed it. The time of deletion has a column of its own.
    carerows::saveStamps(sql, *ARecord.UpdateInfoEx());
    sql.SaveClass(QStringLiteral("端末認証ID"), ARecord.MobileID());
    sql.SaveClass(QStringLiteral("記録者ID"), ARecord.KirokusyaID());
    sql.SaveClass(QStringLiteral("警告レベルID"), ARecord.WarningLevelID());
    sql.Run();
    return !sql.Error();
}

// Tests a value against one condition: the item decides how the value is read and compared,
// AJudgement which test is made, and AValue1 and AValue2 are the operands. ABranch picks one half
// of an item that takes two values. An unknown judgement gives false.
bool TZBCareKiroku::CheckKirokuValue(const TZXKirokuKomokuValue& AValue, const TZBCKKomoku& AItem, int ABranch,
                                     int AJudgement, const QString& AValue1, const QString& AValue2)
{
    const TZXHanyoKomoku& general = *AItem.HanyoKomoku();
    const int component = ZXNumberOf(general.ComponentID());
    enum class Kind { Number, List, Ratio, Text };
    // The component settles the comparison: numbers and ratios by size, lists by the order of
    // their entries, everything else as the text shown on screen. The list test comes after the
    // three number components and before component 16.
    const Kind kind = (component == 3 || component == 4 || component == 15) ? Kind::Number
                      : general.IsListComponent()                           ? Kind::List
                      : component == 16                                     ? Kind::Ratio
                                                                            : Kind::Text;
    QString value;
    if (kind == Kind::Number || kind == Kind::Ratio) {
        value = valueText(AValue);
        // An item with two values has them in one text with a comma between. From "120,80" branch
        // 2 takes "80" and any other branch "120". If there is no comma, branch 2 gets an empty
        // text, which the size tests then reject.
        if (ZXNumberOf(general.KirokusuKbn()) == 2) {
            const qsizetype comma = value.indexOf(QLatin1Char(','));
            const QString first = comma < 0 ? value : value.left(comma);
            const QString second = comma < 0 ? QString() : value.mid(comma + 1);
            value = ABranch == 2 ? second : first;
        }
    } else if (kind == Kind::List) {
        value = valueText(AValue);
    } else {
        QString text;
        // Text items are tested in the form GetDispText gives, so the operands of such a condition
        // have to be written as the value is displayed.
        AItem.GetDispText(&AValue, QString(), text);
        value = text;
    }

    // Gives the place of a list entry from its ID text. Text that is not a single number, or an ID
    // the item does not know, gives -1.
    const auto entryOrder = [&general](const QString& idText) {
        bool ok = false;
        const int id = idText.trimmed().toInt(&ok);
        const TZXHanyoKomokuListNaiyo* entry = ok ? general.GetListNaiyo(id) : nullptr;
        return entry != nullptr ? ZXNumberOf(entry->Jyuni()) : -1;
    };
    // Negative, zero or positive as the value stands to the other text.
    const auto compare = [&](const QString& other, bool otherIsOrder) {
        if (kind == Kind::Number || kind == Kind::Ratio) {
            // The texts are compared as numbers, so 9 is less than 10, which a comparison of text
            // would turn round. A text that cannot be read as a number counts as 0.
            const double a = value.toDouble();
            const double b = other.toDouble();
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        if (kind == Kind::List) {
            const int a = entryOrder(value);
            // The other side is either an entry ID, whose order is looked up, or already an order
            // number. Judgements 3 to 6 pass an ID; the range test 15 passes plain numbers.
            const int b = otherIsOrder ? other.toInt() : entryOrder(other);
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        return value.compare(other);
    };
    const auto contains = [&] {
        // A list value is searched by whole IDs: "12,3" contains 3 but not 2. Other kinds are
        // searched for a piece of text, where "12" does contain "2".
        if (kind == Kind::List)
            return value.split(QLatin1Char(',')).contains(AValue1);
        return value.contains(AValue1);
    };
    const bool hasValue = !value.isEmpty();
    // Judgements 3 to 6, 14 and 15 need a value and are false for an empty one. The text tests run
    // on an empty value too, so "not equal to A" or "does not contain A" holds when nothing was
    // entered. Judgements 1 and 2 compare texts even for numbers, so 5.0 is not equal to 5.
    switch (AJudgement) {
    case 1:
        return value == AValue1;
    case 2:
        return value != AValue1;
    case 3:
        return hasValue && compare(AValue1, false) >= 0;
    case 4:
        return hasValue && compare(AValue1, false) <= 0;
    case 5:
        return hasValue && compare(AValue1, false) > 0;
    case 6:
        return hasValue && compare(AValue1, false) < 0;
    case 7:
        return value.startsWith(AValue1);
    case 8:
        return !value.startsWith(AValue1);
    case 9:
        return value.endsWith(AValue1);
    case 10:
        return !value.endsWith(AValue1);
    case 11:
        return contains();
    case 12:
        return !contains();
    case 14:
        return hasValue;
    case 15:
        // List values compare their entry order with the bounds taken as plain numbers.
        return hasValue && compare(AValue1, true) >= 0 && compare(AValue2, true) <= 0;
    default:
        return false;
    }
}

// --- TZBCareKirokuTimeIndex --------------------------------------------------------------

TZBCareKirokuTimeIndex::TZBCareKirokuTimeIndex(TObject* AOwner) : TZXData(AOwner)
{
    FIndexKey = MemberInsert(std::make_unique<TZXText>());
    FIndexDate = MemberInsert(std::make_unique<TZXDate>());
    FIndexTime = MemberInsert(std::make_unique<TZXTime>());
}

// Cuts the date out of the key made by MakeTimeIndexList: "202405170830" gives 2024/05/17. The key
// is read anew at each call, and the pointer returned is the same member object each time.
TZXDate* TZBCareKirokuTimeIndex::GetIndexDate()
{
    const QString key = FIndexKey->Text();
    FIndexDate->SetValueText(key.mid(0, 4) + QLatin1Char('/') + key.mid(4, 2) + QLatin1Char('/') + key.mid(6, 2));
    return FIndexDate;
}

TZXTime* TZBCareKirokuTimeIndex::GetIndexTime()
{
    // The time is the four characters after the date: "202405170830" gives "0830".
    FIndexTime->SetTime(FIndexKey->Text().mid(8, 4));
    return FIndexTime;
}

// --- TZBCareKirokuView -------------------------------------------------------------------

namespace {

// The residents of a list of quoted IDs ("'A', 'B'"), unquoted.
QStringList quotedIDs(const QString& text)
{
    QStringList ids;
    // The text is split at the commas before the quotes are looked at, so the IDs themselves must
    // not contain a comma. Empty pieces are dropped.
    for (QString part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        // The length test keeps a lone quote mark from being taken as both ends. A doubled quote
        // inside becomes one, so 'O''B' gives O'B; a piece without quotes is taken as it stands.
        if (part.size() >= 2 && part.startsWith(QLatin1Char('\'')) && part.endsWith(QLatin1Char('\'')))
            part = part.mid(1, part.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        if (!part.isEmpty())
            ids << part;
    }
    return ids;
}

// Makes a parameter value that lives as long as the vector, so that it is still there when the
// statement runs. Growth of the vector moves the owning pointers and not the values, so pointers
// handed out earlier stay valid.
template <class T>
T* bind(std::vector<std::unique_ptr<TObject>>& bound)
{
    bound.push_back(std::make_unique<T>());
    return static_cast<T*>(bound.back().get());
}

// Two texts joined by a space, the last join kept: the rows of one resident (or staff
// member) follow one another in a day's load, and their records then share one text
// instead of each joining its own.
class JoinedText {
public:
    const QString& of(const QString& AFirst, const QString& ASecond)
    {
        // The optional tells the first call apart from a pair of empty texts. The reference
        // returned holds until the next call with other texts, so the caller has to copy it, as
        // the setters in LoadFromDB are given it at once.
        if (!FJoined || AFirst != FFirst || ASecond != FSecond) {
            FFirst = AFirst;
            FSecond = ASecond;
            FJoined = AFirst + QLatin1Char(' ') + ASecond;
        }
        return *FJoined;
    }

private:
    QString FFirst;
    QString FSecond;
    std::optional<QString> FJoined;
};

} // namespace

// The conditions are inserted as key members and the results as plain members. FCareKirokuList
// holds the records of the last load and FPrevCareKirokuList those of LoadPrevCareKirokuList; both
// contain records of the same class.
TZBCareKirokuView::TZBCareKirokuView(TObject* AOwner) : TZXBasic(AOwner)
{
    FCUnyoID = KeyInsert(std::make_unique<TZXNumber>());
    FCUnyoProjectID = KeyInsert(std::make_unique<TZXNumber>());
    FCUserID = KeyInsert(std::make_unique<TZXNumber>());
    FCKirokuDate = KeyInsert(std::make_unique<TZXDate>());
    FCKirokuDateTimeRange = KeyInsert(std::make_unique<TZXDateTimeRange>());
    FCKirokuDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    FCCKKomokuID = KeyInsert(std::make_unique<TZXNumber>());
    FCCKKomokuIDList = KeyInsert(std::make_unique<TStringList>());
    FCRiyosya = KeyInsert(std::make_unique<TZXRiyosyaID>());
    FCRiyosyaIDS = KeyInsert(std::make_unique<TZXText>());
    FCRoomGroupID = KeyInsert(std::make_unique<TZXNumber>());
    FCKirokuTime = KeyInsert(std::make_unique<TZXTime>());
    FCSortJun = KeyInsert(std::make_unique<TZXText>());
    FCIsCopyToEditMember = KeyInsert(std::make_unique<TZXBoolean>());
    FCareKirokuList = MemberInsert(std::make_unique<TZXKirokuKomokuValueList>(this, TZXDataClass::Of<TZBCareKiroku>()));
    FV_KirokuTimeIndexList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCareKirokuTimeIndex>()));
    FCIsNotLoadState = KeyInsert(std::make_unique<TZXBoolean>());
    FCSubjectID = KeyInsert(std::make_unique<TZXNumber>());
    FTaisyoRiyosyaList = MemberInsert(std::make_unique<TStringList>());
    FCIsNotLoadFile = KeyInsert(std::make_unique<TZXBoolean>());
    FPrevCareKirokuList =
        MemberInsert(std::make_unique<TZXKirokuKomokuValueList>(this, TZXDataClass::Of<TZBCareKiroku>()));
    FCSyukeiHani = KeyInsert(std::make_unique<TZXNumber>());
}

TZBCareKiroku* TZBCareKirokuView::CareKiroku(int AIndex) const
{
    return zx::zx_cast<TZBCareKiroku>(FCareKirokuList->Items(AIndex));
}

// Adds a condition for each member that is set and nothing for a null one. The columns belong to
// the record table under alias a. Subject and total range are added on request: the latter needs
// the item table d, which only the main select joins. ABound must outlive the run of the
// statement.
void TZBCareKirokuView::AddConditions(TZXSQL& ASql, bool AWithSubjectAndSyukei,
                                      std::vector<std::unique_ptr<TObject>>& ABound) const
{
    const auto equal = [&](const QString& column, const QString& param, const TZXFieldType* value, bool isNull) {
        if (!isNull)
            ASql.AddWhere(column + QStringLiteral(" = :") + param, param, value);
    };
    equal(QStringLiteral("a.運用ID"), QStringLiteral("CUnyoID"), FCUnyoID, FCUnyoID->IsNull());
    equal(QStringLiteral("a.運用事業ID"), QStringLiteral("CUnyoProjectID"), FCUnyoProjectID, FCUnyoProjectID->IsNull());
    equal(QStringLiteral("a.ユーザーID"), QStringLiteral("CUserID"), FCUserID, FCUserID->IsNull());
    equal(QStringLiteral("a.記録日"), QStringLiteral("CKirokuDate"), FCKirokuDate, FCKirokuDate->IsNull());
    if (AWithSubjectAndSyukei)
        equal(QStringLiteral("a.主体ID"), QStringLiteral("CSubjectID"), FCSubjectID, FCSubjectID->IsNull());
    // The window: later (earlier) days whole, the end day itself from (up to) its time;
    // a record without time is outside on the end days.
    const auto windowEnd = [&](const TZXDateTime* end, const QString& name, const QString& beyond,
                               const QString& within) {
        // An open end adds no condition. For a start the text becomes "((a.記録日 > :WinFrDay) or
        // ((a.記録日 = :WinFrSameDay) and (a.記録時間 >= :WinFrTime)))": with a start on the 1st at
        // 22:00, the 2nd is taken whole and the 1st from 22:00 on.
        if (end->IsNull())
            return;
        auto* day = bind<TZXDate>(ABound);
        day->SetDate(end->DateOnly());
        auto* sameDay = bind<TZXDate>(ABound);
        sameDay->SetDate(end->DateOnly());
        auto* time = bind<TZXNumber>(ABound);
        // An end given as a day without a time counts as time 0 of that day.
        time->SetNumber(end->Time()->IsNull() ? 0 : end->Time()->Value());
        ASql.AddWhereParam(name + QStringLiteral("Day"), day);
        ASql.AddWhereParam(name + QStringLiteral("SameDay"), sameDay);
        ASql.AddWhereParam(name + QStringLiteral("Time"), time);
        ASql.AddWhereString(QStringLiteral("((a.記録日 %1 :%2Day) or ((a.記録日 = :%2SameDay) and (a.記録時間 %3 :%2Time)))")
                                .arg(beyond, name, within));
    };
    windowEnd(FCKirokuDateTimeRange->From(), QStringLiteral("WinFr"), QStringLiteral(">"), QStringLiteral(">="));
    windowEnd(FCKirokuDateTimeRange->To(), QStringLiteral("WinTo"), QStringLiteral("<"), QStringLiteral("<="));
    if (!FCKirokuDateRange->FrDate()->IsNull() || !FCKirokuDateRange->ToDate()->IsNull())
        ASql.AddWhereDateRange2(QStringLiteral("a.記録日"), QStringLiteral("a.記録日"), FCKirokuDateRange->FrDate(),
                                FCKirokuDateRange->ToDate());
    equal(QStringLiteral("a.記録時間"), QStringLiteral("CKirokuTime"), FCKirokuTime, FCKirokuTime->IsNull());
    equal(QStringLiteral("a.ケア記録項目ID"), QStringLiteral("CCKKomokuID"), FCCKKomokuID, FCCKKomokuID->IsNull());
    const auto inList = [&](const QString& column, const QString& name, const QStringList& values, bool numbers) {
        // An empty list means no restriction and must not reach the statement as an "in ()"
        // without entries, which is not valid SQL.
        if (values.isEmpty())
            return;
        QStringList params;
        for (int index = 0; index < values.size(); ++index) {
            // Each value gets a parameter of its own, named by the list and its position, such as
            // CRiyosyaIDS0 and CRiyosyaIDS1. The names of the two lists have to differ, since both
            // may occur in one statement.
            const QString param = name + QString::number(index);
            if (numbers) {
                auto* value = bind<TZXNumber>(ABound);
                value->SetNumber(values.at(index).trimmed().toInt());
                ASql.AddWhereParam(param, value);
            } else {
                auto* value = bind<TZXText>(ABound);
                value->SetText(values.at(index));
                ASql.AddWhereParam(param, value);
            }
            params << QLatin1Char(':') + param;
        }
        ASql.AddWhereString(column + QStringLiteral(" in (") + params.join(QStringLiteral(", ")) + QLatin1Char(')'));
    };
    inList(QStringLiteral("a.ケア記録項目ID"), QStringLiteral("CKKomokuIDs"), FCCKKomokuIDList->Strings(), true);
    equal(QStringLiteral("a.利用者ID"), QStringLiteral("CRiyosya"), FCRiyosya, FCRiyosya->IsNull());
    inList(QStringLiteral("a.利用者ID"), QStringLiteral("CRiyosyaIDS"), quotedIDs(FCRiyosyaIDS->Text()), false);
    equal(QStringLiteral("a.居室グループID"), QStringLiteral("CRoomGroupID"), FCRoomGroupID, FCRoomGroupID->IsNull());
    if (AWithSubjectAndSyukei)
        equal(QStringLiteral("d.集計範囲"), QStringLiteral("CSyukeiHani"), FCSyukeiHani, FCSyukeiHani->IsNull());
}

// True when the conditions set can all be tested on the key columns, so the sub-queries may leave
// out the record table. Subject and total range are not asked about because the sub-queries leave
// them out in either case. A condition newly added to AddConditions needs its test here, or the
// sub-queries would read more rows than they need.
bool TZBCareKirokuView::ConditionsOnKeysOnly() const
{
    return FCKirokuDateTimeRange->From()->IsNull() && FCKirokuDateTimeRange->To()->IsNull() && FCKirokuTime->IsNull() &&
           FCCKKomokuID->IsNull() && FCCKKomokuIDList->Count() == 0 && FCRiyosya->IsNull() &&
           quotedIDs(FCRiyosyaIDS->Text()).isEmpty() && FCRoomGroupID->IsNull();
}

// The key part of AddConditions for a table with differently named columns. With the prefix
// "b.転送元" the day is tested on b.転送元記録日, with "b." on b.記録日.
void TZBCareKirokuView::AddKeyConditions(TZXSQL& ASql, const QString& APrefix) const
{
    const auto equal = [&](const QString& column, const QString& param, const TZXFieldType* value, bool isNull) {
        if (!isNull)
            ASql.AddWhere(APrefix + column + QStringLiteral(" = :") + param, param, value);
    };
    equal(QStringLiteral("運用ID"), QStringLiteral("CUnyoID"), FCUnyoID, FCUnyoID->IsNull());
    equal(QStringLiteral("運用事業ID"), QStringLiteral("CUnyoProjectID"), FCUnyoProjectID, FCUnyoProjectID->IsNull());
    equal(QStringLiteral("ユーザーID"), QStringLiteral("CUserID"), FCUserID, FCUserID->IsNull());
    equal(QStringLiteral("記録日"), QStringLiteral("CKirokuDate"), FCKirokuDate, FCKirokuDate->IsNull());
    if (!FCKirokuDateRange->FrDate()->IsNull() || !FCKirokuDateRange->ToDate()->IsNull())
        ASql.AddWhereDateRange2(APrefix + QStringLiteral("記録日"), APrefix + QStringLiteral("記録日"),
                                FCKirokuDateRange->FrDate(), FCKirokuDateRange->ToDate());
}

// Loads the records with the names they show, then attaches states, transfers and pictures as the
// two switches allow. A true result with an empty list means that nothing matched; after false the
// list may hold records without their parts.
bool TZBCareKirokuView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    FCareKirokuList->Clear();
    // Owns the values bound to a statement. It is declared outside the statements because they
    // refer to these values while they run.
    std::vector<std::unique_ptr<TObject>> bound;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    // The residents' kana names, the first keys of the usual orders, stand first: the
    // server sorts whole rows, and a comparison reaches a column by walking the columns
    // before it (the record's twenty-six).
    sql.AddField(QStringLiteral("b.氏名姓カナ, b.氏名名カナ, a.*, b.氏名姓, b.氏名名, b.性別, b.補足コメント, "
                                "d.コンポーネントID, d.小数点桁数, f.職員姓, f.職員名"));
    sql.AddTable(kRecordTable, QStringLiteral("a"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("c"));
    sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("d"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録分類"), QStringLiteral("e"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("f"));
    // The joins marked (+) keep a record whose resident, category or staff member is not found.
    // The item and its component are joined without the mark, so a record whose item no longer
    // exists is not loaded.
    for (const char* join : {"a.利用者ID = b.ＩＤ番号(+)", "a.運用ID = c.運用ID", "a.運用事業ID = c.運用事業ID",
                             "a.ケア記録項目ID = c.ケア記録項目ID", "c.汎用項目ID = d.汎用項目ID", "c.運用ID = e.運用ID(+)",
                             "c.運用事業ID = e.運用事業ID(+)", "c.ケア記録分類ID = e.ケア記録分類ID(+)",
                             "a.記録者ID = f.職員ＣＤ(+)"})
        sql.AddWhereString(QString::fromUtf8(join));
    AddConditions(sql, true, bound);
    // "2" orders by day and time, "3" by item and then time, "4" by resident and then item. Any
    // other text, an empty one included, orders by resident and then time, with the record ID last
    // to settle ties.
    const QString sort = FCSortJun->Text();
    if (sort == QLatin1String("2"))
        sql.AddOrderBy(QStringLiteral("a.記録日, a.記録時間, e.順位, c.順位, b.氏名姓カナ, b.氏名名カナ, a.利用者ID"));
    else if (sort == QLatin1String("3"))
        sql.AddOrderBy(QStringLiteral("a.ケア記録項目ID, a.記録日, a.記録時間, a.更新日時"));
    else if (sort == QLatin1String("4"))
        sql.AddOrderBy(QStringLiteral("b.氏名姓カナ, b.氏名名カナ, a.利用者ID, e.順位, c.順位, a.記録日, a.記録時間"));
    else
        sql.AddOrderBy(QStringLiteral("b.氏名姓カナ, b.氏名名カナ, a.利用者ID, a.記録日, a.記録時間, e.順位, c.順位, a.記録ID"));
    sql.Run();
    if (sql.Error())
        return false;
    const bool snapshot = FCIsCopyToEditMember->Value();
    TZBCareKiroku::RowColumns recordColumns;
    TZXSQLColumn unyoID(QStringLiteral("運用ID")), projectID(QStringLiteral("運用事業ID")),
        userID(QStringLiteral("ユーザーID")), kirokuDate(QStringLiteral("記録日")), kirokuID(QStringLiteral("記録ID")),
        componentID(QStringLiteral("コンポーネントID")), decimals(QStringLiteral("小数点桁数")),
        familyName(QStringLiteral("氏名姓")), givenName(QStringLiteral("氏名名")),
        familyKana(QStringLiteral("氏名姓カナ")), givenKana(QStringLiteral("氏名名カナ")), sex(QStringLiteral("性別")),
        comments(QStringLiteral("補足コメント")), staffFamily(QStringLiteral("職員姓")), staffGiven(QStringLiteral("職員名"));
    // One object for each kind of pair. A single one shared by all four would be overwritten
    // within each row and could not reuse a text for the next row.
    JoinedText name, kana, nameWithComment, staffName;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* record = zx::zx_cast<TZBCareKiroku>(FCareKirokuList->ZXAdd());
        // The record first takes the view's key and then the group, unit and user of its own row,
        // which may differ from the view's when a condition is open.
        record->OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(unyoID, record->ZXOpenKey()->ZXUnyoGroupID());
        sql.LoadClass(projectID, record->ZXOpenKey()->ZXUnyoProjectID());
        sql.LoadClass(userID, record->ZXOpenKey()->ZXUserID());
        sql.LoadClass(kirokuDate, record->KirokuDate());
        sql.LoadClass(kirokuID, record->KirokuID());
        // The component comes before ReadRow because the value is converted there. The same holds
        // for the decimal count just below.
        record->SetClassTypeName(sql.LoadInteger(componentID));
        // A new decimal value shows no decimals and takes no negative count: the value is
        // made here only for a count it takes (it is made on demand otherwise).
        if (const int precision = sql.LoadInteger(decimals); precision > 0)
            record->ValueFloat()->SetPrecision(precision);
        record->ReadRow(sql, recordColumns);
        // The names are set after ReadRow, which loads the resident ID into this same object.
        TZXRiyosyaID& person = *record->Riyosya();
        person.SetRiyosyaName(name.of(sql.LoadString(familyName), sql.LoadString(givenName)));
        person.SetRiyosyaKanaName(kana.of(sql.LoadString(familyKana), sql.LoadString(givenKana)));
        person.SetSeibetu(sql.LoadString(sex));
        const QString comment = sql.LoadString(comments);
        person.SetRiyosyaNameWithComment(comment.isEmpty() ? person.RiyosyaName()
                                                           : nameWithComment.of(person.RiyosyaName(), comment));
        if (!record->KirokusyaID()->IsNull())
            record->KirokusyaID()->SetSyokuinName(staffName.of(sql.LoadString(staffFamily), sql.LoadString(staffGiven)));
        // A loaded record is not new, so a later change makes GetEditStatus answer 2 and not 1.
        record->IsNewData()->SetValue(false);
        // With states and transfer targets to come, the snapshot is taken once they are in.
        if (snapshot && FCIsNotLoadState->Value())
            record->CopyToEditMember();
    }
    sql.Fin();
    // Without records there is nothing to attach rows to, and the further selects are spared.
    if (FCareKirokuList->Count() == 0)
        return true;

    // The rows of the sub-queries go to the loaded records they belong to, found by
    // their key through an index of the list (a day holds thousands of records).
    // The index is one sorted block, the first record of a key found first.
    using RecordKey = std::tuple<int, int, int, qint64, int>;
    using Indexed = std::pair<RecordKey, TZBCareKiroku*>;
    // The index points at the records without owning them, so the list must not be changed until
    // the last sub-query is through.
    std::vector<Indexed> byKey;
    byKey.reserve(size_t(FCareKirokuList->Count()));
    for (int index = 0; index < FCareKirokuList->Count(); ++index) {
        TZBCareKiroku* record = CareKiroku(index);
        const TZXOpenKey& key = *record->ZXOpenKey();
        // The day goes in as a whole number of days, as it does in recordOfRow, so that a time
        // part on one side cannot make equal days differ.
        byKey.emplace_back(RecordKey{ZXNumberOf(key.ZXUnyoGroupID()), ZXNumberOf(key.ZXUnyoProjectID()),
                                     ZXNumberOf(key.ZXUserID()), qint64(std::floor(record->KirokuDate()->Date())),
                                     ZXNumberOf(record->KirokuID())},
                           record);
    }
    const auto keyLess = [](const Indexed& a, const Indexed& b) { return a.first < b.first; };
    std::stable_sort(byKey.begin(), byKey.end(), keyLess);
    // The key columns of a sub-query's rows, named with the prefix.
    struct KeyColumns {
        // With the prefix "転送元" the columns are 転送元運用ID and so on, as the transfer table names the
        // key of its source; with an empty prefix they are the record's own names.
        explicit KeyColumns(const QString& prefix)
            : group(prefix + QStringLiteral("運用ID")), project(prefix + QStringLiteral("運用事業ID")),
              user(prefix + QStringLiteral("ユーザーID")), date(prefix + QStringLiteral("記録日")),
              id(prefix + QStringLiteral("記録ID"))
        {
        }
        TZXSQLColumn group, project, user, date, id;
    };
    const auto recordOfRow = [&byKey, &keyLess](TZXSQL& row, KeyColumns& key) -> TZBCareKiroku* {
        const Indexed wanted{RecordKey{row.LoadInteger(key.group), row.LoadInteger(key.project), row.LoadInteger(key.user),
                                       qint64(std::floor(row.LoadDateTime(key.date))), row.LoadInteger(key.id)},
                             nullptr};
        // The search returns the first entry that is not smaller than the key, which may be a
        // different record, so the key is compared once more. A row whose record was not loaded
        // gives null and is skipped by its caller. This also drops rows of records that the
        // subject or total range kept out of the main select.
        const auto found = std::lower_bound(byKey.begin(), byKey.end(), wanted, keyLess);
        return found == byKey.end() || found->first != wanted.first ? nullptr : found->second;
    };
    KeyColumns ownKey{QString()};
    KeyColumns sourceKey{QStringLiteral("転送元")};
    TZXSQLColumn stateID(QStringLiteral("状態ID")), seqNo(QStringLiteral("SEQNO"));
    // With conditions on the shared key columns alone (a day or days of a unit), the rows
    // are read from their own table by those columns: the join with the records is left
    // out, which a planner without statistics may run as a scan of the day's records for
    // every row (seconds on a day of thousands of records).
    const bool keysOnly = ConditionsOnKeysOnly();
    // Runs one select for rows that belong to the records and hands each row to eachRow. It reuses
    // the statement object of the main select, whose result has been finished above. False means
    // that the statement failed.
    const auto runJoined = [&](const QString& fields, const QString& table, const QStringList& joins,
                               const QString& keyPrefix, const QString& orderBy,
                               const std::function<void(TZXSQL&)>& eachRow) {
        // The values of the previous statement are released here, just before the new one is set
        // up and binds its own.
        bound.clear();
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        sql.AddField(fields);
        if (!keysOnly)
            sql.AddTable(kRecordTable, QStringLiteral("a"));
        sql.AddTable(table, QStringLiteral("b"));
        // Without the record table its joins must go too, and they are recognised by their start
        // "a.". A fixed condition such as "b.ファイル区分 = 1" starts with the other alias and stays in
        // both forms, so a new join has to name the record's column first.
        for (const QString& join : joins)
            if (!keysOnly || !join.startsWith(QLatin1String("a.")))
                sql.AddWhereString(join);
        if (keysOnly)
            AddKeyConditions(sql, keyPrefix);
        else
            AddConditions(sql, false, bound);
        sql.AddOrderBy(orderBy);
        sql.Run();
        if (sql.Error())
            return false;
        for (; !sql.GetEOF(); sql.Next())
            eachRow(sql);
        sql.Fin();
        return true;
    };
    const QStringList keyJoins{QStringLiteral("a.運用ID = b.運用ID"), QStringLiteral("a.運用事業ID = b.運用事業ID"),
                               QStringLiteral("a.ユーザーID = b.ユーザーID"), QStringLiteral("a.記録日 = b.記録日"),
                               QStringLiteral("a.記録ID = b.記録ID")};
    // The switch covers states and transfers together. The order by the state ID puts the states
    // of a record in a fixed order, which matters because IsStateListChanged compares by position.
    if (!FCIsNotLoadState->Value()) {
        if (!runJoined(QStringLiteral("b.*"), kStateTable, keyJoins, QStringLiteral("b."),
                       QStringLiteral("b.運用事業ID, b.ユーザーID, b.記録日, b.記録ID, b.状態ID"), [&](TZXSQL& row) {
                           if (TZBCareKiroku* record = recordOfRow(row, ownKey))
                               row.LoadClass(stateID,
                                             zx::zx_cast<TZXState>(record->StateList()->ZXAdd())->StateID());
                       }))
            return false;
        // The transfer table carries the key of its source in columns of its own. Kind 1 keeps to
        // transfers that came from care records, the value PrepareTransSource sets.
        const QStringList transJoins{QStringLiteral("a.運用ID = b.転送元運用ID"), QStringLiteral("a.運用事業ID = b.転送元運用事業ID"),
                                     QStringLiteral("a.ユーザーID = b.転送元ユーザーID"), QStringLiteral("a.記録日 = b.転送元記録日"),
                                     QStringLiteral("a.記録ID = b.転送元記録ID"), QStringLiteral("b.転送元記録区分 = 1")};
        if (!runJoined(QStringLiteral("b.*"), QStringLiteral("GROUPWARE.RC転送先"), transJoins, QStringLiteral("b.転送元"),
                       QStringLiteral("b.転送元運用事業ID, b.転送元ユーザーID, b.転送元記録日, b.転送元記録ID, b.転送先キー"),
                       [&](TZXSQL& row) {
                           TZBCareKiroku* record = recordOfRow(row, sourceKey);
                           if (record == nullptr)
                               return;
                           carerows::readTransferRow(row, *record->FrTransInfo(), *record->ZXOpenKey());
                       }))
            return false;
        // Now both lists are filled, and the snapshots are taken in one pass. Records loaded
        // without states had theirs taken in the first loop.
        if (snapshot) {
            for (int index = 0; index < FCareKirokuList->Count(); ++index)
                CareKiroku(index)->CopyToEditMember();
        }
    }
    // Reads the picture numbers alone, in their order, as the record's own load does. The data of
    // a picture is fetched by its LoadFromDB when it is needed.
    if (!FCIsNotLoadFile->Value()) {
        QStringList fileJoins = keyJoins;
        fileJoins << QStringLiteral("b.ファイル区分 = 1");
        if (!runJoined(QStringLiteral("b.運用ID, b.運用事業ID, b.ユーザーID, b.記録日, b.記録ID, b.SEQNO"), kFileTable,
                       fileJoins, QStringLiteral("b."), QStringLiteral("b.運用事業ID, b.ユーザーID, b.記録日, b.記録ID, b.SEQNO"),
                       [&](TZXSQL& row) {
                           if (TZBCareKiroku* record = recordOfRow(row, ownKey))
                               row.LoadClass(seqNo,
                                             zx::zx_cast<TZBCareKirokuImage>(record->CareKirokuImageList()->ZXAdd())
                                                 ->SEQNO());
                       }))
            return false;
    }
    return true;
}

// Searches the loaded list by the full key and returns the first match or null. The time part of
// AKirokuDate is ignored. It walks the list on each call, so for many lookups an index as in
// LoadFromDB is the better way.
TZBCareKiroku* TZBCareKirokuView::FindKiroku(int AUnyoID, int AUnyoProjectID, int AUserID, TDateTime AKirokuDate,
                                             int AKirokuID) const
{
    const TDateTime day = std::floor(AKirokuDate);
    for (int index = 0; index < FCareKirokuList->Count(); ++index) {
        TZBCareKiroku* record = CareKiroku(index);
        const TZXOpenKey& key = *record->ZXOpenKey();
        if (ZXNumberOf(key.ZXUnyoGroupID()) == AUnyoID && ZXNumberOf(key.ZXUnyoProjectID()) == AUnyoProjectID &&
            ZXNumberOf(key.ZXUserID()) == AUserID && std::floor(record->KirokuDate()->Date()) == day &&
            ZXNumberOf(record->KirokuID()) == AKirokuID)
            return record;
    }
    return nullptr;
}

TZBCareKiroku* TZBCareKirokuView::FindRoomGroupKiroku(int ARoomGroupID, int ACKKomokuID, int ATime) const
{
    for (int index = 0; index < FCareKirokuList->Count(); ++index) {
        TZBCareKiroku* record = CareKiroku(index);
        // A record without a time counts as -1, so passing -1 for ATime finds the entry of a room
        // group that has no time.
        const int time = record->KirokuTime()->IsNull() ? -1 : record->KirokuTime()->Value();
        if (ZXNumberOf(record->RoomGroupID()) == ARoomGroupID && ZXNumberOf(record->CKKomokuID()) == ACKKomokuID &&
            time == ATime)
            return record;
    }
    return nullptr;
}

// Finds the newest record of a resident and item with AFrom and ATo both included. Records without
// a time are passed over, since they have no place within the day. Of two records at the same
// moment the one earlier in the list is kept.
TZBCareKiroku* TZBCareKirokuView::GetLatestKiroku(const QString& ARiyosyaID, int ACKKomokuID, TDateTime AFrom,
                                                  TDateTime ATo) const
{
    // The ID goes through a resident object so that it has the same form as the IDs of the loaded
    // records before the two are compared.
    TZXRiyosyaID padded;
    padded.SetRiyosyaID(ARiyosyaID);
    TZBCareKiroku* latest = nullptr;
    for (int index = 0; index < FCareKirokuList->Count(); ++index) {
        TZBCareKiroku* record = CareKiroku(index);
        if (record->Riyosya()->RiyosyaID() != padded.RiyosyaID() || ZXNumberOf(record->CKKomokuID()) != ACKKomokuID ||
            record->KirokuTime()->IsNull())
            continue;
        const TDateTime at = record->GetKirokuDateTime();
        if (at < AFrom || at > ATo)
            continue;
        if (latest == nullptr || at > latest->GetKirokuDateTime())
            latest = record;
    }
    return latest;
}

// Empties the conditions listed here and no others. The unit, room group, subject and the two load
// switches keep their values, so a caller that reuses the view has to set those itself.
void TZBCareKirokuView::ClearCondition()
{
    for (TZXObject* condition : std::initializer_list<TZXObject*>{
             FCUnyoID, FCUserID, FCKirokuDate, FCKirokuDateTimeRange, FCKirokuDateRange, FCCKKomokuID, FCRiyosya,
             FCSortJun, FCIsCopyToEditMember, FCRiyosyaIDS})
        condition->Clear();
}

// Takes over the conditions of another view, overwriting the ones here even where the other's are
// empty. The unit, subject and load switches are not among them; LoadPrevCareKirokuList copies
// those separately.
void TZBCareKirokuView::AssignCondition(const TZBCareKirokuView& AOther)
{
    FCUnyoID->Assign(AOther.FCUnyoID);
    FCUserID->Assign(AOther.FCUserID);
    FCKirokuDate->Assign(AOther.FCKirokuDate);
    FCKirokuDateTimeRange->Assign(AOther.FCKirokuDateTimeRange);
    FCKirokuDateRange->Assign(AOther.FCKirokuDateRange);
    FCCKKomokuID->Assign(AOther.FCCKKomokuID);
    FCRiyosya->Assign(AOther.FCRiyosya);
    FCSortJun->Assign(AOther.FCSortJun);
    FCIsCopyToEditMember->Assign(AOther.FCIsCopyToEditMember);
    FCRiyosyaIDS->Assign(AOther.FCRiyosyaIDS);
    FCRoomGroupID->Assign(AOther.FCRoomGroupID);
    FCSyukeiHani->Assign(AOther.FCSyukeiHani);
}

// Collects the resident IDs that have records, each once, without loading the records. It looks at
// the group, unit, day and subject conditions and ignores the others. The list is emptied first,
// so after a failed statement it is empty and not out of date.
bool TZBCareKirokuView::LoadTaisyoRiyosyaList()
{
    FTaisyoRiyosyaList->Clear();
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.SetIsDistinct(true);
    sql.AddField(QStringLiteral("a.利用者ID"));
    sql.AddTable(kRecordTable, QStringLiteral("a"));
    if (!FCUnyoID->IsNull())
        sql.AddWhere(QStringLiteral("a.運用ID = :CUnyoID"), QStringLiteral("CUnyoID"), FCUnyoID);
    if (!FCUnyoProjectID->IsNull())
        sql.AddWhere(QStringLiteral("a.運用事業ID = :CUnyoProjectID"), QStringLiteral("CUnyoProjectID"), FCUnyoProjectID);
    if (!FCKirokuDate->IsNull())
        sql.AddWhere(QStringLiteral("a.記録日 = :CKirokuDate"), QStringLiteral("CKirokuDate"), FCKirokuDate);
    if (!FCSubjectID->IsNull())
        sql.AddWhere(QStringLiteral("a.主体ID = :CSubjectID"), QStringLiteral("CSubjectID"), FCSubjectID);
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        FTaisyoRiyosyaList->Add(sql.LoadString(QStringLiteral("利用者ID")));
    sql.Fin();
    return true;
}

// Builds the list of distinct moments in the loaded records, each as date and time in one text. A
// record of 17 May 2024 at 08:05 gives "202405170805". It works on the records in memory and has
// to be run again after each load.
void TZBCareKirokuView::MakeTimeIndexList()
{
    // The set drops duplicates and sorts. Since the keys have a fixed width with leading zeros,
    // the order of the texts is the order in time.
    std::set<QString> keys;
    for (int index = 0; index < FCareKirokuList->Count(); ++index) {
        const TZBCareKiroku* record = CareKiroku(index);
        QString time;
        if (!record->KirokuTime()->IsNull()) {
            time = record->KirokuTime()->Hour() + record->KirokuTime()->Min();
        } else {
            int hour = 0, minute = 0, second = 0, millisecond = 0;
            // A record without a time is placed at the time of its last update, but under its own
            // record day.
            rtl::decodeTime(record->UpdateInfoEx()->KosinDateTime()->DateTime(), hour, minute, second, millisecond);
            time = QStringLiteral("%1%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
        }
        keys.insert(rtl::toQDate(record->KirokuDate()->Date()).toString(QStringLiteral("yyyyMMdd")) + time);
    }
    FV_KirokuTimeIndexList->Clear();
    for (const QString& key : keys)
        zx::zx_cast<TZBCareKirokuTimeIndex>(FV_KirokuTimeIndexList->ZXAdd())->IndexKey()->SetText(key);
}

// Loads the records of ADate with this view's conditions into the second list, leaving the current
// list alone. ADate is used as given: for GetSyukeiText with list 2 it has to be the day before
// the day asked about. After a failure the former second list is kept.
bool TZBCareKirokuView::LoadPrevCareKirokuList(TDateTime ADate)
{
    TZBCareKirokuView other;
    other.AssignCondition(*this);
    other.FCUnyoProjectID->Assign(FCUnyoProjectID);
    other.FCSubjectID->Assign(FCSubjectID);
    other.FCIsNotLoadState->Assign(FCIsNotLoadState);
    other.FCIsNotLoadFile->Assign(FCIsNotLoadFile);
    other.OpenKeyAssign(ZXOpenKey());
    other.FCKirokuDate->SetDate(ADate);
    // The window and the day range would be combined with the single day and could exclude it, so
    // both are emptied in the copy; this view keeps its own.
    other.FCKirokuDateTimeRange->Clear();
    other.FCKirokuDateRange->Clear();
    if (!other.LoadFromDB())
        return false;
    // The records are copied over, because the other view and its list end with this method.
    FPrevCareKirokuList->AssignList(other.FCareKirokuList);
    return true;
}

// Gives the total of one item for a resident and day as text. Mode 1 adds up the values, mode 3
// adds up the weights of the chosen list entries, and any other mode counts the records that have
// a value.
QString TZBCareKirokuView::GetSyukeiText(int AUnyoProjectID, const QString& ARiyosyaID, TDateTime ADate,
                                        const TZBCKKomoku& AItem, int AMode, int AList) const
{
    const TZXKirokuKomokuValueList* list = AList == 2 ? FPrevCareKirokuList : FCareKirokuList;
    // List 2 holds the previous day's records, so the day to match moves back by one while the
    // caller passes the same ADate for both lists.
    const TDateTime day = std::floor(ADate) - (AList == 2 ? 1 : 0);
    TZXRiyosyaID padded;
    padded.SetRiyosyaID(ARiyosyaID);
    const TZXHanyoKomoku& general = *AItem.HanyoKomoku();
    const int component = ZXNumberOf(general.ComponentID());
    std::vector<const TZBCareKiroku*> records;
    for (int index = 0; index < list->Count(); ++index) {
        const auto* record = zx::zx_cast<TZBCareKiroku>(list->Items(index));
        if (record != nullptr && ZXNumberOf(record->ZXOpenKey()->ZXUnyoProjectID()) == AUnyoProjectID &&
            std::floor(record->KirokuDate()->Date()) == day && record->Riyosya()->RiyosyaID() == padded.RiyosyaID() &&
            ZXNumberOf(record->CKKomokuID()) == ZXNumberOf(AItem.CKKomokuID()))
            records.push_back(record);
    }
    // Sums exist for whole numbers (component 3) and decimals (4 and 15); other components give an
    // empty text and not "0". Decimals are shown with the item's largest precision: 1.25 and 1.5
    // with two places give "2.75". Without any record the sum is 0.
    if (AMode == 1) {
        if (component == 3) {
            qint64 sum = 0;
            for (const TZBCareKiroku* record : records)
                sum += ZXNumberOf(record->ValueNumber());
            return QString::number(sum);
        }
        if (component == 4 || component == 15) {
            double sum = 0;
            for (const TZBCareKiroku* record : records)
                sum += record->ValueFloat()->Value();
            return QString::number(sum, 'f', ZXNumberOf(general.MaxPrecision()));
        }
        return QString();
    }
    int count = 0;
    double tally = 0;
    for (const TZBCareKiroku* record : records) {
        if (record->IsValueNull())
            continue;
        if (general.IsListComponent()) {
            // For a list item a record counts only if countedEntry returns an entry for its value.
            // Mode 3 adds that entry's own weight, so two records whose entries weigh 1 and 0.5
            // add up to 1.5.
            if (const TZXHanyoKomokuListNaiyo* entry = carerows::countedEntry(general, *record)) {
                if (AMode == 3)
                    tally += entry->SyukeiValue()->Value();
                else
                    ++count;
            }
        } else {
            ++count;
        }
    }
    return AMode == 3 ? carerows::tallyText(tally) : QString::number(count);
}

// Returns the items that have records in the period as ascending IDs in one text, such as "3,8".
// An empty text means that none has records, and no value means that the read failed; callers must
// keep the two apart. An empty AKomokuIDs asks about all items of the unit.
std::optional<QString> TZBCareKirokuView::GetKirokuKomokuIDList(int AUnyoID, int AUnyoProjectID, TDateTime AFrom,
                                                                TDateTime ATo, const QStringList& AKomokuIDs)
{
    std::vector<std::unique_ptr<TObject>> bound;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("a.ケア記録項目ID, count(a.記録ID) 件数"));
    sql.AddTable(kRecordTable, QStringLiteral("a"));
    auto* group = bind<TZXNumber>(bound);
    group->SetNumber(AUnyoID);
    auto* unit = bind<TZXNumber>(bound);
    unit->SetNumber(AUnyoProjectID);
    sql.AddWhere(QStringLiteral("a.運用ID = :UnyoID"), QStringLiteral("UnyoID"), group);
    sql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), unit);
    sql.AddWhereDateBetween(QStringLiteral("a.記録日"), AFrom, ATo);
    if (!AKomokuIDs.isEmpty()) {
        QStringList params;
        for (int index = 0; index < AKomokuIDs.size(); ++index) {
            // The IDs are bound as parameters held by the vector, which lives until the method
            // ends and so past the run of the statement.
            auto* id = bind<TZXNumber>(bound);
            id->SetNumber(AKomokuIDs.at(index).trimmed().toInt());
            const QString param = QStringLiteral("KomokuID%1").arg(index);
            sql.AddWhereParam(param, id);
            params << QLatin1Char(':') + param;
        }
        sql.AddWhereString(QStringLiteral("a.ケア記録項目ID in (") + params.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    sql.AddGroupBy(QStringLiteral("a.ケア記録項目ID"));
    sql.AddOrderBy(QStringLiteral("a.ケア記録項目ID"));
    sql.Run();
    if (sql.Error())
        return std::nullopt;
    QStringList ids;
    for (; !sql.GetEOF(); sql.Next()) {
        if (sql.LoadInteger(QStringLiteral("件数")) >= 1)
            ids << QString::number(sql.LoadInteger(QStringLiteral("ケア記録項目ID")));
    }
    sql.Fin();
    return ids.join(QLatin1Char(','));
}

// Marks the hidden items of a unit that have no records in the period, so that a hidden item stays
// visible while there is something recorded for it. With 3 and 8 hidden and records for 8, only 3
// is marked. After a failed read the result is false and no item is marked.
bool TZBCareKirokuView::pSetNoKirokuFlag(TZBCareKirokuM& AMaster, int AUnyoID, int AUnyoProjectID, TDateTime AFrom,
                                         TDateTime ATo)
{
    // The marks of the last call are removed from all items of the master, including those of
    // other units, so the outcome depends on this call alone.
    for (int index = 0; index < AMaster.CKKomokuList()->Count(); ++index)
        AMaster.CKKomoku(index)->V_IsNotDisp()->SetValue(false);
    QStringList hidden;
    for (int index = 0; index < AMaster.V_NotDispCKKomokuList()->Count(); ++index) {
        const auto* item = zx::zx_cast<TZBCKKomoku>(AMaster.V_NotDispCKKomokuList()->Items(index));
        if (ZXNumberOf(item->ZXOpenKey()->ZXUnyoGroupID()) == AUnyoID &&
            ZXNumberOf(item->ZXOpenKey()->ZXUnyoProjectID()) == AUnyoProjectID)
            hidden << QString::number(ZXNumberOf(item->CKKomokuID()));
    }
    // This return is needed for more than speed: an empty list would make GetKirokuKomokuIDList
    // ask about all items.
    if (hidden.isEmpty())
        return true;
    const std::optional<QString> recorded = GetKirokuKomokuIDList(AUnyoID, AUnyoProjectID, AFrom, ATo, hidden);
    if (!recorded)
        return false;
    const QStringList used = recorded->split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& id : hidden) {
        if (used.contains(id))
            continue;
        // A hidden item that the master does not find for this unit is passed over.
        if (TZBCKKomoku* item = AMaster.GetCKKomoku(AUnyoProjectID, id.toInt()))
            item->V_IsNotDisp()->SetValue(true);
    }
    return true;
}
