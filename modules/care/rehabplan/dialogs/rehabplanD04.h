#pragma once

// "環境因子（備考）": the remarks of an environment item (Biko), with the fixed phrases of
// the item and "クリア".

#include "modules/care/rehabplan/dialogs/AssessDialog.h"

class QPushButton;
class TZXMemoEdit;

class TfrmKankyo : public TfrmAssessSub {
    Q_OBJECT
public:
    explicit TfrmKankyo(QWidget* AParent = nullptr);

    TZXMemoEdit* memBiko = nullptr;
    QPushButton* spbDel = nullptr;

    void ZXFormSetInitialize();
    // Asks "設定内容をクリアしますか？"; on yes the remarks are emptied.
    void spbDelClick();
};
