/*
 * Sets up shared parts of the module's setting dialogs: the frame with its panels and buttons, the
 * recipient selector, and the start of the charge kind maintenance. The three functions are
 * independent of each other and keep no state. Each works only on the dialog, parent widget or key
 * its caller passes in.
 */
#include "modules/homehelp/homehelpadjust/SettingDialog.h"

#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/reports/ZXSub.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace homehelpadjust {

void fSetUpSettingDialog(TfrmZXSub& ADialog, const QString& AName, const QString& ACaption, int AWidth, int AHeight)
{
    ADialog.setObjectName(AName);
    ADialog.setCaption(ACaption);
    ADialog.ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    ADialog.resize(AWidth, AHeight);
    // Everything is placed from the outer size. At 400 x 300 the input panel spans x 8 to 392 and
    // y 8 to 228, the button panel y 238 to 288, and the buttons start at x 216 and 304, both at y
    // 248.
    ADialog.shpInput->setGeometry(8, 8, AWidth - 16, AHeight - 80);
    ADialog.shpButtons->setGeometry(8, AHeight - 62, AWidth - 16, 50);
    ADialog.btnSave->setGeometry(AWidth - 184, AHeight - 52, 80, 30);
    ADialog.btnClose->setGeometry(AWidth - 96, AHeight - 52, 80, 30);
    ADialog.btnSave->setText(QStringLiteral("設定"));
    ADialog.btnClose->setText(QStringLiteral("閉じる"));
}

TZXRiyosyaSel* fRecipientSelector(QWidget* AParent, int AWidth, QWidget*& AHolder)
{
    AHolder = new QWidget(AParent);
    AHolder->setFixedSize(AWidth, 30);
    auto* selector = new TZXRiyosyaSel(AHolder);
    selector->setObjectName(QStringLiteral("btnRiyosyaSel"));
    selector->SetZXCaption(QStringLiteral("利用者名"));
    selector->SetZXBtnHeight(26);
    // Counted from the selector's own left edge, which is moved to AWidth - 30 below, this puts
    // the name at x = 90 in the holder for every width, clear of the 80 wide caption.
    selector->SetZXNameLeft(120 - AWidth);
    // The control is no wider than its button: its caption stands before the name instead.
    selector->SetZXLabelLeft(0);
    if (selector->CaptionLabel() != nullptr)
        selector->CaptionLabel()->hide();
    auto* caption = new QLabel(selector->ZXCaption() + QLatin1Char(':'), AHolder);
    caption->setGeometry(0, 2, 80, 26);
    selector->move(AWidth - 30, 2);
    selector->SetZXFormLinks(TZXFormLinks());
    selector->SelectionScreen = [](TZXSelectionCall& ACall) { selectionScreenThrough(ZXModuleRuntime().Module())(ACall); };
    return selector;
}

bool fStartChargeKindMaintenance(const TZXOpenKey& AKey, const QString& ASelectedCode, const QString& AUnyoGroupCD)
{
    const QString kind = QStringLiteral("担当区分");
    TZPCodeSyubetuM kinds;
    if (!kinds.LoadFromDB())
        return false;
    TZXModuleStart start;
    start.File = QStringLiteral("ZP100");
    start.ShowValue = 1;
    start.Key = &AKey;
    // The strings are read by position: the kind's code, its name, the selected code, the group.
    start.Strings = QStringList{kinds.GetCodeByName(kind), kind, ASelectedCode, AUnyoGroupCD};
    return ZXStartModule(ZXModuleRuntime(), start).has_value();
}

} // namespace homehelpadjust
