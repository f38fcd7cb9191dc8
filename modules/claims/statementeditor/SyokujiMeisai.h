#pragma once

// One meal line of a facility statement from April 2003 ("食事費用明細設定"): a meal item of
// the care-service master of the month (kind 50) with its text, unit price, days and amount
// (the price times the days unless typed otherwise).

#include "modules/claims/statementeditor/DetailDialog.h"
#include "platform/db/Query.h"

#include <vector>

class THknRepKohiBetuMeisai;
class TZXEdit;
class TZXStringDataGrid;

class TfrmSyokujiMeisai : public TDetailDialog {
    Q_OBJECT
public:
    explicit TfrmSyokujiMeisai(db::Database& database, QWidget* parent = nullptr);

    THknRepKohiBetuMeisai* Meisai = nullptr;
    int ServiceYM = 0;

    TZXStringDataGrid* sagSyokujiMeisai = nullptr;
    TZXEdit* edtNaiyo = nullptr;
    TZXEdit* edtTanka = nullptr;
    TZXEdit* edtHi = nullptr;
    TZXEdit* edtGaku = nullptr;

    void sagSyokujiMeisaiClick(int row);

protected:
    void doShow() override;
    bool checkFields() override;
    void writeDetail() override;
    void clearForNext() override;

private:
    struct Item {
        QString Ryakusyo;
        QString KoumokuCD;  // kind + "･" + item
        QString Tani;
    };
    void fillGrid();
    void amount();

    db::Query m_query;
    std::vector<Item> m_master;
};
