#include "modules/claims/engine/StatementBuilder.h"

#include "calc/CareCalc.h"
#include "modules/claims/engine/BenefitFigures.h"
#include "modules/claims/engine/FacilityDays.h"
#include "framework/business/SanteiKomokuList.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/FuncParam.h"
#include "platform/zxcommon/ZXcommon.h"
#include "modules/claims/engine/ServicePeriods.h"
#include "modules/claims/engine/StatementHeader.h"
#include "modules/claims/engine/StatementLines.h"

#include <algorithm>
#include <set>

bool isHomeServiceForm(int yosikiCD)
{
    if (yosikiCD < 7)
        return yosikiCD != 5;
    if (yosikiCD > 12)
        return yosikiCD != 62 && yosikiCD != 63 && yosikiCD != 64 && yosikiCD != 72 && yosikiCD != 92;
    return false;
}

namespace {

// Forms built by the visit, day and short-stay builder.
bool isKyotakuForm(int form)
{
    return form == 1 || form == 12 || form == 22 || form == 23;
}

bool isShortStayResource(int sigenCD)
{
    static const std::set<int> resources{320, 330, 340, 350, 415, 1320, 1330, 1340, 1350, 2415, 2430, 3430};
    return resources.count(sigenCD) > 0;
}

} // namespace

QList<int> facilityResources(int yosikiCD)
{
    switch (yosikiCD) {
    case 5: return {400};
    case 7: return {500, 2500};
    case 8: return {510};
    case 9: return {520};
    case 62: return {3400};
    case 63: return {410, 2410};
    case 64: return {1410};
    case 92: return {530};
    default: return {};
    }
}

namespace {

template <class Drop>
void removeLines(TOwnedList<TTimeData>& lines, Drop drop)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const auto& line) { return drop(*line); }), lines.end());
}

} // namespace

