/*
 * Condenses a list of care records into summary entries for printing, grouped by day, by month or
 * by hour of the day. Each run loads the item master, sorts the caller's record list in place, and
 * has Prepare index the records by item in a Walk. Separate passes over the print items then add
 * entries according to each item's condition, and the Walk tracks the entries made so that totals
 * can find theirs. The day and month runs build on entries already in the list, while the hour run
 * empties it first. Afterwards the Get methods look entries up by item and by day, month or time
 * range, and return the first match.
 */
#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "modules/care/common/RecordRows.h"

#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

using zx::publish;

namespace carerecords {

// Registered under their plain names within this namespace.
ZX_REGISTER_CLASS(TZBCareKirokuSyukei, TZBCareKiroku, publish(QStringLiteral("_TotalValue"), &TZBCareKirokuSyukei::TotalValue),
                  publish(QStringLiteral("_SyukeiJyoken"), &TZBCareKirokuSyukei::SyukeiJyoken),
                  publish(QStringLiteral("_KirokuKaisu"), &TZBCareKirokuSyukei::KirokuKaisu),
                  publish(QStringLiteral("_TimeRange"), &TZBCareKirokuSyukei::TimeRange),
                  publish(QStringLiteral("_KirokuKaisuText"), &TZBCareKirokuSyukei::KirokuKaisuText))
ZX_REGISTER_CLASS(TZBCareKirokuSyukeiView, TZXBasic,
                  publish(QStringLiteral("_CareKirokuSyukeiList"), &TZBCareKirokuSyukeiView::CareKirokuSyukeiList))

namespace {

// Times are hhmm numbers, so 1430 is 14:30. The -1 sorts after each real time in a descending
// order and lies outside any range that starts at 0.
int timeOf(const TZBCareKiroku& record)
{
    return record.KirokuTime()->IsNull() ? -1 : record.KirokuTime()->Value();
}

TDateTime dayOf(const TZBCareKiroku& record)
{
    // The whole part of a TDateTime is the day and the fraction the time of day: 45000.75 becomes
    // 45000. Day comparisons in this code rely on both sides being cut this way.
    return std::floor(record.KirokuDate()->Date());
}

// The value text as a number with four decimals, as money amounts are read.
double amountOf(const TZBCareKiroku& record)
{
    // "12.34567" becomes 123456.7, rounds to 123457 and gives 12.3457. Text that is not a number
    // converts to 0 and so leaves a total unchanged.
    return std::round(record.ValueTextOf(1).toDouble() * 10000.0) / 10000.0;
}

// Whether condition 2 adds to the entry: one made for the total, or one whose condition
// was never set (an entry placed in the list by the caller).
bool isTotalEntry(const TZBCareKirokuSyukei& entry)
{
    return entry.SyukeiJyoken()->IsNull() || entry.SyukeiJyoken()->Number() == 2;
}

// A print item with its condition, as the passes treat it: 1 takes the first record of the slot in
// sorted order, 2 adds up the values, 3 counts, 4 takes each record, and 5 takes the first from
// the other end.
struct PrintItem {
    int komokuID;
    int jyoken;
};

// The record's content into a summary entry, as Assign copies it but without the edit
// snapshot: the lists only read an entry, never edit or save it, and an hour's
// aggregation of a day copies thousands of records.
void copyRecordContent(TZBCareKirokuSyukei& entry, const TZBCareKiroku& record)
{
    entry.MemberAssign(&record);
    entry.ValueAssign(&record);
    entry.OpenKeyAssign(record.ZXOpenKey());
    entry.AssignRecord(record, false);
}

// The records by day (latest first when asked) and then by time, latest first, equal
// ones keeping their order: what SortItems gives with that comparison, with each
// record's day and time read once (a day's records are tens of thousands, scattered
// over the heap).
void sortByDayAndTime(TZXList& list, bool latestDayFirst)
{
    // The index is the record's place before sorting; the exchanges below use it to identify the
    // record.
    struct Key {
        TDateTime day;
        int time;
        int index;
    };
    const int count = list.Count();
    std::vector<Key> keys;
    keys.reserve(size_t(count));
    for (int index = 0; index < count; ++index) {
        // An unchecked cast: the list handed in must hold care records and nothing else.
        const auto& record = *static_cast<const TZBCareKiroku*>(list.Items(index));
        keys.push_back({dayOf(record), timeOf(record), index});
    }
    // A record without time has -1 and so comes last within its day in either direction. The
    // stable sort keeps records of equal day and time in their former order.
    std::stable_sort(keys.begin(), keys.end(), [latestDayFirst](const Key& a, const Key& b) {
        if (a.day != b.day)
            return latestDayFirst ? a.day > b.day : a.day < b.day;
        return a.time > b.time;
    });
    // Each entry to its place by exchanges: position[i] is where entry i stands now,
    // held[p] the entry standing at p.
    std::vector<int> position(static_cast<size_t>(count));
    std::vector<int> held(static_cast<size_t>(count));
    std::iota(position.begin(), position.end(), 0);
    std::iota(held.begin(), held.end(), 0);
    for (int place = 0; place < count; ++place) {
        // Example: A, B, C is to become C, A, B, so the wanted indexes are 2, 0, 1. Place 0
        // exchanges with 2 and gives C, B, A. A now stands at 2, so place 1 exchanges with 2 and
        // gives C, A, B. Place 2 is then already right.
        const int wanted = keys[size_t(place)].index;
        const int from = position[size_t(wanted)];
        if (from == place)
            continue;
        list.Exchange(place, from);
        // Both tables have to be updated after each exchange; otherwise a later place would fetch
        // the displaced record from where it no longer stands.
        const int displaced = held[size_t(place)];
        held[size_t(from)] = displaced;
        position[size_t(displaced)] = from;
        held[size_t(place)] = wanted;
        position[size_t(wanted)] = place;
    }
}

std::vector<PrintItem> printItemsOf(const TZXList& list)
{
    // Keeps the print list's order, and an item listed under two conditions stays as two elements.
    // List members of another class are left out.
    std::vector<PrintItem> items;
    for (int index = 0; index < list.Count(); ++index) {
        const auto* item = zx::zx_cast<TZXCareKirokuPrintKomoku>(list.Items(index));
        if (item != nullptr)
            items.push_back({ZXNumberOf(item->KomokuID()), ZXNumberOf(item->SyukeiJyoken())});
    }
    return items;
}

} // namespace

TZBCareKirokuSyukei::TZBCareKirokuSyukei(TObject* AOwner) : TZBCareKiroku(AOwner)
{
    // Totals are formed by adding to the value already held, so a new entry needs a real 0 to
    // start from.
    FTotalValue.SetValue(0);
}

void TZBCareKirokuSyukei::Clear()
{
    TZBCareKiroku::Clear();
    // These fields are direct members handled by hand, here and in Assign. A new summary field has
    // to be added in both places, or old values survive a Clear or get lost in a copy.
    for (TZXObject* member : std::initializer_list<TZXObject*>{&FTotalValue, &FSyukeiJyoken, &FKirokuKaisu, &FTimeRange,
                                                               &FKirokuKaisuText})
        member->Clear();
    FV_RiyosyaList.Clear();
}

void TZBCareKirokuSyukei::Assign(const TZXObject* Source)
{
    TZBCareKiroku::Assign(Source);
    const auto* source = zx::zx_cast<TZBCareKirokuSyukei>(Source);
    // A plain care record is a valid source: its record part has been copied by then, and the
    // summary fields keep their present values. Assigning an entry to itself also ends here.
    if (source == nullptr || source == this)
        return;
    FTotalValue.Assign(&source->FTotalValue);
    FSyukeiJyoken.Assign(&source->FSyukeiJyoken);
    FKirokuKaisu.Assign(&source->FKirokuKaisu);
    FTimeRange.Assign(&source->FTimeRange);
    FKirokuKaisuText.Assign(&source->FKirokuKaisuText);
    FV_RiyosyaList.SetStrings(source->FV_RiyosyaList.Strings());
}

TZBCareKirokuSyukeiView::TZBCareKirokuSyukeiView(TObject* AOwner) : TZXBasic(AOwner)
{
    FCareKirokuSyukeiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCareKirokuSyukei>()));
    FCRiyosyaID = KeyInsert(std::make_unique<TZXRiyosyaID>());
    FCIsNotLoadCareKirokuM = KeyInsert(std::make_unique<TZXBoolean>());
    FCCKKomokuID = KeyInsert(std::make_unique<TZXNumber>());
    FCareKirokuM = KeyInsert(std::make_unique<TZBCareKirokuM>(this));
}

