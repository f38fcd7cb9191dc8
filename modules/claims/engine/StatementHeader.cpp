/*
 * Fills the header parts of a claim statement: office addresses, the recipient's block, the
 * planning office, and the dates and reason for starting or stopping use. Most lookups have two
 * routes to the same kind of answer: with a run context they choose among the month's usage stays
 * and office rows the run already holds, and without one they ask the database. A change to the
 * selection rule on one route therefore needs the same change on the other. Reads go through
 * guardedRead, whose result tells callers whether the read worked; finding nothing is not a
 * failure. Missing dates are mostly reported as -1.
 */
#include "modules/claims/engine/StatementHeader.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/GuardedRead.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDate>

#include <algorithm>
#include <optional>
#include <set>

namespace {

// Splits a yyyymm number: 202404 gives 2024 by division and 4 by remainder, hence 1 April 2024.
rtl::TDateTime firstDayOf(int yyyymm)
{
    return rtl::encodeDate(yyyymm / 100, yyyymm % 100, 1);
}

// The system's title, which the message service shows for an empty caption.
QString applicationTitle()
{
    return QString();
}

// Every column carries the alias D, so a select that uses this list must join the office master
// under that alias. readOffice then picks the columns by their bare names, which lets a caller put
// columns of its own in front.
const QString kOfficeColumns = QStringLiteral("D.事業所ＣＤ, D.事業所番号, D.事業所名, D.郵便番号, D.住所１, D.住所２, D.ＴＥＬ");

// The query must be open and standing on a row. The print number starts as a copy of the office
// number.
void readOffice(const db::Query& query, THknRepJigyosya& part)
{
    part.JigyosyoCD = static_cast<int>(query.field(QStringLiteral("事業所ＣＤ")).asInteger());
    part.JigyosyoNo = query.field(QStringLiteral("事業所番号")).asText();
    part.JigyosyoNoPrint = part.JigyosyoNo;
    part.Name = query.field(QStringLiteral("事業所名")).asText();
    part.PostalCode = query.field(QStringLiteral("郵便番号")).asText();
    part.Address1 = query.field(QStringLiteral("住所１")).asText();
    part.Address2 = query.field(QStringLiteral("住所２")).asText();
    part.Telephone = query.field(QStringLiteral("ＴＥＬ")).asText();
}

} // namespace

using claims::guardedRead;

// The form code itself is the key of the lookup; class "2" marks a prevention form. The plan kind
// and the small-scale resource codes both depend on this answer.
bool isPreventionForm(int yosikiCD)
{
    return TMasterInfo::GetServiceKbnBySyurui(yosikiCD) == QStringLiteral("2");
}

// True means the lookup worked, not that an office exists: without a master row the part keeps
// what it held and the result is still true. A caller that must tell the two apart looks into the
// run's OfficeMasters afterwards, as the stay searches below do.
bool fSetJigyosyoInfo(db::Query& query, THknRepJigyosya& part, int jigyosyoCD, TClaimRunContext* run)
{
    if (run != nullptr) {
        // There are three states here. No entry means the office was not asked for yet, an entry
        // with an empty value means it was asked for and has no master row, and a filled entry
        // holds the row. The middle state spares a repeated read for an office known to be
        // missing.
        if (const std::optional<THknRepJigyosya>* known = run->OfficeMasters.Find(jigyosyoCD)) {
            if (*known)
                part = **known;
            return true;
        }
    }
    return guardedRead(claims::claimCalcCaption(), QStringLiteral("事業所"), query, [&] {
        query.close();
        query.setSql(QStringLiteral("select ") + kOfficeColumns
                     + QStringLiteral(" from BASIC.事業所マスタ D where D.事業所ＣＤ = :JigyosyoCD"));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.open();
        std::optional<THknRepJigyosya> row;
        if (!query.eof()) {
            row.emplace();
            readOffice(query, *row);
            part = *row;
        }
        query.close();
        // An absent row is kept too, as an empty value. The keep comes after the row is read, and
        // part was copied from the row before it is moved away here.
        if (run != nullptr)
            run->OfficeMasters.Keep(jigyosyoCD, std::move(row));
    });
}

