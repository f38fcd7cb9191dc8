#pragma once

// The weekly schedule of a movement: service entries with a repeat pattern, a time
// range, the social resource and its kind, the insurance benefit class, the selected
// calculation items and an amount. Rows of BASIC.RI異動週間 (one per entry) and
// BASIC.RI異動週間算定 (one per selected item), keyed by the movement's event key and
// the entry's resource, kind, pattern, weekday, week, interval, start time and branch.
// The pattern is stored as numbers: パターンID 1 weekly on a weekday, 2 the n-th weekday
// of a month, 3 a day of the month, 4 every n days, 5 every n weeks (other kinds are
// stored without it); 曜日ID 1 (Monday) to 7.

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"
#include "framework/system/movements/MovementRows.h"

#include <tuple>

class TZBIdoSyukan : public TZXTimeData {
    ZX_CLASS(TZBIdoSyukan)
public:
    explicit TZBIdoSyukan(TObject* AOwner = nullptr);

    TZXKikanID* ServiceKikanID() const { return FServiceKikanID; }
    TZXText* HokenKyufuKbn() const { return FHokenKyufuKbn; }
    TZXNumber* SyakaiSigenID() const { return FSyakaiSigenID; }
    // The resource kind, a number as text (10 is stored for a text that is no number).
    TZXText* KaigoNaiyoKbn() const { return FKaigoNaiyoKbn; }
    TZXNumber* StartTimeEdaNO() const { return FStartTimeEdaNO; }
    TStringList* SanteiKomokuSelList() const { return FSanteiKomokuSelList; }
    TZXNumber* Kingaku() const { return FKingaku; }

    // What identifies the entry's row besides the event key: resource, kind, pattern ID
    // (-1 for none), weekday ID, week, interval, start time (hhmm) and branch.
    using RowKey = std::tuple<int, int, int, int, int, int, int, int>;
    RowKey StoredKey() const;

private:
    TZXKikanID* FServiceKikanID;
    TZXText* FHokenKyufuKbn;
    TZXNumber* FSyakaiSigenID;
    TZXText* FKaigoNaiyoKbn;
    TZXNumber* FStartTimeEdaNO;
    TStringList* FSanteiKomokuSelList;
    TZXNumber* FKingaku;
};

namespace movements {

// Reads the entries of the movement at the organisation into the list (its items take
// the list's open key), ordered by pattern, weekday, week, interval and times, with
// their selected items. False when a statement failed.
bool loadWeeklyEntries(const KeyColumns& AEventKey, TZXKikanID* AOrganisation, TZXList& AList);
// Writes every entry of the list under the organisation, with its selected items.
bool saveWeeklyEntries(const KeyColumns& AEventKey, TZXKikanID* AOrganisation, const TZXList& AList);
// The first entry of the list whose stored key is the given one; none when none.
TZBIdoSyukan* findWeeklyEntry(const TZXList& AList, const TZBIdoSyukan::RowKey& AKey);

} // namespace movements
