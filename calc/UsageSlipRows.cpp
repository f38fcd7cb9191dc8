/*
 * Turns computed service lines into the rows of the usage slip and puts those rows in print order.
 * fAddServiceList2 is called per line and either raises a day's count on a row that RowMatcher
 * accepts or appends a new row, so the row list carries the state from one call to the next.
 * fRiyoHyoSort then moves the finished rows into a second list, placing additions behind their
 * base rows. pNewRiyoHyoSort sorts by keys that a row without a start time takes from the row
 * before it, so it relies on that arrangement already being in place.
 */
#include "calc/UsageSlipRows.h"

#include "calc/DecimalText.h"
#include "calc/FeeRevisionDates.h"
#include "calc/MonthlyCalculation.h"
#include "calc/SummaryArithmetic.h"
#include "framework/business/CalcHelpers.h"
#include "framework/business/MasterInfo.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <unordered_map>

namespace {

using Row = TServiceTeikyoItem;
using RowList = TOwnedList<TServiceTeikyoItem>;

// Serves both as text on the slip and as a marker: fAddServiceList2 puts it in front of the name
// and compare30Days looks for it there, so it has to stay the first part of ServiceName.
const QString kOver30Days = QStringLiteral("30日超");

bool isBaseRow(const Row& row)
{
    // A row is a base row when its own code equals the code of the first service of its line; the
    // other rows are additions to that base.
    return row.ServiceCD == row.KihonServiceCD;
}

bool isPreventiveSupport(int sigenCD)
{
    return sigenCD == 2350 || sigenCD == 2370 || sigenCD == 3350;
}

int dayOf(rtl::TDateTime date)
{
    int year = 0, month = 0, day = 0;
    rtl::decodeDate(date, year, month, day);
    return day;
}


// The row name of a service code, as the welfare-equipment detail setting asks.
QString rowName(const TService& entry, const TTimeData& line, const TMasterInfo& master)
{
    // The name is one of the fields RowMatcher compares, so this setting also decides how rows
    // merge. With setting 3, two lines of the same service with remarks A and B become "name(A)"
    // and "name(B)" and stay two rows; with the default setting they can share one.
    QString name = entry.ServiceName;
    switch (master.FukuyoMeisai) {
    case 2:
        if (!line.Tekiyo.isEmpty())
            name += QLatin1Char('(') + line.Tekiyo + QLatin1Char(')');
        break;
    case 3:
        if (!line.Biko.isEmpty())
            name += QLatin1Char('(') + line.Biko + QLatin1Char(')');
        break;
    case 4:
        // Here the remark replaces the name instead of following it; an empty remark leaves the
        // service name, so the row does not go blank.
        if (!line.Biko.isEmpty())
            name = line.Biko;
        break;
    default:
        break;
    }
    return name;
}

// Whether the line's rows show their start and end times.
bool showsTimes(const TTimeData& line, const TMasterInfo& master, bool since200201)
{
    // Rows refused here get empty times, and SlipOrder later has to find them as equipment or
    // through isUntimedKind. A kind added to one of these conditions but not to the other would
    // leave rows in no list, and they would be dropped from the slip.
    const int sigen = line.SigenCD;
    if (!since200201)
        return master.GetServiceKbn(sigen) != 2 && !TMasterInfo::IsSigenCD150Group(sigen);
    return (!TMasterInfo::IsTankiSigenCD(sigen) || line.SyuruiCD == 60)
           && !TMasterInfo::IsSigenCD150Group(sigen) && !master.IsSanteiTani1(sigen, line.SyuruiCD)
           && !TMasterInfo::IsTusyoSigenCD(sigen)
           && !(isPreventiveSupport(sigen) && line.SyuruiCD == 60);
}

// What a row of one service code of a line shows: all a row is compared by, before it is made.
struct SlipEntry {
    quint8 HokenTaisyoKbn = 1;
    QString StartTime;
    QString EndTime;
    QString ServiceName;
    QString KikanName;
    QString JigyosyoNo;
    QString ServiceCD;
    QString KihonServiceCD;
    int SigenCD = 0;
    int SigenSyuruiCD = 0;
    int KikanCD = 0;

