// The operations of a nursing record II beyond loading and saving.

#include "modules/nursing/records/ZLKangoKiroku2.h"

#include "modules/nursing/records/RecordStatements.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"

#include <QDate>

#include <algorithm>
#include <set>

using namespace nursingrecords;

namespace {

// A staff number of −1 stands for no visitor, just as a null one does.
bool hasVisitor(const TZXSyokuinID& AStaff)
{
    return !AStaff.IsNull() && AStaff.Number() != -1;
}

// Pads with leading zeros, so a time value of 905 gives "0905" and 0 gives "0000"; an unset time
// gives an empty text, which keeps it apart from midnight.
QString fourDigits(const TZXTime& ATime)
{
    return ATime.IsNull() ? QString() : QStringLiteral("%1").arg(ATime.Value(), 4, 10, QLatin1Char('0'));
}

// Adds the time as a fraction of a day: 540 minutes are 540 / 1440 = 0.375. Without a time the
// result is the start of the date.
TDateTime dateTimeOf(const TZXDate& ADate, const TZXTime& ATime)
{
    return ADate.Date() + (ATime.IsNull() ? 0 : ATime.ValueMin()) / 1440.0;
}

// Resources counted per twenty minutes of a visit, with their content class.
constexpr int kPerTwentyMinutes[] = {130, 1130};
// Applies together with the resource codes above; UnitCount needs both to match.
constexpr int kPerTwentyMinutesClass = 50;
constexpr int kMinutesPerUnit = 20;

// The care records of the items of a record's values at a visit's date and start.
std::unique_ptr<TZBCareKirokuView> careRecordsOf(const TZXOpenKey& AKey, const QStringList& AItems, const TZXDate& ADate,
                                                 const TZXTime& ATime)
{
    // The view is narrowed to one recipient, one date, one start time and the given items, so
    // records of other items at the same time are neither read nor, in CopyCareKiroku, deleted.
    // Null means the load failed, while a view with an empty list means there are no such records.
    auto view = std::make_unique<TZBCareKirokuView>();
    view->CUnyoID()->Assign(AKey.ZXUnyoGroupID());
    view->CUnyoProjectID()->Assign(AKey.ZXUnyoProjectID());
    view->CRiyosya()->Assign(AKey.ZXRiyosyaID());
    view->CKirokuDate()->Assign(&ADate);
    view->CKirokuTime()->Assign(&ATime);
    view->CCKKomokuIDList()->SetStrings(AItems);
    view->CIsNotLoadFile()->SetValue(true);
    if (!view->LoadFromDB())
        return nullptr;
    return view;
}

// Gathers the care record items of both value lists, each once and in order of first appearance.
// Entries of another type or without an item are skipped.
QStringList valueItems(const TZLKangoKiroku2& ARecord)
{
    QStringList items;
    for (const TZXList* list : {static_cast<const TZXList*>(ARecord.KanjyaJyotaiList),
                                static_cast<const TZXList*>(ARecord.JissiKangoNaiyoList)})
        for (int index = 0; index < list->Count(); ++index)
            if (const auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(list->Items(index));
                value != nullptr && !value->CareKirokuKomokuID->IsNull() &&
                !items.contains(value->CareKirokuKomokuID->Text()))
                items << value->CareKirokuKomokuID->Text();
    return items;
}

} // namespace

