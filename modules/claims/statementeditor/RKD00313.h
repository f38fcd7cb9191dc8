#pragma once

// The pick list of the medical-institution master ("医療機関検索"): the institutions of
// BASIC.医療機関マスタ with their area, chosen with 選択 (or a double click) and registered,
// changed, copied and deleted through the registration dialog. An institution a stored
// statement names as the place of a visit or outpatient care is not deleted.

#include "framework/forms/ZXMasterPickList.h"

#include <memory>

class TfrmByoinToroku;

namespace db {
class Database;
}

// The institution chosen (the caller passes it empty).
struct TByoinKensaku {
    QString Bunrui;  // 医療機関分類
    QString Name;    // 医療機関名
    QString Code;    // 医療機関ＣＤ as decimal text
};

class TfrmByoinKensaku : public TZXMasterPickList {
    Q_OBJECT
public:
    explicit TfrmByoinKensaku(db::Database& database, QWidget* parent = nullptr);
    ~TfrmByoinKensaku() override;

    // True with the chosen institution in the request; false leaving it as it was.
    bool fByoinKensaku(TByoinKensaku& request);

    TZXStringDataGrid* sgdByoin = nullptr;
    QPushButton* bibSentaku = nullptr;
    std::unique_ptr<TfrmByoinToroku> frmByoinToroku;

    bool fillList() override;

    enum Column { cName, cKana, cYubin, cJyusyo1, cJyusyo2, cTel1, cTel2, cFax, cTiiki, cBunrui, cCode, cTiikiCD };

protected:
    TZXMasterRegistration& registration() override;
    void layoutColumns() override;
    bool isCurrent(int row) const override;
    void choose(int row) override;
    void shown() override;

private:
    db::Database& m_database;
    TByoinKensaku m_current;
    TByoinKensaku m_chosen;
};
