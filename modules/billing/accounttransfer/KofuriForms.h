#pragma once

// The screens the workflow screen and the module entry open besides their own: the line
// list of a run, the transfer-group list, the contract accounts of a creditor account
// and the transfer lists. Each call shows its screen modally and answers the modal
// result (ui::mrCancel when the screen is not part of this build).

#include "framework/host/ZXModuleRuntime.h"

#include <QString>

class TZUKofuri;
class TZUKofuriGroupView;
class TZUKofuriInfo;
class TZXPrinter;

namespace accounttransfer {

// The transfer-group list over a TZUKofuriGroupView: the module's second start screen.
TZXFormEntry KofuriGroupListForm();

// The line list of the run (loaded by the caller): AMode "1" to look at the lines, "2"
// to check and adjust their results. The list saves by itself.
int ShowKofuriMeisaiList(TZUKofuri& AKofuri, const QString& AMode);
// The transfer-group settings opened on the group AKofuriGroupNO of the view.
int ShowKofuriGroupList(TZUKofuriGroupView& AView, int AKofuriGroupNO);
// The contract accounts of the info's group and creditor account for the month (yyyymm).
int ShowKofuriInfo(TZUKofuriInfo& AInfo, int AMonth);

// The transfer lists of one run.
enum class TransferList {
    Data,        // 口座振替データ一覧
    Result,      // 口座振替結果一覧
    BankTotals,  // 引落先別合計一覧
};
// Previews the list of the run (loaded by the caller) through the printer: the data and
// result lists in their post-office form for the formats "2", "4" and "5".
void PreviewTransferList(TZXPrinter& APrinter, TZUKofuri& AKofuri, TransferList AList);

} // namespace accounttransfer
