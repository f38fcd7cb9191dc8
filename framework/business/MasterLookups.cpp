/*
 * Answers single questions about care masters, recipients' usage history and claim totals, mostly
 * with one short SQL statement each on the db::Query the caller lends. The query is closed before
 * each new statement, so a caller must have finished with its own rows before asking. A month
 * question takes a date or yyyymm key, and its statement compares validity periods with the
 * month's first and last day. The care-plan maker can be found either by SQL or from stays already
 * in memory, and both ways share the same resource lists and kind table, so they have to change
 * together.
 */
#include "framework/business/MasterLookups.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/ZXSqlRoutines.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QSet>

#include <algorithm>

#include <optional>

namespace {

// Shared by the fee lookups; the care-plan maker and room-reason lookups pass captions of their
// own.
const QString kCalcCaption = QStringLiteral("介護給付費点数計算");

// The service months from which the fee revisions change what these lookups read. The
// calculation library's revision tests say the same; the business objects cannot link it.
constexpr int kRevision200604 = 200604;
// Chooses the column that LoadTokunyuGendogaku reads for the unit-type private room.
constexpr int kRevision201204 = 201204;
// From this month resource 2600 joins the care-planning resources in planMakerResources.
constexpr int kRevision201504 = 201504;

// Turns one date into both ends of its month: 2015-04-10 binds 1 April and 30 April. The statement
// must name both :FirstDay and :LastDay, so set the SQL before calling this. The usual overlap
// test built on them is a start on or before LastDay and an end that is null or on or after
// FirstDay.
void bindMonth(db::Query& query, rtl::TDateTime date)
{
    query.parameter(QStringLiteral("FirstDay")).setDateTime(zxcommon::fGetFirstDate(date));
    query.parameter(QStringLiteral("LastDay")).setDateTime(zxcommon::fGetLastDate(date));
}

// The form of the recipient ID bound against the usage history, the claim totals and the care
// manager view. A new statement on those tables should bind the ID through here too, so that all
// of them compare the same form.
QString recipientKey(const QString& riyosyaID)
{
    return zxcommon::fChrKeyGet(riyosyaID, 15);
}

} // namespace

void ShowCalcDatabaseError(const QString& messageCode, const QString& caption,
                           const db::EngineError& error, const QString& subject)
{
    // When the error carries several entries the last one supplies the number; with no entries it
    // is 0, shown as ORA-00000. The number is padded to five digits, so 942 reads ORA-00942.
    const int nativeCode = error.entries().empty() ? 0 : error.entries().back().nativeCode;
    zxcommon::fMsgBox(messageCode, caption,
                      QStringLiteral("ORA-") + zxcommon::fZeroPadding(nativeCode, 5), QString(), subject);
}

// ---- Lookups that report their own database errors ----------------------------------------

int TTokunyuGendogaku::LimitOf(const db::Field& field)
{
    // Keeps an amount that isn't recorded apart from a recorded 0: a null column becomes kNone,
    // and a stored 0 stays 0.
    return field.isNull() ? kNone : static_cast<int>(field.asInteger());
}

// Fills the amounts from the row valid on the exact day, not merely somewhere in its month. False
// means either no such row or a database error that has already been shown; in both cases the
// amounts are back at their defaults. True says only that a row exists, since single amounts in it
// may still be kNone.
bool LoadTokunyuGendogaku(db::Query& query, const QString& riyosyaID, rtl::TDateTime date,
                          TTokunyuGendogaku& amounts)
{
    // Cleared first so that the early return for a missing row can't leave amounts of an earlier
    // recipient in the caller's struct.
    amounts = {};
    try {
        query.close();
        // Several rows may cover the day; descending start order puts the latest one first, and
        // only that row is read.
        query.setSql(QStringLiteral(
            "select 食費負担限度額, ユニット型個室, ユ個室201204, ユニット型準個室, 従来型個室福祉,"
            " 従来型個室医療, 多床室 from BASIC.特入介護サービス費等"
            " where ＩＤ番号 = :ID and 適用年月日 <= :Day and (有効期限 is null or 有効期限 >= :Day)"
            " order by 適用年月日 desc"));
        query.parameter(QStringLiteral("ID")).setText(riyosyaID);
        query.parameter(QStringLiteral("Day")).setDateTime(date);
        query.open();
        if (query.eof())
            return false;
        // The service day decides, not today's date: 2012-03-31 gives 201203 and reads the older
        // column, 2012-04-01 gives 201204 and reads ユ個室201204. The other amounts come from the
        // same column in every month.
        const bool from201204 = rtl::toMonthKey(date) >= kRevision201204;
        const auto limit = [&](const QString& column) { return TTokunyuGendogaku::LimitOf(query.field(column)); };
        amounts.Syokuhi = limit(QStringLiteral("食費負担限度額"));
        amounts.UnitKositu = limit(from201204 ? QStringLiteral("ユ個室201204") : QStringLiteral("ユニット型個室"));
        amounts.UnitJunKositu = limit(QStringLiteral("ユニット型準個室"));
        amounts.JuraiFukusi = limit(QStringLiteral("従来型個室福祉"));
        amounts.JuraiIryo = limit(QStringLiteral("従来型個室医療"));
        amounts.Tasyositu = limit(QStringLiteral("多床室"));
        return true;
    } catch (const db::EngineError& error) {
        // A failure while the fields are being read could leave some amounts filled, so all are
        // cleared again before the message.
        amounts = {};
        ShowCalcDatabaseError(QStringLiteral("M3006"), kCalcCaption, error,
                              QStringLiteral("特入介護サービス費等"));
        return false;
    }
}