TZBCareKirokuSyukei* TZBCareKirokuSyukeiView::Syukei(int AIndex) const
{
    return zx::zx_cast<TZBCareKirokuSyukei>(FCareKirokuSyukeiList->Items(AIndex));
}

// With CIsNotLoadCareKirokuM set, the master already held is used as it is, so the caller has to
// have filled it. Otherwise it is loaded for the group and project of the record view, which must
// be put in its open key first.
bool TZBCareKirokuSyukeiView::LoadCareKirokuM(const TZBCareKirokuView& AView)
{
    if (FCIsNotLoadCareKirokuM->Value())
        return true;
    FCareKirokuM->ZXOpenKey()->ZXUnyoGroupID()->Assign(AView.CUnyoID());
    FCareKirokuM->ZXOpenKey()->ZXUnyoProjectID()->Assign(AView.CUnyoProjectID());
    return FCareKirokuM->LoadFromDB();
}

bool TZBCareKirokuSyukeiView::ItemTakes(int AKomokuID) const
{
    // An unset item condition lets every item through.
    return FCCKKomokuID->IsNull() || FCCKKomokuID->Number() == AKomokuID;
}

bool TZBCareKirokuSyukeiView::Takes(const TZBCareKiroku& ARecord, int AKomokuID) const
{
    if (ARecord.IsValueNull() || ZXNumberOf(ARecord.CKKomokuID()) != AKomokuID)
        return false;
    return FCRiyosyaID->RiyosyaID().isEmpty() || ARecord.Riyosya()->RiyosyaID() == FCRiyosyaID->RiyosyaID();
}

