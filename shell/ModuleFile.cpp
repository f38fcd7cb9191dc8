#include "shell/ModuleFile.h"

#include "framework/core/ZXData.h"

#include "platform/ui/Form.h"

namespace host {

ModuleFile::ModuleFile(const QString& APath)
    : m_library(APath)
{
}

ModuleFile::~ModuleFile() = default;

bool ModuleFile::hasExport(const char* AName) const
{
    return isLoaded() && m_library.resolve(AName) != nullptr;
}

void ModuleFile::GetFormClass(int AIndex, const QMetaObject** AFormClass, TZXDataClass* ADataClass) const
{
    *AFormClass = nullptr;
    *ADataClass = TZXDataClass();
    if (auto* function = exportFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass))
        function(AIndex, AFormClass, ADataClass);
}

bool ModuleFile::GetRepFormClass(TZXData* AData, TZXOpenKey* AKey, int AIndex, TZXDataClass* ADataClass,
                                 const QMetaObject** ARepFormClass) const
{
    auto* function = exportFunction<zxexports::GetRepFormClassFn>(zxexports::kGetRepFormClass);
    if (function == nullptr)
        return false;
    function(AData, AKey, AIndex, ADataClass, ARepFormClass);
    return true;
}

ui::Form* ModuleFile::ZXFormCreate(TFuncParam* AFuncParam, const QMetaObject* AFormClass) const
{
    auto* function = exportFunction<zxexports::ZXFormCreateFn>(zxexports::kZXFormCreate);
    return function != nullptr ? function(AFuncParam, AFormClass) : nullptr;
}

int ModuleFile::ZXFormShow(TZXShowParam* AShowParam) const
{
    auto* function = exportFunction<zxexports::ZXFormShowFn>(zxexports::kZXFormShow);
    return function != nullptr ? function(AShowParam) : ui::mrCancel;
}

void ModuleFile::ZXFormDestroy(ui::Form* AForm) const
{
    if (auto* function = exportFunction<zxexports::ZXFormDestroyFn>(zxexports::kZXFormDestroy))
        function(AForm);
}

void ModuleFile::ZXPrintPreview(TFuncParam* AFuncParam, TZXPrinter* APrinter, bool APreview, TZXOpenKey* AKey,
                                TZXData* AData, int ACount, int AFormIndex, const QString& AModulePath) const
{
    if (auto* function = exportFunction<zxexports::ZXPrintPreviewFn>(zxexports::kZXPrintPreview))
        function(AFuncParam, APrinter, APreview, AKey, AData, ACount, AFormIndex, AModulePath);
}

bool ModuleFile::TessivaneApRun(TFuncParam* AFuncParam) const
{
    auto* function = exportFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    return function != nullptr && function(AFuncParam);
}

} // namespace host
