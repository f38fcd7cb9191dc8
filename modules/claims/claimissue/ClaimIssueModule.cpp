// The claim issuance module: its main screen (form 0). The screen edits no data object of its
// own; the plain data object stands for it, as the host's start shows a module's main form
// only with one.

#include "modules/claims/claimissue/RKD00300.h"

#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmSeikyuHako, TZXBasic>())