// Appends an entry filled from the record. Callers then overwrite its item, date and condition; as
// it is a copy, the source record does not change.
TZBCareKirokuSyukei* TZBCareKirokuSyukeiView::AddCopy(const TZBCareKiroku& ARecord)
{
    auto* entry = zx::zx_cast<TZBCareKirokuSyukei>(FCareKirokuSyukeiList->ZXAdd());
    copyRecordContent(*entry, ARecord);
    entry->TotalValue()->SetValue(0);
    return entry;
}

// Sorts a record into three cases. AIsList false with null is a plain record, counted as it is.
// AIsList true with null is a list record that has no entry to count, and callers skip it. AIsList
// true with an entry is one to count or, with ASyukeiKbn 3, to add up by its SyukeiValue.
const TZXHanyoKomokuListNaiyo* TZBCareKirokuSyukeiView::CountedEntry(const TZBCareKirokuView& AView,
                                                                     const TZBCareKiroku& ARecord, bool& AIsList,
                                                                     int& ASyukeiKbn) const
{
    // Set before any return, so callers can read both outputs even when the item is not found.
    AIsList = false;
    ASyukeiKbn = 0;
    const TZBCKKomoku* item = FCareKirokuM->GetCKKomoku(ZXNumberOf(AView.CUnyoProjectID()), ZXNumberOf(ARecord.CKKomokuID()));
    if (item == nullptr)
        return nullptr; // an item the master no longer holds counts as a plain record
    const TZXHanyoKomoku& general = *item->HanyoKomoku();
    ASyukeiKbn = ZXNumberOf(general.SyukeiKbn());
    if (!general.IsListComponent())
        return nullptr;
    AIsList = true;
    return carerows::countedEntry(general, ARecord);
}

