/*
 * Finds the care manager answerable for a recipient at an office over a period and, for resources
 * 1600 and 2600, the consignee of the planning. fRunCareManager is the entry for a run: it answers
 * from the run's kept results, else from the assignments of a whole month, else through
 * fGetCareManager, which picks either the staff tables or the groupware view. The lookups share
 * the caller's query object, so each statement is closed before the next is set. The statements
 * sort the wanted row first, and the code takes the first row that fits. False means a failed
 * read, while a recipient without a manager is a success with SyokuinCD -1.
 */
#include "modules/claims/engine/CareManagerLookup.h"

#include "modules/claims/engine/ClaimRunContext.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace {

// This test steers three things: whether a missing care-manager number voids the manager, whether
// a consignee is looked up, and whether a run may answer from the month's assignments.
bool isPreventionSupport(int sigenCD)
{
    return sigenCD == 1600 || sigenCD == 2600;
}

// Call it after setSql, on a statement that names all three parameters. The statements compare
// start <= KikanTo and end >= KikanFrom, or no end, so one shared day is enough: for the 10th to
// the 20th, an assignment ending on the 10th or starting on the 20th counts.
void bindPeriod(db::Query& query, const QString& riyosyaKey, rtl::TDateTime from, rtl::TDateTime to)
{
    query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
    query.parameter(QStringLiteral("KikanFrom")).setDateTime(from);
    query.parameter(QStringLiteral("KikanTo")).setDateTime(to);
}

// A manager of preventive support without a care-manager number cannot sign the plan.
void applyCareManagerNumberRule(int sigenCD, TTantoCareManager& result)
{
    // Only the staff code is reset; the number stays as read. The trim makes a number of nothing
    // but blanks count as missing.
    if (isPreventionSupport(sigenCD) && result.SenmoninNo.trimmed().isEmpty())
        result.SyokuinCD = -1;
}

// Keeps a null column apart from a stored 0, so that callers can use -1 as their "none".
int integerOr(const db::Field& field, int none)
{
    return field.isNull() ? none : static_cast<int>(field.asInteger());
}

QList<int> agencyCodes(const QStringList& texts)
{
    // Entries that are not whole numbers are dropped without an error: "12, 15,,x" gives 12 and
    // 15, and an empty text gives an empty list, which matches no agency.
    QList<int> codes;
    for (const QString& text : texts) {
        bool number = false;
        const int code = text.trimmed().toInt(&number);
        if (number)
            codes << code;
    }
    return codes;
}

// Whether the office consigns its preventive-support planning as the user's operation
// projects say, walked in the order of the user's ranges: a project of kind 20 listing an
// agency of the office with resource 1600 or 2600 makes it the consignor; one of kind 400
// that lists such an agency says it is not, whatever came before, and ends the walk.
bool isConsignorOffice(const TFuncParam& context, const TMasterInfo& master, int jigyosyoCD)
{
    // Without a menu or a user there are no ranges to walk, and the office is treated as not
    // consigning.
    if (context.clMenu == nullptr || context.clMenu->User() == nullptr)
        return false;
    const TZXUnyoGroupCtrl* groups = nullptr;
    try {
        groups = context.clMenu->UnyoGroupCtrl();
    } catch (const zx::Error&) {
        return false;  // the operation groups did not load: the host showed why
    }
    bool consignor = false;
    const TZXList& ranges = *context.clMenu->User()->TantoRangeList();
    for (int index = 0; groups != nullptr && index < ranges.Count(); ++index) {
        const auto* range = static_cast<const TZXTantoRange*>(ranges.Items(index));
        const TZXUnyoProject* project =
            groups->FindUnyoProject(range->UnyoGroupID()->Number(), range->UnyoProjectID()->Number());
        // A range may name a project the loaded groups do not hold; it has no say in the answer.
        if (project == nullptr)
            continue;
        const int kind = project->UnyoTypeID()->Number();
        if (kind != 20 && kind != 400)
            continue;
        const QList<int> agencies = agencyCodes(project->KikanList()->Strings());
        // Both conditions must hold for the same agency: one of the office with another resource,
        // or a 1600 agency of another office, does not count.
        const bool ofTheOffice = std::any_of(agencies.begin(), agencies.end(), [&](int agency) {
            return master.GetJigyosyoCD(agency) == jigyosyoCD && isPreventionSupport(master.GetSigenCD(agency));
        });
        if (!ofTheOffice)
            continue;
        if (kind == 400)
            return false;
        consignor = true;
    }
    return consignor;
}

