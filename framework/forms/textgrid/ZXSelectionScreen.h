#pragma once

// The person selection screens of other modules that the selectors open: one call shows
// form 0 of the module with a mode, a key and texts; the screen answers 1 on a choice and
// hands back the chosen person as the first object of the show parameter's object list.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TZXModuleLoader;
class TZXOpenKey;
class TZXPerson;

// One call of a person selection screen in another module: form 0 shown with the mode,
// the key and the texts; it answers 1 on a choice and hands back the chosen person.
struct TZXSelectionCall {
    QString Module;
    int Mode = 1;
    const TZXOpenKey* Key = nullptr;
    QStringList Texts;
    // What came back.
    bool Loaded = false;
    int Result = 2;
    std::unique_ptr<TZXPerson> Chosen;
    QStringList Texts2;
};
using TZXSelectionScreen = std::function<void(TZXSelectionCall&)>;

enum THokenKyufuKbn : quint8 { hoNone, hoKaigo, hoYobo };

// Through the module loader: the module loaded for the call and unloaded after it in
// every case; a module that cannot be loaded shows nothing.
TZXSelectionScreen selectionScreenThrough(TZXModuleLoader& AModule);