bool TZBCareKirokuSyukeiView::CalcSyukeiByMonth(TZBCareKirokuView& AView, const TZXReportDispEnv& AEnv)
{
    // The flag switches CalcSyukei from days to months for this one call and is dropped again
    // whether or not the call succeeds. A direct call of CalcSyukei therefore works by day.
    FIsMonthSyukei = true;
    const bool done = CalcSyukei(AView, AEnv);
    FIsMonthSyukei = false;
    return done;
}

// What the passes ask of a record, worked out once: a day holds thousands.
struct TZBCareKirokuSyukeiView::RecordFacts {
    // Points at the record in the caller's list and does not own it; that list must stay unchanged
    // while the Walk is in use.
    TZBCareKiroku* record;
    TDateTime day;
    int time; // hhmm, -1 without time
    bool takesPart; // a value, and the resident asked for
};

// An entry made so far, with the day and time of the record it copies.
struct TZBCareKirokuSyukeiView::EntryFacts {
    TZBCareKirokuSyukei* entry;
    // The passes search by this copy of the day, not by the entry. Whoever changes the entry's
    // KirokuDate must set this too.
    TDateTime day;
    int time;
};

// The records of each item in the list's order; entries made so far per item.
struct TZBCareKirokuSyukeiView::Walk {
    // byItem points into this vector, so it must not grow once the index is built, and a copied
    // Walk would still point into the original.
    std::vector<RecordFacts> records;
    std::map<int, std::vector<const RecordFacts*>> byItem;
    std::map<int, std::vector<EntryFacts>> entries;

    const std::vector<const RecordFacts*>& of(int item) const
    {
        // One shared empty list, so that an unknown item can be answered by reference without
        // adding a key to the map.
        static const std::vector<const RecordFacts*> none;
        const auto found = byItem.find(item);
        return found == byItem.end() ? none : found->second;
    }
};

// Has to run after the sort, because records and byItem take over the list's order and the passes
// depend on it to find the first or last record.
void TZBCareKirokuSyukeiView::Prepare(const TZBCareKirokuView& AView, Walk& AWalk) const
{
    const QString resident = FCRiyosyaID->RiyosyaID();
    AWalk.records.reserve(size_t(AView.CareKirokuList()->Count()));
    for (int index = 0; index < AView.CareKirokuList()->Count(); ++index) {
        TZBCareKiroku* record = AView.CareKiroku(index);
        // Records that take no part are kept with the flag off. The count pass copies the last
        // record of the sorted list, whether or not that one takes part.
        AWalk.records.push_back({record, dayOf(*record), timeOf(*record),
                                 !record->IsValueNull() &&
                                     (resident.isEmpty() || record->Riyosya()->RiyosyaID() == resident)});
    }
    // A second loop, so that the addresses are taken when the vector is complete and can no longer
    // move.
    for (const RecordFacts& facts : AWalk.records)
        AWalk.byItem[ZXNumberOf(facts.record->CKKomokuID())].push_back(&facts);
}

TZBCareKirokuSyukei* TZBCareKirokuSyukeiView::AddEntry(Walk& AWalk, const RecordFacts& ARecord, int AKomokuID)
{
    TZBCareKirokuSyukei* entry = AddCopy(*ARecord.record);
    // Needed because the record copied may belong to another item, as happens in the count pass.
    entry->CKKomokuID()->SetNumber(AKomokuID);
    AWalk.entries[AKomokuID].push_back({entry, ARecord.day, ARecord.time});
    return entry;
}

