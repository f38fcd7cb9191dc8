#pragma once

// One special-treatment item of a facility statement from April 2003 ("特定診療費明細設定";
// from May 2008 on health facilities "特別療養費明細設定" and on medical-care institutions
// "特別診療費明細設定"): the item picked from the master of the month, its units, the
// insurance and public counts with the units they make, the remark and the diseases.

#include "modules/claims/statementeditor/DetailDialog.h"
#include "platform/db/Query.h"

#include <vector>

class QPlainTextEdit;
class QPushButton;
class TTokuteiMeisai;
class TZXEdit;
class TZXStringDataGrid;

class TfrmTokuteiMeisai2 : public TDetailDialog {
    Q_OBJECT
public:
    explicit TfrmTokuteiMeisai2(db::Database& database, QWidget* parent = nullptr);

    TTokuteiMeisai* Meisai = nullptr;
    int YosikiCD = 0;
    int ServiceYM = 0;

    TZXStringDataGrid* sagTokuteiMeisai = nullptr;
    TZXEdit* edtTen = nullptr;
    TZXEdit* edtHokenKai = nullptr;
    TZXEdit* edtHokenTen = nullptr;
    TZXEdit* edtKohiKai = nullptr;
    TZXEdit* edtKohiTen = nullptr;
    TZXEdit* edtTekiyo = nullptr;
    QPlainTextEdit* edtSyobyo = nullptr;

    void sagTokuteiMeisaiClick(int row);
    // The master table, caption and item header of the month and form.
    struct TMasterChoice {
        QString Table;
        QString Caption;
        QString Header;
    };
    static TMasterChoice masterOf(int serviceYM, int yosikiCD);

protected:
    void doShow() override;
    bool checkFields() override;
    void writeDetail() override;
    void clearForNext() override;

private:
    struct Item {
        QString SikibetuNo;
        QString Meisyo;
        QString Tani;
    };
    void loadMaster(const QString& table);
    void fillGrid();
    void clearEdits();
    // The units of a count: 単位数 × count; empty for 0.
    void figures();

    db::Query m_query;
    std::vector<Item> m_master;
};
