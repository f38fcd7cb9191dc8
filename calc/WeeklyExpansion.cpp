/*
 * Turns a recipient's weekly schedule templates into dated monthly lines, and totals a range of
 * months from such lines. Each template is dated by its pattern kind, checked against the lines
 * already made and copied; later passes then add, remove or keep service items and lines according
 * to the recipient's settings, agency holidays, monthly limits and facility systems. The passes
 * share the pattern order and the limit counters in expansionState(), which must be set up before
 * the first pass runs. They also share the master, whose current month one pass moves. Database
 * access, pricing and saving come in as function links, so the core versions run without a query.
 */
#include "calc/WeeklyExpansion.h"

#include "calc/FeeRevisionDates.h"
#include "calc/MasterFiles.h"
#include "calc/MasterLoaders.h"
#include "calc/RecipientLoader.h"
#include "calc/ScheduleStore.h"
#include "calc/ServiceUnits.h"
#include "calc/TimeDataHelpers.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"

#include <algorithm>
#include <cmath>

namespace carecalc {

int weekdayNumber(rtl::TDateTime date)
{
    // Sunday moves from first to last: 1 becomes 7, Monday's 2 becomes 1 and Saturday's 7 becomes
    // 6. The weekday arithmetic and the weekday texts compared later both rely on this numbering.
    const int sundayFirst = rtl::dayOfWeek(date);  // 1 Sunday ... 7 Saturday
    return sundayFirst == 1 ? 7 : sundayFirst - 1;
}

namespace {

rtl::TDateTime wholeDay(rtl::TDateTime value)
{
    // A date is a day count with the time of day as its fraction, so rounding down gives midnight.
    // Without this, an end bound or a start date with a time in it would shift the comparisons and
    // steps.
    return std::floor(value);
}

// The first date on or after `date` that falls on the weekday (1 Monday ... 7 Sunday).
rtl::TDateTime onOrAfterWeekday(rtl::TDateTime date, int weekday)
{
    // Adding 7 keeps the dividend from going negative. From a Wednesday (3) to Monday (1) it is (1
    // - 3 + 7) % 7 = 5 days ahead; the same weekday gives 0, so the date itself is returned.
    return date + (weekday - weekdayNumber(date) + 7) % 7;
}

// Dates from `first` every `step` days up to `to`, those before `from` left out.
void addSteps(rtl::TDateTime first, int step, rtl::TDateTime from, rtl::TDateTime to,
              std::vector<rtl::TDateTime>& dates)
{
    // A step of 0 would divide by zero below and leave the loop without an end. An Interval of -1
    // leads here and gives no dates.
    if (step < 1)
        return;
    rtl::TDateTime date = first;
    // Jumps forward in whole steps, so the rhythm set by `first` is kept instead of restarting at
    // `from`. With first on day 1, step 3 and from on day 9, ceil(8 / 3) * 3 = 9 leads to day 10.
    if (date < from)
        date += std::ceil((from - date) / step) * step;
    for (; date <= to; date += step)
        dates.push_back(date);
}

// Calls back with the first day of each month the range touches. For a range that starts mid-month
// the first call gets a date before `from`, so a callback that cares must test for it.
template <class PerMonth>
void forEachMonth(rtl::TDateTime from, rtl::TDateTime to, PerMonth perMonth)
{
    for (rtl::TDateTime month = rtl::firstDayOfMonth(from); month <= to; month = rtl::incMonth(month))
        perMonth(month);
}

} // namespace

// Both bounds are inclusive whole days. An unknown kind, or a weekday outside 1 to 7 where the
// kind needs one, gives an empty list rather than an error. Kinds 2 and 6 can return dates outside
// the bounds within the first or last month, which fCreateGekkanProcess filters out later.
std::vector<rtl::TDateTime> patternDates(const TPattern& pattern, int kind, rtl::TDateTime from,
                                         rtl::TDateTime to)
{
    from = wholeDay(from);
    to = wholeDay(to);
    std::vector<rtl::TDateTime> dates;
    const bool weekdayKnown = pattern.WeekDay >= 1 && pattern.WeekDay <= 7;
    switch (kind) {
    case 1:
        if (weekdayKnown)
            addSteps(onOrAfterWeekday(from, pattern.WeekDay), 7, from, to, dates);
        break;
    case 2:
        // Sitei is here the ordinal of the weekday within the month, while kind 3 below reads the
        // same field as a day of the month.
        if (!weekdayKnown || pattern.Sitei < 1)
            break;
        forEachMonth(from, to, [&](rtl::TDateTime month) {
            // In a month starting on a Wednesday the first Monday is the 6th, so Sitei 2 gives the
            // 13th. Sitei 5 would give 6 + 28 = 34, past the month's end, and the test below
            // leaves that month without a date.
            const rtl::TDateTime date = onOrAfterWeekday(month, pattern.WeekDay) + 7 * (pattern.Sitei - 1);
            if (date <= rtl::lastDayOfMonth(month) && date >= from)
                dates.push_back(date);
        });
        break;
    case 3:
        forEachMonth(from, to, [&](rtl::TDateTime month) {
            // A day the month does not have is skipped, not moved to the last day: Sitei 31 gives
            // nothing in April.
            if (pattern.Sitei < 1 || pattern.Sitei > rtl::daysInMonth(month))
                return;
            const rtl::TDateTime date = month + pattern.Sitei - 1;
            if (date >= from)
                dates.push_back(date);
        });
        break;
    case 4:
        // Interval counts the days left out between two dates, so 0 means daily and 1 every second
        // day. Counting starts at StartDate, which keeps the rhythm the same whichever month is
        // expanded.
        addSteps(wholeDay(pattern.StartDate), pattern.Interval + 1, from, to, dates);
        break;
    case 5:
        // Interval counts the weeks left out. With StartDate on Wednesday the 1st, WeekDay 1 and
        // Interval 1, the first date is Monday the 6th and the next the 20th.
        if (weekdayKnown)
            addSteps(onOrAfterWeekday(wholeDay(pattern.StartDate), pattern.WeekDay),
                     7 * (pattern.Interval + 1), from, to, dates);
        break;
    case 6:
        // One date per month, on the 1st, even when `from` lies later in that month.
        forEachMonth(from, to, [&](rtl::TDateTime month) { dates.push_back(month); });
        break;
    default:
        break;
    }
    return dates;
}

} // namespace carecalc

