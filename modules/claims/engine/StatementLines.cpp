/*
 * Builds the service lines, payer records and totals of one recipient's monthly statement from the
 * schedule lines of the month. Two thin entry points at the end share one builder class, and a
 * flag switches it between the home-service and the facility rules. The header is filled first,
 * since its dates and plan office steer what follows; then schedule items are gathered into work
 * lines, and the finished lines are turned into totals and written to the statement. The payers
 * hold parallel line lists, so one index means the same service line in all of them. Meal,
 * special-resident and medical parts come last because they write into the payer records that the
 * totals step creates.
 */
#include "modules/claims/engine/StatementLines.h"

#include "modules/claims/engine/BurdenLimitRows.h"

#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/KohiDayRitu.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "modules/claims/engine/EndOfLifeCare.h"
#include "modules/claims/engine/FacilityMeals.h"
#include "framework/business/SanteiKomokuList.h"
#include "modules/claims/engine/StatementHeader.h"
#include "modules/claims/engine/SpecialResidentCosts.h"
#include "modules/claims/engine/SpecialMedicalParts.h"
#include "modules/claims/engine/StatementRemarks.h"
#include "modules/claims/engine/GuardedRead.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

// Rounds an exact half to the even neighbour, in integers throughout: 25 / 10 stays at 2, while 35
// / 10 goes from 3 up to 4. The denominator must be positive; the money calculations of this
// builder pass 100.
qint64 roundHalfEvenDiv(qint64 numerator, qint64 denominator)
{
    qint64 quotient = numerator / denominator;
    qint64 remainder = numerator % denominator;
    // C++ division cuts towards zero, so a negative numerator leaves a negative remainder. Moving
    // to the floor first lets the tie test below serve both signs: -25 / 10 becomes quotient -3
    // with remainder 5, and the odd -3 then rounds up to -2.
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    const qint64 twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && (quotient % 2 != 0)))
        ++quotient;
    return quotient;
}

// Reads one recipient's planned units for one month and drops whatever the object held before.
// This is the path without a run; the overload below delegates here when it gets no run.
void TKeikakuTenMonth::Load(db::Query& query, const QString& riyosyaKey, int yyyymm)
{
    m_units.clear();
    query.close();
    query.setSql(QStringLiteral("select 事業所ＣＤ, 社会資源ＣＤ, 計画単位数 from BASIC.計画単位数"
                                " where ＩＤ番号 = :ID and 提供年月 = :TeikyoYM"));
    query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
    query.parameter(QStringLiteral("TeikyoYM")).setInteger(yyyymm);
    query.open();
    for (; !query.eof(); query.next()) {
        // NULL units are kept as an entry without a value, which a lookup reports like a missing
        // row. A stored 0 is different: it counts as an answer and stops the fallback in
        // fGetKeikakuTen.
        const db::Field units = query.field(2);
        Set(static_cast<int>(query.field(0).asInteger()), static_cast<int>(query.field(1).asInteger()),
            units.isNull() ? std::nullopt : std::optional<int>(static_cast<int>(units.asInteger())));
    }
    query.close();
}

// With a run, the first recipient of a month triggers one read of that month's rows for all
// recipients, and later recipients are answered from the run. Both paths leave the same kind of
// map in m_units, so callers need not know which one was taken.
void TKeikakuTenMonth::Load(TClaimRunContext* run, db::Query& query, const QString& riyosyaKey, int yyyymm)
{
    if (run == nullptr) {
        Load(query, riyosyaKey, yyyymm);
        return;
    }
    const std::map<QString, TClaimRunContext::PlanUnits>* month = run->PlanUnitMonths.Find(yyyymm);
    if (month == nullptr) {
        // The rows are gathered in a local map and handed to the run only after the read loop is
        // finished, so the run does not hold a half-read month as if it were complete.
        std::map<QString, TClaimRunContext::PlanUnits> read;
        query.close();
        query.setSql(QStringLiteral("select ＩＤ番号, 事業所ＣＤ, 社会資源ＣＤ, 計画単位数 from BASIC.計画単位数"
                                    " where 提供年月 = :TeikyoYM"));
        query.parameter(QStringLiteral("TeikyoYM")).setInteger(yyyymm);
        query.open();
        for (; !query.eof(); query.next()) {
            const db::Field units = query.field(3);
            // Indexed by recipient, then by office and resource. If two rows share all three, the
            // one read last stays, as in the single-recipient path, where Set overwrites.
            read[query.field(0).asText()][{static_cast<int>(query.field(1).asInteger()),
                                           static_cast<int>(query.field(2).asInteger())}] =
                units.isNull() ? std::nullopt : std::optional<int>(static_cast<int>(units.asInteger()));
        }
        query.close();
        month = &run->PlanUnitMonths.Keep(yyyymm, std::move(read));
    }
    const auto found = month->find(riyosyaKey);
    // The recipient's figures are copied out of the run's month. A recipient without rows must
    // clear the map, or the figures of the recipient loaded before would stay in force.
    if (found != month->end())
        m_units = found->second;
    else
        m_units.clear();
}

void TKeikakuTenMonth::Set(int jigyosyoCD, int sigenCD, std::optional<int> units)
{
    m_units[{jigyosyoCD, sigenCD}] = units;
}

// Gives no value in two cases, an unknown pair and a pair stored with NULL units, so a caller
// cannot tell them apart.
std::optional<int> TKeikakuTenMonth::Find(int jigyosyoCD, int sigenCD) const
{
    const auto found = m_units.find({jigyosyoCD, sigenCD});
    return found == m_units.end() ? std::nullopt : found->second;
}

// The planned units come from the loaded plans when they hold a value, 0 included. Otherwise they
// come from the benefit figures, matched by service kind instead of resource, and finally they are
// 0. passesFilters treats 0 as "not planned" and drops the line, so this order decides whether a
// home service is claimed at all.
int fGetKeikakuTen(const TKeikakuTenMonth& plans, const THKyufuRep* figures, int jigyosyoCD,
                   const QString& serviceKind, int sigenCD)
{
    if (const std::optional<int> units = plans.Find(jigyosyoCD, sigenCD))
        return *units;
    if (figures == nullptr)
        return 0;
    // The search runs from the back, so of several items for the same office and service kind the
    // last in the list wins. KeikakuTensu is text, and toInt gives 0 when it is not a number.
    for (auto it = figures->Items.rbegin(); it != figures->Items.rend(); ++it) {
        if ((*it)->ServiceJigyosyoCD == jigyosyoCD && (*it)->ServiceSyurui == serviceKind)
            return (*it)->KeikakuTensu.toInt();
    }
    return 0;
}

// Splits the six-character code into two characters of kind and four of item and looks for that
// pair in the care service master. The first entry with the pair decides, without a look at its
// validity dates; a code the master does not hold gives false.
bool fIsKasanCode(const QString& serviceCode, const TMasterInfo& master)
{
    const QString kind = serviceCode.left(2);
    const QString item = serviceCode.mid(2, 4);
    for (const auto& service : master.KaigoServiceList) {
        if (service->ServiceSyuruiCD != kind || service->ServiceKomokuCD != item)
            continue;
        return (service->TokubetuTiikiKasan == QStringLiteral("2") && service->TanisuSikibetu == QStringLiteral("03"))
               || service->Yobi51 == QStringLiteral("2");
    }
    return false;
}

