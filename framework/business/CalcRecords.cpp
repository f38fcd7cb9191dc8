/*
 * Keeps the month's figures of a recipient by day of the month and finds the settings and periods
 * that apply on a date. Rates go through writeDays into a table, and GetDayValue reads the tables
 * in list order. The day flags come from service lines or from a stored text, and IsHiwari and
 * GetHiwariDayCount then read them. The day arrays are indexed by day number alone, so they must
 * be filled for the same month they are later read for. The Find methods hand out pointers to
 * entries that the lists go on owning.
 */
#include "framework/business/CalcRecords.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/DateFormatting.h"
#include "framework/core/ZXClass.h"
#include "framework/core/ZXRoutine.h"
#include "platform/rtl/Strings.h"

#include <QSet>

#include <algorithm>

namespace {

// The day of the month of a date, 1 to 31.
int dayOf(rtl::TDateTime date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    rtl::decodeDate(date, year, month, day);
    return day;
}

// Text that is empty or not numeric counts as 0. An hour above 23 is accepted: "25" and "30" give
// 1530.
int minutesOf(const QString& hour, const QString& minute)
{
    return rtl::toIntDef(hour, 0) * 60 + rtl::toIntDef(minute, 0);
}

using zx::wholeDay;

} // namespace

// ---- TPattern -------------------------------------------------------------------------------

bool TPattern::SameAs(const TPattern& other) const
{
    return PatternKbn == other.PatternKbn && WeekDay == other.WeekDay && Sitei == other.Sitei
           && Interval == other.Interval;
}

// ---- TTimeData ------------------------------------------------------------------------------

TTimeData::TTimeData() = default;
TTimeData::~TTimeData() = default;

// Gives the room class "1" to "4", or an empty text when the resource is not in the set or the
// kind has no class. Resource 320 with kind 130 gives "2".
QString TTimeData::GetKubunNo() const
{
    static const QSet<int> roomClassResources = {320,  330,  340,  350,  500,  510, 520,
                                                 530,  1320, 1330, 1340, 1350, 2500};
    if (!roomClassResources.contains(SigenCD))
        return {};
    switch (SyuruiCD) {
    case 20:
    case 120:
        return QStringLiteral("1");
    case 30:
    case 130:
        return QStringLiteral("2");
    case 40:
    case 140:
        return QStringLiteral("3");
    case 50:
    case 150:
        return QStringLiteral("4");
    case 60:
    // The position in the array decides the class, so "1000" gives "3". When several items are
    // present, the earliest in the array wins.
    case 200: {
        // The room class of these kinds is carried as an add-on item of the actual side.
        static const QStringView addOnItems[] = {u"980", u"990", u"1000", u"1010"};
        for (int i = 0; i < 4; ++i) {
            if (JisiKomokuList.contains(addOnItems[i]))
                return QString::number(i + 1);
        }
        return {};
    }
    default:
        return {};
    }
}

// Overwrites the actual side, item list included, so GetKubunNo reads the planned items for kinds
// 60 and 200 afterwards.
void TTimeData::CopyPlanToActual()
{
    JisiJyokyo = 2;
    JisiSyuruiCD = SyuruiCD;
    JisiDate = Date;
    JisiStartHour = StartHour;
    JisiStartMin = StartMin;
    JisiEndHour = EndHour;
    JisiEndMin = EndMin;
    JisiHokenTaisyo = HokenTaisyo;
    JisiKomokuList = SanteiKomokuList;
}

// A service that ends past midnight gets an end hour above 23, so that it sorts and subtracts
// after its start: 22:00 to 06:00 gives "30". Equal times count as the same day, and an hour that
// needs no change keeps its text, leading zero included.
QString TTimeData::NormalizeEndHour() const
{
    if (minutesOf(EndHour, EndMin) < minutesOf(StartHour, StartMin))
        return QString::number(rtl::toIntDef(EndHour, 0) + 24);
    return EndHour;
}

// ---- TRituTable -----------------------------------------------------------------------------

void TRituTable::SetRitu(const QString& name, int rate, rtl::TDateTime monthFirstDay, int kind,
                         rtl::TDateTime periodStart, rtl::TDateTime periodEnd)
{
    TableName = name;
    // Must be set before writeDays, which takes the month to fill from it.
    TukiDate = monthFirstDay;
    Jyuni = kind;
    writeDays(rate, periodStart, periodEnd);
}

