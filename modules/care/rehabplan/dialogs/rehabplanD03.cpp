/*
 * Differs from the other TfrmSinsinRadio dialogs only in its constructor arguments: the yes/no
 * choices, with a captureless lambda that picks KatudoSisyoUmu for the base to bind.
 */
#include "modules/care/rehabplan/dialogs/rehabplanD03.h"

#include "modules/care/rehabplan/dialogs/AssessChoices.h"
#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

TfrmKatudoSisyo::TfrmKatudoSisyo(QWidget* AParent)
    : TfrmSinsinRadio(QStringLiteral("frmKatudoSisyo"), QStringLiteral("活動へ支障"), "rdoKatudoSisyo", QStringLiteral("活動へ支障"),
                      rehabplan::yesNoChoices(), [](TZBAccessSinsinKino& AItem) -> TZXFieldType* { return AItem.KatudoSisyoUmu; },
                      AParent)
{
}
