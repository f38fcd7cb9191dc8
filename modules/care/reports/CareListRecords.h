#pragma once

// What the care-record matrix lists read beside the summary view: the loaded care
// records in date and time order, and the unit names of the record items.

#include <QString>

#include <map>
#include <memory>
#include <vector>

class TZBCareKiroku;
class TZBCareKirokuView;
class TZBCKKomoku;
class TZBKakusyuMeisyoM;
class TZXReadTogether;
class TZXOpenKey;

namespace carerecords {
class TZBCareKirokuSyukeiView;
}

namespace carereport {

// The view's records that hold a value, by date, then time (a record without time first);
// records of one moment keep the view's order.
std::vector<const TZBCareKiroku*> recordsInTimeOrder(const TZBCareKirokuView& AView);

// Reads the summary view's item master for the key once, for all the aggregations the
// list runs with it.
bool loadItemMaster(carerecords::TZBCareKirokuSyukeiView& ASyukei, const TZXOpenKey& AKey);

// The records of a loaded view split by resident: a view per resident that refers to
// the loaded records (the loaded view keeps them and must outlive this), with the loaded
// view's group and unit, so that each resident is aggregated over its own records only.
class ResidentViews {
public:
    explicit ResidentViews(const TZBCareKirokuView& ALoaded);
    ~ResidentViews();
    ResidentViews(const ResidentViews&) = delete;
    ResidentViews& operator=(const ResidentViews&) = delete;

    // The resident's view; none when the resident has no records.
    TZBCareKirokuView* Of(const QString& ARiyosyaID) const;

private:
    std::map<QString, std::unique_ptr<TZBCareKirokuView>> FViews;
};

// The unit names of the various-names master, read once.
class ItemUnits {
public:
    ItemUnits();
    ~ItemUnits();
    ItemUnits(const ItemUnits&) = delete;
    ItemUnits& operator=(const ItemUnits&) = delete;

    bool Load();
    // The same load among other reads made in one statement (read when they run).
    bool AddLoadTo(TZXReadTogether& AReads);
    // The unit of the item's general item; none when the item records two values
    // joined into one text, or has no general item or unit.
    QString Of(const TZBCKKomoku& AItem) const;
    // The unit of the item's general item, also for two values joined into one text.
    QString NameOf(const TZBCKKomoku& AItem) const;

private:
    const std::unique_ptr<TZBKakusyuMeisyoM> FNames;
};

} // namespace carereport
