/*
 * Re-reads the loader's master data through its Reload callback and copies three numeric settings
 * into that data, doing nothing where no loader is set.
 */
#include "framework/core/FuncParam.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/ZXKankyoSetA.h"

void TFuncParam::ReloadMasterInfo(db::Query* AQueryA, db::Query* AQueryB)
{
    if (clMasterLoader == nullptr)
        return;
    if (clMasterLoader->Reload && clMasterLoader->MasterInfo != nullptr && AQueryA != nullptr && AQueryB != nullptr)
        clMasterLoader->Reload(*AQueryA, *AQueryB, *clMasterLoader->MasterInfo);
    // Cleared even when the reload above was skipped for want of a callback, a master object or a
    // query.
    clMasterLoader->Changed = false;
}

void TFuncParam::ApplyKankyoSetToMasters(const TZXKankyoSet& ASettings)
{
    if (clMasterLoader == nullptr || clMasterLoader->MasterInfo == nullptr)
        return;
    TMasterInfo& master = *clMasterLoader->MasterInfo;
    master.FukuyoMeisai = ASettings.RiyohyoFukusiMeisai->TextToNumber(1);
    master.KyotakuRyoyoKisai = ASettings.AddKyotakuKanriSido->TextToNumber(2);
    master.BeppyoGendogai = ASettings.BeppyoGendoGaiDispKbn->TextToNumber(1);
}
