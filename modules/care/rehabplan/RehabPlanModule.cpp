// The rehabilitation plan module: the plan screen (form 0) and the plan's print form
// (form 10); every other number gives no form.

#include "modules/care/rehabplan/RehabPlanForms.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(RehabPlanForms())
