/*
 * Picks the agency behind a recipient's care plan, with its staff member, and copies both into the
 * caller's TSienInfo. Query rows become Candidate values; one is chosen, either the first of a
 * newest-first list or the result of chainWalk, and takeAgency and takeStaff copy it over.
 * Database work runs in step calls inside one lookup per function, so a database error skips the
 * remaining steps and gives false. The statements share the caller's single query object, so each
 * closes it before setting its SQL and reads its rows out before the next one starts.
 */
#include "calc/CareManager.h"

#include "framework/business/MasterLookups.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <optional>
#include <vector>

namespace {

const QString kCaption = QStringLiteral("介護給付費点数計算");
// These lists are pasted into the SQL behind "in", so each must stay a valid parenthesised list.
// The order inside the parentheses has no effect; the "order by" text decides which resource comes
// first.
const QString kCarePlanning = QStringLiteral("(600, 1600, 2600)");
const QString kPreventiveSupport = QStringLiteral("(2350, 3350, 2370)");
const QString kServiceResources = QStringLiteral("(410, 1410)");

// The database error of a step: shown with the step's table, the lookup gives false.
class StepFailed {
};

// Only db::EngineError becomes StepFailed; any other exception passes through here and through
// lookup to the caller. Use it only inside lookup, because nothing else catches StepFailed.
template <class Work>
void step(const QString& subject, Work work)
{
    try {
        work();
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(QStringLiteral("M3006"), kCaption, error, subject);
        throw StepFailed{};
    }
}

// Work that returns early because nothing was found still gives true; only a StepFailed gives
// false. Whatever earlier steps wrote into the record stays there.
template <class Work>
bool lookup(Work work)
{
    try {
        work();
        return true;
    } catch (const StepFailed&) {
        return false;
    }
}

// Clears what an earlier call left in the record, then marks both codes and the staff code as not
// found with -1.
void reset(TSienInfo& info)
{
    info = TSienInfo{};
    info.KikanCD = -1;
    info.JigyosyoCD = -1;
    info.SyokuinCD = -1;
}

// An agency row with its period and, where the source has one, its staff member.
struct Candidate {
    int KikanCD = -1;
    int JigyosyoCD = -1;
    QString KikanName;
    QString Tel;
    int SigenCD = 0;
    rtl::TDateTime Start = 0;
    rtl::TDateTime End = 0;
    // Empty when the source row names no staff member; takeStaff then leaves the record's staff
    // fields alone.
    std::optional<int> SyokuinCD;
    QString SeiKana, MeiKana, Sei, Mei, SenmoninNo;
};

// The columns carry the alias A, so a statement using them must name the agency table A.
// readAgency reads the same five columns by their bare names; change both together.
const QString kAgencyColumns = QStringLiteral(
    "A.サービス機関ＣＤ, A.サービス機関名, A.ＴＥＬ, A.事業所ＣＤ, A.社会資源ＣＤ");

Candidate readAgency(const db::Query& query)
{
    Candidate row;
    row.KikanCD = static_cast<int>(query.field(QStringLiteral("サービス機関ＣＤ")).asInteger());
    row.KikanName = query.field(QStringLiteral("サービス機関名")).asText();
    row.Tel = query.field(QStringLiteral("ＴＥＬ")).asText();
    row.JigyosyoCD = static_cast<int>(query.field(QStringLiteral("事業所ＣＤ")).asInteger());
    row.SigenCD = static_cast<int>(query.field(QStringLiteral("社会資源ＣＤ")).asInteger());
    return row;
}

// A null staff code comes from the outer joins when no staff row matches. Returning before the
// code is set keeps SyokuinCD empty instead of storing a number that looks like a real code.
void readStaff(const db::Query& query, Candidate& row)
{
    if (query.field(QStringLiteral("職員ＣＤ")).isNull())
        return;
    row.SyokuinCD = static_cast<int>(query.field(QStringLiteral("職員ＣＤ")).asInteger());
    row.SeiKana = query.field(QStringLiteral("職員姓カナ")).asText();
    row.MeiKana = query.field(QStringLiteral("職員名カナ")).asText();
    row.Sei = query.field(QStringLiteral("職員姓")).asText();
    row.Mei = query.field(QStringLiteral("職員名")).asText();
    row.SenmoninNo = query.field(QStringLiteral("介護支援専門員番号")).asText();
}

// sigenCD may be null for callers that do not hand the agency's resource back.
void takeAgency(const Candidate& row, TSienInfo& info, int* sigenCD)
{
    info.KikanCD = row.KikanCD;
    info.JigyosyoCD = row.JigyosyoCD;
    info.KikanName = row.KikanName;
    info.Tel = row.Tel;
    if (sigenCD != nullptr)
        *sigenCD = row.SigenCD;
}

void takeStaff(const Candidate& row, TSienInfo& info)
{
    if (!row.SyokuinCD)
        return;
    info.SyokuinCD = *row.SyokuinCD;
    info.SeiKana = row.SeiKana;
    info.MeiKana = row.MeiKana;
    info.Sei = row.Sei;
    info.Mei = row.Mei;
    info.SenmoninNo = row.SenmoninNo;
}

// Widens any date of the month to its bounds: 17 April 2018 binds 1 April and 30 April. The SQL
// must already be set and contain both parameters.
void bindMonth(db::Query& query, rtl::TDateTime month)
{
    query.parameter(QStringLiteral("FirstDay")).setDateTime(zxcommon::fGetFirstDate(month));
    query.parameter(QStringLiteral("LastDay")).setDateTime(zxcommon::fGetLastDate(month));
}

// The agency that covers the month up to its end by a chain of consecutive assignments, in
// the rows' order: each row taken extends the covered part while it ends inside the month.
std::optional<Candidate> chainWalk(const std::vector<Candidate>& rows, rtl::TDateTime month)
{
    const rtl::TDateTime first = zxcommon::fGetFirstDate(month);
    const rtl::TDateTime last = zxcommon::fGetLastDate(month);
    // Starting on the day before the month lets a row that ends on the 1st still count. The
    // queries drop rows ending before the 1st, so the first row is always taken and the result is
    // empty only for an empty list.
    rtl::TDateTime covered = first - 1;
    std::optional<Candidate> taken;
    for (const Candidate& row : rows) {
        // An End of 0 means open-ended. A row ending inside the covered part adds nothing and
        // stops the walk: with April covered to the 10th, a next row ending on the 5th leaves the
        // earlier row as the result.
        if (row.End != 0 && row.End <= covered)
            break;
        taken = row;
        // In April, a row ending on the 10th moves covered to the 10th and the walk goes on; an
        // open-ended next row then replaces it and ends the walk. If the rows run out first, the
        // last one taken is still the answer.
        if (row.End != 0 && row.End < last) {
            covered = row.End;
        } else {
            covered = last;
            break;
        }
    }
    return taken;
}

// The usage-history rows of the recipient in the month for a resource set, in the order.
std::vector<Candidate> historyRows(db::Query& query, const QString& riyosyaKey, rtl::TDateTime month,
                                   const QString& resources, const QString& order)
{
    std::vector<Candidate> rows;
    query.close();
    // The month test is an overlap: for April, an assignment from 15 March to 3 April qualifies,
    // as does an open-ended one begun by 30 April. No column of B is read; its join drops agencies
    // whose office code is not in the office master.
    query.setSql(QStringLiteral("select %1, C.開始年月日, C.終了年月日, C.職員ＣＤ"
                                " from BASIC.利用履歴 C, BASIC.サービス機関 A, BASIC.事業所マスタ B"
                                " where C.ＩＤ番号 = :ID and C.開始年月日 <= :LastDay"
                                " and (C.終了年月日 >= :FirstDay or C.終了年月日 is null)"
                                " and C.サービス機関ＣＤ = A.サービス機関ＣＤ and A.事業所ＣＤ = B.事業所ＣＤ"
                                " and A.社会資源ＣＤ in %2 order by %3")
                     .arg(kAgencyColumns, resources, order));
    query.parameter(QStringLiteral("ID")).setText(zxcommon::fChrKeyGet(riyosyaKey, 15));
    bindMonth(query, month);
    query.open();
    for (; !query.eof(); query.next()) {
        Candidate row = readAgency(query);
        row.Start = query.field(QStringLiteral("開始年月日")).asDateTime();
        row.End = query.field(QStringLiteral("終了年月日")).asDateTime();
        // Only the code is read, since this statement does not join the staff master; readStaff
        // would ask for name columns that are not selected.
        if (!query.field(QStringLiteral("職員ＣＤ")).isNull())
            row.SyokuinCD = static_cast<int>(query.field(QStringLiteral("職員ＣＤ")).asInteger());
        rows.push_back(row);
    }
    query.close();
    return rows;
}

// With no matching row the staff fields keep what they held. The care manager's number is not
// selected, so SenmoninNo is never changed here.
void staffRow(db::Query& query, int syokuinCD, TSienInfo& info)
{
    step(QStringLiteral("職員マスタ"), [&] {
        query.close();
        query.setSql(QStringLiteral("select 職員ＣＤ, 職員姓カナ, 職員名カナ, 職員姓, 職員名 from BASIC.職員マスタ"
                                    " where 職員ＣＤ = :SyokuinCD"));
        query.parameter(QStringLiteral("SyokuinCD")).setInteger(syokuinCD);
        query.open();
        if (!query.eof()) {
            info.SyokuinCD = static_cast<int>(query.field(QStringLiteral("職員ＣＤ")).asInteger());
            info.SeiKana = query.field(QStringLiteral("職員姓カナ")).asText();
            info.MeiKana = query.field(QStringLiteral("職員名カナ")).asText();
            info.Sei = query.field(QStringLiteral("職員姓")).asText();
            info.Mei = query.field(QStringLiteral("職員名")).asText();
        }
        query.close();
    });
}

// sigenCD is both input and output: it chooses the branch, then takes the found agency's resource,
// and stays unchanged when none is found. A caller reusing the variable for another recipient
// passes in the previous result.
bool sienInfoByHistory(db::Query& query, const QString& riyosyaKey, rtl::TDateTime month, int& sigenCD,
                       TSienInfo& info, bool descending)
{
    reset(info);
    return lookup([&] {
        std::optional<Candidate> found;
        step(QStringLiteral("サービス機関"), [&] {
            if (TMasterInfo::IsSigenCD410Group(sigenCD) || TMasterInfo::IsSigenCD4000Group(sigenCD)) {
                // Newest start first; when two assignments start on the same day, the higher
                // resource code wins.
                const auto rows = historyRows(query, riyosyaKey, month, kServiceResources,
                                              QStringLiteral("C.開始年月日 desc, A.社会資源ＣＤ desc"));
                if (!rows.empty())
                    found = rows.front();
                // Leaves only this step's lambda; the test of found after the step still runs.
                return;
            }
            // Sorting by resource before date makes chainWalk see one resource's rows before the
            // next. With open-ended rows for 600 and 1600, ascending order stops at 600 and
            // descending order at 1600.
            found = chainWalk(historyRows(query, riyosyaKey, month, kCarePlanning,
                                          descending ? QStringLiteral("A.社会資源ＣＤ desc, C.開始年月日")
                                                     : QStringLiteral("A.社会資源ＣＤ, C.開始年月日")),
                              month);
            // Since chainWalk takes the first row of any non-empty list, preventive support is
            // consulted only when the month has no care-planning row at all.
            if (!found) {
                const auto rows = historyRows(query, riyosyaKey, month, kPreventiveSupport,
                                              QStringLiteral("C.開始年月日 desc, A.社会資源ＣＤ desc"));
                if (!rows.empty())
                    found = rows.front();
            }
        });
        // Nothing found is not an error: lookup gives true and the record keeps its reset values.
        if (!found)
            return;
        takeAgency(*found, info, &sigenCD);
        // The staff code on the history row is not used here. The newest assignment at the found
        // agency that overlaps the month decides, and without one the staff code stays -1.
        step(QStringLiteral("職員マスタ"), [&] {
            query.close();
            query.setSql(QStringLiteral(
                "select T.職員ＣＤ, S.職員姓カナ, S.職員名カナ, S.職員姓, S.職員名, S.介護支援専門員番号"
                " from BASIC.S職員担当利用者 T, BASIC.職員マスタ S"
                " where T.ＩＤ番号 = :ID and T.サービス機関ＣＤ = :KikanCD and T.職員ＣＤ = S.職員ＣＤ"
                " and T.開始日 <= :LastDay and (T.終了日 >= :FirstDay or T.終了日 is null)"
                " order by T.開始日 desc"));
            query.parameter(QStringLiteral("ID")).setText(zxcommon::fChrKeyGet(riyosyaKey, 15));
            query.parameter(QStringLiteral("KikanCD")).setInteger(found->KikanCD);
            bindMonth(query, month);
            query.open();
            if (!query.eof()) {
                Candidate staff;
                readStaff(query, staff);
                takeStaff(staff, info);
            }
            query.close();
        });
    });
}

} // namespace