    bool isBase() const { return ServiceCD == KihonServiceCD; }

    // Moves the texts out, so the entry must not be read afterwards. A row is built this way just
    // when no existing row matched; a match costs no allocation.
    std::unique_ptr<Row> toRow() &&
    {
        auto row = std::make_unique<Row>();
        row->HokenTaisyoKbn = HokenTaisyoKbn;
        row->StartTime = std::move(StartTime);
        row->EndTime = std::move(EndTime);
        row->ServiceName = std::move(ServiceName);
        row->KikanName = std::move(KikanName);
        row->JigyosyoNo = std::move(JigyosyoNo);
        row->ServiceCD = std::move(ServiceCD);
        row->KihonServiceCD = std::move(KihonServiceCD);
        row->SigenCD = SigenCD;
        row->SigenSyuruiCD = SigenSyuruiCD;
        row->KikanCD = KikanCD;
        return row;
    }
};

// "HH:MM" of a line's hour and minute texts.
QString clockText(const QString& hour, const QString& minute)
{
    QString text;
    text.reserve(hour.size() + 1 + minute.size());
    text.append(hour);
    text.append(QLatin1Char(':'));
    text.append(minute);
    return text;
}

// Whether an existing row can count the entry (form A keeps base codes apart, form B keeps
// insurance classes apart).
class RowMatcher {
public:
    // The matcher keeps references to the line, the entry and the master data, so it must not
    // outlive them, nor be asked again once the entry has been turned into a row.
    RowMatcher(const TTimeData& line, const SlipEntry& entry, const TMasterInfo& master, bool formA,
               bool since201204)
        : line_(line), entry_(entry), master_(master), formA_(formA), since201204_(since201204)
    {
    }

    bool takes(const Row& row, int k) const
    {
        // Form B separates rows by insurance class and ignores the base code; form A does the
        // reverse.
        if (!formA_ && row.HokenTaisyoKbn != entry_.HokenTaisyoKbn)
            return false;
        // Under form A the base code stops mattering once k reaches 2. If bases A and B both run
        // 09:00-10:00 at one office, an addition row at that time has k = 2, and the same addition
        // coming from a line of base B is counted on the row first made for base A.
        const bool sameBase = !formA_ || k >= 2 || row.KihonServiceCD == entry_.KihonServiceCD;
        const bool sameService = row.ServiceName == entry_.ServiceName
                                 && row.KikanCD == entry_.KikanCD
                                 && row.ServiceCD == entry_.ServiceCD
                                 && row.KikanName == entry_.KikanName;
        const bool sameTimes =
            row.StartTime == entry_.StartTime && row.EndTime == entry_.EndTime;
        // From this revision on, an addition of these resources merges on service and agency
        // alone, whatever its times or base code. A base row still needs equal times and the same
        // SigenSyuruiCD.
        if (since201204_ && isPreventiveSupport(line_.SigenCD)) {
            if (!entry_.isBase())
                return sameService;
            return sameTimes && sameService && row.SigenSyuruiCD == entry_.SigenSyuruiCD;
        }
        // Rows of this group take no further counts, so a later line gets a row of its own even
        // when all the shown fields agree.
        if (TMasterInfo::IsSigenCD150Group(row.SigenCD))
            return false;
        if (!sameBase || !sameService)
            return false;
        if (sameTimes)
            return true;
        // The master is asked last, when times are the sole difference. If the service has Yobi52
        // "2", a 13:00-14:00 line is counted on an existing 09:00-10:00 row, which keeps the times
        // it was created with. A service not found in the master does not merge.
        const TKaigoService* care =
            master_.GetKaigoService(line_.SigenCD, entry_.ServiceCD, line_.Date);
        return care != nullptr && care->Yobi52 == QLatin1String("2");
    }

private:
    const TTimeData& line_;
    const SlipEntry& entry_;
    const TMasterInfo& master_;
    bool formA_;
    bool since201204_;
};

// The number of base rows of the collection with the row's resource, office and times.
int baseRowCount(const RowList& rows, std::size_t count, const Row& row)
{
    // Neither the base code nor the agency is compared, so different services at the same office
    // and times add up. A result above 1 means an addition with these times cannot be tied to one
    // base by time alone. Rows without times match each other on their empty texts.
    int n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Row& other = *rows[i];
        if (isBaseRow(other) && other.SigenCD == row.SigenCD && other.JigyosyoNo == row.JigyosyoNo
            && other.StartTime == row.StartTime && other.EndTime == row.EndTime)
            ++n;
    }
    return n;
}

