/*
 * Picks, for one claim month and service month, the insured recipients an office may claim for on
 * a given form. Certified people are loaded first, one entry per insurance period, and the Select
 * methods then thin that candidate list. Each of them gathers date spans per recipient from
 * schedules, histories or consignments and keeps the entries whose validity meets a span.
 * Performed days are read for all offices at once and kept in m_performed, so later offices and
 * forms are answered from memory. The helpers share the caller's query and close it before giving
 * it a new statement, so no result set may be left in use across a call.
 */
#include "RecipientSelection.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/ServicePeriods.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace {

// Splits a month written as yyyymm: 202404 gives year 2024 and month 4, hence 1 April 2024.
rtl::TDateTime firstDayOf(int yyyymm)
{
    return rtl::encodeDate(yyyymm / 100, yyyymm % 100, 1);
}

// Takes the first day of the following month and steps back one day, which spares a table of month
// lengths and gets leap years right.
rtl::TDateTime lastDayOf(int yyyymm)
{
    const int year = yyyymm / 100;
    const int month = yyyymm % 100;
    // December has to roll the year over: 202412 becomes 1 January 2025, less one day, which is 31
    // December 2024. The result is the start of that day, with no time part.
    return rtl::encodeDate(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1) - 1;
}

} // namespace

// The month's two bounds are worked out once here and bound as Hajime and Owari in the statements
// below, so every period test uses the same inclusive month.
TRecipientSelection::TRecipientSelection(const TMasterInfo& master, int claimMonth, int serviceMonth, bool integrated)
    : m_master(master), m_integrated(integrated), m_claimMonth(claimMonth), m_serviceMonth(serviceMonth), m_first(firstDayOf(serviceMonth)),
      m_last(lastDayOf(serviceMonth))
{
}

// CareLevelForm asks this before its own cases, so a resource added here is mapped to form 1 there
// as well.
bool TRecipientSelection::IsNyusyoSigen(int sigenCD)
{
    static const int residential[] = {400, 410, 500, 510, 520, 530, 1410, 2410, 2500, 3400};
    return std::find(std::begin(residential), std::end(residential), sigenCD) != std::end(residential);
}

// Consulted by SelectJissekiRiyosya when the integrated system is in use: on these forms the
// care-plan schedule is read in addition to the home-care one.
bool TRecipientSelection::IsCarePlanForm(int form)
{
    static const int planned[] = {2, 3, 4, 32, 42, 43, 44, 52, 65, 66, 67};
    return std::find(std::begin(planned), std::end(planned), form) != std::end(planned);
}

// Appends to the list without clearing it, so entries already there stay in front untouched. A
// person adds as many entries as fGetHokensyoList finds for the month, possibly none.
void TRecipientSelection::LoadNinteiRiyosya(db::Query& query, std::vector<TListRiyoSya>& list,
                                            TClaimRunContext* run) const
{
    struct Person {
        QString id;
        QString name;
    };
    // The people are collected in full before any insurance is looked up, because fGetHokensyoList
    // is handed the same query and could not run while this result is still being walked.
    std::vector<Person> people;
    query.close();
    // A certification counts when it touches the month at all: it starts by the last day and ends
    // on or after the first, or has no end. One without a start date is left out.
    query.setSql(QStringLiteral(
        "select distinct A.ＩＤ番号, B.氏名姓, B.氏名名 from BASIC.要介護認定情報履歴 A, BASIC.要介護者マスタ B"
        " where A.ＩＤ番号 = B.ＩＤ番号 and A.有効期間開始 is not null and A.有効期間開始 <= :Owari"
        " and (A.有効期間終了 >= :Hajime or A.有効期間終了 is null) order by A.ＩＤ番号, B.氏名姓"));
    query.parameter(QStringLiteral("Owari")).setDateTime(m_last);
    query.parameter(QStringLiteral("Hajime")).setDateTime(m_first);
    query.open();
    for (; !query.eof(); query.next()) {
        const QString id = query.field(0).asText();
        // The statement is distinct over ID and name together, so an ID can return on several
        // rows. They are adjacent thanks to the ordering, and the first is the one kept.
        if (!people.empty() && people.back().id == id)
            continue;
        people.push_back({id, (query.field(1).asText() + query.field(2).asText()).trimmed()});
    }
    query.close();
    for (const Person& person : people) {
        // Remembers where this person's entries begin, so that ID and name are written to the new
        // ones and not over those of earlier people.
        const std::size_t from = list.size();
        fGetHokensyoList(query, m_serviceMonth, person.id, list, run);
        for (std::size_t index = from; index < list.size(); ++index) {
            list[index].RiyosyaID = person.id;
            list[index].Name = person.name;
        }
    }
}