namespace {

using carecalc::expansionState;
using carecalc::weekdayNumber;

// The integer hhmm of two time texts.
int hhmm(const QString& hour, const QString& minute)
{
    // "9" and "5" give 905. Such values order correctly but can't be subtracted to get minutes.
    // Text that is empty or not a number counts as 0.
    return hour.toInt() * 100 + minute.toInt();
}

bool covers(rtl::TDateTime start, rtl::TDateTime end, rtl::TDateTime date)
{
    // Both ends are inclusive, and an end of 0 means the period is still open.
    return start <= date && (end == 0 || end >= date);
}

// Whether a row of the resource kind covers the date.
bool isKindValid(const TMasterInfo& master, int sigenCD, int syuruiCD, rtl::TDateTime date)
{
    return std::any_of(master.SigenSyuList.cbegin(), master.SigenSyuList.cend(), [&](const auto& row) {
        return row->SigenCD == sigenCD && row->SyuruiCD == syuruiCD
               && covers(row->TekiyoStart, row->TekiyoEnd, date);
    });
}

bool isPerVisit(const TMasterInfo& master, const TTimeData& line)
{
    // Lines for which this is false are dated once a month, have their plan copied to the actual
    // side, and take no part in the clash and holiday tests.
    return !master.IsSanteiTani1(line.SigenCD, line.SyuruiCD);
}

// Lines the clash test looks at: per-visit lines of resources other than the equipment group.
bool takesPartInClashTest(const TMasterInfo& master, const TTimeData& line)
{
    return isPerVisit(master, line) && !TMasterInfo::IsSigenCD150Group(line.SigenCD);
}

void removeFirst(rtl::StringList& list, const QString& text)
{
    const int index = list.indexOf(text);
    if (index >= 0)
        list.removeAt(index);
}

void removeAll(rtl::StringList& list, const QString& text)
{
    // The search runs again after each removal because the indexes behind the removed entry have
    // moved.
    for (int index = list.indexOf(text); index >= 0; index = list.indexOf(text))
        list.removeAt(index);
}

// Keeps the lines for which `keep` is true, in their order, and destroys the others, so pointers
// to dropped lines must not be held across the call. `keep` receives a modifiable line and runs
// once for each, which fCreateGekkanProcess uses to trim items while it filters.
template <class Keep>
void keepLines(TOwnedList<TTimeData>& lines, Keep keep)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const auto& line) { return !keep(*line); }),
                lines.end());
}

