#pragma once

// The module runtime the screens reach through ZXModuleRuntime(): in these tests, one
// the test makes on the test host's context, with the forms it declares.

#include "framework/host/ZXModuleRuntime.h"

#include "platform/rtl/DateTime.h"

#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class TFuncParam;
class TZLHKSijisyo;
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

// Fills an instruction document (its key set by the caller) of the kind over the period
// with those diseases, naming the institution with its department and physician 1 when
// one is given.
void fillInstruction(TZLHKSijisyo& ADocument, int AKind, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                     const QStringList& ADiseases, const QString& AInstitution);

} // namespace planstest