// The record is not reset, so a code with no matching row leaves the caller's earlier values in
// place. An error in the staff step gives false with the agency already filled in.
bool fGetSienInfo(db::Query& query, int kikanCD, int syokuinCD, TSienInfo& info)
{
    return lookup([&] {
        step(QStringLiteral("サービス機関"), [&] {
            query.close();
            query.setSql(QStringLiteral("select %1 from BASIC.サービス機関 A, BASIC.事業所マスタ B"
                                        " where A.事業所ＣＤ = B.事業所ＣＤ and A.サービス機関ＣＤ = :KikanCD")
                             .arg(kAgencyColumns));
            query.parameter(QStringLiteral("KikanCD")).setInteger(kikanCD);
            query.open();
            if (!query.eof())
                takeAgency(readAgency(query), info, nullptr);
            query.close();
        });
        staffRow(query, syokuinCD, info);
    });
}

bool fGetSienInfo2(db::Query& query, const QString& riyosyaKey, TSienInfo& info,
                   rtl::TDateTime month, const TMasterInfo& master)
{
    reset(info);
    return lookup([&] {
        int syokuinCD = -1;
        step(QStringLiteral("サービス機関"), [&] {
            // historyRows expects a parenthesised list, so the single resource is wrapped: 600
            // becomes "(600)".
            const QString resource = QStringLiteral("(%1)").arg(TMasterInfo::GetSienSigenCD(master.YoboKbn));
            const auto rows = historyRows(query, riyosyaKey, month, resource, QStringLiteral("C.開始年月日 desc"));
            if (rows.empty())
                return;
            takeAgency(rows.front(), info, nullptr);
            // Without an agency or a recorded staff member the code is -1; staffRow still runs
            // with it and, finding no row, leaves the reset values.
            syokuinCD = rows.front().SyokuinCD.value_or(-1);
        });
        staffRow(query, syokuinCD, info);
    });
}

