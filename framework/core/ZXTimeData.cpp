/*
 * Puts schedule entries in order and turns repeat patterns into dated copies. pTimePatternExpand
 * walks a source list, takes the dates of each pattern from TimePatternOccurrences, builds one
 * copy per date through addCopy and sorts the result. Both list sorts rest on compareEntries:
 * TZXTimeList::Sort feeds it the list's own kind ranks, while pTimeListSort compares kinds by
 * their plain numbers. The occurrence dates are whole days, so the period is cut to whole days
 * before they are compared with it. A pattern end of 0 is read as no end.
 */
#include "framework/core/ZXTimeData.h"

#include "platform/rtl/DateTime.h"

#include <cmath>
#include <optional>

using zx::publish;

namespace {

int compareValues(auto a, auto b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Unset times sort after set ones.
int compareTimes(const TZXTime* a, const TZXTime* b)
{
    // With at least one time unset, just the two flags are compared. False sorts before true, so a
    // set time comes first and two unset times tie.
    if (a->IsNull() || b->IsNull())
        return compareValues(a->IsNull(), b->IsNull());
    return compareValues(a->ValueMin(), b->ValueMin());
}

// The standard order: the first entry's kind decides whether dates (kinds 0 and 2)
// or kinds (through their rank) are compared; then from time, to time, sequence.
int compareEntries(const TZXTimeData* Entry1, const TZXTimeData* Entry2, const std::function<int(int)>& rank)
{
    const int kind1 = Entry1->ZXTimePattern()->PatternKbn;
    const int kind2 = Entry2->ZXTimePattern()->PatternKbn;
    int order = 0;
    if (kind1 != 0 && kind1 != 2)
        order = compareValues(rank(kind1), rank(kind2));
    else
        order = compareValues(Entry1->EntryDate(), Entry2->EntryDate());
    // Each later key is read only on a tie: of 9:00-10:00 and 9:00-11:00 on one date, the from
    // times tie and the to time puts the first one ahead.
    if (order == 0)
        order = compareTimes(Entry1->ZXTimeRange()->FrTime(), Entry2->ZXTimeRange()->FrTime());
    if (order == 0)
        order = compareTimes(Entry1->ZXTimeRange()->ToTime(), Entry2->ZXTimeRange()->ToTime());
    if (order == 0)
        order = compareValues(Entry1->ZXTimeSEQ()->Number(), Entry2->ZXTimeSEQ()->Number());
    return order;
}

// The whole part of the value counts days and the fraction is the time of day: 45000.75 becomes
// 45000.
TDateTime dateOf(TDateTime value)
{
    return std::floor(value);
}

// 0 Monday ... 6 Sunday, the numbering of the pattern's weekdays.
int weekDayOf(TDateTime value)
{
    // Shifts a count with Sunday as 1 to one with Monday as 0: Sunday gives (1 + 5) % 7 = 6,
    // Monday (2 + 5) % 7 = 0.
    return (rtl::dayOfWeek(value) + 5) % 7;
}

// The first date strictly after the value that falls on the weekday.
TDateTime nextWeekDay(TDateTime value, int weekDay)
{
    // Adding 7 keeps the remainder from going negative: from a Friday (4) to Monday (0) it is (0 -
    // 4 + 7) % 7 = 3 days. The same weekday gives 0, which is turned into 7 so that loops stepping
    // with this function keep advancing.
    const int ahead = (weekDay - weekDayOf(value) + 7) % 7;
    return value + (ahead == 0 ? 7 : ahead);
}

// Both ends count as inside.
bool within(TDateTime value, TDateTime from, TDateTime to)
{
    return value >= from && value <= to;
}

// The n-th weekday of the month counted from its first day; none when the month has
// fewer; n of 99 stands for the last.
std::optional<TDateTime> nthWeekDayOfMonth(TDateTime anyDayOfMonth, int weekDay, int n)
{
    const TDateTime first = rtl::firstDayOfMonth(anyDayOfMonth);
    const TDateTime last = dateOf(rtl::lastDayOfMonth(anyDayOfMonth));
    // Walks back from the last day of the month. The weekday must be 0 to 6, because only a match
    // ends the loop; it then comes within six steps.
    if (n == 99) {
        TDateTime candidate = last;
        while (weekDayOf(candidate) != weekDay)
            candidate -= 1;
        return candidate;
    }
    if (n < 1)
        return std::nullopt;
    // Starts a day early because nextWeekDay never returns its own argument, and the 1st itself
    // may be the first match. In a month whose 1st is a Wednesday, the second Monday goes from day
    // 0 to the 6th and then the 13th; a fifth would land beyond the month and gives none.
    TDateTime candidate = first - 1;
    for (int step = 0; step < n; ++step)
        candidate = nextWeekDay(candidate, weekDay);
    if (candidate > last)
        return std::nullopt;
    return candidate;
}

// Appends the dates of one weekday within the period, both ends included. The pattern's own bounds
// narrow it further, and a bound of 0 is ignored.
void weekDayDates(const TZXTimePattern& pattern, int weekDay, TDateTime startDate, TDateTime endDate,
                  std::vector<TDateTime>& dates)
{
    TDateTime cursor = weekDayOf(startDate) == weekDay ? startDate : nextWeekDay(startDate, weekDay);
    while (cursor <= endDate) {
        const bool beforeStart = pattern.StartDate != 0 && dateOf(pattern.StartDate) > cursor;
        const bool afterEnd = pattern.EndDate != 0 && dateOf(pattern.EndDate) < cursor;
        if (!beforeStart && !afterEnd)
            dates.push_back(cursor);
        cursor = nextWeekDay(cursor, weekDay);
    }
}

// Kinds 8 and 9: from the pattern's start by a fixed step.
void intervalDates(const TZXTimePattern& pattern, TDateTime first, int step, TDateTime startDate,
                   TDateTime endDate, std::vector<TDateTime>& dates)
{
    if (step < 1)
        return; // a step that never advances would never end
    // Counts from the pattern's first date rather than from the period, so the rhythm is the same
    // whichever period is asked for. With first on day 1, step 3 and a period of days 5 to 12, the
    // cursor visits 1, 4, 7 and 10 and keeps 7 and 10.
    for (TDateTime cursor = first; cursor <= endDate; cursor += step) {
        if (cursor >= startDate && (pattern.EndDate == 0 || dateOf(pattern.EndDate) >= cursor))
            dates.push_back(cursor);
    }
}

// The later of the pattern's start and the first of the period's first month; a pattern start of 0
// counts as unset. The cursor may therefore stand in mid-month.
TDateTime monthCursorStart(const TZXTimePattern& pattern, TDateTime startDate)
{
    const TDateTime first = rtl::firstDayOfMonth(startDate);
    return pattern.StartDate != 0 && dateOf(pattern.StartDate) > first ? dateOf(pattern.StartDate) : first;
}

} // namespace

ZX_REGISTER_CLASS(TZXTimeData, TZXBasic, publish(QStringLiteral("_TimePattern"), &TZXTimeData::ZXTimePattern),
                  publish(QStringLiteral("_TimeRange"), &TZXTimeData::ZXTimeRange),
                  publish(QStringLiteral("_TimeSEQ"), &TZXTimeData::ZXTimeSEQ))
ZX_REGISTER_CLASS(TZXTimeList, TZXList)

TZXTimeData::TZXTimeData(TObject* AOwner) : TZXBasic(AOwner)
{
    // MemberInsert takes over each object, so the fields are plain pointers that this class must
    // not delete.
    FTimePattern = MemberInsert(std::make_unique<TZXTimePattern>());
    FTimeRange = MemberInsert(std::make_unique<TZXTimeRange>());
    FTimeSEQ = MemberInsert(std::make_unique<TZXAutoNumber>());
    // Numbered at the first save, one past the highest of the entry's list: an entry made and
    // dropped takes no number, and a list of new entries is not read once per entry made.
    AutoNumberInsert(FTimeSEQ, atSaving);
}

TZXTimeData::~TZXTimeData() = default;

// Gives 0 for an unset date, so undated entries tie when dates are compared.
TDateTime TZXTimeData::EntryDate() const
{
    const TZXDate* date = FTimePattern->GetDate();
    return date == nullptr || date->IsNull() ? TDateTime(0) : date->Date();
}

bool TZXTimeData::IsOverlap(const TZXTimeData* Other) const
{
    // Only a dated entry can collide: a repeating entry has no day of its own.
    if (Other == nullptr || Other == this || FTimePattern->PatternKbn != 2)
        return false;
    // Only equal dates go on to the range check. An entry from 22:00 to 2:00 is not compared with
    // one at 1:00 on the following date.
    if (EntryDate() != Other->EntryDate())
        return false;
    // Both ranges in minutes of the entry's day, an end before the start on the next
    // day; ranges that only touch do not collide.
    return FTimeRange->IsDuplicate(*Other->FTimeRange);
}

TZXTimeList::TZXTimeList(TZXObject* AOwner, TZXDataClass AZXDataClass) : TZXList(AOwner, AZXDataClass) {}

TZXTimeList::~TZXTimeList() = default;

// Null when the item is not a time entry; the loops in pTimePatternExpand skip such items.
TZXTimeData* TZXTimeList::TimeData(int Index) const
{
    return zx::zx_cast<TZXTimeData>(Items(Index));
}

// Ranks and unranked kind numbers share one scale: with 5 ranked 0 and 4 ranked 1, kind 5 comes
// before 4, and an unranked kind 1 ties with 4.
int TZXTimeList::Compare(const TZXTimeData* Entry1, const TZXTimeData* Entry2) const
{
    return compareEntries(Entry1, Entry2, [this](int kind) {
        const auto found = FKindOrder.find(kind);
        return found == FKindOrder.end() ? kind : found->second;
    });
}

void TZXTimeList::Sort()
{
    SortItems([this](const TObject* a, const TObject* b) {
        const auto* entry1 = zx::zx_cast<const TZXTimeData>(a);
        const auto* entry2 = zx::zx_cast<const TZXTimeData>(b);
        // Items that are not time entries go behind those that are, and tie among themselves.
        if (entry1 == nullptr || entry2 == nullptr)
            return entry1 != nullptr && entry2 == nullptr;
        return Compare(entry1, entry2) < 0;
    });
}

int fTimeDataSortCompare(const TObject* Item1, const TObject* Item2)
{
    const auto* entry1 = zx::zx_cast<const TZXTimeData>(Item1);
    const auto* entry2 = zx::zx_cast<const TZXTimeData>(Item2);
    if (entry1 == nullptr || entry2 == nullptr)
        return 0;
    return compareEntries(entry1, entry2, [](int kind) { return kind; });
}

// Leaves aside ranks set with SetKindOrder, unlike the list's own Sort.
void pTimeListSort(TZXTimeList& List)
{
    List.SortItems([](const TObject* a, const TObject* b) { return fTimeDataSortCompare(a, b) < 0; });
}

std::vector<TDateTime> TimePatternOccurrences(const TZXTimePattern& Pattern, TDateTime StartDate,
                                             TDateTime EndDate)
{
    // Without the time parts both border days count in full: a period starting at 15:00 still
    // includes an occurrence on that day, which is held as midnight.
    StartDate = dateOf(StartDate);
    EndDate = dateOf(EndDate);
    std::vector<TDateTime> dates;
    switch (Pattern.PatternKbn) {
    case 2:
        if (const TZXDate* date = Pattern.GetDate())
            dates.push_back(dateOf(date->Date()));
        break;
    case 3:
        // A period of several days counts once, on its first day.
        if (const TZXDateRange* period = Pattern.GetDateRange())
            dates.push_back(dateOf(period->FrDate()->Date()));
        break;
    case 10:
        dates.push_back(dateOf(Pattern.TimeSpan()->From()->DateOnly()));
        break;
    case 4:
        weekDayDates(Pattern, Pattern.WeekDay, StartDate, EndDate, dates);
        break;
    case 5:
        // Dates come grouped by weekday, not in calendar order: Monday and Wednesday over two
        // weeks give Mon, Mon, Wed, Wed. A caller that needs them by date has to sort.
        for (int weekDay = 0; weekDay < 7; ++weekDay) {
            if (Pattern.WeekDaySet.test(size_t(weekDay)))
                weekDayDates(Pattern, weekDay, StartDate, EndDate, dates);
        }
        break;
    case 6: {
        // The loop runs to the end of the last month because the cursor can stand on a late day.
        // If it moves on the 20th and the period ends on the 10th, stopping at the period's end
        // would miss that month. Dates beyond the period are dropped by within().
        const TDateTime lastOfPeriod = dateOf(rtl::lastDayOfMonth(EndDate));
        const TDateTime bound =
            Pattern.EndDate != 0 && dateOf(Pattern.EndDate) < lastOfPeriod ? dateOf(Pattern.EndDate) : lastOfPeriod;
        for (TDateTime cursor = monthCursorStart(Pattern, StartDate); cursor <= bound;
             cursor = rtl::incMonth(cursor)) {
            const auto candidate = nthWeekDayOfMonth(cursor, Pattern.WeekDay, Pattern.Sitei);
            if (candidate && within(*candidate, StartDate, EndDate))
                dates.push_back(*candidate);
        }
        break;
    }
    case 7: {
        const TDateTime lastOfFirstMonth = dateOf(rtl::lastDayOfMonth(StartDate));
        const TDateTime firstLimitDay = Pattern.EndDate != 0 && dateOf(Pattern.EndDate) < lastOfFirstMonth
                                            ? dateOf(Pattern.EndDate)
                                            : lastOfFirstMonth;
        int year = 0, month = 0, dayLimit = 0;
        rtl::decodeDate(firstLimitDay, year, month, dayLimit);
        bool firstMonth = true;
        for (TDateTime cursor = monthCursorStart(Pattern, StartDate); cursor <= EndDate;
             cursor = rtl::incMonth(cursor)) {
            // From the second month on the limit is that month's own length, so a Sitei of 31
            // gives no date in a month of 30 days instead of moving to the 30th. The value 99 does
            // not go through this limit.
            if (!firstMonth)
                dayLimit = rtl::daysInMonth(cursor);
            firstMonth = false;
            std::optional<TDateTime> candidate;
            if (Pattern.Sitei == 99)
                candidate = dateOf(rtl::lastDayOfMonth(cursor));
            else if (Pattern.Sitei >= 1 && Pattern.Sitei <= dayLimit)
                candidate = rtl::firstDayOfMonth(cursor) + (Pattern.Sitei - 1);
            if (candidate && within(*candidate, StartDate, EndDate))
                dates.push_back(*candidate);
        }
        break;
    }
    case 8:
        // Interval is the number of days left out between two occurrences: 0 means daily, 1 every
        // second day.
        intervalDates(Pattern, dateOf(Pattern.StartDate), Pattern.Interval + 1, StartDate, EndDate, dates);
        break;
    case 9: {
        const TDateTime start = dateOf(Pattern.StartDate);
        // The first matching weekday on or after the start anchors the rhythm; an Interval of 1
        // then steps (1 + 1) * 7 = 14 days.
        const TDateTime first = weekDayOf(start) == Pattern.WeekDay ? start : nextWeekDay(start, Pattern.WeekDay);
        intervalDates(Pattern, first, (Pattern.Interval + 1) * 7, StartDate, EndDate, dates);
        break;
    }
    default:
        break;
    }
    return dates;
}

namespace {

void addCopy(const TZXTimeData* source, TDateTime date, const TZXTimeDataCopyProc& copyProc, TZXTimeList& dest,
             std::vector<std::unique_ptr<TZXData>>* working)
{
    // The destination list decides the class of the copy. If that is not a time entry, nothing is
    // added.
    std::unique_ptr<TZXData> created = dest.ZXCreateObject();
    auto* copy = zx::zx_cast<TZXTimeData>(created.get());
    if (copy == nullptr)
        return;
    if (copyProc)
        copyProc(source, copy);
    // Set after copyProc, which may have carried over the source's own date.
    if (TZXDate* patternDate = copy->ZXTimePattern()->GetDate())
        patternDate->SetDate(dateOf(date));
    // Only kind 1 is restored here. Any other copy keeps the kind it has after copyProc.
    if (source->ZXTimePattern()->PatternKbn == 1)
        copy->ZXTimePattern()->PatternKbn = 1;
    if (working != nullptr)
        working->push_back(std::move(created));
    else
        dest.Add(std::move(created));
}

} // namespace

void pTimePatternExpand(const TZXTimeList& Source, const TZXTimeDataCopyProc& CopyProc, TDateTime StartDate,
                        TDateTime EndDate, TZXTimeList& Dest)
{
    // Source and Dest must be different lists, as this would empty the source before it is read.
    Dest.Clear();
    for (int index = 0; index < Source.Count(); ++index) {
        const TZXTimeData* entry = Source.TimeData(index);
        if (entry == nullptr || entry->ZXTimePattern()->PatternKbn != 1)
            continue;
        const TDateTime last = dateOf(rtl::lastDayOfMonth(EndDate));
        // A period from the 20th of January to the 5th of March gives copies on the 1st of
        // January, February and March.
        for (TDateTime month = rtl::firstDayOfMonth(StartDate); month <= last; month = rtl::incMonth(month))
            addCopy(entry, month, CopyProc, Dest, nullptr);
    }
    std::vector<std::unique_ptr<TZXData>> working;
    for (int index = 0; index < Source.Count(); ++index) {
        const TZXTimeData* entry = Source.TimeData(index);
        if (entry == nullptr)
            continue;
        // Monthly entries yield no dates here, so the copies made above are not doubled.
        for (const TDateTime date : TimePatternOccurrences(*entry->ZXTimePattern(), StartDate, EndDate))
            addCopy(entry, date, CopyProc, Dest, &working);
    }
    for (auto& copy : working)
        Dest.Add(std::move(copy));
    // Uses the kind order of Dest, which has to be set before the call to take effect.
    Dest.Sort();
}
