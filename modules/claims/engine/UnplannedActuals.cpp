/*
 * Loads a recipient's unplanned visits for a period as schedule lines and attaches the calculation
 * items to them. The rows come either from the month's rows read ahead or from two database
 * statements, and both paths share the same row templates, so they build lines alike. Visits are
 * read first; they are then indexed by a key of date, resource, kind, start time and branch
 * number, and the item rows look up their visits in that index. The lines belong to the caller's
 * list, while the index holds plain pointers to them.
 */
#include "modules/claims/engine/UnplannedActuals.h"

#include "calc/PlanMonthRows.h"
#include "calc/ScheduleStatements.h"

#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/GuardedRead.h"
#include "platform/db/Query.h"
#include "platform/ui/MessagePump.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {

const QString kVisitTable = QStringLiteral("計画外実績");
const QString kItemTable = QStringLiteral("計画外実績算定項目");

// A stored time (hhmm) as two-digit hour and minute texts; nothing for a null column.
void splitTime(const db::Field& field, QString& hour, QString& minute)
{
    if (field.isNull()) {
        hour.clear();
        minute.clear();
        return;
    }
    // The last two digits are the minutes: 930 gives "09" and "30", and 5 gives "00" and "05".
    const qint64 value = field.asInteger();
    hour = QString::number(value / 100).rightJustified(2, u'0');
    minute = QString::number(value % 100).rightJustified(2, u'0');
}

int integerOr(const db::Field& field, int fallback)
{
    return field.isNull() ? fallback : static_cast<int>(field.asInteger());
}

// What ties an item row to its visit: date, resource, kind, start time and branch number.
using VisitKey = std::tuple<rtl::TDateTime, int, int, int, int>;

VisitKey keyOf(const TTimeData& line)
{
    // Joins the two texts back into the stored number: "09" and "30" give 930. A null start time
    // left both texts empty, which converts to 0, the same fallback addItem uses, so such visits
    // still find their items.
    const int start = (line.StartHour + line.StartMin).toInt();
    return {line.Date, line.SigenCD, line.SyuruiCD, start, line.StartTimeEdaNo};
}

void bindPeriod(db::Query& query, const QString& riyosyaKey, rtl::TDateTime from, rtl::TDateTime to)
{
    query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
    // The time of day is cut off, so the bounds are whole days whatever the caller passes.
    query.parameter(QStringLiteral("FromDate")).setDateTime(std::floor(from));
    query.parameter(QStringLiteral("ToDate")).setDateTime(std::floor(to));
}

} // namespace

