/*
 * Answers lookups that a claim run repeats, keeping the results in the run context so that later
 * statements need no new query. Most functions here accept a null run and then ask the database or
 * the function context directly; fRunUsageStays instead returns nullptr. Results are stored only
 * after a read has succeeded, so a failure is not remembered as an answer. The plan maker lookup
 * builds on the month's stays and on the office masters, both held by the run.
 */
#include "modules/claims/engine/ClaimRunContext.h"

#include "framework/business/MasterLookups.h"
#include "framework/core/FuncParam.h"
#include "modules/claims/engine/StatementHeader.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace {

template <class Ask>
std::optional<QString> detailSource(TClaimRunContext* run, int kind, int jigyosyoCD, int month, int sigenCD, Ask&& ask)
{
    // The kind is part of the key so that the two lookups sharing this store do not answer for
    // each other when office, month and resource are the same.
    const TClaimRunContext::DetailSourceKey key{kind, jigyosyoCD, month, sigenCD};
    if (run != nullptr) {
        if (const QString* known = run->DetailSources.Find(key))
            return *known;
    }
    QString source;
    // A failed lookup returns before Keep, so the next call with this key asks again; an empty
    // source from a successful one is kept like any other.
    if (!ask(source))
        return std::nullopt;
    if (run != nullptr)
        run->DetailSources.Keep(key, source);
    return source;
}

} // namespace

void fRunReadSystemsInUse(TClaimRunContext& run, const TFuncParam& context, db::Query& query)
{
    std::set<TClaimRunContext::SystemKey> inUse;
    query.close();
    query.setSql(QStringLiteral("select SYSTEM_CD, SYSTEM_SEQNO from BASIC.") + context.stSystemTable);
    query.open();
    for (; !query.eof(); query.next())
        inUse.emplace(static_cast<int>(query.field(0).asInteger()), static_cast<int>(query.field(1).asInteger()));
    query.close();
    // Assigned only after the last row is read: if the query throws, SystemsInUse stays as it was
    // and fRunIsSystemUse does not answer from half a table.
    run.SystemsInUse = std::move(inUse);
}

const std::vector<TUsageStay>* fRunUsageStays(TClaimRunContext* run, db::Query& query, int serviceMonth,
                                              const QString& riyosyaID)
{
    if (run == nullptr)
        return nullptr;
    // The first call for a month reads the stays of all recipients at once; later calls for that
    // month, whoever they ask about, are served from memory.
    const std::map<QString, std::vector<TUsageStay>>* month = run->UsageStayMonths.Find(serviceMonth);
    if (month == nullptr) {
        // The month must be a real yyyymm: 202404 splits into 2024 and 4, giving 1 April here and
        // 30 April as the upper bound below. Callers check this beforehand, as
        // fRunKeikakuSakuseisya does.
        const rtl::TDateTime first = rtl::encodeDate(serviceMonth / 100, serviceMonth % 100, 1);
        std::map<QString, std::vector<TUsageStay>> read;
        query.close();
        // Takes every stay that touches the month, not just those within it: for 202404, one from
        // 20 March to 5 April is included, as is one begun earlier with no end date. The left join
        // keeps stays whose agency has no master row. The order by start date carries over into
        // each recipient's list.
        query.setSql(QStringLiteral("select R.ＩＤ番号, R.サービス機関ＣＤ, S.社会資源ＣＤ, S.事業所ＣＤ, R.開始年月日, R.終了年月日,"
                                    " R.届出年月日, R.中止理由ＣＤ from BASIC.利用履歴 R left join BASIC.サービス機関 S"
                                    " on S.サービス機関ＣＤ = R.サービス機関ＣＤ"
                                    " where R.開始年月日 <= :Owari and (R.終了年月日 is null or R.終了年月日 >= :Hajime)"
                                    " order by R.ＩＤ番号, R.開始年月日, R.サービス機関ＣＤ"));
        query.parameter(QStringLiteral("Hajime")).setDateTime(first);
        query.parameter(QStringLiteral("Owari")).setDateTime(rtl::lastDayOfMonth(first));
        query.open();
        const auto number = [&](int index) {
            const db::Field field = query.field(index);
            // Null stays distinct from 0 here, so a stay without a resource or office can be told
            // apart and skipped by those who need one.
            return field.isNull() ? std::nullopt : std::optional<int>(static_cast<int>(field.asInteger()));
        };
        for (; !query.eof(); query.next()) {
            TUsageStay stay;
            stay.KikanCD = static_cast<int>(query.field(1).asInteger());
            stay.SigenCD = number(2);
            stay.JigyosyoCD = number(3);
            stay.Start = query.field(4).asDateTime();
            if (!query.field(5).isNull())
                stay.End = query.field(5).asDateTime();
            stay.Todokede = query.field(6).isNull() ? 0 : query.field(6).asDateTime();
            stay.StopReason = static_cast<int>(query.field(7).asInteger());
            read[query.field(0).asText()].push_back(std::move(stay));
        }
        query.close();
        // Reached only when all rows were read; an exception before this leaves the month unknown,
        // and the next call reads it again.
        month = &run->UsageStayMonths.Keep(serviceMonth, std::move(read));
    }
    // A recipient without stays gets this lasting empty list, so nullptr can mean just one thing:
    // there is no run.
    static const std::vector<TUsageStay> none;
    // The ID must be written as ＩＤ番号 holds it; in another form it would look like a recipient
    // without stays.
    const auto found = month->find(riyosyaID);
    return found == month->end() ? &none : &found->second;
}