// Reads the master table directly rather than a loaded TMasterInfo. An empty text covers both an
// unknown resource and a database error, the latter after its message.
QString LoadServiceBunruiKbn(db::Query& query, int sigenCD)
{
    try {
        query.close();
        query.setSql(QStringLiteral("select サービス分類区分 from basic.社会資源マスタ where 社会資源ＣＤ = :SigenCD"));
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
        query.open();
        return query.eof() ? QString() : query.field(QStringLiteral("サービス分類区分")).asText();
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(QStringLiteral("M3006"), kCalcCaption, error, QStringLiteral("社会資源マスタ"));
        return {};
    }
}

// Tells whether public aid of the given law number applies to the resource in the month of the
// date. A database error is shown and then counts as not covered.
bool IsKohiTaisyoService(db::Query& query, int sigenCD, const QString& futaiJoken,
                         const QString& hobetuNo, int sisetuKbnCD, rtl::TDateTime date)
{
    // This resource group is decided by the law number alone, without touching the query or
    // looking at the condition, facility class or date.
    if (TMasterInfo::IsSigenCD4000Group(sigenCD))
        return hobetuNo == QLatin1String("12");
    try {
        query.close();
        // A row with facility class -1 holds for every class. Both the covered-service row and the
        // public-aid master row must overlap the month; one of them having expired is enough to
        // drop the pair.
        query.setSql(QStringLiteral(
            "select A.付帯条件, A.公費負担医療等ＣＤ from basic.公費対象サービス種類 A, basic.公費負担医療等マスタ B"
            " where A.公費負担医療等ＣＤ = B.公費負担医療等ＣＤ and A.社会資源ＣＤ = :SigenCD"
            " and (A.施設等区分ＣＤ = :SisetuKbn or A.施設等区分ＣＤ = -1) and B.法別番号 = :HobetuNo"
            " and A.適用開始日 <= :LastDay and (A.適用終了日 is null or A.適用終了日 >= :FirstDay)"
            " and B.適用開始日 <= :LastDay and (B.適用終了日 is null or B.適用終了日 >= :FirstDay)"));
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
        query.parameter(QStringLiteral("SisetuKbn")).setInteger(sisetuKbnCD);
        query.parameter(QStringLiteral("HobetuNo")).setText(hobetuNo);
        bindMonth(query, date);
        query.open();
        if (query.eof())
            return false;
        const db::Field condition = query.field(QStringLiteral("付帯条件"));
        // A null condition puts no demand on the caller; any other value must equal futaiJoken
        // exactly.
        if (!condition.isNull() && condition.asText() != futaiJoken)
            return false;
        return !query.field(QStringLiteral("公費負担医療等ＣＤ")).isNull();
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(QStringLiteral("M3006"), kCalcCaption, error,
                              QStringLiteral("公費対象サービス種類"));
        return false;
    }
}

