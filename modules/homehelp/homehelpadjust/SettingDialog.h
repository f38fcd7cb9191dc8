#pragma once

// The frame the adjustment module's setting dialogs share: their name and caption, the size
// of the form, the input and button panels and the two buttons "設定" (save and return) and
// "閉じる".

#include <QString>

class TfrmZXSub;

namespace homehelpadjust {

// What a link to a maintenance module this system does not include tells.
inline const QString kNotAvailable = QStringLiteral("この機能はこのシステムでは使用できません。");

void fSetUpSettingDialog(TfrmZXSub& ADialog, const QString& AName, const QString& ACaption, int AWidth, int AHeight);

} // namespace homehelpadjust
