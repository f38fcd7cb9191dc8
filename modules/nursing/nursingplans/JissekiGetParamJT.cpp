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
    rgTorikomiSaki = new TZXRadioGroupEditA(shpInput);
    rgTorikomiSaki->setObjectName(QStringLiteral("rgTorikomiSaki"));
    rgTorikomiSaki->SetZXCaption(QStringLiteral("取込元"));
    rgTorikomiSaki->SetZXDefault(0);
    // The source chosen last is offered again to the same user.
    rgTorikomiSaki->ZXAutoIniSave = true;
    rgTorikomiSaki->SetCodeValue(FChoice.get());
    layout->addWidget(rgTorikomiSaki);
    layout->addStretch(1);

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}

TfrmJissekiGetParamJT::~TfrmJissekiGetParamJT() = default;

void TfrmJissekiGetParamJT::ZXFormSetInitialize()
{
    const TFuncParam* context = ZXModuleRuntime().FuncParam();
    fAddJissekiSources(*rgTorikomiSaki, context != nullptr && context->inSystemKind != 0);
}

void TfrmJissekiGetParamJT::doShow()
{
    TfrmZXSub::doShow();
    zxforms::growToHoldContents(*this);
}

void TfrmJissekiGetParamJT::ZXFormSetSaveClassAfter()
{
    if (ZXShowParam != nullptr)
        ZXShowParam->ParamStrings2 = {FChoice->Text()};
}
