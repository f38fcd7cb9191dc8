/*
 * Builds the performed day lines of a facility stay from the usage history and reads the stay's
 * dates for the statement. fMakeSisetuNissu works on the caller's line list in a fixed order:
 * external services first move to their performed day, then missing facility days are added, days
 * away replace facility days, care-plan items are joined, and the list is sorted by date. The
 * helpers share one query object, so each read is closed before the next statement is set.
 * fGetRiyoKikan stands apart, changes no lines, and turns its own database errors into a message
 * and a false result.
 */
#include "modules/claims/engine/FacilityDays.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace {

// These resources take their kind from the recipient's class, and a day away at them can carry the
// item 440; other resources have one fixed kind for presence and one for absence.
bool isFacility500(int sigenCD)
{
    return sigenCD == 500 || sigenCD == 510 || sigenCD == 520 || sigenCD == 530 || sigenCD == 2500;
}

// The kind of a facility day, or of a day away (away = true), by the recipient's class text.
int kindOf(int sigenCD, const QString& classText, bool away)
{
    // Outside the 500 group the class text is not looked at, so an empty or odd text does no harm
    // there.
    if (!isFacility500(sigenCD))
        return away ? 100 : 10;
    // Classes 1 to 4 step the base by 10: class 3 gives 20 + 2 * 10 = 40 for a day present and 120
    // + 20 = 140 for a day away. replaceDaysAway recognises its own lines by the resulting range
    // 120 to 150, so the bases and that test must change together.
    const int base = away ? 120 : 20;
    // toInt gives 0 for text that is not a number, which falls out of the range 1 to 4 and yields
    // kind 0.
    const int index = classText.toInt();
    return index >= 1 && index <= 4 ? base + (index - 1) * 10 : 0;
}

// Joins the codes for an SQL "in (...)" clause, where one bound parameter cannot stand for a list.
// Since the input is int, the text can hold only digits, signs and commas. An empty list gives an
// empty text and so an empty clause, so the resource list must hold at least one code.
QString inList(const QList<int>& codes)
{
    QStringList texts;
    for (int code : codes)
        texts << QString::number(code);
    return texts.join(u',');
}

// Planned and performed fields get the same values, because a facility day is derived from the
// stay and has no separate schedule to differ from. The caller owns the line until it moves it
// into the list.
std::unique_ptr<TTimeData> wholeDay(rtl::TDateTime day, int kikanCD, int sigenCD, int kind)
{
    auto line = std::make_unique<TTimeData>();
    line->Date = day;
    line->JisiDate = day;
    line->StartHour = line->JisiStartHour = QStringLiteral("00");
    line->StartMin = line->JisiStartMin = QStringLiteral("00");
    // The day ends at 24:00 rather than 00:00, so that the end stays later than the start on the
    // same date.
    line->EndHour = line->JisiEndHour = QStringLiteral("24");
    line->EndMin = line->JisiEndMin = QStringLiteral("00");
    line->KikanCD = kikanCD;
    line->SigenCD = sigenCD;
    line->SyuruiCD = kind;
    line->JisiSyuruiCD = kind;
    // 2 is the performed state, the same value fMakeSisetuNissu demands of external services
    // before it keeps them.
    line->JisiJyokyo = 2;
    line->KyufuKbn = QStringLiteral("0");
    return line;
}

// A stay away from the facility: its first and last day counted in the month.
struct Away {
    // Both ends are inclusive. A stay with no countable day has from later than to, which the day
    // loop treats as empty.
    rtl::TDateTime from = 0;
    rtl::TDateTime to = 0;
};

