/*
 * Counts a recipient's earlier short-stay days and builds the equipment rows of the monthly print.
 * The day count first settles the start of the counting period and a possible cap from the
 * certifications, then takes the number either from a shared in-memory read or from a statement of
 * its own. Both ways apply the same conditions, so one recipient gets the same result through
 * either. The print functions turn summary lines or schedule lines into text items through one
 * helper and leave the source amounts unchanged.
 */
#include "calc/ShortStayDays.h"

#include "calc/FeeRevisionDates.h"
#include "calc/ServiceUnits.h"
#include "calc/SummaryArithmetic.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/MasterLookups.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

namespace {

// The schedule table of a kind and the name its database error shows.
struct LineTable {
    QString table;
    QString subject;
};

// The table name becomes part of the SQL text, since a table cannot be a bound parameter; it comes
// from these literals alone. A kind without a case reads the home-care plan instead of failing.
LineTable lineTableOf(int kind)
{
    const QString plan = QStringLiteral("月間利用計画");
    switch (kind) {
    case 0:
        return {QStringLiteral("HOMECARE.\"月間ｼﾐｭﾚｰｼｮﾝ\""), QStringLiteral("月間ｼﾐｭﾚｰｼｮﾝ")};
    case 5:
        return {QStringLiteral("CAREPLAN.\"月間利用計画\""), plan};
    case 4:
        return {QStringLiteral("KANGO.\"月間利用計画\""), plan};
    default:
        return {QStringLiteral("HOMECARE.\"月間利用計画\""), plan};
    }
}

// The holder owns the new item, while the line is only pointed to. Items built from the summary
// have no single schedule line and leave that pointer null.
void addItem(TFukushiYoguPrint& holder, const QString& office, const QString& code,
             const QString& units, const QString& name, qint64 amount, TTimeData* line = nullptr)
{
    auto item = std::make_unique<TFukushiYoguItem>();
    item->TimeData = line;
    item->JigyosyoName = office;
    item->ServiceCD = code;
    item->Tanisu = units;
    item->ServiceName = name;
    item->Kingaku = QString::number(amount);
    holder.Items.push_back(std::move(item));
}

} // namespace

namespace carecalc {

// The start date is not part of the key: recipients with different starts share one read per table
// and end date, and the start is applied in memory below. A read is never refreshed, so rows
// written after it are not counted.
int ShortStayDayMonths::Days(db::Query& query, const QString& table, const QString& id, rtl::TDateTime from,
                             rtl::TDateTime to)
{
    const auto key = std::make_pair(table, to);
    auto found = m_reads.find(key);
    if (found == m_reads.end()) {
        // The rows are gathered in a local table and stored only after the last one. An exception
        // midway therefore leaves no partial entry behind, and the next call reads again.
        QHash<QString, DayRows> days;
        query.close();
        query.setSql(QStringLiteral("select A.ＩＤ番号, A.日付, count(*) as 件数 from ") + table
                     + QStringLiteral(" A, BASIC.\"社会資源マスタ\" B"
                                      " where A.社会資源ＣＤ = B.社会資源ＣＤ"
                                      " and A.日付 <= :終了日"
                                      " and B.サービス分類区分 = '080'"
                                      " and A.保険対象区分 = '1'"
                                      " group by A.ＩＤ番号, A.日付 order by A.ＩＤ番号, A.日付"));
        query.parameter(QStringLiteral("終了日")).setDateTime(to);
        query.open();
        for (; !query.eof(); query.next())
            days[query.field(QStringLiteral("ＩＤ番号")).asText()].emplace_back(
                query.field(QStringLiteral("日付")).asDateTime(),
                static_cast<int>(query.field(QStringLiteral("件数")).asInteger()));
        query.close();
        found = m_reads.emplace(key, std::move(days)).first;
    }
    // The ID must be spelled exactly as the column returns it, hence the key form. A recipient
    // missing from the read simply has no such days.
    const auto rows = found->second.constFind(id);
    if (rows == found->second.constEnd())
        return 0;
    int count = 0;
    // Rows are added up, not dates: with 1 row on 30 January, 2 on 2 February and 1 on 5 February,
    // a start of 1 February gives 3.
    for (const auto& [date, dayRows] : *rows) {
        if (date >= from)
            count += dayRows;
    }
    return count;
}

} // namespace carecalc