namespace {

// Gives the kind for each code in planMakerResources and kOwnPlanResources. A code added to either
// list needs an entry here as well, or its stays will be found but reported with kind -1, the same
// as nothing found.
int keikakuKind(int sigenCD)
{
    if (sigenCD == 600 || sigenCD == 2350 || sigenCD == 2370)
        return 1;
    if (sigenCD == 1600 || sigenCD == 2600 || sigenCD == 3350)
        return 3;
    return -1;
}

// The care-planning resources whose stays name the care-plan maker of the month; from April
// 2006, failing those, the services planning their own care.
std::vector<int> planMakerResources(int yyyymm)
{
    // The newest revision is tested first because a later month also satisfies the older limits.
    // For 201503 the result is 600 and 1600, for 201504 also 2600, and for 200603 only 600.
    return yyyymm >= kRevision201504   ? std::vector<int>{600, 1600, 2600}
           : yyyymm >= kRevision200604 ? std::vector<int>{600, 1600}
                                       : std::vector<int>{600};
}

// Tried only after planMakerResources found nothing, and only for months from 200604 on.
const std::vector<int> kOwnPlanResources{2350, 3350, 2370};

// Builds a condition such as "S.社会資源ＣＤ in (600, 1600)". The statement using it must give the
// agency table the alias S, and the list must not be empty, since "in ()" is not valid SQL.
QString resourceCondition(const std::vector<int>& resources)
{
    QStringList codes;
    for (const int code : resources)
        codes << QString::number(code);
    return QStringLiteral("S.社会資源ＣＤ in (") + codes.join(QStringLiteral(", ")) + u')';
}

// The outputs before a search: -1, the office only when the caller gave none.
void resetKeikakuSakuseisya(TKeikakuSakuseisya& result)
{
    // JigyosyoCD is both input and output: a positive value on entry names the preferred office. A
    // caller reusing one result for several recipients must therefore reset it, or the office
    // found last time becomes the preference for the next search. If nothing is found, the given
    // office stays beside the number "-1".
    if (result.JigyosyoCD <= 0)
        result.JigyosyoCD = -1;
    result.JigyosyoNo = QStringLiteral("-1");
    result.SigenCD = -1;
    result.Kind = -1;
}

// The care-plan makers of the month by the usage history, newest resource first.
bool readKeikakuSakuseisya(db::Query& query, const QString& resourceFilter, int officeCondition,
                           int yyyymm, const QString& riyosyaID, TKeikakuSakuseisya& result,
                           int& kikanCD)
{
    // Dereferenced without a test, so the caller must have checked the month key, as
    // LoadKeikakuSakuseisya does before its first search.
    const rtl::TDateTime first = *rtl::fromMonthKey(yyyymm);
    query.close();
    // A stay has to last to the month's final day or be open-ended: for April, one ending on 20
    // April is left out and one ending on 30 April counts. The sort makes the first row the
    // answer: the highest resource code wins, so 1600 beats 600 even when the 600 stay started
    // later, and the start date decides only within one resource.
    QString sql = QStringLiteral(
        "select S.事業所ＣＤ, S.社会資源ＣＤ, J.事業所番号, R.サービス機関ＣＤ"
        " from BASIC.利用履歴 R, BASIC.サービス機関 S, BASIC.事業所マスタ J"
        " where R.サービス機関ＣＤ = S.サービス機関ＣＤ and S.事業所ＣＤ = J.事業所ＣＤ and %1"
        " and ((R.終了年月日 >= :FirstDay and R.終了年月日 >= :LastDay) or R.終了年月日 is null)"
        " and R.開始年月日 <= :LastDay and R.ＩＤ番号 = :ID $REPLACE_JYOKEN$"
        " order by S.社会資源ＣＤ desc, R.開始年月日 desc").arg(resourceFilter);
    // The office condition is a number the caller gave, never outside text.
    sql.replace(QStringLiteral("$REPLACE_JYOKEN$"),
                officeCondition > 0 ? QStringLiteral(" AND S.事業所ＣＤ = ") + QString::number(officeCondition)
                                    : QString());
    query.setSql(sql);
    bindMonth(query, first);
    query.parameter(QStringLiteral("ID")).setText(recipientKey(riyosyaID));
    query.open();
    // Leaves result and kikanCD untouched when there is no row, so the caller can search again
    // with wider conditions.
    if (query.eof())
        return false;
    result.JigyosyoCD = static_cast<int>(query.field(QStringLiteral("事業所ＣＤ")).asInteger());
    result.JigyosyoNo = query.field(QStringLiteral("事業所番号")).asText();
    result.SigenCD = static_cast<int>(query.field(QStringLiteral("社会資源ＣＤ")).asInteger());
    result.Kind = keikakuKind(result.SigenCD);
    kikanCD = static_cast<int>(query.field(QStringLiteral("サービス機関ＣＤ")).asInteger());
    return true;
}

} // namespace

