// The nursing care-cost claims module: the claim target list (form 0) and the claim
// entry screen (form 1); any other number gives no form.

#include "modules/nursing/nursingclaims/NursingClaimsForms.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(NursingClaimsForms())
