/*
 * Carries out the commands on care records: create, save, delete, fill with defaults, copy down
 * and clear. The record view holds the records and the row views hold what the grid shows; a row
 * points to its record by its keys and record ID, so a command that changes one updates the other.
 * Single saves and deletions each run in a transaction of their own, and the bulk commands repeat
 * them row by row. A bulk command that stops midway therefore keeps what it has done, and its
 * answer counts those rows.
 */
#include "modules/care/carerecords/RecordCommands.h"

#include "modules/care/common/CareKirokuDefult.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include <cmath>

// Any action other than adding or deleting is worded as a change. Delete with a time gives
// "この日時は締め切られているため削除できません".
QString carerecords::closedMessage(TRecordAction AAction, bool ATimed)
{
    const QString action = AAction == TRecordAction::Add      ? QStringLiteral("追加")
                           : AAction == TRecordAction::Delete ? QStringLiteral("削除")
                                                              : QStringLiteral("変更");
    return (ATimed ? QStringLiteral("この日時") : QStringLiteral("この日")) + QStringLiteral("は締め切られているため") +
           action + QStringLiteral("できません");
}

// A record counts as empty only when time, value, note, recorder, states and pictures are all
// missing. saveCareKiroku deletes on this answer, so a new kind of content has to be added here,
// or a record holding nothing else would be lost.
bool carerecords::isEmptyRecord(const TZBCareKiroku& ARecord)
{
    return ARecord.KirokuTime()->IsNull() && ARecord.IsValueNull() && ARecord.Tokki()->Text().isEmpty() &&
           ARecord.KirokusyaID()->IsNull() && ARecord.StateList()->Count() == 0 &&
           ARecord.CareKirokuImageList()->Count() == 0;
}

bool carerecords::saveCareKiroku(TZBCareKiroku& ARecord)
{
    // Nothing was edited, which counts as success without touching the database.
    if (ARecord.GetEditStatus() == 0)
        return true;
    const bool empty = isEmptyRecord(ARecord);
    if (empty && ARecord.KirokuID()->IsNull()) {
        // Opened and emptied again before it was ever stored: nothing to write.
        ARecord.CopyToEditMember();
        return true;
    }
    const bool done = zxrecords::RunInTransaction([&ARecord, empty] {
        // A stored record that was emptied is deleted and leaves a trail. No picture files need
        // deleting here, since a record with pictures does not count as empty.
        if (empty)
            return ARecord.DeleteDB() && TZBCareKiroku::SaveDeleteLog(ARecord) && !ZXS().Error();
        return ARecord.SaveToDB() && !ZXS().Error();
    });
    // The edited state is taken over only after the commit. After a rollback the record still
    // counts as changed and can be saved again.
    if (done)
        ARecord.CopyToEditMember();
    return done;
}

namespace {

// The record, its pictures and its trail in one transaction, then out of the list.
bool deleteRecord(TZBCareKirokuView& AView, TZBCareKiroku& ARecord)
{
    const bool done = zxrecords::RunInTransaction([&ARecord] {
        // The conditions run from left to right and stop at the first failure, so the trail is
        // written only for a record whose row and pictures went.
        return ARecord.DeleteDB() && TZBCareKiroku::DeleteKirokuFile(ARecord) && TZBCareKiroku::SaveDeleteLog(ARecord) &&
               !ZXS().Error();
    });
    if (!done)
        return false;
    // The record leaves the list only after the commit, so a failed deletion keeps it on the
    // screen. The caller must not use it after a true answer.
    const int index = AView.CareKirokuList()->IndexOf(&ARecord);
    if (index >= 0)
        AView.CareKirokuList()->Delete(index);
    return true;
}

} // namespace

bool carerecords::deleteCareKiroku(TZBCareKirokuView& AView, TZBCareKiroku& ARecord)
{
    // The question comes first, with No as its default; a refusal answers false, just as a failed
    // deletion does.
    return ZXR().MDelCheckDefNO() && deleteRecord(AView, ARecord);
}

