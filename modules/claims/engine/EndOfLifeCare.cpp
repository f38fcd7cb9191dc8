/*
 * Gathers what the end-of-life care addition of a statement depends on and turns it into day
 * counts, a remark and a care service. The recipient's settings and the exit date give the last
 * counted day, and that day with the start and the date of death gives the days per tier.
 * Separately, the office's staffing setting on the date of death selects the care service of each
 * tier. Dates of 0 or below mean that no date is set, and the checks rely on this.
 */
#include "modules/claims/engine/EndOfLifeCare.h"

#include "framework/business/MasterInfo.h"
#include "platform/db/Query.h"

namespace {

rtl::TDateTime dateOrNone(const db::Field& field)
{
    // A null date becomes -1, which the later "<= 0" tests recognise as not set.
    return field.isNull() ? -1 : field.asDateTime();
}

// Whether a partial item's staffing conditions allow the staffing class's setting: a
// condition on that class must name the setting; a row without one allows any.
bool allowsStaffing(const TSabisuKomoku& row, int taiseiKbn, int taiseiCD)
{
    const std::array<std::pair<int, int>, 4> pairs{{{row.TaiseiKbn1, row.Taisei1},
                                                    {row.TaiseiKbn2, row.Taisei2},
                                                    {row.TaiseiKbn3, row.Taisei3},
                                                    {row.TaiseiKbn4, row.Taisei4}}};
    for (const auto& [kbn, cd] : pairs) {
        // Only conditions on the given class are compared; those on other classes are ignored. If
        // two conditions name the class with different settings, the row can never match.
        if (kbn == taiseiKbn && cd != taiseiCD)
            return false;
    }
    return true;
}

} // namespace

TMitoriInfo fLoadMitoriInfo(db::Query& query, const QString& riyosyaKey)
{
    TMitoriInfo info;
    query.close();
    query.setSql(QStringLiteral("select 看取り加算算定有無, 看取り加算算定開始日, 看取り加算死亡日, 看取り加算死亡場所,"
                                " 看取り加算死亡時間 from BASIC.要介護者マスタ where ＩＤ番号 = :ID"));
    query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
    query.open();
    if (!query.eof()) {
        info.Santei = query.field(0).asText() == QStringLiteral("2");
        info.KaisiDate = dateOrNone(query.field(1));
        info.SiboDate = dateOrNone(query.field(2));
        info.SiboBasyo = query.field(3).asText();
        info.SiboTime = query.field(4).asText();
    }
    query.close();
    return info;
}

bool isMitoriResource(int sigenCD)
{
    // Keep this list in step with fMitoriTaiseiKbn, which returns 0 for a resource it does not
    // know.
    switch (sigenCD) {
    case 400: case 410: case 500: case 510: case 2410: case 2500:
        return true;
    default:
        return false;
    }
}

int fMitoriTaiseiKbn(int sigenCD)
{
    switch (sigenCD) {
    case 400: case 410: case 2410:
        return 450;
    case 500: case 2500:
        return 45;
    case 510:
        return 600;
    default:
        return 0;
    }
}