// Whether the new line (the template `weekly` on `date`, of the pattern kind) clashes with a
// line already made for that date.
bool clashes(const TMasterInfo& master, const TOwnedList<TTimeData>& made, const TTimeData& weekly,
             int kind, rtl::TDateTime date)
{
    if (!takesPartInClashTest(master, weekly))
        return false;
    const bool weeklyKindValid = isKindValid(master, weekly.SigenCD, weekly.SyuruiCD, date);
    const int s = hhmm(weekly.StartHour, weekly.StartMin);
    const int e = hhmm(weekly.EndHour, weekly.EndMin);
    for (const auto& line : made) {
        if (line->Date != date || !takesPartInClashTest(master, *line))
            continue;
        // Lines are compared only when both resource kinds cover the date or neither does; a line
        // with a valid kind doesn't block one with an expired kind.
        if (isKindValid(master, line->SigenCD, line->SyuruiCD, date) != weeklyKindValid)
            continue;
        const int s2 = hhmm(line->StartHour, line->StartMin);
        const int e2 = hhmm(line->EndHour, line->EndMin);
        // Times are compared only between different pattern kinds. The comparisons are strict, so
        // 900-1000 clashes with 930-1030 but not with 1000-1100, which just touches it. A template
        // whose start equals its end clashes with any line of another kind that reaches this
        // point.
        if (line->Pattern.PatternKbn != kind) {
            if (s == e || (s2 < s && s < e2) || (s2 < e && e < e2) || (s < s2 && s2 < e)
                || (s < e2 && e2 < e) || (s == s2 && e == e2))
                return true;
        }
        // This holds for the same pattern kind too: an equal resource, start time and branch
        // number make the new line a duplicate, whatever its end time.
        if (line->SigenCD == weekly.SigenCD && s == s2 && line->StartTimeEdaNo == weekly.StartTimeEdaNo)
            return true;
    }
    return false;
}

// Builds a new line that shares nothing with the template, so later passes can change its items
// without touching the weekly schedule. Of each service only the code is carried over, and the
// line's validity period becomes the whole month of its date.
std::unique_ptr<TTimeData> makeMonthlyLine(const TMasterInfo& master, const TTimeData& weekly,
                                           int kind, rtl::TDateTime date)
{
    auto line = std::make_unique<TTimeData>();
    line->Date = date;
    line->StartHour = weekly.StartHour;
    line->StartMin = weekly.StartMin;
    line->EndHour = weekly.EndHour;
    line->EndMin = weekly.EndMin;
    line->SigenCD = weekly.SigenCD;
    line->SyuruiCD = weekly.SyuruiCD;
    line->KikanCD = weekly.KikanCD;
    line->Kingaku = weekly.Kingaku;
    line->Tekiyo = weekly.Tekiyo;
    line->Biko = weekly.Biko;
    line->StartTimeEdaNo = weekly.StartTimeEdaNo;
    // The month of the line's own date decides, so a range that crosses the change can hold lines
    // with and without the value.
    if (fChkSinTeikyo201204(rtl::toMonthKey(date)))
        line->Siikiti = weekly.Siikiti;
    line->SanteiKomokuList.setText(weekly.SanteiKomokuList.text());
    line->MemoList.setText(weekly.MemoList.text());
    for (const auto& service : weekly.ServiceList) {
        auto code = std::make_unique<TService>();
        code->ServiceCode = service->ServiceCode;
        line->ServiceList.push_back(std::move(code));
    }
    line->Pattern.PatternKbn = kind;
    line->TekiyoStart = rtl::firstDayOfMonth(date);
    line->TekiyoEnd = rtl::lastDayOfMonth(date);
    // Comes last, after the fields above have been filled in.
    if (!isPerVisit(master, *line))
        line->CopyPlanToActual();
    return line;
}

