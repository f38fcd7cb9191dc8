// The user-settings module: the user list (form 0), the user editor (form 1, also a
// user's own settings), and the two MyTop screens of the logged-in user (forms 2, 3).

#include "ZXMyTop.h"
#include "ZXUserEditor.h"
#include "ZXUserList.h"

#include "framework/host/ZXModuleEntry.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"

TESSIVANE_MODULE(ZXForm<TfrmZXMain1, TZXUserCtrl>(), ZXForm<TfrmZXSub1, TZXUser>(),
                 ZXForm<TfrmMyTopColEdit, TZXUser>(), ZXForm<TfrmMyTopCtrl, TZXUser>())