void carerecords::discardUnsavedKiroku(TZBCareKirokuView& AView)
{
    // A record without an ID was never stored, so removing it from the list needs no database
    // access. The walk goes backwards because each removal shifts the records behind it.
    for (int index = AView.CareKirokuList()->Count() - 1; index >= 0; --index)
        if (AView.CareKiroku(index)->KirokuID()->IsNull())
            AView.CareKirokuList()->Delete(index);
}

// A new record of the item for the row's resident on the view's day, its keys written
// into the row.
TZBCareKiroku* carerecords::recordOf(const TZBDispRiyosya& ARow, const TZBCareKirokuView& AView)
{
    // A null record ID marks a row that has no stored record, so there is nothing to search for.
    if (ARow.KirokuID()->IsNull())
        return nullptr;
    // All five parts of the key are compared: group, project, user, day and record ID.
    return AView.FindKiroku(ZXNumberOf(ARow.ZXOpenKey()->ZXUnyoGroupID()), ZXNumberOf(ARow.ZXOpenKey()->ZXUnyoProjectID()),
                            ZXNumberOf(ARow.ZXOpenKey()->ZXUserID()), ARow.KirokuDate()->Date(), ARow.KirokuID()->Number());
}

TZBCareKiroku& carerecords::newRecordOf(TZBCareKirokuView& AView, const TZBCKKomoku& AItem,
                                        const TZXRiyosyaID& AResident, TDateTime ADate, const QString& ATime)
{
    // The list creates the record and keeps it; the caller gets a reference, and the record has no
    // ID until it is saved.
    auto& record = *zx::zx_cast<TZBCareKiroku>(AView.CareKirokuList()->ZXAdd());
    record.SetClassTypeName(ZXNumberOf(AItem.HanyoKomoku()->ComponentID()));
    record.ZXOpenKey()->Assign(AView.ZXOpenKey());
    // The view's whole key is copied first and then group and project are replaced by those of its
    // criteria, so this order has to stay.
    record.ZXOpenKey()->ZXUnyoGroupID()->Assign(AView.CUnyoID());
    record.ZXOpenKey()->ZXUnyoProjectID()->Assign(AView.CUnyoProjectID());
    record.KirokuDate()->SetDate(ADate);
    record.SubjectID()->Assign(AItem.SubjectID());
    record.CKKomokuID()->Assign(AItem.CKKomokuID());
    record.KomokuID()->Assign(AItem.CKKomokuID());
    record.Riyosya()->Assign(&AResident);
    record.KirokusuKbn()->Assign(AItem.HanyoKomoku()->KirokusuKbn());
    record.TaisyoSpanKbn()->SetNumber(1);
    // Without a time the record's time stays unset.
    if (!ATime.isEmpty())
        record.KirokuTime()->SetTime(ATime);
    record.IsNewData()->SetValue(true);
    // The edit copy is taken last, so the values filled in above are part of the starting state
    // and not edits of the user.
    record.CopyToEditMember();
    return record;
}

TZBCareKiroku& carerecords::newRecordFor(TZBDispRiyosya& ARow, TZBCareKirokuView& AView, const TZBCKKomoku& AItem,
                            const QString& AScheduleTime)
{
    TZBCareKiroku& record =
        newRecordOf(AView, AItem, *ARow.ZXOpenKey()->ZXRiyosyaID(), AView.CKirokuDate()->Date(), AScheduleTime);
    // The row takes over the keys of the record so that both speak of the same group, project,
    // user and day. Its record ID stays null until a save gives one, and until then recordOf does
    // not find the record from the row.
    ARow.ZXOpenKey()->ZXUnyoGroupID()->Assign(record.ZXOpenKey()->ZXUnyoGroupID());
    ARow.ZXOpenKey()->ZXUnyoProjectID()->Assign(record.ZXOpenKey()->ZXUnyoProjectID());
    ARow.ZXOpenKey()->ZXUserID()->Assign(record.ZXOpenKey()->ZXUserID());
    ARow.KirokuDate()->Assign(record.KirokuDate());
    ARow.KirokuID()->SetIsNull(true);
    return record;
}

