#pragma once

// The general-purpose item master module that the cell-input popup's master commands
// open: one call shows a form of the module with the item definition to work on (a
// copy, which stays the caller's) and texts; the module hands back the definition as it
// now stands and the IDs of list entries it wants chosen.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TZXHanyoKomoku;
class TZXModuleLoader;
class TZXOpenKey;

struct TZXHanyoMasterCall {
    QString Module;
    int FormIndex = 1;
    // The form's mode, and the mode the show parameter carries.
    int Mode = 1;
    quint8 ShowMode = 1;
    const TZXOpenKey* Key = nullptr;
    TZXHanyoKomoku* HanyoKomoku = nullptr;
    QStringList Texts;
    // What came back.
    bool Loaded = false;
    int Result = 2;
    // The first definition handed back; none when none came.
    std::unique_ptr<TZXHanyoKomoku> Returned;
    // List-entry IDs handed back, the one to choose first.
    QStringList IDs;
};
using TZXHanyoMasterScreen = std::function<void(TZXHanyoMasterCall&)>;

// Through the module loader: the module loaded for the call and unloaded after it in every
// case; a module that cannot be loaded shows nothing. The module hands back definitions
// as the objects of the show parameter's second list (a copy of the first is kept, the
// ones the module made are freed) and entry IDs as its second strings.
TZXHanyoMasterScreen hanyoMasterScreenThrough(TZXModuleLoader& AModule);