// Dates every template line in the order of its pattern kind's priority.
void expandTemplates(const TOwnedList<TTimeData>& weeklyLines, TMasterInfo& master,
                     rtl::TDateTime from, rtl::TDateTime to, TOwnedList<TTimeData>& monthlyLines,
                     const TExpansionLinks& links)
{
    std::vector<const TTimeData*> ordered;
    ordered.reserve(weeklyLines.size());
    for (const auto& line : weeklyLines)
        ordered.push_back(line.get());
    const auto& state = expansionState();
    // The order decides who wins: a line already placed stays, and a later template that clashes
    // with it gets no line on that date. The sort is stable, so templates of one kind keep their
    // weekly order. Pointers are sorted because the template list itself is const.
    std::stable_sort(ordered.begin(), ordered.end(), [&](const TTimeData* a, const TTimeData* b) {
        return state.PatternPosition(a->Pattern.PatternKbn) < state.PatternPosition(b->Pattern.PatternKbn);
    });
    for (const TTimeData* weekly : ordered) {
        if (links.ProcessMessages)
            links.ProcessMessages();
        if (weekly->SigenCD == 9999)
            continue;
        // A template that isn't counted per visit becomes one line a month whatever pattern it
        // holds, though it was sorted by its own kind.
        const int kind = isPerVisit(master, *weekly) ? weekly->Pattern.PatternKbn : 6;
        for (const rtl::TDateTime date : carecalc::patternDates(weekly->Pattern, kind, from, to)) {
            // The list being filled is also the one tested, so every line added here counts
            // against the templates and dates that follow.
            if (!clashes(master, monthlyLines, *weekly, kind, date))
                monthlyLines.push_back(makeMonthlyLine(master, *weekly, kind, date));
        }
    }
}

// The recipient's per-line settings of the line's resource: a system-class 2 setting takes its
// item away; any other adds its item and prices the line again.
void applyRecipientSettings(TRiyosyaInfo& recipient, TMasterInfo& master,
                            TOwnedList<TTimeData>& monthlyLines, const TExpansionLinks& links)
{
    for (const auto& line : monthlyLines) {
        for (const auto& setting : recipient.SeikyuInfoList) {
            // A setting applies only with SanteiKbn 3, for the line's resource, for its agency or
            // for all agencies (KikanCD -1), and on a date it covers.
            if (setting->SigenCD != line->SigenCD || setting->SanteiKbn != 3
                || (setting->KikanCD != -1 && setting->KikanCD != line->KikanCD)
                || !setting->Covers(line->Date))
                continue;
            const QString item = QString::number(setting->SanteiKomokuCD);
            if (setting->SystemKbn == 2) {
                // Settings work in list order, so a later one can add back an item that an earlier
                // one took away. An item already on the line is neither added twice nor priced
                // again.
                removeFirst(line->SanteiKomokuList, item);
            } else if (!line->SanteiKomokuList.contains(item)) {
                line->SanteiKomokuList.add(item);
                TOwnedList<TTokuchiService> additions;
                links.CalcTensu(recipient, master, *line, additions);
            }
        }
    }
}

// Per-visit lines on a day their agency does not provide the service are dropped.
void removeHolidayLines(const TMasterInfo& master, TOwnedList<TTimeData>& monthlyLines)
{
    keepLines(monthlyLines, [&](const TTimeData& line) {
        if (!isPerVisit(master, line) || TMasterInfo::IsSigenCD150Group(line.SigenCD))
            return true;
        const TKikan* kikan = master.FindKikan(line.KikanCD);
        // Without an agency record there are no holidays to check, so the line stays.
        if (kikan == nullptr)
            return true;
        return std::none_of(kikan->HolidayList.cbegin(), kikan->HolidayList.cend(), [&](const auto& holiday) {
            // A holiday entry with TeikyouUmu "2" doesn't cost the line its place; any other value
            // on that date does, even if a second entry for the day holds "2".
            return holiday->Date == line.Date && holiday->TeikyoUmu != QLatin1String("2");
        });
    });
}

// Care-service kinds and items whose monthly count the expansion leaves alone.
bool isExcludedFromMonthlyLimits(const TKaigoService& service, bool extraExclusions)
{
    const QString& kind = service.ServiceSyuruiCD;
    const QString& item = service.ServiceKomokuCD;
    if (kind == QLatin1String("17") || kind == QLatin1String("67"))
        return true;
    if (kind == QLatin1String("33") && item.startsWith(QLatin1String("20")))
        return true;
    if (kind == QLatin1String("35") && item.startsWith(QLatin1String("19")))
        return true;
    // The exclusions above hold in every month; those below apply only when buildGendoList asks
    // for them.
    if (!extraExclusions)
        return false;
    static const QStringList extraKinds{QStringLiteral("65"), QStringLiteral("66"), QStringLiteral("74"),
                                        QStringLiteral("A5"), QStringLiteral("A6"), QStringLiteral("A7")};
    if (extraKinds.contains(kind))
        return true;
    return kind == QLatin1String("35")
           && (item.startsWith(QLatin1String("17")) || item.startsWith(QLatin1String("18"))
               || item.startsWith(QLatin1String("21")));
}

