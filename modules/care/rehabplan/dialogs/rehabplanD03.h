#pragma once

// "活動へ支障": whether the body-function item hinders activity (KatudoSisyoUmu): "2" あり, "1" なし or unset.

#include "modules/care/rehabplan/dialogs/SinsinRadioDialog.h"

class TfrmKatudoSisyo : public TfrmSinsinRadio {
    Q_OBJECT
public:
    explicit TfrmKatudoSisyo(QWidget* AParent = nullptr);
};