bool fRunKeikakuSakuseisya(TClaimRunContext* run, db::Query& query, int yyyymm, const QString& riyosyaKey,
                           TKeikakuSakuseisya& result)
{
    // Without a run, or with a number that is no month, the direct lookup decides. Past this point
    // run is set, so the list dereferenced below is not null.
    if (run == nullptr || !rtl::fromMonthKey(yyyymm))
        return LoadKeikakuSakuseisya(query, yyyymm, riyosyaKey, false, result);
    std::vector<TKeikakuStay> stays;
    try {
        for (const TUsageStay& stay : *fRunUsageStays(run, query, yyyymm, riyosyaKey)) {
            // The planning resources only: the lookup considers no other.
            static const std::set<int> planners{600, 1600, 2600, 2350, 3350, 2370};
            // Both codes must be tested before they are dereferenced, as either may be null from
            // the left join.
            if (!stay.SigenCD || !stay.JigyosyoCD || planners.count(*stay.SigenCD) == 0)
                continue;
            THknRepJigyosya office;
            // Called with the run before OfficeMasters is asked, since the office's entry is
            // looked for there right afterwards. A failure ends the whole lookup with false,
            // whereas a missing master merely skips this stay.
            if (!fSetJigyosyoInfo(query, office, *stay.JigyosyoCD, run))
                return false;
            const std::optional<THknRepJigyosya>* master = run->OfficeMasters.Find(*stay.JigyosyoCD);
            if (master == nullptr || !*master)
                continue;  // an office without a master row names no plan maker
            stays.push_back({stay.KikanCD, *stay.SigenCD, *stay.JigyosyoCD, (*master)->JigyosyoNo, stay.Start, stay.End});
        }
    } catch (const db::EngineError& error) {
        // The query may still be open from the read that threw, so it is closed before the message
        // is shown. On this path result has not been touched.
        query.close();
        ShowCalcDatabaseError(QStringLiteral("M3006"), QStringLiteral("居宅サービス計画作成者取得"), error,
                              QStringLiteral("利用履歴"));
        return false;
    }
    // No suitable stay is not an error: the selection then runs on an empty list, and the function
    // still returns true.
    SelectKeikakuSakuseisya(stays, yyyymm, result);
    return true;
}

bool fRunIsSystemUse(TClaimRunContext* run, TFuncParam& context, db::Query& query, int systemCD, int seqNo)
{
    // Only a run that read the whole table answers: an answer kept from a single read could
    // be a failed read's "false".
    if (run != nullptr && run->SystemsInUse)
        return run->SystemsInUse->count({systemCD, seqNo}) > 0;
    return context.IsSystemUse(&query, systemCD, seqNo);
}

bool fRunRentalsByTheirDays(TClaimRunContext* run, TFuncParam& context, db::Query& query)
{
    return fRunIsSystemUse(run, context, query, 110, 1);
}

std::optional<QString> fRunSisetuMeisaiSyutoku(TClaimRunContext* run, TFuncParam& context, db::Query& query,
                                               int jigyosyoCD, int month, int sigenCD)
{
    // A missing value means the lookup failed, not that the source is empty. Kind 1 marks these
    // entries, kind 2 those of fRunTokuteiMeisaiSyutoku, and the two numbers must stay different.
    return detailSource(run, 1, jigyosyoCD, month, sigenCD, [&](QString& source) {
        return context.GetSisetuMeisaiSyutoku(&query, jigyosyoCD, source, month, sigenCD);
    });
}

std::optional<QString> fRunTokuteiMeisaiSyutoku(TClaimRunContext* run, TFuncParam& context, db::Query& query,
                                                int jigyosyoCD, int month, int sigenCD)
{
    return detailSource(run, 2, jigyosyoCD, month, sigenCD, [&](QString& source) {
        return context.GetTokuteiMeisaiSyutoku(&query, jigyosyoCD, source, month, sigenCD);
    });
}
