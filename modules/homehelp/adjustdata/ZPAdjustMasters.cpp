/*
 * Clears the filter keys before reloading the three shared lists, and runs all three loads even
 * when an earlier one has failed.
 */
#include "modules/homehelp/adjustdata/ZPAdjustMasters.h"

bool TZPAdjustMasters::Load()
{
    UnyoGroupList.CKikanCD->Clear();
    UnyoGroupList.CUnyoUmu->Clear();
    UnyoGroupList.CKijyunDate->Clear();
    KakusyuCodeM.CUnyoGroupCD()->Clear();
    KakusyuCodeM.CSyubetu()->Clear();
    const bool groups = UnyoGroupList.LoadFromDB();
    const bool codes = KakusyuCodeM.LoadFromDB();
    const bool kinds = CodeSyubetuM.LoadFromDB();
    return groups && codes && kinds;
}
