/*
 * Finds the meal code or units of a facility and fills the meal records of a payer. The
 * institution's stored meal-system setting leads to a code, and the master gives that code's
 * units. Daily meals are merged into statement lines, from which pSetSyokujiFromLines sums a
 * record, while pSetSyokujiFromMonth computes it directly from units and days. Both end in
 * setStandardCharge, which divides the cost between insurance, programme and resident. Record
 * amounts are held as text, so sums are converted on the way in and out.
 */
#include "modules/claims/engine/FacilityMeals.h"

#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/GuardedRead.h"

#include <algorithm>

namespace {

// The meal-system settings (class 220, 10 to 30) of the institution in force between two
// days, the newest first; 0 when none. A database error is shown and gives 0.
int mealSetting(db::Query& query, int kikanCD, rtl::TDateTime from, rtl::TDateTime to)
{
    // Stays 0 if the read throws, because guardedRead shows the error and swallows it; callers
    // cannot tell that from a missing setting.
    int setting = 0;
    claims::guardedRead(claims::claimCalcCaption(), QStringLiteral("MSVC機関体制設備"), query, [&] {
        query.close();
        // A setting matches when its validity overlaps the span from Kara to Made, with a null end
        // meaning still valid. Several can match, and the descending start date makes the first
        // row the newest.
        query.setSql(QStringLiteral(
            "select 体制設備ＣＤ from BASIC.MSVC機関体制設備VIEW where サービス機関ＣＤ = :KikanCD"
            " and 体制設備区分ＣＤ = 220 and 体制設備ＣＤ >= 10 and 体制設備ＣＤ <= 30 and 適用開始日 <= :Made"
            " and (適用終了日 >= :Kara or 適用終了日 is null) order by 適用開始日 desc"));
        query.parameter(QStringLiteral("KikanCD")).setInteger(kikanCD);
        query.parameter(QStringLiteral("Kara")).setDateTime(from);
        query.parameter(QStringLiteral("Made")).setDateTime(to);
        query.open();
        setting = query.eof() ? 0 : static_cast<int>(query.field(0).asInteger());
        query.close();
    });
    return setting;
}

void setNumber(QString& text, qint64 value)
{
    text = QString::number(value);
}

// The standard charge of the meal days: the insurance claims the cost less the charge of every
// day, a programme pays the charge of the days it covers and the resident that of the others.
void setStandardCharge(THknRepSyokuji& meals, qint64 cost, qint64 days, qint64 kohiDays, qint64 dailyCharge)
{
    // With a cost of 60000 for 30 days, 10 of them covered by the programme, and 700 a day, the
    // resident pays 20 * 700 = 14000, the programme 7000 and the insurance 60000 - 21000 = 39000.
    // The three parts add up to the cost, so a change to one formula must be balanced in another.
    setNumber(meals.HyojunGetugaku, (days - kohiDays) * dailyCharge);
    setNumber(meals.KohiSeikyu, kohiDays * dailyCharge);
    setNumber(meals.Seikyu, cost - days * dailyCharge);
}

} // namespace

int fGetSyokujiCode(db::Query& query, int kikanCD, rtl::TDateTime date, const TRiyosyaInfo& recipient)
{
    // The same date as both ends asks for the setting in force on that single day.
    const int setting = mealSetting(query, kikanCD, date, date);
    if (recipient.TokubetuSyokuNo == 1) {
        switch (setting) {
        case 10: return 501111;
        case 20: return 501112;
        case 30: return 501113;
        default: return 0;
        }
    }
    // Setting 30 has no code for these recipients and falls to 0, unlike the branch above.
    switch (setting) {
    case 10: return 501114;
    case 20: return 501115;
    default: return 0;
    }
}

int fGetSyokujiTani(db::Query& query, int kikanCD, int serviceYM, const TMasterInfo& master)
{
    const rtl::TDateTime first = rtl::encodeDate(serviceYM / 100, serviceYM % 100, 1);
    // The span is the whole month, so a setting that starts on the 20th is found, and it wins over
    // the one it succeeds.
    const int setting = mealSetting(query, kikanCD, first, rtl::lastDayOfMonth(first));
    const int sigenCD = master.GetSigenCD(kikanCD);
    switch (setting) {
    case 10: return fGetServiceTani(master, sigenCD, QStringLiteral("501111"), serviceYM);
    case 20: return fGetServiceTani(master, sigenCD, QStringLiteral("501112"), serviceYM);
    case 30: return fGetServiceTani(master, sigenCD, QStringLiteral("501113"), serviceYM);
    default: return 0;
    }
}

int fGetServiceTani(const TMasterInfo& master, int sigenCD, const QString& code, int serviceYM)
{
    // serviceYM is year * 100 + month: 200304 gives 2003 and 4. The master is asked for the first
    // day of the month, so a unit value changing later in the month is not seen.
    const TKaigoService* service =
        master.GetKaigoService(sigenCD, code, rtl::encodeDate(serviceYM / 100, serviceYM % 100, 1));
    return service != nullptr ? service->Tanisu : 0;
}