// The office's agency of the resource; -1 when it has none.
bool officeAgency(db::Query& query, int jigyosyoCD, int sigenCD, int& agency)
{
    // Set before the read, because an office without such an agency is no failure: the function
    // then returns true with -1, and false is left for a failed statement.
    agency = -1;
    query.close();
    query.setSql(QStringLiteral("select サービス機関ＣＤ from BASIC.サービス機関 where 事業所ＣＤ = :JigyosyoCD"
                                " and 社会資源ＣＤ = :SigenCD order by サービス機関ＣＤ"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    if (!zx::DBOpenSQL(query))
        return false;
    // With several agencies of the resource, the lowest code is taken, since the rows come in
    // ascending code.
    if (!query.eof())
        agency = static_cast<int>(query.field(0).asInteger());
    query.close();
    return true;
}

// The operation group and project serving the agency: the last matching project in
// ascending kind (the common kind 10 left out; for 2370 only kinds 23 and 40), a match of
// kind 400 ending the search; both -1 without one.
bool agencyProject(db::Query& query, int agency, int sigenCD, int& groupID, int& projectID)
{
    // Reset first so that a search without a match leaves -1 in both. An agency of -1 from
    // officeAgency is searched like any other and matches only a list that itself contains -1.
    groupID = -1;
    projectID = -1;
    query.close();
    query.setSql(QStringLiteral("select 運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS from GROUPWARE.UG運用事業"
                                " where 運用種別ID <> 10 order by 運用種別ID, 運用グループID, 運用事業ID"));
    if (!zx::DBOpenSQL(query))
        return false;
    // The walk does not stop at the first match, since a later one must overwrite it: an agency
    // listed in projects of kinds 20 and 40 ends with the IDs of the kind 40 project.
    for (; !query.eof(); query.next()) {
        const int kind = static_cast<int>(query.field(QStringLiteral("運用種別ID")).asInteger());
        if (sigenCD == 2370 && kind != 23 && kind != 40)
            continue;
        if (!agencyCodes(query.field(QStringLiteral("サービス機関IDS")).asText().split(QLatin1Char(','))).contains(agency))
            continue;
        groupID = static_cast<int>(query.field(QStringLiteral("運用グループID")).asInteger());
        projectID = static_cast<int>(query.field(QStringLiteral("運用事業ID")).asInteger());
        // The break makes the first kind 400 match in group and project order win, where among the
        // other kinds the last one does. It also keeps higher kinds from overwriting it.
        if (kind == 400)
            break;
    }
    // Needed after the break as well, which leaves the statement open with rows unread.
    query.close();
    return true;
}

// Both statements end inside their where clause and name the view A, because fGetCareManeView
// appends the recipient, the period and the order to whichever it picks. This one admits only rows
// marked '2' in 委託元有無 and tied to a project of kind 20.
const QString kConsigningRows = QStringLiteral(
    "select A.委託元担当者ＣＤ, A.委託元担当番号, A.支援担当番号, A.支援担当者ＣＤ, A.支援事業者ＣＤ"
    " from GROUPWARE.ZXケアマネVIEW A, BASIC.サービス機関 B, GROUPWARE.UG運用事業 UP"
    " where A.委託元事業者ＣＤ = B.サービス機関ＣＤ and B.事業所ＣＤ = :JigyosyoCD and B.社会資源ＣＤ = :SigenCD"
    " and UP.運用グループID = A.運用グループID and UP.運用事業ID = A.運用事業ID and UP.運用種別ID = 20"
    " and A.委託元有無 = '2'");
// The outer joins (+) keep a row whose manager or consignee has no entry in the staff master; only
// the care-manager number is then null.
const QString kProjectRows = QStringLiteral(
    "select A.支援担当者ＣＤ, B.介護支援専門員番号 as 担当番号, A.委託先有無, C.介護支援専門員番号 as 委託先番号,"
    " A.委託先担当者ＣＤ, A.委託先事業者ＣＤ from GROUPWARE.ZXケアマネVIEW A, BASIC.職員マスタ B, BASIC.職員マスタ C"
    " where A.運用グループID = :GroupID and A.運用事業ID = :ProjectID and A.支援担当者ＣＤ = B.職員ＣＤ(+)"
    " and A.委託先担当者ＣＤ = C.職員ＣＤ(+)");

} // namespace

namespace {

// The assignments of the office's agencies of the resource over :KikanFrom to :KikanTo, for
// one recipient (" and A.ＩＤ番号 = :ID") or for all, the latest start first.
void prepareAssignments(db::Query& query, int jigyosyoCD, int sigenCD, const QString& recipient)
{
    // Binds everything except the period and, where the condition names it, the recipient; the
    // caller must bind those before opening. The joins to the staff master and the agencies are
    // inner, so an assignment whose staff member is not in the master gives no row. Equal start
    // dates are settled by the lowest staff code.
    query.close();
    query.setSql(QStringLiteral(
                     "select A.ＩＤ番号, A.開始日, A.終了日, A.職員ＣＤ, B.介護支援専門員番号"
                     " from BASIC.S職員担当利用者 A, BASIC.職員マスタ B, BASIC.サービス機関 C"
                     " where B.職員ＣＤ = A.職員ＣＤ and A.サービス機関ＣＤ = C.サービス機関ＣＤ and C.事業所ＣＤ = :JigyosyoCD"
                     " and C.社会資源ＣＤ = :SigenCD")
                 + recipient
                 + QStringLiteral(" and A.開始日 <= :KikanTo and (A.終了日 >= :KikanFrom or A.終了日 is null)"
                                  " and A.保険給付区分 = :KyufuKbn order by A.ＩＤ番号, A.開始日 desc, A.職員ＣＤ"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    // The benefit class follows from the resource alone: "1" for these three, "2" for any other,
    // 1600 and 2600 included. That is why the month key below needs no class of its own.
    const bool care = sigenCD == 600 || sigenCD == 2350 || sigenCD == 2370;
    query.parameter(QStringLiteral("KyufuKbn")).setText(care ? QStringLiteral("1") : QStringLiteral("2"));
}

// The care-resource assignments of the office over the month of `from`, read for the run
// once; nullptr after a database error (shown).
const std::map<QString, std::vector<TClaimRunContext::CareManagerAssignment>>*
monthAssignments(TClaimRunContext& run, db::Query& query, int jigyosyoCD, int sigenCD, rtl::TDateTime from)
{
    const int month = rtl::toMonthKey(from);
    const TClaimRunContext::MonthResourceOffice key{month, sigenCD, jigyosyoCD};
    if (const auto* known = run.CareManagerMonths.Find(key))
        return known;
    // The whole month is read even when the claim asks for the 10th to the 20th, so that other
    // claims of the month can be answered from the same rows. The caller must still narrow them to
    // its own period.
    prepareAssignments(query, jigyosyoCD, sigenCD, QString());
    query.parameter(QStringLiteral("KikanFrom")).setDateTime(rtl::firstDayOfMonth(from));
    query.parameter(QStringLiteral("KikanTo")).setDateTime(rtl::lastDayOfMonth(from));
    if (!zx::DBOpenSQL(query))
        return nullptr;
    std::map<QString, std::vector<TClaimRunContext::CareManagerAssignment>> read;
    for (; !query.eof(); query.next()) {
        TClaimRunContext::CareManagerAssignment assignment;
        assignment.Start = query.field(QStringLiteral("開始日")).asDateTime();
        // End stays unset for an assignment still running; fRunCareManager reads that as having no
        // last day.
        if (!query.field(QStringLiteral("終了日")).isNull())
            assignment.End = query.field(QStringLiteral("終了日")).asDateTime();
        assignment.SyokuinCD = integerOr(query.field(QStringLiteral("職員ＣＤ")), -1);
        assignment.SenmoninNo = query.field(QStringLiteral("介護支援専門員番号")).asText();
        // Appending keeps the statement's order, latest start first, for each recipient, and
        // fRunCareManager relies on it. The ID is used as read, so a lookup must bring the same
        // key form.
        read[query.field(QStringLiteral("ＩＤ番号")).asText()].push_back(std::move(assignment));
    }
    query.close();
    // A month without assignments is handed over as an empty map too. After a failed read nothing
    // is kept, and the next claim tries again.
    return &run.CareManagerMonths.Keep(key, std::move(read));
}

} // namespace

bool fGetTantoCareManager(db::Query& query, int jigyosyoCD, int sigenCD, const QString& riyosyaKey,
                          rtl::TDateTime from, rtl::TDateTime to, TTantoCareManager& result)
{
    result.SyokuinCD = -1;
    result.SenmoninNo.clear();
    prepareAssignments(query, jigyosyoCD, sigenCD, QStringLiteral(" and A.ＩＤ番号 = :ID"));
    bindPeriod(query, riyosyaKey, from, to);
    if (!zx::DBOpenSQL(query))
        return false;
    // The first row is the whole answer, as the order puts the latest start in front.
    if (!query.eof()) {
        if (!query.field(QStringLiteral("職員ＣＤ")).isNull())
            result.SyokuinCD = static_cast<int>(query.field(QStringLiteral("職員ＣＤ")).asInteger());
        result.SenmoninNo = query.field(QStringLiteral("介護支援専門員番号")).asText();
    }
    query.close();
    applyCareManagerNumberRule(sigenCD, result);
    if (!isPreventionSupport(sigenCD))
        return true;

    result.Itaku = false;
    result.ItakuJigyosyoNo.clear();
    result.ItakuSenmoninNo.clear();
    result.ItakuSyokuinCD = -1;
    // The newest consignment is the one with the highest history number, and the start date only
    // settles ties. It is sought even when no manager was found above. The joins are inner, so a
    // consignment counts only if its staff member and the consignee's office are both in their
    // masters.
    query.setSql(QStringLiteral(
        "select A.委託職員ＣＤ, B.介護支援専門員番号, E.事業所ＣＤ, E.事業所番号"
        " from THSIEN.I利用者委託先 A, BASIC.職員マスタ B, BASIC.サービス機関 C, BASIC.サービス機関 D, BASIC.事業所マスタ E"
        " where B.職員ＣＤ = A.委託職員ＣＤ and A.サービス機関ＣＤ = C.サービス機関ＣＤ and C.事業所ＣＤ = :JigyosyoCD"
        " and C.社会資源ＣＤ = :SigenCD and A.委託先ＣＤ = D.サービス機関ＣＤ and D.事業所ＣＤ = E.事業所ＣＤ"
        " and A.ＩＤ番号 = :ID and A.委託期間開始 <= :KikanTo and (A.委託期間終了 >= :KikanFrom or A.委託期間終了 is null)"
        " order by A.委託履歴ＮＯ desc, A.委託期間開始 desc"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    bindPeriod(query, riyosyaKey, from, to);
    if (!zx::DBOpenSQL(query))
        return false;
    if (!query.eof()) {
        result.Itaku = true;
        result.ItakuJigyosyoCD = query.field(QStringLiteral("事業所ＣＤ")).asText();
        result.ItakuJigyosyoNo = query.field(QStringLiteral("事業所番号")).asText();
        result.ItakuSenmoninNo = query.field(QStringLiteral("介護支援専門員番号")).asText();
        if (!query.field(QStringLiteral("委託職員ＣＤ")).isNull())
            result.ItakuSyokuinCD = static_cast<int>(query.field(QStringLiteral("委託職員ＣＤ")).asInteger());
    }
    query.close();
    return true;
}

bool fGetCareManeView(const TFuncParam& context, const TMasterInfo& master, db::Query& query, int jigyosyoCD,
                      int sigenCD, const QString& riyosyaKey, rtl::TDateTime from, rtl::TDateTime to,
                      TTantoCareManager& result)
{
    const bool prevention = isPreventionSupport(sigenCD);
    const bool consignor = prevention && isConsignorOffice(context, master, jigyosyoCD);
    int agency = -1;
    int groupID = -1;
    int projectID = -1;
    // The agency must come first, because the project search needs it. Both run for a consigning
    // office too, though its statement uses neither, so a failure here ends its lookup as well.
    // The result has not been touched at this point.
    if (!officeAgency(query, jigyosyoCD, sigenCD, agency) || !agencyProject(query, agency, sigenCD, groupID, projectID))
        return false;

    result.SyokuinCD = -1;
    result.SenmoninNo.clear();
    result.Itaku = false;
    const QString period = QStringLiteral(" and A.利用者ID = :ID and A.開始日 <= :KikanTo"
                                          " and (A.終了日 >= :KikanFrom or A.終了日 is null) order by A.開始日 desc");
    query.close();
    // A consigning office reads the consigning rows of its agency, the consignee in them;
    // any other the rows of the project serving its agency.
    query.setSql((consignor ? kConsigningRows : kProjectRows) + period);
    // The two statements share only the recipient and period parameters, so the choice here must
    // follow the one made for the text.
    if (consignor) {
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    } else {
        query.parameter(QStringLiteral("GroupID")).setInteger(groupID);
        query.parameter(QStringLiteral("ProjectID")).setInteger(projectID);
    }
    bindPeriod(query, riyosyaKey, from, to);
    if (!zx::DBOpenSQL(query))
        return false;
    int consignee = -1;
    if (!query.eof()) {
        if (consignor) {
            result.SyokuinCD = integerOr(query.field(QStringLiteral("委託元担当者ＣＤ")), -1);
            result.SenmoninNo = query.field(QStringLiteral("委託元担当番号")).asText();
            // No flag has to be read here, since the statement admits only consigned rows; the
            // project rows below carry theirs in 委託先有無.
            result.Itaku = true;
            result.ItakuSenmoninNo = query.field(QStringLiteral("支援担当番号")).asText();
            // A null code keeps the value the result came in with, which is -1 when called through
            // fRunCareManager.
            result.ItakuSyokuinCD = integerOr(query.field(QStringLiteral("支援担当者ＣＤ")), result.ItakuSyokuinCD);
            consignee = integerOr(query.field(QStringLiteral("支援事業者ＣＤ")), -1);
        } else {
            result.SyokuinCD = integerOr(query.field(QStringLiteral("支援担当者ＣＤ")), -1);
            result.SenmoninNo = query.field(QStringLiteral("担当番号")).asText();
            if (prevention) {
                result.Itaku = query.field(QStringLiteral("委託先有無")).asText() == QLatin1String("2");
                result.ItakuSenmoninNo = query.field(QStringLiteral("委託先番号")).asText();
                result.ItakuSyokuinCD = integerOr(query.field(QStringLiteral("委託先担当者ＣＤ")), result.ItakuSyokuinCD);
                consignee = integerOr(query.field(QStringLiteral("委託先事業者ＣＤ")), -1);
            }
        }
    }
    query.close();
    applyCareManagerNumberRule(sigenCD, result);
    if (!prevention)
        return true;

    // The consignee agency's office.
    query.setSql(QStringLiteral("select B.事業所ＣＤ, B.事業所番号 from BASIC.サービス機関 A, BASIC.事業所マスタ B"
                                " where A.事業所ＣＤ = B.事業所ＣＤ and A.サービス機関ＣＤ = :KikanCD"));
    // The agency is -1 when no row or no code was found. The statement runs all the same, and
    // without a row the office code and number keep their earlier values.
    query.parameter(QStringLiteral("KikanCD")).setInteger(consignee);
    if (!zx::DBOpenSQL(query))
        return false;
    if (!query.eof()) {
        result.ItakuJigyosyoCD = query.field(QStringLiteral("事業所ＣＤ")).asText();
        result.ItakuJigyosyoNo = query.field(QStringLiteral("事業所番号")).asText();
    }
    query.close();
    return true;
}

bool fGetCareManager(const TFuncParam& context, const TMasterInfo& master, db::Query& query, int jigyosyoCD,
                     int sigenCD, const QString& riyosyaKey, rtl::TDateTime from, rtl::TDateTime to,
                     TTantoCareManager& result)
{
    if (context.inSystemKind != 0)
        return fGetCareManeView(context, master, query, jigyosyoCD, sigenCD, riyosyaKey, from, to, result);
    return fGetTantoCareManager(query, jigyosyoCD, sigenCD, riyosyaKey, from, to, result);
}

bool fRunCareManager(TClaimRunContext* run, const TFuncParam& context, const TMasterInfo& master, db::Query& query,
                     int jigyosyoCD, int sigenCD, const QString& riyosyaKey, rtl::TDateTime from, rtl::TDateTime to,
                     TTantoCareManager& result)
{
    // Clears whatever an earlier claim left, since the lookups below do not reset every consignee
    // field for every resource.
    result = TTantoCareManager{};
    if (run == nullptr)
        return fGetCareManager(context, master, query, jigyosyoCD, sigenCD, riyosyaKey, from, to, result);
    // The exact period is part of the key, so the same recipient asked for the 1st to the 15th and
    // for the 1st to the 30th is kept as two answers.
    const TClaimRunContext::CareManagerKey key{jigyosyoCD, sigenCD, riyosyaKey, from, to};
    if (const TTantoCareManager* known = run->CareManagers.Find(key)) {
        result = *known;
        return true;
    }
    // A care resource's manager, kept in the plain table, comes from the assignments of the
    // month read for every recipient at once.
    if (context.inSystemKind == 0 && !isPreventionSupport(sigenCD) && rtl::toMonthKey(from) == rtl::toMonthKey(to)) {
        // The map covers only the month of the first day, hence the condition above: a period from
        // April into May goes through fGetCareManager instead.
        const auto* month = monthAssignments(*run, query, jigyosyoCD, sigenCD, from);
        if (month == nullptr)
            return false;
        result.SyokuinCD = -1;
        if (const auto found = month->find(riyosyaKey); found != month->end()) {
            for (const TClaimRunContext::CareManagerAssignment& assignment : found->second) {
                // The same overlap test as in the SQL, applied to the claim's own days. With one
                // assignment open from the 16th and another from the 1st to the 15th, asking for
                // the 1st to the 10th skips the first and takes the second, while asking for the
                // whole month takes the first.
                if (assignment.Start <= to && (!assignment.End || *assignment.End >= from)) {
                    result.SyokuinCD = assignment.SyokuinCD;
                    result.SenmoninNo = assignment.SenmoninNo;
                    break;
                }
            }
        }
        applyCareManagerNumberRule(sigenCD, result);
    } else if (!fGetCareManager(context, master, query, jigyosyoCD, sigenCD, riyosyaKey, from, to, result)) {
        return false;
    }
    // Reached only after a successful lookup. An answer without a manager is kept as well, so it
    // is not sought again in the run.
    run->CareManagers.Keep(key, result);
    return true;
}