// Lists the service codes with a monthly limit for applyMonthlyLimits, from the master's month
// lists as they stand. It must therefore run before applyFacilityConditions moves the master to
// other months.
void buildGendoList(const TMasterInfo& master, rtl::TDateTime from)
{
    auto& gendoList = expansionState().GendoList;
    gendoList.clear();
    // Decided once from the month of `from`, and then used for the whole range.
    const bool extraExclusions = fChkSinTeikyo201204(rtl::toMonthKey(from)) && master.TukiKasanTenkai == 1;
    for (const TKaigoService* service : master.TukiKaigoServiceList) {
        if (isExcludedFromMonthlyLimits(*service, extraExclusions))
            continue;
        const bool perMonth = service->SanteiTani == QLatin1String("03");
        // A service is limited either to once a month (SanteiTani "03") or to its own KaisuNissu;
        // rows with neither set no limit.
        if (!perMonth && !(service->SanteiKikanJiki == QLatin1String("01") && service->KaisuNissu > 0))
            continue;
        // The first service with a code sets its limit; later rows with the same code are ignored.
        if (expansionState().FindGendo(service->ServiceCode()) != nullptr)
            continue;
        gendoList.push_back({service->ServiceCode(), perMonth ? 1 : service->KaisuNissu, 1});
    }
}

// A line over a code's monthly limit loses the items that earn the code: those of the
// resource's partial items for the code's item, or, when none is for it, of all the resource's.
void dropTriggerItems(const TMasterInfo& master, TTimeData& line, const QString& serviceCode)
{
    // Takes the third to sixth characters, the item part after the two-character kind: "123456"
    // gives "3456".
    const QString bubunCD = serviceCode.mid(2, 4);
    const bool someForCode = std::any_of(master.TukiServiceKomokuList.cbegin(), master.TukiServiceKomokuList.cend(),
                                         [&](const TSabisuKomoku* komoku) {
                                             return komoku->SigenCD == line.SigenCD && komoku->BubunKomokuCD == bubunCD;
                                         });
    for (const TSabisuKomoku* komoku : master.TukiServiceKomokuList) {
        if (komoku->SigenCD != line.SigenCD || (someForCode && komoku->BubunKomokuCD != bubunCD))
            continue;
        // Only the item list shrinks; the code itself stays in the line's ServiceList.
        removeFirst(line.SanteiKomokuList, QString::number(komoku->Santei1));
    }
}

// Counter holds the number of the next occurrence. With a limit of 2 the first two occurrences
// raise it from 1 to 3, and the third finds 2 < 3 and loses its items. The lines must be sorted so
// that those of one month stand together, because every change of month resets the counters.
void applyMonthlyLimits(const TMasterInfo& master, TOwnedList<TTimeData>& monthlyLines)
{
    auto& state = expansionState();
    int previousMonth = 0;
    for (const auto& line : monthlyLines) {
        const int month = rtl::toMonthKey(line->Date);
        if (month != previousMonth) {
            for (auto& entry : state.GendoList)
                entry.Counter = 1;
            previousMonth = month;
        }
        for (const auto& service : line->ServiceList) {
            carecalc::TGendoEntry* entry = state.FindGendo(service->ServiceCode);
            if (entry == nullptr)
                continue;
            if (entry->Gendo < entry->Counter)
                dropTriggerItems(master, *line, service->ServiceCode);
            else
                ++entry->Counter;
        }
    }
}

// With a tankiCount of 3 the first three short-stay lines get "0" and the rest "2"; with 0 all get
// "2". The count runs through the whole list without restarting at a new month, so it depends on
// the sort done before.
void numberShortStays(TOwnedList<TTimeData>& monthlyLines, int tankiCount)
{
    int seen = 0;
    for (const auto& line : monthlyLines) {
        if (!TMasterInfo::IsTankiSigenCD(line->SigenCD))
            continue;
        ++seen;
        line->KyufuKbn = seen <= tankiCount ? QStringLiteral("0") : QStringLiteral("2");
    }
}

