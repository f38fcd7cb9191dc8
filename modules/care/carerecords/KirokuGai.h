#pragma once

// Care records of residents who do not use the operation project on their day (their
// usage was cancelled or moved after the care was recorded): listing them and deleting
// the chosen ones, each with its pictures and its deletion trail, all or nothing.

#include <QList>
#include <QString>

#include <functional>

class TZBCareKiroku;
class TZBCareKirokuM;
class TZBCareKirokuBunruiView;
class TZBCareKirokuView;
class TZBKakusyuMeisyoM;
class TZBRiyoRirekiView;
class TZXStateView;

namespace carerecords {

// Loads the usage view (its group, project, type and day set by the caller) and fills
// ARecords (its group, project and day likewise set) with the records of that day whose
// resident the usage view does not hold; the list is emptied when there is none. False
// at a database error.
bool loadKirokuGai(TZBRiyoRirekiView& AUsage, TZBCareKirokuView& ARecords);

// What the listing of such records shows, each master used only when given.
struct TKirokuGaiMasters {
    const TZBCareKirokuM* Items = nullptr;
    const TZBCareKirokuBunruiView* Bunrui = nullptr;
    const TZBKakusyuMeisyoM* Names = nullptr; // the unit names
    const TZXStateView* States = nullptr;
};

// The columns of the listing, the last one the check box of the records to delete.
enum TKirokuGaiCol : int { kgName, kgBunrui, kgKomoku, kgTime, kgValue, kgTokki, kgState, kgCheck, kgColCount };

// The text of a record's cell: the resident's name (a line break and the supplementary
// comment when there is one), the item's classification and name ("（未設定）" when
// not found), the time "hh:mm", the value with the item's unit, the special note and the
// state names joined by ",".
QString kirokuGaiCellText(int ACol, const TZBCareKiroku& ARecord, const TKirokuGaiMasters& AMasters);

// Whether the cell of the record and the one of the next record below form one block:
// the same resident (name column), and the same classification or the same item.
bool kirokuGaiSameBlock(int ACol, const TZBCareKiroku& ARecord, const TZBCareKiroku& ANext,
                        const TZBCareKirokuM* AItems);

// The progress text of a record being deleted; "（なし）" for an item the master lacks.
QString kirokuGaiProgressText(const TZBCareKiroku& ARecord, const TZBCareKirokuM* AMaster);

// Deletes one record, then its pictures, then writes its trail; false at the first
// database error.
bool deleteKirokuGaiRecord(TZBCareKiroku& ARecord);

// Walks the chosen records: calls AStep for each index in turn until a step fails;
// answers false when the walk was cancelled before its end.
using TKirokuGaiWalk = std::function<bool(int ACount, const std::function<bool(int AIndex)>& AStep)>;

// Deletes the chosen records in one transaction walked by AWalk: committed only when
// every record went; a database error or a cancelled walk rolls back every deletion of
// the run. The answer says whether the deletions were committed.
bool deleteKirokuGai(const QList<TZBCareKiroku*>& AChosen, const TKirokuGaiWalk& AWalk);

} // namespace carerecords
