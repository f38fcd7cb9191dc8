#pragma once

// A module file loaded by the host, with its exports called by their contract
// (framework/host/ZXModuleExports.h). An export the file lacks gives the protocol's
// "nothing done" answer: no classes, result 2, no form, false.

#include "framework/host/ZXModuleExports.h"

#include "platform/os/SharedLibrary.h"

#include <QString>

class TZXDataClass;

namespace host {

class ModuleFile {
public:
    // Loads the file; see isLoaded() and errorText().
    explicit ModuleFile(const QString& APath);
    // Unloads the file.
    ~ModuleFile();
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;

    bool isLoaded() const { return m_library.isLoaded(); }
    const QString& errorText() const { return m_library.errorText(); }
    const QString& path() const { return m_library.path(); }
    bool hasExport(const char* AName) const;

    void GetFormClass(int AIndex, const QMetaObject** AFormClass, TZXDataClass* ADataClass) const;
    bool GetRepFormClass(TZXData* AData, TZXOpenKey* AKey, int AIndex, TZXDataClass* ADataClass,
                         const QMetaObject** ARepFormClass) const;
    ui::Form* ZXFormCreate(TFuncParam* AFuncParam, const QMetaObject* AFormClass) const;
    int ZXFormShow(TZXShowParam* AShowParam) const;
    void ZXFormDestroy(ui::Form* AForm) const;
    void ZXPrintPreview(TFuncParam* AFuncParam, TZXPrinter* APrinter, bool APreview, TZXOpenKey* AKey,
                        TZXData* AData, int ACount, int AFormIndex, const QString& AModulePath) const;
    bool TessivaneApRun(TFuncParam* AFuncParam) const;

    // Another export of the file, by name and type; null when there is none.
    template <class Function>
    Function* exportFunction(const char* AName) const
    {
        return m_library.resolveFunction<Function>(AName);
    }

private:
    os::SharedLibrary m_library;
};

} // namespace host