// Joins the three parts with a bar, which keeps neighbouring values apart: 1 and 23 cannot read
// the same as 12 and 3. The texts go in exactly as given, so a lookup has to supply the ID and
// insured number in the same form as LoadConfirmed read them, padding included.
QString TRecipientSelection::ConfirmedKey(const QString& riyosyaID, const QString& hihokenNo, int sichosonCD)
{
    return riyosyaID + QLatin1Char('|') + hihokenNo + QLatin1Char('|') + QString::number(sichosonCD);
}

// Returns the keys of the claims already confirmed for this claim month, service month, office and
// form. Insured number and municipality are part of the key, so a recipient who changed insurer
// within the month can be confirmed for one entry and still open for the other.
QSet<QString> TRecipientSelection::LoadConfirmed(db::Query& query, int office, int form) const
{
    QSet<QString> confirmed;
    query.close();
    query.setSql(QStringLiteral("select ＩＤ番号, 被保険者番号, 市町村ＣＤ from RECEIPT.利用者請求情報 where 請求年月 = :SkNengetsu"
                                " and サービス提供年月 = :TeikyoYM and 事業所ＣＤ = :JigyosyoCD and 様式ＣＤ = :YosikiCD"
                                " and 確定日付 > :Hzk"));
    query.parameter(QStringLiteral("SkNengetsu")).setInteger(m_claimMonth);
    query.parameter(QStringLiteral("TeikyoYM")).setInteger(m_serviceMonth);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
    query.parameter(QStringLiteral("YosikiCD")).setInteger(form);
    // Compares with the zero date, so a claim counts as confirmed once it carries a later date; a
    // null date fails the comparison and leaves the claim out.
    query.parameter(QStringLiteral("Hzk")).setDateTime(0);
    query.open();
    for (; !query.eof(); query.next())
        confirmed.insert(ConfirmedKey(query.field(0).asText(), query.field(1).asText(),
                                      static_cast<int>(query.field(2).asInteger())));
    query.close();
    return confirmed;
}

// Keeps the candidates in their order, each at most once however many spans it meets. Every entry
// is judged by its own validity, so one recipient's entries can fare differently.
std::vector<TListRiyoSya> TRecipientSelection::overlapping(const std::vector<TListRiyoSya>& candidates,
                                                           const QHash<QString, std::vector<Span>>& spans)
{
    std::vector<TListRiyoSya> kept;
    for (const TListRiyoSya& candidate : candidates) {
        const auto found = spans.constFind(candidate.RiyosyaID);
        if (found == spans.constEnd())
            continue;
        // Both ends are inclusive, and a To of 0 means the span is still open. An entry valid from
        // the 1st to the 15th meets a span from the 10th to the 20th (10 <= 15, 20 >= 1), but not
        // one starting on the 16th.
        const bool overlaps = std::any_of(found->begin(), found->end(), [&](const Span& span) {
            return span.From <= candidate.YukoEnd && (span.To == 0 || span.To >= candidate.YukoStart);
        });
        if (overlaps)
            kept.push_back(candidate);
    }
    return kept;
}

// Runs a statement whose text and parameters are already set. Its columns must be recipient, start
// and end, in that order. Rows are added to the spans already held, which lets several sources
// build up one map.
void TRecipientSelection::readSpans(db::Query& query, QHash<QString, std::vector<Span>>& spans)
{
    query.open();
    // A null end becomes 0, the mark overlapping takes for an open end.
    for (; !query.eof(); query.next())
        spans[query.field(0).asText()].push_back(
            {query.field(1).asDateTime(), query.field(2).isNull() ? 0 : query.field(2).asDateTime()});
    query.close();
}