// Counts days, not lines: dates go into sets, so two visits on one day count once. Planned days
// are taken from the scheduled date and actual days from the performed date, which can differ for
// one line. All three outputs are overwritten, also when no line matches.
void fCountTeikyoNissu(const TMasterInfo& master, const std::vector<TTimeData*>& lines, int jigyosyoCD,
                       bool benefitFlagMode, QString& dayFlags, int& plannedDays, int& actualDays, int sigenCD)
{
    dayFlags = QString(31, u'0');
    std::set<rtl::TDateTime> planned, actual;
    for (const TTimeData* line : lines) {
        if (line->SyuruiCD == 999 || line->SigenCD != sigenCD || master.GetJigyosyoCD(line->KikanCD) != jigyosyoCD)
            continue;
        // -1 means that no separate performed kind is recorded, so the scheduled kind stands in
        // for it in the checks below.
        const int kind = line->JisiSyuruiCD == -1 ? line->SyuruiCD : line->JisiSyuruiCD;
        if (master.IsSanteiTani1(line->SigenCD, line->SyuruiCD) || master.GetSystemKbn(line->SigenCD, kind) == QStringLiteral("9"))
            continue;
        // Only a kind of service given counts a service day; a day away, or a kind the month
        // does not know, does not.
        QString kindClass;
        master.GetSigenSyuruiKbn(line->SigenCD, kind, kindClass);
        if (kindClass != QStringLiteral("1"))
            continue;
        // The two modes pick disjoint sets of lines: benefit-flag mode takes those marked \"1\",
        // the other those that are empty or \"0\". The facility header passes its twin setting
        // here, so a twin statement counts just its marked lines.
        const bool flagged = benefitFlagMode ? line->KyufuKbn == QStringLiteral("1")
                                             : line->KyufuKbn.isEmpty() || line->KyufuKbn == QStringLiteral("0");
        if (!flagged)
            continue;
        planned.insert(line->Date);
        // A line not yet performed has already been counted as planned above and stops here. The
        // day's flag is set when its date first enters the set; position 0 is the 1st, so a
        // service on the 3rd sets position 2.
        if (line->JisiJyokyo == 2 && actual.insert(line->JisiDate).second) {
            int y = 0, m = 0, d = 0;
            rtl::decodeDate(line->JisiDate, y, m, d);
            dayFlags[d - 1] = u'1';
        }
    }
    plannedDays = static_cast<int>(planned.size());
    actualDays = static_cast<int>(actual.size());
}

// On a home statement these forms take their dates from the continuous stay instead of the usage
// period, and their lines are then limited to the days of that stay.
bool isShortStayForm(int yosikiCD)
{
    static const std::set<int> forms{2, 3, 4, 32, 42, 43, 44, 52, 65, 66, 67};
    return forms.count(yosikiCD) > 0;
}

namespace {

int dayOf(rtl::TDateTime date)
{
    int y = 0, m = 0, d = 0;
    rtl::decodeDate(date, y, m, d);
    return d;
}

// Both markers of a missing date, -1 and 0, become sixteen blanks, not an empty text, so the field
// keeps a fixed width when there is no start or stop.
QString eraOrBlanks(rtl::TDateTime date)
{
    return date == -1 || date == 0 ? QString(16, u' ') : fGetWarekiDateText(date);
}

// One service line of one payer while the statement is built.
struct LineWork {
    QString code;
    QString name;
    QString kyufuRitu;
    QString remarks;
    QString locationInsurer;
    int units = 0;
    // On the insurance record this is the number of times or days claimed. On a further
    // programme's record it starts from a copy of that number or from 0, and addKohi moves it on.
    int days = 0;
    // Days on which this payer's programme pays, kept apart from days because a programme may
    // cover just part of the month.
    int kohiDays = 0;
    int sigenCD = 0;
    int kikanCD = -1;
    // Units outside the limit are summed separately and are not cut to the planned units.
    bool outsideLimit = false;
    QStringList serviceDays;
    // 0 stands for an open bound, which perDiemDays replaces by the first or last day of the
    // month.
    rtl::TDateTime hiwariFrom = 0;
    rtl::TDateTime hiwariTo = 0;
    qint64 share = 0;       // public units not covered by earlier payers
    qint64 cumulative = 0;  // public units covered up to this payer
};

// One payer: the insurance (with the first programme merged in) or one further programme.
struct PayerWork {
    // Set for the first entry of the group alone, which run() creates. Its day counts are kept by
    // addItem and appendLine; addKohi moves the counts of the other entries.
    bool base = false;
    // Points into the recipient's programme list, which must therefore stay unchanged while the
    // statement is built. Null means that no programme has been merged in.
    const TRituTable* kohi = nullptr;
    int kohiRate = 0;
    int ownPayment = 0;  // the programme's own payment, copied to each total
    // Has the same length and order as the lists of the other payers. Lines must be added through
    // appendLine, since totals() compares a line with the previous payer's line at the same index.
    std::vector<LineWork> lines;
};

// The totals of one service kind of one payer.
struct TotalWork {
    QString kind;
    int sigenCD = 0;
    int kikanCD = -1;
    qint64 within = 0;
    qint64 outside = 0;
    // The sum of the lines' shares, so units that an earlier payer already covers are not
    // included.
    qint64 kohiUnits = 0;
    int planned = 0;
    int days = 0;
    // Price of one unit in hundredths: 1234 units at 1021 cost 1234 * 1021 / 100, rounded to
    // 12599.
    int tanka = 0;
    int shareRate = 0;
    qint64 claim = 0, userCharge = 0, kohiClaim = 0, ownPayment = 0;
};

// Meant for one statement: the group, the taken lines and the monthly codes pile up during run()
// and are not reset, so each build needs a new object. It keeps references to the caller's input
// and statement, which must outlive it. The recipient reached through the input is changed in
// places although the input itself is const.
class Builder {
public:
    Builder(const TMeisaiBuildInput& input, THknRepKyotaku& statement, bool facility)
        : in(input), st(statement), facility(facility)
    {
    }

    bool run();

private:
    QString recipientKey() const { return zxcommon::fChrKeyGet(in.Recipient.RiyosyaID, 15); }
    bool passesFilters(const TTimeData& line, bool withPlannedUnits) const;
    // The welfare-equipment rentals, each a line of its own: 150 and 1150 of the visit
    // services, the whole rental group of a facility's.
    bool isRental(int sigenCD) const;
    // The rentals claimed by their rental days: 150 and 1150 of the visit services, 4017 and
    // 4067 of a facility's external services.
    bool isRentalByDays(int sigenCD) const;
    int rentalServiceDays() const;
    bool isPerDiem(const TTimeData& line, const QString& code) const;
    int perDiemDays(const TTimeData& line, bool swapLineFlags) const;
    QString locationInsurer(const TTimeData& line, const QString& code) const;
    void addItem(const TTimeData& line, const TService& item);
    // Appends a new line to every payer (the base record with its days) and returns its index.
    std::size_t appendLine(const TTimeData& line, const TService& item, const QString& insurer, const QString& remarks,
                           int baseDays);
    void monthlyAdditions();
    bool readTwinRate(int& base, int& carried, int& dairiJuryo) const;
    // Whether the office has an institution of the resource of staffing class 20 (asked once
    // per resource).
    bool staffingClass20(int sigenCD);
    void medicalParts();
    QString remarksOf(const TTimeData& line, const TService& item, const QString& current) const;
    void addKohi(const TTimeData& line, std::size_t index, bool perDiem, bool wholeLine = false);
    int dayRate(const TRituTable& kohi, const TTimeData& line) const;
    void endOfLifeCare();
    void mealPart();
    int countActualDays(int sigenCD) const;
    // A line's units times its days, or times its public days; a rental claimed by its rental
    // days claims its units once.
    qint64 serviceUnitsOf(const LineWork& l) const;
    qint64 kohiUnitsOf(const LineWork& l) const;
    qint64 claimedUnits(const TotalWork& total) const;
    void totals();
    static bool hasSpecialResidentCosts(int yosikiCD);
    void specialResidentCosts(const std::vector<std::vector<TotalWork>>& allTotals);