// The decimal text of a day's count; the small counts a month holds share their texts.
QString countText(int count)
{
    // Filled once, on the first call, for 0 to 99. Handing out these texts lets many day cells
    // share one string buffer; counts outside the range are formatted on the spot.
    static const std::array<QString, 100> small = [] {
        std::array<QString, 100> texts;
        for (int n = 0; n < int(texts.size()); ++n)
            texts[std::size_t(n)] = QString::number(n);
        return texts;
    }();
    return count >= 0 && count < int(small.size()) ? small[std::size_t(count)] : QString::number(count);
}

void countDay(Row& row, int day)
{
    // The day of the month is used directly as the index, so Days must reach index 31. The count
    // is held as text: "1" is read as 1 and written back as "2", and 0 is passed as the fallback
    // for text that gives no number.
    row.Days[day] = countText(carecalc::integerOfText(row.Days[day], 0) + 1);
}

// ---- Ordering of the slip --------------------------------------------------------------

class SlipOrder {
public:
    SlipOrder(const TMasterInfo& master, bool since200201) : master_(master), since_(since200201)
    {
    }

    // Orders the rows; the result owns every row it lists, the rows not listed are freed.
    RowList order(RowList input) const
    {
        // Sorting comes first because the lists below are filled in input order, and the timed
        // rows go to the output without being sorted again.
        exchangeByTimes(input);

        std::vector<Row*> timed, equipment, untimed, additions;
        // The tests are independent, so a row may enter several lists or none. One that has a
        // start but no end can be timed and equipment at once, which collect resolves. A row in no
        // list is left out of the result.
        for (const auto& row : input) {
            const bool noTimes = row->StartTime.isEmpty() || row->EndTime.isEmpty();
            if (isSortable(*row) && (!row->StartTime.isEmpty() || !row->EndTime.isEmpty()))
                timed.push_back(row.get());
            if (noTimes && TMasterInfo::IsSigenCD150Group(row->SigenCD))
                equipment.push_back(row.get());
            if (noTimes && isUntimedKind(*row))
                untimed.push_back(row.get());
            if (isCategory1Addition(*row))
                additions.push_back(row.get());
        }

        RowList copies;
        std::vector<Row*> output;
        for (Row* base : timed) {
            output.push_back(base);
            for (const Row* addition : additions) {
                // An addition is attached where resource, type, agency, base code, times and
                // printed name all agree. One that fits two base rows is repeated under both, each
                // copy with the full day counts; one that fits none gets no copy.
                if (addition->SigenCD == base->SigenCD
                    && addition->SigenSyuruiCD == base->SigenSyuruiCD
                    && addition->KikanCD == base->KikanCD
                    && addition->KihonServiceCD == base->KihonServiceCD
                    && addition->StartTime == base->StartTime
                    && addition->EndTime == base->EndTime
                    && addition->KikanName == base->KikanName) {
                    // Copying leaves the original available for further base rows. The output
                    // holds plain pointers to the rows themselves, which stay valid when this list
                    // of owners grows.
                    copies.push_back(std::make_unique<Row>(*addition));
                    output.push_back(copies.back().get());
                }
            }
        }

        // Has to run before the times are cleared, because it counts base rows and sorts by the
        // start and end of the additions.
        regroupAmbiguousAdditions(output, input);

        if (!fIsNoClearTime()) {
            for (Row* row : output) {
                if (isCategory1Addition(*row)) {
                    row->StartTime.clear();
                    row->EndTime.clear();
                }
            }
        }

        output.insert(output.end(), equipment.begin(), equipment.end());

        // Rows without times are ordered by office and then by service code; equal pairs keep the
        // order they arrived in.
        std::stable_sort(untimed.begin(), untimed.end(), [](const Row* a, const Row* b) {
            const int byOffice = fStrCompare(a->JigyosyoNo, b->JigyosyoNo);
            if (byOffice != 0)
                return byOffice < 0;
            return fStrCompare(a->ServiceCD, b->ServiceCD) < 0;
        });
        for (Row* row : untimed) {
            row->StartTime.clear();
            // Removing the row before appending it moves one that is already listed, for instance
            // as equipment, to the end instead of listing it twice.
            output.erase(std::remove(output.begin(), output.end(), row), output.end());
            output.push_back(row);
        }

        return collect(output, input, copies);
    }

private:
    int category(const Row& row) const { return master_.GetServiceKbn(row.SigenCD); }
    bool isCategory1Addition(const Row& row) const
    {
        return !isBaseRow(row) && category(row) == 1;
    }
    bool isSortable(const Row& row) const { return !isCategory1Addition(row); }

