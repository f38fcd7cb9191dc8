#pragma once

// "その他の高次脳機能障害": the plan's text of the other higher brain dysfunction
// (KojiKinoSyogaiTEXT); the dialog's target is the plan itself.

#include "modules/care/rehabplan/dialogs/AssessDialog.h"

class TZXTextEdit;

class TfrmKinoSyogai : public TfrmAssessSub {
    Q_OBJECT
public:
    explicit TfrmKinoSyogai(QWidget* AParent = nullptr);

    TZXTextEdit* edtKinoSyogai = nullptr;

    void ZXFormSetInitialize();
};