namespace {

// The resource codes a select of the resource master gives, read once for the run into its
// place in the run's context.
const std::set<int>& resourcesOnce(std::optional<std::set<int>>& AHeld, db::Query& query, const QString& ASql)
{
    if (!AHeld) {
        // The codes are gathered in a local set and handed over only when the read is complete. A
        // read that breaks off halfway leaves the run's place empty, so the next call reads again
        // instead of working with part of the codes.
        std::set<int> held;
        query.close();
        query.setSql(ASql);
        query.open();
        for (; !query.eof(); query.next())
            held.insert(static_cast<int>(query.field(0).asInteger()));
        query.close();
        AHeld = std::move(held);
    }
    return *AHeld;
}

// The resources of planning providers the resource master holds, read once for the run.
const std::set<int>& providerResources(TClaimRunContext& run, db::Query& query)
{
    return resourcesOnce(run.ProviderResources, query,
                         QStringLiteral("select 社会資源ＣＤ from BASIC.社会資源マスタ where 事業者区分 = '1'"));
}

// fGetJigyosyoJyusyo's choice among the run's stays of the month: of the stays in force on the
// month's last day at an institution of a provider's resource and an office with a master
// row, the latest started (of those starting the same day, the lower institution code).
bool providerOfficeOfStays(TClaimRunContext& run, db::Query& query, THknRepJigyosya& part, rtl::TDateTime date,
                           const QString& riyosyaID, bool& found)
{
    const rtl::TDateTime last = rtl::lastDayOfMonth(date);
    const std::vector<TUsageStay>* stays = nullptr;
    const std::set<int>* providers = nullptr;
    // Both pointers are set inside the guarded read, so they may be used only after it succeeds; a
    // failure leaves here before either is followed.
    if (!guardedRead(applicationTitle(), QStringLiteral("事業所"), query, [&] {
            stays = fRunUsageStays(&run, query, rtl::toMonthKey(date), riyosyaID);
            providers = &providerResources(run, query);
        }))
        return false;
    const TUsageStay* chosen = nullptr;
    const THknRepJigyosya* chosenOffice = nullptr;
    for (const TUsageStay& stay : *stays) {
        // The stay must cover the month's last day, not merely touch the month. For April, a stay
        // ending on the 30th qualifies and one ending on the 29th does not; a stay without an end
        // date counts as still running. The resource and office codes are optional and are tested
        // before they are read.
        if (!stay.SigenCD || !stay.JigyosyoCD || providers->count(*stay.SigenCD) == 0 || stay.Start > last
            || (stay.End && *stay.End < last))
            continue;
        // A stay that cannot beat the present choice is dropped before its office is looked up.
        // With stays from 1 March at institution 20, 1 April at 30 and 1 April at 12, the choice
        // moves from 20 to 30 and then to 12, so the result does not depend on the order of the
        // list.
        if (chosen != nullptr
            && (stay.Start < chosen->Start || (stay.Start == chosen->Start && stay.KikanCD >= chosen->KikanCD)))
            continue;
        // The local office is only a target for the call. What matters is that the call puts the
        // office's row, or its absence, into the run, where the next lines look for it. The choice
        // changes only after that check, so a stay without an office row cannot displace an
        // earlier valid one.
        THknRepJigyosya office;
        if (!fSetJigyosyoInfo(query, office, *stay.JigyosyoCD, &run))
            return false;
        const std::optional<THknRepJigyosya>* master = run.OfficeMasters.Find(*stay.JigyosyoCD);
        if (master == nullptr || !*master)
            continue;  // without the office's master row the stay names no office
        chosen = &stay;
        chosenOffice = &**master;
    }
    if (chosen != nullptr) {
        part = *chosenOffice;
        found = true;
    }
    return true;
}

} // namespace

// The return value and found answer different questions: the first says whether the reading
// worked, the second whether part was filled. When no stay qualifies the result is true, found is
// false and part is unchanged.
bool fGetJigyosyoJyusyo(db::Query& query, THknRepJigyosya& part, rtl::TDateTime date, const QString& riyosyaID,
                        bool& found, TClaimRunContext* run)
{
    found = false;
    if (run != nullptr)
        return providerOfficeOfStays(*run, query, part, date, riyosyaID, found);
    return guardedRead(applicationTitle(), QStringLiteral("事業所"), query, [&] {
        query.close();
        // An open end date is replaced by a day 100000 days ahead, more than 270 years, so that
        // running stays pass the comparison. The order by clause puts the latest start first and
        // then the lower institution code; only the first row is read, which is the same
        // preference the run's route applies.
        query.setSql(QStringLiteral("select ") + kOfficeColumns
                     + QStringLiteral(" from BASIC.利用履歴 A, BASIC.サービス機関 B, BASIC.社会資源マスタ C, BASIC.事業所マスタ D"
                                      " where A.サービス機関ＣＤ = B.サービス機関ＣＤ and B.社会資源ＣＤ = C.社会資源ＣＤ"
                                      " and B.事業所ＣＤ = D.事業所ＣＤ and C.事業者区分 = '1' and A.ＩＤ番号 = :ID"
                                      " and A.開始年月日 <= :Kijyun and :KijyunEnd <= NVL(A.終了年月日, SYSDATE + 100000)"
                                      " order by A.開始年月日 desc, A.サービス機関ＣＤ"));
        query.parameter(QStringLiteral("ID")).setText(riyosyaID);
        // Both date parameters receive the month's last day. Together they demand a stay that
        // started by that day and had not ended before it.
        const rtl::TDateTime kijyun = rtl::lastDayOfMonth(date);
        query.parameter(QStringLiteral("Kijyun")).setDateTime(kijyun);
        query.parameter(QStringLiteral("KijyunEnd")).setDateTime(kijyun);
        query.open();
        if (!query.eof()) {
            readOffice(query, part);
            found = true;
        }
        query.close();
    });
}

