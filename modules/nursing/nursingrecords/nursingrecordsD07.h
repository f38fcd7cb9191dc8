#pragma once

// One further care-record item of the new layout's vital signs ("その他記録項目の登録"):
// an item of the master the settings dialog hands over, narrowed to the chosen vital-sign
// classification when one is given, and never one the list already holds.

#include "framework/forms/reports/ZXSub.h"

class QComboBox;
class TZBCareKirokuM;

class TfrmZXSub2 : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmZXSub2(QWidget* AParent = nullptr);

    QComboBox* cboCKKomoku = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    void cboCKKomokuZXChange();
    void ZXFormSetCheck(bool& AError, QString& AMessage);

private:
    const TZBCareKirokuM* FMaster = nullptr;  // the settings dialog's
};
