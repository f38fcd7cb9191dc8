/*
 * Gathers what a claim needs to know of a recipient for a month: the stays at institutions, the
 * planned units, and the insurance certificates cut to the days they cover. Stays and certificates
 * are queried directly or, when a claim run is passed, taken from what that run holds, and callers
 * get the same kind of list either way. Months travel as yyyymm integers and become first and last
 * days for the overlap tests. Planned units are replaced by a delete followed by an insert, so
 * that pair belongs in one transaction.
 */
#include "modules/claims/engine/ServicePeriods.h"

#include "modules/claims/engine/ClaimRunContext.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <map>

namespace {

// Division and remainder split the month: 202404 gives 2024 and 4, hence 1 April 2024. A month of
// 0 is no date and has to be kept away from here, as LoadFromDB does.
rtl::TDateTime firstDayOf(int yyyymm)
{
    return rtl::encodeDate(yyyymm / 100, yyyymm % 100, 1);
}

rtl::TDateTime lastDayOf(int yyyymm)
{
    return rtl::lastDayOfMonth(firstDayOf(yyyymm));
}

} // namespace

void TZRRiyosyaKikanListView::LoadFromDB(db::Query& query, const QString& riyosyaID, int yyyymm)
{
    RiyosyaKikanList.clear();
    QString sql = QStringLiteral("select b.サービス機関ＣＤ, b.ＩＤ番号, b.開始年月日, b.終了年月日 from basic.利用履歴 B where 1 = 1");
    if (!riyosyaID.isEmpty())
        sql += QStringLiteral(" and b.ＩＤ番号 = :ID");
    // Two periods overlap when each starts no later than the other ends. For 202404 a stay from 20
    // March to 1 April is taken and one that ended on 31 March is not; a null end counts as still
    // running.
    if (yyyymm > 0)
        sql += QStringLiteral(" and b.開始年月日 <= :Owari and (b.終了年月日 is null or b.終了年月日 >= :Hajime)");
    sql += QStringLiteral(" order by b.ＩＤ番号, b.開始年月日, b.サービス機関ＣＤ");
    query.close();
    query.setSql(sql);
    if (!riyosyaID.isEmpty())
        query.parameter(QStringLiteral("ID")).setText(riyosyaID);
    // The SQL text holds these parameters just when the month condition was appended, so this test
    // must stay the same as the one above.
    if (yyyymm > 0) {
        query.parameter(QStringLiteral("Hajime")).setDateTime(firstDayOf(yyyymm));
        query.parameter(QStringLiteral("Owari")).setDateTime(lastDayOf(yyyymm));
    }
    query.open();
    for (; !query.eof(); query.next()) {
        TZRRiyosyaKikan item;
        item.KikanCD = static_cast<int>(query.field(QStringLiteral("サービス機関ＣＤ")).asInteger());
        item.RiyosyaID = query.field(QStringLiteral("ＩＤ番号")).asText();
        item.From = query.field(QStringLiteral("開始年月日")).asDateTime();
        const db::Field to = query.field(QStringLiteral("終了年月日"));
        item.To = to.isNull() ? 0 : to.asDateTime();
        RiyosyaKikanList.push_back(item);
    }
    query.close();
}

void TZRRiyosyaKikanListView::LoadFromDB(db::Query& query, const QString& riyosyaID, int yyyymm, TClaimRunContext* run)
{
    // The run's stays are looked up for one recipient and one month, so a request for everybody or
    // for every period goes to the query version, as does a null result.
    const std::vector<TUsageStay>* stays =
        riyosyaID.isEmpty() || yyyymm <= 0 ? nullptr : fRunUsageStays(run, query, yyyymm, riyosyaID);
    if (stays == nullptr) {
        LoadFromDB(query, riyosyaID, yyyymm);
        return;
    }
    RiyosyaKikanList.clear();
    for (const TUsageStay& stay : *stays) {
        TZRRiyosyaKikan item;
        item.KikanCD = stay.KikanCD;
        item.RiyosyaID = riyosyaID;
        item.From = stay.Start;
        // An open stay gets 0, the same mark the query version writes for a null end and the one
        // fChkRiyoKikan tests for.
        item.To = stay.End.value_or(0);
        RiyosyaKikanList.push_back(item);
    }
}

