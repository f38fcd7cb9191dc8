#pragma once

// The recipient's care level and certification period on one statement ("要介護認定情報
// 設定"), and for welfare facilities the former-placement special case. It corrects the
// recipient part of the statement record in place when the user sets it; OK tells the
// opener the statement changed. A confirmed statement opens read-only.

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QPushButton;
class THknRepKyotaku;
class TZXCheckBox;
class TZXComboBox;

class TfrmYokaigoJyoho : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmYokaigoJyoho(QWidget* parent = nullptr);

    THknRepKyotaku* Meisai = nullptr;
    rtl::TDateTime KakuteiDate = 0;
    int ServiceYM = 0;
    int YosikiCD = 0;

    TZXComboBox* cbYokaigoNiteiKubun = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    TZXCheckBox* chkKyusotiUmu = nullptr;
    QPushButton* bibRepUpd = nullptr;
    QPushButton* bibEnd = nullptr;

    bool Changed() const { return m_changed; }

    void bibRepUpdClick();
    void bibEndClick();
    void edtHiHokensyaNOChange();

    // The care-level codes of the month's items, in the order they are offered.
    static std::vector<int> levelCodes(int serviceYM);

protected:
    void doShow() override;
    // Esc answers as 設定 does.
    bool doKeyDown(int key, Qt::KeyboardModifiers shift) override;

private:
    // True when the record took the values.
    bool store();

    bool m_changed = false;
    bool m_readOnly = false;
    bool m_filling = false;
};
