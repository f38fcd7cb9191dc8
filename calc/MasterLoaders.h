#pragma once

// The loaders of the care-insurance masters: each reads one master with one statement (the
// agencies with a handful) on the caller's query, inside the caller's transaction, and hands
// back its rows in the statement's order. A loader that fails shows the database error
// ("M3006", the caption "介護給付費点数計算" unless stated, the master's name) and gives
// false; the master object is then left as it was, since the cache swaps a list in only once
// it loaded whole.

#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace db {
class Query;
}

namespace carecalc {

// The unit prices (BASIC.社会資源別単価マスタ) of the months read so far, for a caller that
// narrows the master to the same months again and again within one transaction (a run making
// many claims): each month's rows are read once.
class SigenTankaMonths {
public:
    // The rows valid in the month (yyyymm); nullptr when the month was not read yet.
    const std::vector<TSigenTanka>* Find(int yyyymm) const;
    const std::vector<TSigenTanka>& Keep(int yyyymm, std::vector<TSigenTanka> rows);

private:
    std::map<int, std::vector<TSigenTanka>> m_months;
};

} // namespace carecalc

// ---- Exports ----------------------------------------------------------------------------

// Loads the unit prices of the date's month into the master, narrows the master to that
// month, then adjusts the month views: each agency's area class (体制設備区分ＣＤ 10) keeps only
// the rows in force on the date, the short-stay resources get their service category (1 from
// January 2002, else 2), and the service categories no month resource uses are dropped.
bool fGetSigenTukiSanteiList(db::Query& query, TMasterInfo& master, rtl::TDateTime date);
// The same with the unit prices from months when the month was read before, kept there
// otherwise (months may be nullptr: read every time).
bool fGetSigenTukiSanteiList(db::Query& query, TMasterInfo& master, rtl::TDateTime date,
                             carecalc::SigenTankaMonths* months);

// Appends the recipient's family members, each with the times they can give care, to the
// list. The care times of all members come with one statement; when it fails, the members
// already appended stay in the list without their times.
bool fGetKazokuList(db::Query& query, db::Query& secondQuery, const TRiyosyaInfo& recipient,
                    TOwnedList<TKazoku>& list);

// Empties the list, then loads the insurer-specific units valid in the period.
bool fGetHokensyaKServiceList(db::Query& query, int unused, TOwnedList<TKaigoService>& list,
                              rtl::TDateTime from, rtl::TDateTime to);

namespace carecalc {

// The period of the rows to load; the rows overlapping it are read.
struct LoadWindow {
    rtl::TDateTime from = 0;
    rtl::TDateTime to = 0;
};

// The pump run before each statement so that the host window stays responsive.
using LoadPump = std::function<void()>;

// Each loader fills a fresh list (the caller's list is replaced only by the caller).
bool loadKyotakuList(db::Query& query, const LoadWindow& window, TOwnedList<TKyotaku>& list);
bool loadSigenList(db::Query& query, const LoadWindow& window, TOwnedList<TSigen>& list);
bool loadSigenSyuList(db::Query& query, const LoadWindow& window, TOwnedList<TSigenSyu>& list);
bool loadJigyosyoList(db::Query& query, TOwnedList<TJigyosyo>& list);
// The agencies with their provision times, holidays and facility systems (overlapping the
// window); the work tables are read with the second query.
bool loadKikanList(db::Query& query, db::Query& secondQuery, const LoadWindow& window,
                   TOwnedList<TKikan>& list);
// The calculation items with their qualification restrictions, and, when the environment
// asks for it (市町村加算表示区分 "2"), the office items.
bool loadKasanList(db::Query& query, const LoadWindow& window, TOwnedList<TKasan>& list);
bool loadHyojunList(db::Query& query, TOwnedList<THyojun>& list);
// The partial items of the resource range selected by sigenHani ("" all, "0" 0-499, "1"
// 500-9999).
bool loadServiceKomokuList(db::Query& query, const LoadWindow& window, const QString& sigenHani,
                           TOwnedList<TSabisuKomoku>& list);
// The care services, in the order of KaigoServiceKey.
bool loadKaigoServiceList(db::Query& query, const LoadWindow& window,
                          TOwnedList<TKaigoService>& list);
bool loadKagenList(db::Query& query, const LoadWindow& window, TOwnedList<TKagen>& list);
bool loadYosikiList(db::Query& query, TOwnedList<TYosikiM>& list);
bool loadYosikiSigenList(db::Query& query, TOwnedList<TYosikiSigenM>& list);
// The fixed benefit kinds "1", "3", "4", "5", "7", "8".
void loadKbnList(rtl::StringList& list);

} // namespace carecalc
