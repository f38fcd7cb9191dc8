/*
 * Swaps statement lines that come from the care plan's time list for the rows of separate nursing,
 * home-help and day-service schedules. pReplaceSystemSchedules walks a fixed table of systems,
 * finds the institutions of each either in the master lists or by searching the schedule table,
 * and hands them one at a time to takeRows. That function loads the institution's month through a
 * view bound to its own calculation unit and appends the entries it keeps. The line list and the
 * recipient record are changed in place during the walk, so after a false result both may be
 * partly replaced.
 */
#include "modules/claims/engine/ScheduleSystems.h"

#include "modules/claims/engine/ClaimRunContext.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterInfo.h"
#include "plans/homehelp/HomeHelpMonth.h"
#include "plans/schedules/DayServiceMonth.h"
#include "plans/schedules/HomeCareMonth.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/GuardedRead.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <memory>

namespace {

enum class Schedule { Kango, Helper, Day };

// One system that keeps its own schedule, and where its institutions come from.
struct SystemSource {
    int systemCD = 0;
    Schedule schedule = Schedule::Helper;
    int careResource = 0;        // the institutions of this resource (forms 1 and 22); 0: from the rows
    int preventionResource = 0;
    QString table;               // the schedule table searched for rows (systems 50 and 90)
    QString column;
};

// The order matters where one institution is reached through two entries: takeRows drops the
// institution's lines before it adds new ones, so the later entry's rows stand. An entry with
// resource codes leaves table and column empty, because its institutions come from the master.
const SystemSource kSources[] = {
    {70, Schedule::Kango, 130, 1130, {}, {}},
    {50, Schedule::Helper, 0, 0, QStringLiteral("HELPER.G月間スケジュール"), QStringLiteral("居宅サービス機関ＣＤ")},
    {90, Schedule::Day, 0, 0, QStringLiteral("DAY.G月間スケジュール"), QStringLiteral("サービス機関ＣＤ")},
    {100, Schedule::Day, 310, 1310, {}, {}},
    {60, Schedule::Helper, 110, 1110, {}, {}},
};

// Gives each matching resource once, in the order of the master list. The duplicate check keeps a
// resource listed in several rows from being repeated in the SQL list built from this result.
QList<int> formResources(const TMasterInfo& master, int yosikiCD, int systemCD, int seqNo, int yyyymm)
{
    QList<int> resources;
    for (const auto& row : master.YosikiSigenList) {
        if (row->YosikiCD == yosikiCD && row->SystemCD == systemCD && row->SystemSeqNo == seqNo
            && row->Contains(yyyymm) && !resources.contains(row->SigenCD))
            resources << row->SigenCD;
    }
    return resources;
}

// The office's institutions of the resource, in the master's order.
QList<int> officeInstitutions(const TMasterInfo& master, int sigenCD, int jigyosyoCD)
{
    QList<int> institutions;
    for (const auto& kikan : master.KikanList) {
        if (kikan->SigenCD == sigenCD && kikan->JigyosyoCD == jigyosyoCD)
            institutions << kikan->KikanCD;
    }
    return institutions;
}

QString scheduleSchema(Schedule schedule)
{
    switch (schedule) {
    case Schedule::Kango: return QStringLiteral("KANGO");
    case Schedule::Helper: return QStringLiteral("HELPER");
    case Schedule::Day: return QStringLiteral("DAY");
    }
    return {};
}

// The month comes from the calculation date, so the view is keyed to the whole month even when the
// insurance period covers part of it. takeRows sorts out the days outside the period afterwards.
void setKey(TZXOpenKey& key, const TSystemSchedules& build, int kikanCD, int sigenCD)
{
    key.ZXRiyosyaID()->SetRiyosyaID(build.RiyosyaKey);
    key.ZXKikanID()->SetKikanID(kikanCD);
    key.ZXKikanID()->SetSigenCD(sigenCD);
    key.ZXKikanID()->SetJigyosyoCD(build.JigyosyoCD);
    key.ZXMonthDate()->SetDate(build.CalcDate);
}

// The view of one institution's month, loaded on the calculation unit; the view's entries
// list, or none after a failed load.
class InstitutionMonth {
public:
    // All loading happens in the constructor, and the unit gets its host context before a view
    // works with it. A failure is only remembered, so callers ask loaded() before they use count()
    // or entry().
    InstitutionMonth(const TSystemSchedules& build, Schedule schedule, int kikanCD)
        : m_unit(build.Query, build.Master, build.Master.GetSigenCD(kikanCD)), m_schedule(schedule)
    {
        m_unit.SetHostContext(&build.Context);
        switch (schedule) {
        case Schedule::Kango: {
            auto view = open<TZKGekkanViewR>(build, kikanCD);
            view->CKikanCD()->SetNumber(kikanCD);
            m_loaded = view->LoadFromKango();
            m_entries = view->GekkanTimeList();
            // m_entries is a plain pointer obtained from the view. Moving the unique_ptr keeps the
            // view alive at the same address after this block, so the pointer stays usable.
            m_view = std::move(view);
            break;
        }
        case Schedule::Helper: {
            auto view = open<TZPGekkanViewR>(build, kikanCD);
            m_loaded = view->LoadFromDB();
            m_entries = view->GekkanList();
            m_view = std::move(view);
            break;
        }
        case Schedule::Day: {
            auto view = open<TZDGekkanViewR>(build, kikanCD);
            m_loaded = view->LoadFromDB();
            m_entries = view->GekkanTimeList();
            m_view = std::move(view);
            break;
        }
        }
    }