void TRituTable::SetKohi(const QString& name, int rate, rtl::TDateTime monthFirstDay, int priority,
                         int hobetuNo, int jyukyusyaNo, int futansyaNo, int honninFutan,
                         const QString& jyoken1, rtl::TDateTime periodStart,
                         rtl::TDateTime periodEnd)
{
    TableName = name;
    TukiDate = monthFirstDay;
    Jyuni = priority;
    HobetuNo = hobetuNo;
    JyukyusyaNo = jyukyusyaNo;
    FutansyaNo = futansyaNo;
    HonninFutan = honninFutan;
    Jyoken1 = jyoken1;
    writeDays(rate, periodStart, periodEnd);
}

// Clips the period to the month of TukiDate and writes the rate on each remaining day. Other days
// keep their values, so successive calls can build a month from several periods. An end of 0 means
// open: from the 10th of a 30-day month, days 10 to 30 are written. A period wholly outside the
// month writes nothing, because from then lies after to.
void TRituTable::writeDays(int rate, rtl::TDateTime periodStart, rtl::TDateTime periodEnd)
{
    const rtl::TDateTime first = rtl::firstDayOfMonth(TukiDate);
    const rtl::TDateTime last = rtl::lastDayOfMonth(TukiDate);
    const rtl::TDateTime from = std::max(first, wholeDay(periodStart));
    const rtl::TDateTime to = periodEnd == 0 ? last : std::min(last, wholeDay(periodEnd));
    // Clamped before the cast, which would otherwise wrap: 300 is stored as 255, not 44.
    const auto value = static_cast<quint8>(std::clamp(rate, 0, 255));
    // The days lie within one month: the day of the month goes up with the date.
    int day = dayOf(from);
    for (rtl::TDateTime date = from; date <= to; date += 1, ++day)
        DayValue[day] = value;
}

// ---- Periods --------------------------------------------------------------------------------

bool TJyushoTokurei::Covers(rtl::TDateTime date) const
{
    // Both ends are inclusive; TekiyoEnd is ignored while TekiyoOpen is set.
    return TekiyoStart <= date && (TekiyoOpen || TekiyoEnd >= date);
}

TSeikyuInfo::TSeikyuInfo()
{
    // Sorted and free of duplicates, so adding a kind that is already listed leaves the list as it
    // is.
    SyuruiList.setSorted(true);
    SyuruiList.setDuplicates(rtl::Duplicates::Ignore);
}

bool TSeikyuInfo::Covers(rtl::TDateTime date) const
{
    return TekiyoStart <= date && (TekiyoOpen || TekiyoEnd >= date);
}

TYokaigoInfo::TYokaigoInfo() = default;
TYokaigoInfo::~TYokaigoInfo() = default;

// ---- TRiyosyaInfo ---------------------------------------------------------------------------

TRiyosyaInfo::TRiyosyaInfo() = default;
TRiyosyaInfo::~TRiyosyaInfo() = default;

// The order of RituTableList is the precedence: the first table with a nonzero value for the day
// wins. A stored 0 counts as not set, so a rate of 0 falls through to the next table and finally
// to 90.
int TRiyosyaInfo::GetDayValue(rtl::TDateTime date) const
{
    const int day = dayOf(date);
    for (const auto& table : RituTableList) {
        if (table->DayValue[day] != 0)
            return table->DayValue[day];
    }
    return 90;
}

QString TRiyosyaInfo::GetFutanDankai(rtl::TDateTime date) const
{
    return FutanDankai[dayOf(date)];
}

// Call this before SetDayKbn, which writes only the days of its period and leaves the others as
// they were.
void TRiyosyaInfo::InitDayKbn()
{
    FutanDankai.fill(QStringLiteral("4"));
}

// The date only selects the month; the period is clipped to it, with an end of 0 meaning open.
// Later calls overwrite earlier ones where their periods overlap.
void TRiyosyaInfo::SetDayKbn(const QString& level, rtl::TDateTime periodStart,
                             rtl::TDateTime periodEnd, rtl::TDateTime date)
{
    static const QSet<QString> levels = {QStringLiteral("1"), QStringLiteral("2"),
                                         QStringLiteral("3"), QStringLiteral("4")};
    // An unknown or empty level is stored as "4", the same value InitDayKbn gives.
    const QString value = levels.contains(level) ? level : QStringLiteral("4");
    const rtl::TDateTime first = rtl::firstDayOfMonth(date);
    const rtl::TDateTime last = rtl::lastDayOfMonth(date);
    const rtl::TDateTime from = std::max(first, wholeDay(periodStart));
    const rtl::TDateTime to = periodEnd == 0 ? last : std::min(last, wholeDay(periodEnd));
    // The days lie within one month: the day of the month goes up with the date.
    int day = dayOf(from);
    for (rtl::TDateTime date = from; date <= to; date += 1, ++day)
        FutanDankai[day] = value;
}