// The flags tell whether the first and the last day themselves count as away: "1" includes the
// day, any other text leaves it out. Away from the 10th to the 14th with both flags "0" gives the
// 11th to the 13th, and with both "1" the 10th to the 14th. From the 10th to the 11th with "0"
// gives from = 11 and to = 10, hence no day.
Away awayDays(rtl::TDateTime start, const QString& startKbn, bool open, rtl::TDateTime end, const QString& endKbn,
              rtl::TDateTime first, rtl::TDateTime last)
{
    Away away;
    // The shift by a day comes before the clamp to the month; clamping first would wrongly drop
    // the 1st for a stay begun in an earlier month.
    away.from = std::max(startKbn == QStringLiteral("1") ? start : start + 1, first);
    // An open stay runs to the month's end, and its end argument is ignored, which lets the
    // callers pass 0 for a null date.
    away.to = std::min(open ? last : (endKbn == QStringLiteral("1") ? end : end - 1), last);
    return away;
}

// Serves the statements that have exactly these four parameters; the hospital read has no office
// parameter and binds its own.
void bindStay(db::Query& q, const QString& riyosyaKey, int jigyosyoCD, rtl::TDateTime first, rtl::TDateTime last)
{
    q.parameter(QStringLiteral("ID")).setText(riyosyaKey);
    q.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    q.parameter(QStringLiteral("Hajime")).setDateTime(first);
    q.parameter(QStringLiteral("Owari")).setDateTime(last);
}

void replaceDaysAway(db::Query& query, int jigyosyoCD, const QString& resourceList, const QString& riyosyaKey,
                     rtl::TDateTime first, rtl::TDateTime last, const QString& classText, TOwnedList<TTimeData>& lines,
                     int& overnightDays);
void addCarePlanItems(db::Query& query, int jigyosyoCD, const QString& riyosyaKey, rtl::TDateTime date,
                      TOwnedList<TTimeData>& lines);

} // namespace

void fMakeSisetuNissu(db::Query& query, int jigyosyoCD, const QList<int>& resources,
                      const QString& riyosyaKey, rtl::TDateTime date, const QString& classText,
                      TOwnedList<TTimeData>& lines, rtl::TDateTime& exitDate, int& exitReason,
                      const QString& detailSource, int& overnightDays)
{
    const rtl::TDateTime first = rtl::firstDayOfMonth(date);
    const rtl::TDateTime last = rtl::lastDayOfMonth(date);
    // The outputs are reset before any read, so a month without a stay returns 0 days, and -1 for
    // both the exit date and the reason.
    overnightDays = 0;
    exitDate = -1;
    exitReason = -1;

    // External services are claimed only as performed, on their performed day.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const auto& l) { return TMasterInfo::IsSigenCD4000Group(l->SigenCD) && l->JisiJyokyo != 2; }),
                lines.end());
    // From here on Date is what matching and sorting use, so it must hold the performed day, or a
    // service moved from the 5th to the 8th would be treated as one of the 5th.
    for (const auto& l : lines) {
        if (TMasterInfo::IsSigenCD4000Group(l->SigenCD))
            l->Date = l->JisiDate;
    }

    // The codes come from the form's fixed list, never from outside.
    const QString resourceList = inList(resources);
    query.close();
    query.setSql(QStringLiteral("select B.サービス機関ＣＤ, B.社会資源ＣＤ, A.開始年月日, A.終了年月日, A.中止理由ＣＤ"
                                " from BASIC.利用履歴 A, BASIC.サービス機関 B where A.サービス機関ＣＤ = B.サービス機関ＣＤ"
                                " and A.ＩＤ番号 = :ID and B.事業所ＣＤ = :JigyosyoCD and B.社会資源ＣＤ in (")
                 + resourceList
                 + QStringLiteral(") and (A.終了年月日 is null or A.終了年月日 >= :Hajime) and A.開始年月日 <= :Owari"
                                  " order by A.開始年月日"));
    bindStay(query, riyosyaKey, jigyosyoCD, first, last);
    query.open();
    for (; !query.eof(); query.next()) {
        const int kikanCD = static_cast<int>(query.field(0).asInteger());
        const int sigenCD = static_cast<int>(query.field(1).asInteger());
        const rtl::TDateTime start = query.field(2).asDateTime();
        const bool open = query.field(3).isNull();
        // An open stay is given the day after the month as its end. The day loop is capped at the
        // month's last day, so this value adds no line and serves only as the exit date reported.
        const rtl::TDateTime end = open ? last + 1 : query.field(3).asDateTime();
        // Both ends are inclusive and cut to the month: a stay from the 28th of the previous month
        // to the 3rd gives the 1st, 2nd and 3rd.
        for (rtl::TDateTime day = std::max(start, first); day <= std::min(end, last); day += 1) {
            // A day that already has a line of this institution is left as it is. This also keeps
            // two stays that meet on one day, one ending and the next starting on the 12th, from
            // giving two lines. The match is by exact equality, so both dates must be whole days.
            const bool present = std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
                return l->Date == day && l->KikanCD == kikanCD;
            });
            if (!present)
                lines.push_back(wholeDay(day, kikanCD, sigenCD, kindOf(sigenCD, classText, false)));
        }
        // Each row overwrites the last, and the rows are ordered by start date, so the stay that
        // began latest decides. A null reason becomes 0, which keeps it apart from the -1 of a
        // month without a stay.
        exitDate = end;
        exitReason = query.field(4).isNull() ? 0 : static_cast<int>(query.field(4).asInteger());
    }
    query.close();
    // Replacement has to follow the facility days, which it searches for, and precede the
    // care-plan items, which would otherwise be lost with the erased lines.
    if (detailSource == QStringLiteral("1"))
        replaceDaysAway(query, jigyosyoCD, resourceList, riyosyaKey, first, last, classText, lines, overnightDays);
    addCarePlanItems(query, jigyosyoCD, riyosyaKey, date, lines);
    // The steps above append at the end, so the list is in date order only after this. The stable
    // sort keeps lines of the same day in the order they were added.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a->Date < b->Date; });
}