    bool loaded() const { return m_loaded; }
    int count() const { return m_entries->Count(); }
    const TCarecalcHknTimeJ* entry(int index) const { return zx::zx_cast<TCarecalcHknTimeJ>(m_entries->Items(index)); }

    // The recipient reloaded for the month with the schedule's per-day texts. The home-help
    // and day views reload it as they load; the nursing plan is reloaded here.
    bool reloadRecipient()
    {
        if (m_schedule != Schedule::Kango)
            return true;
        return m_unit.LoadRiyosyaInfo(*m_view->ZXOpenKey(), scheduleSchema(m_schedule));
    }
    // Read this after reloadRecipient: for the nursing plan the per-day texts arrive only with
    // that call.
    const TRiyosyaInfo& recipient() const { return m_unit.Riyosya().Old(); }

private:
    // The key takes its resource from the unit the view is attached to, so both work on the same
    // resource.
    template <class View>
    std::unique_ptr<View> open(const TSystemSchedules& build, int kikanCD)
    {
        auto view = std::make_unique<View>();
        view->SetCalcUnit(&m_unit);
        setKey(*view->ZXOpenKey(), build, kikanCD, m_unit.SigenCD());
        return view;
    }

    // Members are destroyed in reverse order, so the view, which holds a pointer to this unit,
    // goes first. For the same reason the object must stay where it was built: after a move the
    // view would still point at the old unit.
    TCarecalcUnit m_unit;
    Schedule m_schedule;
    std::unique_ptr<TZXBasic> m_view;
    TCarecalcHknTimeList* m_entries = nullptr;
    bool m_loaded = false;
};

// Moves the rows of one institution's schedule into the line list.
bool takeRows(const TSystemSchedules& build, const SystemSource& source, int kikanCD, TOwnedList<TTimeData>& lines)
{
    // The old lines go before the load, so an institution whose schedule turns out empty ends with
    // no lines at all. A second pass over the same institution does not double its rows either.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const auto& line) { return line->KikanCD == kikanCD; }),
                lines.end());
    InstitutionMonth month(build, source.schedule, kikanCD);
    if (!month.loaded())
        return false;
    if (month.count() == 0)
        return true;
    if (!month.reloadRecipient())
        return false;
    const TRiyosyaInfo& reloaded = month.recipient();
    // Recipient is a reference inside a const struct, so this writes to the caller's record. It is
    // reached only when the schedule has entries, and the last such institution decides what
    // remains there; each line below keeps the text of its own schedule.
    build.Recipient.ReigaiHiwariKbn = QStringLiteral("2");
    build.Recipient.ReigaiHiwari = reloaded.ReigaiHiwari;