namespace {

// A new table goes to the end of the list and so ranks last wherever list order is precedence. The
// list owns it through a unique_ptr, so the returned pointer survives later appends.
TRituTable* findOrAppend(TOwnedList<TRituTable>& tables, const QString& name)
{
    for (const auto& table : tables) {
        if (table->TableName == name)
            return table.get();
    }
    auto table = std::make_unique<TRituTable>();
    table->TableName = name;
    tables.push_back(std::move(table));
    return tables.back().get();
}

} // namespace

TRituTable* TRiyosyaInfo::FindRituTable(const QString& name)
{
    return findOrAppend(RituTableList, name);
}

TRituTable* TRiyosyaInfo::FindKohiTable(const QString& name)
{
    return findOrAppend(KohiList, name);
}

TKeikakuTani* TRiyosyaInfo::FindKeikakuTani(const QString& jigyosyoNo, int sigenCD) const
{
    for (const auto& entry : KeikakuTaniList) {
        if (entry->JigyosyoNo == jigyosyoNo && entry->SigenCD == sigenCD)
            return entry.get();
    }
    return nullptr;
}

// True when a matching setting covers the date but not the whole month, or when any day of the
// month is flagged. A setting that starts on the 2nd qualifies; one that starts on the 1st and
// stays open does not, and the flags then decide. A KikanCD of -1 in the setting matches any
// kikanCD.
bool TRiyosyaInfo::IsHiwari(int sigenCD, int kikanCD, rtl::TDateTime date, int santeiKomokuCD) const
{
    const rtl::TDateTime first = rtl::firstDayOfMonth(date);
    const rtl::TDateTime last = rtl::lastDayOfMonth(date);
    for (const auto& setting : SeikyuInfoList) {
        const bool matches = setting->SigenCD == sigenCD
                             && (setting->KikanCD == -1 || setting->KikanCD == kikanCD)
                             && setting->Covers(date) && setting->SanteiKomokuCD == santeiKomokuCD;
        if (!matches)
            continue;
        // A setting that begins or ends inside the month makes the month a part month.
        if (setting->TekiyoStart > first || (!setting->TekiyoOpen && setting->TekiyoEnd < last))
            return true;
    }
    // The flags count whether or not a setting matched. The loop stops at the month's real last
    // day, so entries beyond it have no effect.
    for (int day = 1, days = dayOf(last); day <= days; ++day) {
        if (ReigaiHiwari[day] == QLatin1String("1"))
            return true;
    }
    return false;
}

// Takes one off the day count for each flagged day in the range: a count of 10 with two flagged
// days gives 8. The flags know only the day number, so the range should stay within the month they
// were filled for.
int TRiyosyaInfo::GetHiwariDayCount(rtl::TDateTime from, rtl::TDateTime to) const
{
    const rtl::TDateTime start = wholeDay(from);
    const rtl::TDateTime end = wholeDay(to);
    int count = ZXR().DGetDayCnt(from, to);
    for (rtl::TDateTime day = start; day <= end; day += 1) {
        if (ReigaiHiwari[dayOf(day)] == QLatin1String("1"))
            --count;
    }
    return count;
}

// Writes one character per day, day 1 first, in the form SetReigaiHiwari reads back. An unset day
// becomes '0', which keeps the later positions aligned.
QString TRiyosyaInfo::GetReigaiHiwari() const
{
    QString flags;
    flags.reserve(TDayArray<QString>::DayCount);
    for (int day = 1; day <= TDayArray<QString>::DayCount; ++day) {
        const QString& flag = ReigaiHiwari[day];
        flags.append(flag.isEmpty() ? QChar(u'0') : flag.at(0));
    }
    return flags;
}

// Days past the end of a short text become "0", and surplus characters are ignored: "01" flags
// only day 2.
void TRiyosyaInfo::SetReigaiHiwari(const QString& flags)
{
    for (int day = 1; day <= TDayArray<QString>::DayCount; ++day)
        ReigaiHiwari[day] = day <= flags.size() ? QString(flags.at(day - 1)) : QStringLiteral("0");
}

