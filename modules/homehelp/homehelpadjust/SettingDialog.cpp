#include "modules/homehelp/homehelpadjust/SettingDialog.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/reports/ZXSub.h"

#include <QFrame>
#include <QPushButton>

namespace homehelpadjust {

void fSetUpSettingDialog(TfrmZXSub& ADialog, const QString& AName, const QString& ACaption, int AWidth, int AHeight)
{
    ADialog.setObjectName(AName);
    ADialog.setCaption(ACaption);
    ADialog.ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    ADialog.resize(AWidth, AHeight);
    ADialog.shpInput->setGeometry(8, 8, AWidth - 16, AHeight - 80);
    ADialog.shpButtons->setGeometry(8, AHeight - 62, AWidth - 16, 50);
    ADialog.btnSave->setGeometry(AWidth - 184, AHeight - 52, 80, 30);
    ADialog.btnClose->setGeometry(AWidth - 96, AHeight - 52, 80, 30);
    ADialog.btnSave->setText(QStringLiteral("設定"));
    ADialog.btnClose->setText(QStringLiteral("閉じる"));
}

} // namespace homehelpadjust
