/*
 * Hands a visit over to another program and takes the outcome back into the record. Run has
 * BuildParam pack the key, the visit times and the collected item IDs, starts the program through
 * the context's menu object, then updates the record in place: first its key, then its value
 * lists. The two entries serve twice, once for the item IDs sent out and once for the reload.
 */
#include "modules/nursing/records/ZLKiroku2CareHandOver.h"

#include "modules/nursing/records/ZLKangoKiroku2.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

#include "platform/ui/Form.h"

#include <QStringList>

namespace kiroku2handover {

namespace {

// The menu object's task selector for the group's care-record task.
constexpr int kGroupsCareKirokuTask = -1;

} // namespace

QString CareKirokuItemIDs(const TZBRiyosyaDataSakusei* AJyotai, const TZBRiyosyaDataSakusei* AJissi)
{
    QStringList ids;
    // Both entries append to the same ids; list items of another class and conditions without a
    // care-record item are skipped.
    const auto collect = [&ids](const TZXList& AList) {
        for (int i = 0; i < AList.Count(); ++i)
            if (const auto* item = zx::zx_cast<TZBRiyosyaDataSakuseiCK>(AList.Items(i)))
                if (!item->CareKirokuKomokuID->IsNull())
                    ids << item->CareKirokuKomokuID->Text();
    };
    if (AJyotai != nullptr)
        collect(*AJyotai->KanjyaJyotaiList);
    if (AJissi != nullptr)
        collect(*AJissi->JissiKangoNaiyoList);
    // This is text order, not number order: 9 and 10 from one entry and 10 from the other give
    // "10,9".
    ids.sort();
    ids.removeDuplicates();
    return ids.join(QLatin1Char(','));
}

void BuildParam(const TZLKangoKiroku2& ARecord, const TZBRiyosyaDataSakusei* AJyotai,
                const TZBRiyosyaDataSakusei* AJissi, TZXShowParam& AParam)
{
    const TZXOpenKey& key = *ARecord.ZXOpenKey();
    TZXDate day;
    day.Assign(ARecord.HomonDate);
    AParam.ParamValue = 1;
    // The strings carry no names, only positions. Without any item IDs the sixth is empty but
    // still present.
    AParam.ParamStrings = {day.FormatString(QStringLiteral("yyyy/mm/dd")),
                           ARecord.HomonTimeRange->FrTime()->GetValueText(),
                           key.ZXRiyosyaID()->Text(),
                           key.ZXUnyoGroupID()->Text(),
                           key.ZXUnyoProjectID()->Text(),
                           CareKirokuItemIDs(AJyotai, AJissi)};
}

int Run(TFuncParam* AContext, TZLKangoKiroku2& ARecord, const TZBRiyosyaDataSakusei* AJyotai,
        const TZBRiyosyaDataSakusei* AJissi)
{
    if (AContext == nullptr || AContext->clMenu == nullptr)
        return ui::mrCancel;
    TZXShowParam param;
    BuildParam(ARecord, AJyotai, AJissi, param);
    const int result = AContext->clMenu->RunProgramByKind(&param, kGroupsCareKirokuTask, kCareKirokuProgramKind);

    // The values afresh from the care records the program stored.
    const TZXTime& start = *ARecord.HomonTimeRange->FrTime();
    // Minutes over 1440 give the fraction of the day: 09:30 is 570 / 1440.0, about 0.396. A null
    // start counts as midnight. The key is set before the reloads, and all of this runs whatever
    // result the program returned.
    ARecord.ZXOpenKey()->ZXDateTime()->SetDateTime(ARecord.HomonDate->Date() +
                                                  (start.IsNull() ? 0 : start.ValueMin()) / 1440.0);
    if (AJyotai != nullptr)
        ARecord.LoadCareKirokuValues(*ARecord.KanjyaJyotaiList, *AJyotai->KanjyaJyotaiList);
    if (AJissi != nullptr)
        ARecord.LoadCareKirokuValues(*ARecord.JissiKangoNaiyoList, *AJissi->JissiKangoNaiyoList);
    return result;
}

} // namespace kiroku2handover
