// The nursing care-cost claims module: the claim target list (form 0) and the claim
// entry screen (form 1); any other number gives no form.

#include "modules/nursing/nursingclaims/nursingclaimsD00.h"
#include "modules/nursing/nursingclaims/nursingclaimsD01.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmSeikyuTaisyosyaList, TZLRyoyohiSeikyuKanriView>(),
                 ZXForm<TfrmRyoyohiSeikyuEntry, TZLRyoyohiSeikyuKanri>())
