// The claim data creation module: its main screen (form 0).

#include "RKD00200.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmRKP00200>())
