#include "modules/care/carerecords/RecordCommands.h"

#include "modules/care/carerecords/RecordTransaction.h"
#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXRoutine.h"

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
