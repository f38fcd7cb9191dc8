#pragma once

// "活動（課題重要性）": the priority of an activity item as an issue (Kadai), any whole
// number of zero or more, with the note on how it is chosen.

#include "modules/care/rehabplan/dialogs/AssessDialog.h"

class QLabel;
class TZXNumberEdit;

class TfrmKadai : public TfrmAssessSub {
    Q_OBJECT
public:
    explicit TfrmKadai(QWidget* AParent = nullptr);

    QLabel* lblNote1 = nullptr;
    QLabel* lblNote2 = nullptr;
    TZXNumberEdit* edtKadai = nullptr;

    void ZXFormSetInitialize();
};