    const TMeisaiBuildInput& in;
    THknRepKyotaku& st;
    // The facility and residential variant: no service period, no planned units, per-diem
    // lines matched by their period, totals of the units as claimed.
    const bool facility;
    rtl::TDateTime monthFirst = 0;
    rtl::TDateTime monthLast = 0;
    // Set for short-stay forms of the home variant. From then on a line passes just when its
    // performed date is among serviceDates, and the totals show the number of those dates as
    // service days.
    bool dateTracking = false;
    QStringList serviceDates;
    int insuranceRate = 0;
    // The first entry is the insurance; addKohi appends further programmes in the order it meets
    // them. Appending can move the entries in memory, so no pointer to an entry may be held across
    // it.
    std::vector<PayerWork> group;
    // Service codes claimed once a month that already have their line; a second occurrence is
    // dropped.
    std::set<QString> monthlyCodesTaken;
    std::vector<const TTimeData*> taken;  // the schedule lines whose items were added
    // Stays true until a line outside the 420 group is appended, so it is also true when nothing
    // was added.
    bool onlySatellite = true;
    bool ownPlanSeen = false;
    rtl::TDateTime stayStart = -1;
    int dairiJuryo = 0;
    bool integrated = false;         // the groupware side keeps rooms, care managers and plans
    bool rentalByDays = false;       // welfare equipment is claimed by its rental days
    std::map<int, bool> staffing20;  // staffingClass20 by resource, as asked
};

bool Builder::staffingClass20(int sigenCD)
{
    const auto known = staffing20.find(sigenCD);
    if (known != staffing20.end())
        return known->second;
    return staffing20[sigenCD] = TMasterInfo::IsJininHaiti20(in.Query, in.JigyosyoCD, sigenCD);
}

// Decides whether a schedule line belongs on this statement. The main loop asks with the
// planned-units check; the monthly additions ask without it, because they apply a check of their
// own with a different exception.
bool Builder::passesFilters(const TTimeData& line, bool withPlannedUnits) const
{
    const TMasterInfo& master = in.Master;
    if (master.GetYousikiCD(in.ServiceYM, line.SigenCD) != in.YosikiCD)
        return false;
    // A facility's twin statement takes lines by their benefit mark alone, whether or not they
    // were performed. In the other cases the line must be performed and must not carry that mark.
    if (facility && in.Twin) {
        if (line.KyufuKbn != QStringLiteral("1"))
            return false;
    } else if (line.JisiJyokyo != 2 || !(line.KyufuKbn.isEmpty() || line.KyufuKbn == QStringLiteral("0"))) {
        return false;
    }
    // A facility statement also accepts lines of the 4000 group from other offices; for the rest
    // the institution must belong to the claiming office.
    if (master.GetJigyosyoCD(line.KikanCD) != in.JigyosyoCD
        && !(facility && TMasterInfo::IsSigenCD4000Group(line.SigenCD)))
        return false;
    if (isRental(line.SigenCD) && line.Kingaku == 0)
        return false;
    if (dateTracking && !serviceDates.contains(fServiceYMText(line.JisiDate)))
        return false;
    // A home service without planned units is left out entirely, not shown with 0. The 420 group
    // is exempt, as are the facility statements, which carry no planned units.
    if (withPlannedUnits && !facility && !TMasterInfo::IsSigenCD420(line.SigenCD)
        && fGetKeikakuTen(in.Plans, in.Figures, in.JigyosyoCD, master.GetServiceSyuruiCode(line.SigenCD), line.SigenCD) == 0)
        return false;
    return true;
}

bool Builder::isPerDiem(const TTimeData& line, const QString& code) const
{
    return in.Master.IsYobi18Flag(line.SigenCD, code, line.JisiDate);
}

int Builder::perDiemDays(const TTimeData& line, bool swapLineFlags) const
{
    const rtl::TDateTime from = line.HiwariFrom == 0 ? monthFirst : line.HiwariFrom;
    const rtl::TDateTime to = line.HiwariTo == 0 ? monthLast : line.HiwariTo;
    if (!swapLineFlags)
        return in.Recipient.GetHiwariDayCount(from, to);
    // GetHiwariDayCount works with the recipient's exception flags, so the line's flags are put in
    // their place for this one call. The recipient is shared with the caller: the old flags must
    // be restored before any way out, or later counts would use this line's flags.
    const TDayArray<QString> kept = in.Recipient.ReigaiHiwari;
    in.Recipient.ReigaiHiwari = line.ReigaiHiwari;
    const int days = in.Recipient.GetHiwariDayCount(from, to);
    in.Recipient.ReigaiHiwari = kept;
    return days;
}

QString Builder::locationInsurer(const TTimeData& line, const QString& code) const
{
    // The insurer of the place of residence matters from April 2015 and just for resources under
    // that rule. For other lines the empty text keeps insurers from splitting lines in addItem.
    if (in.ServiceYM < 201504 || !in.Master.IsJyusyotiTokurei(line.SigenCD))
        return QString();
    const TJyushoTokurei* entry = in.Recipient.FindKikanEntry(in.Master, line.SigenCD, code, line.JisiDate);
    // The municipality is compared as a number, so leading zeros do not matter. When it equals the
    // insurer's own, no separate insurer is shown.
    if (entry == nullptr || entry->SichosonCD.toInt() == in.Hoken.SichosonCD)
        return QString();
    return entry->HokensyaNo;
}

// The programme's rate on the line's day, where it covers the line's service.
int Builder::dayRate(const TRituTable& kohi, const TTimeData& line) const
{
    if (in.KohiCheck != nullptr)
        return fGetKohiDayRitu(*in.KohiCheck, kohi, line);
    // Without the check data the programme's day table is used, indexed by the day number itself:
    // the 5th reads entry 5.
    return kohi.DayValue[dayOf(line.JisiDate)];
}

// The public-expense share of the line at the index, programme by programme. A line of a
// whole count of days (the end-of-life care tiers) takes that count as its public days.
void Builder::addKohi(const TTimeData& line, std::size_t index, bool perDiem, bool wholeLine)
{
    if (facility && in.Twin)
        return;
    const int day = dayOf(line.JisiDate);
    for (std::size_t k = 0; k < in.Recipient.KohiList.size(); ++k) {
        const TRituTable& kohi = *in.Recipient.KohiList[k];
        const int rate = dayRate(kohi, line);
        // A facility skips a programme that pays nothing on the day. A home statement still gives
        // it a payer when its number is in the caller's list, so a listed programme appears even
        // with no public days.
        if (rate == 0 && (facility || !in.KohiList.contains(QString::number(kohi.HobetuNo))))
            continue;
        PayerWork* payer = nullptr;
        bool existed = true;
        // The first programme found is merged into the insurance record and does not get one of
        // its own. Once that record carries a programme, a different one needs a further entry.
        if (group.size() == 1 && group.front().kohi == nullptr) {
            payer = &group.front();
        } else {
            // A facility's programme has a payer per payer number and rate.
            for (PayerWork& p : group) {
                if (p.kohi != nullptr && p.kohi->FutansyaNo == kohi.FutansyaNo && (!facility || p.kohiRate == rate))
                    payer = &p;
            }
        }
        if (payer == nullptr) {
            PayerWork copy;
            // The new payer starts with all lines of the insurance so that indexes agree, and just
            // the public figures are cleared. The copied line already includes the current day,
            // which is why existed turns false: the day must not be counted again below.
            copy.lines = group.front().lines;
            for (LineWork& l : copy.lines) {
                l.kohiDays = 0;
                l.share = 0;
                l.cumulative = 0;
                if (facility)
                    l.remarks.clear();
            }
            copy.ownPayment = facility ? 0 : kohi.HonninFutan;
            group.push_back(std::move(copy));
            // The pointer is taken again from the vector after the append, as the entry now lives
            // there and not in the local copy.
            payer = &group.back();
            existed = false;
        }
        payer->kohi = &kohi;
        // On a home statement a day with rate 0 leaves the rate found on an earlier day in place.
        // For a facility the rate is part of what identifies the payer.
        if (rate > 0 || facility)
            payer->kohiRate = rate;
        if (!facility)
            payer->ownPayment = kohi.HonninFutan;
        else if (line.SigenCD == 400 || line.SigenCD >= 500)
            payer->ownPayment = kohi.HonninFutan;
        LineWork& l = payer->lines[index];
        // The insurance record's own days were counted by the caller before this call. Just the
        // further payers need their count, day list and remarks brought into step here.
        if (!payer->base) {
            if (existed)
                l.days = wholeLine ? group.front().lines[index].days : l.days + 1;
            l.serviceDays << QString::number(day);
            for (std::size_t i = 0; i < payer->lines.size(); ++i)
                payer->lines[i].remarks = group.front().lines[i].remarks;
        }
        if (rate < 1)
            continue;
        // Home programmes each count their full days, and totals() later subtracts what the
        // previous payer covered. A home per-diem line adds the days of its period, so addItem
        // must not call this again for a period it has already counted.
        if (!facility) {
            l.kohiDays += perDiem ? perDiemDays(line, false) : 1;
        } else if (perDiem) {
            // A facility's per-diem line counts the days of its period once.
            l.kohiDays = wholeLine ? l.days : perDiemDays(line, false);
        } else {
            // An earlier programme paying at least as much already covers the day.
            const bool covered = std::any_of(in.Recipient.KohiList.begin(), in.Recipient.KohiList.begin() + k,
                                             [&](const auto& earlier) { return dayRate(*earlier, line) >= rate; });
            // The order of the programme list matters. With 100 before 80 on the same day the
            // second gets no public day; with 80 before 100 the second counts it too, and totals()
            // takes off the overlap. A whole-count line sets the count instead of adding 1.
            if (!covered)
                l.kohiDays = wholeLine ? l.days : l.kohiDays + 1;
        }
    }
}

QString Builder::remarksOf(const TTimeData& line, const TService& item, const QString& current) const
{
    const std::vector<TTimeData*> all(in.Lines.begin(), in.Lines.end());
    return fMakeTekiyo(line, item, current,
                       TTekiyoContext{in.Master, all, &in.Recipient, stayStart, in.ServiceYM, integrated, &in.Query});
}

// The one place that lengthens the line lists, and it does so for all payers at once. Payers other
// than the insurance start with 0 days because addKohi, called next, counts the day for those that
// apply.
std::size_t Builder::appendLine(const TTimeData& line, const TService& item, const QString& insurer,
                                const QString& remarks, int baseDays)
{
    for (PayerWork& payer : group) {
        LineWork l;
        l.code = item.ServiceCode;
        l.name = item.ServiceName;
        l.kyufuRitu = item.KyufuRitu;
        l.units = item.Tanni2;
        l.sigenCD = line.SigenCD;
        l.kikanCD = line.KikanCD;
        l.outsideLimit = item.GendoGai != 0;
        l.hiwariFrom = line.HiwariFrom;
        l.hiwariTo = line.HiwariTo;
        l.locationInsurer = insurer;
        l.remarks = remarks;
        if (payer.base) {
            l.days = baseDays;
            l.serviceDays << QString::number(dayOf(line.JisiDate));
        }
        // A rental claimed by its rental days, on a visit or a facility statement.
        if (rentalByDays && TMasterInfo::IsSigenCD150Group(line.SigenCD))
            l.days = line.JituNissu;
        payer.lines.push_back(l);
    }
    return group.front().lines.size() - 1;
}

// The end-of-life care addition of a resident who died in the month: one line per tier of the
// days of care before the death, each with the public share of the day of death.
void Builder::endOfLifeCare()
{
    const int sigenCD = in.Master.GetSigenCD(in.KikanCD);
    if (!isMitoriResource(sigenCD))
        return;
    const TMitoriInfo info = fLoadMitoriInfo(in.Query, recipientKey());
    // No end means that there is nothing to claim, and the same goes for a missing staffing record
    // below. The discharge date comes from the statement's era text, which the caller must have
    // filled before the build.
    const std::optional<rtl::TDateTime> end = fMitoriEnd(info, fEraTextDate(st.TaisyoDate), in.ServiceYM);
    if (!end)
        return;
    const std::optional<TMitoriTaisei> taisei = fLoadMitoriTaisei(in.Query, in.JigyosyoCD, sigenCD, info.SiboDate);
    if (!taisei)
        return;
    const QString remarks = fMitoriTekiyo(sigenCD, info);
    const std::array<int, 4> days = fCountMitoriDays(info.KaisiDate, *end, info.SiboDate);
    TTimeData deathDay;
    deathDay.SigenCD = sigenCD;
    deathDay.KikanCD = in.KikanCD;
    deathDay.Date = deathDay.JisiDate = info.SiboDate;
    for (const int tier : {mtDayOfDeath, mtTwoDaysBefore, mtEarlierDays}) {
        const int count = days[static_cast<std::size_t>(tier)];
        if (count == 0)
            continue;
        const TKaigoService* service = fGetMitoriService(in.Master, sigenCD, tier, taisei->SisetuKbn, info.SiboDate,
                                                         info.SiboBasyo, taisei->TaiseiCD);
        // A tier the master has no service for cannot be claimed.
        if (service == nullptr)
            continue;
        TService item;
        item.ServiceCode = service->ServiceCode();
        item.ServiceName = service->ServiceRyakusyo;
        item.Tanni = item.Tanni2 = service->Tanisu;
        item.KyufuRitu = service->KyufuRitu;
        // The tier's day count becomes the days of one line. A tier of 4 days gives 4 days and,
        // when a programme pays on the day of death and no earlier one covers it, 4 public days
        // instead of 1.
        const std::size_t index = appendLine(deathDay, item, QString(), remarks, count);
        addKohi(deathDay, index, isPerDiem(deathDay, item.ServiceCode), true);
    }
}

// The monthly additions of the printed summary (rate-type additions of an office's services)
// join the statement once each, on the first collected item of their service kind.
void Builder::monthlyAdditions()
{
    // Without the printed summary there are no additions to join.
    if (in.SummaryDetails == nullptr)
        return;
    const int office = in.Master.GetJigyosyoCD(in.KikanCD);
    for (const auto& addition : *in.SummaryDetails) {
        if (!fIsKasanCode(addition->ServiceCD, in.Master) || in.Master.GetJigyosyoCD(addition->KikanCD) != office)
            continue;
        if (!facility && addition->Tanisu == 0)
            continue;
        const QString kind = addition->ServiceCD.left(2);
        const TTimeData* target = nullptr;
        // The schedule is searched again with the same filters, so an addition can attach just to
        // a line that is on the statement's form and office. The first line with an item of the
        // same two-character kind gives its resource, institution and day.
        for (const TTimeData* line : in.Lines) {
            if (target != nullptr)
                break;
            if (!passesFilters(*line, false))
                continue;
            for (const auto& item : line->ServiceList) {
                if (item->ServiceCode.left(2) != kind)
                    continue;
                if (!facility) {
                    const QString lineKind = in.Master.GetServiceSyuruiCode(line->SigenCD);
                    const bool planned = fGetKeikakuTen(in.Plans, in.Figures, in.JigyosyoCD, lineKind, line->SigenCD) > 0;
                    // Without planned units a home line can carry the addition just when it is of
                    // the 420 group and the month is April 2018 or later.
                    if (!planned && !(TMasterInfo::IsSigenCD420(line->SigenCD) && in.ServiceYM >= 201804))
                        continue;
                }
                target = line;
                break;
            }
        }
        // An addition whose kind has no matching service on this statement is left out, not
        // claimed alone.
        if (target == nullptr)
            continue;
        TService item;
        item.ServiceCode = addition->ServiceCD;
        item.ServiceName = addition->ServiceName;
        item.Tanni2 = addition->Tanisu;
        // Marked as outside the limit, so that its units are not cut to the planned units in
        // claimedUnits.
        item.GendoGai = 1;
        const std::size_t index = appendLine(*target, item, QString(), QString(), 1);
        addKohi(*target, index, false);
    }
}

// Either raises the count of a matching line or appends a new one, then has addKohi share out the
// public part. Both ways must end in addKohi with the same index, except where a home per-diem
// period was already counted.
void Builder::addItem(const TTimeData& line, const TService& item)
{
    const QString& code = item.ServiceCode;
    // From April 2012 a service that the master marks as counted by the month is taken just the
    // first time its code appears; the 150 group is exempt. The test comes before any matching, so
    // a repeat changes neither days nor public days.
    if (!TMasterInfo::IsSigenCD150Group(line.SigenCD) && in.ServiceYM >= 201204) {
        const TKaigoService* service = in.Master.GetKaigoService(line.SigenCD, code, line.JisiDate);
        if (service != nullptr && service->SanteiTani == QStringLiteral("03")) {
            if (!monthlyCodesTaken.insert(code).second)
                return;
        }
    }
    const int units = item.Tanni2;
    const QString insurer = facility ? QString() : locationInsurer(line, code);
    const bool perDiem = isPerDiem(line, code);
    const bool rental = isRental(line.SigenCD);
    PayerWork& base = group.front();
    std::size_t index = base.lines.size();
    // A rental skips the search and so gets a line for each item, even when code and units are
    // equal.
    for (std::size_t i = 0; i < base.lines.size() && !rental; ++i) {
        const LineWork& l = base.lines[i];
        if (isRental(l.sigenCD))
            continue;
        const bool sameUnits = l.units == units || code.mid(2, 4) == QStringLiteral("8000");
        // A facility line must agree in code, units and period; a home line in code, units and
        // insurer. The limit of 99 keeps the day count to two digits: a further day opens a new
        // line. On a home statement an item ending in 8000 matches by code alone, without the
        // limit.
        const bool matches = facility ? l.code == code && sameUnits && l.days < 99 && l.hiwariFrom == line.HiwariFrom
                                            && l.hiwariTo == line.HiwariTo
                                      : (l.code == code && l.units == units && l.days < 99 && l.locationInsurer == insurer)
                                            || (l.code == code && code.mid(2, 4) == QStringLiteral("8000"));
        if (matches) {
            index = i;
            break;
        }
    }
    if (index < base.lines.size()) {
        LineWork& l = base.lines[index];
        l.remarks = remarksOf(line, item, l.remarks);
        bool counted = false;
        // A facility's matching line has the same period, so the count is set, not added, and
        // repeated schedule lines leave it unchanged.
        if (perDiem && facility) {
            l.days = perDiemDays(line, true);
        } else if (perDiem) {
            const bool samePeriod = l.hiwariFrom == line.HiwariFrom && l.hiwariTo == line.HiwariTo;
            const bool earlier = std::any_of(taken.begin(), taken.end(), [&](const TTimeData* other) {
                return other->HiwariFrom == line.HiwariFrom && other->HiwariTo == line.HiwariTo
                       && std::any_of(other->ServiceList.begin(), other->ServiceList.end(),
                                      [&](const auto& s) { return s->ServiceCode == code; });
            });
            // On a home statement a period's days are added once. The period may be the one the
            // line was opened with, or one seen on an earlier line with the same code. The current
            // line is not yet in taken, so it cannot be mistaken for its own predecessor.
            counted = samePeriod || earlier;
            if (!counted)
                l.days += perDiemDays(line, true);
        } else {
            l.days += 1;
        }
        l.serviceDays << QString::number(dayOf(line.JisiDate));
        // Skipping this for a counted period matters because the home branch of addKohi adds the
        // whole period's days on each call.
        if (!counted)
            addKohi(line, index, perDiem);
        return;
    }
    QString remarks = remarksOf(line, item, QString());
    // On a home statement a line with item 8000 starts without remarks.
    if (!facility && code.mid(2, 4) == QStringLiteral("8000"))
        remarks.clear();
    index = appendLine(line, item, insurer, remarks, perDiem ? perDiemDays(line, true) : 1);
    if (!TMasterInfo::IsSigenCD420(line.SigenCD))
        onlySatellite = false;
    addKohi(line, index, perDiem);
}

int Builder::countActualDays(int sigenCD) const
{
    QString dayFlags;
    int planned = 0, actual = 0;
    fCountTeikyoNissu(in.Master, in.Lines, in.JigyosyoCD, false, dayFlags, planned, actual, sigenCD);
    return actual;
}

bool Builder::isRental(int sigenCD) const
{
    return facility ? TMasterInfo::IsSigenCD150Group(sigenCD) : sigenCD == 150 || sigenCD == 1150;
}

bool Builder::isRentalByDays(int sigenCD) const
{
    return rentalByDays && (facility ? sigenCD == 4017 || sigenCD == 4067 : sigenCD == 150 || sigenCD == 1150);
}

qint64 Builder::serviceUnitsOf(const LineWork& l) const
{
    return isRentalByDays(l.sigenCD) ? l.units : static_cast<qint64>(l.units) * l.days;
}

// Must follow the same rule as serviceUnitsOf, or the public units could exceed the service units.
// A rental of 500 units with 20 public days gives 500 when claimed by rental days, and 10000
// otherwise.
qint64 Builder::kohiUnitsOf(const LineWork& l) const
{
    if (isRentalByDays(l.sigenCD))
        return l.kohiDays >= 1 ? l.units : 0;
    return static_cast<qint64>(l.units) * l.kohiDays;
}

// The service days of the welfare-equipment rentals: the calendar days of the month their
// rental periods cover, where they are claimed by rental days; else every day of the month.
int Builder::rentalServiceDays() const
{
    if (!rentalByDays)
        return dayOf(monthLast);
    // A set, so overlapping rentals count a day once: one from the 1st to the 10th and another
    // from the 5th to the 15th make 15 days.
    std::set<rtl::TDateTime> days;
    for (const TTimeData* line : in.Lines) {
        if (!isRental(line->SigenCD) || in.Master.GetYousikiCD(in.ServiceYM, line->SigenCD) != in.YosikiCD)
            continue;
        // The period is cut to the month, and an end of 0 or less means that the rental is still
        // running. A rental wholly outside the month gives a start after its end, and the loop
        // adds nothing.
        const rtl::TDateTime from = std::max(monthFirst, line->TaiyoStart);
        const rtl::TDateTime to = line->TaiyoEnd <= 0 ? monthLast : std::min(monthLast, line->TaiyoEnd);
        for (rtl::TDateTime day = from; day <= to; day += 1)
            days.insert(day);
    }
    return static_cast<int>(days.size());
}

// The units a total claims: those within the limit up to the planned units, and those outside
// it; the welfare, health and medical-care facilities claim all their units.
qint64 Builder::claimedUnits(const TotalWork& total) const
{
    // With 12000 units within the limit, 10000 planned and 500 outside, a home statement claims
    // 10000 + 500 = 10500. A facility on form 7, 8 or 9 would claim 12500.
    const bool whole = facility && (in.YosikiCD == 7 || in.YosikiCD == 8 || in.YosikiCD == 9);
    return (whole ? total.within : std::min<qint64>(total.within, total.planned)) + total.outside;
}

// First works out the totals of all payers, then writes them into the statement. Payers are
// handled in group order because each one needs the covered units and the rate of the one before
// it.
void Builder::totals()
{
    std::vector<std::vector<TotalWork>> allTotals(group.size());
    for (std::size_t p = 0; p < group.size(); ++p) {
        PayerWork& payer = group[p];
        std::vector<TotalWork>& payerTotals = allTotals[p];
        for (std::size_t i = 0; i < payer.lines.size(); ++i) {
            LineWork& l = payer.lines[i];
            const qint64 kohiUnits = kohiUnitsOf(l);
            const qint64 previous = p == 0 ? 0 : group[p - 1].lines[i].cumulative;
            // A payer is credited with what it covers beyond the previous one. At 100 units a day,
            // a first programme with 10 days has 1000; a second with 15 days has 1500, so its
            // share is 500 and the running cover becomes 1500.
            l.share = p == 0 ? kohiUnits : kohiUnits - previous;
            l.cumulative = previous + l.share;
            const QString kind = in.Master.GetServiceSyuruiCode(l.sigenCD);
            auto total = std::find_if(payerTotals.begin(), payerTotals.end(),
                                      [&](const TotalWork& t) { return t.kind == kind; });
            // The first line of a kind supplies the resource, institution, day count, planned
            // units and price for the whole total; later lines of the kind add just their units.
            if (total == payerTotals.end()) {
                TotalWork t;
                t.kind = kind;
                t.sigenCD = l.sigenCD;
                t.kikanCD = l.kikanCD;
                if (dateTracking)
                    t.days = static_cast<int>(serviceDates.size());
                else if (isRental(l.sigenCD))
                    t.days = rentalServiceDays();
                else
                    t.days = countActualDays(l.sigenCD);
                t.planned = facility ? 0 : fGetKeikakuTen(in.Plans, in.Figures, in.JigyosyoCD, kind, l.sigenCD);
                t.tanka = in.Master.GetKikanRitu(l.sigenCD, l.kikanCD);
                // The programme's own payment is set on each service kind's total, so a payer with
                // two kinds has it deducted twice, once per kind.
                t.ownPayment = payer.kohi != nullptr ? payer.ownPayment : 0;
                payerTotals.push_back(t);
                total = payerTotals.end() - 1;
            }
            (l.outsideLimit ? total->outside : total->within) += serviceUnitsOf(l);
            total->kohiUnits += l.share;
        }
        for (std::size_t t = 0; t < payerTotals.size(); ++t) {
            TotalWork& total = payerTotals[t];
            // A programme pays what its rate adds to the rate already paid: the insurance's
            // for the first payer, the previous programme's for the others.
            if (p == 0) {
                // With insurance at 90 and a programme at 100, the programme pays 10. A programme
                // rate below the insurance rate gives 0, not a negative share.
                total.shareRate = total.kohiUnits != 0 ? std::max(0, payer.kohiRate - insuranceRate) : 0;
            } else {
                // Totals of two payers are paired by position. That works because parallel line
                // lists make the kinds appear in the same order for each payer.
                const std::vector<TotalWork>& prev = allTotals[p - 1];
                const int prevRate = t < prev.size() ? prev[t].shareRate : 0;
                total.shareRate = total.kohiUnits != 0 ? std::max(0, payer.kohiRate - group[p - 1].kohiRate) : prevRate;
            }
            // 10500 units at 1021 cost 107205. Insurance at 90 gives 96484.5, rounded to the even
            // 96484; a programme paying 10 on all units gives 10720.5, rounded to 10720. The
            // user's charge is what remains, 1, so the parts add up to the cost again. An own
            // payment lowers the public claim and thereby raises the user's charge.
            const qint64 units = claimedUnits(total);
            const qint64 cost = roundHalfEvenDiv(units * total.tanka, 100);
            total.claim = roundHalfEvenDiv(cost * insuranceRate, 100);
            total.kohiClaim = roundHalfEvenDiv(roundHalfEvenDiv(total.kohiUnits * total.tanka, 100) * total.shareRate, 100)
                              - total.ownPayment;
            total.userCharge = cost - total.claim - total.kohiClaim;
            // The further payer's lines are copies of the insurance's, so without a public claim
            // the remainder would show the user's charge a second time.
            if (facility && p > 0 && total.kohiClaim == 0)
                total.userCharge = 0;
        }
    }

    // Into the statement record.
    st.KohiBetu.clear();
    // One record per payer in group order. The meal, special-resident and medical steps rely on
    // this and address records and payers with the same index.
    for (std::size_t p = 0; p < group.size(); ++p) {
        const PayerWork& payer = group[p];
        auto rec = std::make_unique<THknRepKohiBetu>();
        rec->HokenRitu = insuranceRate;
        rec->HokenRituText = QString::number(insuranceRate);
        if (p == 0)
            rec->DairiJuryo = dairiJuryo;
        if (payer.kohi != nullptr) {
            rec->Order = payer.kohi->Jyuni;
            rec->KohiRitu = QString::number(payer.kohiRate);
            // Numbers are padded with leading zeros to a fixed width, 8 for the payer and 7 for
            // the recipient: 1234 becomes 00001234 and 0001234.
            rec->KohiFutansyaNo = QStringLiteral("%1").arg(payer.kohi->FutansyaNo, 8, 10, QLatin1Char('0'));
            rec->KohiJukyusyaNo = QStringLiteral("%1").arg(payer.kohi->JyukyusyaNo, 7, 10, QLatin1Char('0'));
            rec->KohiName = payer.kohi->TableName + QStringLiteral("：") + QString::number(payer.kohi->HobetuNo);
        } else {
            rec->KohiName = QStringLiteral("(公費適用なし)");
        }
        for (const LineWork& l : payer.lines) {
            auto line = std::make_unique<THknRepKohiBetuMeisai>();
            line->BuilderServiceCode = l.code;
            line->ServiceCode = l.code;
            line->ServiceName = l.name;
            line->SigenCD = l.sigenCD;
            line->GendoFlag = l.outsideLimit ? 1 : 0;
            line->HokensyaNo = l.locationInsurer;
            line->KyufuRitu = l.kyufuRitu;
            line->Tensu = QString::number(l.units);
            line->Nissu = QString::number(l.days);
            line->ServiceTensu = QString::number(serviceUnitsOf(l));
            // Public days and units are written just where a programme applies; on a record of
            // insurance alone the fields keep their initial state.
            if (payer.kohi != nullptr) {
                line->KohiNissu = QString::number(l.kohiDays);
                line->KohiServiceTensu = QString::number(kohiUnitsOf(l));
            }
            line->Tekiyo = l.remarks;
            rec->Lines.push_back(std::move(line));
        }
        qint64 claim = 0, user = 0, kohiClaim = 0, own = 0;
        for (const TotalWork& t : allTotals[p]) {
            auto total = std::make_unique<THknRepKohiBetuSyukei>();
            total->BuilderServiceType = t.kind;
            total->ServiceSyurui = t.kind;
            total->ServiceSyuruiName = in.Master.GetSigenName(t.sigenCD);
            total->JitNissu = t.days;
            total->JitNissuText = QString::number(t.days);
            total->KeikakuTensu = QString::number(t.planned);
            total->GendoTensu = QString::number(t.within);
            total->GendogaiTensu = QString::number(t.outside);
            total->TensuGokei = QString::number(claimedUnits(t));
            total->KohiTensuGokei = QString::number(t.kohiUnits);
            total->TankaNumber = t.tanka;
            total->Tanka = QString::number(t.tanka);
            total->Seikyu = QString::number(t.claim);
            total->RiyosyaFutan = QString::number(t.userCharge);
            total->KohiSeikyu = QString::number(t.kohiClaim);
            total->KohiFutan = QString::number(t.ownPayment);
            claim += t.claim;
            user += t.userCharge;
            kohiClaim += t.kohiClaim;
            own += t.ownPayment;
            rec->SyuruiSyukei.push_back(std::move(total));
        }
        rec->HokenSeikyu = QString::number(claim);
        rec->HokenFutan = QString::number(user);
        rec->KohiSeikyu = QString::number(kohiClaim);
        rec->KohiFutan = QString::number(own);
        st.KohiBetu.push_back(std::move(rec));
    }
    // Has to wait until the records stand in the statement, because it adds to them. Meal lines
    // therefore do not reach the work lines or the totals above.
    mealPart();
    if (hasSpecialResidentCosts(in.YosikiCD))
        specialResidentCosts(allTotals);
}

// The meal part of a welfare, health or medical-care facility's month before October 2005,
// after the totals, which the meal lines do not enter.
void Builder::mealPart()
{
    const bool mealForm = in.YosikiCD == 7 || in.YosikiCD == 8 || in.YosikiCD == 9 || in.YosikiCD == 92;
    // The stay's day count is read from the statement, so the caller must have filled it. An empty
    // or unreadable text counts as 0 and ends the step.
    if (!facility || !mealForm || in.ServiceYM >= 200510 || st.NyusyoJitNissu.toInt() < 1)
        return;
    const int dailyCharge = in.Recipient.HyojunFutangaku.toInt();
    const int sigenCD = in.Master.GetSigenCD(in.KikanCD);
    const auto kohiPays = [&](std::size_t p) {
        return group[p].kohi != nullptr && isSyokujiKohi(group[p].kohiRate, group[p].kohi->HobetuNo);
    };
    // Before April 2003 one meal unit value is applied to the month's days; from then until
    // September 2005 meals are gathered day by day.
    if (in.ServiceYM < 200304) {
        const int mealUnits = fGetSyokujiTani(in.Query, in.KikanCD, in.ServiceYM, in.Master);
        const int specialUnits =
            mealUnits == 0 ? 0 : fGetServiceTani(in.Master, sigenCD, QStringLiteral("504000"), in.ServiceYM);
        // A stay of 31 days with 6 nights away gives 25 meal days.
        const int days = st.NyusyoJitNissu.toInt() - st.GaihakuNissu.toInt();
        for (std::size_t p = 0; p < group.size(); ++p)
            pSetSyokujiFromMonth(st.KohiBetu[p]->Syokuji, mealUnits, specialUnits, days,
                                 in.Recipient.TokubetuSyokuNo, dailyCharge, kohiPays(p));
        return;
    }
    // The days the resident ate at the facility: its days of the month that were not spent
    // away overnight, at the meal code and unit value of the day.
    std::vector<TSyokujiDay> days;
    // Several schedule lines can fall on one date, but a date gives at most one meal day. A date
    // also counts as seen when it is then skipped as a day away or for lack of a meal code.
    std::set<rtl::TDateTime> seen;
    for (const TTimeData* line : taken) {
        if (line->KikanCD != in.KikanCD || !seen.insert(line->Date).second)
            continue;
        if (in.Nukumori != nullptr && in.Nukumori->GetDayKbn(line->Date) != 0)
            continue;
        const int code = fGetSyokujiCode(in.Query, in.KikanCD, line->Date, in.Recipient);
        if (code == 0)
            continue;
        if (const std::optional<TTokuteiService> service = fLoadServiceRyakusyo(in.Query, QString::number(code), line->Date))
            days.push_back({QString::number(code), service->Name, service->Tanka});
    }
    // The merged meals are made anew for each payer because their records are moved into that
    // payer's lines. The summary step follows the loop, as it works from the lines just added.
    for (std::size_t p = 0; p < group.size(); ++p) {
        THknRepKohiBetu& payer = *st.KohiBetu[p];
        for (auto& meal : fMergeSyokuji(days)) {
            meal->SigenCD = sigenCD;
            payer.Lines.push_back(std::move(meal));
        }
        pSetSyokujiFromLines(payer, dailyCharge, kohiPays(p));
    }
}

bool Builder::hasSpecialResidentCosts(int yosikiCD)
{
    static const std::set<int> forms{2, 3, 4, 7, 8, 9, 32, 42, 43, 44, 52, 92};
    return forms.count(yosikiCD) > 0;
}

// The special-resident lines of the payers, with the recipient's burden limits and the care
// service master's unit costs (each code and day read once).
void Builder::specialResidentCosts(const std::vector<std::vector<TotalWork>>& allTotals)
{
    std::vector<TTokuteiPayer> payers;
    for (std::size_t p = 0; p < group.size(); ++p)
        payers.push_back({st.KohiBetu[p].get(), group[p].kohi, allTotals[p].empty() ? -1 : allTotals[p].front().planned});
    // Also keeps the answer that a code has no service on a date, so a fruitless read is not
    // repeated.
    std::map<std::pair<QString, rtl::TDateTime>, std::optional<TTokuteiService>> services;
    const QString key = recipientKey();
    // The two functions in the input refer to this object and to the map above, so the input must
    // not be used after this method returns.
    TBurdenLimitRows burdenLimits(in.Run);
    const TTokuteiNyusyoInput input{
        in.Master, in.Recipient, in.Lines, in.Hoken, in.ServiceYM, in.JigyosyoCD, in.YosikiCD, in.TokuteiMeisaiSource,
        [&](rtl::TDateTime date) { return burdenLimits.On(in.Query, key, date); },
        [&](const QString& code, rtl::TDateTime date) {
            const auto cached = services.find({code, date});
            if (cached != services.end())
                return cached->second;
            return services[{code, date}] = fLoadServiceRyakusyo(in.Query, code, date);
        }};
    pMakeTokuteiNyusyo(input, payers);
}

// The order of steps is fixed: header, insurance rate, base payer, items, added lines, totals,
// medical parts. On false the statement may be partly filled and must be discarded.
bool Builder::run()
{
    monthFirst = rtl::encodeDate(in.ServiceYM / 100, in.ServiceYM % 100, 1);
    monthLast = rtl::lastDayOfMonth(monthFirst);
    integrated = in.Context != nullptr && in.Context->inSystemKind != 0;
    rentalByDays = in.Context != nullptr && fRunRentalsByTheirDays(in.Run, *in.Context, in.Query);
    const bool carePlanSchedule = integrated && fRunIsSystemUse(in.Run, *in.Context, in.Query, 30, 1);

    // A preventive day service's statement carries the recipient's latest prevention level.
    if (!facility && in.YosikiCD == 23 && in.Recipient.YokaigoKbnCD < 8) {
        // The search runs from the back of the level list and stops at the first level of 8 or
        // more. The change is made in the caller's recipient and stays there after the build; it
        // must come before fSetRiyosyaInfo reads the recipient.
        const auto& levels = in.Recipient.YokaigoList;
        for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
            if ((*it)->YokaigoKbnCD >= 8) {
                in.Recipient.YokaigoKbnCD = (*it)->YokaigoKbnCD;
                break;
            }
        }
    }