// Reads the month for every office in one statement and sorts the rows into m_offices, so that
// Collect needs no database. The table names are spliced into the SQL text and must be fixed names
// from the code, not input.
TRecipientSelection::TPerformedMonth::TPerformedMonth(db::Query& query, const QString& planTable,
                                                     const QString& unplannedTable, rtl::TDateTime first,
                                                     rtl::TDateTime last)
{
    // The unplanned actuals count as performed on their day.
    QString source = QStringLiteral("select ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, サービス機関ＣＤ, 給付区分, 実施状況,"
                                    " 保険給付区分 from ")
                     + planTable;
    // The unplanned table is given the constants '0' and '2' for 給付区分 and 実施状況, so its rows pass
    // the filters meant for the plan rows. Keeping duplicates with union all does no harm, since
    // only the first and last day are taken.
    if (!unplannedTable.isEmpty())
        source += QStringLiteral(" union all select ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, サービス機関ＣＤ, '0', '2',"
                                 " 保険給付区分 from ")
                  + unplannedTable;
    // The first and last performed day per recipient, resource, service kind, office and kind
    // of insurance benefit, of service kinds the claim counts (not of system class 9, and not a
    // kind counted otherwise than per time of a resource counted in units of kind 5). The
    // service kind is looked up once per group rather than once per plan row.
    query.close();
    query.setSql(QStringLiteral("select G.ＩＤ番号, G.社会資源ＣＤ, G.事業所ＣＤ, G.保険給付区分, G.初日, G.終日 from ("
                                "select P.ＩＤ番号, P.社会資源ＣＤ, P.社会資源種類ＣＤ, S.事業所ＣＤ, P.保険給付区分,"
                                " min(P.日付) 初日, max(P.日付) 終日 from (")
                 + source
                 + QStringLiteral(
                     ") P, BASIC.サービス機関 S"
                     " where P.サービス機関ＣＤ = S.サービス機関ＣＤ and P.日付 >= :Hajime and P.日付 <= :Owari"
                     " and (P.給付区分 is null or P.給付区分 = '0') and P.実施状況 = '2'"
                     " group by P.ＩＤ番号, P.社会資源ＣＤ, P.社会資源種類ＣＤ, S.事業所ＣＤ, P.保険給付区分) G"
                     " where exists (select K.社会資源ＣＤ from BASIC.社会資源種類マスタ K, BASIC.社会資源マスタ C"
                     " where K.社会資源ＣＤ = G.社会資源ＣＤ and K.社会資源種類ＣＤ = G.社会資源種類ＣＤ and C.社会資源ＣＤ = G.社会資源ＣＤ"
                     " and (K.システム区分 is null or K.システム区分 <> '9')"
                     " and (K.算定単位 = '1' or C.単位区分 is null or C.単位区分 <> '5'))"));
    query.parameter(QStringLiteral("Hajime")).setDateTime(first);
    query.parameter(QStringLiteral("Owari")).setDateTime(last);
    query.open();
    for (; !query.eof(); query.next()) {
        // An organisation of no office is claimed by none.
        if (query.field(2).isNull())
            continue;
        Days days;
        days.RiyosyaID = query.field(0).asText();
        days.SigenCD = static_cast<int>(query.field(1).asInteger());
        // Without a value the field stays unset, and Collect then counts the row for whichever
        // kind of benefit is asked for.
        if (!query.field(3).isNull())
            days.HokenKyufuKbn = query.field(3).asText();
        days.Performed = {query.field(4).asDateTime(), query.field(5).asDateTime()};
        m_offices[static_cast<int>(query.field(2).asInteger())].push_back(std::move(days));
    }
    query.close();
    // Collect merges neighbouring rows, so all rows of one recipient and resource must stand
    // together. The statement sets no order, and it splits them by service kind and benefit kind.
    // Order among equal rows does not matter, because merging takes the minimum and maximum.
    for (auto& [office, rows] : m_offices) {
        std::sort(rows.begin(), rows.end(), [](const Days& left, const Days& right) {
            return left.RiyosyaID != right.RiyosyaID ? left.RiyosyaID < right.RiyosyaID : left.SigenCD < right.SigenCD;
        });
    }
}

// Goes through one office's rows once, joining each run of the same recipient and resource and
// handing it over when the next run starts. The counts test is asked once per run, not per row. An
// office without rows adds nothing.
void TRecipientSelection::TPerformedMonth::Collect(int office, const QString& hokenKyufuKbn,
                                                   const std::function<bool(int sigenCD)>& counts,
                                                   QHash<QString, std::vector<Span>>& spans) const
{
    const auto found = m_offices.find(office);
    if (found == m_offices.end())
        return;
    // The groups of one recipient and resource (of the service kinds and of the kind given or
    // none) make one span from the first day to the last.
    const Days* current = nullptr;
    Span merged;
    // Does nothing while no run has been started, which covers the first row and an office whose
    // rows were all passed over.
    const auto flush = [&] {
        if (current != nullptr && counts(current->SigenCD))
            spans[current->RiyosyaID].push_back(merged);
    };
    for (const Days& days : found->second) {
        // Rows of another benefit kind are passed over before the run is compared, so they neither
        // widen a span nor break a run in two.
        if (days.HokenKyufuKbn && *days.HokenKyufuKbn != hokenKyufuKbn)
            continue;
        // Groups from the 3rd to the 10th and from the 8th to the 25th become one span from the
        // 3rd to the 25th. Days between two groups count as covered too.
        if (current != nullptr && current->RiyosyaID == days.RiyosyaID && current->SigenCD == days.SigenCD) {
            merged.From = std::min(merged.From, days.Performed.From);
            merged.To = std::max(merged.To, days.Performed.To);
            continue;
        }
        flush();
        current = &days;
        merged = days.Performed;
    }
    // The loop hands over a run only when another begins, so the last one has to be handed over
    // here.
    flush();
}