bool carerecords::mayWriteAt(const TZBCareKiroku& ARecord, const QString& ATime,
                             const std::function<bool(const TZBCareKiroku&, const QString&)>& AIsClosed)
{
    // An empty ATime means that the time is not being changed, so the record's own time is
    // checked.
    const QString time = ATime.isEmpty() ? ARecord.KirokuTime()->Time() : ATime;
    // Without a check function nothing counts as closed.
    if (!AIsClosed || !AIsClosed(ARecord, time))
        return true;
    // A record never stored is refused as an addition, a stored one as a change. The wording names
    // a time only when there is one.
    ZXR().MWarning(closedMessage(ARecord.KirokuID()->IsNull() ? TRecordAction::Add : TRecordAction::Change,
                                 !time.isEmpty()));
    return false;
}

bool carerecords::setStandardValue(TZBCareKiroku& ARecord, const TZVKaigoKihonJyoho& AStandard,
                                   const TStandardValueOptions& AOptions)
{
    ARecord.ValueAssign(&AStandard);
    // An empty time and a recorder ID of 0 mean "leave as it is", so a default value can be set
    // without touching either.
    if (!AOptions.Time.isEmpty())
        ARecord.KirokuTime()->SetTime(AOptions.Time);
    if (AOptions.KirokusyaID != 0) {
        ARecord.KirokusyaID()->SetSyokuinID(AOptions.KirokusyaID);
        ARecord.KirokusyaID()->SetSyokuinName(AOptions.KirokusyaName);
    }
    return saveCareKiroku(ARecord);
}

int carerecords::applyStandardValues(TZBDispCKRiyosyaView& ARows, TZBCareKirokuView& AView, const TZBCKKomoku& AItem,
                                     const TZBCareKirokuDefultView& ADefaults, const TStandardValueOptions& AOptions)
{
    int saved = 0;
    for (int index = 0; index < ARows.DispCKRiyosyaList()->Count(); ++index) {
        TZBDispRiyosya& row = *ARows.Row(index);
        // Room group 0 stands for all rooms.
        if (AOptions.RoomGroupID != 0 && ZXNumberOf(row.RoomGroupID()) != AOptions.RoomGroupID)
            continue;
        TZBCareKiroku* record =
            row.KirokuID()->IsNull()
                ? nullptr
                : AView.FindKiroku(ZXNumberOf(row.ZXOpenKey()->ZXUnyoGroupID()), ZXNumberOf(row.ZXOpenKey()->ZXUnyoProjectID()),
                                   ZXNumberOf(row.ZXOpenKey()->ZXUserID()), row.KirokuDate()->Date(),
                                   row.KirokuID()->Number());
        // A row without a record gets a new one at the schedule time.
        if (record == nullptr)
            record = &newRecordFor(row, AView, AItem, AOptions.ScheduleTime);
        else if (!record->IsValueNull())
            continue; // a value already set is never overwritten
        const TZVKaigoKihonJyoho* standard =
            ADefaults.FindDefult(row.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), ZXNumberOf(AItem.CKKomokuID()));
        // A resident without a default for the item, or with an empty one, is passed over and not
        // counted.
        if (standard == nullptr || standard->IsValueNull())
            continue;
        // A closed day or time ends the command; the values set before it stay.
        if (!mayWriteAt(*record, AOptions.Time, AOptions.IsClosed))
            return saved;
        // The row gets the ID and time only after a successful save, as the ID exists only from
        // then on. A failed save is not counted and the loop goes on with the next row.
        if (setStandardValue(*record, *standard, AOptions)) {
            row.KirokuID()->Assign(record->KirokuID());
            row.KirokuTime()->Assign(record->KirokuTime());
            ++saved;
        }
    }
    return saved;
}