    // A header read that failed (its message shown) ends the build: a statement without its
    // office, plan office or period must not be stored as if it were whole.
    if (!fSetJigyosyoInfo(in.Query, st.Jigyosya, in.JigyosyoCD, in.Run))
        return false;
    fSetRiyosyaInfo(st.Riyosya, in.Recipient, in.YosikiCD, in.ServiceYM);
    int planOffice = -1;
    // The plan kind starts from the recipient part, since the lookups below take it by reference.
    // The office stays -1 when the lookup does not set one, and the rule for the 420 group further
    // down depends on that.
    int planKind = st.Riyosya.KeikakuSakuseiKbn;
    const bool planFound =
        integrated ? fSetKeikakuJigyosyoIdo(in.Query, st.KyotakuJigyosya, in.JigyosyoCD, planOffice, planKind, in.Recipient,
                                            monthFirst, in.Recipient.RiyosyaID, in.YosikiCD, in.Master,
                                            in.Context->clMenu != nullptr ? in.Context->clMenu->UnyoGroupCtrl() : nullptr)
                   : fSetKeikakuJigyosyoRireki(in.Query, st.KyotakuJigyosya, in.Recipient.RiyosyaID, planOffice, planKind,
                                               in.Recipient, monthFirst, in.Run);
    if (!planFound)
        return false;
    st.Riyosya.KyotakuJigyosyoCD = planOffice;
    st.Riyosya.KeikakuSakuseiKbn = planKind;