// Searches in stages: the given office, then any office, then the own-plan resources. True means
// that the search ran, not that someone was found; a caller tells the latter by SigenCD or Kind
// being -1. False is returned only for a database error, and the outputs may then already hold a
// stay found before the failure.
bool LoadKeikakuSakuseisya(db::Query& query, int yyyymm, const QString& riyosyaID, bool itaku,
                           TKeikakuSakuseisya& result)
{
    const int givenOffice = result.JigyosyoCD;
    resetKeikakuSakuseisya(result);
    // An invalid month key counts as nothing found: the outputs keep their reset values and no
    // statement runs.
    if (!rtl::fromMonthKey(yyyymm))
        return true;
    const QString filter = resourceCondition(planMakerResources(yyyymm));
    try {
        int kikanCD = -1;
        bool found = readKeikakuSakuseisya(query, filter, givenOffice, yyyymm, riyosyaID, result, kikanCD);
        // The given office is a preference, not a strict filter. Without a given office the first
        // search already covered all of them, so it isn't repeated.
        if (!found && givenOffice > 0)
            found = readKeikakuSakuseisya(query, filter, 0, yyyymm, riyosyaID, result, kikanCD);
        // Handles delegated care planning for resource 600. It first finds the operation to which
        // the agency of the stay belongs, then the agency that delegated the recipient to it in
        // this month.
        if (yyyymm >= kRevision200604 && found && result.SigenCD == 600 && itaku) {
            query.close();
            query.setSql(QStringLiteral("select 運用グループID, 運用事業ID, サービス機関IDS from GROUPWARE.UG運用事業"
                                        " where 運用種別ID = 20"));
            query.open();
            std::optional<std::pair<qint64, qint64>> operation;
            // The first operation listing the agency ends the loop. Its two ids are copied out
            // because next() still runs once after the match, and the query is then reused for
            // another statement.
            for (; !query.eof() && !operation; query.next()) {
                const QStringList agencies =
                    query.field(QStringLiteral("サービス機関IDS")).asText().split(QLatin1Char(','));
                for (const QString& agency : agencies) {
                    // Compares whole entries of the comma-separated list after trimming, so agency
                    // 12 matches "7, 12" but not "112".
                    if (agency.trimmed() == QString::number(kikanCD)) {
                        operation = std::make_pair(query.field(QStringLiteral("運用グループID")).asInteger(),
                                                   query.field(QStringLiteral("運用事業ID")).asInteger());
                        break;
                    }
                }
            }
            if (operation) {
                const rtl::TDateTime first = *rtl::fromMonthKey(yyyymm);
                query.close();
                // Here kikanCD is the agency that received the work; the office and resource are
                // joined through 委託元事業者ＣＤ, the agency that gave it. The period and sort rules are
                // those of readKeikakuSakuseisya.
                query.setSql(QStringLiteral(
                    "select S.事業所ＣＤ, S.社会資源ＣＤ, J.事業所番号"
                    " from GROUPWARE.ZXケアマネVIEW R, GROUPWARE.UG運用事業 U, BASIC.サービス機関 S, BASIC.事業所マスタ J"
                    " where R.支援事業者ＣＤ = :KikanCD"
                    " and ((R.終了日 >= :FirstDay and R.終了日 >= :LastDay) or R.終了日 is null)"
                    " and R.開始日 <= :LastDay and R.利用者ID = :ID"
                    " and R.運用グループID = :GroupID and R.運用事業ID = :JigyoID"
                    " and U.運用グループID = R.運用グループID and U.運用事業ID = R.運用事業ID"
                    " and R.委託元有無 = '2' and R.委託元事業者ＣＤ = S.サービス機関ＣＤ and S.事業所ＣＤ = J.事業所ＣＤ"
                    " order by S.社会資源ＣＤ desc, R.開始日 desc"));
                query.parameter(QStringLiteral("KikanCD")).setInteger(kikanCD);
                bindMonth(query, first);
                query.parameter(QStringLiteral("ID")).setText(recipientKey(riyosyaID));
                query.parameter(QStringLiteral("GroupID")).setInteger(operation->first);
                query.parameter(QStringLiteral("JigyoID")).setInteger(operation->second);
                query.open();
                // Only the resource and kind are taken from the delegating side; the office code
                // and number remain those of the stay found before. With no delegation row the
                // earlier result stands unchanged.
                if (!query.eof() && !query.field(QStringLiteral("事業所ＣＤ")).isNull()) {
                    result.SigenCD = static_cast<int>(query.field(QStringLiteral("社会資源ＣＤ")).asInteger());
                    result.Kind = keikakuKind(result.SigenCD);
                }
            }
        }
        // Passes 0 as the office, so here the caller's preference no longer plays a part. The
        // return value isn't needed, because a miss leaves the reset outputs in place.
        if (yyyymm >= kRevision200604 && !found) {
            readKeikakuSakuseisya(query, resourceCondition(kOwnPlanResources), 0, yyyymm, riyosyaID, result, kikanCD);
        }
        return true;
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(QStringLiteral("M3006"), QStringLiteral("居宅サービス計画作成者取得"), error,
                              QStringLiteral("利用履歴"));
        return false;
    }
}