// Works from the recipient's data alone, without a database read, and its result is true in every
// case.
bool fSetRiyosyaInfo(THknRepRiyosyaInfo& part, const TRiyosyaInfo& recipient, int yosikiCD, int serviceYM)
{
    part.ServiceMonthText = fGetWarekiDateText(firstDayOf(serviceYM));
    part.BirthDate = recipient.BirthDate;
    // A date of 0 stands for "not set" and gives an empty text instead of an era date. The two
    // certification dates below follow the same rule, while the raw dates are copied as they are.
    part.BirthDateText = recipient.BirthDate == 0 ? QString() : fGetWarekiDateText(recipient.BirthDate);
    part.NinteiStart = recipient.YukoKikanHajime;
    part.NinteiEnd = recipient.YukoKikanOwari;
    part.NinteiStartText = recipient.YukoKikanHajime == 0 ? QString() : fGetWarekiDateText(recipient.YukoKikanHajime);
    part.NinteiEndText = recipient.YukoKikanOwari == 0 ? QString() : fGetWarekiDateText(recipient.YukoKikanOwari);
    part.Name = recipient.SimeiSei + u' ' + recipient.SimeiMei;
    part.Kana = recipient.SimeiSeiKana + u' ' + recipient.SimeiMeiKana;
    // Only an exact match gives 1; any other text, an empty one included, gives 2.
    part.Sex = recipient.Seibetu == QStringLiteral("男") ? 1 : 2;
    part.YokaigoKbn = recipient.YokaigoKbnCD;
    part.KyusotiCD = recipient.Kyusoti == QStringLiteral("1") ? 2 : 1;
    // This kind follows the form. The plan office searches below set a kind of their own from the
    // recipient's care level, through a separate output.
    part.KeikakuSakuseiKbn = isPreventionForm(yosikiCD) ? 3 : 1;
    part.HokensyaNo = recipient.HokensyaNo;
    part.HihokenNo = recipient.HihokenNo;
    part.SichosonCD = recipient.SichosonCD;
    // The reduction applies only when its flag is set and neither of the two excluding fields is.
    // The rate on the next line depends on this combined result, so a recipient who is excluded
    // gets 0 even if a rate is on record.
    part.SyafukuKeigen = recipient.SyafukuKeigen && !recipient.KaigohiKeigenHitaisyo && !recipient.KaigohiKeisanKbn;
    part.SyafukuKeigenRitu = part.SyafukuKeigen ? recipient.GengakuWariai : 0;
    return true;
}

namespace {

// The resources tried for the plan office in their order, each with the plan kind it sets: a
// care-planning office (1 for a care level, 3 for a prevention level), then a service planning
// its own care, then (care levels only) the multi-function one.
struct PlanAttempt {
    // A comma-separated list that goes straight into the "in (...)" of a select, so it must hold
    // plain numbers. The run's route splits the same text at the commas.
    QString resources;  // codes of the master, never outside input
    int kind;
};

std::vector<PlanAttempt> planAttempts(const TRiyosyaInfo& recipient, const QString& preventionPlanners)
{
    // A care level yields the attempts 600, 2350 and 2370, all of kind 1. Otherwise the caller's
    // prevention planners come first and 3350 second, both of kind 3. Since the kind is the same
    // throughout one list, it depends on the recipient alone and not on which attempt succeeds.
    const bool careLevel = TMasterInfo::GetKaigoYoboKbn(recipient.YokaigoKbnCD) == QStringLiteral("1");
    std::vector<PlanAttempt> attempts{{careLevel ? QStringLiteral("600") : preventionPlanners, careLevel ? 1 : 3},
                                      {careLevel ? QStringLiteral("2350") : QStringLiteral("3350"), careLevel ? 1 : 3}};
    if (careLevel)
        attempts.push_back({QStringLiteral("2370"), 1});
    return attempts;
}

} // namespace

namespace {

// Tries the attempts in order, each over the rows the from-and-where text selects for its
// resources (newest first by the order column); the first row the test accepts is the plan
// office. The plan kind is the last attempt's.
template <class Accept>
bool findPlanOffice(db::Query& query, const std::vector<PlanAttempt>& attempts, const QString& columns,
                    const QString& fromWhere, const QString& orderColumn, const QString& riyosyaID,
                    rtl::TDateTime serviceMonthDate, THknRepJigyosya& planPart, int& planOfficeCD, int& planKind,
                    Accept&& accept)
{
    // The caller's from-and-where text must use the aliases B and D and the parameters :ID,
    // :Hajime and :Owari, and any extra columns must end with a comma because the office columns
    // follow directly. When no row is accepted, the office code and part stay as passed in, but
    // the plan kind has been set.
    return guardedRead(applicationTitle(), QStringLiteral("サービス機関"), query, [&] {
        for (const PlanAttempt& attempt : attempts) {
            planKind = attempt.kind;
            query.close();
            query.setSql(QStringLiteral("select ") + columns + kOfficeColumns + fromWhere + QStringLiteral(" and B.社会資源ＣＤ in (")
                         + attempt.resources + QStringLiteral(") order by ") + orderColumn + QStringLiteral(" desc"));
            query.parameter(QStringLiteral("ID")).setText(riyosyaID);
            query.parameter(QStringLiteral("Hajime")).setDateTime(rtl::firstDayOfMonth(serviceMonthDate));
            query.parameter(QStringLiteral("Owari")).setDateTime(rtl::lastDayOfMonth(serviceMonthDate));
            query.open();
            for (; !query.eof(); query.next()) {
                // The test reads from the query's current row, so it must neither move nor close
                // the query; the office columns are taken from that same row right after. The
                // return leaves the whole guarded read, and the remaining attempts are not tried.
                if (accept()) {
                    planOfficeCD = static_cast<int>(query.field(QStringLiteral("事業所ＣＤ")).asInteger());
                    readOffice(query, planPart);
                    query.close();
                    return;
                }
            }
            query.close();
        }
    });
}

} // namespace