namespace {

void replaceDaysAway(db::Query& query, int jigyosyoCD, const QString& resourceList, const QString& riyosyaKey,
                     rtl::TDateTime first, rtl::TDateTime last, const QString& classText, TOwnedList<TTimeData>& lines,
                     int& overnightDays)
{
    // Days in hospital and nights away replace the facility day.
    std::vector<Away> aways;
    // Hospital stays are read by recipient alone, without regard to office or institution. The
    // query arrives closed from the caller.
    query.setSql(QStringLiteral("select 入院日, 入院日算定区分, 退院日, 退院日算定区分 from BASIC.R利用者入退院履歴"
                                " where ＩＤ番号 = :ID and 入院日 <= :Owari and (退院日 is null or 退院日 >= :Hajime)"
                                " order by 入院日"));
    query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
    query.parameter(QStringLiteral("Hajime")).setDateTime(first);
    query.parameter(QStringLiteral("Owari")).setDateTime(last);
    query.open();
    for (; !query.eof(); query.next())
        aways.push_back(awayDays(query.field(0).asDateTime(), query.field(1).asText(), query.field(2).isNull(),
                                 query.field(2).isNull() ? 0 : query.field(2).asDateTime(), query.field(3).asText(),
                                 first, last));
    query.close();
    // Absences, unlike hospital stays, are restricted to the office's institutions of the given
    // resources, and to rows whose 外泊外出区分 is '1'.
    query.setSql(QStringLiteral("select A.外泊外出日, A.外泊外出日算定区分, A.帰所日, A.帰所日算定区分"
                                " from BASIC.R利用者外泊外出履歴 A, BASIC.サービス機関 B where A.サービス機関ＣＤ = B.サービス機関ＣＤ"
                                " and A.ＩＤ番号 = :ID and B.事業所ＣＤ = :JigyosyoCD and A.外泊外出区分 = '1'"
                                " and B.社会資源ＣＤ in (")
                 + resourceList
                 + QStringLiteral(") and A.外泊外出日 <= :Owari and (A.帰所日 is null or A.帰所日 >= :Hajime)"
                                  " order by A.外泊外出日"));
    bindStay(query, riyosyaKey, jigyosyoCD, first, last);
    query.open();
    for (; !query.eof(); query.next())
        aways.push_back(awayDays(query.field(0).asDateTime(), query.field(1).asText(), query.field(2).isNull(),
                                 query.field(2).isNull() ? 0 : query.field(2).asDateTime(), query.field(3).asText(),
                                 first, last));
    query.close();
    // Two separately ordered reads were appended, so they are merged by first day. The order
    // matters because the item 440 goes to the earliest replaced days of the month.
    std::stable_sort(aways.begin(), aways.end(), [](const Away& a, const Away& b) { return a.from < b.from; });

    for (const Away& away : aways) {
        for (rtl::TDateTime day = away.from; day <= away.to; day += 1) {
            // The search starts over for each day, since the erases and the append below
            // invalidate iterators. External services are passed over; they are removed later, not
            // replaced.
            const auto facilityDay = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
                return l->Date == day && !TMasterInfo::IsSigenCD4000Group(l->SigenCD);
            });
            // A day that is not a facility day, or is already one away, is not replaced.
            if (facilityDay == lines.end() || ((*facilityDay)->SyuruiCD >= 120 && (*facilityDay)->SyuruiCD <= 150))
                continue;
            // The codes are copied before the erase, which destroys the line the iterator points
            // to.
            const int kikanCD = (*facilityDay)->KikanCD;
            const int sigenCD = (*facilityDay)->SigenCD;
            lines.erase(facilityDay);
            auto replacement = wholeDay(day, kikanCD, sigenCD, kindOf(sigenCD, classText, true));
            // The counter holds the days replaced so far in the month, over all absences together.
            // With one absence of 4 days and another of 5, the second gives 440 to its first two
            // days, and the total returned is 9.
            if (isFacility500(sigenCD) && overnightDays < 6) {
                replacement->SanteiKomokuList.add(QStringLiteral("440"));
                replacement->JisiKomokuList.add(QStringLiteral("440"));
            }
            // External services cannot be claimed on a day the resident was away, so those of that
            // day go as well. They are left alone when the day had no facility line to replace.
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                                       [&](const auto& l) { return l->Date == day && TMasterInfo::IsSigenCD4000Group(l->SigenCD); }),
                        lines.end());
            lines.push_back(std::move(replacement));
            ++overnightDays;
        }
    }
}

