#pragma once

// What the care-record matrix lists read beside the summary view: the loaded care
// records in date and time order, and the unit names of the record items.

#include <QString>

#include <memory>
#include <vector>

class TZBCareKiroku;
class TZBCareKirokuView;
class TZBCKKomoku;
class TZBKakusyuMeisyoM;

namespace carereport {

// The view's records that hold a value, by date, then time (a record without time first);
// records of one moment keep the view's order.
std::vector<const TZBCareKiroku*> recordsInTimeOrder(const TZBCareKirokuView& AView);

// The unit names of the various-names master, read once.
class ItemUnits {
public:
    ItemUnits();
    ~ItemUnits();
    ItemUnits(const ItemUnits&) = delete;
    ItemUnits& operator=(const ItemUnits&) = delete;

    bool Load();
    // The unit of the item's general item; none when the item records two values
    // joined into one text, or has no general item or unit.
    QString Of(const TZBCKKomoku& AItem) const;

private:
    const std::unique_ptr<TZBKakusyuMeisyoM> FNames;
};

} // namespace carereport