namespace {

// The planning resources the resource master holds, read once for the run.
const std::set<int>& planningResources(TClaimRunContext& run, db::Query& query)
{
    return resourcesOnce(run.PlanningResources, query,
                         QStringLiteral("select 社会資源ＣＤ from BASIC.社会資源マスタ where 社会資源ＣＤ in (600, 1600, 2600, 2350, 3350, 2370)"));
}

// fSetKeikakuJigyosyoRireki's choice among the run's stays of the month: for each attempt in
// turn, the latest stay of its resources overlapping the month whose institution, resource
// and office have master rows.
bool planOfficeOfStays(TClaimRunContext& run, db::Query& query, THknRepJigyosya& planPart, const QString& riyosyaID,
                       int& planOfficeCD, int& planKind, const TRiyosyaInfo& recipient, rtl::TDateTime serviceMonthDate)
{
    const rtl::TDateTime first = rtl::firstDayOfMonth(serviceMonthDate);
    const rtl::TDateTime last = rtl::lastDayOfMonth(serviceMonthDate);
    const std::vector<TUsageStay>* stays = nullptr;
    const std::set<int>* held = nullptr;
    if (!guardedRead(applicationTitle(), QStringLiteral("サービス機関"), query, [&] {
            stays = fRunUsageStays(&run, query, rtl::toMonthKey(serviceMonthDate), riyosyaID);
            held = &planningResources(run, query);
        }))
        return false;
    // The order of attempts outranks the dates: a stay matching the first attempt wins over a
    // later-started stay that matches only the second. Dates decide only within one attempt.
    for (const PlanAttempt& attempt : planAttempts(recipient, QStringLiteral("1600"))) {
        planKind = attempt.kind;
        std::set<int> resources;
        for (const QString& code : attempt.resources.split(u','))
            resources.insert(code.trimmed().toInt());
        const TUsageStay* chosen = nullptr;
        const THknRepJigyosya* chosenOffice = nullptr;
        for (const TUsageStay& stay : *stays) {
            // The check against the held codes stands in for the join to the resource master that
            // the select makes. Here it is enough that the stay overlaps the month, unlike the
            // search for the provider's address, which requires it to cover the last day.
            if (!stay.SigenCD || !stay.JigyosyoCD || resources.count(*stay.SigenCD) == 0
                || held->count(*stay.SigenCD) == 0 || !stay.Overlaps(first, last))
                continue;
            if (chosen != nullptr
                && (stay.Start < chosen->Start || (stay.Start == chosen->Start && stay.KikanCD >= chosen->KikanCD)))
                continue;
            THknRepJigyosya office;
            // Loads the office into the run as a side effect; the row is then taken from there,
            // since a true result does not prove that one exists.
            if (!fSetJigyosyoInfo(query, office, *stay.JigyosyoCD, &run))
                return false;
            const std::optional<THknRepJigyosya>* master = run.OfficeMasters.Find(*stay.JigyosyoCD);
            if (master == nullptr || !*master)
                continue;  // without the office's master row the stay names no plan office
            chosen = &stay;
            chosenOffice = &**master;
        }
        if (chosen != nullptr) {
            planOfficeCD = *chosen->JigyosyoCD;
            planPart = *chosenOffice;
            return true;
        }
    }
    // Finding no plan office is a normal outcome. The caller sees it from the office code and part
    // being unchanged, while the plan kind is already set.
    return true;
}

} // namespace

// Takes the plan office from the usage history. Rows need no test beyond the select, so the first
// one, the latest start among stays overlapping the month, is accepted. Prevention levels try
// resource 1600 only, whereas the care-manager change records below also admit 2600.
bool fSetKeikakuJigyosyoRireki(db::Query& query, THknRepJigyosya& planPart, const QString& riyosyaID,
                               int& planOfficeCD, int& planKind, const TRiyosyaInfo& recipient,
                               rtl::TDateTime serviceMonthDate, TClaimRunContext* run)
{
    if (run != nullptr)
        return planOfficeOfStays(*run, query, planPart, riyosyaID, planOfficeCD, planKind, recipient, serviceMonthDate);
    return findPlanOffice(query, planAttempts(recipient, QStringLiteral("1600")), QString(),
                          QStringLiteral(" from BASIC.利用履歴 A, BASIC.サービス機関 B, BASIC.社会資源マスタ C, BASIC.事業所マスタ D"
                                         " where A.サービス機関ＣＤ = B.サービス機関ＣＤ and B.社会資源ＣＤ = C.社会資源ＣＤ"
                                         " and B.事業所ＣＤ = D.事業所ＣＤ and A.ＩＤ番号 = :ID and A.開始年月日 <= :Owari"
                                         " and :Hajime <= NVL(A.終了年月日, SYSDATE + 100000)"),
                          QStringLiteral("A.開始年月日"), riyosyaID, serviceMonthDate, planPart, planOfficeCD, planKind,
                          [] { return true; });
}

