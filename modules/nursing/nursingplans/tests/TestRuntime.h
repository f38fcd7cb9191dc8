#pragma once

// The module runtime the screens reach through ZXModuleRuntime(): in these tests, one
// the test makes on the test host's context, with the forms it declares.

#include "framework/host/ZXModuleRuntime.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class TFuncParam;
class TZLKangoMonitorListView;
class TfrmZXMain1;

namespace ui {
class ScriptedModalService;
}

namespace planstest {

class ScopedRuntime {
public:
    explicit ScopedRuntime(TFuncParam& AContext, std::vector<TZXFormEntry> AForms = {});
    ~ScopedRuntime();
    TZXModuleRuntime& runtime() { return *FRuntime; }

private:
    std::unique_ptr<TZXModuleRuntime> FRuntime;
};

// Shows the module's main screen modally on the list in the show mode at its usual size;
// the action works on it as a person would, then the screen is closed.
void withMainScreen(TZLKangoMonitorListView& AView, ui::ScriptedModalService& AModal, quint8 AMode,
                    const std::function<void(TfrmZXMain1&)>& AAction);

} // namespace planstest
