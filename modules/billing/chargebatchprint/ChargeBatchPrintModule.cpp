// The batch issue module: its screen (form 0) over the batch print it issues with.

#include "modules/billing/chargebatchprint/BatchPrintScreen.h"
#include "modules/billing/chargebatchprint/ZUBatchPrint.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(ZXForm<TfrmBatchPrint, TZUBatchPrint>())