// The care-plan support items of the month (HOMECARE.月間居宅介護支援費) at the office's
// institutions join both item lists of every line of their institution.
void addCarePlanItems(db::Query& query, int jigyosyoCD, const QString& riyosyaKey, rtl::TDateTime date,
                      TOwnedList<TTimeData>& lines)
{
    // Runs after the replacement so that lines of days away receive the items too.
    query.close();
    query.setSql(QStringLiteral("select A.サービス機関ＣＤ, A.算定項目ＣＤ from HOMECARE.月間居宅介護支援費 A, BASIC.サービス機関 B"
                                " where A.サービス機関ＣＤ = B.サービス機関ＣＤ and A.ＩＤ番号 = :ID and B.事業所ＣＤ = :JigyosyoCD"
                                " and A.年月 = :YM order by A.算定項目ＣＤ"));
    query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("YM")).setInteger(rtl::toMonthKey(date));
    query.open();
    for (; !query.eof(); query.next()) {
        const int kikanCD = static_cast<int>(query.field(0).asInteger());
        const QString code = QString::number(query.field(1).asInteger());
        // Two lines of the same institution are both extended. The contains checks keep an item
        // already on the line, such as a 440 set for a day away, from appearing twice.
        for (const auto& line : lines) {
            if (line->KikanCD != kikanCD)
                continue;
            if (!line->SanteiKomokuList.contains(code))
                line->SanteiKomokuList.add(code);
            if (!line->JisiKomokuList.contains(code))
                line->JisiKomokuList.add(code);
        }
    }
    query.close();
}

} // namespace