bool fChkRiyoKikan(const TZRRiyosyaKikanListView& view, int kikanCD, const QString& riyosyaID,
                   rtl::TDateTime date)
{
    const rtl::TDateTime first = rtl::firstDayOfMonth(date);
    const rtl::TDateTime last = rtl::lastDayOfMonth(date);
    // The open mark needs its own test, because a To of 0 compared as a date would lie before the
    // month and drop the period. The whole month counts, not the day passed in: a stay that ended
    // on the 3rd still matches a date on the 20th.
    return std::any_of(view.RiyosyaKikanList.cbegin(), view.RiyosyaKikanList.cend(), [&](const TZRRiyosyaKikan& k) {
        return k.KikanCD == kikanCD && k.RiyosyaID == riyosyaID && k.From <= last && (k.To == 0 || k.To >= first);
    });
}

namespace {

// Sets the four parameters named in kPlanKey. The insert in SaveToDB uses the same names, so a
// renamed parameter has to change in all three places.
void bindPlanKey(db::Query& query, const TZBKeikakuTen& plan)
{
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(plan.JigyosyoCD);
    query.parameter(QStringLiteral("SigenCD")).setInteger(plan.SigenCD);
    query.parameter(QStringLiteral("TeikyoYM")).setInteger(plan.TeikyoYM);
    query.parameter(QStringLiteral("ID")).setText(plan.RiyosyaID);
}

const QString kPlanKey = QStringLiteral(
    " where 事業所ＣＤ = :JigyosyoCD and 社会資源ＣＤ = :SigenCD and 提供年月 = :TeikyoYM and ＩＤ番号 = :ID");

} // namespace

bool TZBKeikakuTen::LoadFromDB(db::Query& query)
{
    query.close();
    query.setSql(QStringLiteral("select 計画単位数 from BASIC.計画単位数") + kPlanKey);
    bindPlanKey(query, *this);
    query.open();
    // A row with null units empties KeikakuTen, while a missing row leaves it as it was; an object
    // reused for another key therefore keeps the earlier units unless the caller clears them.
    if (!query.eof()) {
        const db::Field units = query.field(0);
        KeikakuTen = units.isNull() ? std::nullopt : std::optional<int>(static_cast<int>(units.asInteger()));
    }
    query.close();
    return true;
}

bool TZBKeikakuTen::DeleteDB(db::Query& query)
{
    query.close();
    query.setSql(QStringLiteral("delete from BASIC.計画単位数") + kPlanKey);
    bindPlanKey(query, *this);
    query.execute();
    return true;
}

bool TZBKeikakuTen::SaveToDB(db::Query& query)
{
    // Deleting first keeps a repeated save from adding a second row for the key. If the insert
    // then fails, the old row is already gone until the caller rolls back.
    DeleteDB(query);
    if (!KeikakuTen)
        return true;
    query.setSql(QStringLiteral("insert into BASIC.計画単位数 (事業所ＣＤ, 社会資源ＣＤ, 提供年月, ＩＤ番号, 計画単位数)"
                                " values (:JigyosyoCD, :SigenCD, :TeikyoYM, :ID, :Units)"));
    bindPlanKey(query, *this);
    query.parameter(QStringLiteral("Units")).setInteger(*KeikakuTen);
    query.execute();
    return true;
}

namespace {

// Kinds of application whose certificate takes effect on its issue date.
bool isChangeApplication(int kind)
{
    return kind == 5 || kind == 6 || kind == 7;
}

// Both ends belong to the month.
bool withinMonth(rtl::TDateTime date, rtl::TDateTime first, rtl::TDateTime last)
{
    return date >= first && date <= last;
}

} // namespace