bool fGetSienInfo3(db::Query& query, const QString& riyosyaKey, rtl::TDateTime month,
                   const TMasterInfo& /*master*/, int& sigenCD, TSienInfo& info)
{
    return sienInfoByHistory(query, riyosyaKey, month, sigenCD, info, false);
}

bool fGetSienInfo4(db::Query& query, const QString& riyosyaKey, rtl::TDateTime month,
                   const TMasterInfo& /*master*/, int& sigenCD, TSienInfo& info)
{
    return sienInfoByHistory(query, riyosyaKey, month, sigenCD, info, true);
}

// kikanCD is the service agency whose display setting is read, not the agency being looked for. As
// in the history lookups, sigenCD chooses the branch and is then overwritten by the result.
bool fGetSienInfoNEW_ForService(db::Query& query, int unyoGroupID, int unyoJigyoID, int kikanCD,
                                const QString& riyosyaKey, rtl::TDateTime month, int /*unused*/,
                                const TMasterInfo& /*master*/, int& sigenCD, TSienInfo& info)
{
    reset(info);
    const QString recipient = zxcommon::fChrKeyGet(riyosyaKey, 15);
    // Runs the query set up by the caller for the recipient's operation and month: agency,
    // period and staff of each row.
    const auto periodRows = [&] {
        // The SQL must be set before this runs, with the names ID, GroupID and JigyoID and both
        // month bounds in it.
        std::vector<Candidate> rows;
        query.parameter(QStringLiteral("ID")).setText(recipient);
        query.parameter(QStringLiteral("GroupID")).setInteger(unyoGroupID);
        query.parameter(QStringLiteral("JigyoID")).setInteger(unyoJigyoID);
        bindMonth(query, month);
        query.open();
        for (; !query.eof(); query.next()) {
            Candidate row = readAgency(query);
            row.Start = query.field(QStringLiteral("開始日")).asDateTime();
            row.End = query.field(QStringLiteral("終了日")).asDateTime();
            readStaff(query, row);
            rows.push_back(row);
        }
        query.close();
        return rows;
    };
    const auto movementRows = [&](const QString& resources, const QString& order) {
        query.close();
        // The recipient and project are found through the event record, matched to the movement by
        // group, event date and event ID. The (+) is Oracle's outer join: a movement whose care
        // manager is not in the staff master still gives its agency.
        query.setSql(QStringLiteral(
            "select %1, C.開始日, C.終了日, S.職員ＣＤ, S.職員姓カナ, S.職員名カナ, S.職員姓, S.職員名, S.介護支援専門員番号"
            " from BASIC.RI異動ケアマネ C, groupware.REイベント記録 E, BASIC.サービス機関 A, BASIC.事業所マスタ B,"
            " BASIC.職員マスタ S"
            " where C.運用ID = E.運用グループID and C.イベント日 = E.イベント日 and C.イベントID = E.イベントID"
            " and E.利用者ID = :ID and E.運用グループID = :GroupID and E.運用事業ID = :JigyoID"
            " and C.ケアマネ所属機関ID = A.サービス機関ＣＤ and A.事業所ＣＤ = B.事業所ＣＤ and S.職員ＣＤ(+) = C.ケアマネID"
            " and C.開始日 <= :LastDay and (C.終了日 >= :FirstDay or C.終了日 is null)"
            " and A.社会資源ＣＤ in %2 order by %3")
                         .arg(kAgencyColumns, resources, order));
        return periodRows();
    };
    // The consignee (side "先") or consignor (side "元") of the consignment view.
    const auto consignmentRows = [&](const QString& side) {
        query.close();
        // %2 completes three column names at once: side "先" gives 委託先有無, 委託先事業者ＣＤ and 委託先担当者ＣＤ.
        // The side must therefore be exactly the text used in the view's columns.
        query.setSql(QStringLiteral(
            "select %1, R.開始日, R.終了日, S.職員ＣＤ, S.職員姓カナ, S.職員名カナ, S.職員姓, S.職員名, S.介護支援専門員番号"
            " from GROUPWARE.ZXケアマネVIEW R, BASIC.サービス機関 A, BASIC.事業所マスタ B, BASIC.職員マスタ S"
            " where R.利用者ID = :ID and R.運用グループID = :GroupID and R.運用事業ID = :JigyoID"
            " and R.委託%2有無 = '2' and R.委託%2事業者ＣＤ = A.サービス機関ＣＤ and A.事業所ＣＤ = B.事業所ＣＤ"
            " and S.職員ＣＤ(+) = R.委託%2担当者ＣＤ"
            " and R.開始日 <= :LastDay and (R.終了日 >= :FirstDay or R.終了日 is null)"
            " and A.社会資源ＣＤ in %3 order by A.社会資源ＣＤ, R.開始日")
                         .arg(kAgencyColumns, side, kCarePlanning));
        return periodRows();
    };
    return lookup([&] {
        std::optional<Candidate> found;
        step(QStringLiteral("サービス機関"), [&] {
            // These groups go straight to the movement records; the display setting is not read
            // for them.
            if (TMasterInfo::IsSigenCD410Group(sigenCD) || TMasterInfo::IsSigenCD4000Group(sigenCD)) {
                const auto rows = movementRows(kServiceResources, QStringLiteral("C.開始日 desc, A.社会資源ＣＤ desc"));
                if (!rows.empty())
                    found = rows.front();
                return;
            }
            query.close();
            query.setSql(QStringLiteral("select 利用票担当表示区分 from BASIC.M環境設定S事業別 where サービス機関ＣＤ = :KikanCD"));
            query.parameter(QStringLiteral("KikanCD")).setInteger(kikanCD);
            query.open();
            // A missing settings row gives an empty text, which matches neither side and leads on
            // to the movement records.
            const QString display = query.eof() ? QString() : query.field(QStringLiteral("利用票担当表示区分")).asText();
            query.close();
            if (display == QLatin1String("1"))
                found = chainWalk(consignmentRows(QStringLiteral("先")), month);
            else if (display == QLatin1String("2"))
                found = chainWalk(consignmentRows(QStringLiteral("元")), month);
            // Each source is tried only while found is empty: the consignment view if the setting
            // asks for it, then care-planning movements, then preventive support.
            if (!found)
                found = chainWalk(movementRows(kCarePlanning, QStringLiteral("A.社会資源ＣＤ, C.開始日")), month);
            if (!found) {
                const auto rows = movementRows(kPreventiveSupport, QStringLiteral("C.開始日 desc, A.社会資源ＣＤ desc"));
                if (!rows.empty())
                    found = rows.front();
            }
        });
        if (!found)
            return;
        // The staff member comes from the same row as the agency, so no second statement is
        // needed.
        takeAgency(*found, info, &sigenCD);
        takeStaff(*found, info);
    });
}