    bool isUntimedKind(const Row& row) const
    {
        // These are the kinds whose times showsTimes suppresses, apart from the equipment group,
        // which has its own list. The caller also checks that a time is missing, so a row of these
        // kinds that does show times stays among the timed ones.
        if (!since_)
            return category(row) == 2;
        return TMasterInfo::IsTankiSigenCD(row.SigenCD)
               || master_.IsSanteiTani1(row.SigenCD, row.SigenSyuruiCD)
               || TMasterInfo::IsTusyoSigenCD(row.SigenCD)
               || (isPreventiveSupport(row.SigenCD) && row.SigenSyuruiCD == 60);
    }

    // Three passes that put timed rows in order of start, end and resource.
    void exchangeByTimes(RowList& rows) const
    {
        // Additions of category 1 and rows lacking a time take no part in the exchange and keep
        // their index. With starts 10:00, none, 09:00 the outer two change places and the middle
        // row stays.
        const auto timedPair = [&](const Row& a, const Row& b) {
            return isSortable(a) && isSortable(b) && !a.StartTime.isEmpty()
                   && !a.EndTime.isEmpty() && !b.StartTime.isEmpty() && !b.EndTime.isEmpty();
        };
        const std::function<bool(const Row&, const Row&)> passes[] = {
            [](const Row& a, const Row& b) { return a.StartTime > b.StartTime; },
            [](const Row& a, const Row& b) {
                return a.StartTime == b.StartTime && a.EndTime > b.EndTime;
            },
            [](const Row& a, const Row& b) {
                return a.StartTime == b.StartTime && a.EndTime == b.EndTime
                       && b.SigenCD < a.SigenCD;
            }};
        // Each later pass acts only where the keys of the earlier passes are equal, so it refines
        // their order without undoing it. Times are compared as text, which matches clock order as
        // long as hours have two digits.
        for (const auto& after : passes) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                for (std::size_t j = i + 1; j < rows.size(); ++j) {
                    if (timedPair(*rows[i], *rows[j]) && after(*rows[i], *rows[j]))
                        std::swap(rows[i], rows[j]);
                }
            }
        }
    }

    static int hhmm(const QString& time)
    {
        // "09:30" becomes 930; text that is not a number, including an empty time, becomes 0.
        return rtl::toIntDef(QString(time).remove(QLatin1Char(':')), 0);
    }

    // When an addition of the first resource with additions could belong to more than one
    // base row, that resource's rows are put in order of office, times and code so that
    // each addition stays next to the rows it belongs to.
    void regroupAmbiguousAdditions(std::vector<Row*>& output, const RowList& input) const
    {
        const auto first = std::find_if(output.begin(), output.end(),
                                        [&](const Row* r) { return isCategory1Addition(*r); });
        if (first == output.end())
            return;
        const int sigen = (*first)->SigenCD;
        // Remembering the positions lets the sorted group go back into the same slots, so rows of
        // other resources do not move.
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < output.size(); ++i) {
            if (output[i]->SigenCD == sigen)
                places.push_back(i);
        }
        const bool ambiguous = std::any_of(places.begin(), places.end(), [&](std::size_t i) {
            const Row& r = *output[i];
            return !isBaseRow(r) && baseRowCount(input, input.size(), r) > 1;
        });
        if (!ambiguous)
            return;

        std::vector<Row*> group;
        for (std::size_t i : places)
            group.push_back(output[i]);
        // An office is single-agency when none of its rows is followed by a row of another
        // agency of the same office.
        std::set<QString> multiAgency;
        for (std::size_t i = 0; i + 1 < group.size(); ++i) {
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                if (group[j]->JigyosyoNo == group[i]->JigyosyoNo
                    && group[j]->KikanCD != group[i]->KikanCD)
                    multiAgency.insert(group[i]->JigyosyoNo);
            }
        }
        std::stable_sort(group.begin(), group.end(), [&](const Row* a, const Row* b) {
            const int byOffice = fStrCompare(a->JigyosyoNo, b->JigyosyoNo);
            if (byOffice != 0)
                return byOffice < 0;
            // Start and end are added into one key: 09:00-10:00 gives 900 + 1000 = 1900.
            // 08:00-11:00 gives 1900 as well, so those two count as equal here and the next rule
            // decides.
            const int sumA = hhmm(a->StartTime) + hhmm(a->EndTime);
            const int sumB = hhmm(b->StartTime) + hhmm(b->EndTime);
            if (sumA != sumB)
                return sumA < sumB;
            // At an office with several agencies, sorting by code would mix the agencies' rows, so
            // ties keep the order built earlier, with additions behind their base.
            if (multiAgency.count(a->JigyosyoNo) != 0)
                return false;
            return fStrCompare(a->ServiceCD, b->ServiceCD) < 0;
        });
        for (std::size_t k = 0; k < places.size(); ++k)
            output[places[k]] = group[k];
    }

    // The owned list of the output: each input row moves over once, copies are taken over.
    static RowList collect(const std::vector<Row*>& output, RowList& input, RowList& copies)
    {
        // Maps each row to the pointer that owns it. The addresses of those pointers are stored,
        // so neither list may grow or shrink until the loop below is done.
        std::unordered_map<const Row*, std::unique_ptr<Row>*> owners;
        for (auto& row : input)
            owners.emplace(row.get(), &row);
        for (auto& row : copies)
            owners.emplace(row.get(), &row);
        RowList result;
        for (Row* row : output) {
            const auto owner = owners.find(row);
            // A row listed a second time finds its owner already emptied and is skipped, which
            // keeps the result free of null entries and duplicates.
            if (owner != owners.end() && *owner->second)
                result.push_back(std::move(*owner->second));
        }
        return result;
    }

    const TMasterInfo& master_;
    bool since_;
};