namespace {

// Tells whether the one column being copied is filled. The other columns do not matter, so a
// record with a value but no time can still receive a time.
bool cellSet(const TZBCareKiroku& ARecord, carerecords::TCopyColumn AColumn)
{
    switch (AColumn) {
    case carerecords::TCopyColumn::Time:
        return !ARecord.KirokuTime()->IsNull();
    case carerecords::TCopyColumn::Value:
        return !ARecord.IsValueNull();
    case carerecords::TCopyColumn::Recorder:
        return !ARecord.KirokusyaID()->IsNull();
    }
    return false;
}

} // namespace

int carerecords::deleteAllValues(TZBDispCKRiyosyaView& ARows, TZBCareKirokuView& AView, int ARoomGroupID,
                                 const std::function<bool(const TZBCareKiroku&)>& AIsClosed)
{
    // One question covers the whole run; deleteRecord itself does not ask again.
    if (!ZXR().MWarningQuestionDefNO(QStringLiteral("一括削除してもよろしいですか？")))
        return 0;
    int deleted = 0;
    TZXList& rows = *ARows.DispCKRiyosyaList();
    // The walk goes from the last row to the first because rows are removed on the way; going
    // forwards, the row after a removed one would be skipped.
    for (int index = rows.Count() - 1; index >= 0; --index) {
        TZBDispRiyosya& row = *ARows.Row(index);
        if (ARoomGroupID != 0 && ZXNumberOf(row.RoomGroupID()) != ARoomGroupID)
            continue;
        TZBCareKiroku* record = recordOf(row, AView);
        if (record == nullptr)
            continue;
        // The first closed record ends the run with a message. Rows further down were already
        // handled and stay deleted, and the answer counts them.
        if (AIsClosed && AIsClosed(*record)) {
            ZXR().MWarning(closedMessage(TRecordAction::Delete, !record->KirokuTime()->IsNull()));
            return deleted;
        }
        const QString resident = row.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        if (!deleteRecord(AView, *record))
            continue;
        ++deleted;
        // A resident keeps at least one row, so that a new record can be entered. With three rows
        // whose records all go, the first two visited are removed and the last one is only
        // blanked.
        if (ARows.CountRows(resident) >= 2) {
            rows.Delete(index);
        } else {
            row.KirokuID()->SetIsNull(true);
            row.KirokuTime()->SetIsNull(true);
        }
    }
    return deleted;
}

// Works as deleteAllValues does, but for the rows of items. The caller supplies the way from a row
// to its record, so ARecordOf must be set, whereas ARowShown and AIsClosed may be empty functions.
int carerecords::deleteAllItemValues(TZBDispCKKomokuView& ARows, TZBCareKirokuView& AView,
                                     const std::function<TZBCareKiroku*(const TZBDispCKKomoku&)>& ARecordOf,
                                     const std::function<bool(const TZBDispCKKomoku&)>& ARowShown,
                                     const std::function<bool(const TZBCareKiroku&)>& AIsClosed)
{
    if (!ZXR().MWarningQuestionDefNO(QStringLiteral("一括削除してもよろしいですか？")))
        return 0;
    int deleted = 0;
    TZXList& rows = *ARows.DispCKKomokuList();
    for (int index = rows.Count() - 1; index >= 0; --index) {
        TZBDispCKKomoku& row = *ARows.Row(index);
        // Rows the screen does not show are left alone, so nothing is deleted unseen.
        if (ARowShown && !ARowShown(row))
            continue;
        TZBCareKiroku* record = ARecordOf(row);
        if (record == nullptr)
            continue;
        if (AIsClosed && AIsClosed(*record)) {
            ZXR().MWarning(closedMessage(TRecordAction::Delete, !record->KirokuTime()->IsNull()));
            return deleted;
        }
        const int item = ZXNumberOf(row.CKKomokuID());
        if (!deleteRecord(AView, *record))
            continue;
        ++deleted;
        // The last row of an item stays and is blanked; only its further rows are removed.
        if (ARows.CountRows(item) >= 2) {
            rows.Delete(index);
        } else {
            row.KirokuID()->SetIsNull(true);
            row.KirokuTime()->SetIsNull(true);
        }
    }
    return deleted;
}

