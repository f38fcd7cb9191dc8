/*
 * Asks which source a letter's visit counts are taken from and hands the answer to the caller. The
 * constructor binds the radio group to the dialog's own FChoice and registers two form-set events:
 * initialising fills the group with sources, and after the edits have been saved the choice moves
 * into the show parameter. The letter itself is not read or written here.
 */
#include "modules/nursing/nursingplans/JissekiGetParamJT.h"

#include "modules/nursing/nursingplans/JissekiGetParam.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/reports/DialogFit.h"
#include "framework/host/ZXModuleRuntime.h"

#include <QVBoxLayout>

TZXModuleRuntime& ZXModuleRuntime();

TfrmJissekiGetParamJT::TfrmJissekiGetParamJT(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FChoice(std::make_unique<TZXText>())
{
    setObjectName(QStringLiteral("frmJissekiGetParamJT"));
    setWindowTitle(QStringLiteral("訪問実績取り込み"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    pSetJissekiDialogFrame(*this, 380, 200);

    auto* layout = new QVBoxLayout(shpInput);
    layout->setContentsMargins(16, 12, 16, 12);
    ragJissekiGetKbn = new TZXRadioGroupEditA(shpInput);
    ragJissekiGetKbn->setObjectName(QStringLiteral("ragJissekiGetKbn"));
    ragJissekiGetKbn->SetZXCaption(QStringLiteral("取込元"));
    ragJissekiGetKbn->SetZXDefault(0);
    // The source chosen last is offered again to the same user.
    ragJissekiGetKbn->ZXAutoIniSave = true;
    ragJissekiGetKbn->SetCodeValue(FChoice.get());
    layout->addWidget(ragJissekiGetKbn);
    layout->addStretch(1);

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}

TfrmJissekiGetParamJT::~TfrmJissekiGetParamJT() = default;

void TfrmJissekiGetParamJT::ZXFormSetInitialize()
{
    const TFuncParam* context = ZXModuleRuntime().FuncParam();
    // Without a context, or with system kind 0, the monthly schedule "2" is the single source
    // offered.
    fAddJissekiSources(*ragJissekiGetKbn, context != nullptr && context->inSystemKind != 0);
}

void TfrmJissekiGetParamJT::doShow()
{
    TfrmZXSub::doShow();
    zxforms::growToHoldContents(*this);
}

void TfrmJissekiGetParamJT::ZXFormSetSaveClassAfter()
{
    // Assigning a one-entry list replaces whatever ParamStrings2 held. Without a show parameter
    // the choice has nowhere to go and is dropped, so a caller tests the list for emptiness before
    // taking its first entry.
    if (ZXShowParam != nullptr)
        ZXShowParam->ParamStrings2 = {FChoice->Text()};
}
