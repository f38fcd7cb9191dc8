#pragma once

// The start and stop dates of a home service and the reason it stopped
// ("開始終了日・中止理由入力"). The opener hands the statement's dates and reason in
// and, on OK, takes them back; the reason can only be chosen while the stop date is
// complete. A confirmed statement opens read-only. Nothing is written to the database.

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TZXWarekiEdit;

class Tfrm_1 : public ui::Form {
    Q_OBJECT
public:
    explicit Tfrm_1(QWidget* parent = nullptr);

    // exchange fields
    QString KaisiYMD;            // era date text, empty: none
    QString TyusiYMD;
    int TyusiRiyu = -1;          // 1..9; -1 none
    rtl::TDateTime KakuteiDate = 0;
    int ServiceYM = 0;
    int YosikiCD = 0;

    TZXWarekiEdit* edtKaisiDate = nullptr;
    TZXWarekiEdit* edtTaisyoDate = nullptr;  // the stop date
    QGroupBox* grpTyusiRiyu = nullptr;
    std::array<QRadioButton*, 9> RadioButton{};
    QPushButton* bibExtract = nullptr;
    QPushButton* bibCancel = nullptr;

    void bibExtractClick();
    void bibCancelClick();
    // The stop date changed.
    void edtTaisyoDateZXChange();
    void RadioButtonClick(int number);

protected:
    void doShow() override;
};