// Reads the stays touching the month of periodStart and folds them into one entry and one exit.
// When no stay is found, beforeEntry keeps the value the caller passed in, while the other outputs
// are reset at the start.
bool fGetRiyoKikan(db::Query& query, const QString& riyosyaKey, int jigyosyoCD, int sigenCD,
                   rtl::TDateTime periodStart, rtl::TDateTime periodEnd, QString& entryText, QString& exitText,
                   int& beforeEntry, int& exitReason, QString& daysText)
{
    const rtl::TDateTime first = rtl::firstDayOfMonth(periodStart);
    const rtl::TDateTime last = rtl::lastDayOfMonth(periodStart);
    // A marker far outside real dates, since 0 is itself a date value and could not tell a missing
    // date from a stored one.
    constexpr rtl::TDateTime unset = -999999999;
    rtl::TDateTime entry = unset;
    rtl::TDateTime exit = unset;
    exitReason = -1;
    entryText.clear();
    exitText.clear();
    daysText = QStringLiteral("0");
    try {
        query.close();
        query.setSql(QStringLiteral(
            "select A.開始年月日, A.終了年月日, A.中止理由ＣＤ, A.入所前状況ＣＤ from BASIC.利用履歴 A, BASIC.サービス機関 B"
            " where A.サービス機関ＣＤ = B.サービス機関ＣＤ and A.ＩＤ番号 = :ID and B.事業所ＣＤ = :JigyosyoCD"
            " and B.社会資源ＣＤ = :SigenCD and (A.終了年月日 >= :Hajime or A.終了年月日 is null) and A.開始年月日 <= :Owari"
            " order by A.開始年月日"));
        query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
        query.parameter(QStringLiteral("Hajime")).setDateTime(first);
        query.parameter(QStringLiteral("Owari")).setDateTime(last);
        query.open();
        for (; !query.eof(); query.next()) {
            const bool open = query.field(1).isNull();
            const rtl::TDateTime end = open ? 0 : query.field(1).asDateTime();
            // Rows come by start date, so the first one fixes the entry: the earliest stay
            // touching the month.
            if (entry == unset && (open || end >= first))
                entry = query.field(0).asDateTime();
            // Only an end inside the month is an exit; a stay ending later counts as going on.
            // With several such ends the row read last wins.
            if (!open && end >= first && end <= last) {
                exit = end;
                exitReason = query.field(2).isNull() ? -1 : static_cast<int>(query.field(2).asInteger());
            }
            // Taken from each row in turn, so it belongs to the stay that began last, whereas the
            // entry belongs to the first.
            beforeEntry = query.field(3).isNull() ? 0 : static_cast<int>(query.field(3).asInteger());
        }
        query.close();
    } catch (const db::EngineError& error) {
        // The query is closed before the message is shown, so it is free for reuse when the caller
        // gets false.
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), claims::claimCalcCaption(), error, QStringLiteral("利用履歴"));
        return false;
    }
    // No stay is a valid answer, not a failure: true with empty texts and "0" days.
    if (entry == unset)
        return true;
    entryText = fGetWarekiDateText(entry);
    exitText = exit == unset ? QString() : fGetWarekiDateText(exit);
    int y = 0, m = 0, d = 0;
    // Only the day of the month is kept from here on. That works because the entry is at most the
    // month's last day, and an entry before periodStart is replaced by it, so the first day lies
    // in the month.
    rtl::decodeDate(entry >= periodStart ? entry : periodStart, y, m, d);
    const int firstDay = d;
    const rtl::TDateTime lastDate = std::min(last, periodEnd);
    // An exit after the period is cut to the period's or the month's end. Entry on the 10th and
    // exit on the 15th gives 15 - 10 + 1 = 6 days, both ends counted.
    rtl::decodeDate(exit != unset && exit <= lastDate ? exit : lastDate, y, m, d);
    const int lastDay = d;
    // An exit before the period begins, such as the 10th for a period from the 15th, leaves the
    // "0" set at the start.
    if (lastDay >= firstDay)
        daysText = QString::number(lastDay - firstDay + 1);
    return true;
}
