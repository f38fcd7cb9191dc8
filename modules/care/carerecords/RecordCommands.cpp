#include "modules/care/carerecords/RecordCommands.h"

#include "modules/care/carerecords/CareKirokuDefult.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/RecordTransaction.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/system/ZXHanyoKomoku.h"

QString carerecords::closedMessage(TRecordAction AAction, bool ATimed)
{
    const QString action = AAction == TRecordAction::Add      ? QStringLiteral("追加")
                           : AAction == TRecordAction::Delete ? QStringLiteral("削除")
                                                              : QStringLiteral("変更");
    return (ATimed ? QStringLiteral("この日時") : QStringLiteral("この日")) + QStringLiteral("は締め切られているため") +
           action + QStringLiteral("できません");
}

bool carerecords::isEmptyRecord(const TZBCareKiroku& ARecord)
{
    return ARecord.KirokuTime()->IsNull() && ARecord.IsValueNull() && ARecord.Tokki()->Text().isEmpty() &&
           ARecord.KirokusyaID()->IsNull() && ARecord.StateList()->Count() == 0 &&
           ARecord.CareKirokuImageList()->Count() == 0;
}

bool carerecords::saveCareKiroku(TZBCareKiroku& ARecord)
{
    if (ARecord.GetEditStatus() == 0)
        return true;
    const bool empty = isEmptyRecord(ARecord);
    if (empty && ARecord.KirokuID()->IsNull()) {
        // Opened and emptied again before it was ever stored: nothing to write.
        ARecord.CopyToEditMember();
        return true;
    }
    const bool done = inOwnTransaction([&ARecord, empty] {
        if (empty)
            return ARecord.DeleteDB() && TZBCareKiroku::SaveDeleteLog(ARecord);
        return ARecord.SaveToDB();
    });
    if (done)
        ARecord.CopyToEditMember();
    return done;
}

bool carerecords::deleteCareKiroku(TZBCareKirokuView& AView, TZBCareKiroku& ARecord)
{
    if (!ZXR().MDelCheckDefNO())
        return false;
    const bool done = inOwnTransaction([&ARecord] {
        return ARecord.DeleteDB() && TZBCareKiroku::DeleteKirokuFile(ARecord) && TZBCareKiroku::SaveDeleteLog(ARecord);
    });
    if (!done)
        return false;
    const int index = AView.CareKirokuList()->IndexOf(&ARecord);
    if (index >= 0)
        AView.CareKirokuList()->Delete(index);
    return true;
}

void carerecords::discardUnsavedKiroku(TZBCareKirokuView& AView)
{
    for (int index = AView.CareKirokuList()->Count() - 1; index >= 0; --index)
        if (AView.CareKiroku(index)->KirokuID()->IsNull())
            AView.CareKirokuList()->Delete(index);
}

namespace {

int numberOf(const TZXNumber* value)
{
    return value->IsNull() ? 0 : value->Number();
}

// A new record of the item for the row's resident on the view's day, its keys written
// into the row.
TZBCareKiroku& newRecordFor(TZBDispRiyosya& ARow, TZBCareKirokuView& AView, const TZBCKKomoku& AItem,
                            const QString& AScheduleTime)
{
    auto& record = *zx::zx_cast<TZBCareKiroku>(AView.CareKirokuList()->ZXAdd());
    record.SetClassTypeName(numberOf(AItem.HanyoKomoku()->ComponentID()));
    record.ZXOpenKey()->Assign(AView.ZXOpenKey());
    record.ZXOpenKey()->ZXUnyoGroupID()->Assign(AView.CUnyoID());
    record.ZXOpenKey()->ZXUnyoProjectID()->Assign(AView.CUnyoProjectID());
    record.KirokuDate()->Assign(AView.CKirokuDate());
    record.SubjectID()->Assign(AItem.SubjectID());
    record.CKKomokuID()->Assign(AItem.CKKomokuID());
    record.KomokuID()->Assign(AItem.CKKomokuID());
    record.Riyosya()->Assign(ARow.ZXOpenKey()->ZXRiyosyaID());
    record.KirokusuKbn()->Assign(AItem.HanyoKomoku()->KirokusuKbn());
    record.TaisyoSpanKbn()->SetNumber(1);
    if (!AScheduleTime.isEmpty())
        record.KirokuTime()->SetTime(AScheduleTime);
    record.IsNewData()->SetValue(true);
    record.CopyToEditMember();
    ARow.ZXOpenKey()->ZXUnyoGroupID()->Assign(record.ZXOpenKey()->ZXUnyoGroupID());
    ARow.ZXOpenKey()->ZXUnyoProjectID()->Assign(record.ZXOpenKey()->ZXUnyoProjectID());
    ARow.ZXOpenKey()->ZXUserID()->Assign(record.ZXOpenKey()->ZXUserID());
    ARow.KirokuDate()->Assign(record.KirokuDate());
    ARow.KirokuID()->SetIsNull(true);
    return record;
}

} // namespace

int carerecords::applyStandardValues(TZBDispCKRiyosyaView& ARows, TZBCareKirokuView& AView, const TZBCKKomoku& AItem,
                                     const TZBCareKirokuDefultView& ADefaults, const TStandardValueOptions& AOptions)
{
    int saved = 0;
    for (int index = 0; index < ARows.DispCKRiyosyaList()->Count(); ++index) {
        TZBDispRiyosya& row = *ARows.Row(index);
        if (AOptions.RoomGroupID != 0 && numberOf(row.RoomGroupID()) != AOptions.RoomGroupID)
            continue;
        TZBCareKiroku* record =
            row.KirokuID()->IsNull()
                ? nullptr
                : AView.FindKiroku(numberOf(row.ZXOpenKey()->ZXUnyoGroupID()), numberOf(row.ZXOpenKey()->ZXUnyoProjectID()),
                                   numberOf(row.ZXOpenKey()->ZXUserID()), row.KirokuDate()->Date(),
                                   row.KirokuID()->Number());
        if (record == nullptr)
            record = &newRecordFor(row, AView, AItem, AOptions.ScheduleTime);
        else if (!record->IsValueNull())
            continue; // a value already set is never overwritten
        const TZVKaigoKihonJyoho* standard =
            ADefaults.FindDefult(row.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), numberOf(AItem.CKKomokuID()));
        if (standard == nullptr || standard->IsValueNull())
            continue;
        record->ValueAssign(standard);
        if (!AOptions.Time.isEmpty())
            record->KirokuTime()->SetTime(AOptions.Time);
        if (AOptions.KirokusyaID != 0) {
            record->KirokusyaID()->SetSyokuinID(AOptions.KirokusyaID);
            record->KirokusyaID()->SetSyokuinName(AOptions.KirokusyaName);
        }
        if (saveCareKiroku(*record)) {
            row.KirokuID()->Assign(record->KirokuID());
            row.KirokuTime()->Assign(record->KirokuTime());
            ++saved;
        }
    }
    return saved;
}