    const int sigenCD = build.Master.GetSigenCD(kikanCD);
    const bool helper50 = source.systemCD == 50;
    for (int i = 0; i < month.count(); ++i) {
        const TCarecalcHknTimeJ* entry = month.entry(i);
        // KikanCD is overwritten below, so an entry of another institution would otherwise be
        // booked under this one.
        if (entry->GetKikanCD() != kikanCD)
            continue;
        const int status = entry->fGetServiceStatus();
        if (status == 4)
            continue;
        std::unique_ptr<TTimeData> line = entry->MakeTimeData();
        line->JisiDate = line->Date;
        line->KikanCD = kikanCD;
        line->SigenCD = sigenCD;
        // A status below 1 is raised to 1, so 0 becomes 1 while 2 and 3 stay as they are.
        line->JisiJyokyo = std::max(1, status);
        line->ReigaiHiwari = reloaded.ReigaiHiwari;
        // Both ends belong to the period: with 10 to 30 April, a row of the 10th is kept outright
        // and one of the 9th has to pass the tests below. The month test uses the row's own date,
        // not the calculation date.
        const bool inPeriod = line->Date >= build.PeriodStart && line->Date <= build.PeriodEnd;
        if (!inPeriod) {
            if (helper50 && fChkSinTeikyo201204(rtl::toMonthKey(line->Date)))
                continue;
            if (!build.Master.IsSanteiTani2(line->SigenCD, line->SyuruiCD))
                continue;
        }
        lines.push_back(std::move(line));
    }
    return true;
}

} // namespace

bool pGetSchKikanList(db::Query& query, const TMasterInfo& master, int systemCD, int seqNo, const QString& table,
                      const QString& column, const QString& riyosyaKey, int yosikiCD, int jigyosyoCD,
                      rtl::TDateTime date, QList<int>& kikanList)
{
    kikanList.clear();
    const QList<int> resources = formResources(master, yosikiCD, systemCD, seqNo, rtl::toMonthKey(date));
    // With no resource the SQL would contain an empty "in ()", which is not valid, so the answer
    // is an empty list and success.
    if (resources.isEmpty())
        return true;
    QStringList codes;
    for (int code : resources)
        codes << QString::number(code);
    return claims::guardedRead(claims::claimCalcCaption(), table, query, [&] {
        query.close();
        // The table, the column and the resource codes are the system's own, never outside text.
        query.setSql(QStringLiteral("select distinct a.%1 from %2 a, BASIC.サービス機関 b where a.%1 = b.サービス機関ＣＤ"
                                    " and a.ＩＤ番号 = :ID and a.社会資源ＣＤ in (%3) and a.日付 between :FirstDay and :LastDay"
                                    " and b.事業所ＣＤ = :JigyosyoCD order by a.%1")
                         .arg(column, table, codes.join(u',')));
        query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
        query.parameter(QStringLiteral("FirstDay")).setDateTime(rtl::firstDayOfMonth(date));
        query.parameter(QStringLiteral("LastDay")).setDateTime(rtl::lastDayOfMonth(date));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.open();
        // The select is distinct, so an institution with twenty rows in the month is listed once
        // and loaded once.
        for (; !query.eof(); query.next())
            kikanList << static_cast<int>(query.field(0).asInteger());
        query.close();
    });
}

bool pReplaceSystemSchedules(const TSystemSchedules& build, TOwnedList<TTimeData>& lines)
{
    const int calcYM = rtl::toMonthKey(build.CalcDate);
    for (const SystemSource& source : kSources) {
        // The cheap questions first: the system table is asked only when the system could
        // serve this statement at all.
        QList<int> institutions;
        if (source.careResource != 0) {
            // With system 70, form 1 looks for resource 130 and form 22 for 1130; other forms have
            // no resource here and go on to the next source.
            if (build.YosikiCD != 1 && build.YosikiCD != 22)
                continue;
            institutions = officeInstitutions(build.Master, build.YosikiCD == 1 ? source.careResource
                                                                                : source.preventionResource,
                                              build.JigyosyoCD);
            if (institutions.isEmpty() || !fRunIsSystemUse(build.Run, build.Context, build.Query, source.systemCD, 1))
                continue;
        } else {
            if (formResources(build.Master, build.YosikiCD, source.systemCD, 1, calcYM).isEmpty()
                || !fRunIsSystemUse(build.Run, build.Context, build.Query, source.systemCD, 1))
                continue;
            // This search lists only institutions with rows in the month. One without rows keeps
            // its care-plan lines, unlike in the branch above, where an empty schedule still
            // removes them.
            if (!pGetSchKikanList(build.Query, build.Master, source.systemCD, 1, source.table, source.column,
                                  build.RiyosyaKey, build.YosikiCD, build.JigyosyoCD, build.CalcDate, institutions))
                return false;
        }
        for (int kikanCD : institutions) {
            if (!takeRows(build, source, kikanCD, lines))
                return false;
        }
    }
    return true;
}
