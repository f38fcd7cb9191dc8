#include "modules/claims/engine/ClaimRunContext.h"

#include "framework/core/FuncParam.h"
#include "platform/db/Query.h"

namespace {

template <class Ask>
QString detailSource(TClaimRunContext* run, int kind, int jigyosyoCD, int month, int sigenCD, Ask&& ask)
{
    const TClaimRunContext::DetailSourceKey key{kind, jigyosyoCD, month, sigenCD};
    if (run != nullptr) {
        if (const QString* known = run->DetailSources.Find(key))
            return *known;
    }
    QString source;
    ask(source);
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
    run.SystemsInUse = std::move(inUse);
}

bool fRunIsSystemUse(TClaimRunContext* run, TFuncParam& context, db::Query& query, int systemCD, int seqNo)
{
    // Only a run that read the whole table answers: an answer kept from a single read could
    // be a failed read's "false".
    if (run != nullptr && run->SystemsInUse)
        return run->SystemsInUse->count({systemCD, seqNo}) > 0;
    return context.IsSystemUse(&query, systemCD, seqNo);
}

QString fRunSisetuMeisaiSyutoku(TClaimRunContext* run, TFuncParam& context, db::Query& query, int jigyosyoCD, int month,
                                int sigenCD)
{
    return detailSource(run, 1, jigyosyoCD, month, sigenCD, [&](QString& source) {
        context.GetSisetuMeisaiSyutoku(&query, jigyosyoCD, source, month, sigenCD);
    });
}

QString fRunTokuteiMeisaiSyutoku(TClaimRunContext* run, TFuncParam& context, db::Query& query, int jigyosyoCD,
                                 int month, int sigenCD)
{
    return detailSource(run, 2, jigyosyoCD, month, sigenCD, [&](QString& source) {
        context.GetTokuteiMeisaiSyutoku(&query, jigyosyoCD, source, month, sigenCD);
    });
}
