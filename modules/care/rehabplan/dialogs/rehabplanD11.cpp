/*
 * Lays out a single text edit in the constructor and hooks the form set's initialize event, which
 * later binds that edit to the target plan's text and loads it.
 */
#include "modules/care/rehabplan/dialogs/rehabplanD11.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/edits/ZXTextEdits.h"

#include <QBoxLayout>

TfrmKinoSyogai::TfrmKinoSyogai(QWidget* AParent)
    : TfrmAssessSub(QStringLiteral("frmKinoSyogai"), QStringLiteral("その他の高次脳機能障害"), AParent)
{
    SetFormSize(460, 200);
    edtKinoSyogai = new TZXTextEdit(shpInput);
    edtKinoSyogai->setObjectName(QStringLiteral("edtKinoSyogai"));
    edtKinoSyogai->SetZXCaption(QStringLiteral("その他の高次脳機能障害"));
    SaveOnChange(*edtKinoSyogai);
    Inputs()->addWidget(edtKinoSyogai);
    Inputs()->addStretch(1);
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

void TfrmKinoSyogai::ZXFormSetInitialize()
{
    // With a target of another type the edit stays unbound.
    if (auto* plan = zx::zx_cast<TZBRihaKeikakuAssess>(ZXTarget)) {
        // Bind before loading: the load takes its text from the object set here.
        edtKinoSyogai->SetZXObject(plan->KojiKinoSyogaiTEXT);
        edtKinoSyogai->ZXLoadFromClass();
    }
}