// Reads the tables on the first call for a pair of names; later calls for any office or form use
// the rows held. Schedule changes made after that first read are therefore not seen by this
// object.
void TRecipientSelection::scheduleSpans(db::Query& query, int office, int form, const QString& planTable,
                                        const QString& unplannedTable, QHash<QString, std::vector<Span>>& spans)
{
    // The unplanned table is part of the key, so a month read with the unplanned actuals is never
    // served to a caller that wants it without them.
    const std::pair<QString, QString> key{planTable, unplannedTable};
    auto found = m_performed.find(key);
    if (found == m_performed.end())
        found = m_performed.emplace(key, TPerformedMonth(query, planTable, unplannedTable, m_first, m_last)).first;
    // Only resources claiming on the form count.
    found->second.Collect(
        office, TMasterInfo::GetServiceKbnBySyurui(form),
        [&](int sigenCD) { return m_master.GetYousikiCD(m_serviceMonth, sigenCD) == form; }, spans);
}

// Adds the sources that apply to forms 1, 22 and 23 on top of the home-care schedule. Everything
// goes into the same map, so a recipient found in any one source can be selected. Apart from the
// nursing schedule, these statements are run anew on every call.
void TRecipientSelection::extraSpans(db::Query& query, int office, int form, const TJissekiSources& sources,
                                     QHash<QString, std::vector<Span>>& spans)
{
    const QString kyufuKbn = TMasterInfo::GetServiceKbnBySyurui(form);
    // The own-plan settings (item 3200) of recipients with a usage history at the organisation.
    if (form == 1 || form == 22) {
        query.close();
        // The setting and the usage history must each touch the month, at the same organisation.
        // The history test has parameter names of its own although they carry the same two dates.
        query.setSql(QStringLiteral(
                         "select A.利用者ID, A.適用開始日, A.適用終了日 from BASIC.RK利用者算定情報 A, BASIC.サービス機関 S"
                         " where A.サービス機関ID = S.サービス機関ＣＤ and S.事業所ＣＤ = :JigyosyoCD and A.算定項目ID = 3200 and ")
                     + (form == 1 ? QStringLiteral("A.社会資源ID in (2350, 2370)") : QStringLiteral("A.社会資源ID = 3350"))
                     + QStringLiteral(
                         " and A.適用開始日 <= :Owari and (A.適用終了日 >= :Hajime or A.適用終了日 is null)"
                         " and exists (select R.ＩＤ番号 from BASIC.利用履歴 R where R.ＩＤ番号 = A.利用者ID"
                         " and R.サービス機関ＣＤ = A.サービス機関ID and R.開始年月日 <= :RirekiOwari"
                         " and (R.終了年月日 >= :RirekiHajime or R.終了年月日 is null))"));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
        query.parameter(QStringLiteral("Owari")).setDateTime(m_last);
        query.parameter(QStringLiteral("Hajime")).setDateTime(m_first);
        query.parameter(QStringLiteral("RirekiOwari")).setDateTime(m_last);
        query.parameter(QStringLiteral("RirekiHajime")).setDateTime(m_first);
        readSpans(query, spans);

        // The welfare-equipment plans of the month count for the whole month.
        query.close();
        query.setSql(QStringLiteral(
            "select distinct F.ＩＤ番号 from HOMECARE.月間利用計画福祉用具 F, BASIC.サービス機関 S"
            " where F.サービス機関ＣＤ = S.サービス機関ＣＤ and S.事業所ＣＤ = :JigyosyoCD and S.社会資源ＣＤ = :SSCD"
            " and F.年月 = :Nengetu and (F.保険給付区分 is null or F.保険給付区分 = :HokenKyufuKbn)"));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
        query.parameter(QStringLiteral("SSCD")).setInteger(form == 1 ? 150 : 1150);
        // The month is bound as text for the equipment plans, here and in TKyotakuWork::read,
        // while 月間給付管理外 is given a number.
        query.parameter(QStringLiteral("Nengetu")).setText(QString::number(m_serviceMonth));
        query.parameter(QStringLiteral("HokenKyufuKbn")).setText(kyufuKbn);
        query.open();
        for (; !query.eof(); query.next())
            spans[query.field(0).asText()].push_back({m_first, m_last});
        query.close();
    }
    if (sources.Nursing)
        scheduleSpans(query, office, form, QStringLiteral("KANGO.月間利用計画"),
                      sources.Unplanned ? QStringLiteral("KANGO.計画外実績") : QString(), spans);
    // The home-help and day-service systems keep schedules of their own; a month that counts
    // the unplanned actuals also counts their rows marked 4.
    const QString states = sources.Unplanned ? QStringLiteral("('2', '4')") : QStringLiteral("('2')");
    // Form 23 takes the resources of 制度区分 '2'; the other forms take '1' or null and also check the
    // benefit kind. The form 23 text has no HokenKyufuKbn parameter, which decides what may be
    // bound below.
    const QString system = form == 23 ? QStringLiteral(" and C.制度区分 = '2'")
                                      : QStringLiteral(" and (C.制度区分 is null or C.制度区分 = '1')"
                                                       " and (C.保険給付区分 is null or C.保険給付区分 = :HokenKyufuKbn)");
    // The from text must give the schedule the alias G, and atOffice must contain the JigyosyoCD
    // parameter, since the rest of the statement and the binding rely on both.
    const auto ownSchedule = [&](const QString& from, const QString& atOffice) {
        query.close();
        query.setSql(QStringLiteral("select G.ＩＤ番号, min(G.日付), max(G.日付) from ") + from
                     + QStringLiteral(", BASIC.社会資源マスタ C where G.社会資源ＣＤ = C.社会資源ＣＤ and ") + atOffice
                     + QStringLiteral(" and G.日付 >= :Hajime and G.日付 <= :Owari and G.実施状況 in ") + states + system
                     + QStringLiteral(" group by G.ＩＤ番号"));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
        query.parameter(QStringLiteral("Hajime")).setDateTime(m_first);
        query.parameter(QStringLiteral("Owari")).setDateTime(m_last);
        // Bound only when the statement names it; this condition has to stay in step with the
        // choice of the system text above.
        if (form != 23)
            query.parameter(QStringLiteral("HokenKyufuKbn")).setText(kyufuKbn);
        readSpans(query, spans);
    };
    if (sources.HomeHelp)
        ownSchedule(QStringLiteral("HELPER.G月間スケジュール G, BASIC.サービス機関 S"),
                    QStringLiteral("G.居宅サービス機関ＣＤ = S.サービス機関ＣＤ and S.事業所ＣＤ = :JigyosyoCD"));
    // The day-service schedule carries the office code itself, so it needs no join to the
    // organisations as the home-help one does.
    if (sources.DayService)
        ownSchedule(QStringLiteral("DAY.G月間スケジュール G"), QStringLiteral("G.事業所ＣＤ = :JigyosyoCD"));
}

