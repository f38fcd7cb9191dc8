#pragma once

// What the adjustment module's screens share while the module is loaded: the list of every
// operation group (the lookups of the group serving an organisation and of a group's short
// name), the code master of every group and the code kinds. The module owns one and hands
// it to its screens, which reload it when they open or after a maintenance module ran.

#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"
#include "modules/homehelp/adjustdata/ZPTeikyo.h"

class TZPAdjustMasters {
public:
    // The groups without filters, the codes of every group and the kinds; false when a
    // read fails.
    bool Load();

    TZPUnyoGroupListView UnyoGroupList;
    TZPKakusyuCodeM KakusyuCodeM;
    TZPCodeSyubetuM CodeSyubetuM;
};
