#pragma once

// The entry of a module file. A module names its forms once, in form-number order,
// in one source file:
//
//     TESSIVANE_MODULE(ZXForm<TfrmMain, TMainData>(), ZXForm<TfrmDetail, TDetailData>())
//
// This creates the module's runtime when the file is loaded (the file's memory stays
// when the host unloads it: the runtime then forgets its callers, TZXModuleRuntime::Released)
// and defines every export of the module protocol
// (ZXModuleExports.h) on it. The module's own code reaches its runtime, loader and
// application through ZXModuleRuntime(). A module that chooses its report forms
// itself adds TESSIVANE_MODULE_REPORTS(chooser) after it, which also exports
// GetRepFormClass.

#include "framework/host/ZXModuleExports.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/os/SharedLibrary.h"

#include <string_view>

#define TESSIVANE_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

#define TESSIVANE_MODULE(...)                                                                              \
    namespace {                                                                                            \
    TZXModuleRuntime zxModuleRuntime{std::vector<TZXFormEntry>{__VA_ARGS__}};                               \
    }                                                                                                      \
    __attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime() { return zxModuleRuntime; } \
    TESSIVANE_MODULE_EXPORT void GetFormClass(int AIndex, const QMetaObject** AFormClass,                  \
                                              TZXDataClass* ADataClass)                                    \
    {                                                                                                      \
        zxModuleRuntime.GetFormClass(AIndex, AFormClass, ADataClass);                                      \
    }                                                                                                      \
    TESSIVANE_MODULE_EXPORT ui::Form* ZXFormCreate(TFuncParam* AFuncParam, const QMetaObject* AFormClass) \
    {                                                                                                      \
        return zxModuleRuntime.ZXFormCreate(AFuncParam, AFormClass);                                       \
    }                                                                                                      \
    TESSIVANE_MODULE_EXPORT int ZXFormShow(TZXShowParam* AShowParam)                                       \
    {                                                                                                      \
        return zxModuleRuntime.ZXFormShow(AShowParam);                                                     \
    }                                                                                                      \
    TESSIVANE_MODULE_EXPORT void ZXFormDestroy(ui::Form* AForm)                                            \
    {                                                                                                      \
        zxModuleRuntime.ZXFormDestroy(AForm);                                                              \
    }                                                                                                      \
    TESSIVANE_MODULE_EXPORT void ZXPrintPreview(TFuncParam* AFuncParam, TZXPrinter* APrinter,              \
                                                bool APreview, TZXOpenKey* AKey, TZXData* AData,           \
                                                int ACount, int AFormIndex, const QString& AModulePath)    \
    {                                                                                                      \
        zxModuleRuntime.ZXPrintPreview(AFuncParam, APrinter, APreview, AKey, AData, ACount, AFormIndex,    \
                                       AModulePath);                                                       \
    }                                                                                                      \
    TESSIVANE_MODULE_EXPORT bool TessivaneApRun(TFuncParam* AFuncParam)                                    \
    {                                                                                                      \
        return zxModuleRuntime.TessivaneApRun(AFuncParam);                                                 \
    }                                                                                                      \
    static_assert(std::string_view(os::SharedLibrary::ReleasedExport) == "TessivaneLibraryReleased");      \
    TESSIVANE_MODULE_EXPORT void TessivaneLibraryReleased()                                                \
    {                                                                                                      \
        zxModuleRuntime.Released();                                                                        \
    }

#define TESSIVANE_MODULE_REPORTS(chooser)                                                                  \
    TESSIVANE_MODULE_EXPORT void GetRepFormClass(TZXData* AData, TZXOpenKey* AKey, int AIndex,             \
                                                 TZXDataClass* ADataClass, const QMetaObject** ARepFormClass) \
    {                                                                                                      \
        chooser(AData, AKey, AIndex, ADataClass, ARepFormClass);                                           \
    }

// The runtime of the module this code is linked into.
__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime();