// Selects by days actually performed in the month. The resource sigenCD matters only to the
// care-plan schedule; everywhere else the form decides which resources count.
std::vector<TListRiyoSya> TRecipientSelection::SelectJissekiRiyosya(db::Query& query, int office, int sigenCD,
                                                                    int form,
                                                                    const std::vector<TListRiyoSya>& candidates,
                                                                    const TJissekiSources& sources)
{
    QHash<QString, std::vector<Span>> spans;
    scheduleSpans(query, office, form, QStringLiteral("HOMECARE.月間利用計画"),
                  sources.Unplanned ? QStringLiteral("HOMECARE.計画外実績") : QString(), spans);
    if (form == 1 || form == 22 || form == 23) {
        extraSpans(query, office, form, sources, spans);
    } else if (m_integrated && IsCarePlanForm(form)) {
        // The care-plan system's schedule holds no unplanned actuals; its rows count for the
        // organisation's own resource whatever form the resource claims on.
        const QString table = QStringLiteral("CAREPLAN.月間利用計画");
        // Shares the cache of scheduleSpans under the care-plan table with an empty second name,
        // so this table too is read once for all offices.
        auto found = m_performed.find({table, QString()});
        if (found == m_performed.end())
            found = m_performed.emplace(std::pair{table, QString()}, TPerformedMonth(query, table, QString(), m_first, m_last))
                        .first;
        found->second.Collect(
            office, TMasterInfo::GetServiceKbnBySyurui(form), [sigenCD](int resource) { return resource == sigenCD; },
            spans);
    }
    return overlapping(candidates, spans);
}

// Gives the periods of use at the office's organisations of this resource that touch the month.
// They keep their real dates, so a span may begin before the month or be open.
QHash<QString, std::vector<TRecipientSelection::Span>> TRecipientSelection::histories(db::Query& query, int office,
                                                                                      int sigenCD) const
{
    return officeSpans(query, QStringLiteral(
        "select R.ＩＤ番号, R.開始年月日, R.終了年月日 from BASIC.利用履歴 R, BASIC.サービス機関 S"
        " where R.サービス機関ＣＤ = S.サービス機関ＣＤ and S.事業所ＣＤ = :JigyosyoCD and S.社会資源ＣＤ = :SSCD"
        " and R.開始年月日 <= :Owari and (R.終了年月日 >= :Hajime or R.終了年月日 is null)"),
                       office, sigenCD);
}

// The statement passed in must use all four parameters bound here and return recipient, start and
// end, as readSpans expects.
QHash<QString, std::vector<TRecipientSelection::Span>> TRecipientSelection::officeSpans(db::Query& query,
                                                                                        const QString& ASql, int office,
                                                                                        int sigenCD) const
{
    QHash<QString, std::vector<Span>> spans;
    query.close();
    query.setSql(ASql);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
    query.parameter(QStringLiteral("SSCD")).setInteger(sigenCD);
    query.parameter(QStringLiteral("Owari")).setDateTime(m_last);
    query.parameter(QStringLiteral("Hajime")).setDateTime(m_first);
    readSpans(query, spans);
    return spans;
}

