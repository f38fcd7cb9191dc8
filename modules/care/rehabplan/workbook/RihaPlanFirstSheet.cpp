#include "modules/care/rehabplan/workbook/RihaPlanFirstSheet.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"
#include "modules/care/rehabplan/workbook/RihaPlanCells.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"

#include <utility>

TRihaPlanResident TRihaPlanResident::Of(const TZBRihaKeikakuAssess& APlan)
{
    TRihaPlanResident resident;
    const TZXOpenKey* key = APlan.ZXOpenKey();
    resident.Name = key->ZXRiyosyaID()->RiyosyaName();
    TZBRiyosyaB recipient;
    recipient.OpenKeyAssign(key);
    if (!recipient.LoadFromDB())
        return resident;
    resident.SexCD = recipient.SeibetuCD()->Text();
    resident.HasBirthDate = !recipient.BirthDay()->IsNull();
    resident.BirthDate = recipient.BirthDay()->Date();
    return resident;
}

QString RihaCareLevelName(const TZBRihaKeikakuAssess& APlan)
{
    if (APlan.KaigoKubunID->IsNull())
        return QString();
    TZBKakusyuCodeM codes;
    codes.OpenKeyAssign(APlan.ZXOpenKey());
    if (!codes.LoadFromDB())
        return QString();
    const TZBKakusyuCode* code =
        codes.FindByCode(QStringLiteral("要介護状態区分"), APlan.KaigoKubunID->Text(), QString());
    return code != nullptr ? code->Name()->Text() : QString();
}

const QStringList& RihaCommonFirstSheetKeys()
{
    static const QStringList keys = {
        QStringLiteral("氏名"),         QStringLiteral("生年月日yyyy"),   QStringLiteral("生年月日mm"),
        QStringLiteral("生年月日dd"),   QStringLiteral("年齢"),           QStringLiteral("計画作成日gg"),
        QStringLiteral("計画作成日ee"), QStringLiteral("計画作成日mm"),   QStringLiteral("計画作成日dd"),
        QStringLiteral("介護度"),       QStringLiteral("利用者の希望"),   QStringLiteral("家族の希望"),
        QStringLiteral("病名"),         QStringLiteral("発症日"),         QStringLiteral("入院日"),
        QStringLiteral("退院日"),       QStringLiteral("経過"),           QStringLiteral("コントロール状況"),
        QStringLiteral("家庭内の役割内容"), QStringLiteral("余暇活動"),   QStringLiteral("社会地域活動"),
        QStringLiteral("社会参加等の取組"),
    };
    return keys;
}

void WriteRihaCommonFirstSheet(TRihaPlanCells& ACells, const TZBRihaKeikakuAssess& APlan,
                               const TRihaPlanResident& AResident, const QString& ACareLevelName)
{
    const TZXRoutine& routine = ZXR();
    ACells.Write(QStringLiteral("氏名"), AResident.Name);
    ACells.Mark(QStringLiteral("男性"), AResident.SexCD == QLatin1String("1"));
    ACells.Mark(QStringLiteral("女性"), AResident.SexCD == QLatin1String("2"));
    if (AResident.HasBirthDate) {
        ACells.Write(QStringLiteral("生年月日yyyy"), routine.DFormatString(AResident.BirthDate, QStringLiteral("yyyy")));
        ACells.Write(QStringLiteral("生年月日mm"), routine.DFormatString(AResident.BirthDate, QStringLiteral("mm")));
        ACells.Write(QStringLiteral("生年月日dd"), routine.DFormatString(AResident.BirthDate, QStringLiteral("dd")));
        ACells.Write(QStringLiteral("年齢"), QString::number(routine.DGetAge(AResident.BirthDate, rtl::today())));
    }
    if (!APlan.SakuseiDate->IsNull()) {
        const rtl::TDateTime date = APlan.SakuseiDate->Date();
        for (const char* part : {"gg", "ee", "mm", "dd"})
            ACells.Write(QStringLiteral("計画作成日") + QLatin1String(part),
                         routine.DFormatString(date, QString::fromLatin1(part)));
    }
    ACells.Write(QStringLiteral("介護度"), ACareLevelName);

    const std::pair<const char*, const TZXText*> texts[] = {
        {"利用者の希望", APlan.RiyosyaKibo},       {"家族の希望", APlan.KazokuKibo},
        {"病名", APlan.Byomei},                    {"経過", APlan.Keika},
        {"コントロール状況", APlan.ControlJyokyo}, {"家庭内の役割内容", APlan.KateiYakuwari},
        {"余暇活動", APlan.YokaKatudo},            {"社会地域活動", APlan.SyakaiTiikiKatudo},
        {"社会参加等の取組", APlan.SyakaiSankaTorikumi},
    };
    for (const auto& [key, text] : texts)
        ACells.Write(QString::fromUtf8(key), text->Text());
    const std::pair<const char*, const TZXDate*> dates[] = {
        {"発症日", APlan.HassyoDate}, {"入院日", APlan.NyuinDate}, {"退院日", APlan.TaiinDate}};
    for (const auto& [key, date] : dates)
        if (!date->IsNull())
            ACells.Write(QString::fromUtf8(key), rihavalues::EraDate(date->Date(), false));
}
