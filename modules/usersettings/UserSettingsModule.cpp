// The user-settings module: the user list (form 0) and the user editor (form 1).

#include "ZXUserEditor.h"
#include "ZXUserList.h"

#include "framework/host/ZXModuleEntry.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZXUserCtrl>(), ZXForm<TfrmZXSub1, TZXUser>())