    if (facility) {
        // The stay dates are the caller's (the usage part of the statement).
        stayStart = fEraTextDate(st.NyusyoDate);
        int planned = 0, actual = 0;
        // Fills the day map and the planned and actual day counts for the institution's resource;
        // further resources on the statement are not counted here.
        fCountTeikyoNissu(in.Master, in.Lines, in.JigyosyoCD, in.Twin, st.DayMap, planned, actual,
                          in.Master.GetSigenCD(in.KikanCD));
        st.TankiKeikakuNissu = planned;
        st.TankiJitNissu = actual;
    } else if (!isShortStayForm(in.YosikiCD)) {
        rtl::TDateTime start = -1, stop = -1;
        int reason = 0;
        if (!fGetRiyoKaisiTyusi(in.Query, in.Master, in.YosikiCD, recipientKey(), in.ServiceYM, in.JigyosyoCD,
                                reason, stop, start, in.Run))
            return false;
        st.KaisiDate = eraOrBlanks(start);
        st.TyusiDate = eraOrBlanks(stop);
        // The reason is kept just together with a stop date; without one it is 0.
        st.TyusiRiyu = stop == -1 ? 0 : reason;
    } else {
        // Must be set before the schedule lines are filtered, since passesFilters and totals()
        // read it. If the stay has no service dates, no line passes.
        dateTracking = true;
        st.NyusyoDate.clear();
        st.TaisyoDate.clear();
        rtl::TDateTime stayEnd = -1;
        const std::vector<TTimeData*> lines(in.Lines.begin(), in.Lines.end());
        if (!fGetNyutaisyoBi(in.Query, in.ServiceYM, in.JigyosyoCD, in.Master, lines, serviceDates, stayEnd, stayStart,
                             recipientKey(), in.Master.GetSigenCD(in.KikanCD), carePlanSchedule))
            return false;
        pSetTeikyobi(serviceDates, st.DayMap);
        // The stay dates were cleared above and are written just when there are service days and a
        // known start. An end of -1 leaves the discharge date empty.
        if (!serviceDates.isEmpty() && stayStart != -1) {
            st.NyusyoDate = fGetWarekiDateText(stayStart);
            if (stayEnd != -1)
                st.TaisyoDate = fGetWarekiDateText(stayEnd);
        }
        // A stay at the month's end whose usage goes on past it has not ended.
        if (integrated && stayEnd == monthLast)
            st.TaisyoDate = fChkRirekiKeizoku(in.Query, st.TaisyoDate, in.Master.GetSigenCD(in.KikanCD), stayStart,
                                              monthFirst, in.JigyosyoCD, in.Recipient.RiyosyaID, in.Run);
    }