// Goes by the usage history and not by performed days: a recipient in residence counts without any
// schedule row.
std::vector<TListRiyoSya> TRecipientSelection::SelectNyusyoRiyosya(db::Query& query, int office, int sigenCD,
                                                                   const std::vector<TListRiyoSya>& candidates) const
{
    return overlapping(candidates, histories(query, office, sigenCD));
}

// Starts from the recipients the agency has in use or on consignment, then takes out those it may
// not claim for. Agencies (600, 1600, 2600) lose the recipients outside benefit management; any
// other resource loses those who have an agency.
std::vector<TListRiyoSya> TRecipientSelection::SelectKyotakuRiyosya(db::Query& query, int office, int sigenCD,
                                                                    const std::vector<TListRiyoSya>& candidates,
                                                                    const TOutsideQuestion& askOutside) const
{
    // A consignee claims for what its consignors hand it, an agency otherwise for its users.
    const bool delegated = m_integrated && (sigenCD == 1600 || sigenCD == 2600) && consignee(query, office, sigenCD);
    std::vector<TListRiyoSya> kept =
        overlapping(candidates, delegated ? consignments(query, office, sigenCD) : histories(query, office, sigenCD));
    const auto drop = [&kept](const std::function<bool(const TListRiyoSya&)>& leavesOut) {
        kept.erase(std::remove_if(kept.begin(), kept.end(), leavesOut), kept.end());
    };
    if (sigenCD == 600 || sigenCD == 1600 || sigenCD == 2600) {
        // Outside benefit management at this agency; for a prevention agency also, when the
        // person agrees, at another office's care-planning agency.
        const auto outsideAt = [&](const QString& where, int resource) {
            // A set for the whole statement is read first, so that the drop below makes no
            // database call per candidate.
            QSet<QString> outside;
            query.close();
            query.setSql(QStringLiteral("select G.ＩＤ番号 from HOMECARE.月間給付管理外 G, BASIC.サービス機関 S"
                                        " where G.サービス機関ＣＤ = S.サービス機関ＣＤ and ")
                         + where + QStringLiteral(" and S.社会資源ＣＤ = :SSCD and G.年月 = :Nengetu"));
            query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
            query.parameter(QStringLiteral("SSCD")).setInteger(resource);
            query.parameter(QStringLiteral("Nengetu")).setInteger(m_serviceMonth);
            query.open();
            for (; !query.eof(); query.next())
                outside.insert(query.field(0).asText());
            query.close();
            return outside;
        };
        const QSet<QString> here = outsideAt(QStringLiteral("S.事業所ＣＤ = :JigyosyoCD"), sigenCD);
        drop([&](const TListRiyoSya& entry) { return here.contains(entry.RiyosyaID); });
        // Resource 600 skips this step, as does a caller that passes no question.
        if (sigenCD != 600 && askOutside) {
            const QSet<QString> elsewhere = outsideAt(QStringLiteral("S.事業所ＣＤ <> :JigyosyoCD"), 600);
            // The order of the two tests matters: the question is put only for recipients actually
            // found elsewhere. It is asked per entry, so a person with two insurance entries is
            // asked about twice.
            drop([&](const TListRiyoSya& entry) { return elsewhere.contains(entry.RiyosyaID) && askOutside(entry); });
        }
    } else {
        // An own-plan base claims only for recipients without a care-planning agency.
        QHash<QString, std::vector<Span>> planned;
        query.close();
        query.setSql(QStringLiteral(
            "select R.ＩＤ番号, R.開始年月日, R.終了年月日 from BASIC.利用履歴 R, BASIC.サービス機関 S"
            " where R.サービス機関ＣＤ = S.サービス機関ＣＤ and S.社会資源ＣＤ in (600, 1600, 2600)"
            " and R.開始年月日 <= :Owari and (R.終了年月日 >= :Hajime or R.終了年月日 is null)"));
        query.parameter(QStringLiteral("Owari")).setDateTime(m_last);
        query.parameter(QStringLiteral("Hajime")).setDateTime(m_first);
        readSpans(query, planned);
        // Finds the entries to remove rather than the recipients. With entries valid from the 1st
        // to the 15th and from the 16th to the 30th and an agency history from the 20th, only the
        // second is dropped.
        const std::vector<TListRiyoSya> withAgency = overlapping(kept, planned);
        drop([&](const TListRiyoSya& entry) {
            // The entries in withAgency are copies, so they are matched by recipient, insured
            // number, municipality and start of validity; the start tells apart two periods with
            // the same insurer.
            return std::any_of(withAgency.begin(), withAgency.end(), [&](const TListRiyoSya& other) {
                return other.RiyosyaID == entry.RiyosyaID && other.HihokenNo == entry.HihokenNo
                       && other.SichosonCD == entry.SichosonCD && other.YukoStart == entry.YukoStart;
            });
        });
    }
    return kept;
}

