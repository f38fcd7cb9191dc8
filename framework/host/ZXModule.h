#pragma once

// Module-to-module loading: a module shows a screen of another module file without
// linking it. It loads the file, asks it for a form class, shows the form through
// the file's show export with a show parameter it fills itself, and unloads it
// again. Loads nest: the last record of the stack is the module in use. Around each
// call the calling module's application state stays intact, and the calculation
// masters are reloaded when the called module changed them.
//
// Usage: LoadModule, then optionally GetShowParam / AddParamObject / AddParamString,
// then ShowForm (any number of times), then UnloadModule.

#include "framework/forms/ZXModuleLoader.h"
#include "framework/forms/ZXShowParam.h"

#include "platform/os/SharedLibrary.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QMetaObject;
class TObject;
class TZXDataClass;
class TZXModuleRuntime;
class TZXOpenKey;

// One loaded module file.
class TZXLoadModuleInfo {
public:
    TZXLoadModuleInfo();
    ~TZXLoadModuleInfo();
    TZXLoadModuleInfo(const TZXLoadModuleInfo&) = delete;
    TZXLoadModuleInfo& operator=(const TZXLoadModuleInfo&) = delete;

    TZXShowParam* ShowParam() const { return FShowParam.get(); }

    QString Name;             // not set by the loader
    os::SharedLibrary Handle; // the loaded file
    bool Active = false;      // true while the file is loaded
    QString SavedModulePath;  // the context's module path before the load

private:
    std::unique_ptr<TZXShowParam> FShowParam;
};

class TZXModule : public TZXModuleLoader {
public:
    // The loader of the given module: its host context, its application and its
    // stay-on-top form are the runtime's.
    explicit TZXModule(TZXModuleRuntime& ARuntime);
    // Modules still loaded (a caller that forgot UnloadModule) are unloaded, the
    // last first, so that the context's module path is put back.
    ~TZXModule();

    // Full paths of the module files, refilled from the context.
    QStringList ModuleFiles;

    // Loads a module file by path (a name with a folder) or by name through
    // ModuleFiles, with or without its extension. False when it cannot be loaded:
    // nothing changes and nothing is reported.
    bool LoadModule(const QString& AName) override;
    // Shows form number AFormIndex of the current module for the key; the show
    // export's result, 2 when nothing could be shown.
    int ShowForm(int AFormIndex, int AValue, const TZXOpenKey* AKey) override;
    // Unloads the current module and puts the context's module path back.
    void UnloadModule() override;

    // The current module's show parameter; null when no module is loaded.
    TZXShowParam* GetShowParam() const override;
    // Add to the current show parameter's lists while the current record is active;
    // the objects stay their owners'.
    void AddParamObject(TObject* AObject) override;
    void AddParamString(const QString& AText) override;
    // Both results cleared, then the current file's form-class export when it has one.
    void GetFormClass(int AFormIndex, const QMetaObject** AFormClass, TZXDataClass* ADataClass) const;
    // ModuleFiles emptied and refilled from the context's module files.
    void LoadModuleList();
    // The path a module name stands for: the first entry of ModuleFiles whose file
    // name, with or without its extension, equals the name ignoring case; else the
    // name itself.
    QString ResolveModuleFile(const QString& AName) const;

    TZXLoadModuleInfo* LastModule() const;
    bool IsActive() const;
    int LoadedCount() const { return static_cast<int>(FLoadedModules.size()); }

private:
    TZXModuleRuntime& FRuntime;
    std::vector<std::unique_ptr<TZXLoadModuleInfo>> FLoadedModules; // a stack
};