// ---- Print order -------------------------------------------------------------------------

int kindNumber(const Row& row)
{
    const int kind = fGetServiceSyuruiNo(row.KihonServiceCD);
    // Kinds 33 and 35 are split further by the first four digits: base code 331111 gives 3311.
    // Such values sort after all two-digit kinds and cannot fall into the ranges of
    // isLongStayKind.
    if (kind == 33 || kind == 35)
        return rtl::toIntDef(row.KihonServiceCD.left(4), 0);
    return kind;
}

bool isLongStayKind(int kind)
{
    return (kind >= 21 && kind <= 26) || kind == 38 || kind == 39;
}

bool hidesTimesForSort(const Row& row, const TMasterInfo& master)
{
    static const std::set<int> untimedResources = {150,  410,  1100, 1150, 1300, 1310,
                                                   1410, 2100, 2350, 2370, 3350, 4017,
                                                   4061, 4065, 4066, 4067};
    // For these resources the times must really be empty; the agency setting and the kinds tested
    // below hide times from the sort even when the row has them.
    if (untimedResources.count(row.SigenCD) != 0 && row.StartTime.isEmpty()
        && row.EndTime.isEmpty())
        return true;
    if (master.IsRiyohyoJikanHihyoji(row.KikanCD))
        return true;
    const int kind = fGetServiceSyuruiNo(row.KihonServiceCD);
    if (kind == 21 || kind == 24 || kind == 25 || kind == 26 || kind == 38 || kind == 39)
        return true;
    return (kind == 22 || kind == 23) && row.SigenSyuruiCD != 60;
}