    // The rate of the first day of the month is used for the whole month.
    insuranceRate = in.Recipient.GetDayValue(monthFirst);
    const bool uninsured = in.Hoken.HiHokensyaNo.startsWith(u'H');
    if (!facility) {
        if (uninsured)
            insuranceRate = 0;
    } else {
        // A resident admitted under the old placement scheme keeps its higher old-measure rate;
        // a twin claim carries the rate of the recipient's latest twin claim.
        const bool oldMeasure = in.YosikiCD == 7 && in.Recipient.Kyusoti == QStringLiteral("1");
        // Two rates are kept side by side: the current one and the one to carry over, which
        // differs just for an old-measure resident.
        int carried = oldMeasure ? in.Recipient.KyusotiKyufuRitu : insuranceRate;
        if (uninsured)
            insuranceRate = carried = 0;
        if (in.Twin) {
            dairiJuryo = 2;
            if (uninsured)
                insuranceRate = carried = 100;
            // Overwrites the rates and the proxy-receipt class when an earlier twin claim exists;
            // otherwise the values set above stand, 100 for an uninsured recipient.
            if (!readTwinRate(insuranceRate, carried, dairiJuryo))
                return false;
        }
        // An old-measure resident gets the higher of the two: 90 now against 97 carried gives 97.
        // After an earlier twin claim was read both are equal, so the choice has no effect.
        insuranceRate = oldMeasure ? std::max(insuranceRate, carried) : carried;
    }
    // The insurance payer must be in the group before the first item, as addItem, addKohi and
    // appendLine all use the front entry without checking that it exists.
    PayerWork base;
    base.base = true;
    group.push_back(std::move(base));

