// The per-type charge module: the service types of a billing group's month (form 0),
// one charge record (form 1) and the recipients of one office and resource (form 2).
// Started from the menu it first makes sure a billing group exists.

#include "modules/billing/chargebytype/SyuruiSeikyu.h"
#include "modules/billing/chargebytype/SyuruiSeikyuScreens.h"
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmServiceSyuruiSel, TZUSyuruiSeikyuListView>(), ZXForm<TfrmZXMainC, TZUSyuruiSeikyuKanri>(),
                 ZXForm<TfrmSyuruiSeikyuRList, TZUSyuruiSeikyuRiyosyaListView>())

namespace {

[[maybe_unused]] const bool startCheckInstalled = (ZXModuleRuntime().StartCheck = fSeikyuGroupRegistered, true);

} // namespace
