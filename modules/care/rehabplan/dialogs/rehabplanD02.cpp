/*
 * Passes the yes/no choices and the JyokyoUmu field to TfrmSinsinRadio, which does the binding;
 * the lambda captures nothing, so it converts to TMember.
 */
#include "modules/care/rehabplan/dialogs/rehabplanD02.h"

#include "modules/care/rehabplan/dialogs/AssessChoices.h"
#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

TfrmSinsinKinoJyokyo::TfrmSinsinKinoJyokyo(QWidget* AParent)
    : TfrmSinsinRadio(QStringLiteral("frmSinsinKinoJyokyo"), QStringLiteral("状況"), "rdoJyokyo", QStringLiteral("状況"),
                      rehabplan::yesNoChoices(), [](TZBAccessSinsinKino& AItem) -> TZXFieldType* { return AItem.JyokyoUmu; },
                      AParent)
{
}