// Replaces this visit's care records of the source's items by copies of the source visit's. Both
// sides are read under this record's key, so the source has to belong to the same recipient. It
// stops at the first failed statement and does not undo those before it.
bool TZLKangoKiroku2::CopyCareKiroku(const TZLKangoKiroku2& ASource)
{
    const QStringList items = valueItems(ASource);
    // Nothing to copy counts as success, and the care records are never queried with an empty item
    // list.
    if (items.isEmpty())
        return true;
    const std::unique_ptr<TZBCareKirokuView> from =
        careRecordsOf(*ZXOpenKey(), items, *ASource.HomonDate, *ASource.HomonTimeRange->FrTime());
    const std::unique_ptr<TZBCareKirokuView> to =
        careRecordsOf(*ZXOpenKey(), items, *HomonDate, *HomonTimeRange->FrTime());
    // Both sides have to be read before the first delete, so that a failed read leaves the
    // existing records as they are.
    if (from == nullptr || to == nullptr)
        return false;
    // The old records go first; otherwise the visit would hold two records of an item at the same
    // time.
    for (int index = 0; index < to->CareKirokuList()->Count(); ++index)
        if (!to->CareKiroku(index)->DeleteDB())
            return false;
    for (int index = 0; index < from->CareKirokuList()->Count(); ++index) {
        TZBCareKiroku copy;
        // Assign takes over everything, including the source's key, date and ID, so the fields of
        // this visit have to be set after it.
        copy.Assign(from->CareKiroku(index));
        copy.OpenKeyAssign(ZXOpenKey());
        copy.KirokuDate()->Assign(HomonDate);
        copy.KirokuID()->Clear();
        copy.KirokuTime()->Assign(HomonTimeRange->FrTime());
        // With the ID cleared and the status set to new, the save adds a record instead of
        // changing the source's own.
        copy.SetDataStatus(dsNewData);
        if (!copy.SaveToDB())
            return false;
    }
    return true;
}

// Takes the source over as a template for this visit, whose date, start and key have to be set
// beforehand. The care records are copied in the database first and then read back into the value
// lists. False means only that the care records were not fully copied; the other members are taken
// over all the same.
bool TZLKangoKiroku2::CopyFrom(const TZLKangoKiroku2& ASource)
{
    // Visitors, qualifications and calculation items are taken as one set, and only when neither
    // visitor is chosen, so a choice already made is not mixed with the source's.
    if (!hasVisitor(*MainHomonsyaID) && !hasVisitor(*SubHomonsyaID)) {
        MainHomonsyaID->Assign(ASource.MainHomonsyaID);
        SubHomonsyaID->Assign(ASource.SubHomonsyaID);
        MainHomonsyaSikakuID->Assign(ASource.MainHomonsyaSikakuID);
        SubHomonsyaSikakuID->Assign(ASource.SubHomonsyaSikakuID);
        SanteiKomokuList->Assign(*ASource.SanteiKomokuList);
    }
    // Covers the case where the visitors were kept but no calculation items are selected yet.
    if (SanteiKomokuList->Count() == 0)
        SanteiKomokuList->Assign(*ASource.SanteiKomokuList);
    // This visit counts as the one after the source: a source count of 4 gives 5. Without a count
    // in the source, the record keeps its own.
    if (!ASource.HomonKaisu->IsNull())
        HomonKaisu->SetNumber(ASource.HomonKaisu->Number() + 1);
    // A failed statement has been shown; the copy goes on with the record's own members.
    const bool copied = CopyCareKiroku(ASource);
    // The key's date and time have to name this visit before the values are loaded, as they select
    // the care records just copied.
    ZXOpenKey()->ZXDateTime()->SetDateTime(dateTimeOf(*HomonDate, *HomonTimeRange->FrTime()));
    LoadCareKirokuValuesOfVisit();
    Homonsaki->Assign(ASource.Homonsaki);
    for (const auto& [target, source] : {std::pair{Biko, ASource.Biko}, std::pair{Biko2, ASource.Biko2},
                                         std::pair{Biko3, ASource.Biko3}, std::pair{Biko4, ASource.Biko4},
                                         std::pair{Biko5, ASource.Biko5}})
        target->Assign(source);
    IryoKikanID->Assign(ASource.IryoKikanID);
    SinryoKamokuID->Assign(ASource.SinryoKamokuID);
    SyujiiID->Assign(ASource.SyujiiID);
    return copied;
}

