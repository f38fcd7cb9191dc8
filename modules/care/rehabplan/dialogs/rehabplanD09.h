#pragma once

// "将来の見込み": the body-function item's prospect (Mikomi): 10 改善, 5 維持, 1 悪化 or unset.

#include "modules/care/rehabplan/dialogs/SinsinRadioDialog.h"

class TfrmKatudoMikomi : public TfrmSinsinRadio {
    Q_OBJECT
public:
    explicit TfrmKatudoMikomi(QWidget* AParent = nullptr);
};