// Whether the line's agency has the facility system the item asks for on the line's date.
bool hasFacilitySystem(const TKikan* kikan, const TKasan& condition, const TTimeData& line)
{
    // An item that asks for a facility system can't be met without an agency record, so the caller
    // drops it.
    if (kikan == nullptr)
        return false;
    const QString weekday = QString::number(weekdayNumber(line.Date));
    return std::any_of(kikan->TukiTaiseiList.cbegin(), kikan->TukiTaiseiList.cend(), [&](const TTaiseiData* row) {
        return row->TaiseiKbnCD == condition.TaiseiKbn && row->TaiseiCD == condition.Taisei
               && covers(row->TekiyoStart, row->TekiyoEnd, line.Date)
               && (!fIsYobiTaiseiKbn(row->TaiseiKbnCD) || row->YoubiList.contains(weekday));
    });
}

// Leaves the master set to the date of the last line, so callers that need another month must set
// it again.
void applyFacilityConditions(TMasterInfo& master, TOwnedList<TTimeData>& monthlyLines)
{
    // The master's month lists are rebuilt only when a line's month differs from the last
    // one they were built for; the master's date still follows every line, as
    // SetTaisyoMonth sets it.
    int builtMonth = 0;
    for (const auto& line : monthlyLines) {
        const int month = rtl::toMonthKey(line->Date);
        if (line->Date > 0 && month != 0 && month == builtMonth) {
            master.TukiDate = line->Date;
        } else {
            master.SetTaisyoMonth(line->Date);
            builtMonth = line->Date > 0 ? month : builtMonth;
        }
        const TKikan* kikan = master.FindKikan(line->KikanCD);
        rtl::StringList kept;
        for (int i = 0; i < line->SanteiKomokuList.count(); ++i) {
            const QString& item = line->SanteiKomokuList.at(i);
            const int code = item.toInt();
            const auto condition = std::find_if(master.TukiKasanList.cbegin(), master.TukiKasanList.cend(),
                                                [&](const TKasan* kasan) {
                                                    return kasan->SanteiKomokuCD == code && kasan->TaiseiKbn > 0
                                                           && kasan->Taisei > 0;
                                                });
            // An item without a condition row, or whose rows lack a positive TaiseiKbn and Taisei,
            // is kept. If several rows qualify, the first one found decides.
            if (condition == master.TukiKasanList.cend() || hasFacilitySystem(kikan, **condition, *line))
                kept.add(item);
        }
        line->SanteiKomokuList.setText(kept.text());
    }
}

TExpansionLinks libraryExpansionLinks()
{
    TExpansionLinks links;
    links.CalcTensu = [](TRiyosyaInfo& recipient, TMasterInfo& master, TTimeData& line,
                         TOwnedList<TTokuchiService>& additions) {
        return fCalcTensu(recipient, master, line, additions);
    };
    links.ProcessMessages = carecalc::pendingEventsPump();
    return links;
}

} // namespace

// monthlyLines is emptied first, so it must not be the list passed as weeklyLines. Recipient
// settings come before the monthly limits so that the items they add can be taken away again.
// Expansion appends lines template by template, which is why a sort is needed before the limits
// are counted.
void pOpenSyukanToGekkan(const TOwnedList<TTimeData>& weeklyLines, TMasterInfo& master,
                         TRiyosyaInfo& recipient, rtl::TDateTime from, rtl::TDateTime to,
                         int tankiCount, const carecalc::TPatternOrder& patternOrder,
                         TOwnedList<TTimeData>& monthlyLines, const TExpansionLinks& links)
{
    // The pattern order and the monthly limits live for this call only, however it ends.
    const carecalc::ExpansionScope scope(patternOrder);
    monthlyLines.clear();
    expandTemplates(weeklyLines, master, from, to, monthlyLines, links);
    applyRecipientSettings(recipient, master, monthlyLines, links);
    removeHolidayLines(master, monthlyLines);
    buildGendoList(master, from);
    fTimeListSort(monthlyLines);
    applyMonthlyLimits(master, monthlyLines);
    fTimeListSort(monthlyLines);
    numberShortStays(monthlyLines, tankiCount);
    fTimeListSort(monthlyLines);
    applyFacilityConditions(master, monthlyLines);
}

void pOpenSyukanToGekkan(const TOwnedList<TTimeData>& weeklyLines, TMasterInfo& master,
                         TRiyosyaInfo& recipient, rtl::TDateTime from, rtl::TDateTime to,
                         int tankiCount, const carecalc::TPatternOrder& patternOrder,
                         TOwnedList<TTimeData>& monthlyLines)
{
    pOpenSyukanToGekkan(weeklyLines, master, recipient, from, to, tankiCount, patternOrder, monthlyLines,
                        libraryExpansionLinks());
}