// Tells whether the office's agency is named in a project of kind 20 and in none of kind 400. The
// answer does not depend on the order of the rows.
bool TRecipientSelection::consignee(db::Query& query, int office, int sigenCD) const
{
    query.close();
    query.setSql(QStringLiteral("select 運用種別ID, サービス機関IDS from GROUPWARE.UG運用事業 where 運用種別ID in (20, 400)"
                                " order by 運用グループID, 運用事業ID"));
    query.open();
    bool marked = false;
    for (; !query.eof(); query.next()) {
        const bool agencyProject = query.field(0).asInteger() == 400;
        const QStringList organisations = query.field(1).asText().split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The organisations are a comma-separated text. Blanks around a number are ignored, and a
        // part that is not a number is passed over: "12, 15,x" tests 12 and 15. An organisation
        // counts when it belongs to this office and has a fitting resource, either prevention
        // agency for kind 400 but exactly sigenCD for kind 20.
        const bool names = std::any_of(organisations.begin(), organisations.end(), [&](const QString& text) {
            bool number = false;
            const int kikanCD = text.trimmed().toInt(&number);
            if (!number || m_master.GetJigyosyoCD(kikanCD) != office)
                return false;
            const int resource = m_master.GetSigenCD(kikanCD);
            return agencyProject ? resource == 1600 || resource == 2600 : resource == sigenCD;
        });
        if (!names)
            continue;
        // A project of kind 400 settles the matter and overrides a mark set by an earlier row of
        // kind 20, so reading can stop.
        if (agencyProject) {
            marked = false;
            break;
        }
        marked = true;
    }
    query.close();
    return marked;
}

// Limited to projects of kind 20, the kind that makes consignee answer true, so both look at the
// same sort of project.
QHash<QString, std::vector<TRecipientSelection::Span>> TRecipientSelection::consignments(db::Query& query, int office,
                                                                                         int sigenCD) const
{
    return officeSpans(query, QStringLiteral(
        "select A.利用者ID, A.開始日, A.終了日 from GROUPWARE.ZXケアマネVIEW A, BASIC.サービス機関 B, GROUPWARE.UG運用事業 U"
        " where A.委託元有無 = '2' and A.委託元事業者ＣＤ = B.サービス機関ＣＤ and B.事業所ＣＤ = :JigyosyoCD"
        " and B.社会資源ＣＤ = :SSCD and A.開始日 <= :Owari and (A.終了日 >= :Hajime or A.終了日 is null)"
        " and U.運用グループID = A.運用グループID and U.運用事業ID = A.運用事業ID and U.運用種別ID = 20"),
                       office, sigenCD);
}

TRecipientSelection::TKyotakuWork::TKyotakuWork(const TRecipientSelection& selection, int sigenCD)
    : m_selection(selection), m_sigenCD(sigenCD)
{
}

// Puts a single entry through overlapping, so the bounds and the open end are treated just as in
// the selections.
bool TRecipientSelection::TKyotakuWork::within(const QHash<QString, std::vector<Span>>& spans,
                                               const TListRiyoSya& entry)
{
    return !overlapping({entry}, spans).empty();
}

// Reads the month's plans of all recipients in two statements, so that a run over many entries
// does not query for each. Planned rows count here whether performed or not.
void TRecipientSelection::TKyotakuWork::read(db::Query& query)
{
    Plans plans;
    query.close();
    query.setSql(QStringLiteral(
        "select P.ＩＤ番号, P.社会資源ＣＤ, P.給付区分, min(P.日付), max(P.日付) from HOMECARE.月間利用計画 P"
        " where P.社会資源ＣＤ in (100, 110, 130, 140, 300, 310, 320, 330, 340, 350) and P.日付 >= :Hajime"
        " and P.日付 <= :Owari group by P.ＩＤ番号, P.社会資源ＣＤ, P.給付区分"));
    query.parameter(QStringLiteral("Hajime")).setDateTime(m_selection.m_first);
    query.parameter(QStringLiteral("Owari")).setDateTime(m_selection.m_last);
    query.open();
    for (; !query.eof(); query.next()) {
        const QString id = query.field(0).asText();
        const Span span{query.field(3).asDateTime(), query.field(4).asDateTime()};
        const int resource = static_cast<int>(query.field(1).asInteger());
        // Every group counts as a visit, and some also go to a second map. Resource 330 with 給付区分
        // '0' is a stay as well, the same resource with another value is a visit only, and
        // resource 110 goes to Early whatever the value.
        plans.Visits[id].push_back(span);
        if (resource >= 320 && query.field(2).asText() == QLatin1String("0"))
            plans.Stays[id].push_back(span);
        else if (resource < 320)
            plans.Early[id].push_back(span);
    }
    query.close();
    query.setSql(QStringLiteral(
        "select distinct F.ＩＤ番号 from HOMECARE.月間利用計画福祉用具 F, BASIC.サービス機関 S"
        " where F.サービス機関ＣＤ = S.サービス機関ＣＤ and S.社会資源ＣＤ = :SSCD and F.年月 = :Nengetu"));
    query.parameter(QStringLiteral("SSCD")).setInteger(m_sigenCD == 600 ? 150 : 1150);
    query.parameter(QStringLiteral("Nengetu")).setText(QString::number(m_selection.m_serviceMonth));
    query.open();
    for (; !query.eof(); query.next())
        plans.Equipment.insert(query.field(0).asText());
    query.close();
    // Set only after both results are read, so HasKyotakuJisseki cannot find plans that are half
    // filled.
    m_plans = std::move(plans);
}