// Does the staged search of LoadKeikakuSakuseisya on stays already loaded, without the delegation
// step. Nothing here checks whose stays they are, so the list must hold those of a single
// recipient.
void SelectKeikakuSakuseisya(const std::vector<TKeikakuStay>& stays, int yyyymm, TKeikakuSakuseisya& result)
{
    const int givenOffice = result.JigyosyoCD;
    resetKeikakuSakuseisya(result);
    const std::optional<rtl::TDateTime> month = rtl::fromMonthKey(yyyymm);
    if (!month)
        return;
    const rtl::TDateTime first = zxcommon::fGetFirstDate(*month);
    const rtl::TDateTime last = zxcommon::fGetLastDate(*month);
    // As the statement of readKeikakuSakuseisya chooses: a stay of the resources (of the
    // office, when one is given) that started by the month's end and lasts to it, the highest
    // resource first, then the latest start.
    const auto select = [&](const std::vector<int>& resources, int office) {
        // Points into the caller's list and is used only before the lambda returns, so nothing is
        // copied while comparing.
        const TKeikakuStay* chosen = nullptr;
        for (const TKeikakuStay& stay : stays) {
            // An empty End means an open stay. Otherwise it must reach the last day: for April an
            // end of 29 April is skipped and 30 April is kept.
            if (std::find(resources.begin(), resources.end(), stay.SigenCD) == resources.end()
                || (office > 0 && stay.JigyosyoCD != office) || stay.Start > last
                || (stay.End && (*stay.End < first || *stay.End < last)))
                continue;
            // Compares resource, then start, then the lower agency code. The last step makes the
            // choice independent of the list's order: two 600 stays both starting on 1 April, at
            // agencies 8 and 5, give agency 5 either way.
            if (chosen == nullptr || stay.SigenCD > chosen->SigenCD
                || (stay.SigenCD == chosen->SigenCD
                    && (stay.Start > chosen->Start || (stay.Start == chosen->Start && stay.KikanCD < chosen->KikanCD))))
                chosen = &stay;
        }
        if (chosen == nullptr)
            return false;
        result.JigyosyoCD = chosen->JigyosyoCD;
        result.JigyosyoNo = chosen->JigyosyoNo;
        result.SigenCD = chosen->SigenCD;
        result.Kind = keikakuKind(chosen->SigenCD);
        return true;
    };
    bool found = select(planMakerResources(yyyymm), givenOffice);
    if (!found && givenOffice > 0)
        found = select(planMakerResources(yyyymm), 0);
    // As in the SQL search, months before 200604 have no second resource list and end with the
    // reset values.
    if (yyyymm >= kRevision200604 && !found)
        select(kOwnPlanResources, 0);
}

// Gives the reason recorded with the room assignment in force on that very day at the agency. The
// text is empty when there is no assignment, and also after a database error has been shown.
QString LoadTasyositsuRiyu(db::Query& query, const QString& riyosyaID, int kikanID,
                           rtl::TDateTime date)
{
    try {
        query.close();
        // The recipient is known only to the event record, so the room row is tied to it by
        // operation, event day and event ID together. If assignments overlap, the one that started
        // last is read.
        query.setSql(QStringLiteral(
            "select b.多床室理由 from groupware.REイベント記録 a, BASIC.RI異動居室 b"
            " where a.運用グループID = b.運用ID and a.イベント日 = b.イベント日 and a.イベントID = b.イベントID"
            " and a.利用者ID = :ID and b.開始日 <= :Day and (b.終了日 is null or b.終了日 >= :Day)"
            " and b.サービス機関ID = :KikanID order by b.開始日 desc"));
        query.parameter(QStringLiteral("ID")).setText(riyosyaID);
        query.parameter(QStringLiteral("Day")).setDateTime(date);
        query.parameter(QStringLiteral("KikanID")).setInteger(kikanID);
        query.open();
        return query.eof() ? QString() : query.field(QStringLiteral("多床室理由")).asText();
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(QStringLiteral("M3006"), QStringLiteral("多床室理由取得"), error,
                              QStringLiteral("RI異動居室"));
        return {};
    }
}

