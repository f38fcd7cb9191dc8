// A module file with a form-class export and no show export, for the tests.

#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE_EXPORT void GetFormClass(int, const QMetaObject** AFormClass, TZXDataClass* ADataClass)
{
    *AFormClass = nullptr;
    *ADataClass = TZXDataClass();
}
