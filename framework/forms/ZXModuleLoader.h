#pragma once

// What a screen needs to show a screen of another module file without linking it: load
// the file, fill the show parameter, show one of its forms, unload it again. The host's
// module loader (TZXModule) does it; screens and grids of this floor reach it through
// this contract.

class QString;
class TObject;
class TZXOpenKey;
class TZXShowParam;

class TZXModuleLoader {
public:
    // Loads a module file by path or by name, with or without its extension. False when
    // it cannot be loaded: nothing changes and nothing is reported.
    virtual bool LoadModule(const QString& AName) = 0;
    // Shows form number AFormIndex of the current module for the key; the show export's
    // result, 2 when nothing could be shown.
    virtual int ShowForm(int AFormIndex, int AValue, const TZXOpenKey* AKey) = 0;
    // Unloads the current module.
    virtual void UnloadModule() = 0;
    // The current module's show parameter; null when no module is loaded.
    virtual TZXShowParam* GetShowParam() const = 0;
    // Add to the current show parameter's lists; the objects stay their owners'.
    virtual void AddParamObject(TObject* AObject) = 0;
    virtual void AddParamString(const QString& AText) = 0;

protected:
    TZXModuleLoader() = default;
    ~TZXModuleLoader() = default;
    TZXModuleLoader(const TZXModuleLoader&) = delete;
    TZXModuleLoader& operator=(const TZXModuleLoader&) = delete;
};