// Gives the answer of IsAllJitaiKanriServiceOrThrow for callers that can't handle an exception.
bool IsAllJitaiKanriService(db::Query& query, const TMasterInfo& master, int seikyuYM,
                            int teikyoYM, int jigyosyoCD, const QString& riyosyaID,
                            int sichosonCD, const QString& hihokenNo, int yosikiCD)
{
    try {
        return IsAllJitaiKanriServiceOrThrow(query, master, seikyuYM, teikyoYM, jigyosyoCD, riyosyaID, sichosonCD,
                                             hihokenNo, yosikiCD);
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(QStringLiteral("M3025"), kCalcCaption, error, QStringLiteral("利用状況"));
        // The failure is told; a form still prints the programme's rate it holds rather than a
        // blank box that would read as a service the municipality manages.
        return false;
    }
}

// ---- Lookups that let a database error reach the caller -----------------------------------

bool IsAllJitaiKanriServiceOrThrow(db::Query& query, const TMasterInfo& master, int seikyuYM, int teikyoYM,
                                   int jigyosyoCD, const QString& riyosyaID, int sichosonCD, const QString& hihokenNo,
                                   int yosikiCD)
{
    query.close();
    // Reduces the recipient's totals for one claim month, service month, office, form and insurer
    // to their distinct service kinds, so each kind is asked of the master once.
    query.setSql(QStringLiteral(
        "select distinct サービス種類コード from RECEIPT.集計情報"
        " where 請求年月 = :SeikyuYM and サービス提供年月 = :TeikyoYM and 事業所ＣＤ = :JigyosyoCD"
        " and ＩＤ番号 = :ID and 様式ＣＤ = :YosikiCD and 被保険者番号 = :HihokenNo and 市町村ＣＤ = :SichosonCD"));
    query.parameter(QStringLiteral("SeikyuYM")).setInteger(seikyuYM);
    query.parameter(QStringLiteral("TeikyoYM")).setInteger(teikyoYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("ID")).setText(recipientKey(riyosyaID));
    query.parameter(QStringLiteral("YosikiCD")).setInteger(yosikiCD);
    query.parameter(QStringLiteral("HihokenNo")).setText(hihokenNo);
    query.parameter(QStringLiteral("SichosonCD")).setInteger(sichosonCD);
    query.open();
    // Starts false when there are no totals, so an empty claim isn't taken for one made up
    // entirely of such services.
    bool all = !query.eof();
    // Stops at the first kind whose class isn't "2": classes "2", "1", "2" end at the second row
    // with false. The classes come from the master's month list, so the master should already be
    // set to the service month; teikyoYM is not compared with it here.
    for (; all && !query.eof(); query.next()) {
        if (master.GetJitaiKanriKbn(query.field(QStringLiteral("サービス種類コード")).asText()) != QLatin1String("2"))
            all = false;
    }
    query.close();
    return all;
}

// Gives -1 when no resource has the service kind, so the caller must test for it before using the
// code.
int LoadSigenCDBySyurui(db::Query& query, const QString& serviceSyuruiCode)
{
    query.close();
    query.setSql(QStringLiteral("select 社会資源ＣＤ from basic.社会資源マスタ where サービス種類コード = :Syurui"));
    query.parameter(QStringLiteral("Syurui")).setText(serviceSyuruiCode);
    query.open();
    return query.eof() ? -1 : static_cast<int>(query.field(QStringLiteral("社会資源ＣＤ")).asInteger());
}

// Leaves out resources of 制度区分 '3'; in SQL a null there fails the "<>" test too, so those rows are
// also skipped. A false from DBOpenSQL gives the same empty name as no match.
QString LoadSigenNameBySyurui(db::Query& query, const QString& serviceSyuruiCode)
{
    query.close();
    query.setSql(QStringLiteral("select 社会資源名 from BASIC.社会資源マスタ"
                                " where サービス種類コード = :Syurui and 制度区分 <> '3'"));
    query.parameter(QStringLiteral("Syurui")).setText(serviceSyuruiCode);
    if (!zx::DBOpenSQL(query) || query.eof())
        return {};
    return query.field(QStringLiteral("社会資源名")).asText();
}

// The code is looked up within 項番 30 only, and the result is empty when it isn't listed there.
QString LoadNaiyoRyakusyo(db::Query& query, const QString& kaigoCD)
{
    query.close();
    query.setSql(QStringLiteral("select 内容略称１ from BASIC.介護保険名称マスタ where 項番 = 30 and 介護保険用ＣＤ = :CD"));
    query.parameter(QStringLiteral("CD")).setText(kaigoCD);
    query.open();
    return query.eof() ? QString() : query.field(QStringLiteral("内容略称１")).asText();
}

