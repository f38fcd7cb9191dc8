#pragma once

// The public-expense choice ("公費選択"): the recipient's public-expense programmes valid in
// the service month, each law number once (the programme that sorts first by priority,
// code and start), with its law number, rate, period and payer and recipient numbers; the
// chosen one is handed back for the statement screen to add. Writes nothing.

#include "modules/claims/statementeditor/StatementEdits.h"
#include "platform/ui/Form.h"

#include <vector>

class QLabel;
class QPushButton;
class TZXComboBox;

namespace db {
class Database;
}

class TfrmKohiAdd : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmKohiAdd(db::Database& database, QWidget* parent = nullptr);

    // Set by the opener: the recipient in key form and the first day of the service month.
    QString RiyosyaID;
    rtl::TDateTime KohiDate = 0;
    // The programme chosen (after OK).
    statementeditor::TKohi SelKohi;

    TZXComboBox* cboKohiNM = nullptr;
    QLabel* lblHobetu = nullptr;
    QLabel* lblKohiRitu = nullptr;
    QLabel* lblKohiS = nullptr;
    QLabel* lblKohiE = nullptr;
    QLabel* lblFutanNO = nullptr;
    QLabel* lblJyukyuNO = nullptr;
    QLabel* lblFutan = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* bibEnd = nullptr;

    void cboKohiNMChange();
    void BitBtn6Click();
    void bibEndClick();

protected:
    void doShow() override;
    // Esc sets as the 設定 button does.
    bool doKeyDown(int key, Qt::KeyboardModifiers shift) override;

private:
    db::Database& m_database;
    std::vector<statementeditor::TKohi> m_kohiList;
};