    for (const TTimeData* line : in.Lines) {
        if (!passesFilters(*line, true))
            continue;
        if (TMasterInfo::IsSigenCD2350Group(line->SigenCD))
            ownPlanSeen = true;
        for (const auto& item : line->ServiceList) {
            // A service-provision-system addition beyond the line's count is claimed by the
            // care homes 420 and 1420 on a visit statement, and on a facility's unless the
            // office's institution of the resource is of staffing class 20.
            if (item->TaiseiKbn == 2
                && (facility ? staffingClass20(line->SigenCD) : !TMasterInfo::IsSigenCD420(line->SigenCD)))
                continue;
            addItem(*line, *item);
        }
        // Added after the line's items, since addItem searches taken for earlier lines of the same
        // period. Putting it first would make a home per-diem line appear already counted.
        taken.push_back(line);
    }

    // Applies when no line outside the 420 group was added and the header lookup found no plan
    // office.
    if (!facility && onlySatellite && st.Riyosya.KyotakuJigyosyoCD == -1)
        st.Riyosya.KeikakuSakuseiKbn = 2;
    if (!facility && ownPlanSeen) {
        // A service that plans its own care takes its period from its own usage history.
        rtl::TDateTime start = -1, stop = -1;
        int reason = 0;
        if (!fGetSyokiboKaisiTyusi(in.Query, in.YosikiCD, recipientKey(), in.ServiceYM, in.JigyosyoCD, reason, stop, start))
            return false;
        // Just the dates that are found replace those of the general usage history; a missing one
        // leaves the earlier value in place.
        if (start != -1)
            st.KaisiDate = eraOrBlanks(start);
        if (stop != -1) {
            st.TyusiDate = eraOrBlanks(stop);
            st.TyusiRiyu = reason;
        }
    }
    // These two steps append lines, so both must run before totals(). The end-of-life step applies
    // to facilities from April 2018.
    if (facility && in.ServiceYM >= 201804)
        endOfLifeCare();
    monthlyAdditions();
    totals();
    medicalParts();
    return true;
}

