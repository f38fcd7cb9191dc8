/*
 * Hands the prospect choices and the Mikomi field to TfrmSinsinRadio, which binds them; the field
 * is that of the body-function item, not of an activity item.
 */
#include "modules/care/rehabplan/dialogs/rehabplanD09.h"

#include "modules/care/rehabplan/dialogs/AssessChoices.h"
#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

TfrmKatudoMikomi::TfrmKatudoMikomi(QWidget* AParent)
    : TfrmSinsinRadio(QStringLiteral("frmKatudoMikomi"), QStringLiteral("将来の見込み"), "rdoMikomi", QStringLiteral("将来の見込み"),
                      rehabplan::mikomiChoices(), [](TZBAccessSinsinKino& AItem) -> TZXFieldType* { return AItem.Mikomi; },
                      AParent)
{
}
