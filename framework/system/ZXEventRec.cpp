/*
 * Keeps one event record in the database: an event row, an optional XML document, a workflow and a
 * list of child events. The open key identifies the event by group, event date and event ID, and
 * also describes its target: subject, time span, project and task. Loading finds the ID from the
 * target if it is null, then reads row, document, workflow and children in that order. Saving
 * numbers the event if needed, deletes the old rows of a changed one and inserts them anew. Events
 * of the same target form a chain, in which earlier rows carry a flag telling that a later one
 * exists.
 */
#include "framework/system/ZXEventRec.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/DateTime.h"

#include <QStringList>

ZX_REGISTER_CLASS(TZXEventRec, TZXBasic)

namespace {

// Flags are stored as the texts "1" for no and "2" for yes, so a column that holds some text is
// not yet a yes. Loading and saving must use the same pair.
const QString kYes = QStringLiteral("2");
const QString kNo = QStringLiteral("1");
const QString kEventTable = QStringLiteral("GROUPWARE.REイベント記録");
const QString kXmlTable = QStringLiteral("GROUPWARE.REイベント記録XML");
const QString kEventView = QStringLiteral("GROUPWARE.REイベント記録VIEW");
constexpr int kRegisteredStatus = 3;

// Ownership goes to the record through the unique_ptr, and the pointer handed back is only
// borrowed. Fields filled this way must not be deleted by hand.
template <class T>
T* insert(TZXData& owner)
{
    return owner.MemberInsert(std::make_unique<T>());
}

TZXSystemConnection host()
{
    return TZXSystemConnection{}.Resolved();
}

// Zero counts as set; only a null value does not. The pointer itself is not checked and must be
// valid.
bool isSet(const TZXNumber* number)
{
    return !number->IsNull();
}

// The month of a yyyymm number.
TDateTime monthOf(int yyyymm)
{
    return rtl::encodeDate(yyyymm / 100, yyyymm % 100, 1);
}

} // namespace

// Registers the fields with the record and sets the two defaults of a fresh event, today's date
// and the registered status. The event ID gets no value here, as a null ID is what makes
// LoadFromDB search by target and SaveToDB draw a number.
TZXEventRec::TZXEventRec(TObject* AOwner) : TZXBasic(AOwner)
{
    FGyomuKbnID = KeyInsert(std::make_unique<TZXNumber>());
    FRoomGroupID = KeyInsert(std::make_unique<TZXNumber>());
    FRoomGroupName = KeyInsert(std::make_unique<TZXText>());
    FTourokuJyokyo = insert<TZXNumber>(*this);
    FJikaiUmu = insert<TZXBoolean>(*this);
    FXMLUmu = insert<TZXBoolean>(*this);
    FXMLData = insert<TZXXMLText>(*this);
    FExists = insert<TZXBoolean>(*this);
    FUpdateInfoEx = insert<TZXUpdateInfoEx>(*this);
    FWorkFlow = MemberInsert(std::make_unique<TZXWorkFlow>(this));
    FParentEventDate = insert<TZXDate>(*this);
    FParentEventID = insert<TZXNumber>(*this);
    FChildList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXEventRec>()));
    FChildProjectFilter = KeyInsert(std::make_unique<TZXNumber>());
    FChildTaskFilter = KeyInsert(std::make_unique<TZXNumber>());
    FSameParent = KeyInsert(std::make_unique<TZXBoolean>());
    FUnyoGroupRyakuName = insert<TZXText>(*this);
    FUnyoProjectRyakuName = insert<TZXText>(*this);
    FUnyoGyomuName = insert<TZXText>(*this);
    FGyomuKbnName = insert<TZXText>(*this);
    FLinkKey = insert<TZXText>(*this);
    FSameDay = KeyInsert(std::make_unique<TZXText>());

    ZXOpenKey()->ZXEventDate()->SetDate(rtl::today());
    FTourokuJyokyo->SetNumber(kRegisteredStatus);
    // The key selects the rows; it never travels inside the document.
    SetOnXMLFilterSet([this](TZXData*, TObject*, TObject* AObject, const QString&, QString& APropName, bool& ACancel) {
        // The key is recognised both by identity and by name, in any letter case, so a property
        // called OpenKey is held back even when its object is not this record's own key.
        if (AObject == ZXOpenKey() || APropName.toUpper() == QStringLiteral("OPENKEY") ||
            APropName.toUpper() == QStringLiteral("_OPENKEY"))
            ACancel = true;
    });
}