// The benefit rate and proxy-receipt class of the recipient's latest twin claim of the form at
// the office up to the service month, the rate as both the base and the carried rate (an
// old-measure resident's higher rate does not replace it); all unchanged when there is none.
bool Builder::readTwinRate(int& base, int& carried, int& dairi) const
{
    db::Query& query = in.Query;
    // Returns false when the read fails. Finding no row is a success that leaves the three values
    // as they were.
    return claims::guardedRead(claims::claimCalcCaption(), QStringLiteral("短＿利用者請求情報"), query, [&] {
        query.close();
        query.setSql(QStringLiteral(
            "select A.保険給付率, B.代理受領区分 from RECEIPT.短＿基本情報 A, RECEIPT.短＿利用者請求情報 B"
            " where A.請求年月 = B.請求年月 and A.サービス提供年月 = B.サービス提供年月 and A.事業所ＣＤ = B.事業所ＣＤ"
            " and A.市町村ＣＤ = B.市町村ＣＤ and A.被保険者番号 = B.被保険者番号 and A.ＩＤ番号 = B.ＩＤ番号"
            " and A.様式ＣＤ = B.様式ＣＤ and A.ＩＤ番号 = :ID and A.様式ＣＤ = :YosikiCD and A.事業所ＣＤ = :JigyosyoCD"
            " and A.サービス提供年月 <= :TeikyoYM order by A.請求年月 desc, A.サービス提供年月 desc"));
        query.parameter(QStringLiteral("ID")).setText(recipientKey());
        query.parameter(QStringLiteral("YosikiCD")).setInteger(in.YosikiCD);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(in.JigyosyoCD);
        query.parameter(QStringLiteral("TeikyoYM")).setInteger(in.ServiceYM);
        query.open();
        if (!query.eof()) {
            // The rows come with the newest claim month first, then the newest service month, so
            // the first row is the latest claim. One rate goes to both outputs so that the later
            // choice of the higher one cannot change it.
            carried = base = static_cast<int>(query.field(0).asInteger());
            dairi = static_cast<int>(query.field(1).asText().toInt());
        }
        query.close();
    });
}

// The special medical treatment and emergency care of the month, on every payer.
void Builder::medicalParts()
{
    const bool kinkyu = hasKinkyuRyoyo(in.YosikiCD);
    const bool tokutei = hasTokuteiSinryo(in.YosikiCD);
    if (!kinkyu && !tokutei)
        return;
    std::vector<TSpecialMedicalPayer> payers;
    // The payers are given as pointers into the statement's records, which is why totals() must
    // have run before this step.
    for (std::size_t p = 0; p < group.size(); ++p)
        payers.push_back({st.KohiBetu[p].get(), group[p].kohi, group[p].kohiRate});
    const TSpecialMedicalInput input{in.Query,  in.Master,  in.Recipient, recipientKey(),
                                     in.ServiceYM, in.JigyosyoCD, in.YosikiCD, stayStart};
    if (kinkyu)
        pMakeKinkyuRyoyo(input, payers);
    if (tokutei)
        pMakeTokuteiSinryo(input, payers);
}

} // namespace

// An empty result means either that no service is valid on the day or that the read failed; the
// caller cannot tell which. When validity periods overlap, the one that started last is taken, and
// a NULL end counts as still valid.
std::optional<TTokuteiService> fLoadServiceRyakusyo(db::Query& query, const QString& code, rtl::TDateTime date)
{
    std::optional<TTokuteiService> service;
    claims::guardedRead(claims::claimCalcCaption(), QStringLiteral("介護サービスマスタ"), query, [&] {
        query.close();
        query.setSql(QStringLiteral(
            "select \"０６サービス略称\", \"０７単位数\" from BASIC.介護サービスマスタ"
            " where \"０１サービス種類CD\" = :Syurui and \"０２サービス項目CD\" = :Komoku and \"０４適用開始年月日\" <= :Day"
            " and (\"０５適用終了年月日\" >= :Day or \"０５適用終了年月日\" is null) order by \"０４適用開始年月日\" desc"));
        // The code is cut as in fIsKasanCode: 504000 gives kind 50 and item 4000.
        query.parameter(QStringLiteral("Syurui")).setText(code.left(2));
        query.parameter(QStringLiteral("Komoku")).setText(code.mid(2, 4));
        query.parameter(QStringLiteral("Day")).setText(rtl::formatDateTime(u"yyyymmdd", date));
        query.open();
        if (!query.eof())
            service = TTokuteiService{query.field(0).asText(), static_cast<int>(query.field(1).asInteger())};
        query.close();
    });
    return service;
}

// The home-service variant: the header's service period or stay dates are read here, and planned
// units limit the claim.
bool fBuildMeisaiKyotaku(const TMeisaiBuildInput& input, THknRepKyotaku& statement)
{
    return Builder(input, statement, false).run();
}

// The facility variant. The caller must set the stay dates and day counts in the statement
// beforehand, because the build reads them from there.
bool fBuildMeisaiSisetu(const TMeisaiBuildInput& input, THknRepKyotaku& statement)
{
    return Builder(input, statement, true).run();
}
