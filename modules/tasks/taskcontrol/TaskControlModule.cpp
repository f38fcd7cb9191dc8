// The task control module: the due-task list (form 0) and the user's task settings
// (form 1), which the registry names as the business's per-user settings module.

#include "modules/tasks/taskcontrol/TaskControl.h"
#include "modules/tasks/taskcontrol/TaskCtrlForm.h"
#include "modules/tasks/taskcontrol/TaskSettingsForms.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmTaskCtrl, Ttaskcontrol>(), ZXForm<TfrmZXSub1, TtaskcontrolUserEnv>())