// Works by day, or by month when FIsMonthSyukei is set. The caller's records are left sorted
// newest first. The entry list is not emptied: calling this again on the same list goes on adding
// to the totals it already holds.
bool TZBCareKirokuSyukeiView::CalcSyukei(TZBCareKirokuView& AView, const TZXReportDispEnv& AEnv)
{
    if (!LoadCareKirokuM(AView))
        return false;
    // Newest first: date descending, then time descending (a record without time last).
    sortByDayAndTime(*AView.CareKirokuList(), true);
    Walk walk;
    Prepare(AView, walk);
    const std::vector<PrintItem> items = printItemsOf(*AEnv.CareKirokuPrintKomokuList());
    // Entries already in the list count for the totals of their item and slot.
    for (int index = 0; index < FCareKirokuSyukeiList->Count(); ++index) {
        TZBCareKirokuSyukei* entry = Syukei(index);
        walk.entries[ZXNumberOf(entry->CKKomokuID())].push_back({entry, dayOf(*entry), timeOf(*entry)});
    }

    // The slots in ascending order: days, or the first days of months.
    std::set<TDateTime> slotDays;
    // Each day or month with a valued record of an accepted item becomes a slot; 15 May gives 1
    // May in a month run. The resident is not asked here, so a slot may hold no record that takes
    // part.
    for (const RecordFacts& facts : walk.records) {
        if (facts.record->IsValueNull() || !ItemTakes(ZXNumberOf(facts.record->CKKomokuID())))
            continue;
        slotDays.insert(FIsMonthSyukei ? rtl::firstDayOfMonth(facts.day) : facts.day);
    }
    const auto inSlot = [this](TDateTime day, TDateTime slot) {
        if (!FIsMonthSyukei)
            return day == slot;
        // The end is floored so that it compares as a whole day, whatever time of day the last day
        // of the month carries.
        return day >= slot && day <= std::floor(rtl::lastDayOfMonth(slot));
    };

    for (const PrintItem& item : items) {
        if (!ItemTakes(item.komokuID) || (item.jyoken != 1 && item.jyoken != 4 && item.jyoken != 5))
            continue;
        // A copy, because condition 5 reverses it and the Walk's own order is still needed by the
        // other passes. Reversed, the oldest day comes first, and within a day the records without
        // time come ahead of the timed ones.
        std::vector<const RecordFacts*> ofItem = walk.of(item.komokuID);
        if (item.jyoken == 5)
            std::reverse(ofItem.begin(), ofItem.end());
        for (const TDateTime slot : slotDays) {
            for (const RecordFacts* facts : ofItem) {
                if (!facts->takesPart || !inSlot(facts->day, slot))
                    continue;
                TZBCareKirokuSyukei* entry = AddEntry(walk, *facts, item.komokuID);
                // By day the entry is dated with the slot. By month it keeps the record's own
                // date, which shows the day the value came from; the month lookup finds it by
                // range.
                if (!FIsMonthSyukei) {
                    entry->KirokuDate()->SetDate(slot);
                    walk.entries[item.komokuID].back().day = slot;
                }
                entry->SetValueText(facts->record->ValueTextOf(1));
                // The condition must be set before the total pass begins: an entry without one
                // would be taken for a total entry and added to.
                entry->SyukeiJyoken()->SetNumber(item.jyoken);
                entry->TimeRange()->FrTime()->Assign(facts->record->KirokuTime());
                entry->TimeRange()->ToTime()->Assign(facts->record->KirokuTime());
                // Conditions 1 and 5 are done with the slot's first record, while 4 goes on and
                // makes an entry for each. The break leaves the record loop only, so the next slot
                // still follows.
                if (item.jyoken != 4)
                    break;
            }
        }
    }

    // Runs after the single-value pass and creates a slot's total entry when its first record
    // comes up. Values 1.5 and 2 on one day create an entry holding 1.5, which then becomes 3.5.
    for (const PrintItem& item : items) {
        if (!ItemTakes(item.komokuID) || item.jyoken != 2)
            continue;
        for (const TDateTime slot : slotDays) {
            for (const RecordFacts* facts : walk.of(item.komokuID)) {
                if (!facts->takesPart || !inSlot(facts->day, slot))
                    continue;
                // The slot's total entry of the item: one dated within the slot (its month, or
                // its day). An entry of another condition keeps its own meaning: an item printed
                // both as its last value and as its total gets an entry for each.
                TZBCareKirokuSyukei* entry = nullptr;
                // The search is finished before AddEntry is called, since that appends to this
                // same vector and would invalidate the iteration.
                for (const EntryFacts& made : walk.entries[item.komokuID]) {
                    if (inSlot(made.day, slot) && isTotalEntry(*made.entry)) {
                        entry = made.entry;
                        break;
                    }
                }
                if (entry == nullptr) {
                    entry = AddEntry(walk, *facts, item.komokuID);
                    // The total stands for the whole slot, so it takes the slot's date, in a month
                    // run the first of the month. The Walk's day follows, so that the next record
                    // finds this entry again.
                    entry->KirokuDate()->SetDate(slot);
                    walk.entries[item.komokuID].back().day = slot;
                    entry->SyukeiJyoken()->SetNumber(2);
                }
                entry->TotalValue()->SetValue(entry->TotalValue()->Value() + amountOf(*facts->record));
            }
        }
    }

    for (const PrintItem& item : items) {
        // The empty check protects records.back() below, which needs at least one record.
        if (!ItemTakes(item.komokuID) || item.jyoken != 3 || walk.records.empty())
            continue;
        int syukeiKbn = 0;
        if (const TZBCKKomoku* master = FCareKirokuM->GetCKKomoku(ZXNumberOf(AView.CUnyoProjectID()), item.komokuID))
            syukeiKbn = ZXNumberOf(master->HanyoKomoku()->SyukeiKbn());
        // Unlike the other passes this one makes an entry for each slot, even when nothing in it
        // is counted.
        for (const TDateTime slot : slotDays) {
            // -1 means that nothing was found, which ends as an empty text and a null count, as
            // distinct from a real 0.
            int count = -1;
            double sum = -1;
            for (const RecordFacts* facts : walk.of(item.komokuID)) {
                if (!facts->takesPart || !inSlot(facts->day, slot))
                    continue;
                bool isList = false;
                int kbn = 0;
                const TZXHanyoKomokuListNaiyo* entry = CountedEntry(AView, *facts->record, isList, kbn);
                if (isList) {
                    if (entry == nullptr)
                        continue;
                    // Lifts -1 to 0 before adding. With kbn 3, chosen values 2 and 0.5 take the
                    // sum from 0 to 2 and 2.5 while the count stays 0; otherwise two chosen
                    // records take the count to 1 and 2.
                    count = std::max(count, 0);
                    sum = std::max(sum, 0.0);
                    if (kbn == 3)
                        sum += entry->SyukeiValue()->Value();
                    else
                        ++count;
                } else {
                    count = count < 0 ? 1 : count + 1;
                }
            }
            // A copy of the last record examined: the last of the sorted list.
            TZBCareKirokuSyukei* result = AddEntry(walk, walk.records.back(), item.komokuID);
            // Date, item, count and condition are set for the slot. The remaining content is that
            // of the copied record and says nothing about the item counted.
            result->KirokuDate()->SetDate(slot);
            walk.entries[item.komokuID].back().day = slot;
            if (syukeiKbn == 3)
                result->KirokuKaisuText()->SetText(sum < 0 ? QString() : carerows::tallyText(sum));
            else
                result->KirokuKaisuText()->SetText(count < 0 ? QString() : QString::number(count));
            if (count < 0)
                result->KirokuKaisu()->SetIsNull(true);
            else
                result->KirokuKaisu()->SetNumber(count);
            result->SyukeiJyoken()->SetNumber(3);
        }
    }
    return true;
}