int compareInt(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int compareText(const QString& a, const QString& b)
{
    return fStrCompare(a, b);
}

// Rows beyond 30 days after the others, among long-stay kinds.
int compare30Days(const Row& a, const Row& b)
{
    // The callers compare the kind before this, so both rows are normally of the same kind here,
    // and a pair of other kinds is left to the next key.
    if (!isLongStayKind(kindNumber(a)) || !isLongStayKind(kindNumber(b)))
        return 0;
    return compareInt(a.ServiceName.startsWith(kOver30Days) ? 1 : 0,
                      b.ServiceName.startsWith(kOver30Days) ? 1 : 0);
}

int compareBaseFirst(const Row& a, const Row& b)
{
    return compareInt(isBaseRow(a) ? 0 : 1, isBaseRow(b) ? 0 : 1);
}

// Among codes of kind 73 or of kind 75, the code whose item is 9998 comes first.
int compare9998(const Row& a, const Row& b)
{
    const int ka = fGetServiceSyuruiNo(a.ServiceCD);
    const int kb = fGetServiceSyuruiNo(b.ServiceCD);
    if (ka != kb || (ka != 73 && ka != 75))
        return 0;
    // The item is the four characters after the kind, so 739998 sorts ahead of 731111 although its
    // text is greater.
    return compareInt(a.ServiceCD.mid(2, 4) == QLatin1String("9998") ? 0 : 1,
                      b.ServiceCD.mid(2, 4) == QLatin1String("9998") ? 0 : 1);
}

int compareLast(const QString& a, const QString& b)
{
    // Separates just "9999" from everything else; two ordinary times compare as equal, leaving
    // their order to later keys.
    return compareInt(a == QLatin1String("9999") ? 1 : 0, b == QLatin1String("9999") ? 1 : 0);
}

int resourceGroup(int sigenCD)
{
    switch (sigenCD) {
    case 410: case 1410:
        return 1;
    case 150: case 1150: case 4017: case 4067:
        return 2;
    case 320: case 330: case 340: case 415: case 1320: case 1330: case 1340: case 2415:
    case 2430: case 3430:
        return 3;
    case 420: case 1420:
        return 8;
    default:
        // Unlisted resources below 4900 come first of all, in group 0, and those from 4900 upwards
        // come last, in group 9.
        return sigenCD < 4900 ? 0 : 9;
    }
}

int compareTail(const Row& a, const Row& b)
{
    for (const int c : {compare30Days(a, b), compareBaseFirst(a, b), compare9998(a, b),
                        compareText(a.ServiceCD, b.ServiceCD)}) {
        if (c != 0)
            return c;
    }
    return 0;
}

int compareMode2Rest(const Row& a, const Row& b)
{
    const bool plainA = a.SortStart != QLatin1String("9999") && a.SortEnd != QLatin1String("9999");
    const bool plainB = b.SortStart != QLatin1String("9999") && b.SortEnd != QLatin1String("9999");
    const int office = compareText(a.JigyosyoNo, b.JigyosyoNo);
    const int kind = compareInt(kindNumber(a), kindNumber(b));
    // Rows with real times go by office and then kind, the others by kind and then office. Callers
    // must have compared both sort keys with compareLast first: that makes a pair either both
    // plain or both not, without which the two rules would mix and the order would be
    // inconsistent.
    const bool officeFirst = plainA && plainB;
    for (const int c : {officeFirst ? office : kind, officeFirst ? kind : office,
                        compareTail(a, b), compareText(a.SortStart, b.SortStart),
                        compareText(a.SortEnd, b.SortEnd)}) {
        if (c != 0)
            return c;
    }
    return 0;
}

int compareRows(int mode, const Row& a, const Row& b)
{
    // Mode 2 just moves rows without sort times to the end and lets office and kind outrank the
    // clock; the times come last, as tie-breakers.
    if (mode == 2) {
        for (const int c : {compareLast(a.SortStart, b.SortStart),
                            compareLast(a.SortEnd, b.SortEnd), compareMode2Rest(a, b)}) {
            if (c != 0)
                return c;
        }
        return 0;
    }
    // Mode 3 sorts by resource group, office and time. When compareMode2Rest is reached, office
    // and times are already equal, so kind and the tail keys decide.
    if (mode == 3) {
        for (const int c : {compareInt(resourceGroup(a.SigenCD), resourceGroup(b.SigenCD)),
                            compareText(a.JigyosyoNo, b.JigyosyoNo),
                            compareLast(a.SortStart, b.SortStart),
                            compareLast(a.SortEnd, b.SortEnd),
                            compareText(a.SortStart, b.SortStart),
                            compareText(a.SortEnd, b.SortEnd), compareMode2Rest(a, b)}) {
            if (c != 0)
                return c;
        }
        return 0;
    }
    // Any other mode is chronological. The hidden-time key "9999" is greater than any clock text,
    // so those rows still end up last.
    for (const int c : {compareText(a.SortStart, b.SortStart), compareText(a.SortEnd, b.SortEnd),
                        compareInt(kindNumber(a), kindNumber(b)),
                        compareText(a.JigyosyoNo, b.JigyosyoNo), compareTail(a, b)}) {
        if (c != 0)
            return c;
    }
    return 0;
}

} // namespace

