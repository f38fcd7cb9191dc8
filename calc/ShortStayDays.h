#pragma once

// Two small services around the monthly summary: the short-stay days a recipient already
// used in earlier months of the counting period, and the welfare-equipment rental lines of
// a month as they are printed.

#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

#include "calc/ShortStayDayMonths.h"

#include <functional>

class TMasterInfo;

namespace db {
class Query;
}


// What the equipment print receives: the printed lines and, from the time list, the unit and
// amount totals as texts.
struct TFukushiYoguPrint {
    TOwnedList<TFukushiYoguItem> Items;
    QString TanisuTotal;
    QString KingakuTotal;
};

// The insured short-stay days of the schedule table of the kind (0 simulation, 5 care plan,
// 4 nursing, any other the home-care plan) from the start of the counting period to the end
// of the month before the recipient's month: 0 without certifications, when the period starts
// in the month or later, and from 2002-01 on when the month has more than one certification;
// before 2002-01 at most the allowed days. -1 after a database error, which is shown.
int fCalcRuikeiHi(db::Query& query, const TRiyosyaInfo& recipient, int kind, int spare = 0);
// The same, the days taken from the run's reads when months is given (nullptr: read here).
int fCalcRuikeiHi(db::Query& query, const TRiyosyaInfo& recipient, int kind, carecalc::ShortStayDayMonths* months);

// Appends the equipment lines of the summary's home services inside the limit: one item per
// line alone in its office and resource, else one item per detail entry and a total item.
// Returns 1.
int fGetPrintFukushiYogu(const TMasterInfo& master, const TSyukeiInfo& summary,
                         TFukushiYoguPrint& holder);

// Empties the holder and lists the month's calculated equipment lines of the time list with
// their units and amounts, and the totals. A line whose unit calculation fails is left out.
// Returns 1.
int fGetPrintFukushiYogu1(const TMasterInfo& master, const TRiyosyaInfo& recipient,
                          TOwnedList<TTimeData>& timeList, TFukushiYoguPrint& holder);

// The unit calculation of one equipment line (fCalcTensu by default).
using TYoguTensuFunc = std::function<bool(const TRiyosyaInfo& recipient, const TMasterInfo& master,
                                          TTimeData& line, TOwnedList<TTokuchiService>& work)>;
// The same with another unit calculation.
int fGetPrintFukushiYogu1(const TMasterInfo& master, const TRiyosyaInfo& recipient,
                          TOwnedList<TTimeData>& timeList, TFukushiYoguPrint& holder,
                          const TYoguTensuFunc& calcTensu);