// Takes the plan office from the care-manager change records instead of the usage history. A
// recipient's record counts only if its operation project concerns this claim, so the newest row
// may be passed over in favour of an older one or of the next attempt.
bool fSetKeikakuJigyosyoIdo(db::Query& query, THknRepJigyosya& planPart, int jigyosyoCD, int& planOfficeCD,
                            int& planKind, const TRiyosyaInfo& recipient, rtl::TDateTime serviceMonthDate,
                            const QString& riyosyaID, int yosikiCD, const TMasterInfo& master,
                            const TZXUnyoGroupCtrl* groups)
{
    const int yyyymm = rtl::toMonthKey(serviceMonthDate);
    // Whether the row's operation project serves an institution of the claiming office that
    // claims on the statement's form.
    const auto servesTheClaim = [&] {
        // Fields 0 and 1 are the group and project columns placed in front of the office columns
        // in the call below; changing their order there breaks this lookup. Without a group list
        // no project is found, so no row is accepted and no plan office is set.
        const TZXUnyoProject* project =
            groups != nullptr ? groups->FindUnyoProject(static_cast<int>(query.field(0).asInteger()),
                                                        static_cast<int>(query.field(1).asInteger()))
                              : nullptr;
        if (project == nullptr)
            return false;
        for (const QString& code : project->KikanList()->Strings()) {
            const int kikanCD = code.trimmed().toInt();
            // One institution has to satisfy both conditions. An institution of the claiming
            // office on another form does not count, nor does one on the right form that belongs
            // to another office. The form is looked up for the service month because the link
            // between resource and form depends on the month.
            if (master.GetJigyosyoCD(kikanCD) == jigyosyoCD
                && master.GetYousikiCD(yyyymm, master.GetSigenCD(kikanCD)) == yosikiCD)
                return true;
        }
        return false;
    };
    return findPlanOffice(query, planAttempts(recipient, QStringLiteral("1600,2600")),
                          QStringLiteral("AA.運用グループID, AA.運用事業ID, "),
                          QStringLiteral(" from BASIC.RI異動ケアマネ A, GROUPWARE.REイベント記録 AA, BASIC.サービス機関 B,"
                                         " BASIC.社会資源マスタ C, BASIC.事業所マスタ D"
                                         " where A.運用ID = AA.運用グループID and A.イベント日 = AA.イベント日"
                                         " and A.イベントID = AA.イベントID and AA.利用者ID = :ID"
                                         " and A.ケアマネ所属機関ID = B.サービス機関ＣＤ and B.社会資源ＣＤ = C.社会資源ＣＤ"
                                         " and B.事業所ＣＤ = D.事業所ＣＤ and A.開始日 <= :Owari"
                                         " and :Hajime <= NVL(A.終了日, SYSDATE + 100000)"),
                          QStringLiteral("A.開始日"), riyosyaID, serviceMonthDate, planPart, planOfficeCD, planKind,
                          servesTheClaim);
}

namespace {

// The resources linked to the form in the month.
QStringList formResources(const TMasterInfo& master, int yosikiCD, int yyyymm)
{
    // The set removes repeats when several links of the form name the same resource, and gives the
    // codes in ascending order.
    std::set<int> codes;
    for (const auto& link : master.YosikiSigenList) {
        if (link->YosikiCD == yosikiCD && link->Contains(yyyymm))
            codes.insert(link->SigenCD);
    }
    QStringList list;
    for (int code : codes)
        list << QString::number(code);
    return list;
}

} // namespace