// Groups by the hour alone: records of several days share the same 24 hours. The list is emptied
// first, so in contrast to CalcSyukei nothing from an earlier run enters the totals.
bool TZBCareKirokuSyukeiView::CalcSyukeiByHour(TZBCareKirokuView& AView, const TZXList& APrintKomokuList)
{
    if (!LoadCareKirokuM(AView))
        return false;
    // Date ascending, then time descending.
    sortByDayAndTime(*AView.CareKirokuList(), false);
    FCareKirokuSyukeiList->Clear();
    Walk walk;
    Prepare(AView, walk);
    const std::vector<PrintItem> items = printItemsOf(APrintKomokuList);
    // 1430 / 100 gives hour 14. The test for -1 is needed because -1 / 100 is 0 in integer
    // division, which would put records without time into the midnight hour.
    const auto inHour = [](const RecordFacts& facts, int hour) { return facts.time >= 0 && facts.time / 100 == hour; };
    // Leaves the entry's date as the record has it, and sets both ends of the time range to that
    // record's time.
    const auto copyAt = [&](const RecordFacts& facts, int komokuID, int jyoken) {
        TZBCareKirokuSyukei* entry = AddEntry(walk, facts, komokuID);
        entry->SyukeiJyoken()->SetNumber(jyoken);
        entry->TimeRange()->FrTime()->Assign(facts.record->KirokuTime());
        entry->TimeRange()->ToTime()->Assign(facts.record->KirokuTime());
        return entry;
    };

    for (const PrintItem& item : items) {
        if (!ItemTakes(item.komokuID) || (item.jyoken != 1 && item.jyoken != 4))
            continue;
        // Latest hour first, which matches the time order within a day. Since lookups return the
        // first match, a range over several hours yields the latest of them here.
        for (int hour = 23; hour >= 0; --hour) {
            for (const RecordFacts* facts : walk.of(item.komokuID)) {
                if (!facts->takesPart || !inHour(*facts, hour))
                    continue;
                copyAt(*facts, item.komokuID, item.jyoken)->SetValueText(facts->record->ValueTextOf(1));
                // Condition 1 keeps one entry per hour: the latest time in it, taken from the
                // earliest day if the records cover several.
                if (item.jyoken == 1)
                    break;
            }
        }
    }
    for (const PrintItem& item : items) {
        if (!ItemTakes(item.komokuID) || item.jyoken != 2)
            continue;
        for (int hour = 23; hour >= 0; --hour) {
            for (const RecordFacts* facts : walk.of(item.komokuID)) {
                if (!facts->takesPart || !inHour(*facts, hour))
                    continue;
                // The item's entry of the hour, hh00 to hh59 (what GetSyukeiByTime finds).
                TZBCareKirokuSyukei* entry = nullptr;
                for (const EntryFacts& made : walk.entries[item.komokuID]) {
                    // Compares the time of the record the entry was copied from; for hour 14 that
                    // is 1400 to 1459. Entries made for condition 1 or 4 are passed over, so their
                    // values are not mixed with the total.
                    if (made.time >= hour * 100 && made.time <= hour * 100 + 59 && isTotalEntry(*made.entry)) {
                        entry = made.entry;
                        break;
                    }
                }
                if (entry == nullptr)
                    entry = copyAt(*facts, item.komokuID, 2);
                entry->TotalValue()->SetValue(entry->TotalValue()->Value() + amountOf(*facts->record));
            }
        }
    }
    for (const PrintItem& item : items) {
        if (!ItemTakes(item.komokuID) || item.jyoken != 3)
            continue;
        // Here the hours run upwards, so count entries stand in ascending order. An hour without a
        // counted record gets no entry.
        for (int hour = 0; hour <= 23; ++hour) {
            int count = 0;
            const RecordFacts* last = nullptr;
            for (const RecordFacts* facts : walk.of(item.komokuID)) {
                if (!facts->takesPart || !inHour(*facts, hour))
                    continue;
                bool isList = false;
                int kbn = 0;
                // CountedEntry has to be called first in this condition, because it is what sets
                // isList. Skipped are list records without an entry to count; plain records also
                // give null but do count.
                if (CountedEntry(AView, *facts->record, isList, kbn) == nullptr && isList)
                    continue;
                ++count;
                // The entry is copied from the last record counted, so its resident and time are
                // those of that record.
                last = facts;
            }
            if (last != nullptr)
                copyAt(*last, item.komokuID, 3)->KirokuKaisu()->SetNumber(count);
        }
    }
    return true;
}