// An empty text counts as having no flags, since all_of is true for an empty range.
bool TRiyosyaInfo::IsReigaiHiwariEmpty(const QString& flags)
{
    return std::all_of(flags.cbegin(), flags.cend(), [](QChar c) { return c == u'0'; });
}

namespace {

// A template so that owned and borrowed lists of lines share one rule; it needs only elements that
// can be dereferenced with an arrow.
template <class Lines>
void markMonthlyFixedDays(TRiyosyaInfo& recipient, const TMasterInfo& master, const Lines& lines,
                          rtl::TDateTime date)
{
    // With this setting the flags already stored stay untouched, and the lines are not looked at.
    if (recipient.ReigaiHiwariKbn == QLatin1String("2"))
        return;
    // Cleared first, so that a day loses its flag once its line is gone.
    recipient.ReigaiHiwari.fill(QStringLiteral("0"));
    const rtl::TDateTime first = rtl::firstDayOfMonth(date);
    const rtl::TDateTime last = rtl::lastDayOfMonth(date);
    for (const auto& line : lines) {
        const rtl::TDateTime day = wholeDay(line->Date);
        // Without this check a line from the 31st of the previous month would flag day 31 of this
        // one.
        if (day < first || day > last)
            continue;
        if (master.GetHokenKyufuKbn(line->SigenCD) == QLatin1String("2")
            && master.GetServiceBunruiKbn(line->SigenCD) == QLatin1String("080"))
            recipient.ReigaiHiwari[dayOf(day)] = QStringLiteral("1");
    }
}

} // namespace

void TRiyosyaInfo::SetReigaiHiwariFromList(const TMasterInfo& master,
                                           const TOwnedList<TTimeData>& lines, rtl::TDateTime date)
{
    markMonthlyFixedDays(*this, master, lines, date);
}

void TRiyosyaInfo::SetReigaiHiwariFromList(const TMasterInfo& master,
                                           const std::vector<TTimeData*>& lines, rtl::TDateTime date)
{
    markMonthlyFixedDays(*this, master, lines, date);
}

// Null means either that the master has no such service on the date or that no entry covers the
// day. If entries overlap, the first in the list is returned.
TJyushoTokurei* TRiyosyaInfo::FindKikanEntry(const TMasterInfo& master, int sigenCD,
                                             const QString& serviceCode, rtl::TDateTime date) const
{
    const TKaigoService* service = master.GetKaigoService(sigenCD, serviceCode, date);
    if (service == nullptr)
        return nullptr;
    // A monthly service belongs to the insurer of the month's last day.
    const bool monthly = service->SanteiTani == QLatin1String("03")
                         || service->TanisuSikibetu == QLatin1String("03");
    // A monthly service on 10 April is looked up for 30 April, so an entry that ends on 20 April
    // does not match it.
    const rtl::TDateTime day = monthly ? rtl::lastDayOfMonth(date) : date;
    for (const auto& entry : JyushoTokureiList) {
        if (entry->Covers(day))
            return entry.get();
    }
    return nullptr;
}

// A kikanCD of -1 matches any setting here, and a setting with -1 matches any kikanCD. Settings
// whose SystemKbn is 2 are passed over. The first match wins, so list order matters where periods
// overlap.
TSeikyuInfo* TRiyosyaInfo::FindSanteiInfo(int sigenCD, int kikanCD, rtl::TDateTime date,
                                          int santeiKomokuCD) const
{
    for (const auto& setting : SeikyuInfoList) {
        if (setting->SystemKbn != 2 && setting->SigenCD == sigenCD
            && (setting->KikanCD == -1 || kikanCD == -1 || setting->KikanCD == kikanCD)
            && setting->SanteiKomokuCD == santeiKomokuCD && setting->Covers(date))
            return setting.get();
    }
    return nullptr;
}

// Finds a setting by its exact key rather than by coverage: -1 matches only a stored -1, the start
// date must be equal, and SystemKbn plays no part.
TSeikyuInfo* TRiyosyaInfo::FindSanteiSettei(int sigenCD, int kikanCD, int santeiKomokuCD,
                                            rtl::TDateTime tekiyoStart) const
{
    for (const auto& setting : SeikyuInfoList) {
        if (setting->SigenCD == sigenCD && setting->KikanCD == kikanCD
            && setting->SanteiKomokuCD == santeiKomokuCD && setting->TekiyoStart == tekiyoStart)
            return setting.get();
    }
    return nullptr;
}