namespace {

// A template because the row is either an open query or a read-ahead cursor; all it needs is
// field().
template <class Row>
std::unique_ptr<TTimeData> visitLine(const Row& row)
{
    auto line = std::make_unique<TTimeData>();
    line->SigenCD = integerOr(row.field(QStringLiteral("社会資源ＣＤ")), 0);
    line->SyuruiCD = integerOr(row.field(QStringLiteral("社会資源種類ＣＤ")), 0);
    line->JisiSyuruiCD = line->SyuruiCD;
    line->Date = row.field(QStringLiteral("実施日付")).asDateTime();
    line->JisiDate = line->Date;
    splitTime(row.field(QStringLiteral("実施開始時間")), line->StartHour, line->StartMin);
    splitTime(row.field(QStringLiteral("実施終了時間")), line->EndHour, line->EndMin);
    line->Siikiti = integerOr(row.field(QStringLiteral("実施しきい値")), 0);
    // The fallback here is -1, not 0, so a visit without an institution stays distinct from one
    // whose code is 0.
    line->KikanCD = integerOr(row.field(QStringLiteral("サービス機関ＣＤ")), -1);
    line->TorikomiJyotai = integerOr(row.field(QStringLiteral("取込状態")), 0);
    line->TorikomiRenban = integerOr(row.field(QStringLiteral("取込連番")), 0);
    line->KeisanJyunban = integerOr(row.field(QStringLiteral("計算順番")), 0);
    line->StartTimeEdaNo = integerOr(row.field(QStringLiteral("実施開始時間枝番")), 0);
    line->KyufuKbn.clear();
    return line;
}

// Adds an item row's code to the lines of its visit, and its amount.
template <class Row>
void addItem(const Row& row, const std::multimap<VisitKey, TTimeData*>& visits)
{
    // The parts must keep the order and the null fallbacks of keyOf, or items would no longer meet
    // their visits.
    const VisitKey key{row.field(QStringLiteral("実施日付")).asDateTime(), integerOr(row.field(QStringLiteral("社会資源ＣＤ")), 0),
                       integerOr(row.field(QStringLiteral("社会資源種類ＣＤ")), 0),
                       integerOr(row.field(QStringLiteral("実施開始時間")), 0),
                       integerOr(row.field(QStringLiteral("実施開始時間枝番")), 0)};
    const QString code = QString::number(row.field(QStringLiteral("実施算定項目ＣＤ")).asInteger());
    // An item's amount replaces the line's amount and is not added to it, so with several items
    // the last non-null one stays.
    const db::Field amount = row.field(QStringLiteral("金額"));
    // Visits that differ only in institution share a key, and each of them gets the item. An item
    // without a visit finds an empty range and is dropped.
    const auto [first, last] = visits.equal_range(key);
    for (auto it = first; it != last; ++it) {
        it->second->SanteiKomokuList.add(code);
        it->second->JisiKomokuList.add(code);
        // The default rounding mode rounds halves to even.
        if (!amount.isNull())
            it->second->Kingaku = static_cast<qint64>(std::nearbyint(amount.asFloat()));
    }
}

std::multimap<VisitKey, TTimeData*> visitsByKey(const std::vector<TTimeData*>& read)
{
    std::multimap<VisitKey, TTimeData*> visits;
    // Only the lines read in this call are indexed, so lines the caller's list already held get no
    // items.
    for (TTimeData* line : read)
        visits.emplace(keyOf(*line), line);
    return visits;
}

// The visits of the period from the month's rows a run read ahead, as the statements select them.
void loadReadAhead(const carecalc::PlanMonthRows& readAhead, const QString& riyosyaKey, rtl::TDateTime from,
                   rtl::TDateTime to, TOwnedList<TTimeData>& lines, ui::MessagePump& screen)
{
    using Table = carecalc::PlanMonthRows::Table;
    const rtl::TDateTime first = std::floor(from);
    const rtl::TDateTime last = std::floor(to);
    const auto inPeriod = [&](const carecalc::RowCursor& row) {
        const rtl::TDateTime date = row.field(QStringLiteral("実施日付")).asDateTime();
        return date >= first && date <= last;
    };
    std::vector<TTimeData*> read;
    for (carecalc::RowCursor row = readAhead.rowsOf(Table::UnplannedVisits, riyosyaKey); !row.eof(); row.next()) {
        if (!inPeriod(row))
            continue;
        read.push_back(lines.emplace_back(visitLine(row)).get());
        screen.pump();
    }
    // Without visits there is nothing to attach items to, so the item rows are not walked.
    if (read.empty())
        return;
    const std::multimap<VisitKey, TTimeData*> visits = visitsByKey(read);
    for (carecalc::RowCursor row = readAhead.rowsOf(Table::UnplannedItems, riyosyaKey); !row.eof(); row.next()) {
        if (inPeriod(row))
            addItem(row, visits);
    }
}

} // namespace

bool fLoadKeikakuGaiJisseki(db::Query& query, db::Query& query2, const QString& riyosyaKey, rtl::TDateTime from,
                            rtl::TDateTime to, TOwnedList<TTimeData>& lines, const carecalc::PlanMonthRows* readAhead,
                            ui::MessagePump* pump)
{
    ui::MessagePump ownPump;
    ui::MessagePump& screen = pump != nullptr ? *pump : ownPump;
    // The rows read ahead are used only when they cover this recipient and the whole period;
    // otherwise the statements below run.
    if (readAhead != nullptr && readAhead->serves(riyosyaKey, from, to)) {
        loadReadAhead(*readAhead, riyosyaKey, from, to, lines, screen);
        return true;
    }
    // The recipient condition put into both statements; its :ID is the parameter bindPeriod fills.
    const QString one = QStringLiteral(" = :ID");
    std::vector<TTimeData*> read;
    const bool visitsRead = claims::guardedRead(claims::claimCalcCaption(), kVisitTable, query, [&] {
        // The query is the caller's and may still be open from earlier use, so it is closed before
        // it gets a new statement.
        query.close();
        query.setSql(carecalc::schedulesql::unplannedVisits(one));
        bindPeriod(query, riyosyaKey, from, to);
        query.open();
        for (; !query.eof(); query.next()) {
            read.push_back(lines.emplace_back(visitLine(query)).get());
            screen.pump();
        }
        query.close();
    });
    if (!visitsRead)
        return false;
    if (read.empty())
        return true;

    // The items of the whole period at once, matched to their visits here.
    const std::multimap<VisitKey, TTimeData*> visits = visitsByKey(read);
    // If this read fails the result is false although the visits are already in the list, with the
    // items added up to then.
    return claims::guardedRead(claims::claimCalcCaption(), kItemTable, query2, [&] {
        query2.close();
        query2.setSql(carecalc::schedulesql::unplannedItems(one));
        bindPeriod(query2, riyosyaKey, from, to);
        query2.open();
        for (; !query2.eof(); query2.next())
            addItem(query2, visits);
        query2.close();
    });
}
