#pragma once

// The module's test helpers beside the shared module runtime stand-in: its main screen
// shown for a test, and an instruction document filled in.

#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/rtl/DateTime.h"

#include <QStringList>
#include <QtGlobal>

#include <functional>

class TZLHKSijisyo;
class TZLKangoMonitorListView;
class TfrmZXMain1;

namespace ui {
class ScriptedModalService;
}

namespace planstest {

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