// Reports a start or stop only if use really begins or ends in the month at this office, seen over
// all resources of the form. Both dates are -1 when there is nothing to report; the stop reason is
// written only together with a stop date, so the caller must give it a starting value.
bool fGetRiyoKaisiTyusi(db::Query& query, const TMasterInfo& master, int yosikiCD, const QString& riyosyaKey,
                        int serviceYM, int jigyosyoCD, int& stopReason, rtl::TDateTime& stopDate,
                        rtl::TDateTime& startDate, TClaimRunContext* run)
{
    startDate = -1;
    stopDate = -1;
    const QStringList resources = formResources(master, yosikiCD, serviceYM);
    // With no linked resource there can be no stay to report, and an empty "in ()" would not be
    // valid SQL.
    if (resources.isEmpty())
        return true;
    const rtl::TDateTime first = firstDayOf(serviceYM);
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);
    // The codes come from the master, never from outside: listed as numbers.
    const QString base = QStringLiteral(
                             " from BASIC.利用履歴 A, BASIC.サービス機関 C where A.サービス機関ＣＤ = C.サービス機関ＣＤ"
                             " and A.ＩＤ番号 = :ID and C.事業所ＣＤ = :JigyosyoCD and C.社会資源ＣＤ in (")
                         + resources.join(u',') + u')';
    return guardedRead(applicationTitle(), QStringLiteral("利用履歴"), query, [&] {
        // A run answers from its stays of the month: every stay the reads below find overlaps
        // the month.
        if (const std::vector<TUsageStay>* stays = fRunUsageStays(run, query, serviceYM, riyosyaKey)) {
            std::set<int> resourceCodes;
            for (const QString& resource : resources)
                resourceCodes.insert(resource.toInt());
            std::vector<const TUsageStay*> here;
            for (const TUsageStay& stay : *stays) {
                if (stay.JigyosyoCD == jigyosyoCD && stay.SigenCD && resourceCodes.count(*stay.SigenCD) > 0)
                    here.push_back(&stay);
            }
            // True when one single stay spans both days; two stays that meet at the boundary do
            // not count together.
            const auto covers = [&](rtl::TDateTime a, rtl::TDateTime b) {
                return std::any_of(here.begin(), here.end(),
                                   [&](const TUsageStay* stay) { return stay->Start <= a && (!stay->End || *stay->End >= b); });
            };
            // Looks across the month's front edge. For April, a stay from 10 March covers 31 March
            // and 1 April, so no start is reported. If one stay ends on 31 March and another
            // starts on 1 April, no single stay covers both days and 1 April is reported. Among
            // several starts in the month the earliest is taken.
            if (!covers(first - 1, first)) {
                for (const TUsageStay* stay : here) {
                    if (stay->Start >= first && stay->Start <= last && (startDate == -1 || stay->Start < startDate))
                        startDate = stay->Start;
                }
            }
            // The same test at the back edge. With a stay ending on 15 April and an open one from
            // 20 April, use goes on into May and no stop is reported. Without the second stay the
            // 15th is the stop date. The latest end wins, and its reason is taken with it.
            if (!covers(last, last + 1)) {
                for (const TUsageStay* stay : here) {
                    if (stay->End && *stay->End >= first && *stay->End <= last && (stopDate == -1 || *stay->End > stopDate)) {
                        stopDate = *stay->End;
                        stopReason = stay->StopReason;
                    }
                }
            }
            return;
        }
        // The shared part of the SQL holds these two parameters, so they are bound again after
        // each change of the text.
        auto bind = [&] {
            query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
            query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        };
        auto covers = [&](rtl::TDateTime a, rtl::TDateTime b) {
            query.close();
            query.setSql(QStringLiteral("select count(*)") + base
                         + QStringLiteral(" and A.開始年月日 <= :A and NVL(A.終了年月日, SYSDATE + 100000) >= :B"));
            bind();
            query.parameter(QStringLiteral("A")).setDateTime(a);
            query.parameter(QStringLiteral("B")).setDateTime(b);
            query.open();
            // A count gives exactly one row even when nothing matches, so the field can be read
            // without testing for the end of the result.
            const bool found = query.field(0).asInteger() > 0;
            query.close();
            return found;
        };
        if (!covers(first - 1, first)) {
            query.setSql(QStringLiteral("select min(A.開始年月日)") + base
                         + QStringLiteral(" and A.開始年月日 >= :Hajime and A.開始年月日 <= :Owari"));
            bind();
            query.parameter(QStringLiteral("Hajime")).setDateTime(first);
            query.parameter(QStringLiteral("Owari")).setDateTime(last);
            query.open();
            // A minimum over no rows still returns one row, whose value is null. Without the null
            // test that row would replace the -1.
            if (!query.eof() && !query.field(0).isNull())
                startDate = query.field(0).asDateTime();
            query.close();
        }
        if (!covers(last, last + 1)) {
            query.setSql(QStringLiteral("select A.終了年月日, A.中止理由ＣＤ") + base
                         + QStringLiteral(" and A.終了年月日 >= :Hajime and A.終了年月日 <= :Owari"
                                          " order by A.終了年月日 desc"));
            bind();
            query.parameter(QStringLiteral("Hajime")).setDateTime(first);
            query.parameter(QStringLiteral("Owari")).setDateTime(last);
            query.open();
            // Only rows with an end date inside the month pass the select, as a null end date
            // fails the comparison. The first row has the latest end, and date and reason come
            // from the same stay.
            if (!query.eof()) {
                stopDate = query.field(0).asDateTime();
                stopReason = static_cast<int>(query.field(1).asInteger());
            }
            query.close();
        }
    });
}

// Works on fixed resource codes rather than on the form's links and describes only the
// latest-started stay that overlaps the month. The start is reported even if it lies in an earlier
// month. The outputs are not reset here: without a row, or without an end in the month, they keep
// the caller's values.
bool fGetSyokiboKaisiTyusi(db::Query& query, int yosikiCD, const QString& riyosyaKey, int serviceYM, int jigyosyoCD,
                           int& stopReason, rtl::TDateTime& stopDate, rtl::TDateTime& startDate)
{
    const rtl::TDateTime first = firstDayOf(serviceYM);
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);
    const QString resources = isPreventionForm(yosikiCD) ? QStringLiteral("3350") : QStringLiteral("2350,2370");
    return guardedRead(applicationTitle(), QStringLiteral("利用履歴"), query, [&] {
        query.close();
        query.setSql(QStringLiteral("select A.開始年月日, A.終了年月日, A.中止理由ＣＤ from BASIC.利用履歴 A, BASIC.サービス機関 C"
                                    " where A.サービス機関ＣＤ = C.サービス機関ＣＤ and A.ＩＤ番号 = :ID and C.事業所ＣＤ = :JigyosyoCD"
                                    " and C.社会資源ＣＤ in (")
                     + resources
                     + QStringLiteral(") and A.開始年月日 <= :Owari and (A.終了年月日 >= :Hajime or A.終了年月日 is null)"
                                      " order by A.開始年月日 desc"));
        query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("Hajime")).setDateTime(first);
        query.parameter(QStringLiteral("Owari")).setDateTime(last);
        query.open();
        if (!query.eof()) {
            startDate = query.field(0).asDateTime();
            // The select already guarantees that an end date is not before the month, so this
            // leaves ends inside it. For April, an end on 30 April is a stop, while one on 1 May
            // or an open end is not.
            if (!query.field(1).isNull() && query.field(1).asDateTime() <= last) {
                stopDate = query.field(1).asDateTime();
                stopReason = static_cast<int>(query.field(2).asInteger());
            }
        }
        query.close();
    });
}