bool fAddServiceList2(const TTimeData& line, const TMasterInfo& master, RowList& rows)
{
    // False means the line had nothing to add and the rows are untouched. A line whose services
    // are all skipped below still gives true.
    if (line.ServiceList.empty())
        return false;

    const int yyyymm = calcsum::monthKey(line.Date);
    const bool since200201 = fChkSinTeikyo(yyyymm);
    const bool since201204 = fChkSinTeikyo201204(yyyymm);
    const int sigen = line.SigenCD;
    const int category = master.GetServiceKbn(sigen);
    const bool calcUnit1 = !master.IsSanteiTani1(sigen, line.SyuruiCD);
    // Chooses the matching rule for the whole line: form A for services told apart by base code,
    // form B for the kinds excluded here, such as category 2 before the first revision.
    const bool formA =
        (since200201 || category != 2)
        && (!since200201
            || (!TMasterInfo::IsTankiSigenCD(sigen) && !TMasterInfo::IsTusyoSigenCD(sigen)
                && calcUnit1 && !((sigen == 2350 || sigen == 3350) && line.SyuruiCD == 60)))
        && !(sigen == 2370 && line.SyuruiCD == 60);
    const bool timed = showsTimes(line, master, since200201);
    const bool equipment = TMasterInfo::IsSigenCD150Group(sigen);
    const int day = dayOf(line.Date);
    // Taken before the display check below, so additions keep their base code even when the first
    // service itself is not shown.
    const QString kihon = line.ServiceList.front()->ServiceCode;
    // What every row of the line shows alike, made once for all its services.
    const QString kikanName = fGetPrintKikanName(master, line.KikanCD);
    const QString jigyosyoNo = master.GetJigyosyoNo(line.KikanCD);
    const QString startTime = timed ? clockText(line.StartHour, line.StartMin) : QString();
    const QString endTime = timed ? clockText(line.EndHour, line.EndMin) : QString();

    for (const auto& servicePtr : line.ServiceList) {
        const TService& service = *servicePtr;
        if (service.HyojiKbn == QLatin1String("1"))
            continue;

        SlipEntry entry;
        entry.HokenTaisyoKbn = line.HokenTaisyo;
        entry.ServiceName = rowName(service, line, master);
        // The prefix goes on after rowName, so it survives even the setting that replaces the name
        // with the remark.
        if (since200201 && TMasterInfo::IsTankiSigenCD(sigen) && line.HokenTaisyo == 2)
            entry.ServiceName.prepend(kOver30Days);
        entry.KikanName = kikanName;
        entry.JigyosyoNo = jigyosyoNo;
        entry.ServiceCD = service.ServiceCode;
        entry.KihonServiceCD = kihon;
        entry.SigenCD = sigen;
        entry.SigenSyuruiCD = line.SyuruiCD;
        entry.KikanCD = line.KikanCD;
        entry.StartTime = startTime;
        entry.EndTime = endTime;

        const RowMatcher matcher(line, entry, master, formA, since201204);
        // Read again for every service, so a row appended for an earlier service of this line can
        // be matched too: the same code twice in one line gives a count of 2.
        const std::size_t existing = rows.size();
        int k = 0;
        Row* target = nullptr;
        for (std::size_t i = 0; i < existing; ++i) {
            Row& row = *rows[i];
            // k is worked out only for addition rows under form A, where takes needs it to decide
            // whether the base code still matters.
            if (formA && !isBaseRow(row))
                k = baseRowCount(rows, existing, row);
            if (matcher.takes(row, k)) {
                target = &row;
                break;
            }
        }
        if (target != nullptr) {
            countDay(*target, day);
            continue;
        }
        auto row = std::move(entry).toRow();
        // An equipment row starts without a mark on any day.
        if (!equipment)
            row->Days[day] = countText(1);
        rows.push_back(std::move(row));
    }
    return true;
}

