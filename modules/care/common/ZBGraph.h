#pragma once

// The time index of the time-series reports: one key per slot of the display period
// (a day, an hour or a month), followed by a three-digit sequence, with further
// sequences where one item has several records in the same slot.

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class TZBCKGraph : public TZXBasic {
    ZX_CLASS(TZBCKGraph)
public:
    enum TGraphUnit : std::uint8_t { guDay = 0, guHour = 1, guMonth = 2 };

    explicit TZBCKGraph(TObject* AOwner = nullptr);

    TZXDateRange* CDispDateRange() const { return FCDispDateRange; }
    TZXDateTimeRange* CDispDateTimeRange() const { return FCDispDateTimeRange; }
    // Sorted ascending, each key once.
    const QStringList& TimeIndexList() const { return FTimeIndexList; }
    // The items and records shown; not owned.
    std::vector<const TZBCKKomoku*>& CKKomokuList() { return FCKKomokuList; }
    std::vector<const TZBCareKiroku*>& CKValueList() { return FCKValueList; }
    std::uint8_t GraphUnit = guDay;

    // Adds the period's slots and the further sequences of the records to the index
    // (what it holds already stays).
    void MakeTimeIndex();

private:
    void AddKey(const QString& AKey);

    TZXDateRange* FCDispDateRange;
    TZXDateTimeRange* FCDispDateTimeRange;
    QStringList FTimeIndexList;
    std::vector<const TZBCKKomoku*> FCKKomokuList;
    std::vector<const TZBCareKiroku*> FCKValueList;
};