// Fills the two value lists from the care records, using the entries set up for the record's
// format. The key's date and time have to be set by then. A time span already in the key is
// respected; only a missing one is set. A list whose entry is not found is not reloaded.
void TZLKangoKiroku2::LoadCareKirokuValuesOfVisit()
{
    const TZBRiyosyaDataEnv* env = DataEnv();
    if (env == nullptr)
        return;
    // The values are those of the visit's own date and start.
    if (ZXOpenKey()->ZXTimeSpanID()->IsNull())
        ZXOpenKey()->ZXTimeSpanID()->SetNumber(tsDateTime);
    if (const TZBRiyosyaDataSakusei* entry = env->FindRiyosyaDataSakusei(rdkPatientState, SyosikiKbn->Text()))
        LoadCareKirokuValues(*KanjyaJyotaiList, *entry->KanjyaJyotaiList);
    if (const TZBRiyosyaDataSakusei* entry = env->FindRiyosyaDataSakusei(rdkNursingContent, SyosikiKbn->Text()))
        LoadCareKirokuValues(*JissiKangoNaiyoList, *entry->JissiKangoNaiyoList);
}

// Looks for the recipient's earliest visit after the given date and time. The result has three
// states: no value when the query failed, false when there is no later visit, true when one was
// found. The output arguments are written only in the last case.
std::optional<bool> TZLKangoKiroku2::FindNextHomon(const QString& ARiyosyaID, const QString& ATime, TDateTime ADate,
                                                   TDateTime& ANextDate, QString& AStartTime, QString& AEndTime) const
{
    const TZXOpenKey& key = *ZXOpenKey();
    TZXRiyosyaID recipient;
    recipient.SetText(ARiyosyaID);
    TZXDate date;
    date.SetDate(ADate);
    TZXTime time;
    time.SetTime(ATime);
    TZXNumber timeValue;
    // A missing time counts as 0, so a visit of the same day is found when its start is greater
    // than 0.
    timeValue.SetNumber(time.IsNull() ? 0 : time.Value());
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(QStringLiteral("KANGO.HK訪問看護記録書2"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("b"));
    sql.AddField(QStringLiteral("a.訪問日,a.実施状況,a.開始時間,a.終了時間,a.予定開始時間,a.予定終了時間"));
    joinEventKey(sql, QStringLiteral("b"), QStringLiteral("a"));
    sql.AddWhere(QStringLiteral("b.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("b.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
    sql.AddWhere(QStringLiteral("b.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), &recipient);
    // Done and unplanned visits by their actual start, planned ones by their planned start.
    sql.AddWhereParam(QStringLiteral("BaseDate"), &date);
    sql.AddWhereParam(QStringLiteral("BaseTime"), &timeValue);
    // The comparison is strict, so the visit the search starts from does not find itself: with a
    // base time of 930, a visit of the same day at 930 is passed over and one at 1000 is found. On
    // later days the time plays no part.
    sql.AddWhereString(QStringLiteral(
        "((((a.訪問日 = :BaseDate) and (a.開始時間 > :BaseTime)) or (a.訪問日 > :BaseDate)) and (a.実施状況 in ('2','4'))) or "
        "((((a.訪問日 = :BaseDate) and (a.予定開始時間 > :BaseTime)) or (a.訪問日 > :BaseDate)) and (a.実施状況 = '1'))"));
    sql.AddOrderBy(QStringLiteral("a.訪問日, a.開始時間, a.終了時間"));
    sql.Run();
    if (sql.Error())
        return std::nullopt;
    const bool found = !sql.GetEOF();
    if (found) {
        ANextDate = sql.LoadDateTime(QStringLiteral("訪問日"));
        // The times returned have to be of the same kind as those the row was selected by, so a
        // planned visit gives its planned start and end.
        const bool planned = sql.LoadString(QStringLiteral("実施状況")) == StatusYotei;
        TZXTime from;
        TZXTime to;
        sql.LoadClass(planned ? QStringLiteral("予定開始時間") : QStringLiteral("開始時間"), &from);
        sql.LoadClass(planned ? QStringLiteral("予定終了時間") : QStringLiteral("終了時間"), &to);
        AStartTime = fourDigits(from);
        AEndTime = fourDigits(to);
    }
    // The fields are read before this call, since it ends the statement they come from.
    sql.Fin();
    return found;
}

// For callers that need not tell a failed statement from having nothing to move; both give false
// here.
bool TZLKangoKiroku2::MoveCareKirokuTime(const QString& AOldTime, const QString& ANewTime)
{
    bool failed = false;
    return MoveCareKirokuTime(AOldTime, ANewTime, failed);
}

// Moves the visit's care records from the old start time to the new one with a single update.
// False with AFailed unset means there was nothing to look for, false with AFailed set means the
// statement failed. True says only that it ran, even if no row had the old time. The rows are
// found by HomonDate, so that has to be the date they are stored under.
bool TZLKangoKiroku2::MoveCareKirokuTime(const QString& AOldTime, const QString& ANewTime, bool& AFailed)
{
    AFailed = false;
    TZBRiyosyaDataEnv* env = DataEnv();
    if (env == nullptr)
        return false;
    // A set, because the same item can stand in several lists of both entries and is needed only
    // once in the condition.
    std::set<int> items;
    for (const int kind : {rdkPatientState, rdkNursingContent}) {
        const TZBRiyosyaDataSakusei* entry = env->FindRiyosyaDataSakusei(kind, SyosikiKbn->Text());
        if (entry == nullptr)
            continue;
        // The values of the kind are taken by the entry's list of that kind (the new
        // layout keeps its vital signs only there); its general conditions count too.
        const TZXList* values = kind == rdkPatientState ? entry->KanjyaJyotaiList : entry->JissiKangoNaiyoList;
        for (const TZXList* list : {static_cast<const TZXList*>(entry->RiyosyaDataSakuseiCKList), values})
            for (int index = 0; index < list->Count(); ++index) {
                const TZBRiyosyaDataSakuseiCK* condition = entry->Condition(*list, index);
                if (condition != nullptr && !condition->CareKirokuKomokuID->IsNull())
                    items.insert(condition->CareKirokuKomokuID->Number());
            }
    }
    // Without items the update has nothing to limit it to, and the "in" list below would be empty.
    if (items.empty())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXTime oldTime;
    oldTime.SetTime(AOldTime);
    TZXTime newTime;
    newTime.SetTime(ANewTime);
    BoundValues values;
    TZXLockingSQL sql;
    start(sql, rmUpdate);
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録"));
    sql.SaveClass(QStringLiteral("記録時間"), &newTime);
    sql.AddWhere(QStringLiteral("運用ID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
    sql.AddWhere(QStringLiteral("記録日 = :HomonDate"), QStringLiteral("HomonDate"), HomonDate);
    sql.AddWhere(QStringLiteral("利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    // Limits the update to the items of this record's format; other care records of the recipient
    // at the same time keep theirs.
    sql.AddWhereString(QStringLiteral("ケア記録項目ID in ") +
                       values.numbers(sql, QStringLiteral("Item"), QList<int>(items.begin(), items.end())));
    sql.AddWhere(QStringLiteral("記録時間 = :OldTime"), QStringLiteral("OldTime"), &oldTime);
    sql.Run();
    AFailed = sql.Error();
    return !AFailed;
}

// Gives the visit count of the recipient's latest visit before this one, as text and without
// adding 1. The text is empty when there is no earlier visit or when a read fails.
void TZLKangoKiroku2::GetPrevHomonKaisu(QString& AText) const
{
    AText.clear();
    const TZXOpenKey& key = *ZXOpenKey();
    TZXNumber start;
    // Without a start time the value is 0, and then no visit of the same day with a start of 0 or
    // later counts as earlier.
    start.SetNumber(HomonTimeRange->FrTime()->IsNull() ? 0 : HomonTimeRange->FrTime()->Value());
    TZXLockingSQL sql;
    // Qualified with its namespace because the local variable start hides the function of that
    // name.
    nursingrecords::start(sql, rmSelect);
    sql.AddTable(QStringLiteral("KANGO.HK訪問看護記録書2"), QStringLiteral("c"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("a"));
    sql.AddField(QStringLiteral("c.*"));
    joinEventKey(sql, QStringLiteral("a"), QStringLiteral("c"));
    sql.AddWhere(QStringLiteral("a.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
    sql.AddWhere(QStringLiteral("a.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    // Date and start are bound on their own because the condition below uses the date twice and
    // belongs to no single field.
    sql.AddWhereParam(QStringLiteral("A"), HomonDate);
    sql.AddWhereParam(QStringLiteral("B"), &start);
    sql.AddWhereString(QStringLiteral("((c.訪問日 < :A) or ((c.訪問日 = :A) and (c.開始時間 < :B)))"));
    // Newest first, so the first row is the visit directly before this one and the others need no
    // reading.
    sql.AddOrderBy(QStringLiteral("c.訪問日 desc, c.開始時間 desc"));
    sql.Run();
    if (sql.Error())
        return;
    TZLKangoKiroku2 previous;
    const bool found = !sql.GetEOF();
    if (found) {
        // This record's key serves as the base, and the event key of the row found then replaces
        // its event part, so that the load reads the earlier visit and not this one.
        previous.OpenKeyAssign(&key);
        sql.LoadClass(QStringLiteral("運用グループID"), previous.ZXOpenKey()->ZXUnyoGroupID());
        sql.LoadClass(QStringLiteral("イベント日"), previous.ZXOpenKey()->ZXEventDate());
        sql.LoadClass(QStringLiteral("イベントID"), previous.ZXOpenKey()->ZXEventID());
    }
    sql.Fin();
    // Loaded only after the search statement has ended, from the key values copied out of it.
    if (found && previous.LoadFromDB())
        AText = previous.HomonKaisu->Text();
}

// Expects group and project to be set in the key already, since the task is looked up by them. The
// task is cleared first, so each way out without a match leaves it unset.
void TZLKangoKiroku2::UseMovementTask(TZXOpenKey& AKey)
{
    // The visit-status movements are kept under the project's task keyed "UID_IDOIRYO";
    // without such a task the key names none and the movements of every task are read.
    AKey.ZXUnyoGyomuID()->Clear();
    TZXUnyoGroupCtrl* groups = gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
    if (groups == nullptr)
        return;
    try {
        bool found = false;
        const int task = groups->GetUnyoGyomuIDByUID(AKey.ZXUnyoGroupID()->Number(), AKey.ZXUnyoProjectID()->Number(),
                                                     QStringLiteral("UID_IDOIRYO"))
                             .toInt(&found);
        // A lookup result that is not a number, such as an empty text, leaves the task unset
        // instead of setting it to 0.
        if (found)
            AKey.ZXUnyoGyomuID()->SetNumber(task);
    } catch (const zx::Error&) {
        // the operation groups did not load: the host showed why; every task is read
    }
}

// Takes the attending physician from the instruction documents or, when there are none at all,
// from the visit-status movements of the day. A document valid on the visit date comes first, then
// the first document of the list. If no source gives a physician, the record keeps the one it has.
void TZLKangoKiroku2::ImportSyujii()
{
    // Institution, department and physician are replaced together, because the physician is looked
    // up within the department of that institution.
    const auto take = [this](const TZXNumber* AKikan, const TZXNumber* AKamoku, const TZXNumber* ASyujii) {
        IryoKikanID->Assign(AKikan);
        SinryoKamokuID->Assign(AKamoku);
        SyujiiID->Assign(ASyujii);
    };
    TZLHKSijisyoView instructions;
    instructions.OpenKeyAssign(ZXOpenKey());
    // Cleared so that the documents are not narrowed to the task in this record's key.
    instructions.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
    instructions.LoadFromDB();
    if (instructions.HKSijisyoList->Count() > 0) {
        const TDateTime day = HomonDate->Date();
        for (int index = 0; index < instructions.HKSijisyoList->Count(); ++index) {
            TZLHKSijisyo& document = *instructions.Sijisyo(index);
            // An unset period must not count as valid, so it is ruled out before the day is
            // compared.
            const auto holds = [day](const TZXDateRange& ARange) {
                return !ARange.IsNull() && ARange.IsDuplicateDateA(day);
            };
            // Either period is enough: a document whose first period is over still counts while
            // its second one covers the day.
            if (!holds(*document.SijiDateRnage) && !holds(*document.TentekiSijiDateRnage))
                continue;
            // The full document is loaded only once its period fits, as the physician's key comes
            // from its detail. One that can't be loaded or names no institution gives way to the
            // next.
            if (!document.LoadFromDB() || document.Detail() == nullptr)
                continue;
            const TZXNumber* kikan = document.Detail()->SyujiiKey(1);
            if (kikan == nullptr || kikan->IsNull())
                continue;
            take(kikan, document.Detail()->SyujiiKey(2), document.Detail()->SyujiiKey(3));
            return;
        }
        // Reached when no document valid on the day gave a physician; the first of the list then
        // serves whatever its period.
        TZLHKSijisyo& first = *instructions.Sijisyo(0);
        if (first.LoadFromDB() && first.Detail() != nullptr && first.Detail()->SyujiiKey(1) != nullptr)
            take(first.Detail()->SyujiiKey(1), first.Detail()->SyujiiKey(2), first.Detail()->SyujiiKey(3));
        // Existing documents end the search even without a usable physician, so the movements are
        // read only when the list is empty.
        return;
    }
    TZLIdoHomonInfoView movements;
    movements.OpenKeyAssign(ZXOpenKey());
    // Has to follow OpenKeyAssign, which would otherwise bring this record's task back in, and it
    // needs the group and project that call supplies.
    UseMovementTask(*movements.ZXOpenKey());
    movements.CIsUseRiyosyaOpenKey->SetValue(true);
    // Both ends are the visit date, which asks for the physician of that one day.
    movements.CSyujiiInfoKikan->FrDate()->Assign(HomonDate);
    movements.CSyujiiInfoKikan->ToDate()->Assign(HomonDate);
    if (movements.LoadFromDB() && movements.IdoHomonInfoList->Count() > 0) {
        const TZLIdoSyujiiInfo& physician = *movements.Info(0)->IdoSyujiiInfo;
        take(physician.IryoKikanID, physician.SinryoKamokuID, physician.SyujiiID);
    }
}

// Derives the format kind from the benefit kind and the content kind. "8" with 12 gives "2", "8"
// with 50 gives "1", and "1" or "2" give "1" whatever the content. Any other benefit kind gives an
// empty text, which fKiroku2HasWorkbook does not accept as a format.
void TZLKangoKiroku2::GetSyosikiKbn(const QString& AHokenKyufuKbn, int AKaigoNaiyoKbn, QString& AText)
{
    AText.clear();
    const QString benefit = AHokenKyufuKbn.trimmed();
    if (benefit == QLatin1String("1") || benefit == QLatin1String("2")) {
        AText = QStringLiteral("1");
    } else if (benefit == QLatin1String("8")) {
        // The same kinds that make a record a psychiatric one for the template revision.
        static const std::set<int> psychiatric = {11, 12, 13, 14, 110};
        AText = psychiatric.count(AKaigoNaiyoKbn) != 0 ? QStringLiteral("2") : QStringLiteral("1");
    }
}

// True means that two selected items exclude each other and the user has been warned. False covers
// both no conflict and a check that could not be made for want of a master or the organisation. It
// stops at the first pair, so one warning is shown at a time.
bool TZLKangoKiroku2::CheckSanteiKomoku()
{
    const TMasterInfo* master = FMaster != nullptr ? FMaster : hostMaster();
    // The organisation has to be loaded before the lookups below, which use its office and
    // resource codes.
    if (master == nullptr || !LoadKikan())
        return false;
    const QStringList codes = SanteiKomokuList->Strings();
    // Null for a code that is not a number or not in the master; such a code takes no part in the
    // check.
    const auto entry = [&](const QString& ACode) -> const TKasan* {
        bool ok = false;
        const int code = ACode.trimmed().toInt(&ok);
        return ok ? master->FindSanteiKomoku(KikanID->JigyosyoCD(), KikanID->SigenCD(), code) : nullptr;
    };
    for (int i = 0; i < codes.size(); ++i) {
        const TKasan* first = entry(codes[i]);
        // Items share an exclusion group by having the same JufukuCheck, and 0 or less means no
        // group. With the values 0, 3, 5, 3 the second and the fourth item conflict.
        if (first == nullptr || first->JufukuCheck <= 0)
            continue;
        for (int j = 0; j < codes.size(); ++j) {
            // Skips only the item's own position, not its code, so a code selected twice conflicts
            // with itself if it has a group.
            if (j == i)
                continue;
            const TKasan* second = entry(codes[j]);
            if (second == nullptr || second->JufukuCheck != first->JufukuCheck)
                continue;
            ZXR().MWarning(QStringLiteral("下記加減算項目は同時算定できません\r\n\r\n・") + first->SanteiName +
                           QStringLiteral("\r\n・") + second->SanteiName);
            return true;
        }
    }
    return false;
}

// Copies this record's content kind, items, date, times, recipient and organisation into the
// calculation object, then has it priced. It has to be called again after any of them changes, as
// the object holds copies.
void TZLKangoKiroku2::SetKaigoHknTime()
{
    TCarecalcHknTime& time = *KaigoHknTime;
    time.KaigoNaiyoKbn()->SetText(KaigoNaiyoKbn->Text());
    // Emptied first, because the codes are added one by one and a second call would otherwise
    // collect them twice.
    time.SanteiKomokuSelList()->Clear();
    for (const QString& code : SanteiKomokuList->Strings())
        TCarecalcHknTime::AddSelected(*time.SanteiKomokuSelList(), code);
    time.ZXTimePattern()->PatternKbn = 2;
    time.ZXTimePattern()->BaseDate()->Assign(HomonDate);
    time.ZXTimeRange()->Assign(HomonTimeRange);
    time.RiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    time.ZXOpenKey()->ZXKikanID()->Assign(KikanID);
    time.KihonSanteiKbn()->Assign(KihonSanteiKbn);
    // Priced only where a calculation unit is at hand (a host with its masters).
    if (time.CalcUnit() != nullptr)
        time.CalcTensu();
}

// Gives the number of units of the visit, at least 1. Only a listed resource with the matching
// content class is counted by time; an unset content kind gives 1.
int TZLKangoKiroku2::UnitCount() const
{
    const int resource = KikanID->SigenCD();
    const bool perTwenty = std::find(std::begin(kPerTwentyMinutes), std::end(kPerTwentyMinutes), resource) !=
                               std::end(kPerTwentyMinutes) &&
                           !KaigoNaiyoKbn->IsNull() && KaigoNaiyoKbn->Number() == kPerTwentyMinutesClass;
    if (!perTwenty)
        return 1;
    // Whole units only: 65 minutes give 65 / 20 = 3, and 15 minutes give 0, which is raised to 1.
    // A time range in error is not measured and counts as 1.
    return HomonTimeRange->IsError() ? 1 : std::max(1, HomonTimeRange->GetMinutes() / kMinutesPerUnit);
}
