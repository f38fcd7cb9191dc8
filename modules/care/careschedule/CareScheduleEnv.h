#pragma once

// What the care schedule's screens start outside themselves: the item-master module of
// another delivery and this module's own repeat-pattern list, both shown through the
// module loader. A test puts its own calls in.

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class TObject;
class TZXModuleRuntime;
class TZXOpenKey;

// The runtime of the module file the screens live in.
TZXModuleRuntime& ZXModuleRuntime();

// One showing of a form of a loaded module.
struct TZXModuleCall {
    int FormIndex = 0;
    // The show parameter's show mode (how the form treats the objects handed over).
    int ShowMode = 0;
    // The value the form is shown with.
    int ShowValue = 0;
    // Handed over in the show parameter; they stay the caller's.
    std::vector<TObject*> Objects;
    QStringList Strings;
};

struct TZXCareScheduleEnv {
    // Shows a form of a module for the key; the form's result, with its result strings
    // in AResult. None when the module cannot be loaded: nothing was shown.
    using TRunModule =
        std::function<std::optional<int>(const TZXOpenKey& AKey, const TZXModuleCall& ACall, QStringList& AResult)>;

    // The record-item master module ("日常業務支援\ZB999110"): form 0 maintains the items,
    // form 1 adds one and answers its ID as the first result string.
    TRunModule RunItemMaster;
    // This module's own file loaded again ("日常業務支援\careschedule"), for its
    // repeat-pattern list (form 1).
    TRunModule RunPatternList;

    static TZXCareScheduleEnv FromHost();
};