QString LoadServiceSanteiTani(db::Query& query, const QString& serviceCode, int sigenCD,
                              rtl::TDateTime date)
{
    query.close();
    // The unit is replaced while reading: a row whose ５１予備 is '2' reports '01', and any other row
    // reports its own ０９算定単位.
    query.setSql(QStringLiteral(
        "select decode(\"５１予備\", '2', '01', \"０９算定単位\") as \"０９算定単位\" from BASIC.介護マスタVIEW"
        " where \"０１サービス種類CD\" = :Syurui and \"０２サービス項目CD\" = :Komoku"
        " and \"０４適用開始年月日\" <= :LastDay and \"０５適用終了年月日\" >= :FirstDay and 社会資源ＣＤ = :SigenCD"));
    // The six-character code is stored in two columns: "111234" is searched as kind "11" and item
    // "1234".
    query.parameter(QStringLiteral("Syurui")).setText(serviceCode.left(2));
    query.parameter(QStringLiteral("Komoku")).setText(serviceCode.mid(2, 4));
    // This view's dates are compared as eight-digit text, so bindMonth can't be used. Year, month
    // and day in fixed width sort as the dates do: "20150401" comes before "20150430".
    query.parameter(QStringLiteral("LastDay")).setText(rtl::formatDateTime(u"yyyymmdd", zxcommon::fGetLastDate(date)));
    query.parameter(QStringLiteral("FirstDay")).setText(rtl::formatDateTime(u"yyyymmdd", zxcommon::fGetFirstDate(date)));
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    query.open();
    return query.eof() ? QString() : query.field(QStringLiteral("０９算定単位")).asText();
}

// Gives the care-planning resource under which this office looks after the recipient in the month,
// or -1. Unlike the care-plan maker search, a stay only has to overlap the month, and the resource
// lists are the same for every month.
int LoadSienSigenCD(db::Query& query, int yyyymm, const QString& riyosyaID, int jigyosyoCD)
{
    const std::optional<rtl::TDateTime> first = rtl::fromMonthKey(yyyymm);
    if (!first)
        return -1;
    for (const QString& resources : {QStringLiteral("(600, 1600, 2600)"), QStringLiteral("(2350, 3350, 2370)")}) {
        query.close();
        query.setSql(QStringLiteral(
            "select R.開始年月日, S.事業所ＣＤ, S.社会資源ＣＤ from basic.利用履歴 R, basic.サービス機関 S"
            " where R.サービス機関ＣＤ = S.サービス機関ＣＤ and R.ＩＤ番号 = :ID"
            " and (R.終了年月日 >= :FirstDay or R.終了年月日 is null) and R.開始年月日 <= :LastDay"
            " and S.社会資源ＣＤ in %1 order by R.開始年月日 desc").arg(resources));
        query.parameter(QStringLiteral("ID")).setText(recipientKey(riyosyaID));
        bindMonth(query, *first);
        query.open();
        if (!query.eof()) {
            // The latest stay of the first group that has one settles the answer. If it belongs to
            // another office the result is -1 at once, even if this office has an older stay or
            // one in the second group.
            if (query.field(QStringLiteral("事業所ＣＤ")).asInteger() == jigyosyoCD)
                return static_cast<int>(query.field(QStringLiteral("社会資源ＣＤ")).asInteger());
            return -1;
        }
    }
    return -1;
}

