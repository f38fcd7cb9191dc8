// The home-help adjustment module: the plan/actual adjustment screen on an operation group's
// month (form 0); every other number gives no form.

#include "modules/homehelp/homehelpadjust/ZXMainA.h"

#include "plans/homehelp/HomeHelpMonth.h"
#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMainA, TZPGekkanViewT>())