namespace {

// Reads the certificates covering part of the month of the recipient, or of every recipient
// when the ID is empty, into the lists by recipient (ID as stored), newest first.
void readHokensyoLists(db::Query& query, int yyyymm, const QString& riyosyaID,
                       std::map<QString, std::vector<TListRiyoSya>>& lists)
{
    const rtl::TDateTime first = firstDayOf(yyyymm);
    const rtl::TDateTime last = lastDayOf(yyyymm);
    try {
        query.close();
        // The loop below depends on this order: a recipient's rows must be adjacent, and the
        // latest validity start must come first so that each older certificate can be ended by the
        // newer one.
        query.setSql(QStringLiteral(
                         "select A.ＩＤ番号, A.市町村ＣＤ, A.被保険者番号, B.保険者番号, C.有効期間開始, C.交付年月日, C.申請種別ＣＤ"
                         " from BASIC.介護保険証 A, BASIC.市町村マスタ B, BASIC.要介護認定情報履歴 C"
                         " where A.市町村ＣＤ = B.市町村ＣＤ and A.ＩＤ番号 = C.ＩＤ番号 and A.交付年月日 = C.交付年月日")
                     + (riyosyaID.isEmpty() ? QString() : QStringLiteral(" and A.ＩＤ番号 = :ID"))
                     + QStringLiteral(" and C.有効期間開始 is not null and C.有効期間開始 <= :Owari"
                                      " and (C.有効期間終了 >= :Hajime or C.有効期間終了 is null)"
                                      " order by A.ＩＤ番号, C.有効期間開始 desc, C.交付年月日 desc, A.市町村ＣＤ, A.被保険者番号"));
        if (!riyosyaID.isEmpty())
            query.parameter(QStringLiteral("ID")).setText(riyosyaID);
        query.parameter(QStringLiteral("Hajime")).setDateTime(first);
        query.parameter(QStringLiteral("Owari")).setDateTime(last);
        query.open();
        // One recipient's rows at a time: the certificate being gathered, the start of the one
        // after it, and whether the recipient's list is complete.
        QString recipient;
        std::optional<TListRiyoSya> current;
        // -1 means that no newer certificate has been closed for this recipient.
        rtl::TDateTime closedStart = -1;
        bool complete = false;
        // Hands over the certificate still being gathered and resets the state for the next
        // recipient. A recipient whose rows were all skipped gets no list.
        const auto close = [&] {
            if (current)
                lists[recipient].push_back(*current);
            current.reset();
            closedStart = -1;
            complete = false;
        };
        for (; !query.eof(); query.next()) {
            const QString id = query.field(QStringLiteral("ＩＤ番号")).asText();
            if (id != recipient) {
                close();
                recipient = id;
            }
            if (complete)
                continue;
            const int kind = static_cast<int>(query.field(QStringLiteral("申請種別ＣＤ")).asInteger());
            const rtl::TDateTime issued = query.field(QStringLiteral("交付年月日")).asDateTime();
            const rtl::TDateTime validFrom = query.field(QStringLiteral("有効期間開始")).asDateTime();
            // A change certificate issued after the month does not yet apply in it, even if its
            // validity start is earlier; the older certificate then covers those days.
            if (isChangeApplication(kind) && issued > last)
                continue;
            const rtl::TDateTime from = isChangeApplication(kind) ? issued : validFrom;
            // A start outside the month is clipped to its first day: for April, a validity start
            // of 1 October before gives 1 April, while 15 April stays.
            const rtl::TDateTime effectiveStart = withinMonth(from, first, last) ? from : first;
            // The gathered certificate already reaches back to the first day, so older rows have
            // no days left to cover.
            if (current && current->YukoStart == first) {
                complete = true;
                continue;
            }
            const QString hihokenNo = query.field(QStringLiteral("被保険者番号")).asText();
            const int sichosonCD = static_cast<int>(query.field(QStringLiteral("市町村ＣＤ")).asInteger());
            // A renewal under the same insured number and municipality is one period for the
            // claim: the start moves back and the end stays. Rows starting 15 April and 1 October
            // before become one entry from 1 to 30 April.
            if (current && current->HihokenNo == hihokenNo && current->SichosonCD == sichosonCD) {
                current->YukoStart = effectiveStart;
                continue;
            }
            if (current) {
                lists[recipient].push_back(*current);
                closedStart = current->YukoStart;
            }
            TListRiyoSya entry;
            entry.RiyosyaID = id;
            entry.HihokenNo = hihokenNo;
            entry.HokensyaNo = query.field(QStringLiteral("保険者番号")).asText();
            entry.SichosonCD = sichosonCD;
            entry.YukoStart = effectiveStart;
            // With a different insured number from 15 April on, the older certificate ends on 14
            // April; the newest one runs to the end of the month.
            entry.YukoEnd = closedStart != -1 && withinMonth(closedStart, first, last) ? closedStart - 1 : last;
            current = entry;
        }
        query.close();
        // No change of recipient follows the last row, so the last certificate is handed over
        // here.
        close();
    } catch (const db::EngineError&) {
        // A failed read is no month without a certificate: the caller reports the error.
        query.close();
        throw;
    }
}

bool readHokensyoList(db::Query& query, int yyyymm, const QString& riyosyaID, std::vector<TListRiyoSya>& list)
{
    std::map<QString, std::vector<TListRiyoSya>> lists;
    readHokensyoLists(query, yyyymm, riyosyaID, lists);
    // Tracks what this call adds, since the caller's list may already hold entries.
    bool added = false;
    for (auto& [id, certificates] : lists) {
        added = added || !certificates.empty();
        list.insert(list.end(), certificates.begin(), certificates.end());
    }
    return added;
}

} // namespace