// Both bounds are inclusive and must be whole days, as they are compared with floored dates.
// Condition 0 accepts any entry; for an item printed under several conditions that is the one
// added to the list first.
TZBCareKirokuSyukei* TZBCareKirokuSyukeiView::FindEntry(int AKomokuID, TDateTime AFirst, TDateTime ALast,
                                                        int ASyukeiJyoken) const
{
    for (int index = 0; index < FCareKirokuSyukeiList->Count(); ++index) {
        TZBCareKirokuSyukei* entry = Syukei(index);
        if (ZXNumberOf(entry->CKKomokuID()) == AKomokuID && dayOf(*entry) >= AFirst && dayOf(*entry) <= ALast
            && (ASyukeiJyoken == 0 || ZXNumberOf(entry->SyukeiJyoken()) == ASyukeiJyoken))
            return entry;
    }
    return nullptr;
}

TZBCareKirokuSyukei* TZBCareKirokuSyukeiView::GetSyukei(int AKomokuID, TDateTime ADate, int ASyukeiJyoken) const
{
    // The date is floored on both sides, so a value with a time of day still finds the entries of
    // its day.
    return FindEntry(AKomokuID, std::floor(ADate), std::floor(ADate), ASyukeiJyoken);
}

TZBCareKirokuSyukei* TZBCareKirokuSyukeiView::GetSyukeiInMonth(int AKomokuID, TDateTime ADate, int ASyukeiJyoken) const
{
    // Searches the whole month and not just its first day, because single-value entries of a month
    // run keep the date of their record.
    return FindEntry(AKomokuID, rtl::firstDayOfMonth(ADate), std::floor(rtl::lastDayOfMonth(ADate)), ASyukeiJyoken);
}

