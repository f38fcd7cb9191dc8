/*
 * Runs a test's action inside the modal main screen and fills an instruction document with partly
 * fixed values. The screen helper wires up the form and queues its action before showing it, so
 * the action is waiting when the modal run starts. The document helper only sets fields; saving is
 * left to the caller.
 */
#include "modules/nursing/nursingplans/tests/TestRuntime.h"

#include "modules/nursing/nursingplans/ZXMain1.h"

#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/forms/ZXShowParam.h"

#include "platform/ui/ScriptedModalService.h"

namespace planstest {

void withMainScreen(TZLKangoMonitorListView& AView, ui::ScriptedModalService& AModal, quint8 AMode,
                    const std::function<void(TfrmZXMain1&)>& AAction)
{
    TZXShowParam param;
    param.ShowMode = AMode;
    TfrmZXMain1 form;
    form.ZXTarget = &AView;
    form.ZXShowParam = &param;
    // Capturing by reference holds because the action runs while the form and the parameter are
    // still alive in this function.
    AModal.queueAction([&](ui::Form&) {
        form.resize(1180, 760);
        AAction(form);
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
}

void fillInstruction(TZLHKSijisyo& ADocument, int AKind, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                     const QStringList& ADiseases, const QString& AInstitution)
{
    ADocument.SijisyoKbn->SetNumber(AKind);
    ADocument.SijiDateRnage->FrDate()->SetDate(AFrom);
    ADocument.SijiDateRnage->ToDate()->SetDate(ATo);
    ADocument.IsHKSijisyo->SetValue(true);
    ADocument.SakuseiDate->SetDate(AFrom);
    ADocument.SyosikiKbn->SetText(QStringLiteral("2"));
    // Disease numbers start at 1 and list positions at 0: two diseases fill numbers 1 and 2, an
    // empty list sets none.
    for (int which = 1; which <= ADiseases.size(); ++which)
        ADocument.SetSyusyobyo(which, ADiseases[which - 1]);
    ADocument.SetSyujiiKeyText(1, AInstitution);
    // Without an institution, keys 2 and 3 keep what they held; key 1 has already been set to the
    // empty text.
    if (!AInstitution.isEmpty()) {
        ADocument.SetSyujiiKeyText(2, QStringLiteral("1"));
        ADocument.SetSyujiiKeyText(3, QStringLiteral("1"));
    }
}

} // namespace planstest
