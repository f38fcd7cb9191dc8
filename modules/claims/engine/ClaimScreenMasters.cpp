/*
 * Picks the calculation masters for a claim screen. Prepare fills m_own only when the host has
 * none, and Get asks the host again on each call, so host masters that appear later win over the
 * copy.
 */
#include "modules/claims/engine/ClaimScreenMasters.h"

#include "calc/MasterCache.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "platform/db/Query.h"

namespace claims {

namespace {

TMasterInfo* hostMasters(const TFuncParam* context)
{
    if (context == nullptr || context->clMasterLoader == nullptr)
        return nullptr;
    return context->clMasterLoader->MasterInfo;
}

} // namespace

// Defined here because unique_ptr needs the complete TMasterInfo to delete it, and the header only
// declares it.
TClaimScreenMasters::TClaimScreenMasters() = default;
TClaimScreenMasters::~TClaimScreenMasters() = default;

bool TClaimScreenMasters::Prepare(const TFuncParam& context, db::Database& database)
{
    if (hostMasters(&context) != nullptr)
        return true;
    m_own = std::make_unique<TMasterInfo>();
    db::Query first(database);
    db::Query second(database);
    return fGetMasterInfo(first, second, *m_own);
}

TMasterInfo& TClaimScreenMasters::Get(const TFuncParam* context) const
{
    if (TMasterInfo* host = hostMasters(context))
        return *host;
    return *m_own;
}

} // namespace claims