int fCalcRuikeiHi(db::Query& query, const TRiyosyaInfo& recipient, int kind, int /*spare*/)
{
    // A null pointer cannot convert to int, so this call reaches the overload below and not this
    // function again.
    return fCalcRuikeiHi(query, recipient, kind, nullptr);
}

int fCalcRuikeiHi(db::Query& query, const TRiyosyaInfo& recipient, int kind, carecalc::ShortStayDayMonths* months)
{
    const auto& cards = recipient.YokaigoList;
    if (cards.empty())
        return 0;
    const rtl::TDateTime month = zxcommon::fGetFirstDate(recipient.KijyunDate);
    const bool since200201 = fChkSinTeikyo(calcsum::monthKey(month));
    rtl::TDateTime start = 0;
    // A negative cap means no limit, so an allowance of 0 is a real cap and gives 0 days.
    int cap = -1;
    if (since200201) {
        if (cards.size() > 1)
            return 0;
        start = recipient.YukoKikanHajime;
    } else {
        start = cards.front()->TankiKanriFrom;
        cap = cards.front()->TankiGendo;
    }
    // Whole months are compared: a start on the 15th of the recipient's month already gives 0.
    // Past this check the start lies in an earlier month, so the range up to the day before the
    // month is never reversed.
    if (zxcommon::fGetFirstDate(start) >= month)
        return 0;

    const LineTable table = lineTableOf(kind);
    int count = 0;
    try {
        if (months != nullptr) {
            // Dates count in days, so one less than the first of the month is the last day of the
            // previous month.
            count = months->Days(query, table.table, zxcommon::fChrKeyGet(recipient.RiyosyaID, 15), start, month - 1);
            return cap >= 0 && count > cap ? cap : count;
        }
        query.close();
        // These conditions repeat those of ShortStayDayMonths::Days with the recipient and start
        // added; a change to one statement belongs in the other too.
        query.setSql(QStringLiteral("select count(*) as 件数 from ") + table.table
                     + QStringLiteral(" A, BASIC.\"社会資源マスタ\" B"
                                      " where A.社会資源ＣＤ = B.社会資源ＣＤ"
                                      " and A.ＩＤ番号 = :ＩＤ番号"
                                      " and A.日付 between :開始日 and :終了日"
                                      " and B.サービス分類区分 = '080'"
                                      " and A.保険対象区分 = '1'"));
        query.parameter(QStringLiteral("ＩＤ番号"))
            .setText(zxcommon::fChrKeyGet(recipient.RiyosyaID, 15));
        query.parameter(QStringLiteral("開始日")).setDateTime(start);
        query.parameter(QStringLiteral("終了日")).setDateTime(month - 1);
        query.open();
        // A count without grouping yields one row even when nothing matches, so no end check is
        // needed.
        count = static_cast<int>(query.field(QStringLiteral("件数")).asInteger());
        query.close();
    } catch (const db::EngineError& error) {
        // Failures of the shared read arrive here as well. The -1 returned is not a day count, and
        // callers must test for it before adding.
        query.close();
        ShowCalcDatabaseError(QStringLiteral("M3006"), QStringLiteral("介護給付費点数計算"), error,
                              table.subject);
        return -1;
    }
    if (cap >= 0 && count > cap)
        return cap;
    return count;
}

