#pragma once

// Starting a screen of a module file that may or may not be installed, by the name a
// screen knows it under: "訪問看護\ZL110" (a folder below the host's program folder,
// either separator) or "ZB310" (looked up in the host's module list), with or without
// the file's extension. The file is loaded for the one call through the module's
// loader, its form shown with the call's form, mode, value, key and hand-overs, and
// unloaded again. A file that is not installed shows nothing and says nothing: the
// caller goes on as its screen requires.

#include "framework/forms/ZXShowParam.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class TFuncParam;
class TObject;
class TZXModuleRuntime;
class TZXOpenKey;

struct TZXModuleStart {
    QString File;             // the name, as above
    int FormIndex = 0;
    int ShowValue = 0;        // the call option the form is shown with
    std::optional<quint8> ShowMode; // the show parameter's mode; none: the loader's default
    const TZXOpenKey* Key = nullptr; // none: the form gets an empty key
    // The caption the called screen runs under: the context's saved caption followed by
    // this text, the saved caption again afterwards. Empty: the caption is left alone.
    QString TitleSuffix;
    // Handed over in the show parameter; the objects stay the caller's.
    std::vector<TObject*> Objects;
    QStringList Strings;
    // Given the form's result and the show parameter after the form closed, before the
    // file is unloaded: the objects the form handed back are alive only until then.
    std::function<void(int AResult, const TZXShowParam& AParam)> ReadAnswer;
};

struct TZXModuleAnswer {
    int Result = 0;           // the form's modal result
    QStringList Strings;      // what the form handed back (the show parameter's second list)
};

// The path the name stands for, below the program folder or through the module list;
// empty for a name that would reach outside the program folder.
QString ZXModuleFilePath(const TZXModuleRuntime& ARuntime, const QString& AName);
// The same for the host context given (none: no path).
QString ZXModuleFilePath(const TFuncParam* AContext, const QString& AName);

// Shows the call's form of the named module through the runtime's loader; none when the
// file is not installed (nothing shown, nothing said).
std::optional<TZXModuleAnswer> ZXStartModule(TZXModuleRuntime& ARuntime, const TZXModuleStart& AStart);
