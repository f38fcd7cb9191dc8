/*
 * Finds the care records whose resident is absent from the day's usage, words them for a grid and
 * deletes the chosen ones. Loading compares two lists of residents, those with records and those
 * with usage, and then queries the records of the difference. Cell text, block joining and
 * progress text look the item up through the same itemOf, so they agree on what counts as not
 * found. Deletion runs in one transaction, while the caller's walk decides the pace and may
 * cancel.
 */
#include "modules/care/carerecords/KirokuGai.h"

#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"

#include <QStringList>

namespace carerecords {

bool loadKirokuGai(TZBRiyoRirekiView& AUsage, TZBCareKirokuView& ARecords)
{
    ARecords.CareKirokuList()->Clear();
    if (!AUsage.LoadFromDB())
        return false;
    // A separate view lists the residents who have records, so the criteria and the list of
    // ARecords are not disturbed by this first query. Its day comes from the usage view, so both
    // lists speak of the same day.
    TZBCareKirokuView present;
    present.CUnyoID()->Assign(ARecords.CUnyoID());
    present.CUnyoProjectID()->Assign(ARecords.CUnyoProjectID());
    present.CKirokuDate()->Assign(AUsage.CKijunDate());
    present.CSubjectID()->SetNumber(1);
    if (!present.LoadTaisyoRiyosyaList())
        return false;
    QStringList outside;
    for (const QString& resident : present.TaisyoRiyosyaList()->Strings())
        if (AUsage.FindRiyosya(resident) == nullptr)
            outside << QLatin1Char('\'') + QString(resident).replace(QLatin1Char('\''), QStringLiteral("''")) +
                    QLatin1Char('\'');
    // Nobody is outside, so the second query is skipped and the list stays as emptied at the
    // start.
    if (outside.isEmpty())
        return true;
    ARecords.CKirokuDate()->Assign(AUsage.CKijunDate());
    ARecords.CRiyosyaIDS()->SetText(outside.join(QLatin1Char(',')));
    return ARecords.LoadFromDB() && !ZXS().Error();
}

namespace {

const QString kNotSet = QStringLiteral("（未設定）");

const TZBCKKomoku* itemOf(const TZBCareKiroku& ARecord, const TZBCareKirokuM* AMaster)
{
    // An item is identified by project and item number together; the project is taken from the
    // record's own key.
    return AMaster == nullptr
        ? nullptr
        : AMaster->GetCKKomoku(ARecord.ZXOpenKey()->ZXUnyoProjectID()->Number(), ARecord.CKKomokuID()->Number());
}

QString unitOf(const TZBCKKomoku& AItem, const TZBKakusyuMeisyoM* ANames)
{
    const TZXHanyoKomoku* general = AItem.HanyoKomoku();
    if (ANames == nullptr || general == nullptr)
        return QString();
    const TZBKakusyuMeisyo* unit = ANames->FindByCode(QStringLiteral("単位"), general->TaniCD()->Text(), QString());
    return unit == nullptr ? QString() : unit->Name()->Text();
}

QString nameWithComment(const TZXRiyosyaID& AResident)
{
    const QString& name = AResident.RiyosyaName();
    const QString& withComment = AResident.GetRiyosyaNameWithComment();
    // The long form is expected to be the name, one separator character and the comment. With a
    // name of 4 characters, a long form of 5 or fewer holds no comment, and from 6 on the text
    // after the separator goes to a second line. A long form that does not begin with the name is
    // ignored.
    if (withComment.size() <= name.size() + 1 || !withComment.startsWith(name))
        return name;
    return name + QLatin1Char('\n') + withComment.mid(name.size() + 1);
}

} // namespace

QString kirokuGaiCellText(int ACol, const TZBCareKiroku& ARecord, const TKirokuGaiMasters& AMasters)
{
    const TZBCKKomoku* item = itemOf(ARecord, AMasters.Items);
    switch (ACol) {
    case kgName:
        return nameWithComment(*ARecord.Riyosya());
    case kgBunrui: {
        const TZBCareKirokuBunrui* bunrui = item == nullptr || AMasters.Bunrui == nullptr
            ? nullptr
            : AMasters.Bunrui->FindBunrui(item->CKBunruiID()->Number());
        return bunrui == nullptr ? kNotSet : bunrui->CareKirokuBunruiName()->Text();
    }
    case kgKomoku:
        return item == nullptr ? kNotSet : item->CKKomokuName()->Text();
    case kgTime: {
        const QString time = ARecord.KirokuTime()->Time();
        // The stored time is four digits without a colon: "0930" is shown as "09:30". Text of
        // another length, such as that of an unset time, gives an empty cell.
        return time.size() == 4 ? time.left(2) + QLatin1Char(':') + time.mid(2) : QString();
    }
    case kgValue:
        // The value is first asked for without its unit, so that an empty value does not leave a
        // lone unit in the cell.
        return item == nullptr || item->DispText(&ARecord).isEmpty() ? QString()
                                                                      : item->DispText(&ARecord, unitOf(*item, AMasters.Names));
    case kgTokki:
        return ARecord.Tokki()->Text();
    case kgState:
        return AMasters.States == nullptr ? QString() : stateNames(ARecord, *AMasters.States);
    default:
        return QString();
    }
}

bool kirokuGaiSameBlock(int ACol, const TZBCareKiroku& ARecord, const TZBCareKiroku& ANext,
                        const TZBCareKirokuM* AItems)
{
    // A block never crosses from one resident to another, whatever the column.
    if (ARecord.Riyosya()->RiyosyaID() != ANext.Riyosya()->RiyosyaID())
        return false;
    switch (ACol) {
    case kgName:
        return true;
    case kgBunrui: {
        const TZBCKKomoku* item = itemOf(ARecord, AItems);
        const TZBCKKomoku* next = itemOf(ANext, AItems);
        // Two items missing from the master do not join, although both cells read the same: their
        // classifications are unknown, not equal.
        return item != nullptr && next != nullptr && item->CKBunruiID()->Number() == next->CKBunruiID()->Number();
    }
    case kgKomoku:
        return ARecord.CKKomokuID()->Number() == ANext.CKKomokuID()->Number();
    default:
        return false;
    }
}

QString kirokuGaiProgressText(const TZBCareKiroku& ARecord, const TZBCareKirokuM* AMaster)
{
    const TZBCKKomoku* item = itemOf(ARecord, AMaster);
    const QString itemName = item == nullptr ? QStringLiteral("（なし）") : item->CKKomokuName()->Text();
    return ARecord.Riyosya()->RiyosyaName() + QStringLiteral("様の") + itemName + QStringLiteral("のデータを削除しています");
}

bool deleteKirokuGaiRecord(TZBCareKiroku& ARecord)
{
    // The order matters to the caller's transaction: a failure at any of the three steps answers
    // false, and the rollback then brings back the rows already deleted.
    if (!ARecord.DeleteDB() || ZXS().Error())
        return false;
    if (!TZBCareKiroku::DeleteKirokuFile(ARecord) || ZXS().Error())
        return false;
    return TZBCareKiroku::SaveDeleteLog(ARecord) && !ZXS().Error();
}

bool deleteKirokuGai(const QList<TZBCareKiroku*>& AChosen, const TKirokuGaiWalk& AWalk)
{
    if (AChosen.isEmpty())
        return false;
    return zxrecords::RunInTransaction([&AChosen, &AWalk] {
        bool failed = false;
        const bool completed = AWalk(static_cast<int>(AChosen.size()), [&AChosen, &failed](int AIndex) {
            // Once a deletion has failed, further calls delete nothing, even if the walk goes on
            // in spite of the false answer.
            if (!failed && !deleteKirokuGaiRecord(*AChosen.at(AIndex)))
                failed = true;
            return !failed;
        });
        // A cancel is known only to the walk and a failed deletion is kept in the flag, so both
        // must be good before the transaction commits.
        return completed && !failed;
    });
}

} // namespace carerecords
