#pragma once

// One line of a facility statement's specified-resident costs ("特定入所者介護ｻｰﾋﾞ費等明細
// 設定": the meal and residence costs above the resident's co-payment limit): the item
// picked from the care-service master of the month, its unit cost, the limit, the days and
// the shares. In automatic mode the dependent amounts follow from the limit, days and unit
// cost; in manual mode ("すべて手入力") every amount is typed. 設定 writes the line record;
// in add mode the user may go on with the next line.

#include "modules/claims/statementeditor/DetailDialog.h"
#include "platform/db/Query.h"

#include <vector>

class QComboBox;
class QPushButton;
class QRadioButton;
class THknRepTokuteiNyusyosyaMeisai;
class TZXEdit;
class TZXStringDataGrid;

class TfrmTokuteiKaigoMeisai : public TDetailDialog {
    Q_OBJECT
public:
    explicit TfrmTokuteiKaigoMeisai(db::Database& database, QWidget* parent = nullptr);

    // exchange fields
    THknRepTokuteiNyusyosyaMeisai* Meisai = nullptr;  // the line edited
    int YosikiCD = 0;
    int ServiceYM = 0;

    TZXStringDataGrid* sagTokuteiNyusyosyaMeisai = nullptr;
    TZXEdit* edtNaiyo = nullptr;
    TZXEdit* edtCode = nullptr;
    TZXEdit* edtHiyoTanka = nullptr;
    QComboBox* edtFutanGendoGaku = nullptr;
    TZXEdit* edtNissuu = nullptr;
    TZXEdit* edtHiyoGaku = nullptr;
    TZXEdit* edtHokenBun = nullptr;
    TZXEdit* edtKohiNissu = nullptr;
    TZXEdit* edtKohiBun = nullptr;
    TZXEdit* edtRiyosyaFutanGaku = nullptr;
    QRadioButton* rbAuto = nullptr;    // 入力モード: 自動計算
    QRadioButton* rbManual = nullptr;  // すべて手入力

    // A master row chosen (1 the first item row).
    void sagTokuteiNyusyosyaMeisaiClick(int row);
    // One of the amounts that drive the automatic mode changed.
    void amountChange();
    void cboInputModeClick();

    // The co-payment limits offered for a six-character service code.
    static QStringList limitCandidates(const QString& code);

protected:
    void doShow() override;

private:
    struct MasterItem {
        QString Name;
        QString Code;  // kind + "･" + item
        QString Tani;
    };
    bool loadMaster();
    void clearFields();
    void showRecord();
    void applyMode();
    bool checkFields() override;
    void writeDetail() override;
    void clearForNext() override;

    db::Query m_query;
    std::vector<MasterItem> m_master;
};