// Answers whether something is still to be claimed for the entry: the agency's own fee form, or a
// service form with plans behind it. With form 6 confirmed for resource 600 in a month where
// fChkSinTeikyo is false, form 10 confirmed and form 11 not, a stay within the entry's validity
// still gives true.
bool TRecipientSelection::TKyotakuWork::HasKyotakuJisseki(db::Query& query, const TListRiyoSya& entry,
                                                          const std::function<bool(int form)>& confirmed)
{
    const int feeForm = m_sigenCD == 600 ? 6 : m_sigenCD == 2600 ? 73 : 72;
    // An unconfirmed fee form is enough by itself, so the plans are not read until an entry gets
    // past this point.
    if (!confirmed(feeForm))
        return true;
    if (!m_plans)
        read(query);
    const bool equipment = m_plans->Equipment.contains(entry.RiyosyaID);
    // When fChkSinTeikyo holds, form 12 alone covers visits, stays and equipment. Otherwise they
    // are split: form 10 for the early resources and equipment, form 11 for stays.
    if (fChkSinTeikyo(m_selection.m_serviceMonth))
        return !confirmed(12) && (within(m_plans->Visits, entry) || equipment);
    return (!confirmed(10) && (within(m_plans->Early, entry) || equipment))
           || (!confirmed(11) && within(m_plans->Stays, entry));
}

// Residential resources give form 1 whatever form is passed in. The pairs for 2350, 2370 and 3350
// match those extraSpans uses for the own-plan settings. A resource not listed keeps the caller's
// form.
int TRecipientSelection::CareLevelForm(int sigenCD, int form)
{
    if (IsNyusyoSigen(sigenCD))
        return 1;
    switch (sigenCD) {
    case 600:
        return 6;
    case 1600:
        return 72;
    case 2600:
        return 73;
    case 2350:
    case 2370:
        return 1;
    case 3350:
        return 22;
    default:
        return form;
    }
}

// The level limits are set per resource, and a resource not listed needs at least level 2. Level
// 8, for instance, is kept for 1410 and 1600 but not for 3400, which starts at 9, nor for 600,
// which ends at 7.
bool TRecipientSelection::CareLevelKeeps(int sigenCD, int level, const QString& oldMeasure)
{
    switch (sigenCD) {
    case 400:
    case 510:
    case 520:
    case 530:
        return level > 2;
    case 410:
    case 2410:
        return level > 1;
    case 1410:
        return level > 7;
    case 3400:
        return level > 8;
    case 500:
    case 2500:
        // The old measure lifts the limit for these two resources only: level 2 is kept at 500
        // when it is "1", but never at 400.
        return level > 2 || oldMeasure == QLatin1String("1");
    case 600:
    case 2350:
    case 2370:
        return level >= 2 && level <= 7;
    case 1600:
    case 3350:
        return level == 8 || level == 9;
    case 2600:
        // Level 10 is accepted here and not for 1600, the one difference between the two
        // prevention agencies.
        return level == 8 || level == 9 || level == 10;
    default:
        return level >= 2;
    }
}

// Looks up the organisation's resource and then the form it claims on in the service month.
// Calling with clear on the first organisation and without it on the rest gathers the forms of
// them all.
void TRecipientSelection::CollectYosikiFlags(TYosikiFlags& flags, int kikanCD, bool clear) const
{
    if (clear)
        flags.fill(false);
    const int form = m_master.GetYousikiCD(m_serviceMonth, m_master.GetSigenCD(kikanCD));
    // The form number is itself the index, so this check keeps a number outside 1 to 100, such as
    // 0, from being used as one; such an organisation sets no flag.
    if (form >= 1 && form <= 100)
        flags[static_cast<std::size_t>(form)] = true;
}
