#include "modules/nursing/nursingplans/tests/TestRuntime.h"

#include "modules/nursing/nursingplans/ZXMain1.h"

#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/forms/ZXShowParam.h"

#include "platform/ui/ScriptedModalService.h"

namespace {

TZXModuleRuntime* gRuntime = nullptr;

} // namespace

__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return *gRuntime;
}

namespace planstest {

ScopedRuntime::ScopedRuntime(TFuncParam& AContext, std::vector<TZXFormEntry> AForms)
    : FRuntime(std::make_unique<TZXModuleRuntime>(std::move(AForms)))
{
    gRuntime = FRuntime.get();
    FRuntime->SetFuncParam(&AContext);
}

ScopedRuntime::~ScopedRuntime()
{
    FRuntime.reset();
    gRuntime = nullptr;
}

void withMainScreen(TZLKangoMonitorListView& AView, ui::ScriptedModalService& AModal, quint8 AMode,
                    const std::function<void(TfrmZXMain1&)>& AAction)
{
    TZXShowParam param;
    param.ShowMode = AMode;
    TfrmZXMain1 form;
    form.ZXTarget = &AView;
    form.ZXShowParam = &param;
    AModal.queueAction([&](ui::Form&) {
        form.resize(1180, 760);
        AAction(form);
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
}

} // namespace planstest