std::optional<TMitoriTaisei> fLoadMitoriTaisei(db::Query& query, int jigyosyoCD, int sigenCD, rtl::TDateTime siboDate)
{
    query.close();
    query.setSql(QStringLiteral(
        "select A.体制設備ＣＤ, B.施設等区分ＣＤ from BASIC.MSVC機関体制設備 A, BASIC.サービス機関 B"
        " where A.サービス機関ＣＤ = B.サービス機関ＣＤ and B.事業所ＣＤ = :JigyosyoCD and B.社会資源ＣＤ = :SigenCD"
        " and A.体制設備区分ＣＤ = :TaiseiKbn and A.体制設備ＣＤ > 10 and A.適用開始日 <= :Day"
        " and (A.適用終了日 >= :Day or A.適用終了日 is null) order by A.適用開始日 desc"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    query.parameter(QStringLiteral("TaiseiKbn")).setInteger(fMitoriTaiseiKbn(sigenCD));
    query.parameter(QStringLiteral("Day")).setDateTime(siboDate);
    query.open();
    std::optional<TMitoriTaisei> taisei;
    if (!query.eof()) {
        // Only a health facility's addition depends on its facility class.
        const int sisetuKbn = sigenCD == 510 ? static_cast<int>(query.field(1).asInteger()) : 0;
        taisei = TMitoriTaisei{static_cast<int>(query.field(0).asInteger()), sisetuKbn};
    }
    query.close();
    return taisei;
}

// An exit on the 10th with a death on the 12th of the service month gives the 10th. If the death
// falls in the following month, the result is empty even though the exit lies in the service
// month.
std::optional<rtl::TDateTime> fMitoriEnd(const TMitoriInfo& info, rtl::TDateTime exitDate, int serviceYM)
{
    if (!info.Santei || exitDate <= 0 || info.SiboDate <= 0)
        return std::nullopt;
    if (exitDate > info.SiboDate || rtl::toMonthKey(info.SiboDate) != serviceYM)
        return std::nullopt;
    return std::min(exitDate, info.SiboDate);
}

// With a start on 1 April and both the last day and the death on 20 April, the result is 17
// earlier days, 2 days before and 1 day of death. If the last day is 18 April, the day of death
// and the 19th drop out, leaving 17, 1 and 0. Slot 0 stays unused so that the tier serves as the
// index.
std::array<int, 4> fCountMitoriDays(rtl::TDateTime kaisiDate, rtl::TDateTime endDate, rtl::TDateTime siboDate)
{
    std::array<int, 4> days{};
    // Without this check a missing start of -1 would lie before every day and let the full 30 days
    // count.
    if (kaisiDate <= 0)
        return days;
    for (int before = 0; before < 30; ++before) {
        // Counts back from the death, not from the last counted day, so an earlier exit removes
        // days without shifting the others to another tier.
        const rtl::TDateTime day = siboDate - before;
        if (day < kaisiDate || day > endDate)
            continue;
        const int tier = before == 0 ? mtDayOfDeath : before <= 2 ? mtTwoDaysBefore : mtEarlierDays;
        ++days[static_cast<std::size_t>(tier)];
    }
    return days;
}

QString fMitoriTekiyo(int sigenCD, const TMitoriInfo& info)
{
    if (sigenCD == 500 || sigenCD == 2500) {
        QString text = info.SiboTime;
        if (!info.SiboBasyo.isEmpty())
            text += u'/' + info.SiboBasyo;
        return text;
    }
    return info.SiboDate > 0 ? rtl::formatDateTime(u"yyyymmdd", info.SiboDate) : QString();
}

const TKaigoService* fGetMitoriService(const TMasterInfo& master, int sigenCD, int tier, int sisetuKbn,
                                       rtl::TDateTime siboDate, const QString& /*siboBasyo*/, int taiseiCD)
{
    const int taiseiKbn = fMitoriTaiseiKbn(sigenCD);
    // The first row that passes all tests decides, so the list order matters when several fit. A
    // start or end on the date of death itself still counts as in force, and an end of 0 is
    // open-ended.
    for (const TSabisuKomoku* row : master.TukiServiceKomokuList) {
        if (row->SigenCD != sigenCD || row->KetaNo != 5 || row->SentakusiCD != tier)
            continue;
        if (row->TekiyoKaisi > siboDate || (row->TekiyoSyuryo != 0 && row->TekiyoSyuryo < siboDate))
            continue;
        if ((row->SisetuKbn != 0 && row->SisetuKbn != sisetuKbn) || !allowsStaffing(*row, taiseiKbn, taiseiCD))
            continue;
        // The service is looked up as of the date of death, the same day the row was checked
        // against.
        return master.GetKaigoService(sigenCD, master.GetServiceSyuruiCode(sigenCD) + row->BubunKomokuCD, siboDate);
    }
    return nullptr;
}