namespace {

// The same three classes appear as text in the selects on the schedule table below. The lists must
// agree, or a stay would be cut at the border between the lines in memory and the stored days.
bool isStayInsuranceClass(int kbn)
{
    return kbn == 1 || kbn == 3 || kbn == 4;
}

// The performed dates of the resource at the office from the schedule table, between two
// dates, whose resource kind is not of system class "9"; newest first.
std::vector<rtl::TDateTime> storedPerformedDates(db::Query& query, const TMasterInfo& master, const QString& schema,
                                                 const QString& riyosyaKey, int jigyosyoCD, int sigenCD,
                                                 rtl::TDateTime from, rtl::TDateTime to)
{
    query.close();
    query.setSql(QStringLiteral("select A.実施日付, A.社会資源種類ＣＤ, A.実施社会資源種類ＣＤ from ") + schema
                 + QStringLiteral(".月間利用計画 A, BASIC.サービス機関 B"
        " where A.サービス機関ＣＤ = B.サービス機関ＣＤ and B.事業所ＣＤ = :JigyosyoCD and A.ＩＤ番号 = :ID"
        " and A.社会資源ＣＤ = :SigenCD and A.実施状況 = '2' and A.実施保険対象区分 in ('1', '3', '4')"
        " and A.実施日付 >= :Kara and A.実施日付 <= :Made order by A.実施日付 desc"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    query.parameter(QStringLiteral("Kara")).setDateTime(from);
    query.parameter(QStringLiteral("Made")).setDateTime(to);
    query.open();
    std::vector<rtl::TDateTime> dates;
    for (; !query.eof(); query.next()) {
        const db::Field jisiKind = query.field(2);
        // The kind actually performed takes precedence; the planned kind is used when none was
        // recorded.
        const int kind = static_cast<int>(jisiKind.isNull() ? query.field(1).asInteger() : jisiKind.asInteger());
        // The system class comes from the master and not from the select, so the rows are filtered
        // here. A day with several matching lines appears several times in the result, which the
        // caller tolerates because the gap between them is 0.
        if (master.GetSystemKbn(sigenCD, kind) != QStringLiteral("9"))
            dates.push_back(query.field(0).asDateTime());
    }
    query.close();
    return dates;
}

// Whether the stay goes on into the next month: a plan or performed line of the resource at
// the office on its first day.
bool fChkYokugetuRiyo(db::Query& query, const TMasterInfo& master, const QString& schema, const QString& riyosyaKey,
                      int jigyosyoCD, int sigenCD, rtl::TDateTime nextFirst)
{
    query.close();
    // A missing performance status is read as '1', because a comparison with null would drop the
    // row. A line that is only planned needs class 1, while a performed one may also be 3 or 4.
    query.setSql(QStringLiteral("select A.社会資源種類ＣＤ from ") + schema
                 + QStringLiteral(".月間利用計画 A, BASIC.サービス機関 B"
        " where A.サービス機関ＣＤ = B.サービス機関ＣＤ and B.事業所ＣＤ = :JigyosyoCD and A.ＩＤ番号 = :ID"
        " and A.社会資源ＣＤ = :SigenCD and NVL(A.実施状況, '1') <> '3'"
        " and ((A.日付 = :Day and A.保険対象区分 = '1')"
        " or (A.実施日付 = :Day and A.実施保険対象区分 in ('1', '3', '4')))"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    query.parameter(QStringLiteral("Day")).setDateTime(nextFirst);
    query.open();
    bool found = false;
    for (; !query.eof() && !found; query.next())
        found = master.GetSystemKbn(sigenCD, static_cast<int>(query.field(0).asInteger())) != QStringLiteral("9");
    query.close();
    return found;
}

} // namespace

// Derives the stay's start and end from consecutive performed days, and the list of service days
// from the same lines. The lines given cover the month; the schedule table is asked only about
// days beyond its edges. An end of -1 means that the stay goes on, or that there was none. Dates
// are appended to dateList, so the caller passes an empty list if it wants only these.
bool fGetNyutaisyoBi(db::Query& query, int serviceYM, int jigyosyoCD, const TMasterInfo& master,
                     const std::vector<TTimeData*>& lines, QStringList& dateList, rtl::TDateTime& stayEnd,
                     rtl::TDateTime& stayStart, const QString& riyosyaKey, int sigenCD, bool carePlanSchedule)
{
    // The schema is one of two fixed names, never outside input.
    const QString schema = carePlanSchedule ? QStringLiteral("CAREPLAN") : QStringLiteral("HOMECARE");
    const rtl::TDateTime first = firstDayOf(serviceYM);
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);
    std::vector<const TTimeData*> stay;
    for (const TTimeData* line : lines) {
        if (line->JisiJyokyo == 2 && line->JisiDate >= first && line->JisiDate <= last && line->SigenCD == sigenCD
            && master.GetJigyosyoCD(line->KikanCD) == jigyosyoCD && isStayInsuranceClass(line->JisiHokenTaisyo))
            stay.push_back(line);
    }
    // The steps below compare each day with the one before it and take the front line as the first
    // day, so the lines must be in ascending order.
    std::stable_sort(stay.begin(), stay.end(), [](const TTimeData* a, const TTimeData* b) { return a->JisiDate < b->JisiDate; });
    stayStart = -1;
    stayEnd = -1;
    if (stay.empty())
        return true;
    return guardedRead(QString(), QStringLiteral("月間利用計画"), query, [&] {
        rtl::TDateTime runFrom = stay.front()->JisiDate;
        // Only a stay performed on the 1st can have begun in an earlier month. Otherwise the first
        // performed day is the start and no earlier days are read.
        if (runFrom != first) {
            stayStart = runFrom;
        } else {
            // The stay began earlier: step back over the earlier performed days.
            stayStart = first;
            // The stored days come newest first, so each is compared with the start found so far.
            // For April with stored days 31, 30 and 28 March, the start moves to the 31st and then
            // the 30th; the 28th is two days away and ends the search.
            for (rtl::TDateTime earlier : storedPerformedDates(query, master, schema, riyosyaKey, jigyosyoCD, sigenCD, 0, first - 1)) {
                if (stayStart - earlier > 1)
                    break;
                stayStart = earlier;
            }
        }
        rtl::TDateTime end = runFrom;
        // Follows the first unbroken run only. Performed days 5, 6, 7 and 10 give an end on the
        // 7th. Several lines on one day differ by 0 and do not break the run.
        for (const TTimeData* line : stay) {
            if (line->JisiDate - end > 1)
                break;
            end = std::max(end, line->JisiDate);
        }
        stayEnd = end;
        // An end on the month's last day may merely be the edge of the data. If the resource is
        // also used on the next day, the stay is still running and no end is reported.
        if (stayEnd == last && fChkYokugetuRiyo(query, master, schema, riyosyaKey, jigyosyoCD, sigenCD, last + 1))
            stayEnd = -1;
        // Goes through all lines of the month, also those after a gap, but takes only class 1.
        // Days of classes 3 and 4 thus lengthen the stay without entering the list.
        for (const TTimeData* line : stay) {
            if (line->JisiHokenTaisyo == 1)
                dateList << fServiceYMText(line->JisiDate);
        }
    });
}

// Builds a text of 31 marks, one per day of the month, whatever the month's length. Any previous
// content is replaced.
void pSetTeikyobi(const QStringList& dateList, QString& dayMap)
{
    dayMap = QString(31, u'0');
    for (const QString& date : dateList) {
        // Relies on the yyyy/mm/dd layout of fServiceYMText: in "2024/04/05" the two characters
        // from position 8 are "05", which sets index 4. Text without a number there converts to 0
        // and is skipped by the range test, and a repeated day just sets the same mark again.
        const int day = date.mid(8, 2).toInt();
        if (day >= 1 && day <= 31)
            dayMap[day - 1] = u'1';
    }
}

// Returns the given text, or an empty one if the stay with this start date goes on past the
// month's end. The outcome of the guarded read is not passed on; a read that fails before finding
// such a stay leaves the text as given.
QString fChkRirekiKeizoku(db::Query& query, const QString& text, int sigenCD, rtl::TDateTime stayStart,
                          rtl::TDateTime serviceMonthDate, int jigyosyoCD, const QString& riyosyaID,
                          TClaimRunContext* run)
{
    QString result = text;
    guardedRead(applicationTitle(), QStringLiteral("利用履歴"), query, [&] {
        // A stay that started by the month's end and goes on past it overlaps the month: the
        // run's stays of the month hold it.
        const rtl::TDateTime monthLast = rtl::lastDayOfMonth(serviceMonthDate);
        // A start after the month's end cannot be answered from the stays of that month, so the
        // list is left null and the select decides, as it does without a run.
        if (const std::vector<TUsageStay>* stays =
                stayStart <= monthLast ? fRunUsageStays(run, query, rtl::toMonthKey(serviceMonthDate), riyosyaID)
                                       : nullptr) {
            if (std::any_of(stays->begin(), stays->end(), [&](const TUsageStay& stay) {
                    return stay.JigyosyoCD == jigyosyoCD && stay.SigenCD == sigenCD && stay.Start == stayStart
                           && (!stay.End || *stay.End > monthLast);
                }))
                result.clear();
            return;
        }
        query.close();
        query.setSql(QStringLiteral(
            "select count(*) from BASIC.利用履歴 A, BASIC.サービス機関 B where A.サービス機関ＣＤ = B.サービス機関ＣＤ"
            " and A.ＩＤ番号 = :ID and B.事業所ＣＤ = :JigyosyoCD and B.社会資源ＣＤ = :SigenCD and A.開始年月日 = :Kaisi"
            " and (A.終了年月日 is null or A.終了年月日 > :Owari)"));
        query.parameter(QStringLiteral("ID")).setText(riyosyaID);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
        query.parameter(QStringLiteral("Kaisi")).setDateTime(stayStart);
        query.parameter(QStringLiteral("Owari")).setDateTime(rtl::lastDayOfMonth(serviceMonthDate));
        query.open();
        if (query.field(0).asInteger() > 0)
            result.clear();
        query.close();
    });
    return result;
}

// Gives the whole date, not just year and month: 5 April 2024 becomes "2024/04/05". The zero
// padding matters, since pSetTeikyobi cuts the day out by position. A date of 0 gives an empty
// text.
QString fServiceYMText(rtl::TDateTime date)
{
    if (date == 0)
        return QString();
    // Written directly, as formatDateTime writes "yyyy/mm/dd": the statements' lines ask for it
    // for every day they take.
    const QDate day = rtl::toQDate(date);
    return QStringLiteral("%1/%2/%3")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

// Expects fixed positions: two characters of era, two of year, a separator, two of month, a
// separator and two of day. Blank text and text the conversion rejects both give -1, the same "no
// date" value the searches above use.
rtl::TDateTime fEraTextDate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return -1;
    QString era = text.mid(0, 2);
    QString year = text.mid(2, 2);
    QString month = text.mid(5, 2);
    QString day = text.mid(8, 2);
    rtl::TDateTime date = 0;
    return zxcommon::fDateTimeToWareki(2, date, era, year, month, day) ? date : -1;
}
