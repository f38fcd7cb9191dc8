#include "framework/host/FuncParam.h"

void TFuncParam::ReloadMasterInfo(db::Query* AQueryA, db::Query* AQueryB)
{
    if (clMasterLoader == nullptr)
        return;
    if (clMasterLoader->Reload && clMasterLoader->MasterInfo != nullptr && AQueryA != nullptr && AQueryB != nullptr)
        clMasterLoader->Reload(*AQueryA, *AQueryB, *clMasterLoader->MasterInfo);
    clMasterLoader->Changed = false;
}