std::vector<std::unique_ptr<THknRepKohiBetuMeisai>> fMergeSyokuji(std::vector<TSyokujiDay> days)
{
    // Equal code and units must stand side by side for the run search below. The stable sort keeps
    // input order within a run, so the line takes the name of the earliest day given.
    std::stable_sort(days.begin(), days.end(), [](const TSyokujiDay& a, const TSyokujiDay& b) {
        return a.Code != b.Code ? a.Code < b.Code : a.Tanisu < b.Tanisu;
    });
    std::vector<std::unique_ptr<THknRepKohiBetuMeisai>> lines;
    for (std::size_t i = 0; i < days.size();) {
        // The search starts at i itself, so a run holds at least one day and the outer loop moves
        // forward. Days with units 200, 250, 200 under one code become two lines: 200 for 2 days,
        // total 400, and 250 for 1 day.
        std::size_t end = i;
        while (end < days.size() && days[end].Code == days[i].Code && days[end].Tanisu == days[i].Tanisu)
            ++end;
        auto line = std::make_unique<THknRepKohiBetuMeisai>();
        const qint64 count = static_cast<qint64>(end - i);
        line->BuilderServiceCode = line->ServiceCode = days[i].Code;
        line->ServiceName = days[i].Name;
        line->Tensu = QString::number(days[i].Tanisu);
        line->Nissu = QString::number(count);
        line->ServiceTensu = QString::number(days[i].Tanisu * count);
        lines.push_back(std::move(line));
        i = end;
    }
    return lines;
}

bool isSyokujiKohi(int kohiRate, int hobetuNo)
{
    static const int excluded[] = {10, 11, 21, 56, 57};
    // Both conditions must hold: a rate of 0 fails even for a law that is not excluded.
    return kohiRate >= 1 && std::find(std::begin(excluded), std::end(excluded), hobetuNo) == std::end(excluded);
}

void pSetSyokujiFromLines(THknRepKohiBetu& payer, int dailyCharge, bool kohi)
{
    THknRepSyokuji& meals = payer.Syokuji;
    // The basic and special meal fields belong to the monthly calculation; clearing them keeps
    // earlier values off a record built from lines.
    for (QString* field : {&meals.KihonNissu, &meals.KihonTanka, &meals.KihonKingaku, &meals.TokubetuNissu,
                           &meals.TokubetuTanka, &meals.TokubetuKingaku})
        field->clear();
    qint64 days = 0;
    qint64 cost = 0;
    for (const auto& line : payer.Lines) {
        // Other service lines of the payer are skipped by the code prefix. Text that is empty or
        // not a number converts to 0 and adds nothing.
        if (line->ServiceCode.startsWith(u"50")) {
            days += line->Nissu.toLongLong();
            cost += line->ServiceTensu.toLongLong();
        }
    }
    setNumber(meals.NobeNissu, days);
    setNumber(meals.TeikyohiGokei, cost);
    setNumber(meals.HyojunNitigaku, dailyCharge);
    if (kohi)
        setNumber(meals.KohiNobeNissu, days);
    else
        meals.KohiNobeNissu.clear();
    // Here the programme covers either the full number of meal days or none.
    setStandardCharge(meals, cost, days, kohi ? days : 0, dailyCharge);
}

void pSetSyokujiFromMonth(THknRepSyokuji& meals, int mealUnits, int specialUnits, int days, int mealKind,
                          int dailyCharge, bool kohi)
{
    // Widened before the addition so that neither the sum nor the product with the days is done in
    // int. Units of 200 and 50 for 30 days of kind 2 give 250 a day and 7500 in total.
    const qint64 units = mealKind == 2 ? static_cast<qint64>(mealUnits) + specialUnits : mealUnits;
    QString* const used[] = {mealKind == 2 ? &meals.TokubetuNissu : &meals.KihonNissu,
                             mealKind == 2 ? &meals.TokubetuTanka : &meals.KihonTanka,
                             mealKind == 2 ? &meals.TokubetuKingaku : &meals.KihonKingaku};
    // The opposite group is emptied, so a record refilled after a change of meal kind does not
    // show both basic and special meals.
    QString* const cleared[] = {mealKind == 2 ? &meals.KihonNissu : &meals.TokubetuNissu,
                                mealKind == 2 ? &meals.KihonTanka : &meals.TokubetuTanka,
                                mealKind == 2 ? &meals.KihonKingaku : &meals.TokubetuKingaku};
    setNumber(*used[0], days);
    setNumber(*used[1], units);
    setNumber(*used[2], units * days);
    for (QString* field : cleared)
        field->clear();
    setNumber(meals.NobeNissu, days);
    // Without a programme the field keeps what the record already held, and that value enters the
    // standard charge below. This line therefore has to come before setStandardCharge.
    if (kohi)
        setNumber(meals.KohiNobeNissu, days);
    setNumber(meals.TeikyohiGokei, units * days);
    setStandardCharge(meals, units * days, days, meals.KohiNobeNissu.toLongLong(), dailyCharge);
    setNumber(meals.HyojunNitigaku, dailyCharge);
}