int carerecords::copyDown(TZBDispCKRiyosyaView& ARows, TZBCareKirokuView& AView, const TZBCKKomoku& AItem,
                          int ASelectedRow, TCopyColumn AColumn,
                          const std::function<bool(const TZBCareKiroku&, const QString&)>& AIsClosed)
{
    TZXList& rows = *ARows.DispCKRiyosyaList();
    // With no valid row selected the command ends quietly, before any question.
    if (ASelectedRow < 0 || ASelectedRow >= rows.Count())
        return 0;
    const TZBCareKiroku* source = recordOf(*ARows.Row(ASelectedRow), AView);
    // An empty cell is not copied down: the source needs a stored record with this very column
    // filled.
    if (source == nullptr || !cellSet(*source, AColumn)) {
        ZXR().MWarning(QStringLiteral("値を設定してください"));
        return 0;
    }
    if (!ZXR().MWarningQuestionDefNO(QStringLiteral("選択セルの値を選択セル以下に一括設定してもよろしいですか？\n"
                                                    "※すでに値が設定されている場合は除外されます")))
        return 0;
    // The content is taken before any record is added to the list.
    TZXTime time;
    time.Assign(source->KirokuTime());
    TZXKirokuKomokuValue value;
    // The holder first gets the source's type and then its value, so it is of the right kind when
    // the value arrives.
    value.ClassTypeName()->Assign(source->ClassTypeName());
    value.KirokusuKbn()->Assign(source->KirokusuKbn());
    value.ValueAssign(source);
    TZXSyokuinID recorder;
    recorder.Assign(source->KirokusyaID());

    int saved = 0;
    // Only rows below the selected one are filled: with row 2 of six selected, counted from 0,
    // these are rows 3, 4 and 5.
    for (int index = ASelectedRow + 1; index < rows.Count(); ++index) {
        TZBDispRiyosya& row = *ARows.Row(index);
        TZBCareKiroku* record = recordOf(row, AView);
        // A cell already filled is kept, as the question promised.
        if (record != nullptr && cellSet(*record, AColumn))
            continue;
        if (record == nullptr)
            record = &newRecordFor(row, AView, AItem, QString());
        // A closed day or time ends the command; the cells set before it stay.
        if (!mayWriteAt(*record, AColumn == TCopyColumn::Time ? time.Time() : QString(), AIsClosed))
            return saved;
        switch (AColumn) {
        case TCopyColumn::Time:
            record->KirokuTime()->Assign(&time);
            break;
        case TCopyColumn::Value:
            record->ValueAssign(&value);
            break;
        case TCopyColumn::Recorder:
            record->KirokusyaID()->Assign(&recorder);
            break;
        }
        // Each row is saved by itself, so a failed one is left out of the count and does not undo
        // the rows before it.
        if (saveCareKiroku(*record)) {
            row.KirokuID()->Assign(record->KirokuID());
            row.KirokuTime()->Assign(record->KirokuTime());
            ++saved;
        }
    }
    return saved;
}

QString carerecords::dateBannerText(rtl::TDateTime AToday, rtl::TDateTime ADate)
{
    // The time of day is cut off before comparing, because the fraction of a TDateTime is the
    // time: 45000.75 and 45000.25 are the same day, so the banner is empty.
    const double today = std::floor(AToday);
    const double day = std::floor(ADate);
    if (today < day)
        return QStringLiteral("未来の日付になっています");
    if (today > day)
        return QStringLiteral("過去の日付になっています");
    return QString();
}