bool fRiyoHyoSort(RowList& rows, RowList& target, const TMasterInfo& master)
{
    // The month comes from the master's TukiDate here, whereas fAddServiceList2 goes by the date
    // of each line.
    const bool since200201 = fChkSinTeikyo(calcsum::monthKey(master.TukiDate));
    const SlipOrder order(master, since200201);
    if (!since200201) {
        target = order.order(std::move(rows));
        // The two lists must be different objects: clearing the source would otherwise empty the
        // result just stored.
        rows.clear();
        return true;
    }
    // The classes are ordered separately, so an addition is attached only to a base row of its own
    // class. Class 2 then follows all other rows.
    RowList insured, outside;
    for (auto& row : rows) {
        if (row->ServiceCD.isEmpty())
            continue;  // freed with the collection
        (row->HokenTaisyoKbn == 2 ? outside : insured).push_back(std::move(row));
    }
    rows.clear();
    RowList first = order.order(std::move(insured));
    RowList second = order.order(std::move(outside));
    target.clear();
    for (auto& row : first)
        target.push_back(std::move(row));
    for (auto& row : second)
        target.push_back(std::move(row));
    return true;
}

void pNewRiyoHyoSort(int mode, RowList& rows, const TMasterInfo& master)
{
    QString prevStart, prevEnd;
    for (auto& row : rows) {
        if (row->StartTime.isEmpty()) {
            // An addition with cleared times takes the keys of the row before it: behind a
            // 09:00-10:00 base it also sorts as 09:00 and 10:00. If the first row has no start,
            // its keys stay empty and come before any time.
            row->SortStart = prevStart;
            row->SortEnd = prevEnd;
        } else {
            row->SortStart = row->StartTime;
            row->SortEnd = row->EndTime;
        }
        if (hidesTimesForSort(*row, master)) {
            row->SortStart = QStringLiteral("9999");
            row->SortEnd = QStringLiteral("9999");
        }
        // Stored after the "9999" override, so rows without a start that follow a hidden row move
        // to the end with it.
        prevStart = row->SortStart;
        prevEnd = row->SortEnd;
    }
    std::stable_sort(rows.begin(), rows.end(), [mode](const auto& a, const auto& b) {
        return compareRows(mode, *a, *b) < 0;
    });
}

QString fGetPrintKikanName(const TMasterInfo& master, int kikanCD)
{
    const TKikan* kikan = master.FindKikan(kikanCD);
    // The agency's own name is printed only when its setting asks for it; otherwise, and for an
    // agency the master does not find, the office name is used. The result is also compared when
    // rows are matched.
    if (kikan != nullptr && kikan->InsatuMeisyoKbn == QLatin1String("1"))
        return kikan->KikanName;
    return master.GetJigyosyoName(kikanCD);
}