// Items are added behind those the holder already has, and its total texts are not touched.
int fGetPrintFukushiYogu(const TMasterInfo& master, const TSyukeiInfo& summary,
                         TFukushiYoguPrint& holder)
{
    const THSyukei& houmon = summary.HSyukei;
    for (const auto& line : houmon.SyukeiList) {
        if (line->GendoFlag != 0 || !TMasterInfo::IsSigenCD150Group(line->SigenCD))
            continue;
        std::vector<const THSyukeiMeisai*> details;
        for (const auto& entry : houmon.MeisaiList) {
            if (entry->GendoFlag == 0 && entry->SigenCD == line->SigenCD
                && entry->JigyosyoNo == line->JigyosyoNo)
                details.push_back(entry.get());
        }
        const qint64 lineAmount = line->HiyoGaku + line->ZengakuFutan;
        // A single detail carries the whole line, so its item shows the line's amount and no total
        // item follows.
        if (details.size() == 1) {
            const THSyukeiMeisai& d = *details.front();
            addItem(holder, master.GetJigyosyoName(d.KikanCD), d.ServiceCD,
                    QString::number(d.Tanisu), d.ServiceName, lineAmount);
            continue;
        }
        for (const THSyukeiMeisai* d : details)
            addItem(holder, master.GetJigyosyoName(d->KikanCD), d->ServiceCD,
                    QString::number(d->Tanisu), d->ServiceName, d->FutanGaku + d->ZengakuFutan);
        const QString title = master.YoboKbn == QLatin1String("1")
                                  ? QStringLiteral("福祉用具貸与合計")
                                  : QStringLiteral("介護予防福祉用具貸与合計");
        // The total item puts its title in the code field and its units in brackets, 300 becoming
        // "(300)". A line without matching details still gets this item, with an empty name.
        addItem(holder, master.GetJigyosyoName(line->KikanCD), title,
                QLatin1Char('(') + QString::number(line->SoTanisu) + QLatin1Char(')'),
                details.empty() ? QString() : details.back()->ServiceName, lineAmount);
    }
    return 1;
}

int fGetPrintFukushiYogu1(const TMasterInfo& master, const TRiyosyaInfo& recipient,
                          TOwnedList<TTimeData>& timeList, TFukushiYoguPrint& holder)
{
    return fGetPrintFukushiYogu1(master, recipient, timeList, holder,
                                 [](const TRiyosyaInfo& r, const TMasterInfo& m, TTimeData& line,
                                    TOwnedList<TTokuchiService>& work) {
                                     return fCalcTensu(r, m, line, work);
                                 });
}

int fGetPrintFukushiYogu1(const TMasterInfo& master, const TRiyosyaInfo& recipient,
                          TOwnedList<TTimeData>& timeList, TFukushiYoguPrint& holder,
                          const TYoguTensuFunc& calcTensu)
{
    holder.Items.clear();
    qint64 units = 0;
    qint64 amount = 0;
    bool any = false;
    for (const auto& linePtr : timeList) {
        TTimeData& line = *linePtr;
        if (!TMasterInfo::IsSigenCD150Group(line.SigenCD)
            || !calcsum::inMonth(line.Date, recipient.KijyunDate))
            continue;
        // Set before the calculation checks, so a month whose equipment lines are all skipped
        // still prints totals of 0.
        any = true;
        if (line.SyukeiTaisyo != 1 && line.SyukeiTaisyo != 2)
            continue;
        // The calculation appends to this list, so each line starts with an empty one; otherwise
        // the first entry read below could belong to an earlier line.
        TOwnedList<TTokuchiService> work;
        if (!calcTensu(recipient, master, line, work))
            continue;
        QString code, name;
        int lineUnits = 0;
        // A special addition takes precedence over the ordinary services, and only the first entry
        // is printed and counted. With neither, the code is blank and the units are 0, yet the
        // line's amount is still listed and added.
        if (!work.empty()) {
            code = work.front()->ServiceCD;
            name = work.front()->ServiceName;
            lineUnits = work.front()->Tanisu;
        } else if (!line.ServiceList.empty()) {
            code = line.ServiceList.front()->ServiceCode;
            name = line.ServiceList.front()->ServiceName;
            lineUnits = line.ServiceList.front()->Tanni;
        }
        // The item keeps the address of the line, so the time list must outlive the holder's
        // items.
        addItem(holder, master.GetJigyosyoName(line.KikanCD), code, QString::number(lineUnits),
                name, line.Kingaku, &line);
        units += lineUnits;
        amount += line.Kingaku;
    }
    if (any) {
        holder.TanisuTotal = QString::number(units);
        holder.KingakuTotal = QString::number(amount);
    }
    return 1;
}
