/*
 * Forwards master-data work: a reload goes to the callback held by clMasterLoader, the environment
 * settings go through the host's link.
 */
#include "framework/core/FuncParam.h"

#include "framework/core/FuncParamHost.h"

void TFuncParam::ReloadMasterInfo(db::Query* AQueryA, db::Query* AQueryB)
{
    if (clMasterLoader == nullptr)
        return;
    if (clMasterLoader->Reload && clMasterLoader->MasterInfo != nullptr && AQueryA != nullptr && AQueryB != nullptr)
        clMasterLoader->Reload(*AQueryA, *AQueryB, *clMasterLoader->MasterInfo);
    // Cleared also when a missing callback, master object or query skipped the reload.
    clMasterLoader->Changed = false;
}

void TFuncParam::ApplyKankyoSetToMasters(const TZXKankyoSet& ASettings)
{
    if (clMasterLoader == nullptr || clMasterLoader->MasterInfo == nullptr)
        return;
    RequireHost().ApplyKankyoSet(*clMasterLoader->MasterInfo, ASettings);
}