bool fBuildSeikyuMeisai(const TSeikyuMeisaiBuild& build, THknRepKyotaku& statement)
{
    TMasterInfo& master = build.Master;
    TRiyosyaInfo& recipient = build.Recipient;
    const int calcYM = rtl::toMonthKey(recipient.KijyunDate);
    const int sigenCD = master.GetSigenCD(build.KikanCD);
    const int resourceForm = master.GetYousikiCD(calcYM, sigenCD);
    const bool facility = !isHomeServiceForm(build.YosikiCD);
    TOwnedList<TTimeData> lines;
    if (facility) {
        const QList<int> resources = facilityResources(build.YosikiCD);
        if (resources.isEmpty())
            return true;
        // The facility days of the month from the usage history, days away replacing them.
        QString source;
        build.Context.GetSisetuMeisaiSyutoku(&build.Query, build.JigyosyoCD, source, calcYM, sigenCD);
        rtl::TDateTime exitDate = -1;
        int exitReason = -1;
        int overnight = 0;
        fMakeSisetuNissu(build.Query, build.JigyosyoCD, resources, build.RiyosyaKey, build.PeriodStart,
                         recipient.KyojuKankyoKbn, lines, exitDate, exitReason, source, overnight);
        if (source == QStringLiteral("1"))
            statement.GaihakuNissu = QString::number(overnight);
        if (exitDate != -1 && exitDate > rtl::lastDayOfMonth(build.PeriodStart)) {
            statement.TaisyoDate.clear();
            statement.TaisyoGoJotai = 0;
        } else if (exitDate != -1) {
            statement.TaisyoDate = fGetWarekiDateText(exitDate);
            statement.TaisyoGoJotai = exitReason;
        }
        pSetSanteiKomokuList(master, recipient, lines, fEraTextDate(statement.NyusyoDate), nullptr, nullptr);
    } else {
        // The month's lines of every office, from the care plan's schedule.
        const int carePlanResource = TMasterInfo::GetServiceKbnBySyurui(build.YosikiCD) == QStringLiteral("1") ? 600 : 1600;
        if (!fLoadTimeList(build.Query, build.Query2, carePlanResource, -1, build.RiyosyaKey, build.PeriodStart,
                           build.PeriodEnd, 2, master, 1, recipient, lines, build.Context))
            return false;
    }
    removeLines(lines, [](const TTimeData& line) { return line.JisiJyokyo == 3 || line.JisiJyokyo == 4; });
    for (const auto& line : lines)
        line->SyukeiTaisyo = 1;

    // The month with its allocation priorities, its summary and attachment.
    TSyukeiInfo summary;
    if (!fLoadYusenList(build.Query, recipient, summary, 2, 0))
        return false;
    if (!fCalcSantei(recipient, master, &summary, lines, build.PeriodStart))
        return false;
    TSyukeiInfo attachment;
    TOwnedList<TSyukeiInfo> officeAttachments;
    if (!fMakeBetuPrint(master, summary, recipient, lines, attachment, officeAttachments))
        return false;
    THKyufuRep figures;
    const bool withFigures = isKyotakuForm(resourceForm) || isShortStayResource(sigenCD);
    if (withFigures)
        fFillKyufuKanriRep(master, attachment.HSyukei.SyukeiList, figures);

    removeLines(lines, [&](const TTimeData& line) {
        return master.GetSystemKbn(line.SigenCD, line.SyuruiCD) == QStringLiteral("9");
    });

    // Price the lines of this statement and note the programmes that cover one of them.
    QStringList kohiList;
    for (const auto& line : lines) {
        const bool claimed = build.Twin ? line->KyufuKbn == QStringLiteral("1")
                                        : line->JisiJyokyo == 2
                                              && (line->KyufuKbn.isEmpty() || line->KyufuKbn == QStringLiteral("0"));
        if (!claimed || master.GetYousikiCD(calcYM, line->SigenCD) != build.YosikiCD)
            continue;
        fCalcTensu2(recipient, master, *line);
        int total = 0;
        for (const auto& item : line->ServiceList)
            total += item->Tanni;
        line->Tensu = total;
        if (master.GetJigyosyoCD(line->KikanCD) != build.JigyosyoCD)
            continue;
        int y = 0, m = 0, d = 0;
        rtl::decodeDate(line->JisiDate, y, m, d);
        for (const auto& kohi : recipient.KohiList) {
            const QString law = QString::number(kohi->HobetuNo);
            if (kohi->DayValue[d] >= 1 && !kohiList.contains(law))
                kohiList << law;
        }
    }
    kohiList.sort();

    // Rentals are claimed only within a service period at their institution.
    TZRRiyosyaKikanListView periods;
    periods.LoadFromDB(build.Query, build.RiyosyaKey, rtl::toMonthKey(build.PeriodStart));
    removeLines(lines, [&](const TTimeData& line) {
        return TMasterInfo::IsSigenCD150Group(line.SigenCD)
               && !fChkRiyoKikan(periods, line.KikanCD, build.RiyosyaKey, build.PeriodStart);
    });

    if (facility) {
        std::vector<TTimeData*> pointers;
        for (const auto& line : lines)
            pointers.push_back(line.get());
        const TKeikakuTenMonth noPlans;
        TMeisaiBuildInput input{build.Query, pointers, recipient, nullptr, kohiList, build.YosikiCD, build.KikanCD,
                                build.JigyosyoCD, build.ServiceYM, master, build.Hoken, noPlans};
        build.Context.GetTokuteiMeisaiSyutoku(&build.Query, build.JigyosyoCD, input.TokuteiMeisaiSource, calcYM, sigenCD);
        input.SummaryDetails = &attachment.HSyukei.SyukeiList;
        input.Twin = build.Twin;
        return fBuildMeisaiSisetu(input, statement);
    }
    if (!isKyotakuForm(resourceForm) && !isShortStayResource(sigenCD))
        return true;
    TKeikakuTenMonth ownPlans;
    if (build.Plans == nullptr)
        ownPlans.Load(build.Query, build.RiyosyaKey, build.ServiceYM);
    std::vector<TTimeData*> pointers;
    for (const auto& line : lines)
        pointers.push_back(line.get());
    TMeisaiBuildInput input{build.Query, pointers, recipient, withFigures ? &figures : nullptr, kohiList,
                            build.YosikiCD, build.KikanCD, build.JigyosyoCD, build.ServiceYM, master, build.Hoken,
                            build.Plans != nullptr ? *build.Plans : ownPlans};
    build.Context.GetTokuteiMeisaiSyutoku(&build.Query, build.JigyosyoCD, input.TokuteiMeisaiSource, calcYM, sigenCD);
    input.SummaryDetails = &attachment.HSyukei.SyukeiList;
    return fBuildMeisaiKyotaku(input, statement);
}