// Tells whether the service code is on the list of exclusions from public aid for the law number
// in that month. It takes two statements on the same query, the first turning the municipality
// into its insurer number.
bool IsKohiTaisyogai(db::Query& query, const QString& hobetuNo, const QString& serviceCode,
                     int sichosonCD, rtl::TDateTime date)
{
    query.close();
    query.setSql(QStringLiteral("select 保険者番号 from BASIC.市町村マスタ where 市町村ＣＤ = :SichosonCD"));
    query.parameter(QStringLiteral("SichosonCD")).setInteger(sichosonCD);
    query.open();
    // An unknown municipality or a missing number becomes -1, which in the next statement matches
    // just the rows that hold for every insurer.
    const qint64 hokensya = query.eof() || query.field(QStringLiteral("保険者番号")).isNull()
                                ? -1
                                : query.field(QStringLiteral("保険者番号")).asInteger();
    query.close();
    // An item code of '****' excludes the whole service kind, and an insurer number of -1 applies
    // to all insurers, so one general row is enough to exclude a code.
    query.setSql(QStringLiteral(
        "select count(*) as 件数 from BASIC.公費対象外コード a, BASIC.公費負担医療等マスタ b"
        " where a.公費負担医療等ＣＤ = b.公費負担医療等ＣＤ and b.法別番号 = :HobetuNo"
        " and a.サービス種類コード = :Syurui and (a.サービス項目コード = :Komoku or a.サービス項目コード = '****')"
        " and (a.保険者番号 = :Hokensya or a.保険者番号 = -1)"
        " and a.適用開始日 <= :LastDay and (a.適用終了日 is null or a.適用終了日 >= :FirstDay)"
        " and b.適用開始日 <= :LastDay and (b.適用終了日 is null or b.適用終了日 >= :FirstDay)"));
    query.parameter(QStringLiteral("HobetuNo")).setText(hobetuNo);
    query.parameter(QStringLiteral("Syurui")).setText(serviceCode.left(2));
    query.parameter(QStringLiteral("Komoku")).setText(serviceCode.mid(2, 4));
    query.parameter(QStringLiteral("Hokensya")).setInteger(hokensya);
    bindMonth(query, date);
    query.open();
    // A count without grouping returns exactly one row, 0 included, so no eof test is needed
    // before reading it.
    const bool excluded = query.field(QStringLiteral("件数")).asInteger() > 0;
    query.close();
    return excluded;
}

// Replaces the default name only when the setting 給管明細表示 is "2" and the office has an agency for
// the service kind; of several, the one with the lowest agency code is used.
QString LoadKyufuKanriKikanName(db::Query& query, const QString& defaultName, int jigyosyoCD,
                                const QString& serviceSyuruiCode)
{
    query.close();
    query.setSql(QStringLiteral("select 給管明細表示 from BASIC.M環境設定"));
    query.open();
    if (query.eof() || query.field(QStringLiteral("給管明細表示")).asText() != QLatin1String("2"))
        return defaultName;
    query.close();
    query.setSql(QStringLiteral(
        "select a.サービス機関名 from basic.サービス機関 a, basic.社会資源マスタ b"
        " where a.社会資源ＣＤ = b.社会資源ＣＤ and a.事業所ＣＤ = :JigyosyoCD and b.サービス種類コード = :Syurui"
        " order by a.サービス機関ＣＤ"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("Syurui")).setText(serviceSyuruiCode);
    query.open();
    return query.eof() ? defaultName : query.field(QStringLiteral("サービス機関名")).asText();
}

QString LoadJigyosyoSeidoKbn(db::Query& query, int jigyosyoCD)
{
    query.close();
    // Takes the lowest class among the office's agencies, so an office with both "1" and "2"
    // counts as "1".
    query.setSql(QStringLiteral(
        "select count(*) as 件数, min(b.制度区分) as 制度区分 from BASIC.サービス機関 a, BASIC.社会資源マスタ b"
        " where a.社会資源ＣＤ = b.社会資源ＣＤ and a.事業所ＣＤ = :JigyosyoCD"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.open();
    // The aggregate returns a row even for an office without agencies, so that case shows as a
    // count of 0 rather than eof, and is answered with "1".
    if (query.field(QStringLiteral("件数")).asInteger() == 0)
        return QStringLiteral("1");
    return query.field(QStringLiteral("制度区分")).asText();
}

// Because the lowest class decides, a single agency of class "1" is enough to make this false.
bool IsJigyosyoSeidoKbn2(db::Query& query, int jigyosyoCD)
{
    return LoadJigyosyoSeidoKbn(query, jigyosyoCD) == QLatin1String("2");
}

// Reads the guide amount of the care level from a row overlapping the month of the date; 0 when
// there is none, which a caller can't tell from a stored 0.
int LoadKubunGendoMeyasu(db::Query& query, int yokaigoKbnCD, rtl::TDateTime date)
{
    query.close();
    query.setSql(QStringLiteral(
        "select 区分支給限度目安 from BASIC.M区分支給限度基準額 where 要介護状態区分ＣＤ = :Kbn"
        " and 適用開始日 <= :LastDay and (適用終了日 is null or 適用終了日 >= :FirstDay)"));
    query.parameter(QStringLiteral("Kbn")).setInteger(yokaigoKbnCD);
    bindMonth(query, date);
    query.open();
    return query.eof() ? 0 : static_cast<int>(query.field(QStringLiteral("区分支給限度目安")).asInteger());
}