TZXEventRec::~TZXEventRec() = default;

TZXDate* TZXEventRec::GetEventDate() const
{
    return ZXOpenKey()->ZXEventDate();
}

TZXAutoNumber* TZXEventRec::GetEventID() const
{
    return ZXOpenKey()->ZXEventID();
}

bool TZXEventRec::AcceptKirokuKbn(TZVKirokuKbnBetuKiroku* /*AKirokuKbn*/)
{
    return true;
}

// Narrows a query to the recipient or the room group the event is about. With a null subject, or
// one of another kind, no condition is added and events of every subject match, so callers must
// narrow the query by other columns as well.
void TZXEventRec::AddSubjectCondition(TZXSQL& ASql) const
{
    const TZXOpenKey& key = *ZXOpenKey();
    if (key.ZXSubjectID()->IsNull())
        return;
    if (key.ZXSubjectID()->Number() == skRecipient)
        ASql.AddWhereEqual(QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    else if (key.ZXSubjectID()->Number() == skRoomGroup)
        ASql.AddWhereEqual(QStringLiteral("居室グループID"), FRoomGroupID);
}

// Selects the events that come before this one in its chain. AWithTarget compares the target day,
// time, month or period start, and AWithKey compares the event's own date and ID; with both, a row
// must be earlier in both respects. AValues belongs to the caller because the bound month number
// is still needed when the query runs, after this method has returned.
void TZXEventRec::AddChainConditions(TZXSQL& ASql, TZXBoundValues& AValues, bool AWithTarget, bool AWithKey) const
{
    const TZXOpenKey& key = *ZXOpenKey();
    AddSubjectCondition(ASql);
    if (AWithTarget && !key.ZXTimeSpanID()->IsNull()) {
        switch (key.ZXTimeSpanID()->Number()) {
        case tsDate:
            // A text of "1" in FSameDay lets events for the same target day count as earlier. For
            // a target day of 12 May, rows of 12 May then match too; otherwise 11 May is the
            // latest that can.
            ASql.AddWhere(FSameDay->Text() == QStringLiteral("1") ? QStringLiteral("対象日 <= :対象日")
                                                                   : QStringLiteral("対象日 < :対象日"),
                          QStringLiteral("対象日"), key.ZXDate());
            break;
        case tsDateTime:
            ASql.AddWhere(QStringLiteral("対象日時 < :対象日時"), QStringLiteral("対象日時"), key.ZXDateTime());
            break;
        case tsMonth:
            ASql.AddWhere(QStringLiteral("対象月 < :対象月"), QStringLiteral("対象月"),
                          AValues.Number(key.ZXMonthDate()->AsYYYYMM()));
            break;
        case tsPeriod:
            ASql.AddWhere(QStringLiteral("対象期間S < :対象期間S"), QStringLiteral("対象期間S"),
                          key.ZXDateRange()->FrDate());
            break;
        default:
            break;
        }
    }
    if (AWithKey) {
        ASql.AddWhereParam(QStringLiteral("A"), key.ZXEventDate());
        ASql.AddWhereParam(QStringLiteral("B"), key.ZXEventID());
        // Dates are compared first and IDs only within one day. For event 5 of 10 May this takes
        // in event 9 of 9 May and event 4 of 10 May, but not event 5 itself, so an event never
        // counts as its own predecessor.
        ASql.AddWhereString(QStringLiteral("((イベント日 = :A) and (イベントID < :B) or (イベント日 < :A))"));
    }
}

// Searches the event of the key's target and puts its date and ID into the key. False means that
// the query failed; finding nothing is a success that leaves the ID null, so the caller has to
// look at the ID to tell the two outcomes apart.
bool TZXEventRec::LookupByTarget()
{
    TZXOpenKey& key = *ZXOpenKey();
    // Today's date stays in the key when no event is found, and is replaced by the stored date
    // when one is.
    key.ZXEventDate()->SetDate(rtl::today());
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddTable(kEventTable);
    sql.AddWhereEqual(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    AddSubjectCondition(sql);
    // Unlike the chain conditions, the target has to match here rather than lie before. A period
    // is matched with both its ends, where the chain looks at the start alone. A span outside
    // these four adds no condition on the target.
    switch (key.ZXTimeSpanID()->IsNull() ? 0 : key.ZXTimeSpanID()->Number()) {
    case tsDate:
        sql.AddWhereEqual(QStringLiteral("対象日"), key.ZXDate());
        break;
    case tsDateTime:
        sql.AddWhereEqual(QStringLiteral("対象日時"), key.ZXDateTime());
        break;
    case tsMonth:
        sql.AddWhere(QStringLiteral("対象月 = :対象月"), QStringLiteral("対象月"),
                     values.Number(key.ZXMonthDate()->AsYYYYMM()));
        break;
    case tsPeriod:
        sql.AddWhereDateRange2(QStringLiteral("対象期間S"), QStringLiteral("対象期間E"), key.ZXDateRange()->FrDate(),
                               key.ZXDateRange()->ToDate());
        break;
    default:
        break;
    }
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    sql.AddWhereEqual(QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    if (isSet(FGyomuKbnID))
        sql.AddWhereEqual(QStringLiteral("業務区分ID"), FGyomuKbnID);
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        sql.LoadClass(QStringLiteral("イベント日"), key.ZXEventDate());
        sql.LoadClass(QStringLiteral("イベントID"), key.ZXEventID());
    } else {
        // Nothing was found, so values left from an event loaded earlier are removed and the
        // current user becomes the event's user. Otherwise a new event could start with the status
        // and flags of another.
        FUpdateInfoEx->Clear();
        if (FHost != nullptr)
            key.ZXUserID()->SetNumber(FHost->UserID());
        FTourokuJyokyo->Clear();
        FJikaiUmu->Clear();
        FXMLUmu->Clear();
    }
    sql.Fin();
    return true;
}

// Copies the current row of the view into the record without moving the cursor. It serves both the
// event itself and each child, and leaves out the group, event date, event ID and link key, which
// the callers handle.
void TZXEventRec::ReadViewRow(TZXSQL& ASql)
{
    TZXOpenKey& key = *ZXOpenKey();
    ASql.LoadClass(QStringLiteral("ユーザーID"), key.ZXUserID());
    ASql.LoadClass(QStringLiteral("主体ID"), key.ZXSubjectID());
    ASql.LoadClass(QStringLiteral("居室グループID"), FRoomGroupID);
    ASql.LoadClass(QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    ASql.LoadClass(QStringLiteral("時間範囲ID"), key.ZXTimeSpanID());
    ASql.LoadClass(QStringLiteral("対象日"), key.ZXDate());
    ASql.LoadClass(QStringLiteral("対象日時"), key.ZXDateTime());
    const QString month = ASql.LoadString(QStringLiteral("対象月"));
    // An empty month has to become null before the conversion: toInt would turn it into 0, and
    // month 0 of year 0 is no date.
    if (month.isEmpty())
        key.ZXMonthDate()->SetIsNull(true);
    else
        key.ZXMonthDate()->SetDate(monthOf(month.toInt()));
    ASql.LoadClass(QStringLiteral("対象期間S"), key.ZXDateRange()->FrDate());
    ASql.LoadClass(QStringLiteral("対象期間E"), key.ZXDateRange()->ToDate());
    ASql.LoadClass(QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    ASql.LoadClass(QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    ASql.LoadClass(QStringLiteral("業務区分ID"), FGyomuKbnID);
    ASql.LoadClass(QStringLiteral("登録状況"), FTourokuJyokyo);
    ASql.LoadBoolean(QStringLiteral("次回有無"), FJikaiUmu, kYes);
    ASql.LoadBoolean(QStringLiteral("XML有無"), FXMLUmu, kYes);
    ASql.LoadClass(QStringLiteral("運用種別ID"), key.ZXUnyoTypeID());
    ASql.LoadClass(QStringLiteral("プログラムID"), key.ZXProgramID());
    ASql.LoadClass(QStringLiteral("運用グループ略名"), FUnyoGroupRyakuName);
    ASql.LoadClass(QStringLiteral("運用事業略名"), FUnyoProjectRyakuName);
    ASql.LoadClass(QStringLiteral("運用業務名"), FUnyoGyomuName);
    ASql.LoadClass(QStringLiteral("親イベント日"), FParentEventDate);
    ASql.LoadClass(QStringLiteral("親イベントID"), FParentEventID);
    ASql.LoadClass(QStringLiteral("バージョン番号"), key.ZXEnvVersion());
    ASql.LoadUpdateInfoEx(FUpdateInfoEx);
}

// Sets up the guard that compares the stored rows of this event, its document and the caller's own
// rows. The key columns are given as functions, so the key is read when they are called and not
// now, when the event may not yet have an ID. They capture this record, so the guard must not
// outlive it.
void TZXEventRec::GuardByEvent(std::vector<TZXGuardedRows> AOwnRows)
{
    // The event's row and its document: a record's own properties live in the document,
    // and two saves within one second of the stamps differ there.
    const auto ofEvent = [this](const QString& ATable) {
        return TZXGuardedRows{ATable,
                              {{QStringLiteral("運用グループID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
                               {QStringLiteral("イベント日"), [this] { return ZXOpenKey()->ZXEventDate(); }},
                               {QStringLiteral("イベントID"), [this] { return ZXOpenKey()->ZXEventID(); }}}};
    };
    AOwnRows.insert(AOwnRows.begin(), ofEvent(kXmlTable));
    SetRecordGuard(TZXRecordGuard::Compared(ofEvent(kEventTable), std::move(AOwnRows)));
}

// Loads the event in steps that build on each other: the key must be complete before the view is
// read, and the view row tells whether there is a document. A missing event is no failure, as
// FExists then holds false and the load goes on; a query that fails ends it with false.
bool TZXEventRec::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXOpenKey& key = *ZXOpenKey();
    if (key.ZXEventID()->IsNull()) {
        if (!LookupByTarget())
            return false;
        // The version noted above was the one of no event: the save goes by the one found.
        if (TZXRecordGuard* guard = RecordGuard(); guard != nullptr && !key.ZXEventID()->IsNull() && !guard->Loaded())
            return false;
    }

    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddTable(kEventView);
    sql.AddWhereEqual(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("イベント日"), key.ZXEventDate());
    sql.AddWhereEqual(QStringLiteral("イベントID"), key.ZXEventID());
    sql.Run();
    if (sql.Error())
        return false;
    const bool found = !sql.GetEOF();
    if (found) {
        ReadViewRow(sql);
        sql.LoadClass(QStringLiteral("連携キー"), FLinkKey);
    }
    FExists->SetValue(found);
    sql.Fin();

    // The document is read only if the row's flag announces one, which spares events without a
    // document a second query.
    if (FExists->Value() && FXMLUmu->Value()) {
        sql.Ini(nullptr, rmTblSelect);
        sql.AddTable(kXmlTable);
        sql.AddKey(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
        sql.AddKey(QStringLiteral("イベント日"), key.ZXEventDate());
        sql.AddKey(QStringLiteral("イベントID"), key.ZXEventID());
        sql.Run();
        if (sql.Error())
            return false;
        if (!sql.GetEOF())
            sql.LoadClass(QStringLiteral("XMLデータ"), FXMLData);
        sql.Fin();
        if (FXMLData->IsNull())
            Clear();
        else if (ClassName().compare(QStringLiteral("TZXEventRec"), Qt::CaseInsensitive) != 0)
            LoadFromXMLText(FXMLData->Text());
    }

    // The workflow is searched by the event's group, date and ID, so this has to follow the lookup
    // that may have just filled them in.
    FWorkFlow->ClearAll();
    FWorkFlow->OpenKeyAssign(ZXOpenKey());
    FWorkFlow->SearchByTarget()->SetValue(true);
    FWorkFlow->SearchKind()->SetNumber(ksEventRec);
    FWorkFlow->SearchUnyoGroupID()->Assign(key.ZXUnyoGroupID());
    FWorkFlow->SearchDate()->Assign(key.ZXEventDate());
    FWorkFlow->SearchID()->Assign(key.ZXEventID());
    // An event whose circulation could not be read is not loaded: a save would take the
    // circulation for none and drop it.
    if (!FWorkFlow->LoadFromDB())
        return false;

    // Children are the events of the same group whose parent columns name this event. Both date
    // and ID are compared, because numbers are drawn per group and date. The two filters narrow
    // the list by project or task when set.
    sql.IniOn(host(), rmSelect);
    sql.AddTable(kEventView);
    sql.AddWhereEqual(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("親イベント日 = :親イベント日"), QStringLiteral("親イベント日"), key.ZXEventDate());
    sql.AddWhere(QStringLiteral("親イベントID = :親イベントID"), QStringLiteral("親イベントID"), key.ZXEventID());
    if (isSet(FChildProjectFilter))
        sql.AddWhere(QStringLiteral("運用事業ID = :運用事業ID"), QStringLiteral("運用事業ID"), FChildProjectFilter);
    if (isSet(FChildTaskFilter))
        sql.AddWhere(QStringLiteral("運用業務ID = :運用業務ID"), QStringLiteral("運用業務ID"), FChildTaskFilter);
    sql.AddOrderBy(QStringLiteral("イベント日 desc, イベントID desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        // A child is filled from the view row alone. Its document, workflow and own children are
        // not loaded, so it has to be loaded by itself before those are used.
        auto* child = static_cast<TZXEventRec*>(FChildList->ZXAdd());
        sql.LoadClass(QStringLiteral("運用グループID"), child->ZXOpenKey()->ZXUnyoGroupID());
        sql.LoadClass(QStringLiteral("イベント日"), child->GetEventDate());
        sql.LoadClass(QStringLiteral("イベントID"), child->GetEventID());
        child->ReadViewRow(sql);
        sql.LoadClass(QStringLiteral("連携キー"), child->LinkKey());
        child->Exists()->SetValue(true);
    }
    sql.Fin();
    return true;
}

// Saves a new event by inserting it and a changed one by deleting its rows and inserting them
// again. The access right is checked before anything is written. Since several tables are changed
// one after another, a false result can come after some of them were written, and the caller's
// transaction has to undo these.
bool TZXEventRec::SaveToDB()
{
    TZXOpenKey& key = *ZXOpenKey();
    // This has to be settled before numbering, after which the ID is no longer null. An event
    // whose ID was given beforehand still counts as new while its status is dsNewData.
    const bool isNew = key.ZXEventID()->IsNull() || DataStatus() == dsNewData;
    const int operation = isNew ? okAdd : okChange;
    if (FHost != nullptr && !FHost->CheckAccessRight(operation))
        return false;
    if (key.ZXEventID()->IsNull()) {
        // The number belongs to the day, so the event date is set to today before the number is
        // drawn for it. A result of zero or less stops the save.
        key.ZXEventDate()->SetDate(rtl::today());
        if (FHost != nullptr && FHost->SystemCtrl() != nullptr) {
            const int number = FHost->SystemCtrl()->fGetEventNo(key.ZXUnyoGroupID()->Number(), key.ZXEventDate()->Date());
            if (number <= 0)
                return false;
            key.ZXEventID()->SetNumber(number);
        }
    }

    // A new record deletes nothing: rows of its key that it did not load belong to
    // someone else, and its insert fails on them instead.
    if (isNew) {
        AutoNumberRun(atSaving);
    } else {
        // While FSaving is set, DeleteDB leaves out its check of the delete right and its log
        // entry. The user is changing an event, so the right to change is enough and the log shows
        // a change, not a deletion.
        FSaving = true;
        const bool deleted = TZXBasic::SaveToDB();
        FSaving = false;
        if (!deleted)
            return false;
    }

    if (FHost != nullptr && FHost->SecurityCtrl() != nullptr) {
        TZXAccessLog& log = *FHost->SecurityCtrl()->CurrentLog();
        log.LogKind = 1;
        log.OperationKind = static_cast<quint8>(operation);
        log.UserID()->SetNumber(FHost->UserID());
        log.UnyoGroupID()->SetNumber(FHost->UnyoGroupID());
        log.UnyoProjectID()->SetNumber(FHost->UnyoProjectID());
        log.UnyoGyomuID()->SetNumber(FHost->UnyoGyomuID());
        log.Note()->SetText(GetEventTitle(QStringLiteral("／")));
        FHost->SecurityCtrl()->WriteLog();
    }

    // The earlier events are marked only once the new row is in place, so a failed insert returns
    // before any of them is touched.
    if (!InsertRows() || !UpdateJikaiUmu(true))
        return false;

    if (FWorkFlow->HasWorkFlow()->Value()) {
        // A kind that is already set is kept; only a workflow without one becomes that of an event
        // record. The key is copied here, after numbering, because a new event had no ID before.
        if (FWorkFlow->KairanSyubetu()->IsNull())
            FWorkFlow->KairanSyubetu()->SetNumber(ksEventRec);
        FWorkFlow->REUnyoGroupID()->Assign(key.ZXUnyoGroupID());
        FWorkFlow->REEventDate()->Assign(key.ZXEventDate());
        FWorkFlow->REEventID()->Assign(key.ZXEventID());
        return FWorkFlow->SaveToDB();
    }
    return true;
}

// Writes the event row and, if FXMLUmu is set, the document row under the same key. The flag for a
// following event is written back as it was loaded, so changing an event in the middle of its
// chain does not lose its own mark.
bool TZXEventRec::InsertRows()
{
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    sql.IniOn(host(), rmInsert);
    sql.AddTable(kEventTable);
    sql.SaveClass(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    sql.SaveClass(QStringLiteral("イベント日"), key.ZXEventDate());
    sql.SaveClass(QStringLiteral("イベントID"), key.ZXEventID());
    sql.SaveClass(QStringLiteral("ユーザーID"), key.ZXUserID());
    sql.SaveClass(QStringLiteral("主体ID"), key.ZXSubjectID());
    sql.SaveClass(QStringLiteral("居室グループID"), FRoomGroupID);
    sql.SaveClass(QStringLiteral("利用者ID"), key.ZXRiyosyaID());
    sql.SaveClass(QStringLiteral("時間範囲ID"), key.ZXTimeSpanID());
    sql.SaveClass(QStringLiteral("対象日"), key.ZXDate());
    sql.SaveClass(QStringLiteral("対象日時"), key.ZXDateTime());
    // The month is stored as a number, 202403 for March 2024. Without a month the column is left
    // out of the insert, and ReadViewRow turns an empty column back into null.
    if (!key.ZXMonthDate()->IsNull())
        sql.SaveInteger(QStringLiteral("対象月"), key.ZXMonthDate()->AsYYYYMM());
    sql.SaveClass(QStringLiteral("対象期間S"), key.ZXDateRange()->FrDate());
    sql.SaveClass(QStringLiteral("対象期間E"), key.ZXDateRange()->ToDate());
    sql.SaveClass(QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    sql.SaveClass(QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    sql.SaveClass(QStringLiteral("業務区分ID"), FGyomuKbnID);
    sql.SaveClass(QStringLiteral("登録状況"), FTourokuJyokyo);
    sql.SaveBoolean(QStringLiteral("次回有無"), FJikaiUmu, kNo, kYes);
    sql.SaveBoolean(QStringLiteral("XML有無"), FXMLUmu, kNo, kYes);
    sql.SaveClass(QStringLiteral("親イベント日"), FParentEventDate);
    sql.SaveClass(QStringLiteral("親イベントID"), FParentEventID);
    sql.SaveClass(QStringLiteral("バージョン番号"), key.ZXEnvVersion());
    if (FHost != nullptr)
        sql.SaveUpdateInfoEx(FUpdateInfoEx, this, FHost->UserID());
    sql.SaveClass(QStringLiteral("連携キー"), FLinkKey);
    sql.Run();
    if (sql.Error())
        return false;

    if (!FXMLUmu->Value())
        return true;
    // The document is built at this moment, so it holds the properties as they are being saved and
    // not the text that was loaded.
    FXMLData->SetText(SaveToXMLText());
    sql.Ini(nullptr, rmTblInsert);
    sql.AddTable(kXmlTable);
    sql.SaveClass(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    sql.SaveClass(QStringLiteral("イベント日"), key.ZXEventDate());
    sql.SaveClass(QStringLiteral("イベントID"), key.ZXEventID());
    sql.SaveClass(QStringLiteral("XMLデータ"), FXMLData);
    sql.Run();
    return !sql.Error();
}

// Removes the event with its document and workflow, and clears the following mark on earlier
// events. It also runs as the deleting half of a change, where SaveToDB has already checked the
// right and sets the marks again afterwards.
bool TZXEventRec::DeleteDB()
{
    const bool checked = !FSaving && FHost != nullptr;
    if (checked && !FHost->CheckAccessRight(okDelete))
        return false;
    if (!TZXBasic::DeleteDB())
        return false;
    if (checked && FHost->SecurityCtrl() != nullptr) {
        TZXAccessLog& log = *FHost->SecurityCtrl()->CurrentLog();
        log.LogKind = 1;
        log.OperationKind = okDelete;
        log.UserID()->SetNumber(FHost->UserID());
        log.UnyoGroupID()->SetNumber(FHost->UnyoGroupID());
        log.UnyoProjectID()->SetNumber(FHost->UnyoProjectID());
        log.UnyoGyomuID()->SetNumber(FHost->UnyoGyomuID());
        log.Note()->SetText(GetEventTitle(QStringLiteral("／")));
        FHost->SecurityCtrl()->WriteLog();
    }
    // A failed clearing would leave earlier events marked as followed: the caller's
    // transaction must roll back.
    if (!UpdateJikaiUmu(false))
        return false;

    const TZXOpenKey& key = *ZXOpenKey();
    for (const QString& table : {kEventTable, kXmlTable}) {
        TZXLockingSQL sql;
        sql.IniOn(host(), rmDelete);
        sql.AddTable(table);
        sql.AddWhereEqual(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
        sql.AddWhereEqual(QStringLiteral("イベント日"), key.ZXEventDate());
        sql.AddWhereEqual(QStringLiteral("イベントID"), key.ZXEventID());
        sql.Run();
        if (sql.Error())
            return false;
    }
    // The workflow is deleted only if it has a KairanDate; without one the deletion ends here with
    // success.
    if (!FWorkFlow->KairanDate()->IsNull())
        return FWorkFlow->DeleteDB();
    return true;
}

// Sets or clears the mark on all earlier events of the chain, not just the nearest, within the
// same group, project, task and, if set, business kind. Having no earlier event is a success,
// since only a query error gives false.
bool TZXEventRec::UpdateJikaiUmu(bool AFlag)
{
    const TZXOpenKey& key = *ZXOpenKey();
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmUpdate);
    sql.AddTable(kEventTable);
    sql.SaveString(QStringLiteral("次回有無"), AFlag ? kYes : kNo);
    sql.AddWhereEqual(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    sql.AddWhereEqual(QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    if (isSet(FGyomuKbnID))
        sql.AddWhereEqual(QStringLiteral("業務区分ID"), FGyomuKbnID);
    AddChainConditions(sql, values, true, true);
    sql.Run();
    return !sql.Error();
}

// Finds the latest earlier event and loads it as an object of the given class into FPrevEventRec.
// ABusinessKinds is a comma-separated list of numbers, and a blank one sets no limit. False means
// that none was found, the query failed or the class is no event record.
bool TZXEventRec::LoadPrevEventRec(TZXDataClass AEventClass, const QString& ABusinessKinds)
{
    // An instance that was itself loaded as a previous event does not search further, so the
    // search goes back one step and cannot run through the whole chain.
    if (FPrevInstance)
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddField(QStringLiteral("抽出期間S, イベント日, イベントID"));
    sql.AddTable(kEventView);
    sql.AddWhereEqual(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), key.ZXUnyoProjectID());
    sql.AddWhereEqual(QStringLiteral("運用業務ID"), key.ZXUnyoGyomuID());
    // An event not yet saved has no ID to be earlier than, so both limits are dropped and the
    // newest matching event is taken.
    const bool saved = !key.ZXEventID()->IsNull();
    AddChainConditions(sql, values, saved, saved);
    if (!ABusinessKinds.trimmed().isEmpty()) {
        // Each business kind is bound; a text that is no list of numbers finds nothing.
        QStringList placeholders;
        const QStringList kinds = ABusinessKinds.split(QLatin1Char(','));
        for (int index = 0; index < kinds.size(); ++index) {
            bool numeric = false;
            const int kind = kinds[index].trimmed().toInt(&numeric);
            // The list "1, 3" becomes "in (:K0, :K1)" with 1 and 3 bound. In "1,x" the second item
            // is bound as -1, so the placeholders and values still agree in number.
            const QString name = QStringLiteral("K%1").arg(index);
            sql.AddWhereParam(name, values.Number(numeric ? kind : -1));
            placeholders << QLatin1Char(':') + name;
        }
        sql.AddWhereString(QStringLiteral("業務区分ID in (") + placeholders.join(QStringLiteral(", ")) +
                           QLatin1Char(')'));
    }
    // With FSameParent set, the search is limited to events under the same parent and the parent
    // itself, so the first child can still find the parent as its predecessor.
    if (FSameParent->Value() && !FParentEventDate->IsNull() && isSet(FParentEventID)) {
        sql.AddWhereParam(QStringLiteral("ParentEventDate"), FParentEventDate);
        sql.AddWhereParam(QStringLiteral("ParentEventID"), FParentEventID);
        sql.AddWhereString(QStringLiteral("(((親イベント日 = :ParentEventDate) and (親イベントID = :ParentEventID)) or"
                                          " ((イベント日 = :ParentEventDate) and (イベントID = :ParentEventID)))"));
    }
    sql.AddOrderBy(QStringLiteral("抽出期間S desc, イベント日 desc, イベントID desc"));
    sql.Run();
    FPrevEventRec.reset();
    if (sql.Error() || sql.GetEOF()) {
        sql.Fin();
        return false;
    }
    std::unique_ptr<TZXData> created = AEventClass ? AEventClass.Create(nullptr) : nullptr;
    auto* previous = zx::zx_cast<TZXEventRec>(created.get());
    if (previous == nullptr) {
        sql.Fin();
        return false;
    }
    // Ownership is given up only after the cast has succeeded; an object of another class is still
    // held by created and destroyed on return.
    created.release();
    FPrevEventRec.reset(previous);
    previous->SetHost(FHost);
    // The group is copied from this event because the query does not select it. Together with the
    // date and ID from the row it completes the key, so the load below goes straight to that event
    // without a search by target.
    previous->ZXOpenKey()->ZXUnyoGroupID()->Assign(key.ZXUnyoGroupID());
    sql.LoadClass(QStringLiteral("イベント日"), previous->GetEventDate());
    sql.LoadClass(QStringLiteral("イベントID"), previous->GetEventID());
    sql.Fin();
    previous->GyomuKbnID()->Assign(FGyomuKbnID);
    // This has to be set before loading, in case the class looks for a previous event during its
    // own load.
    previous->FPrevInstance = true;
    previous->LoadFromDB();
    return true;
}

// Creates an object of the given class, hands it this event's key and loads it. The object is kept
// in FLoadedByKey in place of the one before, even when its load fails, so the result must be
// checked before it is used.
bool TZXEventRec::CreateLoadByKey(TZXDataClass AClass)
{
    std::unique_ptr<TZXData> created = AClass ? AClass.Create(nullptr) : nullptr;
    auto* object = zx::zx_cast<TZXBasic>(created.get());
    if (object == nullptr)
        return false;
    created.release();
    FLoadedByKey.reset(object);
    object->OpenKeyAssign(ZXOpenKey());
    const TZXOpenKey& key = *ZXOpenKey();
    if (key.ZXEnvVersion()->IsNull() && FHost != nullptr && FHost->UnyoGroupCtrl() != nullptr) {
        const QString version = FHost->UnyoGroupCtrl()->GetLatestEnvVersion(
            key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(), key.ZXUnyoGyomuID()->Number());
        // The object received its key before the version was looked up, so the version is set in
        // both keys to keep them equal.
        object->ZXOpenKey()->ZXEnvVersion()->SetNumberText(version);
        key.ZXEnvVersion()->SetNumberText(version);
    }
    return object->LoadFromDB();
}

QString TZXEventRec::GetTargetText() const
{
    const TZXOpenKey& key = *ZXOpenKey();
    switch (key.ZXTimeSpanID()->IsNull() ? 0 : key.ZXTimeSpanID()->Number()) {
    case tsDate:
        return key.ZXDate()->WarekiString();
    case tsDateTime: {
        if (key.ZXDateTime()->IsNull())
            return QString();
        // A date with time is shown by its day only, through a temporary date that supplies the
        // same form as the tsDate case.
        TZXDate day;
        day.SetDate(key.ZXDateTime()->DateTime());
        return day.WarekiString();
    }
    case tsMonth:
        return key.ZXMonthDate()->WarekiMonthString();
    case tsPeriodTitle:
        return key.ZXDateRange()->IsNull() ? QString() : key.ZXDateRange()->ShortText();
    default:
        return QString();
    }
}

// Joins the business kind, the subject and the target into a title, which is also the note in the
// access log. Names come from the host's controls, and a part whose control or entry is not found
// is left out.
QString TZXEventRec::GetEventTitle(const QString& ASeparator) const
{
    const TZXOpenKey& key = *ZXOpenKey();
    QStringList parts;
    if (isSet(FGyomuKbnID) && FHost != nullptr && FHost->UnyoTypeCtrl() != nullptr) {
        if (const TZXGyomuKbn* kind = FHost->UnyoTypeCtrl()->FindGyomuKbn(
                key.ZXUnyoTypeID()->Number(), key.ZXProgramID()->Number(), FGyomuKbnID->Number()))
            parts << kind->GyomuKbnName()->Text();
    }
    const int subject = key.ZXSubjectID()->IsNull() ? 0 : key.ZXSubjectID()->Number();
    if (subject == skRecipient && !key.ZXRiyosyaID()->IsNull()) {
        parts << key.ZXRiyosyaID()->RiyosyaName();
    } else if (subject == skRoomGroup && isSet(FRoomGroupID) && FHost != nullptr && FHost->UnyoGroupCtrl() != nullptr) {
        if (const TZXUnyoRoomGroup* room = FHost->UnyoGroupCtrl()->FindRoomGroup(
                key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(), FRoomGroupID->Number()))
            parts << room->RoomGroupName()->Text();
    }
    parts << GetTargetText();
    // Empty parts are dropped before joining, so no separator is doubled or left at an end. With
    // no kind, a recipient and no target text, the title is just the recipient's name.
    parts.removeAll(QString());
    return parts.join(ASeparator);
}
