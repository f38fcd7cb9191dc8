#pragma once

// The frame the adjustment module's setting dialogs share: their name and caption, the size
// of the form, the input and button panels and the two buttons "設定" (save and return) and
// "閉じる".

#include <QString>

class QWidget;
class TfrmZXSub;
class TZXOpenKey;
class TZXRiyosyaSel;

namespace homehelpadjust {

void fSetUpSettingDialog(TfrmZXSub& ADialog, const QString& AName, const QString& ACaption, int AWidth, int AHeight);

// The recipient selector "利用者名" in a holder of AWidth (given back in AHolder, to be laid
// out by the caller): the caption, the chosen name and the search button in a row. The
// choice neither reopens the screen's data nor asks about changes; the search screen is the
// current module's, asked for only when the search is opened.
TZXRiyosyaSel* fRecipientSelector(QWidget* AParent, int AWidth, QWidget*& AHolder);

// The code maintenance "ZP100" (a module of another delivery) started on the charge kinds
// "担当区分" of the group, with the selected code; false when it is not installed, so that
// the caller reads its codes again only after it ran.
bool fStartChargeKindMaintenance(const TZXOpenKey& AKey, const QString& ASelectedCode, const QString& AUnyoGroupCD);

} // namespace homehelpadjust