bool fGetHokensyoList(db::Query& query, int yyyymm, const QString& riyosyaID, std::vector<TListRiyoSya>& list,
                      TClaimRunContext* run)
{
    if (run == nullptr)
        return readHokensyoList(query, yyyymm, riyosyaID, list);
    // A run reads the month's certificates of every recipient at once.
    if (run->CertificateMonths.count(yyyymm) == 0) {
        std::map<QString, std::vector<TListRiyoSya>> lists;
        readHokensyoLists(query, yyyymm, QString(), lists);
        for (auto& [id, certificates] : lists)
            run->Certificates.Keep({yyyymm, id}, std::move(certificates));
        // Marked after the whole read has succeeded; a failed read throws before this point, so
        // the next call reads the month again.
        run->CertificateMonths.insert(yyyymm);
    }
    // Finding nothing is an answer here: the month has been read, and recipients without a
    // certificate in it were given no entry.
    const std::vector<TListRiyoSya>* known = run->Certificates.Find({yyyymm, riyosyaID});
    if (known == nullptr)
        return false;
    list.insert(list.end(), known->begin(), known->end());
    return !known->empty();
}

bool fFindHokensyoKikan(const std::vector<TListRiyoSya>& list, int sichosonCD, const QString& hihokenNo,
                        rtl::TDateTime& from, rtl::TDateTime& to)
{
    // The list comes newest first, so if a number and municipality occur twice in the month, with
    // another certificate between, the later period is returned.
    const auto found = std::find_if(list.cbegin(), list.cend(), [&](const TListRiyoSya& entry) {
        return entry.HihokenNo == hihokenNo && entry.SichosonCD == sichosonCD;
    });
    if (found == list.cend()) {
        from = -1;
        to = -1;
        return false;
    }
    from = found->YukoStart;
    to = found->YukoEnd;
    return true;
}
