#pragma once

// The main disease (主傷病) of a hospital stay as the admission dialogs of health facilities
// and medical-care institutions offer it: typed, picked from the disease-name master (検索)
// or copied from the recipient's previous claim of the office and form (前回複写).

#include "modules/claims/statementeditor/PreviousClaim.h"

#include <QString>
#include <QWidget>

#include <functional>

class QPushButton;
class TZXEdit;

namespace db {
class Database;
}

class TMainDiseaseRow : public QWidget {
    Q_OBJECT
public:
    // Picks a disease name; false when the user picked none.
    using DiseasePicker = std::function<bool(QString& name)>;
    TMainDiseaseRow(db::Database& database, DiseasePicker picker, QWidget* parent);

    TZXEdit* edtSyuSyobyo = nullptr;
    QPushButton* BitBtn8 = nullptr;            // 検索
    QPushButton* btnGetPreTokutei = nullptr;   // 前回複写

    void showDisease(const QString& disease, bool editable);
    QString disease() const;

    void BitBtn8Click();
    // Replaces the disease by the one of the previous claim of the keys (asked first).
    void btnGetPreTokuteiClick(const TPreviousClaimKeys& keys);

private:
    db::Database& m_database;
    DiseasePicker m_picker;
};