// Both ends count, so hour 14 is asked for as 1400 to 1459. The condition is not looked at: an
// item with entries of several conditions in the range gives the first in the list. From 0
// upwards, entries without time never match.
TZBCareKirokuSyukei* TZBCareKirokuSyukeiView::GetSyukeiByTime(int AFrHHMM, int AToHHMM, int AKomokuID) const
{
    for (int index = 0; index < FCareKirokuSyukeiList->Count(); ++index) {
        TZBCareKirokuSyukei* entry = Syukei(index);
        const int time = timeOf(*entry);
        if (ZXNumberOf(entry->CKKomokuID()) == AKomokuID && time >= AFrHHMM && time <= AToHHMM)
            return entry;
    }
    return nullptr;
}

TZBCareKirokuSyukei* TZBCareKirokuSyukeiView::GetSyukeiByRiyosyaTime(const QString& ARiyosyaID, int AFrHHMM,
                                                                     int AToHHMM, int AKomokuID) const
{
    for (int index = 0; index < FCareKirokuSyukeiList->Count(); ++index) {
        TZBCareKirokuSyukei* entry = Syukei(index);
        const int time = timeOf(*entry);
        // Compares the resident carried over from the record the entry was copied from. A total or
        // count that covers several residents is therefore found under that one resident only.
        if (ZXNumberOf(entry->CKKomokuID()) == AKomokuID && time >= AFrHHMM && time <= AToHHMM &&
            entry->Riyosya()->RiyosyaID() == ARiyosyaID)
            return entry;
    }
    return nullptr;
}

} // namespace carerecords