namespace {

// Whether a per-diem setting of the recipient speaks for the line's resource, agency and kind.
bool isPerDiemSettingFor(const TSeikyuInfo& setting, const TTimeData& line)
{
    // An agency of -1 and an empty SyuruiList each act as a wildcard.
    return setting.HiwariHandan && setting.SigenCD == line.SigenCD
           && (setting.KikanCD == -1 || setting.KikanCD == line.KikanCD)
           && (setting.SyuruiList.isEmpty() || setting.SyuruiList.contains(QString::number(line.SyuruiCD)));
}

// From April 2012: lines a per-diem setting covers go to the end, lines such settings exist for
// without covering them are dropped.
void orderPerDiemLines(const TRiyosyaInfo& recipient, TOwnedList<TTimeData>& monthlyLines)
{
    TOwnedList<TTimeData> kept;
    TOwnedList<TTimeData> covered;
    for (auto& line : monthlyLines) {
        bool anySetting = false;
        bool anyCovering = false;
        for (const auto& setting : recipient.SeikyuInfoList) {
            if (!isPerDiemSettingFor(*setting, *line))
                continue;
            anySetting = true;
            anyCovering = anyCovering || setting->Covers(line->Date);
        }
        // One covering setting is enough to move a line to the end. A line with settings of which
        // none covers its date goes to neither list and is destroyed when monthlyLines is replaced
        // below. Both groups keep their order.
        if (anyCovering)
            covered.push_back(std::move(line));
        else if (!anySetting)
            kept.push_back(std::move(line));
    }
    monthlyLines = std::move(kept);
    for (auto& line : covered)
        monthlyLines.push_back(std::move(line));
}

} // namespace

bool fCreateGekkanProcess(TRiyosyaInfo& recipient, TMasterInfo& master, int tankiCount,
                          rtl::TDateTime from, rtl::TDateTime to,
                          const carecalc::TPatternOrder& patternOrder,
                          const TOwnedList<TTimeData>& weeklyLines,
                          TOwnedList<TTimeData>& monthlyLines, const TExpansionLinks& links,
                          const TGekkanSaveFunc& save)
{
    monthlyLines.clear();
    pOpenSyukanToGekkan(weeklyLines, master, recipient, from, to, tankiCount, patternOrder, monthlyLines, links);

    // Removes what patternDates may return outside the range, such as a once-a-month line dated
    // the 1st when the range starts on the 10th.
    keepLines(monthlyLines, [&](const TTimeData& line) { return line.Date >= from && line.Date <= to; });
    keepLines(monthlyLines, [&](TTimeData& line) {
        // Equipment-group lines skip both the kind test and the item test.
        if (TMasterInfo::IsSigenCD150Group(line.SigenCD))
            return true;
        if (!isKindValid(master, line.SigenCD, line.SyuruiCD, line.Date))
            return false;
        rtl::StringList valid;
        for (int i = 0; i < line.SanteiKomokuList.count(); ++i) {
            const QString& item = line.SanteiKomokuList.at(i);
            if (master.IsSanteiKomokuValid(line.SigenCD, line.SyuruiCD, item.toInt(), line.Date))
                valid.add(item);
        }
        // The predicate also edits the line: items not valid on its date are left out, but the
        // line stays even if none remain.
        line.SanteiKomokuList.setText(valid.text());
        return true;
    });
    if (fChkSinTeikyo201204(rtl::toMonthKey(from)))
        orderPerDiemLines(recipient, monthlyLines);
    const rtl::TDateTime october2005 = rtl::encodeDate(2005, 10, 1);
    for (const auto& line : monthlyLines) {
        if (line->Date < october2005)
            continue;
        // Runs after the steps that can add items, so a recipient setting can't bring this one
        // back. All occurrences go, from both item lists.
        removeAll(line->SanteiKomokuList, QStringLiteral("100"));
        removeAll(line->JisiKomokuList, QStringLiteral("100"));
    }
    // The save decides the result; monthlyLines keeps the finished lines either way.
    return save(monthlyLines);
}

