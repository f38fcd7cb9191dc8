#include "modules/claims/engine/ClaimRunContext.h"

#include "framework/core/FuncParam.h"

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

bool fRunIsSystemUse(TClaimRunContext* run, TFuncParam& context, db::Query& query, int systemCD, int seqNo)
{
    if (run != nullptr) {
        if (const bool* known = run->SystemUse.Find({systemCD, seqNo}))
            return *known;
    }
    const bool used = context.IsSystemUse(&query, systemCD, seqNo);
    if (run != nullptr)
        run->SystemUse.Keep({systemCD, seqNo}, used);
    return used;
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
