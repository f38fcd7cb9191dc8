#pragma once

// One row of the reduction of the user charge by a social-welfare corporation ("社会福祉
// 法人等による利用者負担軽減明細設定"): the charge to be received, the reduction, the charge
// after it and a remark. In automatic mode the reduction follows from the charge and the
// recipient's rate (rounded half away from zero), and either amount from the other; in
// manual mode all are typed. 設定 writes the row's record.

#include "modules/claims/statementeditor/DetailDialog.h"

class QLabel;
class QPushButton;
class THknRepSyafukuKeigenMeisai;
class TZXComboBox;
class TZXEdit;

class TfrmSyafukuKeigenMeisai : public TDetailDialog {
    Q_OBJECT
public:
    explicit TfrmSyafukuKeigenMeisai(QWidget* parent = nullptr);

    THknRepSyafukuKeigenMeisai* Meisai = nullptr;
    int YosikiCD = 0;
    double KeigenRitu = 0;  // percent

    QLabel* lblSyuName = nullptr;
    QLabel* lblKeigenRitu = nullptr;
    TZXEdit* edtRiyosyaFutanSogaku = nullptr;
    TZXEdit* edtKeigenGaku = nullptr;
    TZXEdit* edtKeigenGoRiyosyaFutan = nullptr;
    TZXEdit* edtBiko = nullptr;
    TZXComboBox* cboInputMode = nullptr;  // 0 自動計算, 1 すべて手入力

    // The reduction of the total at the rate (percent, one decimal), truncated toward zero to
    // the yen, as the statement's recalculation computes it.
    static long long reductionOf(long long total, double rate);

protected:
    void doShow() override;

private:
    void amountChange(TZXEdit* sender);
    void applyMode();
    bool checkFields() override;
    void writeDetail() override;
    void clearForNext() override {}
};