bool fCreateGekkanProcess(db::Query& query1, db::Query& query2, int sigenCD, int kikanCD,
                          const QString& riyosyaID, TRiyosyaInfo& recipient, TMasterInfo& master,
                          int tankiCount, rtl::TDateTime from, rtl::TDateTime to, quint8 kind,
                          const carecalc::TPatternOrder& patternOrder,
                          const TOwnedList<TTimeData>& weeklyLines,
                          TOwnedList<TTimeData>& monthlyLines, int mode, TFuncParam& context)
{
    // Captures the arguments by reference, which works because the save runs before this function
    // returns.
    const auto save = [&](TOwnedList<TTimeData>& lines) {
        return fSaveGekkanTimeList(query1, query2, sigenCD, kikanCD, riyosyaID, from, to, kind, master, mode,
                                   recipient, lines, context);
    };
    return fCreateGekkanProcess(recipient, master, tankiCount, from, to, patternOrder, weeklyLines, monthlyLines,
                                libraryExpansionLinks(), save);
}

// Adds three rows for each month the range touches, so 10 January to 5 March gives nine. With no
// lines it returns false and leaves `result` as it was; if a link fails, `result` holds the months
// finished before it.
bool fGetRangeSyukei(rtl::TDateTime from, rtl::TDateTime to, TMasterInfo& master,
                     TOwnedList<TTimeData>& lines, TOwnedList<TMonthSyukei>& result,
                     const TRangeSyukeiLinks& links)
{
    if (lines.empty())
        return false;
    for (const auto& line : lines)
        line->SyukeiTaisyo = 1;
    result.clear();
    const rtl::TDateTime lastMonth = rtl::firstDayOfMonth(to);
    for (rtl::TDateTime month = rtl::firstDayOfMonth(from); month <= lastMonth; month = rtl::incMonth(month)) {
        auto recipient = std::make_unique<TRiyosyaInfo>();
        recipient->NinteiSeqNo = -1;
        auto summary = std::make_unique<TSyukeiInfo>();
        // The order matters: the calculation needs the recipient and the master already set for
        // the month, and the first failure stops the rest.
        if (!links.LoadRiyosya(*recipient, month) || !links.NarrowMaster(master, month)
            || !links.CalcSantei(*recipient, master, *summary, lines, month))
            return false;

        const THSyukei& home = summary->HSyukei;
        auto homeFigures = std::make_unique<TMonthSyukei>();
        *homeFigures = {month, 1, home.HoumonGendo, home.GendoNaiTanisu, home.ChokaTanisu,
                        home.SyuruiChoka, home.FutanTanisu, home.FutanGokei + home.ZengakuGokei};
        result.push_back(std::move(homeFigures));

        const TTSyukei& shortStay = summary->TSyukei;
        auto shortStayFigures = std::make_unique<TMonthSyukei>();
        *shortStayFigures = {month, 2, shortStay.TankiGendo, shortStay.GendoNaiNissu, shortStay.GendoGaiNissu,
                             -1, shortStay.FutanTanisu, shortStay.FutanGokei + shortStay.ZengakuGokei};
        result.push_back(std::move(shortStayFigures));

        const TPSyukei& plan = summary->PSyukei;
        auto planFigures = std::make_unique<TMonthSyukei>();
        *planFigures = {month, 3, -1, plan.SoTanisu, -1, -1, plan.FutanTanisu, plan.FutanGokei};
        result.push_back(std::move(planFigures));
    }
    return true;
}

bool fGetRangeSyukei(db::Query& query, int /*unused*/, const QString& riyosyaID, rtl::TDateTime from,
                     rtl::TDateTime to, TMasterInfo& master, int /*unused2*/,
                     TOwnedList<TTimeData>& lines, TOwnedList<TMonthSyukei>& result, int sigenCD)
{
    // The links refer to this function's arguments, so they must not outlive the call.
    TRangeSyukeiLinks links;
    links.LoadRiyosya = [&](TRiyosyaInfo& recipient, rtl::TDateTime month) {
        return fGetRiyosyaInfo(query, riyosyaID, recipient, month, master.YoboKbn.toInt(), sigenCD);
    };
    links.NarrowMaster = [&](TMasterInfo& target, rtl::TDateTime month) {
        return fGetSigenTukiSanteiList(query, target, month);
    };
    links.CalcSantei = [](TRiyosyaInfo& recipient, TMasterInfo& target, TSyukeiInfo& summary,
                          TOwnedList<TTimeData>& monthLines, rtl::TDateTime month) {
        return fCalcSantei(recipient, target, &summary, monthLines, month);
    };
    return fGetRangeSyukei(from, to, master, lines, result, links);
}