namespace {

// The certification that governs the month, gathered from the month's cards.
struct GoverningCertification {
    QString NinteiJyokyo;
    int YokaigoKbnCD = 0;
    QString YokaigoName;
    int HomonTusyoGendo = 0;
    rtl::TDateTime HomonTusyoFrom = 0;
    rtl::TDateTime HomonTusyoTo = 0;
    int TankiGendo = 0;
    rtl::TDateTime TankiKanriFrom = 0;
    rtl::TDateTime TankiKanriTo = 0;
    rtl::TDateTime YukoKikanHajime = 0;
    rtl::TDateTime YukoKikanOwari = 0;

    // Leaves NinteiJyokyo and the Tanki fields alone; ApplyYokaigoInfo sets them separately, as
    // they follow their own choice of card.
    void takeLevel(const TYokaigoInfo& card, bool withHomonTusyoPeriod)
    {
        YokaigoKbnCD = card.YokaigoKbnCD;
        YokaigoName = card.YokaigoName;
        HomonTusyoGendo = card.HomonTusyoGendo;
        if (withHomonTusyoPeriod) {
            HomonTusyoFrom = card.HomonTusyoFrom;
            HomonTusyoTo = card.HomonTusyoTo;
        }
        YukoKikanHajime = card.YukoKikanHajime;
        YukoKikanOwari = card.YukoKikanOwari;
    }
};

} // namespace

// The mode selects the card that sets the level: 10 and 12 take the highest limit, 11 keeps the
// first card, and other values take the last. The outcome is gathered in a local and then copied
// over the recipient's fields, so an empty YokaigoList resets them instead of leaving old values.
void TRiyosyaInfo::ApplyYokaigoInfo(int mode)
{
    GoverningCertification governing;
    if (!YokaigoList.empty()) {
        const TYokaigoInfo& first = *YokaigoList.front();
        governing.takeLevel(first, true);
        // The Tanki limit and its period come from the first card in every mode.
        governing.TankiGendo = first.TankiGendo;
        governing.TankiKanriFrom = first.TankiKanriFrom;
        governing.TankiKanriTo = first.TankiKanriTo;
        const bool highestLimit = mode == 10 || mode == 12;
        const bool lastCard = mode < 10 || mode > 12;
        for (std::size_t i = 1; i < YokaigoList.size(); ++i) {
            const TYokaigoInfo& card = *YokaigoList[i];
            if (highestLimit) {
                // The higher limit governs; of equal limits 要支援２ goes before 事業対象者.
                const bool higher = governing.HomonTusyoGendo < card.HomonTusyoGendo;
                // Of equal limits only a change from kind 10 to kind 9 replaces the card;
                // otherwise the earlier one stays. Limits of 5000, 7000 and 7000, all of kind 9,
                // end with the second card.
                const bool supportOverParticipant = governing.HomonTusyoGendo == card.HomonTusyoGendo
                                                    && card.YokaigoKbnCD == 9
                                                    && governing.YokaigoKbnCD == 10;
                if (higher || supportOverParticipant)
                    governing.takeLevel(card, true);
            }
        }
        // Passing false keeps the HomonTusyo period of the first card, while the level, limit and
        // validity period come from the last.
        if (lastCard && YokaigoList.size() > 1)
            governing.takeLevel(*YokaigoList.back(), false);
        // The status follows the last card in every mode, even when another card sets the level.
        governing.NinteiJyokyo = YokaigoList.back()->NinteiJyokyo;
    }
    NinteiJyokyo = governing.NinteiJyokyo;
    YokaigoKbnCD = governing.YokaigoKbnCD;
    YokaigoName = governing.YokaigoName;
    HomonTusyoGendo = governing.HomonTusyoGendo;
    TankiGendo = governing.TankiGendo;
    TankiKanriFrom = governing.TankiKanriFrom;
    TankiKanriTo = governing.TankiKanriTo;
    HomonTusyoFrom = governing.HomonTusyoFrom;
    HomonTusyoTo = governing.HomonTusyoTo;
    YukoKikanHajime = governing.YukoKikanHajime;
    YukoKikanOwari = governing.YukoKikanOwari;
}
