/*
 * Asks for the source and the period of a visit import and keeps both in the plan held in
 * ZXTarget; the import itself is not done here. The initialise callback adds the sources and binds
 * the controls to the plan, and the check callback tests the period before it is accepted. The
 * size is adjusted twice, in the constructor and again on showing, because the sources are added
 * in between.
 */
#include "modules/nursing/nursingplans/JissekiGetParam.h"

#include "modules/nursing/plans/ZLJissekiTorikomi.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/reports/DialogFit.h"
#include "framework/host/ZXModuleRuntime.h"

#include <QLabel>
#include <QVBoxLayout>

TZXModuleRuntime& ZXModuleRuntime();

void pSetJissekiDialogFrame(TfrmZXSub& AForm, int AWidth, int AHeight)
{
    // The frame follows from the size: at 460 by 300 the input area is 220 high, the button frame
    // starts at 238 and the buttons at 248.
    AForm.resize(AWidth, AHeight);
    AForm.shpInput->setGeometry(8, 8, AWidth - 16, AHeight - 80);
    AForm.shpButtons->setGeometry(8, AHeight - 62, AWidth - 16, 50);
    AForm.btnSave->setGeometry(AWidth - 184, AHeight - 52, 80, 30);
    AForm.btnClose->setGeometry(AWidth - 96, AHeight - 52, 80, 30);
    AForm.btnSave->setText(QStringLiteral("取込"));
    AForm.btnClose->setText(QStringLiteral("閉じる"));
}

TfrmJissekiGetParam::TfrmJissekiGetParam(QWidget* AParent) : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmJissekiGetParam"));
    setWindowTitle(QStringLiteral("訪問実績取り込み"));
    pSetJissekiDialogFrame(*this, 460, 300);

    auto* layout = new QVBoxLayout(shpInput);
    layout->setContentsMargins(16, 12, 16, 12);
    ragJissekiGetKbn = new TZXRadioGroupEditA(shpInput);
    ragJissekiGetKbn->setObjectName(QStringLiteral("ragJissekiGetKbn"));
    ragJissekiGetKbn->SetZXCaption(QStringLiteral("取込元"));
    ragJissekiGetKbn->SetZXDefault(0);
    // The source chosen last is offered again to the same user.
    ragJissekiGetKbn->ZXAutoIniSave = true;
    dtpJissekiDateRange = new TZXDateRangeEdit(shpInput);
    dtpJissekiDateRange->setObjectName(QStringLiteral("dtpJissekiDateRange"));
    dtpJissekiDateRange->SetZXCaption(QStringLiteral("取込期間"));
    // The check reads the period from the plan, so each change is written there at once.
    dtpJissekiDateRange->SetZXChangingSave(true);
    lblGAF = new QLabel(QStringLiteral("※医療（精神）で記録書Ⅱから取り込む場合は、GAFも取り込みます"), shpInput);
    lblGAF->setObjectName(QStringLiteral("lblGAF"));
    layout->addWidget(ragJissekiGetKbn);
    layout->addWidget(dtpJissekiDateRange);
    layout->addWidget(lblGAF);
    layout->addStretch(1);
    zxforms::growToHoldContents(*this);

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString&) { ZXFormSetCheck(AError); };
}

TfrmJissekiGetParam::~TfrmJissekiGetParam() = default;

TZLKangoKeikakusyo* TfrmJissekiGetParam::Plan() const
{
    return zx::zx_cast<TZLKangoKeikakusyo>(ZXTarget);
}

void TfrmJissekiGetParam::ZXFormSetInitialize()
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    const TFuncParam* context = ZXModuleRuntime().FuncParam();
    // The first source depends on a context with a nonzero inSystemKind; no context counts as
    // zero. The entries are added before the stored code is bound.
    fAddJissekiSources(*ragJissekiGetKbn, context != nullptr && context->inSystemKind != 0);
    ragJissekiGetKbn->SetCodeValue(plan->CJissekiGetKbn);
    dtpJissekiDateRange->SetZXObject(plan->CJissekiDateRange);
    // The note is shown from layout number 8 upwards; 7 still hides it.
    lblGAF->setVisible(plan->YosikiNo() > 7);
}

void TfrmJissekiGetParam::doShow()
{
    TfrmZXSub::doShow();
    // Shown with its sources and note, the dialog grows to show each whole.
    zxforms::growToHoldContents(*this);
}

void TfrmJissekiGetParam::ZXFormSetCheck(bool& AError)
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    // The question goes to the user through the callback, so a refusal only sets the error flag
    // and adds no message.
    if (!fCheckJissekiPeriod(*plan->CJissekiDateRange,
                             [](const QString& AQuestion) { return ZXR().MWarningQuestion(AQuestion); })) {
        AError = true;
        return;
    }
    // Once accepted, the period is loaded again so that the edit agrees with the plan.
    dtpJissekiDateRange->ZXLoadFromClass();
}
