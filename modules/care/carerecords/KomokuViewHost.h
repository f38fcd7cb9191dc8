#pragma once

// The host's objects the care record views reach, each none where the host has not set it
// (a screen opened by a test host or before the log-in has loaded them).

#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

class TZXUnyoGroupCtrl;
class TZXUserConfig;

namespace carerecords {

inline TFuncParam* hostContext()
{
    return gFuncParam;
}

// The current user's settings, or none.
inline TZXUserConfig* userConfig()
{
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr || gFuncParam->clMenu->User() == nullptr)
        return nullptr;
    return gFuncParam->clMenu->User()->UserConfig();
}

// The host's operation groups, or none.
inline TZXUnyoGroupCtrl* hostGroups()
{
    return gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
}

} // namespace carerecords
