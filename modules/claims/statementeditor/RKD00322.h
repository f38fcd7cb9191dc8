#pragma once

// One line of a facility statement's specified-resident costs ("特定入所者介護ｻｰﾋﾞ費等明細
// 設定": the meal and residence costs above the resident's co-payment limit): the item
// picked from the care-service master of the month, its unit cost, the limit, the days and
// the shares. In automatic mode the dependent amounts follow from the limit, days and unit
// cost; in manual mode ("すべて手入力") every amount is typed. 設定 writes the line record;
// in add mode the user may go on with the next line.

#include "platform/db/Query.h"
#include "platform/ui/Form.h"

#include <functional>
#include <vector>

class QComboBox;
class QPushButton;
class QRadioButton;
class THknRepTokuteiNyusyosyaMeisai;
class TZXEdit;
class TZXStringDataGrid;

class TfrmTokuteiKaigoMeisai : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmTokuteiKaigoMeisai(db::Database& database, QWidget* parent = nullptr);

    // exchange fields
    THknRepTokuteiNyusyosyaMeisai* Meisai = nullptr;  // the line edited
    int SyoriMode = 0;                                 // 0 add, 1 change
    int YosikiCD = 0;
    int ServiceYM = 0;
    // Add mode: a further empty line of the statement for the next entry, and taking it
    // back again when the user closes without typing it.
    std::function<THknRepTokuteiNyusyosyaMeisai*()> AddRow;
    std::function<void()> DropRow;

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
    QPushButton* bibSettei = nullptr;
    QPushButton* bibModoru = nullptr;

    // A master row chosen (1 the first item row).
    void sagTokuteiNyusyosyaMeisaiClick(int row);
    void bibSetteiClick();
    void bibModoruClick();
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
    // False when a required field is missing (shown).
    bool settle(bool fromButton);

    db::Query m_query;
    std::vector<MasterItem> m_master;
    bool m_settled = false;
    bool m_changed = false;
    bool m_refused = false;
    bool m_filling = false;
};
