#pragma once

// "状況": the body-function item's state (JyokyoUmu): "2" あり, "1" なし or unset.

#include "modules/care/rehabplan/dialogs/SinsinRadioDialog.h"

class TfrmSinsinKinoJyokyo : public TfrmSinsinRadio {
    Q_OBJECT
public:
    explicit TfrmSinsinKinoJyokyo(QWidget* AParent = nullptr);
};
