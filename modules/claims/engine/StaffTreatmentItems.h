#pragma once

// The staff-treatment improvement additions of a short stay in a medical facility (resources
// 410 and 1410): the office's registered improvement level (体制設備区分ＣＤ 950, and from
// October 2019 the specific improvement of class 955) chooses the partial items of the resource
// that stand for the additions, and each becomes a detail line of the month's printed summary.

#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

class TMasterInfo;

namespace db {
class Query;
}

// The levels in force in the month at the office's institutions of the resource: class 950
// with a level of 2 or more gives the first level; from October 2019 class 955 with a level of
// 20 or more gives the second. Of several rows of one class the oldest start wins. -1 for a
// level not found. False after a database error (shown as M3006).
struct TSyoguKaizenLevels {
    int First = -1;
    int Second = -1;
};
bool fLoadSyoguKaizenLevels(db::Query& query, int jigyosyoCD, int sigenCD, int yyyymm, TSyoguKaizenLevels& levels);

// Appends to the summary's detail lines one line per partial item of the resource valid in
// the month whose first equipment class and level are 950 and the first level (from October
// 2019 also 955 and the second level): the resource's service kind followed by the item's
// code, at the institution, named by the item. Nothing when neither level is found. False
// after a database error (shown as M3006).
bool fAddSyoguKaizenItems(db::Query& query, const TMasterInfo& master, int jigyosyoCD, int sigenCD, int kikanCD,
                          int yyyymm, TOwnedList<THSyukeiMeisai>& details);
