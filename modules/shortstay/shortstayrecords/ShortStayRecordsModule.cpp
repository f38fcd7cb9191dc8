// The short-stay usage records module: the usage record screen (form 0) over the
// quarter's record set.

#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"
#include "modules/shortstay/shortstayrecords/shortstayrecordsD01.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmKomorebiRiyoJisseki, TZOJissekiKakuninhyo>())
